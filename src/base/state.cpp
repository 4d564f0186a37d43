/*
 * One static SharedState serves the whole program; resetState assigns fresh defaults to it.
 */
#include "base/state.h"

SharedState& state()
{
    static SharedState values;
    return values;
}

void resetState()
{
    state() = SharedState{};
}
