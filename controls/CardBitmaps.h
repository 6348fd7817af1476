#pragma once

#include <wx/string.h>

class wxBitmap;
class wxRichTextCtrl;

// Small card pictures (23 x 15 pixels at 96 dots per inch) inside rich-text fields.

// When nDPI is not 96, makes target the 23 x 15 source stretched to (23 x nDPI / 96) x (15 x nDPI / 96)
// pixels (integer division) and returns true; returns false, leaving target alone, when the scaled size
// is the source size.
bool ScaleCardBitmap(const wxBitmap& source, wxBitmap& target, int nDPI);

// Inserts one small card picture per card of the text at the control's caret, left to right: blanks are
// dropped, then each two characters are a card ("Ah": rank letter of "AKQJT98765432", suit letter of
// "dhsc", case-sensitive); a piece that is no card shows the picture of an invalid card, and a last
// single character is ignored. nDPI: the screen's resolution (0 = the display's).
void InsertCardBitmaps(wxRichTextCtrl* pControl, const wxString& strCards, int nDPI = 0);
