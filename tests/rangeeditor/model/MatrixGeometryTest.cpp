#include "rangeeditor/model/DialogRandom.h"
#include "rangeeditor/model/HandRangeEditModel.h"
#include "rangeeditor/model/MatrixGeometry.h"

#include "core/engine/RandomGenerators.h"
#include "tests/support/DefaultDecimals.h"

#include <gtest/gtest.h>

// The settings the edit models read: the defaults.
static const CAppSettings kMatrixGeometryTestSettings;

namespace {

TEST(MatrixGeometryTest, SquareOfWholeCellsPerScreenResolution)
{
    struct Case
    {
        int nDpi;
        int nAnchorLeft, nBottomLimit;
        int nPitch; // side = min(right limit - 10, bottom - 20) / 13
    };
    const Case cases[] = {
        {96, 500, 600, 33},  // right limit 500 - 40 - 20 = 440; side min(430, 580) = 430; 430 / 13 = 33
        {120, 500, 600, 32}, // right limit 500 - 50 - 20 = 430; side 420; 420 / 13 = 32
        {96, 2000, 20 + 13 * 31 + 12, 31}, // bottom room 13 x 31 + 12: the remainder stays empty
        {96, 2000, 20 + 13 * 31 + 13, 32},
        {96, 40, 600, 1}, // no room: cells stay one pixel apart
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.nDpi) + " " + std::to_string(c.nBottomLimit));
        const int nRight = GetMatrixRightLimit(c.nAnchorLeft, c.nDpi);
        const MatrixGeometry g = ComputeMatrixGeometry(10, 20, nRight, c.nBottomLimit);
        EXPECT_EQ(g.m_nPitch, c.nPitch);
        EXPECT_EQ(g.m_nSliderTop, 20 + 13 * c.nPitch + 4);
        EXPECT_EQ(g.m_nSliderWidth, 13 * c.nPitch);
    }
}

TEST(MatrixGeometryTest, DialogGeneratorIgnoresTheEngineGenerator)
{
    CDialogRandom first;
    // Known first values of xorshift128 from its published start state.
    EXPECT_EQ(first.NextRandom128(), 3701687786u);
    EXPECT_EQ(first.NextRandom128(), 458299110u);
    for (int i = 0; i < 1000; ++i)
        NextRandom128(); // the engine's own state moves on
    CDialogRandom second, third;
    second.NextRandom128();
    second.NextRandom128();
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(first.NextRandom128(), second.NextRandom128());
    EXPECT_EQ(third.NextRandom128(), 3701687786u);
}

TEST(MatrixGeometryTest, NestedWeightsTable)
{
    struct Case
    {
        const char* pszName;
        const char* pszEntire;
        const char* pszGroup1; // under the entire range
        const char* pszGroup2; // under group 1
        bool bNested;
    };
    const Case cases[] = {
        {"all at 100", "AA,KK", "AA", "AA", false},
        {"weighted entire range above a group", "50:AA,KK", "AA", "", true},
        {"weighted group above a subgroup", "AA,KK", "50:AA", "AA", true},
        {"weight only in the deepest group", "AA,KK", "AA", "50:AA", false},
        // Any weighted class above a group with hands counts, also one the group does not hold.
        {"weighted class the group does not hold", "50:AA,KK", "KK", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        CHandRangeEditModel model(kMatrixGeometryTestSettings);
        model.LoadRangeText(c.pszEntire);
        model.m_range.UpdateGroupRange(c.pszGroup1, 1, 1, 0, 0, kDefaultDecimals);
        model.m_range.UpdateGroupRange(c.pszGroup2, 2, 2, 1, 0, kDefaultDecimals);
        EXPECT_EQ(model.HasNestedWeights(), c.bNested);
    }
}

} // namespace
