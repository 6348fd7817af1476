/*
 * Builds the upload log window, a framed text panel above a Close button, and adds text to the
 * panel while an upload runs. Create hands the base class a callback that fills the window and
 * stores the panel pointer AppendText writes through. Pressing Close runs the base class's cancel
 * handling and then reports to the parent.
 */
#include "controls/ProgressUploadDialog.h"

#include "controls/OwnerdrawedStatic.h"
#include "platform/ui/EventLoop.h"
#include "platform/ui/PrivateMessages.h"

#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

CProgressUploadDialog::CProgressUploadDialog(unsigned nCaptionID, const CControlDrawing& drawing)
    : CProgressDialogBase(nCaptionID), m_drawing(drawing)
{
}

bool CProgressUploadDialog::Create(wxWindow* pParent)
{
    m_pParent = pParent;
    return CreateWindow(pParent, false, [this](wxDialog* pWindow) {
        const wxSize sizePanel = pWindow->ConvertDialogToPixels(wxSize(308, 112));
        m_pPanel = new COwnerdrawedStatic(pWindow, m_drawing, IDC_PROGRESS_PANEL, wxString(),
                                          wxDefaultPosition, sizePanel);
        m_pPanel->m_bBorder = true;
        m_pPanel->m_bCenterVertically = false;
        // SetSizerAndFit below works from minimum sizes, so this one gives the still empty panel
        // its 308 x 112 dialog units.
        m_pPanel->SetMinSize(sizePanel);
        // The text line and bar of the general window exist, hidden.
        auto* pText = new wxStaticText(pWindow, IDC_PROGRESS_TEXT, wxString(), wxPoint(0, 0), wxSize(1, 1));
        pText->Hide();
        auto* pBar = new wxGauge(pWindow, IDC_PROGRESS_BAR, 100, wxPoint(0, 0), wxSize(1, 1));
        pBar->Hide();
        auto* pSizer = new wxBoxSizer(wxVERTICAL);
        pSizer->Add(m_pPanel, 1, wxEXPAND | wxALL, 6);
        pSizer->Add(new wxButton(pWindow, IDC_PROGRESS_STOP, "&Close"), 0,
                    wxALIGN_CENTRE_HORIZONTAL | wxLEFT | wxRIGHT | wxBOTTOM, 6);
        pWindow->SetSizerAndFit(pSizer);
    });
}

void CProgressUploadDialog::Place()
{
    // With the corner flag, point (800, 600) and a 300 x 200 window give a top-left corner of
    // (500, 400).
    const wxSize size = m_pWindow->GetSize();
    if (m_bPlaceBottomRight)
        MoveTo(m_nPlaceX - size.x, m_nPlaceY - size.y);
    else
        MoveTo(m_nPlaceX, m_nPlaceY);
}

void CProgressUploadDialog::OnCancel()
{
    CProgressDialogBase::OnCancel();
    // The parent may delete this object while it handles the message, so the send stays last.
    SendPrivateMessage(m_pParent, WM_PROGRESS_CANCELLED, 0, 0);
}

void CProgressUploadDialog::AppendText(const wxString& strText, bool bPump)
{
    if (!m_pPanel || !m_pWindow)
        return;
    m_pPanel->SetLabel(m_pPanel->GetLabel() + strText);
    if (bPump)
        PumpMessages(m_pWindow);
}

void CProgressUploadDialog::EnableCloseButton(bool bEnable)
{
    if (wxWindow* pClose = m_pWindow ? m_pWindow->FindWindow(IDC_PROGRESS_STOP) : nullptr)
        pClose->Enable(bEnable);
}
