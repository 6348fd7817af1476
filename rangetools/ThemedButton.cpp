/*
 * Makes a button whose size is taken last, after label and picture are set, so that the best size
 * has room for both.
 */
#include "rangetools/ThemedButton.h"

#include "platform/ui/ResourceCatalogue.h"

#include <wx/button.h>

wxButton* MakeThemedButton(wxWindow* pParent, int nId, const wxString& strLabel, int nBitmap,
                           const wxString& strTip)
{
    auto* pButton = new wxButton(pParent, nId, strLabel);
    const wxBitmap bitmap = LoadResourceBitmapMasked(nBitmap);
    if (bitmap.IsOk())
        pButton->SetBitmap(bitmap);
    pButton->SetToolTip(strTip);
    pButton->SetSize(pButton->GetBestSize());
    return pButton;
}
