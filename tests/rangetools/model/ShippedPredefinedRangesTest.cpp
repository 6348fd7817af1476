// The predefined range tree that comes with the program (data/PreflopPredefined.ini).
#include "controls/model/RangeTreeFile.h"
#include "core/range/HandRangeBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<RangeTreeLine> ShippedLines()
{
    return ReadPredefinedRangeFile(std::string(BRANTEL_SOURCE_DATA) + "/PreflopPredefined.ini");
}

double Combos(const std::string& strRange)
{
    auto pRange = std::make_unique<CHandRangeBase>();
    pRange->SetText(strRange, kNoRankings);
    return pRange->GetWeightedComboCount();
}

} // namespace

TEST(ShippedPredefinedRangesTest, TreeIsWellFormedAndEveryRangeIsValid)
{
    const std::vector<RangeTreeLine> lines = ShippedLines();
    ASSERT_GT(lines.size(), 50u);
    EXPECT_EQ(lines.front().nDepth, 0);
    auto pRange = std::make_unique<CHandRangeBase>();
    int nLastDepth = 0;
    for (const RangeTreeLine& line : lines) {
        SCOPED_TRACE(line.strLabel);
        EXPECT_FALSE(line.strLabel.empty());
        // A line goes at most one level deeper than the line before it.
        EXPECT_LE(line.nDepth, nLastDepth + 1);
        nLastDepth = line.nDepth;
        if (line.strRange.empty())
            continue;
        EXPECT_TRUE(pRange->IsValidText(line.strRange, kNoRankings));
        EXPECT_GT(Combos(line.strRange), 0.0);
        EXPECT_EQ(line.strRange.find(' '), std::string::npos);
    }
}

TEST(ShippedPredefinedRangesTest, OpeningRangesWidenTowardsTheButton)
{
    // Within each opening and pushing folder every later position plays more hands than the one before
    // it, up to the button. The small blind, which faces only the big blind, is not compared.
    const std::vector<RangeTreeLine> lines = ShippedLines();
    std::vector<std::vector<double>> runs;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& strLabel = lines[i].strLabel;
        if (lines[i].nDepth != 1 || (strLabel.rfind("Open", 0) != 0 && strLabel.rfind("Push", 0) != 0))
            continue;
        std::vector<double> counts;
        for (size_t k = i + 1; k < lines.size() && lines[k].nDepth == 2; ++k)
            if (lines[k].strLabel.rfind("Small blind", 0) != 0)
                counts.push_back(Combos(lines[k].strRange));
        runs.push_back(counts);
    }
    ASSERT_EQ(runs.size(), 4u); // full ring and 6-max opening, pushing with 10 and with 5 big blinds
    for (const std::vector<double>& counts : runs) {
        ASSERT_GE(counts.size(), 4u);
        for (size_t k = 1; k < counts.size(); ++k)
            EXPECT_GT(counts[k], counts[k - 1]) << "position " << k;
    }
}
