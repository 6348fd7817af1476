#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A colour as 0x00BBGGRR.
using COLORREF = std::uint32_t;

// The parts of a range-tree entry text. A plain range text (no "°") is kept whole as part 0; a grouped
// range is a run of records "range°id°parent°RRRGGGBBB°name°depth°" (see RangeTreeRecords.h), read into
// one part per record. One object holds the result of the last Parse; entries at or beyond the new count
// keep what earlier parses left there.
class CRangeTreeItems
{
  public:
    // Room for this many parts; a text with more records keeps the first kCapacity of them.
    static constexpr int kCapacity = 5001;
    // Colour of part 0 after a plain text: silver.
    static constexpr COLORREF kPlainColor = 0xC0C0C0;

    CRangeTreeItems();

    // Splits the text. Count 0 and has-parts 0 for a text without "°" (part 0's range becomes the text
    // and its colour silver, nothing else changes). Otherwise every "°" ends one field, so an empty field
    // (a record without a name) is read as empty; the parts end at the first empty range field. Numbers
    // read as leading decimal digits after blanks, 0 without digits; each colour byte keeps its low eight
    // bits.
    void Parse(std::string_view strText);

    // Part i's fields. Indices outside 0 .. kCapacity - 1 give "" or 0.
    std::string GetRange(int i) const;
    std::string GetName(int i) const;
    int GetField2(int i) const; // the group id
    int GetField3(int i) const; // the parent group id
    COLORREF GetColor(int i) const;
    int GetField6(int i) const; // the depth the writer stored

    // Number of parts of the last parse (0 before the first parse and after a plain text).
    int m_nCount = 0;
    // 1 when the last parsed text held "°".
    int m_bHasParts = 0;

  private:
    std::vector<std::string> m_astrRanges;
    std::vector<std::string> m_astrNames;
    std::vector<int> m_anIds;
    std::vector<int> m_anParents;
    std::vector<COLORREF> m_acrColors;
    std::vector<int> m_anValues;
};

// The leading decimal number of a field: blanks skipped, digits up to the first other character, 0
// without digits; no sign is read. Saturates at INT_MAX.
int ReadRecordNumber(std::string_view strField);

// The colour of a nine-character field "RRRGGGBBB": each group of three characters read as
// ReadRecordNumber, cut to its low eight bits. A shorter field gives 0 for the missing groups.
COLORREF ReadRecordColor(std::string_view strField);
