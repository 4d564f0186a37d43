#include "data/database.h"

#include "data/collation.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int statementCacheLimit = 64;

QHash<QString, std::shared_ptr<Database>>& connections()
{
    static QHash<QString, std::shared_ptr<Database>> map;
    return map;
}

// The engine's message in the program's language, where we know it.
QString germanMessage(const QString& message)
{
    static const struct { const char* prefix; const char* german; } known[] = {
        {"no such table: ", "Die Tabelle oder Abfrage '%1' gibt es in der Datenbank nicht."},
        {"no such column: ", "Das Feld '%1' gibt es nicht."},
        {"unrecognized token: ", "Syntaxfehler in der SQL-Anweisung: unbekanntes Zeichen %1."},
        {"no such collation sequence: ", "Die Sortierfolge '%1' ist nicht bekannt."},
    };
    for (const auto& k : known)
        if (message.startsWith(QLatin1String(k.prefix)))
            return QString::fromUtf8(k.german).arg(message.mid(int(qstrlen(k.prefix))));
    if (message.startsWith(QLatin1String("near ")) && message.endsWith(QLatin1String(": syntax error")))
        return QStringLiteral("Syntaxfehler in der SQL-Anweisung bei %1.")
            .arg(message.mid(5, message.size() - 5 - 14));
    if (message == QLatin1String("file is not a database"))
        return QStringLiteral("Die Datei ist keine gültige Datenbank.");
    if (message == QLatin1String("incomplete input"))
        return QStringLiteral("Die SQL-Anweisung ist unvollständig.");
    if (message == QLatin1String("unable to open database file"))
        return QStringLiteral("Die Datenbankdatei kann nicht geöffnet werden.");
    return message;
}

EngineError errorOf(sqlite3* db, int code)
{
    EngineError e;
    e.number = code;
    e.message = germanMessage(db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(code)));
    return e;
}

// An error about the file itself names the file.
EngineError fileErrorOf(sqlite3* db, int code, const QString& file)
{
    EngineError e = errorOf(db, code);
    switch (code & 0xff) {
    case SQLITE_CANTOPEN:
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_IOERR:
    case SQLITE_PERM:
        e.message = QStringLiteral("Die Datenbankdatei '%1' kann nicht gelesen werden. %2").arg(file, e.message);
    }
    return e;
}

// Why a database file cannot be read, as a message naming it; empty when it can.
QString unreadable(const QString& file)
{
    const QFileInfo info(file);
    if (info.isDir())
        return QStringLiteral("Die Datenbankdatei '%1' kann nicht geöffnet werden: an ihrer Stelle steht ein Ordner.")
            .arg(file);
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return QString();
    }
    const int reason = errno;
    switch (reason) {
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("Die Datenbankdatei '%1' wurde nicht gefunden.").arg(file);
    case EACCES:
    case EPERM:
        return QStringLiteral("Die Datenbankdatei '%1' kann nicht geöffnet werden: Sie haben keine Berechtigung, "
                              "sie zu lesen.").arg(file);
    default:
        return QStringLiteral("Die Datenbankdatei '%1' kann nicht geöffnet werden: %2.")
            .arg(file, QString::fromLocal8Bit(std::strerror(reason)));
    }
}

}  // namespace

Database::~Database()
{
    for (sqlite3_stmt* s : std::as_const(statements_))
        sqlite3_finalize(s);
    sqlite3_close(db_);
}

Result<std::shared_ptr<Database>> Database::open(const QString& localPath)
{
    const QString key = QFileInfo(localPath).absoluteFilePath();
    auto& map = connections();
    if (auto it = map.find(key); it != map.end())
        return {*it, {}};

    if (const QString why = unreadable(key); !why.isEmpty())
        return {nullptr, {SQLITE_CANTOPEN, why}};
    // immutable: the engine never writes, not even a journal or lock file.
    const QString uri = QUrl::fromLocalFile(key).toString(QUrl::FullyEncoded)
                        + QStringLiteral("?mode=ro&immutable=1");
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(uri.toUtf8().constData(), &db,
                                   SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (rc != SQLITE_OK) {
        const EngineError error = fileErrorOf(db, rc, key);
        sqlite3_close(db);
        return {nullptr, error};
    }
    QString message;
    if (!TextRules::install(db, &message)) {
        sqlite3_close(db);
        return {nullptr, {SQLITE_ERROR, message}};
    }
    std::shared_ptr<Database> connection(new Database(db, key));
    map.insert(key, connection);
    return {connection, {}};
}

Result<std::shared_ptr<Database>> Database::create(const QString& localPath)
{
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(localPath.toUtf8().constData(), &db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    QString message;
    if (rc != SQLITE_OK || !TextRules::install(db, &message)) {
        const EngineError error = rc != SQLITE_OK ? errorOf(db, rc) : EngineError{SQLITE_ERROR, message};
        sqlite3_close(db);
        return {nullptr, error};
    }
    return {std::shared_ptr<Database>(new Database(db, localPath)), {}};
}

void Database::closeAll()
{
    connections().clear();
}

sqlite3_stmt* Database::prepared(const QString& sql, EngineError* error)
{
    if (sqlite3_stmt* s = statements_.value(sql)) {
        sqlite3_reset(s);
        return s;
    }
    if (statements_.size() >= statementCacheLimit) {
        for (sqlite3_stmt* s : std::as_const(statements_))
            sqlite3_finalize(s);
        statements_.clear();
    }
    // The engine would stop reading at a NUL and run only the text before it.
    if (sql.contains(QChar(0))) {
        if (error)
            *error = {SQLITE_MISUSE, QStringLiteral("Die SQL-Anweisung enthält ein Nullzeichen und wird nicht ausgeführt.")};
        return nullptr;
    }
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* s = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v3(db_, text.constData(), int(text.size()),
                                      SQLITE_PREPARE_PERSISTENT, &s, &tail);
    if (rc != SQLITE_OK || !s) {
        if (error)
            *error = rc != SQLITE_OK ? fileErrorOf(db_, rc, file_)
                                     : EngineError{SQLITE_MISUSE, QStringLiteral("Leere SQL-Anweisung.")};
        return nullptr;
    }
    statements_.insert(sql, s);
    return s;
}

EngineError Database::bind(sqlite3_stmt* statement, const QVariantList& parameters)
{
    sqlite3_clear_bindings(statement);
    for (int i = 0; i < parameters.size(); ++i) {
        const QVariant& p = parameters.at(i);
        int rc;
        if (p.isNull()) {
            rc = sqlite3_bind_null(statement, i + 1);
        } else if (p.typeId() == QMetaType::Int || p.typeId() == QMetaType::LongLong) {
            rc = sqlite3_bind_int64(statement, i + 1, p.toLongLong());
        } else if (p.typeId() == QMetaType::Double) {
            rc = sqlite3_bind_double(statement, i + 1, p.toDouble());
        } else {
            const QByteArray text = p.toString().toUtf8();
            rc = sqlite3_bind_text(statement, i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK)
            return errorOf(db_, rc);
    }
    return {};
}

Result<RowSet> Database::query(const QString& sql, const QVariantList& parameters)
{
    Result<RowSet> result;
    RowSet& rows = result.value;
    EngineError failure;
    sqlite3_stmt* s = prepared(sql, &failure);
    if (!s)
        return {RowSet(), failure};
    if (failure = bind(s, parameters); failure.failed()) {
        sqlite3_reset(s);
        return {RowSet(), failure};
    }
    const int columns = sqlite3_column_count(s);
    QStringList names;
    for (int c = 0; c < columns; ++c)
        names << QString::fromUtf8(sqlite3_column_name(s, c));
    rows.setColumns(names);

    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c) {
            const bool null = sqlite3_column_type(s, c) == SQLITE_NULL;
            const char* text = null ? nullptr : reinterpret_cast<const char*>(sqlite3_column_text(s, c));
            rows.appendCell(text, null ? 0 : sqlite3_column_bytes(s, c), null);
        }
        rows.finishRow();
    }
    if (rc != SQLITE_DONE) {
        result.error = fileErrorOf(db_, rc, file_);
        rows.setColumns(names);
    }
    sqlite3_reset(s);
    return result;
}

EngineError Database::execute(const QString& sql)
{
    char* message = nullptr;
    const int rc = sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &message);
    EngineError error;
    if (rc != SQLITE_OK)
        error = {rc, QString::fromUtf8(message ? message : sqlite3_errstr(rc))};
    sqlite3_free(message);
    return error;
}
