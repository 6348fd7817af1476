/*
 * Estimates how player 1's equity spreads over the next street and returns it as a cumulative
 * histogram. One run object turns the range texts into flat mask and weight lists, rejects deals
 * that cannot exist and then hands over to the chosen method. Each method makes boards, lets the
 * equity engine rate them, rounds player 1's equity to a bucket and counts it. The histogram and
 * the result are shared by the methods, so the divisor has to be set before the first publish. A
 * run ends in one of three ways: completed, without result, or stopped by the progress object with
 * the last published state kept.
 */
#include "app/model/NextStreetDistribution.h"

#include "core/cards/EngineCards.h"
#include "core/engine/AnalysisEquity.h"
#include "core/engine/EquityEngine.h"
#include "core/engine/RangeCombos.h"
#include "core/range/PercentageTokens.h"

#include <algorithm>
#include <random>

namespace {

// The number of ways to choose 3 of 52 cards: 52 * 51 * 50 / 6 = 22100.
constexpr int kAllFlops = 22100;
constexpr int kHandVsHandResults = 10000;
constexpr int kHandVsHandTrials = 500;
constexpr int kHandVsHandRedraw = 200;
constexpr int kHandVsRangeResults = 20000;
constexpr int kHandVsRangeTrials = 500;
constexpr int kHandVsRangeRedraw = 400;
constexpr int kMaxRefusedPicks = 1000;
constexpr int kFlopsBeforeNoResult = 100;
constexpr int kSamplesBeforeNoResult = 99;

// Rounds a percentage that is not negative to the nearest whole number: 49.5 gives 50, 0.4 gives
// 0. The callers check the range before the value is used as an index.
int Bucket(double dEquity)
{
    return static_cast<int>(dEquity + 0.5);
}

// The run's state: the ranges as prepared lists, the counts so far and the caller's progress object.
class CNextStreetRun
{
  public:
    // Keeps references to the input and the progress object, so both must outlive the run. Ranges
    // beyond kMaxEquityPlayers are ignored. Every player gets a block of kComboListEntries slots,
    // of which only the first m_counts[i] are filled.
    CNextStreetRun(const NextStreetInput& input, INextStreetProgress* pProgress)
        : m_input(input), m_pProgress(pProgress), m_random(input.nSeed)
    {
        m_nPlayers = static_cast<int>(std::min<size_t>(input.ranges.size(), kMaxEquityPlayers));
        m_masks.resize(static_cast<size_t>(m_nPlayers) * kComboListEntries);
        m_weights.resize(m_masks.size(), 100.0);
        m_counts.assign(static_cast<size_t>(m_nPlayers), 0);
        const std::string& strKeyword = GetEquityEngine().GetKeyword();
        for (int i = 0; i < m_nPlayers; ++i) {
            int n = 0;
            // The same keyword is given to the token resolver and to the combination list, so that
            // both agree on the text that stands for every hand.
            const std::string strAll = strKeyword.empty() ? "random" : strKeyword;
            const std::string strRange =
                ResolvePercentageTokens(input.ranges[static_cast<size_t>(i)], input.ranking, strAll);
            for (const RangeCombo& combo : ListRangeCombos(strRange, strAll)) {
                m_masks[Index(i, n)] = CardMaskOf(combo.nCard1) | CardMaskOf(combo.nCard2);
                m_weights[Index(i, n)] = combo.dWeight;
                ++n;
            }
            m_counts[static_cast<size_t>(i)] = n;
        }
        m_nBoardCards = CardsTextToMask(input.strBoard, m_board);
    }

    NextStreetResult Run();

  private:
    static size_t Index(int nPlayer, int nCombo)
    {
        // Player blocks lie one after another, so player 0's list starts at element 0. HandVsRange
        // relies on that when it copies and overwrites the list directly.
        return static_cast<size_t>(nPlayer) * kComboListEntries + static_cast<size_t>(nCombo);
    }
    // Collects the cards of the ranges that consist of exactly one combination. Those cards are
    // certainly held, so no board may contain them. HandVsRange starts at player 1 because player
    // 0's hand changes with every sample there.
    CardMask FixedCards(int nFirstPlayer) const
    {
        CardMask fixed;
        for (int i = nFirstPlayer; i < m_nPlayers; ++i)
            if (m_counts[static_cast<size_t>(i)] == 1)
                fixed |= m_masks[Index(i, 0)];
        return fixed;
    }
    // Two ranges of one combination each that share a card can never be dealt together. Ranges
    // with several combinations are left out because another of their combinations may still fit.
    bool SingleCombosCollide() const
    {
        CardMask seen;
        for (int i = 0; i < m_nPlayers; ++i) {
            if (m_counts[static_cast<size_t>(i)] != 1)
                continue;
            if (seen.Overlaps(m_masks[Index(i, 0)]))
                return true;
            seen |= m_masks[Index(i, 0)];
        }
        return false;
    }
    uint32_t Random() { return m_random(); }
    // The board's cards plus random cards outside `excluded` up to nCards.
    CardMask RandomBoardMask(CardMask excluded, int nCards)
    {
        CardMask board = m_board;
        const int nFree = kCardCount - CountMaskCards(excluded | board);
        // Capping the missing cards at the free ones lets the loop below end: as long as a card is
        // missing, there is one left that can be drawn. A board that already has nCards or more is
        // returned unchanged.
        int nMissing = std::min(nCards - CountMaskCards(board), nFree);
        while (nMissing > 0) {
            const int nCard = static_cast<int>(Random() % kCardCount);
            if ((excluded | board).Contains(nCard))
                continue;
            board |= CardMaskOf(nCard);
            --nMissing;
        }
        return board;
    }
    // An empty board gets the whole flop at once; after that one card is added: 3 cards become 4,
    // and 4 become 5.
    int NextStreetCards() const { return m_nBoardCards == 0 ? 3 : m_nBoardCards + 1; }
    bool Step(int nPosition, int nRange, int nPercent)
    {
        return !m_pProgress || m_pProgress->Step(nPosition, nRange, nPercent);
    }
    // Hands out the cumulative form and also stores it in the result. When a run is stopped,
    // counts made since the last call are therefore not in the returned histogram.
    void Publish()
    {
        m_result.cumulative = CumulateHistogram(m_histogram);
        if (m_pProgress)
            m_pProgress->Publish(m_result.cumulative, m_result.nTotal);
    }
    // nBucket is used as an index without a check, so callers must have limited it to 0-100.
    void Count(int nBucket, int& nCounted)
    {
        ++m_histogram[static_cast<size_t>(nBucket)];
        ++nCounted;
    }
    // The total is replaced before publishing, so that the last drawing already uses the final
    // divisor instead of the start value.
    void FinishNormally(int nTotal)
    {
        m_result.nTotal = nTotal;
        Publish();
        m_result.bCompleted = true;
    }
    bool SimulateRanges(const CardMask* pMasks, const double* pWeights, const int* pCounts, CardMask board,
                        int nTrials, double& dEquity)
    {
        double adEquity[kMaxEquityPlayers] = {};
        // A return value other than 0 means that there is no usable equity. dEquity then stays
        // untouched and the callers leave the board uncounted.
        if (MonteCarloRangesEquity(pMasks, pWeights, pCounts, m_nPlayers, board, nTrials, adEquity) != 0)
            return false;
        dEquity = adEquity[0];
        return true;
    }

    void RangeVsRange();
    void AllFlops();
    void SampledFlops();
    void NextCards();
    void HandVsHand();
    void HandVsRange();

    const NextStreetInput& m_input;
    INextStreetProgress* m_pProgress;
    std::mt19937 m_random;
    int m_nPlayers = 0;
    std::vector<CardMask> m_masks;
    std::vector<double> m_weights;
    std::vector<int> m_counts;
    CardMask m_board;
    int m_nBoardCards = 0;
    EquityHistogram m_histogram{};
    NextStreetResult m_result;
};

NextStreetResult CNextStreetRun::Run()
{
    // Leaves with the default result, in which neither bCompleted nor bNoResult is set.
    if (m_nPlayers < 1 || m_nBoardCards > 4)
        return m_result;
    // Checked before any method starts, since no sample could deal these hands.
    if (SingleCombosCollide()) {
        m_result.bNoResult = true;
        return m_result;
    }
    switch (m_input.method) {
    case NextStreetMethod::RangeVsRange:
        RangeVsRange();
        break;
    case NextStreetMethod::HandVsRange:
        HandVsRange();
        break;
    case NextStreetMethod::HandVsHand:
        HandVsHand();
        break;
    }
    return m_result;
}

void CNextStreetRun::RangeVsRange()
{
    // If every list is full, no simulation is needed. All 100 counts go into one bucket by integer
    // division: 50 for two players, 33 for three.
    const bool bAllFull =
        std::all_of(m_counts.begin(), m_counts.end(), [](int n) { return n == kMaxRangeCombos; });
    if (bAllFull) {
        // Every range is every hand: each player holds an equal share on every next street.
        m_histogram[static_cast<size_t>(100 / m_nPlayers)] = 100;
        m_result.bSteps = true;
        FinishNormally(100);
    } else if (m_nBoardCards == 0) {
        if (m_input.nQuality <= 0)
            AllFlops();
        else
            SampledFlops();
    } else if (m_nBoardCards >= 3) {
        m_result.bSteps = true;
        NextCards();
    } else {
        // One or two board cards: nothing to compute.
        m_result.bSteps = true;
        m_result.bCompleted = true;
    }
}

// Visits each flop once, as c1 < c2 < c3 rules out other orders of the same cards. Flops with a
// fixed card are not counted as visited: with one fixed hand, 50 * 49 * 48 / 6 = 19600 flops
// remain.
void CNextStreetRun::AllFlops()
{
    const CardMask fixed = FixedCards(0);
    m_result.nTotal = kAllFlops;
    int nVisited = 0, nCounted = 0;
    for (int c1 = 0; c1 < kCardCount; ++c1)
        for (int c2 = c1 + 1; c2 < kCardCount; ++c2)
            for (int c3 = c2 + 1; c3 < kCardCount; ++c3) {
                const CardMask flop = CardMaskOf(c1) | CardMaskOf(c2) | CardMaskOf(c3);
                if (flop.Overlaps(fixed))
                    continue;
                ++nVisited;
                // Gives up on visit 101 if the first 100 flops produced no count, rather than
                // simulating thousands more.
                if (nVisited > kFlopsBeforeNoResult && nCounted == 0) {
                    m_result.bNoResult = true;
                    return;
                }
                if (!Step(nVisited, kAllFlops, nVisited * 100 / kAllFlops))
                    return;
                double dEquity = 0.0;
                if (!SimulateRanges(m_masks.data(), m_weights.data(), m_counts.data(), flop,
                                    m_nPlayers * 1000, dEquity))
                    continue;
                const int nBucket = Bucket(dEquity);
                if (nBucket < 1 || nBucket > 100)
                    continue;
                Count(nBucket, nCounted);
                if (nVisited % 10 == 0)
                    Publish();
            }
    // With the counted results as divisor, the last cumulative bucket equals the divisor and the
    // curve ends at 100 percent, even if some flops were left out.
    FinishNormally(nCounted);
}

void CNextStreetRun::SampledFlops()
{
    const SampledFlopSettings settings = GetSampledFlopSettings(m_input.nQuality);
    const CardMask fixed = FixedCards(0);
    m_result.nTotal = settings.nSamples;
    int nCounted = 0;
    for (int nSample = 1; nSample <= settings.nSamples; ++nSample) {
        // The limit is the smaller of the sample count and 99, so the run gives up at sample 100
        // when nothing was counted before. Even the fastest setting, with its 100 samples, can
        // reach this.
        if (nSample > std::min(settings.nSamples, kSamplesBeforeNoResult) && nCounted == 0) {
            m_result.bNoResult = true;
            return;
        }
        double dEquity = 0.0;
        if (!SimulateRanges(m_masks.data(), m_weights.data(), m_counts.data(), RandomBoardMask(fixed, 3),
                            settings.nTrials, dEquity))
            continue;
        const int nBucket = Bucket(dEquity);
        if (nBucket < 1 || nBucket > 100)
            continue;
        Count(nBucket, nCounted);
        if (!Step(nSample, settings.nSamples, nSample * 100 / settings.nSamples))
            return;
        if (nSample % settings.nRedrawStep == 0)
            Publish();
    }
    FinishNormally(nCounted);
}

// Tries every card that is neither on the board nor in a fixed hand. On a flop with one fixed hand
// that is 52 - 3 - 2 = 47 candidates, published every 47 / 10 = 4 cards.
void CNextStreetRun::NextCards()
{
    const CardMask known = m_board | FixedCards(0);
    std::vector<CardMask> candidates;
    for (int c = 0; c < kCardCount; ++c)
        if (!known.Contains(c))
            candidates.push_back(m_board | CardMaskOf(c));
    const int nCandidates = static_cast<int>(candidates.size());
    const int nTrials = m_nPlayers * GetCandidateTrials(m_input.nQuality);
    // At least 1, because the step is the divisor of the modulo below and fewer than 10 candidates
    // would give 0.
    const int nPublishStep = std::max(nCandidates / 10, 1);
    m_result.nTotal = nCandidates;
    int nCounted = 0;
    for (int i = 0; i < nCandidates; ++i) {
        if (!Step(i, nCandidates, i * 100 / nCandidates))
            return;
        double dEquity = 0.0;
        if (!SimulateRanges(m_masks.data(), m_weights.data(), m_counts.data(),
                            candidates[static_cast<size_t>(i)], nTrials, dEquity))
            continue;
        const int nBucket = Bucket(dEquity);
        // Bucket 0 is accepted here, unlike in the other methods, so a next card that leaves
        // player 1 with an equity below 0.5 is counted too.
        if (nBucket < 0 || nBucket > 100)
            continue;
        Count(nBucket, nCounted);
        if (i % nPublishStep == 0)
            Publish();
    }
    FinishNormally(nCounted);
}

void CNextStreetRun::HandVsHand()
{
    const CardMask fixed = FixedCards(0);
    m_result.nTotal = kHandVsHandResults;
    CardMask aPicked[kMaxEquityPlayers];
    double adPickWeights[kMaxEquityPlayers];
    int nCounted = 0;
    while (nCounted < kHandVsHandResults) {
        // One combination per range; any refusal starts the sample again.
        CardMask used = m_board;
        int nTries = 0;
        // The loop has no increment of its own: i advances only after an accepted pick and returns
        // to 0 after a refusal. Starting over keeps earlier picks from being favoured just because
        // later ranges had to avoid their cards.
        for (int i = 0; i < m_nPlayers;) {
            const int nCount = m_counts[static_cast<size_t>(i)];
            const int nIndex = nCount > 0 ? static_cast<int>(Random() % static_cast<uint32_t>(nCount)) : 0;
            const int r = static_cast<int>(Random() % 100);
            const CardMask mask = m_masks[Index(i, nIndex)];
            const double dWeight = m_weights[Index(i, nIndex)];
            // r is at most 99, so a weight of 100 is not refused. An empty range is refused each
            // time until the limit of tries ends the run without a result.
            if (nCount == 0 || r > dWeight || mask.Overlaps(used)) {
                if (++nTries > kMaxRefusedPicks) {
                    m_result.bNoResult = true;
                    return;
                }
                used = m_board;
                i = 0;
                continue;
            }
            aPicked[i] = mask;
            adPickWeights[i] = dWeight;
            used |= mask;
            ++i;
        }
        // The next street is dealt from the cards that no picked combination holds.
        const CardMask board = RandomBoardMask(fixed | used, NextStreetCards());
        double adEquity[kMaxEquityPlayers] = {};
        if (MonteCarloFixedHandsEquity(aPicked, adPickWeights, m_nPlayers, board, adEquity,
                                       kHandVsHandTrials) == 0) {
            const int nBucket = Bucket(adEquity[0]);
            if (nBucket >= 1 && nBucket <= 100) {
                Count(nBucket, nCounted);
                if (nCounted % kHandVsHandRedraw == 0)
                    Publish();
            }
        }
        if (!Step(nCounted, kHandVsHandResults, nCounted * 100 / kHandVsHandResults))
            return;
    }
    FinishNormally(kHandVsHandResults);
}

void CNextStreetRun::HandVsRange()
{
    const CardMask fixedOthers = FixedCards(1);
    const int nHeroCount = m_counts[0];
    // Player 1's list is copied because each sample overwrites its first slot and its count with
    // the picked hand.
    const std::vector<CardMask> heroMasks(m_masks.begin(), m_masks.begin() + nHeroCount);
    const std::vector<double> heroWeights(m_weights.begin(), m_weights.begin() + nHeroCount);
    m_result.nTotal = kHandVsRangeResults;
    int nCounted = 0, nSamples = 0;
    while (nCounted < kHandVsRangeResults) {
        if (nSamples > kSamplesBeforeNoResult && nCounted == 0) {
            m_result.bNoResult = true;
            return;
        }
        int nTries = 0, nIndex = -1;
        while (nIndex < 0) {
            const int n = nHeroCount > 0 ? static_cast<int>(Random() % static_cast<uint32_t>(nHeroCount)) : 0;
            // The order of the tests matters: the empty check protects the access to the list, and
            // a random number for the weight is drawn only for a hand that fits the board and the
            // fixed hands.
            const bool bRefused =
                nHeroCount == 0 || heroMasks[static_cast<size_t>(n)].Overlaps(fixedOthers | m_board) ||
                static_cast<int>(Random() % 100) > static_cast<int>(heroWeights[static_cast<size_t>(n)]);
            if (!bRefused)
                nIndex = n;
            else if (++nTries > kMaxRefusedPicks) {
                m_result.bNoResult = true;
                return;
            }
        }
        ++nSamples;
        const CardMask hero = heroMasks[static_cast<size_t>(nIndex)];
        m_masks[0] = hero;
        // The weight has already decided whether the hand was picked, so it must not count a
        // second time in the simulation.
        m_weights[0] = 100.0;
        m_counts[0] = 1;
        const CardMask board = RandomBoardMask(hero | fixedOthers, NextStreetCards());
        double dEquity = 0.0;
        if (SimulateRanges(m_masks.data(), m_weights.data(), m_counts.data(), board, kHandVsRangeTrials,
                           dEquity)) {
            const int nBucket = Bucket(dEquity);
            if (nBucket >= 1 && nBucket <= 100) {
                Count(nBucket, nCounted);
                if (nCounted % kHandVsRangeRedraw == 0)
                    Publish();
            }
        }
        // Called for uncounted samples too, so the run can be stopped even while the count stands
        // still.
        if (!Step(nCounted, kHandVsRangeResults, nCounted * 100 / kHandVsRangeResults))
            return;
    }
    FinishNormally(nCounted);
}

} // namespace

NextStreetResult CalculateNextStreetDistribution(const NextStreetInput& input, INextStreetProgress* pProgress)
{
    CNextStreetRun run(input, pProgress);
    return run.Run();
}

EquityHistogram CumulateHistogram(const EquityHistogram& histogram)
{
    EquityHistogram cumulative{};
    int nSum = 0;
    // Buckets 0, 2, 3 become 0, 2, 5; the last entry is the number of all counted results.
    for (size_t k = 0; k < histogram.size(); ++k)
        cumulative[k] = (nSum += histogram[k]);
    return cumulative;
}

SampledFlopSettings GetSampledFlopSettings(int nQuality)
{
    static const SampledFlopSettings s_aSettings[] = {
        {1000, 1000, 20}, {600, 1000, 12}, {400, 900, 13}, {200, 700, 10}, {100, 500, 10},
    };
    // Quality 1 is the first row, hence the - 1. Values outside are moved to the nearest end: 7
    // reads the row for 5.
    return s_aSettings[std::clamp(nQuality, 1, 5) - 1];
}

int GetCandidateTrials(int nQuality)
{
    static const int s_anTrials[] = {10000, 5000, 3000, 2000, 1000, 500};
    // This table starts at quality 0, so the clamped value is the index itself.
    return s_anTrials[std::clamp(nQuality, 0, 5)];
}
