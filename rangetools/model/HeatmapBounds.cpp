/*
 * Formats and parses heat-map percentages, turning non-finite input into 0, and cuts slider values
 * to half-percent steps.
 */
#include "rangetools/model/HeatmapBounds.h"

#include "platform/base/NumberText.h"

#include <cmath>

std::string FormatHeatmapBound(double dPercent)
{
    return FormatFixedC(dPercent, 2) + " %";
}

double ParseHeatmapBound(const std::string& strText)
{
    const double d = LeadingDoubleC(strText);
    return std::isfinite(d) ? d : 0.0;
}

double TruncateToHalfPercent(double dPercent)
{
    return std::trunc(2.0 * dPercent) / 2.0;
}
