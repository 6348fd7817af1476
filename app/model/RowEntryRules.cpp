/*
 * Interprets what is typed, pasted, dropped or stored for a player row. The functions keep no
 * state of their own: they take texts and return the text to use, and the two range functions
 * leave the parsing and the compact output to a range object. Record texts are split at the degree
 * sign and, for received ranges, at the dollar sign too.
 */
#include "app/model/RowEntryRules.h"

#include "app/model/BoardEntryRules.h"
#include "app/model/MainDialogInput.h"
#include "common/CardText.h"
#include "core/range/HandRangeBase.h"
#include "core/range/PercentageTokens.h"
#include "platform/base/NumberText.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr std::string_view s_strDegree = "\xC2\xB0"; // "°" in UTF-8

std::string Upper(std::string_view strText)
{
    std::string strResult(strText);
    // toupper is undefined for negative values, which bytes above 127 can be as plain char; hence
    // the cast.
    for (char& c : strResult)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return strResult;
}

} // namespace

std::string GetTypedShortcut(std::string_view strText)
{
    const std::string strUpper = Upper(TrimBlanks(std::string(strText)));
    return strUpper == "O" || strUpper == "OR" ? strUpper : std::string();
}

bool LooksPasted(std::string_view strText, std::string_view strLastText)
{
    // Signed lengths, because an unsigned difference would wrap when the text gets shorter. Going
    // from 3 to 9 characters counts as pasted and from 3 to 8 does not; removing six or more
    // counts as well.
    const auto nLength = static_cast<long>(strText.size());
    const auto nLastLength = static_cast<long>(strLastText.size());
    return std::abs(nLength - nLastLength) > 5;
}

std::string ChoosePastedText(std::string_view strFieldText, std::string_view strClipboard)
{
    // An empty field is left out because it is the beginning of every clipboard text. With "AA,KK"
    // in the field and "AA,KK,QQ" on the clipboard, the longer text is taken.
    if (!strFieldText.empty() && strClipboard.size() > strFieldText.size() &&
        strClipboard.substr(0, strFieldText.size()) == strFieldText)
        return std::string(strClipboard);
    return std::string(strFieldText);
}

bool GuardRowHandText(std::string_view strText, std::string_view strKnown, std::string& strGuarded)
{
    const std::string strTrimmedText = TrimBlanks(std::string(strText));
    const std::string_view strTrimmed = strTrimmedText;
    if (strTrimmed.size() == 2) {
        // A card that is already known loses its suit: "Ah" becomes "A". strGuarded is written
        // just when the function returns true.
        if (!IsKnownCardText(strTrimmed, strKnown))
            return false;
        strGuarded = std::string(strTrimmed.substr(0, 1));
        return true;
    }
    if (strTrimmed.size() != 4 || !IsValidHandText(strTrimmed))
        return false;
    const std::string_view strFirst = strTrimmed.substr(0, 2);
    const std::string_view strSecond = strTrimmed.substr(2, 2);
    // The first card serves as a known list for the second, which catches the same card twice.
    if (!IsKnownCardText(strSecond, strKnown) && !IsKnownCardText(strSecond, strFirst))
        return false;
    // Keeps what is still usable: "AhAh" becomes "AhA" when Ah is otherwise free, and "A" when it
    // is known too.
    strGuarded = std::string(strTrimmed.substr(0, IsKnownCardText(strFirst, strKnown) ? 1 : 3));
    return true;
}

std::string NormalizeRangeText(std::string_view strText, CHandRangeBase& range, int nDecimals,
                               const RankingChoice& ranking)
{
    // The caller's range object takes on the parsed text and keeps it after the call.
    range.SetText(std::string(strText), ranking);
    return range.GetText(0, nDecimals);
}

std::string CombineRangeTexts(std::string_view strCurrent, std::string_view strText, bool bRemove,
                              const std::string& strKeyword, int nDecimals, const RankingChoice& ranking)
{
    CHandRangeBase range(strKeyword);
    range.SetText(std::string(strCurrent), ranking);
    // Removing reads no rankings: the classes of the tokens are taken out instead.
    const std::string strHands = ResolvePercentageTokens(std::string(strText), ranking, strKeyword);
    // Percentage tokens are already resolved into hands at this point, so adding needs no rankings
    // either.
    if (bRemove)
        range.RemoveText(strHands);
    else
        range.AddText(strHands, kNoRankings);
    return range.GetText(0, nDecimals);
}

std::string GetStoredRangeItemText(std::string_view strRecord)
{
    const auto nFirst = strRecord.find(s_strDegree);
    if (nFirst == std::string_view::npos)
        return {};
    const std::string_view strRest = strRecord.substr(nFirst + s_strDegree.size());
    // Returns what lies between the first two signs: "x°AA,KK°y" gives "AA,KK". Without a second
    // sign find returns npos and the whole rest is taken.
    return std::string(strRest.substr(0, strRest.find(s_strDegree)));
}

ReceivedRangeText ParseReceivedRangeText(std::string_view strText)
{
    ReceivedRangeText received;
    std::string strRange(strText);
    // The dollar part is cut off first, so the grouped text does not contain the index.
    // "AA,KK°x$12" gives index 12, grouped text "AA,KK°x" and text "AA,KK"; a part that is missing
    // leaves its field at the default.
    const auto nDollar = strRange.find('$');
    if (nDollar != std::string::npos) {
        received.m_nStoredIndex = LeadingIntC(strRange.substr(nDollar + 1));
        strRange.resize(nDollar);
    }
    const auto nDegree = strRange.find(s_strDegree);
    if (nDegree != std::string::npos) {
        received.m_strGrouped = strRange;
        strRange.resize(nDegree);
    }
    received.m_strText = strRange;
    return received;
}

bool IsSnakeWord(int nRow, std::string_view strText)
{
    // Case is ignored but blanks are not trimmed, so " snake" does not match.
    return nRow == 3 && Upper(strText) == "SNAKE";
}
