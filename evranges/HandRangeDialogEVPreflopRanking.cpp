// The preflop range dialog: the slice of a hand ranking between the PFR and the VPIP value, chosen by the
// ranking combo, the two edits with their spins and the two-thumb slider under the matrix.
#include "common/IniProfile.h"
#include "controls/ControlTextWidths.h"
#include "controls/OwnerdrawedCombobox.h"
#include "core/range/PredefinedHandRanges.h"
#include "evranges/EVRangeDialogIds.h"
#include "evranges/HandRangeDialogEVPreflop.h"
#include "platform/base/NumberText.h"
#include "platform/ui/RangeSlider.h"
#include "platform/ui/RegisteredMessages.h"
#include "platform/ui/WxText.h"
#include "rangeeditor/model/PercentBand.h"
#include "sharedobjects/WindowContext.h"
#include "sharedobjects/model/SharedObjects.h"

#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace {

CPredefinedHandRanges* Rankings(CWindowContext& context)
{
    return context.Shared().m_pPredefinedHandRanges.get();
}

wxString PercentText(double d)
{
    return ToWx(PercentBandText(d));
}

} // namespace

void CHandRangeDialogEVPreflop::CreateRankingControls(wxWindow* pSliderParent, wxSizer* pStrip)
{
    m_pRankingSlider =
        new CRangeSlider(pSliderParent, IDC_EVP_RANKING_SLIDER, wxDefaultPosition, wxSize(13 * 31, 18));
    m_pRankingSlider->SetMinMax(0.0, 100.0);
    m_pRankingSlider->SetRange(0.0, 0.0);

    pStrip->Add(new wxStaticText(this, IDC_EVP_RANKING_LABEL, "Hand ranking:"), 0,
                wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    m_pRanking = new COwnerdrawedCombobox(this, IDC_EVP_RANKING, wxDefaultPosition, wxSize(250, -1));
    // The list takes the strip's width the percentages leave.
    pStrip->Add(m_pRanking, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 12);
    auto percent = [&](const char* pszLabel, int nLabel, int nEdit, int nSpin, wxTextCtrl*& pEdit) {
        pStrip->Add(new wxStaticText(this, nLabel, pszLabel), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
        pEdit = new wxTextCtrl(this, nEdit, PercentText(0.0), wxDefaultPosition, wxSize(70, -1));
        // Wide enough for the widest share in the window's font.
        pEdit->SetMinSize(wxSize(GetEntryWidthForText(*pEdit, PercentText(100.0), 70), -1));
        pStrip->Add(pEdit, 0, wxALIGN_CENTER_VERTICAL);
        auto* pSpin = new wxSpinButton(this, nSpin, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL);
        pSpin->SetRange(-1000, 1000);
        pStrip->Add(pSpin, 0, wxALIGN_CENTER_VERTICAL | (nSpin == IDC_EVP_PFR_SPIN ? wxRIGHT : 0), 12);
        pEdit->Bind(wxEVT_TEXT, &CHandRangeDialogEVPreflop::OnPercentText, this);
        pEdit->Bind(wxEVT_KILL_FOCUS, &CHandRangeDialogEVPreflop::OnPercentKillFocus, this);
        pSpin->Bind(wxEVT_SPIN, &CHandRangeDialogEVPreflop::OnPercentSpin, this);
    };
    percent("PFR:", IDC_EVP_PFR_LABEL, IDC_EVP_PFR, IDC_EVP_PFR_SPIN, m_pPFR);
    percent("VPIP:", IDC_EVP_VPIP_LABEL, IDC_EVP_VPIP, IDC_EVP_VPIP_SPIN, m_pVPIP);

    Bind(wxEVT_COMBOBOX, &CHandRangeDialogEVPreflop::OnRankingSelected, this, IDC_EVP_RANKING);
    pSliderParent->Bind(g_nMsgRangeChanged, &CHandRangeDialogEVPreflop::OnSliderChanged, this);
    pSliderParent->Bind(g_nMsgRangeChangedEnd, &CHandRangeDialogEVPreflop::OnSliderChangedEnd, this);
}

void CHandRangeDialogEVPreflop::FitRankingStrip()
{
    // Where the window has no room for the strip with the rankings' names whole (a narrow screen), the
    // ranking's label takes a line for each word.
    wxSizer* pSizer = GetSizer();
    wxWindow* pLabel = FindWindow(IDC_EVP_RANKING_LABEL);
    if (!pSizer || !pLabel || pSizer->CalcMin().x <= GetClientSize().x)
        return;
    pLabel->SetLabel(BreakBetweenWords(*pLabel, pLabel->GetLabel(), 1));
    pLabel->InvalidateBestSize();
    const wxSize client = GetClientSize();
    if (const int nGrow = pSizer->CalcMin().y - client.y; nGrow > 0) {
        SetMinSize(GetMinSize() + wxSize(0, nGrow));
        SetClientSize(client + wxSize(0, nGrow));
    }
    Layout();
}

// The rankings by name, a user-defined one marked with a degree sign; the stored choice limited to them.
void CHandRangeDialogEVPreflop::FillRankingCombo()
{
    m_pRanking->Clear();
    const CPredefinedHandRanges* pRankings = Rankings(m_context);
    const int nCount = pRankings ? pRankings->GetCount() : 0;
    for (int i = 0; i < nCount; ++i)
        m_pRanking->Append(ToWx(pRankings->GetRankingName(i)) +
                           (pRankings->IsUserdefined(i) ? wxString::FromUTF8("\u00B0") : wxString()));
    m_nCurrentEquity = nCount > 0 ? std::clamp(m_nCurrentEquity, 0, nCount - 1) : -1;
    m_model.m_nCurrentEquity = m_nCurrentEquity;
    if (m_nCurrentEquity >= 0)
        m_pRanking->SetSelection(m_nCurrentEquity);
}

void CHandRangeDialogEVPreflop::SelectSlice()
{
    CPredefinedHandRanges* pRankings = Rankings(m_context);
    if (!pRankings || m_nCurrentEquity < 0)
        return;
    m_model.m_nCurrentEquity = m_nCurrentEquity;
    m_model.m_dPercentFrom = m_dPFR;
    m_model.m_dPercentTo = m_dVPIP;
    m_model.ApplyRankingBand(*pRankings);
    ClipEntireRange();
}

void CHandRangeDialogEVPreflop::ShowPFRVPIP()
{
    m_bUpdatingStats = true;
    m_pVPIP->ChangeValue(PercentText(m_dVPIP));
    m_pPFR->ChangeValue(PercentText(m_dPFR));
    m_bUpdatingStats = false;
}

// A range that is a slice of the ranking moves the thumbs and the edits there.
void CHandRangeDialogEVPreflop::SyncRankingSlider()
{
    CPredefinedHandRanges* pRankings = Rankings(m_context);
    if (pRankings && m_model.SyncPercentSpan(*pRankings)) {
        m_dPFR = m_model.m_dPercentFrom;
        m_dVPIP = m_model.m_dPercentTo;
        m_pRankingSlider->SetRange(m_dPFR, m_dVPIP);
        ShowPFRVPIP();
    }
    m_pRankingSlider->Refresh();
}

void CHandRangeDialogEVPreflop::OnRankingSelected(wxCommandEvent&)
{
    const int nSelected = m_pRanking->GetSelection();
    const CPredefinedHandRanges* pRankings = Rankings(m_context);
    if (pRankings && nSelected >= 0 && nSelected < pRankings->GetCount()) {
        m_nCurrentEquity = nSelected;
        SelectSlice();
        ShowPFRVPIP();
        m_model.TakeSnapshot();
        AfterRangeChange();
        m_context.Store().WriteInt(kSection, "CurrentEquity", nSelected);
    }
    m_pRanking->SetFocus();
}

void CHandRangeDialogEVPreflop::OnSliderChanged(CMessageEvent& event)
{
    if (reinterpret_cast<wxWindow*>(event.m_lParam) == m_pRankingSlider) {
        m_pRankingSlider->GetRange(m_dPFR, m_dVPIP);
        SelectSlice();
        ShowPFRVPIP();
    }
    AfterRangeChange();
}

// One drag is one undo step, however many moves it made.
void CHandRangeDialogEVPreflop::OnSliderChangedEnd(CMessageEvent&)
{
    m_model.TakeSnapshot();
    AfterRangeChange();
}

void CHandRangeDialogEVPreflop::OnPercentText(wxCommandEvent& event)
{
    if (m_bUpdatingStats)
        return;
    const bool bVPIP = event.GetId() == IDC_EVP_VPIP;
    double& dValue = bVPIP ? m_dVPIP : m_dPFR;
    dValue = LeadingDoubleC(ToUtf8((bVPIP ? m_pVPIP : m_pPFR)->GetValue()));
    // Crossed ends select nothing yet; typing makes no undo step.
    if (m_dPFR <= m_dVPIP) {
        m_pRankingSlider->SetRange(m_dPFR, m_dVPIP);
        SelectSlice();
        AfterRangeChange();
    }
}

void CHandRangeDialogEVPreflop::OnPercentKillFocus(wxFocusEvent& event)
{
    event.Skip();
    SetPercentEnd(event.GetId() == IDC_EVP_VPIP, 0.0);
}

// One end from its edit moved by dStep and limited to 0-100; the other end follows so the two never cross.
void CHandRangeDialogEVPreflop::SetPercentEnd(bool bVPIP, double dStep)
{
    SetPercentBandEnd(m_dPFR, m_dVPIP, bVPIP,
                      LeadingDoubleC(ToUtf8((bVPIP ? m_pVPIP : m_pPFR)->GetValue())) + dStep);
    ShowPFRVPIP();
}

void CHandRangeDialogEVPreflop::OnPercentSpin(wxSpinEvent& event)
{
    const bool bVPIP = event.GetId() == IDC_EVP_VPIP_SPIN;
    const double dStep = event.GetPosition() > 0 ? 0.5 : -0.5;
    static_cast<wxSpinButton*>(event.GetEventObject())->SetValue(0);
    SetPercentEnd(bVPIP, dStep);
    m_pRankingSlider->SetRange(m_dPFR, m_dVPIP);
    SelectSlice();
    AfterRangeChange();
}
