/*
 * Decides the background colour of equity fields and the validity of input texts. GetEquityColor
 * sorts out the special texts first and only then reads a number and grades it around
 * GetEquityPivot. IsValidInputText sends range texts to CHandRangeBase and checks card texts
 * itself, two characters at a time after removing blanks. GetInputBackground turns a validity
 * result into a colour.
 */
#include "controls/model/EditFieldRules.h"

#include "core/range/HandRangeBase.h"
#include "platform/base/NumberText.h"

#include <algorithm>
#include <cctype>

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string RemoveBlanks(std::string_view strText)
{
    std::string strOut;
    strOut.reserve(strText.size());
    for (char c : strText)
        if (!IsBlank(c))
            strOut += c;
    return strOut;
}

bool IsBlanksOnly(std::string_view strText)
{
    return !strText.empty() && std::all_of(strText.begin(), strText.end(), IsBlank);
}

// Every two characters a card; an empty text holds no cards and is accepted.
bool IsCardSequence(const std::string& strCards)
{
    if (strCards.size() % 2 != 0)
        return false;
    // Each pair is judged by itself, so a card that occurs twice does not make the text invalid.
    for (size_t i = 0; i < strCards.size(); i += 2)
        if (!CHandRangeBase::IsValidCardText(strCards.substr(i, 2)))
            return false;
    return true;
}

bool IsValidRangeText(std::string_view strText, const std::string& strAllHands, const RankingChoice& ranking)
{
    const CHandRangeBase range(strAllHands);
    return range.IsValidText(std::string(strText), ranking) != 0;
}

int TruncToByte(double d)
{
    // The clamp comes before the cast because converting a double outside the range of int is
    // undefined.
    return static_cast<int>(std::clamp(d, 0.0, 255.0));
}

} // namespace

bool IsFailedPercentageText(std::string_view strText)
{
    // This form is compared as it stands, since the steps below would leave "1.#io", which the
    // final comparison does not know.
    if (strText == "-1.#IO%")
        return true;
    std::string strLower;
    for (char c : strText)
        strLower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (!strLower.empty() && strLower.back() == '%')
        strLower.pop_back();
    // One sign is dropped after the percent sign, so "-nan%" is reduced to "nan".
    if (!strLower.empty() && (strLower.front() == '-' || strLower.front() == '+'))
        strLower.erase(0, 1);
    return strLower == "nan" || strLower == "inf" || strLower == "infinity";
}

double GetEquityPivot(int nPlayers)
{
    return nPlayers >= 2 && nPlayers <= 10 ? 100.0 / nPlayers : 50.0;
}

COLORREF GetEquityColor(std::string_view strText, int nPlayers, bool bEnabled)
{
    if (!bEnabled)
        return EDIT_COLOR_DISABLED;
    // Must precede the number reading, where a text without a number counts as 0 and would turn
    // red.
    if (strText.empty())
        return EDIT_COLOR_WHITE;
    if (strText == EQUITY_ERROR_TEXT || IsFailedPercentageText(strText))
        return EDIT_COLOR_RED;
    const double dPivot = GetEquityPivot(nPlayers);
    const double dValue = LeadingDoubleC(strText);
    // Values outside 0-100 keep the colour of the nearer end instead of wrapping around.
    if (dValue <= 0.0)
        return EDIT_COLOR_RED;
    int nRed = 255;
    int nGreen = 255;
    // With two players the pivot is 50: 25 gives green 127 at full red, 75 gives red 127 at full
    // green, and 150 gives -255, clamped to red 0.
    if (dValue <= dPivot)
        nGreen = TruncToByte(dValue * 255.0 / dPivot);
    else
        nRed = TruncToByte(255.0 - (dValue - dPivot) * 255.0 / (100.0 - dPivot));
    return static_cast<COLORREF>(nRed | (nGreen << 8));
}

bool IsValidInputText(int nInputKind, std::string_view strText, const std::string& strAllHands,
                      const RankingChoice& ranking)
{
    // Range and empty kinds return before blanks are removed, so a lone space is not valid for
    // INPUT_KIND_EMPTY.
    if (nInputKind <= INPUT_KIND_RANGE)
        return IsValidRangeText(strText, strAllHands, ranking);
    if (nInputKind == INPUT_KIND_EMPTY)
        return strText.empty();
    const std::string strCards = RemoveBlanks(strText);
    switch (nInputKind) {
    case INPUT_KIND_ONE_CARD:
        if (strText.empty())
            return true;
        return !IsBlanksOnly(strText) && strCards.size() == 2 && IsCardSequence(strCards);
    case INPUT_KIND_FLOP:
        if (strText.empty())
            return true;
        return !IsBlanksOnly(strText) && strCards.size() >= 2 && strCards.size() <= 6 &&
               IsCardSequence(strCards);
    default:
        // Here a text of blanks only is valid, as it leaves an empty sequence.
        return IsCardSequence(strCards);
    }
}

COLORREF GetInputBackground(bool bValid, bool bMarkInvalid)
{
    return !bValid || bMarkInvalid ? EDIT_COLOR_INVALID : EDIT_COLOR_WHITE;
}
