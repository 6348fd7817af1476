#pragma once

#include "common/IniProfile.h"
#include "core/categories/HandCategoryCondition.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// Ready-made ways to split a range into groups by what its hands make on the board, read from
// AutomaticGrouping.ini (made hands) or AutomaticGroupingDraws.ini (draws) in the program folder.
//
// A table has up to 8 sections (one way of grouping each), a section up to 10 named groups, a group up to
// 50 named entries, each a hand-category condition with a colour. Readers use the members: section
// names and m_nSectionCount for the choice list; per group its name, GetColor and m_nEntryCount; per
// entry its name (m_strEntryNames) and GetEntry(i): colour and filter.
//
// File format (8-bit text; each line trimmed of white space at both ends, at most 1999 bytes: a longer
// line is handled as pieces of 1999 bytes):
//   "[" name "]"                          a section; its name is the line without the first and last
//                                         character
//   "." name;red;green;blue;flag;condition an entry of the current group
//   name;red;green;blue;flag              any other line, also an empty one: a group of the current section
// Fields are split at ";" (a run of ";" counts as one); a missing field is "" or 0. Colour channels keep
// their low 8 bits (256 gives 0); the flag is 1 when the field reads as 1, else 0. An empty group line or
// an entry line with nothing after the "." only advances the index, leaving an unnamed slot. Lines before
// the first section and sections, groups and entries beyond the limits are ignored.
//
// Built once in the constructor and read-only afterwards. Used on the user-interface thread.

struct AutomaticGroupingEntry
{
    COLORREF m_crColor = 0; // red | green << 8 | blue << 16
    int m_bFlag = 0;        // 1 or 0, from the entry line
    std::string m_strCondition;
    HandCategoryFilter m_Filter; // m_Condition parsed from m_strCondition; both switches 0
};

struct AutomaticGroupingGroup
{
    static constexpr int kMaxEntries = 50;

    std::string m_strName;
    std::array<std::string, kMaxEntries> m_strEntryNames;
    int m_nEntryCount = 0;

    // Entry slot i (0-49); an empty entry for a slot never filled or outside 0-49.
    const AutomaticGroupingEntry& GetEntry(int nIndex) const;
    // The group's colour and flag: those of entry slot 0, which the group line sets and the group's first
    // entry line replaces.
    COLORREF GetColor() const { return GetEntry(0).m_crColor; }
    int GetFlag() const { return GetEntry(0).m_bFlag; }

    // Entry slot i, created on first use (i is 0-49).
    AutomaticGroupingEntry& EntrySlot(int nIndex);

  private:
    // Slots are created on demand: a full-size table of conditions would take tens of megabytes.
    std::vector<AutomaticGroupingEntry> m_Entries;
};

struct AutomaticGroupingSection
{
    static constexpr int kMaxGroups = 10;

    std::string m_strName;
    std::array<AutomaticGroupingGroup, kMaxGroups> m_Groups;
    int m_nGroupCount = 0;
};

class CAutomaticGrouping
{
  public:
    static constexpr int kMaxSections = 8;
    enum WhichFile : int
    {
        MadeHands = 0, // AutomaticGrouping.ini
        Draws = 1,     // AutomaticGroupingDraws.ini
    };

    // Loads the file of the program folder: 0 AutomaticGrouping.ini, 1 AutomaticGroupingDraws.ini (any
    // other value reads nothing). When the file cannot be opened: ReportMissingProgramFile (the message
    // "Can't open the file %s, application is corrupted." and a request to close the program), and the
    // table stays empty.
    explicit CAutomaticGrouping(int nWhichFile);
    // Loads the file at that path (tests), with the same failure handling.
    explicit CAutomaticGrouping(const std::string& strPath);

    // The file name of a table, "" for any other value.
    static const char* FileName(int nWhichFile);

    std::array<AutomaticGroupingSection, kMaxSections> m_Sections;
    int m_nSectionCount = 0;

  private:
    void Load(const std::string& strPath);
    void LoadText(std::string_view strBytes);
    void HandleLine(std::string_view strLine, int& nSection, int& nGroup, int& nEntry);
};
