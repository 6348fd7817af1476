/*
 * Turns numbers, weights, colours and text into the strings that tables, exports and HTML show,
 * and reads weight prefixes back. Fixed-notation numbers start from FormatFixedC and lose trailing
 * zeros through one shared helper; FormatFigure also does its own rounding on the decimal digits.
 * The bracket writer passes its tokens through SplitWeightPrefix and carries the weight from one
 * to the next. No function keeps state between calls, and those that take a std::string by
 * reference rewrite it in place.
 */
#include "common/Formatting.h"

#include "common/StringTokenizer.h"
#include "common/TextReader.h"
#include "platform/base/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

// Steps 2 and 3 of FormatDouble on a fixed-notation text.
void StripTrailingZeros(std::string& strText)
{
    // Without a point the zeros belong to the integer part: 100 must not become 1.
    if (strText.find('.') != std::string::npos) {
        while (!strText.empty() && strText.back() == '0')
            strText.pop_back();
        if (!strText.empty() && strText.back() == '.')
            strText.pop_back();
    }
}

void NegativeZeroToZero(std::string& strText)
{
    // Has to run after the zeros are stripped, because "-0.00" only becomes "-0" then.
    if (strText == "-0")
        strText = "0";
}

// The leading decimal number of a text as atof reads it; 0 when there is none or it is not finite.
double LeadingNumber(std::string_view strText)
{
    std::size_t nPos = 0;
    while (nPos < strText.size() &&
           (strText[nPos] == ' ' || (strText[nPos] >= '\t' && strText[nPos] <= '\r')))
        ++nPos;
    // from_chars takes a minus but rejects a plus, so one plus is skipped; in "+-5" it stays and
    // the text reads as 0, not -5.
    if (nPos < strText.size() && strText[nPos] == '+' && nPos + 1 < strText.size() &&
        strText[nPos + 1] != '-')
        ++nPos;
    double d = 0.0;
    const auto res = std::from_chars(strText.data() + nPos, strText.data() + strText.size(), d);
    // from_chars also accepts "inf" and "nan", hence the second test.
    if (res.ec != std::errc() || !std::isfinite(d))
        return 0.0;
    return d;
}

// The item with its "w:" label wrapped, when it has one.
void AppendWrappedItem(std::string& strResult, std::string_view strItem, std::string_view strOpen,
                       std::string_view strClose)
{
    const std::size_t nColon = strItem.find(':');
    if (nColon != std::string_view::npos) {
        strResult += strOpen;
        strResult += strItem.substr(0, nColon + 1);
        strResult += ' ';
        strResult += strClose;
        strItem.remove_prefix(nColon + 1);
    }
    strResult += strItem;
}

void AppendWeightTag(std::string& strResult, std::string_view strOpen, double dWeight, int nDecimals)
{
    strResult += strOpen;
    strResult += FormatDouble(dWeight, nDecimals);
    strResult += ']';
}

bool IsWhiteSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string FormatColor(int nRed, int nGreen, int nBlue)
{
    char szColor[8];
    std::snprintf(szColor, sizeof szColor, "#%02x%02x%02x", unsigned(nRed), unsigned(nGreen),
                  unsigned(nBlue));
    return szColor;
}

} // namespace

std::string FormatDouble(double dValue, int nDecimals)
{
    std::string strText = FormatFixedC(dValue, nDecimals);
    StripTrailingZeros(strText);
    NegativeZeroToZero(strText);
    return strText;
}

std::string FormatDoubleOrExponent(double dValue, int nDecimals)
{
    double dLimit = 1.0;
    for (int i = 0; i < nDecimals; ++i)
        dLimit /= 10;
    // Negative values, however small, take the fixed form and can come out as "0".
    if (dValue > 0 && dValue < dLimit) {
        char szText[64];
        const auto res =
            std::to_chars(szText, szText + sizeof szText, dValue, std::chars_format::scientific, 6);
        std::string strText(szText, res.ptr);
        for (char& c : strText)
            if (c == 'e')
                c = 'E';
        return strText;
    }
    return FormatDouble(dValue, nDecimals);
}

std::string FormatFigure(double dValue, int nDecimals)
{
    if (std::isnan(dValue))
        return "-";
    nDecimals = std::clamp(nDecimals, 0, kFigureDecimals);
    // Rounding starts from this text, not from the binary value: 1.41499999999 is already
    // 1.4150000000 here, so its half rounds up.
    const std::string strSaved = FormatFixedC(dValue, kFigureDecimals);
    const bool bNegative = strSaved.front() == '-';
    const std::size_t nPoint = strSaved.find('.');
    if (nPoint == std::string::npos) // not finite
        return strSaved;
    // Sign and point are left out so that a carry can run through one string of digits, the first
    // nInteger of which stand before the point.
    std::string strDigits =
        strSaved.substr(bNegative ? 1 : 0, nPoint - (bNegative ? 1 : 0)) + strSaved.substr(nPoint + 1);
    const std::size_t nInteger = nPoint - (bNegative ? 1 : 0);
    // A value that rounds to 0 shows down to its second significant digit.
    const std::size_t nFirst = strDigits.find_first_not_of('0');
    if (nFirst == std::string::npos)
        return "0";
    // The result would show as 0 when the first nonzero digit lies past the kept ones, unless it
    // is the very next digit and at least 5. For 0.004809 with 2 decimals nInteger is 1 and nFirst
    // is 3, the next digit, but it is a 4.
    const bool bShowsZero = nFirst >= nInteger + std::size_t(nDecimals) &&
                            !(nFirst == nInteger + std::size_t(nDecimals) && strDigits[nFirst] >= '5');
    // In that example 3 - 1 + 2 gives 4 decimals, hence "0.0048"; the minimum keeps the count
    // within the digits at hand.
    if (bShowsZero)
        nDecimals = std::min(kFigureDecimals, int(nFirst - nInteger) + 2);
    // Half away from zero on the decimal digits.
    const std::size_t nKeep = nInteger + std::size_t(nDecimals);
    const bool bUp = nKeep < strDigits.size() && strDigits[nKeep] >= '5';
    strDigits.resize(nKeep);
    // The carry turns nines into zeros and may pass the first digit: 9.996 with 2 decimals keeps
    // 999, which becomes 000 and then 1000, read as 10.00.
    if (bUp) {
        std::size_t i = strDigits.size();
        while (i > 0 && strDigits[i - 1] == '9')
            strDigits[--i] = '0';
        if (i == 0)
            strDigits.insert(strDigits.begin(), '1');
        else
            ++strDigits[i - 1];
    }
    // Counted from the right, since a carry may have added an integer digit.
    const std::size_t nIntegerNow = strDigits.size() - std::size_t(nDecimals);
    std::string strText = strDigits.substr(0, nIntegerNow);
    if (nDecimals > 0)
        strText += "." + strDigits.substr(nIntegerNow);
    StripTrailingZeros(strText);
    if (bNegative && strText.find_first_not_of("0.") != std::string::npos)
        strText.insert(strText.begin(), '-');
    return strText;
}

double DropRoundingResidue(double dValue, double dScale)
{
    // With a scale of 2000 the threshold is 0.0000002: a residue of 3e-13 becomes 0, while 0.01
    // stays.
    return dScale > 0 && std::fabs(dValue) <= dScale * kRoundingResidueShare ? 0.0 : dValue;
}

void SplitWeightPrefix(std::string& strText, double& dWeight)
{
    if (!(dWeight >= 0)) // also catches a weight that is not a number
        dWeight = 0;
    if (dWeight > 100)
        dWeight = 100;
    const std::size_t nColon = strText.find(':');
    if (nColon == std::string::npos)
        return;
    // The clamp above touches only the incoming weight. In "150:AA,KK" the first token therefore
    // yields 150, and the second, carrying it over, yields 100.
    dWeight = LeadingNumber(std::string_view(strText).substr(0, nColon));
    strText.erase(0, nColon + 1);
}

std::string WeightedHandsToBracketText(std::string_view strText, int nDecimals)
{
    CStringTokenizer tokenizer(U',');
    tokenizer.SetText(strText);
    std::string strResult;
    double dWeight = 100;
    double dPrevious = -1;
    bool bAny = false;
    for (std::string strToken = tokenizer.NextToken(); !strToken.empty(); strToken = tokenizer.NextToken()) {
        // Items written with a blank after the comma keep no blank inside the brackets.
        const std::size_t nFirst = strToken.find_first_not_of(" \t");
        if (nFirst == std::string::npos)
            continue;
        strToken = strToken.substr(nFirst, strToken.find_last_not_of(" \t") - nFirst + 1);
        SplitWeightPrefix(strToken, dWeight);
        // The old run closes before the comma and the new one opens after it, so the comma between
        // two runs stands outside the brackets.
        if (dPrevious != -1 && dPrevious != dWeight)
            AppendWeightTag(strResult, "[/", dPrevious, nDecimals);
        if (!strResult.empty())
            strResult += ',';
        if (dWeight != dPrevious)
            AppendWeightTag(strResult, "[", dWeight, nDecimals);
        strResult += strToken;
        dPrevious = dWeight;
        bAny = true;
    }
    // No later change of weight closes the last run, so it is closed here; without a token there
    // is none to close.
    if (bAny)
        AppendWeightTag(strResult, "[/", dWeight, nDecimals);
    return strResult;
}

void WrapLabelsInTags(std::string& strText, std::string_view strOpen, std::string_view strClose)
{
    std::string_view strRest = strText;
    const std::size_t nFirstColon = strRest.find(':');
    if (nFirstColon != std::string_view::npos && !(strRest[0] >= '0' && strRest[0] <= '9')) {
        strRest.remove_prefix(nFirstColon + 1);
        while (!strRest.empty() && IsWhiteSpace(strRest.front()))
            strRest.remove_prefix(1);
    }
    // strRest still points into strText, so the result is built apart and moved in at the end.
    std::string strResult;
    for (std::size_t nComma = strRest.find(','); nComma != std::string_view::npos;
         nComma = strRest.find(',')) {
        AppendWrappedItem(strResult, strRest.substr(0, nComma + 1), strOpen, strClose);
        strRest.remove_prefix(nComma + 1);
    }
    AppendWrappedItem(strResult, strRest, strOpen, strClose);
    strText = std::move(strResult);
}

void EncodeHtmlEntities(std::string& strText)
{
    std::string strResult;
    strResult.reserve(strText.size());
    char32_t c = 0;
    for (std::size_t nPos = 0, nLength = 0; (nLength = DecodeUtf8At(strText, nPos, c)) != 0;
         nPos += nLength) {
        if (c < 128) {
            // ASCII passes unchanged, "&" and "<" included, so mark-up already in the text
            // survives.
            strResult += char(c);
            continue;
        }
        if (c >= 0xD800 && c <= 0xDFFF) // a byte that is not well-formed UTF-8
            c = 0xFFFD;
        strResult += "&#";
        strResult += std::to_string(unsigned(c));
        strResult += ';';
    }
    strText = std::move(strResult);
}

std::string ColorToHtml(COLORREF crColor)
{
    // The low byte is red, the reverse of the HTML order: 0x00123456 gives "#563412".
    return FormatColor(crColor & 0xFF, (crColor >> 8) & 0xFF, (crColor >> 16) & 0xFF);
}

std::string EscapeHtml(std::string_view strText)
{
    std::string strEscaped;
    strEscaped.reserve(strText.size());
    // One pass over the source, so the "&" of an entity just written is not escaped again; bytes
    // of multi-byte characters match no case and pass through.
    for (const char c : strText) {
        switch (c) {
        case '&':
            strEscaped += "&amp;";
            break;
        case '<':
            strEscaped += "&lt;";
            break;
        case '>':
            strEscaped += "&gt;";
            break;
        case '"':
            strEscaped += "&quot;";
            break;
        default:
            strEscaped += c;
        }
    }
    return strEscaped;
}

std::string ColorToHtmlDarker(COLORREF crColor)
{
    // Without the floor a component below 50 would turn negative and no longer fit two hexadecimal
    // digits.
    auto darker = [](int nComponent) { return nComponent < 50 ? 0 : nComponent - 50; };
    return FormatColor(darker(crColor & 0xFF), darker((crColor >> 8) & 0xFF), darker((crColor >> 16) & 0xFF));
}

void TrimChars(std::string& strText, std::string_view strChars, bool bLeft, bool bRight)
{
    // Compared as code points, so a multi-byte character matches as a whole and not by one of its
    // bytes.
    const std::u32string strSet = DecodeUtf8(strChars);
    if (strSet.empty())
        return;
    auto inSet = [&strSet](char32_t c) { return strSet.find(c) != std::u32string::npos; };
    std::size_t nBegin = 0;
    std::size_t nEnd = strText.size();
    char32_t c = 0;
    if (bLeft) {
        for (std::size_t nLength = 0; (nLength = DecodeUtf8At(strText, nBegin, c)) != 0 && inSet(c);)
            nBegin += nLength;
    }
    if (bRight) {
        // Walk forward and remember where the last run of set characters starts.
        std::size_t nRunStart = std::string::npos;
        // Starting at nBegin keeps nEnd from falling below it, even when the left side has already
        // taken the whole text.
        for (std::size_t nPos = nBegin, nLength = 0; (nLength = DecodeUtf8At(strText, nPos, c)) != 0;
             nPos += nLength) {
            if (!inSet(c))
                nRunStart = std::string::npos;
            else if (nRunStart == std::string::npos)
                nRunStart = nPos;
        }
        if (nRunStart != std::string::npos)
            nEnd = nRunStart;
    }
    strText = strText.substr(nBegin, nEnd - nBegin);
}

std::string FormatThousands(long long nValue)
{
    const bool bNegative = nValue < 0;
    // Negated as unsigned, because the magnitude of the smallest long long does not fit a long
    // long.
    const unsigned long long nMagnitude =
        bNegative ? 0ULL - (unsigned long long)nValue : (unsigned long long)nValue;
    const std::string strDigits = std::to_string(nMagnitude);
    std::string strText;
    const size_t nCount = strDigits.size();
    for (size_t i = 0; i < nCount; ++i) {
        // A point goes in where a multiple of three digits remains: 1234567 has seven, so before i
        // = 1 and i = 4.
        if (i > 0 && (nCount - i) % 3 == 0)
            strText += '.';
        strText += strDigits[i];
    }
    return bNegative ? "-" + strText : strText;
}
