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
    // The cell as the engine gave it, UTF-8; empty for NULL.
    QByteArrayView utf8(int row, int column) const;
    // The cell as a value; a null QVariant for NULL.
    QVariant value(int row, int column) const;

    // Building, row by row.
    void setColumns(const QStringList& names);
    void appendCell(const char* utf8, int length, bool isNull)
    {
        if (!isNull && length > 0)
            text_.append(utf8, length);
        ends_.push_back(quint32(text_.size()) | (isNull ? nullMark : 0));
    }
    void finishRow() { ++rows_; }
    // Room for `rows` more rows, cells about as long as those so far.
    void reserveRows(int rows);

private:
    QStringList columns_;
    int rows_ = 0;
    static constexpr quint32 nullMark = 0x80000000u;
    quint32 endOf(size_t cell) const { return ends_[cell] & ~nullMark; }

    QByteArray text_;
    std::vector<quint32> ends_;  // end offset of each cell in text_, nullMark for NULL
};
