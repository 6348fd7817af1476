#pragma once

#include "core/cards/CardMask.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

// Poker hand evaluator for 5, 6 or 7 cards of the standard deck: the value of the best five-card hand
// the cards contain.
//
// HandValue layout: bits 12-15 the category (HandCategory below), bits 0-11 the rank of the hand within
// its category, 1 = the weakest hand of the category. A larger value is a stronger hand, equal values
// tie, and a real hand never has the value 0.
//
// The tables are read-only after they are made; they are made before main() runs (and on the first
// call of InitHandEvaluator, which code running during static initialisation must call first): mapped
// from "HandEvaluator.bin" beside the executable, which the build writes (its pages are read when first
// used), or built when that file is missing or does not fit. The tables of the walks below are made on
// their first use. Every evaluation function is reentrant and may run on any number of threads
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
constexpr uint32_t kRankValueSlots = 1u << 18;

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

// ---- The last cards of a walk ----
//
// Walks that hold six cards and run a seventh through many cards (the rivers of a turn) value each
// seventh card with one lookup in a short row: CSeventhCards is formed once from the six cards and then
// gives the value of the six with any further card. Walks that hold five cards and run the last two
// through every pair below a card (every hand in order) do the same with CLastTwoCards.
//
// A RankRow names the multiset of the ranks of up to six cards. Walks that add their cards one by one
// form it card by card with AddRank, without a hash lookup.

using RankRow = uint16_t;

// No cards.
constexpr RankRow kNoRanks = 0;

namespace hand_eval_detail {

struct CardPair
{
    uint8_t nHigh, nLow;
    uint8_t nHighRank, nLowRank;
    uint8_t nSuit; // the suit of both cards, kSuitCount for two suits
};

// Rows by rank multiset, numbered by card count (no cards, one card, ... six cards) with kRankCount
// entries a row: for up to five cards, the RankRow each rank of one more card leads to; for six cards,
// the values without a flush of the seven-card hands a card of each rank makes. A fifth card of a rank
// gives 0.
struct SeventhCardTables
{
    std::vector<RankRow> anNext;      // rows of 0-5 cards
    std::vector<uint16_t> anValues;   // rows of six cards, from nSixCardRow on
    std::vector<RankRow> anRowOfSlot; // row of a six-card rank part, by its slot in g_anRankValues
    RankRow nSixCardRow = 0;          // the first row of six cards
    RankRow nFiveCardRow = 0;         // the first row of five cards
    // For each row of five cards, where in anValues the row of the five with a sixth card of each rank
    // starts (0 for a fifth card of a rank).
    std::vector<uint32_t> anSixthRowStarts;
    // Every pair of cards, the higher from 51 down, the lower from below it down, and the index of the
    // first pair whose higher card is c (1326 for c = 0).
    std::vector<CardPair> aPairs;
    uint16_t anFirstPair[kCardCount] = {};
};

extern std::atomic<const SeventhCardTables*> g_pSeventhCardTables;
const SeventhCardTables& MakeSeventhCardTables();

// Made on the first call. Thread-safe.
inline const SeventhCardTables& GetSeventhCardTables()
{
    const SeventhCardTables* pTables = g_pSeventhCardTables.load(std::memory_order_acquire);
    return pTables ? *pTables : MakeSeventhCardTables();
}

} // namespace hand_eval_detail

// The row of the ranks of row with one more card of rank nRank; row holds at most five cards, and fewer
// than four of rank nRank.
inline RankRow AddRank(RankRow row, int nRank)
{
    return hand_eval_detail::GetSeventhCardTables().anNext[size_t{row} * kRankCount + nRank];
}

class CSeventhCards
{
  public:
    // The six cards: their key and mask (the row of their ranks is looked up).
    CSeventhCards(HandKey nKey, CardMask cards)
    {
        using namespace hand_eval_detail;
        const uint32_t nPart = static_cast<uint32_t>(nKey);
        Set(SixCardValues(GetSeventhCardTables().anRowOfSlot[nPart + g_anRowOffsets[nPart >> kRowShift]]),
            nKey, cards);
    }
    // The six cards: the row of their ranks, their key and mask.
    CSeventhCards(RankRow row, HandKey nKey, CardMask cards) { Set(SixCardValues(row), nKey, cards); }

    // Value of the six with nCard, which is not one of them.
    HandValue Value(int nCard) const
    {
        const int nSuit = CardSuit(nCard), nRank = CardRank(nCard);
        if (nSuit == m_nFlushSuit)
            return hand_eval_detail::g_anFlushValues[m_nFlushPattern | (1u << nRank)];
        return m_nFlush ? m_nFlush : m_pValues[nRank];
    }

    // Calls f(card, value) for every card from nBelow - 1 down to 0; none of them may be one of the six.
    template <class F> void ForEachBelow(int nBelow, F&& f) const
    {
        if (nBelow <= 0)
            return;
        const int nTopSuit = CardSuit(nBelow - 1);
        ForEachOfSuit(nTopSuit, CardRank(nBelow - 1), f);
        // Whole suits: a loop of a fixed length.
        for (int nSuit = nTopSuit - 1; nSuit >= 0; --nSuit)
            ForEachOfSuit(nSuit, kRankCount - 1, f);
    }

  private:
    static const uint16_t* SixCardValues(RankRow row)
    {
        const hand_eval_detail::SeventhCardTables& tables = hand_eval_detail::GetSeventhCardTables();
        return tables.anValues.data() + size_t{static_cast<RankRow>(row - tables.nSixCardRow)} * kRankCount;
    }

    // f(card, value) for the cards of nSuit from rank nTop down.
    template <class F> void ForEachOfSuit(int nSuit, int nTop, F& f) const
    {
        const int nBase = kRankCount * nSuit;
        if (nSuit == m_nFlushSuit) [[unlikely]] {
            for (int r = nTop; r >= 0; --r)
                f(nBase + r, HandValue{hand_eval_detail::g_anFlushValues[m_nFlushPattern | (1u << r)]});
        } else if (m_nFlush != 0) [[unlikely]] {
            for (int r = nTop; r >= 0; --r)
                f(nBase + r, m_nFlush);
        } else {
            const uint16_t* pValues = m_pValues;
            for (int r = nTop; r >= 0; --r)
                f(nBase + r, HandValue{pValues[r]});
        }
    }

    void Set(const uint16_t* pValues, HandKey nKey, CardMask cards)
    {
        using namespace hand_eval_detail;
        m_pValues = pValues;
        // A suit with four or more of the six cards (there is at most one) sets bit 3 of its counter.
        const uint64_t nFourFlags = (nKey + (0x4444ull << kSuitCountShift)) & kSuitFlags;
        if (nFourFlags != 0) [[unlikely]] {
            m_nFlushSuit = (std::countr_zero(nFourFlags) - kSuitCountShift - 3) / 4;
            m_nFlushPattern = cards.SuitRanks(m_nFlushSuit);
            // Five of the suit already: every seventh card of another suit keeps their flush.
            m_nFlush = g_anFlushValues[m_nFlushPattern];
        }
    }

    const uint16_t* m_pValues = nullptr;
    int m_nFlushSuit = -1;        // the suit holding four or more of the six, else -1
    uint32_t m_nFlushPattern = 0; // its ranks
    HandValue m_nFlush = 0;       // the value of a flush among the six themselves, else 0
};

// Five cards and every pair of two further cards below a card, in the walk's order (the higher card from
// nBelow - 1 down, the lower from below it down), in one loop over a list of the pairs: a pair's value is
// read from the six-card row of the five with its higher card, at its lower card's rank. A flush needs
// three or more of one suit among the five: with three, the pairs of the suit are valued from the flush
// table instead; with four or five, every sixth card is held as six cards (CSeventhCards).
class CLastTwoCards
{
  public:
    // The five cards: the row of their ranks, their key and mask.
    CLastTwoCards(RankRow row, HandKey nKey, CardMask cards) : m_row(row), m_nKey(nKey), m_cards(cards)
    {
        using namespace hand_eval_detail;
        const SeventhCardTables& tables = GetSeventhCardTables();
        m_pValues = tables.anValues.data();
        m_pRowStarts = tables.anSixthRowStarts.data() +
                       size_t{static_cast<RankRow>(row - tables.nFiveCardRow)} * kRankCount;
    }

    // Calls f(c6, c7, value) for every pair nBelow > c6 > c7 >= 0 (nBelow at most 52); none of those
    // cards may be one of the five.
    template <class F> void ForEachPairBelow(int nBelow, F&& f) const
    {
        using namespace hand_eval_detail;
        const SeventhCardTables& tables = GetSeventhCardTables();
        const CardPair* pPair =
            tables.aPairs.data() + tables.anFirstPair[std::clamp(nBelow - 1, 0, kCardCount - 1)];
        const CardPair* const pEnd = tables.aPairs.data() + tables.aPairs.size();
        // Bit 3 of a suit's counter: three or more of the five (at most one suit).
        const uint64_t nThreeFlags = (m_nKey + (0x5555ull << kSuitCountShift)) & kSuitFlags;
        if (nThreeFlags == 0) [[likely]] {
            for (; pPair != pEnd; ++pPair)
                f(int{pPair->nHigh}, int{pPair->nLow},
                  HandValue{m_pValues[m_pRowStarts[pPair->nHighRank] + pPair->nLowRank]});
            return;
        }
        const int nSuit = (std::countr_zero(nThreeFlags) - kSuitCountShift - 3) / 4;
        if (((m_nKey >> (kSuitCountShift + 4 * nSuit)) & 15) == 3) {
            // Three of the suit among the five: a pair of the suit completes a flush. Seven cards with a
            // flush hold neither a full house nor four of a kind, so the flush is their value.
            const uint32_t nFivePattern = m_cards.SuitRanks(nSuit);
            for (; pPair != pEnd; ++pPair) {
                HandValue nValue;
                if (pPair->nSuit == nSuit) [[unlikely]]
                    nValue =
                        g_anFlushValues[nFivePattern | (1u << pPair->nHighRank) | (1u << pPair->nLowRank)];
                else
                    nValue = m_pValues[m_pRowStarts[pPair->nHighRank] + pPair->nLowRank];
                f(int{pPair->nHigh}, int{pPair->nLow}, nValue);
            }
            return;
        }
        // Four or five of the suit: a card at a time.
        for (int c6 = nBelow - 1; c6 >= 1; --c6)
            CSeventhCards(AddRank(m_row, CardRank(c6)), m_nKey + CardKey(c6), m_cards | CardMaskOf(c6))
                .ForEachBelow(c6, [&](int c7, HandValue nValue) { f(c6, c7, nValue); });
    }

  private:
    RankRow m_row;
    HandKey m_nKey;
    CardMask m_cards;
    const uint16_t* m_pValues;    // the six-card rows
    const uint32_t* m_pRowStarts; // where the row of the five with a sixth card of each rank starts
};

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
