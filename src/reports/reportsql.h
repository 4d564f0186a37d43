#pragma once

#include "reports/formula.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

// A condition for a WHERE clause: SQL text with ? placeholders and the
// values bound to them in order. Values typed by anyone never enter the text.
struct SqlCondition {
    QString text;
    QVariantList parameters;
};

struct CompiledSelection {
    SqlCondition condition;
    FormulaError error;
    bool ok() const { return !error.failed(); }
};

namespace ReportSql {

// A table or column name for SQL: "name", with any " doubled.
QString name(const QString& identifier);

// Turns a selection formula into a condition. The formula must be a
// condition (comparisons joined by and/or). Comparisons of one field with
// single values joined by "or" become one "field in (?, ...)" list, each
// value once, so a selection grown one entry at a time stays flat however
// long it gets.
CompiledSelection condition(const FormulaNode& selection);

// select "f1", "f2" from "source" [where condition] [order by "s1", ...]
QString select(const QString& source, const QStringList& fields, const QString& condition,
               const QStringList& sortFields);

}  // namespace ReportSql
