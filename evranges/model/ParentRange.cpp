/*
 * Limits range texts to a parent range, with CHandRangeBase doing the parsing, intersecting and
 * writing back.
 */
#include "evranges/model/ParentRange.h"

#include "core/range/HandRangeBase.h"

namespace {

const std::string s_strDegree = "\xC2\xB0";

} // namespace

std::string ClipToParentRange(const std::string& strText, const std::string& strParentRange, int nDecimals)
{
    // Without a degree sign nNote is npos, so the whole text is parsed and the note is empty;
    // otherwise the note is split off before parsing and appended to the result.
    const size_t nNote = strText.find(s_strDegree);
    const std::string strNote = nNote == std::string::npos ? std::string() : strText.substr(nNote);
    CHandRangeBase range;
    range.SetText(strText.substr(0, nNote), kNoRankings);
    range.IntersectText(strParentRange, 1, kNoRankings);
    return range.GetText(0, nDecimals) + strNote;
}

std::array<bool, kClassCount> GetClassesOutsideParent(const std::string& strParentRange)
{
    CHandRangeBase parent;
    parent.SetText(strParentRange, kNoRankings);
    std::array<bool, kClassCount> abOutside{};
    for (int r1 = 0; r1 < kRankCount; ++r1)
        for (int r2 = 0; r2 < kRankCount; ++r2)
            abOutside[size_t(ClassIndex(r1, r2))] = !parent.HasAnyComboInClass(r1, r2);
    return abOutside;
}
