/*
 * Splits a range text at its commas into styled runs, setting a weight prefix apart from its item.
 */
#include "evranges/model/WeightedRangeText.h"

StyledText WeightedRangeRuns(const std::string& strText)
{
    StyledText runs;
    size_t nStart = 0;
    bool bFirst = true;
    while (nStart <= strText.size()) {
        const size_t nComma = strText.find(',', nStart);
        std::string strToken =
            strText.substr(nStart, nComma == std::string::npos ? std::string::npos : nComma - nStart);
        // An empty item ends the whole walk: "AA,,KK" yields only "AA".
        if (strToken.empty())
            break;
        // Added only once a further non-empty item is known, so a trailing comma is dropped.
        if (!bFirst)
            runs.push_back({","});
        bFirst = false;
        if (const size_t nColon = strToken.find(':'); nColon != std::string::npos) {
            runs.push_back({strToken.substr(0, nColon + 1) + " ", true});
            strToken.erase(0, nColon + 1);
        }
        runs.push_back({strToken});
        if (nComma == std::string::npos)
            break;
        nStart = nComma + 1;
    }
    return runs;
}
