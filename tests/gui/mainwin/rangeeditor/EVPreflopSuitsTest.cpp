// The Suits pop-up of the EV preflop range dialog under a window manager, as the EV window opens the dialog.
#include "tests/gui/mainwin/rangeeditor/HandRangeDialogTestSupport.h"

#include "evranges/EVRangeDialogIds.h"
#include "evranges/HandRangeDialogEVPreflop.h"
#include "rangetools/SuitsDialogWindow.h"
#include "tests/support/UserInput.h"
#include "tests/support/WindowManager.h"
#include "tests/support/WindowShot.h"
#include "tests/support/WindowTestContext.h"

#include <wx/frame.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using EVPreflopSuitsTest = HandRangeDialogTest;

// As from the EV window: the dialog runs modally over its owner, the pop-up beside it. A click in the matrix
// brings the dialog forward; the pop-up stays above it, and a range typed into the text input reaches the
// field while the pop-up is open.
TEST_F(EVPreflopSuitsTest, TheSuitPopUpStaysAboveItsDialogUnderAWindowManager)
{
    auto* pOwner =
        new wxFrame(nullptr, wxID_ANY, "EV window of the suits test", wxPoint(100, 80), wxSize(700, 500));
    ASSERT_TRUE(ShowAndWaitForPaint(pOwner));
    const CWindowManager manager;
    ASSERT_TRUE(manager.IsRunning()) << "openbox and xdotool are needed";
    {
        CHandRangeDialogEVPreflop dialog(pOwner, TestWindowContext());
        dialog.m_strRange = "AA";
        dialog.m_strParentRange = "random";
        AnswerModal([&](wxDialog& shown) {
            ASSERT_TRUE(WaitUntilActive(shown));
            ASSERT_TRUE(CWindowManager::SettledPlaces());
            ClickWindow(dialog.FindWindow(IDC_EVP_SUITS));
            ASSERT_TRUE(
                WaitFor([&] { return dialog.GetSuitsPopup() && dialog.GetSuitsPopup()->IsShownOnScreen(); }));
            CSuitsDialogWindow* pPopup = dialog.GetSuitsPopup();
            ASSERT_TRUE(WaitFor([&] { return CWindowManager::IsFramed(pPopup); }, kEventLimit));
            ASSERT_TRUE(CWindowManager::SettledPlaces());
            const unsigned long nPopup = CWindowManager::FindWindow(pPopup);
            const unsigned long nDialog = CWindowManager::FindWindow(&dialog);
            ASSERT_NE(nPopup, 0u);
            ASSERT_NE(nDialog, 0u);
            EXPECT_TRUE(WaitFor([&] { return CWindowManager::StackedAbove(nPopup, nDialog); }, kEventLimit))
                << "the pop-up opened behind its dialog:" << CWindowManager::StackingText();
            // A click on AKs, and one on QQ: the dialog comes forward under the pop-up each time.
            for (const auto& [nRow, nColumn] : {std::pair{0, 1}, std::pair{2, 2}}) {
                ClickWindow(dialog.GetCell(nRow, nColumn));
                ASSERT_TRUE(CWindowManager::SettledPlaces());
                EXPECT_TRUE(CWindowManager::StackedAbove(nPopup, nDialog))
                    << "the pop-up fell behind after a click on the matrix:"
                    << CWindowManager::StackingText();
            }
            SaveWindowShot(&dialog, "ev-preflop-suits-after-matrix-click");
            // The text input takes a typed range while the pop-up stays open.
            PressKey(WXK_F2);
            auto* pText = static_cast<wxTextCtrl*>(dialog.FindWindow(IDC_EVP_TEXT));
            ASSERT_TRUE(WaitFor([&] { return pText->IsShownOnScreen(); }));
            ASSERT_TRUE(ClickIntoField(pText)) << DescribeKeyboard(dialog);
            TypeKeys("QQ");
            EXPECT_TRUE(WaitFor([&] { return pText->GetValue() == "QQ"; }, kEventLimit)) << pText->GetValue();
            EXPECT_EQ(dialog.GetSuitsPopup(), pPopup);
            EXPECT_TRUE(CWindowManager::StackedAbove(nPopup, nDialog))
                << "the pop-up fell behind when the text input took the keys:"
                << CWindowManager::StackingText();
            PressButton(&dialog, IDC_EVP_CANCEL);
        });
        dialog.DoModal();
    }
    pOwner->Destroy();
    HandlePendingEvents();
}

} // namespace
