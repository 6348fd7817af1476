#include "ev/model/EVNodeTooltips.h"

#include "common/CardText.h"
#include "common/Formatting.h"
#include "controls/model/CardBitmapTags.h"
#include "core/range/HandRangeBase.h"
#include "ev/model/EVDiagramTexts.h"
#include "ev/model/EVTreeNode.h"
#include "rangetools/model/RangeMatrixValues.h"

#include <algorithm>

namespace {

std::string Fmt2(double dValue)
{
    return FormatFigure(dValue, 2);
}

// An EV figure as the calculation left it (an EV that is 0 up to the rounding of its own sums is 0 there);
// never "-0".
std::string FmtEV(double dValue)
{
    return Fmt2(dValue == 0.0 ? 0.0 : dValue);
}

// An EV with its margin where it was dealt at random.
std::string FmtEV(double dValue, double dError)
{
    return FormatEVFigure(dValue == 0.0 ? 0.0 : dValue, dError);
}

void ReplaceAll(std::string& strText, const std::string& strFrom, const std::string& strTo)
{
    for (size_t nPos = 0; (nPos = strText.find(strFrom, nPos)) != std::string::npos; nPos += strTo.size())
        strText.replace(nPos, strFrom.size(), strTo);
}

// The node's known cards that the player to act cannot hold in anyone else's hand are out of every range.
void RemoveDeadCards(const CEVTreeNode& node, CHandRangeBase& range)
{
    for (int i = 0; i < std::clamp(node.m_nKnownCards, 0, 52); ++i)
        if (node.m_nKnownCardSeat[i] != node.m_nPlayer)
            range.RemoveCardCombos(node.m_nKnownCardRank[i], node.m_nKnownCardSuit[i]);
}

CHandRangeBase AllHands(const CEVTreeNode& node, const EVTooltipContext& context)
{
    CHandRangeBase all(context.strRandom);
    all.SetText(context.strRandom, kNoRankings);
    RemoveDeadCards(node, all);
    return all;
}

std::string CardTag(std::string_view strCard)
{
    int nRank = -1;
    int nSuit = -1;
    ParseCardText(strCard, nRank, nSuit);
    return nRank >= 0 && nRank <= 12 && nSuit >= 0 && nSuit <= 3 ? GetCardBitmapTag(nRank, nSuit, 0)
                                                                 : std::string();
}

// The head of a range tip: the two cards of a range that is exactly one combination at full weight, else
// "Range:" and the text (45 characters at most) with bold weights.
std::string RangeHead(const CHandRangeBase& range, std::string strText)
{
    for (int r1 = 0; range.CountCombos() == 1 && range.GetWeightedComboCount() == 1.0 && r1 < 13; ++r1)
        for (int s1 = 0; s1 < 4; ++s1)
            for (int r2 = 0; r2 < 13; ++r2)
                for (int s2 = 0; s2 < 4; ++s2)
                    if (CHandRangeBase::IsValidCombo(r1, s1, r2, s2) && range.GetComboFlag(r1, s1, r2, s2))
                        return "<table align=left valign=middle><tr><td>Hand: " +
                               GetCardBitmapTag(r1, s1, 0) + GetCardBitmapTag(r2, s2, 0) +
                               "</tr></td></table>";
    if (strText.size() > 45)
        strText = strText.substr(0, 45) + " ...";
    strText = EscapeHtml(strText);
    WrapLabelsInTags(strText, "<b>", "</b>");
    ReplaceAll(strText, ",", ", ");
    return "Range: " + strText + "<br>";
}

std::string CountTable(double c, double t)
{
    return "<table align=left valign=middle><tr><td><b>" + Fmt2(c) + "</b>/" + Fmt2(t) + " combos (<b>" +
           Fmt2(t > 0 ? c * 100.0 / t : 0.0) + "%</b>)</td></tr></table>";
}

std::string Matrix(const CHandRangeBase& range)
{
    return "\t<table align=center>\n\t\t<tr>\n\t\t\t<td width=404 height=364 bgcolor=red matrixEV=" +
           BuildRangeMatrixValues(range) + ">\n\t\t\t</td>\n\t\t</tr>\n\t</table>";
}

// Board rows; bFlopTogether: the equity tip's reading (the flop only as three cards).
std::string BoardRows(const std::string& strBoard, bool bFlopTogether)
{
    std::string strCards;
    const size_t n = strBoard.size();
    for (size_t i = 0; i < 5; ++i) {
        const bool bShown = bFlopTogether && i < 3 ? n >= 6 : n > 2 * i + 1;
        if (!bShown)
            continue;
        if (i >= 3)
            strCards += " ";
        strCards += CardTag(std::string_view(strBoard).substr(2 * i, 2));
    }
    return "<tr><td class=w></td><td><b>Board:</b></td></tr><tr><td class=w></td><td>" + strCards +
           "</td></tr>";
}

std::string HeaderRow(const EVTooltipContext& context, int nEmptyCells)
{
    const std::string strSeparator = "</b></td>\n\t\t<td class=w align=center><b>";
    std::string strRow = "\t<tr>\t\t<td class=w></td>\t\t<td class=w align=center><b>" + context.strEquity +
                         strSeparator + context.strWin + strSeparator + context.strTie +
                         "</b></td>\n\t\t<td class=w align=left><b>Range";
    for (int i = 0; i < nEmptyCells; ++i)
        strRow += "</b></td>\n\t\t<td class=w align=left><b>";
    return strRow + "</b></td>\n\t</tr>\n";
}

// One row per seat with a range; the equity of the player to act in bold unless the node ends the hand.
std::string SeatRows(const EVSeatRecord* pSeats, const CEVTreeNode& node, const EVTooltipContext& context)
{
    const bool bEnd = node.m_bShowdown || node.m_bFoldEnd;
    std::string strRows;
    for (int k = 0; k < kEVSeats; ++k) {
        const EVSeatRecord& seat = pSeats[k];
        if (seat.strRange.empty())
            continue;
        std::string strRange = seat.strRange;
        ReplaceAll(strRange, ", ", ",");
        ReplaceAll(strRange, ",", ", ");
        strRange = EscapeHtml(strRange);
        std::string strShown = strRange;
        WrapLabelsInTags(strShown, "<b>", "</b>");
        if (strShown.size() > 38) {
            // Cut the text, not the bold tags around its weights.
            strShown = strRange.substr(0, 35);
            WrapLabelsInTags(strShown, "<b>", "</b>");
            strShown += "...";
        }
        const bool bBold = seat.nHero && !bEnd;
        strRows += "\t<tr>\n\t\t<td><b>" + GetSeatName(context.nTableSize + 2, 9 - k) +
                   "</b></td>\n\t\t<td align=right><font color=red>" + (bBold ? "<b>" : "") + "&nbsp;" +
                   FmtEV(seat.dEquity, seat.dEquityError) + "%" + (bBold ? "</b>" : "") +
                   "</font></td>\n\t\t<td align=right>&nbsp;" + Fmt2(seat.dWin) +
                   "%</td>\n\t\t<td align=right>&nbsp;" + Fmt2(seat.dTie) + "%</td>\n\t\t<td>" + strShown +
                   "</td>\n\t</tr>\n";
    }
    return strRows;
}

const CEVTreeAction* GetAction(const CEVTreeNode& node, int nAction)
{
    return nAction >= 0 && nAction < node.GetActionCount() ? node.m_pActions[nAction] : nullptr;
}

} // namespace

std::string BuildEVLineTip(const CEVTreeNode& node, int nAction, int nLine, const EVTooltipContext& context)
{
    const CEVTreeAction* pAction = GetAction(node, nAction);
    if (!pAction || nLine < 0 || nLine >= CEVTreeNodeTextInfo::kMaxLines)
        return std::string();
    std::string strText = pAction->m_TextInfo.m_strLine[nLine];
    if (node.m_nStreet > 0 && nLine < pAction->m_Conditions.GetCount())
        strText = pAction->m_Conditions.GetAt(nLine)->m_strRange;
    CHandRangeBase range(context.strRandom);
    range.SetText(strText, kNoRankings);
    RemoveDeadCards(node, range);
    const double c = range.GetWeightedComboCount();
    if (c <= 0)
        return std::string();
    const double t = AllHands(node, context).GetWeightedComboCount();
    return RangeHead(range, strText) + CountTable(c, t) + "<hr color=black>\n" + Matrix(range);
}

std::string BuildEVActionTip(const CEVTreeNode& node, int nAction, const EVTooltipContext& context)
{
    const CEVTreeAction* pAction = GetAction(node, nAction);
    if (!pAction)
        return std::string();
    CHandRangeBase range = pAction->m_HandRange;
    const double c = range.GetWeightedComboCount();
    if (c <= 0)
        return std::string();
    const double t = AllHands(node, context).GetWeightedComboCount();
    std::string strTip =
        RangeHead(range, range.GetText(0, context.nDecimals)) + CountTable(c, t) + "<hr color=black>\n";
    strTip += "<table BORDER=0 WIDTH=10>";
    if (!node.m_strActionBoard.empty())
        strTip += BoardRows(node.m_strActionBoard, false);
    strTip += HeaderRow(context, 8) + SeatRows(pAction->m_Input.aSeats.data(), node, context) + "</table>";
    if (node.m_bEVCalculated && !context.bCashGame) {
        strTip +=
            "<hr color = black><b>EV</b> = " + FmtEV(pAction->m_Input.m_dEV, pAction->m_Input.m_dEVError) +
            context.strCurrency + "<br>";
    } else if (node.m_bEVCalculated) {
        const std::string& cur = context.strCurrency;
        strTip +=
            "<hr color = black><b>EV</b> = " + FmtEV(pAction->m_Input.m_dEV, pAction->m_Input.m_dEVError) +
            cur + " (rake=" + FmtEV(pAction->m_Input.m_dPaidRake) + cur +
            ", rackback=" + FmtEV(pAction->m_Input.m_dRakeback) + cur +
            "), <b>unraked EV</b> = " + FmtEV(pAction->m_Input.m_dUnrakedEV) + cur + "<br>";
    }
    return strTip + "<hr color=black>\n" + Matrix(range) + "\n";
}

std::string BuildEVShareTip(const CEVTreeNodePercentage& frequency, const CEVTreeNodePercentage& rangeShare,
                            const CEVTreeNodePercentage& allHandsShare)
{
    return "relative % of occurence = " + frequency.m_strText + "\n<hr>\nrelative % of previous range:  <b>" +
           Fmt2(rangeShare.m_dCount) + "</b>/" + Fmt2(rangeShare.m_dTotal) + " combos= <b>" +
           rangeShare.m_strText + "</b>\nabsolute % of all: <b>" + Fmt2(allHandsShare.m_dCount) + "</b>/" +
           Fmt2(allHandsShare.m_dTotal) + " combos = <b>" + allHandsShare.m_strText + "</b> ";
}

std::string BuildEVEquityTip(const CEVTreeNode& node, const EVTooltipContext& context)
{
    if (!node.m_bEquityCalculated)
        return "Equity = -";
    std::string strTip = "<html><head></head><body><table BORDER=0 WIDTH=100%>";
    if (!node.m_strEquityBoard.empty())
        strTip += BoardRows(node.m_strEquityBoard, true);
    return strTip + HeaderRow(context, 0) + SeatRows(node.m_Seats, node, context) + "</table>";
}

std::string BuildEVResultTip(const CEVTreeNode& node, const EVTooltipContext& context)
{
    if (!node.m_bEVCalculated)
        return "EV: -";
    const std::string& cur = context.strCurrency;
    if (!context.bCashGame)
        return "<b>EV:</b> " + FmtEV(node.m_dEV, node.m_dEVError) + cur;
    return "<b>EV:</b> " + FmtEV(node.m_dEV, node.m_dEVError) + cur + " (payed " + FmtEV(node.m_dPaidRake) +
           cur + " rake, got " + FmtEV(node.m_dRakeback) + cur + " rakeback)\n<b>Unraked EV:</b> " +
           FmtEV(node.m_dUnrakedEV) + cur;
}
