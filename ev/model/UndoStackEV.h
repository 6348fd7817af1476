#pragma once

#include "ev/model/UndoStackEntryEV.h"

#include <memory>
#include <vector>

// Whole-tree snapshots of the EV window, each with its game (blinds, stacks, table, rake, payouts), used as
// an undo or a redo stack (the top is the last pushed). The stack owns its entries and their trees; a tree
// popped off belongs to the caller.
class CUndoStackEV
{
  public:
    CUndoStackEV() = default;
    CUndoStackEV(const CUndoStackEV&) = delete;
    CUndoStackEV& operator=(const CUndoStackEV&) = delete;
    // RemoveAll.
    virtual ~CUndoStackEV();

    // Takes the entry (and its tree) over as the new top; a null entry is ignored.
    void Push(std::unique_ptr<CUndoStackEntryEV> pEntry);
    // Pushes an entry holding pRoot and the game it belongs to (a null root is ignored as well).
    void PushTree(CEVTreeNode* pRoot, const EVGameFigures& game);
    // Pushes a deep copy of the tree's root with the tree's game; nothing without a root.
    void PushSnapshot(const CEVTreeData& tree);
    // Removes the top and returns a copy of it: its tree now belongs to the caller. On an empty stack an
    // entry with a null root.
    CUndoStackEntryEV Pop();
    // A copy of the top, the stack unchanged; an entry with a null root when the stack is empty.
    CUndoStackEntryEV GetTop() const;
    bool IsEmpty() const { return m_aEntries.empty(); }
    int GetSize() const { return int(m_aEntries.size()); }
    // Deletes every saved tree and empties the stack.
    void RemoveAll();

  private:
    std::vector<std::unique_ptr<CUndoStackEntryEV>> m_aEntries;
};
