/*
 * Checks how WeightedRangeRuns splits a range text into styled runs: commas become runs of their
 * own, and a weight with its colon becomes a bold run ending in a blank the input lacks.
 */
#include "evranges/model/WeightedRangeText.h"

#include <gtest/gtest.h>

TEST(WeightedRangeTextTest, WeightPrefixesAreBoldAndFollowedByABlank)
{
    struct Case
    {
        std::string strText;
        StyledText expected;
    } aCases[] = {
        {"50:AKs,AQs,75:KK", {{"50: ", true}, {"AKs"}, {","}, {"AQs"}, {","}, {"75: ", true}, {"KK"}}},
        {"AA,KK", {{"AA"}, {","}, {"KK"}}},
        {"", {}},
        // Tokens are taken up to the first empty one.
        {"AA,,KK", {{"AA"}}},
        {"33.5:JJ", {{"33.5: ", true}, {"JJ"}}},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.strText);
        EXPECT_EQ(WeightedRangeRuns(c.strText), c.expected);
    }
}
