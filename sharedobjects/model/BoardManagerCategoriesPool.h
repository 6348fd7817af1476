#pragma once

#include "sharedobjects/model/LinePool.h"

// A board category: its name and whether the user added it.
class CBoardManagerCategoriesPoolEntry : public CLinePoolEntry
{
  public:
    using CLinePoolEntry::CLinePoolEntry;
};

// The board categories: BoardManagerCategories.ini (program folder) and
// UserdefinedBoardManagerCategories.ini (data folder), a line pool. The destructor writes the user file.
// A category name becomes a field of BoardManager.ini, so names that file cannot hold are refused
// (IsValidCategoryName), also when a file holds them.
class CBoardManagerCategoriesPool : public CLinePool<CBoardManagerCategoriesPoolEntry>
{
  public:
    static constexpr const char* kFileName = "BoardManagerCategories.ini";

    CBoardManagerCategoriesPool();
    ~CBoardManagerCategoriesPool() override;

    // Appends a category; false, adding nothing, for a name IsValidCategoryName refuses.
    bool AddEntry(const std::string& strName, bool bUserdefined);
    // True when a category has exactly this name (case-sensitive).
    bool Contains(const std::string& strName) const;
    // Renames the category at nIndex; false, changing nothing, for an index outside the pool or a name
    // IsValidCategoryName refuses.
    bool RenameEntry(int nIndex, const std::string& strName);

    // A name that can be stored: not empty, no "|", CR or LF, not exactly "-", no blanks or tabs at either
    // end.
    static bool IsValidCategoryName(const std::string& strName);

  protected:
    void AcceptLine(const std::string& strLine, bool bUserdefined) override;
};
