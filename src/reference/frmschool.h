#pragma once

#include "toolkit/form.h"

class RecordGrid;

// The school holidays from Christmas 1997/98 to Christmas 1998/99 in the
// sixteen German states.
class frmSchool : public Form {
    Q_OBJECT
public:
    static const WindowDescription window;
    frmSchool();
    void load() override;

private:
    RecordGrid* DBGrid1_;
};
