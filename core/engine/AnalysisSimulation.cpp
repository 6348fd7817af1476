// The three sampling routines of AnalysisEquity.h that run until their callback stops them.

#include "core/engine/AnalysisEquity.h"

#include "core/cards/CardConversion.h"
#include "core/cards/EngineCards.h"
#include "core/engine/DealSampler.h"
#include "core/engine/EngineText.h"

namespace {

constexpr uint64_t kScenarioReportStep = 2000;
constexpr uint64_t kHeatMapReportStep = 1024;
constexpr int kHeatMapBoardsPerDraw = 100;
constexpr int kGroupTrialsPerPass = 30000;

// Cells of the heat map, one per combination slot ((r1 x 13 + r2) x 4 + s1) x 4 + s2 of the range model.
constexpr int kHeatMapCells = kRankCount * kRankCount * kSuitCount * kSuitCount;

// Board and dead cards of a routine's texts.
struct KnownCards
{
    CardMask board;
    CardMask dead;
    int nBoardCards = 0;
    bool bValid = false; // no card given twice, none both on the board and dead

    KnownCards(const std::string& strBoard, const std::string& strDead)
    {
        nBoardCards = CardsTextToMask(strBoard, board);
        const int nDeadCards = CardsTextToMask(strDead, dead);
        bValid = nBoardCards == CountMaskCards(board) && nDeadCards == CountMaskCards(dead) &&
                 !board.Overlaps(dead);
    }
    CardMask Known() const { return board | dead; }
};

// The dealable combinations of ranges[nFirst .. nFirst + nCount - 1]; false when one has none.
bool ListPlayers(const EquityRanges& ranges, int nFirst, int nCount, CardMask known,
                 std::vector<DealableComboList>& lists)
{
    lists.clear();
    for (int i = nFirst; i < nFirst + nCount; ++i) {
        lists.push_back(ListDealableCombos(ranges[i], known, GetEquityEngine().GetKeyword()));
        if (lists.back().empty())
            return false;
    }
    return true;
}

struct ScenarioState
{
    const std::string* pText = nullptr;
    CardMask board;
    CardMask known;
    HandKey nBoardKey = 0;
    int nToCome = 0;
    bool bDealable = false;
    SamplerSums sums; // player 1's
};

} // namespace

int SimulateScenarioEquity(const std::vector<std::string>& scenarios, int nPlayers,
                           const EquityRanges& ranges, const std::string& strBoard,
                           const std::string& strDead, int nTrialLimit, void* pContext,
                           ScenarioProgressCallback pCallback)
{
    // Only the callback ends the run; without one it would never end.
    if (!pCallback || nPlayers < 1 || nPlayers > kMaxEquityPlayers)
        return -9;
    pCallback(pContext, 1, std::string(), 0.0);
    if (scenarios.empty())
        return 0;
    SeedSamplingRun();

    const KnownCards cards(strBoard, strDead);
    const CardMask known = cards.Known();
    std::vector<DealableComboList> lists;
    const bool bPlayersDealable = cards.bValid && ListPlayers(ranges, 0, nPlayers, known, lists);
    SamplerTrial trial(known, nPlayers);
    trial.SetLists(lists, 0);

    std::vector<ScenarioState> states(scenarios.size());
    for (size_t s = 0; s < scenarios.size(); ++s) {
        ScenarioState& state = states[s];
        state.pText = &scenarios[s];
        CardMask added;
        const int nAdded = CardsTextToMask(scenarios[s], added);
        state.board = cards.board | added;
        state.known = known | added;
        state.nBoardKey = MaskKey(state.board);
        state.nToCome = SamplerCardsToCome(EquityStreetRiver, cards.nBoardCards + nAdded);
        state.bDealable = bPlayersDealable && nAdded == CountMaskCards(added) && !added.Overlaps(known) &&
                          SamplerHasRoom(state.known, nPlayers, state.nToCome);
    }

    RandomLease rng;
    auto next128 = [&rng] { return rng.Next128(); };
    uint64_t nDrawn = 0;
    uint64_t nThreshold = kScenarioReportStep;
    for (;;) {
        for (ScenarioState& state : states) {
            ++nDrawn;
            if (!state.bDealable)
                continue;
            CardMask used = state.known;
            if (!trial.DrawHands(used, next128))
                continue;
            trial.Showdown(used, state.board, state.nBoardKey, state.nToCome, next128);
            state.sums.Credit(trial, 1);
        }
        if (nDrawn < nThreshold)
            continue;
        nThreshold += kScenarioReportStep;
        rng.Return();
        for (const ScenarioState& state : states) {
            const double dEquity =
                state.sums.dTotal > 0.0 ? 100.0 * state.sums.adEquity[0] / state.sums.dTotal : -1.0;
            if (pCallback(pContext, 0, *state.pText, dEquity) == 0)
                return 0;
        }
    }
}

int CalculateHeatMapEquities(int nCount, const int* pR1, const int* pR2, const int* pS1, const int* pS2,
                             int nPlayers, const EquityRanges& ranges, const std::string& strBoard,
                             const std::string& strDead, void* pContext, HeatMapProgressCallback pCallback,
                             int nStreet)
{
    if (!pCallback || nCount < 0 || nPlayers < 1 || nPlayers > kMaxEquityPlayers ||
        (nCount > 0 && (!pR1 || !pR2 || !pS1 || !pS2)))
        return -9;
    pCallback(pContext, 1, 0, 0, 0, 0, 0.0, 0.0, 0.0, 0.0);
    if (nCount == 0)
        return 0;
    SeedSamplingRun();

    const KnownCards cards(KeepStreetBoard(strBoard, nStreet), strDead);
    const CardMask known = cards.Known();
    const int nToCome = SamplerCardsToCome(nStreet, cards.nBoardCards);
    std::vector<DealableComboList> lists;
    const bool bVillainsDealable = cards.bValid && nToCome >= 0 &&
                                   ListPlayers(ranges, 1, nPlayers - 1, known, lists) &&
                                   SamplerHasRoom(known, nPlayers, nToCome);
    SamplerTrial trial(known, nPlayers);
    trial.SetLists(lists, 1);

    // Per hero: its hand and its cell (the combination slot), -1 when the cards cannot form a hand.
    struct Hero
    {
        DealableCombo combo;
        int nSlot = -1;
        bool bDealable = false;
    };
    std::vector<Hero> heroes(nCount);
    for (int i = 0; i < nCount; ++i) {
        const int nCard1 = RangeCardToEngineCard(pR1[i], pS1[i]);
        const int nCard2 = RangeCardToEngineCard(pR2[i], pS2[i]);
        if (nCard1 < 0 || nCard2 < 0 || nCard1 == nCard2)
            continue;
        Hero& hero = heroes[i];
        hero.nSlot = ComboSlot(pR1[i], pS1[i], pR2[i], pS2[i]);
        hero.combo.mask = g_aCardMasks[nCard1] | g_aCardMasks[nCard2];
        hero.combo.nKey = CardKey(nCard1) + CardKey(nCard2);
        hero.combo.dWeight = 1.0;
        hero.combo.nCard1 = nCard1;
        hero.combo.nCard2 = nCard2;
        hero.bDealable = bVillainsDealable && !hero.combo.mask.Overlaps(known);
    }
    std::vector<SamplerSums> cells(kHeatMapCells); // hero's sums per combination slot

    const HandKey nBoardKey = MaskKey(cards.board);
    RandomLease rng;
    auto next128 = [&rng] { return rng.Next128(); };
    uint64_t nDraws = 0;
    uint64_t nThreshold = kHeatMapReportStep;
    for (;;) {
        for (const Hero& hero : heroes) {
            ++nDraws;
            if (!hero.bDealable)
                continue;
            CardMask used = known | hero.combo.mask;
            trial.apDrawn[0] = &hero.combo;
            if (!trial.DrawHands(used, next128, 1))
                continue;
            SamplerSums& cell = cells[hero.nSlot];
            for (int b = 0; b < kHeatMapBoardsPerDraw; ++b) {
                trial.Showdown(used, cards.board, nBoardKey, nToCome, next128);
                cell.Credit(trial, 1);
            }
        }
        if (nDraws < nThreshold)
            continue;
        nThreshold += kHeatMapReportStep;
        for (int k = 0; k < nCount; ++k) {
            const int i = static_cast<int>(ScaleRandom(rng.Next32(), static_cast<uint32_t>(nCount)));
            const SamplerSums cell = heroes[i].nSlot >= 0 ? cells[heroes[i].nSlot] : SamplerSums{};
            rng.Return();
            if (pCallback(pContext, 0, pR1[i], pR2[i], pS1[i], pS2[i], cell.adEquity[0], cell.adWin[0],
                          cell.adTie[0], cell.dTotal) == 0)
                return 0;
        }
    }
}

int MonteCarloGroupEquities(const EquityRanges& playerRanges, int nOtherPlayers,
                            const std::vector<std::string>& groupRanges, const std::vector<int>& groupIds,
                            const std::string& strBoard, const std::string& strDead, void* pContext,
                            GroupProgressCallback pCallback, int nStreet)
{
    if (!pCallback || nOtherPlayers < 1 || nOtherPlayers >= kMaxEquityPlayers || groupRanges.empty() ||
        groupRanges.size() != groupIds.size())
        return -9;
    SeedSamplingRun();

    const KnownCards cards(KeepStreetBoard(strBoard, nStreet), strDead);
    const CardMask known = cards.Known();
    const int nToCome = SamplerCardsToCome(nStreet, cards.nBoardCards);
    const int nPlayers = nOtherPlayers + 1;
    std::vector<DealableComboList> others;
    if (!cards.bValid || !SamplerHasRoom(known, nPlayers, nToCome) ||
        !ListPlayers(playerRanges, 1, nOtherPlayers, known, others))
        return -9;
    std::vector<DealableComboList> groups;
    bool bAnyGroup = false;
    for (const std::string& strGroup : groupRanges) {
        groups.push_back(ListDealableCombos(strGroup, known, GetEquityEngine().GetKeyword()));
        bAnyGroup = bAnyGroup || !groups.back().empty();
    }
    if (!bAnyGroup)
        return -9;
    SamplerTrial trial(known, nPlayers);
    trial.SetLists(others, 1);

    std::vector<SamplerSums> sums(groups.size());
    const HandKey nBoardKey = MaskKey(cards.board);
    RandomLease rng;
    auto next32 = [&rng] { return rng.Next32(); };
    auto next128 = [&rng] { return rng.Next128(); };
    uint64_t nDrawn = 0;
    uint64_t nAccepted = 0;
    for (;;) {
        for (size_t g = 0; g < groups.size(); ++g) {
            SamplerSums& group = sums[g];
            if (!groups[g].empty()) {
                trial.apLists[0] = &groups[g];
                for (int t = 0; t < kGroupTrialsPerPass; ++t) {
                    ++nDrawn;
                    if (nAccepted == 0 && nDrawn > kSamplerTrialsBeforeGivingUp)
                        return -9;
                    CardMask used = known;
                    if (!trial.DrawHands(used, next128))
                        continue;
                    ++nAccepted;
                    trial.Showdown(used, cards.board, nBoardKey, nToCome, next32);
                    group.Credit(trial, 1);
                }
            }
            const double dScale = group.dTotal > 0.0 ? 100.0 / group.dTotal : 0.0;
            rng.Return();
            if (pCallback(pContext, 1, groupIds[g], group.adEquity[0] * dScale, group.adWin[0] * dScale,
                          group.adTie[0] * dScale) == 0)
                return 0;
        }
        if (pCallback(pContext, 0, 0, 0.0, 0.0, 0.0) == 0)
            return 0;
    }
}
