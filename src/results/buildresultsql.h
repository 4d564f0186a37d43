#pragma once

namespace Module1 {

// The result query builder: composes the result select from the shared
// state into resultSql and shows the results screen. Leaves the hourglass
// for the caller to reset.
void BuildResultSql();

}  // namespace Module1
