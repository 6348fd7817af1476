/*
 * Turns two-card hands and a dead-card mask into a sorted record with renumbered suits, suit
 * groups and a deck grid, ready for evaluation. The setters only store raw input in the caller's
 * ShowdownContext; PrepareShowdown checks it, decodes each hand, sorts, and then derives
 * everything else from the sorted order. The suit map is built before hands are rewritten, groups
 * formed or cards marked, since those steps use renumbered suits. Marking relies on the empty grid
 * and full rank counts left by ResetShowdown, so leftovers from an earlier deal would show up as
 * cards held twice.
 */
#include "core/lut/ShowdownContext.h"

#include <bit>
#include <cstddef>
#include <utility>

namespace {

// One compare-exchange step. In the tables below i is less than j, so the smaller key ends up at
// the lower position.
struct Comparator
{
    uint8_t i;
    uint8_t j;
};

// Sorting networks for 2..10 entries (1-based positions).
const Comparator s_aNet2[] = {{1, 2}};
const Comparator s_aNet3[] = {{2, 3}, {1, 3}, {1, 2}};
const Comparator s_aNet4[] = {{1, 2}, {3, 4}, {1, 3}, {2, 4}, {2, 3}};
const Comparator s_aNet5[] = {{1, 2}, {4, 5}, {3, 5}, {3, 4}, {1, 4}, {1, 3}, {2, 5}, {2, 4}, {2, 3}};
const Comparator s_aNet6[] = {{2, 3}, {1, 3}, {1, 2}, {5, 6}, {4, 6}, {4, 5},
                              {1, 4}, {2, 5}, {3, 6}, {3, 5}, {2, 4}, {3, 4}};
const Comparator s_aNet7[] = {{2, 3}, {1, 3}, {1, 2}, {4, 5}, {6, 7}, {4, 6}, {5, 7}, {5, 6},
                              {1, 5}, {1, 4}, {2, 6}, {3, 7}, {3, 6}, {2, 4}, {3, 5}, {3, 4}};
const Comparator s_aNet8[] = {{1, 2}, {3, 4}, {1, 3}, {2, 4}, {2, 3}, {5, 6}, {7, 8}, {5, 7}, {6, 8}, {6, 7},
                              {1, 5}, {2, 6}, {2, 5}, {3, 7}, {4, 8}, {4, 7}, {3, 5}, {4, 6}, {4, 5}};
const Comparator s_aNet9[] = {{1, 2}, {4, 5}, {7, 8}, {2, 3}, {5, 6}, {8, 9}, {1, 2}, {4, 5}, {7, 8},
                              {1, 4}, {4, 7}, {1, 4}, {2, 5}, {5, 8}, {2, 5}, {3, 6}, {6, 9}, {3, 6},
                              {2, 4}, {6, 8}, {3, 7}, {5, 7}, {3, 5}, {3, 4}, {6, 7}};
const Comparator s_aNet10[] = {{5, 10}, {4, 9}, {3, 8}, {2, 7},  {1, 6}, {2, 5}, {7, 10}, {1, 4},
                               {6, 9},  {1, 3}, {4, 7}, {8, 10}, {1, 2}, {3, 5}, {6, 8},  {9, 10},
                               {2, 3},  {5, 7}, {8, 9}, {4, 6},  {3, 6}, {7, 9}, {2, 4},  {5, 8},
                               {3, 4},  {7, 8}, {4, 5}, {6, 7},  {5, 6}};

struct Network
{
    const Comparator* pPairs;
    int nPairs;
};

template <std::size_t N> constexpr Network MakeNetwork(const Comparator (&aPairs)[N])
{
    return Network{aPairs, static_cast<int>(N)};
}

// Indexed by hand count. Counts 0 and 1 have no pairs, so the null pointer is never read.
const Network s_aNetworks[kShowdownMaxHands + 1] = {
    {nullptr, 0},         {nullptr, 0},         MakeNetwork(s_aNet2), MakeNetwork(s_aNet3),
    MakeNetwork(s_aNet4), MakeNetwork(s_aNet5), MakeNetwork(s_aNet6), MakeNetwork(s_aNet7),
    MakeNetwork(s_aNet8), MakeNetwork(s_aNet9), MakeNetwork(s_aNet10)};

// Sort key: smaller sorts first (suited suit ascending, pairs first, ranks descending).
int SortKey(const ShowdownHand& hand)
{
    // Each field has its own bits, so one integer comparison ranks them by importance: 13 minus a
    // rank is 0..12 and fits in four bits. Not suited, a pair of aces gives 0 and ace-king gives
    // 256 + 0 + 1 = 257; ace-king suited in suit 1 gives 512 + 257 = 769.
    return (hand.nSuitedSuit << 9) | ((1 - hand.bPair) << 8) | ((13 - hand.nHighRank) << 4) |
           (13 - hand.nLowRank);
}

int CardRankOf(int nCard)
{
    return (nCard - 1) / 4 + 1;
}

int CardSuitOf(int nCard)
{
    // Zero-based, while the suit map and the grid use 1..4; callers add 1 before indexing.
    return (nCard - 1) % 4;
}

// Works in raw suits, because renumbering needs the sorted order, which in turn needs these
// fields. PrepareShowdown later replaces nSuitedSuit and anSuitRank with their renumbered forms.
void DecodeHand(ShowdownHand& hand)
{
    const int nRank1 = CardRankOf(hand.nCard1);
    const int nRank2 = CardRankOf(hand.nCard2);
    const int nSuit1 = CardSuitOf(hand.nCard1);
    const int nSuit2 = CardSuitOf(hand.nCard2);
    for (int& n : hand.anSuitRank)
        n = 0;
    if (nSuit1 == nSuit2) {
        hand.nSuitedSuit = nSuit1 + 1;
    } else {
        hand.nSuitedSuit = 0;
        hand.anSuitRank[nSuit1 + 1] = nRank1;
        hand.anSuitRank[nSuit2 + 1] = nRank2;
    }
    hand.bPair = nRank1 == nRank2 ? 1 : 0;
    hand.nHighRank = nRank1 > nRank2 ? nRank1 : nRank2;
    hand.nLowRank = nRank1 > nRank2 ? nRank2 : nRank1;
}

// Marks one hole card in the deck grid; false when the card is already held.
bool MarkCard(ShowdownContext& context, int nSuit, int nRank, int nEntry)
{
    int& nOwner = context.anOwner[nSuit][nRank];
    if (nOwner != 0)
        return false;
    nOwner = nEntry;
    // Reached only for a newly marked card, so a duplicate does not lower the rank count twice.
    --context.anRemaining[nRank];
    return true;
}

} // namespace

void ResetShowdown(ShowdownContext* pContext)
{
    if (!pContext)
        return;
    ShowdownContext& context = *pContext;
    context.nHands = 0;
    for (ShowdownHand& hand : context.aHands)
        hand = ShowdownHand{};
    for (int s = 0; s < 5; ++s) {
        // First above last marks a group as empty, so a loop from first to last does nothing.
        context.anSuitMap[s] = s;
        context.anGroupFirst[s] = 1;
        context.anGroupLast[s] = 0;
    }
    context.nSuitedSuits = 0;
    context.nHeldSuits = 0;
    context.nDeckCards = 52;
    for (auto& anRow : context.anOwner)
        for (int& n : anRow)
            n = 0;
    for (int r = 1; r <= 13; ++r)
        context.anRemaining[r] = 4;
    context.anRemaining[0] = 0;
    context.nDeadCards = 0;
}

void SetShowdownDeadCards(ShowdownContext* pContext, uint64_t nDeadCards)
{
    // Drops bits above 51, so the card numbers derived from the mask stay within 1..52.
    if (pContext)
        pContext->nDeadCards = nDeadCards & ((1ull << 52) - 1);
}

void SetShowdownHand(ShowdownContext* pContext, int nEntry, int nCard1, int nCard2)
{
    if (!pContext || nEntry < 1 || nEntry > kShowdownMaxHands)
        return;
    // The card values are not checked here and nHands is not updated; PrepareShowdown does both.
    pContext->aHands[nEntry].nCard1 = nCard1;
    pContext->aHands[nEntry].nCard2 = nCard2;
}

void SortShowdownHands(ShowdownContext* pContext)
{
    if (!pContext)
        return;
    ShowdownContext& context = *pContext;
    const int n = context.nHands;
    if (n >= 2 && n <= kShowdownMaxHands) {
        const Network& network = s_aNetworks[n];
        for (int c = 0; c < network.nPairs; ++c) {
            ShowdownHand& a = context.aHands[network.pPairs[c].i];
            ShowdownHand& b = context.aHands[network.pPairs[c].j];
            // Hands with equal keys, such as two ace-kings that are not suited, are not exchanged
            // here, but the network may still change their relative order. nPlayer is what
            // identifies them afterwards.
            if (SortKey(b) < SortKey(a))
                std::swap(a, b);
        }
    }
    // Empties the groups, since PrepareShowdown afterwards sets bounds only for suits that occur.
    if (n >= 1 && n <= kShowdownMaxHands) {
        for (int s = 0; s < 5; ++s) {
            context.anGroupFirst[s] = 1;
            context.anGroupLast[s] = 0;
        }
    }
}

int PrepareShowdown(ShowdownContext* pContext)
{
    if (!pContext)
        return 0;
    ShowdownContext& context = *pContext;

    context.nHands = 0;
    // The first entry with nCard1 of 0 ends the list, so entries after a gap are not seen.
    for (int k = 1; k <= kShowdownMaxHands && context.aHands[k].nCard1 != 0; ++k) {
        ShowdownHand& hand = context.aHands[k];
        // A card outside 1..52 cannot be placed in the deck grid.
        if (hand.nCard1 < 1 || hand.nCard1 > 52 || hand.nCard2 < 1 || hand.nCard2 > 52)
            return 0;
        // Recorded before sorting, while k is still the position at which the hand was given.
        hand.nPlayer = k;
        DecodeHand(hand);
        ++context.nHands;
    }
    const int n = context.nHands;
    SortShowdownHands(pContext);
    if (n < 1) {
        context.nDeckCards = 52;
        return 1;
    }

    // Suits of suited hands first (in sort order, that is by raw suit), then the other held suits.
    for (int s = 1; s <= 4; ++s)
        context.anSuitMap[s] = 0;
    // A map value of 0 means not numbered yet. If the suited hands are in raw suits 2 and 4, these
    // become 1 and 2, and the next held suit becomes 3.
    int nNext = 1;
    for (int k = 1; k <= n; ++k) {
        const int c = context.aHands[k].nSuitedSuit;
        if (c != 0 && context.anSuitMap[c] == 0)
            context.anSuitMap[c] = nNext++;
    }
    // Needs its own pass: hands that are not suited sort first, so a single pass would give them
    // the low numbers reserved for suited hands.
    for (int k = 1; k <= n; ++k) {
        const ShowdownHand& hand = context.aHands[k];
        if (hand.nSuitedSuit != 0)
            continue;
        for (const int nCard : {hand.nCard1, hand.nCard2}) {
            const int c = CardSuitOf(nCard) + 1;
            if (context.anSuitMap[c] == 0)
                context.anSuitMap[c] = nNext++;
        }
    }

    for (int k = 1; k <= n; ++k) {
        ShowdownHand& hand = context.aHands[k];
        if (hand.nSuitedSuit != 0) {
            // Numbers were handed out in ascending raw suit order, so the entries remain sorted
            // after this replacement.
            hand.nSuitedSuit = context.anSuitMap[hand.nSuitedSuit];
        } else {
            // Clears the ranks DecodeHand stored under raw suits, which could otherwise remain
            // beside the renumbered ones.
            for (int& nRank : hand.anSuitRank)
                nRank = 0;
            hand.anSuitRank[context.anSuitMap[CardSuitOf(hand.nCard1) + 1]] = CardRankOf(hand.nCard1);
            hand.anSuitRank[context.anSuitMap[CardSuitOf(hand.nCard2) + 1]] = CardRankOf(hand.nCard2);
        }
    }

    // The last entry has the highest suited suit; this is 0 when no hand is suited.
    context.nSuitedSuits = context.aHands[n].nSuitedSuit;
    // Taken before the dead cards are looked at, so suits found only among them are not counted.
    context.nHeldSuits = nNext - 1;
    // Suits that hold dead cards and no hole card come after the held ones.
    for (uint64_t nBits = context.nDeadCards; nBits; nBits &= nBits - 1) {
        // Bit 5 is card 6, whose suit is 1, so it uses map index 2. Each dead card needs a number
        // here, or it would be marked in grid row 0.
        const int c = CardSuitOf(std::countr_zero(nBits) + 1) + 1;
        if (context.anSuitMap[c] == 0)
            context.anSuitMap[c] = nNext++;
    }

    // Sorting made equal suits adjacent, so each change of suit closes one group and opens the
    // next. Suits 0, 0, 1, 2 give group 0 entries 1..2, group 1 entry 3 and group 2 entry 4.
    context.anGroupFirst[context.aHands[1].nSuitedSuit] = 1;
    for (int k = 2; k <= n; ++k) {
        const int nPrevious = context.aHands[k - 1].nSuitedSuit;
        const int nCurrent = context.aHands[k].nSuitedSuit;
        if (nCurrent != nPrevious) {
            context.anGroupLast[nPrevious] = k - 1;
            context.anGroupFirst[nCurrent] = k;
        }
    }
    context.anGroupLast[context.aHands[n].nSuitedSuit] = n;

    // Two hands and three dead cards leave 52 - 4 - 3 = 45. When no mark fails, anRemaining adds
    // up to the same number.
    context.nDeckCards = 52 - 2 * n - std::popcount(context.nDeadCards);

    int nResult = 1;
    // Dead cards are marked first, so a hole card that is also dead fails when its hand is marked.
    for (uint64_t nBits = context.nDeadCards; nBits; nBits &= nBits - 1) {
        const int nCard = std::countr_zero(nBits) + 1;
        if (!MarkCard(context, context.anSuitMap[CardSuitOf(nCard) + 1], CardRankOf(nCard),
                      kShowdownDeadCard))
            nResult = 0;
    }
    for (int k = 1; k <= n; ++k) {
        const ShowdownHand& hand = context.aHands[k];
        if (hand.nSuitedSuit != 0) {
            if (!MarkCard(context, hand.nSuitedSuit, hand.nHighRank, k))
                nResult = 0;
            // A hand given the same card twice decodes as suited with equal ranks, and this second
            // mark rejects it.
            if (!MarkCard(context, hand.nSuitedSuit, hand.nLowRank, k))
                nResult = 0;
        } else {
            for (int s = 1; s <= 4; ++s)
                if (hand.anSuitRank[s] != 0 && !MarkCard(context, s, hand.anSuitRank[s], k))
                    nResult = 0;
        }
    }
    return nResult;
}
