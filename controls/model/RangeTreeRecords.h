#pragma once

#include <string>
#include <string_view>
#include <vector>

// Group-record texts: a range divided into named, coloured, nested groups, written as records of six
// fields, each field ended by "°": range text, group id (the whole range is id 0), parent group id,
// colour as nine characters (red, green, blue as right-aligned three-digit decimals, padded with "0"
// or blanks), group name, depth. A text without "°" is a plain range text. At most
// kMaxGroupRecords records with ids 0 .. kMaxGroupRecords - 1 are meaningful.

constexpr int kMaxGroupRecords = 5000;

// One record as NormalizeGroupRecords reads it: the fields split exactly at "°", so an empty field stays
// empty. Numbers are read with ReadRecordNumber (0 when unreadable).
struct GroupRecord
{
    std::string strRange;
    int nId = 0;
    int nParent = 0;
    int nRed = 0;
    int nGreen = 0;
    int nBlue = 0;
    std::string strName;
    int nDepth = 0;
};

// True when the text holds "°".
bool IsGroupRecordText(std::string_view strText);

// The records of a text, six fields each; reading stops after the record whose last field has no "°"
// behind it, and a last record cut short gets empty fields (numbers 0).
std::vector<GroupRecord> SplitGroupRecords(std::string_view strText);

// "%s°%0d°%0d°%3d%3d%3d°%s°%0d°": range, id, parent, red, green, blue (blank-padded), name, depth.
std::string FormatGroupRecord(const GroupRecord& record);

// The text with every record placed after its parent. When each record after the first already has a
// parent among the records before it, the text comes back unchanged (byte for byte). Otherwise the
// records are sorted by parent id, then id; the first sorted record is written first and it and id 0
// count as placed; then again and again the first not yet written record whose parent is placed is
// written. Records that can never be placed (a parent id no record has, or a loop) follow at the end in
// their sorted order, so nothing is lost. Every record is then written with FormatGroupRecord.
std::string NormalizeGroupRecords(std::string_view strText);
