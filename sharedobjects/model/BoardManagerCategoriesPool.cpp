/*
 * Keeps the board categories in memory between loading the files at construction and writing the
 * user file at destruction. File lines and new names pass through AddEntry, so one name check
 * covers both.
 */
#include "sharedobjects/model/BoardManagerCategoriesPool.h"

#include "sharedobjects/model/BoardManagerPool.h"

#include <algorithm>
#include <memory>

CBoardManagerCategoriesPool::CBoardManagerCategoriesPool() : CLinePool(kFileName)
{
    // Called from this constructor, not the base's, because virtual calls reach this class's
    // AcceptLine only once the base is built.
    LoadFiles();
}

CBoardManagerCategoriesPool::~CBoardManagerCategoriesPool()
{
    WriteUserFileOrReport();
}

bool CBoardManagerCategoriesPool::IsValidCategoryName(const std::string& strName)
{
    return !strName.empty() && IsStorableBoardField(strName);
}

bool CBoardManagerCategoriesPool::AddEntry(const std::string& strName, bool bUserdefined)
{
    if (!IsValidCategoryName(strName))
        return false;
    // Duplicates are not refused here; Contains lets a caller check first.
    Append(std::make_unique<CBoardManagerCategoriesPoolEntry>(strName, bUserdefined));
    return true;
}

bool CBoardManagerCategoriesPool::Contains(const std::string& strName) const
{
    return std::any_of(m_aEntries.begin(), m_aEntries.end(),
                       [&](const auto& pEntry) { return pEntry->m_strName == strName; });
}

bool CBoardManagerCategoriesPool::RenameEntry(int nIndex, const std::string& strName)
{
    CBoardManagerCategoriesPoolEntry* pEntry = GetAt(nIndex);
    // Both checks precede the change, so renaming to "A|B" fails and the old name stays.
    if (!pEntry || !IsValidCategoryName(strName))
        return false;
    pEntry->SetName(strName);
    return true;
}

void CBoardManagerCategoriesPool::AcceptLine(const std::string& strLine, bool bUserdefined)
{
    // The result is ignored: a line with an invalid name is skipped and adds no entry.
    AddEntry(strLine, bUserdefined);
}
