// Alt and the letter of a menu's title open that menu of the main window, as a keyboard user opens it: after
// a window opened by its key, clicked on its title bar (over the main window's menu bar where it lies over
// it) and closed with Escape, and from every control of the main window the Tab key reaches.
#include "tests/gui/windows/WindowTable.h"
#include "tests/support/ScreenshotSupport.h"
#include "tests/support/UserInput.h"
#include "tests/support/WindowManager.h"

#include "app/MainFrame.h"

#include <wx/menu.h>
#include <wx/weakref.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// A menu of the bar: the letter its title underlines, and the title.
struct BarMenu
{
    wxUniChar chLetter;
    wxString strTitle;
};

std::vector<BarMenu> BarMenus(const wxMenuBar& bar)
{
    std::vector<BarMenu> aMenus;
    for (size_t i = 0; i < bar.GetMenuCount(); ++i) {
        const wxString strLabel = bar.GetMenuLabel(i);
        const size_t nMark = strLabel.find('&');
        if (nMark != wxString::npos && nMark + 1 < strLabel.length())
            aMenus.push_back({wxString(strLabel[nMark + 1]).Lower()[0], bar.GetMenuLabelText(i)});
    }
    return aMenus;
}

// A window the main window opens by a key of its own.
struct KeyedWindow
{
    const char* pszName;
    int nKey; // with Ctrl
};

const KeyedWindow s_aKeyedWindows[] = {
    {"MultipleFlopEquities", 'f'},
    {"PokerMathematics", 'm'},
    {"MultipleFlopRangeReduction", 'g'},
    {"Settings", 's'},
};

class MenuLettersTest : public CGalleryFixture
{
  protected:
    // Presses Alt and the letter: the title of the menu of the main window's bar that opened, "" when none
    // did; the menu is closed again with Escape, and the focus is back where it was.
    wxString MenuOpenedBy(wxUniChar chLetter)
    {
        wxMenuBar* pBar = m_pFrame->GetMenuBar();
        wxWindow* pFocus = wxWindow::FindFocus();
        wxMenu* pOpened = nullptr;
        const auto onOpen = [&](wxMenuEvent& event) {
            event.Skip();
            if (!pOpened)
                pOpened = event.GetMenu();
        };
        m_pFrame->Bind(wxEVT_MENU_OPEN, onOpen);
        const CEventWatch closed({wxEVT_MENU_CLOSE});
        PressKey(static_cast<int>(chLetter.GetValue()), wxMOD_ALT);
        WaitFor([&] { return pOpened != nullptr; }, kEventLimit);
        m_pFrame->Unbind(wxEVT_MENU_OPEN, onOpen);
        if (!pOpened)
            return wxString();
        PressKey(WXK_ESCAPE);
        EXPECT_TRUE(closed.Wait()) << "the menu did not close";
        EXPECT_TRUE(WaitFor([&] { return !pFocus || wxWindow::FindFocus() == pFocus; }, kEventLimit))
            << "the focus did not come back from the menu";
        for (size_t i = 0; i < pBar->GetMenuCount(); ++i)
            if (pBar->GetMenu(i) == pOpened)
                return pBar->GetMenuLabelText(i);
        return "another menu";
    }

    void CheckEveryMenu(const std::string& strWhere)
    {
        for (const BarMenu& menu : BarMenus(*m_pFrame->GetMenuBar()))
            EXPECT_EQ(MenuOpenedBy(menu.chLetter).utf8_string(), menu.strTitle.utf8_string())
                << "Alt+" << wxString(menu.chLetter).utf8_string() << " " << strWhere;
    }
};

TEST_F(MenuLettersTest, EveryMenuOpensByItsLetterAfterAWindowOverTheMenuBarWasClickedAndClosed)
{
    const CWindowManager manager;
    ASSERT_TRUE(manager.IsRunning()) << "openbox and xdotool are needed";
    ASSERT_TRUE(WaitFor([&] { return CWindowManager::IsFramed(m_pFrame); }, kEventLimit));
    ASSERT_GE(BarMenus(*m_pFrame->GetMenuBar()).size(), 5u);
    for (const KeyedWindow& keyed : s_aKeyedWindows) {
        SCOPED_TRACE(keyed.pszName);
        const GalleryWindow& gallery = GalleryEntry(keyed.pszName);
        bool bOverFile = false;
        bool bClosed = false;
        // A click on its title bar, over the title "File" of the main window's bar where it lies over it
        // (right of the window's icon), else left of its middle; then Escape.
        const auto clickAndClose = [&](wxTopLevelWindow& window) {
            ASSERT_TRUE(WaitFor(
                [&] { return CWindowManager::IsFramed(&window) && !IsAwaitingFrame(&window); }, kEventLimit));
            EXPECT_TRUE(CWindowManager::SettledPlaces());
            ASSERT_TRUE(WaitUntilActive(window));
            const wxRect rcFrame = CWindowManager::FrameRect(&window);
            const wxRect rcTitle(rcFrame.x, rcFrame.y, rcFrame.width,
                                 window.ClientToScreen(wxPoint(0, 0)).y - rcFrame.y);
            wxMenuBar* pBar = m_pFrame->GetMenuBar();
            const wxRect rcFile(pBar->GetScreenPosition(),
                                wxSize(pBar->GetTextExtent("File").x + 16, pBar->GetSize().y));
            const wxRect rcOver = rcTitle.Intersect(rcFile);
            bOverFile = !rcOver.IsEmpty();
            const wxPoint ptClick =
                bOverFile ? wxPoint(rcOver.GetRight() - 2, rcOver.y + rcOver.height / 2)
                          : wxPoint(rcTitle.x + rcTitle.width / 4, rcTitle.y + rcTitle.height / 2);
            SaveScreenshot(("menu-letters-" + std::string(keyed.pszName) + (bOverFile ? "-over-file-" : "-") +
                            ScreenLabel() + ".png")
                               .c_str());
            ASSERT_TRUE(CWindowManager::PointAndRun(ptClick.x, ptClick.y, "click 1"));
            SyncWithDisplay();
            HandlePendingEvents();
            ASSERT_TRUE(WaitUntilActive(window));
            const wxWeakRef<wxTopLevelWindow> pAlive(&window);
            PressKey(WXK_ESCAPE);
            bClosed = WaitFor([&] { return !pAlive || !pAlive->IsShown(); }, kEventLimit);
        };
        ASSERT_TRUE(ClickIntoField(Rows().Range(0)));
        if (gallery.bModal) {
            AnswerModal([&](wxDialog& dialog) { clickAndClose(dialog); });
            PressKey(keyed.nKey, wxMOD_CONTROL);
            WaitFor([&] { return bClosed; }, kEventLimit);
        } else {
            const std::set<wxWindow*> before = ShownTopLevelWindows();
            PressKey(keyed.nKey, wxMOD_CONTROL);
            wxTopLevelWindow* pWindow = nullptr;
            ASSERT_TRUE(WaitFor([&] { return (pWindow = NewWindow(before)) != nullptr; }, kEventLimit))
                << "Ctrl+" << char(keyed.nKey) << " opened no window";
            clickAndClose(*pWindow);
        }
        ASSERT_TRUE(bClosed) << "Escape did not close the window";
        ASSERT_TRUE(WaitUntilActive(*m_pFrame));
        CheckEveryMenu(std::string("after ") + keyed.pszName + (bOverFile ? " over File" : ""));
    }
}

// Every control the Tab key reaches in the main window, each of them holding the focus in turn. Each part
// goes the whole round and presses the letters at every kRoundParts-th stop of it, so that the parts together
// press every letter at every stop while none of them runs long on a busy machine.
constexpr int kRoundParts = 10;

class MenuLettersRoundTest : public MenuLettersTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(MenuLettersRoundTest, EveryMenuOpensByItsLetterFromEveryControlOfTheMainWindow)
{
    // The small screen's main window holds the controls of the larger ones; larger text or not, they are
    // smaller there, and the recent-input lists only buttons.
    if (wxGetDisplaySize().x > 1024)
        GTEST_SKIP() << "run on the small screen";
    const CWindowManager manager;
    ASSERT_TRUE(manager.IsRunning()) << "openbox and xdotool are needed";
    ASSERT_TRUE(ClickIntoField(Rows().Range(0)));
    std::set<wxWindow*> visited;
    constexpr int kMostControls = 400;
    for (int nStep = 0; nStep < kMostControls; ++nStep) {
        wxWindow* pFocus = wxWindow::FindFocus();
        ASSERT_NE(pFocus, nullptr);
        if (!visited.insert(pFocus).second)
            break;
        if (nStep % kRoundParts == GetParam())
            CheckEveryMenu("from " + wxString(pFocus->GetClassInfo()->GetClassName()).utf8_string() + " " +
                           std::to_string(pFocus->GetId()) + " \"" + pFocus->GetLabel().utf8_string() + "\"");
        PressKey(WXK_TAB);
        ASSERT_TRUE(
            WaitFor([&] { return wxWindow::FindFocus() != pFocus && wxWindow::FindFocus(); }, kEventLimit))
            << "Tab left the focus on " << pFocus->GetId();
    }
    // The Tab key went round the whole window: every row's range field had the focus.
    for (size_t nRow = 0; nRow < 10; ++nRow) {
        if (Rows().Range(nRow)->IsShownOnScreen()) {
            EXPECT_TRUE(visited.count(Rows().Range(nRow))) << "row " << nRow << " was not reached";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Parts, MenuLettersRoundTest, ::testing::Range(0, kRoundParts));

} // namespace
