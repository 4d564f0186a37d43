#pragma once

#include "base/callertags.h"
#include "base/state.h"

// How both searches begin their request: a kind-2 list tagged as a search
// from its caller, the select up to "where ", and no clause of an earlier
// search left over.
inline void beginSearchRequest(SharedState& s, QLatin1String callerTag, const QString& selectUpToWhere)
{
    s.gridKind = 2;
    s.queryKind = 2;
    s.openedFrom = callerTag;
    s.typeCode = TypeCode::search;
    s.resultSql = selectUpToWhere;
    s.searchMainClause.clear();
    s.searchSecondClause.clear();
}
