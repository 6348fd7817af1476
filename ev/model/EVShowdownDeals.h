#pragma once

#include "core/cards/CardMask.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

class CEVStop;

// One combination of a seat's range, ready for drawing by weight.
struct DealCombo
{
    int c1, c2;     // engine cards
    double dWeight; // percent
};

// Deals nDeals showdowns: each seat's hand drawn by weight from its list (a deal where two hands share a
// card is thrown away and dealt again), the board cards not in fixedBoard (nFixed cards) at random. The
// first nRanked lists are the players'; the seats after them are dealt only to take their cards out of the
// deck. Adds per order of the players' hands (entry i: how many players hold a better hand than player i)
// the number of deals that gave it to outcomes and returns the deals made, fewer than nDeals only when the
// ranges (almost) never fit. The deals are cut into pieces, each drawing from a stream of its own seeded
// from nSeed, run on the engine's worker pool: the counts for a seed are the same whatever the number of
// threads. With a stop, each piece asks it before it begins (CEVStop::RunPieces); once the run is to stop,
// no deal is kept and 0 is returned.
long long DealShowdownOrders(const std::vector<std::vector<DealCombo>>& aCombos, size_t nRanked,
                             const CardMask& fixedBoard, int nFixed, long long nDeals, std::uint64_t nSeed,
                             std::map<std::vector<int>, double>& outcomes, CEVStop* pStop = nullptr);

// The orders of one list of weighed hands: per order the weight of its deals, the weights' sum and the sum
// of their squares.
struct WeighedOrders
{
    std::map<std::vector<int>, double> outcomes;
    double dWeight = 0.0;
    double dSquares = 0.0;
    // How many plain deals the weighed ones are worth: the weights' sum squared over their squares' sum.
    double EffectiveDeals() const { return dSquares > 0.0 ? dWeight * dWeight / dSquares : 0.0; }
};

// Deals as DealShowdownOrders with one seat more whose hand is not dealt: each deal counts once per list of
// aWeighed, weighing the weight of the list's combinations that share no card with the deal, as if that
// seat's hand had been dealt from the list with the others. One deal serves every list (the hands a folded
// seat holds for each of its actions). Per list of aWeighed, in its order; every list empty once the stop
// says the run is to stop.
std::vector<WeighedOrders> DealWeighedShowdownOrders(const std::vector<std::vector<DealCombo>>& aCombos,
                                                     size_t nRanked, const CardMask& fixedBoard, int nFixed,
                                                     long long nDeals, std::uint64_t nSeed,
                                                     const std::vector<std::vector<DealCombo>>& aWeighed,
                                                     CEVStop* pStop = nullptr);
