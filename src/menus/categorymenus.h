#pragma once

#include "data/screentable.h"

#include <QString>

#include <vector>

// Where a subject button of the category menu leads: a result list of a
// query kind (with an optional title suffix), a reference screen, or
// nowhere.
struct SubjectRoute {
    int queryKind = 0;       // 1 .. 5 for a result list
    QString screen;          // a reference screen's name
    QString titleSuffix;     // for some emergency lists
    bool isList() const { return queryKind > 0; }
};

// One subject button as a category shows it.
struct SubjectButton {
    int number;              // btn_1 .. btn_25
    const char* caption;
    // A list of a query kind ("1" .. "5", then "|" and a title suffix), a
    // reference screen's name, or "" for none.
    const char* route = "";
    Place at = {};           // width 0: the button's design place
    bool enabled = true;
};

// A column heading (lblCat1 .. lblCat4) as a category shows it.
struct CategoryHeading {
    const char* caption = "";
    Place at = {};           // width 0: the heading's design place
};

// One category of the category menu: its layout, headings, emergency
// button and subject buttons with their captions, places and routes.
struct CategoryMenu {
    const char* code;
    // Sixteen small buttons under four headings, nine large ones, or only the
    // buttons the category lists.
    enum Layout { SmallButtons, LargeButtons, ChosenButtons } layout;
    bool headingsShown;
    CategoryHeading headings[4];
    bool emergencyButton;        // "Notfall <title>" (Command1) is shown
    bool emergencyListComposed;  // its list is composed by the result query builder
    std::vector<SubjectButton> subjects;  // the buttons shown, no others

    const SubjectButton* subject(int number) const;
};

namespace CategoryMenus {

// Every category, in the order of the main menu's buttons, then "EM".
const std::vector<CategoryMenu>& all();
// The category of a code (exactly as written), or none.
const CategoryMenu* find(const QString& code);
// The type letter of subject button n (1 .. 25): "A" .. "Y".
QString typeLetter(int number);
// Where subject button n of a category leads; nowhere for a button the
// category does not show.
SubjectRoute route(const QString& categoryCode, int number);

}  // namespace CategoryMenus
