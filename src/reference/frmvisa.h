#pragma once

#include "toolkit/form.h"

class BoundComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class RecordSource;

// Passport, health and visa rules of one country at a time: the country is
// picked in a list, its stored codes are shown as German sentences, and the
// country's embassies and consulates or the visa services can be listed.
class frmVisa : public Form {
    Q_OBJECT
public:
    static const WindowDescription window;
    frmVisa();

    void load() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showCodes();
    void lookUpCountry();
    void listEmbassies();
    void listVisaServices();

    RecordSource* datPrimaryRS_;
    BoundComboBox* cmbLand_;
    QLabel* Label3_;
    QLabel* Label4_;
    QLabel* Label5_;
    QLabel* Label6_;
    QLineEdit* txtfields_[5];
    QPushButton* cmdEmbassies_;
    // A lookup that failed has been told once; the next ones stay quiet
    // until a lookup succeeds again.
    bool lookupFailed_ = false;
};
