/*
 * Declares the program's own Navigator, where each override maps one move to the screen or module
 * that carries it out. Start-up installs the object that instance() returns. The two
 * openReferenceScreen overloads and printList return a bool to their caller, and the other moves
 * return nothing.
 */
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
    void showList(const ListRequest& request) override;
    void returnFromResultList(const QString& openedFrom) override;
    bool openReferenceScreen(const QString& name) override;
    bool openReferenceScreen(const QString& name, const QString& showing) override;
    void showIndexSearchList(const QString& main, const QString& second, const QString& city) override;
    void showScenarioSearchList(const QString& main, const QString& second) override;
    void showEntry(const QString& key, const QString& title) override;
    bool printList(const QString& name) override;
    void exportCollected() override;
    void exportEntries(const QList<qint64>& keys) override;
    void copyNumber(qint64 key) override;
    void callNumber(qint64 key) override;
};
