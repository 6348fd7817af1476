#pragma once

class CHandRangeHost;
class CHandRangeEditModel;
class CMessageEvent;
class CRangeSlider;
class wxChoice;
class wxCommandEvent;
class wxFocusEvent;
class wxSizer;
class wxSlider;
class wxSpinButton;
class wxSpinEvent;
class wxTextCtrl;
class wxWindow;

// The weight and the ranking band of the hand-range window. The weight column beside the matrix (slider,
// field and spin, percent 0-100; a row under it on a narrow screen) sets the weight a paint gives. The band
// under the matrix (a span slider, the "PFR" and "VPIP" fields with their spins, the hand ranking and its
// editor) selects the hands from the PFR percentage to the VPIP percentage of the ranking. The controls stand
// on the window itself, in its layout; this object creates them and handles them.
class CHandRangeWeightBand
{
  public:
    CHandRangeWeightBand(wxWindow* pWindow, CHandRangeHost& host);

    // Creates the weight column (or, with bRow, a row under the matrix) and returns its sizer.
    wxSizer* CreateWeightColumn(bool bRow);
    // Creates the span slider and the band row and adds them to the window's sizer.
    void CreateBand(wxSizer& top);
    // The width the weight column takes beside the matrix (before it is created).
    int GetWeightColumnWidth() const;

    // The weight a paint gives, percent; the slider and the field show it.
    void SetWeight(double dWeight);
    // The band follows the range: the span of the ranking that holds it exactly, else the slider is off.
    void SyncPercentSlider();
    // The slider paints itself again.
    void RefreshWeightSlider();

  private:
    void OnWeightSlider(wxCommandEvent& event);
    void OnWeightText(wxCommandEvent& event);
    void OnWeightSpin(wxSpinEvent& event);
    // A text that is no number shows the field in red with the message as its tip; leaving the field then
    // tells it and puts back the weight from before the entry.
    void MarkWeightRefused(bool bRefused);
    void OnWeightFieldLeft(wxFocusEvent& event);
    void OnPercentText(wxCommandEvent& event);
    void OnPercentSpin(wxSpinEvent& event);
    void OnPercentFieldLeft(wxFocusEvent& event);
    void OnRanking(wxCommandEvent& event);
    void OnEditRanking(wxCommandEvent& event);
    void OnRangeSliderChanged(CMessageEvent& event);
    void FillRankings();
    void ApplyBand();
    void ShowPercentSpan();

    wxWindow* m_pWindow;
    CHandRangeHost& m_host;
    CHandRangeEditModel& m_model;
    wxSlider* m_sliderWeight = nullptr;
    wxTextCtrl* m_editWeight = nullptr;
    wxSpinButton* m_spinWeight = nullptr;
    CRangeSlider* m_pSliderPercent = nullptr;
    wxTextCtrl* m_editPFR = nullptr;
    wxTextCtrl* m_editVPIP = nullptr;
    wxSpinButton* m_spinPFR = nullptr;
    wxSpinButton* m_spinVPIP = nullptr;
    wxChoice* m_comboRanking = nullptr;
    bool m_bWritingWeight = false;
    bool m_bWeightRefused = false;
    // The weight when the field took the focus (or was last set); a refused entry puts it back.
    double m_dWeightBeforeEntry = 100.0;
    bool m_bSettingPercentText = false;
};
