#pragma once

// Widths that let list columns and combo boxes show their texts whole, measured in the control's font.
#include <wx/string.h>

#include <vector>

class COwnerdrawedCombobox;
class COwnerdrawedListCtrl;
class wxTextCtrl;
class wxWindow;

// The width a list column needs to show every one of the texts whole in the list's font, with nMargin
// pixels on either side.
int GetListColumnWidthForTexts(const COwnerdrawedListCtrl& list, const std::vector<wxString>& aTexts,
                               int nMargin);

// The width a combo box needs to show each of its ordinary and user-defined items whole (icon, text and
// item-data suffix as the box draws them), its drop-down button included.
int GetComboWidthForItems(COwnerdrawedCombobox& combo);

// The width a single-line entry needs to show the text whole in its font, with the toolkit's margins and
// room for the cursor after the text; at least nMinimum.
int GetEntryWidthForText(const wxTextCtrl& edit, const wxString& strText, int nMinimum);

// The height a single-line entry needs to show a line of text whole in its font, as the toolkit lays the
// line out with the entry's padding and border; at least nMinimum. (wxWidgets takes an entry's best height
// from the font's character height before it is shown, several pixels short of that line with larger text,
// and the toolkit then cuts the letters at the bottom.)
int GetEntryHeightForText(const wxTextCtrl& edit, int nMinimum);

// The text with line breaks between its words, no line wider than nWidth in the window's font (a word wider
// than that stands on a line of its own; mnemonic marks take no room).
wxString BreakBetweenWords(const wxWindow& window, const wxString& strText, int nWidth);

// Gives the static texts, check boxes and radio buttons among the window's children that are wider than
// nWidth line breaks between their words, so that each takes at most nWidth (a word wider than that stands
// on a line of its own). Returns whether a label changed.
bool WrapChildLabels(wxWindow& parent, int nWidth);

// nCards times the card (rank letter and suit letter, "Qd") that is widest in the window's font.
wxString GetWidestCardsText(const wxWindow& window, int nCards);
