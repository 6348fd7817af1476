/*
 * Finds keyboard targets among sibling windows and hands the focus on when the keys leave the
 * grid. The caller's predicate decides which siblings belong. No rows or columns are stored:
 * FindGridNeighbour works from the current rectangles, LeaveGrid from the order of the parent's
 * child list.
 */
#include "controls/GridFocus.h"

#include <wx/event.h>
#include <wx/window.h>

#include <climits>
#include <cstdlib>

wxWindow* FindGridNeighbour(wxWindow* pFrom, int nDx, int nDy,
                            const std::function<bool(wxWindow*)>& fnIsMember)
{
    const wxWindow* pParent = pFrom ? pFrom->GetParent() : nullptr;
    if (!pParent)
        return nullptr;
    const wxRect rcFrom = pFrom->GetRect();
    const wxPoint ptFrom(rcFrom.x + rcFrom.width / 2, rcFrom.y + rcFrom.height / 2);
    wxWindow* pBest = nullptr;
    long nBest = LONG_MAX;
    for (wxWindow* pSibling : pParent->GetChildren()) {
        if (pSibling == pFrom || !fnIsMember(pSibling) || !pSibling->IsShown() || !pSibling->IsEnabled())
            continue;
        const wxRect rc = pSibling->GetRect();
        const wxPoint pt(rc.x + rc.width / 2, rc.y + rc.height / 2);
        // Along the direction: ahead of pFrom; across it: within pFrom's row or column.
        const int nAhead = nDx != 0 ? (pt.x - ptFrom.x) * nDx : (pt.y - ptFrom.y) * nDy;
        const int nAcross = nDx != 0 ? std::abs(pt.y - ptFrom.y) : std::abs(pt.x - ptFrom.x);
        const int nBand = nDx != 0 ? rcFrom.height / 2 : rcFrom.width / 2;
        // Moving right from a 40 x 40 cell centred at (20, 20), a cell centred at (62, 20) is 42
        // ahead and 0 across, so it qualifies; one at (62, 62) is 42 across, beyond the band of
        // 20. On equal distance the earlier child wins.
        if (nAhead > 0 && nAcross <= nBand && nAhead < nBest) {
            nBest = nAhead;
            pBest = pSibling;
        }
    }
    return pBest;
}

void LeaveGrid(wxWindow* pFrom, bool bForward, const std::function<bool(wxWindow*)>& fnIsMember)
{
    const wxWindow* pParent = pFrom ? pFrom->GetParent() : nullptr;
    if (!pParent)
        return;
    wxWindow* pFirst = nullptr;
    wxWindow* pLast = nullptr;
    for (wxWindow* pSibling : pParent->GetChildren())
        if (fnIsMember(pSibling)) {
            if (!pFirst)
                pFirst = pSibling;
            pLast = pSibling;
        }
    // The window's own traversal goes on from the grid's last (first) member.
    wxWindow* pEdge = bForward ? pLast : pFirst;
    // No sibling passed the predicate, so the focus stays where it is.
    if (!pEdge)
        return;
    if (pEdge != pFrom)
        pEdge->SetFocus();
    pEdge->Navigate(bForward ? wxNavigationKeyEvent::IsForward : wxNavigationKeyEvent::IsBackward);
}

void RepaintOnFocusChange(wxWindow* pWindow)
{
    const auto repaint = [pWindow](wxFocusEvent& event) {
        pWindow->Refresh();
        // Skipping the event lets the window's own focus handling still run.
        event.Skip();
    };
    pWindow->Bind(wxEVT_SET_FOCUS, repaint);
    pWindow->Bind(wxEVT_KILL_FOCUS, repaint);
}
