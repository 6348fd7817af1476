#pragma once

#include <string>
#include <string_view>

// Flop texts of the flop sets: six characters, three cards of rank letter and suit letter, with the
// card-text indices (rank 0 = A ... 12 = 2, suit 0 = d, 1 = h, 2 = s, 3 = c). Stateless; any thread.

// The canonical form of a flop text: the three cards sorted by rank index, then suit index, ascending,
// written with upper-case rank and lower-case suit letters ("7cKdAh" gives "AhKd7c"). Letters of either
// case are read. A text that is not six characters, a card that does not read or a card given twice
// gives "".
std::string SortFlopText(std::string_view strFlop);

// The order of flops in a set: by the rank index of the first, then the second, then the third card,
// ascending (aces first); suits are not compared. -1, 0 or 1. A rank that does not read (or a text too
// short to hold it) counts as lower than a deuce.
int CompareFlopTexts(std::string_view strFlop1, std::string_view strFlop2);
