/*
 * Turns one parsed hand into the texts of a list row and the HTML of a cell's tooltip. Row texts
 * are taken over as plain text, while tooltips go through ActionLines for the betting columns and
 * HtmlLines for the hand text and winner lines. Both helpers escape the hand's text and add their
 * own tags outside it, so names with "<" or "&" show literally. Nothing is stored between calls.
 */
#include "app/model/HandHistoryListTexts.h"

#include "common/Formatting.h"
#include "sharedobjects/model/HandHistoryParserPool.h"

#include <cstdio>

namespace {
// Trailing blanks are dropped first, so "folds " still matches; case counts. The caller must close
// the tag.
std::string ActionFontTag(const std::string& strWord)
{
    std::string strTrimmed = strWord;
    while (!strTrimmed.empty() && (strTrimmed.back() == ' ' || strTrimmed.back() == '\t'))
        strTrimmed.pop_back();
    if (strTrimmed == "folds")
        return "<font color=gray>";
    if (strTrimmed == "bets" || strTrimmed == "raises")
        return "<font color=red>";
    return "<font color=black>";
}

// The details "position,player,word,amount|..." as one line per action.
std::string ActionLines(const std::string& strDetails)
{
    std::string strHtml;
    size_t nStart = 0;
    while (nStart < strDetails.size()) {
        size_t nBar = strDetails.find('|', nStart);
        if (nBar == std::string::npos)
            nBar = strDetails.size();
        const std::string strPiece = strDetails.substr(nStart, nBar - nStart);
        nStart = nBar + 1;
        // A doubled bar yields an empty piece, which gets no line.
        if (strPiece.empty())
            continue;
        std::string astrFields[4];
        size_t nField = 0;
        size_t nPos = 0;
        // Only the first three commas split, so "SB,Al,bets,1,200" keeps "1,200" as its amount.
        for (; nField < 3; ++nField) {
            const size_t nComma = strPiece.find(',', nPos);
            if (nComma == std::string::npos)
                break;
            astrFields[nField] = strPiece.substr(nPos, nComma - nPos);
            nPos = nComma + 1;
        }
        // The rest goes into the field where the search stopped: "BB,Al,checks" stops at field 2
        // and leaves the amount empty.
        astrFields[nField] = strPiece.substr(std::min(nPos, strPiece.size()));
        strHtml += ActionFontTag(astrFields[2]) + EscapeHtml(astrFields[0]) + ": " +
                   EscapeHtml(astrFields[1]) + " " + EscapeHtml(astrFields[2]) + " " +
                   EscapeHtml(astrFields[3]) + "</font><br>";
    }
    return strHtml;
}

// The text escaped, one line of HTML per line.
std::string HtmlLines(const std::string& strText)
{
    std::string strLines;
    // Escaping comes first, or the added "<br>" would be escaped too.
    for (char c : EscapeHtml(strText)) {
        if (c == '\n')
            strLines += "<br>";
        else if (c != '\r')
            strLines += c;
    }
    return strLines;
}
} // namespace

std::vector<std::string> MakeHandHistoryRowTexts(const CHandHistoryParser& hand)
{
    char szBlinds[80];
    std::snprintf(szBlinds, sizeof szBlinds, "%0.2lf/%0.2lf", hand.GetSmallBlind(), hand.GetBigBlind());
    return {hand.GetHandNumber(),
            hand.GetDate(),
            szBlinds,
            hand.GetHoleCards(),
            std::to_string(hand.GetSeatCount()),
            hand.GetHeroPosition(),
            hand.GetPreflopActionCodes(),
            hand.GetFlopText(),
            hand.GetFlopActionCodes(),
            hand.GetTurnText(),
            hand.GetTurnActionCodes(),
            hand.GetRiverText(),
            hand.GetRiverActionCodes(),
            hand.GetWinner()};
}

std::string MakeHandHistoryCellTooltip(const CHandHistoryParser& hand, int nColumn)
{
    switch (nColumn) {
    case CHandHistoryParserPool::COLUMN_HAND:
        return HtmlLines(hand.GetText());
    case CHandHistoryParserPool::COLUMN_PREFLOP_ACTION:
    case CHandHistoryParserPool::COLUMN_FLOP_ACTION:
    case CHandHistoryParserPool::COLUMN_TURN_ACTION:
    case CHandHistoryParserPool::COLUMN_RIVER_ACTION:
        // Card columns lie between the action columns, hence the halving: column 10 gives 1 + (10
        // - 6) / 2 = 3, the turn.
        return ActionLines(
            hand.GetActionDetails(1 + (nColumn - CHandHistoryParserPool::COLUMN_PREFLOP_ACTION) / 2));
    case CHandHistoryParserPool::COLUMN_WINNER:
        return HtmlLines(hand.GetWinnerLine()); // a split pot has a line per winner
    default:
        return std::string();
    }
}
