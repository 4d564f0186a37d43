#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

// What the report engine asks of the database: one select with its bound
// values, and the database settings the program passed (empty when it
// passed none: then the reference database is meant).
struct RowRequest {
    QString sql;
    QVariantList parameters;
    QString dataFile;
    QString connectString;
    QString password;
};

// The answer: column names and rows, or a German error text.
struct RowResult {
    QStringList columns;
    QList<QVariantList> rows;
    QString error;
};

using RowSource = std::function<RowResult(const RowRequest&)>;
