/*
 * Checks, from pairs of pot and call texts, that the equity needed for a call is the call's
 * percentage of the pot once the call is in it, and that unusable input gives no value.
 */
#include "app/model/AllInCall.h"

#include <gtest/gtest.h>

namespace {

TEST(AllInCallTest, CallShareOfTheFinalPot)
{
    struct Case
    {
        std::string strPot, strCall;
        // Empty when a number is missing or not above zero, or when both are infinite.
        std::optional<std::string> expected;
    };
    const Case aCases[] = {
        {"800", "200", "20.00 %"},     // 200 / 1000
        {"100", "100", "50.00 %"},     // 100 / 200
        {"1500", "500", "25.00 %"},    // 500 / 2000
        {"12.5", "12.5", "50.00 %"},   // decimals read in the C locale
        {" 300", "100abc", "25.00 %"}, // the leading number counts
        {"200", "100", "33.33 %"},     // 100 / 300 rounded
        {"1", "2", "66.67 %"},         // 2 / 3
        {"0", "100", std::nullopt},    {"100", "0", std::nullopt}, {"-50", "100", std::nullopt},
        {"", "100", std::nullopt},     {"100", "", std::nullopt},  {"abc", "100", std::nullopt},
        {"inf", "inf", std::nullopt},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.strPot + " / " + c.strCall);
        const std::optional<double> d = MinimumCallEquity(c.strPot, c.strCall);
        // Stops on a mismatch, so that *c.expected is never read while empty.
        ASSERT_EQ(d.has_value(), c.expected.has_value());
        if (d) {
            EXPECT_EQ(FormatCallEquity(*d), *c.expected);
        }
    }
    // The raw value runs from 0 to 100, not from 0 to 1.
    EXPECT_DOUBLE_EQ(*MinimumCallEquity("800", "200"), 20.0);
}

} // namespace
