#pragma once

#include "common/EntryPool.h"
#include "common/PoolFileReader.h"
#include "common/SystemServices.h"
#include "common/UserFileChecks.h"
#include "common/UserFileGuard.h"
#include "common/UserNotices.h"
#include "platform/base/Folders.h"

#include <string>
#include <vector>

// An entry of a line pool: one text and whether it is the user's own (from the user file or added while
// the program runs) or predefined.
class CLinePoolEntry
{
  public:
    CLinePoolEntry(std::string strName, bool bUserdefined)
        : m_strName(std::move(strName)), m_bUserdefined(bUserdefined)
    {
    }

    std::string GetName() const { return m_strName; }
    void SetName(const std::string& strName) { m_strName = strName; }

    std::string m_strName;
    bool m_bUserdefined;
};

// A line pool: a plain text file of the program folder (read only) and a user file of the data folder
// named "Userdefined" + the same name, one entry a line (lines of at most 1,999 bytes, longer ones split,
// trimmed, empty lines skipped, a last line without a line break read too). Entries keep the order:
// predefined first, then the user's, then those added while the program runs. Only user entries are
// written back, each followed by CR LF; duplicates are kept. Missing files are no error.
template <class TEntry> class CLinePool : public CEntryPool<TEntry>
{
  public:
    // The text of the entry at nIndex is the user's own; false for an index outside the pool.
    bool IsUserdefined(int nIndex) const
    {
        const TEntry* pEntry = this->GetAt(nIndex);
        return pEntry && pEntry->m_bUserdefined;
    }

    // Rewrites the user file from the user entries (an empty file when there are none). False when it
    // cannot be written, or without writing when it exists but could not be read by LoadFiles.
    [[nodiscard]] bool WriteUserFile() const;
    // WriteUserFile, telling the user when it fails (at shutdown).
    void WriteUserFileOrReport() const
    {
        if (!WriteUserFile())
            ReportSaveFailure(GetUserFilePath());
    }

    // Data folder + "/Userdefined" + the file name.
    std::string GetUserFilePath() const;

  protected:
    explicit CLinePool(const char* pszFileName) : m_pszFileName(pszFileName) {}

    // Reads the predefined file and then the user file; each line goes through AcceptLine.
    void LoadFiles();
    // Appends an entry for a line read from a file; a pool may refuse lines it cannot keep.
    virtual void AcceptLine(const std::string& strLine, bool bUserdefined) = 0;

  private:
    const char* m_pszFileName;
    bool m_bUserFileUnreadable = false; // the user file exists but could not be read: never overwrite it
};

template <class TEntry> std::string CLinePool<TEntry>::GetUserFilePath() const
{
    return JoinPath(GetDataFolder(), std::string("Userdefined") + m_pszFileName);
}

template <class TEntry> void CLinePool<TEntry>::LoadFiles()
{
    std::vector<std::string> lines;
    ReadLinePoolFile(GetProgramFilePath(m_pszFileName), lines);
    for (const std::string& strLine : lines)
        AcceptLine(strLine, false);
    const std::string strUserPath = GetUserFilePath();
    // Any text is an entry; only control bytes (random bytes) or a last line cut off are not understood.
    ReadGuardedUserFile(
        strUserPath, m_bUserFileUnreadable, [&] { return ReadLinePoolFile(strUserPath, lines); },
        [](std::string_view bytes) { return IsWholeTextFile(bytes, true); });
    for (const std::string& strLine : lines)
        if (!HasControlCharacters(strLine)) // a damaged file's bytes are no entry
            AcceptLine(strLine, true);
}

template <class TEntry> bool CLinePool<TEntry>::WriteUserFile() const
{
    return WriteGuardedUserFile(m_bUserFileUnreadable, [this] {
        std::vector<std::string> lines;
        for (const auto& pEntry : this->m_aEntries)
            if (pEntry->m_bUserdefined)
                lines.push_back(OneLine(pEntry->m_strName));
        return WriteLinePoolFile(GetUserFilePath(), lines);
    });
}
