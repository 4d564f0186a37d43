/*
 * Rewrites simple single-table selects so that "column like 'Prefix*'" also gets a range
 * comparison on the column, which SQLite can answer from an index; the custom like() function
 * cannot use an index by itself. At construction it records which column names map only to TEXT
 * columns with the program's collation, and a row count for each table or view from sqlite_stat1.
 * rewrite() tokenizes the SQL text and leaves anything with joins, unions, subselects or a more
 * complex from clause unchanged. For each comparison that qualifies, it takes bounds from
 * rangeOf() and asks pays() whether an index range is worth using. The original like stays inside
 * the new condition, so the range only limits which rows like() is asked about.
 */
#include "data/likenarrowing.h"

#include "data/collation.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Text is a single-quoted literal and Quoted is a double-quoted name. Bracketed is a [name], Word
// is a run of letters, digits and '_', and Symbol is any other single character.
struct Token {
    enum Kind { Word, Bracketed, Text, Quoted, Symbol } kind;
    qsizetype begin, end;  // [begin, end) in the select
    QString value;         // a word in lower case, a bracketed name or text unquoted
};

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// The select as tokens; an unclosed quote or bracket ends the list.
std::vector<Token> tokens(const QString& sql)
{
    std::vector<Token> out;
    qsizetype i = 0;
    const qsizetype n = sql.size();
    while (i < n) {
        const QChar c = sql.at(i);
        if (c.isSpace()) {
            ++i;
            continue;
        }
        const qsizetype begin = i;
        // A doubled quote inside a literal stands for one quote, so 'O''Brien' gives the value
        // O'Brien.
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            QString value;
            for (++i;; ++i) {
                if (i >= n)
                    return out;
                if (sql.at(i) == c) {
                    if (i + 1 < n && sql.at(i + 1) == c) {
                        value += c;
                        ++i;
                        continue;
                    }
                    break;
                }
                value += sql.at(i);
            }
            ++i;
            out.push_back({c == QLatin1Char('\'') ? Token::Text : Token::Quoted, begin, i, value});
        } else if (c == QLatin1Char('[')) {
            // A bracketed name has no escape; the first ']' ends it.
            const qsizetype close = sql.indexOf(QLatin1Char(']'), i);
            if (close < 0)
                return out;
            i = close + 1;
            out.push_back({Token::Bracketed, begin, i, sql.mid(begin + 1, close - begin - 1)});
        } else if (isWordChar(c)) {
            while (i < n && isWordChar(sql.at(i)))
                ++i;
            // The value is lower-cased for keyword tests; begin and end still point at the
            // original spelling.
            out.push_back({Token::Word, begin, i, sql.mid(begin, i - begin).toLower()});
        } else {
            ++i;
            out.push_back({Token::Symbol, begin, i, QString(c)});
        }
    }
    return out;
}

bool isWord(const Token* t, std::initializer_list<const char*> words)
{
    if (!t || t->kind != Token::Word)
        return false;
    for (const char* w : words)
        if (t->value == QLatin1String(w))
            return true;
    return false;
}

bool isSymbol(const Token* t, char symbol)
{
    return t && t->kind == Token::Symbol && t->value == QLatin1Char(symbol);
}

QString quoted(const QString& text)
{
    // Builds an SQL string literal, doubling each quote: O'Brien becomes 'O''Brien'.
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
}

}  // namespace

LikeNarrowing::LikeNarrowing(sqlite3* db)
    : db_(db)
{
    // Every column name with where it comes from, over all tables and views.
    QHash<QString, bool> plainText;
    QHash<QString, QSet<QString>> origins;  // the tables each table or view reads
    sqlite3_stmt* list = nullptr;
    // If the schema cannot be listed, textColumns_ stays empty and rewrite() returns every text
    // unchanged.
    if (sqlite3_prepare_v2(db, "select name from sqlite_schema where type in ('table', 'view')", -1, &list, nullptr)
        != SQLITE_OK)
        return;
    while (sqlite3_step(list) == SQLITE_ROW) {
        const QString table = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(list, 0)));
        // Each table or view is probed with select *, and the name is quoted by doubling '"' so
        // that any name can be used.
        const QByteArray select = (QStringLiteral("select * from \"")
                                   + QString(table).replace(QLatin1Char('"'), QLatin1String("\"\""))
                                   + QLatin1Char('"')).toUtf8();
        sqlite3_stmt* probe = nullptr;
        if (sqlite3_prepare_v2(db, select.constData(), -1, &probe, nullptr) != SQLITE_OK) {
            sqlite3_finalize(probe);
            continue;
        }
        for (int c = 0; c < sqlite3_column_count(probe); ++c) {
            const QString name = QString::fromUtf8(sqlite3_column_name(probe, c)).toLower();
            // The origin table and column are null for a computed result column; such a column
            // then counts as not plain text.
            const char* originTable = sqlite3_column_table_name(probe, c);
            const char* originColumn = sqlite3_column_origin_name(probe, c);
            const char* type = nullptr;
            const char* collation = nullptr;
            int notNull = 0, primaryKey = 0, autoIncrement = 0;
            const bool known = originTable && originColumn
                               && sqlite3_table_column_metadata(db, "main", originTable, originColumn, &type,
                                                                &collation, &notNull, &primaryKey, &autoIncrement)
                                      == SQLITE_OK;
            const bool ok = known && type && qstricmp(type, "TEXT") == 0 && collation
                            && qstricmp(collation, TextRules::collationName) == 0;
            // Column names are keyed without their table, and once false a name stays false. If
            // "name" is TEXT with the collation in one table but INTEGER in another, it is never
            // narrowed.
            plainText[name] = plainText.value(name, true) && ok;
            if (originTable)
                origins[table.toLower()].insert(QString::fromUtf8(originTable).toLower());
        }
        sqlite3_finalize(probe);
    }
    sqlite3_finalize(list);
    // Rows per table from the statistics (a view: its largest table).
    QHash<QString, qint64> tableRows;
    sqlite3_stmt* stats = nullptr;
    if (sqlite3_prepare_v2(db, "select tbl, stat from sqlite_stat1", -1, &stats, nullptr) == SQLITE_OK)
        while (sqlite3_step(stats) == SQLITE_ROW) {
            const QString table = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stats, 0))).toLower();
            // The first number of a stat entry is the row count, and the largest over a table's
            // indexes is kept.
            const qint64 rows = QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(stats, 1))).split(' ').value(0).toLongLong();
            tableRows[table] = std::max(tableRows.value(table), rows);
        }
    sqlite3_finalize(stats);
    for (auto it = origins.cbegin(); it != origins.cend(); ++it)
        for (const QString& origin : it.value())
            rows_[it.key()] = std::max(rows_.value(it.key()), tableRows.value(origin));
    for (auto it = plainText.cbegin(); it != plainText.cend(); ++it)
        if (it.value())
            textColumns_.insert(it.key());
}

std::optional<LikeNarrowing::Range> LikeNarrowing::rangeOf(const QString& pattern)
{
    // The literal beginning, as far as its characters sort plainly...
    std::u32string prefix;
    for (const char32_t c : pattern.toUcs4()) {
        // The prefix ends at the first wildcard or at a character outside the plain range. For
        // "Müller*", 'ü' (U+00FC) is in range, so the prefix is "Müller".
        if (c == U'*' || c == U'?' || c == U'#' || c == U'[' || !TextRules::inPlainRange(c))
            break;
        prefix += c;
    }
    // ...and without a last character that could join the next one.
    while (!prefix.empty() && TextRules::joinsFollowing(prefix.back()))
        prefix.pop_back();
    // A pattern that begins with a wildcard, such as "*feld" or "[A-C]*", gives no range.
    if (prefix.empty())
        return std::nullopt;
    const QString low = QString::fromUcs4(prefix.data(), qsizetype(prefix.size()));
    // The upper bound is the prefix followed by U+FFFF: "Mül" gives the range "Mül" to "Mül" +
    // U+FFFF. Both bounds are compared under the column's collation, so case does not matter.
    return Range{low, low + QChar(0xFFFF)};
}

QString LikeNarrowing::rewrite(const QString& sql) const
{
    // This quick test avoids tokenizing texts that cannot contain a like.
    if (textColumns_.isEmpty() || !sql.contains(QLatin1String("like"), Qt::CaseInsensitive))
        return sql;
    const std::vector<Token> t = tokens(sql);
    const auto at = [&t](size_t i) -> const Token* { return i < t.size() ? &t[i] : nullptr; };
    // One table or view, no joins.
    const Token* from = nullptr;
    int selects = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        // A second select means a subquery, which is left alone along with joins and unions.
        if (isWord(&t[i], {"join", "union"}) || (isWord(&t[i], {"select"}) && ++selects > 1))
            return sql;
        if (isWord(&t[i], {"from"})) {
            if (from)
                return sql;
            from = at(i + 1);
            const Token* next = at(i + 2);
            // The from must be followed by one name and then by where, order, group or the end of
            // the text, so "from a, b" and "from t x" are left unchanged.
            if (!from || (from->kind != Token::Bracketed && from->kind != Token::Word)
                || (next && !isWord(next, {"where", "order", "group"})))
                return sql;
        }
    }
    if (!from)
        return sql;
    const QString source = sql.mid(from->begin, from->end - from->begin);
    // A distinct anywhere in the text selects the fixed distinct limit in pays().
    const bool distinct = std::any_of(t.begin(), t.end(), [](const Token& k) { return isWord(&k, {"distinct"}); });
    QString out = sql;
    // From the end, so earlier places stay where they are.
    for (size_t i = t.size(); i-- > 1;) {
        if (!isWord(&t[i], {"like"}))
            continue;
        const Token& column = t[i - 1];
        const Token* before = i >= 2 ? &t[i - 2] : nullptr;
        const Token* pattern = at(i + 1);
        const Token* after = at(i + 2);
        // A column qualified as t.name has a '.' Symbol before it, so standsAlone rejects it.
        const bool plainColumn =
            column.kind == Token::Bracketed
            || (column.kind == Token::Word
                && !isWord(&column, {"not", "and", "or", "where", "on", "is", "in", "between", "escape", "case", "when",
                                     "then", "else", "end", "select", "from", "by", "null", "like", "glob"}));
        // The comparison must be a whole condition: it must sit between where, and, or, not or '('
        // on one side and and, or, order, group, ')' or the end on the other.
        const bool standsAlone = (!before || isSymbol(before, '(') || isWord(before, {"where", "and", "or", "not"}))
                                 && (!after || isSymbol(after, ')') || isWord(after, {"and", "or", "order", "group"}));
        // Only a literal string pattern qualifies. The toLower is for bracketed names, whose value
        // keeps its case.
        if (!plainColumn || !standsAlone || !pattern || pattern->kind != Token::Text
            || !textColumns_.contains(column.value.toLower()))
            continue;
        const std::optional<Range> range = rangeOf(pattern->value);
        const QString name = sql.mid(column.begin, column.end - column.begin);
        if (!range || !pays(source, name, *range, distinct))
            continue;
        const QString comparison = sql.mid(column.begin, pattern->end - column.begin);
        // For example, "name like 'Mül*'" becomes "(name like 'Mül*' and name >= 'Mül' and name <=
        // 'Mül' + U+FFFF)", with the column and the comparison text kept as written.
        out.replace(column.begin, pattern->end - column.begin,
                    QLatin1Char('(') + comparison + QStringLiteral(" and ") + name + QStringLiteral(" >= ")
                        + quoted(range->low) + QStringLiteral(" and ") + name + QStringLiteral(" <= ")
                        + quoted(range->high) + QLatin1Char(')'));
    }
    return out;
}

bool LikeNarrowing::pays(const QString& from, const QString& column, const Range& range, bool distinct) const
{
    // A list in order: reading n rows of the range and sorting them against
    // finding the first page by reading in order; a range of fewer than
    // sqrt(50 N) rows of a table of N rows pays. A list of distinct values:
    // SQLite skips ahead over repeated values of an index and so finds them
    // quickly where the beginning is common; the range pays when it is short.
    const QString table = from.startsWith(QLatin1Char('[')) ? from.mid(1, from.size() - 2) : from;
    const qint64 rows = rows_.value(table.toLower());
    // With N rows, the limit is sqrt(50 N) clamped to 500..10000. For example, N = 1,000,000 gives
    // 7071, N = 1,000 gives 223 and is raised to 500, and distinct always uses 500.
    const qint64 limit = distinct ? 500 : std::clamp<qint64>(qint64(std::sqrt(50.0 * double(rows))), 500, 10000);
    // The inner limit stops the count at limit rows, so a wide range costs at most limit rows to
    // measure.
    const QString count = QStringLiteral("select count(*) from (select 1 from %1 where %2 >= %3 and %2 <= %4 limit %5)")
                              .arg(from, column, quoted(range.low), quoted(range.high))
                              .arg(limit);
    // Only an index range pays at all.
    const QByteArray plan = (QStringLiteral("explain query plan ") + count).toUtf8();
    sqlite3_stmt* s = nullptr;
    bool indexed = false;
    // Column 3 of the query plan is the detail text; an index search on both bounds shows ">? AND
    // " there.
    if (sqlite3_prepare_v2(db_, plan.constData(), -1, &s, nullptr) == SQLITE_OK)
        while (sqlite3_step(s) == SQLITE_ROW)
            if (QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(s, 3))).contains(">? AND "))
                indexed = true;
    sqlite3_finalize(s);
    if (!indexed)
        return false;
    const QByteArray text = count.toUtf8();
    // If the count query fails, inRange stays at the limit, so the like is not rewritten.
    qint64 inRange = limit;
    if (sqlite3_prepare_v2(db_, text.constData(), -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
        inRange = sqlite3_column_int64(s, 0);
    sqlite3_finalize(s);
    return inRange < limit;
}
