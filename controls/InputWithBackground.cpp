#include "controls/InputWithBackground.h"

#include "controls/model/EditFieldRules.h"
#include "platform/ui/WxText.h"

#include <wx/settings.h>

void CInputWithBackground::ComputeColors(COLORREF& crBackground, COLORREF& crText)
{
    m_bValid = IsValidInputText(m_nInputKind, ToUtf8(GetValue()));
    crBackground = GetInputBackground(m_bValid, m_bMarkInvalid);
    crText = m_bGreyText ? EDIT_COLOR_GREY_TEXT
                         : FromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
}
