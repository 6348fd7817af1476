/*
 * Decodes the degree-sign mark-up of combo box items into a kind, a text and the data that kind
 * needs, and supplies the icon, cursor and size figures for drawing the box. ParseComboItem first
 * strips the marks step by step and then, once the kind is final, reads the cards, the label or
 * the indent from the remaining text. ParseComboGroupItem treats the same sign as a field
 * separator instead, so the caller must know which form an item has.
 */
#include "controls/model/ComboItemMarkup.h"

#include "common/CardText.h"
#include "platform/base/NumberText.h"

#include <algorithm>

namespace {

std::string MarkRun(int nCount)
{
    std::string strRun;
    for (int i = 0; i < nCount; ++i)
        strRun += COMBO_MARK;
    return strRun;
}

// Removes the last nCount code points of a UTF-8 text.
void DropLastCharacters(std::string& strText, int nCount)
{
    for (int i = 0; i < nCount && !strText.empty(); ++i) {
        // Steps back over continuation bytes to the character's first byte, so a degree sign loses
        // both of its bytes and no broken UTF-8 remains.
        size_t nPos = strText.size() - 1;
        while (nPos > 0 && (static_cast<unsigned char>(strText[nPos]) & 0xC0) == 0x80)
            --nPos;
        strText.erase(nPos);
    }
}

// The first nCount code points of a UTF-8 text, each as its own string.
std::vector<std::string> FirstCharacters(std::string_view strText, size_t nCount)
{
    std::vector<std::string> aChars;
    size_t nPos = 0;
    while (nPos < strText.size() && aChars.size() < nCount) {
        size_t nEnd = nPos + 1;
        while (nEnd < strText.size() && (static_cast<unsigned char>(strText[nEnd]) & 0xC0) == 0x80)
            ++nEnd;
        aChars.emplace_back(strText.substr(nPos, nEnd - nPos));
        nPos = nEnd;
    }
    return aChars;
}

// Keeps the part before a run of nCount marks; true when the text holds one.
bool CutBeforeRun(std::string& strText, int nCount, std::string* pAfter = nullptr)
{
    const std::string strRun = MarkRun(nCount);
    const size_t nPos = strText.find(strRun);
    if (nPos == std::string::npos)
        return false;
    // The part after the run must be copied before the erase below removes it.
    if (pAfter)
        *pAfter = strText.substr(nPos + strRun.size());
    strText.erase(nPos);
    return true;
}

void ReadThreeCards(ComboItem& item)
{
    // Blanks count as characters here, so the cards must be written without gaps, as in "AhKd7c".
    // A shorter text fills fewer cards: four characters give two, and the third stays at
    // COMBO_NO_CARD.
    const std::vector<std::string> aChars = FirstCharacters(item.m_strText, 6);
    for (size_t j = 0; j < 3 && 2 * j + 1 < aChars.size(); ++j) {
        int nRank = COMBO_NO_CARD;
        int nSuit = COMBO_NO_CARD;
        ParseCardText(aChars[2 * j] + aChars[2 * j + 1], nRank, nSuit);
        // Stored only as a pair, so a card with just one readable half leaves both indexes at
        // COMBO_NO_CARD.
        if (nRank >= 0 && nSuit >= 0) {
            item.m_aRank[j] = nRank;
            item.m_aSuit[j] = nSuit;
        }
    }
}

void SplitLabelAndValue(ComboItem& item)
{
    const size_t nColon = item.m_strText.find(':');
    item.m_bHasColon = nColon != std::string::npos;
    if (!item.m_bHasColon)
        return;
    // Splits at the first colon and keeps the blank after it: "Pot: 12" gives "Pot:" and " 12".
    item.m_strLabel = item.m_strText.substr(0, nColon + 1);
    item.m_strValue = item.m_strText.substr(nColon + 1);
}

} // namespace

ComboItem ParseComboItem(std::string_view strItem)
{
    ComboItem item;
    std::string strText(strItem);
    // Longer runs must be tested first, since a run of seven also contains one of six, five and so
    // on. Each match removes its marks, so the shorter tests below do not find them again.
    if (CutBeforeRun(strText, 7))
        item.m_nKind = COMBO_ITEM_LABEL_VALUE;
    if (CutBeforeRun(strText, 6))
        item.m_nKind = COMBO_ITEM_THREE_CARDS;
    if (CutBeforeRun(strText, 5))
        item.m_nKind = COMBO_ITEM_PLAIN;
    std::string strAfter;
    if (CutBeforeRun(strText, 4, &strAfter)) {
        item.m_nKind = COMBO_ITEM_SWATCH;
        // The mask keeps the three colour bytes: "Red°°°°255" gives 0x0000FF, which is red because
        // a COLORREF holds red in its low byte.
        item.m_crSwatch = static_cast<COLORREF>(LeadingIntC(strAfter)) & 0xFFFFFF;
    }
    // Only the presence of the run is tested, but the cut is made at the end of the text, so these
    // marks belong at the very end: "Sub°°°" becomes "Sub" and the next two tests find nothing.
    if (strText.find(MarkRun(3)) != std::string::npos) {
        item.m_nKind = COMBO_ITEM_SUB_ENTRY;
        DropLastCharacters(strText, 3);
    }
    if (strText.find(MarkRun(2)) != std::string::npos) {
        item.m_nKind = COMBO_ITEM_HEADING;
        DropLastCharacters(strText, 2);
    }
    if (strText.find(COMBO_MARK) != std::string::npos) {
        item.m_nKind = COMBO_ITEM_USER_DEFINED;
        DropLastCharacters(strText, 1);
    }
    item.m_strText = strText;
    switch (item.m_nKind) {
    case COMBO_ITEM_SWATCH: {
        const size_t nFirst = item.m_strText.find_first_not_of(' ');
        // A text of blanks alone counts wholly as indent and is left empty; "  Red" gives indent 2
        // and "Red".
        item.m_nIndent = static_cast<int>(nFirst == std::string::npos ? item.m_strText.size() : nFirst);
        item.m_strText.erase(0, static_cast<size_t>(item.m_nIndent));
        break;
    }
    case COMBO_ITEM_THREE_CARDS:
        ReadThreeCards(item);
        break;
    case COMBO_ITEM_LABEL_VALUE:
        SplitLabelAndValue(item);
        break;
    default:
        break;
    }
    return item;
}

ComboGroupItem ParseComboGroupItem(std::string_view strItem)
{
    ComboGroupItem item;
    std::string aFields[4];
    size_t nField = 0;
    size_t nPos = 0;
    // Stops after three marks, so a further degree sign stays in the last field. "A°B°2°255" gives
    // label A, text B, depth 2 and colour 255.
    while (nField < 3) {
        const size_t nMark = strItem.find(COMBO_MARK, nPos);
        if (nMark == std::string_view::npos)
            break;
        aFields[nField++] = std::string(strItem.substr(nPos, nMark - nPos));
        nPos = nMark + COMBO_MARK.size();
    }
    // The rest goes to the field reached so far: with no mark the whole text is the label. After a
    // final mark nPos equals the size, which substr accepts and answers with an empty field.
    aFields[nField] = std::string(strItem.substr(std::min(nPos, strItem.size())));
    item.m_strLabel = aFields[0];
    item.m_strText = aFields[1];
    item.m_nDepth = std::clamp(LeadingIntC(aFields[2]), 0, COMBO_MAX_DEPTH);
    item.m_crColor = static_cast<COLORREF>(LeadingIntC(aFields[3])) & 0xFFFFFF;
    return item;
}

std::string GetComboItemDataSuffix(std::intptr_t nItemData)
{
    if (nItemData == 1)
        return "(equity offsets)";
    if (nItemData == 2)
        return "(percentage of equity realization)";
    return "";
}

int GetComboItemIcon(ComboItemKind nKind, bool bDisabled)
{
    switch (nKind) {
    case COMBO_ITEM_ORDINARY:
        return bDisabled ? 2 : 1;
    case COMBO_ITEM_USER_DEFINED:
        return bDisabled ? 2 : 0;
    case COMBO_ITEM_HEADING:
        return bDisabled ? 5 : 3;
    case COMBO_ITEM_SUB_ENTRY:
        return bDisabled ? 2 : 4;
    default:
        return -1;
    }
}

int GetCopyCursorId(bool bCopyCursor, bool bCtrl, bool bShift)
{
    if (!bCopyCursor || (!bCtrl && !bShift))
        return 0;
    return bCtrl && bShift ? 1012 : 1011;
}

int GetVisibleItemsHeight(int nItems, int nItemHeight, int nClientHeight)
{
    return nItems * nItemHeight + nClientHeight + 2;
}

int GetDroppedListWidth(const std::vector<int>& aTextWidths, int nAverageCharWidth, int nScrollBarWidth,
                        int nEdgeWidth)
{
    // max_element returns the end iterator for an empty list, which must not be dereferenced.
    if (aTextWidths.empty())
        return 0;
    const int nWidest = *std::max_element(aTextWidths.begin(), aTextWidths.end()) + nAverageCharWidth;
    // Text widths 80 and 120, average character 7, scroll bar 17 and edge 2 give 127 + 17 + 4 + 18
    // = 166.
    return nWidest + nScrollBarWidth + 2 * nEdgeWidth + 18;
}
