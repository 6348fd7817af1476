#pragma once

#include "core/engine/EquityEngine.h"

#include <string>

// The exhaustive multiway routes of CalculateEquity.

// Exact equities of nPlayers (2 to 10) ranges: every completion of the board (none, some or all of it
// known; strBoard beyond the street is ignored) up to nStreet (EquityStreet: 3, 4 or 5 board cards), and on
// each every deal of one combination per player that meets no known card and no other player's cards.
// Percentages, 0 to 100, in the first nPlayers entries of the arrays. Progress: (context, 1, 0.0, nullptr)
// at the start, (context, 0, percent of boards started, pEquity) after the first 1,024 deals and then every
// 5,242,880, (context, 0, 100.0, pEquity) at the end; a report answered with 0 stops the run, which keeps
// the deals so far and returns 0. Returns 0, -4 for a missing result array, -9 when no deal carries weight
// (pEquity[0] and pEquity[1] are then 0) or the board holds more cards than the street.
int EnumerateMultiwayEquity(int nPlayers, const EquityRanges& ranges, const std::string& strBoard,
                            const std::string& strDead, double* pEquity, double* pWin, double* pTie,
                            void* pContext, EquityProgressCallback pCallback, int nStreet);

// Exact all-in equities of nPlayers (2 to 10) ranges before the flop, without board cards and with the dead
// cards of strDead (none by default): every deal of hole cards is counted over all its boards at once by
// the lookup-table evaluator, the deals shared out among the engine's parts (SumPreflopShowdowns).
// Progress on the calling thread: (context, 1, 0.0, nullptr) at the start, (context, 0, percent of deals
// done, own percentages) every 100 deals counted (skipped ones included) or at the latest every 1,000
// evaluated deals of the calling thread's part, (context, 0, 100.0, own percentages) at the end; the
// caller's arrays are written only at the end. A report answered with 0 stops the run with the deals of
// that report. Returns 0, -3 before start-up, -4 for a missing result array, -9 when no deal carries
// weight (pEquity[0] and pEquity[1] are then 0).
int EnumeratePreflopMultiwayEquity(int nPlayers, const EquityRanges& ranges, double* pEquity, double* pWin,
                                   double* pTie, void* pContext, EquityProgressCallback pCallback,
                                   const std::string& strDead = "");
