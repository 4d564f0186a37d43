/*
 * Copies a list request into the shared state. record first applies recordBegun and then
 * overwrites the select with the complete list select, and sets the filter and the title;
 * recordShown only adjusts the caller tag afterwards.
 */
#include "base/listrequest.h"

#include "base/state.h"

namespace ListRequests {

void recordBegun(SharedState& s, const ListRequest& request)
{
    s.resultSql = request.select;
    // A zero kind or an empty type code leaves the earlier value standing.
    if (request.gridKind != 0)
        s.gridKind = request.gridKind;
    if (request.queryKind != 0)
        s.queryKind = request.queryKind;
    if (!request.typeCode.isEmpty())
        s.typeCode = request.typeCode;
    s.openedFrom = request.openedFrom;
}

void record(SharedState& s, const ListRequest& request, const QString& listSql)
{
    recordBegun(s, request);
    s.resultSql = listSql;
    s.searchFilter = request.filter;
    s.resultTitle = request.title;
}

void recordShown(SharedState& s, const ListRequest& request)
{
    if (!request.openedFromAfterShown.isEmpty())
        s.openedFrom = request.openedFromAfterShown;
}

}  // namespace ListRequests
