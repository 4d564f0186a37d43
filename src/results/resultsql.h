#pragma once

#include <QString>

struct SharedState;

// The selects of the result lists.
namespace ResultSql {

// The select head of a query kind (1 .. 5), empty for any other.
QString head(int queryKind);
// The result select the builder composes from the shared state.
QString compose(const SharedState& s);

}  // namespace ResultSql
