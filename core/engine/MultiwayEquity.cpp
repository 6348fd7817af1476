#include "core/engine/MultiwayEquity.h"

// The preflop multiway enumeration is not part of this build yet: it answers -9 (no result) with the
// arrays CalculateEquity has already zeroed.

int EnumeratePreflopMultiwayEquity(int nPlayers, const EquityRanges& ranges, double* pEquity, double* pWin,
                                   double* pTie, void* pContext, EquityProgressCallback pCallback)
{
    return -9;
}
