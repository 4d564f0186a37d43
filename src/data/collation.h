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

// The classic wildcard match: * any run, ? one character, # one digit,
// [abc] / [a-z] / [!abc] one character of (or not of) a set. A pattern
// with a set that is not closed ("Frank[") matches nothing.
bool like(const QString& value, const QString& pattern);

}  // namespace TextRules
