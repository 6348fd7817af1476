#pragma once

#include "core/cards/CardMask.h"
#include "core/cards/HandEvaluator.h"
#include "core/engine/DealableCombos.h"
#include "core/engine/EquityEngine.h"
#include "core/engine/RandomGenerators.h"

#include <bit>
#include <cstdint>
#include <vector>

// Building blocks of the sampling routines of the analysis windows and of the EV calculation: a trial
// draws one combination per player, rejects it on a shared card, completes the board from the cards left
// and values every hand. Drawing the hands first and the board from the cards they leave gives every
// completion the same chance for an accepted set of hands, as redrawing a board card that a hand holds
// would.

// A sampling routine's copy of the engine's generators, kept in registers while the routine runs and
// stored back for its callback and when it ends.
class RandomLease
{
  public:
    RandomLease() : m_rng(g_EngineRandom) {}
    ~RandomLease() { Return(); }
    RandomLease(const RandomLease&) = delete;
    RandomLease& operator=(const RandomLease&) = delete;
    void Return() { g_EngineRandom = m_rng; }
    uint32_t Next32() { return m_rng.Next32(); }
    uint32_t Next128() { return m_rng.Next128(); }

  private:
    EngineRandomState m_rng;
};

// A player's combinations as a sampler draws them.
using DealableComboList = std::vector<DealableCombo>;

// Trials drawn without a single accepted deal after which a routine gives up (-9).
constexpr uint64_t kSamplerTrialsBeforeGivingUp = 100000;

// Cards to deal so that the board reaches the street's size: 3 for street 0, 4 for street 1, 5 for any
// other street; negative when the board already holds more.
constexpr int SamplerCardsToCome(int nStreet, int nBoardCards)
{
    return (nStreet == 0 ? 3 : nStreet == 1 ? 4 : 5) - nBoardCards;
}

// Key of each card by its bit in a CardMask.
struct CardBitKeyTable
{
    HandKey anKeys[64] = {};
    constexpr CardBitKeyTable()
    {
        for (int c = 0; c < kCardCount; ++c)
            anKeys[std::countr_zero(g_aCardMasks[c].nBits)] = CardKey(c);
    }
};
inline constexpr CardBitKeyTable g_cardBitKeys{};

struct RankDraws;

// The cards a trial may deal to the board: the deck minus the cards known before any trial.
struct SamplerDeck
{
    CardMask aMasks[kCardCount];
    HandKey anKeys[kCardCount];
    uint32_t nCount = 0;
    CardMask live; // all of them

    explicit SamplerDeck(CardMask known) : live(~known)
    {
        for (int c = 0; c < kCardCount; ++c)
            if (!known.Contains(c)) {
                aMasks[nCount] = g_aCardMasks[c];
                anKeys[nCount++] = CardKey(c);
            }
    }

    // Deals nToCome cards that are not in used, each drawn with next() until it is free; adds them to
    // used, cards and nKey. The caller makes sure enough free cards are left.
    template <class Next>
    void Deal(int nToCome, CardMask& used, CardMask& cards, HandKey& nKey, Next&& next) const
    {
        for (int j = 0; j < nToCome; ++j) {
            uint32_t n;
            do
                n = ScaleRandom(next(), nCount);
            while (aMasks[n].Overlaps(used));
            used |= aMasks[n];
            cards |= aMasks[n];
            nKey += anKeys[n];
        }
    }

    // The same deal as Deal (each set of draws.nToCome free cards equally likely) without redraws, for a
    // processor with HasFastBitDeposit(): card by card, the free card of a rank drawn among the cards
    // still free, the ranks taken from the 64-bit fraction nFraction as RankDraws describes. used must
    // leave draws' free count of the deck's cards.
    void DealByRank(const RankDraws& draws, CardMask& used, CardMask& cards, HandKey& nKey,
                    uint64_t nFraction) const;
};

// How SamplerDeck::DealByRank draws nToCome card ranks from one 64-bit fraction f: card j (from 0) is
// the card of rank floor(((f x m_j) mod 2^64) x c_j / 2^64) among the c_j = nFree - j cards still free,
// m_j being the product c_0 x ... x c_(j-1) modulo 2^64. These are the ranks that TakeRandomIndex takes
// one after another from f, with no chain of multiplications from card to card.
struct RankDraws
{
    int nToCome = 0; // 0 to 5
    uint32_t anCounts[5] = {};
    uint64_t anMultipliers[5] = {};

    // nToCome from 0 to 5, at most nFree.
    RankDraws(int nToComeIn, uint32_t nFree) : nToCome(nToComeIn)
    {
        uint64_t nMultiplier = 1;
        for (int j = 0; j < nToCome; ++j) {
            anCounts[j] = nFree - j;
            anMultipliers[j] = nMultiplier;
            nMultiplier *= anCounts[j];
        }
    }
};

inline void SamplerDeck::DealByRank(const RankDraws& draws, CardMask& used, CardMask& cards, HandKey& nKey,
                                    uint64_t nFraction) const
{
    const uint64_t nLeft = live.nBits & ~used.nBits;
    uint64_t nBits = nLeft;
    for (int j = 0; j < draws.nToCome; ++j) {
        uint64_t nPart = nFraction * draws.anMultipliers[j];
        const uint64_t nCard = SelectSetBitHardware(nBits, TakeRandomIndex(nPart, draws.anCounts[j]));
        nBits ^= nCard;
        nKey += g_cardBitKeys.anKeys[__builtin_ctzll(nCard)];
    }
    used.nBits |= nLeft ^ nBits;
    cards.nBits |= nLeft ^ nBits;
}

// True when a trial of nPlayers hands and nToCome board cards can be dealt from the cards not in known.
inline bool SamplerHasRoom(CardMask known, int nPlayers, int nToCome)
{
    return nToCome >= 0 && kCardCount - CountMaskCards(known) - 2 * nPlayers >= nToCome;
}

// One trial of nPlayers hands: the hands are drawn from the players' lists, the board completed from the
// deck and every hand valued.
struct SamplerTrial
{
    SamplerDeck deck;
    int nPlayers = 0;
    const DealableComboList* apLists[kMaxEquityPlayers] = {}; // every list non-empty
    const DealableCombo* apDrawn[kMaxEquityPlayers] = {};
    HandValue anValues[kMaxEquityPlayers] = {};
    HandValue nBest = 0; // highest value of the last showdown
    int nWinners = 0;    // players holding it
    double dWeight = 0;  // product of the drawn hands' weights

    // deck: the cards known before any trial.
    SamplerTrial(CardMask known, int nPlayersIn) : deck(known), nPlayers(nPlayersIn) {}

    // Player nFirst + i draws from lists[i]; the lists must outlive the trial unchanged.
    void SetLists(const std::vector<DealableComboList>& lists, int nFirst)
    {
        for (size_t i = 0; i < lists.size(); ++i)
            apLists[nFirst + i] = &lists[i];
    }

    // Draws the hands of players nFirst and up, each list's index from next(). Returns false as soon as a
    // hand shares a card with used (the known cards and the hands drawn before it); otherwise adds every
    // hand to used.
    template <class Next> bool DrawHands(CardMask& used, Next&& next, int nFirst = 0)
    {
        for (int i = nFirst; i < nPlayers; ++i) {
            const DealableComboList& list = *apLists[i];
            const DealableCombo* pCombo = &list[ScaleRandom(next(), static_cast<uint32_t>(list.size()))];
            if (pCombo->mask.Overlaps(used))
                return false;
            used |= pCombo->mask;
            apDrawn[i] = pCombo;
        }
        return true;
    }

    // Completes board (key nBoardKey) with nToCome cards not in used and values every drawn hand; returns
    // the number of winners.
    template <class Next>
    int Showdown(CardMask used, CardMask board, HandKey nBoardKey, int nToCome, Next&& next)
    {
        deck.Deal(nToCome, used, board, nBoardKey, next);
        return ValueHands(board, nBoardKey);
    }

    // As Showdown, the board completed with SamplerDeck::DealByRank from the 64-bit fraction nFraction
    // (for a processor with HasFastBitDeposit()); draws as RankDraws describes for the cards left.
    int ShowdownByRank(CardMask used, CardMask board, HandKey nBoardKey, const RankDraws& draws,
                       uint64_t nFraction)
    {
        deck.DealByRank(draws, used, board, nBoardKey, nFraction);
        return ValueHands(board, nBoardKey);
    }

    // Values every drawn hand on the complete board; returns the number of winners.
    int ValueHands(CardMask board, HandKey nBoardKey)
    {
        nBest = 0;
        dWeight = 1.0;
        for (int i = 0; i < nPlayers; ++i) {
            const DealableCombo* pCombo = apDrawn[i];
            dWeight *= pCombo->dWeight;
            anValues[i] = EvaluateKeyed(nBoardKey + pCombo->nKey, board | pCombo->mask);
            nBest = anValues[i] > nBest ? anValues[i] : nBest;
        }
        nWinners = 0;
        for (int i = 0; i < nPlayers; ++i)
            nWinners += anValues[i] == nBest;
        return nWinners;
    }

    // True when player i holds the best hand of the last showdown.
    bool Wins(int i) const { return anValues[i] == nBest; }
};

// Weighted outcome sums of up to ten players.
struct SamplerSums
{
    double adEquity[kMaxEquityPlayers] = {}; // pot shares: K alone, K / m split m ways
    double adWin[kMaxEquityPlayers] = {};    // K when alone with the best hand
    double adTie[kMaxEquityPlayers] = {};    // K when sharing the best hand
    double dTotal = 0.0;                     // K of every accepted deal
    double dTotalSquares = 0.0;              // K squared of every accepted deal (the sample's spread)

    // Adds the last showdown of trial for its players 0 .. nPlayers - 1.
    void Credit(const SamplerTrial& trial, int nPlayers)
    {
        dTotal += trial.dWeight;
        dTotalSquares += trial.dWeight * trial.dWeight;
        const double dShare = trial.dWeight / trial.nWinners;
        for (int i = 0; i < nPlayers; ++i) {
            if (!trial.Wins(i))
                continue;
            adEquity[i] += dShare;
            (trial.nWinners == 1 ? adWin[i] : adTie[i]) += trial.dWeight;
        }
    }
};
