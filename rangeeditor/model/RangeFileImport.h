#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Readers of the two range files the hand-range dialog imports into the user-defined range tree:
// - ".hr": UTF-16LE text (byte-order mark optional), "[Userdefined]" and one line per item: depth dots
//   (1 = under the user-defined root), the label, optionally " {range}" and "{note}" ("~" a line break).
// - ".prt": 8-bit text of "<folder name=..." and "<range name=... text=... colorFrom=... colorTo=..."
//   elements, the depth given by the TAB characters of a line; coloured ranges become group records of
//   the item before them (an item without hands of its own takes the union of its groups).

// One imported item. Items come in insertion order; a parent comes before its children.
struct ImportedRangeItem
{
    int m_nParent = -1; // index of the parent item; -1 = the user-defined root
    std::string m_strLabel;
    std::string m_strRange;   // plain or grouped range text
    std::string m_strNote;    // line breaks as "\r\n"
    bool m_bHasRange = false; // the item loads a range (the tree shows it bold)
};

// Called after each line with the bytes read so far and the file size; false stops the reading, the
// items read so far are kept.
using ImportProgress = std::function<bool(size_t nPosition, size_t nSize)>;

// Lines of an ".hr" file longer than this end the reading.
constexpr size_t kHrMaxLineUnits = 999989;
// Lines of a ".prt" file are cut to this many bytes (the rest of such a line is dropped).
constexpr size_t kPrtMaxLineBytes = 50000;
// Nesting levels of ".prt" groups kept; deeper groups attach to the deepest level.
constexpr int kPrtMaxGroupLevels = 16;

// A line that is not an item (no leading ".") makes the user-defined root the reference again. A last
// line without a line break is read; an odd last byte is ignored.
std::vector<ImportedRangeItem> ReadHrImport(std::string_view bytes, const ImportProgress& fnProgress = {});
std::vector<ImportedRangeItem> ReadPrtImport(std::string_view bytes);

// ".prt" whatever the letter case; any other path is read as ".hr".
bool IsPrtImportPath(std::string_view strPath);

// The fields that make a plain range text group 0 of a grouped one (silver, without a name).
inline constexpr const char* kGroupZeroRecordTail = "°0°0°192192192°°0°";
