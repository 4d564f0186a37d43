// Builds the reference database from the schema and the row files of
// content/: makedb SCHEMA.sql TABLES_DIR OUTPUT.mdb

#include "data/database.h"
#include "search/searchindex.h"
#include "tablefiles.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <sqlite3.h>

#include <cstdio>

namespace {

// Prints the message to stderr with the tool's prefix and returns 1, so each error path can return
// it straight from main as the exit status.
int fail(const QString& message)
{
    std::fprintf(stderr, "makedb: %s\n", qPrintable(message));
    return 1;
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
    // The database is built under OUTPUT.mdb.new and only takes the output name after every step
    // has succeeded, so a failure before the rename leaves an earlier output untouched; a leftover
    // .new from an earlier run is removed first.
    const QString building = output + QStringLiteral(".new");
    QFile::remove(building);
    QDir().mkpath(QFileInfo(output).absolutePath());

    {
        // This block ends before the rename, so `created` and the database it holds are destroyed
        // before the file is moved.
        const auto created = Database::create(building);
        if (!created.ok())
            return fail(created.error.message);
        Database* db = created.value.get();
        if (const EngineError e = db->execute(QString::fromUtf8(schema.readAll())); e.failed())
            return fail(QStringLiteral("schema: ") + e.message);
        // One transaction spans the rows of every file and the search index, and all of it is
        // committed together by the COMMIT below.
        if (const EngineError e = db->execute(QStringLiteral("BEGIN")); e.failed())
            return fail(e.message);
        // Only *.tsv files, sorted by name, so the tables are always loaded in the same order.
        const QFileInfoList tables = QDir(args.at(2)).entryInfoList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name);
        for (const QFileInfo& table : tables) {
            QString message;
            if (!TableFiles::load(*db, table, &message))
                return fail(message);
        }
        // The quick search's index, from the rows just loaded.
        if (QString message; !SearchIndex::build(db->handle(), &message))
            return fail(QStringLiteral("search index: ") + message);
        // COMMIT must come first; ANALYZE then gathers the query planner's statistics over the
        // committed tables.
        for (const char* step : {"COMMIT", "ANALYZE"})
            if (const EngineError e = db->execute(QString::fromLatin1(step)); e.failed())
                return fail(e.message);
    }
    // QFile::rename does not replace an existing file, so the old output is removed first.
    QFile::remove(output);
    if (!QFile::rename(building, output))
        return fail(QStringLiteral("cannot write ") + output);

    // The fingerprint of the built file: the tests check that nothing changed it.
    QFile built(output), fingerprint(output + QStringLiteral(".sha256"));
    if (!built.open(QIODevice::ReadOnly) || !fingerprint.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail(QStringLiteral("cannot write the fingerprint of ") + output);
    // The digest is written as lowercase hex followed by one newline.
    fingerprint.write(QCryptographicHash::hash(built.readAll(), QCryptographicHash::Sha256).toHex() + '\n');
    return 0;
}
