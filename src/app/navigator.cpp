/*
 * Carries out each navigation move by handing it to the screen or module that does the work,
 * taking from the shared state whatever a move needs beyond its arguments. Every list move ends in
 * showList. showList builds the SQL from the request, records both in the shared state, shows the
 * list on the results screen, and then records the request as shown. The search moves first ask
 * SearchSql for a request and do nothing when none comes back. The navigator itself is a
 * function-local static that lives until the program ends.
 */
#include "app/navigator.h"

#include "app/frmmain.h"
#include "base/callertags.h"
#include "base/listrequest.h"
#include "export/exportentry.h"
#include "export/numberactions.h"
#include "export/numberexport.h"
#include "menus/frmcont.h"
#include "menus/frmprobm.h"
#include "menus/frmsub.h"
#include "menus/searchsql.h"
#include "reference/referencescreens.h"
#include "reports/printedlists.h"
#include "results/frmcompany_qry.h"
#include "results/frmdetails.h"
#include "results/resultsql.h"
#include "base/state.h"

#include <QMdiArea>
#include <QMdiSubWindow>

ProgramNavigator& ProgramNavigator::instance()
{
    // Built on the first call; every later call returns the same object.
    static ProgramNavigator navigator;
    return navigator;
}

void ProgramNavigator::showMainMenu()
{
    // A screen that closes with the main window brings nothing back.
    const auto* frame = Forms::mdiArea() ? qobject_cast<frmMain*>(Forms::mdiArea()->window()) : nullptr;
    // The frame is null when there is no MDI area or its window is not the main window; isClosing
    // holds only while the main window closes its child screens.
    if (frame && frame->isClosing())
        return;
    frmCont* menu = Forms::show<frmCont>();
    // Maximized only when a menu came back and it sits in a sub-window.
    if (menu && menu->subWindow())
        menu->subWindow()->showMaximized();
}

void ProgramNavigator::showCategoryMenu()
{
    // The category comes from the shared state, not from the caller.
    frmsub::showFor(state().categoryCode);
}

void ProgramNavigator::showScenarioSearch()
{
    Forms::show<frmProbm>();
}

void ProgramNavigator::showList(const ListRequest& request)
{
    SharedState& s = state();
    const QString sql = ResultSql::listSql(request, s);
    // Recorded before the list is shown and marked as shown after, so the results screen already
    // finds the request and its SQL in the shared state.
    ListRequests::record(s, request, sql);
    frmDetails::showList(sql);
    ListRequests::recordShown(s, request);
}

void ProgramNavigator::returnFromResultList(const QString& openedFrom)
{
    // Only the embassy list and the scenario search have a screen to go back to; any other tag
    // does nothing.
    if (openedFrom == CallerTag::embassyList)
        openReferenceScreen(QStringLiteral("frmVisa"));
    else if (openedFrom == CallerTag::scenarioSearch)
        showScenarioSearch();
}

bool ProgramNavigator::openReferenceScreen(const QString& name)
{
    return ReferenceScreens::open(name);
}

bool ProgramNavigator::openReferenceScreen(const QString& name, const QString& showing)
{
    return ReferenceScreens::open(name, showing);
}

void ProgramNavigator::showIndexSearchList(const QString& main, const QString& second, const QString& city)
{
    // When SearchSql gives no request, nothing is shown.
    if (const auto request = SearchSql::indexSearch(main, second, city))
        showList(*request);
}

void ProgramNavigator::showScenarioSearchList(const QString& main, const QString& second)
{
    if (const auto request = SearchSql::scenarioSearch(main, second))
        showList(*request);
}

void ProgramNavigator::showEntry(const QString& key, const QString& title)
{
    const auto request = SearchSql::oneEntry(key, title);
    if (!request)
        return;
    showList(*request);
    // As a click on the list's one line opens it.
    SharedState& s = state();
    s.selectedRowKey = key;
    // The detail SQL is the list kind's select head with the key appended; for key "42" it ends in
    // "42".
    s.selectedEntrySql = ResultSql::detailSelectHead(request->gridKind) + key;
    // When the results screen is loaded it is hidden, so the entry screen shows in its place.
    if (frmDetails* list = Forms::instance<frmDetails>())
        Forms::hide(list);
    Forms::show<frmCompany_qry>();
}

bool ProgramNavigator::printList(const QString& name)
{
    return PrintedLists::print(name);
}

void ProgramNavigator::exportCollected()
{
    // When this reports an empty collection, nothing is exported.
    if (PrintedLists::tellNothingCollected(QStringLiteral("Telefonliste")))
        return;
    NumberExport::exportEntries(EntryKeys::ofSelection(state().reportSelection));
}

void ProgramNavigator::exportEntries(const QList<qint64>& keys)
{
    NumberExport::exportEntries(keys);
}

void ProgramNavigator::copyNumber(qint64 key)
{
    NumberActions::copy(key);
}

void ProgramNavigator::callNumber(qint64 key)
{
    NumberActions::call(key);
}
