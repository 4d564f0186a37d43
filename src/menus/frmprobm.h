#pragma once

#include "toolkit/form.h"

class BoundComboBox;
class QLabel;
class RecordSource;

// The scenario search: a problem area and the exact problem give the
// numbers that help.
class frmProbm : public Form {
    Q_OBJECT
public:
    static const WindowDescription window;
    frmProbm();
    void load() override;

private:
    void secondBoxClicked();
    void search();

    BoundComboBox* cmbMainSrch_;
    BoundComboBox* cmbSecondSrch_;
    RecordSource* DataMainSrch_;
    RecordSource* DataScndSrch_;
    QLabel* Label1_;
    QLabel* Label2_;
    QLabel* Label3_;
    QLabel* Label4_;
};
