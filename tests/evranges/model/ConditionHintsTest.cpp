/*
 * Checks how a y offset over a list turns into a line index, and how the hint text for one AND
 * line or a whole OR list is put together.
 */
#include "evranges/model/ConditionHints.h"

#include "ev/model/ConditionsEVORList.h"

#include <gtest/gtest.h>

TEST(ConditionHintsTest, TheHintedLineCountsFromTheFirstVisibleLine)
{
    struct Case
    {
        int nY, nHeight, nFirst, nCount, nLine;
    } aCases[] = {
        {0, 16, 0, 3, 0},    {31, 16, 0, 3, 1},    {32, 16, 0, 3, 2},
        {48, 16, 0, 3, -1},                                              // below the last line
        {5, 16, 10, 20, 10}, {40, 16, 10, 20, 12}, {40, 16, 18, 20, -1}, // scrolled
        {5, 0, 0, 3, -1},    {-1, 16, 0, 3, -1},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(testing::Message() << c.nY << " " << c.nFirst);
        EXPECT_EQ(GetHintedLine(c.nY, c.nHeight, c.nFirst, c.nCount), c.nLine);
    }
}

TEST(ConditionHintsTest, HintsInBothNameForms)
{
    int anValues[16] = {8, 1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    CConditionsEVANDList line;
    line.AddHandStrengthCondition(100, anValues);
    line.AddRangeTextCondition("AK");
    CConditionsEVORList list;
    // The OR list takes ownership of what it is given, so it gets a copy and line stays usable for
    // the single-line hint.
    auto pCopy = std::make_unique<CConditionsEVANDList>();
    pCopy->Copy(line);
    list.Add(std::move(pCopy));
    list.Add(std::make_unique<CConditionsEVANDList>());
    list.GetAt(1)->AddRangeTextCondition("QQ");
    for (bool bLong : {false, true}) {
        SCOPED_TRACE(bLong);
        const std::string strLine = BuildConditionLineHint(&line, bLong, 1, {});
        EXPECT_EQ(strLine, "<font face=Tahoma>" + line.GetHtmlText(bLong, 1, {}));
        EXPECT_NE(strLine.find(" <font color=red>AND<font color=black> "), std::string::npos);
        const std::string strList = BuildConditionListHint(&list, bLong, 1, {});
        // One AND list a line: the second line is the range QQ.
        const size_t nBreak = strList.find("<br>");
        ASSERT_NE(nBreak, std::string::npos);
        // Two lines give exactly one break, so none may follow the last line.
        EXPECT_EQ(strList.find("<br>", nBreak + 1), std::string::npos);
        EXPECT_NE(strList.find("QQ", nBreak), std::string::npos);
        EXPECT_NE(strList.find("AND"), std::string::npos);
    }
    EXPECT_NE(BuildConditionLineHint(&line, true, 1, {}), BuildConditionLineHint(&line, false, 1, {}));
    // A null list gives an empty string, without even the font tag.
    EXPECT_EQ(BuildConditionLineHint(nullptr, true, 1, {}), "");
    EXPECT_EQ(BuildConditionListHint(nullptr, true, 1, {}), "");
}
