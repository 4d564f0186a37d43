#pragma once

// Fixed names the whole program uses.
namespace Names {

// Title of the program's settings and of every box without a title of its own.
inline constexpr const char* applicationTitle = "VALDO '97 TRELVIK";
// The caption of the main window.
inline constexpr const char* mainCaption = "VALDO'98 Trelvik's Lumeno";

}  // namespace Names
