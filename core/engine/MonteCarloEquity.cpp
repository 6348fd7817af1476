#include "core/engine/MonteCarloEquity.h"

#include "core/cards/EngineCards.h"
#include "core/cards/HandEvaluator.h"
#include "core/engine/EngineText.h"
#include "core/engine/RandomGenerators.h"
#include "core/engine/DealableCombos.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace {

constexpr uint64_t kTrialsBeforeGivingUp = 100000;
constexpr int kComboListLength = 1326; // entries per player in the prepared lists

struct SampleCombo
{
    CardMask mask;
    HandKey nKey = 0;
    double dWeight = 1.0; // fraction
};

struct SamplePlayer
{
    std::vector<SampleCombo> combos;
    bool bFolded = false;
};

struct SampleSums
{
    double adWin[kMaxEquityPlayers] = {};
    double adTie[kMaxEquityPlayers] = {};
    double adTieShare[kMaxEquityPlayers] = {};
    double dTotal = 0.0;
    uint64_t nDrawn = 0;
    uint64_t nAccepted = 0;
};

// Runs the trials; progress(sums) is asked at the thresholds when bReport and returns false to stop.
// Returns false when no deal was accepted within the first trials.
template <class Progress>
bool RunSampler(const std::vector<SamplePlayer>& players, CardMask board, CardMask known, int nToCome,
                uint64_t nTrials, SampleSums& sums, bool bReport, Progress&& progress)
{
    const int nPlayers = static_cast<int>(players.size());
    const HandKey nBoardKey = MaskKey(board);
    CardMask aLiveMasks[kCardCount];
    HandKey anLiveKeys[kCardCount];
    int nLive = 0;
    for (int c = 0; c < kCardCount; ++c)
        if (!known.Contains(c)) {
            aLiveMasks[nLive] = g_aCardMasks[c];
            anLiveKeys[nLive++] = CardKey(c);
        }

    const SampleCombo* apCombos[kMaxEquityPlayers];
    uint32_t anCounts[kMaxEquityPlayers];
    bool abFolded[kMaxEquityPlayers];
    for (int i = 0; i < nPlayers; ++i) {
        apCombos[i] = players[i].combos.data();
        anCounts[i] = static_cast<uint32_t>(players[i].combos.size());
        abFolded[i] = players[i].bFolded;
    }

    uint64_t nThreshold = 1024;
    const uint64_t nStep = static_cast<uint64_t>(1024 / nPlayers) * 1024;
    EngineRandomState rng = g_EngineRandom;
    bool bAccepted = true;
    const SampleCombo* apDrawn[kMaxEquityPlayers];
    HandValue anValues[kMaxEquityPlayers];
    while (sums.nDrawn < nTrials) {
        ++sums.nDrawn;
        if (sums.nAccepted == 0 && sums.nDrawn > kTrialsBeforeGivingUp) {
            bAccepted = false;
            break;
        }
        // One combination per player; a card held twice rejects the trial.
        CardMask used = known;
        bool bCollision = false;
        for (int i = 0; i < nPlayers; ++i) {
            const SampleCombo* pCombo = apCombos[i] + ScaleRandom(rng.Next128(), anCounts[i]);
            if (pCombo->mask.Overlaps(used)) {
                bCollision = true;
                break;
            }
            used |= pCombo->mask;
            apDrawn[i] = pCombo;
        }
        if (bCollision)
            continue;
        // Every board completion is equally likely for every accepted set of hands, so the missing board
        // cards come from the cards left after the hands.
        CardMask cards = board;
        HandKey nKey = nBoardKey;
        for (int j = 0; j < nToCome; ++j) {
            uint32_t n;
            do
                n = ScaleRandom(rng.Next32(), static_cast<uint32_t>(nLive));
            while (aLiveMasks[n].Overlaps(used));
            used |= aLiveMasks[n];
            cards |= aLiveMasks[n];
            nKey += anLiveKeys[n];
        }
        ++sums.nAccepted;

        HandValue nBest = 0;
        int nWinner = 0;
        double dWeight = 1.0;
        for (int i = 0; i < nPlayers; ++i) {
            const SampleCombo* pCombo = apDrawn[i];
            dWeight *= pCombo->dWeight;
            const HandValue nValue =
                abFolded[i] ? 0 : EvaluateKeyed(nKey + pCombo->nKey, cards | pCombo->mask);
            anValues[i] = nValue;
            const bool bHigher = nValue > nBest;
            nBest = bHigher ? nValue : nBest;
            nWinner = bHigher ? i : nWinner;
        }
        int nWinners = 0;
        for (int i = 0; i < nPlayers; ++i)
            nWinners += anValues[i] == nBest;
        sums.dTotal += dWeight;
        // Equity is win plus tie share; it is formed when the results are written.
        if (nWinners == 1) [[likely]] {
            sums.adWin[nWinner] += dWeight;
        } else {
            const double dShare = dWeight / nWinners;
            for (int i = 0; i < nPlayers; ++i)
                if (anValues[i] == nBest) {
                    sums.adTieShare[i] += dShare;
                    sums.adTie[i] += dWeight;
                }
        }

        if (bReport && sums.nDrawn >= nThreshold) {
            g_EngineRandom = rng;
            if (!progress(sums))
                break;
            nThreshold += nStep;
        }
    }
    g_EngineRandom = rng;
    return bAccepted;
}

// False when the deal cannot be sampled: no player, a player without combinations, or too few cards
// left for the hands and the board.
bool CanSample(const std::vector<SamplePlayer>& players, CardMask known, int nToCome)
{
    if (players.empty() || players.size() > kMaxEquityPlayers || nToCome < 0)
        return false;
    for (const SamplePlayer& player : players)
        if (player.combos.empty())
            return false;
    return kCardCount - CountMaskCards(known) - 2 * static_cast<int>(players.size()) >= nToCome;
}

int CardsToCome(int nStreet, int nBoardCards)
{
    return (nStreet == 0 ? 3 : nStreet == 1 ? 4 : 5) - nBoardCards;
}

} // namespace

int MonteCarloMultiwayEquity(int nPlayers, const EquityRanges& ranges, const std::string& strBoard,
                             const std::string& strDead, int nTrials, double* pEquity, double* pWin,
                             double* pTie, void* pContext, EquityProgressCallback pCallback, int nStreet,
                             const int* pFolded)
{
    if (pCallback)
        pCallback(pContext, 1, 0.0, nullptr);
    SeedSamplingRun();

    CardMask board;
    CardMask dead;
    const int nBoardCards = CardsTextToMask(KeepStreetBoard(strBoard, nStreet), board);
    CardsTextToMask(strDead, dead);
    if (nBoardCards != CountMaskCards(board))
        return -9;
    const CardMask known = board | dead;

    if (nPlayers < 1 || nPlayers > kMaxEquityPlayers || nTrials < 0)
        return -9;
    std::vector<SamplePlayer> players(nPlayers);
    for (int i = 0; i < nPlayers; ++i) {
        for (const DealableCombo& combo : ListDealableCombos(ranges[i], known, g_strEngineKeyword))
            players[i].combos.push_back({combo.mask, combo.nKey, combo.dWeight});
        players[i].bFolded = pFolded && pFolded[i] != 0;
    }
    const int nToCome = CardsToCome(nStreet, nBoardCards);
    if (!CanSample(players, known, nToCome))
        return -9;

    SampleSums sums;
    auto writeEquities = [&](const SampleSums& s) {
        if (s.dTotal != 0.0)
            for (int i = 0; i < nPlayers; ++i)
                pEquity[i] = 100.0 * (s.adWin[i] + s.adTieShare[i]) / s.dTotal;
    };
    const bool bAccepted = RunSampler(players, board, known, nToCome, static_cast<uint64_t>(nTrials), sums,
                                      pCallback != nullptr, [&](const SampleSums& s) {
                                          writeEquities(s);
                                          return pCallback(pContext, 0, 1.5 * s.nDrawn, pEquity) != 0;
                                      });
    if (!bAccepted || sums.dTotal <= 0.0)
        return -9;
    writeEquities(sums);
    if (pCallback)
        pCallback(pContext, 0, 1.5 * sums.nDrawn, pEquity);
    for (int i = 0; i < nPlayers; ++i) {
        pEquity[i] = 100.0 * (sums.adWin[i] + sums.adTieShare[i]) / sums.dTotal;
        pWin[i] = 100.0 * sums.adWin[i] / sums.dTotal;
        pTie[i] = 100.0 * sums.adTie[i] / sums.dTotal;
    }
    return 0;
}

int MonteCarloComboEquity(const CardMask* pMasks, const double* pWeights, const int* pCounts, int nPlayers,
                          CardMask board, int nBoardCards, CardMask known, int nTrials, double* pWin,
                          double* pTieShare, int nStreet)
{
    SeedSamplingRun();
    if (nPlayers < 1 || nPlayers > kMaxEquityPlayers || nTrials < 0 || nBoardCards != CountMaskCards(board))
        return -9;
    known |= board;
    std::vector<SamplePlayer> players(nPlayers);
    for (int i = 0; i < nPlayers; ++i) {
        const int nCount =
            pCounts[i] < 0 ? 0 : (pCounts[i] > kComboListLength ? kComboListLength : pCounts[i]);
        for (int k = 0; k < nCount; ++k) {
            const CardMask mask = pMasks[i * kComboListLength + k];
            const double dWeight = pWeights[i * kComboListLength + k];
            if (CountMaskCards(mask) != 2 || mask.Overlaps(known) || dWeight <= 0.0)
                continue;
            players[i].combos.push_back({mask, MaskKey(mask), dWeight / 100.0});
        }
    }
    const int nToCome = CardsToCome(nStreet, nBoardCards);
    if (!CanSample(players, known, nToCome))
        return -9;

    SampleSums sums;
    const bool bAccepted = RunSampler(players, board, known, nToCome, static_cast<uint64_t>(nTrials), sums,
                                      false, [](const SampleSums&) { return true; });
    if (!bAccepted || sums.dTotal <= 0.0)
        return -9;
    for (int i = 0; i < nPlayers; ++i) {
        pWin[i] = 100.0 * sums.adWin[i] / sums.dTotal;
        pTieShare[i] = 100.0 * sums.adTieShare[i] / sums.dTotal;
    }
    return 0;
}
