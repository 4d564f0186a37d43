#pragma once

#include "toolkit/form.h"

class RecordGrid;

// The international access codes between nineteen countries: the row is
// the country called from, the column the country called.
class frmArea : public Form {
    Q_OBJECT
public:
    static const WindowDescription window;
    frmArea();
    void load() override;

private:
    void printClicked();

    RecordGrid* MSFlexGrid1_;
};
