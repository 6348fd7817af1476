#include "app/model/BoardManagerText.h"

#include <gtest/gtest.h>

TEST(BoardManagerTextTest, LinesGiveFlopTurnRiverAndDeadCards)
{
    struct Case
    {
        const char* pszText;
        std::vector<BoardTextLine> expected;
    };
    const Case aCases[] = {
        {"9s8s2d/4c4h", {{"9s8s2d", "", "", "4c4h"}}},
        // Four cards and dead cards: no river.
        {"AhKd7c5s/2c3c", {{"AhKd7c", "5s", "", "2c3c"}}},
        {"AhKd7c5s2d", {{"AhKd7c", "5s", "2d", ""}}},
        // Lines end in CR LF, LF or CR; blanks around a line and empty lines vanish.
        {"2c3d4h\r\n\r\n  AsKsQs  \n7h8h9hTs\r",
         {{"2c3d4h", "", "", ""}, {"AsKsQs", "", "", ""}, {"7h8h9h", "Ts", "", ""}}},
        // Only the first "/" divides.
        {"2c3d4h/Ac/Kd", {{"2c3d4h", "", "", "Ac/Kd"}}},
        {"", {}},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszText);
        const std::vector<BoardTextLine> actual = ParseBoardsText(c.pszText);
        ASSERT_EQ(actual.size(), c.expected.size());
        for (size_t i = 0; i < actual.size(); ++i) {
            EXPECT_EQ(actual[i].strFlop, c.expected[i].strFlop);
            EXPECT_EQ(actual[i].strTurn, c.expected[i].strTurn);
            EXPECT_EQ(actual[i].strRiver, c.expected[i].strRiver);
            EXPECT_EQ(actual[i].strDead, c.expected[i].strDead);
        }
    }
}
