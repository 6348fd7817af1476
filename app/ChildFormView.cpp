/*
 * Hosts the main dialog in a borderless window and resizes it with the view; if the dialog cannot
 * be created its object is deleted, and OnSize then has nothing to resize.
 */
#include "app/ChildFormView.h"

#include "app/BrantelDlg.h"

CChildFormView::CChildFormView(wxWindow* pFrame)
{
    Create(pFrame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxCLIP_CHILDREN);
    auto* pDlg = new CBrantelDlg;
    if (pDlg->Create(this))
        m_dlg = pDlg;
    else
        delete pDlg;
    Bind(wxEVT_SIZE, &CChildFormView::OnSize, this);
    Bind(wxEVT_ERASE_BACKGROUND, &CChildFormView::OnEraseBackground, this);
}

void CChildFormView::OnSize(wxSizeEvent& event)
{
    if (m_dlg)
        m_dlg->SetSize(wxRect(wxPoint(0, 0), GetClientSize()));
    event.Skip();
}
