#include "app/model/EquityGraphCalculation.h"

#include "common/Formatting.h"
#include "core/cards/EngineCards.h"
#include "core/engine/HeadsUpPreflopEquity.h"
#include "core/engine/PartThreads.h"
#include "core/engine/RangeCombos.h"
#include "core/range/HandRangeBase.h"
#include "core/range/RangeTextCombos.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>

namespace {

const std::string& RangeKeyword()
{
    static const std::string s_strRandom = "random";
    const std::string& strKeyword = GetEquityEngine().GetKeyword();
    return strKeyword.empty() ? s_strRandom : strKeyword;
}

void AddRangeCombos(CComboEquityTable& table, ComboEquitySide& side, const std::string& strRange)
{
    for (const RangeCombo& combo : ListRangeCombos(strRange, RangeKeyword()))
        table.AddCombo(side, CardMaskOf(combo.nCard1) | CardMaskOf(combo.nCard2), combo.dWeight);
}

// One part of the pairing.
struct EquityGraphWorkerBlock
{
    const CComboEquityTable* pTable = nullptr;
    std::atomic<int>* pRunning = nullptr;  // one flag per part
    std::atomic<bool>* pStopped = nullptr; // set by a stop request from the callback
    int nParts = 1;
    int nPart = 0;
    void* pContext = nullptr;
    EquityProgressCallback pCallback = nullptr;
    int nLastPercent = -1;
    std::vector<GraphComboRecord> results1;
    std::vector<GraphComboRecord> results2;
};

void StopAllParts(EquityGraphWorkerBlock& block)
{
    block.pStopped->store(true);
    for (int p = 0; p < block.nParts; ++p)
        block.pRunning[p].store(0, std::memory_order_relaxed);
}

// Equity of every combination a of `side` taken by this part against the whole `other` side; false when
// the part was stopped.
bool PairSide(EquityGraphWorkerBlock& block, const ComboEquitySide& side, const ComboEquitySide& other,
              int nDoneBefore, int nAll, std::vector<GraphComboRecord>& results)
{
    const CComboEquityTable& table = *block.pTable;
    const int nRunouts = table.GetRunoutCount();
    std::atomic<int>& running = block.pRunning[block.nPart];
    for (int a = block.nPart; a < side.nCount; a += block.nParts) {
        const CardMask mine = side.masks[static_cast<size_t>(a)];
        const uint32_t* pMine = table.ValuesOf(side, a);
        double dWin = 0.0, dTie = 0.0, dTotal = 0.0;
        for (int v = 0; v < other.nCount; ++v) {
            if (running.load(std::memory_order_relaxed) == 0)
                return false;
            if (mine.Overlaps(other.masks[static_cast<size_t>(v)]))
                continue;
            const RunoutOutcomes outcomes = CompareRunoutValues(pMine, table.ValuesOf(other, v), nRunouts);
            const double w =
                side.weights[static_cast<size_t>(a)] * other.weights[static_cast<size_t>(v)] / 10000.0;
            dWin += w * outcomes.nWins;
            dTie += w * outcomes.nTies / 2.0;
            dTotal += w * (outcomes.nWins + outcomes.nLosses + outcomes.nTies);
        }
        double adEquity[2] = {0.0, 100.0};
        if (dTotal > 0) {
            adEquity[0] = dWin * 100.0 / dTotal + dTie * 100.0 / dTotal;
            adEquity[1] = 100.0 - adEquity[0];
            results.push_back(GraphComboRecord{adEquity[0], side.weights[static_cast<size_t>(a)],
                                               side.labels[static_cast<size_t>(a)], 0.0});
        }
        if (block.nPart == 0 && block.pCallback) {
            const int nPercent = static_cast<int>(static_cast<long long>(nDoneBefore + a) * 100 / nAll);
            if (nPercent != block.nLastPercent) {
                block.nLastPercent = nPercent;
                if (block.pCallback(block.pContext, 0, nPercent, adEquity) == 0) {
                    StopAllParts(block);
                    return false;
                }
            }
        }
    }
    return true;
}

void EquityGraphWorker(EquityGraphWorkerBlock& block)
{
    const CComboEquityTable& table = *block.pTable;
    const int nAll = table.m_hero.nCount + table.m_villain.nCount;
    if (PairSide(block, table.m_hero, table.m_villain, 0, nAll, block.results1))
        PairSide(block, table.m_villain, table.m_hero, table.m_hero.nCount, nAll, block.results2);
    block.pRunning[block.nPart].store(0, std::memory_order_relaxed);
}

double EquityOfHeadsUp(const std::string& strRange, const std::string& strOpponent, bool& bFaced)
{
    EquityRanges ranges;
    ranges[0] = strRange;
    ranges[1] = strOpponent;
    double adEquity[2] = {}, adWin[2] = {}, adTie[2] = {};
    const int nResult = CalculateHeadsUpPreflopEquity(ranges, adEquity, adWin, adTie, nullptr, nullptr, 2);
    bFaced = nResult == 0 && !std::isnan(adWin[0]) && adWin[0] >= 0.0;
    return adEquity[0];
}

// Records of one side's combination text against the other range; false when stopped.
bool PreflopSide(const std::string& strRange, const std::string& strOpponent, void* pContext,
                 EquityProgressCallback pCallback, int nRecordsBefore, int nAll,
                 std::vector<GraphComboRecord>& results)
{
    const auto pItems = std::make_unique<std::string[]>(kMaxRangeItems);
    const auto pWeights = std::make_unique<double[]>(kMaxRangeItems);
    int nCount = 0;
    SplitRangeTextForm3(strRange, pItems.get(), pWeights.get(), nCount, RangeKeyword());
    for (int i = 0; i < nCount; ++i) {
        bool bFaced = false;
        double adEquity[2] = {EquityOfHeadsUp(pItems[i], strOpponent, bFaced), 0.0};
        adEquity[1] = 100.0 - adEquity[0];
        if (bFaced)
            results.push_back(GraphComboRecord{adEquity[0], pWeights[i], pItems[i], 0.0});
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
    range.SetText(strRange);
    return range.CountCombos();
}

double WeightedRangeCombos(const std::string& strRange)
{
    CHandRangeBase range(RangeKeyword());
    range.SetText(strRange);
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
    CardsTextToMask(strBoard, pTable->m_board);
    AddRangeCombos(*pTable, pTable->m_hero, strHero);
    AddRangeCombos(*pTable, pTable->m_villain, strVillain);
    if (pTable->BuildRunouts(dead, nParts) < 0)
        return true;

    const auto pRunning = std::make_unique<std::atomic<int>[]>(static_cast<size_t>(nParts));
    std::atomic<bool> bStopped{false};
    std::vector<EquityGraphWorkerBlock> blocks(static_cast<size_t>(nParts));
    for (int p = 0; p < nParts; ++p) {
        EquityGraphWorkerBlock& block = blocks[static_cast<size_t>(p)];
        pRunning[p].store(0);
        block.pTable = pTable.get();
        block.pRunning = pRunning.get();
        block.pStopped = &bStopped;
        block.nParts = nParts;
        block.nPart = p;
        block.pContext = pContext;
        block.pCallback = pCallback;
        pRunning[p].store(1);
    }
    // Part 0, on this thread, reports progress and may stop the others.
    CPartThreads threads(nParts);
    threads.Run([&](int nPart) { EquityGraphWorker(blocks[static_cast<size_t>(nPart)]); });

    for (const EquityGraphWorkerBlock& block : blocks) {
        curves.hero.insert(curves.hero.end(), block.results1.begin(), block.results1.end());
        curves.villain.insert(curves.villain.end(), block.results2.begin(), block.results2.end());
    }
    double adEquity[2] = {0.0, 100.0};
    if (pCallback)
        pCallback(pContext, 0, 100.0, adEquity);
    return !bStopped.load();
}

bool CalculatePreflopGraphCurves(const std::string& strHero, const std::string& strVillain, void* pContext,
                                 EquityProgressCallback pCallback, EquityGraphCurves& curves)
{
    curves.hero.clear();
    curves.villain.clear();
    const int nAll = CountRangeCombos(strHero) + CountRangeCombos(strVillain);
    const bool bCompleted = PreflopSide(strHero, strVillain, pContext, pCallback, 0, nAll, curves.hero) &&
                            PreflopSide(strVillain, strHero, pContext, pCallback,
                                        static_cast<int>(curves.hero.size()), nAll, curves.villain);
    if (!bCompleted) {
        curves.hero.clear();
        curves.villain.clear();
    }
    return bCompleted;
}

CurrentStreetGraph CalculateCurrentStreetGraph(const std::string& strHero, const std::string& strVillain,
                                               const std::string& strBoard, const std::string& strDead,
                                               void* pContext, EquityProgressCallback pCallback)
{
    CurrentStreetGraph graph;
    CardMask board;
    const int nBoardCards = CardsTextToMask(strBoard, board);
    if (nBoardCards >= 3 && nBoardCards <= 5) {
        graph.bCompleted = CalculateEquityGraphTable(strHero, strVillain, strBoard, strDead, pContext,
                                                     pCallback, graph.curves);
        graph.dHeroCombos = static_cast<double>(graph.curves.hero.size());
        graph.dVillainCombos = static_cast<double>(graph.curves.villain.size());
    } else {
        graph.dHeroCombos = WeightedRangeCombos(strHero);
        graph.dVillainCombos = WeightedRangeCombos(strVillain);
        graph.bCompleted =
            CalculatePreflopGraphCurves(strHero, strVillain, pContext, pCallback, graph.curves);
    }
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
        record.dCumulativeWeight = dSum;
        dSum += record.dWeight;
    }
}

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
