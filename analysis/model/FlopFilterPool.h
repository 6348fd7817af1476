#pragma once

#include "analysis/model/FlopFilterPoolEntry.h"
#include "common/EntryPool.h"

#include <string>
#include <string_view>

// The named flop filters: the predefined ones of FlopFilter.ini (program folder) in file order, then the
// user's of UserdefinedFlopFilter.ini (data folder), then those added later. Names are compared exactly;
// duplicates are kept and lookups find the first.
//
// File format (both files): a line starting with "[" (after trimming) is a header, the name is the line
// without its first and last character; the next line is the filter's definition text, whatever it holds
// (a header on the last line gets itself as its definition). Other lines are skipped. Headers are read in
// pieces of at most 1,999 bytes, definitions of 999; a last line without a line break is read too. The
// user file holds "[name]" CR LF, the definition CR LF and an empty line per user filter, in UTF-8.
// User-interface thread only.
class CFlopFilterPool : public CEntryPool<CFlopFilterPoolEntry>
{
  public:
    static constexpr const char* kFileName = "FlopFilter.ini";
    static constexpr const char* kUserFileName = "UserdefinedFlopFilter.ini";

    // With files: loads FlopFilter.ini of the program folder (when missing, the pool holds the user filters
    // only; the start-up check of the program folder tells it)
    // and the user file of the data folder (missing: no user filters; present but unreadable: reported,
    // and never written over). Without files: an empty scratch pool.
    explicit CFlopFilterPool(int bWithFiles);
    // With files: writes the user file, reporting a failure (WriteUserFileOrReport).
    ~CFlopFilterPool() override;

    int GetCount() const { return GetSize(); }
    // The name of the filter at nIndex; "" outside the pool.
    std::string GetName(int nIndex) const;
    // Index of the first filter of exactly that name, or -1.
    int FindByName(std::string_view strName) const;

    // Reads a definition text into the entry's flags by the reading rule of the definition.
    static void ParseDefinition(std::string_view strText, CFlopFilterPoolEntry& entry);

    // A filter of that name gets the text's settings (keeping its place and whether it is the user's) and
    // its index is returned; otherwise a user filter is appended and its index returned.
    int AddOrUpdate(std::string_view strDefinition, const std::string& strName);
    // Deletes the filter at nIndex; 1, or 0 for an index outside the pool.
    int RemoveAt(int nIndex);
    void RemoveAll() { RemoveAllEntries(); }

    // Appends the filters of a pool file (predefined or user's). False when the file cannot be read.
    bool LoadFile(const std::string& strPath, bool bUserDefined);
    // The text of the user file for the present user filters.
    std::string GetUserFileText() const;
    // Rewrites the user file atomically; false when it fails, or without writing when the user file
    // existed but could not be read at loading.
    [[nodiscard]] bool WriteUserFile() const;
    // WriteUserFile, reporting a failure to the user.
    void WriteUserFileOrReport() const;
    // Data folder + "/UserdefinedFlopFilter.ini".
    static std::string GetUserFilePath();

  private:
    int m_bWithFiles = 0;
    bool m_bUserFileUnreadable = false;
};
