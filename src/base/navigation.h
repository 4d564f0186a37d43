#pragma once

#include <QString>

struct ListRequest;

// The moves between screens. A screen says what it wants next; the program
// installs the one navigator that knows which screen that is, so screens
// never include each other across their folders.
class Navigator {
public:
    virtual ~Navigator() = default;

    // The main menu, brought back maximised.
    virtual void showMainMenu() = 0;
    // The category menu for the categoryCode of the shared state.
    virtual void showCategoryMenu() = 0;
    virtual void showScenarioSearch() = 0;

    // Shows the list a screen asks for on the results screen: a results
    // screen still loaded with an earlier list is put away unseen.
    virtual void showList(const ListRequest& request) = 0;
    // The results screen was closed by "Zurück": back to the screen its
    // caller tag (openedFrom) names, if any.
    virtual void returnFromResultList(const QString& openedFrom) = 0;

    // Shows a reference screen by its name; false when there is no such screen.
    virtual bool openReferenceScreen(const QString& name) = 0;

    // Prints a list by its name in the table of printed lists, asking
    // first as that list asks; false when there is no such list.
    virtual bool printList(const QString& name) = 0;
};

namespace Navigation {

// The installed navigator; the program installs it at start-up.
Navigator& to();
void install(Navigator* navigator);

}  // namespace Navigation
