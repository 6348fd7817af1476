#pragma once

#include "core/engine/EquityEngine.h"

#include <string>

// The engine's entry: equities of the players given by the leading non-empty texts of ranges (at most
// ten), on the board and dead cards of strBoardAndDead ("board|dead", e.g. "AhKd7c|2s"), dealt as far as
// nStreet (EquityStreet). nTrials 0 enumerates exactly; any other value samples at most that many
// trials (Monte Carlo), honouring pFolded (ten flags, non-zero = folded; may be null).
//
// pEquity, pWin and pTie hold at least one double per player; their first n entries are zeroed first and
// receive percentages: equity (pot share), outright wins, ties for the best hand.
//
// The callback (may be null) is called on this thread: (context, 1, 0.0, nullptr) at once after the
// ready check, then as EquityProgressCallback describes.
//
// Returns -3 before InitEquityEngine (no callback call), -4 when a result array is null, -9 when the input
// is unusable (two single combinations sharing a card, a single combination on a known card) or no deal
// is possible, 0 with results written (also with fewer than two players: the arrays then stay 0), or the
// chosen routine's code.
int CalculateEquity(const EquityRanges& ranges, std::string strBoardAndDead, int nTrials, double* pEquity,
                    double* pWin, double* pTie, void* pContext, EquityProgressCallback pCallback, int nStreet,
                    const int* pFolded);

// Why CalculateEquity answers -9 for this input when it is the precomputed preflop table of the street
// that cannot be used (two players, no board or dead cards, an exact count): a sentence naming the file;
// "" when the input takes another route or the table is loaded.
std::string DescribeRefusedEquityTable(const EquityRanges& ranges, const std::string& strBoardAndDead,
                                       int nTrials, int nStreet);

// Why the precomputed preflop table of a street (EquityStreet) cannot be used, naming the file; "" when it
// is loaded or the engine is not started. For callers that read the table hand against hand.
std::string DescribeRefusedPreflopTable(int nStreet);

// Input check of CalculateEquity on the separated board and dead-card texts: non-zero when two players
// each hold exactly one combination and these share a card, or a player's single combination holds a
// board or dead card; 0 otherwise.
int ValidateEquityInput(const EquityRanges& ranges, const std::string& strBoard, const std::string& strDead);

// Number of players: the leading non-empty texts, at most ten.
int CountEquityPlayers(const EquityRanges& ranges);
