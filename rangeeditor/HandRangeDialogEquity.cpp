// The hand-range dialog's equity tools: the "Equity / Range %" page (opponents, equity and "Only best"
// spans, street, playability), the selection by equity, "Evaluate" (group equities), the weights from
// earlier rows and the playability assignment, each long run behind its progress window.
#include "rangeeditor/HandRangeDialog.h"

#include "analysis/model/HeatmapSelection.h"
#include "app/model/BrantelAppModel.h"
#include "common/AppContext.h"
#include "common/IniProfile.h"
#include "common/StringIds.h"
#include "common/ui/MessageBox.h"
#include "common/ui/RichEdit.h"
#include "controls/CardBitmaps.h"
#include "controls/OwnerdrawedCombobox.h"
#include "controls/ProgressDialog.h"
#include "controls/ProgressDialogGIF.h"
#include "controls/RichEditCtrlWithBorder.h"
#include "controls/WindowServices.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/RangeSlider.h"
#include "platform/ui/RegisteredMessages.h"
#include "platform/ui/WxText.h"
#include "rangeeditor/HandRangeDialogIds.h"
#include "rangeeditor/model/EquitySelection.h"
#include "rangeeditor/model/GroupEquities.h"
#include "rangeeditor/model/PreviousRangeWeights.h"
#include "rangetools/ChoosePlayabilityDialog.h"
#include "rangetools/PlayabilityEditDialog.h"
#include "rangetools/model/Playabilities.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cstdlib>

namespace {

// Keys of section "HandrangeDialog" and their defaults.
constexpr const char* kSpanKeys[4] = {"From_G", "To_G", "From_G2", "To_G2"};
constexpr const char* kSpanDefaults[4] = {"35.0 %", "100.0 %", "0.0 %", "100.0 %"};
constexpr const char* kKeyEvaluationStreet = "EvaluationStreet";     // 2
constexpr const char* kKeyCurrentPlayability = "CurrentPlayability"; // 0
constexpr const char* kKeyUsePlayability = "UsePlayability";         // written only
constexpr int kSpanEdits[4] = {IDC_HR_EQUITY_FROM, IDC_HR_EQUITY_TO, IDC_HR_BEST_FROM, IDC_HR_BEST_TO};
constexpr int kSpanSpins[4] = {IDC_HR_SPIN_EQUITY_FROM, IDC_HR_SPIN_EQUITY_TO, IDC_HR_SPIN_BEST_FROM,
                               IDC_HR_SPIN_BEST_TO};
constexpr COLORREF kDarkRed = 0x0000C0;

CPlayabilities* Playabilities()
{
    CBrantelAppModel* pApp = GetAppModel();
    return pApp ? pApp->m_pPlayabilities.get() : nullptr;
}

std::string FormatSpan(double dValue)
{
    return wxString::Format("%0.2f %%", dValue).ToStdString();
}

// The progress of the selection by equity: bar and "n % complete".
class CEquitySelectionProgress : public ISelectionProgress
{
  public:
    explicit CEquitySelectionProgress(CProgressDialog& progress) : m_progress(progress) {}
    bool Step(int nPosition, int nCount) override
    {
        if (nPosition == 1)
            m_progress.SetRange(0, nCount);
        m_progress.SetText(wxString::Format("%0.0f %% complete", double(100 * nPosition / std::max(nCount, 1))));
        m_progress.SetPos(nPosition);
        return m_progress.CheckCancelButton();
    }
    bool Refresh() override { return m_progress.CheckCancelButton(); }

  private:
    CProgressDialog& m_progress;
};

// The Monte Carlo runs: every report lets the window answer; a pass refreshes the dialog.
class CPassesProgress : public ISelectionProgress
{
  public:
    CPassesProgress(CProgressDialogGIF& progress, std::function<void()> fnRefresh)
        : m_progress(progress), m_fnRefresh(std::move(fnRefresh))
    {
    }
    bool Step(int, int) override { return m_progress.CheckCancelButton(); }
    bool Refresh() override
    {
        m_fnRefresh();
        return m_progress.CheckCancelButton();
    }

  private:
    CProgressDialogGIF& m_progress;
    std::function<void()> m_fnRefresh;
};

} // namespace

wxWindow* CHandRangeDialog::CreateEquityPage(wxWindow* pParent)
{
    CIniProfile& ini = GetSettingsStore();
    auto* pPage = new wxPanel(pParent);
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    pSizer->Add(new wxStaticText(pPage, IDC_HR_OTHER_RANGES_LABEL,
                                 "Equities will be calculated against these ranges (board, dead):"),
                0, wxLEFT | wxRIGHT | wxTOP, 4);
    m_richOtherRanges = new CRichEditCtrlWithBorder(pPage, IDC_HR_OTHER_RANGES, wxString(), wxDefaultPosition,
                                                    wxSize(-1, 56), wxRE_MULTILINE | wxRE_READONLY);
    pSizer->Add(m_richOtherRanges, 0, wxEXPAND | wxALL, 4);
    const int nEditWidth = GetTextExtent("100.00 %").x + 14;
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
        pRow->Add(new wxStaticText(pPage, row.nFromLabel, row.pszFrom), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 2);
        for (int k = row.nFirst; k < row.nFirst + 2; ++k) {
            if (k == row.nFirst + 1)
                pRow->Add(new wxStaticText(pPage, row.nToLabel, "to"), 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 4);
            auto* pEdit = new wxTextCtrl(pPage, kSpanEdits[k], ToWx(ini.GetString(kSection, kSpanKeys[k], kSpanDefaults[k])),
                                         wxDefaultPosition, wxSize(nEditWidth, -1));
            m_editSpans[size_t(k)] = pEdit;
            pRow->Add(pEdit, 0, wxALIGN_CENTER_VERTICAL);
            auto* pSpin = new wxSpinButton(pPage, kSpanSpins[k], wxDefaultPosition, wxDefaultSize);
            pSpin->SetRange(1, 200);
            pSpin->SetValue(100);
            pRow->Add(pSpin, 0, wxALIGN_CENTER_VERTICAL);
            pEdit->Bind(wxEVT_KILL_FOCUS, &CHandRangeDialog::OnSpanKillFocus, this);
            Bind(wxEVT_TEXT, &CHandRangeDialog::OnSpanText, this, kSpanEdits[k]);
            Bind(wxEVT_SPIN, &CHandRangeDialog::OnSpanSpin, this, kSpanSpins[k]);
        }
        pSizer->Add(pRow, 0, wxLEFT | wxRIGHT | wxTOP, 4);
        auto* pSliderRow = new wxBoxSizer(wxHORIZONTAL);
        auto* pSlider = new CRangeSlider(pPage, row.nSlider, wxDefaultPosition, wxSize(-1, 22));
        pSlider->SetMinMax(0.0, 100.0);
        (row.nFirst == 0 ? m_pSliderEquity : m_pSliderBest) = pSlider;
        pSliderRow->Add(pSlider, 1, wxALIGN_CENTER_VERTICAL);
        pSliderRow->Add(new wxButton(pPage, row.nButton, row.pszButton, wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT),
                        0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
        pSizer->Add(pSliderRow, 0, wxEXPAND | wxLEFT | wxRIGHT, 4);
    }
    for (int k = 0; k < 4; ++k) {
        double* pValue[4] = {&m_dEquityFrom, &m_dEquityTo, &m_dBestFrom, &m_dBestTo};
        *pValue[k] = std::atof(ToUtf8(m_editSpans[size_t(k)]->GetValue()).c_str());
    }
    m_pSliderEquity->SetRange(m_dEquityFrom, m_dEquityTo);
    m_pSliderBest->SetRange(m_dBestFrom, m_dBestTo);
    // The sliders tell the page they stand on; their messages do not travel up to the dialog.
    pPage->Bind(g_nMsgRangeChanged, &CHandRangeDialog::OnSpanSliderChanged, this);

    m_comboEvaluationStreet = new COwnerdrawedCombobox(pPage, IDC_HR_EVALUATION_STREET);
    for (const char* pszStreet :
         {"Equity only to flop°°°°°", "Equity only to turn°°°°°", "Standard all in (Equity to river)°°°°°"})
        m_comboEvaluationStreet->Append(ToWx(pszStreet));
    m_comboEvaluationStreet->SetSelection(std::clamp(ini.GetInt(kSection, kKeyEvaluationStreet, 2), 0, 2));
    pSizer->Add(m_comboEvaluationStreet, 0, wxEXPAND | wxALL, 4);
    Bind(wxEVT_COMBOBOX,
         [this](wxCommandEvent&) {
             GetSettingsStore().WriteInt(kSection, kKeyEvaluationStreet, m_comboEvaluationStreet->GetSelection());
         },
         IDC_HR_EVALUATION_STREET);

    auto* pPlayRow = new wxBoxSizer(wxHORIZONTAL);
    pPlayRow->Add(new wxCheckBox(pPage, IDC_HR_USE_PLAYABILITY, "Use playability profile:"), 0,
                  wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    m_comboPlayability = new COwnerdrawedCombobox(pPage, IDC_HR_PLAYABILITY);
    pPlayRow->Add(m_comboPlayability, 1, wxALIGN_CENTER_VERTICAL);
    auto* pEditPlay = new wxButton(pPage, IDC_HR_EDIT_PLAYABILITY, "...", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    pEditPlay->SetToolTip("Edit playability profile");
    pPlayRow->Add(pEditPlay, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
    pSizer->Add(pPlayRow, 0, wxEXPAND | wxALL, 4);
    m_nCurrentPlayability = ini.GetInt(kSection, kKeyCurrentPlayability, 0);
    FillPlayabilityCombo();
    // The profile always starts switched off.
    ini.WriteInt(kSection, kKeyUsePlayability, 0);
    pPage->SetSizer(pSizer);

    Bind(wxEVT_CHECKBOX, &CHandRangeDialog::OnUsePlayability, this, IDC_HR_USE_PLAYABILITY);
    Bind(wxEVT_COMBOBOX, &CHandRangeDialog::OnSelChangePlayability, this, IDC_HR_PLAYABILITY);
    Bind(wxEVT_BUTTON, &CHandRangeDialog::OnEditPlayability, this, IDC_HR_EDIT_PLAYABILITY);
    Bind(wxEVT_BUTTON, &CHandRangeDialog::OnEquityGraph, this, IDC_HR_EQUITY_GRAPH);
    Bind(wxEVT_BUTTON, &CHandRangeDialog::OnHeatmap, this, IDC_HR_HEATMAP);
    Bind(wxEVT_BUTTON, &CHandRangeDialog::OnEvaluate, this, IDC_HR_EVALUATE);
    return pPage;
}

std::vector<std::string> CHandRangeDialog::CollectOtherRanges() const
{
    return CollectOpponentRanges(m_strOtherRanges, m_nPlayer, false);
}

void CHandRangeDialog::ShowOtherRanges()
{
    const OpponentsDescription description =
        DescribeOpponents(m_strOtherRanges, m_nPlayer, m_strBoard, m_strDeadCards);
    m_nOtherRangesCount = description.m_nCount;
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

// ---- spans ----

void CHandRangeDialog::OnSpanText(wxCommandEvent& event)
{
    if (m_bWritingSpans)
        return;
    double* pValue[4] = {&m_dEquityFrom, &m_dEquityTo, &m_dBestFrom, &m_dBestTo};
    for (int k = 0; k < 4; ++k)
        if (event.GetId() == kSpanEdits[k])
            *pValue[k] = std::atof(ToUtf8(m_editSpans[size_t(k)]->GetValue()).c_str());
}

void CHandRangeDialog::WriteSpanEdits(int nSlider)
{
    const double dValue[4] = {m_dEquityFrom, m_dEquityTo, m_dBestFrom, m_dBestTo};
    m_bWritingSpans = true;
    for (int k = 0; k < 4; ++k)
        if (nSlider < 0 || k / 2 == nSlider) {
            m_editSpans[size_t(k)]->ChangeValue(ToWx(FormatSpan(dValue[k])));
            GetSettingsStore().WriteString(kSection, kSpanKeys[k], FormatSpan(dValue[k]));
        }
    m_bWritingSpans = false;
    if (!m_pSliderEquity->IsDragging())
        m_pSliderEquity->SetRange(m_dEquityFrom, m_dEquityTo);
    if (!m_pSliderBest->IsDragging())
        m_pSliderBest->SetRange(m_dBestFrom, m_dBestTo);
}

// Leaving an edit: at most 100 (no lower limit); a reversed span takes the new bound on its other side.
void CHandRangeDialog::OnSpanKillFocus(wxFocusEvent& event)
{
    event.Skip();
    double* pValue[4] = {&m_dEquityFrom, &m_dEquityTo, &m_dBestFrom, &m_dBestTo};
    for (int k = 0; k < 4; ++k) {
        if (event.GetEventObject() != m_editSpans[size_t(k)])
            continue;
        *pValue[k] = std::min(100.0, std::atof(ToUtf8(m_editSpans[size_t(k)]->GetValue()).c_str()));
        const int nOther = k % 2 == 0 ? k + 1 : k - 1;
        if ((k % 2 == 0 && *pValue[nOther] < *pValue[k]) || (k % 2 == 1 && *pValue[nOther] > *pValue[k]))
            *pValue[nOther] = *pValue[k];
        WriteSpanEdits(k / 2);
    }
}

void CHandRangeDialog::OnSpanSpin(wxSpinEvent& event)
{
    double* pValue[4] = {&m_dEquityFrom, &m_dEquityTo, &m_dBestFrom, &m_dBestTo};
    for (int k = 0; k < 4; ++k) {
        if (event.GetId() != kSpanSpins[k])
            continue;
        const double dStep = event.GetEventType() == wxEVT_SPIN_DOWN ? -0.5 : 0.5;
        *pValue[k] = std::clamp(std::atof(ToUtf8(m_editSpans[size_t(k)]->GetValue()).c_str()) + dStep, 0.0, 100.0);
        const int nOther = k % 2 == 0 ? k + 1 : k - 1;
        if ((k % 2 == 0 && *pValue[nOther] < *pValue[k]) || (k % 2 == 1 && *pValue[nOther] > *pValue[k]))
            *pValue[nOther] = *pValue[k];
        WriteSpanEdits(k / 2);
    }
    static_cast<wxSpinButton*>(event.GetEventObject())->SetValue(100);
}

// A slider moved: its bounds rounded down to half points.
void CHandRangeDialog::OnSpanSliderChanged(CMessageEvent& event)
{
    auto* pSlider = reinterpret_cast<CRangeSlider*>(event.m_lParam);
    if (pSlider != m_pSliderEquity && pSlider != m_pSliderBest)
        return;
    double dFrom = 0.0, dTo = 0.0;
    pSlider->GetRange(dFrom, dTo);
    dFrom = double(int(dFrom * 2)) / 2;
    dTo = double(int(dTo * 2)) / 2;
    (pSlider == m_pSliderEquity ? m_dEquityFrom : m_dBestFrom) = dFrom;
    (pSlider == m_pSliderEquity ? m_dEquityTo : m_dBestTo) = dTo;
    WriteSpanEdits(pSlider == m_pSliderEquity ? 0 : 1);
}

// ---- playability ----

void CHandRangeDialog::FillPlayabilityCombo()
{
    m_comboPlayability->Clear();
    const CPlayabilities* pProfiles = Playabilities();
    for (int i = 0; pProfiles && i < pProfiles->GetCount(); ++i) {
        m_comboPlayability->Append(ToWx(pProfiles->GetName(i) + (pProfiles->IsUserdefined(i) ? "°" : "")));
        m_comboPlayability->SetItemData(i, pProfiles->IsPercentage(i) ? 2 : 1);
    }
    if (m_nCurrentPlayability >= 0 && m_nCurrentPlayability < int(m_comboPlayability->GetCount()))
        m_comboPlayability->SetSelection(m_nCurrentPlayability);
}

void CHandRangeDialog::OnUsePlayability(wxCommandEvent&)
{
    m_bUsePlayability = static_cast<wxCheckBox*>(FindWindow(IDC_HR_USE_PLAYABILITY))->GetValue();
    GetSettingsStore().WriteInt(kSection, kKeyUsePlayability, m_bUsePlayability ? 1 : 0);
    RedrawMatrix();
    UpdateControls();
}

void CHandRangeDialog::OnSelChangePlayability(wxCommandEvent&)
{
    m_nCurrentPlayability = m_comboPlayability->GetSelection();
    GetSettingsStore().WriteInt(kSection, kKeyCurrentPlayability, m_nCurrentPlayability);
    RedrawMatrix();
}

void CHandRangeDialog::OnEditPlayability(wxCommandEvent&)
{
    CPlayabilityEditDialog dialog(this, m_nCurrentPlayability);
    dialog.DoModal();
    FillPlayabilityCombo();
    RedrawMatrix();
}

void CHandRangeDialog::OnAssignPlayability()
{
    CChoosePlayabilityDialog dialog(this);
    if (dialog.DoModal() != IDOK)
        return;
    if (const CPlayabilities* pProfiles = Playabilities())
        AssignPlayabilityToRange(m_model, *pProfiles, dialog.m_nProfile);
    AfterSelection();
}

// ---- the long runs ----

void CHandRangeDialog::RunEquitySelection()
{
    wxBusyCursor busy;
    EquitySelectionInput input;
    input.otherRanges = CollectOtherRanges();
    input.strBoard = m_strBoard;
    input.strDead = m_strDeadCards;
    input.nStreet = std::clamp(m_comboEvaluationStreet->GetSelection(), 0, 2);
    input.dEquityFrom = m_dEquityFrom;
    input.dEquityTo = m_dEquityTo;
    input.dBestFrom = m_dBestFrom;
    input.dBestTo = m_dBestTo;
    input.pPlayabilities = Playabilities();
    input.nPlayability = m_nCurrentPlayability;
    input.bUsePlayability = m_bUsePlayability;
    CProgressDialog progress(IDS_PROGRESS_EVALUATING);
    const wxRect rcGo = FindWindow(IDC_HR_GO)->GetScreenRect();
    progress.m_nPlaceX = rcGo.GetLeft();
    progress.m_nPlaceY = rcGo.GetBottom();
    progress.m_bPlaceTopLeft = true;
    CEquitySelectionProgress steps(progress);
    const bool bWindow = input.otherRanges.size() >= 2 || !input.strBoard.empty() || !input.strDead.empty();
    if (bWindow && progress.Create(this)) {
        m_pLongRun = &progress;
        UpdateControls();
    }
    m_model.SelectByEquity(input, m_comboMethod->GetSelection(), m_pLongRun ? &steps : nullptr);
    progress.DestroyWindow();
    m_pLongRun = nullptr;
    AfterSelection();
}

void CHandRangeDialog::OnEvaluate(wxCommandEvent&)
{
    if (IsLongRunActive())
        return;
    wxBusyCursor busy;
    const std::vector<std::string> opponents = CollectOpponentRanges(m_strOtherRanges, m_nPlayer, true);
    const int nStreet = std::clamp(m_comboEvaluationStreet->GetSelection(), 0, 2);
    if (opponents.size() >= 2) {
        CProgressDialogGIF progress(IDS_PROGRESS_EVALUATING);
        const wxRect rcButton = FindWindow(IDC_HR_EVALUATE)->GetScreenRect();
        progress.m_nPlaceX = rcButton.GetLeft();
        progress.m_nPlaceY = rcButton.GetBottom();
        progress.m_bPlaceBottomRight = true;
        if (!progress.Create(this))
            return;
        progress.GetWindow()->SetTitle("Calculating equities ...");
        progress.AppendText("Because several ranges are given,\r\nthe calculation is performed by monte carlo.\r\n");
        m_pLongRun = &progress;
        UpdateControls();
        CPassesProgress passes(progress, [this] { UpdateStatistics(); });
        EvaluateGroupEquities(m_model, opponents, m_strBoard, m_strDeadCards, nStreet, &passes);
        progress.DestroyWindow();
        m_pLongRun = nullptr;
    } else {
        EvaluateGroupEquities(m_model, opponents, m_strBoard, m_strDeadCards, nStreet, nullptr);
    }
    UpdateControls();
    UpdateStatistics();
}

bool CHandRangeDialog::CanCalculateWeights() const
{
    const auto* pEntire = m_model.m_range.GetGroup(0);
    return !IsLongRunActive() &&
           CanCalculateWeightsFromPreviousRanges(m_nPlayer, m_strOtherRanges, pEntire && pEntire->m_range.CountCombos() > 0);
}

void CHandRangeDialog::OnWeightsFromPreviousRanges()
{
    if (!CanCalculateWeights())
        return;
    const std::vector<std::string> earlier = CollectEarlierRanges(m_strOtherRanges, m_nPlayer);
    const RandomSource fnRandom = [this] { return m_random.NextRandom128(); };
    if (earlier.size() == 1) {
        CalculateWeightsFromPreviousRanges(m_model, earlier, fnRandom, nullptr);
    } else {
        CProgressDialogGIF progress(IDS_PROGRESS_EVALUATING);
        if (!progress.Create(this))
            return;
        progress.GetWindow()->SetTitle("Calculating weigths based on previous ranges ...");
        progress.AppendText("Because several ranges are given,\r\nthe calculation is performed by monte carlo.\r\n");
        m_pLongRun = &progress;
        UpdateControls();
        CPassesProgress passes(progress, [this] {
            RedrawMatrix();
            UpdateRangeInfo();
        });
        CalculateWeightsFromPreviousRanges(m_model, earlier, fnRandom, &passes);
        progress.DestroyWindow();
        m_pLongRun = nullptr;
    }
    AfterSelection();
}

// The parent group's text (the entire range's own for group 0), then the other rows in slot order.
std::array<std::string, 10> CHandRangeDialog::CollectAnalysisRanges() const
{
    std::array<std::string, 10> ranges{};
    const int g = m_model.GetEditedGroup();
    if (g >= 0 && g < m_model.m_range.GetGroupArraySize())
        ranges[0] = m_model.m_range.GetGroupText(g == 0 ? 0 : m_model.m_range.GetParentGroup(g));
    size_t nNext = 1;
    for (const std::string& strOther : CollectOtherRanges())
        if (nNext < ranges.size())
            ranges[nNext++] = strOther;
    return ranges;
}

void CHandRangeDialog::OnHeatmap(wxCommandEvent&)
{
    CWindowServices* pServices = GetWindowServices();
    if (!pServices)
        return;
    HeatmapOpening opening;
    opening.bUsePlayability = m_bUsePlayability;
    std::array<std::string, 10> ranges = CollectAnalysisRanges();
    if (ranges[0].find(':') != std::string::npos) {
        if (ShowMessageBoxText(this,
                               "This range contains weighted parts. It make no sense to build a heatmap for "
                               "weighted ranges.\n\nShould the Brantel remove all weights from this range and "
                               "continue with the heatmap?",
                               MessageBoxType(MB_YESNO | MB_ICONQUESTION)) != IDYES)
            return;
        CHandRangeBase range;
        range.SetText(ranges[0]);
        for (int c = 0; c < kClassCount; ++c)
            range.SetClassWeight(ClassRank1(c), ClassRank2(c), 100.0, 1);
        ranges[0] = range.GetText(0);
    }
    opening.nPosition = m_nPlayer;
    opening.strDead = m_strDeadCards;
    opening.astrRanges = ranges;
    opening.strBoard = m_strBoard;
    HeatmapFilter filter;
    if (!pServices->ChooseHeatmapBounds(this, opening, filter))
        return;
    const double adBound[4] = {filter.dEquityFrom, filter.dEquityTo, filter.dBestFrom, filter.dBestTo};
    for (size_t k = 0; k < 4; ++k) // the change handler takes the numbers
        m_editSpans[k]->SetValue(wxString::Format("%0.1f %%", adBound[k]));
    m_pSliderEquity->SetRange(filter.dEquityFrom, filter.dEquityTo);
    m_pSliderBest->SetRange(filter.dBestFrom, filter.dBestTo);
}

void CHandRangeDialog::OnEquityGraph(wxCommandEvent&)
{
    if (CWindowServices* pServices = GetWindowServices())
        pServices->ShowEquityGraph(this, CollectAnalysisRanges(), m_strBoard, m_strDeadCards, m_nPlayer);
}
