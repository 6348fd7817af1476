/*
 * Checks that a rank and suit index give the card's spoken English name, from ace at rank 0 to two
 * at rank 12, and an empty text for rank 13, rank -1 or suit 4.
 */
#include "controls/model/CardNames.h"

#include <gtest/gtest.h>

namespace {

TEST(CardNamesTest, CardsReadAsSpokenAndNothingOutOfRange)
{
    struct Case
    {
        int nRank, nSuit;
        const char* pszName;
    };
    const Case aCases[] = {{0, 2, "Ace of spades"},
                           {4, 0, "Ten of diamonds"},
                           {12, 3, "Two of clubs"},
                           {3, 1, "Jack of hearts"},
                           {13, 0, ""},
                           {0, 4, ""},
                           {-1, 0, ""}};
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(GetCardName(c.nRank, c.nSuit), c.pszName);
    }
}

} // namespace
