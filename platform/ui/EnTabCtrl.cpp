#include "platform/ui/EnTabCtrl.h"

#include <wx/panel.h>

CEnTabCtrl::CEnTabCtrl(wxWindow* pParent, wxWindowID nId, const wxPoint& pos, const wxSize& size)
    : wxNotebook(pParent, nId, pos, size)
{
}

int CEnTabCtrl::InsertItem(int nItem, const wxString& strText)
{
    auto* pPage = new wxPanel(this);
    pPage->SetBackgroundColour(m_colourPage);
    const size_t nAt = std::min(static_cast<size_t>(std::max(nItem, 0)), GetPageCount());
    if (!InsertPage(nAt, pPage, strText, false)) {
        pPage->Destroy();
        return -1;
    }
    return static_cast<int>(nAt);
}

int CEnTabCtrl::SetCurSel(int nItem)
{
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
