#include "controls/ScrolledPage.h"

#include "platform/ui/ScrollBars.h"

#include <wx/sizer.h>

CScrolledPage::CScrolledPage(wxWindow* pParent, long nStyle)
    : wxScrolled<wxPanel>(pParent, wxID_ANY, wxDefaultPosition, wxDefaultSize, nStyle)
{
    // A page cut off by a small screen shows its bar, not only once the pointer moves over it.
    ShowScrollBarsBesidePage(this);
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
