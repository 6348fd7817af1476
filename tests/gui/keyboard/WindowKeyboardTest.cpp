// Every window and dialog as a user without a mouse meets it: Tab presses sent through the X server walk
// every enabled control once per cycle, in reading order, and a screen reader finds a name on every
// control a user acts on.
#include "tests/gui/windows/WindowTable.h"
#include "tests/support/KeyboardReach.h"
#include "tests/support/UserInput.h"

#include <wx/dialog.h>
#include <wx/weakref.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Dialogs that Escape does not close: a question with Yes and No has no Cancel for Escape to press.
const std::set<std::string> s_escapeStays = {"MessageBox"};

void ExpectEveryInteractiveControlNamed(wxTopLevelWindow& window)
{
    int nInteractive = 0;
    const std::vector<std::string> aUnnamed = FindUnnamedInteractiveObjects(&window, &nInteractive);
    std::string strList;
    for (const std::string& str : aUnnamed)
        strList += "\n  " + str;
    for (wxWindow* pControl : GetInteractiveControls(&window))
        if (GetAccessibleName(pControl).empty())
            strList += "\n  " + DescribeControl(pControl);
    EXPECT_TRUE(aUnnamed.empty()) << aUnnamed.size() << " of " << nInteractive << " unnamed:" << strList;
}

class WindowKeyboardTest : public CGalleryFixture, public ::testing::WithParamInterface<GalleryWindow>
{
};

TEST_P(WindowKeyboardTest, TabVisitsEveryEnabledControlOnceInReadingOrder)
{
    const GalleryWindow& gallery = GetParam();
    const auto check = [](wxTopLevelWindow& window) {
        // A page without controls has no cycle to walk (Escape closes it).
        if (!GetTabStops(&window).empty())
            ExpectTabCycleVisitsEveryControlOnce(&window, true);
    };
    EXPECT_TRUE(OpenAndCheck(gallery, check)) << gallery.pszName << " did not open";
}

TEST_P(WindowKeyboardTest, EveryInteractiveControlHasAName)
{
    const GalleryWindow& gallery = GetParam();
    EXPECT_TRUE(OpenAndCheck(gallery, ExpectEveryInteractiveControlNamed))
        << gallery.pszName << " did not open";
}

TEST_P(WindowKeyboardTest, EscapeClosesADialog)
{
    const GalleryWindow& gallery = GetParam();
    if (s_escapeStays.count(gallery.pszName))
        GTEST_SKIP() << "Escape does not close it";
    bool bFrame = false;
    const auto check = [&](wxTopLevelWindow& window) {
        bFrame = dynamic_cast<wxDialog*>(&window) == nullptr;
        if (bFrame)
            return; // the main windows stay
        wxWeakRef<wxDialog> pDialog(dynamic_cast<wxDialog*>(&window));
        PressKey(WXK_ESCAPE);
        // A modal dialog ends its loop; a modeless one is hidden or destroyed.
        EXPECT_TRUE(WaitFor(
            [&] { return !pDialog || !pDialog->IsShown() || (gallery.bModal && !pDialog->IsModal()); }, 2000))
            << gallery.pszName << " stayed open";
    };
    EXPECT_TRUE(OpenAndCheck(gallery, check)) << gallery.pszName << " did not open";
    if (bFrame)
        GTEST_SKIP() << "a frame";
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowKeyboardTest, ::testing::ValuesIn(Gallery()), GalleryTestName);

} // namespace
