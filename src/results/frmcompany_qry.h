#pragma once

#include "toolkit/form.h"

class BoundComboBox;
class ClickLabel;
class QFrame;
class QLabel;
class QPushButton;
class RecordSource;

// The entry detail screen: one entry in full, its phone, city and cost
// lines, the emergency badge, further companies of the subject, and
// collecting the entry for the printed telephone list.
class frmCompany_qry : public Form {
    Q_OBJECT
public:
    static const WindowDescription window;
    frmCompany_qry();

    void load() override;
    void unloading() override;

private:
    void showCurrentEntry();
    void applyBadge(const QString& phoneClass);
    void searchCompany();
    void saveForPrinting();
    void closeClicked();
    // The context menu: the number of the entry on show, copied or called.
    void showNumberMenu(const QPoint& globalPos);

    RecordSource* datPrimaryRS_;
    RecordSource* Data1_;
    QLabel* lblPhone_;
    QLabel* Label7_;
    QLabel* lblcost_;
    QLabel* lblCodeCity_;
    ClickLabel* lblClass_;
    QLabel* Picture5_;
    BoundComboBox* cmbCompany_;
    QPushButton* Command2_;
    QPushButton* cmbSaveRec_;
    QLabel* Label6_;
    QList<QFrame*> searchLines_;
    QList<QLabel*> headings_;

    // The values the display rules compare with, as held before.
    QString heldDialCode_;
};
