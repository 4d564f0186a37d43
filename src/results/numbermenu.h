#pragma once

#include <QList>
#include <QtGlobal>

#include <functional>
#include <optional>

class QMenu;
class QWidget;

// The context menu of a list or an entry, shown without blocking: the
// entry's number copied or called, the whole list exported, each through
// the navigator. An action without its entry or list is greyed.
namespace NumberMenu {

// A fresh menu of the screen (objectName "mnuNumbers"), gone once closed.
QMenu* create(QWidget* screen);
// "Nummer kopieren" (mnuCopyNumber) and "Anrufen" (mnuCallNumber) for the
// entry with this key.
void addEntryActions(QMenu* menu, std::optional<qint64> key);
// "Liste exportieren…" (mnuExportList): the keys of every row of the list,
// read when it is chosen.
void addListExport(QMenu* menu, bool hasRows, std::function<QList<qint64>()> keys);

}  // namespace NumberMenu
