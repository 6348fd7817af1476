#pragma once

#include "common/SnapshotStack.h"
#include "common/UndoStackEntryHandRangeDialog.h"

// A hand-range dialog's undo (or redo) stack of range texts (Push, Pop, GetTop, RemoveAll of
// CSnapshotStack). A snapshot is refused when it would make an undo step without a visible change: an
// empty text on an empty stack, or the same text as the top (exact, case-sensitive comparison).
class CUndoStackHandRangeDialog : public CSnapshotStack<CUndoStackEntryHandRangeDialog>
{
  protected:
    bool Accepts(const CUndoStackEntryHandRangeDialog& entry) const override;
};
