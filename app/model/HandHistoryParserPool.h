#pragma once

// The hands imported from hand-history files; empty until a file is imported. This build imports
// nothing yet, so the pool stays empty.
class CHandHistoryParserPool
{
  public:
    CHandHistoryParserPool() = default;
    CHandHistoryParserPool(const CHandHistoryParserPool&) = delete;
    CHandHistoryParserPool& operator=(const CHandHistoryParserPool&) = delete;
    virtual ~CHandHistoryParserPool() = default;

    int GetSize() const { return 0; }
    bool RemoveAllEntries() { return true; }
};
