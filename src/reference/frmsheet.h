#pragma once

#include "toolkit/form.h"

class RecordGrid;

// The public holidays of 1998 in nineteen European countries.
class frmSheet : public Form {
    Q_OBJECT
public:
    static const WindowDescription window;
    frmSheet();
    void load() override;

private:
    RecordGrid* MSFlexGrid1_;
};
