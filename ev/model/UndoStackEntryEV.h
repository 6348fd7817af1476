#pragma once

class CEVTreeNode;

// One snapshot of the EV undo or redo stack: the root of a saved tree. The entry does not delete the
// tree; whoever takes the root from the stack owns it.
struct CUndoStackEntryEV
{
    CEVTreeNode* m_pRoot = nullptr;
};
