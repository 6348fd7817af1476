/*
 * Turns the tree's settings, an EV figure or an end node into display text and leaves the drawing
 * to the caller. The functions share no state and can be called in any order. Each number goes
 * through FormatFigure with 2, so the figures read alike.
 */
#include "ev/model/EVDiagramTexts.h"

#include "common/Formatting.h"
#include "ev/model/EVTreeBetting.h"
#include "ev/model/EVTreeData.h"

std::string BuildGameHeaderValues(const CEVTreeData& tree)
{
    // The line breaks must stay in step with kGameHeaderLabels: four labels, four lines of values.
    return FormatFigure(tree.m_dSB, 2) + " / " + FormatFigure(tree.m_dBB, 2) + "\n" +
           FormatFigure(tree.m_dRake, 2) + "% / " + FormatFigure(tree.m_dCap, 2) + "\n" +
           FormatFigure(tree.m_dRakeback, 2) + "%\n" + FormatFigure(tree.m_dPot, 2);
}

std::string FormatEVFigure(double dEV, double dError)
{
    std::string strText = FormatFigure(dEV, 2);
    // A zero dError gives a zero margin, so an exact figure stands alone.
    const double dMargin = 1.96 * dError;
    // The margin shows wherever a figure inside it would show other digits.
    if (dMargin > 0 && FormatFigure(dEV - dMargin, 2) != FormatFigure(dEV + dMargin, 2))
        strText += " \u00b1 " + FormatFigure(dMargin, 2);
    return strText;
}

std::vector<TournamentBlockLine> BuildTournamentBlock(const CEVTreeData& tree)
{
    std::vector<TournamentBlockLine> aLines;
    if (tree.m_bCashGame)
        return aLines;
    aLines.push_back({"Tournament mode:", TournamentBlockLine::HEADING});
    aLines.push_back({"Player's stacks:", TournamentBlockLine::LABEL});
    for (int s = 0; s < kEVSeats; ++s)
        if (tree.m_bUsed[s])
            aLines.push_back({"   " + tree.m_strSeatName[s] + ": " + FormatFigure(tree.m_dStack[s], 2),
                              TournamentBlockLine::VALUE});
    aLines.push_back({"Prize structure:", TournamentBlockLine::LABEL});
    std::string strPayouts = "   ";
    bool bFirst = true;
    for (const double dPayout : tree.m_dPayout) {
        if (dPayout <= 0)
            continue;
        // The comma depends on bFirst, not on the index, so payouts of 50, 0 and 30 give two
        // entries with one comma between them.
        strPayouts += (bFirst ? "" : ",") + FormatFigure(dPayout, 2) + tree.m_strCurrency;
        bFirst = false;
    }
    aLines.push_back({strPayouts, TournamentBlockLine::VALUE});
    return aLines;
}

std::string GetEndNodeText(const CEVTreeData& tree, const CEVTreeNode& node)
{
    if (node.m_bShowdown)
        return "showdown";
    if (!node.m_bFoldEnd && !node.m_bAutoFold)
        return std::string();
    int anIn[kEVSeats];
    // A fold end is decided without counting; for an automatic fold only the count matters, and
    // the seats in anIn are not read.
    if (node.m_bFoldEnd || CEVTreeBetting(tree).CountActivePlayers(&node, anIn, false) <= 1)
        return "won without showdown";
    // The fold leaves nobody who still has to decide: the others' hands are shown down.
    return CEVTreeBetting(tree).GoesToShowdown(&node) ? "showdown" : "folded";
}
