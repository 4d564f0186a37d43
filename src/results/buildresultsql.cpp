/*
 * Shows the hourglass, rebuilds the shared result select with ResultSql::compose from the current
 * state, then shows the results list.
 */
#include "results/buildresultsql.h"

#include "base/state.h"
#include "results/frmdetails.h"
#include "results/resultsql.h"
#include "toolkit/pointer.h"

namespace Module1 {

void BuildResultSql()
{
    MousePointer::set(MousePointer::Hourglass);
    state().resultSql.clear();
    state().resultSql = ResultSql::compose(state());
    frmDetails::showList();
}

}  // namespace Module1
