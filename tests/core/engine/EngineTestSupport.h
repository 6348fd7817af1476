#pragma once

#include "core/engine/EquityEngine.h"

#include <string>
#include <vector>

// Starts the engine once for the whole test run (tables from the program folder).
void StartEngineForTests();

// Engine cards of a card text such as "AhKd7c"; the test fails on a card it cannot read.
std::vector<int> CardsOf(const std::string& strCards);

// Exact equities by dealing every completion of the board and every tuple of combinations one by one,
// each hand valued by EvaluateCardList: the slow, obviously correct reference.
struct OracleResult
{
    double adEquity[kMaxEquityPlayers] = {};
    double adWin[kMaxEquityPlayers] = {};
    double adTie[kMaxEquityPlayers] = {};
    double dTotalWeight = 0.0;
};

// Ranges are read with ListRangeCombos; nBoardTarget is the number of board cards dealt in the end (3, 4
// or 5); known board cards beyond it are ignored by the caller, not here.
OracleResult EnumerateByHand(const std::vector<std::string>& ranges, const std::string& strBoard,
                             const std::string& strDead, int nBoardTarget);
