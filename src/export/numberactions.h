#pragma once

#include <QtGlobal>

// One entry's number, taken along: copied to the clipboard, or handed to
// the desktop's telephone program as a tel: link. An entry without a
// number, or one that cannot be read, is told in a German box.
namespace NumberActions {

// Copies the international form, or the national one where there is none.
void copy(qint64 key);
// Opens the tel: link through the desktop's URL handler; where the desktop
// has none for tel:, says so and offers to copy the number instead.
void call(qint64 key);

}  // namespace NumberActions
