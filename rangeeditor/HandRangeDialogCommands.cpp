// The hand-range dialog's commands: Clear, Invert, Undo, Redo, groups, the tabs, the weight and the ranking
// band.
#include "rangeeditor/HandRangeDialog.h"

#include "app/model/BrantelAppModel.h"
#include "common/Clipboard.h"
#include "common/IniProfile.h"
#include "common/ui/MessageBox.h"
#include "rangeeditor/HandRangeMatrix.h"
#include "core/range/PredefinedHandRanges.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/RangeSlider.h"
#include "platform/ui/WxText.h"
#include "rangeeditor/HandRangeDialogIds.h"
#include "rangeeditor/HandRangeTextInputPage.h"
#include "rangetools/ColorThemeDialog.h"
#include "rangetools/HandrangeMatrixExportDialog.h"
#include "rangetools/HandrankingEditDialog.h"
#include "rangetools/model/GroupingTheme.h"
#include "rangetools/model/PastedRangeFormats.h"

#include <wx/choice.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>

#include <cmath>
#include <cstdlib>

namespace {

// The leading number of a text ("35.5 %" gives 35.5; none gives 0).
double LeadingNumber(const wxString& strText)
{
    return std::atof(ToUtf8(strText).c_str());
}

CPredefinedHandRanges* Rankings()
{
    CBrantelAppModel* pApp = GetAppModel();
    return pApp ? pApp->m_pPredefinedHandRanges.get() : nullptr;
}

void WriteSetting(const char* pszKey, int nValue)
{
    CBrantelAppModel* pApp = GetAppModel();
    if (pApp && pApp->m_pIniProfile)
        pApp->m_pIniProfile->WriteInt(CHandRangeDialog::kSection, pszKey, nValue);
}

} // namespace

void CHandRangeDialog::OnClear(wxCommandEvent&)
{
    m_model.Clear();
    AfterRangeChange();
}

void CHandRangeDialog::OnInvert(wxCommandEvent&)
{
    wxBusyCursor wait;
    m_model.Invert();
    AfterRangeChange();
}

void CHandRangeDialog::OnUndo(wxCommandEvent&)
{
    if (m_model.Undo())
        AfterRangeChange();
}

void CHandRangeDialog::OnRedo(wxCommandEvent&)
{
    if (m_model.Redo())
        AfterRangeChange();
}

void CHandRangeDialog::OnGroupColorsChanged(CMessageEvent& event)
{
    const auto* pTheme = std::any_cast<GroupingTheme>(&event.m_payload);
    if (!pTheme)
        return;
    ApplyGroupingTheme(*pTheme, m_model.m_range);
    if (event.m_wParam == 0)
        m_model.SetGroupMode(m_model.m_bGroupMode);
    AfterRangeChange();
}

// The cells take matrix theme wParam of the pool (a preview of the theme dialog, or the stored theme).
void CHandRangeDialog::OnColorThemeChanged(CMessageEvent& event)
{
    m_pMatrix->SetColorTheme(GetPoolMatrixTheme(int(event.m_wParam)));
}

// The cells read the drawing options at each paint; the corner number is set here.
void CHandRangeDialog::OnMatrixOptionsChanged(CMessageEvent&)
{
    UpdateCardRemovalDisplay();
}

void CHandRangeDialog::CardRemovalToggled()
{
    m_model.m_range.UpdateSecondRanges(m_model.m_strKnownCards, -1);
    UpdateCardRemovalDisplay();
    UpdateControls();
    UpdateRangeInfo();
}

// ---- tabs ----

void CHandRangeDialog::SelectHandRangeTab(int nPage)
{
    if (nPage < 0 || nPage > 2)
        return;
    m_tabHandRange->ChangeSelection(size_t(nPage));
    wxBookCtrlEvent event(wxEVT_NOTEBOOK_PAGE_CHANGED, IDC_HR_TAB_HANDRANGE, nPage);
    OnHandRangeTab(event);
}

void CHandRangeDialog::OnHandRangeTab(wxBookCtrlEvent& event)
{
    event.Skip();
    const int nPage = m_tabHandRange->GetSelection();
    WriteSetting("HandRangeTab", nPage);
    // The grouping page needs a current group; with an empty range it edits the entire range.
    if (nPage == 2 && m_model.m_range.GetGroupRange(0).CountCombos() == 0)
        m_model.SelectGroup(0);
    UpdateControls();
    UpdateRangeInfo();
}

void CHandRangeDialog::OnSelectionTab(wxBookCtrlEvent& event)
{
    event.Skip();
    WriteSetting("SelectionTab", m_tabSelection->GetSelection());
    if (m_tabSelection->GetSelection() == 2)
        m_pTextInputPage->FocusText();
    UpdateControls();
    UpdateRangeInfo();
}

// ---- weight ----

void CHandRangeDialog::SetWeight(double dWeight)
{
    m_model.m_dWeight = dWeight;
    m_bWritingWeight = true;
    m_sliderWeight->SetValue(100 - int(std::clamp(dWeight, 0.0, 100.0)));
    m_editWeight->ChangeValue(wxString::Format("%0.0f", dWeight));
    m_bWritingWeight = false;
}

void CHandRangeDialog::OnWeightSlider(wxCommandEvent&)
{
    if (m_bWritingWeight)
        return;
    SetWeight(100.0 - m_sliderWeight->GetValue());
}

void CHandRangeDialog::OnWeightText(wxCommandEvent&)
{
    if (m_bWritingWeight)
        return;
    const double dWeight = std::clamp(LeadingNumber(m_editWeight->GetValue()), 0.0, 100.0);
    m_model.m_dWeight = dWeight;
    m_bWritingWeight = true;
    m_sliderWeight->SetValue(100 - int(dWeight));
    m_bWritingWeight = false;
}

void CHandRangeDialog::OnWeightSpin(wxSpinEvent& event)
{
    // Up and down step from the slider's weight; this path does not limit the value.
    const int nStep = event.GetPosition() > 0 ? 1 : -1;
    m_spinWeight->SetValue(0);
    SetWeight(100.0 - m_sliderWeight->GetValue() + nStep);
}

// ---- ranking band ----

void CHandRangeDialog::ShowPercentSpan()
{
    m_bSettingPercentText = true;
    m_editVPIP->ChangeValue(wxString::Format("%0.1f %%", m_model.m_dPercentTo));
    m_editPFR->ChangeValue(wxString::Format("%0.1f %%", m_model.m_dPercentFrom));
    m_bSettingPercentText = false;
}

void CHandRangeDialog::SyncPercentSlider()
{
    CPredefinedHandRanges* pRankings = Rankings();
    const bool bSpan = pRankings && m_model.SyncPercentSpan(*pRankings);
    if (bSpan)
        ShowPercentSpan();
    if (m_pSliderPercent) {
        m_pSliderPercent->Enable(bSpan);
        if (bSpan)
            m_pSliderPercent->SetRange(m_model.m_dPercentFrom, m_model.m_dPercentTo);
        m_pSliderPercent->Refresh();
    }
}

void CHandRangeDialog::OnRangeSliderChanged(CMessageEvent& event)
{
    if (reinterpret_cast<wxWindow*>(event.m_lParam) != m_pSliderPercent)
        return;
    m_pSliderPercent->GetRange(m_model.m_dPercentFrom, m_model.m_dPercentTo);
    ApplyBand();
    m_model.m_bRangeChanged = m_model.m_bRangeChanged2 = true;
    ShowPercentSpan();
}

void CHandRangeDialog::ApplyBand()
{
    CPredefinedHandRanges* pRankings = Rankings();
    if (!pRankings || m_model.m_dPercentFrom > m_model.m_dPercentTo)
        return;
    if (m_pSliderPercent && !m_pSliderPercent->IsDragging())
        m_pSliderPercent->SetRange(m_model.m_dPercentFrom, m_model.m_dPercentTo);
    m_model.ApplyRankingBand(*pRankings);
    RedrawMatrix();
    UpdateControls();
    UpdateRangeInfo();
}

void CHandRangeDialog::OnPercentText(wxCommandEvent& event)
{
    if (m_bSettingPercentText)
        return;
    if (event.GetId() == IDC_HR_VPIP)
        m_model.m_dPercentTo = LeadingNumber(m_editVPIP->GetValue());
    else
        m_model.m_dPercentFrom = LeadingNumber(m_editPFR->GetValue());
    ApplyBand();
}

void CHandRangeDialog::OnPercentSpin(wxSpinEvent& event)
{
    const bool bPFR = event.GetEventObject() == m_spinPFR;
    wxSpinButton* pSpin = bPFR ? m_spinPFR : m_spinVPIP;
    const double dStep = pSpin->GetValue() > 0 ? 0.5 : -0.5;
    pSpin->SetValue(0);
    double& dBound = bPFR ? m_model.m_dPercentFrom : m_model.m_dPercentTo;
    dBound = std::clamp(LeadingNumber((bPFR ? m_editPFR : m_editVPIP)->GetValue()) + dStep, 0.0, 100.0);
    if (bPFR && m_model.m_dPercentTo < dBound)
        m_model.m_dPercentTo = dBound;
    if (!bPFR && m_model.m_dPercentFrom > dBound)
        m_model.m_dPercentFrom = dBound;
    ShowPercentSpan();
    ApplyBand();
    TakeSnapshot();
}

void CHandRangeDialog::OnRanking(wxCommandEvent&)
{
    const int nSelection = m_comboRanking->GetSelection();
    if (nSelection < 0)
        return;
    m_model.m_nCurrentEquity = nSelection;
    ApplyBand();
    ShowPercentSpan();
    TakeSnapshot();
    WriteSetting("CurrentEquity", nSelection);
}

// ---- tools ----

void CHandRangeDialog::OnEditRanking(wxCommandEvent&)
{
    CHandrankingEditDialog dialog(this, m_comboRanking->GetSelection());
    dialog.DoModal();
    // The rankings may have changed: the list is filled again and keeps its choice where it can.
    CPredefinedHandRanges* pRankings = Rankings();
    if (!pRankings)
        return;
    m_comboRanking->Clear();
    for (int i = 0; i < pRankings->GetCount(); ++i)
        m_comboRanking->Append(ToWx(pRankings->GetRankingName(i)));
    if (m_comboRanking->GetCount() > 0) {
        m_model.m_nCurrentEquity = std::clamp(m_model.m_nCurrentEquity, 0, int(m_comboRanking->GetCount()) - 1);
        m_comboRanking->SetSelection(m_model.m_nCurrentEquity);
    }
}

void CHandRangeDialog::OnExportMatrix()
{
    CHandrangeMatrixExportDialog dialog(this);
    dialog.m_pRange = &m_model.m_range.GetGroupRange(m_model.m_range.m_nCurrentGroup);
    dialog.DoModal();
}
