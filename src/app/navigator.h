#pragma once

#include "base/navigation.h"

// The program's navigation: which screen each move shows.
class ProgramNavigator : public Navigator {
public:
    // The one instance, installed at start-up.
    static ProgramNavigator& instance();

    void showMainMenu() override;
    void showCategoryMenu() override;
    void showScenarioSearch() override;
    void discardResultList() override;
    void buildResultList() override;
    void showResultList() override;
    void returnFromResultList(const QString& openedFrom) override;
    bool openReferenceScreen(const QString& name) override;
    void offerTelephoneList(bool onClosing) override;
    void printDialingCodes(const QString& reportFile) override;
};
