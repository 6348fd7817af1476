#include "controls/ListWheel.h"

#include <wx/scrolwin.h>
#include <wx/window.h>

#include <algorithm>
#include <cmath>

namespace {

bool HoldsFocus(const wxWindow* pWindow)
{
    for (const wxWindow* p = wxWindow::FindFocus(); p; p = p->GetParent()) {
        if (p == pWindow)
            return true;
        if (p->IsTopLevel())
            break;
    }
    return false;
}

// Scrolls the nearest page around pWindow that can still move that way by nLines lines of the wheel.
void ScrollPageAround(wxWindow* pWindow, int nLines, bool bHorizontal)
{
    for (wxWindow* p = pWindow->GetParent(); p && !p->IsTopLevel(); p = p->GetParent()) {
        auto* pScroll = dynamic_cast<wxScrollHelper*>(p);
        if (!pScroll)
            continue;
        int nUnitX = 0, nUnitY = 0;
        pScroll->GetScrollPixelsPerUnit(&nUnitX, &nUnitY);
        if ((bHorizontal ? nUnitX : nUnitY) <= 0)
            continue;
        const wxPoint before = pScroll->GetViewStart();
        // Scroll takes -1 for "keep": a place above the top is the top.
        if (bHorizontal)
            pScroll->Scroll(std::max(0, before.x + nLines), -1);
        else
            pScroll->Scroll(-1, std::max(0, before.y + nLines));
        if (pScroll->GetViewStart() != before)
            return;
    }
}

} // namespace

void ScrollPageByWheelUnlessFocused(wxWindow* pList)
{
    if (!pList)
        return;
    pList->Bind(wxEVT_MOUSEWHEEL, [pList](wxMouseEvent& event) {
        if (HoldsFocus(pList)) {
            event.Skip();
            return;
        }
        // The wheel turned down (a negative rotation) shows what lies further down, as over the page itself;
        // sideways, a positive rotation shows what lies to the right.
        const bool bHorizontal = event.GetWheelAxis() == wxMOUSE_WHEEL_HORIZONTAL;
        const int nDelta = event.GetWheelDelta() > 0 ? event.GetWheelDelta() : 120;
        const int nLines =
            int(std::lround(double(event.GetWheelRotation()) / nDelta * event.GetLinesPerAction()));
        if (nLines != 0)
            ScrollPageAround(pList, bHorizontal ? nLines : -nLines, bHorizontal);
    });
}
