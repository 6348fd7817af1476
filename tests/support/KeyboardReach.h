#pragma once

// What a keyboard and a screen reader reach of a window: the controls a user acts on (those whose
// accessible role is interactive), the focus cycle that Tab presses sent through the X server walk, and the
// interactive controls that a reader finds without a name.
#include "platform/ui/Accessible.h"
#include "platform/ui/TabOrder.h"
#include "tests/support/UserInput.h"

#include <wx/radiobut.h>
#include <wx/toplevel.h>
#include <wx/window.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

// A stop of a window's tab order: one control, or the cells of a matrix, which Tab enters once.
struct TabStop
{
    std::vector<wxWindow*> aMembers;
    bool Contains(wxWindow* pWindow) const
    {
        return std::find(aMembers.begin(), aMembers.end(), pWindow) != aMembers.end();
    }
};

// The tab stops below pTop, in creation order: every shown, enabled control whose accessible role is one a
// user acts on; the table cells of one parent created one after another make one stop. Of a group of radio
// buttons only the chosen one: Tab enters a group there, arrow keys move in it.
inline std::vector<TabStop> GetTabStops(wxWindow* pTop)
{
    std::vector<TabStop> aStops;
    const std::function<void(wxWindow*)> visit = [&](wxWindow* pParent) {
        size_t nGrid = SIZE_MAX;
        for (wxWindow* pChild : pParent->GetChildren()) {
            if (pChild->IsTopLevel() || !pChild->IsShown() || !pChild->IsEnabled())
                continue;
            auto* pRadio = dynamic_cast<wxRadioButton*>(pChild);
            const std::string strRole = GetAccessibleRole(pChild);
            if (strRole == "table cell") {
                if (nGrid == SIZE_MAX) {
                    nGrid = aStops.size();
                    aStops.emplace_back();
                }
                aStops[nGrid].aMembers.push_back(pChild);
                continue;
            }
            if (IsInteractiveRole(strRole) && !(pRadio && !pRadio->GetValue())) {
                aStops.push_back(TabStop{{pChild}});
                nGrid = SIZE_MAX;
            }
            visit(pChild);
        }
    };
    visit(pTop);
    return aStops;
}

// The controls of the tab stops that are single controls (matrices left out).
inline std::vector<wxWindow*> GetInteractiveControls(wxWindow* pTop)
{
    std::vector<wxWindow*> aControls;
    for (const TabStop& stop : GetTabStops(pTop))
        if (stop.aMembers.size() == 1)
            aControls.push_back(stop.aMembers.front());
    return aControls;
}

// The window that has the focus, or the control of ours it lies in (the entry inside a combo box). The
// toolkit's focus first: wx misses the focus entering some native controls (a choice reached by Tab).
inline wxWindow* FindFocusedControl(wxWindow* pTop)
{
    wxWindow* pFocus = FindToolkitFocus(pTop);
    if (!pFocus)
        pFocus = wxWindow::FindFocus();
    for (wxWindow* pWindow = pFocus; pWindow && pWindow != pTop; pWindow = pWindow->GetParent())
        if (IsInteractiveRole(GetAccessibleRole(pWindow)))
            return pWindow;
    return pFocus;
}

// Focuses pStart, then presses Tab (Shift+Tab with bBackward) through the X server until the focus is back
// on pStart (on a member of pStart's matrix: fnBack) or nMaxPresses presses are made; the focused control
// after each press.
inline std::vector<wxWindow*> WalkTabCycle(wxWindow* pTop, wxWindow* pStart, int nMaxPresses,
                                           bool bBackward = false, std::function<bool(wxWindow*)> fnBack = {})
{
    if (!fnBack)
        fnBack = [pStart](wxWindow* pWindow) { return pWindow == pStart; };
    std::vector<wxWindow*> aVisited;
    pStart->SetFocus();
    if (!WaitFor([&] { return FindFocusedControl(pTop) == pStart; }, kEventLimit))
        return aVisited;
    wxUIActionSimulator simulator;
    for (int i = 0; i < nMaxPresses; ++i) {
        wxWindow* pBefore = FindFocusedControl(pTop);
        // The press moves the focus; its release, which comes after it, tells that the press has been handled
        // where the focus stays (a lone control): a step too.
        const CEventWatch released({wxEVT_KEY_UP}, [](wxEvent& event) {
            return static_cast<wxKeyEvent&>(event).GetKeyCode() == WXK_TAB;
        });
        simulator.Char(WXK_TAB, bBackward ? wxMOD_SHIFT : wxMOD_NONE);
        WaitFor([&] { return FindFocusedControl(pTop) != pBefore || released.GetCount() > 0; }, kEventLimit);
        HandlePendingEvents();
        wxWindow* pNow = FindFocusedControl(pTop);
        aVisited.push_back(pNow);
        if (fnBack(pNow))
            break;
    }
    return aVisited;
}

// A description of a control for failure messages: its class, id, accessible name and position.
inline std::string DescribeControl(wxWindow* pWindow)
{
    if (!pWindow)
        return "(nothing)";
    const wxRect rc = pWindow->GetScreenRect();
    return wxString(pWindow->GetClassInfo()->GetClassName()).ToStdString() + " id " +
           std::to_string(pWindow->GetId()) + " '" + GetAccessibleName(pWindow).ToStdString() + "' at " +
           std::to_string(rc.x) + "," + std::to_string(rc.y);
}

// Checks that the tab stops come in reading order in the visited sequence: each one after the previous on
// the same line (their vertical middles within half a height) further right, or on a lower line, or at the
// top of a column wholly right of the previous control (a window read in columns).
inline void ExpectReadingOrder(const std::vector<wxWindow*>& aVisited, const std::vector<TabStop>& aStops)
{
    wxWindow* pPrevious = nullptr;
    for (wxWindow* pWindow : aVisited) {
        const bool bStop = std::any_of(aStops.begin(), aStops.end(),
                                       [&](const TabStop& stop) { return stop.Contains(pWindow); });
        if (!bStop)
            continue;
        if (pPrevious && !aStops.front().Contains(pWindow)) {
            const wxRect a = pPrevious->GetScreenRect(), b = pWindow->GetScreenRect();
            const int nMiddleA = a.y + a.height / 2, nMiddleB = b.y + b.height / 2;
            const bool bSameLine = std::abs(nMiddleA - nMiddleB) <= std::max(a.height, b.height) / 2;
            EXPECT_TRUE(bSameLine ? b.x > a.x : nMiddleB > nMiddleA || b.x > a.GetRight())
                << DescribeControl(pWindow) << " follows " << DescribeControl(pPrevious);
        }
        pPrevious = pWindow;
    }
}

// Checks that Tab from the first tab stop of pTop walks a cycle back to it that visits every stop exactly
// once (other windows may lie on the way), then that Shift+Tab does the same; with bReadingOrder also that
// Tab goes in reading order.
inline void ExpectTabCycleVisitsEveryControlOnce(wxWindow* pTop, bool bReadingOrder = false)
{
    const std::vector<TabStop> aStops = GetTabStops(pTop);
    ASSERT_FALSE(aStops.empty());
    const int nMax = 2 * static_cast<int>(aStops.size()) + 20;
    for (const bool bBackward : {false, true}) {
        SCOPED_TRACE(bBackward ? "Shift+Tab" : "Tab");
        wxWindow* pStart = aStops.front().aMembers.front();
        const TabStop& first = aStops.front();
        const std::vector<wxWindow*> aVisited = WalkTabCycle(
            pTop, pStart, nMax, bBackward, [&](wxWindow* pWindow) { return first.Contains(pWindow); });
        ASSERT_FALSE(aVisited.empty()) << "the first control takes no focus: " << DescribeControl(pStart);
        EXPECT_TRUE(aStops.front().Contains(aVisited.back()))
            << "the focus did not come back; last on " << DescribeControl(aVisited.back());
        for (const TabStop& stop : aStops) {
            const auto nVisits = std::count_if(aVisited.begin(), aVisited.end() - 1,
                                               [&](wxWindow* pWindow) { return stop.Contains(pWindow); });
            EXPECT_EQ(nVisits + (&stop == &first ? 1 : 0), 1)
                << "visited other than once: " << DescribeControl(stop.aMembers.front());
        }
        if (bReadingOrder && !bBackward)
            ExpectReadingOrder(aVisited, aStops);
    }
}

// The interactive objects of the window's accessibility tree that a reader finds without a name, each as
// its role and the path of roles to it; pnInteractive (if given) counts the shown interactive objects.
inline std::vector<std::string> FindUnnamedInteractiveObjects(wxWindow* pTop, int* pnInteractive = nullptr)
{
    int nInteractive = 0;
    std::vector<std::string> aUnnamed;
    const std::function<void(const AccessibleNode&, const std::string&)> visit =
        [&](const AccessibleNode& node, const std::string& strPath) {
            const std::string strHere = strPath + "/" + node.strRole;
            nInteractive += node.bShowing && IsInteractiveRole(node.strRole) ? 1 : 0;
            if (node.bShowing && IsInteractiveRole(node.strRole) && node.strName.empty())
                aUnnamed.push_back(strHere +
                                   (node.strDescription.empty() ? "" : " (" + node.strDescription + ")"));
            for (const AccessibleNode& child : node.aChildren)
                visit(child, strHere);
        };
    visit(ReadAccessibleTree(pTop), "");
    if (pnInteractive)
        *pnInteractive = nInteractive;
    return aUnnamed;
}
