// A modal dialog in front of every window of the program, under a window manager: each modeless window open
// over the main window, the main window active beneath it (as after a calculation), a dialog opened from the
// main window by a key or from its menu stands above both; a click on the modeless window (or, where the
// dialog covers it whole, its activation from the desktop's window list) brings the dialog back to the front,
// and the dialog's Cancel (or Close) takes the click.
#include "tests/gui/gallery/GalleryStates.h"
#include "tests/gui/windows/WindowTable.h"

#include "analysis/MFEDialog.h"
#include "platform/ui/DialogIds.h"
#include "tests/support/ScreenshotSupport.h"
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

class ModalInFrontTest : public CGalleryFixture, public ::testing::WithParamInterface<ModalCase>
{
  protected:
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

} // namespace

TEST_P(ModalInFrontTest, DialogStandsAboveEveryWindowAndComesBackToTheFront)
{
    const ModalCase& c = GetParam();
    const CWindowManager manager;
    ASSERT_TRUE(manager.IsRunning()) << "openbox and xdotool are needed";
    ASSERT_TRUE(WaitFor([&] { return CWindowManager::IsFramed(m_pFrame); }, kEventLimit));
    ASSERT_TRUE(WaitUntilActive(*m_pFrame));
    wxTopLevelWindow* pWindow = OpenModeless(*c.pWindow);
    ASSERT_NE(pWindow, nullptr) << c.pWindow->pszName << " did not open";
    const wxWeakRef<wxTopLevelWindow> pAlive(pWindow);
    if (c.pWindow->fnState)
        c.pWindow->fnState(*pWindow);
    ASSERT_TRUE(pAlive);
    ASSERT_TRUE(WaitUntilActive(*pWindow));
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
        // The user reaches for the window the dialog blocks.
        const wxPoint ptFree =
            FreePoint(CWindowManager::FrameRect(pWindow), CWindowManager::FrameRect(&dialog));
        if (ptFree != wxDefaultPosition) {
            wxUIActionSimulator simulator;
            simulator.MouseMove(ptFree);
            simulator.MouseClick();
        } else {
            EXPECT_TRUE(CWindowManager::Activate(nWindow));
        }
        HandlePendingEvents();
        EXPECT_TRUE(WaitFor([&] { return inFront() && IsActiveWindow(dialog); }, kEventLimit))
            << "\"" << dialog.GetTitle()
            << "\" stayed behind after the click:" << CWindowManager::StackingText();
        SaveScreenshot((strShot + "-clicked.png").c_str());
        // Cancel (Close where the dialog has no Cancel) takes the click.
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
