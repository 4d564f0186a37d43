#include "base/navigation.h"

namespace {

// Before the program installs its navigator, every move goes nowhere.
class NowhereNavigator : public Navigator {
public:
    void showMainMenu() override {}
    void showCategoryMenu() override {}
    void showScenarioSearch() override {}
    void discardResultList() override {}
    void buildResultList() override {}
    void showResultList() override {}
    void returnFromResultList(const QString&) override {}
    bool openReferenceScreen(const QString&) override { return false; }
    void offerTelephoneList(bool) override {}
    void printDialingCodes(const QString&) override {}
};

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
