/*
 * Holds the one installed navigator behind a function-local static pointer. Navigation::to
 * dereferences that pointer and install replaces it; until install runs, every move lands on a
 * navigator that does nothing and answers false.
 */
#include "base/navigation.h"

namespace {

// Before the program installs its navigator, every move goes nowhere.
class NowhereNavigator : public Navigator {
public:
    void showMainMenu() override {}
    void showCategoryMenu() override {}
    void showScenarioSearch() override {}
    void showList(const ListRequest&) override {}
    void returnFromResultList(const QString&) override {}
    bool openReferenceScreen(const QString&) override { return false; }
    bool openReferenceScreen(const QString&, const QString&) override { return false; }
    void showIndexSearchList(const QString&, const QString&, const QString&) override {}
    void showScenarioSearchList(const QString&, const QString&) override {}
    void showEntry(const QString&, const QString&) override {}
    bool printList(const QString&) override { return false; }
    void exportCollected() override {}
    void exportEntries(const QList<qint64>&) override {}
    void copyNumber(qint64) override {}
    void callNumber(qint64) override {}
};

// Returns a reference to the pointer itself so that install can reassign it. Both statics start on
// first use, so calls made before start-up are already valid.
Navigator*& current()
{
    static NowhereNavigator nowhere;
    static Navigator* navigator = &nowhere;
    return navigator;
}

}  // namespace

namespace Navigation {

Navigator& to()
{
    return *current();
}

void install(Navigator* navigator)
{
    current() = navigator;
}

}  // namespace Navigation
