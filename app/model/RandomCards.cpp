/*
 * Draws random cards by rejection: a rank and a suit come from the random source and are thrown
 * away while they match a known card. The street, flop and hand functions count the free cards
 * first, because the drawing loop would never end on a full deck. The flop and the hand then add
 * the drawn cards to a private copy of the known list, so that the next draw differs and the
 * caller's list stays as it was.
 */
#include "app/model/RandomCards.h"

#include "core/range/PredefinedHandRanges.h"

#include <algorithm>
#include <bitset>
#include <cstdlib>
#include <utility>

namespace {

int CardIndex(const RangeCard& card)
{
    return card.m_nSuit + 4 * card.m_nRank;
}

bool IsCard(const RangeCard& card)
{
    return card.m_nRank >= 0 && card.m_nRank <= 12 && card.m_nSuit >= 0 && card.m_nSuit <= 3;
}

int NextRandom(RandomSource& random)
{
    // A negative value would give a negative remainder; the C generator never returns one.
    return random() & 0x7FFFFFFF;
}

} // namespace

RandomSource GetCRandomSource()
{
    return [] { return std::rand(); };
}

int CountFreeCards(const std::vector<RangeCard>& aKnown)
{
    // One bit per card merges duplicates. Entries outside the deck are skipped, since set() throws
    // for a position above 51; the last card, rank 12 and suit 3, has index 3 + 48 = 51.
    std::bitset<52> known;
    for (const RangeCard& card : aKnown)
        if (IsCard(card))
            known.set(CardIndex(card));
    return 52 - static_cast<int>(known.count());
}

RangeCard DrawFreeCard(const std::vector<RangeCard>& aKnown, RandomSource& random)
{
    for (;;) {
        RangeCard card;
        // Rank before suit: a source that yields 14 and then 6 gives rank 1 and suit 2, the king
        // of spades.
        card.m_nRank = NextRandom(random) % 13;
        card.m_nSuit = NextRandom(random) % 4;
        const bool bKnown = std::any_of(aKnown.begin(), aKnown.end(), [&](const RangeCard& known) {
            return known.m_nRank == card.m_nRank && known.m_nSuit == card.m_nSuit;
        });
        if (!bKnown)
            return card;
    }
}

RandomCardsResult DrawRandomStreetCard(const std::vector<RangeCard>& aKnown, RandomSource& random,
                                       RangeCard& card)
{
    if (CountFreeCards(aKnown) < 1)
        return RANDOM_CARDS_TOO_MANY_KNOWN;
    card = DrawFreeCard(aKnown, random);
    return RANDOM_CARDS_OK;
}

RandomCardsResult DrawRandomFlop(const std::vector<RangeCard>& aKnown,
                                 const std::vector<RandomFlop>* pFilteredFlops, RandomSource& random,
                                 RandomFlop& flop)
{
    if (CountFreeCards(aKnown) < 3)
        return RANDOM_CARDS_TOO_MANY_KNOWN;
    if (pFilteredFlops) {
        if (pFilteredFlops->empty())
            return RANDOM_CARDS_NO_FILTERED_FLOP;
        // The masked value is non-negative, so the remainder is a valid index: 7 with 5 flops
        // picks entry 2.
        flop = (*pFilteredFlops)[NextRandom(random) % pFilteredFlops->size()];
        return RANDOM_CARDS_OK;
    }
    std::vector<RangeCard> aTaken = aKnown;
    for (RangeCard& card : flop) {
        card = DrawFreeCard(aTaken, random);
        aTaken.push_back(card);
    }
    return RANDOM_CARDS_OK;
}

RandomCardsResult DrawRandomHand(const std::vector<RangeCard>& aKnown, RandomSource& random, RangeCard& card1,
                                 RangeCard& card2)
{
    if (CountFreeCards(aKnown) < 2)
        return RANDOM_CARDS_TOO_MANY_KNOWN;
    std::vector<RangeCard> aTaken = aKnown;
    card1 = DrawFreeCard(aTaken, random);
    aTaken.push_back(card1);
    card2 = DrawFreeCard(aTaken, random);
    return RANDOM_CARDS_OK;
}

std::string GetCardsText(const RangeCard* pCards, int nCount)
{
    std::string strText;
    for (int i = 0; i < nCount; ++i)
        strText += CardToHtml(pCards[i].m_nRank, pCards[i].m_nSuit, false, false, false);
    return strText;
}

std::string BuildRandomRangeText(CPredefinedHandRanges& rankings, RandomSource& random)
{
    int a = NextRandom(random) % 100 + 1;
    int b = NextRandom(random) % 100 + 1;
    if (a > b)
        std::swap(a, b);
    // The upper bound goes first: draws of 69 and 19 become 70 and 20, are swapped, and reach the
    // call as 70, 20.
    rankings.SelectPercentRange(2, b, a);
    return rankings.GetSelectionText();
}
