// The click after a menu of the main window's bar that the keyboard opened (Alt and its letter, or F10 and
// the arrow keys) and Escape closed, under a window manager: with the pointer resting on a range field the
// menu dropped over, one click on Evaluate evaluates and one click into another row's range field takes the
// focus there, so that the keys typed next land in it. The click follows its move at once, as on a busy
// machine where the program sees the move late: it goes wherever the X server finds the pointer.
#include "tests/gui/mainwin/MainWindowTestSupport.h"
#include "tests/support/ScreenshotSupport.h"
#include "tests/support/WindowManager.h"

#include "common/ui/BrowserHtmlWindow.h"
#include "controls/InputWithBackground.h"
#include "platform/ui/ToolkitCalls.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/menu.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct MenuRoute
{
    const char* pszName;
    int nLetter;          // pressed with Alt; 0: F10 drops the bar's first menu and Right moves to the next
    const char* pszTitle; // the menu's title
};

const MenuRoute kRoutes[] = {
    {"Alt+H", 'h', "Help"},
    {"Alt+T", 't', "Tools"},
    {"Alt+O", 'o', "Options"},
    {"F10 and Right", 0, "Help"},
};

const char* const kRestRange = "QQ+,AKs";
const char* const kOtherRange = "JJ";

// Where the toolkit shows the menu: its pop-up window on the screen; empty when the toolkit cannot tell.
wxRect ShownMenuRect(const wxMenu& menu)
{
    using GetToplevel = void* (*)(void* pWidget);
    using GetWindow = void* (*)(void* pWidget);
    using GetOrigin = int (*)(void* pGdkWindow, int* pX, int* pY);
    using GetExtent = int (*)(void* pGdkWindow);
    static const auto s_pGetToplevel = FindToolkitCall<GetToplevel>("gtk_widget_get_toplevel");
    static const auto s_pGetWindow = FindToolkitCall<GetWindow>("gtk_widget_get_window");
    static const auto s_pGetOrigin = FindToolkitCall<GetOrigin>("gdk_window_get_origin");
    static const auto s_pGetWidth = FindToolkitCall<GetExtent>("gdk_window_get_width");
    static const auto s_pGetHeight = FindToolkitCall<GetExtent>("gdk_window_get_height");
    if (!menu.m_menu || !s_pGetToplevel || !s_pGetWindow || !s_pGetOrigin || !s_pGetWidth || !s_pGetHeight)
        return wxRect();
    void* pGdkWindow = s_pGetWindow(s_pGetToplevel(menu.m_menu));
    if (!pGdkWindow)
        return wxRect();
    wxRect rc;
    s_pGetOrigin(pGdkWindow, &rc.x, &rc.y);
    rc.width = s_pGetWidth(pGdkWindow);
    rc.height = s_pGetHeight(pGdkWindow);
    return rc;
}

class MenuEscapeClickTest : public CMainFrameFixture
{
  protected:
    // The manager runs before the window opens, as on a desktop.
    const CWindowManager m_manager;

    // Opens the route's menu with its keys: the menu once it is up, null when it did not open.
    wxMenu* OpenMenu(const MenuRoute& route)
    {
        wxMenuBar* pBar = m_pFrame->GetMenuBar();
        const int nIndex = pBar->FindMenu(route.pszTitle);
        EXPECT_NE(nIndex, wxNOT_FOUND) << route.pszTitle;
        if (nIndex == wxNOT_FOUND)
            return nullptr;
        wxMenu* pTarget = pBar->GetMenu(size_t(nIndex));
        const CEventWatch opened({wxEVT_MENU_OPEN});
        const CEventWatch target({wxEVT_MENU_OPEN}, [&](wxEvent& event) {
            return static_cast<wxMenuEvent&>(event).GetMenu() == pTarget;
        });
        if (route.nLetter) {
            PressKey(route.nLetter, wxMOD_ALT);
        } else {
            PressKey(WXK_F10);
            for (int nStep = 1; nStep <= nIndex; ++nStep) {
                if (!WaitFor([&] { return opened.GetCount() >= nStep; }, kEventLimit))
                    return nullptr;
                PressKey(WXK_RIGHT);
            }
        }
        return target.Wait() ? pTarget : nullptr;
    }

    // Where the route's menu drops, opened with the pointer away from it and closed again.
    wxRect MeasureMenu(const MenuRoute& route)
    {
        RestMouseAt(m_pFrame, wxPoint(m_pFrame->GetClientSize().x - 4, m_pFrame->GetClientSize().y - 4));
        const CEventWatch closed({wxEVT_MENU_CLOSE});
        wxMenu* pMenu = OpenMenu(route);
        const wxRect rc = pMenu ? ShownMenuRect(*pMenu) : wxRect();
        if (pMenu) {
            PressKey(WXK_ESCAPE);
            EXPECT_TRUE(closed.Wait()) << "the menu did not close";
        }
        return rc;
    }

    // With the focus in the field and the pointer resting on the point of the screen, opens the route's menu,
    // closes it with Escape and waits until the program has done with its going (a tip it brings is up).
    bool OpenAndEscape(const MenuRoute& route, wxWindow* pField, const wxPoint& ptRest, const char* pszShot)
    {
        if (!ClickIntoField(pField))
            return false;
        RestMouseAt(pField, pField->ScreenToClient(ptRest));
        HandlePendingEvents();
        const CEventWatch closed({wxEVT_MENU_CLOSE});
        if (!OpenMenu(route))
            return false;
        if (pszShot)
            SaveScreenshot(pszShot);
        PressKey(WXK_ESCAPE);
        if (!closed.Wait())
            return false;
        HandlePendingEvents();
        CPPToolTip* pTip = Dlg().GetTooltip();
        return WaitFor([&] { return !pTip || !pTip->IsTipDue(); }, kEventLimit);
    }

    static wxPoint Middle(const wxWindow* pWindow)
    {
        const wxRect rc = pWindow->GetScreenRect();
        return wxPoint(rc.x + rc.width / 2, rc.y + rc.height / 2);
    }
};

} // namespace

TEST_F(MenuEscapeClickTest, TheClickAfterAMenuOpenedByKeysAndClosedWithEscapeReachesItsControl)
{
    ASSERT_TRUE(m_manager.IsRunning()) << "openbox and xdotool are needed";
    ASSERT_TRUE(WaitFor([&] { return CWindowManager::FindWindow(m_pFrame) != 0; }, kEventLimit));
    EXPECT_TRUE(CWindowManager::SettledPlaces());
    ASSERT_TRUE(WaitUntilActive(*m_pFrame));
    std::vector<size_t> aShown;
    for (size_t nRow = 0; nRow < 10; ++nRow)
        if (Rows().Range(nRow) && Rows().Range(nRow)->IsShownOnScreen())
            aShown.push_back(nRow);
    ASSERT_GE(aShown.size(), 2u);
    wxButton* pEvaluate = Results().EvaluateButton();
    CBrowserHtmlWindow* pPanel = Results().Browser();
    const CSingleClicksOnly singleClicks;

    for (const MenuRoute& route : kRoutes) {
        SCOPED_TRACE(route.pszName);
        const wxRect rcMenu = MeasureMenu(route);
        ASSERT_FALSE(rcMenu.IsEmpty()) << "the menu did not open";
        // The pointer rests on the first row whose range field the menu covers; without one (a short menu
        // on a large screen) on whatever the menu covers of the window. The other row is the last one.
        size_t nRest = aShown.front();
        bool bOnField = false;
        wxPoint ptRest = rcMenu.Intersect(Dlg().GetScreenRect()).GetPosition() + wxPoint(4, 4);
        for (const size_t nRow : aShown)
            if (const wxRect rcOver = rcMenu.Intersect(Rows().Range(nRow)->GetScreenRect());
                !rcOver.IsEmpty()) {
                nRest = nRow;
                bOnField = true;
                ptRest = wxPoint(rcOver.x + rcOver.width / 2, rcOver.y + rcOver.height / 2);
                break;
            }
        const size_t nOther = aShown.back() != nRest ? aShown.back() : aShown.front();
        SCOPED_TRACE(
            (bOnField ? "resting on row " + std::to_string(nRest) : std::string("resting off the fields")) +
            " at " + std::to_string(ptRest.x) + "," + std::to_string(ptRest.y) + ", menu " +
            std::to_string(rcMenu.x) + "," + std::to_string(rcMenu.y) + " " + std::to_string(rcMenu.width) +
            "x" + std::to_string(rcMenu.height));
        for (const size_t nRow : aShown) {
            Rows().Range(nRow)->SetValue(nRow == nRest ? kRestRange : nRow == nOther ? kOtherRange : "");
            Rows().ActiveBox(nRow)->SetValue(nRow == nRest || nRow == nOther);
        }
        CInputWithBackground* pRest = Rows().Range(nRest);
        CInputWithBackground* pOther = Rows().Range(nOther);
        ASSERT_TRUE(WaitFor([&] { return pEvaluate->IsEnabled(); }, kEventLimit));

        // One click into the other row's range field takes the focus there: the keys typed next go into it.
        ASSERT_TRUE(OpenAndEscape(route, pRest, ptRest, nullptr));
        // Straight below the pointer, where a tip of the field it rests on would stand.
        const wxRect rcOther = pOther->GetScreenRect();
        ClickAtOnce(wxPoint(std::clamp(ptRest.x, rcOther.x + 4, rcOther.GetRight() - 4), Middle(pOther).y));
        EXPECT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == pOther; }, kEventLimit))
            << "the click did not take the focus into row " << nOther;
        TypeKeys("KK");
        EXPECT_EQ(pOther->GetValue().utf8_string(), std::string(kOtherRange) + "KK");
        EXPECT_EQ(pRest->GetValue().utf8_string(), kRestRange);
        SaveScreenshot(("menu-escape-click-" + std::string(route.pszTitle) +
                        (route.nLetter ? "-letter-" : "-f10-") + ScreenLabel() + "-typed.png")
                           .c_str());
        pRest->SetValue(kRestRange);
        pOther->SetValue(kOtherRange);
        ASSERT_TRUE(WaitFor([&] { return pEvaluate->IsEnabled(); }, kEventLimit));

        // One click on Evaluate evaluates.
        const std::string strShot = "menu-escape-click-" + std::string(route.pszTitle) +
                                    (route.nLetter ? "-letter-" : "-f10-") + ScreenLabel() + ".png";
        ASSERT_TRUE(OpenAndEscape(route, pRest, ptRest, strShot.c_str()));
        pPanel->SetPage(wxString());
        ClickAtOnce(Middle(pEvaluate));
        EXPECT_TRUE(WaitFor([&] { return pPanel->ToText().Contains(kOtherRange); }, kEventLimit))
            << "the click on Evaluate did not evaluate: \"" << pPanel->ToText() << "\"";
        ASSERT_TRUE(WaitFor([&] { return !Dlg().IsCalculating() && pEvaluate->IsEnabled(); }, kEventLimit));
    }
}
