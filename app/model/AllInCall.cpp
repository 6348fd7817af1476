#include "app/model/AllInCall.h"

#include "platform/base/NumberText.h"

#include <cmath>

std::optional<double> MinimumCallEquity(const std::string& strPot, const std::string& strCall)
{
    const double dPot = LeadingDoubleC(strPot);
    const double dCall = LeadingDoubleC(strCall);
    if (!(dPot > 0.0) || !(dCall > 0.0))
        return std::nullopt;
    const double dEquity = dCall * 100.0 / (dPot + dCall);
    // "inf" reads as a number; no figure is better than a made-up one.
    if (!std::isfinite(dEquity))
        return std::nullopt;
    return dEquity;
}

std::string FormatCallEquity(double dEquity)
{
    return FormatFixedC(dEquity, 2) + " %";
}
