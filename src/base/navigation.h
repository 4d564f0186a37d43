#pragma once

#include <QList>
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
    // The same, showing one of its records: a country on the passport and
    // visa screen, a year on the trade-fair screen, an organiser by name.
    virtual bool openReferenceScreen(const QString& name, const QString& showing) = 0;

    // The lists the two searches show, as if their boxes held these texts.
    virtual void showIndexSearchList(const QString& main, const QString& second, const QString& city) = 0;
    virtual void showScenarioSearchList(const QString& main, const QString& second) = 0;
    // One entry on the entry screen, over a list of that entry alone (its
    // "Schließen" comes back to that list); key: its phoneid.
    virtual void showEntry(const QString& key, const QString& title) = 0;

    // Prints a list by its name in the table of printed lists, asking
    // first as that list asks; false when there is no such list.
    virtual bool printList(const QString& name) = 0;

    // Numbers taken along, of entries named by their key (phoneid):
    // The collected entries saved as a vCard or CSV file the user picks;
    // with none collected, says so as printing them does. The collection stays.
    virtual void exportCollected() = 0;
    // The entries with these keys, in this order, saved the same way.
    virtual void exportEntries(const QList<qint64>& keys) = 0;
    // The entry's number copied, in international form where it has one.
    virtual void copyNumber(qint64 key) = 0;
    // The entry's number handed to the desktop's telephone program.
    virtual void callNumber(qint64 key) = 0;
};

namespace Navigation {

// The installed navigator; the program installs it at start-up.
Navigator& to();
void install(Navigator* navigator);

}  // namespace Navigation
