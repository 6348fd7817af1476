#include "controls/ScrolledPage.h"

#include "platform/ui/ScrollBars.h"

#include <wx/sizer.h>

#include <vector>

CScrolledPage::CScrolledPage(wxWindow* pParent, long nStyle)
    : wxScrolled<wxPanel>(pParent, wxID_ANY, wxDefaultPosition, wxDefaultSize, nStyle)
{
    // A page cut off by a small screen shows its bar, not only once the pointer moves over it.
    ShowScrollBarsBesidePage(this);
    // The toolkit's scroll helper leaves a page inside a notebook where it was when a control of it takes the
    // focus: the page scrolls to the control itself.
    Bind(wxEVT_CHILD_FOCUS, [this](wxChildFocusEvent& event) {
        event.Skip(); // the pages around it show it too
        ScrollToShow(event.GetWindow());
    });
}

void CScrolledPage::ScrollWindow(int, int, const wxRect*)
{
    // Called with the scroll bars at their new place, the helper's own position may follow only afterwards:
    // the controls are placed by the bars.
    if (wxSizer* pSizer = GetSizer()) {
        int nUnitX = 0, nUnitY = 0;
        GetScrollPixelsPerUnit(&nUnitX, &nUnitY);
        const wxSize virtualSize = GetVirtualSize();
        pSizer->SetDimension(-GetScrollPos(wxHORIZONTAL) * nUnitX, -GetScrollPos(wxVERTICAL) * nUnitY,
                             virtualSize.x, virtualSize.y);
    }
    Refresh();
}

void CScrolledPage::DoSetVirtualSize(int nWidth, int nHeight)
{
    // A page wider than its view would lay the controls at its right edge under the bar, out of reach.
    if (!HasFlag(wxHSCROLL))
        nWidth = GetClientSize().x;
    wxScrolled<wxPanel>::DoSetVirtualSize(nWidth, nHeight);
}

bool CScrolledPage::ShouldScrollToChildOnFocus(wxWindow*)
{
    // Done by the page itself (see the constructor): the helper's way would scroll a second time, from the
    // control's place on the screen, where the page may not have moved it yet.
    return false;
}

void CScrolledPage::ScrollToShow(wxWindow* pChild)
{
    int nUnitX = 0, nUnitY = 0;
    GetScrollPixelsPerUnit(&nUnitX, &nUnitY);
    const int nView = GetClientSize().y;
    if (nUnitY <= 0 || nView <= 0)
        return;
    // The control and the boxes holding it on the page, innermost first.
    std::vector<wxWindow*> aChain;
    for (wxWindow* p = pChild; p != this; p = p->GetParent()) {
        if (!p || p->IsTopLevel())
            return; // not on this page
        aChain.push_back(p);
    }
    // Their places on the page as the page laid them out (the scrolled offset included), not on the screen,
    // where the toolkit may not have moved them yet; the outermost that fits the view is shown whole.
    wxRect rcShown;
    for (size_t i = 0; i < aChain.size(); ++i) {
        wxPoint pt;
        for (size_t j = i; j < aChain.size(); ++j)
            pt += aChain[j]->GetPosition() + aChain[j]->GetParent()->GetClientAreaOrigin();
        const wxRect rc(pt, aChain[i]->GetSize());
        if (i == 0 || rc.height <= nView)
            rcShown = rc;
    }
    if (rcShown.y >= 0 && rcShown.GetBottom() < nView)
        return;
    int nX = 0, nY = 0;
    GetViewStart(&nX, &nY);
    const int nTop = nY * nUnitY + rcShown.y;
    const bool bTop = rcShown.y < 0 || rcShown.height > nView;
    Scroll(-1, bTop ? nTop / nUnitY : (nTop + rcShown.height - nView + nUnitY - 1) / nUnitY);
}
