#include "evranges/model/PreflopLayout.h"

#include <gtest/gtest.h>

TEST(PreflopLayoutTest, TheMatrixStaysSquareAndThePaneTakesTheRest)
{
    struct Case
    {
        int nWidth, nHeight;
        int nPitch;
        PreflopLayoutRect rcSlider, rcWeight, rcPane;
    } aCases[] = {
        // Width room 900 - 260 - 60 - 16 = 564, height room 450 - 18 - 4 = 428: pitch 32, side 416; the
        // weight column reaches the slider's bottom (416 + 4 + 18).
        {900, 450, 32, {0, 420, 416, 18}, {424, 0, 60, 438}, {492, 0, 408, 450}},
        // Wide but low: the height limits (330 - 22 = 308 -> pitch 23, 299).
        {1200, 330, 23, {0, 303, 299, 18}, {307, 0, 60, 321}, {375, 0, 825, 330}},
        // Narrow: the width limits (700 - 336 = 364 -> pitch 28, 364).
        {700, 800, 28, {0, 368, 364, 18}, {372, 0, 60, 386}, {440, 0, 260, 800}},
        // No room: the cells never vanish.
        {100, 50, 1, {0, 17, 13, 18}, {21, 0, 60, 35}, {89, 0, 11, 50}},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(testing::Message() << c.nWidth << "x" << c.nHeight);
        const PreflopLayout layout = ComputePreflopLayout(c.nWidth, c.nHeight, 18, 60, 260);
        EXPECT_EQ(layout.nPitch, c.nPitch);
        EXPECT_EQ(layout.rcRankingSlider, c.rcSlider);
        EXPECT_EQ(layout.rcWeightColumn, c.rcWeight);
        EXPECT_EQ(layout.rcPane, c.rcPane);
    }
}
