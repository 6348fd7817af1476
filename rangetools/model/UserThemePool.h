#pragma once

#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "common/SystemServices.h"
#include "common/UserFileChecks.h"
#include "common/UserFileGuard.h"
#include "common/UserNotices.h"
#include "rangetools/model/ColorThemeFiles.h"
#include "common/EntryPool.h"

#include <memory>
#include <string>

// The part the grouping and weighting theme pools share: predefined themes from a file of the program
// folder (mandatory) followed by the user's themes from a file of the data folder (optional), user themes
// saved, overwritten by name and deleted, and the user file rewritten at once on each change.
// TEntry has m_strName and m_bUserdefined. User-interface thread only.
template <class TEntry> class CUserThemePool : public CEntryPool<TEntry>
{
  public:
    // A copy of the theme's name; "" when nIndex names no theme.
    std::string GetName(int nIndex) const
    {
        const TEntry* pEntry = this->GetEntry(nIndex);
        return pEntry ? pEntry->m_strName : std::string();
    }

    // The theme's user flag; false when nIndex names no theme.
    bool IsUserdefined(int nIndex) const
    {
        const TEntry* pEntry = this->GetEntry(nIndex);
        return pEntry && pEntry->m_bUserdefined;
    }

    // Appends the predefined themes, then the user's. A missing predefined file is reported ("Can't
    // open the file %s, application is corrupted." and a request to close the program); the user file
    // is read all the same. A missing user file is no error.
    void LoadAll()
    {
        CThemeFileReader reader;
        if (reader.Open(GetProgramFilePath(m_pszPredefinedName)))
            ReadThemes(reader, false);
        else
            ReportMissingThemeFile(m_pszPredefinedName);
        const size_t nValueLines = ThemeValueLines();
        if (ReadGuardedUserFile(
                GetUserFilePath(), m_bUserFileUnreadable, [&] { return reader.Open(GetUserFilePath()); },
                [nValueLines](std::string_view bytes) {
                    return IsWholeSectionFile(
                        bytes, [nValueLines](std::string_view, const std::vector<std::string_view>& values) {
                            return values.size() == nValueLines;
                        });
                }))
            ReadThemes(reader, true);
    }

    // Rewrites the user file from the user themes in pool order; themes with an empty name are left
    // out. False when the file cannot be written (the pool keeps its themes), or without writing when it
    // exists but could not be read by LoadAll.
    [[nodiscard]] bool WriteUserFile() const
    {
        return WriteGuardedUserFile(m_bUserFileUnreadable, [this] {
            std::string strText;
            for (const auto& pEntry : this->m_aEntries) {
                if (!pEntry->m_bUserdefined || pEntry->m_strName.empty())
                    continue;
                strText += '[';
                strText += StorableThemeName(pEntry->m_strName);
                strText += "]\r\n";
                strText += FormatThemeLines(*pEntry);
            }
            return WriteFileAtomic(GetUserFilePath(), strText);
        });
    }

    // Deletes a user theme: removes it, rewrites the user file and reloads the pool from both files, so
    // later themes move up by one. False, changing and writing nothing, unless nIndex names a user theme.
    [[nodiscard]] bool DeleteTheme(int nIndex)
    {
        if (!IsUserdefined(nIndex))
            return false;
        this->RemoveEntry(nIndex);
        const bool bWritten = WriteUserFile();
        this->RemoveAllEntries();
        LoadAll();
        return bWritten;
    }

    // Data folder + "/" + the user file's name.
    std::string GetUserFilePath() const { return JoinPath(GetDataFolder(), m_pszUserName); }

  protected:
    CUserThemePool(const char* pszPredefinedName, const char* pszUserName)
        : m_pszPredefinedName(pszPredefinedName), m_pszUserName(pszUserName)
    {
    }

    // Reads the value lines of one theme after its section line.
    virtual std::unique_ptr<TEntry> ReadTheme(CThemeFileReader& reader, std::string strName,
                                              bool bUserFile) = 0;
    // The number of value lines of one theme in the user file.
    virtual size_t ThemeValueLines() const = 0;
    // The value lines of one theme, each ended by CR LF.
    virtual std::string FormatThemeLines(const TEntry& entry) const = 0;

  private:
    void ReadThemes(CThemeFileReader& reader, bool bUserFile)
    {
        std::string strName;
        while (reader.NextTheme(strName))
            this->Append(ReadTheme(reader, StorableThemeName(strName), bUserFile));
    }

    const char* m_pszPredefinedName;
    const char* m_pszUserName;
    bool m_bUserFileUnreadable = false; // the user file exists but could not be read: never overwrite it
};
