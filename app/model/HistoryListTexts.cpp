/*
 * Formats a calculation-history entry as list texts and turns a cell's text back into an HTML
 * tooltip. The two share a notation: the "/0" that the row texts append to an inactive slot is cut
 * off again for the tooltip.
 */
#include "app/model/HistoryListTexts.h"

#include "common/CardText.h"
#include "common/Formatting.h"

std::vector<std::string> MakeHistoryRowTexts(const CHistoryPoolEntry& entry)
{
    std::vector<std::string> aTexts;
    aTexts.push_back(std::to_string(entry.m_tTime));
    std::string strBoard = entry.m_strFlop + entry.m_strTurn + entry.m_strRiver;
    if (!entry.m_strDead.empty())
        strBoard += "|" + entry.m_strDead;
    strBoard += "/";
    for (int bBox : {entry.m_bFlop, entry.m_bTurn, entry.m_bRiver, entry.m_bDead})
        strBoard += bBox ? "1" : "0";
    aTexts.push_back(strBoard);
    for (int k = 0; k < CHistoryPoolEntry::kSlots; ++k) {
        std::string strSlot;
        // An empty slot still adds a text, so later slots keep their column.
        if (!entry.m_strRange[k].empty()) {
            strSlot = GetPositionName(entry.m_nRow[k]) + ": " + entry.m_strRange[k];
            if (!entry.m_bActive[k])
                strSlot += "/0";
        }
        aTexts.push_back(strSlot);
    }
    return aTexts;
}

std::string MakeHistoryCellTooltip(const std::string& strCellText)
{
    // Lengths in characters, as the user sees the text.
    size_t nCharacters = 0;
    // UTF-8 continuation bytes (10xxxxxx) are not counted: "AK°" has four bytes but three
    // characters.
    for (unsigned char c : strCellText)
        nCharacters += (c & 0xC0) != 0x80 ? 1 : 0;
    if (nCharacters <= 4)
        return std::string();
    std::string strText = strCellText.substr(0, strCellText.find("\xC2\xB0"));
    std::string strSpaced;
    for (char c : strText) {
        strSpaced += c;
        if (c == ',')
            strSpaced += ' ';
    }
    strText = EscapeHtml(strSpaced.substr(0, strSpaced.find("/0")));
    // Tags go in after escaping, otherwise they would show as text.
    WrapLabelsInTags(strText, "<b>", "</b>");
    return strText;
}
