/*
 * Keeps a list of named filters in memory and moves it between two text files and the entries.
 * With the file switch on, construction appends the predefined file first and the user's file
 * second, and destruction writes the user's entries back. Loading, saving and name lookups share
 * the entry list and its order, so indexes shift after a removal. The unreadable flag set while
 * loading is passed to every later write of the user file.
 */
#include "analysis/model/FlopFilterPool.h"

#include "common/PoolFileReader.h"
#include "common/SystemServices.h"
#include "common/UserFileChecks.h"
#include "common/UserFileGuard.h"
#include "common/UserNotices.h"
#include "platform/base/Encoding.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"

#include <memory>

namespace {
constexpr size_t kHeaderRoom = 1999;
constexpr size_t kDefinitionRoom = 999;
} // namespace

CFlopFilterPool::CFlopFilterPool(int bWithFiles) : m_bWithFiles(bWithFiles)
{
    if (!m_bWithFiles)
        return;
    // A missing file is told by the start-up check of the program folder; the pool goes on without it.
    LoadFile(GetProgramFilePath(kFileName), false);
    // Loaded second, so a user filter with the same name as a predefined one sits behind it and
    // FindByName returns the predefined one.
    const std::string strUserPath = GetUserFilePath();
    // Each filter is its name line and one definition line.
    ReadGuardedUserFile(
        strUserPath, m_bUserFileUnreadable, [&] { return LoadFile(strUserPath, true); },
        [](std::string_view bytes) {
            return IsWholeSectionFile(bytes,
                                      [](std::string_view, const std::vector<std::string_view>& values) {
                                          // A section with no definition line, or with two, fails
                                          // this check.
                                          return values.size() == 1;
                                      });
        });
}

CFlopFilterPool::~CFlopFilterPool()
{
    // A scratch pool must not write here: its few or no entries would replace the user's stored
    // filters.
    if (m_bWithFiles)
        WriteUserFileOrReport();
}

std::string CFlopFilterPool::GetName(int nIndex) const
{
    const CFlopFilterPoolEntry* pEntry = GetAt(nIndex);
    return pEntry ? pEntry->m_strName : std::string();
}

int CFlopFilterPool::FindByName(std::string_view strName) const
{
    for (int i = 0; i < GetSize(); ++i)
        if (GetAt(i)->m_strName == strName)
            return i;
    return -1;
}

void CFlopFilterPool::ParseDefinition(std::string_view strText, CFlopFilterPoolEntry& entry)
{
    entry.ReadDefinitionText(strText);
}

int CFlopFilterPool::AddOrUpdate(std::string_view strDefinition, const std::string& strName)
{
    const int nIndex = FindByName(strName);
    // Only the flags are overwritten; name, position and m_bUserDefined stay, so an index held by
    // a caller remains valid.
    if (nIndex >= 0) {
        ParseDefinition(strDefinition, *GetAt(nIndex));
        return nIndex;
    }
    auto pEntry = std::make_unique<CFlopFilterPoolEntry>();
    pEntry->m_strName = strName;
    pEntry->m_bUserDefined = 1;
    ParseDefinition(strDefinition, *pEntry);
    Append(std::move(pEntry));
    return GetSize() - 1;
}

int CFlopFilterPool::RemoveAt(int nIndex)
{
    return RemoveEntry(nIndex) ? 1 : 0;
}

bool CFlopFilterPool::LoadFile(const std::string& strPath, bool bUserDefined)
{
    CPoolFileReader reader;
    if (!reader.Open(strPath))
        return false;
    std::string strBytes;
    while (reader.ReadLine(strBytes, kHeaderRoom)) {
        const std::string strHeader = DecodePoolLine(strBytes);
        // This also skips the empty line that GetUserFileText puts after each definition.
        if (strHeader.empty() || strHeader[0] != '[')
            continue;
        auto pEntry = std::make_unique<CFlopFilterPoolEntry>();
        // A line break inside the name cannot be written back: it reads as the blank the writer puts there.
        pEntry->m_strName = OneLine(Utf8InnerText(strHeader));
        pEntry->m_bUserDefined = bUserDefined ? 1 : 0;
        // Fallback for a header with nothing after it. Its "[" is not '1', so the unpaired kind
        // reads as unchecked.
        std::string strDefinition = strHeader;
        if (reader.ReadLine(strBytes, kDefinitionRoom))
            strDefinition = DecodePoolLine(strBytes);
        ParseDefinition(strDefinition, *pEntry);
        Append(std::move(pEntry));
    }
    return true;
}

std::string CFlopFilterPool::GetUserFileText() const
{
    std::string strText;
    for (const auto& pEntry : m_aEntries)
        if (pEntry->m_bUserDefined) {
            strText += '[';
            // A line break in the name would split the header in two, and the next load would take
            // the second half as the definition.
            strText += OneLine(pEntry->m_strName);
            strText += "]\r\n";
            strText += pEntry->GetDefinitionText();
            strText += "\r\n\r\n";
        }
    return strText;
}

bool CFlopFilterPool::WriteUserFile() const
{
    return WriteGuardedUserFile(m_bUserFileUnreadable,
                                [this] { return WriteFileAtomic(GetUserFilePath(), GetUserFileText()); });
}

void CFlopFilterPool::WriteUserFileOrReport() const
{
    if (!WriteUserFile())
        ReportSaveFailure(GetUserFilePath());
}

std::string CFlopFilterPool::GetUserFilePath()
{
    return JoinPath(GetDataFolder(), kUserFileName);
}
