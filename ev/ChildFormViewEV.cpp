#include "ev/ChildFormViewEV.h"

#include "common/AppSettings.h"
#include "common/CardText.h"
#include "common/Formatting.h"
#include "common/IniProfile.h"
#include "common/ui/Drawing.h"
#include "common/ui/MessageBox.h"
#include "controls/CardSelectDialog.h"
#include "controls/PPToolTip.h"
#include "sharedobjects/model/EVHandImport.h"
#include "ev/EVPopupMenu.h"
#include "ev/EVRangeEditors.h"
#include "ev/EVViewHelpers.h"
#include "ev/MainFrameEV.h"
#include "ev/RaiseDialog.h"
#include "ev/model/EVScenarioText.h"
#include "ev/model/EVTreeEditor.h"
#include "ev/model/UndoStackEV.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/ScrollBars.h"
#include "platform/ui/WxText.h"
#include "rangetools/TextEditRangeDialog.h"
#include "sharedobjects/WindowContext.h"

#include <wx/control.h>
#include <wx/dcbuffer.h>
#include <wx/settings.h>
#include <wx/utils.h>

#include <algorithm>

using namespace evview;

CChildFormViewEV::CChildFormViewEV(CMainFrameEV* pFrame, CEVTreeData& tree, CUndoStackEV& undo,
                                   CUndoStackEV& redo)
    : wxScrolledCanvas(pFrame, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                       wxHSCROLL | wxVSCROLL | wxWANTS_CHARS),
      m_pFrame(pFrame), m_tree(tree), m_undo(undo), m_redo(redo), m_progress(pFrame),
      m_warning(pFrame, [this](int nAnchor) { return m_pFrame->GetAnchor(nAnchor); }),
      m_calculator(tree, pFrame->Context().Settings(), &pFrame->Context().Store())
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetScrollRate(10, 10);
    // A diagram larger than the view shows its bars at once, not only when the pointer moves.
    ShowScrollBarsBesidePage(this);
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
    Bind(wxEVT_CONTEXT_MENU, &CChildFormViewEV::OnContextMenu, this);
    // The tournament block keeps to the bottom of the first screen.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        UpdateScrollSize();
    });
    // The keyboard's node shows its focus frame only while the view has the focus.
    const auto onFocus = [this](wxFocusEvent& event) {
        event.Skip();
        UpdateKeyAccessible();
        Refresh();
    };
    Bind(wxEVT_SET_FOCUS, onFocus);
    Bind(wxEVT_KILL_FOCUS, onFocus);
    CreateToolTip();
    ResetTree();
}

CChildFormViewEV::~CChildFormViewEV()
{
    CloseMenu();
    CloseRaiseDialog();
    CEVTreeData::DeleteTree(m_tree.m_pRoot);
    m_tree.m_pRoot = nullptr;
    m_undo.RemoveAll();
    m_redo.RemoveAll();
}

void CChildFormViewEV::Calculate(bool bForce)
{
    m_calculator.Calculate(bForce);
    TellRefusedTable();
    // The computed figures may be wider than the ones the columns were laid out for.
    if (UpdateLayoutNeeds()) {
        m_tree.Relayout();
        UpdateScrollSize();
    }
    Refresh();
    Update();
}

void CChildFormViewEV::CalculateTree(CEVTreeNode* pNode)
{
    if (pNode && !m_calculator.CalculateTree(pNode))
        TellRefusedTable();
}

void CChildFormViewEV::TellRefusedTable()
{
    if (!m_calculator.GetRefusedTable().empty())
        ShowMessageBoxEVText(m_pFrame->GetDialogParent(), NoResultsText(m_calculator.GetRefusedTable()),
                             MB_OK | MB_ICONINFORMATION);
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
    switch (ShowMessageBoxEV(m_pFrame->GetDialogParent(), MB_YESNOCANCEL | MB_ICONQUESTION,
                             "Save changes to %s?", strName.c_str())) {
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
    CloseRaiseDialog();
    ClearHover();
    if (UpdateLayoutNeeds())
        m_tree.Relayout();
    UpdateScrollSize();
    Refresh();
}

void CChildFormViewEV::UpdateScrollSize()
{
    int nRight = 0;
    int nBottom = 0;
    ForEachNode(m_tree.m_pRoot, [&](const CEVTreeNode& node) {
        const wxRect rc = ToView(node.m_rcCell);
        nRight = std::max(nRight, rc.GetRight() + 1);
        nBottom = std::max(nBottom, rc.GetBottom() + 1);
    });
    int anLeft[5];
    int anRight[5];
    GetColumns(anLeft, anRight);
    nRight = std::max(nRight, anRight[3]);
    m_nDiagramWidth = nRight + 20;
    m_nDiagramHeight = m_tree.m_pRoot ? nBottom + 20 : 0;
    if (const wxRect rcBlock = GetTournamentBlockRect(); !rcBlock.IsEmpty())
        m_nDiagramHeight = std::max(m_nDiagramHeight, rcBlock.GetBottom() + 1 + 4);
    SetVirtualSize(m_nDiagramWidth, m_nDiagramHeight);
}

void CChildFormViewEV::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    DoPrepareDC(dc);
    Draw(dc);
    DrawKeyFocus(dc);
}

wxPoint CChildFormViewEV::DiagramToScreen(const wxPoint& ptDiagram) const
{
    return ClientToScreen(CalcScrolledPosition(ptDiagram));
}

bool CChildFormViewEV::EditActionRange(CEVTreeNode& node, int nAction, int nLine)
{
    if (nAction < 0 || nAction >= node.GetActionCount())
        return false;
    CEVTreeAction& action = *node.m_pActions[nAction];
    // The catch-all takes what the others leave: it has no range of its own to edit.
    if (action.RangeText() == CEVTreeData::kAllRemainingHands)
        return false;
    const wxRect rcLine = GetRangeLineRect(node, nAction, nLine);
    const wxPoint ptPos = DiagramToScreen(wxPoint(rcLine.GetRight() + 1, rcLine.GetBottom() + 1));
    CEVTreeEditor editor(m_tree, m_undo, m_redo);
    if (node.m_nStreet == 0) {
        const EVPreflopRangeEditor& fnEdit = GetEVPreflopRangeEditor();
        if (!fnEdit)
            return false;
        editor.RefreshAvailableHands(node);
        EVPreflopRangeRequest request;
        request.pContext = &m_pFrame->Context();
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
        request.pContext = &m_pFrame->Context();
        request.pParent = this;
        request.conditions.Copy(action.m_Conditions);
        request.nSelectedCondition = std::max(0, nLine);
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
    const wxPoint pt = CalcUnscrolledPosition(event.GetPosition());
    if (ClickItem(pt) || EditActionRange(pt))
        return;
    // A press on a spot that answers the pointer (menu strip, arrow) does not drag.
    UpdateHover(pt);
    if (!m_bPanAllowed)
        return;
    m_bPanning = true;
    m_ptPanLast = event.GetPosition();
    CaptureMouse();
    SetCursor(wxCursor(wxCURSOR_HAND));
}

bool CChildFormViewEV::ClickItem(const wxPoint& pt)
{
    const int nField = GetBoardField(pt);
    if (nField >= 0) {
        PickBoardCards(nField);
        return true;
    }
    if (GetTreeNoteIconRect().Contains(pt)) {
        OnTreeNote();
        return true;
    }
    CEVTreeNode* pNode = nullptr;
    int nAction = -1;
    ForEachNode(m_tree.m_pRoot, [&](const CEVTreeNode& node) {
        if (!pNode && !node.m_strNote.empty() && GetNoteMarker(node).Contains(pt))
            pNode = const_cast<CEVTreeNode*>(&node);
        for (int i = 0; !pNode && i < node.GetActionCount(); ++i)
            if (!node.m_pActions[i]->m_strNote.empty() && GetActionNoteMarker(node, i).Contains(pt)) {
                pNode = const_cast<CEVTreeNode*>(&node);
                nAction = i;
            }
    });
    if (!pNode)
        return false;
    m_pInfoNode = pNode;
    m_nInfoAction = nAction;
    if (nAction < 0)
        OnNodeNote();
    else
        OnActionNote();
    return true;
}

void CChildFormViewEV::PickBoardCards(int nField)
{
    if (nField < 0 || nField > 2)
        return;
    const int nFirst = nField == 0 ? 0 : nField + 2;
    const int nCount = nField == 0 ? 3 : 1;
    CCardSelectDialog dialog(m_pFrame, m_pFrame->Context().Drawing());
    dialog.m_nCardsToSelect = nCount;
    dialog.m_nTarget = CARD_TARGET_FLOP + nField;
    std::fill(std::begin(dialog.m_nSelRanks), std::end(dialog.m_nSelRanks), -1);
    std::fill(std::begin(dialog.m_nSelSuits), std::end(dialog.m_nSelSuits), -1);
    std::fill(std::begin(dialog.m_nDisabledRanks), std::end(dialog.m_nDisabledRanks), -1);
    std::fill(std::begin(dialog.m_nDisabledSuits), std::end(dialog.m_nDisabledSuits), -1);
    // The field's cards are chosen already; the other board cards are taken.
    int nDisabled = 0;
    for (int c = 0; c < 5; ++c) {
        const int nRank = m_tree.m_nBoard[c][0];
        const int nSuit = m_tree.m_nBoard[c][1];
        if (nRank < 0 || nSuit < 0)
            continue;
        if (c >= nFirst && c < nFirst + nCount) {
            dialog.m_nSelRanks[c - nFirst] = nRank;
            dialog.m_nSelSuits[c - nFirst] = nSuit;
        } else {
            dialog.m_nDisabledRanks[nDisabled] = nRank;
            dialog.m_nDisabledSuits[nDisabled++] = nSuit;
        }
    }
    const wxRect rc = GetBoardFieldRect(nField);
    const wxPoint pt = DiagramToScreen(wxPoint(rc.GetLeft(), rc.GetBottom() + 1));
    dialog.m_nPlaceX = pt.x;
    dialog.m_nPlaceY = pt.y;
    if (dialog.DoModal() != IDOK)
        return;
    for (int i = 0; i < nCount; ++i) {
        m_tree.m_nBoard[nFirst + i][0] = dialog.m_nSelRanks[i];
        m_tree.m_nBoard[nFirst + i][1] = dialog.m_nSelSuits[i];
    }
    EditDone(m_tree.m_pRoot);
}

bool CChildFormViewEV::EditNote(const wxString& strPrompt, std::string& strNote, const wxPoint& ptScreen)
{
    CTextEditRangeDialog dialog(m_pFrame, m_pFrame->Context());
    dialog.m_strCaption = ToUtf8(strPrompt);
    dialog.m_strNote = strNote;
    dialog.m_nX = ptScreen.x;
    dialog.m_nY = ptScreen.y;
    dialog.m_nWidth = 400;
    dialog.m_nHeight = 300;
    if (dialog.DoModal() != IDOK)
        return false;
    strNote = dialog.m_strNote;
    m_bModified = true;
    Refresh();
    return true;
}

void CChildFormViewEV::OnNodeNote()
{
    if (!m_pInfoNode)
        return;
    const wxRect rc = ToView(m_pInfoNode->m_rcPlayer);
    EditNote(wxString::Format("Define a note for node: %s",
                              ToWx(GetSeatName(m_tree.m_nTableSize + 2, 9 - m_pInfoNode->m_nPlayer))),
             m_pInfoNode->m_strNote, DiagramToScreen(wxPoint(rc.GetRight() + 1 - 6, rc.GetTop())));
}

void CChildFormViewEV::OnActionNote()
{
    if (!m_pInfoNode || m_nInfoAction < 0 || m_nInfoAction >= m_pInfoNode->GetActionCount())
        return;
    CEVTreeAction& action = *m_pInfoNode->m_pActions[m_nInfoAction];
    const std::string strLabel =
        action.m_strLabel.empty() ? m_pInfoNode->GetActionLabel(m_nInfoAction) : action.m_strLabel;
    const wxRect rc = GetArrowArea(*m_pInfoNode, m_nInfoAction);
    EditNote(wxString::Format("Define a note for action: %s", ToWx(strLabel)), action.m_strNote,
             DiagramToScreen(wxPoint(rc.GetLeft() - 6, rc.GetBottom() + 1)));
}

void CChildFormViewEV::OnTreeNote()
{
    const wxRect rc = GetTreeNoteIconRect();
    EditNote(wxString::Format("Define a note for decision tree: %s", ToWx(m_pFrame->m_strFileName)),
             m_tree.m_strNote, DiagramToScreen(wxPoint(rc.GetRight() + 1 - 6, rc.GetTop())));
}

void CChildFormViewEV::OnTakeToMainWindow()
{
    if (!m_pInfoNode)
        return;
    const std::string strText = BuildEVScenarioText(*m_pInfoNode);
    m_pInfoNode = nullptr;
    if (wxWindow* pMain = m_pFrame->Context().MainWindow().GetWindow())
        SendPrivateMessage(pMain, WM_TAKE_SCENARIO, 0, 0, ToWx(strText));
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
    if (OnTreeKey(event))
        return;
    switch (event.GetKeyCode()) {
    case WXK_F2:
        CloseRaiseDialog();
        ClearResults();
        return;
    case WXK_F5:
        CloseRaiseDialog();
        Calculate(false);
        return;
    case WXK_F7:
        CloseRaiseDialog();
        InsertFoldNodesAutomatically();
        return;
    }
    event.Skip();
}
