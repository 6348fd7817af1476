// Every window and dialog as a user without a mouse meets it: Tab presses sent through the X server walk
// every enabled control once per cycle, in reading order, a screen reader finds a name on every control a
// user acts on, Escape closes a dialog and Enter presses its default button.
#include "tests/gui/windows/WindowTable.h"
#include "common/ui/MessageBox.h"
#include "tests/support/KeyboardReach.h"
#include "tests/support/UserInput.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <functional>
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

// Where Enter is the dialog's: the first single-line field of the Tab order (a user types there, then
// presses Enter). Buttons, check boxes, choices, lists and multi-line fields take Enter themselves (a
// newline in a multi-line field); null when the dialog has no such field.
wxWindow* FindFieldForEnter(wxWindow& window)
{
    for (wxWindow* pControl : GetInteractiveControls(&window)) {
        auto* pText = dynamic_cast<wxTextCtrl*>(pControl);
        if ((pText && !pText->IsMultiLine() && pText->IsEditable() && !pText->HasFlag(wxTE_PROCESS_ENTER)) ||
            dynamic_cast<wxSpinCtrl*>(pControl) || dynamic_cast<wxSpinCtrlDouble*>(pControl))
            return pControl;
    }
    return nullptr;
}

// Each check opens the window afresh over one main window: the windows a check left open are closed before
// the next.
class WindowKeyboardTest : public CGalleryFixture, public ::testing::WithParamInterface<GalleryWindow>
{
  protected:
    void ExpectTabVisitsEveryEnabledControlOnceInReadingOrder(const GalleryWindow& gallery);
    void ExpectEveryInteractiveControlHasAName(const GalleryWindow& gallery);
    void ExpectEscapeClosesADialog(const GalleryWindow& gallery);
    void ExpectEnterPressesTheDefaultButton(const GalleryWindow& gallery);
};

void WindowKeyboardTest::ExpectTabVisitsEveryEnabledControlOnceInReadingOrder(const GalleryWindow& gallery)
{
    const auto check = [](wxTopLevelWindow& window) {
        // A page without controls has no cycle to walk (Escape closes it).
        if (!GetTabStops(&window).empty())
            ExpectTabCycleVisitsEveryControlOnce(&window, true);
    };
    EXPECT_TRUE(OpenAndCheck(gallery, check)) << gallery.pszName << " did not open";
}

void WindowKeyboardTest::ExpectEveryInteractiveControlHasAName(const GalleryWindow& gallery)
{
    EXPECT_TRUE(OpenAndCheck(gallery, ExpectEveryInteractiveControlNamed))
        << gallery.pszName << " did not open";
}

// Not for a question with Yes and No (s_escapeStays) or a main window, which stays.
void WindowKeyboardTest::ExpectEscapeClosesADialog(const GalleryWindow& gallery)
{
    if (s_escapeStays.count(gallery.pszName))
        return;
    const auto check = [&](wxTopLevelWindow& window) {
        if (!dynamic_cast<wxDialog*>(&window))
            return;
        wxWeakRef<wxDialog> pDialog(dynamic_cast<wxDialog*>(&window));
        PressKey(WXK_ESCAPE);
        // A modal dialog ends its loop; a modeless one is hidden or destroyed.
        EXPECT_TRUE(WaitFor(
            [&] { return !pDialog || !pDialog->IsShown() || (gallery.bModal && !pDialog->IsModal()); },
            kEventLimit))
            << gallery.pszName << " stayed open";
    };
    EXPECT_TRUE(OpenAndCheck(gallery, check)) << gallery.pszName << " did not open";
}

// Enter in a dialog presses its default button (OK, or what stands for it): typed in its first single-line
// field, else on the default button itself when the dialog has no such field. The dialog ends with the
// button's code, or OK refuses with a message. Not for a frame, a dialog without OK or default button, or
// one whose default button is disabled.
void WindowKeyboardTest::ExpectEnterPressesTheDefaultButton(const GalleryWindow& gallery)
{
    CMessageBoxRecorder boxes;
    const auto check = [&](wxTopLevelWindow& window) {
        auto* pDialog = dynamic_cast<wxDialog*>(&window);
        if (!pDialog)
            return;
        auto* pDefault = dynamic_cast<wxButton*>(pDialog->GetDefaultItem());
        auto* pOK = dynamic_cast<wxButton*>(pDialog->FindWindow(IDOK));
        if (!pDefault && !pOK)
            return;
        ASSERT_NE(pDefault, nullptr) << "OK is not the default button";
        if (!pDefault->IsEnabled())
            return;
        const int nCode = pDefault->GetId();
        // Counted on the button, before its own handlers (the dialog may be gone after them).
        const auto pnPresses = std::make_shared<int>(0);
        pDefault->Bind(wxEVT_BUTTON, [pnPresses](wxCommandEvent& event) {
            ++*pnPresses;
            event.Skip();
        });
        const int& nPresses = *pnPresses;
        wxWindow* pField = FindFieldForEnter(*pDialog);
        wxWindow* pFocus = pField ? pField : pDefault;
        pFocus->SetFocus();
        ASSERT_TRUE(WaitFor([&] { return FindFocusedControl(pDialog) == pFocus; }, kEventLimit))
            << "no focus on " << DescribeControl(pFocus);
        wxWeakRef<wxDialog> pWatched(pDialog);
        PressKey(WXK_RETURN);
        const auto ended = [&] {
            return !pWatched || !pWatched->IsShown() || (gallery.bModal && !pWatched->IsModal());
        };
        EXPECT_TRUE(
            WaitFor([&] { return nPresses > 0 && (ended() || !boxes.GetBoxes().empty()); }, kEventLimit))
            << "Enter in " << DescribeControl(pFocus) << ": " << nPresses << " presses of "
            << DescribeControl(pDefault);
        EXPECT_EQ(nPresses, 1);
        if (pWatched && ended()) {
            EXPECT_EQ(pWatched->GetReturnCode(), nCode);
        }
    };
    EXPECT_TRUE(OpenAndCheck(gallery, check)) << gallery.pszName << " did not open";
}

// Tab presses sent through the X server walk every enabled control once per cycle, in reading order; every
// control a user acts on has a name; Escape closes a dialog; Enter presses its default button.
TEST_P(WindowKeyboardTest, TabNamesEscapeAndEnterWorkAsAUserMeetsThem)
{
    const GalleryWindow& gallery = GetParam();
    const auto run = [&](const char* pszCheck, const std::function<void()>& fnCheck) {
        SCOPED_TRACE(pszCheck);
        fnCheck();
        CloseOpenedWindows();
    };
    run("names", [&] { ExpectEveryInteractiveControlHasAName(gallery); });
    run("Tab", [&] { ExpectTabVisitsEveryEnabledControlOnceInReadingOrder(gallery); });
    run("Escape", [&] { ExpectEscapeClosesADialog(gallery); });
    run("Enter", [&] { ExpectEnterPressesTheDefaultButton(gallery); });
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowKeyboardTest, ::testing::ValuesIn(Gallery()), GalleryTestName);

} // namespace
