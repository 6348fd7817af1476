#pragma once

#include "controls/EditWithBorder.h"
#include "core/range/HandRankingsSource.h"

#include <functional>

// An input field that turns light red (0x7878E0) while its text is not valid for its input kind
// (IsValidInputText: 0 range text, 1 one card, 2 empty, 3 one to three cards, 4 or more any cards) or
// while it is marked invalid. Owners read m_bValid after a change (the main window's board fields decide
// from it whether the board can be evaluated).
//
// A paste of clipboard text that is not UTF-8 (which would bring nothing) is refused with a message that
// says why.
class CInputWithBackground : public CEditWithBorder
{
  public:
    CInputWithBackground() { BindPaste(); }
    CInputWithBackground(wxWindow* pParent, wxWindowID nId, const wxString& strText = wxString(),
                         const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                         long nStyle = 0)
        : CEditWithBorder(pParent, nId, strText, pos, size, nStyle)
    {
        BindPaste();
    }

    // The input kind, see InputKind.
    int m_nInputKind = 0;
    // Whether the text was valid at the latest colouring.
    bool m_bValid = true;
    // Grey text (0xC0C0C0) instead of the window-text colour.
    bool m_bGreyText = false;
    // Show the field as invalid whatever its text.
    bool m_bMarkInvalid = false;
    // What a range text's percentage tokens are read with, asked when the text holds a "%"; none when
    // not set.
    std::function<RankingChoice()> m_getRankingChoice;

  protected:
    void ComputeColors(COLORREF& crBackground, COLORREF& crText) override;

  private:
    void BindPaste();
};

// The message of a paste whose clipboard text is not UTF-8.
extern const char* const kUnreadableClipboardText;

// When the clipboard offers text that is not UTF-8, says so in a message (parent pParent) and returns true;
// false otherwise.
bool RefuseUnreadableClipboardText(wxWindow* pParent);
