#pragma once

#include "common/CardText.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class CPredefinedHandRanges;

// Random cards, hands and ranges of the main dialog. Window-free. Cards are RangeCard (rank index 0 = A
// ... 12 = 2, suit index 0 = d, 1 = h, 2 = s, 3 = c).

// A source of non-negative random integers in the manner of the C function rand(); tests pass a fixed
// sequence.
using RandomSource = std::function<int()>;
// The C run-time generator (std::rand).
RandomSource GetCRandomSource();

using RandomFlop = std::array<RangeCard, 3>;

enum RandomCardsResult
{
    RANDOM_CARDS_OK = 0,
    // Too few cards are free for the street (or the hand): nothing was drawn.
    RANDOM_CARDS_TOO_MANY_KNOWN = 1,
    // The flop list of the flop filter holds no flop: nothing was drawn.
    RANDOM_CARDS_NO_FILTERED_FLOP = 2,
};

// The text of the message that explains a result other than RANDOM_CARDS_OK.
constexpr const char* kNoFilteredFlopText = "No flops available because of flop filter.";
constexpr const char* kNoRandomHandText = "With 51 or more known cards no random hand is possible.";

// Draws rank := rand() mod 13, then suit := rand() mod 4, again until the card is none of the known
// cards. The caller makes sure a card is free.
RangeCard DrawFreeCard(const std::vector<RangeCard>& aKnown, RandomSource& random);

// The number of cards of the deck that are none of the known cards (duplicates in the list count once).
int CountFreeCards(const std::vector<RangeCard>& aKnown);

// A turn or river card: RANDOM_CARDS_TOO_MANY_KNOWN when no card is free, else a free card.
RandomCardsResult DrawRandomStreetCard(const std::vector<RangeCard>& aKnown, RandomSource& random,
                                       RangeCard& card);

// A flop. Without a list (null): RANDOM_CARDS_TOO_MANY_KNOWN with fewer than three free cards, else three
// free cards drawn one after the other, each different from those drawn before. With the flop filter's
// list of the flops it accepts under the known cards: RANDOM_CARDS_NO_FILTERED_FLOP when it is empty, else
// entry rand() mod n of it.
RandomCardsResult DrawRandomFlop(const std::vector<RangeCard>& aKnown,
                                 const std::vector<RandomFlop>* pFilteredFlops, RandomSource& random,
                                 RandomFlop& flop);

// A two-card hand of free cards, in drawing order: RANDOM_CARDS_TOO_MANY_KNOWN with fewer than two free
// cards (the message kNoRandomHandText), else the first card free and the second free and different.
RandomCardsResult DrawRandomHand(const std::vector<RangeCard>& aKnown, RandomSource& random, RangeCard& card1,
                                 RangeCard& card2);

// The cards as text without blanks ("AhKd7c").
std::string GetCardsText(const RangeCard* pCards, int nCount);

// A random range of hand ranking 2: a := rand() mod 100 + 1, b := rand() mod 100 + 1, swapped when a is
// above b; the classes from a % to b % of the ranking (CPredefinedHandRanges::SelectPercentRange, which
// also makes ranking 2 the current one) as a compact range text.
std::string BuildRandomRangeText(CPredefinedHandRanges& rankings, RandomSource& random);
