/*
 * Holds one process-wide pointer to the rankings source without owning it; the count is 0 while
 * none is set.
 */
#include "core/range/HandRankingsSource.h"

namespace {
CHandRankingsSource* s_pSource = nullptr;
}

void SetHandRankingsSource(CHandRankingsSource* pSource)
{
    s_pSource = pSource;
}

CHandRankingsSource* GetHandRankingsSource()
{
    return s_pSource;
}

int GetLoadedRankingCount()
{
    return s_pSource ? s_pSource->GetCount() : 0;
}
