#pragma once

#include <wx/string.h>

#include <string>

class CInputWithBackground;
class wxBitmap;
class wxBitmapButton;
class wxWindow;

// Helpers the main dialog's parts share to make and place their controls.

// Pixels of the template arrangement: the margin around the dialog's content, the gap between lines and
// columns.
constexpr int kMainDialogMargin = 6;
constexpr int kMainDialogGap = 2;

// The resource string, or the fallback when the resources have none.
wxString MainDialogText(int nId, const char* pszFallback);
// The masked resource picture, or an empty 16x16 picture when the resources have none.
wxBitmap MainDialogBitmap(int nId);
// Gives a push button the compact padding of the dialog's rows.
void MakeMainDialogButtonCompact(wxWindow* pButton);
// A compact picture button of the dialog (child of pParent) with an optional tooltip.
wxBitmapButton* CreateMainDialogBitmapButton(wxWindow* pParent, int nId, int nBitmap, const wxString& strTip);
// Places the control at nX, centred vertically in the line from nTop that is nSpace pixels high.
void PlaceCentred(wxWindow* pWindow, int nX, int nTop, int nSpace, int nWidth, int nHeight);
// Sets or clears the field's card-conflict mark, repainting it at once when the mark changes.
void SetConflictMark(CInputWithBackground* pField, bool bMark);
// Gives the window the keyboard focus unless it has it. A text field keeps its caret and selection:
// the toolkit would select the whole text, and the next keystroke would replace it.
void FocusMainDialogField(wxWindow* pWindow);
// The application's keyword for a random hand; "random" without an application object.
std::string MainDialogRandomKeyword();
