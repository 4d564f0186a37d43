#pragma once

#include <QString>

struct sqlite3;

// The quick search's index, beside the reference tables (which it leaves
// as they are): one FTS5 table with the trigram tokenizer over the folded
// text of everything the quick search finds, and the vocabulary of its
// words for forgiving typos. The build tools make it; the program only
// reads it.
//
// quicksearch(folded, label, target): the rowid is the kind times
// kindSpan plus the place of the row in German dictionary order, so the
// hits of one kind come in the order they are shown, and the first ones
// are found without sorting the rest.
namespace SearchIndex {

enum class Kind { Entry = 1, Term = 2, City = 3, Country = 4, Scenario = 5, Fair = 6, Organiser = 7 };

inline constexpr qint64 kindSpan = 1000000000;
inline qint64 firstRowid(Kind kind) { return qint64(kind) * kindSpan; }
inline qint64 lastRowid(Kind kind) { return firstRowid(kind) + kindSpan - 1; }
inline Kind kindOf(qint64 rowid) { return Kind(rowid / kindSpan); }

// Joins the parts of a target (a term's column and the term, a scenario's
// two texts, a fair's year and number).
inline constexpr QChar targetSeparator = QChar(0x1F);

// Makes the index from the reference tables of an open, writable database;
// false with the engine's message on failure.
bool build(sqlite3* db, QString* error);
// Whether the database holds the index.
bool present(sqlite3* db);

}  // namespace SearchIndex
