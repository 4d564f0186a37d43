#pragma once

#include "reports/reportcontent.h"
#include "reports/reporttemplate.h"

#include <QFont>
#include <QLineF>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QStringList>

// A report laid out on pages, in points (1/72 inch) from each page's top
// left corner. The same layout is painted on a printer or into a PDF, and
// tests read it as text.
struct LaidOutCell {
    QRectF rect;
    QString text;           // fitted: a row's text wrapped onto lines ("\n"), what is left shortened with "…"
    Qt::Alignment alignment = Qt::AlignLeft;
};

struct LaidOutLine {
    enum class Role { Title, Subtitle, Date, Heading, Row, Empty, PageNumber };
    Role role = Role::Row;
    QList<LaidOutCell> cells;
    QStringList texts() const;
};

struct LaidOutRule {
    QLineF line;
    double widthPt = 0.5;
    bool light = false;     // grey hairline between rows
};

struct LaidOutPage {
    QList<LaidOutLine> lines;
    QList<LaidOutRule> rules;
    QList<LaidOutLine> linesOf(LaidOutLine::Role role) const;
};

struct ReportLayout {
    QString title;
    QSizeF pageSizeMm;      // as printed
    bool landscape = false;
    QString fontFamily;
    double fontPointSize = 9;
    QList<LaidOutPage> pages;

    QSizeF pageSizePt() const;
    QFont font(LaidOutLine::Role role) const;
};

namespace ReportLayouts {

// Needs a running QGuiApplication (fonts are measured).
ReportLayout layout(const ReportTemplate& report, const ReportContent& content);

// The text shown when a report has no rows.
QString emptyText();

}  // namespace ReportLayouts
