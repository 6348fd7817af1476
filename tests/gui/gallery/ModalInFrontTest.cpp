// A modal dialog in front of every window of the program, under a window manager: each modeless window open
// over the main window, the main window active beneath it (as after a calculation), a dialog opened from the
// main window by a key or from its menu stands above both; a click on the modeless window (or, where the
// dialog covers it whole, its activation from the desktop's window list) brings the dialog back to the front,
// and the dialog's Cancel (or Close) takes the click. The EV window's start dialog, opened at its first start
// over every modeless window, does the same, and the blocked window's Close answers once it is gone.
#include "tests/gui/gallery/GalleryStates.h"
#include "tests/gui/windows/WindowTable.h"

#include "analysis/MFEDialog.h"
#include "app/BrantelDlg.h"
#include "ev/MainFrameEV.h"
#include "ev/StartNewDecisionTreeDialog.h"
#include "platform/base/Folders.h"
#include "platform/ui/DialogIds.h"
#include "tests/support/ScreenshotSupport.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/UserInput.h"
#include "tests/support/WindowManager.h"

#include <wx/uiaction.h>
#include <wx/weakref.h>

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

namespace {

struct ModalRoute
{
    const char* pszName;
    std::function<void()> fnOpen; // with the main window active
};

const std::vector<ModalRoute>& ModalRoutes()
{
    static const std::vector<ModalRoute> s_routes = {
        {"SettingsByCtrlS", [] { PressKey('S', wxMOD_CONTROL); }},
        {"PokerMathematicsFromToolsMenu",
         [] {
             wxUIActionSimulator simulator;
             simulator.Char('t', wxMOD_ALT);
             simulator.Char('m');
         }},
    };
    return s_routes;
}

// The modeless windows of the gallery's tables, the main window left out.
std::vector<const GalleryWindow*> ModelessWindows()
{
    std::vector<const GalleryWindow*> aWindows;
    for (const auto* pTable : {&Gallery(), &GalleryStates()})
        for (const GalleryWindow& window : *pTable)
            if (!window.bModal && window.fnOpen)
                aWindows.push_back(&window);
    return aWindows;
}

struct ModalCase
{
    const GalleryWindow* pWindow;
    const ModalRoute* pRoute;
};

std::vector<ModalCase> ModalCases()
{
    std::vector<ModalCase> aCases;
    for (const GalleryWindow* pWindow : ModelessWindows())
        for (const ModalRoute& route : ModalRoutes())
            aCases.push_back({pWindow, &route});
    return aCases;
}

// A point of the window's frame that the other window's frame leaves free (screen coordinates),
// wxDefaultPosition when it covers the window whole.
wxPoint FreePoint(const wxRect& rcWindow, const wxRect& rcOver)
{
    for (int y = rcWindow.y + 40; y < rcWindow.GetBottom() - 8; y += 16)
        for (int x = rcWindow.x + 8; x < rcWindow.GetRight() - 8; x += 16)
            if (!wxRect(rcOver).Inflate(8).Contains(wxPoint(x, y)))
                return wxPoint(x, y);
    return wxDefaultPosition;
}

class CModalFrontFixture : public CGalleryFixture
{
  protected:
    // Opens the modeless window in its state over the main window and waits until it is active; null when it
    // did not open or did not take the keyboard.
    wxTopLevelWindow* OpenActive(const GalleryWindow& gallery)
    {
        wxTopLevelWindow* pWindow = OpenModeless(gallery);
        EXPECT_NE(pWindow, nullptr) << gallery.pszName << " did not open";
        const wxWeakRef<wxTopLevelWindow> pAlive(pWindow);
        if (pWindow && gallery.fnState)
            gallery.fnState(*pWindow);
        if (!pAlive || !WaitUntilActive(*pAlive)) {
            ADD_FAILURE() << gallery.pszName << " is not active";
            return nullptr;
        }
        return pAlive;
    }

    // The user reaches for a window the dialog blocks: a click at the point (screen coordinates), or, with
    // no point, its activation from the desktop's window list. The dialog then stands in front again and
    // has the keyboard.
    static void ReachBlockedWindow(wxDialog& dialog, const wxPoint& ptClick, unsigned long nWindow,
                                   const std::function<bool()>& fnInFront, const std::string& strShot)
    {
        if (ptClick != wxDefaultPosition) {
            wxUIActionSimulator simulator;
            simulator.MouseMove(ptClick);
            simulator.MouseClick();
        } else {
            EXPECT_TRUE(CWindowManager::Activate(nWindow));
        }
        HandlePendingEvents();
        EXPECT_TRUE(WaitFor([&] { return fnInFront() && IsActiveWindow(dialog); }, kEventLimit))
            << "\"" << dialog.GetTitle()
            << "\" stayed behind after the click:" << CWindowManager::StackingText();
        SaveScreenshot((strShot + "-clicked.png").c_str());
    }

    // Cancel (Close where the dialog has no Cancel) takes the click and ends the dialog.
    static void CancelByClick(wxDialog& dialog)
    {
        wxWindow* pCancel = dialog.FindWindow(IDCANCEL);
        for (const int nId : {int(wxID_CANCEL), IDOK})
            if (!pCancel)
                pCancel = dialog.FindWindow(nId);
        ASSERT_NE(pCancel, nullptr);
        ClickWindow(pCancel);
        EXPECT_TRUE(WaitFor([&] { return !dialog.IsModal(); }, kEventLimit))
            << "the click on Cancel did not reach \"" << dialog.GetTitle() << "\"";
        if (dialog.IsModal())
            dialog.EndModal(IDCANCEL);
    }

    // Gives the main window the keyboard without raising it: the modeless window stays above it, as it does
    // when a calculation ends.
    void FocusMainWindowBeneath()
    {
        const unsigned long nMain = CWindowManager::FindWindow(m_pFrame);
        ASSERT_NE(nMain, 0u);
        CWindowManager::Run("xdotool windowfocus --sync " + std::to_string(nMain));
        ASSERT_TRUE(WaitFor([&] { return IsActiveWindow(*m_pFrame); }, kEventLimit));
        HandlePendingEvents();
    }
};

class ModalInFrontTest : public CModalFrontFixture, public ::testing::WithParamInterface<ModalCase>
{
};

} // namespace

TEST_P(ModalInFrontTest, DialogStandsAboveEveryWindowAndComesBackToTheFront)
{
    const ModalCase& c = GetParam();
    const CWindowManager manager;
    ASSERT_TRUE(manager.IsRunning()) << "openbox and xdotool are needed";
    ASSERT_TRUE(WaitFor([&] { return CWindowManager::IsFramed(m_pFrame); }, kEventLimit));
    ASSERT_TRUE(WaitUntilActive(*m_pFrame));
    wxTopLevelWindow* pWindow = OpenActive(*c.pWindow);
    ASSERT_NE(pWindow, nullptr);
    const unsigned long nWindow = CWindowManager::FindWindow(pWindow);
    const unsigned long nMain = CWindowManager::FindWindow(m_pFrame);
    ASSERT_NE(nWindow, 0u);
    FocusMainWindowBeneath();

    const std::string strShot =
        std::string("modal-in-front-") + c.pWindow->pszName + "-" + c.pRoute->pszName + "-" + ScreenLabel();
    bool bAnswered = false;
    AnswerModalAsUser([&](wxDialog& dialog) {
        bAnswered = true;
        const unsigned long nDialog = CWindowManager::FindWindow(&dialog);
        ASSERT_NE(nDialog, 0u);
        const auto inFront = [&] {
            return CWindowManager::StackedAbove(nDialog, nWindow) &&
                   CWindowManager::StackedAbove(nDialog, nMain);
        };
        EXPECT_TRUE(WaitFor(inFront, kEventLimit))
            << "\"" << dialog.GetTitle() << "\" opened behind:" << CWindowManager::StackingText();
        SaveScreenshot((strShot + "-opened.png").c_str());
        ReachBlockedWindow(dialog,
                           FreePoint(CWindowManager::FrameRect(pWindow), CWindowManager::FrameRect(&dialog)),
                           nWindow, inFront, strShot);
        CancelByClick(dialog);
    });
    c.pRoute->fnOpen();
    EXPECT_TRUE(WaitFor([&] { return bAnswered; }, kEventLimit)) << "no dialog opened";
}

INSTANTIATE_TEST_SUITE_P(Windows, ModalInFrontTest, ::testing::ValuesIn(ModalCases()),
                         [](const ::testing::TestParamInfo<ModalCase>& info) {
                             return std::string(info.param.pWindow->pszName) + "_" +
                                    info.param.pRoute->pszName;
                         });

// After the multiple-flop equities' calculation, the window keeps the keyboard: the main window beneath does
// not take it.
class CalculationFocusTest : public CGalleryFixture
{
};

TEST_F(CalculationFocusTest, CalculationLeavesTheFocusWithTheWindowItStartedFrom)
{
    const CWindowManager manager;
    ASSERT_TRUE(manager.IsRunning()) << "openbox and xdotool are needed";
    ASSERT_TRUE(WaitFor([&] { return CWindowManager::IsFramed(m_pFrame); }, kEventLimit));
    const GalleryWindow* pGallery = FindGalleryWindow("MultipleFlopEquities");
    ASSERT_NE(pGallery, nullptr);
    auto* pWindow = dynamic_cast<CMFEDialog*>(OpenModeless(*pGallery));
    ASSERT_NE(pWindow, nullptr);
    ASSERT_TRUE(WaitUntilActive(*pWindow));
    wxWindow* pEvaluate = pWindow->FindWindow(IDC_MFE_EVALUATE);
    ASSERT_NE(pEvaluate, nullptr);
    ClickWindow(pEvaluate);
    // The calculation runs as a modal loop while its progress window stands.
    ASSERT_TRUE(
        WaitFor([&] { return GetOpenModalDialogCount() == 0 && !pWindow->GetRows().empty(); }, 120000));
    EXPECT_TRUE(CWindowManager::SettledPlaces());
    HandlePendingEvents();
    EXPECT_TRUE(WaitFor([&] { return IsActiveWindow(*pWindow); }, kEventLimit));
    EXPECT_FALSE(IsActiveWindow(*m_pFrame));
    SaveScreenshot(("calculation-keeps-focus-" + ScreenLabel() + ".png").c_str());
}

// The EV window's first start with a modeless window open over the main window: its "Start new decision
// tree" dialog stands above every window of the program; the user's click on the blocked window's Close (or
// on the window where the dialog covers that button) brings it back to the front; once the dialog is
// cancelled, the window's Close closes it.
namespace {

std::vector<const GalleryWindow*> WindowsBesideTheEVWindow()
{
    std::vector<const GalleryWindow*> aWindows;
    for (const GalleryWindow* pWindow : ModelessWindows())
        if (std::string(pWindow->pszName).rfind("EVWindow", 0) != 0)
            aWindows.push_back(pWindow);
    return aWindows;
}

// The window's own Close button ("Close" or "Cancel"), null when it has none.
wxWindow* FindCloseButton(wxWindow* pWindow)
{
    for (wxWindow* pChild : pWindow->GetChildren()) {
        if (pChild->IsTopLevel() || !pChild->IsShownOnScreen())
            continue;
        if (auto* pButton = dynamic_cast<wxButton*>(pChild)) {
            const wxString strLabel = wxStripMenuCodes(pButton->GetLabel());
            if (strLabel == "Close" || strLabel == "Cancel")
                return pButton;
        }
        if (wxWindow* pFound = FindCloseButton(pChild))
            return pFound;
    }
    return nullptr;
}

class EVStartInFrontTest : public CModalFrontFixture,
                           public ::testing::WithParamInterface<const GalleryWindow*>
{
  protected:
    void TearDown() override
    {
        CModalFrontFixture::TearDown();
        SetProgramFolderOverride("");
    }
};

} // namespace

TEST_P(EVStartInFrontTest, StartDialogStandsAboveEveryWindowAndTheBlockedCloseAnswers)
{
    const GalleryWindow& gallery = *GetParam();
    const CWindowManager manager;
    ASSERT_TRUE(manager.IsRunning()) << "openbox and xdotool are needed";
    ASSERT_TRUE(WaitFor([&] { return CWindowManager::IsFramed(m_pFrame); }, kEventLimit));
    ASSERT_TRUE(WaitUntilActive(*m_pFrame));
    ASSERT_EQ(Dlg().m_pEVFrame, nullptr);
    wxTopLevelWindow* pWindow = OpenActive(gallery);
    ASSERT_NE(pWindow, nullptr);
    const wxWeakRef<wxTopLevelWindow> pAlive(pWindow);
    const unsigned long nWindow = CWindowManager::FindWindow(pWindow);
    const unsigned long nMain = CWindowManager::FindWindow(m_pFrame);
    ASSERT_NE(nWindow, 0u);
    FocusMainWindowBeneath();
    // The EV window's first start without a news page.
    SetProgramFolderOverride(CTestEnvironment::MakeScratchFolder("ev-start-in-front"));

    const std::string strShot = std::string("ev-start-in-front-") + gallery.pszName + "-" + ScreenLabel();
    wxWindow* pClose = FindCloseButton(pWindow);
    bool bAnswered = false;
    AnswerModalAsUser([&](wxDialog& dialog) {
        bAnswered = true;
        EXPECT_NE(dynamic_cast<CStartNewDecisionTreeDialog*>(&dialog), nullptr)
            << "another dialog opened: " << dialog.GetTitle();
        auto* pEV = dynamic_cast<wxTopLevelWindow*>(Dlg().m_pEVFrame);
        ASSERT_NE(pEV, nullptr);
        const unsigned long nDialog = CWindowManager::FindWindow(&dialog);
        ASSERT_NE(nDialog, 0u);
        const auto inFront = [&] {
            const unsigned long nEV = CWindowManager::FindWindow(pEV);
            return CWindowManager::StackedAbove(nDialog, nWindow) &&
                   CWindowManager::StackedAbove(nDialog, nMain) && CWindowManager::StackedAbove(nDialog, nEV);
        };
        EXPECT_TRUE(WaitFor(inFront, kEventLimit))
            << "\"" << dialog.GetTitle() << "\" opened behind:" << CWindowManager::StackingText();
        SaveScreenshot((strShot + "-opened.png").c_str());
        // The user reaches for the blocked window's Close where the dialog leaves it free, else for any free
        // part of the window, else for the window in the desktop's list.
        const wxRect rcDialog = CWindowManager::FrameRect(&dialog);
        const bool bCloseFree = pClose && !wxRect(rcDialog).Inflate(8).Intersects(pClose->GetScreenRect());
        ReachBlockedWindow(dialog,
                           bCloseFree ? pClose->GetScreenRect().GetPosition() + pClose->GetSize() / 2
                                      : FreePoint(CWindowManager::FrameRect(pWindow), rcDialog),
                           nWindow, inFront, strShot);
        CancelByClick(dialog);
    });
    PressKey('E', wxMOD_CONTROL);
    ASSERT_TRUE(WaitFor([&] { return bAnswered; }, kEventLimit)) << "no dialog opened";
    ASSERT_TRUE(pAlive);
    // With the dialog gone, the window's Close closes it.
    if (pClose) {
        ASSERT_TRUE(WaitUntilActive(*pWindow) || CWindowManager::Activate(nWindow));
        ClickWindow(pClose);
        EXPECT_TRUE(WaitFor([&] { return !pAlive || !pAlive->IsShown(); }, kEventLimit))
            << "the Close of " << gallery.pszName << " did not answer";
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, EVStartInFrontTest, ::testing::ValuesIn(WindowsBesideTheEVWindow()),
                         [](const ::testing::TestParamInfo<const GalleryWindow*>& info) {
                             return std::string(info.param->pszName);
                         });
