/*
 * Opens SQLite database files and runs SQL on them. Connections opened with open() are read-only
 * and shared through a process-wide map, so repeated opens of one file return the same Database.
 * Each Database keeps idle prepared statements keyed by their SQL text. checkOut hands a statement
 * to one Cursor at a time, having first passed new text through LikeNarrowing. The Cursor returns
 * it through checkIn on close, at the end of its rows, or on destruction. Every Cursor holds a
 * shared_ptr to its Database, so a connection stays open after closeAll() until its last cursor is
 * gone. Engine errors are turned into German messages, and errors about the file name the file.
 */
#include "data/database.h"

#include "data/collation.h"
#include "data/likenarrowing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <limits>

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// When this many idle statements are kept, the next checkIn drops all of them rather than evicting
// one.
constexpr int statementCacheLimit = 64;

// A connection can be stored under two keys: the absolute path as the caller gave it and the
// QFileInfo absolute path. Entries stay until closeAll().
QHash<QString, std::shared_ptr<Database>>& connections()
{
    static QHash<QString, std::shared_ptr<Database>> map;
    return map;
}

// The engine's message in the program's language, where we know it.
QString germanMessage(const QString& message)
{
    // The text after a prefix fills %1. For example, "no such column: Nmae" gives a German
    // sentence naming Nmae.
    static const struct { const char* prefix; const char* german; } known[] = {
        {"no such table: ", "Die Tabelle oder Abfrage '%1' gibt es in der Datenbank nicht."},
        {"no such column: ", "Das Feld '%1' gibt es nicht."},
        {"unrecognized token: ", "Syntaxfehler in der SQL-Anweisung: unbekanntes Zeichen %1."},
        {"no such collation sequence: ", "Die Sortierfolge '%1' ist nicht bekannt."},
    };
    for (const auto& k : known)
        if (message.startsWith(QLatin1String(k.prefix)))
            return QString::fromUtf8(k.german).arg(message.mid(int(qstrlen(k.prefix))));
    // The slice removes "near " (5 characters) and ": syntax error" (14 characters), so 'near
    // "frm": syntax error' yields '"frm"'.
    if (message.startsWith(QLatin1String("near ")) && message.endsWith(QLatin1String(": syntax error")))
        return QStringLiteral("Syntaxfehler in der SQL-Anweisung bei %1.")
            .arg(message.mid(5, message.size() - 5 - 14));
    static const struct { const char* english; const char* german; } whole[] = {
        {"file is not a database", "Die Datei ist keine gültige Datenbank."},
        {"file is encrypted or is not a database", "Die Datei ist keine gültige Datenbank."},
        {"database disk image is malformed", "Die Datenbankdatei ist beschädigt."},
        {"unsupported file format", "Die Datenbankdatei hat ein Format, das dieses Programm nicht lesen kann."},
        {"disk I/O error", "Beim Lesen der Datenbankdatei ist ein Fehler aufgetreten."},
        {"database is locked", "Die Datenbankdatei ist gesperrt."},
        {"out of memory", "Es ist nicht genug Arbeitsspeicher frei."},
        {"incomplete input", "Die SQL-Anweisung ist unvollständig."},
        {"unable to open database file", "Die Datenbankdatei kann nicht geöffnet werden."},
        {"attempt to write a readonly database", "Die Datenbank ist schreibgeschützt."},
    };
    for (const auto& w : whole)
        if (message == QLatin1String(w.english))
            return QString::fromUtf8(w.german);
    // An unknown message is returned unchanged; errorOf relies on that equality to tell that no
    // translation was found.
    return message;
}

EngineError errorOf(sqlite3* db, int code)
{
    EngineError e;
    e.number = code;
    // The handle can be null after a failed open, in which case only the generic text for the code
    // is available.
    const QString english = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(code));
    e.message = germanMessage(english);
    // A message the program has no words for is told in German with the
    // engine's number.
    if (e.message == english)
        e.message = QStringLiteral("Die Datenbank meldet einen Fehler (Nummer %1).").arg(code);
    return e;
}

// An error about the file itself names the file.
EngineError fileErrorOf(sqlite3* db, int code, const QString& file)
{
    EngineError e = errorOf(db, code);
    // Masking with 0xff reduces an extended code to its primary one. For example,
    // SQLITE_IOERR_READ (266) becomes SQLITE_IOERR (10), so such errors also name the file.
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
    // Opening a directory read-only succeeds on POSIX systems, so the directory case has to be
    // caught before the open() test.
    if (info.isDir())
        return QStringLiteral("Die Datenbankdatei '%1' kann nicht geöffnet werden: an ihrer Stelle steht ein Ordner.")
            .arg(file);
    // The file is opened only to learn errno for a precise message; the descriptor is closed right
    // away.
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

Database::Database(sqlite3* db, const QString& file) : db_(db), file_(file) {}

Database::~Database()
{
    // Idle statements must be finalized first: sqlite3_close refuses to close a connection that
    // still has unfinalized statements. Checked-out statements cannot exist at this point, because
    // each Cursor keeps the Database alive.
    for (sqlite3_stmt* s : std::as_const(idleStatements_))
        sqlite3_finalize(s);
    sqlite3_close(db_);
}

Result<std::shared_ptr<Database>> Database::open(const QString& localPath)
{
    // An absolute path as given first: callers give the same text each time.
    auto& map = connections();
    // This lookup skips the QFileInfo call when the caller repeats the same absolute text.
    if (QDir::isAbsolutePath(localPath))
        if (auto it = map.find(localPath); it != map.end())
            return {*it, {}};
    const QString key = QFileInfo(localPath).absoluteFilePath();
    if (auto it = map.find(key); it != map.end())
        return {*it, {}};

    // The file is checked before SQLite sees it, so a missing file or a lack of permission gets
    // its own message.
    if (const QString why = unreadable(key); !why.isEmpty())
        return {nullptr, {SQLITE_CANTOPEN, why}};
    // immutable: the engine never writes, not even a journal or lock file.
    const QString uri = QUrl::fromLocalFile(key).toString(QUrl::FullyEncoded)
                        + QStringLiteral("?mode=ro&immutable=1");
    sqlite3* db = nullptr;
    // One thread reads: the connection needs no locks of its own.
    const int rc = sqlite3_open_v2(uri.toUtf8().constData(), &db,
                                   SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const EngineError error = fileErrorOf(db, rc, key);
        // sqlite3_open_v2 can return a handle even when it fails; it is closed here, and closing a
        // null handle does nothing.
        sqlite3_close(db);
        return {nullptr, error};
    }
    QString message;
    if (!TextRules::install(db, &message)) {
        sqlite3_close(db);
        return {nullptr, {SQLITE_ERROR, message}};
    }
    std::shared_ptr<Database> connection(new Database(db, key));
    // Only shared read-only connections get like() rewriting; create() leaves narrowing_ null.
    connection->narrowing_ = std::make_unique<LikeNarrowing>(db);
    map.insert(key, connection);
    // Relative paths are never stored as keys, because their meaning depends on the current
    // directory.
    if (localPath != key && QDir::isAbsolutePath(localPath))
        map.insert(localPath, connection);
    return {connection, {}};
}

Result<std::shared_ptr<Database>> Database::create(const QString& localPath)
{
    sqlite3* db = nullptr;
    // A created database is not put in the shared map and uses the default threading mode.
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
    // Only the map's references are dropped. A connection closes when its last shared_ptr, held by
    // a caller or a Cursor, is released.
    connections().clear();
}

sqlite3_stmt* Database::checkOut(const QString& sql, EngineError* error)
{
    // take() removes the statement from the idle set, so no two cursors ever step the same
    // statement.
    if (sqlite3_stmt* s = idleStatements_.take(sql))
        return s;
    // The engine would stop reading at a NUL and run only the text before it.
    if (sql.contains(QChar(0))) {
        if (error)
            *error = {SQLITE_MISUSE, QStringLiteral("Die SQL-Anweisung enthält ein Nullzeichen und wird nicht ausgeführt.")};
        return nullptr;
    }
    // The cache is keyed by the caller's text, while the statement is prepared from the rewritten
    // text. The rewrite therefore runs once per text until the cache is cleared.
    const QByteArray text = (narrowing_ ? narrowing_->rewrite(sql) : sql).toUtf8();
    sqlite3_stmt* s = nullptr;
    const char* tail = nullptr;
    // Only the first statement in the text is prepared; anything after tail is not run.
    // SQLITE_PREPARE_PERSISTENT tells SQLite the statement will be kept and reused.
    const int rc = sqlite3_prepare_v3(db_, text.constData(), int(text.size()),
                                      SQLITE_PREPARE_PERSISTENT, &s, &tail);
    // SQLite returns OK with a null statement when the text holds only whitespace or comments.
    if (rc != SQLITE_OK || !s) {
        sqlite3_finalize(s);
        if (error)
            *error = rc != SQLITE_OK ? fileErrorOf(db_, rc, file_)
                                     : EngineError{SQLITE_MISUSE, QStringLiteral("Leere SQL-Anweisung.")};
        return nullptr;
    }
    return s;
}

void Database::checkIn(const QString& sql, sqlite3_stmt* statement)
{
    // Resetting and clearing bindings here means the next checkOut gets a statement that starts
    // from its first row with all parameters NULL.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    // Two cursors on one text: the second one back is not kept.
    if (idleStatements_.contains(sql)) {
        sqlite3_finalize(statement);
        return;
    }
    if (idleStatements_.size() >= statementCacheLimit) {
        for (sqlite3_stmt* s : std::as_const(idleStatements_))
            sqlite3_finalize(s);
        idleStatements_.clear();
        // Column names are dropped together with the idle statements and are rebuilt on the next
        // openCursor.
        columnNames_.clear();
    }
    idleStatements_.insert(sql, statement);
}

EngineError Database::bind(sqlite3_stmt* statement, const QVariantList& parameters)
{
    // Placeholders not covered by parameters stay NULL. A parameter beyond the placeholder count
    // makes the bind call fail, and that error is returned.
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

Result<std::unique_ptr<Cursor>> Database::openCursor(const QString& sql, const QVariantList& parameters)
{
    EngineError failure;
    sqlite3_stmt* s = checkOut(sql, &failure);
    if (!s)
        return {nullptr, failure};
    if (failure = bind(s, parameters); failure.failed()) {
        // The statement goes back to the idle set even when binding fails, because checkIn resets
        // it.
        checkIn(sql, s);
        return {nullptr, failure};
    }
    // Column names are read once per SQL text and reused while that text's statement stays cached.
    auto names = columnNames_.find(sql);
    if (names == columnNames_.end()) {
        QStringList columns;
        for (int c = 0; c < sqlite3_column_count(s); ++c)
            columns << QString::fromUtf8(sqlite3_column_name(s, c));
        names = columnNames_.insert(sql, columns);
    }
    // shared_from_this() needs the Database to be owned by a shared_ptr, which open() and create()
    // both do.
    return {std::unique_ptr<Cursor>(new Cursor(shared_from_this(), sql, s, *names)), {}};
}

Result<RowSet> Database::query(const QString& sql, const QVariantList& parameters)
{
    auto [cursor, failure] = openCursor(sql, parameters);
    if (failure.failed())
        return {RowSet(), failure};
    Result<RowSet> result;
    result.value.setColumns(cursor->columns());
    // A limit of INT_MAX reads the rest of the rows. fetch() caps its reservation, so this does
    // not reserve that many rows.
    result.error = cursor->fetch(result.value, std::numeric_limits<int>::max());
    if (result.error.failed())
        result.value.setColumns(cursor->columns());
    return result;
}

Cursor::Cursor(std::shared_ptr<Database> db, QString sql, sqlite3_stmt* statement, QStringList columns)
    : db_(std::move(db)), sql_(std::move(sql)), statement_(statement), columns_(std::move(columns))
{
}

Cursor::~Cursor()
{
    close();
}

void Cursor::close()
{
    // close() can run more than once; after the first call statement_ is null and nothing is
    // returned twice.
    if (statement_)
        db_->checkIn(sql_, statement_);
    statement_ = nullptr;
}

EngineError Cursor::fetch(RowSet& into, int rows)
{
    const int columns = int(columns_.size());
    // Large requests such as query()'s INT_MAX are not reserved up front.
    if (rows <= 1024)
        into.reserveRows(rows);
    for (int n = 0; statement_ && n < rows; ++n) {
        const int rc = sqlite3_step(statement_);
        // On the end of the rows the statement goes back at once, so atEnd() becomes true and
        // later fetches append nothing.
        if (rc == SQLITE_DONE) {
            close();
            break;
        }
        // Rows appended before the failing step remain in into.
        if (rc != SQLITE_ROW) {
            const EngineError error = fileErrorOf(db_->handle(), rc, db_->file_);
            close();
            return error;
        }
        for (int c = 0; c < columns; ++c) {
            // The value's own accessors take no lock, unlike sqlite3_column_*().
            sqlite3_value* v = sqlite3_column_value(statement_, c);
            const bool null = sqlite3_value_type(v) == SQLITE_NULL;
            // sqlite3_value_text is called before sqlite3_value_bytes on purpose: the text call
            // may convert the value to UTF-8, and the byte count taken afterwards is the length of
            // that converted text.
            const char* text = null ? nullptr : reinterpret_cast<const char*>(sqlite3_value_text(v));
            into.appendCell(text, null ? 0 : sqlite3_value_bytes(v), null);
        }
        into.finishRow();
    }
    return {};
}

EngineError Database::execute(const QString& sql)
{
    char* message = nullptr;
    // sqlite3_exec runs every statement in the text in turn and does not use the statement cache.
    const int rc = sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &message);
    EngineError error;
    if (rc != SQLITE_OK)
        error = {rc, QString::fromUtf8(message ? message : sqlite3_errstr(rc))};
    sqlite3_free(message);
    return error;
}
