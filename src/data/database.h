#pragma once

#include "data/rowset.h"

#include <QHash>
#include <QString>

#include <QVariantList>

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

class Database;
class LikeNarrowing;

// A failure reported by the database engine: its error number and message.
struct EngineError {
    int number = 0;
    QString message;
    bool failed() const { return number != 0; }
};

// A value, or the engine's error that kept it from being made.
template <class T>
struct Result {
    T value{};
    EngineError error;
    bool ok() const { return !error.failed(); }
};

// A select being read row by row: the rows arrive as they are asked for, so
// the first rows of a long list cost no more than they cost SQLite. While a
// cursor is open its prepared statement is its own; closing it (or reading
// to the end) hands the statement back to the connection for reuse.
class Cursor {
public:
    ~Cursor();
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;

    const QStringList& columns() const { return columns_; }
    const QString& sql() const { return sql_; }
    // Appends up to `rows` further rows to `into` (whose columns are this
    // cursor's). The engine's error, if stepping failed; the rows read
    // before it stay.
    EngineError fetch(RowSet& into, int rows);
    // No more rows: read to the end, or stopped by an error.
    bool atEnd() const { return statement_ == nullptr; }

private:
    friend class Database;
class LikeNarrowing;
    Cursor(std::shared_ptr<Database> db, QString sql, sqlite3_stmt* statement, QStringList columns);
    void close();

    std::shared_ptr<Database> db_;
    QString sql_;
    sqlite3_stmt* statement_;
    QStringList columns_;
};

// One connection to a reference database file. The program opens files
// read-only and shares one connection per file; prepared statements are
// kept and reused by their SQL text.
class Database : public std::enable_shared_from_this<Database> {
public:
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // The shared read-only connection to a local file.
    static Result<std::shared_ptr<Database>> open(const QString& localPath);
    // A new, writable database (the build tool's only use).
    static Result<std::shared_ptr<Database>> create(const QString& localPath);
    // Forgets the shared connections (tests that rebuild their fixtures).
    static void closeAll();

    // Runs one select; the rows, or the engine's error. Parameters bind to
    // the text's placeholders (?) in order.
    Result<RowSet> query(const QString& sql, const QVariantList& parameters = {});
    // Opens one select for reading row by row (see Cursor).
    Result<std::unique_ptr<Cursor>> openCursor(const QString& sql, const QVariantList& parameters = {});
    // Runs statements that return no rows (schema, inserts).
    EngineError execute(const QString& sql);

    sqlite3* handle() const { return db_; }

private:
    friend class Cursor;
    Database(sqlite3* db, const QString& file);
    // A statement for the text that no open cursor uses: an idle one from
    // the cache, or a new one. checkIn() gives it back.
    sqlite3_stmt* checkOut(const QString& sql, EngineError* error);
    void checkIn(const QString& sql, sqlite3_stmt* statement);
    EngineError bind(sqlite3_stmt* statement, const QVariantList& parameters);
    EngineError lastError(int code) const;

    sqlite3* db_;
    QString file_;  // named in the messages about the file
    QHash<QString, sqlite3_stmt*> idleStatements_;
    QHash<QString, QStringList> columnNames_;  // of the texts prepared
    // Read-only connections: like comparisons get index ranges.
    std::unique_ptr<LikeNarrowing> narrowing_;
};
