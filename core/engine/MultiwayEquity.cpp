#include "core/engine/MultiwayEquity.h"

// The exhaustive multiway enumerations are not part of this build yet: both routes answer -9 (no result)
// with the arrays CalculateEquity has already zeroed.

int EnumerateMultiwayEquity(int nPlayers, const EquityRanges& ranges, const std::string& strBoard,
                            const std::string& strDead, double* pEquity, double* pWin, double* pTie,
                            void* pContext, EquityProgressCallback pCallback, int nStreet)
{
    return -9;
}

int EnumeratePreflopMultiwayEquity(int nPlayers, const EquityRanges& ranges, double* pEquity, double* pWin,
                                   double* pTie, void* pContext, EquityProgressCallback pCallback)
{
    return -9;
}
