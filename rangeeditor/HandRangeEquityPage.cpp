/*
 * Builds the scrolled page that narrows a hand range by equity and keeps its choices in the
 * settings. The four span bounds live in m_adSpan: fields, spin buttons, sliders and the heat map
 * write to it, and WriteSpanEdits carries the numbers back to fields, settings and sliders. Typing
 * changes the numbers at once, while the tidied text and the stored setting wait until the field
 * loses the focus. Opponents and enabling state come in through ShowOtherRanges and
 * UpdateEquityControls, and the choices go out through FillSelectionInput. Playability changes
 * also ask the host to redraw the matrix.
 */
#include "rangeeditor/HandRangeEquityPage.h"

#include "rangetools/model/HeatmapBounds.h"
#include "common/Clipboard.h"
#include "common/IniProfile.h"
#include "common/ui/RichEdit.h"
#include "controls/CardBitmaps.h"
#include "controls/OwnerdrawedCombobox.h"
#include "controls/RichEditCtrlWithBorder.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/RangeSlider.h"
#include "platform/ui/RegisteredMessages.h"
#include "platform/ui/WxText.h"
#include "rangeeditor/HandRangeDialogIds.h"
#include "rangeeditor/HandRangeHost.h"
#include "rangeeditor/model/EquitySelection.h"
#include "rangeeditor/model/GroupEquities.h"
#include "rangetools/PlayabilityEditDialog.h"
#include "rangetools/model/Playabilities.h"
#include "sharedobjects/WindowContext.h"
#include "sharedobjects/model/SharedObjects.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cstdlib>

namespace {

// Keys of section "HandrangeDialog" and their defaults.
constexpr const char* kSection = CHandRangeHost::kSection;
// The four span tables share one index with the page's enum: 0 and 1 are the equity span, 2 and 3
// the "Only best" span. So k / 2 names the span and k % 2 tells its lower bound from its upper
// one; a reordered table would pair a field with another bound's key.
constexpr const char* kSpanKeys[4] = {"From_G", "To_G", "From_G2", "To_G2"};
constexpr const char* kSpanDefaults[4] = {"35.0 %", "100.0 %", "0.0 %", "100.0 %"};
constexpr const char* kKeyEvaluationStreet = "EvaluationStreet";     // 2
constexpr const char* kKeyCurrentPlayability = "CurrentPlayability"; // 0
constexpr const char* kKeyUsePlayability = "UsePlayability";         // written only
constexpr int kSpanEdits[4] = {IDC_HR_EQUITY_FROM, IDC_HR_EQUITY_TO, IDC_HR_BEST_FROM, IDC_HR_BEST_TO};
constexpr int kSpanSpins[4] = {IDC_HR_SPIN_EQUITY_FROM, IDC_HR_SPIN_EQUITY_TO, IDC_HR_SPIN_BEST_FROM,
                               IDC_HR_SPIN_BEST_TO};
// A COLORREF holds blue, green and red from high to low byte, so this value is a red and not a
// blue.
constexpr COLORREF kDarkRed = 0x0000C0;

// Borrows the profiles from the shared objects, which keep the ownership. The pointer can be null,
// so FillPlayabilityCombo tests it before counting.
CPlayabilities* Playabilities(CWindowContext& context)
{
    return context.Shared().m_pPlayabilities.get();
}

// Writes two decimals, so 35.0 becomes "35.00 %". The text can be read back because std::atof
// stops at the blank before the percent sign.
std::string FormatSpan(double dValue)
{
    return wxString::Format("%0.2f %%", dValue).ToStdString();
}

} // namespace

CHandRangeEquityPage::CHandRangeEquityPage(wxWindow* pParent, CHandRangeHost& host)
    : CScrolledPage(pParent, wxTAB_TRAVERSAL | wxVSCROLL), m_host(host)
{
    CIniProfile& ini = m_host.Context().Store();
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    pSizer->Add(new wxStaticText(this, IDC_HR_OTHER_RANGES_LABEL,
                                 "Equities will be calculated against these ranges (board, dead):"),
                0, wxLEFT | wxRIGHT | wxTOP, 4);
    m_richOtherRanges = new CRichEditCtrlWithBorder(this, IDC_HR_OTHER_RANGES, wxString(), wxDefaultPosition,
                                                    wxSize(-1, 56), wxRE_MULTILINE | wxRE_READONLY);
    pSizer->Add(m_richOtherRanges, 0, wxEXPAND | wxALL, 4);
    const int nEditWidth = GetTextExtent("100.00 %").x + 14;
    // One entry describes a whole span: two fields with their spin buttons, the slider and the
    // button beside it. The loop below runs twice, with nFirst 0 for bounds 0 and 1 and nFirst 2
    // for bounds 2 and 3.
    struct SpanRow
    {
        int nFromLabel;
        const char* pszFrom;
        int nToLabel;
        int nFirst; // index of the "from" edit in kSpanEdits
        int nSlider;
        int nButton;
        const char* pszButton;
    };
    for (const SpanRow& row : {SpanRow{IDC_HR_EQUITY_FROM_LABEL, "Equity from ", IDC_HR_EQUITY_TO_LABEL, 0,
                                       IDC_HR_EQUITY_SLIDER, IDC_HR_HEATMAP, "Heatmap"},
                               SpanRow{IDC_HR_BEST_FROM_LABEL, "Only best", IDC_HR_BEST_TO_LABEL, 2,
                                       IDC_HR_BEST_SLIDER, IDC_HR_EQUITY_GRAPH, "Equity graph"}}) {
        auto* pRow = new wxBoxSizer(wxHORIZONTAL);
        pRow->Add(new wxStaticText(this, row.nFromLabel, row.pszFrom), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT,
                  2);
        for (int k = row.nFirst; k < row.nFirst + 2; ++k) {
            if (k == row.nFirst + 1)
                pRow->Add(new wxStaticText(this, row.nToLabel, "to"), 0,
                          wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 4);
            auto* pEdit = new wxTextCtrl(this, kSpanEdits[k],
                                         ToWx(ini.GetString(kSection, kSpanKeys[k], kSpanDefaults[k])),
                                         wxDefaultPosition, wxSize(nEditWidth, -1));
            m_editSpans[size_t(k)] = pEdit;
            pRow->Add(pEdit, 0, wxALIGN_CENTER_VERTICAL);
            auto* pSpin = new wxSpinButton(this, kSpanSpins[k], wxDefaultPosition, wxDefaultSize);
            // The spin button's own position carries no value. It rests at 100, well inside 1 to
            // 200, and OnSpanSpin puts it back there after a click, so it does not get stuck at an
            // end of its range.
            pSpin->SetRange(1, 200);
            pSpin->SetValue(100);
            pRow->Add(pSpin, 0, wxALIGN_CENTER_VERTICAL);
            // Focus events do not travel up to the parent, so this one is bound on the field
            // itself. Text and spin events do reach the page, where the id tells them apart.
            pEdit->Bind(wxEVT_KILL_FOCUS, &CHandRangeEquityPage::OnSpanKillFocus, this);
            Bind(wxEVT_TEXT, &CHandRangeEquityPage::OnSpanText, this, kSpanEdits[k]);
            Bind(wxEVT_SPIN, &CHandRangeEquityPage::OnSpanSpin, this, kSpanSpins[k]);
        }
        pSizer->Add(pRow, 0, wxLEFT | wxRIGHT | wxTOP, 4);
        auto* pSliderRow = new wxBoxSizer(wxHORIZONTAL);
        auto* pSlider = new CRangeSlider(this, row.nSlider, wxDefaultPosition, wxSize(-1, 22));
        pSlider->SetMinMax(0.0, 100.0);
        (row.nFirst == 0 ? m_pSliderEquity : m_pSliderBest) = pSlider;
        pSliderRow->Add(pSlider, 1, wxALIGN_CENTER_VERTICAL);
        pSliderRow->Add(
            new wxButton(this, row.nButton, row.pszButton, wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT),
            0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
        pSizer->Add(pSliderRow, 0, wxEXPAND | wxLEFT | wxRIGHT, 4);
    }
    // The numbers are read from the fields and not from the settings, so m_adSpan agrees with what
    // is shown. A stored "35.0 %" gives 35.0, and text without a leading number gives 0.
    for (size_t k = 0; k < SPAN_COUNT; ++k)
        m_adSpan[k] = std::atof(ToUtf8(m_editSpans[k]->GetValue()).c_str());
    m_pSliderEquity->SetRange(m_adSpan[EQUITY_FROM], m_adSpan[EQUITY_TO]);
    m_pSliderBest->SetRange(m_adSpan[BEST_FROM], m_adSpan[BEST_TO]);
    // The sliders tell the page they stand on; their messages do not travel up to the window.
    Bind(g_nMsgRangeChanged, &CHandRangeEquityPage::OnSpanSliderChanged, this);

    m_comboEvaluationStreet = new COwnerdrawedCombobox(this, IDC_HR_EVALUATION_STREET);
    for (const char* pszStreet :
         {"Equity only to flop°°°°°", "Equity only to turn°°°°°", "Standard all in (Equity to river)°°°°°"})
        m_comboEvaluationStreet->Append(ToWx(pszStreet));
    // A stored index outside the list is pulled back into it: 7 selects the last entry, -1 the
    // first.
    m_comboEvaluationStreet->SetSelection(std::clamp(ini.GetInt(kSection, kKeyEvaluationStreet, 2), 0, 2));
    pSizer->Add(m_comboEvaluationStreet, 0, wxEXPAND | wxALL, 4);
    // A new street is just stored; GetStreet reads the list again when it is asked.
    Bind(
        wxEVT_COMBOBOX,
        [this](wxCommandEvent&) {
            m_host.Context().Store().WriteInt(kSection, kKeyEvaluationStreet,
                                              m_comboEvaluationStreet->GetSelection());
        },
        IDC_HR_EVALUATION_STREET);

    // The check box, then the list with its button; the two stand one under the other where the page is
    // narrow (see StackPlayability).
    auto* pPlayRow = m_pPlayRow = new wxBoxSizer(wxHORIZONTAL);
    pPlayRow->Add(new wxCheckBox(this, IDC_HR_USE_PLAYABILITY, "Use playability profile:"), 0,
                  wxALIGN_CENTER_VERTICAL | wxRIGHT | wxBOTTOM, 4);
    auto* pProfileRow = new wxBoxSizer(wxHORIZONTAL);
    m_comboPlayability = new COwnerdrawedCombobox(this, IDC_HR_PLAYABILITY);
    pProfileRow->Add(m_comboPlayability, 1, wxALIGN_CENTER_VERTICAL);
    auto* pEditPlay =
        new wxButton(this, IDC_HR_EDIT_PLAYABILITY, "...", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    pEditPlay->SetToolTip("Edit playability profile");
    pProfileRow->Add(pEditPlay, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
    pPlayRow->Add(pProfileRow, 1, wxEXPAND);
    pSizer->Add(pPlayRow, 0, wxEXPAND | wxALL, 4);
    // The index must be read before the list is filled, since FillPlayabilityCombo selects the
    // profile it names.
    m_nCurrentPlayability = ini.GetInt(kSection, kKeyCurrentPlayability, 0);
    FillPlayabilityCombo();
    // The profile always starts switched off.
    ini.WriteInt(kSection, kKeyUsePlayability, 0);
    SetSizer(pSizer);
    SetScrollRate(0, 8);
    // The content keeps its height and scrolls in a shorter page.
    FitInside();

    Bind(wxEVT_CHECKBOX, &CHandRangeEquityPage::OnUsePlayability, this, IDC_HR_USE_PLAYABILITY);
    Bind(wxEVT_COMBOBOX, &CHandRangeEquityPage::OnSelChangePlayability, this, IDC_HR_PLAYABILITY);
    Bind(wxEVT_BUTTON, &CHandRangeEquityPage::OnEditPlayability, this, IDC_HR_EDIT_PLAYABILITY);
    // The field's right click goes to its owner, the page.
    Bind(WM_RICHEDIT_RCLICK, &CHandRangeEquityPage::OnOtherRangesRClick, this);
    // The menu of OnOtherRangesRClick pops up on the page, so its command arrives here. It copies
    // the plain text kept aside, because the field itself shows cards as bitmaps.
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { SetClipboardText(m_strAgainstText); }, ID_HR_COPY_OTHER_RANGES);
}

// The fields are child windows, and the base class destroys them after this body has run. A focus
// event at that moment would reach OnSpanKillFocus when m_adSpan and the other members no longer
// exist.
CHandRangeEquityPage::~CHandRangeEquityPage()
{
    // The fields lose the focus while the window goes: not to this object any more.
    for (wxTextCtrl* pEdit : m_editSpans)
        pEdit->Unbind(wxEVT_KILL_FOCUS, &CHandRangeEquityPage::OnSpanKillFocus, this);
}

// Rebuilds the field piece by piece in the given order. The kind of a piece picks its look:
// messages are red, separators dark red, cards become bitmaps.
void CHandRangeEquityPage::ShowOtherRanges(const OpponentsDescription& description)
{
    m_richOtherRanges->Clear();
    for (const OpponentsPiece& piece : description.m_pieces) {
        switch (piece.m_nKind) {
        case OpponentsPiece::MESSAGE:
            AppendRichEditText(m_richOtherRanges, ToWx(piece.m_strText), false, 0x0000FF, 0, 0);
            break;
        case OpponentsPiece::SEPARATOR:
            AppendRichEditText(m_richOtherRanges, ToWx(piece.m_strText), true, kDarkRed, 0, 0);
            break;
        case OpponentsPiece::PLAIN:
            AppendRichEditText(m_richOtherRanges, ToWx(piece.m_strText), false, 0, 0, 0);
            break;
        case OpponentsPiece::RANGE:
            AppendRichEditLabelledText(m_richOtherRanges, ToWx(piece.m_strText));
            break;
        case OpponentsPiece::CARDS:
            InsertCardBitmaps(m_richOtherRanges, ToWx(piece.m_strText));
            break;
        }
    }
    if (description.m_nCount > 0)
        m_strAgainstText = description.m_strAgainstText;
}

void CHandRangeEquityPage::OnOtherRangesRClick(CMessageEvent& event)
{
    // lParam carries the address of the clicked field. Clicks from another sender are skipped so
    // that a further handler can take them.
    if (event.m_lParam != std::intptr_t(m_richOtherRanges)) {
        event.Skip();
        return;
    }
    event.SetResult(1);
    // The menu can live on the stack because PopupMenu returns after the menu has closed.
    wxMenu menu;
    menu.Append(ID_HR_COPY_OTHER_RANGES, "C&opy\tCtrl+C");
    PopupMenu(&menu);
}

// The result of FindWindow is used unchecked, so an id listed here must belong to a control the
// constructor made. Without opponents there is nothing to take an equity against, and the spans
// and the profile are greyed. The street list alone can stay usable then, through bStreet.
void CHandRangeEquityPage::UpdateEquityControls(int nOthers, bool bAnalysis, bool bStreet)
{
    for (int nId : {IDC_HR_EQUITY_FROM_LABEL, IDC_HR_EQUITY_FROM, IDC_HR_SPIN_EQUITY_FROM,
                    IDC_HR_EQUITY_TO_LABEL, IDC_HR_EQUITY_TO, IDC_HR_SPIN_EQUITY_TO, IDC_HR_EQUITY_SLIDER,
                    IDC_HR_BEST_FROM_LABEL, IDC_HR_BEST_FROM, IDC_HR_SPIN_BEST_FROM, IDC_HR_BEST_TO_LABEL,
                    IDC_HR_BEST_TO, IDC_HR_SPIN_BEST_TO, IDC_HR_BEST_SLIDER, IDC_HR_USE_PLAYABILITY})
        FindWindow(nId)->Enable(nOthers >= 1);
    // These two also need the check box ticked, so OnUsePlayability asks the host for a control
    // update after it changes the flag.
    for (int nId : {IDC_HR_PLAYABILITY, IDC_HR_EDIT_PLAYABILITY})
        FindWindow(nId)->Enable(nOthers >= 1 && m_bUsePlayability);
    for (int nId : {IDC_HR_EQUITY_GRAPH, IDC_HR_HEATMAP})
        FindWindow(nId)->Enable(bAnalysis && nOthers >= 1);
    FindWindow(IDC_HR_EVALUATION_STREET)->Enable(bStreet || nOthers >= 1);
}

// Works one way: once the row is vertical, later calls return at once. The cached best size
// belongs to the old orientation and is dropped before FitInside measures the content, or the
// scroll range could come out too short.
void CHandRangeEquityPage::StackPlayability()
{
    if (m_pPlayRow->GetOrientation() == wxVERTICAL)
        return;
    m_pPlayRow->SetOrientation(wxVERTICAL);
    InvalidateBestSize();
    FitInside();
}

// A list with nothing selected reports a negative index, which reads as 0, so callers get a value
// from 0 to 2 in any case.
int CHandRangeEquityPage::GetStreet() const
{
    return std::clamp(m_comboEvaluationStreet->GetSelection(), 0, 2);
}

// Copies the current values and lends the profiles' pointer, which may be null. nPlayability is
// filled even while the profile is switched off, so a reader has to look at bUsePlayability as
// well.
void CHandRangeEquityPage::FillSelectionInput(EquitySelectionInput& input) const
{
    input.nStreet = GetStreet();
    input.dEquityFrom = m_adSpan[EQUITY_FROM];
    input.dEquityTo = m_adSpan[EQUITY_TO];
    input.dBestFrom = m_adSpan[BEST_FROM];
    input.dBestTo = m_adSpan[BEST_TO];
    input.pPlayabilities = Playabilities(m_host.Context());
    input.nPlayability = m_nCurrentPlayability;
    input.bUsePlayability = m_bUsePlayability;
}

// SetValue raises the text event that OnSpanText needs; ChangeValue would leave m_adSpan
// untouched. As the number passes through one decimal, a bound of 33.33 is held as 33.3.
void CHandRangeEquityPage::TakeHeatmapBounds(const HeatmapFilter& filter)
{
    const double adBound[SPAN_COUNT] = {filter.dEquityFrom, filter.dEquityTo, filter.dBestFrom,
                                        filter.dBestTo};
    for (size_t k = 0; k < SPAN_COUNT; ++k) // the change handler takes the numbers
        m_editSpans[k]->SetValue(wxString::Format("%0.1f %%", adBound[k]));
    m_pSliderEquity->SetRange(filter.dEquityFrom, filter.dEquityTo);
    m_pSliderBest->SetRange(filter.dBestFrom, filter.dBestTo);
}

// ---- spans ----

void CHandRangeEquityPage::OnSpanText(wxCommandEvent& event)
{
    if (m_bWritingSpans)
        return;
    // The typed number is taken as it stands, half-finished entries included: an empty field
    // counts as 0, and 150 stays 150 until OnSpanKillFocus limits it.
    for (size_t k = 0; k < SPAN_COUNT; ++k)
        if (event.GetId() == kSpanEdits[k])
            m_adSpan[k] = std::atof(ToUtf8(m_editSpans[k]->GetValue()).c_str());
}

// nSlider 0 writes the equity span, 1 the "Only best" span and a negative value both, since k / 2
// turns the bounds 0 to 3 into 0, 0, 1, 1.
void CHandRangeEquityPage::WriteSpanEdits(int nSlider)
{
    m_bWritingSpans = true;
    for (int k = 0; k < SPAN_COUNT; ++k)
        if (nSlider < 0 || k / 2 == nSlider) {
            m_editSpans[size_t(k)]->ChangeValue(ToWx(FormatSpan(m_adSpan[size_t(k)])));
            m_host.Context().Store().WriteString(kSection, kSpanKeys[k], FormatSpan(m_adSpan[size_t(k)]));
        }
    m_bWritingSpans = false;
    // A slider being dragged is left alone. OnSpanSliderChanged comes through here during the
    // drag, and setting the rounded bounds would pull the slider away from the mouse.
    if (!m_pSliderEquity->IsDragging())
        m_pSliderEquity->SetRange(m_adSpan[EQUITY_FROM], m_adSpan[EQUITY_TO]);
    if (!m_pSliderBest->IsDragging())
        m_pSliderBest->SetRange(m_adSpan[BEST_FROM], m_adSpan[BEST_TO]);
}

// Bound k takes the value; a reversed span takes the new bound on its other side.
void CHandRangeEquityPage::TakeSpanBound(int k, double dValue)
{
    m_adSpan[size_t(k)] = dValue;
    // An even k is a lower bound with its partner behind it, an odd k an upper bound with its
    // partner before it. With a span of 35 to 100, setting the upper bound to 20 finds 35 > 20 and
    // leaves 20 to 20.
    const size_t nOther = size_t(k % 2 == 0 ? k + 1 : k - 1);
    if ((k % 2 == 0 && m_adSpan[nOther] < dValue) || (k % 2 == 1 && m_adSpan[nOther] > dValue))
        m_adSpan[nOther] = dValue;
    WriteSpanEdits(k / 2);
}

// Leaving an edit: at most 100 (no lower limit).
void CHandRangeEquityPage::OnSpanKillFocus(wxFocusEvent& event)
{
    // Skipped so that the native field still does its own focus handling.
    event.Skip();
    // Leaving a field rewrites and stores it even if nothing was typed; "45" turns into "45.00 %".
    for (int k = 0; k < SPAN_COUNT; ++k)
        if (event.GetEventObject() == m_editSpans[size_t(k)])
            TakeSpanBound(k, std::min(100.0, std::atof(ToUtf8(m_editSpans[size_t(k)]->GetValue()).c_str())));
}

void CHandRangeEquityPage::OnSpanSpin(wxSpinEvent& event)
{
    for (int k = 0; k < SPAN_COUNT; ++k) {
        if (event.GetId() != kSpanSpins[k])
            continue;
        const double dStep = event.GetEventType() == wxEVT_SPIN_DOWN ? -0.5 : 0.5;
        TakeSpanBound(
            k, std::clamp(std::atof(ToUtf8(m_editSpans[size_t(k)]->GetValue()).c_str()) + dStep, 0.0, 100.0));
    }
    static_cast<wxSpinButton*>(event.GetEventObject())->SetValue(100);
}

// A slider moved: its bounds rounded down to half points.
void CHandRangeEquityPage::OnSpanSliderChanged(CMessageEvent& event)
{
    // The address is compared with the page's two sliders before it is used, so a message from
    // another sender is dropped.
    auto* pSlider = reinterpret_cast<CRangeSlider*>(event.m_lParam);
    if (pSlider != m_pSliderEquity && pSlider != m_pSliderBest)
        return;
    double dFrom = 0.0, dTo = 0.0;
    pSlider->GetRange(dFrom, dTo);
    const size_t nFrom = pSlider == m_pSliderEquity ? EQUITY_FROM : BEST_FROM;
    // Doubling, cutting off the fraction and halving gives steps of 0.5: 47.8 becomes 95.6, then
    // 95, then 47.5. The upper bound follows its lower one in the enum, hence nFrom + 1.
    m_adSpan[nFrom] = double(int(dFrom * 2)) / 2;
    m_adSpan[nFrom + 1] = double(int(dTo * 2)) / 2;
    WriteSpanEdits(pSlider == m_pSliderEquity ? 0 : 1);
}

// ---- playability ----

void CHandRangeEquityPage::FillPlayabilityCombo()
{
    // Entries are added in the profiles' own order, so a list position is also a profile index and
    // m_nCurrentPlayability serves for both. Without profiles the list stays empty.
    m_comboPlayability->Clear();
    const CPlayabilities* pProfiles = Playabilities(m_host.Context());
    for (int i = 0; pProfiles && i < pProfiles->GetCount(); ++i) {
        m_comboPlayability->Append(ToWx(pProfiles->GetName(i) + (pProfiles->IsUserdefined(i) ? "°" : "")));
        m_comboPlayability->SetItemData(i, pProfiles->IsPercentage(i) ? 2 : 1);
    }
    // A stored index can lie past the end, such as 5 with three profiles. It is then kept, but
    // this method selects no entry.
    if (m_nCurrentPlayability >= 0 && m_nCurrentPlayability < int(m_comboPlayability->GetCount()))
        m_comboPlayability->SetSelection(m_nCurrentPlayability);
}

void CHandRangeEquityPage::OnUsePlayability(wxCommandEvent&)
{
    m_bUsePlayability = static_cast<wxCheckBox*>(FindWindow(IDC_HR_USE_PLAYABILITY))->GetValue();
    m_host.Context().Store().WriteInt(kSection, kKeyUsePlayability, m_bUsePlayability ? 1 : 0);
    m_host.RedrawMatrix();
    m_host.UpdateControls();
}

void CHandRangeEquityPage::OnSelChangePlayability(wxCommandEvent&)
{
    m_nCurrentPlayability = m_comboPlayability->GetSelection();
    m_host.Context().Store().WriteInt(kSection, kKeyCurrentPlayability, m_nCurrentPlayability);
    m_host.RedrawMatrix();
}

void CHandRangeEquityPage::OnEditPlayability(wxCommandEvent&)
{
    CPlayabilityEditDialog dialog(wxGetTopLevelParent(this), m_host.Context(), m_nCurrentPlayability);
    // The result is not looked at: the names may have changed, so the list is filled again and the
    // matrix redrawn however the dialog was closed.
    dialog.DoModal();
    FillPlayabilityCombo();
    m_host.RedrawMatrix();
}
