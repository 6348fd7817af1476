/*
 * Builds a resizable dialog from the bottom-right corner inwards: the buttons are measured and
 * placed first, and the edit field gets the room left above them. Construction also registers
 * these three controls with the arranger. A derived dialog adds its own controls and then calls
 * FinishLayout, which takes the opening layout as its starting point, so the controls must stand
 * in place by then.
 */
#include "rangetools/TextInputDialogBase.h"

#include "platform/ui/DialogIds.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/ScrollBars.h"
#include "rangetools/DialogColours.h"

#include <wx/button.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace {
constexpr int s_nIcon = 100; // the application's icon
}

CTextInputDialogBase::CTextInputDialogBase(wxWindow* pParent, const wxString& strCaption,
                                           const wxString& strOK, const wxSize& clientSize, int nTopHeight)
    : CBrantelDialogBase(pParent, strCaption, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER), m_arranger(this)
{
    SetClientSize(clientSize);
    m_pOK = new wxButton(this, IDOK, strOK);
    m_pCancel = new wxButton(this, IDCANCEL, "&Cancel");
    m_pOK->SetDefault();
    const wxSize okSize = m_pOK->GetBestSize();
    const wxSize cancelSize = m_pCancel->GetBestSize();
    // Both buttons take the taller height so that they line up.
    const int nButtonHeight = std::max(okSize.y, cancelSize.y);
    const int nButtonTop = clientSize.y - kMargin - nButtonHeight;
    const int nCancelLeft = clientSize.x - kMargin - cancelSize.x;
    m_pCancel->SetSize(nCancelLeft, nButtonTop, cancelSize.x, nButtonHeight);
    m_pOK->SetSize(nCancelLeft - 6 - okSize.x, nButtonTop, okSize.x, nButtonHeight);

    const int nEditTop = kMargin + nTopHeight;
    // With a client size of 480 by 340 and no top band, the field starts at 8,8, is 464 wide and
    // ends 8 pixels above the buttons.
    m_pEdit =
        new wxTextCtrl(this, IDC_TEXT_EDIT, wxString(), wxPoint(kMargin, nEditTop),
                       wxSize(clientSize.x - 2 * kMargin, nButtonTop - kMargin - nEditTop), wxTE_MULTILINE);
    ShowScrollBarsBesidePage(m_pEdit);
    // Tab order: the field first.
    m_pEdit->MoveBeforeInTabOrder(m_pOK);

    m_arranger.Add(IDC_TEXT_EDIT, {EAnchor::Stretch}, {EAnchor::Stretch});
    m_arranger.Add(IDOK, {EAnchor::Trail}, {EAnchor::Trail});
    m_arranger.Add(IDCANCEL, {EAnchor::Trail}, {EAnchor::Trail});
}

void CTextInputDialogBase::FinishLayout()
{
    m_arranger.ArrangeControls(true);
    m_arranger.ArrangeControls(false);
    const wxBitmap bmpIcon = LoadResourceBitmap(s_nIcon);
    // Without the bitmap the window keeps its default icon.
    if (bmpIcon.IsOk()) {
        wxIcon icon;
        icon.CopyFromBitmap(bmpIcon);
        SetIcon(icon);
    }
    ApplyDialogColours(this, {IDC_TEXT_EDIT});
}
