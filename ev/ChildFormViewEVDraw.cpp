// The EV view's diagram: street columns with the board, player boxes with their figures, arrows with
// labels, shares and range lines, and the rectangles the pointer and the tips test.
#include "common/AppSettings.h"
#include "common/CardText.h"
#include "common/Formatting.h"
#include "common/ui/Drawing.h"
#include "ev/ChildFormViewEV.h"
#include "ev/EVDiagramPictures.h"
#include "ev/EVViewHelpers.h"
#include "ev/MainFrameEV.h"
#include "ev/model/EVDiagramTexts.h"
#include "ev/model/EVTreeBetting.h"
#include "platform/ui/WxText.h"
#include "sharedobjects/WindowContext.h"

#include <wx/control.h>
#include <wx/dcmemory.h>
#include <wx/settings.h>

#include <algorithm>
#include <cmath>

using namespace evview;

namespace {
// The start of a range line that the room beside an arrow keeps readable before "...".
const char* const kRangeLineStart = "QQ+, AKs, AKo";
} // namespace

void CChildFormViewEV::Draw(wxDC& dc)
{
    const wxSize size = GetVirtualSize();
    dc.SetBackground(wxBrush(Colour(s_crBackground)));
    dc.Clear();
    dc.SetBrush(wxBrush(Colour(s_crBackground)));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(0, 0, std::max(size.x, m_nDiagramWidth) + 2000,
                     std::max(size.y, m_nDiagramHeight) + 2000);
    dc.SetFont(GetDiagramFont());
    DrawColumns(dc);
    if (!m_tree.m_pRoot)
        return;
    ForEachNode(m_tree.m_pRoot, [&](const CEVTreeNode& node) {
        for (int i = 0; i < kMaxEVActions && node.m_pActions[i]; ++i)
            DrawAction(dc, node, i);
    });
    ForEachNode(m_tree.m_pRoot, [&](const CEVTreeNode& node) { DrawNode(dc, node); });
    ForEachNode(m_tree.m_pRoot, [&](const CEVTreeNode& node) {
        if (node.m_nHotState)
            DrawActionBar(dc, node);
    });
}

void CChildFormViewEV::GetColumns(int anLeft[5], int anRight[5]) const
{
    // The four street columns are always there, each as wide as its arrow setting or as the street's
    // longest run of nodes, so the board can be picked before a node reaches its street.
    int x = 0;
    for (int s = 0; s < 4; ++s) {
        // A street no node has reached yet keeps one arrow's width, so headings and board cards never
        // overlap.
        const int w = std::max(m_tree.m_pRoot ? m_tree.GetStreetWidth(m_tree.m_pRoot, s, false) : 0,
                               m_tree.GetArrowWidth(s));
        EVRect rc;
        rc.left = x;
        rc.right = x + w;
        const wxRect rcView = ToView(rc);
        anLeft[s] = rcView.GetLeft();
        anRight[s] = rcView.GetRight() + 1;
        x += w;
    }
    // Showdown nodes stand right of the river column.
    anLeft[4] = anRight[3];
    anRight[4] = -1;
    ForEachNode(m_tree.m_pRoot, [&](const CEVTreeNode& node) {
        if (node.m_nStreet >= 4)
            anRight[4] = std::max(anRight[4], ToView(node.m_rcCell).GetRight() + 1);
    });
}

wxRect CChildFormViewEV::GetBoardFieldRect(int nField) const
{
    int anLeft[5];
    int anRight[5];
    GetColumns(anLeft, anRight);
    if (nField < 0 || nField > 2 || anRight[nField + 1] < 0)
        return wxRect();
    const wxFont font = GetDiagramFont();
    int w = 0;
    int h = 0;
    GetTextExtent(s_apszStreets[nField + 1], &w, &h, nullptr, nullptr, &font);
    // Right of the street's name, in the heading band above the diagram's origin.
    return wxRect(anLeft[nField + 1] + 4 + w + 8, 4 + h + 6, nField == 0 ? 3 * 20 + 2 * 2 : 20, 27);
}

int CChildFormViewEV::GetBoardField(const wxPoint& ptDiagram) const
{
    for (int nField = 0; nField < 3; ++nField)
        if (GetBoardFieldRect(nField).Contains(ptDiagram))
            return nField;
    return -1;
}

// Grey columns under each street's nodes with the street's name and its board cards; the game above.
void CChildFormViewEV::DrawColumns(wxDC& dc)
{
    int anLeft[5];
    int anRight[5];
    GetColumns(anLeft, anRight);
    const int nBottom = std::max(m_nDiagramHeight, GetClientSize().y);
    const int nLine = dc.GetCharHeight();
    dc.SetTextForeground(Colour(s_crHeading));
    const wxRect rcTreeNote = GetTreeNoteIconRect();
    DrawNoteMarker(dc, rcTreeNote, !m_tree.m_strNote.empty());
    for (int s = 0, nShown = 0; s < 5; ++s) {
        if (anRight[s] < 0)
            continue;
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(Colour(s_crColumn[nShown++ % 2])));
        dc.DrawRectangle(anLeft[s], 4 + nLine + 4, anRight[s] - anLeft[s], nBottom);
        dc.SetTextForeground(Colour(s_crHeading));
        // The preflop column's top holds the game header.
        if (s != 0)
            dc.DrawText(s_apszStreets[s], anLeft[s] + 4, 4 + nLine + 8);
        if (s < 1 || s > 3)
            continue;
        // The street's cards; an unset card is an empty place.
        const wxRect rcField = GetBoardFieldRect(s - 1);
        const int nFirst = s == 1 ? 0 : s + 1;
        for (int c = nFirst; c < (s == 1 ? 3 : nFirst + 1); ++c) {
            const int nRank = m_tree.m_nBoard[c][0];
            const int nSuit = m_tree.m_nBoard[c][1];
            DrawBoardCard(dc, m_pFrame->Context().Drawing().Fonts(), nRank, nSuit,
                          rcField.x + 22 * (c - nFirst), rcField.y);
        }
    }
    DrawGameHeader(dc, m_tree, wxPoint(rcTreeNote.GetRight() + 6, 4));
    // In tournament mode the stacks and prizes at the bottom of the first screen, below the tree's parts
    // that reach there.
    if (const wxRect rcBlock = GetTournamentBlockRect(); !rcBlock.IsEmpty())
        DrawTournamentBlock(dc, m_tree, rcBlock.x, rcBlock.GetBottom() + 1);
}

wxRect CChildFormViewEV::GetTournamentBlockRect() const
{
    if (m_tree.m_bCashGame)
        return wxRect();
    wxBitmap bitmap(1, 1);
    wxMemoryDC dc(bitmap);
    const wxSize block = MeasureTournamentBlock(dc, m_tree);
    if (block.y <= 0)
        return wxRect();
    const int nLeft = 4;
    const int nRight = nLeft + block.x;
    // The lowest node or arrow in the block's columns: a node's cell and the run of its arrows down to the
    // boxes of its children.
    int nLowest = 0;
    ForEachNode(m_tree.m_pRoot, [&](const CEVTreeNode& node) {
        wxRect rc = ToView(node.m_rcCell);
        for (int i = 0; i < kMaxEVActions && node.m_pActions[i]; ++i)
            if (const CEVTreeNode* pChild = node.m_pActions[i]->m_pChild)
                rc.Union(ToView(pChild->m_rcCell));
        if (rc.GetLeft() <= nRight && rc.GetRight() >= nLeft)
            nLowest = std::max(nLowest, rc.GetBottom() + 1);
    });
    const int nBottom = std::max(GetClientSize().y - 4, nLowest + 8 + block.y);
    return wxRect(nLeft, nBottom - block.y, block.x, block.y);
}

bool CChildFormViewEV::UpdateLayoutNeeds()
{
    const int nZoom = std::max(1, m_tree.m_nZoom);
    // Unzoomed units that cover a length in pixels at the zoom.
    auto unzoomed = [&](int nPixels) { return (nPixels * 100 + nZoom - 1) / nZoom + 1; };
    // Six figure lines under a box, and a little room before the next box.
    const wxRect rcBox = ToView(EVRect{0, 0, 54, 21});
    const int nFigures = rcBox.height + 3 + 5 * GetFigureAdvance() + GetLineHeight() + 4;
    const int nNodeHeight = std::max(100, unzoomed(nFigures));
    // An action's label whole between the bend right of the node's figures and the child's box.
    int anWidth[4] = {};
    const int nHead = std::max(4, 7 * nZoom / 100);
    // A range line longer than this ends in "..." (its tip shows it whole).
    const int nRangeStart = GetTextWidth(kRangeLineStart);
    ForEachNode(m_tree.m_pRoot, [&](const CEVTreeNode& node) {
        if (node.m_nStreet < 0 || node.m_nStreet > 3)
            return;
        const int xBend = std::max(rcBox.width + std::max(6, 8 * nZoom / 100), GetFiguresWidth(node) + 4);
        for (int i = 0; i < kMaxEVActions && node.m_pActions[i]; ++i) {
            const CEVTreeAction& action = *node.m_pActions[i];
            if (!action.m_pChild)
                continue;
            const int nMarker = action.m_strNote.empty() ? 0 : std::max(6, 9 * nZoom / 100) + 2;
            // The label with its share ("Raise 2 (100%)"), and each range line's start with its share.
            int nRow = GetTextWidth(GetLabelText(node, i)) + GetTextWidth(GetPercentText(action)) + nMarker;
            for (int j = 0; j < GetLineCount(node, i); ++j) {
                const std::string strLine =
                    node.m_nStreet == 0 ? action.RangeText() : PlainText(action.m_TextInfo.m_strLine[j]);
                const std::string strShare = GetPercentText(action, j);
                const int nShare = strShare.empty() ? 0 : GetTextWidth(strShare) + 4;
                nRow = std::max(nRow, std::min(GetTextWidth(strLine), nRangeStart) + nShare);
            }
            const int nCell = xBend + 4 + nRow + 2 + nHead + 4;
            anWidth[node.m_nStreet] = std::max(anWidth[node.m_nStreet], unzoomed(nCell));
        }
    });
    bool bChanged = nNodeHeight != m_tree.m_nNodeHeight;
    m_tree.m_nNodeHeight = nNodeHeight;
    for (int s = 0; s < 4; ++s) {
        bChanged = bChanged || anWidth[s] != m_tree.m_anArrowWidthNeeded[s];
        m_tree.m_anArrowWidthNeeded[s] = anWidth[s];
    }
    return bChanged;
}

void CChildFormViewEV::DrawNode(wxDC& dc, const CEVTreeNode& node)
{
    const wxRect rc = ToView(node.m_rcPlayer);
    // An end node shows its picture (waste bin, chequered flag) instead of the player box.
    const bool bEnd = DrawEndNodePicture(dc, m_tree, node, rc).width > 0;
    if (!bEnd) {
        FillGlossyRect(dc, rc.GetLeft(), rc.GetTop(), rc.GetRight() + 1, rc.GetBottom() + 1, s_crPlayer);
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.SetPen(wxPen(Colour(s_crPlayerBorder)));
        dc.DrawRectangle(rc);
    }
    if (!node.m_strNote.empty())
        DrawNoteMarker(dc, GetNoteMarker(node), true);
    if (!bEnd) {
        const std::string strSeat = GetSeatName(m_tree.m_nTableSize + 2, 9 - node.m_nPlayer);
        dc.SetTextForeground(Colour(s_crLabel));
        const wxSize text = dc.GetTextExtent(ToWx(strSeat));
        dc.DrawText(ToWx(strSeat), rc.GetLeft() + (rc.GetWidth() - text.x) / 2,
                    rc.GetTop() + (rc.GetHeight() - text.y) / 2);
    }

    int y = rc.GetBottom() + 3;
    const int nRoom = std::max(0, ToView(node.m_rcCell).GetWidth() - 8);
    auto line = [&](const std::string& strText, COLORREF cr) {
        dc.SetTextForeground(Colour(cr));
        dc.DrawText(wxControl::Ellipsize(ToWx(strText), dc, wxELLIPSIZE_END, nRoom), rc.GetLeft(), y);
        y += GetFigureAdvance();
    };
    // A long form wider than the room takes its short form.
    auto figure = [&](const char* pszLong, const char* pszShort, double dValue) {
        const std::string strValue = FormatFigure(dValue, 2);
        const std::string strLong = std::string(pszLong) + strValue;
        line(dc.GetTextExtent(ToWx(strLong)).x <= nRoom ? strLong : std::string(pszShort) + strValue,
             s_crFigures);
    };
    if (const std::string strEnd = GetEndNodeText(m_tree, node); !strEnd.empty())
        line(strEnd, s_crEndNode);
    figure("Pot: ", "P: ", ShownChips(node, node.m_dPot, false));
    if (!IsEndNode(node)) {
        figure("To call: ", "T.c.: ", ShownChips(node, node.m_dToCall, false));
        figure("Odds: ", "O: ", node.m_dOdds);
        figure("Stack: ", "St: ", ShownChips(node, node.m_dStack, true));
    }
    line(GetEquityText(node), node.m_bHotEquity ? s_crHover : s_crEquity);
    if (HasEVLine(node))
        line(GetEVText(node), node.m_bHotEV                                   ? s_crHover
                              : !node.m_bEVCalculated || ShownEV(node) >= 0.0 ? s_crEVGain
                                                                              : s_crEVLoss);
}

// A figure not computed (before the first run, after an edit without one, after Stop) reads "-"; a dealt
// equity carries its margin as an EV does.
std::string CChildFormViewEV::GetEquityText(const CEVTreeNode& node)
{
    if (!node.m_bEquityCalculated)
        return "EQ: -";
    const int P = std::clamp(node.m_nPlayer, 0, kEVSeats - 1);
    return "EQ: " + FormatEVFigure(node.m_dEquity, node.m_Seats[P].dEquityError) + "%";
}

std::string CChildFormViewEV::GetEVText(const CEVTreeNode& node) const
{
    return node.m_bEVCalculated
               ? "EV: " + FormatEVFigure(ShownEV(node), node.m_dEVError) + m_tree.m_strCurrency
               : "EV: -";
}

// An end node's EV is its parent action's: it shows one only when it was computed.
bool CChildFormViewEV::HasEVLine(const CEVTreeNode& node)
{
    return !IsEndNode(node) || node.m_bEVCalculated;
}

double CChildFormViewEV::ShownChips(const CEVTreeNode& node, double dAmount, bool bStack) const
{
    // The chips the figure is made of: the player's stack for what he has behind, else the chips put in
    // on the way to the node (a seat's chips that stay behind are no part of the pot).
    double dScale = 0.0;
    if (bStack) {
        dScale = node.m_nPlayer >= 0 && node.m_nPlayer < kEVSeats ? std::fabs(m_tree.m_dStack[node.m_nPlayer])
                                                                  : 0.0;
    } else {
        double adTotals[kEVSeats];
        CEVTreeBetting(m_tree).GetSeatTotals(&node, adTotals);
        dScale = std::max(0.0, m_tree.m_dPot);
        for (double d : adTotals)
            dScale += std::max(0.0, d);
    }
    return dAmount == 0.0 ? 0.0 : DropRoundingResidue(dAmount, dScale);
}

double CChildFormViewEV::ShownEV(const CEVTreeNode& node) const
{
    // The calculation leaves an EV of 0 exactly 0 (never -0).
    return node.m_dEV == 0.0 ? 0.0 : node.m_dEV;
}

std::vector<std::string> CChildFormViewEV::GetFigureTexts(const CEVTreeNode& node) const
{
    std::vector<std::string> aTexts{GetEndNodeText(m_tree, node),
                                    "Pot: " + FormatFigure(ShownChips(node, node.m_dPot, false), 2)};
    if (!IsEndNode(node)) {
        aTexts.push_back("To call: " + FormatFigure(ShownChips(node, node.m_dToCall, false), 2));
        aTexts.push_back("Odds: " + FormatFigure(node.m_dOdds, 2));
        aTexts.push_back("Stack: " + FormatFigure(ShownChips(node, node.m_dStack, true), 2));
    }
    aTexts.push_back(GetEquityText(node));
    if (HasEVLine(node))
        aTexts.push_back(GetEVText(node));
    return aTexts;
}

bool CChildFormViewEV::IsEndNode(const CEVTreeNode& node)
{
    return node.m_bFoldEnd || node.m_bAutoFold || node.m_bShowdown;
}

// Figure lines stand a little closer than the font's full height, so that six fit under a box.
int CChildFormViewEV::GetFigureAdvance() const
{
    return std::max(1, GetLineHeight() - 3);
}

void CChildFormViewEV::GetFigureRects(const CEVTreeNode& node, wxRect& rcEquity, wxRect& rcEV) const
{
    const wxRect rc = ToView(node.m_rcPlayer);
    const int nLine = GetLineHeight();
    const int nAdvance = GetFigureAdvance();
    const int nRoom = std::max(0, ToView(node.m_rcCell).GetWidth() - 8);
    int y = rc.GetBottom() + 3 + nAdvance; // below "Pot"
    if (IsEndNode(node))
        y += nAdvance; // the end text
    else
        y += 3 * nAdvance; // to call, odds, stack
    rcEquity = rcEV = wxRect();
    rcEquity = wxRect(rc.GetLeft(), y, nRoom, nLine);
    y += nAdvance;
    if (HasEVLine(node))
        rcEV = wxRect(rc.GetLeft(), y, nRoom, nLine);
}

wxRect CChildFormViewEV::GetEquityTextRect(const CEVTreeNode& node) const
{
    wxRect rcEquity, rcEV;
    GetFigureRects(node, rcEquity, rcEV);
    return rcEquity;
}

wxRect CChildFormViewEV::GetEVTextRect(const CEVTreeNode& node) const
{
    wxRect rcEquity, rcEV;
    GetFigureRects(node, rcEquity, rcEV);
    return rcEV;
}

wxRect CChildFormViewEV::GetTreeNoteIconRect() const
{
    const int nZoom = std::clamp(m_tree.m_nZoom, 50, 250);
    return wxRect(wxPoint(4 * nZoom / 100, 4 * nZoom / 100),
                  wxPoint(15 * nZoom / 100 - 1, 17 * nZoom / 100 - 1));
}

// Three buttons over the box: fold, then check or call, then bet or raise, as the node's menu names them.
void CChildFormViewEV::DrawActionBar(wxDC& dc, const CEVTreeNode& node)
{
    const bool bFirstBet = node.IsFirstBet();
    const char* const apszCells[3] = {"Fold", bFirstBet || node.m_dToCall == 0.0 ? "Check" : "Call",
                                      bFirstBet ? "Bet" : "Raise"};
    for (int k = 0; k < 3; ++k) {
        const wxRect rc = GetHeaderPartRect(node, k);
        FillGlossyRect(dc, rc.GetLeft(), rc.GetTop(), rc.GetRight() + 1, rc.GetBottom() + 1, s_crActionBar);
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.SetPen(wxPen(Colour(s_crPlayerBorder)));
        dc.DrawRectangle(rc);
        // A raise nobody could answer is not offered: its cell is greyed.
        dc.SetTextForeground(
            Colour(k == 2 && !CEVTreeBetting(m_tree).CanRaise(&node) ? s_crArrow : s_crLabel));
        const wxSize text = dc.GetTextExtent(apszCells[k]);
        dc.DrawText(apszCells[k], rc.x + (rc.width - text.x) / 2, rc.y + (rc.height - text.y) / 2);
    }
}

int CChildFormViewEV::GetTextWidth(const std::string& strText) const
{
    const wxFont font = GetDiagramFont();
    int w = 0;
    int h = 0;
    GetTextExtent(ToWx(strText), &w, &h, nullptr, nullptr, &font);
    return w;
}

int CChildFormViewEV::GetFiguresWidth(const CEVTreeNode& node) const
{
    int nWidest = 0;
    for (const std::string& strLine : GetFigureTexts(node))
        nWidest = std::max(nWidest, GetTextWidth(strLine));
    return nWidest;
}

wxFont CChildFormViewEV::GetDiagramFont() const
{
    wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    font.SetPointSize(std::max(6, font.GetPointSize() * std::clamp(m_tree.m_nZoom, 50, 250) / 100));
    return font;
}

int CChildFormViewEV::GetLineHeight() const
{
    const wxFont font = GetDiagramFont();
    int nWidth = 0;
    int nHeight = 0;
    GetTextExtent("Ag", &nWidth, &nHeight, nullptr, nullptr, &font);
    return nHeight;
}

CChildFormViewEV::ActionGeometry CChildFormViewEV::GetActionGeometry(const CEVTreeNode& node,
                                                                     int nAction) const
{
    ActionGeometry g;
    const CEVTreeAction& action = *node.m_pActions[nAction];
    const wxRect from = ToView(node.m_rcPlayer);
    const wxRect to = ToView(action.m_pChild->m_rcPlayer);
    g.a = wxPoint(from.GetRight() + 1, from.GetTop() + from.GetHeight() / 2);
    g.b = wxPoint(to.GetLeft() - 1, to.GetTop() + to.GetHeight() / 2);
    g.nHead = std::max(4, 7 * m_tree.m_nZoom / 100);
    // The bar joining the actions' arrows stands right of the node's own figures, never through them,
    // as long as the child's box leaves room for it.
    const int nFigures = std::min(GetFiguresWidth(node), std::max(0, ToView(node.m_rcCell).GetWidth() - 8));
    g.xBend = std::max(g.a.x + std::max(6, 8 * m_tree.m_nZoom / 100), from.GetLeft() + nFigures + 4);
    g.xBend = std::min(g.xBend, std::max(g.a.x + 2, g.b.x - g.nHead - 60 * m_tree.m_nZoom / 100));
    // Label, share, note marker and range lines fit between the bend and the child's box.
    const int nLine = GetLineHeight();
    const int nRoom = std::max(0, g.b.x - g.nHead - g.xBend - 2);
    const int nMarker = std::max(6, 9 * m_tree.m_nZoom / 100);
    // A note's marker takes the end of the row.
    const int nLabelRoom = std::max(0, nRoom - (action.m_strNote.empty() ? 0 : nMarker + 2));
    // The label with its amount comes first; the share follows when it fits whole (its tip shows it too).
    const std::string strPercent = GetPercentText(action);
    const int nLabelWidth = GetTextWidth(GetLabelText(node, nAction));
    const int nPercentWidth = strPercent.empty() ? 0 : GetTextWidth(strPercent);
    const int nLabel = std::min(nLabelRoom, nLabelWidth);
    const int nPercent = nLabelWidth + nPercentWidth <= nLabelRoom ? nPercentWidth : 0;
    g.rcLabel = wxRect(g.xBend + 4, g.b.y - nLine - 1, nLabel, nLine);
    g.rcPercent = wxRect(g.rcLabel.GetRight() + 1, g.rcLabel.y, nPercent, nLine);
    g.rcNote = wxRect(g.xBend + 4 + nRoom - nMarker, g.rcLabel.y + (nLine - nMarker) / 2, nMarker, nMarker);
    g.rcRange = wxRect(g.xBend + 4, g.b.y + 3, nRoom, nLine);
    return g;
}

std::string CChildFormViewEV::GetLabelText(const CEVTreeNode& node, int nAction) const
{
    const CEVTreeAction& action = *node.m_pActions[nAction];
    // The action's EV is in its tip.
    return action.m_strLabel.empty() ? node.GetActionLabel(nAction) : action.m_strLabel;
}

const CEVTreeNodePercentage* CChildFormViewEV::GetShownShare(const CEVTreeAction& action, int nLine) const
{
    // The setting chooses the share: of occurrence, of the previous range, of all hands.
    const CEVTreeNodeTextInfo& info = action.m_TextInfo;
    const bool bLine = nLine >= 0 && nLine < CEVTreeNodeTextInfo::kMaxLines;
    if (nLine >= CEVTreeNodeTextInfo::kMaxLines)
        return nullptr;
    switch (m_pFrame->Context().Settings().m_nEVPercentages) {
    case 0:
        return bLine ? &info.m_AndFrequency[nLine] : &action.m_Frequency;
    case 1:
        return bLine ? &info.m_AndRangeShare[nLine] : &action.m_RangeShare;
    case 2:
        return bLine ? &info.m_AndAllHandsShare[nLine] : &action.m_AllHandsShare;
    default:
        return nullptr;
    }
}

std::string CChildFormViewEV::GetPercentText(const CEVTreeAction& action, int nLine) const
{
    const CEVTreeNodePercentage* pShare = GetShownShare(action, nLine);
    if (!pShare || !pShare->m_bValid || pShare->m_strText.empty())
        return std::string();
    return nLine < 0 ? " (" + pShare->m_strText + ")" : pShare->m_strText;
}

wxRect CChildFormViewEV::GetLinePercentRect(const CEVTreeNode& node, int nAction, int nLine) const
{
    if (nAction < 0 || nAction >= node.GetActionCount() || !node.m_pActions[nAction]->m_pChild || nLine < 0 ||
        nLine >= GetLineCount(node, nAction))
        return wxRect();
    const std::string strShare = GetPercentText(*node.m_pActions[nAction], nLine);
    if (strShare.empty())
        return wxRect();
    wxRect rc = GetActionGeometry(node, nAction).rcRange;
    rc.y += nLine * rc.height;
    const wxFont font = GetDiagramFont();
    int w = 0;
    int h = 0;
    GetTextExtent(ToWx(strShare), &w, &h, nullptr, nullptr, &font);
    w = std::min(w, rc.width);
    return wxRect(rc.GetRight() + 1 - w, rc.y, w, rc.height);
}

int CChildFormViewEV::GetLineCount(const CEVTreeNode& node, int nAction)
{
    if (nAction < 0 || nAction >= node.GetActionCount())
        return 0;
    if (node.m_nStreet == 0)
        return 1;
    return std::clamp(node.m_pActions[nAction]->m_Conditions.GetCount(), 1, CEVTreeNodeTextInfo::kMaxLines);
}

wxRect CChildFormViewEV::GetLabelRect(const CEVTreeNode& node, int nAction) const
{
    if (nAction < 0 || nAction >= node.GetActionCount() || !node.m_pActions[nAction]->m_pChild)
        return wxRect();
    return GetActionGeometry(node, nAction).rcLabel;
}

wxRect CChildFormViewEV::GetPercentRect(const CEVTreeNode& node, int nAction) const
{
    if (nAction < 0 || nAction >= node.GetActionCount() || !node.m_pActions[nAction]->m_pChild)
        return wxRect();
    return GetActionGeometry(node, nAction).rcPercent;
}

wxRect CChildFormViewEV::GetActionNoteMarker(const CEVTreeNode& node, int nAction) const
{
    if (nAction < 0 || nAction >= node.GetActionCount() || !node.m_pActions[nAction]->m_pChild)
        return wxRect();
    return GetActionGeometry(node, nAction).rcNote;
}

wxRect CChildFormViewEV::GetRangeLineRect(const CEVTreeNode& node, int nAction, int nLine) const
{
    if (nAction < 0 || nAction >= node.GetActionCount() || !node.m_pActions[nAction]->m_pChild || nLine < 0 ||
        nLine >= GetLineCount(node, nAction))
        return wxRect();
    wxRect rc = GetActionGeometry(node, nAction).rcRange;
    rc.y += nLine * rc.height;
    // The line's share, when shown, takes the end of the row.
    const wxRect rcShare = GetLinePercentRect(node, nAction, nLine);
    if (!rcShare.IsEmpty())
        rc.width = std::max(0, rcShare.x - 4 - rc.x);
    return rc;
}

void CChildFormViewEV::DrawAction(wxDC& dc, const CEVTreeNode& node, int nAction)
{
    const CEVTreeAction& action = *node.m_pActions[nAction];
    if (!action.m_pChild)
        return;
    const ActionGeometry g = GetActionGeometry(node, nAction);
    // A shaded elbow: along the parent's row, down to the child's row, into the child's box; orange under
    // the pointer, grey to an automatic fold.
    const int nFamily = action.m_bHotArrow             ? EV_ARROW_ORANGE
                        : action.m_pChild->m_bAutoFold ? EV_ARROW_GREY
                                                       : EV_ARROW_BLUE;
    const int xHead = g.b.x - 5;
    DrawArrowBody(dc, g.a.x, g.xBend + 5, g.a.y, nFamily);
    DrawArrowConnector(dc, g.xBend, std::min(g.a.y, g.b.y) - 2, std::max(g.a.y, g.b.y) + 3, nFamily);
    DrawArrowBody(dc, g.xBend, xHead, g.b.y, nFamily);
    DrawArrowHead(dc, xHead, g.b.y, action.m_bHotArrow);

    // Longer texts end in "...", a label under the pointer shows whole over its share.
    if (action.m_bHotLabel) {
        dc.SetTextForeground(Colour(s_crHover));
        dc.DrawText(ToWx(GetLabelText(node, nAction)), g.rcLabel.GetTopLeft());
    } else {
        dc.SetTextForeground(Colour(s_crActionLabel));
        dc.DrawText(
            wxControl::Ellipsize(ToWx(GetLabelText(node, nAction)), dc, wxELLIPSIZE_END, g.rcLabel.width),
            g.rcLabel.GetTopLeft());
        dc.SetTextForeground(Colour(action.m_bHotPercent ? s_crHover : s_crLabel));
        if (g.rcPercent.width > 0)
            dc.DrawText(ToWx(GetPercentText(action)), g.rcPercent.GetTopLeft());
    }
    if (!action.m_strNote.empty())
        DrawNoteMarker(dc, g.rcNote, true);
    // Preflop the range; later one line per AND list of the conditions.
    for (int j = 0; j < GetLineCount(node, nAction); ++j) {
        const std::string strLine =
            node.m_nStreet == 0 ? action.RangeText() : PlainText(action.m_TextInfo.m_strLine[j]);
        const wxRect rc = GetRangeLineRect(node, nAction, j);
        dc.SetTextForeground(Colour(action.m_TextInfo.m_bHotLine[j] ? s_crHover : s_crRange));
        dc.DrawText(wxControl::Ellipsize(ToWx(strLine), dc, wxELLIPSIZE_END, rc.width), rc.GetTopLeft());
        const wxRect rcShare = GetLinePercentRect(node, nAction, j);
        if (!rcShare.IsEmpty()) {
            dc.SetTextForeground(Colour(action.m_TextInfo.m_bHotLinePercent[j] ? s_crHover : s_crLineShare));
            dc.DrawText(ToWx(GetPercentText(action, j)), rcShare.GetTopLeft());
        }
    }
}
