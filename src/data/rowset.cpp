/*
 * Reads cells from packed storage. Each cell's entry in ends_ holds its end offset in text_, with
 * the top bit marking NULL, and a cell begins where the one before it ends. Cells are laid out row
 * by row, at index row * columnCount + column.
 */
#include "data/rowset.h"

int RowSet::columnIndex(const QString& name) const
{
    for (int i = 0; i < columns_.size(); ++i)
        if (columns_.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool RowSet::isNull(int row, int column) const
{
    // Cells out of range count as NULL, so text, utf8 and value return empty results for them.
    if (row < 0 || row >= rows_ || column < 0 || column >= columnCount())
        return true;
    return ends_[size_t(row) * columnCount() + column] & nullMark;
}

QString RowSet::text(int row, int column) const
{
    if (isNull(row, column))
        return QString();
    return QString::fromUtf8(utf8(row, column));
}

QByteArrayView RowSet::utf8(int row, int column) const
{
    if (isNull(row, column))
        return QByteArrayView();
    const size_t cell = size_t(row) * columnCount() + column;
    // Example: cells "ab", "" and "c" give ends 2, 2, 3, so cell 2 spans bytes 2 to 3. NULL cells
    // store the current end as well, so the next cell still begins in the right place.
    const quint32 begin = cell == 0 ? 0 : endOf(cell - 1);
    return QByteArrayView(text_.constData() + begin, qsizetype(endOf(cell) - begin));
}

QVariant RowSet::value(int row, int column) const
{
    if (isNull(row, column))
        return QVariant();
    return text(row, column);
}

void RowSet::setColumns(const QStringList& names)
{
    columns_ = names;
    rows_ = 0;
    text_.clear();
    ends_.clear();
}

void RowSet::reserveRows(int rows)
{
    const size_t cells = size_t(rows) * size_t(columnCount());
    ends_.reserve(ends_.size() + cells);
    // The estimate is the average bytes per cell so far plus one, or 16 before any cell exists.
    const qsizetype perCell = ends_.empty() ? 16 : qsizetype(text_.size() / qsizetype(ends_.size())) + 1;
    text_.reserve(text_.size() + qsizetype(cells) * perCell);
}
