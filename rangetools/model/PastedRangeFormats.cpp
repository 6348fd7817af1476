/*
 * Recognises three notations of pasted hand ranges and rewrites them as comma-separated items with
 * percent weights. ConvertPastedRangeText is the entry: it tries CSV, then hand:frequency, then
 * bracket tags, and the first test that passes selects the converter. The converted text goes
 * through CHandRangeBase, which gives the final wording; text that passes no test is returned
 * unchanged. CSV and frequency weights run from 0 to 1 and are multiplied by 100, while bracket
 * weights are already percentages.
 */
#include "rangetools/model/PastedRangeFormats.h"

#include "common/FormatOptions.h"
#include "common/Formatting.h"
#include "common/StringTokenizer.h"
#include "core/range/HandRangeBase.h"
#include "platform/base/NumberText.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace {

constexpr const char* s_pszCsvHeader = "Combo,Weight,EV";
constexpr const char* s_pszWhiteSpace = " \t\r\n\v\f";

std::vector<std::string> SplitTokens(const std::string& strText, char cSeparator)
{
    CStringTokenizer tokenizer(cSeparator);
    tokenizer.SetText(strText);
    std::vector<std::string> tokens;
    // An empty token ends the loop, so the list holds no empty strings and blank input gives an
    // empty list if the tokenizer yields nothing.
    for (std::string strToken = tokenizer.NextToken(); !strToken.empty(); strToken = tokenizer.NextToken())
        tokens.push_back(strToken);
    return tokens;
}

std::string Trimmed(const std::string& strText)
{
    const size_t nFirst = strText.find_first_not_of(s_pszWhiteSpace);
    if (nFirst == std::string::npos)
        return std::string();
    const size_t nLast = strText.find_last_not_of(s_pszWhiteSpace);
    return strText.substr(nFirst, nLast - nFirst + 1);
}

std::string TrimmedRight(const std::string& strText)
{
    const size_t nLast = strText.find_last_not_of(s_pszWhiteSpace);
    return nLast == std::string::npos ? std::string() : strText.substr(0, nLast + 1);
}

// As atof: white space, an optional sign, the longest leading decimal number with an optional exponent.
double ReadNumber(const std::string& strText)
{
    size_t n = strText.find_first_not_of(s_pszWhiteSpace);
    if (n == std::string::npos)
        return 0.0;
    // std::from_chars accepts neither leading white space nor a plus sign, so both are stepped
    // over by hand.
    if (strText[n] == '+')
        ++n;
    double d = 0.0;
    const auto result =
        std::from_chars(strText.data() + n, strText.data() + strText.size(), d, std::chars_format::general);
    // Text without a number, an overflow such as "1e999", and "inf" or "nan" all give 0. Text
    // after the number is ignored, which ParseBracketTag relies on.
    if (result.ec != std::errc() || !std::isfinite(d))
        return 0.0;
    return d;
}

// Tests the characters, not the syntax: "1-2" passes, and so does an empty text.
// IsFrequencyRangeToken needs the latter for items without a frequency.
bool IsNumberText(const std::string& strText)
{
    for (char c : strText)
        if (!IsRangeNumberChar(c))
            return false;
    return true;
}

bool IsValidRangeText(const std::string& strText, const FormatOptions& options, const RankingChoice& ranking)
{
    CHandRangeBase range(options.strKeyword);
    return range.IsValidText(strText, ranking) != 0;
}

std::string FormatWeight(double dWeight, const FormatOptions& options)
{
    return FormatDouble(dWeight, options.nDecimals);
}

void AppendItem(std::string& strResult, const std::string& strItem)
{
    if (!strResult.empty())
        strResult += ", ";
    strResult += strItem;
}

// The lines of a CSV text without its header line.
std::vector<std::string> CsvDataLines(const std::string& strText)
{
    std::vector<std::string> lines = SplitTokens(strText, '\n');
    // Splitting at '\n' leaves a '\r' on lines from Windows text, so the header is compared
    // without trailing white space. The header is optional; without it the first line counts as
    // data.
    if (!lines.empty() && TrimmedRight(lines.front()) == s_pszCsvHeader)
        lines.erase(lines.begin());
    return lines;
}

} // namespace

bool IsRangeNumberChar(char c)
{
    // A plus sign is not included, so "1e+2" does not count as number text.
    return (c >= '0' && c <= '9') || c == '-' || c == '.' || c == 'E' || c == 'e';
}

// Every data line must have a valid hand text, a weight from 0 to 1 and a third field of number
// characters. A further comma fails the last check, so lines have exactly three fields. A text
// with the header alone passes, having no line to reject.
bool IsCsvRangeText(const std::string& strText, const FormatOptions& options, const RankingChoice& ranking)
{
    // A bracket marks the tag notation, which is left to IsBracketRangeText.
    if (strText.find('[') != std::string::npos)
        return false;
    for (const std::string& strLine : CsvDataLines(strText)) {
        const size_t nFirst = strLine.find(',');
        if (nFirst == std::string::npos || !IsValidRangeText(strLine.substr(0, nFirst), options, ranking))
            return false;
        const size_t nSecond = strLine.find(',', nFirst + 1);
        if (nSecond == std::string::npos)
            return false;
        const std::string strWeight = Trimmed(strLine.substr(nFirst + 1, nSecond - nFirst - 1));
        if (!IsNumberText(strWeight))
            return false;
        const double dWeight = ReadNumber(strWeight);
        if (dWeight < 0.0 || dWeight > 1.0)
            return false;
        if (!IsNumberText(Trimmed(strLine.substr(nSecond + 1))))
            return false;
    }
    return true;
}

std::string ConvertCsvRangeText(const std::string& strText)
{
    std::string strResult;
    for (const std::string& strLine : CsvDataLines(strText)) {
        // Lines without a hand, a weight or a second comma are skipped, because this function can
        // be called without the test before it.
        const size_t nFirst = strLine.find(',');
        if (nFirst == std::string::npos || nFirst == 0)
            continue;
        const size_t nSecond = strLine.find(',', nFirst + 1);
        if (nSecond == std::string::npos || nSecond == nFirst + 1)
            continue;
        const double dWeight = ReadNumber(strLine.substr(nFirst + 1, nSecond - nFirst - 1));
        const double dValue = ReadNumber(strLine.substr(nSecond + 1));
        // The line "AhKh,0.5,1.25" becomes "50.000000:AhKh(1.250000)": weight in percent, hand,
        // then the third field in parentheses.
        AppendItem(strResult, FormatFixedC(dWeight * 100.0, 6) + ":" + strLine.substr(0, nFirst) + "(" +
                                  FormatFixedC(dValue, 6) + ")");
    }
    return strResult;
}

// Accepts a hand text with an optional frequency after a colon. "AA:0.5" and plain "AA" fit when
// the hands are valid; "AA:50" fails the range check, and "50:AA" fails because "AA" is not number
// text, so a text with percent weights in front is not converted a second time.
bool IsFrequencyRangeToken(const std::string& strItem, const FormatOptions& options,
                           const RankingChoice& ranking)
{
    std::string strHands = strItem;
    std::string strFrequency;
    const size_t nColon = strItem.find(':');
    if (nColon != std::string::npos) {
        strHands = Trimmed(strItem.substr(0, nColon));
        strFrequency = Trimmed(strItem.substr(nColon + 1));
    }
    if (!IsNumberText(strFrequency))
        return false;
    // The 0 for a missing frequency only lets the item pass the range check;
    // ConvertFrequencyRangeText gives such an item the weight 100.
    const double dFrequency = strFrequency.empty() ? 0.0 : ReadNumber(strFrequency);
    if (dFrequency < 0.0 || dFrequency > 1.0)
        return false;
    return IsValidRangeText(strHands, options, ranking) ||
           CHandRangeBase::IsValidCardText(Trimmed(strHands)) != 0;
}

bool IsFrequencyRangeText(const std::string& strText, const FormatOptions& options,
                          const RankingChoice& ranking)
{
    if (strText.find('[') != std::string::npos)
        return false;
    for (const std::string& strItem : SplitTokens(strText, ','))
        if (!IsFrequencyRangeToken(strItem, options, ranking))
            return false;
    return true;
}

std::string ConvertFrequencyRangeText(const std::string& strText, const FormatOptions& options)
{
    std::string strResult;
    for (const std::string& strToken : SplitTokens(strText, ',')) {
        const std::string strItem = Trimmed(strToken);
        std::string strHands = strItem;
        // Applies to items without a colon, so a plain list of hands gets full weight. "AA:0.5"
        // gets 50, and "AA:" gets 0 because ReadNumber finds no number.
        double dWeight = 100.0;
        const size_t nColon = strItem.find(':');
        if (nColon != std::string::npos) {
            strHands = strItem.substr(0, nColon);
            dWeight = ReadNumber(strItem.substr(nColon + 1)) * 100.0;
        }
        AppendItem(strResult, FormatWeight(dWeight, options) + ":" + strHands);
    }
    return strResult;
}

bool IsBracketRangeText(const std::string& strText)
{
    // Looks for the marks anywhere in the text; neither their order nor the hands between them are
    // checked.
    return !strText.empty() && strText.find('[') != std::string::npos &&
           strText.find(']') != std::string::npos && strText.find("[/") != std::string::npos;
}

// Takes the first tag off an item. An opening tag sets the weight of this item and of the next; a
// closing tag leaves this item's weight alone and resets the next to 100. Without a complete tag
// the item and dNextWeight stay as they were.
void ParseBracketTag(std::string& strItem, double& dWeight, double& dNextWeight)
{
    // Limits the weight carried over from the previous item, before any tag is read. The negated
    // comparison also turns a NaN into 0.
    if (!(dWeight >= 0.0))
        dWeight = 0.0;
    else if (dWeight > 100.0)
        dWeight = 100.0;
    const size_t nOpen = strItem.find('[');
    if (nOpen == std::string::npos)
        return;
    const size_t nClose = strItem.find(']', nOpen + 1);
    if (nClose == std::string::npos || strItem.find(']') == 0)
        return;
    // The length takes in the closing bracket, so "[50]AA" gives "50]"; ReadNumber stops at the
    // bracket and returns 50.
    const std::string strTag = strItem.substr(nOpen + 1, nClose - nOpen);
    if (!strTag.empty() && strTag.front() == '/') {
        strItem.erase(nOpen);
        dNextWeight = 100.0;
        return;
    }
    dWeight = dNextWeight = ReadNumber(strTag);
    strItem.erase(0, nClose + 1);
}

// Walks the items with a running weight. In "[50]AA,KK[/50],QQ" the first item sets 50, the second
// keeps it and ends the group, and the third is back at 100: the result is 50:AA,KK,100:QQ, apart
// from the decimals of the weights.
std::string ConvertBracketRangeText(const std::string& strText, const FormatOptions& options)
{
    std::string strResult;
    double dWeight = 100.0;
    double dLastWeight = 100.0;
    for (std::string strItem : SplitTokens(strText, ',')) {
        double dNextWeight = dWeight;
        ParseBracketTag(strItem, dWeight, dNextWeight);
        // ParseBracketTag removes one tag per call, so in "[50]AA[/50]" the closing tag is still
        // there and is cut off here.
        const size_t nOpen = strItem.find('[');
        if (nOpen != std::string::npos) {
            // A group of one item: its closing tag ends the group here.
            if (strItem.compare(nOpen, 2, "[/") == 0)
                dNextWeight = 100.0;
            strItem.erase(nOpen);
        }
        // Items of weight 0 are dropped and leave dLastWeight alone, so the next item is compared
        // with the last one actually written. The prefix appears only where the weight changes;
        // items before the first tag have 100, the starting value, and get none.
        if (dWeight > 0.0) {
            AppendItem(strResult,
                       dWeight == dLastWeight ? strItem : FormatWeight(dWeight, options) + ":" + strItem);
            dLastWeight = dWeight;
        }
        dWeight = dNextWeight;
    }
    // Removes the blanks AppendItem puts after commas as well as those from the pasted text.
    std::erase(strResult, ' ');
    return strResult;
}

PastedRangeText ConvertPastedRangeText(const std::string& strText, bool bSkipCsv,
                                       const FormatOptions& options, const RankingChoice& ranking)
{
    PastedRangeText result;
    std::string strConverted;
    if (!bSkipCsv && IsCsvRangeText(strText, options, ranking)) {
        strConverted = ConvertCsvRangeText(strText);
        // The CSV branch alone fills strStoredRange, keeping the converted text with its six
        // decimals and third-field values as it was before CHandRangeBase rewrites it.
        result.strStoredRange = strConverted;
    } else if (IsFrequencyRangeText(strText, options, ranking)) {
        // Plain hand lists arrive here too, since a frequency is optional.
        strConverted = ConvertFrequencyRangeText(strText, options);
    } else if (IsBracketRangeText(strText)) {
        strConverted = ConvertBracketRangeText(strText, options);
    } else {
        result.strText = strText;
        return result;
    }
    CHandRangeBase range(options.strKeyword);
    // Setting and reading back the text lets the range class parse the converted items and write
    // them with the decimals from the options.
    range.SetText(strConverted, ranking);
    result.strText = range.GetText(0, options.nDecimals);
    return result;
}
