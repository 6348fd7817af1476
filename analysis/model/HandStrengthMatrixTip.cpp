/*
 * Builds the HTML tool tip for one suit combination of the distribution matrix. The grid position
 * is checked and turned into two cards, then the text grows in order: hand and weight, board,
 * categories, membership. The model is only read: the weight and the first membership line come
 * from the original range, the second from the marks in the working range, so it reflects check
 * boxes and clicks as they stand.
 */
#include "analysis/model/HandStrengthMatrixTip.h"

#include "analysis/model/HandStrengthDistribution.h"
#include "common/CardText.h"
#include "common/Formatting.h"
#include "common/StringIds.h"
#include "controls/model/CardBitmapTags.h"
#include "core/categories/HandCategoryInfo.h"

#include <array>

namespace {
const char* const kTable = "<table align=left valign=middle><tr><td>";

struct Card
{
    int nRank = -1;
    int nSuit = -1;
    bool IsValid() const { return nRank >= 0 && nSuit >= 0; }
};

// A position past the end of the text gives an invalid card, so an empty turn or river needs no
// check by the caller.
Card ParseCard(const std::string& strText, size_t nAt)
{
    Card card;
    if (nAt + 2 <= strText.size())
        ParseCardText(strText.substr(nAt, 2), card.nRank, card.nSuit);
    return card.IsValid() ? card : Card{};
}

std::string ReplaceAll(std::string strText, const std::string& strFrom, const std::string& strTo)
{
    // The search goes on behind the inserted text, because the bullet text put in for a line end
    // holds that line end itself and would be found forever.
    for (size_t nAt = strText.find(strFrom); nAt != std::string::npos;
         nAt = strText.find(strFrom, nAt + strTo.size()))
        strText.replace(nAt, strFrom.size(), strTo);
    return strText;
}
} // namespace

std::string BuildHandStrengthCellTip(const CHandStrengthDistribution& model, int nRow, int nColumn,
                                     int nSuit1, int nSuit2, int nDecimals,
                                     const std::function<std::string(int)>& fnText)
{
    if (nRow < 0 || nRow > 12 || nColumn < 0 || nColumn > 12 || nSuit1 < 0 || nSuit1 > 3 || nSuit2 < 0 ||
        nSuit2 > 3)
        return std::string();
    const bool bValid = nRow == nColumn  ? nSuit2 < nSuit1
                        : nRow < nColumn ? nSuit1 == nSuit2
                                         : nSuit1 != nSuit2;
    if (!bValid)
        return std::string();
    const int r1 = nColumn, s1 = nSuit1, r2 = nRow, s2 = nSuit2;

    // The higher rank first; of a pair the card of the second suit.
    const bool bFirstIsHigh = r1 != r2 ? r1 < r2 : false;
    // Rank 0 is the ace, so the smaller index is the higher card: row 0, column 1 has r1 = 1 and
    // r2 = 0 and shows the ace from r2 first.
    const std::string strHand = bFirstIsHigh ? GetCardBitmapTag(r1, s1, 1) + GetCardBitmapTag(r2, s2, 1)
                                             : GetCardBitmapTag(r2, s2, 1) + GetCardBitmapTag(r1, s1, 1);
    const double dWeight = model.GetOriginalRange().GetComboWeight(r1, s1, r2, s2);
    const std::string strWeight =
        dWeight < 100.0 ? "is weighted by " + FormatDouble(dWeight, nDecimals) + " %" : "";
    std::string strTip =
        kTable + fnText(IDS_TIP_HAND) + " " + strHand + " " + strWeight + "</tr></td></table>";

    // The board: flop, turn and river as far as they are given.
    std::array<Card, 5> aBoard;
    for (size_t i = 0; i < 3; ++i)
        aBoard[i] = ParseCard(model.m_strFlop, 2 * i);
    aBoard[3] = ParseCard(model.m_strTurn, 0);
    aBoard[4] = ParseCard(model.m_strRiver, 0);
    // The flop is drawn whole or not at all; turn and river are drawn one by one.
    const bool bFlop = aBoard[0].IsValid() && aBoard[1].IsValid() && aBoard[2].IsValid();
    strTip += kTable + fnText(IDS_TIP_BOARD) + " ";
    if (bFlop)
        for (size_t i = 0; i < 3; ++i)
            strTip += GetCardBitmapTag(aBoard[i].nRank, aBoard[i].nSuit, 1);
    for (size_t i = 3; i < 5; ++i)
        if (aBoard[i].IsValid())
            strTip += " " + GetCardBitmapTag(aBoard[i].nRank, aBoard[i].nSuit, 1);
    strTip += "</td></tr></table>";

    // The categories on the street's board, when its last card is there.
    const int nStreet = model.GetStreet();
    // Index 2 + nStreet is the street's last card, 3 for the turn and 4 for the river. A river
    // without a turn still passes, with -1 for the turn card.
    const bool bStreetComplete = bFlop && (nStreet == 0 || aBoard[size_t(2 + nStreet)].IsValid());
    if (nStreet >= 0 && nStreet <= 2 && bStreetComplete) {
        std::array<Card, 5> aUsed = aBoard;
        for (size_t i = size_t(3 + nStreet); i < 5; ++i)
            aUsed[i] = Card{};
        const std::string strCategories = DescribeHandCategories(
            r1, s1, r2, s2, aUsed[0].nRank, aUsed[0].nSuit, aUsed[1].nRank, aUsed[1].nSuit, aUsed[2].nRank,
            aUsed[2].nSuit, aUsed[3].nRank, aUsed[3].nSuit, aUsed[4].nRank, aUsed[4].nSuit);
        strTip +=
            "<hr color=black><br>" + fnText(IDS_TIP_STRENGTH) + "<br><font color=darkblue> • " +
            (strCategories.empty() ? std::string("nothing") : ReplaceAll(strCategories, "\r\n", "\r\n • ")) +
            "</font><br>";
    }

    strTip += "<hr color=black>";
    // Original membership is the combination's flag, modified membership its mark; a flagged
    // combination can be unmarked.
    strTip += fnText(model.GetOriginalRange().GetComboFlag(r1, s1, r2, s2) ? IDS_TIP_IN_ORIGINAL
                                                                           : IDS_TIP_NOT_IN_ORIGINAL);
    strTip += fnText(model.GetWorkingRange().GetComboMark(r1, s1, r2, s2) ? IDS_TIP_IN_MODIFIED
                                                                          : IDS_TIP_NOT_IN_MODIFIED);
    return strTip;
}
