#include "data/boundcontrols.h"

#include "data/recordsource.h"
#include "toolkit/look.h"
#include "toolkit/twips.h"
#include "toolkit/typedtextvalidator.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>

BoundComboBox::BoundComboBox(QWidget* parent)
    : QComboBox(parent)
{
    setFont(Look::defaultFont());
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(20);
    TypedTextValidator::attach(this);
    lineEdit()->installEventFilter(this);
    connect(this, &QComboBox::activated, this, [this] { emit clicked(); });
}

void BoundComboBox::bindList(RecordSource* source, const QString& column)
{
    source_ = source;
    column_ = column;
    connect(source, &RecordSource::rowsReplaced, this, &BoundComboBox::refill);
}

QStringList BoundComboBox::entries() const
{
    QStringList out;
    for (int i = 0; i < count(); ++i)
        out << itemText(i);
    return out;
}

void BoundComboBox::refill()
{
    const QString kept = currentText();
    QStringList values;
    if (source_) {
        const RowSet& rows = source_->rows();
        const int column = rows.columnIndex(column_);
        values.reserve(rows.rowCount());
        for (int r = 0; r < rows.rowCount(); ++r)
            values << rows.text(r, column);
    }
    const QSignalBlocker quiet(this);
    clear();
    addItems(values);
    setCurrentIndex(-1);
    setEditText(kept);
}

void BoundComboBox::mousePressEvent(QMouseEvent* event)
{
    emit clicked();
    QComboBox::mousePressEvent(event);
}

bool BoundComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonPress)
        emit clicked();
    return QComboBox::eventFilter(watched, event);
}

RecordSourceModel::RecordSourceModel(RecordSource* source, QObject* parent)
    : QAbstractTableModel(parent), source_(source)
{
    connect(source, &RecordSource::rowsReplaced, this, [this] {
        beginResetModel();
        endResetModel();
    });
}

int RecordSourceModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !source_ ? 0 : source_->rows().rowCount();
}

int RecordSourceModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !source_ ? 0 : source_->rows().columnCount();
}

QVariant RecordSourceModel::data(const QModelIndex& index, int role) const
{
    if (role == Qt::TextAlignmentRole) {
        const auto it = alignments_.constFind({index.row(), index.column()});
        return it == alignments_.cend() ? QVariant() : QVariant::fromValue(int(*it));
    }
    if (!source_ || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return QVariant();
    return source_->rows().text(index.row(), index.column());
}

QVariant RecordSourceModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || !source_)
        return QVariant();
    if (orientation == Qt::Horizontal)
        return source_->rows().columns().value(section);
    return QVariant();
}

void RecordSourceModel::setCellAlignment(int row, int column, Qt::Alignment alignment)
{
    alignments_.insert({row, column}, alignment);
    const QModelIndex cell = index(row, column);
    if (cell.isValid())
        emit dataChanged(cell, cell, {Qt::TextAlignmentRole});
}

RecordGrid::RecordGrid(QWidget* parent)
    : QTableView(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(Twips::toPixels(240) + 4);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    setStyleSheet(QStringLiteral("QTableView { background: #FFFFFF; }"));
    connect(this, &QTableView::clicked, this, [this](const QModelIndex& i) { emit cellClicked(i.row(), i.column()); });
}

void RecordGrid::bind(RecordSource* source, Heading heading)
{
    model_ = new RecordSourceModel(source, this);
    setModel(model_);
    connect(model_, &QAbstractItemModel::modelReset, this, &RecordGrid::applyWidths);
    horizontalHeader()->setVisible(heading == ColumnNames);
}

void RecordGrid::setColumnWidthTwips(int column, int twips)
{
    widths_.insert(column, Twips::toPixels(twips));
    setColumnWidth(column, Twips::toPixels(twips));
}

void RecordGrid::setDefaultColumnWidthTwips(int twips)
{
    horizontalHeader()->setDefaultSectionSize(Twips::toPixels(twips));
}

int RecordGrid::columnWidthTwips(int column) const
{
    const int pixels = widths_.contains(column) ? widths_.value(column) : columnWidth(column);
    return Twips::fromPixels(pixels);
}

void RecordGrid::setRowHeightTwips(int twips)
{
    QHeaderView* rows = verticalHeader();
    const int pixels = Twips::toPixels(twips);
    rows->setMinimumSectionSize(std::min(rows->minimumSectionSize(), pixels));
    rows->setDefaultSectionSize(pixels);
}

void RecordGrid::setHeadingHeightTwips(int twips)
{
    horizontalHeader()->setFixedHeight(Twips::toPixels(twips));
}

void RecordGrid::setCellAlignment(int row, int column, Qt::Alignment alignment)
{
    if (model_)
        model_->setCellAlignment(row, column, alignment);
}

void RecordGrid::fitColumnsToContents()
{
    fitsContents_ = true;
    resizeColumnsToContents();
}

void RecordGrid::applyWidths()
{
    if (fitsContents_)
        resizeColumnsToContents();
    for (auto it = widths_.cbegin(); it != widths_.cend(); ++it)
        setColumnWidth(it.key(), it.value());
}

QString RecordGrid::cellText(int row, int column) const
{
    if (!model_ || row < 0 || row >= model_->rowCount() || column < 0 || column >= model_->columnCount())
        return QString();
    return model_->data(model_->index(row, column), Qt::DisplayRole).toString();
}

void RecordGrid::setRedraw(bool on)
{
    setUpdatesEnabled(on);
}
