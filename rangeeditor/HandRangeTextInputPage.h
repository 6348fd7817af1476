#pragma once

#include <wx/panel.h>

#include <string>

class CHandRangeHost;
class wxRadioButton;
class wxTextCtrl;

// The selection page "Text input" of the hand-range window: a range typed or pasted (foreign notations
// are converted as they are pasted), "Delete", and whether weights in the text are absolute or relative
// to the parent group. "Go!" selects the range of the text.
class CHandRangeTextInputPage : public wxPanel
{
  public:
    CHandRangeTextInputPage(wxWindow* pParent, CHandRangeHost& host);

    // The range "Go!" selects: the pasted table's range, else the text.
    std::string GetSelectionText() const;
    // The text is a valid range.
    bool HasValidText() const;
    // The number of hands (combinations) the selection text selects.
    int CountSelectedHands() const;
    // Weights in the text are absolute (else relative to the parent group); from the settings.
    bool IsAbsolute() const { return m_bAbsolute; }
    void LoadSettings();
    // The text field takes the focus; whether it has it (the window's letter keys then stay letters).
    void FocusText();
    bool HasTextFocus() const;

  private:
    void OnRangeTextChanged(wxCommandEvent& event);
    void OnRangeTextChar(wxKeyEvent& event);
    void OnClearRangeText(wxCommandEvent& event);
    void OnAbsolute(wxCommandEvent& event);

    CHandRangeHost& m_host;
    wxTextCtrl* m_editRangeText = nullptr;
    wxRadioButton* m_radioAbsolute = nullptr;
    wxRadioButton* m_radioRelative = nullptr;
    bool m_bAbsolute = true;
    bool m_bWritingRangeText = false;
    std::string m_strPreviousRangeText;
    std::string m_strPastedCsv; // the range of a pasted table, "" when the text is typed
};
