#pragma once

// Widths that let list columns and combo boxes show their texts whole, measured in the control's font.
#include <wx/string.h>

#include <vector>

class COwnerdrawedCombobox;
class COwnerdrawedListCtrl;

// The width a list column needs to show every one of the texts whole in the list's font, with nMargin
// pixels on either side.
int GetListColumnWidthForTexts(const COwnerdrawedListCtrl& list, const std::vector<wxString>& aTexts,
                               int nMargin);

// The width a combo box needs to show each of its ordinary and user-defined items whole (icon, text and
// item-data suffix as the box draws them), its drop-down button included.
int GetComboWidthForItems(COwnerdrawedCombobox& combo);
