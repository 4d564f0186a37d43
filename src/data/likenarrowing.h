#pragma once

#include <QHash>
#include <QSet>
#include <QString>

#include <optional>

struct sqlite3;

// SQLite cannot use an index for the program's own like(). Where a pattern
// begins with literal text ("[cityname] like 'Ber*'"), every value it
// matches lies in a range of the german_ci order, and the engine adds that
// range beside the like:
//   ([cityname] like 'Ber*' and [cityname] >= 'Ber' and [cityname] <= 'Ber\uFFFF')
// The like stays, so the rows are exactly those of the text as written; the
// range only lets SQLite search an index instead of reading every row.
//
// The range is added only where it provably holds every match:
// - the column is, in every table and view of the database that has a
//   column of that name, a plain text column with the german_ci collation;
// - the range is that of the literal beginning up to the first wildcard or
//   the first character beyond U+024F, less any last characters that could
//   join the next one into a contraction ("l" of "l·"), so a match's
//   collation elements begin with those of the range's beginning;
// - the comparison stands alone between brackets, where, and, or, not and
//   the end, so no operator binds to the column or the pattern instead.
// And it is added only where it pays: the select reads one table or view,
// an index serves the range, and the range holds few rows. Where the
// beginning is common, SQLite's own plan (reading an index in the order
// shown, skipping ahead over repeated values) finds the first rows sooner
// than reading the range and sorting it.
// U+FFFF sorts after every character (CLDR root), so "prefix\uFFFF" bounds
// every text that begins with the prefix; the build tools refuse texts
// with noncharacters, so no stored value holds one.
class LikeNarrowing {
public:
    // Learns the columns of the open database.
    explicit LikeNarrowing(sqlite3* db);
    // The select with a range beside every like that allows one.
    QString rewrite(const QString& sql) const;

    struct Range {
        QString low, high;
    };
    // The german_ci range of the texts a like pattern matches, if exact.
    static std::optional<Range> rangeOf(const QString& pattern);

private:
    // Whether the range of a column in one table or view is read from an
    // index and holds fewer rows than it takes to find the first rows by
    // reading the table in any order.
    bool pays(const QString& from, const QString& column, const Range& range, bool distinct) const;

    sqlite3* db_;
    QSet<QString> textColumns_;     // lower case
    QHash<QString, qint64> rows_;  // rows of each table and view, lower case, from the statistics
};
