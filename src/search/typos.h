#pragma once

#include <QString>

// How far a typed word may stray from a word of the reference: one slip
// (a letter added, left out, replaced, or two neighbours swapped) in a word
// of 5 letters or more, two from 9 letters on, none in shorter words, and
// never in the first letter.
namespace Typos {

int allowedFor(const QString& typed);
// Whether `typed` is within its allowance of `word` or of a beginning of
// `word` (typing is not done yet); both folded, first letters equal.
bool near(const QString& typed, const QString& word);

}  // namespace Typos
