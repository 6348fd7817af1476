#pragma once

// What decides the enabled and shown state of the postflop condition dialog's controls.
struct PostflopControlInput
{
    int nTab = 0;                  // 0 "Hand strength", 1 "Text/Range input", -1 none
    double dWeight = 100.0;        // percent
    bool bConditionPicked = false; // a hand-strength condition is picked (CHandStrengthPickers)
    bool bValidTextInput = false;  // the text input holds a range text the parser accepts whole
    int nLines = 0;
    int nSelectedLine = -1;
    bool bCanUndo = false;
    bool bCanRedo = false;
    // Kind of the selected tree item's record (0 predefined, 1 user root, 2 user folder, 3 saved list,
    // 4 a line of a saved list); -1 when no item with a record is selected.
    int nTreeKind = -1;
    bool bTreeItemBelowUserRoot = false; // the item shown just above the selected one is the user root
    bool bTreeItemHasNextSibling = false;
};

struct PostflopControlStates
{
    bool bShowHandStrength = false; // the pickers and their group captions
    bool bShowTextInput = false;    // the text label, edit and its buttons
    bool bWeight = false;           // label, edit, spin and slider of the weight
    bool bAddOr = false;
    bool bAppendAnd = false;
    bool bOK = false;
    bool bDeleteLine = false;
    bool bLineUp = false;
    bool bLineDown = false;
    bool bUndo = false;
    bool bRedo = false;
    bool bSave = false;
    // The tree buttons; only meaningful when bTreeButtons (otherwise they keep their state).
    bool bTreeButtons = false;
    bool bTreeDelete = false;
    bool bTreeRename = false;
    bool bTreeCreateFolder = false;
    bool bTreeUp = false;
    bool bTreeDown = false;
};

// The rules of the dialog's central refresh.
PostflopControlStates ComputePostflopControlStates(const PostflopControlInput& in);
