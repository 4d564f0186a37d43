#pragma once

#include <QString>

struct SharedState;

// What a screen asks the results screen to list: the select (or the
// builder's composition from category, type and query kind), a search's
// filter, the title, the grid layout and the tag of where it was asked from.
// A screen fills one and hands it to the navigator's showList.
struct ListRequest {
    // The select as the screen composed it; empty: the result query builder
    // composes it from the category, the type code and the query kind.
    QString select;
    // A search's condition, appended to the select.
    QString filter;
    QString title;
    // 0 keeps the layout and column set of the list before.
    qint16 gridKind = 0;
    qint16 queryKind = 0;
    // Empty keeps the type code the category menu chose.
    QString typeCode;
    // The caller tag while the list loads, and the one it leaves once it is
    // shown (empty: the same).
    QString openedFrom;
    QString openedFromAfterShown;

    bool composedByBuilder() const { return select.isEmpty(); }
};

namespace ListRequests {

// The shared state as a request leaves it for the screens that read it
// (the results screen's layout, sorting and return, the entry screen): the
// one writer of the list values. listSql is the complete select with its
// sort order.
void record(SharedState& s, const ListRequest& request, const QString& listSql);
// A request begun but not shown (a search whose criteria fall short): its
// layout, kinds, type code, caller tag and select, without title or filter.
void recordBegun(SharedState& s, const ListRequest& request);
// Once the list is shown: the caller tag it leaves behind.
void recordShown(SharedState& s, const ListRequest& request);

}  // namespace ListRequests
