#pragma once

#include "common/SettingDeclaration.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The program's settings store: Brantel.ini in the data folder (GetDataFolder). Every window keeps its
// options in a section of its own; callers name sections and keys and pass their own defaults. Reads of
// a missing file, section or key give the default. Writes replace the file atomically and return false
// when they fail or while the write lock is set; a failed write (not one refused by the lock or for a
// value that cannot be stored) is reported to the user by the store itself (ReportSaveFailure, or
// ReportUnreadableFile when Brantel.ini exists but cannot be read and is therefore left alone), so
// callers need not. Used on the user-interface thread only.
class CIniProfile
{
  public:
    // Ensures the data folder exists and points the store at Brantel.ini in it.
    CIniProfile();
    CIniProfile(const CIniProfile&) = delete;
    CIniProfile& operator=(const CIniProfile&) = delete;
    // Stores what a batch still holds.
    ~CIniProfile();

    // Looks at Brantel.ini as start-up reads it: a file whose lines are not all settings lines (random
    // bytes, cut off inside a line) is kept beside it and the user is told (ReadGuardedUserFile).
    void CheckStoredFile() const;

    // The value's leading decimal number (blanks, optional sign, digits; no digits give 0), or nDefault
    // when the key is missing or empty.
    int GetInt(std::string_view strSection, std::string_view strKey, int nDefault) const;
    // Stores the value as signed decimal text.
    bool WriteInt(std::string_view strSection, std::string_view strKey, int nValue);

    // The stored text (trimmed of blanks), or the default; a null default means "".
    std::string GetString(std::string_view strSection, std::string_view strKey, const char* pszDefault) const;
    std::string GetString(std::string_view strSection, std::string_view strKey,
                          std::string_view strDefault) const;
    // Stores the text. Texts with line breaks or NUL cannot be stored and give false.
    bool WriteString(std::string_view strSection, std::string_view strKey, std::string_view strValue);

    // Reads "red,green,blue": the text before the first comma, between the first and second comma and
    // after the second, each read as a leading decimal number (no digits give 0) keeping its low 8 bits.
    // crDefault when the key is missing or the text has fewer than two commas.
    COLORREF GetColor(std::string_view strSection, std::string_view strKey, COLORREF crDefault) const;
    // Stores "red,green,blue" from the low, middle and high byte.
    bool WriteColor(std::string_view strSection, std::string_view strKey, COLORREF crValue);

    // A declared setting (common/SettingKeys.h). An integer whose text holds no number or a number outside
    // the declared range reads as the declared default, as a missing key does; a colour as GetColor with
    // the declared default. The text overload with strDefault is for a setting whose default is known only
    // at run time.
    int Read(const IntSetting& setting) const;
    COLORREF Read(const ColorSetting& setting) const;
    std::string Read(const TextSetting& setting) const;
    std::string Read(const TextSetting& setting, std::string_view strDefault) const;
    bool Write(const IntSetting& setting, int nValue);
    bool Write(const ColorSetting& setting, COLORREF crValue);
    bool Write(const TextSetting& setting, std::string_view strValue);

    // Copies the section's entries into a buffer of nSize chars as "key=value", each ended by a zero, the
    // list ended by a second zero (see FillSectionBuffer); returns the chars copied without the final
    // zero, nSize - 2 when not every entry fits, 0 for a missing section.
    int GetSection(std::string_view strSection, char* pBuffer, int nSize) const;
    // The section's entries as "key=value" texts.
    std::vector<std::string> GetSectionLines(std::string_view strSection) const;

    // GetSection for another INI file. An absolute name is used as it is; any other name (with '/' or
    // '\' separators) is taken below the program folder.
    static int GetSectionFromFile(std::string_view strFileName, std::string_view strSection, char* pBuffer,
                                  int nSize);
    // The key's text from another INI file below the program folder, "" when missing. The program folder
    // is always put in front of the name, even of an absolute one.
    static std::string GetStringFromFile(std::string_view strFileName, std::string_view strSection,
                                         std::string_view strKey);
    // The paths the two readers above open.
    static std::string SectionFilePath(std::string_view strFileName);
    static std::string StringFilePath(std::string_view strFileName);

    // Deletes the file of that bare name in the data folder when it exists; a name with a path separator,
    // "", "." or ".." is ignored, and a failure to delete is swallowed.
    static void DeleteDataFile(std::string_view strFileName);

    // A batch of writes: from BeginWriteBatch the store reads and writes a copy of the file in memory, and
    // EndWriteBatch writes the file once (a failure reported as any failed write). The program's end has
    // every window store its state, key by key; a whole-file replace with its syncs for each key took
    // seconds on a busy disk. No batch starts while the write lock is set or when the file cannot be read
    // (writes then go one by one, as usual); the batch's writes are dropped when the lock is set meanwhile.
    // Writes to the file that go around the store (IniDeleteKey on m_strProfilePath) are not seen by it.
    void BeginWriteBatch();
    void EndWriteBatch();
    bool InWriteBatch() const;

    // Set by the delete-all-settings command after Brantel.ini is deleted; while true every write does
    // nothing and returns false, so objects saving their state at shutdown leave no new file. Never
    // cleared again.
    bool m_bWriteLock = false;
    // Full path of the settings file.
    std::string m_strProfilePath;

  private:
    class CBatch;
    std::unique_ptr<CBatch> m_pBatch;
};
