#include "analysis/model/ScenarioAnalysis.h"

#include "platform/base/NumberText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// A text of exactly 8 characters stays whole; "AA,KK,QQ,JJ" becomes "AA,KK,QQ...".
std::string CutText(const std::string& strText)
{
    return strText.size() > 8 ? strText.substr(0, 8) + "..." : strText;
}
} // namespace

int CountScenarioPlayers(const std::vector<std::string>& ranges)
{
    return static_cast<int>(std::count_if(ranges.begin(), ranges.end(),
                                          [](const std::string& strRange) { return !strRange.empty(); }));
}

bool AreScenarioRangesEqual(const std::vector<std::string>& ranges, int nPlayers)
{
    // A negative nPlayers becomes 0 before the cast, which would otherwise turn it into a huge
    // count. With 0 or 1 texts the loop does not run and the result is true.
    const size_t nCount = std::min(ranges.size(), static_cast<size_t>(std::max(nPlayers, 0)));
    for (size_t i = 1; i < nCount; ++i)
        if (ranges[i] != ranges[0])
            return false;
    return true;
}

std::string BuildKnownCardsText(const std::string& strFlop, const std::string& strTurn,
                                const std::string& strDead, const std::vector<std::string>& ranges,
                                bool bRiver)
{
    std::string strKnown = strFlop;
    if (bRiver)
        strKnown += strTurn;
    strKnown += strDead;
    // Only an exact hand removes particular cards. The length alone does not tell, as "A2s+" has
    // four characters too.
    for (const std::string& strRange : ranges)
        if (strRange.size() == 4 && IsValidHandText(strRange))
            strKnown += strRange;
    return strKnown;
}

std::vector<RangeCard> GetScenarioCandidates(const std::string& strKnownCards)
{
    std::vector<RangeCard> candidates;
    for (int nSuit = 0; nSuit < 4; ++nSuit)
        for (int nRank = 12; nRank >= 0; --nRank) {
            const std::string strCard = RankIndexToText(nRank) + SuitIndexToText(nSuit);
            // A hit cannot straddle two cards: in "Qh7h" the pair across the border is "h7", suit
            // before rank, and no card text looks like that.
            if (strKnownCards.find(strCard) == std::string::npos)
                candidates.push_back({nRank, nSuit});
        }
    return candidates;
}

double GetEqualShare(int nPlayers)
{
    return nPlayers > 0 ? 100.0 / nPlayers : std::numeric_limits<double>::quiet_NaN();
}

std::string FormatScenarioEquity(double dEquity)
{
    if (!std::isfinite(dEquity))
        return "-";
    return FormatFixedC(dEquity, 2) + "% ";
}

long long ScenarioSortKey(double dEquity)
{
    if (!std::isfinite(dEquity))
        return -1000000;
    return static_cast<long long>(dEquity * 1000.0);
}

std::string BuildScenarioImageName(const std::vector<std::string>& ranges, const std::string& strBoard,
                                   const std::string& strDead)
{
    std::string strName;
    for (const std::string& strRange : ranges) {
        if (strRange.empty())
            continue;
        // Testing the name built so far, not the loop position, avoids a stray " vs. " when the
        // first ranges are empty.
        if (!strName.empty())
            strName += " vs. ";
        strName += "[" + CutText(strRange) + "]";
    }
    if (!strBoard.empty())
        strName += " Board=" + strBoard;
    if (!strDead.empty())
        strName += " Dead=" + CutText(strDead);
    for (char& c : strName) {
        if (c == ':')
            c = ' ';
        else if (c == '*')
            c = 'x';
        else if (c == '/' || c == '\\')
            c = '-';
    }
    return strName;
}
