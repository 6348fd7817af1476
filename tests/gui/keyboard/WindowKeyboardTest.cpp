// Every window and dialog as a user without a mouse meets it: Tab presses sent through the X server walk
// every enabled control once per cycle, in reading order, and a screen reader finds a name on every
// control a user acts on.
#include "tests/gui/windows/WindowTable.h"
#include "tests/support/KeyboardReach.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Windows not yet mended: their Tab order misses or repeats controls, or leaves reading order.
const std::set<std::string> s_tabOrderToMend = {"ColorThemes",
                                                "ColorWithCaption",
                                                "Colorizing",
                                                "EVICM",
                                                "EVNewDecisionTree",
                                                "EVPostflopRange",
                                                "EVSettings",
                                                "FlopFilter",
                                                "GroupingColorThemeEditor",
                                                "HandRange",
                                                "HandRankingEditDialog",
                                                "HandRankingEditor",
                                                "HandStrength",
                                                "HandrangeExport",
                                                "HandrangeMatrixExport",
                                                "Heatmap",
                                                "HtmlPage",
                                                "MultipleFlopRangeReduction",
                                                "PlayabilityEditor",
                                                "RangeCalculator",
                                                "Snake"};

// Windows not yet mended: controls a reader finds without a name.
const std::set<std::string> s_namesToMend = {"BoardManager",
                                             "ChoosePlayability",
                                             "ColorWithCaption",
                                             "EVGameProperties",
                                             "EVICM",
                                             "EVNewDecisionTree",
                                             "EVPostflopRange",
                                             "EVPreflopRange",
                                             "EVRaise",
                                             "EVSettings",
                                             "EVStacksizes",
                                             "EVTournamentProperties",
                                             "EVWindow",
                                             "EquityTrainer",
                                             "FlopFilter",
                                             "GroupingColorThemeEditor",
                                             "HandRange",
                                             "HandRankingEditDialog",
                                             "HandRankingEditor",
                                             "HandStrength",
                                             "Heatmap",
                                             "HtmlPage",
                                             "MultipleFlopEquities",
                                             "MultipleFlopRangeReduction",
                                             "NameInput",
                                             "PlayabilityEditor",
                                             "PokerMathematics",
                                             "RangeCalculator",
                                             "Settings",
                                             "TextEdit",
                                             "TextEditBoards",
                                             "TextEditRange",
                                             "WeightingColorThemes"};

void ExpectEveryInteractiveControlNamed(wxTopLevelWindow& window)
{
    int nInteractive = 0;
    const std::vector<std::string> aUnnamed = FindUnnamedInteractiveObjects(&window, &nInteractive);
    EXPECT_GT(nInteractive, 0);
    std::string strList;
    for (const std::string& str : aUnnamed)
        strList += "\n  " + str;
    EXPECT_TRUE(aUnnamed.empty()) << aUnnamed.size() << " of " << nInteractive << " unnamed:" << strList;
}

class WindowKeyboardTest : public CGalleryFixture, public ::testing::WithParamInterface<GalleryWindow>
{
};

TEST_P(WindowKeyboardTest, TabVisitsEveryEnabledControlOnceInReadingOrder)
{
    const GalleryWindow& gallery = GetParam();
    if (s_tabOrderToMend.count(gallery.pszName))
        GTEST_SKIP() << "Tab order not yet mended";
    const auto check = [](wxTopLevelWindow& window) { ExpectTabCycleVisitsEveryControlOnce(&window, true); };
    EXPECT_TRUE(OpenAndCheck(gallery, check)) << gallery.pszName << " did not open";
}

TEST_P(WindowKeyboardTest, EveryInteractiveControlHasAName)
{
    const GalleryWindow& gallery = GetParam();
    if (s_namesToMend.count(gallery.pszName))
        GTEST_SKIP() << "names not yet mended";
    EXPECT_TRUE(OpenAndCheck(gallery, ExpectEveryInteractiveControlNamed))
        << gallery.pszName << " did not open";
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowKeyboardTest, ::testing::ValuesIn(Gallery()), GalleryTestName);

} // namespace
