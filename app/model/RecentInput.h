#pragma once

#include <string>
#include <vector>

class CIniProfile;

// The recent inputs of the main dialog's ten player rows: per row at most 10 range texts, the most
// recent first. Kept in RecentInput.ini in the data folder, one line "Combo<row>Text<index>=<text>" per
// entry (CR LF, UTF-8, rows 0-9 in order, each list in its order); the same keys in section
// "RecentInput" of Brantel.ini are the older place of the lists, read when RecentInput.ini is missing.
// User-interface thread only.
class CRecentInput
{
  public:
    static constexpr int kRows = 10;
    static constexpr int kMaxEntries = 10;
    static constexpr const char* kFileName = "RecentInput.ini";
    static constexpr const char* kLegacySection = "RecentInput";

    // Puts the text, trimmed of blanks, at the top of the row's list: an entry of the same trimmed text
    // (case-sensitive) moves to the top, otherwise the bottom entry goes when the list is full. Nothing
    // happens for a row outside 0-9, an empty text or the all-hands keyword strKeyword (exact match).
    // Line breaks are removed from the text first. True when the list changed or was reordered.
    bool Add(int nRow, const std::string& strText, const std::string& strKeyword);
    // The row's list, most recent first; an empty list for a row outside 0-9.
    const std::vector<std::string>& GetList(int nRow) const;
    // The entry at nIndex of the row's list; when the list has none, the legacy key of that place in the
    // settings store (pProfile may be null: then ""). "" for a row outside 0-9.
    std::string GetText(int nRow, int nIndex, const CIniProfile* pProfile) const;
    void Clear();

    // Fills the lists from RecentInput.ini and then empties the legacy keys; without the file, from the
    // legacy keys of pProfile (may be null). A line's row is the digit after "Combo" (any other
    // character reads as row 0); its index is not read, entries keep the file's order; lines without "="
    // are skipped and a row takes at most 10 entries.
    void Load(CIniProfile* pProfile);
    // Replaces RecentInput.ini atomically with the lists and writes the same keys into the legacy section
    // of pProfile (may be null). False when the file cannot be written (the old one then stays whole) or
    // exists but could not be read at Load (it is then left alone).
    [[nodiscard]] bool Save(CIniProfile* pProfile) const;
    // Writes an empty value for every row's keys 0-9 in the legacy section (one write of Brantel.ini).
    static void ClearLegacy(CIniProfile* pProfile);

    // "Combo%dText%d".
    static std::string MakeKey(int nRow, int nIndex);
    // Data folder + "/RecentInput.ini".
    static std::string GetFilePath();

  private:
    std::vector<std::string> m_lists[kRows];
    bool m_bUnreadable = false; // RecentInput.ini exists but could not be read: never overwrite it
};
