#pragma once

#include "menus/indexsearchsql.h"
#include "toolkit/form.h"

class BoundComboBox;
class QAction;
class QLabel;
class QPushButton;
class RecordSource;

// The main menu: eight categories, the emergency entries, the scenario
// search, the index search band and the quit button.
class frmCont : public Form {
    Q_OBJECT
public:
    static const WindowDescription window;
    frmCont();

    void load() override;
    void unloading() override;
    QList<QAction*> menuActions() override;

    // The category buttons, in the order btn_Cont1 .. btn_Cont8.
    struct Category {
        const char* button;
        const char* caption;
        const char* toolTip;
        const char* code;
        const char* title;
        int left;
        int top;
    };
    static const Category categories[8];

private:
    void openCategory(const QString& code, const QString& title);
    void listAllEmergencies();
    void quit();
    void report();

    // The index search.
    void narrowMain();
    void narrowSecond();
    void narrowCity();
    void narrow(RecordSource* source, IndexSearchSql::Box box);
    void clearSearchBoxes();
    void startSearch();

    BoundComboBox* cmbMainSrch_;
    BoundComboBox* cmbSecondSrch_;
    BoundComboBox* cmbLastSrch_;
    RecordSource* DataMainSrch_;
    RecordSource* DataScndSrch_;
    RecordSource* datalastsrch_;
    QAction* mnureportmain_;
    QAction* mnuExport_;
};
