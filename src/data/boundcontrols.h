#pragma once

#include <QAbstractListModel>
#include <QAbstractTableModel>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QTableView>

#include <vector>

class RecordSource;

// One column of a list source's rows as the entries of a drop-down list.
// The entries are kept as the engine gave them and become text only when
// asked for. A refill announces only what changed: rows removed, rows whose
// text differs, rows added; a refill with the same entries announces nothing,
// so the box and its completer are left as they are.
class ColumnListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    // Shows the column of every row the source has (it reads to the end).
    void showColumn(RecordSource* source, const QString& column);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
private:
    struct Entries {
        QByteArray text;         // every entry's UTF-8, one after the other
        std::vector<qsizetype> ends;  // where each entry ends in text
        QByteArrayView at(int row) const
        {
            const qsizetype begin = row == 0 ? 0 : ends[size_t(row) - 1];
            return QByteArrayView(text.constData() + begin, ends[size_t(row)] - begin);
        }
    };
    Entries entries_;
    int shown_ = 0;  // the entries announced to the views
};

// A drop-down list whose entries are one column of a list source's rows.
// Its text can be typed, picked, read and set, and is kept cleaned as
// TypedText::clean() cleans it; a re-open of the source refills the list
// and keeps the text. clicked fires on a click on the arrow (before the list
// drops down) or into the text field, and when an entry is picked.
class BoundComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit BoundComboBox(QWidget* parent = nullptr);
    void bindList(RecordSource* source, const QString& column);
    QString text() const { return currentText(); }
    void setText(const QString& text) { setEditText(text); }
    QStringList entries() const;
signals:
    void clicked();
    // Enter or Return in the text field, with the list closed.
    void entered();
protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
private:
    void refill();
    QPointer<RecordSource> source_;
    QString column_;
    ColumnListModel* entries_;
};

// The rows of a record source as a table model; cells are read on demand.
// The model holds the rows the source has read so far and asks it for the
// next page when a view scrolls to the last of them (canFetchMore/fetchMore).
class RecordSourceModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit RecordSourceModel(RecordSource* source, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void setCellAlignment(int row, int column, Qt::Alignment alignment);
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    // The text of one cell of the select, read up to that row if need be;
    // empty outside the rows.
    QString cellText(int row, int column) const;
private:
    QPointer<RecordSource> source_;
    int shownRows_ = 0;  // the rows announced to the views
    QHash<QPair<int, int>, Qt::Alignment> alignments_;
};

// A read-only grid over a record source: every row and every selected
// column in select order. A record-bound grid shows a heading row with the
// column names; a text grid shows none. Keys move as in any desktop list:
// arrows, Page Up/Down, Home/End; Tab leaves the grid.
class RecordGrid : public QTableView {
    Q_OBJECT
public:
    enum Heading { NoHeading, ColumnNames };
    explicit RecordGrid(QWidget* parent = nullptr);
    void bind(RecordSource* source, Heading heading);
    // Widths hold across re-opens, also for columns the rows have not brought yet.
    void setColumnWidthTwips(int column, int twips);
    void setDefaultColumnWidthTwips(int twips);
    // Every column as wide as its heading and its widest cell, also after a re-open.
    void fitColumnsToContents();
    int columnWidthTwips(int column) const;
    // Every row one height, and the heading row a height of its own, so
    // that rows can line up with labels drawn beside the grid.
    void setRowHeightTwips(int twips);
    void setHeadingHeightTwips(int twips);
    // The alignment of one cell's text; the others keep the grid's.
    void setCellAlignment(int row, int column, Qt::Alignment alignment);
    // The text of one cell; empty outside the rows.
    QString cellText(int row, int column) const;
    // The font a column's heading is drawn in: the grid's own, or as much
    // smaller as it takes to fit the column, down to three quarters of its
    // size (a heading wider than a column of a set width, as "GB**").
    QFont headingFont(int column) const;
    // Stops and restarts drawing while a layout or a new text is applied.
    void setRedraw(bool on);
signals:
    // A click on a cell, or Enter on the current one.
    void cellClicked(int row, int column);
protected:
    // The heading row is set in the grid's font, whatever font a platform
    // gives headers of its own.
    void changeEvent(QEvent* event) override;
    // Home and End go to the first and the last row, as in any list.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent* event) override;
private:
    void applyWidths();
    void setHeadingFont();
    RecordSourceModel* model_ = nullptr;
    QHash<int, int> widths_;
    bool fitsContents_ = false;
};
