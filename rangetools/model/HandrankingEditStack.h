#pragma once

#include "rangetools/model/HandRankingArrangement.h"

#include <vector>

// The undo or redo stack of the hand-ranking editor: arrangements, without size limit or comparison.
class CHandrankingEditStack
{
  public:
    void Push(const HandRankingArrangement& arrangement) { m_aEntries.push_back(arrangement); }
    // The top entry, removed; the grid arrangement on an empty stack (callers test IsEmpty first).
    HandRankingArrangement Pop();
    void RemoveAll() { m_aEntries.clear(); }
    bool IsEmpty() const { return m_aEntries.empty(); }
    int GetSize() const { return static_cast<int>(m_aEntries.size()); }

  private:
    std::vector<HandRankingArrangement> m_aEntries;
};
