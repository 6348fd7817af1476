// The range-syntax page: every example it gives is a valid range text that selects the number of
// combinations the page states; and where its window opens the first time.
#include "app/model/SyntaxWindowPlacement.h"
#include "core/range/HandRangeBase.h"
#include "platform/base/FileIO.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

TEST(SyntaxPageTest, EveryExampleSelectsTheStatedCombinations)
{
    std::string strPage;
    ASSERT_TRUE(ReadFileBytes(std::string(BRANTEL_SOURCE_DATA) + "/Syntax.html", strPage));
    const std::regex row("<tr><td><code>([^<]*)</code></td><td align=\"right\">([0-9]+)</td>");
    int nExamples = 0;
    for (auto it = std::sregex_iterator(strPage.begin(), strPage.end(), row); it != std::sregex_iterator();
         ++it) {
        const std::string strText = (*it)[1];
        SCOPED_TRACE(strText);
        CHandRangeBase range;
        EXPECT_NE(range.IsValidText(strText, kNoRankings), 0);
        range.SetText(strText, kNoRankings);
        EXPECT_EQ(range.CountCombos(), std::stoi((*it)[2]));
        ++nExamples;
    }
    // Every table of the page was found (a changed row layout would silently check nothing).
    EXPECT_GE(nExamples, 39);
}

TEST(SyntaxPageTest, FirstWindowStandsRightOfTheFrame)
{
    struct Case
    {
        const char* pszWhat;
        PlacementRect rcFrame;
        PlacementRect rcExpected;
    };
    const PlacementRect rcScreen{0, 0, 1600, 1200};
    const Case aCases[] = {
        // 1600 - 700 = 900 wide: cut to 600 from the frame's right edge.
        {"room to spare", {100, 50, 700, 650}, {700, 50, 1300, 750}},
        // 1600 - 1050 = 550: between 500 and 600, kept.
        {"room between the limits", {0, 100, 1050, 600}, {1050, 100, 1600, 800}},
        // 1600 - 1300 = 300 < 500: moved left over the frame.
        {"too little room", {0, 0, 1300, 700}, {1100, 0, 1600, 700}},
        {"maximised frame", {0, 0, 1600, 1200}, {1100, 0, 1600, 700}},
        // 800 + 700 = 1500 reaches below the screen: cut at its bottom.
        {"low frame", {100, 800, 700, 1100}, {700, 800, 1300, 1200}},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszWhat);
        const PlacementRect rc = FirstSyntaxWindowRect(c.rcFrame, rcScreen);
        EXPECT_EQ(rc.left, c.rcExpected.left);
        EXPECT_EQ(rc.top, c.rcExpected.top);
        EXPECT_EQ(rc.right, c.rcExpected.right);
        EXPECT_EQ(rc.bottom, c.rcExpected.bottom);
    }
}

} // namespace
