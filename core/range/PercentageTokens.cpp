/*
 * Resolves percentage tokens by passing the text through a CHandRangeBase: checked first, then
 * set, then printed as classes, with early returns handing the input back.
 */
#include "core/range/PercentageTokens.h"

#include "core/range/HandRangeBase.h"

std::string ResolvePercentageTokens(const std::string& strText, const RankingChoice& ranking,
                                    const std::string& strKeyword)
{
    if (strText.find('%') == std::string::npos)
        return strText;
    CHandRangeBase range(strKeyword);
    if (!range.IsValidText(strText, ranking))
        return strText;
    range.SetText(strText, ranking);
    // Enough decimals that the weights go on as read.
    return range.GetText(0, 12);
}
