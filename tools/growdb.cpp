// Builds a synthetic reference database of a given number of entries for
// measuring: growdb SCHEMA.sql TABLES_DIR ENTRIES OUTPUT.mdb
//
// The first entries are the delivered ones; every further entry copies the
// categories, type, index terms and phone class of a delivered entry drawn
// at random, so these keep their delivered shares. A quarter of the further
// entries lie in towns beyond the delivered cities (a pool that grows with
// the size, names with umlauts and ß), the others in the city of the entry
// they copy. The vocabulary table `indexes` holds the delivered rows and
// every further combination of index terms and city that an entry carries,
// so it grows with the entries as the search lists need it. The quick
// search's index covers them all, as the build tool makes it.

#include "data/database.h"
#include "search/searchindex.h"
#include "tablefiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <sqlite3.h>

#include <cstdio>
#include <random>

namespace {

// Prints the message prefixed with the tool name to standard error and returns 1, so main can hand
// it straight back as the exit status.
int fail(const QString& message)
{
    std::fprintf(stderr, "growdb: %s\n", qPrintable(message));
    return 1;
}

// The name of the town numbered n: built from German name parts.
QString townName(int n)
{
    static const char* const heads[] = {"", "Bad ", "Neu", "Alt", "Groß", "Klein", "Ober", "Unter", "Nieder",
                                        "Hohen", "Sankt ", "Markt ", "Königs", "Süd", "Nord"};
    static const char* const stems[] = {"ahr", "bär", "berg", "brück", "dörn", "eich", "esch", "fürsten", "gieß",
                                        "grün", "hag", "heil", "kirch", "lind", "mühl", "rosen", "schön", "stein",
                                        "straß", "wald", "weiß", "wester", "wies", "wolf", "öd", "ühl", "ber", "mün",
                                        "köl", "ess"};
    static const char* const tails[] = {"au", "bach", "born", "brück", "burg", "dorf", "feld", "furt", "hagen",
                                        "hausen", "heim", "hof", "ingen", "kirchen", "lingen", "mühle", "rode",
                                        "stadt", "tal", "weiler", "walde", "werder", "ß", "lin"};
    // The name parts give 15 × 30 × 24 = 10800 combinations. For n = 721: the head is 721 / 720 =
    // 1, "Bad "; the stem is (721 / 24) % 30 = 0, "ahr"; the tail is 721 % 24 = 1, "bach". That
    // yields "Bad Ahrbach".
    constexpr int h = std::size(heads), s = std::size(stems), t = std::size(tails);
    const int combo = n % (h * s * t), round = n / (h * s * t);
    QString name = QString::fromUtf8(heads[combo / (s * t)]);
    QString stem = QString::fromUtf8(stems[(combo / t) % s]) + QString::fromUtf8(tails[combo % t]);
    // The stem is capitalized only when it starts a word, that is after no head or after a head
    // ending in a space. So n = 0 gives "Ahrau", while "Neu" joins a lower-case stem.
    if (name.isEmpty() || name.endsWith(QLatin1Char(' ')))
        stem[0] = stem[0].toUpper();
    name += stem;
    // Past the first 10800 numbers the combinations repeat with a round suffix, so n = 10800 gives
    // "Ahrau 2" and names stay distinct.
    if (round > 0)
        name += QStringLiteral(" %1").arg(round + 1);
    return name;
}

// Returns the given number of space-separated groups, each drawn from 10 to 99 so it always has
// two digits.
QString digits(std::mt19937& random, int groups)
{
    QStringList parts;
    for (int g = 0; g < groups; ++g)
        parts << QString::number(10 + random() % 90);
    return parts.join(QLatin1Char(' '));
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool countOk = false;
    // The arguments include the program name, so a count is parsed only when exactly four
    // arguments follow. Otherwise countOk stays false and the usage message is printed.
    const int count = args.size() == 5 ? args.at(3).toInt(&countOk) : 0;
    if (!countOk || count < 1)
        return fail(QStringLiteral("usage: growdb SCHEMA.sql TABLES_DIR ENTRIES OUTPUT.mdb"));
    const QDir tables(args.at(2));

    QFile schemaFile(args.at(1));
    if (!schemaFile.open(QIODevice::ReadOnly))
        return fail(schemaFile.errorString());
    // Tables first, indexes after the rows: building them at the end is faster.
    QStringList tableStatements, indexStatements;
    // Statements are split at each semicolon. Lines whose trimmed text starts with "--" are
    // dropped, so a piece holding only comments is skipped as empty.
    for (const QString& statement : QString::fromUtf8(schemaFile.readAll()).split(QLatin1Char(';'))) {
        QString code;
        for (const QString& line : statement.split(QLatin1Char('\n')))
            if (!line.trimmed().startsWith(QLatin1String("--")))
                code += line + QLatin1Char('\n');
        if (code.trimmed().isEmpty())
            continue;
        (code.trimmed().startsWith(QLatin1String("CREATE INDEX"), Qt::CaseInsensitive) ? indexStatements
                                                                                      : tableStatements)
            << code;
    }

    QString error;
    QStringList entryColumns, indexColumns;
    QList<QStringList> delivered, deliveredIndexes;
    if (!TableFiles::read(tables.filePath(QStringLiteral("entries.tsv")), &entryColumns, &delivered, &error)
        || !TableFiles::read(tables.filePath(QStringLiteral("indexes.tsv")), &indexColumns, &deliveredIndexes, &error))
        return fail(error);
    // Looks up a column's position by its header name in entries.tsv. The positions below index
    // each copied row.
    const auto column = [&entryColumns](const char* name) { return int(entryColumns.indexOf(QLatin1String(name))); };
    const int idColumn = column("phoneid"), companyColumn = column("company"), cityColumn = column("CityName"),
              dialColumn = column("CityDialCode"), phoneColumn = column("Phoneno"),
              term1Column = column("index1"), term2Column = column("index2");

    const QString output = args.at(4);
    // The database is built beside the output under a ".new" name and renamed only at the end. A
    // failure at any step leaves an existing output untouched.
    const QString building = output + QStringLiteral(".new");
    QFile::remove(building);
    QDir().mkpath(QFileInfo(output).absolutePath());
    {
        const auto created = Database::create(building);
        if (!created.ok())
            return fail(created.error.message);
        Database& db = *created.value;
        // Journaling and syncing are switched off and a single transaction is opened, so every
        // load and insert up to COMMIT runs in that one transaction.
        for (const QString& step : tableStatements + QStringList{QStringLiteral("PRAGMA journal_mode=OFF"),
                                                                 QStringLiteral("PRAGMA synchronous=OFF"),
                                                                 QStringLiteral("BEGIN")})
            if (const EngineError e = db.execute(step); e.failed())
                return fail(e.message);
        // Every other table file is loaded as delivered, in name order. The two tables that grow
        // are handled below.
        for (const QFileInfo& table : tables.entryInfoList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name)) {
            if (table.fileName() == QLatin1String("entries.tsv") || table.fileName() == QLatin1String("indexes.tsv"))
                continue;
            if (!TableFiles::load(db, table, &error))
                return fail(error);
        }

        // One "?" placeholder per entry column, so each copied row binds its cells by position,
        // starting at 1.
        QStringList marks(entryColumns.size(), QStringLiteral("?")), names;
        for (const QString& c : entryColumns)
            names << TableFiles::quotedName(c);
        const QByteArray insertEntry = QStringLiteral("INSERT INTO entries (%1) VALUES (%2)")
                                           .arg(names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')))
                                           .toUtf8();
        sqlite3_stmt* entry = nullptr;
        sqlite3_stmt* term = nullptr;
        if (sqlite3_prepare_v2(db.handle(), insertEntry.constData(), -1, &entry, nullptr) != SQLITE_OK
            || sqlite3_prepare_v2(db.handle(), "INSERT INTO indexes (index1, index2, cityname) VALUES (?, ?, ?)", -1,
                                  &term, nullptr) != SQLITE_OK)
            return fail(QString::fromUtf8(sqlite3_errmsg(db.handle())));
        const auto bindText = [](sqlite3_stmt* s, int i, const QString& value, bool isNull) {
            if (isNull) {
                sqlite3_bind_null(s, i);
                return;
            }
            const QByteArray utf8 = value.toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because utf8 is
            // destroyed when the lambda returns.
            sqlite3_bind_text(s, i, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        };

        // known holds every (term, term, city) combination already written. Its size is therefore
        // the row count of indexes printed at the end.
        QSet<QString> known;
        const auto addTerms = [&](const QString& a, const QString& b, const QString& city) {
            // The three parts are joined with the 0x1F character, so "ab"+"c" and "a"+"bc" give
            // different keys unless the text itself holds that character.
            const QString key = a + QChar(0x1F) + b + QChar(0x1F) + city;
            if (known.contains(key))
                return true;
            known.insert(key);
            // The one prepared statement is reused, so it must be reset before new values are
            // bound and stepped.
            sqlite3_reset(term);
            bindText(term, 1, a, false);
            bindText(term, 2, b, false);
            bindText(term, 3, city, false);
            return sqlite3_step(term) == SQLITE_DONE;
        };
        for (const QStringList& row : std::as_const(deliveredIndexes)) {
            QString a, b, c;
            TableFiles::unescape(row.at(0), &a);
            TableFiles::unescape(row.at(1), &b);
            TableFiles::unescape(row.at(2), &c);
            if (!addTerms(a, b, c))
                return fail(QString::fromUtf8(sqlite3_errmsg(db.handle())));
        }

        // The pool of new towns has at least 50 names, or else one per 100 entries. For example,
        // 20000 entries give 200 towns.
        const int towns = std::max(50, count / 100);
        // The fixed seed makes each run with the same inputs produce the same database.
        std::mt19937 random(1998);
        QString value;
        for (int n = 0; n < count; ++n) {
            const bool deliveredOne = n < delivered.size();
            // The first entries reproduce the delivered rows in order. Every later entry copies a
            // delivered row picked at random. If the count is below the number of delivered rows,
            // only that many are written.
            const QStringList& model = delivered.at(deliveredOne ? n : int(random() % delivered.size()));
            QStringList cells;
            QList<bool> nulls;
            for (const QString& cell : model) {
                // A false result from unescape marks the cell as SQL NULL. The decoded text is
                // still kept in cells so positions stay aligned.
                nulls << !TableFiles::unescape(cell, &value);
                cells << value;
            }
            if (!deliveredOne) {
                // Each further entry gets its own id, n + 1, and a company name made unique with a
                // zero-padded suffix. For example, n = 41 appends " 0000042".
                cells[idColumn] = QString::number(n + 1);
                cells[companyColumn] += QStringLiteral(" %1").arg(n + 1, 7, 10, QLatin1Char('0'));
                cells[phoneColumn] = digits(random, 3);
                nulls[phoneColumn] = false;
                // About one further entry in four moves to a generated town. For town 123 the dial
                // code is "(0 83 27)": 30 + 123 % 70 = 83, and 123 % 97 + 1 = 27.
                if (random() % 4 == 0) {
                    const int town = int(random() % towns);
                    cells[cityColumn] = townName(town);
                    cells[dialColumn] = QStringLiteral("(0 %1 %2)").arg(30 + town % 70).arg(town % 97 + 1);
                    nulls[cityColumn] = nulls[dialColumn] = false;
                }
            }
            sqlite3_reset(entry);
            for (int c = 0; c < cells.size(); ++c)
                bindText(entry, c + 1, cells.at(c), nulls.at(c));
            if (sqlite3_step(entry) != SQLITE_DONE)
                return fail(QString::fromUtf8(sqlite3_errmsg(db.handle())));
            const QString& city = cells.at(cityColumn);
            // Only further entries with a city and at least one term add to indexes. The
            // combinations of the delivered entries came from indexes.tsv, and duplicates are
            // skipped by addTerms.
            if (!deliveredOne && !city.isEmpty()
                && (!cells.at(term1Column).isEmpty() || !cells.at(term2Column).isEmpty())
                && !addTerms(cells.at(term1Column), cells.at(term2Column), city))
                return fail(QString::fromUtf8(sqlite3_errmsg(db.handle())));
        }
        sqlite3_finalize(entry);
        sqlite3_finalize(term);
        // The indexes from the schema are created only now, after all rows are in, so they are
        // built once rather than updated per insert.
        for (const QString& step : indexStatements)
            if (const EngineError e = db.execute(step); e.failed())
                return fail(e.message);
        // The quick search's index, as the build tool makes it.
        if (!SearchIndex::build(db.handle(), &error))
            return fail(QStringLiteral("search index: ") + error);
        // COMMIT ends the single transaction, and ANALYZE then gathers statistics over the
        // finished tables and indexes.
        for (const char* step : {"COMMIT", "ANALYZE"})
            if (const EngineError e = db.execute(QString::fromLatin1(step)); e.failed())
                return fail(e.message);
        std::printf("growdb: %d entries, %lld rows in indexes, %d further towns\n", count,
                    static_cast<long long>(known.size()), towns);
    }
    // QFile::rename does not overwrite an existing file, so the old output is removed first.
    QFile::remove(output);
    if (!QFile::rename(building, output))
        return fail(QStringLiteral("cannot write ") + output);
    return 0;
}
