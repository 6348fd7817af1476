/*
 * Brings three-card texts into one canonical spelling and compares such texts by rank, so that
 * equal flops get equal strings and a set can be sorted.
 */
#include "analysis/model/FlopText.h"

#include "common/CardText.h"

#include <algorithm>
#include <array>

namespace {

int RankAt(std::string_view strFlop, size_t nCard)
{
    const size_t nPos = nCard * 2;
    const int nRank = nPos < strFlop.size() ? ParseRankChar(strFlop[nPos]) : -1;
    // 13 is one past the deuce's index 12, so a missing or unreadable rank sorts behind every real
    // card.
    return nRank < 0 ? 13 : nRank;
}

} // namespace

std::string SortFlopText(std::string_view strFlop)
{
    if (strFlop.size() != 6)
        return "";
    std::array<RangeCard, 3> cards;
    for (size_t i = 0; i < cards.size(); ++i) {
        cards[i].m_nRank = ParseRankChar(strFlop[i * 2]);
        cards[i].m_nSuit = ParseSuitChar(strFlop[i * 2 + 1]);
        if (cards[i].m_nRank < 0 || cards[i].m_nSuit < 0)
            return "";
    }
    // Sorting by rank and then suit puts identical cards next to each other, so comparing
    // neighbours is enough to find a repeat: "AhKdAh" becomes Ah, Ah, Kd and is rejected.
    std::sort(cards.begin(), cards.end(),
              [](const RangeCard& a, const RangeCard& b) { return CompareCardsByRank(a, b) < 0; });
    std::string strSorted;
    for (size_t i = 0; i < cards.size(); ++i) {
        // A card given twice is no flop: it would reach the engine as a dead card dealt again.
        if (i > 0 && CompareCardsByRank(cards[i - 1], cards[i]) == 0)
            return "";
        strSorted += CardToHtml(cards[i].m_nRank, cards[i].m_nSuit, false, false, false);
    }
    return strSorted;
}

int CompareFlopTexts(std::string_view strFlop1, std::string_view strFlop2)
{
    for (size_t nCard = 0; nCard < 3; ++nCard) {
        const int nRank1 = RankAt(strFlop1, nCard);
        const int nRank2 = RankAt(strFlop2, nCard);
        if (nRank1 != nRank2)
            return nRank1 < nRank2 ? -1 : 1;
    }
    return 0;
}
