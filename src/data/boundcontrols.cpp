/*
 * Binds record sources to Qt widgets. ColumnListModel copies one column into a packed UTF-8 buffer
 * for BoundComboBox's drop-down list, and RecordSourceModel exposes a source's fetched rows to
 * RecordGrid. Both models follow the source's rowsReplaced signal. RecordSourceModel also follows
 * rowsFetched and forwards fetch requests, so a grid grows page by page. RecordGrid keeps the
 * column widths it was given in pixels and reapplies them after every model reset, and it draws
 * headings through a header that shrinks the font per column.
 */
#include "data/boundcontrols.h"

#include "data/recordsource.h"
#include "toolkit/twips.h"
#include "toolkit/typedtextvalidator.h"

#include <QCompleter>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

// The new entries are built aside and compared with the announced ones. Removals, changes and
// insertions are then reported in that order, so a view never sees a row count that disagrees with
// shown_.
void ColumnListModel::showColumn(RecordSource* source, const QString& column)
{
    Entries fresh;
    // A null source gives no entries, so every shown row is removed.
    if (source) {
        const RowSet& rows = source->rows();
        const int c = rows.columnIndex(column);
        // The old buffer's size serves as the size guess for the new one.
        fresh.text.reserve(entries_.text.size());
        fresh.ends.reserve(size_t(rows.rowCount()));
        for (int r = 0; r < rows.rowCount(); ++r) {
            // Entry r spans from ends[r-1] (0 for the first) up to ends[r] in the buffer.
            fresh.text.append(rows.utf8(r, c));
            fresh.ends.push_back(fresh.text.size());
        }
    }
    const int before = shown_, after = int(fresh.ends.size());
    int firstChanged = -1, lastChanged = -1;
    // Example: with 5 entries shown and 3 fresh ones where rows 1 and 2 differ, rows 3 to 4 are
    // removed and then one dataChanged covers rows 1 to 2.
    for (int r = 0; r < std::min(before, after); ++r) {
        if (entries_.at(r) != fresh.at(r)) {
            if (firstChanged < 0)
                firstChanged = r;
            lastChanged = r;
        }
    }
    // Rows are removed while entries_ still holds the old buffer; shown_ drops inside the
    // begin/end pair.
    if (after < before) {
        beginRemoveRows(QModelIndex(), after, before - 1);
        shown_ = after;
        endRemoveRows();
    }
    entries_ = std::move(fresh);
    // One signal covers the span from the first to the last changed row, unchanged rows in between
    // included.
    if (firstChanged >= 0)
        emit dataChanged(index(firstChanged), index(lastChanged), {Qt::DisplayRole, Qt::EditRole});
    if (after > before) {
        beginInsertRows(QModelIndex(), before, after - 1);
        shown_ = after;
        endInsertRows();
    }
}

int ColumnListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : shown_;
}

QVariant ColumnListModel::data(const QModelIndex& index, int role) const
{
    // Rows at or past shown_ are not announced yet and answer nothing.
    if (!index.isValid() || index.row() >= shown_ || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    return QString::fromUtf8(entries_.at(index.row()));
}

BoundComboBox::BoundComboBox(QWidget* parent)
    : QComboBox(parent), entries_(new ColumnListModel(this))
{
    setModel(entries_);
    // Editable, with a text field that completes nothing: what is typed is
    // what is searched ("Ber" must not turn into "Berlin"). A field that
    // brings a completer of its own keeps the box from making one over its
    // entries.
    auto* field = new QLineEdit(this);
    auto* noCompletion = new QCompleter(field);
    noCompletion->setCompletionMode(QCompleter::InlineCompletion);
    field->setCompleter(noCompletion);
    setLineEdit(field);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(20);
    TypedTextValidator::attach(this);
    // This filter on the text field is what turns clicks and Enter in the field into clicked and
    // entered.
    lineEdit()->installEventFilter(this);
    // activated fires only when the user picks an entry, not when code changes the index.
    connect(this, &QComboBox::activated, this, [this] { emit clicked(); });
}

void BoundComboBox::bindList(RecordSource* source, const QString& column)
{
    source_ = source;
    column_ = column;
    // From now on, each rowsReplaced of the source refills the list.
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
    // The typed text is saved and the box's own signals are blocked, so a refill notifies no
    // listener of index or text changes.
    const QString kept = currentText();
    const QSignalBlocker quiet(this);
    // No entry is current in a refilled list: letting go of one first spares
    // the box from following it through the refill.
    if (currentIndex() != -1)
        setCurrentIndex(-1);
    entries_->showColumn(source_, column_);
    // A list filled from empty makes its first entry current.
    if (currentIndex() != -1)
        setCurrentIndex(-1);
    // The typed text is set back only when the refill replaced it.
    if (currentText() != kept)
        setEditText(kept);
}

void BoundComboBox::mousePressEvent(QMouseEvent* event)
{
    emit clicked();
    QComboBox::mousePressEvent(event);
}

bool BoundComboBox::eventFilter(QObject* watched, QEvent* event)
{
    // A press inside the field goes to the field, not to mousePressEvent, so it is reported here.
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonPress)
        emit clicked();
    // Taken here, the key reaches neither the field nor the box, which would
    // each hand it on once more.
    if (watched == lineEdit() && event->type() == QEvent::KeyPress && !view()->isVisible()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            emit entered();
            return true;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

// The model starts with the rows the source has already fetched. A replacement resets the whole
// model, while a fetched page only appends rows beyond shownRows_.
RecordSourceModel::RecordSourceModel(RecordSource* source, QObject* parent)
    : QAbstractTableModel(parent), source_(source)
{
    shownRows_ = source->fetchedRowCount();
    connect(source, &RecordSource::rowsReplaced, this, [this] {
        beginResetModel();
        shownRows_ = source_->fetchedRowCount();
        endResetModel();
    });
    connect(source, &RecordSource::rowsFetched, this, [this](int, int last) {
        // A page that ends within the announced rows adds nothing. Otherwise, with 100 rows shown,
        // a page ending at row 149 inserts rows 100 to 149.
        if (last < shownRows_)
            return;
        beginInsertRows(QModelIndex(), shownRows_, last);
        shownRows_ = last + 1;
        endInsertRows();
    });
}

int RecordSourceModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !source_ ? 0 : shownRows_;
}

int RecordSourceModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !source_ ? 0 : source_->fetchedRows().columnCount();
}

QVariant RecordSourceModel::data(const QModelIndex& index, int role) const
{
    // Alignment comes from the per-cell table, even without a source; a cell not in the table gets
    // the view's default.
    if (role == Qt::TextAlignmentRole) {
        const auto it = alignments_.constFind({index.row(), index.column()});
        return it == alignments_.cend() ? QVariant() : QVariant::fromValue(int(*it));
    }
    if (!source_ || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return QVariant();
    // Tool tips show the same text as the cell.
    return source_->fetchedRows().text(index.row(), index.column());
}

QVariant RecordSourceModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || !source_)
        return QVariant();
    if (orientation == Qt::Horizontal)
        return source_->fetchedRows().columns().value(section);
    return QVariant();
}

void RecordSourceModel::setCellAlignment(int row, int column, Qt::Alignment alignment)
{
    // The alignment is stored even for a row not yet shown and applies once that row arrives; only
    // a valid cell is repainted at once.
    alignments_.insert({row, column}, alignment);
    const QModelIndex cell = index(row, column);
    if (cell.isValid())
        emit dataChanged(cell, cell, {Qt::TextAlignmentRole});
}

bool RecordSourceModel::canFetchMore(const QModelIndex& parent) const
{
    // Only the top level fetches, and only while the source says more rows remain.
    return !parent.isValid() && source_ && source_->canFetchMore();
}

void RecordSourceModel::fetchMore(const QModelIndex& parent)
{
    if (canFetchMore(parent))
        source_->fetchMore();
}

QString RecordSourceModel::cellText(int row, int column) const
{
    if (!source_ || row < 0 || column < 0 || column >= columnCount())
        return QString();
    // Unlike data, this reaches rows not yet fetched, by having the source read up to the row
    // first.
    source_->fetchThrough(row);
    return source_->fetchedRows().text(row, column);
}

namespace {

// The heading row of a grid: a heading wider than its column is drawn in a
// smaller size, not cut off.
class FittingHeader : public QHeaderView {
public:
    explicit FittingHeader(RecordGrid* grid)
        : QHeaderView(Qt::Horizontal, grid), grid_(grid)
    {
    }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override
    {
        // The fitted font is set on the painter for this section only and is restored afterwards.
        painter->save();
        painter->setFont(grid_->headingFont(logicalIndex));
        QHeaderView::paintSection(painter, rect, logicalIndex);
        painter->restore();
    }

private:
    RecordGrid* grid_;
};

}  // namespace

RecordGrid::RecordGrid(QWidget* parent)
    : QTableView(parent)
{
    // The custom header goes in before setHeadingFont, which styles whichever header is current.
    setHorizontalHeader(new FittingHeader(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    verticalHeader()->hide();
    // Fixed sections keep every row at one height whatever its content.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(Twips::toPixels(240) + 4);
    setHeadingFont();
    horizontalHeader()->setHighlightSections(false);
    // Headings neither highlight with the selection nor take clicks.
    horizontalHeader()->setSectionsClickable(false);
    setStyleSheet(QStringLiteral("QTableView { background: #FFFFFF; }"));
    // With Tab navigation off, Tab moves focus away instead of between cells.
    setTabKeyNavigation(false);
    connect(this, &QTableView::clicked, this, [this](const QModelIndex& i) { emit cellClicked(i.row(), i.column()); });
}

void RecordGrid::changeEvent(QEvent* event)
{
    // Each new grid font is passed on to the header as well.
    if (event->type() == QEvent::FontChange)
        setHeadingFont();
    QTableView::changeEvent(event);
}

void RecordGrid::setHeadingFont()
{
    // The header measures in its own font and paints on its viewport, which
    // under the grid's style sheet inherits no font: both get the grid's.
    horizontalHeader()->setFont(font());
    horizontalHeader()->viewport()->setFont(font());
}

QModelIndex RecordGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    if (!model() || (action != MoveHome && action != MoveEnd))
        return QTableView::moveCursor(action, modifiers);
    // Home and End keep the current column, or column 0 when no cell is current.
    const int column = std::max(currentIndex().column(), 0);
    if (action == MoveHome)
        return model()->index(0, column);
    // End first fetches every remaining page, so it lands on the select's last row, not just the
    // last row fetched.
    while (model()->canFetchMore({}))
        model()->fetchMore({});
    return model()->index(model()->rowCount() - 1, column);
}

void RecordGrid::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter acts as a click on the current cell and is not passed on; with no current cell, it
    // goes to the base handling.
    if (enter && currentIndex().isValid()) {
        emit cellClicked(currentIndex().row(), currentIndex().column());
        return;
    }
    QTableView::keyPressEvent(event);
}

void RecordGrid::bind(RecordSource* source, Heading heading)
{
    model_ = new RecordSourceModel(source, this);
    setModel(model_);
    // Every reset reapplies the stored widths, so a re-open of the source keeps them.
    connect(model_, &QAbstractItemModel::modelReset, this, &RecordGrid::applyWidths);
    horizontalHeader()->setVisible(heading == ColumnNames);
}

void RecordGrid::setColumnWidthTwips(int column, int twips)
{
    // The width is stored in pixels so that applyWidths can set it again after each reset.
    widths_.insert(column, Twips::toPixels(twips));
    setColumnWidth(column, Twips::toPixels(twips));
}

void RecordGrid::setDefaultColumnWidthTwips(int twips)
{
    horizontalHeader()->setDefaultSectionSize(Twips::toPixels(twips));
}

int RecordGrid::columnWidthTwips(int column) const
{
    // A set width is read from the stored value, because the header may not have that column yet.
    const int pixels = widths_.contains(column) ? widths_.value(column) : columnWidth(column);
    return Twips::fromPixels(pixels);
}

void RecordGrid::setRowHeightTwips(int twips)
{
    QHeaderView* rows = verticalHeader();
    const int pixels = Twips::toPixels(twips);
    // The header's minimum is lowered when needed, so a smaller row height is not raised to it.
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
    // Fitting to contents runs first, so explicitly set widths override it for their columns.
    if (fitsContents_)
        resizeColumnsToContents();
    for (auto it = widths_.cbegin(); it != widths_.cend(); ++it)
        setColumnWidth(it.key(), it.value());
}

QFont RecordGrid::headingFont(int column) const
{
    QHeaderView* header = horizontalHeader();
    QFont font = header->font();
    if (!model())
        return font;
    const QString heading = model()->headerData(column, Qt::Horizontal).toString();
    // The room is the section width less the header margin on both sides.
    const int room = header->sectionSize(column) - 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    const qreal smallest = font.pointSizeF() * 0.75;
    // The font shrinks in quarter-point steps while the heading is too wide. A 10 pt font tries
    // 9.75, 9.5 and so on, down to 7.5 pt at most.
    while (QFontMetrics(font).horizontalAdvance(heading) > room && font.pointSizeF() - 0.25 >= smallest)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    return font;
}

QString RecordGrid::cellText(int row, int column) const
{
    return model_ ? model_->cellText(row, column) : QString();
}

void RecordGrid::setRedraw(bool on)
{
    // While off, the grid does not repaint; turning it back on schedules a repaint.
    setUpdatesEnabled(on);
}
