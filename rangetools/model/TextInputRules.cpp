/*
 * Checks and rewrites what is typed into the text dialogs, and keeps a window within the right and
 * bottom screen edges. Board text is handled line by line: ForEachLine splits it, and
 * IsValidBoardLine judges each line that is not blank. Ranking text is read token by token into a
 * result that carries either the stored form or the first fault, which FormatRankingTextMessage
 * then words for the user. The functions share no state, so each works on its arguments alone.
 */
#include "rangetools/model/TextInputRules.h"

#include "common/CardText.h"
#include "common/StringTokenizer.h"
#include "core/cards/RangeEncoding.h"

#include <set>
#include <utility>

namespace {
// Card code 0-51 of two characters in any case, -1 when they form no card.
int CardIndex(char cRank, char cSuit)
{
    const int nRank = ParseRankChar(cRank);
    const int nSuit = ParseSuitChar(cSuit);
    return nRank < 0 || nSuit < 0 ? -1 : RangeCardIndex(nRank, nSuit);
}

std::string_view Trim(std::string_view str, std::string_view strBlanks)
{
    const size_t nFirst = str.find_first_not_of(strBlanks);
    if (nFirst == std::string_view::npos)
        return {};
    const size_t nLast = str.find_last_not_of(strBlanks);
    return str.substr(nFirst, nLast - nFirst + 1);
}

// Splits at "\r" and "\n"; a "\r\n" pair ends one line.
template <typename Visit> void ForEachLine(std::string_view strText, Visit visit)
{
    size_t nStart = 0;
    // The "<=" lets an empty text give one empty line, and a text that ends in a break give a last
    // empty one.
    while (nStart <= strText.size()) {
        size_t nEnd = strText.find_first_of("\r\n", nStart);
        if (nEnd == std::string_view::npos)
            nEnd = strText.size();
        // A visitor that returns false ends the walk early.
        if (!visit(strText.substr(nStart, nEnd - nStart)))
            return;
        if (nEnd == strText.size())
            return;
        // Skips two characters only for "\r\n"; "\n\r" counts as two breaks with an empty line
        // between them.
        nStart =
            nEnd + (strText[nEnd] == '\r' && nEnd + 1 < strText.size() && strText[nEnd + 1] == '\n' ? 2 : 1);
    }
}
} // namespace

std::string NormalizeBoardsText(std::string_view strText)
{
    std::string strResult;
    strResult.reserve(strText.size());
    for (const char c : strText)
        if (c != ' ' && c != ',')
            strResult += c;
    return strResult;
}

std::string UpperCaseRankLetters(std::string_view strText)
{
    std::string strResult(strText);
    for (char& c : strResult)
        if (c == 'a' || c == 'k' || c == 'q' || c == 'j' || c == 't')
            c = static_cast<char>(c - 'a' + 'A');
    return strResult;
}

bool IsValidBoardLine(std::string_view strLine)
{
    const size_t nSlash = strLine.find('/');
    // Without a "/" nSlash is npos, and substr then takes the whole line as the board.
    const std::string_view strBoard = strLine.substr(0, nSlash);
    const std::string_view strDead =
        nSlash == std::string_view::npos ? std::string_view() : strLine.substr(nSlash + 1);
    if (strBoard.size() < 6 || strBoard.size() % 2 != 0 || strDead.size() % 2 != 0)
        return false;
    std::set<int> aCards;
    // One set serves both parts, so a dead card that repeats a board card fails too: "AhKd2c/Ah"
    // is refused at its fourth card.
    for (const std::string_view strPart : {strBoard, strDead}) {
        for (size_t i = 0; i + 1 < strPart.size(); i += 2) {
            const int nCard = CardIndex(strPart[i], strPart[i + 1]);
            if (nCard < 0 || !aCards.insert(nCard).second)
                return false;
        }
    }
    return true;
}

bool ValidateBoardsText(std::string_view strText)
{
    bool bValid = true;
    ForEachLine(strText, [&](std::string_view strLine) {
        // Only the ends are trimmed; blanks and commas inside a line are left for
        // NormalizeBoardsText to remove.
        strLine = Trim(strLine, " \t");
        if (!strLine.empty() && !IsValidBoardLine(strLine))
            bValid = false;
        return bValid;
    });
    return bValid;
}

std::string GetBoardsOutputText(std::string_view strText)
{
    const std::string strNormal = NormalizeBoardsText(strText);
    std::string strResult;
    bool bFirst = true;
    ForEachLine(strNormal, [&](std::string_view strLine) {
        // The flag, rather than a test for an empty result, keeps a leading empty line: "\nAhKd2c"
        // becomes "\r\nAhKd2c".
        if (!bFirst)
            strResult += "\r\n";
        bFirst = false;
        strResult += strLine;
        return true;
    });
    return strResult;
}

RankingTextResult ParseRankingText(std::string_view strText)
{
    RankingTextResult result;
    CStringTokenizer tokenizer(',');
    tokenizer.SetText(strText);
    // The key is the lower rank, the higher rank and the suited flag, so "KAs" repeats "AKs" while
    // "AKo" is a class of its own.
    std::set<std::pair<std::pair<int, int>, bool>> aClasses;
    std::string strStored;
    for (std::string strRaw = tokenizer.NextToken(); !strRaw.empty(); strRaw = tokenizer.NextToken()) {
        const std::string strToken(Trim(strRaw, " \t\r\n"));
        // Count and token are set before the checks, so a fault reports the token that caused it
        // and includes it in the count.
        ++result.nCount;
        result.strToken = strToken;
        const int r1 = strToken.size() >= 2 ? ParseCardRankChar(strToken[0]) : -1;
        const int r2 = strToken.size() >= 2 ? ParseCardRankChar(strToken[1]) : -1;
        bool bSuited = false;
        if (strToken.size() == 2) {
            if (r1 < 0 || r2 < 0)
                result.nError = ERankingTextError::InvalidCard;
            else if (r1 != r2)
                result.nError = ERankingTextError::MissingSuit;
            else
                strStored += strToken + "o";
        } else if (strToken.size() == 3) {
            // A three-character pair must end in "p": "AAp" passes, while "AAo" is an invalid
            // pocket pair although "AA" is stored in that form.
            const char c = strToken[2];
            if (r1 < 0 || r2 < 0)
                result.nError = ERankingTextError::InvalidCard;
            else if (r1 == r2 && c != 'p')
                result.nError = ERankingTextError::InvalidPocketPair;
            else if (r1 != r2 && c != 'o' && c != 's')
                result.nError = ERankingTextError::InvalidSuit;
            else
                strStored += strToken;
            // Pairs count as not suited, which gives "AA" and "AAp" the same key, so the second
            // one is a duplicate.
            bSuited = r1 != r2 && c == 's';
        } else {
            result.nError = ERankingTextError::InvalidHand;
        }
        // The class is entered only when no fault was found, so the ranks in the key are never -1.
        if (result.nError == ERankingTextError::None &&
            !aClasses.insert({{std::min(r1, r2), std::max(r1, r2)}, bSuited}).second)
            result.nError = ERankingTextError::DuplicateHand;
        if (result.nError != ERankingTextError::None)
            return result;
    }
    result.strToken.clear();
    // Repeats are already refused, so 169 tokens mean that the 13 pairs, 78 suited and 78 offsuit
    // classes each occur once.
    if (result.nCount != kRankingClassCount) {
        result.nError = ERankingTextError::WrongCount;
        return result;
    }
    // The stored text is handed over only here; a result with a fault leaves strStored empty.
    result.strStored = std::move(strStored);
    return result;
}

namespace {
const char* RankingTextFormat(ERankingTextError nError)
{
    switch (nError) {
    case ERankingTextError::None:
        return "";
    case ERankingTextError::InvalidCard:
        return "Invalid card '%s'";
    case ERankingTextError::MissingSuit:
        return "Missing suit '%s'";
    case ERankingTextError::InvalidPocketPair:
        return "Invalid pocket pair '%s'";
    case ERankingTextError::InvalidSuit:
        return "Invalid suit '%s'";
    case ERankingTextError::InvalidHand:
        return "Invalid hand '%s'";
    case ERankingTextError::DuplicateHand:
        return "Duplicate hand '%s'";
    case ERankingTextError::WrongCount:
        return "Invalid hand ranking. A hand ranking must contain 169 combos.\r\nThis hand ranking contains "
               "%0d combos";
    }
    return "";
}

} // namespace

std::string FormatRankingTextMessage(ERankingTextError nError, std::string_view strToken, int nCount)
{
    std::string strText = RankingTextFormat(nError);
    // The token is put in by replacement, not by a format call, so a "%" typed by the user stays
    // plain text.
    if (const size_t nAt = strText.find("%s"); nAt != std::string::npos)
        strText.replace(nAt, 2, strToken);
    else if (const size_t nCountAt = strText.find("%0d"); nCountAt != std::string::npos)
        strText.replace(nCountAt, 3, std::to_string(nCount));
    return strText;
}

std::string SpaceAfterCommas(std::string_view strText)
{
    std::string strResult;
    strResult.reserve(strText.size() + strText.size() / 4);
    for (size_t i = 0; i < strText.size(); ++i) {
        strResult += strText[i];
        if (strText[i] == ',') {
            strResult += ' ';
            // Swallows one blank after the comma, since one was just added: "a,b, c" becomes "a,
            // b, c", and a second pass changes nothing.
            if (i + 1 < strText.size() && strText[i + 1] == ' ')
                ++i;
        }
    }
    return strResult;
}

void ClampToVirtualScreen(int& nX, int& nY, int nWidth, int nHeight, const EdgeRect& rcVirtualScreen)
{
    if (nX + nWidth > rcVirtualScreen.nRight)
        nX = rcVirtualScreen.nRight - 1 - nWidth + 1;
    if (nY + nHeight > rcVirtualScreen.nBottom)
        nY = rcVirtualScreen.nBottom - 1 - nHeight + 1;
}
