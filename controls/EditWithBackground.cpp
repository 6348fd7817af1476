/*
 * Supplies the colours that CEditWithBorder::UpdateColors asks for.
 */
#include "controls/EditWithBackground.h"

#include "controls/model/EditFieldRules.h"
#include "platform/ui/WxText.h"

void CEditWithBackground::ComputeColors(COLORREF& crBackground, COLORREF& crText)
{
    const std::string strText = ToUtf8(GetValue());
    // ChangeValue sends no text event, so the replacement starts no further colouring; strText
    // still holds the failed percentage, and this pass is graded from that.
    if (IsFailedPercentageText(strText))
        ChangeValue(ToWx(EQUITY_ERROR_TEXT));
    m_crBackground = GetEquityColor(strText, m_nPlayers, IsEnabled());
    crBackground = m_crBackground;
    crText = m_crText;
}

void CEditWithBackgroundSpin::GetBorderColors(COLORREF crBackground, COLORREF& crEnabled,
                                              COLORREF& crDisabled) const
{
    crEnabled = crBackground;
    crDisabled = crBackground;
}
