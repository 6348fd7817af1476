#include "controls/model/CardRow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The filled slots as "slot:rank/suit" entries.
std::vector<std::string> Filled(const CardRowSlots& aSlots)
{
    std::vector<std::string> aFilled;
    for (int i = 0; i < CARD_ROW_SLOTS; ++i)
        if (aSlots[i].HasCard())
            aFilled.push_back(std::to_string(i) + ":" + std::to_string(aSlots[i].m_nRank) + "/" +
                              std::to_string(aSlots[i].m_nSuit));
    return aFilled;
}

TEST(CardRowTest, CardTextFillsSlotsTwoCharactersEach)
{
    struct Case
    {
        const char* pszText;
        std::vector<std::string> aFilled;
    };
    // Rank index A = 0, K = 1, 7 = 7, 2 = 12; suit index d = 0, h = 1, s = 2, c = 3.
    const Case aCases[] = {
        {"AhKd7c", {"0:0/1", "1:1/0", "2:7/3"}},
        {"Ah Kd 7c", {"0:0/1", "1:1/0", "2:7/3"}},
        // The unknown rank X leaves slot 1 empty; 7c keeps slot 2.
        {"AhXd7c", {"0:0/1", "2:7/3"}},
        // Rank letters are upper case only, suit letters either case.
        {"ah", {}},
        {"AH", {"0:0/1"}},
        {"", {}},
        // A trailing single character is ignored.
        {"2sA", {"0:12/2"}},
        // A two-byte character counts as one character that does not read.
        {"\xC3\x84h7c", {"1:7/3"}},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszText);
        EXPECT_EQ(Filled(ParseCardRowText(c.pszText)), c.aFilled);
    }
}

TEST(CardRowTest, OnlyTheFirstFiftyTwoCardsAreTaken)
{
    std::string strText;
    for (int i = 0; i < 60; ++i)
        strText += i % 2 ? "Kd" : "Ah";
    const CardRowSlots aSlots = ParseCardRowText(strText);
    EXPECT_EQ(Filled(aSlots).size(), 52u);
    EXPECT_TRUE(aSlots[51].HasCard());
    EXPECT_EQ(aSlots[51].m_nRank, 1);
}

TEST(CardRowTest, GeometryFollowsTheResolution)
{
    const CardRowGeometry normal = GetCardRowGeometry(96);
    EXPECT_EQ(normal.m_nWidth, 20);
    EXPECT_EQ(normal.m_nHeight, 27);
    EXPECT_EQ(normal.GetSlotX(0), 1);
    EXPECT_EQ(normal.GetSlotX(2), 45);
    // 120 x 20 / 96 = 25, 120 x 27 / 96 = 33 (33.75 cut), pitch 27.
    const CardRowGeometry large = GetCardRowGeometry(120);
    EXPECT_EQ(large.m_nWidth, 25);
    EXPECT_EQ(large.m_nHeight, 33);
    EXPECT_EQ(large.m_nPitch, 27);
    EXPECT_EQ(large.GetSlotX(1), 28);
    EXPECT_EQ(GetCardRowGeometry(0).m_nPitch, 22);
}

TEST(CardRowTest, StripPositionsOfNormalAndGreyedFaces)
{
    // Ace of diamonds in the lowest row, deuce of clubs in the top row of the fourth column.
    EXPECT_EQ(GetCardStripX(0, false), 1);
    EXPECT_EQ(GetCardStripY(0), 337);
    EXPECT_EQ(GetCardStripX(3, false), 64);
    EXPECT_EQ(GetCardStripY(12), 1);
    EXPECT_EQ(GetCardStripX(1, true), 190);
}

} // namespace
