#pragma once

#include "core/cards/CardMask.h"

#include <cstdint>
#include <string>

// Poker hand evaluator for 5, 6 or 7 cards of the standard deck: the value of the best five-card hand
// the cards contain.
//
// HandValue layout: bits 12-15 the category (HandCategory below), bits 0-11 the rank of the hand within
// its category, 1 = the weakest hand of the category. A larger value is a stronger hand, equal values
// tie, and a real hand never has the value 0.
//
// The tables are read-only after they are made; they are made before main() runs (and on the first
// call of InitHandEvaluator, which code running during static initialisation must call first): copied
// from "HandEvaluator.bin" beside the executable, which the build writes, or built when that file is
// missing or does not fit. Every evaluation function is reentrant and may run on any number of threads
// at once.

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

// Makes the tables if they are not made yet. Thread-safe; cheap after the first call.
void InitHandEvaluator();

// File name of the tables beside the executable.
constexpr const char* kHandEvaluatorTablesFile = "HandEvaluator.bin";

// Builds the tables anew (the generator of the tables file; tests).
void BuildHandEvaluatorTables();

// The tables as the tables file holds them: a header (format, layout of the tables, checksum) and the
// tables.
std::string SaveHandEvaluatorTables();

// Takes the tables from bytes made by SaveHandEvaluatorTables; false, the tables unchanged, when bytes
// do not hold tables of this layout whole.
bool LoadHandEvaluatorTables(const std::string& bytes);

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

// Rank part (bits 0-31): the sum of one key per card's rank. The keys are the smallest increasing
// numbers for which every multiset of at most seven ranks (at most four of a rank) has its own sum; the
// largest sum, four aces and three kings, is 18,393,157.
// Suit part: one 4-bit counter per suit at bit 32 + 4 x suit.
inline constexpr uint32_t kRankKeys[kRankCount] = {1,     5,      24,     112,    521,     2247,   9244,
                                                   30823, 103066, 250154, 667453, 1526359, 3453520};
constexpr int kSuitCountShift = 32;
// Adding 3 to every suit counter sets bit 3 of the counter of a suit holding five or more cards.
constexpr uint64_t kSuitBias = 0x3333ull << kSuitCountShift;
constexpr uint64_t kSuitFlags = 0x8888ull << kSuitCountShift;
// Flag in the rank part of a suit pattern with five or more cards (g_anPatternParts).
constexpr uint32_t kPatternFlushFlag = 0x80000000u;

// Perfect hash of the rank parts by row displacement: slot = part + g_anRowOffsets[part >> kRowShift]
// (modulo 2^32). kRowCount covers the rank part of any set of up to 52 cards, 4 x (sum of the keys).
constexpr int kRowShift = 12;
constexpr uint32_t SumOfRankKeys()
{
    uint32_t nSum = 0;
    for (uint32_t nKey : kRankKeys)
        nSum += nKey;
    return nSum;
}
constexpr uint32_t kRowCount = ((4 * SumOfRankKeys()) >> kRowShift) + 1;
constexpr uint32_t kRankValueSlots = 1u << 19;

// Card keys of the 52 cards.
struct CardKeyTable
{
    HandKey aKeys[kCardCount];
    constexpr CardKeyTable() : aKeys{}
    {
        for (int n = 0; n < kCardCount; ++n)
            aKeys[n] = kRankKeys[CardRank(n)] + (1ull << (kSuitCountShift + 4 * CardSuit(n)));
    }
};
inline constexpr CardKeyTable g_cardKeys{};

// Tables indexed by one 16-bit word of a mask (a suit's rank pattern in bits 0-12; bits 13-15 are 0 in
// every valid mask, and the entries above 8191 repeat the first 8192 so that no word reads outside).
// g_anPatternParts: the rank part of the pattern, with kPatternFlushFlag for five or more ranks.
// g_anFlushValues: the value of the pattern as one suit (straight flush or flush), 0 below five ranks.
extern uint32_t g_anPatternParts[1u << 16];
extern uint16_t g_anFlushValues[1u << 16];
extern uint16_t g_anRankValues[kRankValueSlots];
extern uint32_t g_anRowOffsets[kRowCount];

// The four 16-bit words of a mask: diamonds, hearts, spades, clubs.
inline uint32_t MaskWord(const CardMask& cards, int nWord)
{
    return static_cast<uint16_t>(cards.nBits >> (16 * nWord));
}

// Value of the cards' flush: the best over the four suits (0 for a suit with fewer than five cards).
inline HandValue FlushValue(const CardMask& cards)
{
    HandValue nBest = g_anFlushValues[MaskWord(cards, 0)];
    const HandValue nHearts = g_anFlushValues[MaskWord(cards, 1)];
    const HandValue nSpades = g_anFlushValues[MaskWord(cards, 2)];
    const HandValue nClubs = g_anFlushValues[MaskWord(cards, 3)];
    nBest = nHearts > nBest ? nHearts : nBest;
    nBest = nSpades > nBest ? nSpades : nBest;
    return nClubs > nBest ? nClubs : nBest;
}

// Value of the best hand that ignores suits, for the rank part of 5 to 7 cards.
inline HandValue RankValue(uint32_t nRankPart)
{
    return g_anRankValues[nRankPart + g_anRowOffsets[nRankPart >> kRowShift]];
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
    // The bias leaves the rank part in the low 32 bits untouched.
    const uint64_t nBiased = nKey + kSuitBias;
    if ((nBiased & kSuitFlags) != 0) [[unlikely]]
        return FlushValue(cards);
    return RankValue(static_cast<uint32_t>(nBiased));
}

// ---- Rank-only evaluation ----
//
// The value of the best hand of 5 to 7 cards judged on their ranks alone (never a flush or a straight
// flush), given as the sum of RankKey over the cards' ranks; sums for disjoint cards add up. The sum of
// 5 to 7 ranks with at most four of a rank is below 2^25.

constexpr uint32_t RankKey(int nRank)
{
    return hand_eval_detail::kRankKeys[nRank];
}

inline HandValue EvaluateRankKey(uint32_t nRankKeySum)
{
    return hand_eval_detail::RankValue(nRankKeySum);
}

// Value of a mask of 5 to 7 cards (not checked).
inline HandValue EvaluateMask(const CardMask& cards)
{
    using namespace hand_eval_detail;
    const uint32_t nPart = g_anPatternParts[MaskWord(cards, 0)] + g_anPatternParts[MaskWord(cards, 1)] +
                           g_anPatternParts[MaskWord(cards, 2)] + g_anPatternParts[MaskWord(cards, 3)];
    if (nPart & kPatternFlushFlag) [[unlikely]]
        return FlushValue(cards);
    return RankValue(nPart);
}

// Value of the 5, 6 or 7 cards of the mask; nCards is their number (as CountMaskCards gives) and must
// match the mask. An nCards outside 5-7 gives 0; a mask of another size gives a meaningless value.
inline HandValue EvaluateCards(const CardMask& cards, int nCards)
{
    if (static_cast<unsigned>(nCards - 5) > 2u)
        return 0;
    return EvaluateMask(cards);
}
