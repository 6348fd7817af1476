/*
 * Carries colours and group names from a pool theme into a range by way of a GroupingTheme record.
 * The whole-array assignments compile only while the pool's group count matches the record's 16.
 */
#include "rangetools/model/GroupingTheme.h"

#include "core/range/RangeWithGroups.h"
#include "rangetools/model/ColorThemePoolGrouping.h"

GroupingTheme GroupingThemeOf(const CColorThemePoolGroupingEntry& entry)
{
    GroupingTheme theme;
    theme.m_crGroupColors = entry.m_crGroupColors;
    theme.m_strGroupNames = entry.m_strGroupNames;
    return theme;
}

void ApplyGroupingTheme(const GroupingTheme& theme, CRangeWithGroups& range)
{
    for (size_t i = 0; i < theme.m_crGroupColors.size(); ++i) {
        range.SetGroupColor(int(i) + 1, theme.m_crGroupColors[i]);
        range.SetGroupName(int(i) + 1, theme.m_strGroupNames[i]);
    }
}
