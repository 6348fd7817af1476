#pragma once

#include "ev/EVCalculationWindows.h"
#include "ev/model/EVCalculator.h"

#include <wx/scrolwin.h>

#include <memory>

class CMainFrameEV;
class CUndoStackEV;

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

    // A left click at a diagram point on an action's range or condition line opens that action's range
    // editor (EditActionRange below); false when the point holds no such line.
    bool EditActionRange(const wxPoint& ptDiagram);
    // Opens the installed range editor of the action (preflop: its range; later streets: its conditions)
    // at its range line and takes an OK result over with one undo step, the notices of the consequences,
    // relayout and recalculation. False when nothing changed (no editor, Cancel, the catch-all, an
    // unchanged range).
    bool EditActionRange(CEVTreeNode& node, int nAction);
    // The diagram rectangle of the action's range or condition line (empty for a bad index).
    wxRect GetRangeLineRect(const CEVTreeNode& node, int nAction) const;
    // A diagram point on the screen.
    wxPoint DiagramToScreen(const wxPoint& ptDiagram) const;

    CEVCalculator& GetCalculator() { return m_calculator; }

    bool m_bModified = false;
    int m_nDiagramWidth = 0;
    int m_nDiagramHeight = 0;

  private:
    // Where an action's arrow, label and range line go, in diagram coordinates.
    struct ActionGeometry
    {
        wxPoint a;      // the arrow leaves the parent's box
        wxPoint b;      // and enters the child's box
        int xBend = 0;  // x of its vertical part
        int nHead = 0;  // size of its head
        wxRect rcLabel; // the label above the arrow
        wxRect rcRange; // the range or condition line below it
    };
    ActionGeometry GetActionGeometry(const CEVTreeNode& node, int nAction) const;
    wxFont GetDiagramFont() const;
    int GetLineHeight() const;
    bool HitRangeLine(const wxPoint& ptDiagram, CEVTreeNode*& pNode, int& nAction) const;
    // An information box at the screen point unless the [EV] flag is 1; its tick sets the flag.
    void ShowEditNotice(const char* pszFlagKey, const wxString& strText, const wxPoint& ptScreen);
    void OnPaint(wxPaintEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void DrawColumns(wxDC& dc);
    void DrawNode(wxDC& dc, const CEVTreeNode& node);
    void DrawAction(wxDC& dc, const CEVTreeNode& node, int nAction);

    CMainFrameEV* m_pFrame;
    CEVTreeData& m_tree;
    CUndoStackEV& m_undo;
    CUndoStackEV& m_redo;
    CEVProgressWindow m_progress;
    CEVWarningBox m_warning;
    CEVCalculator m_calculator;
    bool m_bPanning = false;
    wxPoint m_ptPanLast;
};
