#pragma once

#include "core/cards/CardMask.h"

#include <cstdint>

// Poker hand evaluator for 5, 6 or 7 cards of the standard deck: the value of the best five-card hand
// the cards contain.
//
// HandValue layout: bits 12-15 the category (HandCategory below), bits 0-11 the rank of the hand within
// its category, 1 = the weakest hand of the category. A larger value is a stronger hand, equal values
// tie, and a real hand never has the value 0.
//
// The tables are read-only after they are built; they are built before main() runs (and on the first
// call of InitHandEvaluator, which code running during static initialisation must call first). Every
// evaluation function is reentrant and may run on any number of threads at once.

using HandValue = uint32_t;

enum HandCategory
{
    kHandHighCard = 0,
    kHandPair = 1,
    kHandTwoPair = 2,
    kHandThreeOfAKind = 3,
    kHandStraight = 4,
    kHandFlush = 5,
    kHandFullHouse = 6,
    kHandFourOfAKind = 7,
    kHandStraightFlush = 8,
};

constexpr int kHandValueCategoryShift = 12;

constexpr int HandValueCategory(HandValue nValue)
{
    return static_cast<int>(nValue >> kHandValueCategoryShift);
}

// Builds the tables if they are not built yet. Thread-safe; cheap after the first call.
void InitHandEvaluator();

// Value of the 5, 6 or 7 cards of the mask; nCards is their number (as CountMaskCards gives) and must
// match the mask. An nCards outside 5-7 gives 0; a mask of another size gives a meaningless value.
HandValue EvaluateCards(CardMask cards, int nCards);

// Value of 5, 6 or 7 cards given by number (0-51, all different); 0 for any other count.
HandValue EvaluateCardList(const int* pCards, int nCards);

// ---- Incremental evaluation ----
//
// A HandKey is the sum of the CardKey of every card of a hand; keys of disjoint card sets add up, so a
// board's key is formed once and each hand adds the key of its hole cards:
//     HandKey board = CardKey(b1) + ... + CardKey(b5);
//     HandValue v = EvaluateKeyed(board + CardKey(h1) + CardKey(h2), boardMask | holeMask);
// EvaluateKeyed needs the key and the mask of the same 5, 6 or 7 different cards.

using HandKey = uint64_t;

namespace hand_eval_detail {

// Rank part: 3 bits per rank counting its cards. Suit part: one 4-bit counter per suit at bit 40 + 4 x suit.
constexpr int kSuitCountShift = 40;
constexpr uint64_t kRankPartMask = (1ull << 39) - 1;
// Adding 3 to every suit counter sets bit 3 of the counter of a suit holding five or more cards.
constexpr uint64_t kSuitBias = 0x3333ull << kSuitCountShift;
constexpr uint64_t kSuitFlags = 0x8888ull << kSuitCountShift;

constexpr int kHashSlotBits = 17;
constexpr int kHashBucketBits = 13;
constexpr uint64_t kHashMultiplier = 0x5B8D9F1BE2220CBBull;

struct CardKeyTable
{
    HandKey aKeys[kCardCount];
    constexpr CardKeyTable() : aKeys{}
    {
        for (int n = 0; n < kCardCount; ++n)
            aKeys[n] = (1ull << (3 * CardRank(n))) + (1ull << (kSuitCountShift + 4 * CardSuit(n)));
    }
};
inline constexpr CardKeyTable g_cardKeys{};

extern uint16_t g_anRankValues[1u << kHashSlotBits];
extern uint32_t g_anDisplacements[1u << kHashBucketBits];
extern uint16_t g_anFlushValues[1u << kRankCount];

// Value of the cards' flush: the best over the four suits (0 for a suit with fewer than five cards).
inline HandValue FlushValue(CardMask cards)
{
    const uint64_t n = cards.nBits;
    HandValue nBest = g_anFlushValues[n & 0x1FFF];
    const HandValue nHearts = g_anFlushValues[(n >> 16) & 0x1FFF];
    const HandValue nSpades = g_anFlushValues[(n >> 32) & 0x1FFF];
    const HandValue nClubs = g_anFlushValues[(n >> 48) & 0x1FFF];
    nBest = nHearts > nBest ? nHearts : nBest;
    nBest = nSpades > nBest ? nSpades : nBest;
    return nClubs > nBest ? nClubs : nBest;
}

// Value of the best hand that ignores suits, for a rank part of 5 to 7 cards.
inline HandValue RankValue(uint64_t nRankPart)
{
    const uint64_t h = nRankPart * kHashMultiplier;
    const uint32_t nBucket = static_cast<uint32_t>(h >> (64 - kHashBucketBits));
    const uint32_t nSlot =
        (static_cast<uint32_t>(h >> 24) ^ g_anDisplacements[nBucket]) & ((1u << kHashSlotBits) - 1);
    return g_anRankValues[nSlot];
}

} // namespace hand_eval_detail

constexpr HandKey CardKey(int nCard)
{
    return hand_eval_detail::g_cardKeys.aKeys[nCard];
}

// Key of all cards of a mask.
HandKey MaskKey(CardMask cards);

inline HandValue EvaluateKeyed(HandKey nKey, CardMask cards)
{
    using namespace hand_eval_detail;
    if (((nKey + kSuitBias) & kSuitFlags) != 0) [[unlikely]]
        return FlushValue(cards);
    return RankValue(nKey & kRankPartMask);
}
