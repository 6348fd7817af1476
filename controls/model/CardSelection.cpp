/*
 * Keeps the chosen and the disabled cards of a selection dialog as two flag arrays that share one
 * index, and derives the button states and the result from them. The caller sets the count and the
 * options, preselects and disables cards, then feeds clicks and reads the result with GetResult.
 * Two free functions turn that result into text and place the dialog on the screen.
 */
#include "controls/model/CardSelection.h"

#include "common/CardText.h"
#include "core/range/HandRangeBase.h"

#include <algorithm>

void CCardSelection::Preselect(const int* pRanks, const int* pSuits, int nCount)
{
    for (int i = 0; i < nCount; ++i)
        if (IsCard(pRanks[i], pSuits[i]))
            m_bSelected[Index(pRanks[i], pSuits[i])] = true;
}

void CCardSelection::Disable(const int* pRanks, const int* pSuits, int nCount)
{
    for (int i = 0; i < nCount; ++i) {
        // A negative pair ends the list here, while Preselect merely skips it: (0, 0), (-1, -1),
        // (5, 1) disables only the first card.
        if (pRanks[i] < 0 || pSuits[i] < 0)
            break;
        if (IsCard(pRanks[i], pSuits[i]))
            m_bDisabled[Index(pRanks[i], pSuits[i])] = true;
    }
}

bool CCardSelection::Click(int nRank, int nSuit)
{
    if (!IsCard(nRank, nSuit) || IsDisabled(nRank, nSuit))
        return false;
    const int nClicked = Index(nRank, nSuit);
    int nRemembered = -1;
    // A single choice is replaced rather than refused: clearing first makes room for the clicked
    // card. nRemembered keeps the old card, because after the clearing a click on it looks like a
    // click on a new one.
    if (m_nCardsToSelect == 1) {
        for (int i = 0; i < CARD_SELECT_SLOTS; ++i)
            if (m_bSelected[i])
                nRemembered = i;
        m_bSelected.fill(false);
    }
    // The first click on a full preselection starts the choice afresh.
    if (CountSelected() == m_nCardsToSelect && !m_bUserClicked && !m_bSelected[nClicked])
        m_bSelected.fill(false);
    if (m_bSelected[nClicked]) {
        m_bSelected[nClicked] = false;
    } else {
        if (CountSelected() < m_nCardsToSelect)
            m_bSelected[nClicked] = true;
        // The old card was chosen again just above, so it is cleared here to make the click a
        // toggle. Without m_bAllowNone it stays chosen.
        if (m_bAllowNone && nClicked == nRemembered)
            m_bSelected[nClicked] = false;
    }
    // Set even when the choice was full and the click changed nothing. From then on, with more
    // than one card wanted, a chosen card must be cleared before another can be added.
    m_bUserClicked = true;
    return true;
}

bool CCardSelection::IsSelected(int nRank, int nSuit) const
{
    return IsCard(nRank, nSuit) && m_bSelected[Index(nRank, nSuit)];
}

bool CCardSelection::IsDisabled(int nRank, int nSuit) const
{
    return IsCard(nRank, nSuit) && m_bDisabled[Index(nRank, nSuit)];
}

int CCardSelection::CountSelected() const
{
    return static_cast<int>(std::count(m_bSelected.begin(), m_bSelected.end(), true));
}

bool CCardSelection::IsOkEnabled() const
{
    const int n = CountSelected();
    if (m_bAllowAny)
        return true;
    if (m_bAllowNone)
        return n == 0 || n == m_nCardsToSelect;
    return n == m_nCardsToSelect || (m_nCardsToSelect == CARD_SELECT_ANY && n >= 1);
}

bool CCardSelection::IsNextEnabled() const
{
    return CountSelected() == m_nCardsToSelect;
}

void CCardSelection::GetResult(int* pRanks, int* pSuits, int nSlots) const
{
    std::fill(pRanks, pRanks + nSlots, -1);
    std::fill(pSuits, pSuits + nSlots, -1);
    int nSlot = 0;
    // The suit is the outer loop although Index counts suits fastest, so the result order differs
    // from the array order: a chosen Ah and Kd come out as Kd, Ah. Cards beyond nSlots are
    // dropped.
    for (int nSuit = 0; nSuit < 4; ++nSuit)
        for (int nRank = 0; nRank < 13; ++nRank)
            if (m_bSelected[Index(nRank, nSuit)] && nSlot < nSlots) {
                pRanks[nSlot] = nRank;
                pSuits[nSlot] = nSuit;
                ++nSlot;
            }
}

std::string GetSelectedCardsText(const int* pRanks, const int* pSuits, int nSlots, int nCardsToSelect,
                                 const std::string& strKeyword)
{
    std::string strText;
    for (int i = 0; i < nSlots; ++i)
        if (pRanks[i] >= 0 && pSuits[i] >= 0)
            strText += CardToHtml(pRanks[i], pSuits[i], false, false, false) + " ";
    if (nCardsToSelect != 2)
        return strText;
    // Two cards form one hand, so the separating blanks go before the range model reads the text:
    // "Ah Kd " becomes "AhKd".
    strText.erase(std::remove(strText.begin(), strText.end(), ' '), strText.end());
    CHandRangeBase range(strKeyword);
    range.SetText(strText, kNoRankings);
    // Cards alone carry no weight: nothing below 100 to write, so no decimals.
    return range.GetText(0, 0);
}

CardSelectRect PlaceCardSelectDialog(int nX, int nY, int nWidth, int nHeight, int nMinWidth, bool bAbove,
                                     const CardSelectRect& screen)
{
    const int nRight = screen.m_nX + screen.m_nWidth;   // first pixel past the screen
    const int nBottom = screen.m_nY + screen.m_nHeight; // first row past the screen
    if (nX + nWidth > nRight)
        nX = nRight - nWidth;
    int nTop = 0;
    if (bAbove) {
        // nY is the bottom edge in this branch. With the screen top at 0, nY = 100 and a height of
        // 400, nY becomes 400 and the top edge 0.
        if (nY - nHeight < screen.m_nY)
            nY = screen.m_nY + nHeight;
        nTop = nY - nHeight;
    } else {
        if (nY + nHeight > nBottom)
            nY = nBottom - nHeight;
        nTop = nY;
    }
    return CardSelectRect{nX, nTop, std::max(nWidth, nMinWidth), nHeight};
}
