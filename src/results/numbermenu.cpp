/*
 * Builds the numbers context menu of the result screens. Each action is created with an object
 * name and an enabled flag, and when chosen it is passed to the navigator.
 */
#include "results/numbermenu.h"

#include "base/navigation.h"

#include <QAction>
#include <QMenu>

namespace {

QAction* addAction(QMenu* menu, const char* name, const QString& text, bool enabled)
{
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setEnabled(enabled);
    return action;
}

}  // namespace

namespace NumberMenu {

QMenu* create(QWidget* screen)
{
    auto* menu = new QMenu(screen);
    menu->setObjectName(QStringLiteral("mnuNumbers"));
    // The menu deletes itself once closed, so callers may create a new one on every right click.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    return menu;
}

void addEntryActions(QMenu* menu, std::optional<qint64> key)
{
    QAction* copy = addAction(menu, "mnuCopyNumber", QStringLiteral("Nummer kopieren"), key.has_value());
    QAction* call = addAction(menu, "mnuCallNumber", QStringLiteral("Anrufen"), key.has_value());
    // Without a key both actions stay greyed and nothing is connected.
    if (!key)
        return;
    // Connected with the menu as context, so the connections end when the menu is deleted.
    QObject::connect(copy, &QAction::triggered, menu, [key] { Navigation::to().copyNumber(*key); });
    QObject::connect(call, &QAction::triggered, menu, [key] { Navigation::to().callNumber(*key); });
}

void addListExport(QMenu* menu, bool hasRows, std::function<QList<qint64>()> keys)
{
    QAction* exportList = addAction(menu, "mnuExportList", QStringLiteral("Liste exportieren…"), hasRows);
    // The keys are computed only when the action is triggered, not when the menu opens.
    QObject::connect(exportList, &QAction::triggered, menu,
                     [keys = std::move(keys)] { Navigation::to().exportEntries(keys()); });
}

}  // namespace NumberMenu
