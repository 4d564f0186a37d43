#pragma once

#include <QString>

struct sqlite3;

// Text comparison the way the reference data expects it: letter case does
// not count, accents do ('Notfall' = 'NOTFALL', 'ä' <> 'a'), and the order
// is German dictionary order (ä with a, ß with ss).
namespace TextRules {

// The collation name the schema gives every text column.
inline constexpr const char* collationName = "german_ci";

// Registers the collation and the like() function on one connection.
bool install(sqlite3* db, QString* error);

int compare(const QString& a, const QString& b);

// Characters from U+0020 to U+024F, controls left out: their collation
// elements are their own, so a text of them sorts no later than any longer
// text that begins with it, as long as its last character joins nothing.
bool inPlainRange(char32_t character);
// Whether a character can join a following one into a contraction of the
// collation ("l" of "l·"); a text that ends with one may sort apart from
// the texts that begin with it.
bool joinsFollowing(char32_t character);

// The classic wildcard match: * any run, ? one character, # one digit,
// [abc] / [a-z] / [!abc] one character of (or not of) a set. A pattern
// with a set that is not closed ("Frank[") matches nothing.
bool like(const QString& value, const QString& pattern);

}  // namespace TextRules
