#pragma once

#include "analysis/model/HandStrengthConditions.h"
#include "analysis/model/HandStrengthDistribution.h"
#include "common/ui/BrantelDialogBase.h"
#include "sharedobjects/WindowContext.h"

#include <wx/timer.h>

#include <array>
#include <memory>
#include <vector>

class CMessageEvent;
class COwnerDrawSpecialButton;
class CPPToolTip;
class CPPToolTipDisplayEvent;
class CRankLetterStrip;
class COwnerdrawedStatic;
class CXHtmlTree;
class wxChoice;
class wxPanel;
class wxStaticBitmap;
class wxRichTextCtrl;
class wxTextCtrl;

enum HandstrengthDialogId
{
    IDC_HS_RANGE_INFO = 1308,
    IDC_HS_MODIFIED_HIDDEN = 1319,
    IDC_HS_INVERT = 1327,
    IDC_HS_EXPORT = 1331,
    IDC_HS_UNCHECK_ALL = 1332,
    IDC_HS_CHECK_ALL = 1333,
    IDC_HS_SAVE = 1305,
    IDC_HS_DELETE = 1311,
    IDC_HS_ORIGINAL_LINE = 1348,
    IDC_HS_MODIFIED_LINE = 1351,
    IDC_HS_TREE = 1357,
    IDC_HS_SHOW_HINTS = 1397,
    IDC_HS_PREDEFINED = 1213,
    IDC_HS_RANKS_LEFT = 1214,
    IDC_HS_RANKS_ABOVE = 1215,
    IDC_HS_MODIFIED_TEXT = 1447,
    IDC_HS_FIRST_CELL = 2000, // 2000 + row x 13 + column
};

// "Hand strength distribution and hand range reduction": one player's range on the board, the condition
// tree of the street with the weighted count, frequency and cumulated frequency of each condition, the
// reduced ("modified") range in a 13 x 13 matrix where it can be edited, the named condition states, and
// the hand-back of the modified range to the main window (WM_HS_SET_RANGE_TEXT). Modeless, one per
// player row; it destroys itself when closed and then tells its owner (WM_HS_DIALOG_CLOSED). Each window
// keeps its own last street: a street change stores the old tree's state under that street.
class CHandstrengthDistributionDialog : public CBrantelDialogBase
{
  public:
    // pOwner receives the messages; the range, cards and player slot are set before Create.
    CHandstrengthDistributionDialog(wxWindow* pOwner, CWindowContext& context, int nPlayer,
                                    const std::string& strRange, const std::string& strFlop,
                                    const std::string& strTurn, const std::string& strRiver,
                                    const std::string& strUsedCards);
    ~CHandstrengthDistributionDialog() override;

    // A new range (the row changed).
    void SetRange(const std::string& strRange);
    // A new board or new used cards; a street change rebuilds the tree.
    void SetCards(const std::string& strFlop, const std::string& strTurn, const std::string& strRiver,
                  const std::string& strUsedCards);

    void CheckAll(bool bChecked);
    // The tree items' check marks changed (the tree's own clicks and programmatic changes).
    void OnChecksChanged();
    void TakeRange();

    CHandStrengthDistribution& GetModel() { return m_model; }
    CXHtmlTree* GetTree() const { return m_pTree; }
    COwnerDrawSpecialButton* GetCell(int nRow, int nColumn) const;
    int GetPlayer() const { return m_nPlayer; }
    int GetStreet() const { return m_nStreet; }
    CPPToolTip* GetToolTip() const { return m_pToolTip.get(); }

    // The matrix tool tip at a point of a cell (its client coordinates): "" while "Show hints over the
    // matrix" is off or for a grid position that is no combination of the cell.
    wxString GetCellTip(const COwnerDrawSpecialButton* pCell, const wxPoint& ptCell) const;
    // The hits of the tree item blinking in the matrix (every 400 ms while the window is active); -1 when
    // none blinks.
    int GetBlinkingItem() const { return m_timerBlink.IsRunning() ? m_nBlinkItem : -1; }

  private:
    CWindowContext& m_context;
    void BuildWindow();
    // Scales the matrix, its suit grids and the rank letters to the room the window gives them.
    void LayoutMatrix();
    void LoadTree();
    void SaveTreeState(int nStreet);
    void RestoreTreeState(int nStreet);
    void ReadChecksFromTree();
    void RefreshModifiedRange();
    void FitLinesToScreen();
    void ShowRangeInfo();
    void LoadPredefinedConditions();
    void OnPredefinedChanged();
    void OnSaveCondition();
    void OnDeleteCondition();
    void OnExport();
    void OnGridButtonClick(CMessageEvent& event);
    void OnTreeCheckbox(CMessageEvent& event);
    // Tool tips and the blinking hits of a tree item (HandstrengthDistributionDialogHints.cpp).
    void CreateHints();
    void OnToolTipDisplay(CPPToolTipDisplayEvent& event);
    void OnTreeToolTip(CMessageEvent& event);
    void OnBlinkTimer(wxTimerEvent& event);
    void StopBlink();
    void OnOK(wxCommandEvent& event) override;
    void OnCancel(wxCommandEvent& event) override;

    wxWindow* m_pOwner = nullptr;
    int m_nPlayer = 0;
    int m_nStreet = 0;
    int m_nLastStreet = -1;
    CHandStrengthDistribution m_model;
    CConditionStateStore m_states;
    bool m_bSuppressCheckNotify = false;

    wxRichTextCtrl* m_pRangeInfo = nullptr;
    wxPanel* m_pMatrixArea = nullptr;
    wxPanel* m_pMatrix = nullptr;
    CRankLetterStrip* m_pRanksAbove = nullptr;
    CRankLetterStrip* m_pRanksLeft = nullptr;
    int m_nMatrixUnit = 0; // u: cells of 4u - 1 pixels
    COwnerdrawedStatic* m_pOriginalLine = nullptr;
    COwnerdrawedStatic* m_pModifiedLine = nullptr;
    wxTextCtrl* m_pModifiedText = nullptr;
    CXHtmlTree* m_pTree = nullptr;
    wxChoice* m_pPredefined = nullptr;
    std::array<COwnerDrawSpecialButton*, 169> m_apCells{};
    std::vector<int> m_anTreeItems; // tree handle of each model item

    // [Global] ShowHandstrengthHints: the matrix tool tips are shown.
    bool m_bShowHints = false;
    std::unique_ptr<CPPToolTip> m_pToolTip;
    wxTimer m_timerBlink;
    CHandRangeBase m_rangeTreeHint; // the hits of the item last pointed at (flags and marks)
    int m_nBlinkItem = -1;          // its model index
    bool m_bBlinkOn = false;
};
