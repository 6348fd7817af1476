// Crowded pages as a user meets them under a window manager on the test's screen: every control of the
// hand-range window's grouping page can be brought into view and used, the tab arrows of its notebooks page
// through them, and the equity graph's lists draw a combination's weight beside its hand, never over it.
// Pictures of each are kept (BRANTEL_SHOT_DIR).
#include "tests/gui/gallery/LayoutCheck.h"
#include "tests/gui/windows/WindowTable.h"
#include "tests/support/UserInput.h"
#include "tests/support/WindowManager.h"
#include "tests/support/WindowShot.h"

#include "app/MainRowWindows.h"
#include "app/EquityGraphDialog.h"
#include "controls/OwnerdrawedGraph.h"
#include "controls/OwnerdrawedListCtrl.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/FocusKeeper.h"
#include "platform/ui/ToolkitCalls.h"
#include "rangeeditor/HandRangeDialogIds.h"

#include <wx/bookctrl.h>
#include <wx/checkbox.h>
#include <wx/combo.h>
#include <wx/display.h>
#include <wx/scrolwin.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

namespace {

std::string ScreenName()
{
    const wxSize size = wxGetDisplaySize();
    return std::to_string(size.x) + "x" + std::to_string(size.y);
}

std::string RectText(const wxRect& rc)
{
    return std::to_string(rc.width) + "x" + std::to_string(rc.height) + "+" + std::to_string(rc.x) + "+" +
           std::to_string(rc.y);
}

// The part of the window's screen rectangle that each of its parents up to the top-level window shows.
wxRect VisibleScreenRect(wxWindow* pWindow)
{
    wxRect rc = pWindow->GetScreenRect();
    for (wxWindow* pParent = pWindow->GetParent(); pParent; pParent = pParent->GetParent()) {
        rc.Intersect(
            wxRect(pParent->GetScreenPosition() + pParent->GetClientAreaOrigin(), pParent->GetClientSize()));
        if (pParent->IsTopLevel())
            break;
    }
    return rc;
}

// Scrolls the scrolled page holding the control so that the control stands in view, as the page's scroll
// bar does.
void ScrollIntoView(wxWindow* pControl)
{
    for (wxWindow* pParent = pControl->GetParent(); pParent && !pParent->IsTopLevel();
         pParent = pParent->GetParent())
        if (auto* pScrolled = dynamic_cast<wxScrolled<wxPanel>*>(pParent)) {
            int nRateX = 0, nRateY = 0;
            pScrolled->GetScrollPixelsPerUnit(&nRateX, &nRateY);
            if (nRateY <= 0)
                return;
            const wxPoint ptVirtual =
                pScrolled->CalcUnscrolledPosition(pScrolled->ScreenToClient(pControl->GetScreenPosition()));
            const int nVisible = pScrolled->GetClientSize().y;
            const int nWanted = ptVirtual.y + pControl->GetSize().y - nVisible;
            int nX = 0, nY = 0;
            pScrolled->GetViewStart(&nX, &nY);
            const int nTop = pControl->GetScreenPosition().y;
            if (ptVirtual.y < nY * nRateY)
                pScrolled->Scroll(-1, ptVirtual.y / nRateY);
            else if (nWanted > nY * nRateY)
                pScrolled->Scroll(-1, (nWanted + nRateY - 1) / nRateY);
            // The control moves on the screen by as much as the page scrolled.
            int nNewY = nY;
            pScrolled->GetViewStart(&nX, &nNewY);
            const int nExpectedTop = nTop - (nNewY - nY) * nRateY;
            WaitFor([&] { return pControl->GetScreenPosition().y == nExpectedTop; }, kEventLimit);
            HandlePendingEvents();
            return;
        }
}

// True where the notebook is too narrow for its tabs: some tab is scrolled out of the strip, and arrows at
// the strip's ends page through it.
bool HasScrolledTabs(wxBookCtrlBase* pBook)
{
    using GetPage = void* (*)(void* pNotebook, int nPage);
    using GetTab = void* (*)(void* pNotebook, void* pPage);
    using GetChildVisible = int (*)(void* pWidget);
    static const auto s_pGetPage = FindToolkitCall<GetPage>("gtk_notebook_get_nth_page");
    static const auto s_pGetTab = FindToolkitCall<GetTab>("gtk_notebook_get_tab_label");
    static const auto s_pGetChildVisible = FindToolkitCall<GetChildVisible>("gtk_widget_get_child_visible");
    if (!s_pGetPage || !s_pGetTab || !s_pGetChildVisible || !pBook->GetHandle())
        return false;
    for (int n = 0; n < int(pBook->GetPageCount()); ++n) {
        void* pPage = s_pGetPage(pBook->GetHandle(), n);
        void* pTab = pPage ? s_pGetTab(pBook->GetHandle(), pPage) : nullptr;
        if (pTab && !s_pGetChildVisible(pTab))
            return true;
    }
    return false;
}

// The least size the toolkit gives the control (its size request); (0, 0) where it cannot be read.
wxSize LeastSize(wxWindow* pControl)
{
    using GetPreferred = void (*)(void* pWidget, int* pMinimum, int* pNatural);
    static const auto s_pGetWidth = FindToolkitCall<GetPreferred>("gtk_widget_get_preferred_width");
    static const auto s_pGetHeight = FindToolkitCall<GetPreferred>("gtk_widget_get_preferred_height");
    wxSize size;
    int nNatural = 0;
    if (s_pGetWidth && s_pGetHeight && pControl->GetHandle()) {
        s_pGetWidth(pControl->GetHandle(), &size.x, &nNatural);
        s_pGetHeight(pControl->GetHandle(), &size.y, &nNatural);
    }
    return size;
}

// Every check box shown in the window is at least as large as the toolkit needs it, which gives a critical
// message when it lays one out smaller.
void ExpectCheckBoxesWhole(wxWindow* pWindow)
{
    for (wxWindow* pChild : pWindow->GetChildren()) {
        if (dynamic_cast<wxCheckBox*>(pChild) && pChild->IsShownOnScreen()) {
            const wxSize least = LeastSize(pChild);
            EXPECT_TRUE(pChild->GetSize().x >= least.x && pChild->GetSize().y >= least.y)
                << "\"" << pChild->GetLabel().utf8_string() << "\" is " << pChild->GetSize().x << "x"
                << pChild->GetSize().y << ", needs " << least.x << "x" << least.y;
        }
        ExpectCheckBoxesWhole(pChild);
    }
}

class CrowdedPagesTest : public CGalleryFixture
{
  protected:
    // Opens the modeless window of the gallery entry and waits for it to stand in its frame.
    wxTopLevelWindow* OpenFramed(const GalleryWindow& gallery)
    {
        wxTopLevelWindow* pWindow = OpenModeless(gallery);
        if (pWindow) {
            WaitFor([&] { return CWindowManager::IsFramed(pWindow) && !IsAwaitingFrame(pWindow); }, 25000);
            CWindowManager::SettledPlaces();
        }
        return pWindow;
    }

    // Opens the range window and returns its upper notebook (null where either is missing).
    wxBookCtrlBase* OpenRangeWindowTabs()
    {
        wxTopLevelWindow* pWindow = OpenFramed(GalleryEntry("HandRange"));
        return pWindow ? dynamic_cast<wxBookCtrlBase*>(pWindow->FindWindow(IDC_HR_TAB_HANDRANGE)) : nullptr;
    }
};

// The grouping page's controls are each brought into view by the page's scroll bar and then stand whole
// in the window, the topmost control at their centre, so a click reaches them.
TEST_F(CrowdedPagesTest, EveryGroupingControlCanBeScrolledIntoViewAndClicked)
{
    const CWindowManager manager;
    ASSERT_TRUE(manager.IsRunning()) << "openbox and xdotool are needed";
    wxBookCtrlBase* pTabs = OpenRangeWindowTabs();
    ASSERT_NE(pTabs, nullptr);
    auto* pWindow = static_cast<wxTopLevelWindow*>(wxGetTopLevelParent(pTabs));
    pTabs->SetSelection(2);
    ASSERT_TRUE(WaitFor([&] { return pTabs->GetPage(2)->IsShownOnScreen(); }, kEventLimit));
    HandlePendingEvents();
    wxString strTitle = pTabs->GetPageText(2); // on two lines where the tabs are narrow
    strTitle.Replace("\n", " ");
    ASSERT_EQ(strTitle, "Grouping options");
    SaveWindowShot(pWindow, ("GroupingOptions-" + ScreenName()).c_str());

    // A picked group shows its edit buttons.
    wxWindow* pGroup1 = pWindow->FindWindow(IDC_HR_GROUP_FIRST + 1);
    ASSERT_NE(pGroup1, nullptr);
    ScrollIntoView(pGroup1);
    ClickWindow(pGroup1);
    ASSERT_TRUE(WaitFor([&] { return pWindow->FindWindow(IDC_HR_EDIT_GROUP_NAME)->IsShown(); }, kEventLimit));

    const wxRect rcWork = wxDisplay(0u).GetClientArea();
    struct Control
    {
        int nId;
        const char* pszName;
    };
    const Control aControls[] = {
        {IDC_HR_GROUP_FIRST, "entire range"},        {IDC_HR_GROUP_FIRST + 4, "group 4"},
        {IDC_HR_GROUP_FIRST + 16, "group 16"},       {IDC_HR_PARENT_GROUP, "Parent group"},
        {IDC_HR_EDIT_GROUP_NAME, "Edit group name"}, {IDC_HR_EDIT_GROUP_COLOR, "Edit group color"},
        {IDC_HR_DELETE_GROUP, "Delete group"},       {IDC_HR_SELECT_REMAINDER, "Select remainder"},
        {IDC_HR_STATISTICS, "group statistics"}};
    for (const Control& control : aControls) {
        SCOPED_TRACE(control.pszName);
        wxWindow* pControl = pWindow->FindWindow(control.nId);
        ASSERT_NE(pControl, nullptr);
        ASSERT_TRUE(pControl->IsShownOnScreen());
        ScrollIntoView(pControl);
        const wxRect rcControl = pControl->GetScreenRect();
        const wxRect rcVisible = VisibleScreenRect(pControl);
        // The statistics field may be cut by the page's end as long as lines of it show.
        if (control.nId == IDC_HR_STATISTICS)
            EXPECT_GE(rcVisible.height, 2 * pControl->GetCharHeight()) << RectText(rcVisible);
        else
            EXPECT_EQ(rcVisible, rcControl)
                << "shows " << RectText(rcVisible) << " of " << RectText(rcControl);
        EXPECT_TRUE(rcWork.Contains(rcVisible)) << RectText(rcVisible) << " outside " << RectText(rcWork);
        const wxPoint ptCentre(rcVisible.x + rcVisible.width / 2, rcVisible.y + rcVisible.height / 2);
        wxWindow* pAtCentre = wxFindWindowAtPoint(ptCentre);
        bool bReached = false;
        for (wxWindow* p = pAtCentre; p && !bReached; p = p->GetParent())
            bReached = p == pControl;
        EXPECT_TRUE(bReached) << "covered by "
                              << (pAtCentre ? pAtCentre->GetClassInfo()->GetClassName() : L"") << " "
                              << (pAtCentre ? pAtCentre->GetId() : 0);
    }
    SaveWindowShot(pWindow, ("GroupingOptions-scrolled-" + ScreenName()).c_str());
}

// The arrows of a notebook too narrow for its tabs page through it to the last page and back, each page
// drawn whole: a page's first drawing had the toolkit draw the tab just scrolled into view before giving it a
// size, and a warning about a negative size fails the test.
TEST_F(CrowdedPagesTest, TabArrowsPageThroughTheRangeWindowsNotebooks)
{
    const CWindowManager manager;
    ASSERT_TRUE(manager.IsRunning()) << "openbox and xdotool are needed";
    wxTopLevelWindow* pWindow = OpenFramed(GalleryEntry("HandRange"));
    ASSERT_NE(pWindow, nullptr);
    int nScrolled = 0;
    for (const int nId : {IDC_HR_TAB_HANDRANGE, IDC_HR_TAB_SELECTION}) {
        SCOPED_TRACE(nId);
        auto* pBook = dynamic_cast<wxBookCtrlBase*>(pWindow->FindWindow(nId));
        ASSERT_NE(pBook, nullptr);
        // The lower notebook shows with the grouping page.
        if (nId == IDC_HR_TAB_SELECTION) {
            dynamic_cast<wxBookCtrlBase*>(pWindow->FindWindow(IDC_HR_TAB_HANDRANGE))->SetSelection(2);
            ASSERT_TRUE(WaitFor([&] { return pBook->IsShownOnScreen(); }, kEventLimit));
        }
        pBook->SetSelection(0);
        ASSERT_TRUE(WaitFor([&] { return pBook->GetPage(0)->IsShownOnScreen(); }, kEventLimit));
        HandlePendingEvents();
        if (!HasScrolledTabs(pBook))
            continue;
        ++nScrolled;
        // The arrows stand at the ends of the tab strip, above the pages.
        const int nStrip = pBook->GetPage(0)->GetScreenPosition().y - pBook->GetScreenPosition().y;
        const int nPages = int(pBook->GetPageCount());
        const auto clickArrow = [&](bool bRight, int nExpected) {
            ClickWindow(pBook, wxMOUSE_BTN_LEFT,
                        wxPoint(bRight ? pBook->GetSize().x - nStrip / 3 : nStrip / 3, nStrip / 2));
            EXPECT_TRUE(WaitFor([&] { return pBook->GetSelection() == nExpected; }, kEventLimit))
                << (bRight ? "right" : "left") << " arrow left page " << pBook->GetSelection();
            EXPECT_TRUE(
                WaitFor([&] { return pBook->GetPage(size_t(nExpected))->IsShownOnScreen(); }, kEventLimit));
            HandlePendingEvents();
        };
        for (int nPage = 1; nPage < nPages; ++nPage)
            clickArrow(true, nPage);
        SaveWindowShot(pWindow, ("TabArrows-" + std::to_string(nId) + "-" + ScreenName()).c_str());
        for (int nPage = nPages - 2; nPage >= 0; --nPage)
            clickArrow(false, nPage);
    }
    // On the small screen at the usual text the upper notebook's titles take two lines and fit; the lower
    // notebook has no room for its tabs.
    const char* pszScale = std::getenv("GDK_DPI_SCALE");
    if (wxGetDisplaySize().x <= 1024 && !(pszScale && *pszScale)) {
        EXPECT_EQ(nScrolled, 1);
    }
}

// The upper notebook of the range window shows all its tab titles at once on every screen, on two or three
// lines where the room beside the matrix is narrow: none of them is scrolled out of the tab strip. Each
// page's check boxes stand whole.
TEST_F(CrowdedPagesTest, RangeWindowShowsEveryUpperTabAtOnce)
{
    const CWindowManager manager;
    ASSERT_TRUE(manager.IsRunning()) << "openbox and xdotool are needed";
    wxBookCtrlBase* pBook = OpenRangeWindowTabs();
    ASSERT_NE(pBook, nullptr);
    for (size_t nPage = 0; nPage < pBook->GetPageCount(); ++nPage) {
        SCOPED_TRACE(nPage);
        pBook->SetSelection(nPage);
        ASSERT_TRUE(WaitFor([&] { return pBook->GetPage(nPage)->IsShownOnScreen(); }, kEventLimit));
        HandlePendingEvents();
        EXPECT_FALSE(HasScrolledTabs(pBook)) << "the tab strip scrolls on " << ScreenName();
        ExpectCheckBoxesWhole(pBook->GetPage(nPage));
        SaveWindowShot(wxGetTopLevelParent(pBook),
                       ("UpperTabs-" + std::to_string(nPage) + "-" + ScreenName()).c_str());
    }
}

// Rows of a weighted range draw the weight ("50: ") left of the hand, as text and as card pictures.
TEST_F(CrowdedPagesTest, EquityGraphListsDrawTheWeightBesideTheHand)
{
    const CWindowManager manager;
    ASSERT_TRUE(manager.IsRunning()) << "openbox and xdotool are needed";
    Rows().Range(0)->ChangeValue("50: QQ,100: AKs");
    Rows().Range(1)->ChangeValue("75: JJ+");
    BoardEntry().Flop()->ChangeValue("7s8h2d");
    HandlePendingEvents();
    bool bDone = false;
    AnswerModal([&](wxDialog& dialog) {
        auto* pGraph = dynamic_cast<CEquityGraphDialog*>(&dialog);
        if (!pGraph) {
            ADD_FAILURE() << "no equity graph";
            dialog.EndModal(IDCANCEL);
            bDone = true;
            return;
        }
        WaitFor([&] { return CWindowManager::IsFramed(&dialog) && !IsAwaitingFrame(&dialog); }, 25000);
        CWindowManager::SettledPlaces();
        ClickWindow(dialog.FindWindow(IDC_EG_CALCULATE));
        WaitFor([&] { return !pGraph->GetGraph()->m_aCombos1.empty(); }, 60000);
        COwnerdrawedListCtrl* pList = pGraph->GetHeroList();
        EXPECT_GT(pList->GetItemCount(), 0);
        auto* pAsText = dynamic_cast<wxCheckBox*>(dialog.FindWindow(IDC_EG_CARDS_AS_TEXT));
        for (const bool bAsText : {false, true}) {
            SCOPED_TRACE(bAsText ? "cards as text" : "card pictures");
            if (pAsText->GetValue() != bAsText)
                ClickWindow(pAsText);
            WaitFor([&] { return pAsText->GetValue() == bAsText; }, kEventLimit);
            HandlePendingEvents();
            SaveWindowShot(
                &dialog,
                (std::string("EquityGraphWeights-") + (bAsText ? "text-" : "cards-") + ScreenName()).c_str());
            const wxRect rcRow = pList->GetItemRect(0);
            const auto items = RecordDrawing(pList->GetFont(), wxSize(rcRow.width, rcRow.height),
                                             [&](wxDC& dc, const wxRect& rc) { pList->DrawItem(dc, 0, rc); });
            bool bWeight = false;
            int nPictures = 0;
            for (size_t i = 0; i < items.size(); ++i) {
                nPictures += items[i].strText.empty() ? 1 : 0;
                bWeight = bWeight || items[i].strText.rfind("50:", 0) == 0 ||
                          items[i].strText.rfind("100:", 0) == 0;
                for (size_t j = i + 1; j < items.size(); ++j)
                    EXPECT_FALSE(items[i].rc.Intersects(items[j].rc))
                        << "\"" << items[i].strText << "\" " << RectText(items[i].rc) << " over \""
                        << items[j].strText << "\" " << RectText(items[j].rc);
            }
            EXPECT_TRUE(bWeight) << pList->GetItemText(0, 1);
            // The hand's two cards, as pictures unless asked for as text.
            EXPECT_EQ(nPictures, bAsText ? 0 : 2) << pList->GetItemText(0, 1);
        }
        dialog.EndModal(IDCANCEL);
        bDone = true;
    });
    Dlg().RowWindows().OnEquityGraphRow(0);
    EXPECT_TRUE(WaitFor([&] { return bDone; }, 120000));
}

} // namespace

// The "Equity / Range %" page scrolls up and down beside its bar: the buttons at its right edge stand whole
// inside the part of the page in view, clear of the bar. First shown in the active window, the page takes
// the focus before it has its size: it opens at its top, every check box at its whole size.
TEST_F(CrowdedPagesTest, EquityPageKeepsItsButtonsClearOfItsBar)
{
    const CWindowManager manager;
    ASSERT_TRUE(manager.IsRunning()) << "openbox and xdotool are needed";
    wxTopLevelWindow* pWindow = OpenFramed(GalleryEntry("HandRange"));
    ASSERT_NE(pWindow, nullptr);
    ASSERT_TRUE(WaitUntilActive(*pWindow));
    dynamic_cast<wxBookCtrlBase*>(pWindow->FindWindow(IDC_HR_TAB_HANDRANGE))->SetSelection(2);
    auto* pBook = dynamic_cast<wxBookCtrlBase*>(pWindow->FindWindow(IDC_HR_TAB_SELECTION));
    ASSERT_NE(pBook, nullptr);
    size_t nPage = 0;
    while (nPage < pBook->GetPageCount() && pBook->GetPageText(nPage) != "Equity / Range %")
        ++nPage;
    ASSERT_LT(nPage, pBook->GetPageCount());
    wxWindow* pPage = pBook->GetPage(nPage);
    // Drawn, the page has its size.
    const CEventWatch painted({wxEVT_PAINT}, [&](wxEvent& event) { return event.GetEventObject() == pPage; });
    pBook->SetSelection(nPage);
    ASSERT_TRUE(painted.Wait()) << "the page was never drawn";
    HandlePendingEvents();
    const wxRect rcView(pPage->GetClientSize());
    for (const int nId : {IDC_HR_HEATMAP, IDC_HR_EQUITY_GRAPH}) {
        wxWindow* pButton = pPage->FindWindow(nId);
        ASSERT_NE(pButton, nullptr);
        SCOPED_TRACE(pButton->GetLabel().utf8_string());
        EXPECT_LE(pButton->GetRect().GetRight(), rcView.GetRight())
            << "the page's view is " << rcView.width << " wide beside its bar";
    }
    auto* pScrolled = dynamic_cast<wxScrolled<wxPanel>*>(pPage);
    ASSERT_NE(pScrolled, nullptr);
    EXPECT_EQ(pScrolled->GetViewStart().y, 0) << "the page opened scrolled";
    EXPECT_EQ(pPage->FindWindow(IDC_HR_OTHER_RANGES_LABEL)->GetPosition().y, 4);
    ExpectCheckBoxesWhole(pWindow);
    SaveWindowShot(pWindow, ("EquityPage-" + ScreenName()).c_str());
}

// Tab and Shift+Tab through every page of the range window that holds more than it shows: the control that
// takes the focus stands whole in the part of the page in view (or fills it, where it is taller), the page
// scrolling to it.
TEST_F(CrowdedPagesTest, TabBringsTheFocusedControlOfAScrolledPageIntoView)
{
    const CWindowManager manager;
    ASSERT_TRUE(manager.IsRunning()) << "openbox and xdotool are needed";
    wxTopLevelWindow* pWindow = OpenFramed(GalleryEntry("HandRange"));
    ASSERT_NE(pWindow, nullptr);
    ASSERT_TRUE(WaitUntilActive(*pWindow));
    auto* pUpper = dynamic_cast<wxBookCtrlBase*>(pWindow->FindWindow(IDC_HR_TAB_HANDRANGE));
    auto* pLower = dynamic_cast<wxBookCtrlBase*>(pWindow->FindWindow(IDC_HR_TAB_SELECTION));
    ASSERT_TRUE(pUpper && pLower);
    // The lower notebook shows beside the grouping page.
    pUpper->SetSelection(2);
    ASSERT_TRUE(WaitFor([&] { return pLower->IsShownOnScreen(); }, kEventLimit));
    const auto isInside = [](wxWindow* pControl, wxWindow* pPage) {
        for (wxWindow* p = pControl; p; p = p->IsTopLevel() ? nullptr : p->GetParent())
            if (p == pPage)
                return true;
        return false;
    };
    int nScrolledPages = 0;
    for (wxBookCtrlBase* pBook : {pUpper, pLower})
        for (size_t nPage = 0; nPage < pBook->GetPageCount(); ++nPage) {
            auto* pPage = dynamic_cast<wxScrolled<wxPanel>*>(pBook->GetPage(nPage));
            if (!pPage)
                continue;
            pBook->SetSelection(nPage);
            ASSERT_TRUE(WaitFor([&] { return pPage->IsShownOnScreen(); }, kEventLimit));
            HandlePendingEvents();
            ExpectCheckBoxesWhole(pPage);
            if (pPage->GetVirtualSize().y <= pPage->GetClientSize().y)
                continue;
            wxString strTitle = pBook->GetPageText(nPage);
            strTitle.Replace("\n", " ");
            SCOPED_TRACE(strTitle.utf8_string());
            pPage->Scroll(0, 0);
            // A page whose controls are all disabled (the conditions without a board) takes no focus.
            wxWindow* pFirst = FindFocusTarget(pPage);
            if (!pFirst)
                continue;
            ++nScrolledPages;
            // Forwards from the first control, then back from the last one reached.
            wxWindow* pStart = pFirst;
            for (const int nModifiers : {wxMOD_NONE, wxMOD_SHIFT}) {
                pStart->SetFocus();
                ASSERT_TRUE(WaitFor([&] { return isInside(wxWindow::FindFocus(), pStart); }, kEventLimit));
                std::set<wxWindow*> visited;
                for (wxWindow* pFocus = wxWindow::FindFocus();
                     pFocus && isInside(pFocus, pPage) && visited.insert(pFocus).second;
                     pFocus = wxWindow::FindFocus()) {
                    pStart = pFocus;
                    // The entry of a combo box stands for the box.
                    wxWindow* pControl =
                        dynamic_cast<wxComboCtrlBase*>(pFocus->GetParent()) ? pFocus->GetParent() : pFocus;
                    const wxRect rcControl = pControl->GetScreenRect();
                    const wxRect rcVisible = VisibleScreenRect(pControl);
                    const wxRect rcView(pPage->GetScreenPosition(), pPage->GetClientSize());
                    if (rcControl.height <= rcView.height)
                        EXPECT_EQ(rcVisible, rcControl)
                            << "\"" << pControl->GetLabel().utf8_string() << "\" (" << pControl->GetId()
                            << ") shows " << RectText(rcVisible) << " of " << RectText(rcControl);
                    else
                        EXPECT_EQ(rcVisible.height, rcView.height) << pControl->GetId();
                    PressKey(WXK_TAB, nModifiers);
                    WaitFor([&] { return wxWindow::FindFocus() != pFocus; }, kEventLimit);
                    HandlePendingEvents();
                }
                SaveWindowShot(pWindow, ("ScrolledPageTab-" + std::to_string(pBook->GetId()) + "-" +
                                         std::to_string(nPage) + (nModifiers ? "-back-" : "-") + ScreenName())
                                            .c_str());
            }
        }
    // At 1024x768 with larger text the equity page is cut off.
    RecordProperty("ScrolledPages", nScrolledPages);
}
