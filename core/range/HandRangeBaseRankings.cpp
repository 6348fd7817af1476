// Percentage tokens: "15%", "12.5%/HS", "5-15%", "15-5%/U1". They select the classes of a span of a hand
// ranking of the rankings the caller hands in and add them as range text.

#include "core/range/HandRangeBase.h"

#include "common/Formatting.h"
#include "platform/base/NumberText.h"

#include <algorithm>
#include <cctype>

namespace {
// Ranking codes in ranking-index order: the predefined rankings 0 to 28.
const char* const s_aRankingCodes[] = {"1",   "2",  "3",   "4",    "5",    "6",   "7",  "8",   "9",  "KS",
                                       "PPT", "HS", "SMG", "SMGA", "SMGO", "BC",  "BJ", "DD",  "DN", "DO",
                                       "HG",  "HC", "NF",  "RPS",  "SG",   "SCG", "TG", "TGO", "OM"};
constexpr int s_nFirstUserRanking = 29;

bool AllDigits(const std::string& strText)
{
    return std::all_of(strText.begin(), strText.end(),
                       [](char c) { return std::isdigit((unsigned char)c) != 0; });
}

// A percentage number after IsPercentText accepted it, above 100 taken as 100.
double ReadPercent(const std::string& strText)
{
    return std::min(LeadingDoubleC(strText), 100.0);
}
} // namespace

int CHandRangeBase::IsPercentText(std::string strText, int bNeedPercentSign)
{
    TrimChars(strText, " \t\r\n", true, true);
    if (bNeedPercentSign) {
        if (strText.empty() || strText.back() != '%')
            return 0;
        strText.pop_back();
    }
    size_t nSeparator = strText.find(',');
    if (nSeparator == std::string::npos)
        nSeparator = strText.find('.');
    const std::string strWhole = strText.substr(0, nSeparator);
    const std::string strFraction =
        nSeparator == std::string::npos ? std::string() : strText.substr(nSeparator + 1);
    if (!AllDigits(strWhole) || !AllDigits(strFraction))
        return 0;
    // Leading zeros aside, a whole part of more than three digits is above 100.
    const size_t nFirstDigit = strWhole.find_first_not_of('0');
    if (nFirstDigit != std::string::npos && strWhole.size() - nFirstDigit > 3)
        return 0;
    const int nWhole = LeadingIntC(strWhole);
    if (nWhole > 100)
        return 0;
    if (nWhole == 100 && strFraction.find_first_not_of('0') != std::string::npos)
        return 0;
    return 1;
}

int CHandRangeBase::GetRankingIndex(const std::string& strCode, const RankingChoice& ranking)
{
    const int nCount = ranking.GetCount();
    if (strCode.empty()) {
        if (nCount <= 0)
            return -1;
        return std::clamp(ranking.m_nDefaultRanking, 0, nCount - 1);
    }
    // A fixed code whose ranking is not loaded names no ranking.
    for (int i = 0; i < int(std::size(s_aRankingCodes)); ++i)
        if (strCode == s_aRankingCodes[i])
            return i < nCount ? i : -1;
    if (strCode.size() >= 2 && strCode[0] == 'U' && IsPercentText(strCode.substr(1), 0)) {
        const int nUser = LeadingIntC(strCode.substr(1));
        if (nUser >= 1) {
            const int nIndex = std::min(s_nFirstUserRanking - 1 + nUser, nCount - 1);
            return nIndex >= 0 ? nIndex : -1;
        }
    }
    return -1;
}

int CHandRangeBase::IsRankingToken(const std::string& strCode, const RankingChoice& ranking)
{
    // Without rankings a percentage token selects nothing and is refused rather than read as empty.
    if (ranking.GetCount() <= 0)
        return 0;
    return strCode.empty() || GetRankingIndex(strCode, ranking) >= 0 ? 1 : 0;
}

void CHandRangeBase::ApplyRankingToken(const std::string& strToken, int nForm, double dWeight,
                                       const RankingChoice& ranking)
{
    if (ranking.GetCount() <= 0)
        return;
    std::string strLeft = strToken, strCode;
    SplitAtSlash(strLeft, strCode);
    double dTo = 0.0, dFrom = 0.0;
    if (nForm == 14) {
        dTo = ReadPercent(strLeft);
    } else {
        TrimChars(strLeft, " \t\r\n", false, true);
        if (strLeft.empty() || strLeft.back() != '%')
            return;
        strLeft.pop_back();
        const size_t nDash = strLeft.find('-');
        if (nDash == std::string::npos || nDash == 0)
            return;
        std::string strA = strLeft.substr(0, nDash), strB = strLeft.substr(nDash + 1);
        TrimChars(strA, " \t\r\n", true, true);
        TrimChars(strB, " \t\r\n", true, true);
        const double dA = ReadPercent(strA), dB = ReadPercent(strB);
        dTo = std::max(dA, dB);
        dFrom = std::min(dA, dB);
    }
    const int nRanking = GetRankingIndex(strCode, ranking);
    if (nRanking < 0)
        return;
    // The classes whose position lies in the band, both ends included; none when the band ends at 0.
    int bClassFlags[kClassCount] = {};
    bool bAll = true;
    for (int nGrid = 0; nGrid < kClassCount; ++nGrid) {
        const double dPosition = ranking.m_pRankings->GetClassPosition(nRanking, nGrid);
        const bool bIn = dTo > 0.0 && dFrom <= dPosition && dPosition <= dTo;
        bClassFlags[RankingsGridToClassIndex(nGrid)] = bIn ? 1 : 0;
        bAll = bAll && bIn;
    }
    std::string strClasses = bAll ? std::string("**") : FormatClassRuns(bClassFlags);
    // The weight is read back as written with the choice's decimals, as a typed weight would be.
    if (dWeight < 100.0)
        strClasses = FormatDouble(dWeight, ranking.m_nWeightDecimals) + ":" + strClasses;
    AddText(strClasses, kNoRankings);
}
