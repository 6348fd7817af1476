#pragma once

#include <wx/string.h>

class wxButton;
class wxWindow;

// A push button of the range tools with a picture (bitmap nBitmap, magenta transparent; none when the
// program has no such bitmap) and a tooltip.
wxButton* MakeThemedButton(wxWindow* pParent, int nId, const wxString& strLabel, int nBitmap,
                           const wxString& strTip);
