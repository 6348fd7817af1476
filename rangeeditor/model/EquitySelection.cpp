/*
 * Values the hands of a candidate range against the other players' ranges, keeps those inside an
 * equity span, and turns a slice of the sorted list back into a range. EvaluateHandEquities takes
 * one of two routes: table lookups for whole classes, or a simulation per combination that is
 * repeated near a bound. On both routes the figure passes through ApplyPlayabilityToEquity before
 * it is compared with the span, so the bounds apply to adjusted equities. SelectEquityBand cuts by
 * position and therefore needs the list in the sorted order EvaluateHandEquities returns.
 */
#include "rangeeditor/model/EquitySelection.h"

#include "core/cards/EngineCards.h"
#include "core/engine/AnalysisEquity.h"
#include "core/engine/EquityCalculation.h"
#include "core/engine/HeadsUpPreflopEquity.h"
#include "core/engine/MonteCarloEquity.h"
#include "core/range/HandRangeBase.h"
#include "core/range/RangeTextCombos.h"
#include "rangetools/model/Playabilities.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {
std::string CardText(int r, int s)
{
    return {kRangeRankLetters[r], kRangeSuitLetters[s]};
}

std::string ClassText(int r1, int r2)
{
    // A smaller rank index is the higher card, so the minimum is written first.
    const int nHigh = std::min(r1, r2), nLow = std::max(r1, r2);
    std::string str = {kRangeRankLetters[nHigh], kRangeRankLetters[nLow]};
    // ClassKind must get the ranks in their original order: which index comes first decides
    // between suited and offsuit. A pair gets no suffix.
    if (r1 != r2)
        str += ClassKind(r1, r2) == HandClassKind::Suited ? 's' : 'o';
    return str;
}

// A candidate as the engine reads it, together with the ranks and suitedness of its class, which
// the playability lookup needs later and which would otherwise have to be parsed back out of the
// text.
struct Hand
{
    std::string strText;
    int r1, r2;
    bool bSuited;
};

// Complete classes as one hand each (bWholeClasses), every other selected combination on its own.
std::vector<Hand> ListHands(const CHandRangeBase& range, bool bWholeClasses)
{
    std::vector<Hand> hands;
    for (int c = 0; c < kClassCount; ++c) {
        const int r1 = ClassRank1(c), r2 = ClassRank2(c);
        const bool bSuited = ClassKind(r1, r2) == HandClassKind::Suited;
        // A class that is only partly selected falls through to the suit loops, so its selected
        // combinations are still listed one by one.
        if (bWholeClasses && range.IsClassComplete(r1, r2)) {
            hands.push_back({ClassText(r1, r2), r1, r2, bSuited});
            continue;
        }
        for (int s1 = 0; s1 < kSuitCount; ++s1)
            for (int s2 = 0; s2 < kSuitCount; ++s2) {
                const int nSlot = ComboSlot(r1, s1, r2, s2);
                // The loops run through all suit pairs; those without a valid slot for this class
                // are dropped here, before the slot indexes the selection array.
                if (IsValidSlot(nSlot) && range.m_bComboSelected[nSlot])
                    hands.push_back(
                        {r1 <= r2 ? CardText(r1, s1) + CardText(r2, s2) : CardText(r2, s2) + CardText(r1, s1),
                         r1, r2, bSuited});
            }
    }
    return hands;
}

// Player lists of the general route: player 0 (the hand) first, then the other ranges.
struct PlayerLists
{
    // All players share flat arrays with one block of kComboListEntries per player: the entries of
    // player p start at p * kComboListEntries. The engine calls get the same arrays, so the layout
    // must stay as it is.
    PlayerLists(int nPlayers, int nWeightDecimals)
        : masks(size_t(nPlayers) * kComboListEntries), weights(size_t(nPlayers) * kComboListEntries),
          counts(size_t(nPlayers)), nDecimals(nWeightDecimals)
    {
    }
    // Overwrites the player's block and count. Player 0 is set anew for every candidate, while the
    // opponents' blocks are filled once and reused.
    void Set(int nPlayer, const std::string& strText)
    {
        RangeTextToCombos(strText, &masks[size_t(nPlayer) * kComboListEntries],
                          &weights[size_t(nPlayer) * kComboListEntries], counts[size_t(nPlayer)], nDecimals);
    }
    std::vector<CardMask> masks;
    std::vector<double> weights;
    std::vector<int> counts;
    int nDecimals;
};
} // namespace

double ApplyPlayabilityToEquity(const EquitySelectionInput& input, int r1, int r2, bool bSuited,
                                double dEquity)
{
    if (!input.bUsePlayability || !input.pPlayabilities)
        return dEquity;
    const PlayabilityCell cell = GetPlayabilityCell(r1, r2, bSuited);
    return ApplyPlayability(dEquity,
                            input.pPlayabilities->GetFactor(input.nPlayability, cell.nRow, cell.nColumn),
                            input.pPlayabilities->IsPercentage(input.nPlayability));
}

namespace {

// Preflop against one range: the precomputed tables value every class.
bool ReadsPreflopTables(const EquitySelectionInput& input)
{
    return input.otherRanges.size() == 1 && input.strBoard.empty() && input.strDead.empty();
}

} // namespace

std::string DescribeRefusedSelectionTable(const EquitySelectionInput& input)
{
    // The street is limited exactly as in EvaluateHandEquities, so the table asked about is the
    // one that would be read.
    return ReadsPreflopTables(input) ? DescribeRefusedPreflopTable(std::clamp(input.nStreet, 0, 2))
                                     : std::string();
}

std::vector<EquityEntry> EvaluateHandEquities(const CHandRangeBase& candidates,
                                              const EquitySelectionInput& input,
                                              ISelectionProgress* pProgress)
{
    std::vector<EquityEntry> entries;
    const int m = int(input.otherRanges.size());
    const int nStreet = std::clamp(input.nStreet, 0, 2);
    // Both bounds are inclusive. A NaN equity fails the comparisons and is not kept.
    auto keep = [&](const Hand& hand, double e) {
        if (e >= input.dEquityFrom && e <= input.dEquityTo)
            entries.push_back({e, hand.strText});
    };
    if (m == 0)
        return entries;
    if (ReadsPreflopTables(input)) {
        for (const Hand& hand : ListHands(candidates, true)) {
            EquityRanges ranges{hand.strText, input.otherRanges[0]};
            double adEquity[2] = {}, adWin[2] = {}, adTie[2] = {};
            // A hand the table cannot value (it faces no hand, or the table was refused) has no equity.
            if (CalculateHeadsUpPreflopEquity(ranges, adEquity, adWin, adTie, nullptr, nullptr, nStreet) != 0)
                continue;
            keep(hand, ApplyPlayabilityToEquity(input, hand.r1, hand.r2, hand.bSuited, adEquity[0]));
        }
    } else {
        // Cards on the board or dead can make combinations of one class unequal, so this route
        // values each on its own.
        const std::vector<Hand> hands = ListHands(candidates, false);
        const int nCount = int(hands.size());
        PlayerLists lists(m + 1, input.nDecimals);
        for (int i = 0; i < m; ++i)
            lists.Set(i + 1, input.otherRanges[size_t(i)]);
        CardMask board{}, dead{};
        const int nBoardCards = CardsTextToMask(input.strBoard, board);
        CardsTextToMask(input.strDead, dead);
        // A player's cards never reach the board in these routines, so a single combination of another
        // player already acts as dead cards; putting it into the known cards would keep that player
        // from being dealt at all.
        const CardMask known = dead | board;
        for (int k = 0; k < nCount; ++k) {
            const Hand& hand = hands[size_t(k)];
            // The answer is stored and acted on at the end of the loop body, so the hand just
            // announced still gets its result. In this interface true means stop.
            const bool bStop = pProgress && pProgress->Step(k + 1, nCount);
            lists.Set(0, hand.strText);
            double adWin[kMaxEquityPlayers] = {}, adTie[kMaxEquityPlayers] = {};
            if (MonteCarloComboEquity(lists.masks.data(), lists.weights.data(), lists.counts.data(), m + 1,
                                      board, nBoardCards, known, kEstimateTrials, adWin, adTie,
                                      nStreet) == 0) {
                // Player 0 is the candidate; its equity is the win figure plus the tie figure.
                double e =
                    ApplyPlayabilityToEquity(input, hand.r1, hand.r2, hand.bSuited, adWin[0] + adTie[0]);
                // Tests the adjusted equity against both bounds. With a span starting at 50, an
                // estimate of 48.1 is 1.9 away and is computed again, while 53.0 is 3.0 away and
                // stands unless it is near the upper bound.
                if (std::fabs(e - input.dEquityFrom) < kRefineMargin ||
                    std::fabs(e - input.dEquityTo) < kRefineMargin) {
                    // Either call writes adWin and adTie again, so the equity has to be derived
                    // from them once more below.
                    if (m == 1)
                        EnumerateHeadsUpCombos(lists.masks.data(), lists.counts.data(), board, dead, adWin,
                                               adTie, nStreet);
                    else
                        MonteCarloComboEquity(lists.masks.data(), lists.weights.data(), lists.counts.data(),
                                              m + 1, board, nBoardCards, known, kRefineTrials, adWin, adTie,
                                              nStreet);
                    e = ApplyPlayabilityToEquity(input, hand.r1, hand.r2, hand.bSuited, adWin[0] + adTie[0]);
                }
                keep(hand, e);
            }
            if (bStop)
                break;
        }
    }
    // Hands of equal equity stay in the order ListHands gave them. The comparison treats NaN as
    // equal to everything, which would upset a sort, but keep lets none in.
    std::stable_sort(entries.begin(), entries.end(), [](const EquityEntry& a, const EquityEntry& b) {
        return CompareDoubles(&a.dEquity, &b.dEquity) < 0;
    });
    return entries;
}

int CompareDoubles(const double* pFirst, const double* pSecond)
{
    if (!pFirst || !pSecond)
        return 0;
    if (*pFirst < *pSecond)
        return -1;
    return *pFirst > *pSecond ? 1 : 0;
}

void SelectEquityBand(const std::vector<EquityEntry>& entries, double dBestFrom, double dBestTo,
                      CHandRangeBase& result)
{
    result.Clear();
    const int n = int(entries.size());
    // Positions are truncated and limited to the list: with 7 hands and a band of 20 to 50, 1.4
    // becomes 1 and 3.5 becomes 3, so the hands at positions 1 and 2 are selected. Two bands that
    // share a bound neither overlap nor leave a gap.
    const int nLow = std::max(0, int(n * dBestFrom / 100.0));
    const int nHigh = std::min(n, int(n * dBestTo / 100.0));
    for (int i = nLow; i < nHigh; ++i)
        result.AddText(entries[size_t(i)].strHand, kNoRankings);
}
