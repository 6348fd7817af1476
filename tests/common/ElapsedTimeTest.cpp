/*
 * Checks that GetElapsedMilliseconds drops fractions of a millisecond, keeps the sign and stays
 * within int.
 */
#include "common/ElapsedTime.h"

#include <gtest/gtest.h>

#include <climits>

TEST(ElapsedTimeTest, DifferenceOfTwoStampsInWholeMilliseconds)
{
    using namespace std::chrono;
    struct Case
    {
        nanoseconds offset;
        int nExpected;
    };
    // Thirty days are 2,592,000,000 ms, more than the 2,147,483,647 an int holds.
    const Case aCases[] = {
        {nanoseconds(0), 0},        {microseconds(999), 0},                // below one millisecond
        {milliseconds(1500), 1500}, {hours(1) + milliseconds(2), 3600002}, // across an hour
        {hours(25), 90000000},                                             // across a midnight
        {-milliseconds(40), -40},                                          // the later stamp given first
        {hours(24 * 30), INT_MAX},                                         // beyond int: limited
    };
    // The offsets are added to one stamp, so no case has to wait for real time.
    const TimeStamp tStart = GetTimeStamp();
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.nExpected);
        EXPECT_EQ(GetElapsedMilliseconds(tStart + c.offset, tStart), c.nExpected);
    }
}
