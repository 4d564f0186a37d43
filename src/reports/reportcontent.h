#pragma once

#include "reports/reporttemplate.h"
#include "reports/rowsource.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// What one run of a report prints, as text, before it is laid out on pages.
struct ReportContent {
    QString title;
    QString subtitle;
    QString dateText;                   // empty when the template prints no date
    QStringList headings;
    QList<double> widthsMm;
    QList<Qt::Alignment> alignments;
    QList<QStringList> rows;
};

// What the program passed to the engine for one run.
struct ReportSettings {
    QString selectionFormula;           // empty: every row of the source
    QMap<int, QString> formulas;        // index -> "Name = expression"
    QString dataFile;
    QString connectString;
    QString password;
};

struct FilledReport {
    ReportContent content;
    RowRequest request;                 // the select that was run
    QString error;
    bool ok() const { return error.isEmpty(); }
};

namespace ReportContents {

// The select a template needs for the settings: its source, fields, sort
// and the selection as a bound condition; or a German error.
struct Query {
    RowRequest request;
    ReportTemplate report;              // with the program's formulas in place
    QString error;
};
Query query(const ReportTemplate& report, const ReportSettings& settings);

// Runs the query through the row source and evaluates the columns per row.
FilledReport fill(const ReportTemplate& report, const ReportSettings& settings,
                  const RowSource& rows, const QDate& printDate);

}  // namespace ReportContents
