#pragma once

#include "toolkit/form.h"

#include <optional>

class ClickLabel;
class QLabel;
class QPushButton;
class RecordGrid;
class RecordSource;

// The results screen: one result list under its title and column headings.
class frmDetails : public Form {
    Q_OBJECT
public:
    static const WindowDescription window;
    frmDetails();

    // Shows the results screen: loads it with the list the shared state
    // names, or brings the loaded one to the front.
    static void showList();
    // Shows a new list: the complete select of a request (the shared state
    // already holds the request's values).
    static void showList(const QString& listSql);
    // A new list is asked for: a results screen still loaded with an
    // earlier list (hidden behind its entry) is put away unseen, so that the
    // new list loads afresh.
    static void discardForNewList();

    void load() override;
    void unloading() override;

private:
    void applyLayout(int gridKind);
    void lineClicked(int row);
    void returnClicked();
    void sortBy(ClickLabel* heading);
    // The context menu: a row's number, and the whole list exported.
    void showNumberMenu(const QPoint& globalPos, int row);
    std::optional<qint64> keyOfRow(int row) const;
    QList<qint64> keysOfAllRows() const;

    QLabel* lblSubSection_;
    ClickLabel* Label2_;
    ClickLabel* Label7_;
    ClickLabel* Label6_;
    ClickLabel* Label5_;
    ClickLabel* Label3_;
    RecordGrid* MSFlexGrid1_;
    QLabel* Label4_;
    QLabel* Label9_;
    QPushButton* cmdClose_;
    RecordSource* EmergencyData_;
    QString requestedSql_;
};
