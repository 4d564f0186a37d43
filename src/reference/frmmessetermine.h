#pragma once

#include "toolkit/form.h"

class BoundComboBox;
class QLabel;
class RecordGrid;
class RecordSource;

// The trade fairs of one year, chosen in a list of years.
class frmMessetermine : public Form {
    Q_OBJECT
public:
    static const WindowDescription window;
    frmMessetermine();

    void load() override;

    // The years whose fairs can be shown.
    static bool isAcceptedYear(const QString& text);
    // The select of one year's fairs, by name.
    static QString yearSql(const QString& year);

private:
    void showYear();
    void layOutTable();
    int dateColumnWidth() const;

    RecordSource* DataMainSrch_;
    RecordSource* datSecondaryRS_;
    BoundComboBox* cmbMainSrch_;
    RecordGrid* MSFlexGrid1_;
    QList<QLabel*> headings_;
};
