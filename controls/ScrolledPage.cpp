#include "controls/ScrolledPage.h"

#include "platform/ui/ScrollBars.h"
#include "platform/ui/ToolkitCalls.h"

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
        // A page first shown gives the focus to a control before it has its size: measured against the size
        // it was created with, every control would lie out of view and the page would scroll away from its
        // top, laying its controls out in a few pixels' width.
        if (AwaitsFirstSize())
            m_pShowWhenSized = event.GetWindow();
        else
            ScrollToShow(event.GetWindow());
    });
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        // After the page has laid its controls out at the new size.
        if (m_pShowWhenSized)
            CallAfter([this] {
                wxWindow* pChild = m_pShowWhenSized.get();
                if (!pChild || AwaitsFirstSize())
                    return;
                m_pShowWhenSized = nullptr;
                if (pChild->IsDescendant(wxWindow::FindFocus()))
                    ScrollToShow(pChild);
            });
    });
}

bool CScrolledPage::AwaitsFirstSize() const
{
#ifdef __WXGTK__
    // The toolkit's allocation before the first one: 1 x 1 at (-1, -1).
    struct Allocation
    {
        int x, y, width, height;
    };
    using GetAllocation = void (*)(void* pWidget, Allocation* pAllocation);
    static const auto s_pGetAllocation = FindToolkitCall<GetAllocation>("gtk_widget_get_allocation");
    if (void* pWidget = GetHandle(); s_pGetAllocation && pWidget) {
        Allocation allocation{};
        s_pGetAllocation(pWidget, &allocation);
        return allocation.x == -1 && allocation.y == -1 && allocation.width == 1 && allocation.height == 1;
    }
#endif
    return false;
}

void CScrolledPage::ScrollWindow(int, int, const wxRect*)
{
    // Called with the scroll bars at their new place, the helper's own position may follow only afterwards:
    // the controls are placed by the bars.
    PlaceControls();
    Refresh();
}

bool CScrolledPage::Layout()
{
    return PlaceControls() || wxScrolled<wxPanel>::Layout();
}

bool CScrolledPage::PlaceControls()
{
    wxSizer* pSizer = GetSizer();
    if (!pSizer)
        return false;
    int nUnitX = 0, nUnitY = 0;
    GetScrollPixelsPerUnit(&nUnitX, &nUnitY);
    // Until the page has its first size its view is a few pixels wide and high: the controls keep their
    // least size, which the toolkit would refuse to go below with a critical message when the page shows.
    wxSize size = GetVirtualSize();
    if (AwaitsFirstSize())
        size.IncTo(pSizer->GetMinSize());
    pSizer->SetDimension(-GetScrollPos(wxHORIZONTAL) * nUnitX, -GetScrollPos(wxVERTICAL) * nUnitY, size.x,
                         size.y);
    return true;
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
