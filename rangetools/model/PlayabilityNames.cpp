/*
 * Checks a typed name against what a profile file can hold, shortens names to fit and brings
 * factors to the value the file would give back.
 */
#include "rangetools/model/PlayabilityNames.h"

#include "common/PoolFileReader.h"
#include "platform/base/Encoding.h"
#include "platform/base/NumberText.h"

#include <algorithm>
#include <cmath>
#include <string_view>

PlayabilityNameCheck CheckPlayabilityName(const std::string& strName, bool bIsPercentage)
{
    if (TrimPoolLine(strName).empty())
        return PlayabilityNameCheck::Empty;
    // The explicit length 3 keeps the NUL in the search set; a plain literal would end before it.
    if (strName.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos)
        return PlayabilityNameCheck::LineBreak;
    if (strName.size() > kMaxPlayabilityNameBytes)
        return PlayabilityNameCheck::TooLong;
    if (!bIsPercentage && strName.front() == '~')
        return PlayabilityNameCheck::PercentMarker;
    return PlayabilityNameCheck::NameOk;
}

std::string FitPlayabilityName(std::string strName, size_t nRoom)
{
    strName.resize(Utf8CutLength(strName, nRoom));
    return strName;
}

double StoredPlayabilityFactor(double dFactor)
{
    if (!std::isfinite(dFactor))
        return 0.0;
    // The value "%0.1lf" writes, read back: what the file holds is what the store holds.
    const double d =
        LeadingDoubleC(FormatFixedC(std::clamp(dFactor, -kMaxPlayabilityFactor, kMaxPlayabilityFactor), 1));
    // -0.04 is written as "-0.0" and reads back as negative zero, which equals 0.0 and so leaves
    // here as plain 0.0.
    return d == 0.0 ? 0.0 : d;
}
