#pragma once

#include <string>
#include <vector>

// One item of the range tree as the preflop dialog reads it (the fields of its record and its label).
struct RangeTreeItemFacts
{
    bool bHasRecord = false;
    int nKind = 0; // 0 predefined, 1 user root, 2 user folder, 3 user range, 4 a group of a user range
    bool bHasRange = false;
    std::string strRange;  // a plain text or group records
    int nGroup = -1;       // a group entry's group index
    std::string strLabel;  // as the tree shows it
    std::string strSuffix; // the info suffix the tree appended to the label ("" when none)
};

// What selecting an item takes into the dialog.
struct RangeTreePick
{
    bool bTake = false;     // the item stands for a range
    std::string strText;    // the range text to load ("$n" appended when a group is to be edited)
    bool bGroupMode = true; // false: group mode ends before loading (the item names no group)
    std::string strName;    // the range name shown above the matrix
};

// chain[0] is the selected item, then its parent, grandparent and so on. A group entry takes the text of
// its nearest user-range ancestor holding one and selects its own group; a user range with groups selects
// group 1 when bFirstChild is set (a text with a group of its own keeps that). The name is the label cut
// before its suffix for user ranges and group entries (the owning user range's label), the whole label
// for every other item.
RangeTreePick PickRangeTreeItem(const std::vector<RangeTreeItemFacts>& chain, bool bFirstChild);
