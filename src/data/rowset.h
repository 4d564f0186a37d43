#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

// The rows of one query, kept compactly: every cell as UTF-8 text in one
// buffer, NULL cells marked apart. Grids read cells on demand, so a large
// result costs one buffer, not one object per cell.
class RowSet {
public:
    const QStringList& columns() const { return columns_; }
    int columnCount() const { return int(columns_.size()); }
    int rowCount() const { return rows_; }

    // Index of a column by name, letter case ignored; -1 if absent.
    int columnIndex(const QString& name) const;

    bool isNull(int row, int column) const;
    // The cell as text; empty for NULL.
    QString text(int row, int column) const;
    // The cell as a value; a null QVariant for NULL.
    QVariant value(int row, int column) const;

    // Building, row by row.
    void setColumns(const QStringList& names);
    void appendCell(const char* utf8, int length, bool isNull);
    void finishRow() { ++rows_; }

private:
    QStringList columns_;
    int rows_ = 0;
    QByteArray text_;
    std::vector<quint32> ends_;  // end offset of each cell in text_
    std::vector<bool> nulls_;
};
