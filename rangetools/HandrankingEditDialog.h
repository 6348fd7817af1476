#pragma once

#include "common/ui/BrantelDialogBase.h"
#include "core/range/HandRangeBase.h"
#include "core/range/RangeWithGroups.h"
#include "rangetools/ControlArranger.h"
#include "rangetools/model/HandrankingEditStack.h"
#include "sharedobjects/WindowContext.h"

#include <array>
#include <string>

class COwnerDrawButton;
class COwnerdrawedCombobox;
class CPredefinedHandRanges;
class wxButton;
class wxStaticBitmap;

// "Brantel - Handranking editor": takes a stored ranking as base, reorders its 169 classes by dragging
// matrix cells (the classes between shift by one place), or as text, with undo and redo of the drags, and
// stores the result as a user-defined ranking (Save for the loaded user ranking, Save as for a new one,
// Delete for a user ranking). Reads and writes the application's ranking store. Modal; keeps its
// placement in section "HandrankEditorDialog".
class CHandrankingEditDialog : public CBrantelDialogBase
{
  public:
    enum
    {
        IDC_GROUP_BASE = 1473,
        IDC_RANKINGS = 1429,
        IDC_DELETE = 1311,
        IDC_GROUP_ORDER = 1475,
        IDC_ORDER_LABEL = 1283,
        IDC_UNDO = 1550,
        IDC_REDO = 1551,
        IDC_FIRST_CELL = 2000,
        IDC_EDIT_TEXT = 1312,
        IDC_GROUP_SAVE = 1474,
        IDC_SAVE = 1305,
        IDC_SAVE_AS = 1306,
    };

    // nRanking: the ranking to show first; -1 the first user-defined ranking (or 0).
    CHandrankingEditDialog(wxWindow* pParent, CWindowContext& context, int nRanking = -1);
    ~CHandrankingEditDialog() override;

    // The ranking shown when the dialog closed.
    int GetCurrentRanking() const { return m_nCurrent; }
    bool IsModified() const { return m_bModified; }
    const HandRankingArrangement& GetArrangement() const { return m_committed; }
    // The class a cell shows now (during a drag: the preview).
    HandClassCell GetCellClass(int nPosition) const;
    wxWindow* GetCell(int nPosition) const;
    const CHandrankingEditStack& GetUndoStack() const { return m_undo; }
    const CHandrankingEditStack& GetRedoStack() const { return m_redo; }

    // The operations of the buttons.
    void OnRankingChanged();
    void OnUndo();
    void OnRedo();
    void OnEditText();
    void OnSave();
    void OnSaveAs();
    void OnDelete();

  protected:
    void OnCancel(wxCommandEvent& event) override;

  private:
    CWindowContext& m_context;
    void CreateControls();
    void FillRankingList(int nWanted);
    void LoadRankingText(const std::string& strStored);
    void ShowArrangement(const HandRankingArrangement& arrangement, int nHighlight);
    void UpdateControls();
    void PlaceCells();
    // The cell position under a point of the dialog's client area, -1 for none.
    int HitTestCell(const wxPoint& point) const;
    std::string GetLoadedName() const;

    void BeginDrag(const wxPoint& point);
    void DragOver(const wxPoint& point);
    void EndDrag();
    void OnCellMouse(wxMouseEvent& event);
    // Space on a cell picks its hand class up; Space on another cell moves it there (as a drag does).
    void OnCellKey(wxKeyEvent& event);
    void OnDialogMouse(wxMouseEvent& event);
    void UpdateCursor(const wxPoint& point);

    CPredefinedHandRanges* m_pStore = nullptr;
    CControlArranger m_arranger;
    COwnerdrawedCombobox* m_pRankings = nullptr;
    std::array<COwnerDrawButton*, kArrangementSize> m_apCells{};
    CRangeWithGroups m_groupedRange; // empty: the cells show only the colours of their class
    CHandRangeBase m_range;
    HandRankingArrangement m_committed;
    HandRankingArrangement m_shown;
    CHandrankingEditStack m_undo;
    CHandrankingEditStack m_redo;
    int m_nCurrent = -1;
    bool m_bModified = false;
    std::string m_strLoadedName;
    bool m_bDragging = false;
    int m_nSource = -1;
    int m_nKeySource = -1; // the cell picked up with Space, -1 for none
    wxStaticBitmap* m_pDragPicture = nullptr;
};

// Opens the editor modally for a caller that shows ranking nRanking; returns the ranking shown when it
// closed (the caller selects its percentage window in it again).
int OpenHandRankingEditor(wxWindow* pParent, CWindowContext& context, int nRanking);
