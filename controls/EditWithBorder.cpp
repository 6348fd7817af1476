#include "controls/EditWithBorder.h"

#include "controls/ControlTextWidths.h"
#include "controls/model/EditFieldRules.h"

#include <wx/settings.h>

CEditWithBorder::CEditWithBorder(wxWindow* pParent, wxWindowID nId, const wxString& strText,
                                 const wxPoint& pos, const wxSize& size, long nStyle)
{
    Create(pParent, nId, strText, pos, size, nStyle);
}

bool CEditWithBorder::Create(wxWindow* pParent, wxWindowID nId, const wxString& strText, const wxPoint& pos,
                             const wxSize& size, long nStyle)
{
    if (!wxTextCtrl::Create(pParent, nId, strText, pos, size, nStyle))
        return false;
    Bind(wxEVT_TEXT, &CEditWithBorder::OnText, this);
    Bind(wxEVT_IDLE, &CEditWithBorder::OnIdle, this);
    // The flat look changes the entry's height, so it is set before the size is settled; derived classes
    // are complete only after their constructor, so their colours come after it.
    m_style.Apply(this, MakeEntryCss(EDIT_COLOR_WHITE,
                                     FromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT)),
                                     m_bBorder, EDIT_BORDER_ENABLED, EDIT_BORDER_DISABLED));
    InvalidateBestSize();
    // Without a given height, as high as the toolkit lays out a line of the font: wx takes the best
    // height from the font's character height, which larger text leaves pixels short of the line.
    const bool bLine = size.y <= 0 && !(nStyle & wxTE_MULTILINE);
    SetInitialSize(bLine ? wxSize(size.x, GetEntryHeightForText(*this, 0)) : size);
    CallAfter(&CEditWithBorder::UpdateColors);
    return true;
}

void CEditWithBorder::ComputeColors(COLORREF& crBackground, COLORREF& crText)
{
    crBackground = EDIT_COLOR_WHITE;
    crText = FromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
}

void CEditWithBorder::GetBorderColors(COLORREF crBackground, COLORREF& crEnabled, COLORREF& crDisabled) const
{
    crEnabled = EDIT_BORDER_ENABLED;
    crDisabled = EDIT_BORDER_DISABLED;
}

void CEditWithBorder::UpdateColors()
{
    COLORREF crBackground = EDIT_COLOR_WHITE;
    COLORREF crText = 0;
    ComputeColors(crBackground, crText);
    if (m_bShown && crBackground == m_crShownBackground && crText == m_crShownText &&
        m_bBorder == m_bShownBorder)
        return;
    m_bShown = true;
    m_crShownBackground = crBackground;
    m_crShownText = crText;
    m_bShownBorder = m_bBorder;
    COLORREF crBorder = EDIT_BORDER_ENABLED;
    COLORREF crBorderDisabled = EDIT_BORDER_DISABLED;
    GetBorderColors(crBackground, crBorder, crBorderDisabled);
    SetBackgroundColour(ToWxColour(crBackground));
    SetForegroundColour(ToWxColour(crText));
    m_style.Apply(this, MakeEntryCss(crBackground, crText, m_bBorder, crBorder, crBorderDisabled));
    Refresh();
}

bool CEditWithBorder::Enable(bool bEnable)
{
    const bool bChanged = wxTextCtrl::Enable(bEnable);
    UpdateColors();
    return bChanged;
}

void CEditWithBorder::OnText(wxCommandEvent& event)
{
    // Text replacements made while colouring must not run inside the toolkit's change notification.
    CallAfter(&CEditWithBorder::UpdateColors);
    event.Skip();
}

void CEditWithBorder::OnIdle(wxIdleEvent& event)
{
    UpdateColors();
    event.Skip();
}
