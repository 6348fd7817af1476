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
