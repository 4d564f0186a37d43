#pragma once

#include <QIcon>
#include <QImage>

// The program's icon, drawn at any size: the windows show it, and the
// build renders it into the icon theme that installing puts in place.
namespace ProgramIcon {

// Sizes the icon theme holds, in pixels.
inline constexpr int themeSizes[] = {16, 32, 48, 64, 128, 256};

QImage draw(int size);
QIcon icon();

}  // namespace ProgramIcon
