/*
 * Helpers for checking engine routines: a result holder with preset values, a builder for range
 * arrays and a callback that logs progress reports.
 */
#include "tests/core/engine/EquityTestSupport.h"

EquityOutcome::EquityOutcome()
{
    for (int i = 0; i < kMaxEquityPlayers; ++i)
        adEquity[i] = adWin[i] = adTie[i] = 7.0;
}

EquityRanges RangesOf(const std::vector<std::string>& players)
{
    EquityRanges ranges;
    for (size_t i = 0; i < players.size() && i < ranges.size(); ++i)
        ranges[i] = players[i];
    return ranges;
}

int ProgressRecorder::Callback(void* pContext, int nFlag, double dValue, double* pData)
{
    auto* pThis = static_cast<ProgressRecorder*>(pContext);
    // Start calls are counted apart and do not shift the report index that nStopAt refers to.
    if (nFlag == 1) {
        ++pThis->nStarts;
        return 1;
    }
    pThis->progress.push_back(dValue);
    pThis->data.push_back(pData);
    if (pThis->firstReport.empty() && pData)
        pThis->firstReport.assign(pData, pData + pThis->nPlayers);
    if (dValue < 100.0 && pThis->pCallerEquity)
        for (int p = 0; p < pThis->nPlayers; ++p)
            pThis->bCallerZeroAtReports = pThis->bCallerZeroAtReports && pThis->pCallerEquity[p] == 0.0;
    // The size less one is the index of the report just stored, never below 0, so -1 cannot match.
    return static_cast<int>(pThis->progress.size()) - 1 == pThis->nStopAt ? 0 : 1;
}
