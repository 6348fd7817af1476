// Figures of every window of the table, printed, not checked: the tab stops of its controls, the stops one
// Tab cycle from the first reaches, the interactive objects a screen reader finds without a name, and the
// fields whose name another field shares.
// Disabled; run with --gtest_also_run_disabled_tests --gtest_filter='*Reach*'.
#include "tests/gui/windows/WindowTable.h"
#include "tests/support/KeyboardReach.h"

#include <wx/anybutton.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>

namespace {

class WindowReachReport : public CGalleryFixture, public ::testing::WithParamInterface<GalleryWindow>
{
};

TEST_P(WindowReachReport, DISABLED_PrintsTabStopsAndUnnamedControls)
{
    const GalleryWindow& gallery = GetParam();
    const auto report = [&](wxTopLevelWindow& window) {
        const std::vector<TabStop> aStops = GetTabStops(&window);
        std::set<wxWindow*> reached;
        if (!aStops.empty()) {
            const std::vector<wxWindow*> aVisited =
                WalkTabCycle(&window, aStops.front().aMembers.front(), 2 * int(aStops.size()) + 20);
            for (wxWindow* pWindow : aVisited)
                for (const TabStop& stop : aStops)
                    if (stop.Contains(pWindow))
                        reached.insert(stop.aMembers.front());
        }
        int nInteractive = 0;
        const std::vector<std::string> aUnnamed = FindUnnamedInteractiveObjects(&window, &nInteractive);
        // Fields sharing a name with another field: a reader cannot tell them apart.
        std::map<std::string, int> names;
        for (wxWindow* pControl : GetInteractiveControls(&window))
            if (!dynamic_cast<wxAnyButton*>(pControl) && !GetAccessibleName(pControl).empty())
                ++names[GetAccessibleName(pControl).utf8_string()];
        int nShared = 0;
        for (const auto& name : names)
            nShared += name.second > 1 ? name.second : 0;
        std::printf("REACH %-28s stops %3zu reached %3zu interactive %3d unnamed %3zu shared %3d\n",
                    gallery.pszName, aStops.size(), reached.size(), nInteractive, aUnnamed.size(), nShared);
        for (const std::string& str : aUnnamed)
            std::printf("REACH   unnamed %s\n", str.c_str());
    };
    EXPECT_TRUE(OpenAndCheck(gallery, report)) << gallery.pszName << " did not open";
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowReachReport, ::testing::ValuesIn(Gallery()), GalleryTestName);

} // namespace
