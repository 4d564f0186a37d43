#pragma once

#include "toolkit/form.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The unit converter: a value typed into one of two boxes is converted
// into the other unit of the pair the category menu asked for.
class frmConv : public Form {
    Q_OBJECT
public:
    static const WindowDescription window;
    frmConv();

    // Shows the converter for the type code of the shared state; a
    // converter that is already open takes on the new pair of units.
    static void showForRequest();

    void load() override;

private:
    void labelUnits();
    // Another pair of units on the open screen: new labels, no old result.
    void relabel();
    void convertClicked();
    void convert();

    // The type code whose units the screen shows and converts.
    char unitsCode_ = 'W';
    QLabel* Label1_;
    QLabel* Label2_;
    QLabel* Label3_;
    QLineEdit* txtC_;
    QLineEdit* txtF_;
    QLineEdit* Text1_;
    QPushButton* Command1_;
};
