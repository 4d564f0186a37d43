#pragma once

#include "reports/formula.h"

#include <QList>
#include <QMarginsF>
#include <QSizeF>
#include <QString>
#include <QStringList>

// A report template: a text file of our own in sections of "key = value"
// lines (see content/reports/mail.rpt for a commented example).
//
//   [Report]     title, subtitle, page ("A4 portrait"), margins (mm: one
//                number, or left top right bottom), font ("family, size"),
//                date (yes/no), page numbers (yes/no)
//   [Data]       source, fields (comma-separated), sort (comma-separated
//                fields, optional), first row is heading (yes/no)
//   [Formulas]   Name = expression    (formula fields; the program may
//                replace them by name)
//   [Columns]    heading | width in mm | content [| left/right/center]
//                one line per column; content is a formula
//   [Row labels] heading, width, and 1 = text, 2 = text, ... printed in a
//                leading column beside the rows in their order
// Lines starting with # are comments.

struct ReportColumn {
    QString heading;
    double widthMm = 0;
    Qt::Alignment alignment = Qt::AlignLeft;
    QString contentText;
    FormulaTree content;
};

struct ReportTemplate {
    QString fileName;

    QString pageName = QStringLiteral("A4");
    QSizeF pageSizeMm;             // as printed: wider than high in landscape
    bool landscape = false;
    QMarginsF marginsMm;
    QString fontFamily = QStringLiteral("Liberation Sans");
    double fontPointSize = 9;
    QString title;
    QString subtitle;
    bool printDate = true;
    bool pageNumbers = true;

    QString source;
    QStringList fields;
    QStringList sortFields;
    bool firstRowIsHeading = false;

    QList<FormulaDefinition> formulas;
    QList<ReportColumn> columns;

    QString rowLabelHeading;
    double rowLabelWidthMm = 0;    // 0: no row label column
    QStringList rowLabels;

    // The names the selection and the formulas may use.
    FormulaNames fieldNames() const;
    QStringList formulaNames() const;
    double printableWidthMm() const { return pageSizeMm.width() - marginsMm.left() - marginsMm.right(); }
};

struct LoadedTemplate {
    ReportTemplate report;
    QString error;   // German, naming the file and line
    bool ok() const { return error.isEmpty(); }
};

namespace ReportTemplates {

LoadedTemplate load(const QString& path);
LoadedTemplate parse(const QString& text, const QString& fileName);

}  // namespace ReportTemplates
