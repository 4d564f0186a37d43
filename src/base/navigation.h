#pragma once

#include <QString>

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

    // A new result list is coming: a results screen still loaded with an
    // earlier list is put away unseen.
    virtual void discardResultList() = 0;
    // The result query builder: composes resultSql from the shared state
    // and shows the results screen.
    virtual void buildResultList() = 0;
    // Shows the results screen with the list the shared state names.
    virtual void showResultList() = 0;
    // The results screen was closed by "Zurück": back to the screen its
    // caller tag (openedFrom) names, if any.
    virtual void returnFromResultList(const QString& openedFrom) = 0;

    // Shows a reference screen by its name; false when there is no such screen.
    virtual bool openReferenceScreen(const QString& name) = 0;

    // The telephone list of the collected entries: offered by the main
    // menu's "Report" item, and when the main menu closes (onClosing).
    virtual void offerTelephoneList(bool onClosing) = 0;
    // The dialing-code table's "Drucken", with the template its screen set.
    virtual void printDialingCodes(const QString& reportFile) = 0;
};

namespace Navigation {

// The installed navigator; the program installs it at start-up.
Navigator& to();
void install(Navigator* navigator);

}  // namespace Navigation
