#include "core/engine/AnalysisEquity.h"

#include "core/cards/CardEnumeration.h"
#include "core/cards/HandEvaluator.h"
#include "core/engine/MonteCarloEquity.h"
#include "core/engine/PartThreads.h"
#include "core/engine/PreflopShowdownSums.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

struct EnumeratedCombo
{
    CardMask mask;
    HandKey nKey = 0;
    int anCards[2] = {0, 0};
};

// The entries of a prepared list that are two-card masks clear of the known cards.
std::vector<EnumeratedCombo> ClearCombos(const CardMask* pMasks, int nCount, CardMask known)
{
    std::vector<EnumeratedCombo> combos;
    nCount = std::clamp(nCount, 0, kComboListEntries);
    for (int k = 0; k < nCount; ++k) {
        const CardMask mask = pMasks[k];
        if (CountMaskCards(mask) != 2 || mask.Overlaps(known))
            continue;
        EnumeratedCombo combo;
        combo.mask = mask;
        combo.nKey = MaskKey(mask);
        int n = 0;
        for (int c = 0; c < kCardCount && n < 2; ++c)
            if (mask.Contains(c))
                combo.anCards[n++] = c;
        combos.push_back(combo);
    }
    return combos;
}

// Counts of one side's outcomes over the pairs it meets.
struct PairCounts
{
    uint64_t nWinsA = 0;
    uint64_t nWinsB = 0;
    uint64_t nTies = 0;
    uint64_t nPairs = 0;
};

// One completion: the hands of B are valued once and sorted, so that each hand of A finds how many it
// beats, ties and loses to by two binary searches; the hands of B that share a card with it (listed per
// card) are then taken back.
class CompletionCounter
{
  public:
    void Count(const std::vector<EnumeratedCombo>& combosA, const std::vector<EnumeratedCombo>& combosB,
               CardMask cards, HandKey nKey, PairCounts& counts)
    {
        m_values.clear();
        for (auto& byCard : m_aByCard)
            byCard.clear();
        for (const EnumeratedCombo& b : combosB) {
            if (b.mask.Overlaps(cards))
                continue;
            const HandValue nValue = EvaluateKeyed(nKey + b.nKey, cards | b.mask);
            m_values.push_back(nValue);
            m_aByCard[b.anCards[0]].push_back({nValue, b.anCards[1]});
            m_aByCard[b.anCards[1]].push_back({nValue, b.anCards[0]});
        }
        if (m_values.empty())
            return;
        std::sort(m_values.begin(), m_values.end());
        const uint64_t nB = m_values.size();
        for (const EnumeratedCombo& a : combosA) {
            if (a.mask.Overlaps(cards))
                continue;
            const HandValue nValue = EvaluateKeyed(nKey + a.nKey, cards | a.mask);
            const uint64_t nLower =
                std::lower_bound(m_values.begin(), m_values.end(), nValue) - m_values.begin();
            const uint64_t nUpTo =
                std::upper_bound(m_values.begin(), m_values.end(), nValue) - m_values.begin();
            uint64_t nWinsA = nLower;
            uint64_t nTies = nUpTo - nLower;
            uint64_t nWinsB = nB - nUpTo;
            // Hands of B holding a card of a; the hand holding both cards is listed under each card and
            // taken back once, under the second.
            for (int j = 0; j < 2; ++j)
                for (const Entry& entry : m_aByCard[a.anCards[j]]) {
                    if (j == 0 && entry.nOtherCard == a.anCards[1])
                        continue;
                    (entry.nValue < nValue ? nWinsA : entry.nValue == nValue ? nTies : nWinsB) -= 1;
                }
            counts.nWinsA += nWinsA;
            counts.nWinsB += nWinsB;
            counts.nTies += nTies;
            counts.nPairs += nWinsA + nWinsB + nTies;
        }
    }

  private:
    struct Entry
    {
        HandValue nValue;
        int nOtherCard;
    };
    std::vector<HandValue> m_values;
    std::vector<Entry> m_aByCard[kCardCount];
};

// Every pair on every board, counted by the rank-pattern counter: a board won alone by one hand is one
// win, a shared board one tie.
void CountPairsBeforeTheFlop(const std::vector<EnumeratedCombo>& combosA,
                             const std::vector<EnumeratedCombo>& combosB, CardMask dead, PairCounts& counts)
{
    std::vector<ShowdownCombo> lists[2];
    for (const EnumeratedCombo& a : combosA)
        lists[0].push_back({a.anCards[0], a.anCards[1], 1.0});
    for (const EnumeratedCombo& b : combosB)
        lists[1].push_back({b.anCards[0], b.anCards[1], 1.0});
    ShowdownSums sums;
    SumPreflopShowdowns(2, lists, dead, sums);
    counts.nWinsA = static_cast<uint64_t>(sums.adWin[0]);
    counts.nWinsB = static_cast<uint64_t>(sums.adWin[1]);
    counts.nTies = static_cast<uint64_t>(sums.adTie[0]);
    counts.nPairs = counts.nWinsA + counts.nWinsB + counts.nTies;
}

// Completions of the board that one part should have to be worth a thread of its own.
constexpr uint64_t kCompletionsPerPart = 64;

// Every pair on every completion of the board, the completions shared out among the engine's parts.
void CountPairsByCompletion(const std::vector<EnumeratedCombo>& combosA,
                            const std::vector<EnumeratedCombo>& combosB, CardMask board, CardMask known,
                            int nToCome, PairCounts& counts)
{
    std::vector<CardMask> completions;
    std::vector<HandKey> keys;
    EnumerateCardSets(nToCome, known, [&](CardMask dealt, HandKey nKey) {
        completions.push_back(dealt);
        keys.push_back(nKey);
    });
    const HandKey nBoardKey = MaskKey(board);
    const int nParts = ChoosePartCount(completions.size(), kCompletionsPerPart);
    std::vector<PairCounts> partCounts(nParts);
    CPartThreads parts(nParts);
    parts.Run([&](int p) {
        CompletionCounter counter;
        const size_t nFirst = p * completions.size() / nParts;
        const size_t nEnd = (p + 1) * completions.size() / nParts;
        for (size_t i = nFirst; i < nEnd; ++i)
            counter.Count(combosA, combosB, board | completions[i], nBoardKey + keys[i], partCounts[p]);
    });
    for (const PairCounts& part : partCounts) {
        counts.nWinsA += part.nWinsA;
        counts.nWinsB += part.nWinsB;
        counts.nTies += part.nTies;
        counts.nPairs += part.nPairs;
    }
}

bool IsDealableHand(CardMask mask, double dWeight)
{
    return CountMaskCards(mask) == 2 && dWeight > 0.0;
}

} // namespace

int EnumerateHeadsUpCombos(const CardMask* pMasks, const int* pCounts, CardMask board, CardMask dead,
                           double* pWin, double* pTieShare, int nStreet)
{
    if (!pWin || !pTieShare)
        return -9;
    pWin[0] = pWin[1] = pTieShare[0] = pTieShare[1] = 0.0;
    if (!pMasks || !pCounts)
        return -9;
    const int nToCome = (nStreet == 0 ? 3 : nStreet == 1 ? 4 : 5) - CountMaskCards(board);
    if (nToCome < 0)
        return -9;
    const CardMask known = board | dead;
    const std::vector<EnumeratedCombo> combosA = ClearCombos(pMasks, pCounts[0], known);
    const std::vector<EnumeratedCombo> combosB = ClearCombos(pMasks + kComboListEntries, pCounts[1], known);
    if (combosA.empty() || combosB.empty())
        return -9;

    PairCounts counts;
    if (CountMaskCards(board) == 0 && nToCome == 5 && GetEquityEngine().GetLutRanks()) {
        // Before the flop to the river (with the engine started): every pair counted over all its boards
        // at once.
        CountPairsBeforeTheFlop(combosA, combosB, dead, counts);
    } else {
        CountPairsByCompletion(combosA, combosB, board, known, nToCome, counts);
    }
    if (counts.nPairs == 0)
        return -9;
    const double dPairs = static_cast<double>(counts.nPairs);
    pWin[0] = 100.0 * static_cast<double>(counts.nWinsA) / dPairs;
    pWin[1] = 100.0 * static_cast<double>(counts.nWinsB) / dPairs;
    pTieShare[0] = pTieShare[1] = 50.0 * static_cast<double>(counts.nTies) / dPairs;
    return 0;
}

int MonteCarloFixedHandsEquity(const CardMask* pMasks, const double* pWeights, int nPlayers, CardMask board,
                               double* pEquity, int nTrials)
{
    if (!pMasks || !pWeights || !pEquity || nPlayers < 1 || nPlayers > kMaxEquityPlayers)
        return -9;
    // Hands that can never be dealt together are refused at once instead of after 100,000 rejections.
    CardMask used = board;
    for (int i = 0; i < nPlayers; ++i) {
        if (!IsDealableHand(pMasks[i], pWeights[i]) || pMasks[i].Overlaps(used))
            return -9;
        used |= pMasks[i];
    }
    std::vector<CardMask> masks(static_cast<size_t>(nPlayers) * kComboListEntries);
    std::vector<double> weights(masks.size(), 0.0);
    int anCounts[kMaxEquityPlayers];
    for (int i = 0; i < nPlayers; ++i) {
        masks[static_cast<size_t>(i) * kComboListEntries] = pMasks[i];
        weights[static_cast<size_t>(i) * kComboListEntries] = pWeights[i];
        anCounts[i] = 1;
    }
    return MonteCarloRangesEquity(masks.data(), weights.data(), anCounts, nPlayers, board, nTrials, pEquity);
}

int MonteCarloRangesEquity(const CardMask* pMasks, const double* pWeights, const int* pCounts, int nPlayers,
                           CardMask board, int nTrials, double* pEquity)
{
    if (!pMasks || !pWeights || !pCounts || !pEquity || nPlayers < 1 || nPlayers > kMaxEquityPlayers)
        return -9;
    double adWin[kMaxEquityPlayers] = {};
    double adTieShare[kMaxEquityPlayers] = {};
    const int nResult =
        MonteCarloComboEquity(pMasks, pWeights, pCounts, nPlayers, board, CountMaskCards(board), board,
                              nTrials, adWin, adTieShare, EquityStreetRiver);
    if (nResult != 0)
        return nResult;
    for (int i = 0; i < nPlayers; ++i)
        pEquity[i] = adWin[i] + adTieShare[i];
    return 0;
}
