#pragma once

#include <string>

// A card's spoken name, for screen readers: rank index 0-12 (A ... 2) and suit index 0-3 (d, h, s, c) give
// "Ace of spades", "Ten of diamonds"; an index out of range gives "".
std::string GetCardName(int nRank, int nSuit);
