/*
 * Lays out one fixed line of text above a button row, binds no handlers of its own, and centres
 * itself only after the sizer has set its final size.
 */
#include "rangetools/ColorThemeDialogPlayability.h"

#include "rangetools/DialogColours.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

CColorThemeDialogPlayability::CColorThemeDialogPlayability(wxWindow* pParent)
    : CBrantelDialogBase(pParent, "Playability color themes")
{
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    pSizer->Add(new wxStaticText(this, wxID_ANY, "coming soon ..."), 0, wxALL, 24);
    pSizer->Add(CreateButtonRow(BUTTON_OK | BUTTON_CANCEL), 0, wxEXPAND | wxALL, 10);
    SetSizerAndFit(pSizer);
    ApplyDialogColours(this);
    CentreOnParent();
}
