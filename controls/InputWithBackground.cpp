/*
 * Colours an input field by whether its text is valid and stops pastes of unreadable clipboard
 * text. ComputeColors is called from the base class's UpdateColors and leaves its verdict in
 * m_bValid; BindPaste, called by the constructors, asks RefuseUnreadableClipboardText before each
 * paste.
 */
#include "controls/InputWithBackground.h"

#include "common/ui/MessageBox.h"
#include "controls/AllHandsKeyword.h"
#include "controls/model/EditFieldRules.h"
#include "platform/ui/WxClipboard.h"
#include "platform/ui/WxText.h"

#include <wx/settings.h>

void CInputWithBackground::ComputeColors(COLORREF& crBackground, COLORREF& crText)
{
    const std::string strText = ToUtf8(GetValue());
    // Colours are computed at every idle time: the rankings are asked for only when a token needs them.
    const bool bRankings = m_getRankingChoice && strText.find('%') != std::string::npos;
    m_bValid = IsValidInputText(m_nInputKind, strText, GetAllHandsKeyword(),
                                bRankings ? m_getRankingChoice() : RankingChoice{});
    // m_bMarkInvalid changes only the background: m_bValid still tells whether the text itself is
    // valid.
    crBackground = GetInputBackground(m_bValid, m_bMarkInvalid);
    crText = m_bGreyText ? EDIT_COLOR_GREY_TEXT
                         : FromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
}

const char* const kUnreadableClipboardText =
    "The clipboard holds text that is not valid UTF-8, so nothing was pasted.\nCopy the text again from a "
    "program that writes UTF-8.";

bool RefuseUnreadableClipboardText(wxWindow* pParent)
{
    if (!ClipboardHoldsUnreadableText())
        return false;
    ShowMessageBoxText(pParent, kUnreadableClipboardText, MB_OK | MB_ICONEXCLAMATION);
    return true;
}

void CInputWithBackground::BindPaste()
{
    Bind(wxEVT_TEXT_PASTE, [this](wxClipboardTextEvent& event) {
        // Skipping hands the event on to the control's own paste; a refused one is not skipped,
        // which ends it here.
        if (!RefuseUnreadableClipboardText(wxGetTopLevelParent(this)))
            event.Skip();
    });
}
