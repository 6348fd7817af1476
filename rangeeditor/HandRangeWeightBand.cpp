/*
 * Creates and handles the weight controls and the ranking band of a window it does not own, and
 * keeps them in step with the edit model. The model holds the values: a handler turns an entry
 * into a weight or a pair of percentages, stores it there and writes it back to the sibling
 * controls. For the band, ApplyBand then selects the hands and has the host redraw. Flags mark
 * writes that come from here, so that they are not handled as entries. CreateWeightColumn has to
 * run before SetWeight or RefreshWeightSlider, which use its controls unchecked.
 */
#include "rangeeditor/HandRangeWeightBand.h"

#include "common/IniProfile.h"
#include "common/SettingKeys.h"
#include "common/ui/MessageBox.h"
#include "controls/ChoiceCtl.h"
#include "core/range/PredefinedHandRanges.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Accessible.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/RangeSlider.h"
#include "platform/ui/RegisteredMessages.h"
#include "platform/ui/WxText.h"
#include "rangeeditor/HandRangeDialogIds.h"
#include "rangeeditor/HandRangeHost.h"
#include "rangeeditor/model/HandRangeEditModel.h"
#include "rangeeditor/model/PercentBand.h"
#include "rangetools/HandrankingEditDialog.h"
#include "sharedobjects/WindowContext.h"
#include "sharedobjects/model/SharedObjects.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace {

// OnRanking writes the chosen ranking's index under this key, in the section of the host.
constexpr const char* kKeyCurrentEquity = Setting::HandRangeRanking.pszKey;

// Shown twice for one refused entry: as the field's tool tip while the text stands, and in the
// message box once the field is left.
constexpr const char* kWeightRefused = "The weight must be a number from 0 to 100.";

// The leading number of a text ("35.5 %" gives 35.5; none gives 0).
double LeadingNumber(const wxString& strText)
{
    return LeadingDoubleC(ToUtf8(strText));
}

// Null when the shared objects hold no rankings. Callers test for it and then leave the list and
// the range as they are.
CPredefinedHandRanges* Rankings(CWindowContext& context)
{
    return context.Shared().m_pPredefinedHandRanges.get();
}

} // namespace

// Creates no controls. The pointers stay null until CreateWeightColumn and CreateBand run, and the
// model is the host's own, so the host has to outlive this object.
CHandRangeWeightBand::CHandRangeWeightBand(wxWindow* pWindow, CHandRangeHost& host)
    : m_pWindow(pWindow), m_host(host), m_model(host.GetModel())
{
}

// The caller places the returned sizer in its layout. The controls themselves are children of the
// window, which destroys them.
wxSizer* CHandRangeWeightBand::CreateWeightColumn(bool bRow)
{
    // A column beside the matrix, the slider's top for 100; or, where the matrix has no room beside it, a
    // row under the matrix, the slider's right end for 100 (its values run inverted as in the column).
    auto* pWeight = new wxBoxSizer(bRow ? wxHORIZONTAL : wxVERTICAL);
    pWeight->Add(new wxStaticText(m_pWindow, wxID_ANY, "Weight"), 0,
                 bRow ? int(wxALIGN_CENTER_VERTICAL | wxRIGHT) : int(wxALIGN_CENTER_HORIZONTAL | wxBOTTOM),
                 bRow ? 4 : 2);
    // The slider runs inverted, value = 100 - weight. Its start value 0 therefore means weight 100
    // and agrees with the field's first text.
    m_sliderWeight =
        new wxSlider(m_pWindow, IDC_HR_WEIGHT_SLIDER, 0, 0, 100, wxDefaultPosition, wxDefaultSize,
                     (bRow ? wxSL_HORIZONTAL | wxSL_INVERSE : wxSL_VERTICAL) | wxSL_AUTOTICKS);
    m_sliderWeight->SetTickFreq(10);
    pWeight->Add(m_sliderWeight, 1, bRow ? wxALIGN_CENTER_VERTICAL : wxALIGN_CENTER_HORIZONTAL);
    auto* pWeightEdit = new wxBoxSizer(wxHORIZONTAL);
    // GetWeightColumnWidth computes this width again before the field exists, so the two have to
    // change together.
    m_editWeight = new wxTextCtrl(m_pWindow, IDC_HR_WEIGHT, "100", wxDefaultPosition,
                                  wxSize(m_pWindow->GetTextExtent("1000").x + 24, -1));
    m_spinWeight =
        new wxSpinButton(m_pWindow, IDC_HR_SPIN_WEIGHT, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL);
    // The range lies on both sides of 0 because OnWeightSpin reads just the sign and sets the
    // position back to 0. With a range starting at 0 the down arrow would have nowhere to go.
    m_spinWeight->SetRange(-1000, 1000);
    // The "Weight" label stands before the slider and names it; the field gives the same weight as a
    // number.
    SetAccessibleName(m_editWeight, "Weight in percent");
    SetAccessibleName(m_spinWeight, "Weight in percent");
    pWeightEdit->Add(m_editWeight, 0, wxALIGN_CENTER_VERTICAL);
    pWeightEdit->Add(m_spinWeight, 0, wxALIGN_CENTER_VERTICAL);
    if (bRow)
        pWeight->Add(pWeightEdit, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
    else
        pWeight->Add(pWeightEdit, 0, wxTOP, 4);

    // Command events climb from the control to the window, so the slider and the field can be
    // bound there by id. Focus events do not climb and have to be bound on the field itself.
    m_pWindow->Bind(wxEVT_SLIDER, &CHandRangeWeightBand::OnWeightSlider, this, IDC_HR_WEIGHT_SLIDER);
    m_pWindow->Bind(wxEVT_TEXT, &CHandRangeWeightBand::OnWeightText, this, IDC_HR_WEIGHT);
    m_spinWeight->Bind(wxEVT_SPIN, &CHandRangeWeightBand::OnWeightSpin, this);
    // Typing changes the model at once, so the weight to return to is kept when the entry begins.
    // With 80 set, typing "5" makes the weight 5 and "5x" is refused; leaving the field then
    // brings back 80, not 5.
    m_editWeight->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
        event.Skip();
        m_dWeightBeforeEntry = m_model.m_dWeight;
    });
    m_editWeight->Bind(wxEVT_KILL_FOCUS, &CHandRangeWeightBand::OnWeightFieldLeft, this);
    return pWeight;
}

// Measures with a temporary spin button, since the real one does not exist yet. It is hidden at
// once so that it does not show in the window, and it is destroyed on return.
int CHandRangeWeightBand::GetWeightColumnWidth() const
{
    // The field and its spin are the column's widest part.
    wxSpinButton spin(m_pWindow, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL);
    spin.Hide();
    return m_pWindow->GetTextExtent("1000").x + 24 + spin.GetBestSize().x;
}

// SyncPercentSlider and ApplyBand test the span slider for null, as they may run before it is
// created here.
void CHandRangeWeightBand::CreateBand(wxSizer& top)
{
    // The percentage span of the chosen hand ranking, under the matrix.
    m_pSliderPercent = new CRangeSlider(m_pWindow, IDC_HR_PERCENT_SLIDER, wxDefaultPosition, wxSize(-1, 22));
    m_pSliderPercent->SetMinMax(0.0, 100.0);
    m_pSliderPercent->SetRange(0.0, 0.0);
    top.Add(m_pSliderPercent, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);

    auto* pBand = new wxBoxSizer(wxHORIZONTAL);
    const wxSize sizeNumber(m_pWindow->GetCharWidth() * 9, -1);
    pBand->Add(new wxStaticText(m_pWindow, IDC_HR_PFR_LABEL, "&PFR:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT,
               4);
    m_editPFR = new wxTextCtrl(m_pWindow, IDC_HR_PFR, "0.0 %", wxDefaultPosition, sizeNumber);
    m_spinPFR = new wxSpinButton(m_pWindow, IDC_HR_SPIN_PFR, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL);
    pBand->Add(m_editPFR, 0, wxALIGN_CENTER_VERTICAL);
    pBand->Add(m_spinPFR, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 12);
    pBand->Add(new wxStaticText(m_pWindow, IDC_HR_VPIP_LABEL, "&VPIP:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT,
               4);
    m_editVPIP = new wxTextCtrl(m_pWindow, IDC_HR_VPIP, "0.0 %", wxDefaultPosition, sizeNumber);
    m_spinVPIP =
        new wxSpinButton(m_pWindow, IDC_HR_SPIN_VPIP, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL);
    // Symmetric around 0 for the same reason as the weight's spin: OnPercentSpin takes the sign
    // and resets the position.
    for (wxSpinButton* pSpin : {m_spinPFR, m_spinVPIP})
        pSpin->SetRange(-1000, 1000);
    pBand->Add(m_editVPIP, 0, wxALIGN_CENTER_VERTICAL);
    pBand->Add(m_spinVPIP, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 12);
    m_comboRanking = new CChoiceCtl(m_pWindow, IDC_HR_RANKING);
    SetAccessibleName(m_comboRanking, "Hand ranking"); // no label of its own
    FillRankings();
    pBand->Add(m_comboRanking, 1, wxALIGN_CENTER_VERTICAL);
    pBand->Add(
        new wxButton(m_pWindow, IDC_HR_EDIT_RANKING, "...", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT),
        0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
    top.Add(pBand, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);

    // Both fields share one handler, which tells them apart by id. The handlers for leaving a
    // field and for the spins compare the event's object instead.
    m_pWindow->Bind(wxEVT_TEXT, &CHandRangeWeightBand::OnPercentText, this, IDC_HR_VPIP);
    m_pWindow->Bind(wxEVT_TEXT, &CHandRangeWeightBand::OnPercentText, this, IDC_HR_PFR);
    m_editPFR->Bind(wxEVT_KILL_FOCUS, &CHandRangeWeightBand::OnPercentFieldLeft, this);
    m_editVPIP->Bind(wxEVT_KILL_FOCUS, &CHandRangeWeightBand::OnPercentFieldLeft, this);
    m_spinPFR->Bind(wxEVT_SPIN, &CHandRangeWeightBand::OnPercentSpin, this);
    m_spinVPIP->Bind(wxEVT_SPIN, &CHandRangeWeightBand::OnPercentSpin, this);
    m_pWindow->Bind(wxEVT_CHOICE, &CHandRangeWeightBand::OnRanking, this, IDC_HR_RANKING);
    m_pWindow->Bind(wxEVT_BUTTON, &CHandRangeWeightBand::OnEditRanking, this, IDC_HR_EDIT_RANKING);
    // Only this slider's messages reach the window: the others stop at the pages they stand on.
    m_pWindow->Bind(g_nMsgRangeChanged, &CHandRangeWeightBand::OnRangeSliderChanged, this);
    // A drag applies the band at each change on its way, but the snapshot waits for the end
    // message, so a drag leaves one snapshot and not one for each step.
    m_pWindow->Bind(g_nMsgRangeChangedEnd, [this](CMessageEvent&) { m_host.TakeSnapshot(); });
}

// The rankings' names; the list keeps its choice where it can.
void CHandRangeWeightBand::FillRankings()
{
    // Returns before clearing, so without rankings the list keeps what it has.
    CPredefinedHandRanges* pRankings = Rankings(m_host.Context());
    if (!pRankings)
        return;
    m_comboRanking->Clear();
    for (int i = 0; i < pRankings->GetCount(); ++i)
        m_comboRanking->Append(ToWx(pRankings->GetRankingName(i)));
    if (m_comboRanking->GetCount() > 0) {
        // Brings a stored index back into the list when there are now fewer rankings: index 5 with
        // three rankings becomes 2. The count test before it matters, as std::clamp needs its
        // upper limit not to be below the lower one.
        m_model.m_nCurrentEquity =
            std::clamp(m_model.m_nCurrentEquity, 0, int(m_comboRanking->GetCount()) - 1);
        // SetSelection sends no choice event, so refilling the list neither applies the band nor
        // writes the setting.
        m_comboRanking->SetSelection(m_model.m_nCurrentEquity);
    }
}

void CHandRangeWeightBand::RefreshWeightSlider()
{
    m_sliderWeight->Refresh();
}

// ---- weight ----

void CHandRangeWeightBand::SetWeight(double dWeight)
{
    // The model takes the weight as given; just the slider's position is limited. The callers in
    // this class pass values from 0 to 100.
    m_model.m_dWeight = dWeight;
    // A weight set from here also becomes the one a refused entry falls back to, and the red mark
    // goes, since the field is about to show a number again.
    m_dWeightBeforeEntry = dWeight;
    MarkWeightRefused(false);
    m_bWritingWeight = true;
    // Inverted scale: weight 35 puts the slider at 65.
    m_sliderWeight->SetValue(100 - int(std::clamp(dWeight, 0.0, 100.0)));
    m_editWeight->ChangeValue(wxString::Format("%0.0f", dWeight));
    m_bWritingWeight = false;
}

void CHandRangeWeightBand::OnWeightSlider(wxCommandEvent&)
{
    if (m_bWritingWeight)
        return;
    // Turns the inverted slider value back into a weight: position 65 gives 35.
    SetWeight(100.0 - m_sliderWeight->GetValue());
}

// Takes effect with each keystroke. It leaves m_dWeightBeforeEntry alone, so a later refused text
// can still return to the weight from before the entry.
void CHandRangeWeightBand::OnWeightText(wxCommandEvent&)
{
    if (m_bWritingWeight)
        return;
    // A number is taken limited to 0..100, and a limited one shows as its limit at once; any other text
    // leaves the weight as it was.
    double dTyped = 0.0;
    const bool bNumber = ParseDoubleC(ToUtf8(m_editWeight->GetValue()), dTyped);
    MarkWeightRefused(!bNumber);
    if (!bNumber)
        return;
    const double dWeight = std::clamp(dTyped, 0.0, 100.0);
    m_model.m_dWeight = dWeight;
    m_bWritingWeight = true;
    m_sliderWeight->SetValue(100 - int(dWeight));
    // The field is rewritten just when the number was limited: "150" becomes "100". Rewriting it
    // after each key would disturb the typing, for example by removing a decimal point just
    // entered.
    if (dWeight != dTyped) {
        m_editWeight->ChangeValue(wxString::Format("%0.0f", dWeight));
        // Replacing the text moves the caret, so it is put back behind the number where the user
        // was typing.
        m_editWeight->SetInsertionPointEnd();
    }
    m_bWritingWeight = false;
}

void CHandRangeWeightBand::MarkWeightRefused(bool bRefused)
{
    // The text handler calls this for each key, so an unchanged state returns early and spares the
    // repaint.
    if (bRefused == m_bWeightRefused)
        return;
    m_bWeightRefused = bRefused;
    // wxNullColour gives the field its default colour back, and an empty text removes the tool
    // tip.
    m_editWeight->SetForegroundColour(bRefused ? *wxRED : wxNullColour);
    m_editWeight->SetToolTip(bRefused ? wxString(kWeightRefused) : wxString());
    m_editWeight->Refresh();
}

void CHandRangeWeightBand::OnWeightFieldLeft(wxFocusEvent& event)
{
    // The native field has to see the focus event too, or its own focus handling would not run.
    event.Skip();
    if (!m_bWeightRefused)
        return;
    // Told once the focus has moved on; the weight from before the entry comes back.
    const double dBefore = m_dWeightBeforeEntry;
    // The old weight is copied into the call because a return to the field before it runs would
    // overwrite the member.
    m_pWindow->CallAfter([this, dBefore] {
        // Checked again because the weight may have been set in between: a click on the slider
        // takes the focus from the field and then sets a valid weight, which clears the mark.
        // There is nothing to report then.
        if (!m_bWeightRefused)
            return;
        ShowMessageBoxText(m_pWindow, kWeightRefused, MB_OK | MB_ICONEXCLAMATION);
        // Also clears the refused mark, so the message does not come again.
        SetWeight(dBefore);
    });
}

// Steps from the slider and not from the text, so it also works while the field holds a refused
// entry, which the new weight replaces. With the slider at 60 the weight is 40, and an up step
// gives 41.
void CHandRangeWeightBand::OnWeightSpin(wxSpinEvent& event)
{
    // Up and down step from the slider's weight and stop at 0 and 100.
    const int nStep = event.GetPosition() > 0 ? 1 : -1;
    m_spinWeight->SetValue(0);
    SetWeight(std::clamp(100.0 - m_sliderWeight->GetValue() + nStep, 0.0, 100.0));
}

// ---- ranking band ----

void CHandRangeWeightBand::ShowPercentSpan()
{
    // PFR shows the lower end of the span and VPIP the upper one. The flag keeps OnPercentText
    // from reading the formatted texts back into the model.
    m_bSettingPercentText = true;
    m_editVPIP->ChangeValue(ToWx(PercentBandText(m_model.m_dPercentTo)));
    m_editPFR->ChangeValue(ToWx(PercentBandText(m_model.m_dPercentFrom)));
    m_bSettingPercentText = false;
}

// When no span matches or there are no rankings, the slider is disabled and the two fields keep
// their last texts.
void CHandRangeWeightBand::SyncPercentSlider()
{
    CPredefinedHandRanges* pRankings = Rankings(m_host.Context());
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

void CHandRangeWeightBand::OnRangeSliderChanged(CMessageEvent& event)
{
    // The message carries its sender as a window pointer, and range sliders other than the band's
    // are ignored.
    if (reinterpret_cast<wxWindow*>(event.m_lParam) != m_pSliderPercent)
        return;
    // Reads both ends straight into the model, because a drag can move either of them.
    m_pSliderPercent->GetRange(m_model.m_dPercentFrom, m_model.m_dPercentTo);
    ApplyBand();
    m_model.m_bRangeChanged = m_model.m_bRangeChanged2 = true;
    ShowPercentSpan();
}

void CHandRangeWeightBand::ApplyBand()
{
    CPredefinedHandRanges* pRankings = Rankings(m_host.Context());
    // An inverted span selects nothing and leaves the range alone, which happens in the middle of
    // typing. With PFR at 10, typing "25" into VPIP gives 2 first, which is below 10 and is
    // skipped; the second digit gives 10 to 25 and is applied.
    if (!pRankings || m_model.m_dPercentFrom > m_model.m_dPercentTo)
        return;
    // During a drag the slider is the source of the ends, so they are not written back to it.
    if (m_pSliderPercent && !m_pSliderPercent->IsDragging())
        m_pSliderPercent->SetRange(m_model.m_dPercentFrom, m_model.m_dPercentTo);
    m_model.ApplyRankingBand(*pRankings);
    m_host.RedrawMatrix();
    m_host.UpdateControls();
    m_host.UpdateRangeInfo();
}

void CHandRangeWeightBand::OnPercentText(wxCommandEvent& event)
{
    if (m_bSettingPercentText)
        return;
    // The typed number goes into the model unlimited, and the text stays as typed. Limiting waits
    // until the field is left, so that a half-typed number is not replaced under the caret.
    if (event.GetId() == IDC_HR_VPIP)
        m_model.m_dPercentTo = LeadingNumber(m_editVPIP->GetValue());
    else
        m_model.m_dPercentFrom = LeadingNumber(m_editPFR->GetValue());
    ApplyBand();
}

// Steps by half a percent from the number in the field: "20.0 %" becomes 20.5 on the up arrow.
// Unlike typing, a step is a finished change and takes a snapshot at once.
void CHandRangeWeightBand::OnPercentSpin(wxSpinEvent& event)
{
    const bool bPFR = event.GetEventObject() == m_spinPFR;
    wxSpinButton* pSpin = bPFR ? m_spinPFR : m_spinVPIP;
    const double dStep = pSpin->GetValue() > 0 ? 0.5 : -0.5;
    // Back to 0, so that the sign of the next value again tells the direction.
    pSpin->SetValue(0);
    SetPercentBandEnd(m_model.m_dPercentFrom, m_model.m_dPercentTo, !bPFR,
                      LeadingNumber((bPFR ? m_editPFR : m_editVPIP)->GetValue()) + dStep);
    ShowPercentSpan();
    ApplyBand();
    m_host.TakeSnapshot();
}

// Leaving a field writes its end back limited to 0-100, the other end following; no band is selected here.
void CHandRangeWeightBand::OnPercentFieldLeft(wxFocusEvent& event)
{
    // Passed on so that the field finishes its own focus handling.
    event.Skip();
    const bool bVPIP = event.GetEventObject() == m_editVPIP;
    SetPercentBandEnd(m_model.m_dPercentFrom, m_model.m_dPercentTo, bVPIP,
                      LeadingNumber((bVPIP ? m_editVPIP : m_editPFR)->GetValue()));
    ShowPercentSpan();
}

// The percentages stay and the new ranking decides which hands they select.
void CHandRangeWeightBand::OnRanking(wxCommandEvent&)
{
    const int nSelection = m_comboRanking->GetSelection();
    // Nothing is chosen, and a negative index must reach neither the model nor the settings.
    if (nSelection < 0)
        return;
    m_model.m_nCurrentEquity = nSelection;
    ApplyBand();
    ShowPercentSpan();
    m_host.TakeSnapshot();
    m_host.Context().Store().WriteInt(CHandRangeHost::kSection, kKeyCurrentEquity, nSelection);
}

void CHandRangeWeightBand::OnEditRanking(wxCommandEvent&)
{
    CHandrankingEditDialog dialog(m_pWindow, m_host.Context(), m_comboRanking->GetSelection());
    dialog.DoModal();
    // The rankings may have changed.
    FillRankings();
}
