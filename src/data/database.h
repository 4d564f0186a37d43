#pragma once

#include "data/rowset.h"

#include <QHash>
#include <QString>

#include <QVariantList>

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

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

// One connection to a reference database file. The program opens files
// read-only and shares one connection per file; prepared statements are
// kept and reused by their SQL text.
class Database {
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
    // Runs statements that return no rows (schema, inserts).
    EngineError execute(const QString& sql);

    sqlite3* handle() const { return db_; }

private:
    Database(sqlite3* db, const QString& file) : db_(db), file_(file) {}
    sqlite3_stmt* prepared(const QString& sql, EngineError* error);
    EngineError bind(sqlite3_stmt* statement, const QVariantList& parameters);
    EngineError lastError(int code) const;

    sqlite3* db_;
    QString file_;  // named in the messages about the file
    QHash<QString, sqlite3_stmt*> statements_;
};
