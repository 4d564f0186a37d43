// Builds the reference database from the schema and the row files of
// content/: makedb SCHEMA.sql TABLES_DIR OUTPUT.mdb

#include "data/database.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <sqlite3.h>

#include <cstdio>

namespace {

int fail(const QString& message)
{
    std::fprintf(stderr, "makedb: %s\n", qPrintable(message));
    return 1;
}

// One cell of a row file: \N is NULL; \t, \n and \\ are escapes.
bool unescape(const QString& cell, QString* out)
{
    if (cell == QLatin1String("\\N"))
        return false;
    out->clear();
    for (int i = 0; i < cell.size(); ++i) {
        const QChar c = cell.at(i);
        if (c == QLatin1Char('\\') && i + 1 < cell.size()) {
            const QChar n = cell.at(++i);
            out->append(n == QLatin1Char('t') ? QChar('\t') : n == QLatin1Char('n') ? QChar('\n') : n);
        } else {
            out->append(c);
        }
    }
    return true;
}

QString quotedName(const QString& name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

bool loadTable(Database& db, const QFileInfo& file, QString* error)
{
    QFile f(file.absoluteFilePath());
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = f.errorString();
        return false;
    }
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    const QString table = file.completeBaseName();
    const QStringList columns = in.readLine().split(QLatin1Char('\t'));
    QStringList quoted, marks;
    for (const QString& c : columns) {
        quoted << quotedName(c);
        marks << QStringLiteral("?");
    }
    const QByteArray sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(quotedName(table), quoted.join(QLatin1Char(',')),
                                    marks.join(QLatin1Char(',')))
                               .toUtf8();
    sqlite3_stmt* insert = nullptr;
    if (sqlite3_prepare_v2(db.handle(), sql.constData(), -1, &insert, nullptr) != SQLITE_OK) {
        *error = QStringLiteral("%1: %2").arg(table, QString::fromUtf8(sqlite3_errmsg(db.handle())));
        return false;
    }
    int line = 1;
    bool ok = true;
    while (ok && !in.atEnd()) {
        const QString text = in.readLine();
        ++line;
        if (text.isEmpty())
            continue;
        const QStringList cells = text.split(QLatin1Char('\t'));
        if (cells.size() != columns.size()) {
            *error = QStringLiteral("%1, line %2: %3 cells, expected %4")
                         .arg(file.fileName()).arg(line).arg(cells.size()).arg(columns.size());
            ok = false;
            break;
        }
        sqlite3_reset(insert);
        for (int i = 0; i < cells.size(); ++i) {
            QString value;
            if (unescape(cells.at(i), &value)) {
                const QByteArray utf8 = value.toUtf8();
                sqlite3_bind_text(insert, i + 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
            } else {
                sqlite3_bind_null(insert, i + 1);
            }
        }
        if (sqlite3_step(insert) != SQLITE_DONE) {
            *error = QStringLiteral("%1, line %2: %3")
                         .arg(file.fileName()).arg(line).arg(QString::fromUtf8(sqlite3_errmsg(db.handle())));
            ok = false;
        }
    }
    sqlite3_finalize(insert);
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return fail(QStringLiteral("usage: makedb SCHEMA.sql TABLES_DIR OUTPUT.mdb"));

    QFile schema(args.at(1));
    if (!schema.open(QIODevice::ReadOnly))
        return fail(schema.errorString());

    const QString output = args.at(3);
    const QString building = output + QStringLiteral(".new");
    QFile::remove(building);
    QDir().mkpath(QFileInfo(output).absolutePath());

    {
        const auto created = Database::create(building);
        if (!created.ok())
            return fail(created.error.message);
        Database* db = created.value.get();
        if (const EngineError e = db->execute(QString::fromUtf8(schema.readAll())); e.failed())
            return fail(QStringLiteral("schema: ") + e.message);
        if (const EngineError e = db->execute(QStringLiteral("BEGIN")); e.failed())
            return fail(e.message);
        const QFileInfoList tables = QDir(args.at(2)).entryInfoList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name);
        for (const QFileInfo& table : tables) {
            QString message;
            if (!loadTable(*db, table, &message))
                return fail(message);
        }
        for (const char* step : {"COMMIT", "ANALYZE"})
            if (const EngineError e = db->execute(QString::fromLatin1(step)); e.failed())
                return fail(e.message);
    }
    QFile::remove(output);
    if (!QFile::rename(building, output))
        return fail(QStringLiteral("cannot write ") + output);

    // The fingerprint of the built file: the tests check that nothing changed it.
    QFile built(output), fingerprint(output + QStringLiteral(".sha256"));
    if (!built.open(QIODevice::ReadOnly) || !fingerprint.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail(QStringLiteral("cannot write the fingerprint of ") + output);
    fingerprint.write(QCryptographicHash::hash(built.readAll(), QCryptographicHash::Sha256).toHex() + '\n');
    return 0;
}
