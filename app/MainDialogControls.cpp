/*
 * Builds, places and refreshes controls for the main dialog's parts. Texts and pictures come from
 * the resources with a fallback, so a missing resource still leaves a usable control. Button
 * creation joins the picture, the compact style and the tooltip.
 */
#include "app/MainDialogControls.h"

#include "app/BrantelApp.h"
#include "controls/InputWithBackground.h"
#include "controls/NativeStyle.h"
#include "platform/ui/ResourceCatalogue.h"

#include <wx/bmpbuttn.h>
#include <wx/textctrl.h>

namespace {
// Compact push buttons: the theme's padding and least sizes would make every row twice as tall.
const char* const kCompactButtonCss = "button { padding: 1px 2px; min-height: 0; min-width: 0; }";
} // namespace

wxString MainDialogText(int nId, const char* pszFallback)
{
    const wxString str = LoadResourceString(nId);
    return str.empty() ? wxString(pszFallback) : str;
}

wxBitmap MainDialogBitmap(int nId)
{
    wxBitmap bitmap = LoadResourceBitmapMasked(nId);
    return bitmap.IsOk() ? bitmap : wxBitmap(16, 16);
}

void MakeMainDialogButtonCompact(wxWindow* pButton)
{
    CNativeStyle style;
    style.Apply(pButton, kCompactButtonCss);
    // Drops the cached best size, so the next measurement uses the new padding.
    pButton->InvalidateBestSize();
}

wxBitmapButton* CreateMainDialogBitmapButton(wxWindow* pParent, int nId, int nBitmap, const wxString& strTip)
{
    auto* pButton = new wxBitmapButton(pParent, nId, MainDialogBitmap(nBitmap), wxDefaultPosition,
                                       wxDefaultSize, wxBU_EXACTFIT);
    MakeMainDialogButtonCompact(pButton);
    if (!strTip.empty())
        pButton->SetToolTip(strTip);
    return pButton;
}

void PlaceCentred(wxWindow* pWindow, int nX, int nTop, int nSpace, int nWidth, int nHeight)
{
    // With nTop 10, nSpace 30 and nHeight 20 the control starts at 15. One taller than the line
    // sticks out above and below.
    pWindow->SetSize(nX, nTop + (nSpace - nHeight) / 2, nWidth, nHeight);
}

void SetConflictMark(CInputWithBackground* pField, bool bMark)
{
    // Avoids repainting when nothing changes.
    if (pField->m_bMarkInvalid == bMark)
        return;
    pField->m_bMarkInvalid = bMark;
    pField->UpdateColors();
    pField->Refresh();
    pField->Update();
}

void FocusMainDialogField(wxWindow* pWindow)
{
    if (!pWindow || wxWindow::FindFocus() == pWindow)
        return;
    // The selection is read before SetFocus, which may change it, and put back afterwards. Other
    // windows just get the focus.
    auto* pText = dynamic_cast<wxTextCtrl*>(pWindow);
    long nFrom = 0;
    long nTo = 0;
    if (pText)
        pText->GetSelection(&nFrom, &nTo);
    pWindow->SetFocus();
    if (pText)
        pText->SetSelection(nFrom, nTo);
}

std::string MainDialogRandomKeyword()
{
    const CBrantelApp* pApp = GetBrantelApp();
    return pApp ? pApp->m_strRandom : std::string("random");
}
