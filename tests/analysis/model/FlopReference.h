#pragma once

// A slow flop model written from the meaning of a flop, for checking the flop table and the filter.
// Cards are rank x 4 + suit (rank 0 = A ... 12 = 2); here every rank is turned into its face value
// (A = 14 ... 2 = 2) and the tests are read off the values: how many ranks and suits differ, the gaps
// between neighbouring values, and the readings with a low ace (value 1).

#include "analysis/model/FlopTable.h"

#include <algorithm>
#include <memory>
#include <string>
#include <array>
#include <set>
#include <vector>

namespace flopref {

struct Card
{
    int nRank; // 0 = A ... 12 = 2
    int nSuit;
};

inline int Value(int nRank)
{
    return 14 - nRank;
}

inline int Category(int nGap)
{
    return nGap >= 4 ? 4 : nGap;
}

// The rank flags the reference reads (as the table's).
struct Ranks
{
    bool unpaired[13][3];
    bool paired[13][2];
    bool trips[13];
};

inline Ranks AllRanks()
{
    Ranks ranks{};
    for (int r = 0; r < 13; ++r) {
        ranks.unpaired[r][0] = ranks.unpaired[r][1] = ranks.unpaired[r][2] = true;
        ranks.paired[r][0] = ranks.paired[r][1] = true;
        ranks.trips[r] = true;
    }
    return ranks;
}

inline Ranks RanksOf(const FlopTable& table)
{
    Ranks ranks{};
    for (int r = 0; r < 13; ++r) {
        for (int i = 0; i < 3; ++i)
            ranks.unpaired[r][i] = table.m_bUnpairedRanks[r][i] != 0;
        for (int i = 0; i < 2; ++i)
            ranks.paired[r][i] = table.m_bPairedRanks[r][i] != 0;
        ranks.trips[r] = table.m_bTripsRanks[r] != 0;
    }
    return ranks;
}

struct Options
{
    bool bWheels = false;
    bool bDistinct = false;
};

// Whether the flop (cards in any order) passes the option.
inline bool Passes(int nOption, std::array<Card, 3> cards, const Ranks& ranks, const Options& options)
{
    std::sort(cards.begin(), cards.end(), [](const Card& a, const Card& b) { return a.nRank < b.nRank; });
    const int v1 = Value(cards[0].nRank), v2 = Value(cards[1].nRank), v3 = Value(cards[2].nRank);
    const std::set<int> values{v1, v2, v3};
    const std::set<int> suits{cards[0].nSuit, cards[1].nSuit, cards[2].nSuit};
    if (values.size() == 3) {
        if (nOption > 27)
            return false;
        if (!ranks.unpaired[cards[0].nRank][0] || !ranks.unpaired[cards[1].nRank][1] ||
            !ranks.unpaired[cards[2].nRank][2])
            return false;
        if (nOption < 3)
            return static_cast<int>(suits.size()) == 3 - nOption; // rainbow 3 suits, two-tone 2, monotone 1
        const int g1 = (nOption - 3) / 5, g2 = (nOption - 3) % 5;
        std::vector<std::array<int, 3>> readings{{v1, v2, v3}};
        if (options.bWheels && v1 == 14)
            readings.push_back({v2, v3, 1});
        for (const auto& reading : readings)
            if (Category(reading[0] - reading[1] - 1) == g1 && Category(reading[1] - reading[2] - 1) == g2)
                return true;
        return false;
    }
    if (values.size() == 2) {
        if (nOption < 28 || nOption > 36)
            return false;
        const int nHigh = v1, nLow = v3;
        const int nPair = v2; // the middle card always belongs to the pair
        if (!ranks.paired[14 - nHigh][0] || !ranks.paired[14 - nLow][1])
            return false;
        const bool bTopPaired = nPair == nHigh;
        // Ace over a wheel card (5 to 2): read with the ace low, the ace is the lower rank.
        const bool bWheel = options.bWheels && nHigh == 14 && nLow <= 5;
        const int nGap = nHigh - nLow - 1;
        const int nLowAceGap = nLow - 1 - 1;
        switch (nOption) {
        case 28:
            return suits.size() == 3;
        case 29:
            return suits.size() == 2;
        case 30:
            return bWheel ? !bTopPaired : bTopPaired;
        case 31:
            return bWheel ? bTopPaired : !bTopPaired;
        case 36:
            return nGap >= 4 ||
                   (options.bWheels && !options.bDistinct && nPair == 14 && nLow >= 6 && nLow <= 13);
        default:
            return nGap == nOption - 32 || (bWheel && nLowAceGap == nOption - 32);
        }
    }
    return nOption == 37 && ranks.trips[cards[0].nRank];
}

inline std::array<Card, 3> CardsOfNumbers(int c1, int c2, int c3)
{
    return {Card{c1 / 4, c1 % 4}, Card{c2 / 4, c2 % 4}, Card{c3 / 4, c3 % 4}};
}

// Every flop of the full table by its card numbers, in the table's order.
inline std::vector<std::array<int, 3>> AllFlops()
{
    std::vector<std::array<int, 3>> flops;
    for (int a = 0; a < 52; ++a)
        for (int b = a + 1; b < 52; ++b)
            for (int c = b + 1; c < 52; ++c)
                flops.push_back({a, b, c});
    return flops;
}

// The cards of flop n of the table the tests run over, read from the table.
inline std::array<Card, 3> TableCards(const FlopTable& table, int n)
{
    const FlopCards f = GetFlopCards(table, n);
    return {Card{f.nRank1, f.nSuit1}, Card{f.nRank2, f.nSuit2}, Card{f.nRank3, f.nSuit3}};
}

// The reference mask of one option over the table's flops (known cards skipped in the full table).
inline FlopMask ReferenceMask(const FlopTable& table, int nOption)
{
    FlopMask mask(kFlopCount, 0);
    const Ranks ranks = RanksOf(table);
    const Options options{table.m_bWheels != 0, table.m_bDistinct != 0};
    if (table.m_bDistinct) {
        for (int n = 0; n < kDistinctFlopCount; ++n)
            mask[static_cast<size_t>(n)] = Passes(nOption, TableCards(table, n), ranks, options);
        return mask;
    }
    const auto flops = AllFlops();
    for (size_t n = 0; n < flops.size(); ++n) {
        const auto& f = flops[n];
        if (table.m_bKnownCard[f[0]] || table.m_bKnownCard[f[1]] || table.m_bKnownCard[f[2]])
            continue;
        mask[n] = Passes(nOption, CardsOfNumbers(f[0], f[1], f[2]), ranks, options);
    }
    return mask;
}

// The definition's characters as the reference reads them, position by position.
struct ReadDefinition
{
    explicit ReadDefinition(std::string strText)
    {
        strText.resize(std::min<size_t>(strText.size(), 148));
        strText.resize(148, '1');
        m_str = strText;
    }
    bool Set(int nPos) const { return m_str[static_cast<size_t>(nPos)] == '1'; }
    bool Allowed(int nPos) const { return m_str[static_cast<size_t>(nPos)] != '0'; }
    std::string m_str;
};

// The flops the definition accepts, flop by flop from the reference model.
inline FlopMask ReferenceFilter(const std::string& strDefinition, const std::set<int>& known, bool bDistinct,
                                bool bWheels)
{
    const ReadDefinition d(strDefinition);
    Ranks ranks{};
    for (int r = 0; r < 13; ++r) {
        for (int i = 0; i < 3; ++i)
            ranks.unpaired[r][i] = d.Allowed(39 + 13 * i + r);
        for (int i = 0; i < 2; ++i)
            ranks.paired[r][i] = d.Allowed(98 + 13 * i + r);
        ranks.trips[r] = d.Allowed(135 + r);
    }
    const auto optionPos = [](int nOption) { return nOption < 28 ? 1 + nOption : 79 + nOption - 28; };
    const Options options{bWheels, bDistinct};
    const auto anyOf = [&](const std::array<Card, 3>& cards, int nFirst, int nLast) {
        for (int n = nFirst; n <= nLast; ++n)
            if (d.Set(optionPos(n)) && Passes(n, cards, ranks, options))
                return true;
        return false;
    };
    const auto accepts = [&](const std::array<Card, 3>& cards) {
        return (d.Set(0) && anyOf(cards, 0, 2) && anyOf(cards, 3, 27)) ||
               (d.Set(78) && anyOf(cards, 28, 29) && anyOf(cards, 30, 31) && anyOf(cards, 32, 36)) ||
               (d.Set(124) && Passes(37, cards, ranks, options));
    };
    FlopMask mask(kFlopCount, 0);
    if (bDistinct) {
        auto pTable = std::make_unique<FlopTable>();
        BuildFlopTable(*pTable);
        pTable->m_bDistinct = 1;
        for (int n = 0; n < kDistinctFlopCount; ++n)
            mask[static_cast<size_t>(n)] = accepts(TableCards(*pTable, n));
        return mask;
    }
    const auto flops = AllFlops();
    for (size_t n = 0; n < flops.size(); ++n) {
        const auto& f = flops[n];
        if (known.count(f[0]) || known.count(f[1]) || known.count(f[2]))
            continue;
        mask[n] = accepts(CardsOfNumbers(f[0], f[1], f[2]));
    }
    return mask;
}

} // namespace flopref
