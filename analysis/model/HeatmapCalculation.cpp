#include "analysis/model/HeatmapCalculation.h"

#include "analysis/model/HeatmapModel.h"
#include "core/cards/CardConversion.h"
#include "core/cards/EngineCards.h"
#include "core/engine/AnalysisEquity.h"
#include "core/engine/ComboEquityTable.h"
#include "core/engine/EquityCalculation.h"
#include "core/engine/HeatMapEnumeration.h"
#include "core/engine/PartThreads.h"
#include "core/engine/PreflopEquities.h"
#include "core/range/HandRangeBase.h"
#include "core/range/PercentageTokens.h"

#include <algorithm>
#include <atomic>
#include <memory>

namespace {

// The exact multiway route: operations of CHeatMapEnumeration::EstimateWork one thread does in a second
// (measured, with room to spare), the time it may take when no limit is set, the steps whose values are
// written as it goes, and the total weight below which a hero combination counts as never dealt (the
// sweep's sums cancel to rounding noise there).
constexpr double kExactWorkPerThreadSecond = 300e6;
constexpr double kExactSecondsWithoutLimit = 10.0;
constexpr int kExactSteps = 20;
constexpr double kExactNoWeight = 1e-9;

// Hand values of one side's combinations, runout after runout, one combination after another; 0 where
// the combination cannot be dealt with the runout.
struct RunoutValues
{
    int nRunouts = 0;
    std::vector<uint32_t> values;

    const uint32_t* Of(size_t i) const { return values.data() + i * static_cast<size_t>(nRunouts); }
};

RunoutValues ValueCombos(const std::vector<HeatmapCombo>& combos, CardMask board, CardMask dead,
                         const std::vector<CardMask>& runouts, int nParts)
{
    RunoutValues table;
    table.nRunouts = static_cast<int>(runouts.size());
    table.values.assign(combos.size() * runouts.size(), 0u);
    std::vector<CardMask> masks;
    for (const HeatmapCombo& combo : combos)
        masks.push_back(combo.mask);
    ValueCombosOnRunouts(masks.data(), static_cast<int>(masks.size()), board, dead, runouts.data(),
                         table.nRunouts, table.values.data(), nParts);
    return table;
}

// Whether every range can be dealt a combination, no two sharing a card nor one of the known cards. A
// range with more combinations than the others' cards can block (each card is in 51 of them) is always
// dealt last and drops out; the rest are searched narrowest first, so that a clash of two narrow ranges
// shows at once whatever their order. The search gives up after kDealSteps tries and then counts the
// ranges as dealable (the sampling route then ends a run that never deals).
constexpr int kDealSteps = 200000;

bool SearchDeal(const std::vector<std::vector<CardMask>>& ranges, size_t nPlayer, CardMask taken, int& nSteps)
{
    if (nPlayer >= ranges.size())
        return true;
    for (const CardMask& mask : ranges[nPlayer]) {
        if (--nSteps < 0)
            return true;
        if (!mask.Overlaps(taken) && SearchDeal(ranges, nPlayer + 1, taken | mask, nSteps))
            return true;
    }
    return false;
}

bool CanDealTogether(const std::vector<std::vector<HeatmapCombo>>& ranges, CardMask known)
{
    const size_t nBlockable = 2 * 51 * (ranges.empty() ? 0 : ranges.size() - 1);
    std::vector<std::vector<CardMask>> narrow;
    for (const std::vector<HeatmapCombo>& range : ranges) {
        std::vector<CardMask> masks;
        for (const HeatmapCombo& combo : range)
            if (!combo.mask.Overlaps(known))
                masks.push_back(combo.mask);
        if (masks.size() <= nBlockable)
            narrow.push_back(std::move(masks));
    }
    std::sort(
        narrow.begin(), narrow.end(),
        [](const std::vector<CardMask>& a, const std::vector<CardMask>& b) { return a.size() < b.size(); });
    int nSteps = kDealSteps;
    return SearchDeal(narrow, 0, known, nSteps);
}

// Reports of the sampling route after which a run that has dealt no hand at all ends, per hero
// combination: each hero has then drawn about 100 times 1024 times (the engine's own limit for a draw
// that never succeeds).
constexpr int kUndealtRoundsBeforeGivingUp = 100;

// What every worker of the threaded route reads; nothing in it changes while they run.
struct HeatmapWorkTable
{
    std::vector<HeatmapCombo> hero;
    std::vector<HeatmapCombo> villain;
    RunoutValues heroValues;
    RunoutValues villainValues;
};

const char* const kPlayersNotDealable =
    "The players' ranges cannot be dealt together with the board and dead cards.";
const char* const kOpponentsNotDealable =
    "The opponents' ranges cannot be dealt together with the board and dead cards.";

int CountPlayers(const EquityRanges& ranges)
{
    return static_cast<int>(
        std::count_if(ranges.begin(), ranges.end(), [](const std::string& s) { return !s.empty(); }));
}

bool HasCards(std::string strText)
{
    std::erase(strText, ' ');
    return !strText.empty();
}

} // namespace

std::function<void()> MakeHeatmapFollowHook(std::function<void()> draw, std::function<void()> pump)
{
    return [draw = std::move(draw), pump = std::move(pump), tPumped = GetTimeStamp(), tDrawn = GetTimeStamp(),
            nGapMs = kHeatmapDrawMs]() mutable {
        const TimeStamp tNow = GetTimeStamp();
        if (GetElapsedMilliseconds(tNow, tPumped) < kHeatmapPumpMs)
            return;
        tPumped = tNow;
        if (GetElapsedMilliseconds(tNow, tDrawn) >= nGapMs) {
            draw();
            tDrawn = GetTimeStamp();
            nGapMs = std::max(kHeatmapDrawMs, kHeatmapDrawSpacing * GetElapsedMilliseconds(tDrawn, tNow));
        }
        pump();
    };
}

HeatmapRoute ChooseHeatmapRoute(int nPlayers, int nBoardCards, bool bDeadCards, bool bSingleCombos)
{
    if (nPlayers < 1 || nBoardCards > 5)
        return HeatmapRoute::None;
    if (nPlayers == 2) {
        if (nBoardCards == 0)
            return bDeadCards ? HeatmapRoute::MonteCarlo : HeatmapRoute::Lookup;
        return nBoardCards >= 3 ? HeatmapRoute::Threaded : HeatmapRoute::MonteCarlo;
    }
    if (nPlayers == 1 && nBoardCards == 0 && !bDeadCards && !bSingleCombos)
        return HeatmapRoute::None;
    return HeatmapRoute::MonteCarlo;
}

std::string CutBoardToStreet(const std::string& strBoard, int nStreet)
{
    if (nStreet == EquityStreetFlop)
        return strBoard.substr(0, 6);
    if (nStreet == EquityStreetTurn)
        return strBoard.substr(0, 8);
    return strBoard;
}

std::vector<HeatmapCombo> ExpandRangeToCombos(const std::string& strText, const std::string& strKeyword)
{
    CHandRangeBase range(strKeyword);
    range.SetText(strText, kNoRankings);
    std::vector<HeatmapCombo> combos;
    for (int r1 = 0; r1 < kRankCount; ++r1)
        for (int r2 = 0; r2 < kRankCount; ++r2)
            for (int s1 = 0; s1 < kSuitCount; ++s1)
                for (int s2 = 0; s2 < kSuitCount; ++s2) {
                    if (!IsValidSlotCombo(r1, s1, r2, s2) || !range.GetComboFlag(r1, s1, r2, s2))
                        continue;
                    HeatmapCombo combo{r1, s1, r2, s2, CardMask{}, range.GetComboWeight(r1, s1, r2, s2)};
                    combo.mask = RangeHandMask(r1, s1, r2, s2);
                    combos.push_back(combo);
                }
    return combos;
}

CHeatmapCalculation::CHeatmapCalculation(CHeatmapModel& model)
    : m_model(model), m_nThreads(CountAvailableProcessors())
{
}

void CHeatmapCalculation::SetThreadCount(int nThreads)
{
    m_nThreads = std::max(nThreads, 1);
}

void CHeatmapCalculation::SetPlayability(const HeatmapPlayability& playability)
{
    std::lock_guard lock(m_mutexPlayability);
    m_playability = playability;
}

HeatmapPlayability CHeatmapCalculation::GetPlayability() const
{
    std::lock_guard lock(m_mutexPlayability);
    return m_playability;
}

void CHeatmapCalculation::Pump()
{
    if (m_pump)
        m_pump();
}

void CHeatmapCalculation::WriteResult(const HeatmapCombo& combo, double dEquity, double dWin, double dTie)
{
    double dPlayEquity;
    {
        std::lock_guard lock(m_mutexPlayability);
        dPlayEquity = m_playability.Apply(combo.r1, combo.r2, dEquity);
    }
    m_model.SetComboValues(combo.r1, combo.r2, dEquity, dWin, dTie, dPlayEquity, 1, combo.s1, combo.s2);
}

HeatmapRunEnd CHeatmapCalculation::Calculate(const HeatmapInput& given)
{
    if (m_bBusy)
        return HeatmapRunEnd::Busy;
    // The parts and the engine read no rankings: percentage tokens go on as the classes they select.
    HeatmapInput input = given;
    for (std::string& strRange : input.astrRanges)
        strRange = ResolvePercentageTokens(strRange, given.ranking, given.strKeyword);
    m_bBusy = true;
    m_bStop.store(false);
    m_model.ResetValues();

    const int nPlayers = CountPlayers(input.astrRanges);
    const std::string strBoard = CutBoardToStreet(input.strBoard, input.nStreet);
    CardMask board;
    const int nBoardCards = CardsTextToMask(strBoard, board);
    bool bSingleCombos = false;
    for (size_t i = 1; i < input.astrRanges.size(); ++i) {
        CHandRangeBase range(input.strKeyword);
        range.SetText(input.astrRanges[i], kNoRankings);
        bSingleCombos = bSingleCombos || range.HasSingleCombos();
    }
    const bool bDead = HasCards(input.strDead);
    CardMask dead;
    CardsTextToMask(input.strDead, dead);
    m_strNothingReason = FindNothingReason(input, nPlayers, nBoardCards, board | dead, bDead, bSingleCombos);
    m_lastRoute = m_strNothingReason.empty() ? ChooseHeatmapRoute(nPlayers, nBoardCards, bDead, bSingleCombos)
                                             : HeatmapRoute::None;
    if (m_lastRoute == HeatmapRoute::Lookup) {
        // Every class would stay without a figure: a table the program refused is named instead.
        m_strNothingReason = DescribeRefusedPreflopTable(input.nStreet);
        if (!m_strNothingReason.empty())
            m_lastRoute = HeatmapRoute::None;
    }

    HeatmapRunEnd end = HeatmapRunEnd::Nothing;
    switch (m_lastRoute) {
    case HeatmapRoute::Lookup:
        end = RunLookup(input);
        break;
    case HeatmapRoute::Threaded:
        end = RunThreaded(input, strBoard);
        break;
    case HeatmapRoute::MonteCarlo: {
        const std::vector<HeatmapCombo> heroes =
            nPlayers >= 3 ? ExpandRangeToCombos(input.astrRanges[0], input.strKeyword)
                          : std::vector<HeatmapCombo>{};
        std::vector<CardMask> masks;
        for (const HeatmapCombo& hero : heroes)
            masks.push_back(hero.mask);
        CHeatMapEnumeration enumeration;
        if (nPlayers >= 3 &&
            enumeration.Prepare(masks, nPlayers, input.astrRanges, strBoard, input.strDead, input.nStreet,
                                input.strKeyword) &&
            ExactIsCheaper(enumeration)) {
            m_lastRoute = HeatmapRoute::Exact;
            end = RunExact(enumeration, heroes);
        } else {
            end = RunMonteCarlo(input, strBoard, nPlayers);
        }
        break;
    }
    case HeatmapRoute::Exact:
    case HeatmapRoute::None:
        break;
    }
    if (nBoardCards == 0 && !bDead && nPlayers >= 3)
        WriteClassMeans();
    m_bBusy = false;
    return end;
}

std::string CHeatmapCalculation::FindNothingReason(const HeatmapInput& input, int nPlayers, int nBoardCards,
                                                   CardMask known, bool bDead, bool bSingleCombos) const
{
    if (nBoardCards > 5)
        return "The board holds more than five cards.";
    if (input.astrRanges[0].empty())
        return "The hero has no range.";
    const auto hasDealableHand = [&](const std::string& strRange) {
        const std::vector<HeatmapCombo> combos = ExpandRangeToCombos(strRange, input.strKeyword);
        return std::any_of(combos.begin(), combos.end(),
                           [&](const HeatmapCombo& combo) { return !combo.mask.Overlaps(known); });
    };
    if (!hasDealableHand(input.astrRanges[0]))
        return "No hand of the hero's range can be dealt with the board and dead cards.";
    for (int i = 1; i < nPlayers && i < kMaxEquityPlayers; ++i)
        if (!hasDealableHand(input.astrRanges[static_cast<size_t>(i)]))
            return "No hand of the range of opponent " + std::to_string(i) +
                   " can be dealt with the board and dead cards.";
    // Each range alone can be dealt; together the players may still need the same cards.
    std::vector<std::vector<HeatmapCombo>> ranges;
    for (int i = 0; i < nPlayers && i < kMaxEquityPlayers; ++i)
        ranges.push_back(ExpandRangeToCombos(input.astrRanges[static_cast<size_t>(i)], input.strKeyword));
    if (!CanDealTogether({ranges.begin() + 1, ranges.end()}, known))
        return kOpponentsNotDealable;
    if (!CanDealTogether(ranges, known))
        return "No hand of the hero's range can be dealt beside the opponents' hands, the board and dead "
               "cards.";
    if (ChooseHeatmapRoute(nPlayers, nBoardCards, bDead, bSingleCombos) == HeatmapRoute::None)
        return "The heatmap needs the range of an opponent.";
    return {};
}

void CHeatmapCalculation::WriteClassMeans()
{
    for (int r1 = 0; r1 < kRankCount; ++r1)
        for (int r2 = 0; r2 < kRankCount; ++r2)
            m_model.SetComboValues(r1, r2, m_model.GetEquity(r1, r2, -1, -1), -1.0, -1.0,
                                   m_model.GetPlayabilityEquity(r1, r2, -1, -1), -1, -1, -1);
}

HeatmapRunEnd CHeatmapCalculation::RunLookup(const HeatmapInput& input)
{
    const std::vector<HeatmapCombo> hero = ExpandRangeToCombos(input.astrRanges[0], input.strKeyword);
    const std::vector<HeatmapCombo> villain = ExpandRangeToCombos(input.astrRanges[1], input.strKeyword);
    for (const HeatmapCombo& h : hero) {
        double dEquity = 0.0, dWin = 0.0, dTie = 0.0, dCount = 0.0;
        for (const HeatmapCombo& v : villain) {
            double e = 0.0, w = 0.0, t = 0.0;
            if (!LookupPreflopEquity(h.r1, h.s1, h.r2, h.s2, v.r1, v.s1, v.r2, v.s2, e, w, t, input.nStreet))
                continue;
            t *= 2.0; // the table holds half the tie share
            double g = 1.0;
            if (v.dWeight < 100.0)
                g = v.dWeight / 100.0;
            dEquity += g * e;
            dWin += g * w;
            dTie += g * t;
            dCount += g;
        }
        if (dCount > 0.0)
            WriteResult(h, dEquity / dCount, dWin / dCount, dTie / dCount);
        Pump();
        if (m_bStop.load())
            return HeatmapRunEnd::Stopped;
    }
    return HeatmapRunEnd::Completed;
}

HeatmapRunEnd CHeatmapCalculation::RunThreaded(const HeatmapInput& input, const std::string& strBoard)
{
    CardMask dead, board;
    CardsTextToMask(input.strDead, dead);
    CardsTextToMask(strBoard, board);
    const int nToCome = 3 + std::clamp(input.nStreet, 0, 2) - CountMaskCards(board);
    std::vector<CardMask> runouts(kMaxRunouts);
    const int nRunouts = nToCome < 0 ? -1 : ListRunouts(board | dead, nToCome, runouts.data());
    runouts.resize(static_cast<size_t>(std::max(nRunouts, 0)));

    auto pTable = std::make_unique<HeatmapWorkTable>();
    pTable->hero = ExpandRangeToCombos(input.astrRanges[0], input.strKeyword);
    pTable->villain = ExpandRangeToCombos(input.astrRanges[1], input.strKeyword);
    pTable->heroValues = ValueCombos(pTable->hero, board, dead, runouts, m_nThreads);
    pTable->villainValues = ValueCombos(pTable->villain, board, dead, runouts, m_nThreads);
    if (runouts.empty() || pTable->villain.empty())
        return HeatmapRunEnd::Completed;

    const int nParts = std::max(1, std::min(m_nThreads, static_cast<int>(pTable->hero.size())));
    // Each part takes the next hero combination no part has taken, so that none waits for a slow one.
    std::atomic<size_t> nNextHero{0};
    auto worker = [&](int) {
        const HeatmapWorkTable& table = *pTable;
        const size_t nHero = table.hero.size();
        const int R = table.heroValues.nRunouts;
        for (size_t h = nNextHero++; h < nHero; h = nNextHero++) {
            const HeatmapCombo& mine = table.hero[h];
            const uint32_t* a = table.heroValues.Of(h);
            double W = 0.0, L = 0.0, Th = 0.0, N = 0.0;
            for (size_t j = 0; j < table.villain.size(); ++j) {
                if (m_bStop.load(std::memory_order_relaxed))
                    break;
                const HeatmapCombo& theirs = table.villain[j];
                if (mine.mask.Overlaps(theirs.mask))
                    continue;
                const RunoutOutcomes outcomes = CompareRunoutValues(a, table.villainValues.Of(j), R);
                const double g = std::min(theirs.dWeight, 100.0) / 100.0;
                W += g * outcomes.nWins;
                L += g * outcomes.nLosses;
                Th += g * outcomes.nTies / 2.0;
                N += g * (outcomes.nWins + outcomes.nLosses + outcomes.nTies);
            }
            // A stop ends the worker before it writes a half-counted combination.
            if (m_bStop.load())
                break;
            if (W > 0.0 || L > 0.0 || Th > 0.0) {
                WriteResult(mine, 100.0 * (W + Th) / N, 100.0 * W / N, 100.0 * 2.0 * Th / N);
                if (m_report)
                    m_report();
            }
        }
    };
    // The calling thread works as a part unless it has a window's messages to pump.
    if (m_pump)
        RunPartsBeside(nParts, worker, [this] { Pump(); });
    else
        CPartThreads(nParts).Run(worker);
    return m_bStop.load() ? HeatmapRunEnd::Stopped : HeatmapRunEnd::Completed;
}

bool CHeatmapCalculation::ExactIsCheaper(const CHeatMapEnumeration& enumeration) const
{
    const double dSeconds = m_nTimeLimitSeconds > 0 ? m_nTimeLimitSeconds : kExactSecondsWithoutLimit;
    return enumeration.EstimateWork() <= dSeconds * m_nThreads * kExactWorkPerThreadSecond;
}

HeatmapRunEnd CHeatmapCalculation::RunExact(CHeatMapEnumeration& enumeration,
                                            const std::vector<HeatmapCombo>& heroes)
{
    // In steps, each step's values written: the runouts run so far are spread over all of them, so the
    // matrix shows estimates that become the exact values with the last step. The steps run on a thread
    // of their own, so that the window handling its events and drawing never holds the parts up.
    const int nRunouts = enumeration.GetRunoutCount();
    const int nStep = std::max(1, nRunouts / kExactSteps);
    const auto count = [&](int) {
        for (int nFirst = 0; nFirst < nRunouts && !m_bStop.load(); nFirst += nStep) {
            if (!enumeration.Run(nFirst, std::min(nRunouts, nFirst + nStep), m_nThreads, &m_bStop))
                return;
            const std::vector<HeatMapCellSums>& sums = enumeration.GetSums();
            for (size_t h = 0; h < heroes.size(); ++h)
                if (sums[h].dTotal > kExactNoWeight)
                    WriteResult(heroes[h], 100.0 * sums[h].dEquity / sums[h].dTotal,
                                100.0 * sums[h].dWin / sums[h].dTotal, 100.0 * sums[h].dTie / sums[h].dTotal);
            if (m_report)
                m_report();
        }
    };
    if (m_pump)
        RunPartsBeside(1, count, [this] { Pump(); });
    else
        count(0);
    return m_bStop.load() ? HeatmapRunEnd::Stopped : HeatmapRunEnd::Completed;
}

HeatmapRunEnd CHeatmapCalculation::RunMonteCarlo(const HeatmapInput& input, const std::string& strBoard,
                                                 int nPlayers)
{
    CHandRangeBase hero(input.strKeyword);
    hero.SetText(input.astrRanges[0], kNoRankings);
    std::vector<int> r1s, r2s, s1s, s2s;
    for (int r2 = 0; r2 < kRankCount; ++r2)
        for (int r1 = 0; r1 < kRankCount; ++r1)
            for (int s1 = 0; s1 < kSuitCount; ++s1)
                for (int s2 = 0; s2 < kSuitCount; ++s2)
                    if (IsValidSlotCombo(r1, s1, r2, s2) && hero.GetComboFlag(r1, s1, r2, s2)) {
                        r1s.push_back(r1);
                        r2s.push_back(r2);
                        s1s.push_back(s1);
                        s2s.push_back(s2);
                    }
    EquityRanges ranges;
    ranges[0] = hero.GetText(4, input.nDecimals);
    for (int i = 1; i < nPlayers && i < kMaxEquityPlayers; ++i)
        ranges[static_cast<size_t>(i)] = input.astrRanges[static_cast<size_t>(i)];
    m_nSampledHeroes = static_cast<int64_t>(r1s.size());
    m_nUndealtReports = 0;
    m_bDealtAny = false;
    m_bNeverDealt = false;
    int nResult = 0;
    // The sampling reports on a thread of its own, so that the window handling its events and drawing
    // on the calling thread never holds the sampling parts up.
    const auto sample = [&](int) {
        nResult = CalculateHeatMapEquities(static_cast<int>(r1s.size()), r1s.data(), r2s.data(), s1s.data(),
                                           s2s.data(), nPlayers, ranges, strBoard, input.strDead, this,
                                           MonteCarloCallback, input.nStreet, m_nThreads);
    };
    if (m_pump)
        RunPartsBeside(1, sample, [this] { Pump(); });
    else
        sample(0);
    if (nResult != 0)
        return HeatmapRunEnd::Nothing;
    if (m_bNeverDealt) {
        m_strNothingReason = kPlayersNotDealable;
        return HeatmapRunEnd::Nothing;
    }
    return r1s.empty() ? HeatmapRunEnd::Completed : HeatmapRunEnd::Stopped;
}

int CHeatmapCalculation::MonteCarloCallback(void* pContext, int nFlag, int r1, int r2, int s1, int s2,
                                            double dEquitySum, double dWinSum, double dTieSum, double dCount)
{
    auto& self = *static_cast<CHeatmapCalculation*>(pContext);
    if (nFlag == 1) {
        self.m_timeStart = GetTimeStamp();
        return 1;
    }
    if (self.m_nTimeLimitSeconds > 0 &&
        GetElapsedMilliseconds(GetTimeStamp(), self.m_timeStart) > self.m_nTimeLimitSeconds * 1000) {
        self.m_bStop.store(true);
        return 0;
    }
    // A wait for the next values only asks whether to go on: the window's thread handles its events beside
    // the run.
    if (nFlag != 0)
        return self.m_bStop.load() ? 0 : 1;
    // A combination dealt on some samples has a value, also one that never won (0 %).
    if (dCount > 0.0) {
        self.WriteResult(HeatmapCombo{r1, s1, r2, s2, CardMask{}, 100.0}, dEquitySum * 100.0 / dCount,
                         dWinSum * 100.0 / dCount, dTieSum * 100.0 / dCount);
        self.m_bDealtAny = true;
    } else if (!self.m_bDealtAny &&
               ++self.m_nUndealtReports >= kUndealtRoundsBeforeGivingUp * self.m_nSampledHeroes) {
        self.m_bNeverDealt = true; // the players cannot be dealt together
        return 0;
    }
    if (self.m_report)
        self.m_report();
    return self.m_bStop.load() ? 0 : 1;
}
