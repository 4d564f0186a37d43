/*
 * Builds a full-text quick-search table and a table of typo-tolerant words from several reference
 * tables, and checks that both are there. Each entry of `sources` pairs a `Kind` with a select,
 * already in display order, and a `describe` callback that turns one result row into a label and a
 * target. `build` creates both tables, then runs every source in turn. For each row it folds the
 * label and stores it at the next rowid of that kind's range, and it gathers the folded words. The
 * word table is written only after all sources are done, and the search table is optimised last.
 * On any engine error `build` finalises the statements it has open and returns false with the
 * engine's message; it opens no transaction of its own.
 */
#include "search/searchindex.h"

#include "search/folding.h"

#include <QSet>
#include <QStringList>

#include <sqlite3.h>

#include <functional>

namespace {

using SearchIndex::Kind;

// A NULL column gives a null QString. The byte count is read after the text call so that it is the
// length of the UTF-8 form just returned.
QString columnText(sqlite3_stmt* statement, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? QString::fromUtf8(text, sqlite3_column_bytes(statement, column)) : QString();
}

// Trims every part and drops blank ones before joining, so a company "Acme" with an empty city
// gives "Acme", not "Acme, ".
QString joined(const QStringList& parts, const QString& separator)
{
    QStringList present;
    for (const QString& part : parts)
        if (!part.trimmed().isEmpty())
            present << part.trimmed();
    return present.join(separator);
}

// A row of a source select as its label and its target.
using Describe = std::function<std::pair<QString, QString>(sqlite3_stmt*)>;

// One kind of searchable thing. Its select's row order decides the rowid order and therefore the
// order in which hits are shown.
struct Source {
    Kind kind;
    const char* select;  // in German dictionary order (the columns' collation)
    Describe describe;
};

// QString copy of the separator, so the targets below can be built with `+`.
const QString sep(SearchIndex::targetSeparator);

// For a term, the target is the lowest column it appears in (1 for index1, 2 for index2), then the
// separator, then the term itself.
const Source sources[] = {
    {Kind::Entry,
     "SELECT company, CityName, phoneid FROM entries WHERE trim(ifnull(company, '')) <> '' "
     "ORDER BY company, CityName, phoneid",
     [](sqlite3_stmt* s) {
         // An entry is labelled "company, city" and targets its phoneid.
         return std::pair{joined({columnText(s, 0), columnText(s, 1)}, QStringLiteral(", ")), columnText(s, 2)};
     }},
    {Kind::Term,
     "SELECT term, min(place) FROM (SELECT index1 AS term, 1 AS place FROM indexes "
     "UNION ALL SELECT index2, 2 FROM indexes) WHERE trim(ifnull(term, '')) <> '' GROUP BY term ORDER BY term",
     [](sqlite3_stmt* s) { return std::pair{columnText(s, 0), columnText(s, 1) + sep + columnText(s, 0)}; }},
    {Kind::City,
     "SELECT DISTINCT CityName FROM entries WHERE trim(ifnull(CityName, '')) <> '' ORDER BY CityName",
     [](sqlite3_stmt* s) { return std::pair{columnText(s, 0), columnText(s, 0)}; }},
    {Kind::Country,
     "SELECT DISTINCT Land FROM \"Paß_Gesundheit_Visum_Strom\" WHERE trim(ifnull(Land, '')) <> '' ORDER BY Land",
     [](sqlite3_stmt* s) { return std::pair{columnText(s, 0), columnText(s, 0)}; }},
    {Kind::Scenario,
     "SELECT \"Problemfälle\", \"Problemfälle2\" FROM Problems "
     "WHERE trim(ifnull(\"Problemfälle\", '')) <> '' AND trim(ifnull(\"Problemfälle2\", '')) <> '' ORDER BY 1, 2",
     [](sqlite3_stmt* s) {
         // The label joins the two scenario texts with a dash. The target keeps them apart with
         // the separator so that both can be recovered.
         return std::pair{columnText(s, 0) + QStringLiteral(" – ") + columnText(s, 1),
                          columnText(s, 0) + sep + columnText(s, 1)};
     }},
    {Kind::Fair,
     "SELECT Company, CityName, Jahr, ID FROM Messetermine WHERE trim(ifnull(Company, '')) <> '' "
     "ORDER BY Company, Jahr, ID",
     [](sqlite3_stmt* s) {
         // The target is the year and the ID; the label shows company, city and year, leaving out
         // blank parts.
         return std::pair{joined({columnText(s, 0), columnText(s, 1), columnText(s, 2)}, QStringLiteral(", ")),
                          columnText(s, 2) + sep + columnText(s, 3)};
     }},
    {Kind::Organiser,
     "SELECT Company, Cityname FROM Messegesellschaften WHERE trim(ifnull(Company, '')) <> '' "
     "ORDER BY Company, Cityname",
     [](sqlite3_stmt* s) {
         // An organiser is found by its company name alone. The city only tells apart organisers
         // that share a name.
         return std::pair{joined({columnText(s, 0), columnText(s, 1)}, QStringLiteral(", ")), columnText(s, 0)};
     }},
};

// Always returns false, so a caller can write `return failed(db, error)`. A null `error` just
// drops the message.
bool failed(sqlite3* db, QString* error)
{
    if (error)
        *error = QString::fromUtf8(sqlite3_errmsg(db));
    return false;
}

// SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because `utf8` is destroyed when
// this function returns.
void bindText(sqlite3_stmt* statement, int index, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    sqlite3_bind_text(statement, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

// Words worth forgiving a typo in: four letters or more, no digits.
bool vocabularyWord(const QString& word)
{
    // For example, "bonn" qualifies, while "ulm" (too short) and "a380x" (has digits) do not.
    if (word.size() < 4)
        return false;
    for (QChar c : word)
        if (c.isDigit())
            return false;
    return true;
}

}  // namespace

namespace SearchIndex {

// Expects neither table to exist yet. If either does, the CREATE fails and build returns false
// before any row is read.
bool build(sqlite3* db, QString* error)
{
    const char* schema =
        "CREATE VIRTUAL TABLE quicksearch USING fts5(folded, label UNINDEXED, target UNINDEXED, "
        "tokenize = 'trigram');"
        "CREATE TABLE quicksearch_words (word TEXT PRIMARY KEY) WITHOUT ROWID;";
    if (sqlite3_exec(db, schema, nullptr, nullptr, nullptr) != SQLITE_OK)
        return failed(db, error);

    sqlite3_stmt* insert = nullptr;
    if (sqlite3_prepare_v2(db, "INSERT INTO quicksearch (rowid, folded, label, target) VALUES (?, ?, ?, ?)", -1,
                           &insert, nullptr)
        != SQLITE_OK)
        return failed(db, error);
    QSet<QString> vocabulary;
    for (const Source& source : sources) {
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(db, source.select, -1, &select, nullptr) != SQLITE_OK) {
            sqlite3_finalize(insert);
            return failed(db, error);
        }
        // Rowids run on from the kind's first value: the first city gets 3000000000, the next
        // 3000000001, and so on.
        qint64 rowid = firstRowid(source.kind);
        int rc;
        while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
            const auto [label, target] = source.describe(select);
            const QString folded = Folding::indexed(label);
            // A label that folds to nothing is skipped before it uses up a rowid, so the rowids of
            // a kind stay consecutive.
            if (folded.isEmpty())
                continue;
            for (const QString& word : folded.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                if (vocabularyWord(word))
                    vocabulary.insert(word);
            // Resetting before binding lets the one prepared insert be reused for every row; the
            // new bindings replace the old ones.
            sqlite3_reset(insert);
            sqlite3_bind_int64(insert, 1, rowid++);
            bindText(insert, 2, folded);
            bindText(insert, 3, label);
            bindText(insert, 4, target);
            if (sqlite3_step(insert) != SQLITE_DONE) {
                sqlite3_finalize(select);
                sqlite3_finalize(insert);
                return failed(db, error);
            }
        }
        sqlite3_finalize(select);
        // SQLITE_DONE means the select ran to its end. Any other code means it stopped on an error
        // part-way, after some rows were already inserted.
        if (rc != SQLITE_DONE) {
            sqlite3_finalize(insert);
            return failed(db, error);
        }
    }
    sqlite3_finalize(insert);

    // The set has already removed duplicate words, so the primary key does not reject a word found
    // in several labels or sources.
    if (sqlite3_prepare_v2(db, "INSERT INTO quicksearch_words (word) VALUES (?)", -1, &insert, nullptr) != SQLITE_OK)
        return failed(db, error);
    for (const QString& word : std::as_const(vocabulary)) {
        sqlite3_reset(insert);
        bindText(insert, 1, word);
        if (sqlite3_step(insert) != SQLITE_DONE) {
            sqlite3_finalize(insert);
            return failed(db, error);
        }
    }
    sqlite3_finalize(insert);
    // FTS5's 'optimize' command merges the index built up by the inserts into one structure before
    // the index is only read.
    if (sqlite3_exec(db, "INSERT INTO quicksearch (quicksearch) VALUES ('optimize')", nullptr, nullptr, nullptr)
        != SQLITE_OK)
        return failed(db, error);
    return true;
}

// Counts the rows of sqlite_master named after either table. The index counts as present only when
// both exist.
bool present(sqlite3* db)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db,
                           "SELECT count(*) FROM sqlite_master WHERE name IN ('quicksearch', 'quicksearch_words')",
                           -1, &statement, nullptr)
        != SQLITE_OK)
        return false;
    // If the step fails, the index is reported as absent.
    const bool both = sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_int(statement, 0) == 2;
    sqlite3_finalize(statement);
    return both;
}

}  // namespace SearchIndex
