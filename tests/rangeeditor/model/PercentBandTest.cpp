/*
 * Checks how a typed percentage changes one end of a from-to band, and how an end is shown as
 * text. The typed value is held to 0 to 100, and the other end follows where the two would cross.
 */
#include "rangeeditor/model/PercentBand.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(PercentBandTest, AnEndIsLimitedToAPercentAndTheOtherEndNeverCrossesIt)
{
    struct Case
    {
        double dFrom, dTo; // the band before
        bool bUpper;
        double dTyped;
        double dFromAfter, dToAfter;
    };
    const double dHuge = std::numeric_limits<double>::max();
    // NaN at the upper end counts as 0 and so pulls the lower end from 5 to 0 too.
    const Case cases[] = {
        {10, 20, true, 150, 10, 100},   // VPIP 150 is 100
        {10, 20, false, 150, 100, 100}, // PFR 150 is 100 and raises VPIP with it
        {10, 20, true, -5, 0, 0},       // VPIP -5 is 0 and lowers PFR with it
        {10, 20, false, -5, 0, 20},
        {30, 40, true, 20, 20, 20}, // VPIP below PFR takes PFR down
        {30, 40, false, 35.5, 35.5, 40},
        {0, 0, true, dHuge, 0, 100},
        {5, 50, true, std::numeric_limits<double>::quiet_NaN(), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.dFrom << ".." << c.dTo << (c.bUpper ? " to " : " from ") << c.dTyped);
        double dFrom = c.dFrom, dTo = c.dTo;
        SetPercentBandEnd(dFrom, dTo, c.bUpper, c.dTyped);
        // Exact comparison works because each result is an input or a limit.
        EXPECT_EQ(dFrom, c.dFromAfter);
        EXPECT_EQ(dTo, c.dToAfter);
    }
}

TEST(PercentBandTest, AnEndShowsWithOneDecimalAndAPercentSign)
{
    EXPECT_EQ(PercentBandText(100.0), "100.0 %");
    EXPECT_EQ(PercentBandText(0.0), "0.0 %");
    // Rounded, not cut off, which would give 66.6.
    EXPECT_EQ(PercentBandText(66.66), "66.7 %");
    EXPECT_EQ(PercentBandText(7.5), "7.5 %");
}

} // namespace
