#pragma once

#include <string>
#include <string_view>
#include <vector>

class CRangeTreeItems;

// The list of a range's parts that sits beside a range field: a range text from the hand-range editor is
// either a plain range or a grouped range of "°" records with an optional "$" and the number of the part
// in use. Window-free.

// One entry of the part list: its text "name°range°depth°colour" and the part's id as item data.
struct RangePartEntry
{
    std::string strText;
    int nData = 0;
};

struct RangePartList
{
    std::string strFieldRange;           // what the range field shows
    std::vector<RangePartEntry> entries; // empty for a plain range
    int nSelected = -1;                  // the entry named after "$", -1 for none
};

// Reads the text into items (the windows' shared parse object, CWindowContext::RangeTreeItems). A plain range
// goes to the field whole (after "$" is cut off). A grouped range shows part 0's range and lists every
// top-level part, each followed depth first by its subgroups; a part without a name is "Entire range"
// (part 0) or "Group n"; the entry whose id follows "$" is selected and its range is in the field.
RangePartList BuildRangePartList(std::string_view strText, CRangeTreeItems& items);

// The range of an entry text: between its first and second "°"; "" without "°".
std::string GetRangePartEntryRange(std::string_view strEntry);
