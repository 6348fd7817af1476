/*
 * Gives a dialog and its direct children one light background, passing over native buttons and the
 * ids the caller lists.
 */
#include "rangetools/DialogColours.h"

#include "common/ui/Colors.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/window.h>

#include <algorithm>

namespace {
constexpr COLORREF s_crDialogBackground = 0xF5F5F5;
}

void ApplyDialogColours(wxWindow* pDialog, std::initializer_list<int> aKeepDefault)
{
    const wxColour colour = ToWxColour(s_crDialogBackground);
    pDialog->SetBackgroundColour(colour);
    for (wxWindow* pChild : pDialog->GetChildren()) {
        // GetChildren also returns owned top-level windows such as other dialogs, which must keep
        // their own colours.
        if (pChild->IsTopLevel() || dynamic_cast<wxButton*>(pChild) || dynamic_cast<wxCheckBox*>(pChild) ||
            dynamic_cast<wxRadioButton*>(pChild))
            continue;
        if (std::find(aKeepDefault.begin(), aKeepDefault.end(), pChild->GetId()) != aKeepDefault.end())
            continue;
        pChild->SetBackgroundColour(colour);
    }
}
