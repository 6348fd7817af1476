// Tips over other windows, as a player meets them under a window manager: a tip shown (or waiting for its
// delay) on its tool, then a dialog or window opened over it by a key or a click, its page changed, the
// pointer moved off in steps or its window minimised. No tip may be left on the screen, none of that window
// may open while the pointer rests on its tool under the other window, and the tip comes back on the next
// rest on its tool once the other window has gone.
#include "tests/gui/gallery/GalleryStates.h"
#include "tests/gui/gallery/LayoutCheck.h"
#include "tests/gui/windows/WindowTable.h"

#include "analysis/HeatmapDialog.h"
#include "app/BrantelApp.h"
#include "app/HandHistoryDialog.h"
#include "controls/InputWithBackground.h"
#include "controls/OwnerdrawedColoredButton.h"
#include "controls/OwnerdrawedListCtrl.h"
#include "controls/PPHtmlPanel.h"
#include "ev/ChildFormViewEV.h"
#include "ev/MainFrameEV.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/ToolkitCalls.h"
#include "tests/sharedobjects/model/HandHistoryFixtures.h"
#include "tests/support/ScreenshotSupport.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/UserInput.h"
#include "tests/support/WindowManager.h"
#include "trainers/MathematicsPage.h"

#include <wx/checkbox.h>
#include <wx/notebook.h>
#include <wx/popupwin.h>
#include <wx/uiaction.h>

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// Where a tip shows: a point of its tool (client coordinates).
struct TipSpot
{
    wxWindow* pTool = nullptr;
    wxPoint ptClient;
    bool bToolkitTip = false; // the tool's tip is the toolkit's plain tooltip (else an HTML tip)
};

// True when the toolkit shows one of its own tooltips (a control's plain tip) now.
bool IsToolkitTipShown()
{
    using ListToplevels = void* (*)();
    using FreeList = void (*)(void* pList);
    using TypeName = const char* (*)(unsigned long nType);
    using IsMapped = int (*)(void* pWidget);
    struct List
    {
        void* pData;
        List* pNext;
        List* pPrev;
    };
    static const auto s_pList = FindToolkitCall<ListToplevels>("gtk_window_list_toplevels");
    static const auto s_pFree = FindToolkitCall<FreeList>("g_list_free");
    static const auto s_pTypeName = FindToolkitCall<TypeName>("g_type_name");
    static const auto s_pIsMapped = FindToolkitCall<IsMapped>("gtk_widget_get_mapped");
    if (!s_pList || !s_pFree || !s_pTypeName || !s_pIsMapped)
        return false;
    auto* pList = static_cast<List*>(s_pList());
    bool bShown = false;
    for (const List* p = pList; p; p = p->pNext) {
        // An instance starts with its class, and a class with its type.
        const unsigned long nType = **static_cast<unsigned long**>(p->pData);
        if (std::string(s_pTypeName(nType)) == "GtkTooltipWindow" && s_pIsMapped(p->pData))
            bShown = true;
    }
    s_pFree(pList);
    return bShown;
}

void CollectShownTips(wxWindow* pWindow, std::vector<wxWindow*>& aTips)
{
    for (wxWindow* pChild : pWindow->GetChildren()) {
        if (auto* pPopup = dynamic_cast<wxPopupWindow*>(pChild)) {
            const wxWindowList& inner = pPopup->GetChildren();
            if (pPopup->IsShown() && !inner.empty() && dynamic_cast<CPPHtmlPanel*>(inner.front()))
                aTips.push_back(pPopup);
        }
        CollectShownTips(pChild, aTips);
    }
}

// The titles of the windows whose HTML tips show now, for a failure's message.
std::string DescribeShownTips()
{
    std::string strText;
    for (wxWindow* pWindow : wxTopLevelWindows) {
        std::vector<wxWindow*> aTips;
        CollectShownTips(pWindow, aTips);
        for (wxWindow* pTip : aTips)
            strText += " [tip of \"" + pWindow->GetLabel().ToStdString() + "\" at " +
                       std::to_string(pTip->GetScreenPosition().x) + "," +
                       std::to_string(pTip->GetScreenPosition().y) + "]";
    }
    if (IsToolkitTipShown())
        strText += " [the toolkit's tooltip]";
    return strText;
}

// The tips shown now that belong to the spot's kind: every HTML tip of the program's windows (of the
// window pOf only, when given), or the toolkit's tooltip for a tool with a plain tip (a window over it, as
// the toolkit's file dialog, shows plain tips of its own).
int CountShownTips(const TipSpot& spot, const wxWindow* pOf = nullptr)
{
    if (spot.bToolkitTip)
        return IsToolkitTipShown() ? 1 : 0;
    std::vector<wxWindow*> aTips;
    for (wxWindow* pWindow : wxTopLevelWindows)
        if (!pOf || pWindow == pOf)
            CollectShownTips(pWindow, aTips);
    return int(aTips.size());
}

// Moves the pointer onto the spot from a little beside it and lets it rest there.
void RestOn(const TipSpot& spot)
{
    RestMouseAt(spot.pTool, spot.ptClient - wxPoint(4, 0));
    RestMouseAt(spot.pTool, spot.ptClient);
}

// Puts the pointer on the point of the screen.
void PointAtScreen(const wxPoint& pt)
{
    wxUIActionSimulator().MouseMove(pt);
    HandlePendingEvents();
}

// The shown dialog or frame that was not there before; null when none came.
wxTopLevelWindow* WaitForNewWindow(const std::set<wxWindow*>& before)
{
    wxTopLevelWindow* pFound = nullptr;
    WaitFor([&] { return (pFound = NewWindow(before)) != nullptr; }, kEventLimit);
    return pFound;
}

// The notebook of the window; null when it has none.
wxNotebook* FindNotebook(wxWindow* pWindow)
{
    for (wxWindow* pChild : pWindow->GetChildren()) {
        if (auto* pBook = dynamic_cast<wxNotebook*>(pChild))
            return pBook;
        if (wxNotebook* pBook = FindNotebook(pChild))
            return pBook;
    }
    return nullptr;
}

// A point of the notebook's tab for the page (client coordinates), wxDefaultPosition when none is found.
wxPoint FindTabPoint(wxNotebook* pBook, int nPage)
{
    // The tabs stand above the pages or, on a narrow screen, in a column beside them.
    for (int y = 2; y < pBook->GetClientSize().y; y += 3)
        for (int x = 2; x < pBook->GetClientSize().x; x += 4)
            if (pBook->HitTest(wxPoint(x, y)) == nPage)
                return wxPoint(x + 6, y + 3);
    return wxDefaultPosition;
}

class TipRoutesTest : public CGalleryFixture, public ::testing::WithParamInterface<int>
{
  public:
    // What the route does to the tip's window; it calls fnCovered while the tip's window is covered, its
    // page changed, the pointer gone from its tool or the window minimised, then brings the window back.
    using CoverCheck = std::function<void(bool bRestOnTool)>;
    using Cover = std::function<void(TipRoutesTest& test, wxTopLevelWindow& window, const TipSpot& spot,
                                     const CoverCheck& fnCovered)>;
    struct Route
    {
        std::string strName;
        const char* pszWindow; // an entry of the gallery's tables, "" for the main window
        std::function<TipSpot(TipRoutesTest& test, wxTopLevelWindow&)> fnSpot;
        bool bDue; // the route starts while the tip waits for its delay (not shown yet)
        Cover fnCover;
    };

  protected:
    void TearDown() override
    {
        // The pointer off every tool, so that no tip outlives the test.
        PointAtScreen(wxPoint(1, 1));
        CGalleryFixture::TearDown();
    }

    // A shown row of the main window among MP2 and MP3 (else the first shown), filled with a wide range.
    size_t RangeRow(size_t nWanted)
    {
        for (size_t nRow : {nWanted, size_t(4), size_t(5), size_t(0)})
            if (Rows().Range(nRow) && Rows().Range(nRow)->IsShownOnScreen()) {
                Rows().Range(nRow)->ChangeValue("22+,A2s+,K9s+,Q9s+,J9s+,T9s,A9o+,KTo+");
                Rows().ActiveBox(nRow)->SetValue(true);
                return nRow;
            }
        return 0;
    }
    TipSpot RangeSpot(size_t nWanted)
    {
        wxWindow* pField = Rows().Range(RangeRow(nWanted));
        return {pField, wxPoint(pField->GetClientSize().x / 2, pField->GetClientSize().y / 2)};
    }

    // The check while the route covers the tip: no tip is left; with the pointer rested on the tool (under
    // the other window) no tip of the tip's window opens.
    void CheckCovered(const Route& route, wxTopLevelWindow& window, const TipSpot& spot, bool bRestOnTool,
                      int& nCovered)
    {
        const std::string strStep =
            route.strName + (nCovered > 0 ? " (" + std::to_string(nCovered) + ")" : "");
        ++nCovered;
        EXPECT_TRUE(WaitFor([&] { return CountShownTips(spot) == 0; }, kEventLimit))
            << strStep << ": a tip is left:" << DescribeShownTips();
        HandlePendingEvents();
        SaveScreenshot(
            ("tip-route-" + std::to_string(GetParam() + 1) + "-after" + std::to_string(nCovered) + ".png")
                .c_str());
        if (!bRestOnTool)
            return;
        RestOn(spot);
        // The longest delay of the program's tips is half a second.
        EXPECT_FALSE(WaitFor([&] { return CountShownTips(spot, &window) > 0; }, 2000))
            << strStep << ": a tip opened under the other window:" << DescribeShownTips();
    }

    void RunRoute(const Route& route)
    {
        SCOPED_TRACE(route.strName);
        const auto run = [&](wxTopLevelWindow& window) {
            const TipSpot spot = route.fnSpot(*this, window);
            ASSERT_NE(spot.pTool, nullptr);
            // From off the tool onto it.
            PointAtScreen(spot.pTool->ClientToScreen(wxPoint(0, 0)) - wxPoint(12, 12));
            EXPECT_TRUE(WaitFor([&] { return CountShownTips(spot) == 0; }, kEventLimit));
            RestOn(spot);
            if (!route.bDue) {
                ASSERT_TRUE(WaitFor([&] { return CountShownTips(spot) > 0; }, kEventLimit))
                    << "no tip to start from";
                HandlePendingEvents();
            }
            SaveScreenshot(("tip-route-" + std::to_string(GetParam() + 1) + "-before.png").c_str());
            int nCovered = 0;
            route.fnCover(*this, window, spot, [&](bool bRestOnTool) {
                CheckCovered(route, window, spot, bRestOnTool, nCovered);
            });
            EXPECT_GT(nCovered, 0) << "the route never covered the tip";
            // Back: the window active again, the next rest on the tool shows the tip.
            EXPECT_TRUE(WaitUntilActive(window));
            PointAtScreen(spot.pTool->ClientToScreen(wxPoint(0, 0)) - wxPoint(12, 12));
            RestOn(spot);
            EXPECT_TRUE(WaitFor([&] { return CountShownTips(spot, &window) > 0; }, kEventLimit))
                << "no tip on the next rest";
            HandlePendingEvents();
            SaveScreenshot(("tip-route-" + std::to_string(GetParam() + 1) + "-back.png").c_str());
            PointAtScreen(spot.pTool->ClientToScreen(wxPoint(0, 0)) - wxPoint(12, 12));
        };
        const std::string strWindow = route.pszWindow;
        if (strWindow.empty()) {
            ASSERT_TRUE(WaitUntilActive(*m_pFrame));
            run(*m_pFrame);
            return;
        }
        const GalleryWindow* pGallery = FindGalleryWindow(strWindow);
        ASSERT_NE(pGallery, nullptr) << strWindow;
        EXPECT_TRUE(OpenAndCheck(*pGallery,
                                 [&](wxTopLevelWindow& window) {
                                     if (pGallery->fnState)
                                         pGallery->fnState(window);
                                     ASSERT_TRUE(WaitUntilActive(window));
                                     run(window);
                                 }))
            << strWindow << " did not open";
        CloseOpenedWindows();
    }

    // Opens a modal dialog with fnOpen; fnCovered runs while it stands, then it is closed as a user does:
    // Cancel clicked (Escape for the toolkit's file dialog), which must reach it.
    static void CoverWithDialog(const std::function<void()>& fnOpen,
                                const std::function<void(bool)>& fnCovered,
                                const std::function<void(wxDialog&)>& fnAnswer = {})
    {
        bool bAnswered = false;
        AnswerModalAsUser([&](wxDialog& dialog) {
            fnCovered(true);
            if (fnAnswer) {
                fnAnswer(dialog);
            } else if (wxWindow* pCancel = dialog.FindWindow(IDCANCEL) ? dialog.FindWindow(IDCANCEL)
                                                                       : dialog.FindWindow(wxID_CANCEL)) {
                ClickWindow(pCancel);
                EXPECT_TRUE(WaitFor([&] { return !dialog.IsModal(); }, kEventLimit))
                    << "the click on Cancel did not reach \"" << dialog.GetTitle() << "\"";
            } else {
                EXPECT_TRUE(CancelFileDialog(dialog));
            }
            bAnswered = true;
        });
        fnOpen();
        EXPECT_TRUE(WaitFor([&] { return bAnswered; }, kEventLimit)) << "no dialog opened";
    }

    // Opens a window with fnOpen; fnCovered runs while it stands in front, then it is closed.
    static void CoverWithWindow(const std::function<void()>& fnOpen,
                                const std::function<void(bool)>& fnCovered)
    {
        const std::set<wxWindow*> before = ShownTopLevelWindows();
        fnOpen();
        wxTopLevelWindow* pWindow = WaitForNewWindow(before);
        ASSERT_NE(pWindow, nullptr) << "no window opened";
        EXPECT_TRUE(WaitUntilActive(*pWindow));
        fnCovered(true);
        wxWeakRef<wxTopLevelWindow> pWeak(pWindow);
        pWindow->Close(true);
        EXPECT_TRUE(WaitFor([&] { return !pWeak || !pWeak->IsShown(); }, kEventLimit));
    }

    // A page of the poker mathematics and its help icon.
    static TipSpot HelpIconSpot(wxTopLevelWindow& window, int nIcon)
    {
        wxNotebook* pBook = FindNotebook(&window);
        if (!pBook)
            return {};
        pBook->SetSelection(0);
        HandlePendingEvents();
        wxWindow* pIcon = pBook->GetPage(0)->FindWindow(nIcon);
        if (!pIcon)
            return {};
        return {pIcon, wxPoint(pIcon->GetClientSize().x / 2, pIcon->GetClientSize().y / 2)};
    }

    std::string WriteHands()
    {
        const std::string strPath = JoinPath(CTestEnvironment::MakeScratchFolder("tip-hands"), "hands.txt");
        EXPECT_TRUE(WriteFileAtomic(strPath, std::string(kStarsCashHand) + "\n" + k888CashHand));
        return strPath;
    }

  public:
    static const std::vector<Route>& Routes()
    {
        static const std::vector<Route> s_routes = {
            {"range tip, Settings by Ctrl+S", "",
             [](TipRoutesTest& test, wxTopLevelWindow&) { return test.RangeSpot(4); }, false,
             [](TipRoutesTest&, wxTopLevelWindow&, const TipSpot&, const CoverCheck& fnCovered) {
                 CoverWithDialog([] { PressKey('S', wxMOD_CONTROL); }, fnCovered);
             }},
            {"range tip waiting, colour themes from the Options menu by keys", "",
             [](TipRoutesTest& test, wxTopLevelWindow&) { return test.RangeSpot(4); }, true,
             [](TipRoutesTest&, wxTopLevelWindow&, const TipSpot&, const CoverCheck& fnCovered) {
                 CoverWithDialog(
                     [] {
                         wxUIActionSimulator simulator;
                         simulator.Char('o', wxMOD_ALT);
                         simulator.Char('c');
                     },
                     fnCovered);
             }},
            {"range tip, flop filter by a click", "",
             [](TipRoutesTest& test, wxTopLevelWindow&) { return test.RangeSpot(4); }, false,
             [](TipRoutesTest& test, wxTopLevelWindow&, const TipSpot&, const CoverCheck& fnCovered) {
                 // The filter's box ticked with a click (which enables its button), then the button clicked.
                 if (!test.BoardEntry().FlopFilterBox()->GetValue())
                     ClickWindow(test.BoardEntry().FlopFilterBox());
                 EXPECT_TRUE(
                     WaitFor([&] { return test.BoardEntry().FlopFilterButton()->IsEnabled(); }, kEventLimit));
                 CoverWithDialog([&] { ClickWindow(test.BoardEntry().FlopFilterButton()); }, fnCovered);
             }},
            {"range tip, History by Ctrl+H", "",
             [](TipRoutesTest& test, wxTopLevelWindow&) { return test.RangeSpot(5); }, false,
             [](TipRoutesTest&, wxTopLevelWindow&, const TipSpot&, const CoverCheck& fnCovered) {
                 CoverWithWindow([] { PressKey('H', wxMOD_CONTROL); }, fnCovered);
             }},
            {"heat map cell tip, Save by the keyboard", "HeatmapCalculated",
             [](TipRoutesTest&, wxTopLevelWindow& window) {
                 auto* pHeatmap = dynamic_cast<CHeatmapDialog*>(&window);
                 wxWindow* pCell = pHeatmap ? pHeatmap->GetCell(0, 0) : nullptr;
                 return TipSpot{pCell,
                                pCell ? wxPoint(pCell->GetClientSize().x / 2, pCell->GetClientSize().y / 2)
                                      : wxPoint()};
             },
             false,
             [](TipRoutesTest&, wxTopLevelWindow& window, const TipSpot&, const CoverCheck& fnCovered) {
                 // Save takes the keyboard focus (its mnemonic is shared with Start) and Space presses it.
                 CoverWithDialog(
                     [&] {
                         window.FindWindow(IDC_HM_SAVE)->SetFocus();
                         HandlePendingEvents();
                         PressKey(WXK_SPACE);
                     },
                     fnCovered);
             }},
            {"heat map Save tip, Save clicked", "HeatmapCalculated",
             [](TipRoutesTest&, wxTopLevelWindow& window) {
                 wxWindow* pSave = window.FindWindow(IDC_HM_SAVE);
                 return TipSpot{pSave,
                                pSave ? wxPoint(pSave->GetClientSize().x / 2, pSave->GetClientSize().y / 2)
                                      : wxPoint(),
                                true};
             },
             false,
             [](TipRoutesTest&, wxTopLevelWindow&, const TipSpot& spot, const CoverCheck& fnCovered) {
                 CoverWithDialog([&] { ClickWindow(spot.pTool); }, fnCovered);
             }},
            {"EV diagram range tip, Import hand history by keys", "EVWindowTree",
             [](TipRoutesTest&, wxTopLevelWindow& window) {
                 auto* pEV = dynamic_cast<CMainFrameEV*>(&window);
                 const CEVTreeNode* pRoot = GetBrantelApp()->m_pEVTreeData->m_pRoot;
                 if (!pEV || !pRoot)
                     return TipSpot{};
                 const wxRect rc = pEV->GetView()->GetRangeLineRect(*pRoot, 0);
                 const wxPoint pt = pEV->GetView()->ScreenToClient(
                     pEV->GetView()->DiagramToScreen(rc.GetTopLeft() + wxPoint(4, 3)));
                 return TipSpot{pEV->GetView(), pt};
             },
             false,
             [](TipRoutesTest& test, wxTopLevelWindow&, const TipSpot&, const CoverCheck& fnCovered) {
                 const std::set<wxWindow*> before = ShownTopLevelWindows();
                 CoverWithDialog(
                     [] {
                         wxUIActionSimulator simulator;
                         simulator.Char('f', wxMOD_ALT);
                         simulator.Char('i');
                     },
                     fnCovered,
                     [&](wxDialog& dialog) {
                         // The path typed into the dialog's location field.
                         wxUIActionSimulator simulator;
                         simulator.Char('l', wxMOD_CONTROL);
                         for (const wxUniChar c : wxString(test.m_strHands))
                             SendCharKeys(simulator, c);
                         simulator.Char(WXK_RETURN);
                         EXPECT_TRUE(WaitFor([&] { return !dialog.IsModal(); }, kEventLimit));
                     });
                 // The hand list over the diagram.
                 wxTopLevelWindow* pList = WaitForNewWindow(before);
                 ASSERT_NE(pList, nullptr) << "no hand list";
                 EXPECT_TRUE(WaitUntilActive(*pList));
                 fnCovered(true);
                 pList->Close(true);
                 HandlePendingEvents();
             }},
            {"poker mathematics help tip, the pointer off in steps", "PokerMathematics",
             [](TipRoutesTest&, wxTopLevelWindow& window) { return HelpIconSpot(window, IDC_MATH_HELP1); },
             false,
             [](TipRoutesTest&, wxTopLevelWindow&, const TipSpot& spot, const CoverCheck& fnCovered) {
                 // Down and left over the page, 30 ms a step as a hand moves it.
                 const wxPoint ptFrom = spot.pTool->ClientToScreen(spot.ptClient);
                 wxUIActionSimulator simulator;
                 for (int i = 1; i <= 12; ++i) {
                     simulator.MouseMove(ptFrom.x - 4 * i, ptFrom.y + 6 * i);
                     RunEventsFor(30);
                 }
                 fnCovered(false);
             }},
            {"poker mathematics Example tip, next page by Ctrl+PageDown", "PokerMathematics",
             [](TipRoutesTest&, wxTopLevelWindow& window) { return HelpIconSpot(window, IDC_MATH_HELP2); },
             false,
             [](TipRoutesTest&, wxTopLevelWindow& window, const TipSpot&, const CoverCheck& fnCovered) {
                 wxNotebook* pBook = FindNotebook(&window);
                 PressKey(WXK_PAGEDOWN, wxMOD_CONTROL);
                 EXPECT_TRUE(WaitFor([&] { return pBook->GetSelection() == 1; }, kEventLimit));
                 // The pointer stays where it was: over the other page, whose own icons have their own tips.
                 fnCovered(false);
                 pBook->SetSelection(0);
                 HandlePendingEvents();
             }},
            {"poker mathematics Example tip, next page clicked", "PokerMathematics",
             [](TipRoutesTest&, wxTopLevelWindow& window) { return HelpIconSpot(window, IDC_MATH_HELP2); },
             false,
             [](TipRoutesTest&, wxTopLevelWindow& window, const TipSpot&, const CoverCheck& fnCovered) {
                 wxNotebook* pBook = FindNotebook(&window);
                 const wxPoint ptTab = FindTabPoint(pBook, 2);
                 ASSERT_NE(ptTab, wxDefaultPosition) << "no tab to click";
                 ClickWindow(pBook, wxMOUSE_BTN_LEFT, ptTab);
                 EXPECT_TRUE(WaitFor([&] { return pBook->GetSelection() == 2; }, kEventLimit));
                 // The pointer stays where it was: over the other page, whose own icons have their own tips.
                 fnCovered(false);
                 ClickWindow(pBook, wxMOUSE_BTN_LEFT, FindTabPoint(pBook, 0));
                 EXPECT_TRUE(WaitFor([&] { return pBook->GetSelection() == 0; }, kEventLimit));
             }},
            {"hand-list tip, list minimised", "HandHistoryHands",
             [](TipRoutesTest&, wxTopLevelWindow& window) {
                 auto* pDialog = dynamic_cast<CHandHistoryDialog*>(&window);
                 if (!pDialog)
                     return TipSpot{};
                 COwnerdrawedListCtrl* pList = pDialog->GetList();
                 return TipSpot{pList->GetRowsWindow(),
                                wxPoint(pList->GetColumnStrip(6).x + 10, pList->GetItemRect(0).y + 6)};
             },
             false,
             [](TipRoutesTest&, wxTopLevelWindow& window, const TipSpot&, const CoverCheck& fnCovered) {
                 const unsigned long nWindow = CWindowManager::FindWindow(&window);
                 ASSERT_TRUE(CWindowManager::Minimise(nWindow));
                 EXPECT_TRUE(WaitFor([&] { return window.IsIconized(); }, kEventLimit));
                 fnCovered(false);
                 EXPECT_TRUE(CWindowManager::Activate(nWindow));
                 EXPECT_TRUE(WaitFor([&] { return !window.IsIconized(); }, kEventLimit));
             }},
        };
        return s_routes;
    }

    std::string m_strHands;
};

TEST_P(TipRoutesTest, NoTipOutlivesItsToolAndTheNextRestBringsItBack)
{
    const CWindowManager manager;
    ASSERT_TRUE(manager.IsRunning()) << "openbox and xdotool are needed";
    WaitFor([&] { return CWindowManager::IsFramed(m_pFrame); }, kEventLimit);
    HandlePendingEvents();
    m_strHands = WriteHands();
    RunRoute(Routes()[size_t(GetParam())]);
}

INSTANTIATE_TEST_SUITE_P(Routes, TipRoutesTest, ::testing::Range(0, int(TipRoutesTest::Routes().size())),
                         [](const ::testing::TestParamInfo<int>& info) {
                             std::string strName;
                             for (const char c : TipRoutesTest::Routes()[size_t(info.param)].strName)
                                 if (std::isalnum(static_cast<unsigned char>(c)))
                                     strName += c;
                             return strName;
                         });

} // namespace
