/*
 * Gives SQLite connections a German collation that ignores letter case but not accents, plus a
 * like() that uses *, ?, # and [set] wildcards, and offers both to C++ callers through TextRules.
 * One ICU collator is opened lazily for the whole process; install() refuses to register anything
 * when it cannot be opened. The collation callback, compare() and the contraction lookup all use
 * that collator. Wildcard matching does not use the collator: pattern and value are both
 * case-folded one code point at a time. The pattern is compiled once into folded code points and
 * kept with the SQLite statement while it stays constant.
 */
#include "data/collation.h"

#include <sqlite3.h>
#include <unicode/ucol.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>
#include <unicode/uset.h>

#include <QSet>

#include <vector>

namespace {

UCollator* collator()
{
    // The lambda runs once, on the first call; a static local's initialisation is thread-safe in
    // C++. If ucol_open fails, instance stays null for the rest of the process, and install()
    // checks for that. Secondary strength counts base letters and accents but not case, so
    // 'Notfall' equals 'NOTFALL' while 'a' and 'ä' differ.
    static UCollator* instance = [] {
        UErrorCode status = U_ZERO_ERROR;
        UCollator* c = ucol_open("de", &status);
        if (U_FAILURE(status))
            return static_cast<UCollator*>(nullptr);
        ucol_setStrength(c, UCOL_SECONDARY);
        return c;
    }();
    return instance;
}

int compareUtf8(const char* a, int lenA, const char* b, int lenB)
{
    UErrorCode status = U_ZERO_ERROR;
    // The byte lengths are passed explicitly, so the texts need not be NUL-terminated. A failed
    // comparison reports the texts as equal. SQLite reads only the sign of the result.
    const UCollationResult r = ucol_strcollUTF8(collator(), a, lenA, b, lenB, &status);
    if (U_FAILURE(status))
        return 0;
    return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
}

// The unnamed first parameter is the user-data pointer; install() registers nullptr for it.
int sqliteCompare(void*, int lenA, const void* a, int lenB, const void* b)
{
    return compareUtf8(static_cast<const char*>(a), lenA, static_cast<const char*>(b), lenB);
}

UChar32 folded(UChar32 c)
{
    // U8_NEXT gives a negative value for an ill-formed byte sequence. Such values become U+FFFD
    // before folding, so every ill-formed sequence matches every other one. Simple folding maps
    // 'Ä' to 'ä' but leaves 'ä' apart from 'a'.
    return u_foldCase(c < 0 ? 0xFFFD : c, U_FOLD_CASE_DEFAULT);
}

// A pattern as folded code points: made once per statement, not per row.
using Pattern = std::vector<UChar32>;

// A UTF-8 text never has more code points than bytes, so reserve(len) is enough for every
// push_back. Wildcard characters are ASCII and pass through folding unchanged, while set members
// are folded: "[A-C]" becomes "[a-c]".
Pattern compiled(const char* s, int len)
{
    Pattern out;
    out.reserve(len);
    int i = 0;
    while (i < len) {
        UChar32 c;
        U8_NEXT(s, i, len, c);
        out.push_back(folded(c));
    }
    return out;
}

// One pattern element: a literal, ?, #, or a bracket set.
bool matchesSet(const Pattern& p, size_t& pi, UChar32 c)
{
    // p[pi] is '['; on return pi points past ']'.
    size_t i = pi + 1;
    bool negate = false;
    // A '!' right after '[' negates the set: "[!0-9]" accepts any code point that is not a digit
    // in that range.
    if (i < p.size() && p[i] == '!') {
        negate = true;
        ++i;
    }
    bool hit = false;
    bool first = true;
    // The first member may itself be ']', so "[]x]" is the set of ']' and 'x'.
    while (i < p.size() && (p[i] != ']' || first)) {
        first = false;
        UChar32 lo = p[i];
        // A range needs a '-' between two members whose upper end is not ']'. "[a-z]" tests 'a' <=
        // c <= 'z'. In "[a-]" the '-' is a literal member.
        if (i + 2 < p.size() && p[i + 1] == '-' && p[i + 2] != ']') {
            UChar32 hi = p[i + 2];
            if (c >= lo && c <= hi)
                hit = true;
            i += 3;
        } else {
            if (c == lo)
                hit = true;
            ++i;
        }
    }
    pi = i + 1;
    return hit != negate;
}

bool hasClosingBracket(const Pattern& p, size_t pi)
{
    // The search starts two places after '[' because the member right after '[' counts even when
    // it is ']'.
    for (size_t i = pi + 2; i < p.size(); ++i)
        if (p[i] == ']')
            return true;
    return false;
}

// Matches one non-star pattern element at pi against c; advances pi.
bool matchOne(const Pattern& p, size_t& pi, UChar32 c)
{
    const UChar32 e = p[pi];
    if (e == '?') {
        ++pi;
        return true;
    }
    if (e == '#') {
        ++pi;
        return u_isdigit(c);
    }
    // If the set is not closed, pi is not advanced and the element never matches. That failure
    // carries through wildcardMatch, so the whole pattern fails, even against an empty value.
    if (e == '[')  // a set without its closing bracket matches nothing
        return hasClosingBracket(p, pi) && matchesSet(p, pi, c);
    ++pi;
    return e == c;
}

// The value is read as UTF-8 where it lies, one folded code point at a time.
bool wildcardMatch(const char* s, int len, const Pattern& p)
{
    int si = 0;
    size_t pi = 0;
    size_t starP = std::string::npos;
    int starS = 0;
    // Backtracking remembers only the last '*'. For "a*c" against "abc": 'a' matches; the star
    // sets starP=2 and starS=1; 'c' fails on 'b'; the star takes 'b' (starS=2); then 'c' matches
    // and the pattern ends, so the result is true.
    while (si < len) {
        if (pi < p.size() && p[pi] == '*') {
            starP = ++pi;
            starS = si;
            continue;
        }
        if (pi < p.size()) {
            int nextS = si;
            UChar32 c;
            U8_NEXT(s, nextS, len, c);
            size_t nextP = pi;
            // matchOne works on a copy of pi, so a failed element leaves pi unchanged for the star
            // retry.
            if (matchOne(p, nextP, folded(c))) {
                pi = nextP;
                si = nextS;
                continue;
            }
        }
        if (starP == std::string::npos)
            return false;
        pi = starP;
        // The value position after the star moves forward by one whole UTF-8 sequence, never into
        // the middle of one.
        U8_FWD_1(s, starS, len);
        si = starS;
    }
    // Stars left at the end of the pattern match an empty rest of the value.
    while (pi < p.size() && p[pi] == '*')
        ++pi;
    return pi == p.size();
}

void sqliteLike(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    // SQLite calls like(pattern, value) for "value LIKE pattern".
    if (argc < 2 || sqlite3_value_type(argv[0]) == SQLITE_NULL
        || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        // A NULL pattern or value gives NULL, the same as SQL's own LIKE.
        sqlite3_result_null(ctx);
        return;
    }
    const char* value = reinterpret_cast<const char*>(sqlite3_value_text(argv[1]));
    const int valueLen = sqlite3_value_bytes(argv[1]);
    // A constant pattern is compiled once and kept with the statement.
    if (auto* kept = static_cast<const Pattern*>(sqlite3_get_auxdata(ctx, 0))) {
        sqlite3_result_int(ctx, wildcardMatch(value, valueLen, *kept) ? 1 : 0);
        return;
    }
    auto* pattern = new Pattern(compiled(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])),
                                         sqlite3_value_bytes(argv[0])));
    sqlite3_result_int(ctx, wildcardMatch(value, valueLen, *pattern) ? 1 : 0);
    // SQLite may drop it at once; it is not used after this.
    sqlite3_set_auxdata(ctx, 0, pattern, [](void* p) { delete static_cast<Pattern*>(p); });
}

// Every character that stands before the end of a contraction.
const QSet<char32_t>& contractionCharacters()
{
    static const QSet<char32_t> characters = [] {
        QSet<char32_t> out;
        UErrorCode status = U_ZERO_ERROR;
        USet* contractions = uset_openEmpty();
        // The final argument (true) adds prefix contractions. Expansions are not collected
        // (nullptr).
        ucol_getContractionsAndExpansions(collator(), contractions, nullptr, true, &status);
        UChar buffer[64];
        // Strings of up to 64 units: longer ones are not in this collation.
        for (int32_t i = 0; U_SUCCESS(status) && i < uset_getItemCount(contractions); ++i) {
            UChar32 start, end;
            status = U_ZERO_ERROR;
            const int32_t length = uset_getItem(contractions, i, &start, &end, buffer, 64, &status);
            // Single characters (length 0) join nothing; strings are contractions.
            if (length > 0) {
                int32_t k = 0;
                while (k < length) {
                    UChar32 c;
                    // Every code point of a contraction except its last is inserted. For a
                    // two-character contraction, only the first character goes in.
                    U16_NEXT(buffer, k, length, c);
                    if (k < length)
                        out.insert(char32_t(c));
                }
            }
        }
        uset_close(contractions);
        return out;
    }();
    return characters;
}

}  // namespace

namespace TextRules {

bool install(sqlite3* db, QString* error)
{
    // Without a collator, neither the collation nor like() is registered on the connection.
    if (!collator()) {
        if (error)
            *error = QStringLiteral("Die Sortierfolge für deutsche Texte ist nicht verfügbar.");
        return false;
    }
    int rc = sqlite3_create_collation(db, collationName, SQLITE_UTF8, nullptr, sqliteCompare);
    // like() with two arguments replaces SQLite's built-in LIKE for this connection, so "x LIKE
    // 'Mü*'" uses these wildcards instead of % and _. SQLITE_DETERMINISTIC lets SQLite treat its
    // results as fixed for the same arguments.
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function(db, "like", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                     sqliteLike, nullptr, nullptr);
    if (rc != SQLITE_OK && error)
        *error = QString::fromUtf8(sqlite3_errmsg(db));
    return rc == SQLITE_OK;
}

int compare(const QString& a, const QString& b)
{
    const QByteArray ua = a.toUtf8(), ub = b.toUtf8();
    return compareUtf8(ua.constData(), ua.size(), ub.constData(), ub.size());
}

bool like(const QString& value, const QString& pattern)
{
    const QByteArray uv = value.toUtf8(), up = pattern.toUtf8();
    // The pattern is compiled on every call here; nothing is cached outside SQLite.
    return wildcardMatch(uv.constData(), int(uv.size()), compiled(up.constData(), int(up.size())));
}

bool inPlainRange(char32_t c)
{
    // U+007F to U+009F (DEL and the C1 controls) fall inside the span but are left out.
    return c >= 0x20 && c <= 0x24F && !(c >= 0x7F && c < 0xA0);
}

bool joinsFollowing(char32_t c)
{
    return contractionCharacters().contains(c);
}

}  // namespace TextRules
