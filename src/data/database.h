#pragma once

#include "data/rowset.h"

#include <QHash>
#include <QString>

#include <memory>
#include <stdexcept>

struct sqlite3;
struct sqlite3_stmt;

// A failure reported by the database engine: its error number and message.
struct EngineError {
    int number = 0;
    QString message;
    bool failed() const { return number != 0; }
};

// A data-access failure raised to the caller of an explicit action.
class DataAccessError : public std::runtime_error {
public:
    explicit DataAccessError(const EngineError& e)
        : std::runtime_error(e.message.toStdString()), error(e) {}
    EngineError error;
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
    static std::shared_ptr<Database> open(const QString& localPath, EngineError* error);
    // A new, writable database (the build tool's only use).
    static std::shared_ptr<Database> create(const QString& localPath, EngineError* error);
    // Forgets the shared connections (tests that rebuild their fixtures).
    static void closeAll();

    // Runs one select; the rows, or the engine's error.
    RowSet query(const QString& sql, EngineError* error);
    // Runs statements that return no rows (schema, inserts).
    bool execute(const QString& sql, EngineError* error);

    sqlite3* handle() const { return db_; }

private:
    explicit Database(sqlite3* db) : db_(db) {}
    sqlite3_stmt* prepared(const QString& sql, EngineError* error);
    EngineError lastError(int code) const;

    sqlite3* db_;
    QHash<QString, sqlite3_stmt*> statements_;
};
