#pragma once

#include "controls/ScrolledPage.h"

#include <wx/panel.h>
#include <wx/scrolwin.h>

#include <array>
#include <string>

class CHandRangeHost;
class CMessageEvent;
class COwnerdrawedCombobox;
class CRangeSlider;
class CRichEditCtrlWithBorder;
class wxBoxSizer;
class wxSpinEvent;
class wxTextCtrl;
struct EquitySelectionInput;
struct HeatmapFilter;
struct OpponentsDescription;

// The selection page "Equity / Range %" of the hand-range window: the opponents the equities are taken
// against (a right click copies them as text), the equity span and the "Only best" span (fields, spin
// buttons and sliders, kept in the settings), the street the equities run to, the playability profile,
// and the buttons that open the heat map and the equity graph (the window handles those).
class CHandRangeEquityPage : public CScrolledPage
{
  public:
    // The spans, percent 0-100: equity from and to, "Only best" from and to.
    enum
    {
        EQUITY_FROM,
        EQUITY_TO,
        BEST_FROM,
        BEST_TO,
        SPAN_COUNT
    };

    CHandRangeEquityPage(wxWindow* pParent, CHandRangeHost& host);
    ~CHandRangeEquityPage() override;

    // The opponents' description in the field; its text is what the field's menu copies.
    void ShowOtherRanges(const OpponentsDescription& description);
    // nOthers: the number of opponents; bAnalysis: the heat map and the equity graph can open; bStreet: the
    // street list is needed without opponents.
    void UpdateEquityControls(int nOthers, bool bAnalysis, bool bStreet);

    const std::array<double, SPAN_COUNT>& GetSpans() const { return m_adSpan; }
    // The street the equities run to: 0 the flop, 1 the turn, 2 the river.
    int GetStreet() const;
    bool IsPlayabilityUsed() const { return m_bUsePlayability; }
    // The spans, the street and the playability profile of a selection by equity.
    void FillSelectionInput(EquitySelectionInput& input) const;
    // The bounds the heat map chose into the fields (as if typed) and the sliders.
    void TakeHeatmapBounds(const HeatmapFilter& filter);
    // Narrow: the playability profile's list stands under its check box instead of beside it.
    void StackPlayability();

  private:
    void OnSpanText(wxCommandEvent& event);
    void OnSpanKillFocus(wxFocusEvent& event);
    void OnSpanSpin(wxSpinEvent& event);
    void TakeSpanBound(int k, double dValue);
    void WriteSpanEdits(int nSlider);
    void OnSpanSliderChanged(CMessageEvent& event);
    void OnUsePlayability(wxCommandEvent& event);
    void OnSelChangePlayability(wxCommandEvent& event);
    void OnEditPlayability(wxCommandEvent& event);
    void FillPlayabilityCombo();
    void OnOtherRangesRClick(CMessageEvent& event);

    CHandRangeHost& m_host;
    CRichEditCtrlWithBorder* m_richOtherRanges = nullptr;
    std::array<wxTextCtrl*, SPAN_COUNT> m_editSpans{};
    CRangeSlider* m_pSliderEquity = nullptr;
    CRangeSlider* m_pSliderBest = nullptr;
    COwnerdrawedCombobox* m_comboEvaluationStreet = nullptr;
    COwnerdrawedCombobox* m_comboPlayability = nullptr;
    wxBoxSizer* m_pPlayRow = nullptr;
    std::array<double, SPAN_COUNT> m_adSpan{35.0, 100.0, 0.0, 100.0};
    bool m_bUsePlayability = false;
    int m_nCurrentPlayability = 0;
    std::string m_strAgainstText; // the opponents as plain text
    bool m_bWritingSpans = false;
};
