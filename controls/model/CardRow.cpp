/*
 * Reads card texts into row slots and computes picture positions, both for the row on the screen
 * and within the strip the pictures are cut from. The parser pairs up characters that are not
 * blanks and passes each pair to ParseCardText.
 */
#include "controls/model/CardRow.h"

#include "common/CardText.h"

#include <string>

CardRowSlots ParseCardRowText(std::string_view strText)
{
    CardRowSlots aSlots{};
    std::string strPending;
    int nCharsPending = 0;
    int nSlot = 0;
    size_t nPos = 0;
    while (nPos < strText.size() && nSlot < CARD_ROW_SLOTS) {
        size_t nEnd = nPos + 1;
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so nEnd stops at the next
        // character's first byte.
        while (nEnd < strText.size() && (static_cast<unsigned char>(strText[nEnd]) & 0xC0) == 0x80)
            ++nEnd;
        const std::string_view strChar = strText.substr(nPos, nEnd - nPos);
        nPos = nEnd;
        if (strChar == " ")
            continue;
        // A character of more than one byte never reads; a stand-in byte keeps the pair two long.
        strPending += strChar.size() == 1 ? strChar.front() : '?';
        if (++nCharsPending < 2)
            continue;
        CardRowSlot& slot = aSlots[nSlot++];
        ParseCardText(strPending, slot.m_nRank, slot.m_nSuit);
        strPending.clear();
        nCharsPending = 0;
    }
    return aSlots;
}

CardRowGeometry GetCardRowGeometry(int nDpi)
{
    CardRowGeometry geometry;
    if (nDpi <= 0 || nDpi == 96)
        return geometry;
    // At 144 dpi this gives 30 x 40 pixels (40.5 cut down) and a pitch of 32.
    geometry.m_nWidth = nDpi * 20 / 96;
    geometry.m_nHeight = nDpi * 27 / 96;
    geometry.m_nPitch = geometry.m_nWidth + 2;
    return geometry;
}

int GetCardStripX(int nSuit, bool bGreyed)
{
    return 1 + 21 * nSuit + (bGreyed ? 168 : 0);
}

int GetCardStripY(int nRank)
{
    // Ranks run upwards in the strip: the two (12) is at y = 1, the ace at 337.
    return 337 - 28 * nRank;
}
