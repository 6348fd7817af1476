#include "ev/ChildFormViewEV.h"

#include "common/AppSettings.h"
#include "common/AppContext.h"
#include "common/CardText.h"
#include "common/Formatting.h"
#include "common/IniProfile.h"
#include "common/ui/Drawing.h"
#include "common/ui/MessageBox.h"
#include "ev/EVHandImport.h"
#include "ev/EVPopupMenu.h"
#include "ev/EVRangeEditors.h"
#include "ev/RaiseDialog.h"
#include "ev/MainFrameEV.h"
#include "ev/model/EVTreeEditor.h"
#include "ev/model/UndoStackEV.h"
#include "platform/ui/WxText.h"

#include <wx/control.h>
#include <wx/dcbuffer.h>
#include <wx/settings.h>
#include <wx/utils.h>

#include <algorithm>

namespace {

constexpr int s_nOriginX = 10;
constexpr int s_nOriginY = 71;
// Colours of the diagram (0x00BBGGRR).
constexpr COLORREF s_crBackground = 0xFFFFFF;
constexpr COLORREF s_crColumn[2] = {0xEEEEEE, 0xE2E2E2};
constexpr COLORREF s_crHeading = 0x404040;
constexpr COLORREF s_crPlayer = 0xE0C8A0;
constexpr COLORREF s_crPlayerBorder = 0x806040;
constexpr COLORREF s_crArrow = 0x909090;
constexpr COLORREF s_crLabel = 0x000000;
constexpr COLORREF s_crRange = 0x7F3F00;
constexpr COLORREF s_crFigures = 0x303030;
constexpr COLORREF s_crEndNode = 0x0000A0;
constexpr COLORREF s_crNote = 0x40E0FF;       // the note marker
constexpr COLORREF s_crNoteBorder = 0x2090C0;
const char* const s_apszStreets[] = {"Preflop", "Flop", "Turn", "River", "Showdown"};

wxColour Colour(COLORREF cr)
{
    return wxColour(cr & 0xFF, (cr >> 8) & 0xFF, (cr >> 16) & 0xFF);
}

// A display text without its ESC formatting codes (ESC and the code letter; ESC "C" also a digit).
std::string PlainText(const std::string& strText)
{
    std::string strPlain;
    for (size_t i = 0; i < strText.size(); ++i) {
        if (strText[i] != 27) {
            strPlain += strText[i];
            continue;
        }
        if (i + 1 < strText.size() && strText[i + 1] == 'C')
            ++i;
        ++i;
    }
    return strPlain;
}

template <class F> void ForEachNode(const CEVTreeNode* pNode, F f)
{
    if (!pNode)
        return;
    f(*pNode);
    for (int i = 0; i < kMaxEVActions && pNode->m_pActions[i]; ++i)
        ForEachNode(pNode->m_pActions[i]->m_pChild, f);
}

} // namespace

CChildFormViewEV::CChildFormViewEV(CMainFrameEV* pFrame, CEVTreeData& tree, CUndoStackEV& undo, CUndoStackEV& redo)
    : wxScrolledCanvas(pFrame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHSCROLL | wxVSCROLL | wxWANTS_CHARS),
      m_pFrame(pFrame), m_tree(tree), m_undo(undo), m_redo(redo), m_progress(pFrame),
      m_warning(pFrame, [this](int nAnchor) { return m_pFrame->GetAnchor(nAnchor); }),
      m_calculator(tree, GetAppSettings(), &GetSettingsStore())
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetScrollRate(10, 10);
    m_calculator.SetProgressSink(&m_progress);
    m_calculator.SetWarningSink(&m_warning);
    Bind(wxEVT_PAINT, &CChildFormViewEV::OnPaint, this);
    Bind(wxEVT_MOUSEWHEEL, &CChildFormViewEV::OnMouseWheel, this);
    Bind(wxEVT_LEFT_DOWN, &CChildFormViewEV::OnLeftDown, this);
    // A second click soon after the first is a click as well.
    Bind(wxEVT_LEFT_DCLICK, &CChildFormViewEV::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &CChildFormViewEV::OnLeftUp, this);
    Bind(wxEVT_MOTION, &CChildFormViewEV::OnMotion, this);
    Bind(wxEVT_KEY_DOWN, &CChildFormViewEV::OnKeyDown, this);
    ResetTree();
}

CChildFormViewEV::~CChildFormViewEV()
{
    CloseMenu();
    CEVTreeData::DeleteTree(m_tree.m_pRoot);
    m_tree.m_pRoot = nullptr;
    m_undo.RemoveAll();
    m_redo.RemoveAll();
}

void CChildFormViewEV::Calculate(bool bForce)
{
    m_calculator.Calculate(bForce);
    Refresh();
    Update();
}

void CChildFormViewEV::CalculateTree(CEVTreeNode* pNode)
{
    if (pNode)
        m_calculator.CalculateTree(pNode);
}

void CChildFormViewEV::ResetTree()
{
    CEVTreeData::DeleteTree(m_tree.m_pRoot);
    m_tree.m_pRoot = nullptr;
    for (auto& anCard : m_tree.m_nBoard)
        anCard[0] = anCard[1] = -1;
    m_undo.RemoveAll();
    m_redo.RemoveAll();
    m_bModified = false;
    UpdateDiagram();
}

void CChildFormViewEV::ClearResults()
{
    ForEachNode(m_tree.m_pRoot, [](const CEVTreeNode& node) {
        for (int i = 0; i < kMaxEVActions && node.m_pActions[i]; ++i)
            for (CEVTreeNodePercentage& share : node.m_pActions[i]->m_TextInfo.m_AndAllHandsShare)
                share.Reset();
    });
    Refresh();
    Update();
}

bool CChildFormViewEV::SaveModified()
{
    if (!m_bModified)
        return true;
    const std::string strName = m_pFrame->m_strFileName;
    switch (ShowMessageBoxEV(m_pFrame, "Save changes to %s?", MB_YESNOCANCEL | MB_ICONQUESTION, strName.c_str())) {
    case IDYES:
        return m_pFrame->SaveTree(false);
    case IDNO:
        return true;
    default:
        return false;
    }
}

wxRect CChildFormViewEV::ToView(const EVRect& rc) const
{
    EVRect scaled = rc;
    m_tree.ScaleRect(scaled);
    return wxRect(wxPoint(scaled.left + s_nOriginX, scaled.top + s_nOriginY),
                  wxPoint(scaled.right + s_nOriginX - 1, scaled.bottom + s_nOriginY - 1));
}

wxRect CChildFormViewEV::GetNoteMarker(const CEVTreeNode& node) const
{
    const wxRect rc = ToView(node.m_rcPlayer);
    const int nSize = std::max(6, 9 * m_tree.m_nZoom / 100);
    return wxRect(rc.GetRight() + 3, rc.GetTop(), nSize, nSize);
}

void CChildFormViewEV::SetZoom(int nZoom)
{
    m_tree.m_nZoom = std::clamp(nZoom, 50, 250);
    UpdateDiagram();
    Update();
}

void CChildFormViewEV::UpdateDiagram()
{
    // The tree may have been replaced: nothing may point into it any more.
    CloseMenu();
    int nRight = 0;
    int nBottom = 0;
    ForEachNode(m_tree.m_pRoot, [&](const CEVTreeNode& node) {
        const wxRect rc = ToView(node.m_rcCell);
        nRight = std::max(nRight, rc.GetRight() + 1);
        nBottom = std::max(nBottom, rc.GetBottom() + 1);
    });
    m_nDiagramWidth = m_tree.m_pRoot ? nRight + 20 : 0;
    m_nDiagramHeight = m_tree.m_pRoot ? nBottom + 20 : 0;
    SetVirtualSize(m_nDiagramWidth, m_nDiagramHeight);
    Refresh();
}

void CChildFormViewEV::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    DoPrepareDC(dc);
    Draw(dc);
}

void CChildFormViewEV::Draw(wxDC& dc)
{
    const wxSize size = GetVirtualSize();
    dc.SetBackground(wxBrush(Colour(s_crBackground)));
    dc.Clear();
    dc.SetBrush(wxBrush(Colour(s_crBackground)));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(0, 0, std::max(size.x, m_nDiagramWidth) + 2000, std::max(size.y, m_nDiagramHeight) + 2000);
    dc.SetFont(GetDiagramFont());
    if (!m_tree.m_pRoot)
        return;
    DrawColumns(dc);
    ForEachNode(m_tree.m_pRoot, [&](const CEVTreeNode& node) {
        for (int i = 0; i < kMaxEVActions && node.m_pActions[i]; ++i)
            DrawAction(dc, node, i);
    });
    ForEachNode(m_tree.m_pRoot, [&](const CEVTreeNode& node) { DrawNode(dc, node); });
}

// Grey columns under each street's nodes with the street's name and its board cards; the game above.
void CChildFormViewEV::DrawColumns(wxDC& dc)
{
    int anLeft[5];
    int anRight[5];
    std::fill(std::begin(anLeft), std::end(anLeft), INT32_MAX);
    std::fill(std::begin(anRight), std::end(anRight), -1);
    ForEachNode(m_tree.m_pRoot, [&](const CEVTreeNode& node) {
        const int s = std::clamp(node.m_nStreet, 0, 4);
        const wxRect rc = ToView(node.m_rcCell);
        anLeft[s] = std::min(anLeft[s], rc.GetLeft());
        anRight[s] = std::max(anRight[s], rc.GetRight() + 1);
    });
    const int nBottom = std::max(m_nDiagramHeight, GetClientSize().y);
    const int nLine = dc.GetCharHeight();
    dc.SetTextForeground(Colour(s_crHeading));
    const std::string strGame = std::string(m_tree.m_bCashGame ? "No Limit Hold'em, cash game" : "No Limit Hold'em, tournament") +
                                ", blinds " + FormatDoubleOrExponent(m_tree.m_dSB, 2) + " / " +
                                FormatDoubleOrExponent(m_tree.m_dBB, 2) +
                                (m_tree.m_bCashGame ? ", rake " + FormatDoubleOrExponent(m_tree.m_dRake, 2) + "% up to " +
                                                          FormatDoubleOrExponent(m_tree.m_dCap, 2)
                                                    : std::string());
    dc.DrawText(ToWx(strGame), s_nOriginX, 4);
    for (int s = 0, nShown = 0; s < 5; ++s) {
        if (anRight[s] < 0)
            continue;
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(Colour(s_crColumn[nShown++ % 2])));
        dc.DrawRectangle(anLeft[s], 4 + nLine + 4, anRight[s] - anLeft[s], nBottom);
        std::string strHeading = s_apszStreets[s];
        const std::string strBoard = s >= 1 && s <= 3 ? m_tree.GetBoardText(s - 1) : std::string();
        if (!strBoard.empty())
            strHeading += ": " + strBoard;
        else if (s >= 1 && s <= 3)
            strHeading += ": ?";
        dc.DrawText(ToWx(strHeading), anLeft[s] + 4, 4 + nLine + 8);
    }
}

void CChildFormViewEV::DrawNode(wxDC& dc, const CEVTreeNode& node)
{
    const wxRect rc = ToView(node.m_rcPlayer);
    FillGlossyRect(dc, rc.GetLeft(), rc.GetTop(), rc.GetRight() + 1, rc.GetBottom() + 1, s_crPlayer);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(Colour(s_crPlayerBorder)));
    dc.DrawRectangle(rc);
    if (!node.m_strNote.empty()) {
        const wxRect note = GetNoteMarker(node);
        dc.SetBrush(wxBrush(Colour(s_crNote)));
        dc.SetPen(wxPen(Colour(s_crNoteBorder)));
        dc.DrawRectangle(note);
    }
    const std::string strSeat = GetSeatName(m_tree.m_nTableSize + 2, 9 - node.m_nPlayer);
    dc.SetTextForeground(Colour(s_crLabel));
    const wxSize text = dc.GetTextExtent(ToWx(strSeat));
    dc.DrawText(ToWx(strSeat), rc.GetLeft() + (rc.GetWidth() - text.x) / 2, rc.GetTop() + (rc.GetHeight() - text.y) / 2);

    const int nLine = dc.GetCharHeight();
    int y = rc.GetBottom() + 3;
    const int nRoom = std::max(0, ToView(node.m_rcCell).GetWidth() - 8);
    auto line = [&](const std::string& strText, COLORREF cr) {
        dc.SetTextForeground(Colour(cr));
        dc.DrawText(wxControl::Ellipsize(ToWx(strText), dc, wxELLIPSIZE_END, nRoom), rc.GetLeft(), y);
        y += nLine;
    };
    if (node.m_bFoldEnd || node.m_bAutoFold)
        line("won without showdown", s_crEndNode);
    else if (node.m_bShowdown)
        line("showdown", s_crEndNode);
    line("Pot: " + FormatDoubleOrExponent(node.m_dPot, 2), s_crFigures);
    if (node.m_bEquityCalculated || node.m_bCalculated)
        line("EQ: " + FormatDoubleOrExponent(node.m_dEquity, 2) + "%", s_crFigures);
    if (node.m_bEVCalculated)
        line("EV: " + FormatDoubleOrExponent(node.m_dEV, 2) + m_tree.m_strCurrency, s_crFigures);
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

CChildFormViewEV::ActionGeometry CChildFormViewEV::GetActionGeometry(const CEVTreeNode& node, int nAction) const
{
    ActionGeometry g;
    const CEVTreeAction& action = *node.m_pActions[nAction];
    const wxRect from = ToView(node.m_rcPlayer);
    const wxRect to = ToView(action.m_pChild->m_rcPlayer);
    g.a = wxPoint(from.GetRight() + 1, from.GetTop() + from.GetHeight() / 2);
    g.b = wxPoint(to.GetLeft() - 1, to.GetTop() + to.GetHeight() / 2);
    g.xBend = g.a.x + std::max(6, (g.b.x - g.a.x) / 6);
    g.nHead = std::max(4, 7 * m_tree.m_nZoom / 100);
    // Label and range line fit between the bend and the child's box.
    const int nLine = GetLineHeight();
    const int nRoom = std::max(0, g.b.x - g.nHead - g.xBend - 6);
    g.rcLabel = wxRect(g.xBend + 4, g.b.y - nLine - 1, nRoom, nLine);
    g.rcRange = wxRect(g.xBend + 4, g.b.y + 3, nRoom, nLine);
    return g;
}

wxRect CChildFormViewEV::GetRangeLineRect(const CEVTreeNode& node, int nAction) const
{
    if (nAction < 0 || nAction >= node.GetActionCount() || !node.m_pActions[nAction]->m_pChild)
        return wxRect();
    return GetActionGeometry(node, nAction).rcRange;
}

void CChildFormViewEV::DrawAction(wxDC& dc, const CEVTreeNode& node, int nAction)
{
    const CEVTreeAction& action = *node.m_pActions[nAction];
    if (!action.m_pChild)
        return;
    const ActionGeometry g = GetActionGeometry(node, nAction);
    dc.SetPen(wxPen(Colour(s_crArrow), std::max(1, 2 * m_tree.m_nZoom / 100)));
    // An elbow: along the parent's row, down to the child's row, into the child's box.
    dc.DrawLine(g.a, wxPoint(g.xBend, g.a.y));
    dc.DrawLine(wxPoint(g.xBend, g.a.y), wxPoint(g.xBend, g.b.y));
    dc.DrawLine(wxPoint(g.xBend, g.b.y), g.b);
    const wxPoint head[3] = {g.b, wxPoint(g.b.x - g.nHead, g.b.y - g.nHead / 2 - 1),
                             wxPoint(g.b.x - g.nHead, g.b.y + g.nHead / 2 + 1)};
    dc.SetBrush(wxBrush(Colour(s_crArrow)));
    dc.DrawPolygon(3, head);

    std::string strLabel = action.m_strLabel.empty() ? node.GetActionLabel(nAction) : action.m_strLabel;
    if (action.m_Frequency.m_bValid)
        strLabel += " (" + action.m_Frequency.m_strText + ")";
    if (action.m_Input.m_dEV != 0.0)
        strLabel += "  EV " + FormatDoubleOrExponent(action.m_Input.m_dEV, 2) + m_tree.m_strCurrency;
    // Longer texts end in "...".
    dc.SetTextForeground(Colour(s_crLabel));
    dc.DrawText(wxControl::Ellipsize(ToWx(strLabel), dc, wxELLIPSIZE_END, g.rcLabel.width), g.rcLabel.GetTopLeft());
    const std::string strRange = node.m_nStreet == 0 ? action.RangeText()
                                                     : PlainText(action.m_Conditions.GetDisplayText(
                                                           GetAppSettings().m_nEVPostflopLongNames != 0));
    dc.SetTextForeground(Colour(s_crRange));
    dc.DrawText(wxControl::Ellipsize(ToWx(strRange), dc, wxELLIPSIZE_END, g.rcRange.width), g.rcRange.GetTopLeft());
}

bool CChildFormViewEV::HitRangeLine(const wxPoint& ptDiagram, CEVTreeNode*& pNode, int& nAction) const
{
    bool bFound = false;
    ForEachNode(m_tree.m_pRoot, [&](const CEVTreeNode& node) {
        for (int i = 0; !bFound && i < node.GetActionCount(); ++i) {
            if (GetRangeLineRect(node, i).Contains(ptDiagram)) {
                pNode = const_cast<CEVTreeNode*>(&node);
                nAction = i;
                bFound = true;
            }
        }
    });
    return bFound;
}

bool CChildFormViewEV::EditActionRange(const wxPoint& ptDiagram)
{
    CEVTreeNode* pNode = nullptr;
    int nAction = -1;
    if (!HitRangeLine(ptDiagram, pNode, nAction))
        return false;
    EditActionRange(*pNode, nAction);
    return true;
}

wxPoint CChildFormViewEV::DiagramToScreen(const wxPoint& ptDiagram) const
{
    return ClientToScreen(CalcScrolledPosition(ptDiagram));
}

bool CChildFormViewEV::EditActionRange(CEVTreeNode& node, int nAction)
{
    if (nAction < 0 || nAction >= node.GetActionCount())
        return false;
    CEVTreeAction& action = *node.m_pActions[nAction];
    // The catch-all takes what the others leave: it has no range of its own to edit.
    if (action.RangeText() == CEVTreeData::kAllRemainingHands)
        return false;
    const wxRect rcLine = GetRangeLineRect(node, nAction);
    const wxPoint ptPos = DiagramToScreen(wxPoint(rcLine.GetRight() + 1, rcLine.GetBottom() + 1));
    CEVTreeEditor editor(m_tree, m_undo, m_redo);
    if (node.m_nStreet == 0) {
        const EVPreflopRangeEditor& fnEdit = GetEVPreflopRangeEditor();
        if (!fnEdit)
            return false;
        CEVTreeEditor::RefreshAvailableHands(node);
        EVPreflopRangeRequest request;
        request.pParent = this;
        request.strRange = action.RangeText();
        request.strParentRange = action.m_TextInfo.m_strAvailable;
        request.nPlayer = node.m_nPlayer;
        request.ptPos = ptPos;
        if (!fnEdit(request))
            return false;
        const int nResult = editor.ApplyPreflopRange(node, nAction, request.strRange);
        if (nResult == CEVTreeEditor::kRangeUnchanged)
            return false;
        if (nResult & CEVTreeEditor::kHandsAdded)
            ShowEditNotice("EVMessageboxChecked3",
                           "Hands were added to this range.\nThe ranges of the actions below will be reduced "
                           "accordingly.",
                           ptPos);
        if (nResult & CEVTreeEditor::kLaterSeatReduced) {
            const std::string strSeat = GetSeatName(m_tree.m_nTableSize + 2, 9 - node.m_nPlayer);
            ShowEditNotice("EVMessageboxChecked5",
                           wxString::Format("Hands were deleted from this range.\nThe ranges of following %s "
                                            "preflop will be reduced accordingly.",
                                            ToWx(strSeat)),
                           ptPos);
        }
    } else {
        const EVPostflopRangeEditor& fnEdit = GetEVPostflopRangeEditor();
        if (!fnEdit)
            return false;
        EVPostflopRangeRequest request;
        request.pParent = this;
        request.conditions.Copy(action.m_Conditions);
        request.nSelectedCondition = 0;
        request.nPlayer = node.m_nPlayer;
        CEVTreeEditor::GetOtherRanges(node, request.astrOtherRanges);
        request.ptPos = ptPos;
        if (!fnEdit(request))
            return false;
        editor.ApplyPostflopConditions(node, nAction, request.conditions);
    }
    m_tree.Relayout();
    EditDone(&node);
    return true;
}

void CChildFormViewEV::ShowEditNotice(const char* pszFlagKey, const wxString& strText, const wxPoint& ptScreen)
{
    if (GetSettingsStore().GetInt("EV", pszFlagKey, 0) == 1)
        return;
    g_bEVMessageBoxOpen = true;
    const int nAnswer =
        ShowMessageBoxEVAt(m_pFrame, strText, MB_OK | MB_ICONINFORMATION | MB_KIT_POSITIONED, ptScreen.x, ptScreen.y);
    g_bEVMessageBoxOpen = false;
    if (nAnswer & MB_RESULT_CHECKED)
        (void)GetSettingsStore().WriteInt("EV", pszFlagKey, 1);
}

void CChildFormViewEV::OnMouseWheel(wxMouseEvent& event)
{
    // The wheel zooms in steps of 5 and never scrolls.
    const int nSteps = event.GetWheelRotation() / std::max(1, event.GetWheelDelta());
    const int nZoom = std::clamp(m_tree.m_nZoom + 5 * nSteps, 50, 250);
    if (nZoom != m_tree.m_nZoom) {
        SetZoom(nZoom);
        m_pFrame->SyncZoomSlider();
    }
}

void CChildFormViewEV::OnLeftDown(wxMouseEvent& event)
{
    SetFocus();
    if (EditActionRange(CalcUnscrolledPosition(event.GetPosition())))
        return;
    m_bPanning = true;
    m_ptPanLast = event.GetPosition();
    CaptureMouse();
    SetCursor(wxCursor(wxCURSOR_HAND));
}

void CChildFormViewEV::OnLeftUp(wxMouseEvent&)
{
    if (!m_bPanning)
        return;
    m_bPanning = false;
    if (HasCapture())
        ReleaseMouse();
    SetCursor(wxNullCursor);
}

void CChildFormViewEV::OnMotion(wxMouseEvent& event)
{
    if (!m_bPanning || !event.LeftIsDown()) {
        TrackPointer(CalcUnscrolledPosition(event.GetPosition()));
        return;
    }
    const wxPoint pt = event.GetPosition();
    const wxPoint d = m_ptPanLast - pt;
    m_ptPanLast = pt;
    int x = 0;
    int y = 0;
    GetViewStart(&x, &y);
    int nUnitX = 1;
    int nUnitY = 1;
    GetScrollPixelsPerUnit(&nUnitX, &nUnitY);
    const wxSize client = GetClientSize();
    int px = x * nUnitX + (client.x < m_nDiagramWidth ? d.x : 0);
    int py = y * nUnitY + (client.y < m_nDiagramHeight ? d.y : 0);
    Scroll(std::max(0, px) / std::max(1, nUnitX), std::max(0, py) / std::max(1, nUnitY));
}

void CChildFormViewEV::OnKeyDown(wxKeyEvent& event)
{
    switch (event.GetKeyCode()) {
    case WXK_F2:
        ClearResults();
        return;
    case WXK_F5:
        Calculate(false);
        return;
    case WXK_F7:
        InsertFoldNodesAutomatically();
        return;
    }
    event.Skip();
}

wxRect CChildFormViewEV::GetMenuArea(const CEVTreeNode& node) const
{
    const wxRect rc = ToView(node.m_rcPlayer);
    if (node.m_bFoldEnd || node.m_bShowdown || node.m_bAutoFold)
        return wxRect(rc.x, rc.y, std::min(rc.width, m_tree.m_nZoom * 25 / 100), rc.height);
    const int nWidth = rc.width - rc.width * 3 / 4;
    return wxRect(rc.GetRight() + 1 - nWidth, rc.y, nWidth, rc.height);
}

wxRect CChildFormViewEV::GetArrowArea(const CEVTreeNode& node, int nAction) const
{
    if (nAction < 0 || nAction >= node.GetActionCount() || !node.m_pActions[nAction]->m_pChild)
        return wxRect();
    const ActionGeometry g = GetActionGeometry(node, nAction);
    return wxRect(wxPoint(g.xBend + 2, g.b.y - 3), wxPoint(g.b.x - g.nHead - 1, g.b.y + 2));
}

void CChildFormViewEV::TrackPointer(const wxPoint& pt)
{
    if (m_pPopup) {
        // The menu stays while the pointer is on its spot or over the menu itself.
        const wxPoint ptScreen = DiagramToScreen(pt);
        if (!m_rcMenuSpot.Contains(pt) && !m_pPopup->GetScreenRect().Contains(ptScreen))
            CloseMenu();
        return;
    }
    CEVTreeNode* pMenuNode = nullptr;
    CEVTreeNode* pArrowNode = nullptr;
    int nArrow = -1;
    ForEachNode(m_tree.m_pRoot, [&](const CEVTreeNode& node) {
        if (!pMenuNode && GetMenuArea(node).Contains(pt))
            pMenuNode = const_cast<CEVTreeNode*>(&node);
        for (int i = 0; !pArrowNode && i < node.GetActionCount(); ++i)
            if (GetArrowArea(node, i).Contains(pt)) {
                pArrowNode = const_cast<CEVTreeNode*>(&node);
                nArrow = i;
            }
    });
    if (pMenuNode)
        OpenNodeMenu(*pMenuNode);
    else if (pArrowNode)
        OpenActionMenu(*pArrowNode, nArrow, DiagramToScreen(pt) - wxPoint(20, 0));
}

void CChildFormViewEV::OpenNodeMenu(CEVTreeNode& node)
{
    CloseMenu();
    // The first three entries name what the player faces.
    const bool bFirstBet = node.IsFirstBet();
    const bool bNothingToCall = node.m_dToCall == 0.0;
    std::vector<CEVPopupMenu::Entry> aEntries = {
        {ID_EV_NODE_FOLD, bFirstBet || bNothingToCall ? "fold" : "&fold"},
        {ID_EV_NODE_CALL, bFirstBet || bNothingToCall ? "check" : "&call"},
        {ID_EV_NODE_RAISE, bFirstBet ? "bet ..." : bNothingToCall ? "raise ..." : "&raise ..."},
        {ID_EV_NODE_CHECKDOWN, "check&down"},
        {ID_EV_NODE_TAKE, "&Take this point to main window", false},
    };
    m_pInfoNode = &node;
    m_nInfoAction = -1;
    m_nMenuId = ID_EV_NODE_MENU;
    m_rcMenuSpot = GetMenuArea(node);
    m_pPopup = new CEVPopupMenu(this, aEntries, [this](int nId) { OnMenuCommand(nId); });
    m_pPopup->ShowAt(DiagramToScreen(wxPoint(m_rcMenuSpot.GetRight() + 1, m_rcMenuSpot.GetTop())));
}

void CChildFormViewEV::OpenActionMenu(CEVTreeNode& node, int nAction, const wxPoint& ptScreen)
{
    CloseMenu();
    const int nCount = node.GetActionCount();
    m_pInfoNode = &node;
    m_nInfoAction = nAction;
    m_nMenuId = ID_EV_ACTION_MENU;
    m_rcMenuSpot = GetArrowArea(node, nAction);
    // Moving is offered only where it can move: not the first up, not the last down.
    m_pPopup = new CEVPopupMenu(this,
                                {{ID_EV_ACTION_DELETE, "&Delete"},
                                 {ID_EV_ACTION_UP, "Move &up", nAction > 0},
                                 {ID_EV_ACTION_DOWN, "Move &down", nAction + 1 < nCount}},
                                [this](int nId) { OnMenuCommand(nId); });
    m_pPopup->ShowAt(ptScreen);
}

void CChildFormViewEV::CloseMenu()
{
    if (m_pPopup)
        m_pPopup->Dismiss();
    m_pPopup = nullptr;
    m_nMenuId = -1;
}

void CChildFormViewEV::OnMenuCommand(int nId)
{
    CEVTreeNode* pNode = m_pInfoNode;
    const int nAction = m_nInfoAction;
    m_pPopup = nullptr;
    m_nMenuId = -1;
    if (!pNode)
        return;
    CEVTreeEditor editor(m_tree, m_undo, m_redo);
    switch (nId) {
    case ID_EV_NODE_FOLD:
        InsertAction(*pNode, CEVTreeAction::kFold);
        break;
    case ID_EV_NODE_CALL:
        InsertAction(*pNode, CEVTreeAction::kCall);
        break;
    case ID_EV_NODE_RAISE:
        RaiseAt(*pNode);
        break;
    case ID_EV_NODE_CHECKDOWN:
        if (!editor.CanInsertAction(*pNode))
            InsertAction(*pNode, CEVTreeAction::kCheck); // shows the refusal
        else if (editor.InsertCheckdown(*pNode))
            EditDone(pNode);
        break;
    case ID_EV_ACTION_DELETE:
        DeleteAction(*pNode, nAction);
        break;
    case ID_EV_ACTION_UP:
    case ID_EV_ACTION_DOWN:
        if (editor.SwapActions(*pNode, nAction, nId == ID_EV_ACTION_UP ? nAction - 1 : nAction + 1))
            EditDone(m_tree.m_pRoot);
        break;
    }
}

void CChildFormViewEV::InsertAction(CEVTreeNode& node, int nKind)
{
    CEVTreeEditor editor(m_tree, m_undo, m_redo);
    if (!editor.CanInsertAction(node)) {
        const wxRect rc = ToView(node.m_rcPlayer);
        ShowEditNotice("EVMessageboxChecked2",
                       wxString::Format("All hands are filtered out by this %s.\nNo further action available, hence "
                                        "no further node inserted.",
                                        node.GetActionCount() == 1 ? "action" : "and the following actions"),
                       DiagramToScreen(wxPoint(rc.GetLeft(), rc.GetBottom() + 1)));
        return;
    }
    if (CEVTreeNode* pChild = editor.InsertAction(node, nKind))
        EditDone(pChild);
}

void CChildFormViewEV::RaiseAt(CEVTreeNode& node)
{
    CEVTreeEditor editor(m_tree, m_undo, m_redo);
    if (!editor.CanInsertAction(node)) {
        InsertAction(node, CEVTreeAction::kBetRaise); // shows the refusal
        return;
    }
    CRaiseDialog dialog(this);
    dialog.m_bBet = node.IsFirstBet() ? 1 : 0;
    const int s = std::clamp(node.m_nStreet, 0, 3);
    dialog.m_dMin = m_tree.GetMinRaise(&node);
    dialog.m_dPot = m_tree.GetPotRaise(&node);
    dialog.m_dAllIn = node.m_dInvested[s] + node.m_dStack;
    dialog.m_dHalfPot = m_tree.GetHalfPotRaise(&node);
    dialog.m_dTwoThirdsPot = m_tree.GetTwoThirdsPotRaise(&node);
    dialog.m_dThreeQuartersPot = m_tree.GetThreeQuartersPotRaise(&node);
    // The last choice at this node is the preset.
    dialog.m_nChoice = node.m_nLastRaiseChoice;
    dialog.m_dAmount = node.m_nLastRaiseChoice >= 0 || node.m_dLastRaise > 0.0 ? node.m_dLastRaise : dialog.m_dMin;
    const wxRect rc = ToView(node.m_rcPlayer);
    dialog.m_ptPos = DiagramToScreen(wxPoint(rc.GetRight() + 1, rc.GetTop()));
    if (dialog.DoModal() != IDOK)
        return;
    if (CEVTreeNode* pChild = editor.InsertAction(node, CEVTreeAction::kBetRaise, dialog.m_dAmount, dialog.m_nChoice))
        EditDone(pChild);
}

void CChildFormViewEV::DeleteAction(CEVTreeNode& node, int nAction)
{
    if (nAction < 0 || nAction >= node.GetActionCount())
        return;
    if (GetSettingsStore().GetInt("EV", "EVMessageboxChecked1", 0) != 1) {
        const CEVTreeAction& action = *node.m_pActions[nAction];
        const std::string strName = node.GetActionLabel(nAction);
        const bool bSubtree = action.m_pChild && action.m_pChild->GetActionCount() > 0;
        const wxString strText = wxString::Format(
            bSubtree ? "Do you really want to delete the action '%s' including the whole subtree?"
                     : "Do you really want to delete the action '%s'?",
            ToWx(strName));
        const wxRect rc = GetArrowArea(node, nAction);
        const wxPoint pt = DiagramToScreen(wxPoint(rc.GetLeft(), rc.GetBottom() + 1));
        g_bEVMessageBoxOpen = true;
        const int nAnswer = ShowMessageBoxEVAt(m_pFrame, strText, MB_YESNO | MB_ICONQUESTION | MB_KIT_POSITIONED, pt.x, pt.y);
        g_bEVMessageBoxOpen = false;
        if (nAnswer & MB_RESULT_CHECKED)
            (void)GetSettingsStore().WriteInt("EV", "EVMessageboxChecked1", 1);
        if ((nAnswer & ~MB_RESULT_CHECKED) == IDNO)
            return;
    }
    CEVTreeEditor editor(m_tree, m_undo, m_redo);
    if (editor.DeleteAction(node, nAction))
        EditDone(&node);
}

void CChildFormViewEV::InsertFoldNodesAutomatically()
{
    if (!m_tree.m_pRoot)
        return;
    const wxRect rc = m_pFrame->GetToolBarButtonRect(11);
    g_bEVMessageBoxOpen = true;
    ShowMessageBoxEVAt(m_pFrame, "The Brantel EV will automatically insert fold-nodes in order to collect unused hands.",
                       MB_OK | MB_ICONINFORMATION | MB_KIT_POSITIONED, rc.x + rc.width / 2, rc.GetBottom() + 1);
    g_bEVMessageBoxOpen = false;
    CEVTreeEditor(m_tree, m_undo, m_redo).InsertFoldNodesAutomatically();
    // The new fold nodes are computed with the rest, behind the calculation's progress window.
    EditDone(m_tree.m_pRoot);
}

void CChildFormViewEV::EditDone(CEVTreeNode* pCalculateFrom)
{
    CalculateTree(pCalculateFrom);
    m_bModified = true;
    UpdateDiagram();
}

void CChildFormViewEV::TakeHandFromHistory(const CHandHistoryParser& hand)
{
    wxBusyCursor wait;
    CloseMenu();
    CEVTreeEditor(m_tree, m_undo, m_redo).TakeHand(MakeEVHand(hand));
    // A tree built from a hand is unsaved work.
    EditDone(m_tree.m_pRoot);
}
