/*
 * Holds the two installed range editor hooks, one for preflop and one for postflop; both are empty
 * until set.
 */
#include "ev/EVRangeEditors.h"

#include <utility>

namespace {

EVPreflopRangeEditor s_fnPreflop;
EVPostflopRangeEditor s_fnPostflop;

} // namespace

EVPreflopRangeEditor SetEVPreflopRangeEditor(EVPreflopRangeEditor fnEditor)
{
    // Returning the previous editor lets a caller put it back later.
    return std::exchange(s_fnPreflop, std::move(fnEditor));
}

EVPostflopRangeEditor SetEVPostflopRangeEditor(EVPostflopRangeEditor fnEditor)
{
    return std::exchange(s_fnPostflop, std::move(fnEditor));
}

const EVPreflopRangeEditor& GetEVPreflopRangeEditor()
{
    return s_fnPreflop;
}

const EVPostflopRangeEditor& GetEVPostflopRangeEditor()
{
    return s_fnPostflop;
}
