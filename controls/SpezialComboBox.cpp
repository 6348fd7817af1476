/*
 * Colours the entry of a combo box by whether its text is valid, and widens its list to the left
 * on request. Text changes and idle time both lead to UpdateColors, which checks the text, picks
 * the two colours and restyles the entry when they differ from those last shown.
 */
#include "controls/SpezialComboBox.h"

#include "controls/AllHandsKeyword.h"
#include "controls/ComboPictures.h"
#include "controls/model/EditFieldRules.h"
#include "platform/ui/WxText.h"

#include <wx/settings.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace {

constexpr int s_nTextLimit = 2048;

} // namespace

CSpezialComboBox::CSpezialComboBox(wxWindow* pParent, wxWindowID nId, const wxString& strText,
                                   const wxPoint& pos, const wxSize& size, long nStyle)
    : wxOwnerDrawnComboBox(pParent, nId, strText, pos, size, 0, nullptr, nStyle)
{
    SetMaxLength(s_nTextLimit);
    SetMargins(2, 2);
    Bind(wxEVT_TEXT, &CSpezialComboBox::OnText, this);
    // m_edit and m_getRankingChoice are public and announce no change: idle time picks it up.
    Bind(wxEVT_IDLE, &CSpezialComboBox::OnIdle, this);
    Bind(wxEVT_MOTION, &CSpezialComboBox::OnCursorEvent, this);
    Bind(wxEVT_ENTER_WINDOW, &CSpezialComboBox::OnCursorEvent, this);
    Bind(wxEVT_KEY_DOWN, &CSpezialComboBox::OnCursorEvent, this);
    Bind(wxEVT_KEY_UP, &CSpezialComboBox::OnCursorEvent, this);
    UpdateColors();
}

// The width is read at the time of the call, so a later resize needs another call. A control 60
// wide with 100 to its left gets a list at least 160 wide; a negative value counts as 0.
void CSpezialComboBox::SetListUnder(int nWidthLeft)
{
    SetPopupAnchor(wxRIGHT);
    SetPopupMinWidth(GetSize().GetWidth() + std::max(0, nWidthLeft));
}

int CSpezialComboBox::FindItemContaining(const wxString& strText) const
{
    for (unsigned i = 0; i < GetCount(); ++i)
        if (GetString(i).Find(strText) != wxNOT_FOUND)
            return static_cast<int>(i);
    return -1;
}

void CSpezialComboBox::UpdateColors()
{
    const std::string strText = ToUtf8(GetValue());
    // The rankings are asked for only when the text holds a percentage.
    const bool bRankings = m_getRankingChoice && strText.find('%') != std::string::npos;
    m_edit.m_bValid = IsValidInputText(m_edit.m_nInputKind, strText, GetAllHandsKeyword(),
                                       bRankings ? m_getRankingChoice() : kNoRankings);
    const COLORREF crBackground = GetInputBackground(m_edit.m_bValid, m_edit.m_bMarkInvalid);
    const COLORREF crText = m_edit.m_bGreyText
                                ? EDIT_COLOR_GREY_TEXT
                                : FromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    // Idle time calls this again and again: without the early return each call would restyle and
    // repaint. m_bShown lets the first call through even if the colours equal the members' initial
    // values.
    if (m_bShown && crBackground == m_crShownBackground && crText == m_crShownText)
        return;
    m_bShown = true;
    m_crShownBackground = crBackground;
    m_crShownText = crText;
    // A read-only combo box has no entry to style.
    if (wxTextCtrl* pEntry = GetTextCtrl())
        m_style.Apply(pEntry, MakeEntryCss(crBackground, crText, false, 0, 0));
    Refresh();
}

void CSpezialComboBox::OnText(wxCommandEvent& event)
{
    UpdateColors();
    event.Skip();
}

void CSpezialComboBox::OnIdle(wxIdleEvent& event)
{
    UpdateColors();
    event.Skip();
}

void CSpezialComboBox::OnCursorEvent(wxEvent& event)
{
    // With the flag off but a cursor still set, the call goes on, so that the cursor can follow
    // the flag being cleared.
    if (m_bCopyCursor || GetCursor().IsOk())
        UpdateCopyCursor(this, m_bCopyCursor);
    event.Skip();
}
