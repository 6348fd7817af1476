/*
 * Builds a card's spoken name from two word tables, whose order must match the rank and suit
 * indexes; the range check has to precede the lookups.
 */
#include "controls/model/CardNames.h"

std::string GetCardName(int nRank, int nSuit)
{
    static const char* const s_apszRanks[] = {"Ace",   "King", "Queen", "Jack", "Ten",   "Nine", "Eight",
                                              "Seven", "Six",  "Five",  "Four", "Three", "Two"};
    static const char* const s_apszSuits[] = {"diamonds", "hearts", "spades", "clubs"};
    if (nRank < 0 || nRank > 12 || nSuit < 0 || nSuit > 3)
        return std::string();
    return std::string(s_apszRanks[nRank]) + " of " + s_apszSuits[nSuit];
}
