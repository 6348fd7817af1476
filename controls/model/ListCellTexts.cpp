/*
 * Formats list cells and places board cards from plain values, without drawing. The three
 * GetCellText functions pick a field by column number and return an empty text for a null record
 * or an unknown column. FormatTimeAgo walks a table of rising time bounds, and WithCount puts the
 * number into the chosen wording. GetDifferenceScaleColor, GetBoardCardOffsets and
 * SplitHistoryBoardCell are independent helpers that keep no state.
 */
#include "controls/model/ListCellTexts.h"

#include "common/Formatting.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

std::string Percent2(double dValue)
{
    char szText[64];
    std::snprintf(szText, sizeof szText, "%0.2lf%%", dValue);
    return szText;
}

std::string Averaged(const HeatmapRow& row, double dValue)
{
    // The two escaped bytes are the UTF-8 form of the average sign.
    return (row.bAveraged ? "\xC3\x98 " : "") + Percent2(dValue);
}

// The text with its first "%0d" (or "%d") replaced by the number.
std::string WithCount(const std::string& strFormat, std::int64_t nCount)
{
    std::string strText = strFormat;
    // Only one token is replaced, and a wording without either comes back unchanged. The text is
    // searched rather than used as a printf format, so other percent signs in it do no harm.
    for (const char* pszToken : {"%0d", "%d"}) {
        const size_t nAt = strText.find(pszToken);
        if (nAt != std::string::npos)
            return strText.replace(nAt, std::string_view(pszToken).size(), std::to_string(nCount));
    }
    return strText;
}

} // namespace

std::string GetCellTextMFE(const MultipleFlopEquityRow* pRow, int nColumn)
{
    if (!pRow)
        return {};
    switch (nColumn) {
    case 0:
        return std::to_string(pRow->nIndex + 1);
    case 1:
        return pRow->strFlop;
    case 2:
        return Percent2(pRow->dEquity);
    case 3:
        return Percent2(pRow->dWin);
    case 4:
        return Percent2(pRow->dTie);
    case 5:
        return Percent2(pRow->dLoss);
    default:
        return {};
    }
}

std::string GetCellTextMFRR(const RangeReductionRow* pRow, int nColumn, int nDecimals)
{
    if (!pRow)
        return {};
    switch (nColumn) {
    case 0:
        return std::to_string(pRow->nIndex + 1);
    case 1:
        return pRow->strStartRange;
    case 2:
        return FormatDouble(pRow->dStartHands, nDecimals);
    case 3:
        return pRow->strFlop;
    case 4:
        return pRow->strReducedRange;
    case 5:
        return FormatDouble(pRow->dReducedHands, nDecimals);
    case 6:
        // An empty starting range reduces to nothing: 0 rather than a division by zero.
        return FormatDouble(pRow->dStartHands > 0.0 ? pRow->dReducedHands * 100.0 / pRow->dStartHands : 0.0,
                            nDecimals) +
               "%";
    default:
        return {};
    }
}

std::string GetCellTextHeatmap(const HeatmapRow* pRow, int nColumn)
{
    if (!pRow)
        return {};
    switch (nColumn) {
    case 0:
        return pRow->strHand;
    case 1:
        return Averaged(*pRow, pRow->dEquity);
    case 2:
        return Percent2(pRow->dWin);
    case 3:
        return Percent2(pRow->dTie);
    case 4:
        return Percent2(pRow->dLoss);
    case 5:
        // The sign is written separately with a space, so the number itself is made absolute; a
        // factor of exactly 0 gets "-".
        if (pRow->nPlayabilityKind == 0)
            return std::string(pRow->dPlayabilityFactor > 0.0 ? "+" : "-") + " " +
                   FormatDouble(std::fabs(pRow->dPlayabilityFactor), 2);
        if (pRow->nPlayabilityKind == 1)
            return FormatDouble(std::fabs(pRow->dPlayabilityFactor), 2) + "%";
        return "---";
    case 6:
        return Averaged(*pRow, pRow->dPlayabilityEquity);
    case 7:
        return FormatDouble(pRow->dCombinations, 2);
    case 8:
        return FormatDouble(pRow->dPercentOfRange, 2) + " %";
    default:
        return {};
    }
}

std::string FormatTimeAgo(std::int64_t nTime, std::int64_t nNow, const TimeAgoTexts& texts)
{
    struct Step
    {
        std::int64_t nBelow;
        // A pointer to member lets one static table serve whichever texts the caller passes.
        std::string TimeAgoTexts::*pText;
        std::int64_t nDivisor; // 0: the text has no count
    };
    // The bounds must rise, because the first one above the age wins. Each counted step starts at
    // two of its units, so a count is never below 2. A month is 30 days and a year 365, so "12
    // months ago" can occur.
    static const Step s_aSteps[] = {
        {120, &TimeAgoTexts::strMinute, 0},    {3600, &TimeAgoTexts::strMinutes, 60},
        {7200, &TimeAgoTexts::strHour, 0},     {86400, &TimeAgoTexts::strHours, 3600},
        {172800, &TimeAgoTexts::strDay, 0},    {604800, &TimeAgoTexts::strDays, 86400},
        {1209600, &TimeAgoTexts::strWeek, 0},  {2592000, &TimeAgoTexts::strWeeks, 604800},
        {5184000, &TimeAgoTexts::strMonth, 0}, {31536000, &TimeAgoTexts::strMonths, 2592000},
        {63072000, &TimeAgoTexts::strYear, 0},
    };
    const std::int64_t d = nNow - nTime;
    // An age of 200,000 s passes the 172,800 bound, stops at 604,800 and gives 200,000 / 86,400 =
    // 2 days. A negative age stops at the first step.
    for (const Step& step : s_aSteps)
        if (d < step.nBelow)
            return step.nDivisor ? WithCount(texts.*step.pText, d / step.nDivisor) : texts.*step.pText;
    return WithCount(texts.strYears, d / 31536000);
}

COLORREF GetDifferenceScaleColor(double dValue)
{
    const auto rgb = [](int r, int g, int b) {
        return static_cast<COLORREF>(r) | static_cast<COLORREF>(g) << 8 | static_cast<COLORREF>(b) << 16;
    };
    // The max keeps a negative value at pure green instead of converting a negative red part. A
    // value of 10 gives red 153.
    if (dValue <= 15.0)
        return rgb(static_cast<int>(15.3 * std::max(dValue, 0.0)), 255, 0);
    // A value of 20 gives green 178. A NaN fails both comparisons and ends as pure red.
    if (dValue < 30.0)
        return rgb(255, static_cast<int>(255.0 - 15.3 * (dValue - 15.0)), 0);
    return rgb(255, 0, 0);
}

std::vector<int> GetBoardCardOffsets(std::string_view strBoard, int nStart, int nCellWidth)
{
    static constexpr int s_anOffsets[] = {0, 21, 42, 68, 94};
    size_t nCards = 0;
    // With two characters a card, 10 characters are five cards, 8 are four and 6 are three;
    // shorter texts show none.
    if (strBoard.size() > 9)
        nCards = 5;
    else if (strBoard.size() > 7)
        nCards = 4;
    else if (strBoard.size() > 5)
        nCards = 3;
    std::vector<int> aOffsets;
    // With a start of 4 and a width of 90, the flop fits because 4 + 42 + 20 = 66, but the turn
    // needs 92 and is left out. The offsets rise, so no later card fits after one that does not.
    for (size_t i = 0; i < nCards; ++i)
        if (nStart + s_anOffsets[i] + 20 < nCellWidth)
            aOffsets.push_back(s_anOffsets[i]);
    return aOffsets;
}

HistoryBoardCell SplitHistoryBoardCell(std::string_view strText)
{
    HistoryBoardCell cell;
    // The flags are cut off first, so the '|' is searched only in what stands before the slash.
    // "AsKdQh|2c/101" gives board "AsKdQh", dead "2c" and flags "101".
    const size_t nSlash = strText.find('/');
    if (nSlash != std::string_view::npos) {
        cell.strFlags = std::string(strText.substr(nSlash + 1));
        strText = strText.substr(0, nSlash);
    }
    const size_t nBar = strText.find('|');
    // Without a bar nBar is npos, and substr then takes the whole remaining text as the board.
    cell.strBoard = std::string(strText.substr(0, nBar));
    if (nBar != std::string_view::npos)
        cell.strDead = std::string(strText.substr(nBar + 1));
    return cell;
}
