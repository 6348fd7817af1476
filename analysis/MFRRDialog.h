#pragma once

#include "analysis/FlopSetChoice.h"
#include "analysis/model/MultipleFlopResults.h"
#include "analysis/model/RangeReduction.h"
#include "common/ui/BrantelDialogBase.h"
#include "rangeeditor/model/ConditionTree.h"
#include "sharedobjects/WindowContext.h"

#include <memory>
#include <string>
#include <vector>

class CInputWithBackground;
class CMessageEvent;
class COwnerdrawedCombobox;
class COwnerdrawedListCtrl;
class CPPToolTip;
class CPPToolTipDisplayEvent;
class CXHtmlTree;
class wxButton;
class wxChoice;
class wxListEvent;

// Control ids of the multiple-flop range reduction window.
enum
{
    IDC_MFRR_RANGE_PARTS = 1028,
    IDC_MFRR_PREDEFINED = 1213,
    IDC_MFRR_SAVE = 1305,
    IDC_MFRR_EVALUATE = 1321,
    IDC_MFRR_FLOP_FILTER = 1343,
    IDC_MFRR_TREE = 1347,
    IDC_MFRR_RANGE = 1372,
    IDC_MFRR_LIST = 1373,
    IDC_MFRR_RANGE_DIALOG = 1374,
    IDC_MFRR_CARDS = 1377,
    IDC_MFRR_RANDOM = 1378,
    IDC_MFRR_CLEAR = 1379,
    IDC_MFRR_FLOP_SET = 1386,
};

// The player slot of this window's range in the hand-range editor and in WM_SET_RANGE_TEXT.
constexpr int kMfrrRangeSlot = 16;

// "Brantel - Multiple flops range reduction": a range (typed, two cards, the all-hands keyword or from the
// hand-range editor, whose grouped ranges list their parts beside the field), the hand-strength conditions
// ticked in the flop tree of HandStrength.ini and a flop set; per flop the combinations that match at least
// one ticked condition are kept with their weights (no engine). Rows sort and export as CSV; the range field
// and the range columns show range tooltips. Modal; the range, the chosen set and the tree state are kept in
// section "MFRR".
class CMFRRDialog : public CBrantelDialogBase
{
  public:
    CMFRRDialog(wxWindow* pParent, CWindowContext& context);
    ~CMFRRDialog() override;

    // The reduction on the chosen flop set; earlier rows are deleted first.
    void OnEvaluate();
    // Sorts by a column: the first click ascending, then each click turns the direction.
    void SortByColumn(int nColumn);
    // Writes the rows as CSV (overwrite question when the file exists), reports and remembers the folder.
    bool ExportRows(const std::string& strPath);
    // The tooltip text for a point of the range field or of the list's rows area (client coordinates of
    // pWindow); "" where there is none.
    wxString GetTooltipText(wxWindow* pWindow, const wxPoint& point) const;

    const std::vector<RangeReductionRow>& GetRows() const { return m_rows; }
    CXHtmlTree* GetTree() const { return m_pTree; }
    const CConditionTree& GetConditionTree() const { return m_tree; }
    int GetTreeItem(int nIndex) const { return m_anTreeItems[static_cast<size_t>(nIndex)]; }
    std::string GetRangeText() const;
    CPPToolTip& GetTooltip() const { return *m_pTooltip; }

  private:
    CWindowContext& m_context;
    void CreateControls();
    void LoadTree();
    void LoadMethods();
    void UpdateControls();
    void SetFullRange(const std::string& strRange);
    void OnRangeDialog();
    void OnCardSelection();
    void OnSetRangeText(CMessageEvent& event);
    void OnRangePartChanged();
    void OnRangeChar(wxKeyEvent& event);
    void OnRangeKillFocus(wxFocusEvent& event);
    void OnMethodChosen();
    void OnSave();
    void OnColumnClick(wxListEvent& event);
    void OnTooltipDisplay(CPPToolTipDisplayEvent& event);
    void SaveState();

    // The range as last set by a button or on opening (it may carry groups); what is kept on closing.
    std::string m_strFullRange;
    CConditionTree m_tree;
    std::vector<int> m_anTreeItems;
    std::vector<ReductionMethod> m_methods;
    CFlopSetChoice m_flopSets;
    std::vector<RangeReductionRow> m_rows;
    std::unique_ptr<CPPToolTip> m_pTooltip;

    COwnerdrawedCombobox* m_pParts = nullptr;
    CInputWithBackground* m_pRange = nullptr;
    CXHtmlTree* m_pTree = nullptr;
    wxChoice* m_pMethods = nullptr;
    COwnerdrawedCombobox* m_pFlopSet = nullptr;
    wxButton* m_pFlopFilter = nullptr;
    wxButton* m_pEvaluate = nullptr;
    COwnerdrawedListCtrl* m_pList = nullptr;
    wxButton* m_pSave = nullptr;
};
