#pragma once

#include <memory>
#include <utility>
#include <vector>

// The skeleton of every pool of small records (colour themes, board categories, forbidden processes,
// saved boards): an ordered array that owns its entries. The order is the order in which lists show
// the entries, and an entry's index is the one settings and messages use. Pointers handed out stay
// valid until that entry is removed or the pool is destroyed; callers keep them only for one call.
// User-interface thread only.
template <class TEntry> class CEntryPool
{
  public:
    CEntryPool() = default;
    CEntryPool(const CEntryPool&) = delete;
    CEntryPool& operator=(const CEntryPool&) = delete;
    virtual ~CEntryPool() = default;

    int GetSize() const { return static_cast<int>(m_aEntries.size()); }
    bool IsEmpty() const { return m_aEntries.empty(); }

    // The entry at nIndex; null when nIndex < 0 or nIndex >= GetSize().
    TEntry* GetAt(int nIndex) const
    {
        return nIndex >= 0 && nIndex < GetSize() ? m_aEntries[static_cast<size_t>(nIndex)].get() : nullptr;
    }
    TEntry* GetEntry(int nIndex) const { return GetAt(nIndex); }

    // Deletes the entry and closes the gap (later entries move up by one). False, changing nothing,
    // for an index outside the pool.
    bool RemoveEntry(int nIndex)
    {
        if (nIndex < 0 || nIndex >= GetSize())
            return false;
        m_aEntries.erase(m_aEntries.begin() + nIndex);
        return true;
    }

    // Deletes every entry; always true.
    bool RemoveAllEntries()
    {
        m_aEntries.clear();
        return true;
    }

  protected:
    TEntry* Append(std::unique_ptr<TEntry> pEntry)
    {
        m_aEntries.push_back(std::move(pEntry));
        return m_aEntries.back().get();
    }
    TEntry* InsertAt(int nIndex, std::unique_ptr<TEntry> pEntry)
    {
        if (nIndex < 0)
            nIndex = 0;
        if (nIndex > GetSize())
            nIndex = GetSize();
        return m_aEntries.insert(m_aEntries.begin() + nIndex, std::move(pEntry))->get();
    }

    std::vector<std::unique_ptr<TEntry>> m_aEntries;
};
