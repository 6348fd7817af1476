#pragma once

#include "core/cards/CardMask.h"
#include "core/engine/DealableCombos.h"
#include "core/engine/EquityEngine.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CHeatMapSweep;

// The exact heat map of a hero against two or more other players on a board of three to five cards:
// for every hero combination, every runout of the board and every set of one hand per other player in
// which no two share a card (none holding a known card, the hero's cards or the runout's), weighted by
// the product of the other players' combination weights / 100.
//
// Each runout is valued as a sweep instead of deal by deal: the sets of other players' hands are sorted
// by their best value, the hero combinations by theirs, and as the sweep passes a hero's value it reads
// the weight of the sets below (wins) and equal to it (ties, by the number of players sharing the best
// value) that share no card with the hero, by inclusion and exclusion over the hero's two cards from
// running sums per card and per pair of cards. The work per runout is about the number of sets of
// hands, not hero combinations times sets.

// Weighted sums of one hero combination, as the sampling heat map reports them.
struct HeatMapCellSums
{
    double dEquity = 0.0; // pot shares: K alone, K / m when m players share the best hand
    double dWin = 0.0;    // K when alone with the best hand
    double dTie = 0.0;    // K when sharing it
    double dTotal = 0.0;  // K of every deal
};

class CHeatMapEnumeration
{
  public:
    CHeatMapEnumeration();
    ~CHeatMapEnumeration();
    CHeatMapEnumeration(const CHeatMapEnumeration&) = delete;
    CHeatMapEnumeration& operator=(const CHeatMapEnumeration&) = delete;

    // Prepares the run: the hero combinations (two-card masks), the other players' ranges (ranges[1] to
    // ranges[nPlayers - 1], all-hands keyword strKeyword), the board cut to the street and the dead cards.
    // False, leaving nothing to run, when there are fewer than three players, the board is not 3 to 5
    // cards or the street's cards to come are not 0 to 2, a card is given twice, or another player has
    // no combination that can be dealt.
    bool Prepare(const std::vector<CardMask>& heroes, int nPlayers, const EquityRanges& ranges,
                 const std::string& strBoard, const std::string& strDead, int nStreet,
                 const std::string& strKeyword);

    // Rough operation count of the whole run (runouts x (sets of hands x their sort and sweep + hero
    // combinations)); sets of hands are counted as the product of the list lengths.
    double EstimateWork() const;

    int GetRunoutCount() const { return static_cast<int>(m_runouts.size()); }

    // Adds the runouts nFirst to nEnd - 1 (in a fixed shuffled order, so that the runouts done so far are
    // a fair sample of all) to the sums, in nParts parts (part 0 on the calling thread). A part checks
    // pStop (may be null) before each runout and leaves its remaining runouts when it is set; returns
    // false then (the sums are those of the runouts done).
    bool Run(int nFirst, int nEnd, int nParts, const std::atomic<bool>* pStop);

    // Sums per hero combination over the runouts run so far; all zero for a combination that holds a
    // known card.
    const std::vector<HeatMapCellSums>& GetSums() const { return m_sums; }

  private:
    std::vector<CardMask> m_heroes;
    std::vector<HandKey> m_heroKeys;
    std::vector<std::vector<DealableCombo>> m_others;
    std::vector<CardMask> m_runouts;
    CardMask m_board;
    CardMask m_known;
    std::vector<HeatMapCellSums> m_sums;
    std::vector<int> m_order;                             // runout indexes in the order they are run
    std::vector<std::unique_ptr<CHeatMapSweep>> m_sweeps; // one per part, kept between calls
};
