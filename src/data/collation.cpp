#include "data/collation.h"

#include <sqlite3.h>
#include <unicode/ucol.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <vector>

namespace {

UCollator* collator()
{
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
    const UCollationResult r = ucol_strcollUTF8(collator(), a, lenA, b, lenB, &status);
    if (U_FAILURE(status))
        return 0;
    return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
}

int sqliteCompare(void*, int lenA, const void* a, int lenB, const void* b)
{
    return compareUtf8(static_cast<const char*>(a), lenA, static_cast<const char*>(b), lenB);
}

std::vector<UChar32> foldedCodePoints(const char* s, int len)
{
    std::vector<UChar32> out;
    out.reserve(len);
    int i = 0;
    while (i < len) {
        UChar32 c;
        U8_NEXT(s, i, len, c);
        if (c < 0)
            c = 0xFFFD;
        out.push_back(u_foldCase(c, U_FOLD_CASE_DEFAULT));
    }
    return out;
}

// One pattern element: a literal, ?, #, or a bracket set.
bool matchesSet(const std::vector<UChar32>& p, size_t& pi, UChar32 c)
{
    // p[pi] is '['; on return pi points past ']'.
    size_t i = pi + 1;
    bool negate = false;
    if (i < p.size() && p[i] == '!') {
        negate = true;
        ++i;
    }
    bool hit = false;
    bool first = true;
    while (i < p.size() && (p[i] != ']' || first)) {
        first = false;
        UChar32 lo = p[i];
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

bool hasClosingBracket(const std::vector<UChar32>& p, size_t pi)
{
    for (size_t i = pi + 2; i < p.size(); ++i)
        if (p[i] == ']')
            return true;
    return false;
}

// Matches one non-star pattern element at pi against c; advances pi.
bool matchOne(const std::vector<UChar32>& p, size_t& pi, UChar32 c)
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
    if (e == '[')  // a set without its closing bracket matches nothing
        return hasClosingBracket(p, pi) && matchesSet(p, pi, c);
    ++pi;
    return e == c;
}

bool wildcardMatch(const std::vector<UChar32>& s, const std::vector<UChar32>& p)
{
    size_t si = 0, pi = 0;
    size_t starP = std::string::npos, starS = 0;
    while (si < s.size()) {
        if (pi < p.size() && p[pi] == '*') {
            starP = ++pi;
            starS = si;
            continue;
        }
        if (pi < p.size()) {
            size_t next = pi;
            if (matchOne(p, next, s[si])) {
                pi = next;
                ++si;
                continue;
            }
        }
        if (starP == std::string::npos)
            return false;
        pi = starP;
        si = ++starS;
    }
    while (pi < p.size() && p[pi] == '*')
        ++pi;
    return pi == p.size();
}

void sqliteLike(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    // SQLite calls like(pattern, value) for "value LIKE pattern".
    if (argc < 2 || sqlite3_value_type(argv[0]) == SQLITE_NULL
        || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const char* pattern = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const int patternLen = sqlite3_value_bytes(argv[0]);
    const char* value = reinterpret_cast<const char*>(sqlite3_value_text(argv[1]));
    const int valueLen = sqlite3_value_bytes(argv[1]);
    const bool hit = wildcardMatch(foldedCodePoints(value, valueLen),
                                   foldedCodePoints(pattern, patternLen));
    sqlite3_result_int(ctx, hit ? 1 : 0);
}

}  // namespace

namespace TextRules {

bool install(sqlite3* db, QString* error)
{
    if (!collator()) {
        if (error)
            *error = QStringLiteral("Die Sortierfolge für deutsche Texte ist nicht verfügbar.");
        return false;
    }
    int rc = sqlite3_create_collation(db, collationName, SQLITE_UTF8, nullptr, sqliteCompare);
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
    return wildcardMatch(foldedCodePoints(uv.constData(), uv.size()),
                         foldedCodePoints(up.constData(), up.size()));
}

}  // namespace TextRules
