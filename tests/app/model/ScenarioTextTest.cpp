#include "app/model/ScenarioText.h"

#include "app/model/MainDialogInput.h"

#include <gtest/gtest.h>

#include <map>

TEST(ScenarioTextTest, FieldsGiveRowsAndStreets)
{
    struct Case
    {
        const char* pszText;
        std::map<int, std::string> rows;
        const char *pszFlop, *pszTurn, *pszRiver;
    };
    const Case aCases[] = {
        {"QsQd|CO|As8h4d|random|BB|", {{6, "QsQd"}, {9, "random"}}, "As8h4d", "", ""},
        {"AhAs|BU|Kd7c2h|QQ+|BB|", {{7, "AhAs"}, {9, "QQ+"}}, "Kd7c2h", "", ""},
        // The last position is not followed by "|": its range is dropped; the board field gives the turn.
        {"AhAs|BU|Kd7c2hTs|QQ+|BB", {{7, "AhAs"}}, "Kd7c2h", "Ts", ""},
        {"AhAs|UTG|Kd7c2hTs9s|KK|EP|JJ|MP|", {{0, "AhAs"}, {4, "KK"}, {5, "JJ"}}, "Kd7c2h", "Ts", "9s"},
        // A name that is no position selects no row; a short board gives no flop.
        {"AhAs|XX|Kd7c|QQ|SB|", {{8, "QQ"}}, "", "", ""},
        {"", {}, "", "", ""},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszText);
        const ScenarioData scenario = ParseTakenScenario(c.pszText);
        for (int nRow = 0; nRow < 10; ++nRow) {
            const auto it = c.rows.find(nRow);
            EXPECT_EQ(scenario.astrRanges[nRow], it == c.rows.end() ? "" : it->second) << "row " << nRow;
        }
        EXPECT_EQ(scenario.strFlop, c.pszFlop);
        EXPECT_EQ(scenario.strTurn, c.pszTurn);
        EXPECT_EQ(scenario.strRiver, c.pszRiver);
        EXPECT_EQ(scenario.strDead, "");
    }
}

TEST(ScenarioTextTest, NameOfTheTickedRowsAndTheBoard)
{
    MainDialogInput input;
    input.rows[4].strText = "KsKh";
    input.rows[5].strText = "22+";
    input.rows[4].bActive = input.rows[5].bActive = true;
    input.strFlop = "Jd9d3c";
    input.bFlopUsed = true;
    EXPECT_EQ(BuildScenarioName(input, "Board:"), "KsKh vs. [22+] Board=Jd9d3c");
}
