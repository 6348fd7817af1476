#pragma once

#include <wx/string.h>
#include <wx/treebase.h>

#include <cstdint>

// A colour as 0x00BBGGRR.
using COLORREF = std::uint32_t;

// The record of one range-tree item, attached as the item's data and owned by the tree.
struct RangeTreeItemData : public wxTreeItemData
{
    // Item kinds.
    enum
    {
        kPredefined = 0, // predefined range or folder
        kUserRoot = 1,   // the user root folder
        kUserFolder = 2,
        kUserRange = 3,
        kGroupEntry = 4 // a group of a user range, shown as a child of the range
    };

    // A plain range text or a group-record text (records "range°id°parent°RRRGGGBBB°name°depth°").
    wxString m_strRange;
    int m_nKind = kPredefined;
    // Set when the range text is not empty, or when the label is exactly "none".
    bool m_bHasRange = false;
    // Colour of a group entry; 0 otherwise.
    COLORREF m_crColor = 0;
    // Group id of a group entry, 0 for a user range that carries groups, -1 otherwise.
    int m_nId = -1;
    // The info suffix of the label, e.g. " (6=0.5%)".
    wxString m_strSuffix;
    // The item's note; line breaks as "\r\n".
    wxString m_strComment;
    // Check flag and counts of the check-box tree: checked descendants and descendants taking part in
    // check counting, never below 0.
    bool m_bChecked = false;
    // The label is bold, but the item is not yet shown (its parent was never expanded): the control measures
    // a bold label at once, so the weight is given when the parent first expands.
    bool m_bBoldWhenShown = false;
    int m_nCheckedCount = 0;
    int m_nChildCount = 0;
};
