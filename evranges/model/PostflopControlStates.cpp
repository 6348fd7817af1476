/*
 * Derives the enabled and shown flags of the postflop condition dialog from one input snapshot,
 * with no state of its own.
 */
#include "evranges/model/PostflopControlStates.h"

PostflopControlStates ComputePostflopControlStates(const PostflopControlInput& in)
{
    PostflopControlStates out;
    out.bShowHandStrength = in.nTab == 0;
    out.bShowTextInput = in.nTab == 1;
    out.bWeight = in.nTab == 0;
    const bool bWeight = in.dWeight > 0;
    // A weight of 0 blocks adding on either tab; bAppendAnd builds on this flag and also needs a
    // selected line.
    out.bAddOr = bWeight && ((in.nTab == 0 && in.bConditionPicked) || (in.nTab == 1 && in.bValidTextInput));
    out.bAppendAnd = out.bAddOr && in.nSelectedLine >= 0;
    const bool bLines = in.nLines > 0;
    out.bOK = bLines;
    out.bDeleteLine = bLines && in.nSelectedLine >= 0;
    out.bLineUp = bLines && in.nSelectedLine > 0;
    // With 3 lines the last index is 2: it can move up but not down.
    out.bLineDown = bLines && in.nSelectedLine >= 0 && in.nSelectedLine < in.nLines - 1;
    out.bUndo = in.bCanUndo;
    out.bRedo = in.bCanRedo;
    out.bSave = bLines;
    if (in.nTreeKind >= 0) {
        const bool bUserItem = in.nTreeKind == 2 || in.nTreeKind == 3;
        out.bTreeButtons = true;
        out.bTreeDelete = out.bTreeRename = bUserItem;
        out.bTreeCreateFolder = bUserItem || in.nTreeKind == 1;
        out.bTreeUp = bUserItem && !in.bTreeItemBelowUserRoot;
        out.bTreeDown = bUserItem && in.bTreeItemHasNextSibling;
    }
    return out;
}
