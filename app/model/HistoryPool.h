#pragma once

// The calculation history. This build keeps no records: the object exists so that its owner and readers
// can hold it; it reads and writes no file (History.ini stays as it is).
class CHistoryPool
{
  public:
    CHistoryPool() = default;
    CHistoryPool(const CHistoryPool&) = delete;
    CHistoryPool& operator=(const CHistoryPool&) = delete;
    virtual ~CHistoryPool() = default;

    int GetSize() const { return 0; }
    // Deletes every record; always true.
    bool RemoveAllEntries() { return true; }
};
