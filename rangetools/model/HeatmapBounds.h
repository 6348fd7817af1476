#pragma once

#include <string>

// The two filter windows of the heat map, in percent: the equity window (playability equities from..to,
// both inclusive) and the only-best window (positions within the ascending order of the combinations
// inside the equity window).
struct HeatmapFilter
{
    double dEquityFrom = 35.0;
    double dEquityTo = 100.0;
    double dBestFrom = 0.0;
    double dBestTo = 100.0;
};

// A bound as its edit shows it: "%0.2lf %%" ("35.00 %").
std::string FormatHeatmapBound(double dPercent);
// A bound read back: the leading decimal number of the text (blanks before it allowed), 0 when there is
// none.
double ParseHeatmapBound(const std::string& strText);
// A slider position in half percents, truncated toward zero (37.8 gives 37.5).
double TruncateToHalfPercent(double dPercent);
