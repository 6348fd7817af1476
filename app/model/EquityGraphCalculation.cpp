/*
 * Computes each combination's equity against the opposing range and prepares the two curves for
 * display. CalculateCurrentStreetGraph resolves percentage tokens, then chooses by board size:
 * three to five cards go to a table that several threads work through, anything else to one
 * heads-up calculation per combination. Both paths leave out combinations that faced no opponent.
 * Sorting follows, and cumulative weights come last because they depend on the order. A callback
 * returning 0 stops either path, but the board path keeps its gathered records while the preflop
 * path empties both curves.
 */
#include "app/model/EquityGraphCalculation.h"

#include "common/Formatting.h"
#include "core/cards/EngineCards.h"
#include "core/engine/EquityCalculation.h"
#include "core/engine/HeadsUpPreflopEquity.h"
#include "core/engine/PartThreads.h"
#include "core/engine/RangeCombos.h"
#include "core/range/HandRangeBase.h"
#include "core/range/PercentageTokens.h"
#include "core/range/RangeTextCombos.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>

namespace {

const std::string& RangeKeyword()
{
    // Static because the function returns a reference, which must outlive the call.
    static const std::string s_strRandom = "random";
    const std::string& strKeyword = GetEquityEngine().GetKeyword();
    return strKeyword.empty() ? s_strRandom : strKeyword;
}

// Joins both cards of a combination in one mask, so that PairCombo finds a shared card with a
// single overlap test.
void AddRangeCombos(CComboEquityTable& table, ComboEquitySide& side, const std::string& strRange)
{
    for (const RangeCombo& combo : ListRangeCombos(strRange, RangeKeyword()))
        table.AddCombo(side, CardMaskOf(combo.nCard1) | CardMaskOf(combo.nCard2), combo.dWeight);
}

// The pairing shared by its parts: combinations 0 .. hero count - 1 are the hero's, the rest the villain's;
// each part takes the next combination no part has taken, so no part waits for a slow one.
struct EquityGraphWorkerBlock
{
    const CComboEquityTable* pTable = nullptr;
    void* pContext = nullptr;
    EquityProgressCallback pCallback = nullptr; // called by part 0 only
    std::atomic<int> nNext{0};
    std::atomic<bool> bStopped{false}; // set by a stop request from the callback
    // One slot per combination, in combination order, so that the records do not depend on which part
    // took which combination.
    std::vector<GraphComboRecord> records;
    // Char rather than bool: vector<bool> packs neighbouring flags together, and parts writing
    // them at the same time would race.
    std::vector<char> abFaced;
};

// Equity of combination a of `side` against the whole `other` side; false when it faced no combination.
bool PairCombo(const CComboEquityTable& table, const ComboEquitySide& side, const ComboEquitySide& other,
               int a, GraphComboRecord& record)
{
    const int nRunouts = table.GetRunoutCount();
    const CardMask mine = side.masks[static_cast<size_t>(a)];
    const uint32_t* pMine = table.ValuesOf(side, a);
    double dWin = 0.0, dTie = 0.0, dTotal = 0.0;
    for (int v = 0; v < other.nCount; ++v) {
        // Two hands that share a card cannot be dealt together, so the pair counts neither as a
        // win nor in the total.
        if (mine.Overlaps(other.masks[static_cast<size_t>(v)]))
            continue;
        const RunoutOutcomes outcomes = CompareRunoutValues(pMine, table.ValuesOf(other, v), nRunouts);
        // Weights are percentages, so 100 against 100 weighs 1 and 50 against 100 weighs 0.5.
        const double w =
            side.weights[static_cast<size_t>(a)] * other.weights[static_cast<size_t>(v)] / 10000.0;
        dWin += w * outcomes.nWins;
        dTie += w * outcomes.nTies / 2.0;
        // The total adds up the counted outcomes instead of using nRunouts, since a runout may
        // hold a card of either hand and then decides nothing.
        dTotal += w * (outcomes.nWins + outcomes.nLosses + outcomes.nTies);
    }
    // Guards the division below when each opponent overlaps or the weights are zero; the record
    // then stays untouched.
    if (dTotal <= 0)
        return false;
    // At weight 1, 60 wins, 10 ties and 30 losses give 60 + 5 = 65. The cumulative weight stays 0
    // until the curve has been sorted.
    record = GraphComboRecord{dWin * 100.0 / dTotal + dTie * 100.0 / dTotal,
                              side.weights[static_cast<size_t>(a)], side.labels[static_cast<size_t>(a)], 0.0};
    return true;
}

// Runs once in each part. Only part 0 calls the callback, so the callback need not be thread-safe,
// and the other parts learn of a stop through bStopped.
void EquityGraphWorker(EquityGraphWorkerBlock& block, int nPart)
{
    const CComboEquityTable& table = *block.pTable;
    const int nHero = table.m_hero.nCount;
    const int nAll = nHero + table.m_villain.nCount;
    int nLastPercent = -1;
    if (nPart == 0 && block.pCallback) {
        // The first report comes before any work: the other parts may take every combination.
        double adEquity[2] = {0.0, 100.0};
        nLastPercent = 0;
        if (block.pCallback(block.pContext, 0, 0.0, adEquity) == 0)
            block.bStopped.store(true);
    }
    // fetch_add gives an index to one part only, so the slots are written without a lock. The stop
    // flag is read between combinations: one already under way is finished and kept, one just
    // taken is left unfaced. Relaxed order is enough because the flag passes on no other data.
    for (int n = block.nNext.fetch_add(1); n < nAll && !block.bStopped.load(std::memory_order_relaxed);
         n = block.nNext.fetch_add(1)) {
        GraphComboRecord& record = block.records[static_cast<size_t>(n)];
        const bool bFaced = n < nHero ? PairCombo(table, table.m_hero, table.m_villain, n, record)
                                      : PairCombo(table, table.m_villain, table.m_hero, n - nHero, record);
        block.abFaced[static_cast<size_t>(n)] = bFaced ? 1 : 0;
        if (nPart != 0 || !block.pCallback)
            continue;
        // Progress follows the index part 0 has just taken, not a count of finished work: index 37
        // of 200 reports 18. The wider type keeps n * 100 from overflowing.
        const int nPercent = static_cast<int>(static_cast<long long>(n) * 100 / nAll);
        if (nPercent == nLastPercent)
            continue;
        nLastPercent = nPercent;
        double adEquity[2] = {0.0, 100.0};
        if (bFaced) {
            // From index nHero on, the record is a villain combination, so the first value is then
            // the villain's equity.
            adEquity[0] = record.dEquity;
            adEquity[1] = 100.0 - adEquity[0];
        }
        if (block.pCallback(block.pContext, 0, nPercent, adEquity) == 0)
            block.bStopped.store(true);
    }
}

double EquityOfHeadsUp(const std::string& strRange, const std::string& strOpponent, bool& bFaced)
{
    EquityRanges ranges;
    ranges[0] = strRange;
    ranges[1] = strOpponent;
    double adEquity[2] = {}, adWin[2] = {}, adTie[2] = {};
    const int nResult = CalculateHeadsUpPreflopEquity(ranges, adEquity, adWin, adTie, nullptr, nullptr, 2);
    // A nonzero result, or a win share that is NaN or negative, means there was no valid matchup;
    // PreflopSide then adds no record.
    bFaced = nResult == 0 && !std::isnan(adWin[0]) && adWin[0] >= 0.0;
    return adEquity[0];
}

// Records of one side's combination text against the other range; false when stopped.
bool PreflopSide(const std::string& strRange, const std::string& strOpponent, int nDecimals, void* pContext,
                 EquityProgressCallback pCallback, int nRecordsBefore, int nAll,
                 std::vector<GraphComboRecord>& results)
{
    const auto pItems = std::make_unique<std::string[]>(kMaxRangeItems);
    const auto pWeights = std::make_unique<double[]>(kMaxRangeItems);
    int nCount = 0;
    SplitRangeTextForm3(strRange, pItems.get(), pWeights.get(), nCount, nDecimals, RangeKeyword());
    for (int i = 0; i < nCount; ++i) {
        bool bFaced = false;
        double adEquity[2] = {EquityOfHeadsUp(pItems[i], strOpponent, bFaced), 0.0};
        adEquity[1] = 100.0 - adEquity[0];
        if (bFaced)
            results.push_back(GraphComboRecord{adEquity[0], pWeights[i], pItems[i], 0.0});
        // Counts records, not items tried, so unfaced combinations can leave the last percentage
        // below 100. With 6 hero records and nAll 18, the third villain record gives 9 * 100 / 18
        // = 50.
        const int nRecords = nRecordsBefore + static_cast<int>(results.size());
        const int nPercent = nAll > 0 ? nRecords * 100 / nAll : 100;
        if (pCallback && pCallback(pContext, 0, nPercent, adEquity) == 0)
            return false;
    }
    return true;
}

int CountRangeCombos(const std::string& strRange)
{
    CHandRangeBase range(RangeKeyword());
    // No rankings are needed because the callers pass texts whose percentage tokens are already
    // resolved.
    range.SetText(strRange, kNoRankings);
    return range.CountCombos();
}

double WeightedRangeCombos(const std::string& strRange)
{
    CHandRangeBase range(RangeKeyword());
    range.SetText(strRange, kNoRankings);
    return range.GetWeightedComboCount();
}

} // namespace

bool CalculateEquityGraphTable(const std::string& strHero, const std::string& strVillain,
                               const std::string& strBoard, const std::string& strDead, void* pContext,
                               EquityProgressCallback pCallback, EquityGraphCurves& curves)
{
    curves.hero.clear();
    curves.villain.clear();
    CardMask dead;
    CardsTextToMask(strDead, dead);
    const int nParts = std::max(GetEquityPartCount(), 1);
    const ComboEquityTableLease pTable = LeaseComboEquityTable();
    // The board and both sides must be in the table before BuildRunouts, which prepares their
    // values on the runouts.
    CardsTextToMask(strBoard, pTable->m_board);
    AddRangeCombos(*pTable, pTable->m_hero, strHero);
    AddRangeCombos(*pTable, pTable->m_villain, strVillain);
    // A board that gives no runouts ends here with empty curves, without a callback, and counts as
    // completed rather than stopped.
    if (pTable->BuildRunouts(dead, nParts) < 0)
        return true;

    EquityGraphWorkerBlock block;
    block.pTable = pTable.get();
    block.pContext = pContext;
    block.pCallback = pCallback;
    const int nHero = pTable->m_hero.nCount;
    const size_t nAll = static_cast<size_t>(nHero + pTable->m_villain.nCount);
    // Sized before the threads start: the parts hold references into these vectors, which a later
    // resize would invalidate.
    block.records.resize(nAll);
    block.abFaced.assign(nAll, 0);
    // Part 0, on this thread, reports progress and may stop the others.
    CPartThreads threads(nParts);
    threads.Run([&](int nPart) { EquityGraphWorker(block, nPart); });

    // Walking the slots by index puts the records in combination order, whichever part computed
    // them.
    for (size_t n = 0; n < nAll; ++n)
        if (block.abFaced[n])
            (static_cast<int>(n) < nHero ? curves.hero : curves.villain).push_back(block.records[n]);
    double adEquity[2] = {0.0, 100.0};
    // Sent after a stopped run as well, with fixed equities, so the values are no result.
    if (pCallback)
        pCallback(pContext, 0, 100.0, adEquity);
    return !block.bStopped.load();
}

bool CalculatePreflopGraphCurves(const std::string& strHeroText, const std::string& strVillainText,
                                 int nDecimals, const RankingChoice& ranking, void* pContext,
                                 EquityProgressCallback pCallback, EquityGraphCurves& curves)
{
    // The engine and the progress count read no rankings: percentage tokens go on as their classes.
    const std::string strHero = ResolvePercentageTokens(strHeroText, ranking, RangeKeyword());
    const std::string strVillain = ResolvePercentageTokens(strVillainText, ranking, RangeKeyword());
    curves.hero.clear();
    curves.villain.clear();
    const int nAll = CountRangeCombos(strHero) + CountRangeCombos(strVillain);
    // The && matters twice: a stop in the hero's pass skips the villain's, and curves.hero is
    // complete before its size is read as the progress offset.
    const bool bCompleted =
        PreflopSide(strHero, strVillain, nDecimals, pContext, pCallback, 0, nAll, curves.hero) &&
        PreflopSide(strVillain, strHero, nDecimals, pContext, pCallback, static_cast<int>(curves.hero.size()),
                    nAll, curves.villain);
    if (!bCompleted) {
        curves.hero.clear();
        curves.villain.clear();
    }
    return bCompleted;
}

CurrentStreetGraph CalculateCurrentStreetGraph(const std::string& strHeroText,
                                               const std::string& strVillainText, const std::string& strBoard,
                                               const std::string& strDead, int nDecimals,
                                               const RankingChoice& ranking, void* pContext,
                                               EquityProgressCallback pCallback)
{
    // The parts read no rankings: percentage tokens go on as the classes they select.
    const std::string strHero = ResolvePercentageTokens(strHeroText, ranking, RangeKeyword());
    const std::string strVillain = ResolvePercentageTokens(strVillainText, ranking, RangeKeyword());
    CurrentStreetGraph graph;
    CardMask board;
    const int nBoardCards = CardsTextToMask(strBoard, board);
    if (nBoardCards >= 3 && nBoardCards <= 5) {
        graph.bCompleted = CalculateEquityGraphTable(strHero, strVillain, strBoard, strDead, pContext,
                                                     pCallback, graph.curves);
        // On a board the heading counts records, each as one whatever its weight; preflop it uses
        // the weighted count of the whole range.
        graph.dHeroCombos = static_cast<double>(graph.curves.hero.size());
        graph.dVillainCombos = static_cast<double>(graph.curves.villain.size());
    } else {
        graph.strRefusedTable = DescribeRefusedPreflopTable(EquityStreetRiver);
        // Returns before any calculation, with empty curves and bCompleted still false, so callers
        // need strRefusedTable to tell this from a stop.
        if (!graph.strRefusedTable.empty())
            return graph;
        graph.dHeroCombos = WeightedRangeCombos(strHero);
        graph.dVillainCombos = WeightedRangeCombos(strVillain);
        graph.bCompleted = CalculatePreflopGraphCurves(strHero, strVillain, nDecimals, kNoRankings, pContext,
                                                       pCallback, graph.curves);
    }
    // Also reached after a stop, so a partly gathered board graph is sorted and summed too.
    SortGraphRecords(graph.curves.hero);
    SortGraphRecords(graph.curves.villain);
    FillCumulativeWeights(graph.curves.hero);
    FillCumulativeWeights(graph.curves.villain);
    return graph;
}

void SortGraphRecords(std::vector<GraphComboRecord>& records)
{
    std::stable_sort(
        records.begin(), records.end(),
        [](const GraphComboRecord& a, const GraphComboRecord& b) { return a.dEquity > b.dEquity; });
}

void FillCumulativeWeights(std::vector<GraphComboRecord>& records)
{
    double dSum = 0.0;
    for (GraphComboRecord& record : records) {
        // Stored before adding the record's own weight: weights 100, 50, 100 give 0, 100, 150, the
        // point where each record starts along the curve.
        record.dCumulativeWeight = dSum;
        dSum += record.dWeight;
    }
}

// nDecimals shapes only the weight prefix; the equity is formatted with 2 regardless.
std::array<std::string, 3> FormatGraphListRow(int nRank, const GraphComboRecord& record, int nDecimals)
{
    std::string strLabel = record.strLabel;
    if (record.dWeight < 100.0)
        strLabel = FormatDouble(record.dWeight, nDecimals) + ": " + record.strLabel;
    return {std::to_string(nRank), strLabel, FormatDouble(record.dEquity, 2) + "%"};
}

std::string FormatHeroHeading(double dCombos)
{
    return "Hero range: " + FormatDouble(dCombos, 2) + " combos";
}

std::string FormatVillainHeading(double dCombos)
{
    return "Villain range: " + FormatDouble(dCombos, 2) + " combos";
}
