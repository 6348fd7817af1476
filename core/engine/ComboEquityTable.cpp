/*
 * Values two-card combinations on the runouts that complete a board, so that later comparisons
 * need only integers. A caller sets the board mask and adds combinations to the two sides, then
 * BuildRunouts lists the runouts, sizes the value buffers and fills them in parallel, one row per
 * combination. ValueCombosOnRunouts does the same valuing on arrays the caller supplies. Both go
 * through RunInShares, whose parts write to separate rows and so need no lock. Finished tables go
 * back to a small list guarded by a mutex, from which the next lease takes one.
 */
#include "core/engine/ComboEquityTable.h"

#include "core/cards/CardConversion.h"
#include "core/cards/Deck.h"
#include "core/cards/HandEvaluator.h"
#include "core/engine/PartThreads.h"
#include "core/engine/WorkerPool.h"
#include "core/range/HandRangeBase.h"

#include <algorithm>
#include <mutex>

namespace {

// Evaluations a part should have to be worth a thread of its own.
constexpr size_t kEvaluationsPerPart = 20000;
// Runs of units each part takes on average.
constexpr size_t kRunsPerPart = 8;

// Tables given back by finished runs; a few are kept, each with the buffers of its largest run.
constexpr size_t kKeptTables = 2;
std::mutex s_mutexKept;
std::vector<std::unique_ptr<CComboEquityTable>> s_keptTables;

void ClearSide(ComboEquitySide& side)
{
    side.masks.clear();
    side.weights.clear();
    side.labels.clear();
    side.r1s.clear();
    side.s1s.clear();
    side.r2s.clear();
    side.s2s.clear();
    side.values.clear();
    side.nCount = 0;
}

// What valuing one mask needs of the runouts: their masks and evaluator keys.
struct RunoutKeys
{
    const CardMask* pRunouts;
    std::vector<HandKey> keys;
    int nRunouts;
    int nCards; // cards per evaluation: 2 + board + runout

    // The card count is taken from the first runout alone, so all runouts must hold equally many
    // cards. A three-card board with two-card runouts gives 2 + 3 + 2 = 7. Board and runout keys
    // are summed once here, leaving one addition per evaluation.
    RunoutKeys(CardMask board, const CardMask* pRunoutsIn, int nRunoutsIn)
        : pRunouts(pRunoutsIn), keys(static_cast<size_t>(nRunoutsIn)), nRunouts(nRunoutsIn),
          nCards(2 + CountMaskCards(board) + (nRunoutsIn > 0 ? CountMaskCards(pRunoutsIn[0]) : 0))
    {
        const HandKey nBoardKey = MaskKey(board);
        for (int r = 0; r < nRunouts; ++r)
            keys[static_cast<size_t>(r)] = nBoardKey + MaskKey(pRunouts[r]);
    }
};

void ValueMask(const RunoutKeys& runouts, CardMask mask, CardMask board, CardMask dead, uint32_t* pValues)
{
    // Evaluations take five to seven cards; any other count, or a clash with the board or dead
    // cards, zeroes the whole row.
    if (mask.Overlaps(board | dead) || runouts.nCards < 5 || runouts.nCards > 7) {
        std::fill(pValues, pValues + runouts.nRunouts, 0u);
        return;
    }
    const HandKey nKey = MaskKey(mask);
    const CardMask cards = mask | board;
    for (int r = 0; r < runouts.nRunouts; ++r) {
        const CardMask runout = runouts.pRunouts[r];
        pValues[r] = mask.Overlaps(runout)
                         ? 0u
                         : EvaluateKeyed(nKey + runouts.keys[static_cast<size_t>(r)], cards | runout);
    }
}

// Runs job(first, end) over nUnits units on nParts parts, this thread one of them: the units are cut
// into runs of a few that each part takes as it comes free, so that no part waits for a slow one (a
// worker the system left without a processor holds back one run, not a share).
template <class Job> void RunInShares(int nParts, size_t nUnits, const Job& job)
{
    const size_t nShares =
        std::max<size_t>(1, std::min<size_t>(static_cast<size_t>(std::max(nParts, 1)), nUnits));
    if (nShares == 1) {
        job(0, nUnits);
        return;
    }
    // With 4 shares and 1000 units a run is 1000 / 32 = 31 units, which makes 33 pieces; the last
    // starts at 992 and is cut off at 1000.
    const size_t nRun = std::max<size_t>(1, nUnits / (nShares * kRunsPerPart));
    RunPieces((nUnits + nRun - 1) / nRun, static_cast<int>(nShares),
              [&](uint64_t nPiece) { job(nPiece * nRun, std::min(nUnits, (nPiece + 1) * nRun)); });
}

int PartsForEvaluations(int nParts, size_t nEvaluations)
{
    // 100000 evaluations justify 5 parts, capped at nParts; 15000 give 0, raised to 1. The inner
    // max keeps the upper bound from falling below the lower one, which clamp requires.
    return static_cast<int>(
        std::clamp<size_t>(nEvaluations / kEvaluationsPerPart, 1, static_cast<size_t>(std::max(nParts, 1))));
}

} // namespace

CComboEquityTable::CComboEquityTable()
{
    Reset();
}

void CComboEquityTable::Reset()
{
    ClearSide(m_hero);
    ClearSide(m_villain);
    m_runouts.clear();
    m_board = CardMask{};
}

int CComboEquityTable::AddCombo(ComboEquitySide& side, CardMask mask, double dWeight)
{
    // Room for a whole deck, because the mask is unpacked before its card count is checked.
    int anCards[kCardCount];
    if (side.nCount >= kMaxRangeCombos || MaskToCards(mask, anCards) != 2)
        return -1;
    const int i = side.nCount++;
    side.masks.push_back(mask);
    side.weights.push_back(dWeight);
    side.labels.push_back(ComboLabel(mask));
    int r1 = 0, s1 = 0, r2 = 0, s2 = 0;
    EngineCardToRangeCard(anCards[0], r1, s1);
    EngineCardToRangeCard(anCards[1], r2, s2);
    CHandRangeBase::NormalizeCombo(r1, s1, r2, s2);
    side.r1s.push_back(r1);
    side.s1s.push_back(s1);
    side.r2s.push_back(r2);
    side.s2s.push_back(s2);
    return i;
}

int CComboEquityTable::BuildRunouts(CardMask dead, int nParts)
{
    // Cleared before the board check, so a failed call leaves no values from an earlier board.
    m_runouts.clear();
    m_hero.values.clear();
    m_villain.values.clear();
    const int nBoard = CountMaskCards(m_board);
    if (nBoard < 3 || nBoard > 5 || m_board.Overlaps(dead))
        return -1;
    // ListRunouts writes through a bare pointer, so the list gets its full room first and is cut
    // to the real count afterwards.
    m_runouts.resize(kMaxRunouts);
    const int nRunouts = ListRunouts(m_board | dead, 5 - nBoard, m_runouts.data());
    m_runouts.resize(static_cast<size_t>(std::max(nRunouts, 0)));
    const size_t R = m_runouts.size();
    // Sized before the parts start: they write through pointers into these buffers, which must not
    // move meanwhile.
    m_hero.values.resize(static_cast<size_t>(m_hero.nCount) * R);
    m_villain.values.resize(static_cast<size_t>(m_villain.nCount) * R);

    // Both sides as one list of combinations: hero's first, then villain's.
    const RunoutKeys keys(m_board, m_runouts.data(), nRunouts);
    const size_t nHero = static_cast<size_t>(m_hero.nCount);
    const size_t nAll = nHero + static_cast<size_t>(m_villain.nCount);
    RunInShares(PartsForEvaluations(nParts, nAll * R), nAll, [&](size_t nFirst, size_t nEnd) {
        for (size_t i = nFirst; i < nEnd; ++i) {
            ComboEquitySide& side = i < nHero ? m_hero : m_villain;
            // With 10 hero combinations and 48 runouts, unit 12 is villain combination 2, whose
            // row starts at value 96.
            const size_t k = i < nHero ? i : i - nHero;
            ValueMask(keys, side.masks[k], m_board, dead, side.values.data() + k * R);
        }
    });
    return nRunouts;
}

void ComboEquityTableReturn::operator()(CComboEquityTable* pTable) const
{
    // Declared before the lock, so a table that finds no place is destroyed only after the mutex
    // is released.
    std::unique_ptr<CComboEquityTable> pOwned(pTable);
    std::lock_guard lock(s_mutexKept);
    if (s_keptTables.size() < kKeptTables)
        s_keptTables.push_back(std::move(pOwned));
}

ComboEquityTableLease LeaseComboEquityTable()
{
    std::unique_ptr<CComboEquityTable> pTable;
    {
        std::lock_guard lock(s_mutexKept);
        if (!s_keptTables.empty()) {
            pTable = std::move(s_keptTables.back());
            s_keptTables.pop_back();
        }
    }
    if (pTable)
        pTable->Reset();
    else
        pTable = std::make_unique<CComboEquityTable>();
    return ComboEquityTableLease(pTable.release());
}

void ValueCombosOnRunouts(const CardMask* pMasks, int nCount, CardMask board, CardMask dead,
                          const CardMask* pRunouts, int nRunouts, uint32_t* pValues, int nParts)
{
    if (nCount <= 0 || nRunouts <= 0)
        return;
    const RunoutKeys keys(board, pRunouts, nRunouts);
    const size_t R = static_cast<size_t>(nRunouts);
    const size_t N = static_cast<size_t>(nCount);
    RunInShares(PartsForEvaluations(nParts, N * R), N, [&](size_t nFirst, size_t nEnd) {
        for (size_t i = nFirst; i < nEnd; ++i)
            ValueMask(keys, pMasks[i], board, dead, pValues + i * R);
    });
}

int ListRunouts(CardMask known, int nCards, CardMask* pRunouts)
{
    const int nFree = kCardCount - CountMaskCards(known);
    // 49 free cards give exactly 1176 pairs, which fit; 50 would give 1225, so nothing is written.
    if (nCards == 2 && nFree * (nFree - 1) / 2 > kMaxRunouts)
        return -1;
    switch (nCards) {
    case 0:
        // A complete board still gets one empty runout, so its combinations are valued once.
        pRunouts[0] = CardMask{};
        return 1;
    case 1: {
        int n = 0;
        for (int c = 0; c < kCardCount; ++c)
            if (!known.Contains(c))
                pRunouts[n++] = CardMaskOf(c);
        return n;
    }
    case 2: {
        int n = 0;
        for (int c1 = 0; c1 < kCardCount; ++c1) {
            if (known.Contains(c1))
                continue;
            // Starting above c1 lists each pair once and never pairs a card with itself.
            for (int c2 = c1 + 1; c2 < kCardCount; ++c2)
                if (!known.Contains(c2))
                    pRunouts[n++] = CardMaskOf(c1) | CardMaskOf(c2);
        }
        return n;
    }
    default:
        return -1;
    }
}

std::string ComboLabel(CardMask mask)
{
    std::string strText = MaskToText(mask);
    std::erase(strText, ' ');
    return strText;
}
