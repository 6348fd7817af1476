/*
 * Prepares a multiple-flop equity calculation and turns its result rows into sorted lists,
 * averages, CSV text and a file name. Before a run, BuildMfeCalculationRanges packs the hero and
 * the opponents to the front of an array, and DescribeMissingMfeRange relies on that packing when
 * it looks for gaps. Afterwards a column click goes through ResultSortState::Click, whose result
 * is the direction SortMultipleFlopResults expects. The functions share no state; what persists
 * between clicks lives in the ResultSortState object.
 */
#include "analysis/model/MultipleFlopResults.h"

#include "common/CardText.h"
#include "core/engine/RangeCombos.h"

#include <algorithm>
#include <cstdio>

namespace {

// Needs nothing but operator<, so the same helper orders row numbers, hand sort values and
// percentages.
template <typename T> int Compare(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Scans from left to right and never looks again at text it has inserted, so a replacement may
// contain strFrom, as "," to ", " does. strFrom must not be empty, because the position would then
// stop advancing.
std::string ReplaceAll(std::string_view str, std::string_view strFrom, std::string_view strTo)
{
    std::string strOut;
    for (size_t nPos = 0; nPos < str.size();) {
        if (str.compare(nPos, strFrom.size(), strFrom) == 0) {
            strOut += strTo;
            nPos += strFrom.size();
        } else {
            strOut += str[nPos++];
        }
    }
    return strOut;
}

std::string WithoutBlanks(std::string str)
{
    str.erase(std::remove(str.begin(), str.end(), ' '), str.end());
    return str;
}

} // namespace

bool ResultSortState::Click(int nColumn)
{
    // A column without a flag changes nothing and reports ascending.
    if (nColumn < 0 || nColumn >= static_cast<int>(m_abAscending.size()))
        return true;
    // The flags start as false, so flipping before returning makes a column's first click
    // ascending and its second descending. Other columns keep their own direction.
    bool& bAscending = m_abAscending[static_cast<size_t>(nColumn)];
    bAscending = !bAscending;
    m_nPrevious = nColumn;
    return bAscending;
}

int CompareMultipleFlopResults(const MultipleFlopEquityRow& a, const MultipleFlopEquityRow& b, int nColumn)
{
    switch (nColumn) {
    case 0:
        return Compare(a.nIndex, b.nIndex);
    case 1:
        return Compare(GetHandSortValue(a.strFlop), GetHandSortValue(b.strFlop));
    case 2:
        return Compare(a.dEquity, b.dEquity);
    case 3:
        return Compare(a.dWin, b.dWin);
    case 4:
        return Compare(a.dTie, b.dTie);
    case 5:
        return Compare(a.dLoss, b.dLoss);
    default:
        return 0;
    }
}

void SortMultipleFlopResults(std::vector<MultipleFlopEquityRow>& rows, int nColumn, bool bAscending)
{
    // Descending order tests n > 0 instead of reversing an ascending result, so rows with equal
    // keys keep their previous order in both directions. An unknown column compares everything as
    // equal and leaves the list as it was.
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const MultipleFlopEquityRow& a, const MultipleFlopEquityRow& b) {
                         const int n = CompareMultipleFlopResults(a, b, nColumn);
                         return bAscending ? n < 0 : n > 0;
                     });
}

std::string BuildMfeAveragesText(const std::vector<MultipleFlopEquityRow>& rows)
{
    double adSum[4] = {};
    for (const MultipleFlopEquityRow& row : rows) {
        adSum[0] += row.dEquity;
        adSum[1] += row.dWin;
        adSum[2] += row.dTie;
        adSum[3] += row.dLoss;
    }
    // Dividing by 1 for an empty list gives averages of 0.00 instead of 0/0.
    const double n = rows.empty() ? 1.0 : static_cast<double>(rows.size());
    char sz[256];
    std::snprintf(
        sz, sizeof sz,
        "\xC3\x98 equity = %0.2f%%, \xC3\x98 win = %0.2f%%, \xC3\x98 tie = %0.2f%%, \xC3\x98 loss = %0.2f%%",
        adSum[0] / n, adSum[1] / n, adSum[2] / n, adSum[3] / n);
    return sz;
}

std::string BuildMfeCsv(const std::vector<MultipleFlopEquityRow>& rows)
{
    std::string strCsv = "Number;Flop;Equity;Win;Tie;Loss\r\n";
    for (const MultipleFlopEquityRow& row : rows) {
        for (int nColumn = 0; nColumn < 6; ++nColumn)
            strCsv += WithoutBlanks(GetCellTextMFE(&row, nColumn)) + (nColumn < 5 ? ";" : "");
        strCsv += "\r\n";
    }
    return strCsv;
}

std::array<std::string, 10> BuildMfeCalculationRanges(const std::array<std::string, 10>& aPlayerRanges,
                                                      int nHero)
{
    std::array<std::string, 10> aRanges;
    if (nHero < 0 || nHero >= 10)
        return aRanges;
    // The hero's range is copied as it stands, even when empty; DescribeMissingMfeRange reports
    // that case. At most nine others follow, so nNext cannot pass the end of the array.
    aRanges[0] = aPlayerRanges[static_cast<size_t>(nHero)];
    size_t nNext = 1;
    for (size_t i = 0; i < aPlayerRanges.size(); ++i) {
        if (static_cast<int>(i) == nHero || aPlayerRanges[i].empty())
            continue;
        // Removing the blanks after commas first avoids doubling them in the second step: "AA,KK,
        // QQ" becomes "AA,KK,QQ" and then "AA, KK, QQ".
        std::string strRange = ReplaceAll(aPlayerRanges[i], ", ", ",");
        strRange = ReplaceAll(strRange, ",", ", ");
        aRanges[nNext++] = strRange;
    }
    return aRanges;
}

std::string DescribeMissingMfeRange(const std::array<std::string, 10>& aRanges, const std::string& strKeyword)
{
    if (aRanges[0].empty())
        return "No ranges are given in the main window. Please define a hand range for Hero.";
    if (aRanges[1].empty())
        return "Only Hero's range is given in the main window. Please define a hand range for an opponent.";
    // The engine refuses every flop of a calculation with a range that selects no hand.
    for (size_t i = 0; i < aRanges.size() && !aRanges[i].empty(); ++i)
        if (ListRangeCombos(aRanges[i], strKeyword).empty())
            return (i == 0 ? "Hero's range \"" : "The opponent's range \"") + aRanges[i] +
                   "\" holds no hand. Please correct it in the main window.";
    return std::string();
}

int GetMfeTrials(int nPlayers)
{
    // Three players give 15,000,000 trials; ten give 50,000,000, which still fits an int.
    return nPlayers == 2 ? 0 : nPlayers * 5000000;
}

std::string CleanExportName(std::string strName)
{
    std::replace(strName.begin(), strName.end(), '*', 'x');
    std::replace(strName.begin(), strName.end(), '/', '-');
    return strName;
}

std::string GetMfeExportFileName(const std::array<std::string, 10>& aRanges)
{
    std::string strName;
    for (const std::string& strRange : aRanges) {
        if (strRange.empty())
            continue;
        if (!strName.empty())
            strName += " vs. ";
        // "AA, KK, QQ" has 10 characters and becomes "[AA, KK, ...]", since the blanks count
        // towards the 8 that are kept.
        strName += "[" + (strRange.size() > 8 ? strRange.substr(0, 8) + "..." : strRange) + "]";
    }
    return CleanExportName(strName);
}
