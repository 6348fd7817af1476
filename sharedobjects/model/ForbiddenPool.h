#pragma once

#include "sharedobjects/model/LinePool.h"

// A forbidden process: the executable file name (compared without regard to case by the process watch).
class CForbiddenPoolEntry : public CLinePoolEntry
{
  public:
    using CLinePoolEntry::CLinePoolEntry;
};

// The forbidden process names: Forbidden.ini (program folder) and UserdefinedForbidden.ini (data
// folder), a line pool. The destructor writes the user file.
class CForbiddenPool : public CLinePool<CForbiddenPoolEntry>
{
  public:
    static constexpr const char* kFileName = "Forbidden.ini";

    CForbiddenPool();
    ~CForbiddenPool() override;

    // Appends the name (no test for empty or repeated names); always true.
    bool AddEntry(const std::string& strName, bool bUserdefined);

  protected:
    void AcceptLine(const std::string& strLine, bool bUserdefined) override;
};
