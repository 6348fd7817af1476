#pragma once

#include "core/cards/RangeEncoding.h"

#include <bit>
#include <cstdint>

// Standard-deck card layout used by the equity engine.
//
// A card is an int 0-51: card = rank + 13 x suit, rank 0 = deuce ... 8 = ten, 9 = jack, 10 = queen,
// 11 = king, 12 = ace; suit 0 = hearts, 1 = diamonds, 2 = clubs, 3 = spades.
//
// A CardMask is a set of cards in 64 bits, seen as two 32-bit words: word 0 (bits 0-31) holds the
// diamonds in bits 0-12 and the hearts in bits 16-28, word 1 (bits 32-63) the spades in bits 0-12 and the
// clubs in bits 16-28; within a suit the bit number is the rank. The other bits are always 0.

// kRankCount (13) and kSuitCount (4) come from RangeEncoding.h.
constexpr int kCardCount = 52;

constexpr int kSuitHearts = 0;
constexpr int kSuitDiamonds = 1;
constexpr int kSuitClubs = 2;
constexpr int kSuitSpades = 3;

constexpr int kRankTen = 8;
constexpr int kRankJack = 9;
constexpr int kRankQueen = 10;
constexpr int kRankKing = 11;
constexpr int kRankAce = 12;

constexpr int MakeCard(int nRank, int nSuit)
{
    return nRank + kRankCount * nSuit;
}
constexpr int CardRank(int nCard)
{
    return nCard % kRankCount;
}
constexpr int CardSuit(int nCard)
{
    return nCard / kRankCount;
}

// Bit offset of a suit's 13 rank bits inside the 64-bit mask (hearts 16, diamonds 0, clubs 48, spades 32).
constexpr int SuitBitOffset(int nSuit)
{
    return (nSuit == kSuitHearts) ? 16 : (nSuit == kSuitDiamonds) ? 0 : (nSuit == kSuitClubs) ? 48 : 32;
}

struct CardMask
{
    uint64_t nBits = 0;

    constexpr uint32_t Word0() const { return static_cast<uint32_t>(nBits); }
    constexpr uint32_t Word1() const { return static_cast<uint32_t>(nBits >> 32); }
    constexpr bool IsEmpty() const { return nBits == 0; }
    constexpr bool Overlaps(CardMask other) const { return (nBits & other.nBits) != 0; }
    constexpr bool Contains(int nCard) const;
    // The 13 rank bits of one suit (bit r = rank r).
    constexpr uint32_t SuitRanks(int nSuit) const
    {
        return static_cast<uint32_t>(nBits >> SuitBitOffset(nSuit)) & 0x1FFFu;
    }

    constexpr CardMask& operator|=(CardMask other)
    {
        nBits |= other.nBits;
        return *this;
    }
    constexpr CardMask& operator&=(CardMask other)
    {
        nBits &= other.nBits;
        return *this;
    }
    friend constexpr CardMask operator|(CardMask a, CardMask b) { return CardMask{a.nBits | b.nBits}; }
    friend constexpr CardMask operator&(CardMask a, CardMask b) { return CardMask{a.nBits & b.nBits}; }
    friend constexpr CardMask operator~(CardMask a) { return CardMask{~a.nBits & 0x1FFF1FFF1FFF1FFFull}; }
    friend constexpr bool operator==(CardMask a, CardMask b) = default;
};

// The 52 single-card masks, indexed by card.
struct CardMaskTable
{
    CardMask aMasks[kCardCount];
    constexpr CardMaskTable() : aMasks{}
    {
        for (int n = 0; n < kCardCount; ++n)
            aMasks[n] = CardMask{1ull << (SuitBitOffset(CardSuit(n)) + CardRank(n))};
    }
    constexpr const CardMask& operator[](int nCard) const { return aMasks[nCard]; }
};
inline constexpr CardMaskTable g_aCardMasks{};

// The mask of one card; the card must be 0-51.
constexpr CardMask CardMaskOf(int nCard)
{
    return g_aCardMasks[nCard];
}

constexpr bool CardMask::Contains(int nCard) const
{
    return (nBits & g_aCardMasks[nCard].nBits) != 0;
}

// All 52 cards.
inline constexpr CardMask kFullDeckMask{0x1FFF1FFF1FFF1FFFull};

// Number of cards in the mask.
constexpr int CountMaskCards(CardMask mask)
{
    return std::popcount(mask.nBits);
}
