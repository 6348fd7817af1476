// The click after a menu of the main window's bar that the keyboard opened (Alt and its letter, or F10 and
// the arrow keys) and Escape closed, under a window manager: with the pointer resting on a range field the
// menu dropped over, one click on Evaluate evaluates and one click into another row's range field takes the
// focus there, so that the keys typed next land in it. The click follows its move at once, as on a busy
// machine where the program sees the move late: it goes wherever the X server finds the pointer. The same
// for a range field's pop-up menu and the EV window's node menu, with the click also coming together with
// Escape, while the menu still stands where it goes.
#include "tests/gui/mainwin/MainWindowTestSupport.h"
#include "tests/support/ScreenshotSupport.h"
#include "tests/support/WindowManager.h"

#include "common/Clipboard.h"
#include "common/ui/BrowserHtmlWindow.h"
#include "controls/InputWithBackground.h"
#include "ev/ChildFormViewEV.h"
#include "ev/EVPopupMenu.h"
#include "ev/MainFrameEV.h"
#include "ev/model/EVTreeData.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/ToolkitCalls.h"
#include "tests/support/GuiTestGuards.h"
#include "tests/support/WindowTestContext.h"
#include "tests/support/WindowTestSupport.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/menu.h>
#include <wx/timer.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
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

// How the pop-up menu opens and its item is chosen.
enum class EFieldMenuWay
{
    Mouse, // a right click on the field, then a click on the item through the X server
    Keys,  // Shift+F10 with the focus in the field, then the arrow keys to the item and Return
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

// Where the toolkit shows the widget on the screen; empty when it cannot tell.
wxRect WidgetScreenRect(void* pWidget)
{
    struct Allocation
    {
        int x, y, width, height;
    };
    using GetWindow = void* (*)(void* pWidget);
    using GetAllocation = void (*)(void* pWidget, Allocation* pAllocation);
    using GetOrigin = int (*)(void* pGdkWindow, int* pX, int* pY);
    static const auto s_pGetWindow = FindToolkitCall<GetWindow>("gtk_widget_get_window");
    static const auto s_pGetAllocation = FindToolkitCall<GetAllocation>("gtk_widget_get_allocation");
    static const auto s_pGetOrigin = FindToolkitCall<GetOrigin>("gdk_window_get_origin");
    if (!pWidget || !s_pGetWindow || !s_pGetAllocation || !s_pGetOrigin)
        return wxRect();
    void* pGdkWindow = s_pGetWindow(pWidget);
    if (!pGdkWindow)
        return wxRect();
    Allocation allocation{};
    s_pGetAllocation(pWidget, &allocation);
    wxPoint ptOrigin;
    s_pGetOrigin(pGdkWindow, &ptOrigin.x, &ptOrigin.y);
    return wxRect(ptOrigin.x + allocation.x, ptOrigin.y + allocation.y, allocation.width, allocation.height);
}

// The item the toolkit shows highlighted in the menu (the one a release of the button runs); null when none
// is or the toolkit cannot tell.
void* HighlightedMenuItem(const wxMenu& menu)
{
    using GetSelected = void* (*)(void* pMenuShell);
    static const auto s_pGetSelected = FindToolkitCall<GetSelected>("gtk_menu_shell_get_selected_item");
    return menu.m_menu && s_pGetSelected ? s_pGetSelected(menu.m_menu) : nullptr;
}

// Where the toolkit shows the title of the bar's menu nIndex on the screen; empty when it cannot tell.
wxRect MenuTitleRect(wxMenuBar& bar, int nIndex)
{
    wxMenu* pMenu = nIndex >= 0 ? bar.GetMenu(size_t(nIndex)) : nullptr;
    return pMenu ? WidgetScreenRect(pMenu->m_owner) : wxRect();
}

// The presses of the mouse and the focus changes the program handles, with their windows, for a failure's
// message.
class CClickLog : public wxEventFilter
{
  public:
    CClickLog() { wxEvtHandler::AddFilter(this); }
    ~CClickLog() override { wxEvtHandler::RemoveFilter(this); }
    CClickLog(const CClickLog&) = delete;
    CClickLog& operator=(const CClickLog&) = delete;

    int FilterEvent(wxEvent& event) override
    {
        const wxEventType type = event.GetEventType();
        const char* pszWhat = type == wxEVT_LEFT_DOWN    ? "press"
                              : type == wxEVT_SET_FOCUS  ? "focus"
                              : type == wxEVT_KILL_FOCUS ? "unfocus"
                              : type == wxEVT_MENU_CLOSE ? "menu closed"
                                                         : nullptr;
        if (pszWhat) {
            auto* pWindow = dynamic_cast<wxWindow*>(event.GetEventObject());
            m_strText += std::string(" ") + pszWhat + " " +
                         (pWindow ? wxString(pWindow->GetClassInfo()->GetClassName()).utf8_string() + "#" +
                                        std::to_string(pWindow->GetId())
                                  : std::string("-"));
        }
        return Event_Skip;
    }

    const std::string& GetText() const { return m_strText; }

  private:
    std::string m_strText;
};

class MenuEscapeClickTest : public CMainFrameFixture
{
  protected:
    // The manager runs before the window opens, as on a desktop, and ends while the window still stands:
    // it then tells the window its frame is gone. Ended after the window, it would tell no one, and the
    // toolkit would take the frame it last told for the frame of the next test's windows.
    std::optional<CWindowManager> m_manager{std::in_place};

    // The EV window a test opened, closed before the manager ends.
    wxWeakRef<CMainFrameEV> m_pEV;

    void TearDown() override
    {
        if (m_pEV) {
            m_pEV->m_bAskOnClose = false;
            m_pEV->Destroy();
            HandlePendingEvents();
        }
        m_manager.reset();
        CMainFrameFixture::TearDown();
    }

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

    static wxPoint Middle(const wxRect& rc) { return wxPoint(rc.x + rc.width / 2, rc.y + rc.height / 2); }
    static wxPoint Middle(const wxWindow* pWindow) { return Middle(pWindow->GetScreenRect()); }

    // Opens the pop-up menu of the focused range field and chooses the item (the pointer rests on the field).
    // Empty once the menu has closed with the item chosen; else what went wrong.
    std::string ChooseFieldMenuItem(const char* pszItem, EFieldMenuWay way)
    {
        const bool bMouse = way == EFieldMenuWay::Mouse;
        wxRect rcItem;
        bool bFound = false;
        bool bHighlighted = false;
        const CEventWatch closed({wxEVT_MENU_CLOSE});
        // The menu runs a loop of its own: the item is chosen from inside it, once the menu is up.
        const auto onOpen = [&](wxMenuEvent& event) {
            event.Skip();
            wxMenu* pMenu = event.GetMenu();
            const int nId = pMenu ? pMenu->FindItem(pszItem) : wxNOT_FOUND;
            wxMenuItem* pItem = nId != wxNOT_FOUND ? pMenu->FindItem(nId) : nullptr;
            bFound = pItem && pItem->IsEnabled();
            std::vector<MenuEntry> aEntries;
            for (const wxMenuItem* pEntry : pMenu ? pMenu->GetMenuItems() : wxMenuItemList())
                if (!pEntry->IsSeparator())
                    aEntries.push_back({pEntry->GetItemLabelText(), pEntry->IsEnabled()});
            wxTheApp->CallAfter([&, pMenu, pItem, bMouse, aEntries, pszItem] {
                // The menu lives while its loop runs; this call runs inside that loop unless it has ended.
                if (closed.GetCount() > 0)
                    return;
                if (!bMouse) {
                    CMenuWatch::ChooseWithKeys(aEntries, pszItem);
                    return;
                }
                rcItem = pItem && pItem->IsEnabled() ? WidgetScreenRect(pItem->GetMenuItem()) : wxRect();
                // As a hand does: the pointer goes onto the item, and the click comes once the menu shows the
                // item highlighted under it.
                if (!rcItem.IsEmpty()) {
                    const wxPoint ptItem = Middle(rcItem);
                    SendPointerRequestsAtOnce(&ptItem, 0);
                    bHighlighted = WaitFor([&] {
                                       return closed.GetCount() > 0 ||
                                              HighlightedMenuItem(*pMenu) == pItem->GetMenuItem();
                                   }) &&
                                   closed.GetCount() == 0;
                }
                if (bHighlighted) {
                    SendPointerRequestsAtOnce(nullptr, 1);
                    HandlePendingEvents();
                } else if (closed.GetCount() == 0) {
                    wxUIActionSimulator().Char(WXK_ESCAPE);
                }
            });
        };
        Dlg().Bind(wxEVT_MENU_OPEN, onOpen);
        // The menu's loop holds the test's wait: a menu the click left standing is closed with Escape, so
        // that the test fails instead of hanging.
        int nEscapes = 0;
        wxTimer escaper;
        escaper.Bind(wxEVT_TIMER, [&nEscapes](wxTimerEvent&) {
            ++nEscapes;
            wxUIActionSimulator().Char(WXK_ESCAPE);
        });
        escaper.Start(int(kEventLimit));
        if (bMouse)
            wxUIActionSimulator().MouseClick(wxMOUSE_BTN_RIGHT);
        else
            wxUIActionSimulator().Char(WXK_F10, wxMOD_SHIFT);
        const bool bClosed = closed.Wait();
        escaper.Stop();
        Dlg().Unbind(wxEVT_MENU_OPEN, onOpen);
        // A call the menu closed before runs now, while what it refers to lives.
        wxTheApp->ProcessPendingEvents();
        if (!bClosed)
            return "the menu did not close";
        if (!bFound)
            return std::string("no enabled item \"") + pszItem + "\" in the menu";
        if (nEscapes > 0)
            return "the menu still stood " + std::to_string(kEventLimit / 1000) +
                   " s after the item was chosen" +
                   (bMouse ? " with a click at " + std::to_string(Middle(rcItem).x) + "," +
                                 std::to_string(Middle(rcItem).y)
                           : std::string());
        if (bMouse && !bHighlighted)
            return "the item at " + std::to_string(Middle(rcItem).x) + "," +
                   std::to_string(Middle(rcItem).y) + " was never highlighted under the pointer";
        return std::string();
    }
};

} // namespace

TEST_F(MenuEscapeClickTest, TheClickAfterAMenuOpenedByKeysAndClosedWithEscapeReachesItsControl)
{
    ASSERT_TRUE(m_manager->IsRunning()) << "openbox and xdotool are needed";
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

namespace {

// How each menu opens in the repeated routes.
enum class EMenuOpening
{
    Letter, // Alt and the title's letter
    F10,    // F10, then Right to the menu
    Mouse,  // a click on the title in the bar
    Popup,  // a right click on the range field: its pop-up menu
};

struct RepeatRoute
{
    const char* pszName;
    EMenuOpening opening;
};

const RepeatRoute kRepeatRoutes[] = {
    {"Alt+T", EMenuOpening::Letter},
    {"F10 and Right to Tools", EMenuOpening::F10},
    {"a click on Tools", EMenuOpening::Mouse},
    {"the range field's pop-up menu", EMenuOpening::Popup},
};

// How Escape and the click after it reach the X server.
enum class EClickWay
{
    AfterClose, // the click once the program has closed the menu
    Together,   // Escape and the click together on the program's own connection, before it handles either
    Xdotool,    // Escape and the click from a second client (xdotool) in one command, the program not running
};

struct ClickWay
{
    const char* pszName;
    EClickWay way;
};

const ClickWay kClickWays[] = {
    {"after the close", EClickWay::AfterClose},
    {"with Escape on the program's connection", EClickWay::Together},
    {"with Escape from xdotool", EClickWay::Xdotool},
};

// Tries per route and way: BRANTEL_MENU_CLICK_TRIES, else a few (a rate of 1 in 100 wants several hundred).
int RepeatTries()
{
    const char* pszTries = std::getenv("BRANTEL_MENU_CLICK_TRIES");
    const int nTries = pszTries ? std::atoi(pszTries) : 0;
    return nTries > 0 ? nTries : 2;
}

// True when the environment variable is unset or empty, or its text is part of the name: a long run of
// one route or way (BRANTEL_MENU_CLICK_ROUTES=pop-up, BRANTEL_MENU_CLICK_WAYS=xdotool).
bool IsChosen(const char* pszVariable, const std::string& strName)
{
    const char* pszPart = std::getenv(pszVariable);
    return !pszPart || !*pszPart || strName.find(pszPart) != std::string::npos;
}

// Presses and releases Escape, moves the pointer to the point of the screen and clicks there, all sent to
// the X server before the program handles any of them: the click comes while the menu still stands.
bool SendEscapeAndClick(const wxPoint& ptScreen, EClickWay way)
{
    if (way == EClickWay::Xdotool)
        return CWindowManager::Run("xdotool key Escape mousemove " + std::to_string(ptScreen.x) + " " +
                                   std::to_string(ptScreen.y) + " click 1") == 0;
    using GetDisplay = void* (*)();
    using GetXDisplay = void* (*)(void* pDisplay);
    using KeysymToKeycode = unsigned char (*)(void* pXDisplay, unsigned long nKeysym);
    using FakeKey = int (*)(void* pXDisplay, unsigned nKeycode, int bPress, unsigned long nDelay);
    static const auto s_pGetDisplay = FindToolkitCall<GetDisplay>("gdk_display_get_default");
    static const auto s_pGetXDisplay = FindToolkitCall<GetXDisplay>("gdk_x11_display_get_xdisplay");
    static const auto s_pKeycode = FindToolkitCall<KeysymToKeycode>("XKeysymToKeycode");
    static const auto s_pFakeKey = FindToolkitCall<FakeKey>("XTestFakeKeyEvent");
    void* pXDisplay = s_pGetDisplay && s_pGetXDisplay ? s_pGetXDisplay(s_pGetDisplay()) : nullptr;
    if (!pXDisplay || !s_pKeycode || !s_pFakeKey)
        return false;
    constexpr unsigned long kEscapeKeysym = 0xff1b;
    const unsigned nEscape = s_pKeycode(pXDisplay, kEscapeKeysym);
    s_pFakeKey(pXDisplay, nEscape, 1, 0);
    s_pFakeKey(pXDisplay, nEscape, 0, 0);
    return SendPointerRequestsAtOnce(&ptScreen, 1);
}

// Where the click goes in the field: on the part the menu covers when it covers one, so that the X server
// finds the menu there while it still stands; else the field's middle.
wxPoint ClickPoint(const wxWindow& field, const wxRect& rcMenu)
{
    const wxRect rcField = field.GetScreenRect().Deflate(3);
    const wxRect rcOver = rcMenu.Intersect(rcField);
    const wxRect& rc = rcOver.IsEmpty() ? rcField : rcOver;
    return wxPoint(rc.x + rc.width / 2, rc.y + rc.height / 2);
}

} // namespace

// Every route that opens a menu (Alt and a letter, F10, a click on the bar, a field's pop-up menu), closed
// with Escape and followed at once by a click into another row's range field, many times over: every click
// takes the focus there and the key typed next lands in that field, never in the field the menu was opened
// from. The click comes once the program has closed the menu, or together with Escape (on the program's
// connection or from another client), while the menu still stands where the click goes.
TEST_F(MenuEscapeClickTest, EveryClickRightAfterAMenuClosedWithEscapeLands)
{
    ASSERT_TRUE(m_manager->IsRunning()) << "openbox and xdotool are needed";
    ASSERT_TRUE(WaitFor([&] { return CWindowManager::FindWindow(m_pFrame) != 0; }, kEventLimit));
    EXPECT_TRUE(CWindowManager::SettledPlaces());
    ASSERT_TRUE(WaitUntilActive(*m_pFrame));
    std::vector<size_t> aShown;
    for (size_t nRow = 0; nRow < 10; ++nRow)
        if (Rows().Range(nRow) && Rows().Range(nRow)->IsShownOnScreen())
            aShown.push_back(nRow);
    ASSERT_GE(aShown.size(), 2u);
    CInputWithBackground* pRest = Rows().Range(aShown[0]);
    CInputWithBackground* pOther = Rows().Range(aShown[1]);
    wxMenuBar* pBar = m_pFrame->GetMenuBar();
    const int nTools = pBar->FindMenu("Tools");
    ASSERT_NE(nTools, wxNOT_FOUND);
    const CSingleClicksOnly singleClicks;
    const int nTries = RepeatTries();

    for (const RepeatRoute& route : kRepeatRoutes)
        for (const ClickWay& way : kClickWays) {
            if (!IsChosen("BRANTEL_MENU_CLICK_ROUTES", route.pszName) ||
                !IsChosen("BRANTEL_MENU_CLICK_WAYS", way.pszName))
                continue;
            SCOPED_TRACE(std::string(route.pszName) + ", the click " + way.pszName);
            int nLanded = 0;
            int nOnMenu = 0;
            for (int nTry = 1; nTry <= nTries; ++nTry) {
                pRest->SetValue(kRestRange);
                pOther->SetValue(kOtherRange);
                ASSERT_TRUE(ClickIntoField(pRest));
                RestMouseAt(pRest, wxPoint(pRest->GetClientSize().x / 2, pRest->GetClientSize().y / 2));
                HandlePendingEvents();
                const CClickLog log;
                const CEventWatch closed({wxEVT_MENU_CLOSE});
                wxMenu* pMenu = nullptr;
                bool bSent = false;
                wxPoint ptClick = Middle(pOther);
                // Escape, with the click when it comes together with it.
                const auto closeMenu = [&] {
                    const wxRect rcMenu = pMenu ? ShownMenuRect(*pMenu) : wxRect();
                    ptClick = ClickPoint(*pOther, rcMenu);
                    nOnMenu += rcMenu.Contains(ptClick) ? 1 : 0;
                    if (way.way == EClickWay::AfterClose)
                        wxUIActionSimulator().Char(WXK_ESCAPE);
                    else
                        bSent = SendEscapeAndClick(ptClick, way.way);
                };
                switch (route.opening) {
                case EMenuOpening::Letter:
                    pMenu = OpenMenu({route.pszName, 't', "Tools"});
                    break;
                case EMenuOpening::F10:
                    pMenu = OpenMenu({route.pszName, 0, "Tools"});
                    break;
                case EMenuOpening::Mouse: {
                    const CEventWatch target({wxEVT_MENU_OPEN}, [&](wxEvent& event) {
                        return static_cast<wxMenuEvent&>(event).GetMenu() == pBar->GetMenu(size_t(nTools));
                    });
                    const wxRect rcTitle = MenuTitleRect(*pBar, nTools);
                    ASSERT_FALSE(rcTitle.IsEmpty());
                    ClickAtOnce(Middle(rcTitle));
                    pMenu = target.Wait() ? pBar->GetMenu(size_t(nTools)) : nullptr;
                    break;
                }
                case EMenuOpening::Popup: {
                    // The menu runs a loop of its own: Escape (and the click with it) goes from inside it,
                    // once it is up.
                    const auto onOpen = [&](wxMenuEvent& event) {
                        event.Skip();
                        pMenu = event.GetMenu();
                        wxTheApp->CallAfter(closeMenu);
                    };
                    Dlg().Bind(wxEVT_MENU_OPEN, onOpen);
                    wxUIActionSimulator().MouseClick(wxMOUSE_BTN_RIGHT);
                    WaitFor([&] { return pMenu && closed.GetCount() > 0; });
                    Dlg().Unbind(wxEVT_MENU_OPEN, onOpen);
                    break;
                }
                }
                ASSERT_NE(pMenu, nullptr) << "try " << nTry << ": the menu did not open";
                if (route.opening != EMenuOpening::Popup)
                    closeMenu();
                ASSERT_TRUE(closed.Wait()) << "try " << nTry << ": the menu did not close";
                if (way.way == EClickWay::AfterClose)
                    ClickAtOnce(ptClick);
                else
                    ASSERT_TRUE(bSent) << "try " << nTry << ": the click was not sent";
                const bool bFocus = WaitFor([&] { return wxWindow::FindFocus() == pOther; }, kEventLimit);
                TypeKeys("K");
                const bool bLanded = bFocus &&
                                     pOther->GetValue().utf8_string() == std::string(kOtherRange) + "K" &&
                                     pRest->GetValue().utf8_string() == kRestRange;
                EXPECT_TRUE(bLanded) << "try " << nTry << ": the click at " << ptClick.x << "," << ptClick.y
                                     << (bFocus ? " took" : " did not take")
                                     << " the focus; the fields hold \"" << pRest->GetValue() << "\" and \""
                                     << pOther->GetValue() << "\"; the program saw:" << log.GetText();
                nLanded += bLanded ? 1 : 0;
            }
            std::printf(
                "click after Escape, %s, %s, the click %s: %d of %d landed (%d of them on the menu)\n",
                ScreenLabel().c_str(), route.pszName, way.pszName, nLanded, nTries, nOnMenu);
            std::fflush(stdout); // seen at once, even when a later route runs out of time
        }
}

// The EV window's node menu (a pop-up window of the program's own that the diagram keeps the keys for),
// opened with Enter on the first node of a new tree and closed with Escape, followed at once by a click on
// the diagram where the menu stood, many times over: every press and its release reach the diagram at the
// click's point, so that it is not left dragging. The point is on empty diagram, where a press opens nothing.
// The click comes in the same ways as above.
TEST_F(MenuEscapeClickTest, EveryClickRightAfterTheEVNodeMenuClosedWithEscapeLands)
{
    const std::string strRoute = "the EV window's node menu";
    if (!IsChosen("BRANTEL_MENU_CLICK_ROUTES", strRoute))
        return;
    ASSERT_TRUE(m_manager->IsRunning()) << "openbox and xdotool are needed";
    CBrantelApp& app = *GetBrantelApp();
    CEVTreeData& tree = *app.m_pEVTreeData;
    m_pEV =
        new CMainFrameEV(nullptr, ApplicationWindowContext(), tree, *app.m_pUndoStackEV, *app.m_pRedoStackEV);
    m_pEV->Show();
    ASSERT_TRUE(WaitUntilActive(*m_pEV));
    // A new heads-up tree: its first node alone, the diagram to its right empty.
    tree.m_bCashGame = 1;
    tree.m_nTableSize = 0;
    for (int nSeat = 0; nSeat < kEVSeats; ++nSeat)
        tree.m_bUsed[nSeat] = nSeat >= kEVSeats - 2;
    AnswerModal([](wxDialog& dialog) { PressButton(&dialog, IDOK); });
    m_pEV->NewTree();
    ASSERT_NE(tree.m_pRoot, nullptr) << "no new tree";
    CChildFormViewEV* pView = m_pEV->GetView();
    ASSERT_EQ(pView->GetKeyNode(), tree.m_pRoot);
    const wxPoint ptRest(pView->GetClientSize().x - 8, pView->GetClientSize().y - 8);
    const CSingleClicksOnly singleClicks;
    const int nTries = RepeatTries();

    for (const ClickWay& way : kClickWays) {
        if (!IsChosen("BRANTEL_MENU_CLICK_WAYS", way.pszName))
            continue;
        SCOPED_TRACE(strRoute + ", the click " + way.pszName);
        int nLanded = 0;
        for (int nTry = 1; nTry <= nTries; ++nTry) {
            ASSERT_TRUE(WaitUntilActive(*m_pEV));
            pView->SetFocus();
            ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == pView; }, kEventLimit));
            RestMouseAt(pView, ptRest);
            HandlePendingEvents();
            PressKey(WXK_RETURN);
            ASSERT_TRUE(
                WaitFor([&] { return pView->GetPopupMenu() && pView->GetPopupMenu()->IsShownOnScreen(); },
                        kEventLimit))
                << "try " << nTry << ": Enter opened no menu";
            const CEVPopupMenu& menu = *pView->GetPopupMenu();
            // The middle of the menu's last row.
            const wxPoint ptClick = Middle(menu.GetRowScreenRect(int(menu.GetEntries().size()) - 1));
            ASSERT_TRUE(pView->GetScreenRect().Contains(ptClick)) << "the menu stands off the diagram";
            const wxPoint ptExpected = pView->ScreenToClient(ptClick);
            const CClickLog log;
            int nDown = 0;
            int nUp = 0;
            wxPoint ptDown;
            const auto onDown = [&](wxMouseEvent& event) {
                event.Skip();
                ++nDown;
                ptDown = event.GetPosition();
            };
            const auto onUp = [&](wxMouseEvent& event) {
                event.Skip();
                ++nUp;
            };
            pView->Bind(wxEVT_LEFT_DOWN, onDown);
            pView->Bind(wxEVT_LEFT_UP, onUp);
            bool bSent = true;
            if (way.way == EClickWay::AfterClose) {
                PressKey(WXK_ESCAPE);
                ASSERT_TRUE(WaitFor([&] { return !pView->GetPopupMenu(); }, kEventLimit))
                    << "try " << nTry << ": the menu did not close";
                ClickAtOnce(ptClick);
            } else {
                bSent = SendEscapeAndClick(ptClick, way.way);
            }
            const bool bClicked = WaitFor([&] { return nDown > 0 && nUp > 0; }, kEventLimit);
            HandlePendingEvents();
            pView->Unbind(wxEVT_LEFT_DOWN, onDown);
            pView->Unbind(wxEVT_LEFT_UP, onUp);
            ASSERT_TRUE(bSent) << "try " << nTry << ": the click was not sent";
            const bool bLanded = bClicked && nDown == 1 && ptDown == ptExpected && !pView->HasCapture() &&
                                 !pView->GetPopupMenu();
            EXPECT_TRUE(bLanded) << "try " << nTry << ": the click at " << ptClick.x << "," << ptClick.y
                                 << " reached the diagram " << nDown << " times down, " << nUp
                                 << " times up, at " << ptDown.x << "," << ptDown.y << " (" << ptExpected.x
                                 << "," << ptExpected.y << " expected)"
                                 << (pView->HasCapture() ? ", the diagram dragging" : "")
                                 << (pView->GetPopupMenu() ? ", a menu open" : "")
                                 << "; the program saw:" << log.GetText();
            nLanded += bLanded ? 1 : 0;
        }
        std::printf("click after Escape, %s, %s, the click %s: %d of %d landed\n", ScreenLabel().c_str(),
                    strRoute.c_str(), way.pszName, nLanded, nTries);
        std::fflush(stdout);
    }
}

namespace {

// An item of the range field's pop-up menu chosen on a field holding the text with a part selected.
struct FieldMenuCase
{
    const char* pszItem;      // the item's label
    const char* pszText;      // the field's text
    long nFrom, nTo;          // the selection before: the caret at nFrom
    const char* pszClipboard; // the clipboard's text before
    const char* pszAfter;     // the field's text after
    long nFromAfter, nToAfter, nCaretAfter;
    const char* pszClipboardAfter;
};

const FieldMenuCase kFieldMenuCases[] = {
    {"Copy", "QQ+,AKs", 0, 3, "", "QQ+,AKs", 0, 3, 0, "QQ+"},
    {"Cut", "QQ+,AKs", 0, 4, "", "AKs", 0, 0, 0, "QQ+,"},
    // The text stays as typed while the menu is open: the field writes it anew ("50:KK+") only once it is
    // left.
    {"Copy with weights in square brackets", "50:AA,KK", 0, 8, "", "50:AA,KK", 0, 8, 0, "[50]AA,KK[/50]"},
    // The pasted text replaces the selection; the caret stands after it (4 + 2).
    {"Paste", "QQ+,AKs", 4, 7, "JJ", "QQ+,JJ", 6, 6, 6, "JJ"},
    // From the caret in the middle: the whole text, 7 characters, the caret at its end.
    {"Select all", "QQ+,AKs", 2, 2, "", "QQ+,AKs", 0, 7, 7, ""},
};

// The field's text and selection as the user sees them.
std::string DescribeField(const CInputWithBackground& field)
{
    long nFrom = 0;
    long nTo = 0;
    field.GetSelection(&nFrom, &nTo);
    return "\"" + field.GetValue().utf8_string() + "\" selected " + std::to_string(nFrom) + ".." +
           std::to_string(nTo) + ", the caret at " + std::to_string(field.GetInsertionPoint());
}

} // namespace

// Every item of the range field's pop-up menu runs on the field when it is chosen, with a click on it (the
// menu stands when the click comes) or with the keys: Cut, Copy and Paste through the clipboard, and Select
// all leaves the whole text selected.
TEST_F(MenuEscapeClickTest, EveryItemOfTheRangeFieldsPopupMenuActsOnTheField)
{
    ASSERT_TRUE(m_manager->IsRunning()) << "openbox and xdotool are needed";
    ASSERT_TRUE(WaitUntilActive(*m_pFrame));
    CInputWithBackground* pField = Rows().Range(0);
    ASSERT_TRUE(ClickIntoField(pField));
    for (const EFieldMenuWay way : {EFieldMenuWay::Mouse, EFieldMenuWay::Keys})
        for (const FieldMenuCase& c : kFieldMenuCases) {
            SCOPED_TRACE(std::string(c.pszItem) +
                         (way == EFieldMenuWay::Mouse ? ", clicked" : ", with the keys"));
            pField->SetValue(c.pszText);
            pField->SetSelection(c.nFrom, c.nTo);
            SetClipboardText(c.pszClipboard);
            RestMouseAt(pField, wxPoint(pField->GetClientSize().x / 2, pField->GetClientSize().y / 2));
            HandlePendingEvents();
            const CClickLog log;
            const std::string strFailure = ChooseFieldMenuItem(c.pszItem, way);
            ASSERT_EQ(strFailure, "") << "; the program saw:" << log.GetText();
            // The menu has closed and the command has run: what the toolkit does after it must leave its
            // result standing.
            SyncWithDisplay();
            HandlePendingEvents();
            EXPECT_TRUE(WaitFor(
                [&] {
                    long nFrom = 0;
                    long nTo = 0;
                    pField->GetSelection(&nFrom, &nTo);
                    return pField->GetValue() == c.pszAfter && nFrom == c.nFromAfter && nTo == c.nToAfter &&
                           pField->GetInsertionPoint() == c.nCaretAfter &&
                           GetClipboardText() == c.pszClipboardAfter;
                },
                kEventLimit))
                << "the field holds " << DescribeField(*pField) << ", the clipboard \"" << GetClipboardText()
                << "\"; the program saw:" << log.GetText();
            EXPECT_EQ(wxWindow::FindFocus(), pField);
        }
}
