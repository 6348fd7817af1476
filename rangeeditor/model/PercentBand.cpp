/*
 * Sets and formats the ends of a percent band.
 */
#include "rangeeditor/model/PercentBand.h"

#include "platform/base/NumberText.h"

#include <algorithm>
#include <cmath>

void SetPercentBandEnd(double& dFrom, double& dTo, bool bUpper, double dPercent)
{
    // std::clamp would let a NaN through, so non-finite input becomes 0.
    const double dEnd = std::isfinite(dPercent) ? std::clamp(dPercent, 0.0, 100.0) : 0.0;
    if (bUpper) {
        dTo = dEnd;
        // Setting the upper end of 20-35 to 10 gives 10-10.
        dFrom = std::min(dFrom, dEnd);
    } else {
        dFrom = dEnd;
        dTo = std::max(dTo, dEnd);
    }
}

std::string PercentBandText(double dPercent)
{
    return FormatFixedC(dPercent, 1) + " %";
}
