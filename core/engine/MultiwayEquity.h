#pragma once

#include "core/engine/EquityEngine.h"

#include <string>

// The exhaustive multiway routes of CalculateEquity.

// Exact equities of nPlayers (2 to 10) ranges with board cards, dead cards or both, dealt as far as
// nStreet. Returns 0, or -9 when no deal could be weighed.
int EnumerateMultiwayEquity(int nPlayers, const EquityRanges& ranges, const std::string& strBoard,
                            const std::string& strDead, double* pEquity, double* pWin, double* pTie,
                            void* pContext, EquityProgressCallback pCallback, int nStreet);

// Exact all-in equities of nPlayers (3 to 10) ranges before the flop without known cards. Returns 0, -3
// before start-up, -4 for a missing result array, -9 when no deal could be weighed.
int EnumeratePreflopMultiwayEquity(int nPlayers, const EquityRanges& ranges, double* pEquity, double* pWin,
                                   double* pTie, void* pContext, EquityProgressCallback pCallback);
