#pragma once

#include <map>

// What decides the shown and enabled state of the preflop range dialog's controls.
struct PreflopControlInput
{
    bool bEditedGroupHasText = false; // the text of the edited group (group 0 outside group mode)
    bool bEntireRangeHasText = false; // group 0's text
    int nTab = 0;                     // 0 "Predefined hand ranges", 1 "Text input"
    // Kind of the selected range-tree item's record (RangeTreeItemData); -1 when none is selected.
    int nTreeKind = -1;
    bool bTreeItemBelowUserRoot = false; // the item shown just above the selected one is the user root
    bool bTreeItemHasNextSibling = false;
    bool bInfoChecked = false; // check box 1290
    bool bCanUndo = false;
    bool bCanRedo = false;
    bool bValidTextInput = false; // the text input is not empty and a valid range
    int nPredefinedConditions = 0;
    bool bBoard = false; // the main window has board cards
};

// The state of one control; a rule that does not touch a property leaves it unset.
struct PreflopControlState
{
    int nShown = -1;   // -1 untouched, 0 hidden, 1 shown
    int nEnabled = -1; // -1 untouched, 0 disabled, 1 enabled
};

// The dialog's control rules, applied in their order (a later rule for the same control wins), by
// control id. Controls the dialog does not create are listed too; the dialog skips them.
std::map<int, PreflopControlState> ComputePreflopControlStates(const PreflopControlInput& in);
