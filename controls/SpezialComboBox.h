#pragma once

#include "common/ui/Colors.h"
#include "controls/NativeStyle.h"
#include "core/range/HandRankingsSource.h"

#include <wx/odcombo.h>

#include <functional>

// The validity state of an input field, as CInputWithBackground keeps it.
struct InputFieldState
{
    int m_nInputKind = 0;        // see InputKind
    bool m_bValid = true;        // the text was valid at the latest colouring
    bool m_bGreyText = false;    // grey text (0xC0C0C0)
    bool m_bMarkInvalid = false; // light red whatever the text
};

// An editable combo box whose entry behaves like CInputWithBackground without a border: light red
// (0x7878E0) while its text is not valid for m_edit's input kind or is marked invalid, white otherwise;
// at most 2048 characters. Colours follow every text change and idle time; UpdateColors shows a member
// change at once. Its drop-down list is a popup of its own (not the toolkit's), so the owner can place
// it: SetListUnder lets it open under a field to the control's left.
class CSpezialComboBox : public wxOwnerDrawnComboBox
{
  public:
    // nStyle wxCB_DROPDOWN gives the entry, wxCB_READONLY a list without one.
    CSpezialComboBox(wxWindow* pParent, wxWindowID nId, const wxString& strText = wxString(),
                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                     long nStyle = wxCB_DROPDOWN);

    // Show the drag cursors while Ctrl or Shift is held.
    bool m_bCopyCursor = false;
    InputFieldState m_edit;
    // What the percentage tokens of a range text are checked with; none while unset.
    std::function<RankingChoice()> m_getRankingChoice;

    // The drop-down list opens with its right edge at the control's right edge and reaches nWidthLeft
    // pixels further to the left than the control (the width of the field beside it and the gap).
    void SetListUnder(int nWidthLeft);

    // The index of the first list item containing strText (case-sensitive), -1 when none does.
    int FindItemContaining(const wxString& strText) const;

    void UpdateColors();

    // The background last shown (COLORREF).
    COLORREF GetShownBackground() const { return m_crShownBackground; }

  private:
    void OnText(wxCommandEvent& event);
    void OnIdle(wxIdleEvent& event);
    void OnCursorEvent(wxEvent& event);

    CNativeStyle m_style;
    COLORREF m_crShownBackground = 0xFFFFFF;
    COLORREF m_crShownText = 0;
    bool m_bShown = false;
};
