#pragma once

#include <QList>

class QAbstractButton;
class QPushButton;
class QWidget;

// How a screen is worked with the keyboard alone, and what a screen reader
// calls its controls. Every screen (Form) uses it.
namespace Keyboard {

// The controls Tab reaches on a screen, in reading order: lines from top
// to bottom, each from left to right. A control that is hidden, disabled or
// outside the screen's visible area is left out.
QList<QWidget*> tabOrder(const QWidget* screen);

// The control Tab (next) or Shift+Tab (!next) moves to from the given one;
// nullptr when the screen has none.
QWidget* neighbour(const QWidget* screen, const QWidget* from, bool next);

// The button Esc presses: the screen's visible "Zurück", or on a screen
// without one its "Schließen" or "Abbrechen"; nullptr on a screen with none
// (the main menu).
QAbstractButton* backButton(const QWidget* screen);

// The visible default button of a screen, or nullptr.
QPushButton* defaultButton(const QWidget* screen);

// Gives each control Tab reaches that has no caption of its own the text of
// the label beside it (to its left, else above it) as its accessible name.
void nameControls(QWidget* screen);

}  // namespace Keyboard
