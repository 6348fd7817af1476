// The texts of a parsed hand: position names, the streets' actions as lists and codes, card texts.
#include "sharedobjects/model/HandHistoryParser.h"

namespace {
constexpr int kPositions = 10;
const char* const s_aSeatNames10Max[kPositions] = {"BB",  "SB",  "BU",    "CO",    "MP3",
                                                   "MP2", "MP1", "UTG+2", "UTG+1", "UTG"};
const char* const s_aSeatNames6Max[kPositions] = {"BB", "SB", "BU", "CO", "MP", "EP", "", "", "", ""};

void ReplaceAll(std::string& strText, const std::string& strFrom, const std::string& strTo)
{
    for (size_t nPos = strText.find(strFrom); nPos != std::string::npos;
         nPos = strText.find(strFrom, nPos + strTo.size()))
        strText.replace(nPos, strFrom.size(), strTo);
}
} // namespace

// ---- HandHistoryStreet ----

const HandHistoryAction& HandHistoryStreet::GetEntry(int i) const
{
    static const HandHistoryAction s_empty;
    return i >= 0 && i < static_cast<int>(m_aEntries.size()) ? m_aEntries[static_cast<size_t>(i)] : s_empty;
}

void HandHistoryStreet::Clear()
{
    m_nCount = 0;
    m_aEntries.clear();
}

std::string HandHistoryStreet::GetKindText(int nKind)
{
    switch (nKind) {
    case KIND_NO_SHOW:
        return "does not show";
    case KIND_FOLD:
        return "folds";
    case KIND_BET:
        return "bets";
    case KIND_CHECK:
        return "checks";
    case KIND_CALL:
        return "calls";
    case KIND_RAISE:
        return "raises";
    case KIND_ANTE:
        return "posts the ante";
    default:
        return std::string();
    }
}

std::string CHandHistoryParser::GetPositionName(int nNumber, bool bSixSeats)
{
    if (nNumber < 0 || nNumber >= kPositions)
        return std::string();
    return (bSixSeats ? s_aSeatNames6Max : s_aSeatNames10Max)[nNumber];
}

std::string CHandHistoryParser::GetPreflopPositions() const
{
    std::string strPositions;
    const HandHistoryStreet& preflop = m_aStreets[1];
    for (int i = 0; i < preflop.m_nCount; ++i) {
        if (!strPositions.empty())
            strPositions += "|";
        strPositions += preflop.m_aEntries[static_cast<size_t>(i)].strPositionName;
    }
    return strPositions;
}

std::string CHandHistoryParser::GetActionDetails(int nStreet) const
{
    const HandHistoryStreet* pStreet = GetActionList(nStreet);
    std::string strDetails;
    for (int i = 0; pStreet && i < pStreet->m_nCount; ++i) {
        const HandHistoryAction& action = pStreet->m_aEntries[static_cast<size_t>(i)];
        strDetails += action.strPositionName + "," + action.strPlayer + "," +
                      HandHistoryStreet::GetKindText(action.nKind) + "," + action.strAmount + "|";
    }
    return strDetails;
}

std::string CHandHistoryParser::GetActionCodes(int nStreet) const
{
    const HandHistoryStreet* pStreet = GetActionList(nStreet);
    std::string strWords;
    for (int i = 0; pStreet && i < pStreet->m_nCount; ++i)
        strWords += HandHistoryStreet::GetKindText(pStreet->m_aEntries[static_cast<size_t>(i)].nKind) + ",";
    return AbbreviateActions(strWords);
}

std::string CHandHistoryParser::AbbreviateActions(const std::string& strWords)
{
    std::string strCodes;
    size_t nStart = 0;
    bool bFirst = true;
    while (nStart < strWords.size()) {
        size_t nComma = strWords.find(',', nStart);
        if (nComma == std::string::npos)
            nComma = strWords.size();
        std::string strPiece = strWords.substr(nStart, nComma - nStart);
        strPiece.erase(strPiece.find_last_not_of(" \t\r\n\f\v") + 1);
        // A run of commas is one separator; an empty piece at the very start ends the list.
        if (nComma == nStart) {
            if (bFirst)
                break;
            nStart = nComma + 1;
            continue;
        }
        bFirst = false;
        const char* pszCode = strPiece == "folds"    ? "f"
                              : strPiece == "bets"   ? "b"
                              : strPiece == "checks" ? "x"
                              : strPiece == "calls"  ? "c"
                              : strPiece == "raises" ? "r"
                                                     : "-";
        if (!strCodes.empty())
            strCodes += "/";
        strCodes += pszCode;
        nStart = nComma + 1;
    }
    return strCodes;
}

void CHandHistoryParser::NormalizeCardText(std::string& strCards)
{
    std::erase(strCards, ' ');
    ReplaceAll(strCards, "Karo", "d");
    ReplaceAll(strCards, "Herz", "h");
    ReplaceAll(strCards, "Pik", "s");
    ReplaceAll(strCards, "Kreuz", "c");
    ReplaceAll(strCards, "10", "T");
    std::erase(strCards, ',');
}
