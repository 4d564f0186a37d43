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
    if (row < 0 || row >= rows_ || column < 0 || column >= columnCount())
        return true;
    return nulls_[size_t(row) * columnCount() + column];
}

QString RowSet::text(int row, int column) const
{
    if (isNull(row, column))
        return QString();
    const size_t cell = size_t(row) * columnCount() + column;
    const quint32 begin = cell == 0 ? 0 : ends_[cell - 1];
    return QString::fromUtf8(text_.constData() + begin, int(ends_[cell] - begin));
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
    nulls_.clear();
}

void RowSet::appendCell(const char* utf8, int length, bool isNull)
{
    if (!isNull && length > 0)
        text_.append(utf8, length);
    ends_.push_back(quint32(text_.size()));
    nulls_.push_back(isNull);
}
