#pragma once

#include <memory>
#include <vector>

// A stack of heap snapshots (the last one is the top) that owns its entries and lets the derived stack
// refuse a snapshot that would make an undo step without a visible change.
template <class TEntry> class CSnapshotStack
{
  public:
    CSnapshotStack() = default;
    CSnapshotStack(const CSnapshotStack&) = delete;
    CSnapshotStack& operator=(const CSnapshotStack&) = delete;
    virtual ~CSnapshotStack() = default;

    // Takes the entry over and keeps it as the new top, or deletes it when Accepts refuses it; a null
    // entry does nothing. True when the entry was kept.
    bool Push(std::unique_ptr<TEntry> pEntry)
    {
        if (!pEntry || !Accepts(*pEntry))
            return false;
        m_entries.push_back(std::move(pEntry));
        return true;
    }
    bool Push(const TEntry& entry) { return Push(std::make_unique<TEntry>(entry)); }

    // Removes the top entry and returns it. On an empty stack nothing happens and a default entry comes
    // back (callers test IsEmpty first).
    TEntry Pop()
    {
        if (m_entries.empty())
            return TEntry();
        TEntry top = *m_entries.back();
        m_entries.pop_back();
        return top;
    }

    // A copy of the top entry, or a default (empty) entry when the stack is empty.
    TEntry GetTop() const { return m_entries.empty() ? TEntry() : *m_entries.back(); }

    void RemoveAll() { m_entries.clear(); }
    int GetSize() const { return int(m_entries.size()); }
    bool IsEmpty() const { return m_entries.empty(); }

  protected:
    // Whether the entry is kept; Top is null on an empty stack.
    virtual bool Accepts(const TEntry& entry) const = 0;
    const TEntry* Top() const { return m_entries.empty() ? nullptr : m_entries.back().get(); }

  private:
    std::vector<std::unique_ptr<TEntry>> m_entries;
};
