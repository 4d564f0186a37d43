#pragma once

#include "toolkit/form.h"

class RecordGrid;
class RecordSource;

// The international access codes between nineteen countries: the row is
// the country called from, the column the country called.
class frmArea : public Form {
    Q_OBJECT
public:
    static const WindowDescription window;
    frmArea();
    void load() override;

    // The report template that prints the table.
    QString dialReportTemplate() const { return dialReportTemplate_; }

private:
    void printClicked();

    QString dialReportTemplate_;
    RecordSource* datPrimaryRS_;
    RecordGrid* MSFlexGrid1_;
};
