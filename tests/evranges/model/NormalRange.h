#pragma once

#include "core/range/HandRangeBase.h"
#include "tests/support/DefaultDecimals.h"

#include <string>

// The range model's own compact form of a range text: the expected value of texts the dialogs normalise.
inline std::string NormalRange(const std::string& strText)
{
    CHandRangeBase range;
    range.SetText(strText, kNoRankings);
    return range.GetText(0, kDefaultDecimals);
}
