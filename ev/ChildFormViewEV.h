#pragma once

#include "ev/EVCalculationWindows.h"
#include "ev/model/EVCalculator.h"

#include <wx/scrolwin.h>

#include <memory>
#include <string>
#include <vector>

class CEVPopupMenu;
class CHandHistoryParser;
class CPPToolTip;
class CPPToolTipDisplayEvent;
class CRaiseDialog;
class CMainFrameEV;
class CUndoStackEV;

// The commands of the node menu and the action menu (the program's numbers).
enum
{
    ID_EV_NODE_FOLD = 40308,
    ID_EV_NODE_CALL = 40309,
    ID_EV_NODE_RAISE = 40310,
    ID_EV_NODE_CHECKDOWN = 40311,
    ID_EV_NODE_NOTE = 40312,
    ID_EV_NODE_TAKE = 40299,
    ID_EV_ACTION_DELETE = 40314,
    ID_EV_ACTION_UP = 40318,
    ID_EV_ACTION_DOWN = 40319,
    ID_EV_ACTION_NOTE = 40315,
    ID_EV_NODE_MENU = 274,
    ID_EV_ACTION_MENU = 5223,
};

// The one view of the EV window: the decision tree of the application's tree data drawn as a diagram
// (street columns with their board cards, player boxes with their figures, arrows with labels and range
// lines). The wheel and the frame's slider zoom (50-250 %), dragging pans, F2 clears the shown shares,
// F5 calculates. The view empties the tree when it is created and deletes it when it goes.
class CChildFormViewEV : public wxScrolledCanvas
{
  public:
    CChildFormViewEV(CMainFrameEV* pFrame, CEVTreeData& tree, CUndoStackEV& undo, CUndoStackEV& redo);
    ~CChildFormViewEV() override;

    // Recomputes the tree (bForce: also when automatic calculation is off), then redraws at once.
    void Calculate(bool bForce);
    void CalculateTree(CEVTreeNode* pNode);
    // Deletes the tree, clears the board, both stacks and the modified flag.
    void ResetTree();
    // Empties the all-hands shares of every condition line and redraws.
    void ClearResults();
    // True when the tree may be replaced: not modified, or the user answered Yes (saved) or No to
    // "Save changes to %s?"; false for Cancel or a save that failed.
    bool SaveModified();
    // Sizes the scroll area to the diagram and redraws.
    void UpdateDiagram();
    // Zoom in percent, clamped to 50-250; redraws.
    void SetZoom(int nZoom);

    // Draws the whole diagram in diagram coordinates (the scroll position is the caller's).
    void Draw(wxDC& dc);
    // The view rectangle of a model rectangle: zoomed and moved by the diagram origin (10, 71).
    wxRect ToView(const EVRect& rc) const;
    // Where a node with a note shows its marker (right of its player box).
    wxRect GetNoteMarker(const CEVTreeNode& node) const;
    // The board cards in the headings of the flop (0, three cards), turn (1) and river (2) columns, in
    // diagram coordinates; empty while the diagram has no column of that street. A click picks the cards.
    wxRect GetBoardFieldRect(int nField) const;
    // The field at a diagram point, -1 for none.
    int GetBoardField(const wxPoint& ptDiagram) const;
    // The card selection for a field, placed below it; OK puts the cards into the board and recalculates.
    void PickBoardCards(int nField);
    // The note icon of the whole tree, top left of the header (shown always; a click edits the note).
    wxRect GetTreeNoteIconRect() const;
    // In tournament mode the block of stacks and prizes, at the left: at the bottom of the first screen,
    // or below the nodes and arrows that reach down to it there; empty in a cash game.
    wxRect GetTournamentBlockRect() const;
    // Diagram rectangles of a node's equity and EV lines (empty when the node shows none).
    wxRect GetEquityTextRect(const CEVTreeNode& node) const;
    wxRect GetEVTextRect(const CEVTreeNode& node) const;
    // Diagram rectangles of an action's label and of its share "(x%)" after it (empty for a bad index).
    wxRect GetLabelRect(const CEVTreeNode& node, int nAction) const;
    wxRect GetPercentRect(const CEVTreeNode& node, int nAction) const;
    // The share at the end of range or condition line nLine (empty when none is shown).
    wxRect GetLinePercentRect(const CEVTreeNode& node, int nAction, int nLine) const;
    // Where an action with a note shows its marker (at the end of its label row).
    wxRect GetActionNoteMarker(const CEVTreeNode& node, int nAction) const;
    // Range or condition lines of an action: preflop one, later one per AND list of its conditions.
    static int GetLineCount(const CEVTreeNode& node, int nAction);

    // The node tooltip: the HTML of the item at a diagram point (range line, label, share, equity or EV
    // line, a note, the hand-history line of a player box); "" for none. bNote: a note (yellow tip).
    wxString GetTipTextAt(const wxPoint& ptDiagram, bool& bNote) const;
    CPPToolTip& GetToolTip() { return *m_pToolTip; }

    // A left click at a diagram point on an action's range or condition line opens that action's range
    // editor (EditActionRange below); false when the point holds no such line.
    bool EditActionRange(const wxPoint& ptDiagram);
    // Opens the installed range editor of the action (preflop: its range; later streets: its conditions)
    // at its range line and takes an OK result over with one undo step, the notices of the consequences,
    // relayout and recalculation. False when nothing changed (no editor, Cancel, the catch-all, an
    // unchanged range).
    bool EditActionRange(CEVTreeNode& node, int nAction, int nLine = 0);
    // The diagram rectangle of the action's range or condition line nLine (empty for a bad index).
    wxRect GetRangeLineRect(const CEVTreeNode& node, int nAction, int nLine = 0) const;
    // A diagram point on the screen.
    wxPoint DiagramToScreen(const wxPoint& ptDiagram) const;

    // Pointer tracking: resting on a box's menu strip opens the node menu, on an arrow the action menu;
    // the menu closes when the pointer leaves both the spot and the menu.
    // The diagram rectangle of the node's menu strip: the right quarter of its box, for an end node the
    // left zoom x 25 / 100 pixels.
    wxRect GetMenuArea(const CEVTreeNode& node) const;
    // The diagram rectangle of the action's arrow where it enters the child's box.
    wxRect GetArrowArea(const CEVTreeNode& node, int nAction) const;
    // The action bar over a node's box while the pointer is on the box or the bar (the node's m_nHotState):
    // three cells 54 pixels wide (fold, call or check, raise or bet); a click on the first two inserts their
    // action, resting on the third opens the raise dialog modeless over the node, whose choice becomes the
    // node's preset when it closes and whose OK inserts the bet or raise of that size.
    wxRect GetHeaderRect(const CEVTreeNode& node) const;
    wxRect GetHeaderPartRect(const CEVTreeNode& node, int nPart) const;
    void OpenRaiseDialog(CEVTreeNode& node);
    // Closes the modeless raise dialog, its choice going to its node when that node is still in the tree.
    void CloseRaiseDialog();
    CRaiseDialog* GetRaiseDialog() const { return m_pRaiseDialog; }
    void OpenNodeMenu(CEVTreeNode& node);
    void OpenActionMenu(CEVTreeNode& node, int nAction, const wxPoint& ptScreen);
    void CloseMenu();
    CEVPopupMenu* GetPopupMenu() const { return m_pPopup; }
    int GetMenuId() const { return m_nMenuId; }
    // Runs a menu command on the node (and action) under the menu.
    void OnMenuCommand(int nId);
    // Builds the tree of a played hand (replacing the tree without a question; the caller asks first) and
    // calculates it; the tree is then modified, so that closing or replacing it asks to save it. A hand whose
    // figures make no game (a stack or ante the tree cannot hold, an amount no stack can make, a game the
    // set-up dialogs refuse) is refused with a message naming the hand and its line: the tree stays as it is
    // and false is returned.
    bool TakeHandFromHistory(const CHandHistoryParser& hand);
    // F7: fold actions that collect the hands no action takes, then the calculation.
    void InsertFoldNodesAutomatically();

    // Notes (not undo steps): of the node under the menu, of its action under the action menu, of the
    // whole tree; OK takes the text and marks the tree modified.
    void OnNodeNote();
    void OnActionNote();
    void OnTreeNote();
    // The situation at the node under the menu to the main window (WM_TAKE_SCENARIO).
    void OnTakeToMainWindow();

    // The node the keyboard stands on (the root when it stood on none or on a node no longer in the tree);
    // null without a tree. Setting it redraws its focus frame and renames the view for a screen reader.
    CEVTreeNode* GetKeyNode() const;
    void SetKeyNode(CEVTreeNode* pNode);
    // What a screen reader reads for a node: seat, street, the action leading to it, an end.
    wxString DescribeNode(const CEVTreeNode& node) const;

    CEVCalculator& GetCalculator() { return m_calculator; }
    // The label of an action ("Raise 100") and the font the diagram writes with at the zoom.
    std::string GetLabelText(const CEVTreeNode& node, int nAction) const;
    wxFont GetDiagramFont() const;
    // The share the diagram shows for an action (the EVPercentages setting's): " (x)" after the label
    // (nLine -1), "x" at the end of a line; "" when not valid.
    std::string GetPercentText(const CEVTreeAction& action, int nLine = -1) const;
    // The texts under the node's box (long forms), as DrawNode writes them.
    std::vector<std::string> GetFigureTexts(const CEVTreeNode& node) const;

    bool m_bModified = false;
    int m_nDiagramWidth = 0;
    int m_nDiagramHeight = 0;

  private:
    // The message naming the precomputed table the last run could not use, when it could not.
    void TellRefusedTable();
    // Where an action's arrow, label and range line go, in diagram coordinates.
    struct ActionGeometry
    {
        wxPoint a;        // the arrow leaves the parent's box
        wxPoint b;        // and enters the child's box
        int xBend = 0;    // x of its vertical part
        int nHead = 0;    // size of its head
        wxRect rcLabel;   // the label above the arrow
        wxRect rcPercent; // the action's share after the label
        wxRect rcNote;    // the note marker at the end of the label row
        wxRect rcRange;   // the first range or condition line below it; the next ones follow downwards
    };
    // The share the EVPercentages setting shows for the action (nLine -1) or its line; null for none.
    const CEVTreeNodePercentage* GetShownShare(const CEVTreeAction& action, int nLine) const;
    // The node's lines below its box: the end text, "Pot", "EQ" and "EV"; rectangles of the last two.
    void GetFigureRects(const CEVTreeNode& node, wxRect& rcEquity, wxRect& rcEV) const;
    void CreateToolTip();
    void OnToolTipDisplay(CPPToolTipDisplayEvent& event);
    ActionGeometry GetActionGeometry(const CEVTreeNode& node, int nAction) const;
    int GetLineHeight() const;
    // The distance between two figure lines under a node.
    int GetFigureAdvance() const;
    // Widths in the diagram's font: of a text, of the widest text under the node's box.
    int GetTextWidth(const std::string& strText) const;
    int GetFiguresWidth(const CEVTreeNode& node) const;
    // Hands the tree the node height and arrow widths that the figure lines and the action labels need
    // at the zoom (so that no line lies under the next box and no amount is cut); true when they changed.
    bool UpdateLayoutNeeds();
    // Sizes the scroll area to the diagram, the tournament block included.
    void UpdateScrollSize();
    // The node ends the hand or the tree (fold, showdown, inserted fold).
    static bool IsEndNode(const CEVTreeNode& node);
    static bool HasEVLine(const CEVTreeNode& node);
    static std::string GetEquityText(const CEVTreeNode& node);
    std::string GetEVText(const CEVTreeNode& node) const;
    // An amount of the node as shown (its stack with bStack, else its pot or amount to call): 0 when it is
    // 0 up to the rounding of the chips it is made of.
    double ShownChips(const CEVTreeNode& node, double dAmount, bool bStack) const;
    // The node's EV as shown: the calculation already set each EV that is 0 up to the rounding of its own
    // sums to 0.
    double ShownEV(const CEVTreeNode& node) const;
    bool HitRangeLine(const wxPoint& ptDiagram, CEVTreeNode*& pNode, int& nAction, int& nLine) const;
    // An information box at the screen point unless the [EV] flag is 1; its tick sets the flag.
    void ShowEditNotice(const char* pszFlagKey, const wxString& strText, const wxPoint& ptScreen);
    void TrackPointer(const wxPoint& ptDiagram);
    // The hover flags of the items under the pointer, the highlighted subtree of an arrow, the hand
    // cursor, and whether a press may start dragging.
    void UpdateHover(const wxPoint& ptDiagram);
    // The arrows of every action below the node (and the one leading to it) in the hover colour or not.
    void SetSubtreeHighlight(CEVTreeNode* pNode, bool bHot);
    void ClearHover();
    void InsertAction(CEVTreeNode& node, int nKind);
    void RaiseAt(CEVTreeNode& node);
    // A bet or raise of the size (the player's total on the street) and size choice, or the refusal.
    void InsertRaise(CEVTreeNode& node, double dAmount, int nChoice);
    // A click on a cell of a node's action bar: fold and call or check insert their action, the raise cell
    // opens its dialog, or takes the choice of the one open (its OK inserts too). False off the cells.
    bool ClickActionBar(const wxPoint& ptDiagram);
    // The sizes of a bet or raise at the node, its preset and its place at the screen point.
    void FillRaiseDialog(CRaiseDialog& dialog, const CEVTreeNode& node, const wxPoint& ptScreen) const;
    // A modeless raise dialog has ended: its values to its node (found by number), then it goes.
    void OnRaiseDialogDone(CRaiseDialog& dialog);
    void DeleteAction(CEVTreeNode& node, int nAction);
    // The note dialog (400 x 300) at a screen point; true with the edited text on OK.
    bool EditNote(const wxString& strPrompt, std::string& strNote, const wxPoint& ptScreen);
    // A click on a note marker, the tree's note icon or a board field: its command; false for none.
    bool ClickItem(const wxPoint& ptDiagram);
    // After an edit: the calculation from the node, the modified flag, the diagram.
    void EditDone(CEVTreeNode* pCalculateFrom);
    void OnPaint(wxPaintEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    // The keys of the diagram's nodes and of an open menu (ChildFormViewEVKeys.cpp); true when used.
    bool OnTreeKey(const wxKeyEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    void UpdateKeyAccessible();
    void ShowNode(const CEVTreeNode& node);
    void DrawKeyFocus(wxDC& dc);
    void DrawColumns(wxDC& dc);
    // Left and right edges of each street's column (0 preflop ... 4 showdown); right -1 for none.
    void GetColumns(int anLeft[5], int anRight[5]) const;
    void DrawNode(wxDC& dc, const CEVTreeNode& node);
    void DrawActionBar(wxDC& dc, const CEVTreeNode& node);
    void DrawAction(wxDC& dc, const CEVTreeNode& node, int nAction);

    CMainFrameEV* m_pFrame;
    CEVTreeData& m_tree;
    CUndoStackEV& m_undo;
    CUndoStackEV& m_redo;
    CEVProgressWindow m_progress;
    CEVWarningBox m_warning;
    CEVCalculator m_calculator;
    std::unique_ptr<CPPToolTip> m_pToolTip;
    bool m_bPanning = false;
    CEVPopupMenu* m_pPopup = nullptr;
    int m_nMenuId = -1;
    wxRect m_rcMenuSpot; // diagram rectangle that keeps the open menu
    CEVTreeNode* m_pInfoNode = nullptr;
    int m_nInfoAction = -1;
    wxPoint m_ptPanLast;
    CRaiseDialog* m_pRaiseDialog = nullptr; // the modeless one, at most one
    bool m_bPanAllowed = true;              // a press may start dragging (not over an item that answers it)
    CEVTreeNode* m_pHotNode = nullptr;      // the node whose incoming arrow is under the pointer
    CEVTreeNode* m_pKeyNode = nullptr;      // the keyboard's node (GetKeyNode)
    wxString m_strTipUnderPointer;          // the tip of the item under the pointer, to notice a new item
};
