/*
 * Sets up an owner-drawn drop-down list in one Create, used by the constructor and for two-step
 * creation alike.
 */
#include "controls/ComboBoxCtl.h"

#include "controls/ListWheel.h"
#include "platform/ui/Accessible.h"

CComboBoxCtl::CComboBoxCtl(wxWindow* pParent, wxWindowID nId, const wxPoint& pos, const wxSize& size,
                           long nStyle)
{
    Create(pParent, nId, pos, size, nStyle);
}

bool CComboBoxCtl::Create(wxWindow* pParent, wxWindowID nId, const wxPoint& pos, const wxSize& size,
                          long nStyle)
{
    // The list starts without items; the calls below need a created window, so a failure returns
    // first.
    if (!wxOwnerDrawnComboBox::Create(pParent, nId, wxString(), pos, size, 0, nullptr, nStyle))
        return false;
    SetBackgroundColour(*wxWHITE);
    // Drawn by the program, so the toolkit takes it for a plain panel.
    SetAccessibleRole(this, "combo box");
    ScrollPageByWheelUnlessFocused(this);
    return true;
}
