// Every dialog of the main window closes as a user closes it: Escape ends it as Cancel, and so does its
// Close (or Cancel) button. Dialogs are opened through the main window's buttons and menu commands; keys
// and clicks go through the X server.
#include "tests/gui/mainwin/MainWindowTestSupport.h"

#include "app/BrantelDlgIds.h"
#include "controls/CommandIds.h"
#include "app/MainFrame.h"
#include "controls/InputWithBackground.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/ToolWindowRegistry.h"
#include "rangeeditor/HandrangeCalculatorDialog.h"
#include "tests/support/GuiTestGuards.h"

#include <wx/bmpbuttn.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include <functional>

namespace {

// The two ways a dialog is closed in these tests; the loops below run each dialog once per value.
enum class CloseBy
{
    Escape,
    Button,
};

class DialogClosingTest : public CMainFrameFixture
{
  protected:
    void SetUp() override
    {
        CMainFrameFixture::SetUp();
        Dlg().ClearAll();
        m_pFrame->Move(0, 0);
        HandlePendingEvents();
    }

    // A failed ASSERT leaves only this helper, not the test that called it: the keys are then not
    // typed, so they cannot land in another window, but the test goes on.
    void TypeInto(wxWindow* pField, const wxString& strKeys)
    {
        ASSERT_TRUE(ClickIntoField(pField));
        TypeKeys(strKeys);
    }

    // ProcessWindowEvent runs the handler before it returns, so a handler that shows a modal
    // dialog holds this call until the dialog ends. The answer to such a dialog must be registered
    // beforehand.
    void SendCommand(int nId)
    {
        wxCommandEvent command(wxEVT_MENU, nId);
        m_pFrame->ProcessWindowEvent(command);
    }

    // Closes the shown dialog as the case says: Escape, or a click on the button nButton.
    static void Close(wxDialog& dialog, CloseBy closeBy, int nButton)
    {
        // The key goes to whichever window has the keyboard focus, not to the dialog passed in, so
        // callers raise the dialog first. nButton is not read on this path.
        if (closeBy == CloseBy::Escape) {
            PressKey(WXK_ESCAPE);
            return;
        }
        wxWindow* pButton = dialog.FindWindow(nButton);
        ASSERT_NE(pButton, nullptr) << "no button " << nButton;
        ClickWindow(pButton);
    }
};

// A calculation in the hand-range calculator, as a user starts it: bounds typed, Calculate clicked.
void CalculateHandRange(wxDialog& dialog)
{
    for (const auto& [nId, pszText] :
         {std::pair{IDC_RC_EQUITY_FROM, "35"}, std::pair{IDC_RC_EQUITY_TO, "100"}}) {
        auto* pField = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(nId));
        ASSERT_NE(pField, nullptr);
        ASSERT_TRUE(ClickIntoField(pField));
        // Selects what the field already holds, so that the typed bound replaces it instead of
        // being added to it.
        PressKey('a', wxMOD_CONTROL);
        TypeKeys(pszText);
    }
    ClickWindow(dialog.FindWindow(IDC_RC_CALCULATE));
    // The cast is unchecked: this function may be used only as the step before closing of the
    // calculator's own case.
    auto& calculator = static_cast<CHandrangeCalculatorDialog&>(dialog);
    // The result counts as ready once it holds at least one combo, so a range that yields none
    // would use up the wait and fail here.
    ASSERT_TRUE(WaitFor([&] { return calculator.GetResult().CountCombos() > 0; }, 20000));
    HandlePendingEvents();
}

} // namespace

TEST_F(DialogClosingTest, ModalDialogsCloseWithEscapeAndWithTheirCloseButton)
{
    TypeInto(Rows().Range(0), "AA,KK,AKs");
    TypeInto(Rows().Range(1), "QQ+");
    // Read back from the field rather than repeated from the typed text, so the later comparison
    // holds even if the field rewrites its input.
    const wxString strRow = Rows().Range(0)->GetValue();
    struct Case
    {
        const char* pszName;
        std::function<void()> fnOpen;
        int nButton; // 0: the dialog has no Close or Cancel button
        // Optional step run in the open dialog before it is closed; an empty function means none.
        std::function<void(wxDialog&)> fnBefore = {};
    };
    // Seven dialogs, of which the equity graph has no button to click, make 13 passes: 7 by Escape
    // and 6 by button. Three of the buttons are IDOK, which is why that code is accepted below for
    // a click but not for Escape.
    const Case aCases[] = {
        {"equity graph", [&] { ClickWindow(Rows().EquityGraphButton(0)); }, 0},
        {"heat map", [&] { ClickWindow(Rows().HeatmapButton(0)); }, wxID_CANCEL},
        {"multiple flops range reduction", [&] { SendCommand(ID_MULTIPLE_FLOPS_RANGE_REDUCTION); }, IDOK},
        {"poker mathematics", [&] { SendCommand(ID_POKER_MATHEMATICS); }, IDOK},
        {"forbidden processes", [&] { SendCommand(ID_FORBIDDEN_PROCESSES); }, IDOK},
        {"card selection", [&] { ClickWindow(Rows().CardSelectButton(2)); }, IDCANCEL},
        {"hand-range calculator after a calculation", [&] { ClickWindow(Rows().RangeCalculatorButton(0)); },
         IDC_RC_CANCEL, CalculateHandRange},
    };
    for (const Case& c : aCases) {
        for (const CloseBy closeBy : {CloseBy::Escape, CloseBy::Button}) {
            if (closeBy == CloseBy::Button && c.nButton == 0)
                continue;
            SCOPED_TRACE(std::string(c.pszName) + (closeBy == CloseBy::Escape ? ", Escape" : ", button"));
            bool bAnswered = false;
            bool bClosed = false;
            int nCode = -1;
            // Registered before fnOpen, because a modal dialog blocks its opener until it ends.
            // The handler writes to this pass's locals by reference, so the pass must not end
            // before it has run.
            AnswerModalAsUser([&](wxDialog& dialog) {
                bAnswered = true;
                dialog.Raise();
                HandlePendingEvents();
                if (c.fnBefore)
                    c.fnBefore(dialog);
                Close(dialog, closeBy, c.nButton);
                bClosed = WaitFor([&] { return !dialog.IsModal(); }, kEventLimit);
                // Read inside the handler, where the dialog is still at hand; outside it there is
                // no reference to ask.
                nCode = dialog.GetReturnCode();
            });
            c.fnOpen();
            // A dialog that never came leaves bAnswered false and fails here, apart from one that
            // came but did not close, which fails on bClosed.
            EXPECT_TRUE(WaitFor([&] { return bAnswered; }, kEventLimit));
            EXPECT_TRUE(bClosed);
            // Closed as cancelled: nothing is handed back to the main window.
            EXPECT_TRUE(nCode == IDCANCEL || (closeBy == CloseBy::Button && nCode == IDOK)) << nCode;
            // Holds for the IDOK buttons too, and for the calculator, which has a finished result
            // by the time it is cancelled.
            EXPECT_EQ(Rows().Range(0)->GetValue(), strRow);
            HandlePendingEvents();
        }
    }
}

// The trainer is not handled as a modal dialog: it is found in the tool window registry, and its
// closing is seen from its visibility and from the registry.
TEST_F(DialogClosingTest, EquityTrainerClosesWithEscapeAndWithItsCloseButton)
{
    for (const CloseBy closeBy : {CloseBy::Escape, CloseBy::Button}) {
        SCOPED_TRACE(closeBy == CloseBy::Escape ? "Escape" : "Close button");
        SendCommand(ID_EQUITY_TRAINER);
        CToolWindowRegistry& windows = m_pFrame->GetToolWindows();
        ASSERT_TRUE(WaitFor([&] {
            wxWindow* pWindow = windows.Get(TOOL_WINDOW_EQUITY_TRAINER);
            return pWindow && pWindow->IsShownOnScreen();
        }));
        auto* pTrainer = dynamic_cast<wxDialog*>(windows.Get(TOOL_WINDOW_EQUITY_TRAINER));
        ASSERT_NE(pTrainer, nullptr);
        // Turns null when the window is destroyed, so the check after closing never touches a
        // deleted trainer.
        wxWeakRef<wxDialog> pWeak(pTrainer);
        pTrainer->Raise();
        // Escape reaches the trainer only if the focus is inside it. The outcome is not checked
        // here; a missing focus would show as a failed close. FindFocus may return null, hence the
        // first test.
        WaitFor(
            [&] { return wxWindow::FindFocus() && wxGetTopLevelParent(wxWindow::FindFocus()) == pTrainer; },
            kEventLimit);
        HandlePendingEvents();
        Close(*pTrainer, closeBy, wxID_CANCEL);
        EXPECT_TRUE(WaitFor([&] { return !pWeak || !pWeak->IsShown(); }, kEventLimit));
        // The registry must have dropped the trainer before the next pass, whose wait would
        // otherwise find the old window instead of a newly opened one.
        EXPECT_TRUE(WaitFor([&] { return windows.Get(TOOL_WINDOW_EQUITY_TRAINER) == nullptr; }, kEventLimit));
    }
}
