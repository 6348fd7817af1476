#pragma once

#include <cstdint>

// The flop-hit category codes of the preflop flop-hit statistics and the two indexes they map to: the
// category of Preflop.bin (0-47, a set of flops per hand class) and the entries of the built-in count
// table g_aFlopCategoryCounts (0-47, a number of flops per hand class). These codes are their own
// vocabulary, distinct from the condition codes of HasHandCategory.
//
// Shared by the library and the table generator, so both number the categories the same way.

inline constexpr int kFlopHitCategoryCount = 48; // Preflop.bin categories per hand class
inline constexpr int kFlopHitEntryCount = 48;    // used count-table entries per hand class
inline constexpr int kFlopCountTableEntries = 100;

// Layout of Preflop.bin: per hand class (a, b) and category k one block of bits, one bit per three-card
// flop of the deck (4 spare bits, always 0); block (a, b, k) at byte ((a x 13 + b) x 48 + k) x 2763.
// Bit n (byte n / 8, bit n % 8 from the least significant) is the n-th flop in the lexicographic order of
// its card numbers c1 < c2 < c3, card number = rank x 4 + suit.
inline constexpr int kPreflopFlopCount = 22100;
inline constexpr int kPreflopBlockBytes = 2763;
inline constexpr int kPreflopBlockCount = 13 * 13 * kFlopHitCategoryCount;
inline constexpr long long kPreflopFileBytes =
    static_cast<long long>(kPreflopBlockCount) * kPreflopBlockBytes;
static_assert(kPreflopBlockCount == 8112 && kPreflopFileBytes == 22413456);

struct FlopHitCode
{
    int m_nCode;
    int m_nCategory;          // Preflop.bin category, -1 when the code has none
    std::uint64_t m_nEntries; // bit k set: count-table entry k belongs to the code
};

namespace flophit_detail {
constexpr std::uint64_t Bit(int k)
{
    return std::uint64_t{1} << k;
}
constexpr std::uint64_t Bits(int nFirst, int nLast)
{
    std::uint64_t n = 0;
    for (int k = nFirst; k <= nLast; ++k)
        n |= Bit(k);
    return n;
}
} // namespace flophit_detail

// Every code with an index or a count. The codes 0-129 name one category each (112 the sum of the four
// backdoor straight-draw kinds); the codes 1000-1110 are sums of count entries without a category.
inline constexpr FlopHitCode kFlopHitCodes[] = {
    {0, 0, flophit_detail::Bit(0)},          // straight flush
    {10, 1, flophit_detail::Bit(1)},         // quads with a pocket pair
    {11, 2, flophit_detail::Bit(2)},         // quads with one hole card
    {20, 3, flophit_detail::Bit(3)},         // full house: pocket pair and board trips
    {21, 4, flophit_detail::Bit(4)},         // full house using a set
    {22, 5, flophit_detail::Bit(5)},         // full house with two different hole cards
    {30, 6, flophit_detail::Bit(6)},         // nut flush
    {31, 7, flophit_detail::Bit(7)},         // other flush
    {40, 8, flophit_detail::Bit(8)},         // nut straight
    {41, 9, flophit_detail::Bit(9)},         // other straight
    {50, 10, flophit_detail::Bit(10)},       // set
    {51, 11, flophit_detail::Bit(11)},       // trips with one hole card
    {52, -1, flophit_detail::Bit(12)},       // trips on the board
    {60, 12, flophit_detail::Bit(13)},       // two pair with both hole cards
    {61, 13, flophit_detail::Bit(14)},       // over pocket pair and a board pair
    {62, 14, flophit_detail::Bit(15)},       // 2nd pocket pair and a board pair
    {63, 15, flophit_detail::Bit(16)},       // lower pocket pair and a board pair
    {64, 16, flophit_detail::Bit(17)},       // two pair with one hole card
    {70, 17, flophit_detail::Bit(18)},       // overpair
    {71, 18, flophit_detail::Bit(19)},       // top pair
    {72, 19, flophit_detail::Bit(20)},       // 2nd pocket pair
    {73, 20, flophit_detail::Bit(21)},       // 2nd pair
    {74, 21, flophit_detail::Bit(22)},       // lower pocket pair
    {75, 22, flophit_detail::Bit(23)},       // 3rd pair
    {80, 23, flophit_detail::Bit(24)},       // two overcards
    {81, 24, flophit_detail::Bit(25)},       // one overcard
    {90, 25, flophit_detail::Bit(26)},       // no pair, with an ace
    {91, 26, flophit_detail::Bit(27)},       // no pair, without an ace
    {92, 42, flophit_detail::Bit(42)},       // one overcard with an ace
    {93, 43, flophit_detail::Bit(43)},       // one overcard without an ace
    {94, 40, flophit_detail::Bit(40)},       // two overcards with an ace
    {95, 41, flophit_detail::Bit(41)},       // two overcards without an ace
    {100, 27, flophit_detail::Bit(28)},      // nothing
    {110, 28, flophit_detail::Bit(29)},      // open-ended or double belly buster straight draw
    {111, 29, flophit_detail::Bit(30)},      // gutshot
    {112, -1, flophit_detail::Bits(31, 34)}, // any backdoor straight draw
    {113, 35, flophit_detail::Bit(31)},      // backdoor straight draw, 0-gap
    {114, 36, flophit_detail::Bit(32)},      // backdoor straight draw, 1-gap
    {115, 38, flophit_detail::Bit(33)},      // backdoor straight draw, 2-gap
    {116, 37, flophit_detail::Bit(34)},      // backdoor straight draw, 3-gap
    {120, 30, flophit_detail::Bit(35)},      // nut flush draw, two hole cards
    {121, 31, flophit_detail::Bit(36)},      // other flush draw, two hole cards
    {122, 32, flophit_detail::Bit(37)},      // nut flush draw, one hole card
    {123, 33, flophit_detail::Bit(38)},      // other flush draw, one hole card
    {124, 34, flophit_detail::Bit(39)},      // any backdoor flush draw
    {126, 44, flophit_detail::Bit(44)},      // backdoor flush draw, one hole card, nut or 2nd nut
    {127, 45, flophit_detail::Bit(45)},      // backdoor flush draw, one hole card, weaker
    {128, 46, flophit_detail::Bit(46)},      // backdoor flush draw, two hole cards, nut or 2nd nut
    {129, 47, flophit_detail::Bit(47)},      // backdoor flush draw, two hole cards, weaker
    {1000, -1, flophit_detail::Bit(0)},      {1010, -1, flophit_detail::Bits(1, 2)},
    {1020, -1, flophit_detail::Bits(3, 5)},  {1030, -1, flophit_detail::Bits(6, 7)},
    {1040, -1, flophit_detail::Bits(8, 9)},  {1050, -1, flophit_detail::Bits(10, 12)},
    {1060, -1, flophit_detail::Bit(13)},     {1070, -1, flophit_detail::Bit(18)},
    {1080, -1, flophit_detail::Bit(19)},     {1081, -1, flophit_detail::Bit(20)},
    {1082, -1, flophit_detail::Bit(21)},     {1083, -1, flophit_detail::Bit(22)},
    {1084, -1, flophit_detail::Bit(23)},     {1090, -1, flophit_detail::Bit(24)},
    {1091, -1, flophit_detail::Bit(25)},     {1100, -1, flophit_detail::Bit(26)},
    {1101, -1, flophit_detail::Bit(27)},     {1110, -1, flophit_detail::Bit(28)},
};

// The record of a code, null for a code not in the table.
constexpr const FlopHitCode* FindFlopHitCode(int nCode)
{
    for (const FlopHitCode& code : kFlopHitCodes)
        if (code.m_nCode == nCode)
            return &code;
    return nullptr;
}

// The Preflop.bin category that holds the flops of count-table entry k (0-47); -1 for entry 12 (trips on
// the board), which has no set. Category 39 holds no entry and stays empty.
constexpr int FlopHitEntryCategory(int nEntry)
{
    for (const FlopHitCode& code : kFlopHitCodes)
        if (code.m_nCategory >= 0 && code.m_nEntries == flophit_detail::Bit(nEntry))
            return code.m_nCategory;
    return -1;
}

static_assert(FlopHitEntryCategory(12) == -1 && FlopHitEntryCategory(13) == 12 &&
              FlopHitEntryCategory(33) == 38 && FlopHitEntryCategory(34) == 37 &&
              FlopHitEntryCategory(39) == 34 && FlopHitEntryCategory(42) == 42);
