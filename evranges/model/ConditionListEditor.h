#pragma once

#include "common/SnapshotStack.h"
#include "ev/model/ConditionsEVORList.h"

#include <functional>
#include <memory>
#include <vector>

// One undo step of the condition editor: a deep copy of every line and the line selected when it was
// taken (-1 none).
struct ConditionListSnapshot
{
    CConditionsEVORList list;
    int nSelected = -1;
};

// Undo and redo stack of whole condition lists; every snapshot is kept.
class CConditionSnapshotStack : public CSnapshotStack<ConditionListSnapshot>
{
  protected:
    bool Accepts(const ConditionListSnapshot&) const override { return true; }
};

// The "current condition list" of the postflop condition dialog without its window: an OR list shown one
// AND list per line, the selected line, and the undo and redo stacks of whole snapshots. The editor owns
// every line; the list box that shows them only points at them. A new edit keeps the redo stack.
class CConditionListEditor
{
  public:
    // Adds the condition picked in the dialog to an AND list; false when nothing is picked.
    using ConditionBuilder = std::function<bool(CConditionsEVANDList&)>;

    enum class EAddResult
    {
        Refused,  // nothing was picked: the list is unchanged
        Found,    // an equal line exists: it is selected instead
        Inserted, // a new line stands after the selected one (at the top without a selection)
    };

    int GetCount() const { return int(m_aLines.size()); }
    // The line's AND list; null outside 0 .. count - 1.
    const CConditionsEVANDList* GetLine(int nLine) const;
    // The selected line, -1 when none.
    int GetSelected() const { return m_nSelected; }
    // Selects a line; an index outside the list selects nothing.
    void Select(int nLine);

    // Replaces the lines by copies of the list's AND lists and selects nSelected (none when outside).
    void SetConditionList(const CConditionsEVORList& list, int nSelected);
    // A deep copy of the lines in order (the caller owns it).
    std::unique_ptr<CConditionsEVORList> GetConditionList() const;
    // The lines and the selected line as one undo step.
    ConditionListSnapshot TakeSnapshot() const;
    // The first line equal to the list (same entries in the same order), -1 when none.
    int FindCondition(const CConditionsEVANDList& list) const;

    // The edits of the list's buttons; each first records the current state on the undo stack, even when
    // it then changes nothing.
    EAddResult AddOr(const ConditionBuilder& fnBuild);
    // Adds the picked condition to the selected line (the line drops an identical entry first).
    void AppendAnd(const ConditionBuilder& fnBuild);
    void DeleteSelected();
    void MoveUp();
    void MoveDown();
    // Back to the top snapshot of the undo (redo) stack, the current state going onto the other stack;
    // false and nothing changed when the stack is empty.
    bool Undo();
    bool Redo();
    // Records the current state on the undo stack (an edit made outside the list, such as taking a saved
    // list).
    void PushUndo() { m_UndoStack.Push(TakeSnapshot()); }

    bool CanUndo() const { return !m_UndoStack.IsEmpty(); }
    bool CanRedo() const { return !m_RedoStack.IsEmpty(); }

  private:
    bool Restore(CConditionSnapshotStack& from, CConditionSnapshotStack& to);

    std::vector<std::unique_ptr<CConditionsEVANDList>> m_aLines;
    int m_nSelected = -1;
    CConditionSnapshotStack m_UndoStack;
    CConditionSnapshotStack m_RedoStack;
};
