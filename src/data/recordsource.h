#pragma once

#include "data/database.h"
#include "data/rowset.h"

#include <QObject>
#include <QString>

#include <memory>

// An invisible query object on the reference database: one SQL text, the
// rows it gives, a current row, and the controls bound to it.
//
// The rows are read lazily: an open or re-open reads the first page, and
// further pages arrive as a grid scrolls or a move needs them. rows() and
// rowCount() mean every row of the select: they read to the end first.
//
// A source whose parent is a screen opens by itself after the screen's load
// step; errors met then go to the dataError event. An explicit refresh()
// returns its error to the caller instead, and keeps the rows it had.
class RecordSource : public QObject {
    Q_OBJECT
public:
    enum Action { MoveFirst = 1, MovePrevious, MoveNext, MoveLast, AddNew, Update, Delete, Find,
                  Bookmark, Close };
    // The data-error response: carry on silently, or show the engine's message.
    enum Response { DataErrContinue = 0, DataErrDisplay = 1 };

    explicit RecordSource(const QString& name, QObject* parent = nullptr);

    QString databaseName() const { return databaseName_; }
    void setDatabaseName(const QString& composedPath) { databaseName_ = composedPath; }
    // "Access", or a connect string ("MS Access;DATABASE=...;UID=...;PWD=...;readonly = true").
    QString connect() const { return connect_; }
    void setConnect(const QString& connect) { connect_ = connect; }
    // The value of one connect-string field, the name in any letter case.
    QString connectField(const QString& name) const;
    bool exclusive() const { return exclusive_; }
    void setExclusive(bool on) { exclusive_ = on; }
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool on) { readOnly_ = on; }

    QString recordSource() const { return sql_; }
    void setRecordSource(const QString& sql) { sql_ = sql; }
    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    bool isVisible() const { return visible_; }
    void setVisible(bool visible);

    // Opening by itself: failures go to the dataError event.
    void open();
    // Explicit re-open: runs the SQL text again, repositions on the first
    // row. On failure the rows stay as they were and the error comes back.
    [[nodiscard]] EngineError refresh();
    // An explicit re-open whose failure is told to the user in a box; the
    // rows shown before stay. False when it failed.
    bool refreshOrTell();

    // How many rows an open or re-open reads before it returns, and a grid
    // reads each time it scrolls past them.
    static constexpr int pageRows = 50;

    // Every row of the select (reads the rest first).
    const RowSet& rows() const;
    int rowCount() const { return rows().rowCount(); }
    // The rows read so far, and whether the select has more.
    const RowSet& fetchedRows() const { return rows_; }
    int fetchedRowCount() const { return rows_.rowCount(); }
    bool canFetchMore() const { return cursor_ != nullptr; }
    // Reads up to `count` further rows; rowsFetched tells who shows them.
    void fetchMore(int count = pageRows);
    // Reads until `row` is there or the select has no more rows.
    void fetchThrough(int row);
    // Zero-based position of the current row, -1 without one.
    int absolutePosition() const { return position_; }
    // The current row's value of a column (any letter case); empty for NULL or no row.
    QString fieldText(const QString& column) const;
    bool hasField(const QString& column) const { return rows_.columnIndex(column) >= 0; }

    void moveFirst();
    void movePrevious();
    void moveNext();
    void moveLast();

signals:
    // A row has become current, or there is none (after every open and move).
    void repositioned();
    // Before an action; the save flag may be changed by a handler.
    void willAction(int action, int* save);
    // A failure met while opening by itself.
    void dataError(int number, const QString& message, int* response);
    // The rows were replaced (grids and lists refill).
    void rowsReplaced();
    // Rows first..last (zero-based) were read and appended.
    void rowsFetched(int first, int last);
    void captionChanged(const QString& caption);
    void visibilityChanged(bool visible);

private:
    struct FirstPage {
        RowSet rows;
        std::unique_ptr<Cursor> cursor;
    };
    Result<FirstPage> run() const;
    void replaceRows(FirstPage page);
    void tellDataError(const EngineError& error);
    // An engine message that names the source's file, where it does not yet.
    QString namingTheFile(const QString& message) const;
    void moveTo(Action action, int row);

    QString databaseName_;
    QString connect_ = QStringLiteral("Access");
    bool exclusive_ = false;
    bool readOnly_ = false;
    QString sql_;
    QString caption_ = QStringLiteral(" ");
    bool visible_ = true;
    mutable QString resolvedFrom_, resolved_;  // the file's local path, kept
    RowSet rows_;
    std::unique_ptr<Cursor> cursor_;  // null once every row is read
    int position_ = -1;
};
