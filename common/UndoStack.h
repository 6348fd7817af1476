#pragma once

#include "common/SnapshotStack.h"
#include "common/UndoStackEntry.h"

// The main dialog's undo (or redo) stack of input snapshots (Push, Pop, GetTop, RemoveAll of
// CSnapshotStack). A snapshot that would make an undo step without a visible change is refused:
// - on an empty stack, one without input: no flop of exactly 6 characters, turn or river of exactly 2,
//   dead cards of even length above 0 and no range text;
// - on a non-empty stack, one that differs from the top only in partly typed board input (a flop of
//   1-5 characters, a turn or river of 1, dead cards of odd length), in cleared dead cards, or in the
//   fields the stack does not compare (board check boxes, calculation mode, focus).
// Clearing the flop, turn or river does make a step. Text comparisons are exact and case-sensitive.
class CUndoStack : public CSnapshotStack<CUndoStackEntry>
{
  protected:
    bool Accepts(const CUndoStackEntry& entry) const override;
};
