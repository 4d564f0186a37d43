/*
 * Looks typed words up in an SQLite full-text table, quicksearch, whose rows fall into rowid
 * ranges by kind. find folds the typed text into words and builds three conditions of rising
 * tolerance: word start, inside a word, and typo words taken from quicksearch_words. For each
 * group of kinds it runs these conditions in that order through read, which appends hits not seen
 * yet until the group is one past full. A read that fails because of interrupt ends the find with
 * stopped set. matchedParts maps the folded texts that matched back onto a label's characters for
 * highlighting.
 */
#include "search/quicksearch.h"

#include "search/folding.h"
#include "search/typos.h"

#include <QVariant>

#include <algorithm>

#include <sqlite3.h>

namespace {

using SearchIndex::Kind;

// The typed text is cut to what anyone types into a search field.
constexpr int wordsAtMost = 8;
constexpr int wordLengthAtMost = 40;
// At most this many typo words are taken for one typed word.
constexpr int typoWordsAtMost = 20;
// The trigram index finds texts of three characters or more.
constexpr int indexedLengthAtLeast = 3;

// A heading and the kinds whose rowid ranges it covers, from the first kind's range to the last
// one's; Messen spans Fair through Organiser.
struct GroupKinds {
    const char* heading;
    Kind first;
    Kind last;
};

const GroupKinds groupKinds[] = {
    {"Einträge", Kind::Entry, Kind::Entry},     {"Begriffe", Kind::Term, Kind::Term},
    {"Städte", Kind::City, Kind::City},         {"Länder", Kind::Country, Kind::Country},
    {"Szenarien", Kind::Scenario, Kind::Scenario}, {"Messen", Kind::Fair, Kind::Organiser},
};

QString columnText(sqlite3_stmt* statement, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // A NULL column reads as a null string.
    return text ? QString::fromUtf8(text, sqlite3_column_bytes(statement, column)) : QString();
}

void bindText(sqlite3_stmt* statement, int index, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, since utf8 is destroyed when this returns.
    sqlite3_bind_text(statement, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

}  // namespace

// What every typed word must match: one of its alternatives each (folded
// texts; a leading blank asks for a word start).
struct QuickSearch::Condition {
    QList<QStringList> alternatives;

    // The FTS5 expression of the alternatives the index can look up and the
    // instr() tests of those it cannot; the texts to bind, in order.
    QString sql(QVariantList* texts) const
    {
        QStringList match, scan;
        for (const QStringList& any : alternatives) {
            // One short alternative sends the whole word to the scan, so a word's alternatives are
            // never split between MATCH and instr. A leading blank counts: for the typed word
            // "ab", " ab" has three characters and goes to MATCH, while "ab" alone goes to instr.
            bool indexable = true;
            for (const QString& text : any)
                indexable = indexable && text.size() >= indexedLengthAtLeast;
            QStringList parts;
            for (const QString& text : any)
                // Folded text holds letters, digits and blanks only: quoting is safe.
                parts << (indexable ? QLatin1Char('"') + text + QLatin1Char('"')
                                    : QStringLiteral("instr(folded, ?) > 0"));
            if (indexable) {
                match << QLatin1Char('(') + parts.join(QStringLiteral(" OR ")) + QLatin1Char(')');
            } else {
                scan << QLatin1Char('(') + parts.join(QStringLiteral(" OR ")) + QLatin1Char(')');
                // Texts are bound only for scanned alternatives; MATCH texts are written into the
                // statement.
                for (const QString& text : any)
                    texts->append(text);
            }
        }
        // ?1 and ?2 are numbered explicitly, so each later plain ? takes the next number from 3
        // on, the order in which read binds the texts and then the limit.
        QString where = QStringLiteral("rowid BETWEEN ?1 AND ?2");
        if (!match.isEmpty())
            where += QStringLiteral(" AND quicksearch MATCH '") + match.join(QStringLiteral(" AND "))
                     + QLatin1Char('\'');
        for (const QString& test : scan)
            where += QStringLiteral(" AND ") + test;
        return where;
    }
};

QuickSearch::QuickSearch(const QString& localPath)
{
    if (sqlite3_open_v2(localPath.toUtf8().constData(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr)
        != SQLITE_OK)
        return;
    // If the open fails, ready_ stays false and find returns empty answers.
    ready_ = SearchIndex::present(db_);
}

QuickSearch::~QuickSearch()
{
    sqlite3_close_v2(db_);
}

void QuickSearch::interrupt()
{
    // Meant to be called from a thread other than the one running find; the running statement then
    // fails with SQLITE_INTERRUPT.
    if (db_)
        sqlite3_interrupt(db_);
}

QStringList QuickSearch::typoWords(const QString& typed)
{
    QStringList found;
    // When Typos::allowedFor gives 0 for the word, no candidates are looked up.
    if (Typos::allowedFor(typed) == 0)
        return found;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT word FROM quicksearch_words WHERE word >= ?1 AND word < ?2", -1, &statement,
                           nullptr)
        != SQLITE_OK)
        return found;
    // Candidates share the typed word's first character: the range runs from that character up to
    // it followed by U+FFFF.
    const QString first = typed.left(1);
    bindText(statement, 1, first);
    bindText(statement, 2, first + QChar(0xFFFF));
    while (sqlite3_step(statement) == SQLITE_ROW && found.size() < typoWordsAtMost) {
        const QString word = columnText(statement, 0);
        // Words that contain the typed text are left out, because the inside tier already finds
        // them; reading stops once typoWordsAtMost are found.
        if (!word.contains(typed) && Typos::near(typed, word))
            found << word;
    }
    sqlite3_finalize(statement);
    return found;
}

bool QuickSearch::read(const Condition& condition, qint64 first, qint64 last, int limit, QList<qint64>* seen,
                       SearchGroup* group)
{
    QVariantList texts;
    const QString sql = QStringLiteral("SELECT rowid, label, target FROM quicksearch WHERE ") + condition.sql(&texts)
                        + QStringLiteral(" ORDER BY rowid LIMIT ?");
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
        return false;
    sqlite3_bind_int64(statement, 1, first);
    sqlite3_bind_int64(statement, 2, last);
    int index = 3;
    for (const QVariant& text : std::as_const(texts))
        bindText(statement, index++, text.toString());
    // Rows seen by earlier tiers are skipped, so the limit is raised by their number: with limit
    // 51 and 10 seen, up to 61 rows are read.
    sqlite3_bind_int(statement, index, limit + int(seen->size()));
    int rc;
    // The loop also ends once the group holds limit hits, which leaves rc at SQLITE_ROW, and that
    // still counts as success.
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW && group->hits.size() < limit) {
        const qint64 rowid = sqlite3_column_int64(statement, 0);
        // seen is shared by the tiers of one group, so a row found at a word start is not listed
        // again by a looser tier.
        if (seen->contains(rowid))
            continue;
        seen->append(rowid);
        group->hits.append({SearchIndex::kindOf(rowid), columnText(statement, 1), columnText(statement, 2)});
    }
    sqlite3_finalize(statement);
    // Any other code, SQLITE_INTERRUPT included, is a failure that the caller inspects through
    // sqlite3_errcode.
    return rc == SQLITE_ROW || rc == SQLITE_DONE;
}

SearchAnswer QuickSearch::find(const QString& typed, int hitsPerGroup)
{
    SearchAnswer answer;
    if (!ready_)
        return answer;
    // The text is cut before folding to 8 words of 40 characters plus a separator each, 328
    // characters, so a huge paste is not folded whole; duplicates are removed after truncation.
    QStringList words = Folding::words(typed.left(wordsAtMost * (wordLengthAtMost + 1)));
    words = words.mid(0, wordsAtMost);
    for (QString& word : words)
        word.truncate(wordLengthAtMost);
    words.removeDuplicates();
    if (words.isEmpty())
        return answer;

    Condition wordStarts, inside, forgiving;
    bool anyTypos = false;
    for (const QString& word : std::as_const(words)) {
        // Word-start tier: the leading blank matches only where an indexed word begins.
        wordStarts.alternatives.append({QLatin1Char(' ') + word});
        inside.alternatives.append({word});
        QStringList near = {word};
        answer.matched << word;
        for (const QString& typo : typoWords(word)) {
            // The forgiving tier accepts the word anywhere, or a typo word at a word start.
            near << QLatin1Char(' ') + typo;
            answer.matched << typo;
            anyTypos = true;
        }
        forgiving.alternatives.append(near);
    }
    QList<const Condition*> tiers = {&wordStarts, &inside};
    // Without any typo word, the forgiving tier would only repeat the inside tier.
    if (anyTypos)
        tiers << &forgiving;

    // One more than shown tells whether there are more.
    const int limit = hitsPerGroup + 1;
    for (const GroupKinds& kinds : groupKinds) {
        SearchGroup group;
        group.heading = QString::fromUtf8(kinds.heading);
        QList<qint64> seen;
        for (const Condition* tier : std::as_const(tiers)) {
            if (group.hits.size() >= limit)
                break;
            // The group's rowid range limits every tier to its kinds.
            if (!read(*tier, SearchIndex::firstRowid(kinds.first), SearchIndex::lastRowid(kinds.last), limit, &seen,
                      &group)) {
                // A failure other than an interrupt only skips that tier; an interrupt returns the
                // groups finished so far, with stopped set.
                answer.stopped = sqlite3_errcode(db_) == SQLITE_INTERRUPT;
                if (answer.stopped)
                    return answer;
            }
        }
        // Example: with 50 per group the limit is 51, so 51 hits are cut to 50 and more is set.
        if (group.hits.size() > hitsPerGroup) {
            group.hits.resize(hitsPerGroup);
            group.more = true;
        }
        if (!group.hits.isEmpty())
            answer.groups.append(group);
    }
    return answer;
}

QList<QPair<int, int>> QuickSearch::matchedParts(const QString& label, const QStringList& matched)
{
    const Folding::Folded folded = Folding::fold(label);
    // The leading blank lets " needle" find a word start at the label's first word as well.
    const QString text = QLatin1Char(' ') + folded.text;
    QList<QPair<int, int>> parts;
    for (const QString& needle : matched) {
        if (needle.isEmpty())
            continue;
        qsizetype at = text.indexOf(QLatin1Char(' ') + needle);
        // A match inside a word points at the needle itself, so one is taken off to line up with
        // the blank-shifted word-start case; a needle that is not found gives -2 and is skipped.
        at = at >= 0 ? at : text.indexOf(needle) - 1;
        if (at < 0)
            continue;
        // Positions in `text` are one past those in folded.text.
        const int start = folded.from.at(int(at));
        // The span runs from the source start of the first matched folded character to the source
        // end of the last one; for "Mueller" and "mul" that is (0, 4), covering "Muel".
        const int end = folded.to.at(int(at + needle.size() - 1));
        parts.append({start, end - start});
    }
    // Sorted by start; parts may overlap, which marked() in the window allows for.
    std::sort(parts.begin(), parts.end());
    return parts;
}
