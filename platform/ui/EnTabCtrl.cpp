/*
 * A notebook that makes a blank panel for each inserted item and keeps the last background colour
 * set, so that later pages get it too.
 */
#include "platform/ui/EnTabCtrl.h"

#include <wx/imaglist.h>
#include <wx/panel.h>

CEnTabCtrl::CEnTabCtrl(wxWindow* pParent, wxWindowID nId, const wxPoint& pos, const wxSize& size)
    : wxNotebook(pParent, nId, pos, size)
{
}

int CEnTabCtrl::InsertItem(int nItem, const wxString& strText, int nImage)
{
    auto* pPage = new wxPanel(this);
    pPage->SetBackgroundColour(m_colourPage);
    // Clamped into range: with 3 pages, -1 becomes 0 and 9 becomes 3.
    const size_t nAt = std::min(static_cast<size_t>(std::max(nItem, 0)), GetPageCount());
    if (!InsertPage(nAt, pPage, strText, false, nImage)) {
        pPage->Destroy();
        return -1;
    }
    return static_cast<int>(nAt);
}

int CEnTabCtrl::SetCurSel(int nItem)
{
    // Unlike SetSelection, this sends no page-change events; it returns the previous selection.
    return ChangeSelection(static_cast<size_t>(nItem));
}

void CEnTabCtrl::SetBkColor(const wxColour& colour)
{
    m_colourPage = colour;
    for (size_t i = 0; i < GetPageCount(); ++i)
        GetPage(i)->SetBackgroundColour(colour);
}

int CEnTabCtrl::GetTabStripHeight() const
{
    return CalcSizeFromPage(wxSize(10, 4)).y;
}

void CEnTabCtrl::SetImageStrip(const wxBitmap& strip)
{
    if (!strip.IsOk() || strip.GetHeight() <= 0)
        return;
    const int nSize = strip.GetHeight();
    auto* pImages = new wxImageList(nSize, nSize, true, strip.GetWidth() / nSize);
    // A strip 50 wide and 16 high gives three images; the last 2 columns are left out.
    for (int x = 0; x + nSize <= strip.GetWidth(); x += nSize)
        pImages->Add(strip.GetSubBitmap(wxRect(x, 0, nSize, nSize)));
    // The control takes ownership of the list here.
    AssignImageList(pImages);
}
