#pragma once

#include "common/IniProfile.h"

#include <array>
#include <string>

// A grouping theme as one record: the colours of groups 1 to 16 followed by their names (element 0 is
// group 1). Built by whoever announces new group colours and passed by address.
struct GroupingTheme
{
    std::array<COLORREF, 16> m_crGroupColors{};
    std::array<std::string, 16> m_strGroupNames;
};

class CColorThemePoolGroupingEntry;
class CRangeWithGroups;
// The colours and names of a theme of the grouping pool.
GroupingTheme GroupingThemeOf(const CColorThemePoolGroupingEntry& entry);
// Groups 1-16 of the range take the theme's colours and names (a missing group is created).
void ApplyGroupingTheme(const GroupingTheme& theme, CRangeWithGroups& range);
