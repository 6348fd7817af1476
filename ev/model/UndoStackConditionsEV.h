#pragma once

#include "ev/model/ConditionsEVORList.h"

#include <memory>
#include <vector>

// Saved copies of the condition list being edited in the postflop condition editor, used as an undo or
// redo stack (the top is the last pushed). The stack owns what it holds until it is popped.
class CUndoStackConditionsEV
{
  public:
    // Takes the list over as the new top; a null list is ignored.
    void Push(std::unique_ptr<CConditionsEVORList> pList);
    // Removes the top and hands it over; null when the stack is empty.
    std::unique_ptr<CConditionsEVORList> Pop();
    void RemoveAll() { m_aLists.clear(); }
    int GetCount() const { return int(m_aLists.size()); }
    bool IsEmpty() const { return m_aLists.empty(); }

  private:
    std::vector<std::unique_ptr<CConditionsEVORList>> m_aLists;
};
