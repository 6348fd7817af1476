#include "controls/ProgressDialog.h"

#include "controls/OwnerdrawedStatic.h"
#include "controls/ProgressDialogGIF.h"
#include "controls/ProgressDialogMFE.h"
#include "controls/ProgressUploadDialog.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/WindowInputBlock.h"
#include "tests/gui/controls/ControlTestSupport.h"
#include "tests/support/UserInput.h"
#include "tests/support/WindowTestSupport.h"

#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/menu.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

class ProgressDialogTest : public CControlHost
{
  protected:
    void SetUp() override
    {
        CControlHost::SetUp();
        m_pFrame->Move(40, 30);
        ShowAndSettle();
    }
};

TEST_F(ProgressDialogTest, PlacedOnItsPointAsTheFlagsSay)
{
    struct Case
    {
        const char* pszName;
        int nX, nY;
        bool bTopLeft, bBottomRight;
    };
    const Case aCases[] = {
        {"not placed", -1, -1, false, false}, {"x missing", -1, 500, false, false},
        {"y missing", 500, -1, true, false},  {"centred", 501, 401, false, false},
        {"top-left", 300, 200, true, true},   {"bottom-right", 600, 500, false, true},
    };
    const wxPoint ptOrigin = m_pPanel->ClientToScreen(wxPoint(0, 0));
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        CProgressDialog progress(IDS_PROGRESS_EVALUATING);
        progress.m_nPlaceX = c.nX;
        progress.m_nPlaceY = c.nY;
        progress.m_bPlaceTopLeft = c.bTopLeft;
        progress.m_bPlaceBottomRight = c.bBottomRight;
        ASSERT_TRUE(progress.Create(m_pPanel, false));
        wxDialog* pWindow = progress.GetWindow();
        EXPECT_EQ(pWindow->GetTitle(), "Evaluating ...");
        const wxSize size = pWindow->GetSize();
        wxPoint ptExpected = ptOrigin;
        if (c.nX != -1 && c.nY != -1) {
            if (c.bTopLeft)
                ptExpected = wxPoint(c.nX, c.nY);
            else if (c.bBottomRight)
                ptExpected = wxPoint(c.nX - size.x, c.nY - size.y);
            else
                ptExpected = wxPoint(c.nX - size.x / 2, c.nY - size.y / 2); // halves truncated
        }
        EXPECT_EQ(pWindow->GetPosition(), ptExpected);
    }
}

TEST_F(ProgressDialogTest, StopPressedTwiceGivesOneCancelThenNone)
{
    CProgressDialog progress(IDS_PROGRESS_EVALUATING);
    ASSERT_TRUE(progress.Create(m_pPanel));
    PressButton(progress.GetWindow(), IDC_PROGRESS_STOP);
    PressButton(progress.GetWindow(), IDC_PROGRESS_STOP);
    EXPECT_TRUE(progress.CheckCancelButton());
    EXPECT_FALSE(progress.CheckCancelButton());
    // Escape is Stop; the window stays until its object deletes it.
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = WXK_ESCAPE;
    key.SetEventObject(progress.GetWindow());
    progress.GetWindow()->GetEventHandler()->ProcessEvent(key);
    EXPECT_TRUE(progress.IsWindow());
    EXPECT_TRUE(progress.GetWindow()->IsShown());
    EXPECT_TRUE(progress.CheckCancelButton());
    // So is the close box.
    progress.GetWindow()->Close();
    EXPECT_TRUE(progress.IsWindow());
    EXPECT_TRUE(progress.CheckCancelButton());
    EXPECT_FALSE(progress.CheckCancelButton());
}

TEST_F(ProgressDialogTest, OwnerTakesNoClicksOrKeysWhileTheWindowExists)
{
    // The owner's button, field and menu bar, each counting what reaches it.
    auto* pButton = new wxButton(m_pPanel, wxID_ANY, "Button", wxPoint(10, 10));
    auto* pField = new wxTextCtrl(m_pPanel, wxID_ANY, wxString(), wxPoint(10, 60), wxSize(200, -1));
    auto* pMenuBar = new wxMenuBar;
    auto* pMenu = new wxMenu;
    pMenu->Append(wxID_ANY, "Entry");
    pMenuBar->Append(pMenu, "&File");
    m_pFrame->SetMenuBar(pMenuBar);
    int nClicks = 0;
    int nMenusOpened = 0;
    int nDrops = 0;
    pButton->Bind(wxEVT_BUTTON, [&](wxCommandEvent&) { ++nClicks; });
    m_pFrame->Bind(wxEVT_MENU_OPEN, [&](wxMenuEvent& event) {
        event.Skip();
        ++nMenusOpened;
    });
    m_pPanel->DragAcceptFiles(true);
    m_pPanel->Bind(wxEVT_DROP_FILES, [&](wxDropFilesEvent&) { ++nDrops; });
    auto dropFile = [&] {
        wxDropFilesEvent drop(wxEVT_DROP_FILES, 1, new wxString[1]{"hands.txt"});
        drop.SetEventObject(m_pPanel);
        m_pPanel->GetEventHandler()->ProcessEvent(drop);
    };
    ASSERT_TRUE(WaitUntilActive(*m_pFrame));
    pField->SetFocus();
    ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == pField; }));

    // What a user does to the owner while the progress window stands: a click on the button and on the menu
    // bar, keys typed into the field and Alt+F with the owner in front, a file dropped on it. Stop comes
    // after them, by the same way: once the calculation has seen it, the toolkit has handled them all.
    auto pProgress = std::make_unique<CProgressDialog>(IDS_PROGRESS_LOADING);
    ASSERT_TRUE(pProgress->Create(m_pPanel));
    EXPECT_TRUE(pProgress->m_bOwnerDisabled);
    EXPECT_TRUE(IsWindowInputBlocked(pField));
    // The owner keeps its look: the toolkit does not restyle every control of it as disabled.
    EXPECT_TRUE(m_pFrame->IsEnabled());
    wxDialog* pWindow = pProgress->GetWindow();
    ASSERT_TRUE(WaitUntilActive(*pWindow));
    ClickWindow(pButton);
    ClickWindow(pMenuBar, wxMOUSE_BTN_LEFT, wxPoint(20, pMenuBar->GetSize().y / 2));
    ASSERT_TRUE(WaitUntilActive(*m_pFrame));
    TypeKeys("ab");
    PressKey('f', wxMOD_ALT);
    dropFile();
    // A menu of the owner opened by them would hold the pointer and the keyboard here.
    ASSERT_TRUE(WaitUntilActive(*pWindow)) << nMenusOpened << " menus of the owner opened";
    ClickWindow(pWindow->FindWindow(IDC_PROGRESS_STOP));
    ASSERT_TRUE(WaitFor([&] { return pProgress->CheckCancelButton(); }, kEventLimit));
    EXPECT_EQ(nClicks, 0);
    EXPECT_EQ(pField->GetValue(), "");
    EXPECT_EQ(nMenusOpened, 0);
    EXPECT_EQ(nDrops, 0);
    EXPECT_TRUE(pProgress->IsWindow());

    // With the window gone the same input reaches the owner.
    pProgress.reset();
    EXPECT_FALSE(IsWindowInputBlocked(pField));
    ASSERT_TRUE(WaitUntilActive(*m_pFrame));
    ClickWindow(pButton);
    EXPECT_TRUE(WaitFor([&] { return nClicks == 1; }, kEventLimit));
    pField->SetFocus();
    ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == pField; }));
    TypeKeys("ab");
    EXPECT_TRUE(WaitFor([&] { return pField->GetValue() == "ab"; }, kEventLimit)) << pField->GetValue();
    PressKey('f', wxMOD_ALT);
    EXPECT_TRUE(WaitFor([&] { return nMenusOpened == 1; }, kEventLimit));
    PressKey(WXK_ESCAPE);
    dropFile();
    EXPECT_EQ(nDrops, 1);
}

TEST_F(ProgressDialogTest, OverAModalDialogStopAndEscapeReachTheWindowAndClicksNotTheDialog)
{
    // A modal dialog holds the toolkit's grab, through which the clicks and keys of the program's other
    // windows go.
    wxDialog dialog(m_pFrame, wxID_ANY, "Owner", wxPoint(60, 60), wxSize(240, 160));
    auto* pButton = new wxButton(&dialog, wxID_ANY, "Button", wxPoint(10, 10));
    int nClicks = 0;
    pButton->Bind(wxEVT_BUTTON, [&](wxCommandEvent&) { ++nClicks; });
    AnswerModalAsUser([&](wxDialog&) {
        auto pProgress = std::make_unique<CProgressDialog>(IDS_PROGRESS_LOADING);
        ASSERT_TRUE(pProgress->Create(&dialog));
        wxDialog* pWindow = pProgress->GetWindow();
        pWindow->Move(dialog.GetScreenRect().GetRight() + 20, dialog.GetScreenPosition().y);
        ASSERT_TRUE(WaitUntilActive(*pWindow));
        ClickWindow(pButton);
        ClickWindow(pWindow->FindWindow(IDC_PROGRESS_STOP));
        EXPECT_TRUE(WaitFor([&] { return pProgress->CheckCancelButton(); }, kEventLimit));
        EXPECT_EQ(nClicks, 0);
        // Its keys reach it too: Escape stops.
        ASSERT_TRUE(WaitUntilActive(*pWindow));
        PressKey(WXK_ESCAPE);
        EXPECT_TRUE(WaitFor([&] { return pProgress->CheckCancelButton(); }, kEventLimit));
        // With the window gone the dialog takes its clicks again.
        pProgress.reset();
        ClickWindow(pButton);
        EXPECT_TRUE(WaitFor([&] { return nClicks == 1; }, kEventLimit));
        dialog.EndModal(wxID_OK);
    });
    EXPECT_EQ(dialog.ShowModal(), wxID_OK);
}

TEST_F(ProgressDialogTest, OwnerGetsItsInputBackWhenTheLastWindowGoes)
{
    // Two progress windows over one owner: the inner one going leaves the owner held.
    auto pOuter = std::make_unique<CProgressDialog>(IDS_PROGRESS_LOADING);
    ASSERT_TRUE(pOuter->Create(m_pPanel));
    {
        CProgressDialog inner(IDS_PROGRESS_EVALUATING);
        ASSERT_TRUE(inner.Create(m_pPanel));
        EXPECT_TRUE(inner.m_bOwnerDisabled);
    }
    EXPECT_TRUE(IsWindowInputBlocked(m_pFrame));
    pOuter.reset();
    EXPECT_FALSE(IsWindowInputBlocked(m_pFrame));

    // An owner that was disabled before stays disabled and is not held besides.
    m_pFrame->Disable();
    {
        CProgressDialog progress(IDS_PROGRESS_LOADING);
        ASSERT_TRUE(progress.Create(m_pPanel));
        EXPECT_FALSE(progress.m_bOwnerDisabled);
        EXPECT_FALSE(IsWindowInputBlocked(m_pFrame));
    }
    EXPECT_FALSE(m_pFrame->IsEnabled());
    m_pFrame->Enable();

    // DestroyWindow gives the owner back before the object goes; twice is harmless.
    CProgressDialog progress(0);
    ASSERT_TRUE(progress.Create(m_pPanel));
    EXPECT_EQ(progress.GetWindow()->GetTitle(), "");
    progress.DestroyWindow();
    EXPECT_FALSE(IsWindowInputBlocked(m_pFrame));
    EXPECT_FALSE(progress.IsWindow());
    progress.DestroyWindow();
}

TEST_F(ProgressDialogTest, KeyboardGoesBackToTheControlThatHadIt)
{
    // The progress window takes the keyboard; after the calculation the keys go on where they went before,
    // not to the owner's first control.
    auto* pFirst = new wxButton(m_pPanel, wxID_ANY, "First", wxPoint(10, 10));
    auto* pSecond = new wxButton(m_pPanel, wxID_ANY, "Second", wxPoint(10, 60));
    ASSERT_TRUE(WaitUntilActive(*m_pFrame));
    pSecond->SetFocus();
    ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == pSecond; }));
    {
        CProgressDialog progress(IDS_PROGRESS_EVALUATING);
        ASSERT_TRUE(progress.Create(m_pPanel));
        HandlePendingEvents();
    }
    HandlePendingEvents();
    EXPECT_EQ(wxWindow::FindFocus(), pSecond)
        << "the focus is on " << (wxWindow::FindFocus() == pFirst ? "the first button" : "another control");
}

TEST_F(ProgressDialogTest, BarTextAndPositions)
{
    CProgressDialog progress(IDS_PROGRESS_EVALUATING);
    ASSERT_TRUE(progress.Create(m_pPanel));
    progress.SetRange(0, 200);
    EXPECT_EQ(progress.SetPos(50), 0); // the previous position
    EXPECT_EQ(progress.SetPos(120), 50);
    EXPECT_EQ(progress.GetBar()->GetValue(), 120);
    EXPECT_EQ(progress.SetPos(500), 120);
    EXPECT_EQ(progress.SetPos(10), 200); // clamped to the range
    progress.SetText("Flop 3 of 22100");
    EXPECT_EQ(progress.GetWindow()->FindWindow(IDC_PROGRESS_TEXT)->GetLabel(), "Flop 3 of 22100");
    progress.HideProgressBar();
    EXPECT_FALSE(progress.GetBar()->IsShown());
}

TEST_F(ProgressDialogTest, UploadCloseReachesTheParent)
{
    int nCancelled = 0;
    m_pPanel->Bind(WM_PROGRESS_CANCELLED, [&](CMessageEvent& event) {
        ++nCancelled;
        EXPECT_EQ(event.m_wParam, 0u);
    });
    CProgressUploadDialog upload(IDS_PROGRESS_UPLOADING, BuiltInControlDrawing());
    upload.m_nPlaceX = 700;
    upload.m_nPlaceY = 500;
    upload.m_bPlaceBottomRight = true;
    ASSERT_TRUE(upload.Create(m_pPanel));
    const wxSize size = upload.GetWindow()->GetSize();
    EXPECT_EQ(upload.GetWindow()->GetPosition(), wxPoint(700 - size.x, 500 - size.y));
    upload.AppendText("Connecting ... \x1b"
                      "EOK\x1b"
                      "F\r\n");
    upload.AppendText("Uploading ... ");
    EXPECT_EQ(upload.GetPanel()->GetLabel(), "Connecting ... \x1b"
                                             "EOK\x1b"
                                             "F\r\nUploading ... ");
    EXPECT_FALSE(upload.GetWindow()->FindWindow(IDC_PROGRESS_BAR)->IsShown());
    upload.EnableCloseButton(false);
    EXPECT_FALSE(upload.GetWindow()->FindWindow(IDC_PROGRESS_STOP)->IsEnabled());
    upload.EnableCloseButton(true);
    PressButton(upload.GetWindow(), IDC_PROGRESS_STOP);
    EXPECT_EQ(nCancelled, 1);
    EXPECT_TRUE(upload.CheckCancelButton());
}

// A calculation's window is a running loop that closing the program ends first; the upload log, which stays
// open after its transfer, is not: a close waiting for it would wait until the user closed the log.
TEST_F(ProgressDialogTest, OnlyCalculationWindowsCountAsRunningLoops)
{
    const int nBefore = GetOpenModalDialogCount();
    {
        CProgressDialog progress(IDS_PROGRESS_CREATING_FLOPS);
        ASSERT_TRUE(progress.Create(m_pPanel));
        EXPECT_EQ(GetOpenModalDialogCount(), nBefore + 1);
    }
    EXPECT_EQ(GetOpenModalDialogCount(), nBefore);
    CProgressUploadDialog upload(IDS_PROGRESS_UPLOADING, BuiltInControlDrawing());
    ASSERT_TRUE(upload.Create(m_pPanel));
    EXPECT_EQ(GetOpenModalDialogCount(), nBefore);
}

TEST_F(ProgressDialogTest, VariantsPlaceThemselvesTheirOwnWay)
{
    CProgressDialogMFE flops(IDS_PROGRESS_CREATING_FLOPS);
    flops.m_nPlaceX = 200;
    flops.m_nPlaceY = 150;
    ASSERT_TRUE(flops.Create(m_pPanel));
    EXPECT_EQ(flops.GetWindow()->GetPosition(), wxPoint(200, 150)); // no flag: the top-left corner
    flops.SetOverallRange(0, 50);
    flops.SetOverallPos(25);
    flops.SetFlopPos(75);
    EXPECT_EQ(flops.GetOverallBar()->GetValue(), 25);
    EXPECT_EQ(flops.GetFlopBar()->GetValue(), 75);
    flops.DestroyWindow();

    CProgressDialogGIF gif(IDS_PROGRESS_SIMULATION, BuiltInControlDrawing());
    gif.m_nPlaceX = 300;
    gif.m_nPlaceY = 300;
    ASSERT_TRUE(gif.Create(m_pPanel));
    EXPECT_EQ(gif.GetWindow()->GetPosition(), m_pPanel->ClientToScreen(wxPoint(0, 0))); // no corner flag
    gif.AppendText("Simulating ...");
    EXPECT_EQ(gif.GetPanel()->GetLabel(), "Simulating ...");
    gif.DestroyWindow();

    CProgressDialogGIF corner(IDS_PROGRESS_SIMULATION, BuiltInControlDrawing());
    corner.m_nPlaceX = 400;
    corner.m_nPlaceY = 300;
    corner.m_bPlaceBottomRight = true;
    ASSERT_TRUE(corner.Create(m_pPanel));
    const wxSize size = corner.GetWindow()->GetSize();
    // Its bottom-right corner at the point, kept inside the screen.
    EXPECT_EQ(corner.GetWindow()->GetPosition(),
              wxPoint(std::max(0, 400 - size.x), std::max(0, 300 - size.y)));
}

} // namespace
