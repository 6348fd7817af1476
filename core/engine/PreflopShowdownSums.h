#pragma once

#include "core/cards/CardMask.h"
#include "core/engine/EquityEngine.h"

#include <vector>

// Exact sums over every deal of one combination per player before the flop and every board of five cards
// from the cards the deal and the dead cards leave, each deal counted over all its boards at once by the
// rank-pattern counter of the lookup-table evaluator (core/lut). The deals are cut into a
// fixed list of tasks independent of the part count; the engine's parts take tasks in turn, and the
// per-task sums are merged in task order, so every part count gives the same result.

// A combination as the counter deals it.
struct ShowdownCombo
{
    int nCard1 = 0; // engine cards
    int nCard2 = 0;
    double dWeight = 1.0; // fraction
};

// Weighted board counts per player: boards won alone, boards tied for the best hand, and the pot shares
// of the tied boards.
struct ShowdownSums
{
    double adWin[kMaxEquityPlayers] = {};
    double adTie[kMaxEquityPlayers] = {};
    double adTieShare[kMaxEquityPlayers] = {};

    // Sum of the deals' weights times their boards: the wins and tie shares of all players.
    double Total(int nPlayers) const;
};

// Progress of a count on the calling thread: the percent of deals done (skipped ones included) and the
// sums so far; false stops the count, whose result is then exactly the sums handed over.
using ShowdownProgress = bool (*)(void* pContext, double dPercent, const ShowdownSums& sums);

// Counts nPlayers (2 to 10) lists; combinations holding a dead card must be left out by the caller. With
// pProgress, reports every 100 deals counted or at the latest every 1,000 deals evaluated on the calling
// thread. Returns false when stopped.
bool SumPreflopShowdowns(int nPlayers, const std::vector<ShowdownCombo>* pLists, CardMask dead,
                         ShowdownSums& sums, ShowdownProgress pProgress = nullptr, void* pContext = nullptr);
