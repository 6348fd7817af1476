// Tips of lists, tables and trees follow the item under the pointer, as a player meets them: after the
// pointer moved from one item to another, and after the wheel scrolled another item under the resting
// pointer, the tip shows what a fresh rest on that spot shows, never the item it showed before.
#include "tests/gui/gallery/GalleryStates.h"
#include "tests/gui/windows/WindowTable.h"

#include "analysis/HandstrengthDistributionDialog.h"
#include "analysis/model/HandStrengthDistribution.h"
#include "analysis/HeatmapDialog.h"
#include "analysis/MFRRDialog.h"
#include "analysis/model/FlopFilterPoolEntry.h"
#include "app/BrantelApp.h"
#include "app/HistoryDialog.h"
#include "common/IniProfile.h"
#include "sharedobjects/model/HistoryPool.h"
#include "tests/support/WindowTestContext.h"
#include "app/HandHistoryDialog.h"
#include "controls/OwnerdrawedListBox.h"
#include "controls/OwnerdrawedListCtrl.h"
#include "controls/PPHtmlPanel.h"
#include "controls/TreeCtrlEx.h"
#include "controls/TreeCtrlExEV.h"
#include "controls/XHtmlTree.h"
#include "controls/model/ConditionTreeFile.h"
#include "controls/model/RangeTreeFile.h"
#include "controls/model/XHtmlTreeModel.h"
#include "ev/model/ConditionsEVANDList.h"
#include "ev/model/ConditionsEVORList.h"
#include "evranges/EVRangeDialogIds.h"
#include "evranges/HandRangeDialogEVPostflop.h"
#include "evranges/HandRangeDialogEVPreflop.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "rangeeditor/HandRangeDialog.h"
#include "sharedobjects/WindowContext.h"
#include "tests/support/ScreenshotSupport.h"
#include "tests/support/UserInput.h"
#include "tests/support/WindowManager.h"

#include <wx/choice.h>
#include <wx/eventfilter.h>
#include <wx/popupwin.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// The HTML tip shown now among the window's children; null when none shows.
wxPopupWindow* ShownTip(wxWindow* pWindow)
{
    for (wxWindow* pChild : pWindow->GetChildren()) {
        if (auto* pPopup = dynamic_cast<wxPopupWindow*>(pChild); pPopup && pPopup->IsShown())
            for (wxWindow* pInner : pPopup->GetChildren())
                if (dynamic_cast<CPPHtmlPanel*>(pInner))
                    return pPopup;
        if (wxPopupWindow* pPopup = ShownTip(pChild))
            return pPopup;
    }
    return nullptr;
}

// The text of the HTML tip shown now among the window's children; empty when none shows.
wxString ShownTipText(wxWindow* pWindow)
{
    if (wxPopupWindow* pPopup = ShownTip(pWindow))
        for (wxWindow* pInner : pPopup->GetChildren())
            if (auto* pPanel = dynamic_cast<CPPHtmlPanel*>(pInner))
                return pPanel->GetHtml();
    return wxString();
}

// The text of the last HTML tip shown among the window's children since Forget, also when it has gone again
// since (a tip goes after its display time, which a busy machine can outlast before the test looks).
class CShownTips : public wxEventFilter
{
  public:
    explicit CShownTips(wxWindow* pWindow) : m_pWindow(pWindow) { wxEvtHandler::AddFilter(this); }
    ~CShownTips() override { wxEvtHandler::RemoveFilter(this); }
    CShownTips(const CShownTips&) = delete;
    CShownTips& operator=(const CShownTips&) = delete;

    int FilterEvent(wxEvent& event) override
    {
        auto* pPopup = dynamic_cast<wxPopupWindow*>(event.GetEventObject());
        if (event.GetEventType() != wxEVT_SHOW || !pPopup || !static_cast<wxShowEvent&>(event).IsShown())
            return Event_Skip;
        for (wxWindow* p = pPopup->GetParent(); p; p = p->GetParent())
            if (p == m_pWindow)
                for (wxWindow* pInner : pPopup->GetChildren())
                    if (auto* pPanel = dynamic_cast<CPPHtmlPanel*>(pInner))
                        m_strLast = pPanel->GetHtml();
        return Event_Skip;
    }
    void Forget() { m_strLast.clear(); }
    const wxString& GetLast() const { return m_strLast; }

  private:
    wxWindow* m_pWindow;
    wxString m_strLast;
};

// Where the route rests: the tool window with two spots of different items on it (client coordinates), and
// how far it scrolls (the first visible row), -1 for a window that does not scroll.
struct ItemSpots
{
    wxWindow* pTool = nullptr;
    wxPoint ptFirst, ptSecond;
    std::function<int()> fnFirstRow;
};

struct TipItemRoute
{
    const char* pszName;
    const char* pszWindow; // an entry of the gallery's tables
    const char* pszRange;  // the first row's range before the window opens; null: as it is
    const char* pszFlop;   // the main window's flop before the window opens; null: none
    bool bScrolls;         // the window holds more items than it shows
    std::function<ItemSpots(wxTopLevelWindow&)> fnSpots;
    // What the window shows, put in place before it opens; it returns what takes it away again. Empty: none.
    std::function<std::function<void()>()> fnBefore;
};

ItemSpots ListSpots(COwnerdrawedListCtrl* pList, int nColumn)
{
    if (!pList || pList->GetItemCount() < 3)
        return {};
    const int x = pList->GetColumnStrip(nColumn).x + 10;
    const int nRow = pList->GetRowHeight();
    return {pList->GetRowsWindow(), wxPoint(x, pList->GetItemRect(1).y + nRow / 2),
            wxPoint(x, pList->GetItemRect(0).y + nRow / 2),
            [pList] { return pList->HitTest(wxPoint(2, pList->GetRowHeight() / 2)); }};
}

// Forty calculations in the history, each of other ranges.
std::function<void()> FillHistory()
{
    CHistoryPool& pool = *GetBrantelApp()->m_pHistoryPool;
    constexpr int kEntries = 40;
    const std::string strRanks = "AKQJT98765432";
    for (int nEntry = 0; nEntry < kEntries; ++nEntry) {
        CHistoryPoolEntry entry;
        entry.m_strRange[0] =
            strRanks.substr(size_t(nEntry % 13), 1) + strRanks.substr(size_t(nEntry % 13), 1);
        entry.m_strRange[1] = "A" + strRanks.substr(size_t(1 + nEntry % 12), 1) + (nEntry < 12 ? "s" : "o");
        entry.m_nRow[1] = 1;
        entry.m_bActive[0] = entry.m_bActive[1] = 1;
        pool.AddEntry(entry, nullptr);
    }
    return [] { GetBrantelApp()->m_pHistoryPool->RemoveAllEntries(); };
}

// Every hand's range reduced on the 52 flops of trips: each flop leaves other hands.
std::function<void()> PrepareRangeReduction()
{
    CFlopFilterPoolEntry filter;
    filter.m_bUnpaired = filter.m_bPaired = 0;
    for (int nRank = 0; nRank < 13; ++nRank)
        filter.m_bTripsRanks[nRank] = 1;
    CIniProfile& profile = ApplicationWindowContext().Store();
    EXPECT_TRUE(profile.WriteString("FlopFilter", "CurrentFlopFilterMFRR", filter.GetDefinitionText()));
    EXPECT_TRUE(profile.WriteString("MFRR", "MFRRRange", "random"));
    return [] {
        CIniProfile& store = ApplicationWindowContext().Store();
        EXPECT_TRUE(store.WriteString("FlopFilter", "CurrentFlopFilterMFRR", ""));
        EXPECT_TRUE(store.WriteString("MFRR", "MFRRRange", ""));
    };
}

// The range reduction evaluated with the method that keeps every hand, and its reduced ranges' column.
ItemSpots ReducedRangeSpots(wxTopLevelWindow& window)
{
    auto* pMethods = dynamic_cast<wxChoice*>(window.FindWindow(IDC_MFRR_PREDEFINED));
    if (!pMethods || pMethods->FindString("Everything") < 0)
        return {};
    pMethods->SetSelection(pMethods->FindString("Everything"));
    wxCommandEvent chosen(wxEVT_CHOICE, IDC_MFRR_PREDEFINED);
    chosen.SetEventObject(pMethods);
    chosen.SetInt(pMethods->GetSelection());
    pMethods->GetEventHandler()->ProcessEvent(chosen);
    ClickWindow(window.FindWindow(IDC_MFRR_EVALUATE));
    EXPECT_TRUE(WaitFor([&] { return window.FindWindow(IDC_MFRR_SAVE)->IsEnabled(); }, 60000))
        << "the reduction did not end";
    return ListSpots(dynamic_cast<COwnerdrawedListCtrl*>(window.FindWindow(IDC_MFRR_LIST)), 4);
}

// Thirty hands of their own, for lines and ranges that each name other hands.
std::string NthHand(int n)
{
    const std::string strRanks = "AKQJT98765432";
    return strRanks.substr(size_t(n / 6), 1) + strRanks.substr(size_t(7 + n % 6), 1) + "s";
}

constexpr int kSavedItems = 30;

// The saved condition lists of the EV window: "Lines" with a line per hand, and a list per hand.
std::function<void()> SaveConditionLists()
{
    std::vector<RangeTreeLine> lines = {{0, "Userdefined conditions", "", "", -1}};
    CConditionsEVORList all;
    const auto line = [](int n) {
        auto pLine = std::make_unique<CConditionsEVANDList>();
        pLine->AddRangeTextCondition(NthHand(n));
        return pLine;
    };
    for (int n = 0; n < kSavedItems; ++n) {
        CConditionsEVORList one;
        one.Add(line(n));
        lines.push_back({1, "List " + NthHand(n), one.GetSaveText(), "", -1});
        all.Add(line(n));
    }
    lines.insert(lines.begin() + 1, {1, "Lines", all.GetSaveText(), "", -1});
    EXPECT_TRUE(WriteUserConditionFile(GetUserConditionFilePath(), lines));
    return [] { RemoveFile(GetUserConditionFilePath()); };
}

// The main window's range tree read again from the files (the range windows copy it).
void ReloadRangeTree()
{
    CTreeCtrlEx* pTree = ApplicationWindowContext().MainWindow().GetRangeTree();
    ASSERT_NE(pTree, nullptr);
    pTree->DeleteAllItemData(pTree->GetFirstRootItem());
    pTree->DeleteAllItems();
    pTree->LoadRanges();
}

// User ranges, each with a note of its own, and the range windows' hints on.
std::function<void()> SaveNotedRanges()
{
    std::string strText =
        std::string(kUserFileHeader) + "\n" + FormatUserLine({0, "user-defined ranges", "", "", -1}) + "\n";
    for (int n = 0; n < kSavedItems; ++n)
        strText += FormatUserLine({1, "Noted " + NthHand(n), NthHand(n), "Note on " + NthHand(n), -1}) + "\n";
    EXPECT_TRUE(WriteFileAtomic(GetUserRangeFilePath(), EncodeUserRangeFile(strText, false)));
    ReloadRangeTree();
    CIniProfile& profile = ApplicationWindowContext().Store();
    EXPECT_TRUE(profile.WriteInt("HandrangeDialog", "ShowHandrangeHints", 1));
    return [] {
        RemoveFile(GetUserRangeFilePath());
        ReloadRangeTree();
        EXPECT_TRUE(ApplicationWindowContext().Store().WriteInt("HandrangeDialog", "ShowHandrangeHints", 0));
    };
}

// Two items of the tree with tips (fnTipped), in view and with items below them: the middle of their labels.
ItemSpots TreeSpots(wxTreeCtrl* pTree, const std::function<bool(const wxTreeItemId&)>& fnTipped)
{
    if (!pTree)
        return {};
    std::vector<wxTreeItemId> aTipped;
    std::function<void(const wxTreeItemId&)> collect = [&](const wxTreeItemId& parent) {
        wxTreeItemIdValue cookie;
        for (wxTreeItemId item = pTree->GetFirstChild(parent, cookie); item.IsOk();
             item = pTree->GetNextChild(parent, cookie)) {
            if (fnTipped(item))
                aTipped.push_back(item);
            collect(item);
        }
    };
    collect(pTree->GetRootItem());
    if (aTipped.size() < 8)
        return {};
    // The sixth brought into view from above: the ones before it show too, and more follow below.
    pTree->ScrollTo(aTipped.front());
    pTree->EnsureVisible(aTipped[5]);
    const wxSize sizeClient = pTree->GetClientSize();
    std::vector<wxPoint> aSpots;
    EXPECT_TRUE(WaitFor(
        [&] {
            HandlePendingEvents();
            aSpots.clear();
            for (const wxTreeItemId& item : aTipped) {
                wxRect rc;
                if (aSpots.size() < 2 && pTree->GetBoundingRect(item, rc, true) && rc.y >= 0 &&
                    rc.GetBottom() < sizeClient.y)
                    aSpots.push_back(wxPoint(rc.x + std::min(rc.width / 2, 20), rc.y + rc.height / 2));
            }
            return aSpots.size() == 2;
        },
        kEventLimit))
        << "no two tipped items in view";
    if (aSpots.size() < 2)
        return {};
    return {pTree, aSpots[1], aSpots[0], [pTree] { return pTree->GetViewStart().y; }};
}

// A user's range of the range tree with a note.
std::function<bool(const wxTreeItemId&)> NotedRange(CTreeCtrlEx* pTree)
{
    return [pTree](const wxTreeItemId& item) {
        const RangeTreeItemData* pData = pTree->GetRangeData(item);
        return pData && pData->m_nKind == RangeTreeItemData::kUserRange && !pData->m_strComment.empty();
    };
}

// The noted user ranges of a range window's tree.
template <class TDialog> ItemSpots NotedRangeSpots(wxTopLevelWindow& window)
{
    auto* pDialog = dynamic_cast<TDialog*>(&window);
    return pDialog ? TreeSpots(pDialog->GetRangeTree(), NotedRange(pDialog->GetRangeTree())) : ItemSpots{};
}

// The EV window's saved lists: the user's lists of the condition tree.
ItemSpots SavedListSpots(wxTopLevelWindow& window)
{
    auto* pTree = dynamic_cast<CTreeCtrlEx*>(window.FindWindow(IDC_CONDITION_TREE));
    if (!pTree)
        return {};
    return TreeSpots(pTree, [pTree](const wxTreeItemId& item) {
        const RangeTreeItemData* pData = pTree->GetRangeData(item);
        return pData && pData->m_nKind == RangeTreeItemData::kUserRange &&
               pTree->GetItemText(item).StartsWith("List ");
    });
}

// The saved list "Lines" taken with a double click: its lines fill the condition list.
ItemSpots ConditionLineSpots(wxTopLevelWindow& window)
{
    auto* pDialog = dynamic_cast<CHandRangeDialogEVPostflop*>(&window);
    auto* pTree = dynamic_cast<CTreeCtrlEx*>(window.FindWindow(IDC_CONDITION_TREE));
    auto* pList = dynamic_cast<COwnerdrawedListBox*>(window.FindWindow(IDC_EVR_CONDITION_LIST));
    if (!pDialog || !pTree || !pList)
        return {};
    wxTreeItemId lines;
    std::function<void(const wxTreeItemId&)> find = [&](const wxTreeItemId& parent) {
        wxTreeItemIdValue cookie;
        for (wxTreeItemId item = pTree->GetFirstChild(parent, cookie); item.IsOk() && !lines.IsOk();
             item = pTree->GetNextChild(parent, cookie))
            pTree->GetItemText(item) == "Lines" ? void(lines = item) : find(item);
    };
    find(pTree->GetRootItem());
    if (!lines.IsOk())
        return {};
    pTree->EnsureVisible(lines);
    wxRect rc;
    EXPECT_TRUE(WaitFor(
        [&] {
            HandlePendingEvents();
            return pTree->GetBoundingRect(lines, rc, true) && rc.y >= 0 &&
                   rc.GetBottom() < pTree->GetClientSize().y;
        },
        kEventLimit));
    DoubleClickAt(pTree->ClientToScreen(wxPoint(rc.x + rc.width / 2, rc.y + rc.height / 2)));
    if (!WaitFor([&] { return int(pList->GetItemCount()) == kSavedItems; }, kEventLimit))
        return {};
    pList->ScrollToRow(0);
    HandlePendingEvents();
    // On the lines' text, where the tip opens over the line unless it would cover the pointer there: it
    // stands beside the pointer then, and the wheel reaches the list.
    const int nHeight = pList->GetItemRect(0).height;
    const int x = 8;
    return {pList, wxPoint(x, nHeight + nHeight / 2), wxPoint(x, nHeight / 2),
            [pList] { return int(pList->GetVisibleBegin()); }};
}

const std::vector<TipItemRoute>& Routes()
{
    static const std::vector<TipItemRoute> s_routes = {
        {"HandList", "HandHistoryHands", nullptr, nullptr, false,
         [](wxTopLevelWindow& window) {
             auto* pDialog = dynamic_cast<CHandHistoryDialog*>(&window);
             // The hand's own column: a tip of each hand's whole text.
             return pDialog ? ListSpots(pDialog->GetList(), 6) : ItemSpots{};
         }},
        {"HeatmapTable", "HeatmapCalculated", "22+,A2s+,KTs+,QTs+,JTs", nullptr, true,
         [](wxTopLevelWindow& window) {
             return ListSpots(dynamic_cast<COwnerdrawedListCtrl*>(window.FindWindow(IDC_HM_LIST)), 0);
         }},
        {"HandStrengthTree", "HandStrength", "22+,A2s+,KTs+,QTs+,JTs,AKo", "Ah7d2c", true,
         [](wxTopLevelWindow& window) {
             auto* pDialog = dynamic_cast<CHandstrengthDistributionDialog*>(&window);
             CXHtmlTree* pTree = pDialog ? pDialog->GetTree() : nullptr;
             if (!pTree)
                 return ItemSpots{};
             // Every folder open, so that the tree holds more than it shows.
             const CConditionTree& tree = pDialog->GetModel().m_tree;
             for (int nItem = 0; nItem < tree.GetCount(); ++nItem)
                 pTree->Expand(nItem, XHTML_EXPAND);
             // Two items in view with hits (their tips name them): the middle of their info icons, which
             // stand where the tree's paint put them. Where the first rows hold fewer, the rows from an item
             // with hits further down.
             const auto findSpots = [&] {
                 const CEventWatch painted(
                     {wxEVT_PAINT}, [pTree](wxEvent& event) { return event.GetEventObject() == pTree; });
                 pTree->Refresh();
                 EXPECT_TRUE(painted.Wait()) << "the tree was never painted";
                 std::vector<wxPoint> aFound;
                 for (const int nItem : pTree->GetModel().GetVisibleItems()) {
                     const wxRect rcInfo = pTree->GetInfoRect(nItem);
                     if (aFound.size() < 2 && !tree.GetItem(nItem).m_strRange.empty() && !rcInfo.IsEmpty() &&
                         rcInfo.y >= 0 && rcInfo.GetBottom() < pTree->GetClientSize().y)
                         aFound.push_back(wxPoint(rcInfo.x + 4, rcInfo.y + rcInfo.height / 2));
                 }
                 return aFound;
             };
             std::vector<wxPoint> aSpots = findSpots();
             const std::vector<int> aVisible = pTree->GetModel().GetVisibleItems();
             for (size_t nRow = 1; nRow < aVisible.size() && aSpots.size() < 2; ++nRow)
                 if (!tree.GetItem(aVisible[nRow]).m_strRange.empty()) {
                     pTree->SetFirstVisibleIndex(int(nRow));
                     aSpots = findSpots();
                 }
             if (aSpots.size() < 2)
                 return ItemSpots{};
             return ItemSpots{pTree, aSpots[1], aSpots[0], [pTree] { return pTree->GetFirstVisibleIndex(); }};
         }},
        {"HistoryList", "History", nullptr, nullptr, true,
         [](wxTopLevelWindow& window) {
             // The first player's column: a tip of each calculation's range.
             return ListSpots(
                 dynamic_cast<COwnerdrawedListCtrl*>(window.FindWindow(CHistoryDialog::IDC_HISTORY_LIST)), 2);
         },
         FillHistory},
        {"RangeReductionList", "MultipleFlopRangeReduction", nullptr, nullptr, true, ReducedRangeSpots,
         PrepareRangeReduction},
        {"EVConditionLines", "EVPostflopRange", nullptr, nullptr, true, ConditionLineSpots,
         SaveConditionLists},
        {"EVSavedListsTree", "EVPostflopRange", nullptr, nullptr, true, SavedListSpots, SaveConditionLists},
        {"EVPreflopRangeTree", "EVPreflopRange", nullptr, nullptr, true,
         NotedRangeSpots<CHandRangeDialogEVPreflop>, SaveNotedRanges},
        {"RangeTreeNotes", "HandRange", nullptr, nullptr, true, NotedRangeSpots<CHandRangeDialog>,
         SaveNotedRanges},
    };
    return s_routes;
}

// A route and whether the wheel turns under the resting pointer (else the pointer moves).
struct TipItemCase
{
    size_t nRoute;
    bool bScroll;
};

std::vector<TipItemCase> TipItemCases()
{
    std::vector<TipItemCase> aCases;
    for (size_t nRoute = 0; nRoute < Routes().size(); ++nRoute) {
        aCases.push_back({nRoute, false});
        if (Routes()[nRoute].bScrolls)
            aCases.push_back({nRoute, true});
    }
    return aCases;
}

class TipItemsTest : public CGalleryFixture, public ::testing::WithParamInterface<TipItemCase>
{
  protected:
    void TearDown() override
    {
        wxUIActionSimulator().MouseMove(1, 1);
        HandlePendingEvents();
        CGalleryFixture::TearDown();
    }

    // Rests on the spot coming from outside the tool: the tip shown there ("" when none came).
    static wxString FreshRest(wxTopLevelWindow& window, wxWindow* pTool, const wxPoint& pt)
    {
        // Off the tool its tip goes; the spot may lie on a neighbour with a tip of its own, which may show
        // before the test looks again on a busy machine.
        const wxString strOnTool = ShownTipText(&window);
        wxUIActionSimulator().MouseMove(pTool->GetScreenPosition() - wxPoint(30, 30));
        EXPECT_TRUE(WaitFor(
            [&] {
                const wxString strShown = ShownTipText(&window);
                return strShown.empty() || strShown != strOnTool;
            },
            kEventLimit));
        const CShownTips tips(&window);
        RestMouseAt(pTool, pt);
        WaitFor([&] { return !tips.GetLast().empty(); }, kEventLimit);
        return tips.GetLast();
    }

    // Moves the pointer from one spot of the tool to another in steps, as a hand moves it.
    static void MoveInSteps(wxWindow* pTool, const wxPoint& ptFrom, const wxPoint& ptTo)
    {
        wxUIActionSimulator simulator;
        constexpr int kSteps = 6;
        for (int i = 1; i <= kSteps; ++i) {
            simulator.MouseMove(pTool->ClientToScreen(ptFrom + (ptTo - ptFrom) * i / kSteps));
            RunEventsFor(20);
        }
    }

    void CheckMoves(wxTopLevelWindow& window, const ItemSpots& spots)
    {
        const wxString strFirst = FreshRest(window, spots.pTool, spots.ptFirst);
        const wxString strSecond = FreshRest(window, spots.pTool, spots.ptSecond);
        ASSERT_FALSE(strFirst.empty()) << "no tip on the first item";
        ASSERT_FALSE(strSecond.empty()) << "no tip on the second item";
        ASSERT_NE(strFirst, strSecond) << "the two items have one tip";
        // Back and forth between the two, five times each way: each rest shows its own item's tip.
        wxPoint ptFrom = spots.ptSecond;
        for (int nMove = 0; nMove < 10; ++nMove) {
            const bool bToFirst = nMove % 2 == 0;
            const wxPoint ptTo = bToFirst ? spots.ptFirst : spots.ptSecond;
            const wxString& strWanted = bToFirst ? strFirst : strSecond;
            const CShownTips tips(&window);
            MoveInSteps(spots.pTool, ptFrom, ptTo);
            RestMouseAt(spots.pTool, ptTo);
            EXPECT_TRUE(WaitFor([&] { return tips.GetLast() == strWanted; }, kEventLimit))
                << "move " << nMove + 1 << " to the " << (bToFirst ? "first" : "second")
                << " item shows: " << tips.GetLast();
            ptFrom = ptTo;
        }
        SaveScreenshot(("tip-items-" + std::string(Routes()[GetParam().nRoute].pszName) + "-moved-" +
                        ScreenLabel() + ".png")
                           .c_str());
    }

    // Turns the wheel one notch with the pointer resting on the spot (button 5 down, 4 up) and waits until
    // the window has scrolled. The tip shown for the spot stands beside the pointer: over it, it would take
    // the wheel (a range's tip over its matrix is taller than the room above or below a row at 1024x768).
    static void TurnWheel(const ItemSpots& spots, bool bDown)
    {
        const int nRowBefore = spots.fnFirstRow();
        const wxPoint ptScreen = spots.pTool->ClientToScreen(spots.ptFirst + wxPoint(2, 0));
        if (wxPopupWindow* pTip = ShownTip(wxGetTopLevelParent(spots.pTool))) {
            EXPECT_FALSE(pTip->GetScreenRect().Contains(ptScreen))
                << "the tip stands over the pointer at " << ptScreen.x << "," << ptScreen.y;
        }
        EXPECT_TRUE(CWindowManager::PointAndRun(ptScreen.x, ptScreen.y, bDown ? "click 5" : "click 4"));
        SyncWithDisplay();
        EXPECT_TRUE(WaitFor([&] { return spots.fnFirstRow() != nRowBefore; }, kEventLimit))
            << "the wheel did not scroll the window";
        HandlePendingEvents();
    }

    void CheckScroll(wxTopLevelWindow& window, const ItemSpots& spots)
    {
        // What a rest on the spot shows once the window has scrolled a notch (none for an item without a
        // tip), and before.
        TurnWheel(spots, true);
        const wxString strAfter = FreshRest(window, spots.pTool, spots.ptFirst);
        TurnWheel(spots, false);
        const wxString strBefore = FreshRest(window, spots.pTool, spots.ptFirst);
        ASSERT_FALSE(strBefore.empty()) << "no tip to start from";
        ASSERT_NE(strBefore, strAfter) << "the two items have one tip";
        // The wheel under the resting pointer: the old item's tip goes and the new item's comes.
        const CShownTips tips(&window);
        TurnWheel(spots, true);
        if (strAfter.empty()) {
            EXPECT_TRUE(WaitFor([&] { return ShownTipText(&window).empty(); }, kEventLimit))
                << "after the scroll the tip still shows the item before";
            // The longest delay of the program's tips is half a second.
            EXPECT_FALSE(WaitFor([&] { return !tips.GetLast().empty(); }, 2000))
                << "a tip came for an item without one: " << tips.GetLast();
        } else {
            EXPECT_TRUE(WaitFor([&] { return tips.GetLast() == strAfter; }, kEventLimit))
                << "after the scroll the tip shows: " << tips.GetLast();
        }
        SaveScreenshot(("tip-items-" + std::string(Routes()[GetParam().nRoute].pszName) + "-scrolled-" +
                        ScreenLabel() + ".png")
                           .c_str());
    }

    void RunRoute(bool bScroll)
    {
        const TipItemRoute& route = Routes()[GetParam().nRoute];
        const CWindowManager manager;
        ASSERT_TRUE(manager.IsRunning()) << "openbox and xdotool are needed";
        ASSERT_TRUE(WaitFor([&] { return CWindowManager::IsFramed(m_pFrame); }, kEventLimit));
        if (route.pszRange)
            Rows().Range(0)->ChangeValue(route.pszRange);
        if (route.pszFlop) {
            BoardEntry().Flop()->ChangeValue(route.pszFlop);
            BoardEntry().FlopBox()->SetValue(true);
        }
        struct Undo
        {
            std::function<void()> fn;
            ~Undo()
            {
                if (fn)
                    fn();
            }
        } const undo{route.fnBefore ? route.fnBefore() : std::function<void()>()};
        const GalleryWindow* pGallery = FindGalleryWindow(route.pszWindow);
        ASSERT_NE(pGallery, nullptr) << route.pszWindow;
        EXPECT_TRUE(OpenAndCheck(*pGallery,
                                 [&](wxTopLevelWindow& window) {
                                     if (pGallery->fnState)
                                         pGallery->fnState(window);
                                     ASSERT_TRUE(WaitUntilActive(window));
                                     // The window at its place and size: its items stand where they stay.
                                     EXPECT_TRUE(CWindowManager::SettledPlaces());
                                     HandlePendingEvents();
                                     const ItemSpots spots = route.fnSpots(window);
                                     ASSERT_NE(spots.pTool, nullptr) << "no two items to rest on";
                                     if (bScroll)
                                         CheckScroll(window, spots);
                                     else
                                         CheckMoves(window, spots);
                                 }))
            << route.pszWindow << " did not open";
    }
};

} // namespace

TEST_P(TipItemsTest, TipFollowsTheItemUnderThePointer)
{
    RunRoute(GetParam().bScroll);
}

INSTANTIATE_TEST_SUITE_P(Routes, TipItemsTest, ::testing::ValuesIn(TipItemCases()),
                         [](const ::testing::TestParamInfo<TipItemCase>& info) {
                             return std::string(Routes()[info.param.nRoute].pszName) +
                                    (info.param.bScroll ? "AfterAScroll" : "AfterAMove");
                         });
