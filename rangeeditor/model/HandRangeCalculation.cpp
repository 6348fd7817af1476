/*
 * Finds the hands of a from-range whose equity or win share against the opponents lies between two
 * bounds. ChooseHandRangeCalculatorPath picks one of four routes from the number of opponents, the
 * board, the dead cards and the way the ranges are written; RunHandRangeCalculator runs it and
 * then gives the result the from-range's weights. The routes share the same value function and
 * bound test, and differ in whether they read tables, enumerate runouts on several threads, or
 * simulate classes or combinations. Each route's function returns false when the user stopped it,
 * and hands found up to then stay in the result.
 */
#include "rangeeditor/model/HandRangeCalculation.h"

#include "common/CardLetters.h"
#include "common/CardText.h"
#include "core/cards/EngineCards.h"
#include "core/engine/ComboEquityTable.h"
#include "core/engine/EquityCalculation.h"
#include "core/engine/HeadsUpPreflopEquity.h"
#include "core/engine/PartThreads.h"
#include "core/engine/RangeCombos.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>

namespace {

// Upper limit for the number of parallel parts of the exact route.
constexpr int kMaxParts = 100;

// The engine's own keyword for the full range, or "random" while the engine has none. The
// from-range and the exact route's combination lists both use it, so the same text is read alike.
// It returns a reference, hence the static fallback.
const std::string& RangeKeyword()
{
    static const std::string s_strRandom = "random";
    const std::string& strKeyword = GetEquityEngine().GetKeyword();
    return strKeyword.empty() ? s_strRandom : strKeyword;
}

std::string Trimmed(const std::string& strText)
{
    const size_t nFirst = strText.find_first_not_of(" \t\r\n");
    // Without this test a text of blanks alone would go on to substr with npos as its start.
    if (nFirst == std::string::npos)
        return "";
    return strText.substr(nFirst, strText.find_last_not_of(" \t\r\n") - nFirst + 1);
}

// Looks through the comma-separated fields and stops at the first one that IsValidHandText
// accepts; blanks around a field do not matter.
bool HoldsSingleCombination(const std::string& strRange)
{
    size_t nStart = 0;
    // The comparison includes the end position so that the last field is handled like the others;
    // afterwards nStart is size + 1 and the loop ends. An empty text yields one empty field.
    while (nStart <= strRange.size()) {
        size_t nEnd = strRange.find(',', nStart);
        if (nEnd == std::string::npos)
            nEnd = strRange.size();
        if (IsValidHandText(Trimmed(strRange.substr(nStart, nEnd - nStart))))
            return true;
        nStart = nEnd + 1;
    }
    return false;
}

// Both bounds belong to the span, and a NaN value does not qualify.
bool Qualifies(const HandRangeCalculatorInput& input, double dValue)
{
    return dValue >= input.dEquityFrom && dValue <= input.dEquityTo;
}

std::string ComboText(int r1, int s1, int r2, int s2)
{
    return {kRangeRankLetters[r1], kRangeSuitLetters[s1], kRangeRankLetters[r2], kRangeSuitLetters[s2]};
}

// A class as the engine reads it, the higher rank first: "AA", "AKs", "AKo".
std::string CalculationClassText(int r1, int r2)
{
    const int nHigh = std::min(r1, r2), nLow = std::max(r1, r2);
    std::string strText{kRangeRankLetters[nHigh], kRangeRankLetters[nLow]};
    // The original rank order goes to ClassKind, since swapping the ranks would turn suited into
    // offsuit.
    if (r1 != r2)
        strText += ClassKind(r1, r2) == HandClassKind::Suited ? 's' : 'o';
    return strText;
}

// Stops the run when the user asks to.
bool Continue(IHandRangeCalculatorProgress* pProgress, int nPosition)
{
    // Here true from Step means go on, the opposite of ISelectionProgress in the equity selection.
    // Without a progress object a run is not stopped.
    return !pProgress || pProgress->Step(nPosition);
}

// One hand of the Monte Carlo routes against every opponent range; false when the engine cannot deal it.
bool SimulateHand(const HandRangeCalculatorInput& input, const std::string& strHand,
                  const std::string& strBoardDead, int nTrials, double& dEquity, double& dWin)
{
    EquityRanges ranges;
    ranges[0] = strHand;
    // The hand is player 0 and opponent i becomes player i + 1; opponents that no longer fit the
    // array are ignored.
    for (size_t i = 0; i < input.astrOpponentRanges.size() && i + 1 < ranges.size(); ++i)
        ranges[i + 1] = input.astrOpponentRanges[i];
    double adEquity[kMaxEquityPlayers] = {}, adWin[kMaxEquityPlayers] = {}, adTie[kMaxEquityPlayers] = {};
    // On failure dEquity and dWin are left untouched.
    if (CalculateEquity(ranges, strBoardDead, nTrials, adEquity, adWin, adTie, nullptr, nullptr,
                        EquityStreetRiver, nullptr) != 0)
        return false;
    dEquity = adEquity[0];
    dWin = adWin[0];
    return true;
}

// The value of one hand by simulation, computed again with more trials when it lies near a bound.
bool SimulateValue(const HandRangeCalculatorInput& input, const std::string& strHand,
                   const std::string& strBoardDead, int nTrials, int nRefineTrials, int r1, int r2,
                   bool bSuited, double& dValue)
{
    double dEquity = 0.0, dWin = 0.0;
    if (!SimulateHand(input, strHand, strBoardDead, nTrials, dEquity, dWin))
        return false;
    dValue = HandRangeCalculatorValue(input, dEquity, dWin, r1, r2, bSuited);
    // The second bound is tested against the value as refined for the first, so a narrow span can
    // cost two long runs: with bounds 50.0 and 50.6, 50.3 is near the first, and a refined 50.2 is
    // still within 0.5 of the second. If a longer run fails, the earlier value stays.
    for (const double dBound : {input.dEquityFrom, input.dEquityTo}) {
        if (std::fabs(dValue - dBound) < 0.5 &&
            SimulateHand(input, strHand, strBoardDead, nRefineTrials, dEquity, dWin))
            dValue = HandRangeCalculatorValue(input, dEquity, dWin, r1, r2, bSuited);
    }
    return true;
}

// Joins both card texts for the engine as board, bar, dead cards. With an empty board the text
// starts with the bar.
std::string BoardAndDead(const HandRangeCalculatorInput& input)
{
    std::string strText = input.strBoard;
    if (!input.strDeadCards.empty())
        strText += "|" + input.strDeadCards;
    return strText;
}

// Visits the 1326 combinations of the from-range in slot order; fn(r1, s1, r2, s2) for each one the range
// holds. False when stopped.
template <class Fn>
bool ForEachFromCombo(const CHandRangeBase& from, IHandRangeCalculatorProgress* pProgress, Fn fn)
{
    // The range matches n below, which counts valid combinations whether or not the from-range
    // holds them, so progress runs to its end for a small range too.
    if (pProgress)
        pProgress->SetRange(kValidComboCount);
    int n = 0;
    for (int r1 = 0; r1 < kRankCount; ++r1)
        for (int s1 = 0; s1 < kSuitCount; ++s1)
            for (int r2 = 0; r2 < kRankCount; ++r2)
                for (int s2 = 0; s2 < kSuitCount; ++s2) {
                    // The four loops give 52 x 52 = 2704 ordered card pairs; this test drops
                    // identical cards and the second order of each pair, leaving 1326.
                    if (!CHandRangeBase::IsValidCombo(r1, s1, r2, s2))
                        continue;
                    ++n;
                    if (from.GetComboFlag(r1, s1, r2, s2))
                        fn(r1, s1, r2, s2);
                    // Asked after the combination was handled, so a stop keeps its result.
                    if (!Continue(pProgress, n))
                        return false;
                }
    return true;
}

// Looks up each combination of the from-range on its own, against the single opponent that the
// choice of this route guarantees.
bool RunPreflopTables(const HandRangeCalculatorInput& input, const CHandRangeBase& from,
                      IHandRangeCalculatorProgress* pProgress, CHandRangeBase& result)
{
    return ForEachFromCombo(from, pProgress, [&](int r1, int s1, int r2, int s2) {
        EquityRanges ranges;
        ranges[0] = ComboText(r1, s1, r2, s2);
        ranges[1] = input.astrOpponentRanges[0];
        double adEquity[2] = {}, adWin[2] = {}, adTie[2] = {};
        // The return leaves the lambda, so a combination the table cannot value is skipped and the
        // run goes on.
        if (CalculateHeadsUpPreflopEquity(ranges, adEquity, adWin, adTie, nullptr, nullptr,
                                          EquityStreetRiver) != 0)
            return;
        if (Qualifies(input, HandRangeCalculatorValue(input, adEquity[0], adWin[0], r1, r2, s1 == s2)))
            result.SetComboFlag(r1, s1, r2, s2, 1);
    });
}

// Simulates every combination the from-range holds. The trial counts come from the input and
// differ from those of the class route, which has far fewer hands to value.
bool RunComboSimulation(const HandRangeCalculatorInput& input, const CHandRangeBase& from,
                        IHandRangeCalculatorProgress* pProgress, CHandRangeBase& result)
{
    const std::string strBoardDead = BoardAndDead(input);
    return ForEachFromCombo(from, pProgress, [&](int r1, int s1, int r2, int s2) {
        double dValue = 0.0;
        if (SimulateValue(input, ComboText(r1, s1, r2, s2), strBoardDead, input.nComboTrials,
                          input.nComboRefineTrials, r1, r2, s1 == s2, dValue) &&
            Qualifies(input, dValue))
            result.SetComboFlag(r1, s1, r2, s2, 1);
    });
}

// One simulation stands for all combinations of a class, and the class is selected as a whole.
// Classes the from-range holds in part are passed over; a from-range text that names single
// combinations is sent to the combination route by ChooseHandRangeCalculatorPath.
bool RunClassSimulation(const HandRangeCalculatorInput& input, const CHandRangeBase& from,
                        IHandRangeCalculatorProgress* pProgress, CHandRangeBase& result)
{
    if (pProgress)
        pProgress->SetRange(kClassCount);
    const std::string strBoardDead = BoardAndDead(input);
    int n = 0;
    for (int x = 0; x < kRankCount; ++x)
        for (int y = 0; y < kRankCount; ++y) {
            ++n;
            // Class (y, x): suited below the diagonal, offsuit above it (RangeEncoding.h).
            double dValue = 0.0;
            // The conditions are ordered by cost: the simulation runs only for a complete class,
            // and dValue is read only after it succeeded.
            if (from.IsClassComplete(y, x) &&
                SimulateValue(input, CalculationClassText(y, x), strBoardDead, input.nClassTrials,
                              input.nClassRefineTrials, y, x, ClassKind(y, x) == HandClassKind::Suited,
                              dValue) &&
                Qualifies(input, dValue))
                result.SetClassFlag(y, x, 1);
            if (!Continue(pProgress, n))
                return false;
        }
    return true;
}

// The exact route shared by its parts: each part takes the next hero combination no part has taken, so
// no part waits for a slow one.
struct HandrangeCalculatorWorkerBlock
{
    // The block borrows these pointers; they must stay valid until all parts have finished, which
    // RunExactTable ensures by holding the objects across the threaded run.
    const HandRangeCalculatorInput* pInput = nullptr;
    const CComboEquityTable* pTable = nullptr;
    IHandRangeCalculatorProgress* pProgress = nullptr; // asked by part 0 only
    // The next hero combination to hand out. It runs past the count at the end, as every part
    // takes one number too many before it stops.
    std::atomic<int> nNext{0};
    std::atomic<bool> bStopped{false};
    // Elements are char because neighbouring bits of a vector<bool> share storage, and parts
    // writing different combinations would then race.
    std::vector<char> abFound; // per hero combination: it qualifies
};

// Whether hero combination a qualifies against the villain side.
bool HeroComboQualifies(const HandRangeCalculatorInput& input, const CComboEquityTable& table, int a)
{
    const ComboEquitySide& hero = table.m_hero;
    const ComboEquitySide& villain = table.m_villain;
    const int nRunouts = table.GetRunoutCount();
    const size_t ia = static_cast<size_t>(a);
    double dWin = 0.0, dTie = 0.0, dTotal = 0.0;
    const uint32_t* pMine = table.ValuesOf(hero, a);
    for (int v = 0; v < villain.nCount; ++v) {
        // Two hands that share a card cannot be dealt together, so the pairing counts neither as a
        // win nor in the total.
        if (hero.masks[ia].Overlaps(villain.masks[static_cast<size_t>(v)]))
            continue;
        // Both value rows follow the table's runouts in the same order, so comparing them position
        // by position compares the hands on the same final board.
        const RunoutOutcomes outcomes = CompareRunoutValues(pMine, table.ValuesOf(villain, v), nRunouts);
        // The hero's own weight is the same in every pairing and cancels out.
        const double w = villain.weights[static_cast<size_t>(v)] / 100.0;
        // Example: a villain of weight 100 with 30 wins, 10 ties and 4 losses, and one of weight
        // 50 with 11 wins and 33 losses, give dWin 30 + 5.5 = 35.5, dTie 5 and dTotal 44 + 22 =
        // 66. The win share is 53.8 and the equity 61.4.
        dWin += w * outcomes.nWins;
        dTie += w * outcomes.nTies / 2.0;
        dTotal += w * (outcomes.nWins + outcomes.nLosses + outcomes.nTies);
    }
    // Nothing was counted, for instance because every villain hand shares a card with the hero's;
    // returning here also avoids a division by zero.
    if (dTotal <= 0)
        return false;
    const double dWinShare = 100.0 * dWin / dTotal;
    const double dEquity = dWinShare + 100.0 * dTie / dTotal;
    return Qualifies(input, HandRangeCalculatorValue(input, dEquity, dWinShare, hero.r1s[ia], hero.r2s[ia],
                                                     hero.s1s[ia] == hero.s2s[ia]));
}

// The loop that every part runs. Part 0 also talks to the progress object, so that object is
// called from one thread only; the other parts learn of a stop through bStopped.
void HandrangeCalculatorWorker(HandrangeCalculatorWorkerBlock& block, int nPart)
{
    const int nCount = block.pTable->m_hero.nCount;
    // Part 0 asks before any work: the other parts may take every combination.
    int nLastPercent = 0;
    if (nPart == 0 && !Continue(block.pProgress, 0))
        block.bStopped.store(true);
    // fetch_add gives each index to exactly one part. The relaxed load is enough because the flag
    // publishes no other data; a part that sees it late merely values a further combination.
    for (int a = block.nNext.fetch_add(1); a < nCount && !block.bStopped.load(std::memory_order_relaxed);
         a = block.nNext.fetch_add(1)) {
        block.abFound[static_cast<size_t>(a)] = HeroComboQualifies(*block.pInput, *block.pTable, a) ? 1 : 0;
        if (nPart != 0)
            continue;
        // Widened before multiplying so that a * 100 cannot overflow. The figure follows the index
        // part 0 has just taken: of 1326 combinations, index 663 gives 50 and the last one gives
        // 99.
        const int nPercent = static_cast<int>(static_cast<long long>(a) * 100 / nCount);
        // Progress is asked only when the whole percent changes, which keeps the calls few however
        // many combinations there are.
        if (nPercent != nLastPercent) {
            nLastPercent = nPercent;
            if (!Continue(block.pProgress, nPercent))
                block.bStopped.store(true);
        }
    }
}

// Sets up the table for hero and villain, lets the parts judge the hero combinations, and then
// copies the findings into the result. It reads the from-range's text itself instead of the parsed
// range the other routes get.
bool RunExactTable(const HandRangeCalculatorInput& input, IHandRangeCalculatorProgress* pProgress,
                   CHandRangeBase& result)
{
    if (pProgress)
        pProgress->SetRange(100);
    CardMask dead;
    CardsTextToMask(input.strDeadCards, dead);
    // At least one part is needed, since part 0 does the reporting as well as its share of the
    // work.
    const int nParts = std::clamp(GetEquityPartCount(), 1, kMaxParts);
    const ComboEquityTableLease pTable = LeaseComboEquityTable();
    // Board, hero and villain are all entered before BuildRunouts, and the combinations are not
    // changed afterwards, because the workers read the table without locks.
    CardsTextToMask(input.strBoard, pTable->m_board);
    for (const RangeCombo& combo : ListRangeCombos(input.strFromRange, RangeKeyword()))
        pTable->AddCombo(pTable->m_hero, CardMaskOf(combo.nCard1) | CardMaskOf(combo.nCard2), combo.dWeight);
    for (const RangeCombo& combo : ListRangeCombos(input.astrOpponentRanges[0], RangeKeyword()))
        pTable->AddCombo(pTable->m_villain, CardMaskOf(combo.nCard1) | CardMaskOf(combo.nCard2),
                         combo.dWeight);
    // A table that cannot be built ends the route with an empty result that counts as completed,
    // not as cancelled.
    if (pTable->BuildRunouts(dead, nParts) < 0)
        return true;

    HandrangeCalculatorWorkerBlock block;
    block.pInput = &input;
    block.pTable = pTable.get();
    block.pProgress = pProgress;
    // Sized only now, when the hero's final count is known. The index is the hero combination's
    // index in the table, and all start as not qualifying.
    block.abFound.assign(static_cast<size_t>(pTable->m_hero.nCount), 0);
    // Part 0, on this thread, reports progress and may stop the others.
    CPartThreads threads(nParts);
    threads.Run([&](int nPart) { HandrangeCalculatorWorker(block, nPart); });

    // Only this thread writes the result.
    const ComboEquitySide& hero = pTable->m_hero;
    // Runs after a stop too, so combinations found before it are kept; those not reached are still
    // 0.
    for (size_t a = 0; a < block.abFound.size(); ++a)
        if (block.abFound[a])
            result.SetComboFlag(hero.r1s[a], hero.s1s[a], hero.r2s[a], hero.s2s[a], 1);
    // The workers report at most 99, so the full 100 is sent here. The answer no longer matters,
    // as the work is done.
    if (!block.bStopped.load())
        Continue(pProgress, 100);
    return !block.bStopped.load();
}

} // namespace

const char* HandRangeCalculatorPathName(HandRangeCalculatorPath path)
{
    switch (path) {
    case HandRangeCalculatorPath::PreflopTables:
        return "preflop tables";
    case HandRangeCalculatorPath::ExactTable:
        return "exact table";
    case HandRangeCalculatorPath::ClassSimulation:
        return "class simulation";
    case HandRangeCalculatorPath::ComboSimulation:
        // Leaves the switch for the final return, which also gives the function a result for a
        // value outside the enumeration.
        break;
    }
    return "combo simulation";
}

HandRangeCalculatorPath ChooseHandRangeCalculatorPath(const HandRangeCalculatorInput& input)
{
    CardMask board;
    const int nBoardCards = CardsTextToMask(input.strBoard, board);
    // Tests the text and not the card count, so a board of one or two cards, which the exact route
    // does not take, still counts as a board below.
    const bool bBoard = !Trimmed(input.strBoard).empty();
    if (input.astrOpponentRanges.size() == 1) {
        if (!bBoard && Trimmed(input.strDeadCards).empty())
            return HandRangeCalculatorPath::PreflopTables;
        // The table holds the runouts of three or more board cards; a shorter board is simulated.
        if (nBoardCards >= 3 && nBoardCards <= 5)
            return HandRangeCalculatorPath::ExactTable;
    }
    // A hand with named suits takes particular cards out of the deck, which makes the combinations
    // of one class unequal; a single value per class would no longer do. A board has the same
    // effect. One such field in any opponent's range or in the from-range is enough.
    bool bSingle = false;
    for (const std::string& strRange : input.astrOpponentRanges)
        bSingle = bSingle || HoldsSingleCombination(strRange);
    bSingle = bSingle || HoldsSingleCombination(input.strFromRange);
    return (bSingle || bBoard) ? HandRangeCalculatorPath::ComboSimulation
                               : HandRangeCalculatorPath::ClassSimulation;
}

double HandRangeCalculatorValue(const HandRangeCalculatorInput& input, double dEquity, double dWin,
                                int nRank1, int nRank2, bool bSuited)
{
    // Method 1 uses the win share alone; any other value uses the equity including ties.
    const double dValue = input.nMethod == 1 ? dWin : dEquity;
    if (!input.bUsePlayability)
        return dValue;
    const PlayabilityCell cell = GetPlayabilityCell(nRank1, nRank2, bSuited);
    return ApplyPlayability(
        dValue,
        input.playability.m_dFactor[static_cast<size_t>(cell.nRow)][static_cast<size_t>(cell.nColumn)],
        input.playability.m_bIsPercentage);
}

HandRangeCalculatorOutcome RunHandRangeCalculator(const HandRangeCalculatorInput& input,
                                                  IHandRangeCalculatorProgress* pProgress)
{
    HandRangeCalculatorOutcome outcome;
    // Set before the early returns below, so the caller learns the chosen path even when nothing
    // was computed.
    outcome.path = ChooseHandRangeCalculatorPath(input);
    outcome.result.Clear();
    if (input.astrOpponentRanges.empty())
        return outcome;
    CHandRangeBase from(RangeKeyword());
    from.SetText(input.strFromRange, kNoRankings);
    bool bCompleted = true;
    switch (outcome.path) {
    case HandRangeCalculatorPath::PreflopTables:
        // Asked once before the run: otherwise every lookup would fail and the outcome would look
        // like a range in which no hand qualifies.
        outcome.strRefusedTable = DescribeRefusedPreflopTable(EquityStreetRiver);
        if (!outcome.strRefusedTable.empty())
            return outcome;
        bCompleted = RunPreflopTables(input, from, pProgress, outcome.result);
        break;
    case HandRangeCalculatorPath::ExactTable:
        bCompleted = RunExactTable(input, pProgress, outcome.result);
        break;
    case HandRangeCalculatorPath::ClassSimulation:
        bCompleted = RunClassSimulation(input, from, pProgress, outcome.result);
        break;
    case HandRangeCalculatorPath::ComboSimulation:
        bCompleted = RunComboSimulation(input, from, pProgress, outcome.result);
        break;
    }
    // A cancelled run still goes through the steps below, so its partial result has proper weights
    // and class flags.
    outcome.bCancelled = !bCompleted;
    // The hands keep the weights they have in the from-range.
    for (int nSlot = 0; nSlot < kSlotCount; ++nSlot)
        if (IsValidSlot(nSlot))
            outcome.result.SetComboWeight(SlotRank1(nSlot), SlotSuit1(nSlot), SlotRank2(nSlot),
                                          SlotSuit2(nSlot), from.m_dComboWeight[nSlot]);
    // Most routes set single combinations, so the flags of whole classes are brought up to date
    // last, once all combinations are in place.
    outcome.result.UpdateClassFlags();
    return outcome;
}
