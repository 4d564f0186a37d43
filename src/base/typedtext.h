#pragma once

#include <QString>

// Text a user typed or pasted into a box, made fit to be used: every box
// that takes text holds only cleaned text.
namespace TypedText {

// Control characters are removed; a line break or tab (CR LF counting as
// one) becomes a blank, or nothing at the start and end of the text; the
// letters are composed (Unicode NFC), so "u" + combining diaeresis is "ü".
QString clean(const QString& typed);

// Typed text as a message quotes it: at most one short line, the rest
// elided with "…".
QString shortened(const QString& typed);

}  // namespace TypedText
