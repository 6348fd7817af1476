#pragma once

#include "ev/model/EVTreeData.h"

// One snapshot of the EV undo or redo stack: the root of a saved tree with the game it was made for. The
// entry does not delete the tree; whoever takes the root from the stack owns it.
struct CUndoStackEntryEV
{
    CEVTreeNode* m_pRoot = nullptr;
    EVGameFigures m_game;
};
