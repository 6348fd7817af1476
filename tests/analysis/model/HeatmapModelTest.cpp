#include "analysis/model/HeatmapModel.h"

#include "analysis/model/HeatmapPlayability.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

// The copy a window reads holds what the run had written when it was taken, whatever the run writes after;
// the next copy names exactly the classes that changed in between.
TEST(HeatmapModelTest, CopyHoldsOneMomentAndNamesTheClassesChangedSince)
{
    CHeatmapModel run;
    CHeatmapModel shown;
    run.SetComboValues(0, 0, 85.0, 84.0, 1.0, 85.0, 1, 1, 0); // AhAd
    run.SetComboValues(1, 0, 66.0, 64.0, 2.0, 66.0, 1, 1, 1); // AhKh
    shown.TakeChangedClasses();
    shown.CopyFrom(run);
    EXPECT_EQ(shown.TakeChangedClasses(), (std::vector<int>{0, 13}));
    EXPECT_EQ(shown.CountValues(), 2);
    EXPECT_DOUBLE_EQ(shown.GetWin(1, 0, 1, 1), 64.0);

    run.SetComboValues(1, 0, 67.0, 65.0, 2.0, 67.0, 1, 1, 1);
    run.SetComboValues(12, 12, 51.0, 50.0, 1.0, 51.0, 1, 3, 2); // 2c2s
    EXPECT_DOUBLE_EQ(shown.GetEquity(1, 0, 1, 1), 66.0);
    EXPECT_EQ(shown.CountValues(), 2);
    EXPECT_TRUE(shown.TakeChangedClasses().empty());

    shown.CopyFrom(run);
    EXPECT_EQ(shown.TakeChangedClasses(), (std::vector<int>{13, 168}));
    EXPECT_DOUBLE_EQ(shown.GetEquity(1, 0, 1, 1), 67.0);
    // The same values again change nothing.
    shown.CopyFrom(run);
    EXPECT_TRUE(shown.TakeChangedClasses().empty());
    // A mark is part of the copy.
    run.SetComboValues(0, 0, -1.0, -1.0, -1.0, -1.0, 0, 1, 0);
    shown.CopyFrom(run);
    EXPECT_EQ(shown.GetMark(0, 0, 1, 0), 0);
    EXPECT_EQ(shown.TakeChangedClasses(), (std::vector<int>{0}));
}

// Copies taken while a thread writes every combination over and over: each copy counts the same values
// however often it is read, until the next copy.
TEST(HeatmapModelTest, CopyTakenDuringWritesStaysPut)
{
    CHeatmapModel run;
    CHeatmapModel shown;
    std::atomic<bool> bEnd{false};
    std::thread writer([&] {
        for (double d = 0.0; !bEnd.load(); d = d < 99.0 ? d + 1.0 : 0.0)
            for (int r1 = 0; r1 < kRankCount; ++r1)
                for (int r2 = 0; r2 < kRankCount; ++r2)
                    run.SetComboValues(r1, r2, d, d, 0.0, d, 1, -1, -1);
    });
    for (int nCopy = 0; nCopy < 50; ++nCopy) {
        shown.CopyFrom(run);
        const int nCount = shown.CountValues();
        const double dAces = shown.GetPlayabilityEquity(0, 0, -1, -1);
        EXPECT_EQ(shown.CountValues(), nCount);
        EXPECT_EQ(shown.GetPlayabilityEquity(0, 0, -1, -1), dAces);
    }
    bEnd.store(true);
    writer.join();
}

// A new profile during a run reaches what the run wrote before: each computed combination's playability
// equity follows from its equity; combinations without a value keep none.
TEST(HeatmapModelTest, ProfileAppliesToEveryComputedCombination)
{
    CHeatmapModel model;
    model.SetComboValues(0, 0, 80.0, 79.0, 1.0, 80.0, 1, 1, 0);   // AhAd
    model.SetComboValues(1, 0, 60.0, 58.0, 2.0, 60.0, 0, 1, 1);   // AhKh
    model.SetComboValues(11, 12, 30.0, 28.0, 2.0, 30.0, 1, 2, 0); // 3s2d
    HeatmapPlayability playability;
    playability.bUse = true;
    playability.bPercentage = true;
    playability.adFactor[0][0] = 50.0; // AA at half its equity
    playability.adFactor[0][1] = 110.0;
    model.ApplyPlayability(playability);
    EXPECT_DOUBLE_EQ(model.GetPlayabilityEquity(0, 0, 1, 0), 40.0);
    EXPECT_DOUBLE_EQ(model.GetPlayabilityEquity(1, 0, 1, 1), 66.0); // 60 x 110 / 100
    EXPECT_DOUBLE_EQ(model.GetPlayabilityEquity(11, 12, 2, 0), 0.0);
    EXPECT_DOUBLE_EQ(model.GetEquity(1, 0, 1, 1), 60.0);
    EXPECT_EQ(model.GetMark(1, 0, 1, 1), 0);
    EXPECT_LT(model.GetPlayabilityEquity(0, 0, 3, 2), 0.0);
    EXPECT_EQ(model.CountValues(), 3);
}
