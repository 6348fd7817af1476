/*
 * Finds the list line under a point and turns condition lists into HTML hint text.
 */
#include "evranges/model/ConditionHints.h"

#include "ev/model/ConditionsEVORList.h"

int GetHintedLine(int nY, int nItemHeight, int nFirstVisible, int nLineCount)
{
    // Division rounds towards zero, so without the nY test a point at -5 would hit the first
    // visible row.
    if (nItemHeight <= 0 || nY < 0)
        return -1;
    const int nLine = nFirstVisible + nY / nItemHeight;
    return nLine < nLineCount ? nLine : -1;
}

std::string BuildConditionLineHint(const CConditionsEVANDList* pList, bool bLongNames, int nDecimals,
                                   const PlayabilityNameFn& fnPlayabilityName)
{
    return pList ? "<font face=Tahoma>" + pList->GetHtmlText(bLongNames, nDecimals, fnPlayabilityName)
                 : std::string();
}

std::string BuildConditionListHint(const CConditionsEVORList* pList, bool bLongNames, int nDecimals,
                                   const PlayabilityNameFn& fnPlayabilityName)
{
    return pList ? pList->GetHtmlText(bLongNames, nDecimals, fnPlayabilityName) : std::string();
}
