/*
 * Shows the progress of a long calculation on two bars, one for the whole run and one for the
 * current flop. Create builds both groups through one local helper, and the setters then move bars
 * and texts from the calculation's own thread. The position setters also pump events, which lets
 * the stop button and repaints work in between. Minimising the window takes the parent's top-level
 * window along.
 */
#include "controls/ProgressDialogMFE.h"

#include "platform/ui/EventLoop.h"

#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <unistd.h>

#include <algorithm>

// Tests the effective user id, so a program running with root's rights counts even when another
// user started it.
bool IsUserAnAdmin()
{
    return geteuid() == 0;
}

CProgressDialogMFE::CProgressDialogMFE(unsigned nCaptionID) : CProgressDialogBase(nCaptionID) {}

bool CProgressDialogMFE::Create(wxWindow* pParent)
{
    // Kept for OnIconize, which does nothing when the parent is null.
    m_pParent = pParent;
    return CreateWindow(pParent, false, [this](wxDialog* pWindow) {
        if (!IsUserAnAdmin()) {
            pWindow->SetWindowStyleFlag(pWindow->GetWindowStyleFlag() | wxMINIMIZE_BOX);
            pWindow->Bind(wxEVT_ICONIZE, &CProgressDialogMFE::OnIconize, this);
        }
        const int nWidth = pWindow->ConvertDialogToPixels(wxSize(220, 0)).x;
        auto addGroup = [&](const wxString& strLabel, int nTextId, int nBarId, int nRange,
                            wxStaticText*& pText, wxGauge*& pBar) {
            auto* pGroup = new wxStaticBoxSizer(wxVERTICAL, pWindow, strLabel);
            // Fixed width without auto-resize keeps the layout steady as the labels change.
            pText = new wxStaticText(pGroup->GetStaticBox(), nTextId, wxString(), wxDefaultPosition,
                                     wxSize(nWidth, -1), wxST_NO_AUTORESIZE);
            // The range is at least 1, even for equal or reversed limits.
            pBar = new wxGauge(pGroup->GetStaticBox(), nBarId, std::max(1, nRange), wxDefaultPosition,
                               wxSize(nWidth, -1), wxGA_HORIZONTAL | wxGA_SMOOTH);
            pGroup->Add(pText, 0, wxEXPAND | wxALL, 4);
            pGroup->Add(pBar, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 4);
            return pGroup;
        };
        auto* pSizer = new wxBoxSizer(wxVERTICAL);
        pSizer->Add(addGroup("Overall progress", IDC_PROGRESS_OVERALL_TEXT, IDC_PROGRESS_OVERALL_BAR,
                             m_nOverallUpper - m_nOverallLower, m_pOverallText, m_pOverallBar),
                    0, wxEXPAND | wxALL, 6);
        pSizer->Add(addGroup("Current flop progress", IDC_PROGRESS_TEXT, IDC_PROGRESS_BAR,
                             m_nUpper - m_nLower, m_pText, m_pFlopBar),
                    0, wxEXPAND | wxLEFT | wxRIGHT, 6);
        pSizer->Add(new wxButton(pWindow, IDC_PROGRESS_STOP, "&Stop"), 0, wxALIGN_CENTRE_HORIZONTAL | wxALL,
                    6);
        pWindow->SetSizerAndFit(pSizer);
    });
}

// Unlike the base, never centres: without the bottom-right flag the top-left corner goes to the
// point, and with both flags set bottom-right wins.
void CProgressDialogMFE::Place()
{
    const wxSize size = m_pWindow->GetSize();
    if (m_bPlaceBottomRight)
        MoveTo(m_nPlaceX - size.x, m_nPlaceY - size.y);
    else
        MoveTo(m_nPlaceX, m_nPlaceY);
}

void CProgressDialogMFE::OnIconize(wxIconizeEvent& event)
{
    // Skipped so that the default handling of the event still takes place.
    event.Skip();
    auto* pParent = m_pParent ? dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(m_pParent)) : nullptr;
    if (!pParent)
        return;
    if (event.IsIconized())
        pParent->Iconize(true);
    else
        pParent->Show();
}

void CProgressDialogMFE::SetText(const wxString& strText)
{
    if (m_pText && m_pWindow)
        m_pText->SetLabel(strText);
}

void CProgressDialogMFE::SetOverallText(const wxString& strText)
{
    if (m_pOverallText && m_pWindow)
        m_pOverallText->SetLabel(strText);
}

void CProgressDialogMFE::SetFlopPos(int nPos)
{
    // Pumped before the checks, because a handled event may destroy the window and clear
    // m_pWindow.
    PumpMessages(m_pWindow);
    if (m_pFlopBar && m_pWindow)
        m_pFlopBar->SetValue(std::clamp(nPos - m_nLower, 0, m_pFlopBar->GetRange()));
}

void CProgressDialogMFE::SetOverallPos(int nPos)
{
    PumpMessages(m_pWindow);
    if (m_pOverallBar && m_pWindow)
        m_pOverallBar->SetValue(std::clamp(nPos - m_nOverallLower, 0, m_pOverallBar->GetRange()));
}

void CProgressDialogMFE::SetOverallRange(int nLower, int nUpper)
{
    // Stored even without a window, so that a range set before Create sizes the bar when it is
    // built.
    m_nOverallLower = nLower;
    m_nOverallUpper = nUpper;
    if (m_pOverallBar && m_pWindow)
        m_pOverallBar->SetRange(std::max(1, nUpper - nLower));
}

void CProgressDialogMFE::SetOverallStep(int nStep)
{
    m_nOverallStep = nStep;
}
