#pragma once

#include "toolkit/form.h"

class RecordGrid;

// The German public holidays of 1997, 1998 and 1999 beside their names.
class frmHoliday : public Form {
    Q_OBJECT
public:
    static const WindowDescription window;
    frmHoliday();
    void load() override;

private:
    RecordGrid* DBGrid2_;
};
