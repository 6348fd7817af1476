/*
 * Keeps one name function for the whole program in a function-local static, which is constructed
 * on first use.
 */
#include "ev/model/PlayabilityNameSource.h"

namespace {
PlayabilityNameFn& Source()
{
    static PlayabilityNameFn s_fnName;
    return s_fnName;
}
} // namespace

void SetPlayabilityNameSource(PlayabilityNameFn fnName)
{
    Source() = std::move(fnName);
}

std::string GetPlayabilityName(int nIndex)
{
    const PlayabilityNameFn& fnName = Source();
    return fnName ? fnName(nIndex) : std::string();
}
