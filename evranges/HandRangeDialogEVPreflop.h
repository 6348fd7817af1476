#pragma once

#include "common/ui/BrantelDialogBase.h"
#include "controls/MatrixCellPreview.h"
#include "core/cards/RangeEncoding.h"
#include "evranges/RangeInputMenu.h"
#include "evranges/model/WeightControl.h"
#include "rangeeditor/model/HandRangeEditModel.h"
#include "rangeeditor/model/SuitPairSet.h"
#include "sharedobjects/WindowContext.h"

#include <array>
#include <memory>
#include <string>

class COwnerDrawButton;
class CMessageEvent;
class COwnerdrawedCombobox;
class CRangeSlider;
class wxFocusEvent;
class wxSizer;
class COwnerdrawedStatic;
class CTooltipSliderCtrl;
class CPPToolTip;
class CPPToolTipDisplayEvent;
class wxContextMenuEvent;
class wxSpinButton;
class wxSpinEvent;
class wxTextCtrl;
class wxNotebook;
class wxBookCtrlEvent;
class wxKeyEvent;
class wxPanel;
class CTreeCtrlEx;
class CSuitsDialogWindow;

// "Brantel - Preflop hand range selection for EV calculation": the editor of a preflop action's range,
// opened modally by the EV view. The 13 x 13 matrix shows the range limited to the hands the seat still
// holds for the action (its parent range): cells outside the parent are hidden and every edit is cut back
// to the parent. Painting by click and drag (Ctrl: the class and
// the stronger ones of its kind, Shift on a pair: every class with its rank) at the current weight,
// Clear, Invert, Undo and Redo, a suit filter, the text input, the range tree as a picker (F1 and F2 switch
// the two tabs) and a ranking slice. A range with groups is edited group by group: the group it names (a
// group of the tree, or the "$n" of its text) is the one painted and handed back.
//
// Before DoModal the caller sets m_strRange, m_strParentRange, m_nPlayer and m_nPosX/m_nPosY (screen
// point: left edge and vertical centre; -1 leaves the placement to the toolkit). On IDOK m_strRange holds
// the edited range (the edited group's text); on IDCANCEL it is unchanged. The display options are those
// of [HandrangeDialog], shared with the main range editor; the size is kept in [EVHandrangePreflop].
class CHandRangeDialogEVPreflop : public CBrantelDialogBase
{
  public:
    static constexpr const char* kSection = "HandrangeDialog";
    static constexpr const char* kOwnSection = "EVHandrangePreflop";
    static constexpr const char* kCaption = "Brantel - Preflop hand range selection for EV calculation";

    CHandRangeDialogEVPreflop(wxWindow* pParent, CWindowContext& context);
    ~CHandRangeDialogEVPreflop() override;

    int DoModal() override;

    std::string m_strRange;
    std::string m_strParentRange;
    int m_nPlayer = 0;
    int m_nPosX = -1;
    int m_nPosY = -1;

    // The state behind the controls, for the tests' reading.
    const CHandRangeEditModel& GetModel() const { return m_model; }
    double GetWeight() const { return m_model.m_dWeight; }
    COwnerDrawButton* GetCell(int nRow, int nColumn) const { return m_apCells[size_t(13 * nRow + nColumn)]; }
    const CPPToolTip* GetToolTip() const { return m_pToolTip.get(); }
    CTreeCtrlEx* GetRangeTree() const { return m_pTree; }
    CSuitsDialogWindow* GetSuitsPopup() const { return m_pSuitsPopup; }
    std::string GetRangeName() const { return m_model.m_strRangeName; }
    // The upper part's layout for its current size.
    void LayoutUpper();

  protected:
    void OnOK(wxCommandEvent& event) override;

  private:
    CWindowContext& m_context;
    void CreateControls();
    void InitPreflopDialog();
    void FitPaneToTree();
    void SaveOnClose();
    // Cuts the entire range back to the parent range (outside group mode).
    void ClipEntireRange();
    void AfterRangeChange();
    void RedrawMatrix();
    void SetWeight(double dWeight);
    void OnCellMouse(wxMouseEvent& event);
    void OnMatrixLeave(wxMouseEvent& event);
    void OnClear(wxCommandEvent& event);
    void OnInvert(wxCommandEvent& event);
    void OnUndo(wxCommandEvent& event);
    void OnRedo(wxCommandEvent& event);
    void OnWeightSlider(wxCommandEvent& event);
    void OnWeightSpin(wxSpinEvent& event);
    void OnChangeWeight(wxCommandEvent& event);
    // The range text's menu: the edited group's text with its effective weights, plain or in brackets.
    void OnRangeTextMenu(wxContextMenuEvent& event);
    void OnCopyRange(wxCommandEvent& event);
    // The text input: the typed range combined with the edited group by the chosen method.
    void OnPerformSelection(wxCommandEvent& event);
    void OnTextInputChanged(wxCommandEvent& event);
    void OnClearText(wxCommandEvent& event);
    // Shown and enabled states of the controls (the ordered rules of the window-free model).
    void UpdateControls();
    // Groups: the edited group follows what was loaded; the cells outside the edited group's parent (and
    // outside the action's parent) are hidden; the titles name the range and the edited group.
    void SetGroupsMode(bool bOn);
    void SetRangeName(const std::string& strName);
    void UpdateGroupTitle();
    void ShowCellStates();
    void OnColorThemeChanged(CMessageEvent& event);
    void OnGroupColorsChanged(CMessageEvent& event);
    // The tabs, the range tree and the suit pop-up (HandRangeDialogEVPreflopTools.cpp).
    wxWindow* CreateTreePage(wxWindow* pParent);
    wxWindow* CreateTextPage(wxWindow* pParent);
    void SelectRangeTab(int nTab);
    void OnTabChanged(wxBookCtrlEvent& event);
    void OnTreeSelectionChanged(CMessageEvent& event);
    void TakeSelectedTreeItem();
    void OnShowPercentagesInTree(wxCommandEvent& event);
    void StoreRangeTree();
    void OnSuits(wxCommandEvent& event);
    void OnSuitsPopupClosed(CMessageEvent& event);
    void SetSuitsButtonPicture(bool bOpen);
    void PlaceSuitsPopup();
    void TakeSuitFilter();
    void OnCharHook(wxKeyEvent& event);
    void OnRankLetter(wxKeyEvent& event);
    void UpdateCellCursor(wxWindow* pCell, int nRow, int nColumn, bool bCtrl);
    void LayoutMatrix(int nPitch);
    // The ranking slice (HandRangeDialogEVPreflopRanking.cpp): the classes of the chosen ranking between the
    // PFR and the VPIP value go into the edited group.
    void CreateRankingControls(wxWindow* pSliderParent, wxSizer* pStrip);
    void FitRankingStrip();
    void FillRankingCombo();
    void SelectSlice();
    void ShowPFRVPIP();
    void SyncRankingSlider();
    void OnRankingSelected(wxCommandEvent& event);
    void OnSliderChanged(CMessageEvent& event);
    void OnSliderChangedEnd(CMessageEvent& event);
    void OnPercentText(wxCommandEvent& event);
    void OnPercentKillFocus(wxFocusEvent& event);
    void OnPercentSpin(wxSpinEvent& event);
    void SetPercentEnd(bool bVPIP, double dStep);
    // The matrix hints, built when a tip is about to open (only with the option ShowHandrangeHints).
    void OnToolTipDisplay(CPPToolTipDisplayEvent& event);

    wxWindow* m_pParentWindow = nullptr;
    CHandRangeEditModel m_model;
    std::array<bool, kClassCount> m_abOutsideParent{};
    CMatrixCellPreview m_preview;
    std::array<COwnerDrawButton*, kClassCount> m_apCells{};
    int m_nLastHoverRow = -1;
    int m_nLastHoverColumn = -1;
    CWeightControl m_weight{true};
    bool m_bWritingWeight = true;
    int m_nShowCombos = 0;
    int m_nMinPaneWidth = 360; // least width of the tabs right of the matrix, pixels
    int m_bShowHandrangeHints = 0;
    int m_nCurrentEquity = 2;

    int m_bAbsoluteWeights = 1;
    int m_bCheckAppendix = 1;
    bool m_bInitialising = false;
    // The dialog opened with the keyword for all hands, and the undo depth right after opening.
    bool m_bRandomNotChosen = false;
    int m_nUndoAtOpen = 0;

    wxPanel* m_pUpper = nullptr;
    wxPanel* m_pMatrix = nullptr;
    wxPanel* m_pWeightColumn = nullptr;
    wxNotebook* m_pTabs = nullptr;
    CTreeCtrlEx* m_pTree = nullptr;
    COwnerdrawedStatic* m_pTitle = nullptr;
    COwnerdrawedStatic* m_pGroupTitle = nullptr;
    CSuitsDialogWindow* m_pSuitsPopup = nullptr;
    SuitPairSet m_suitFilter;
    CRangeInputMenu m_textMenu;
    wxTextCtrl* m_pRangeText = nullptr;
    COwnerdrawedCombobox* m_pRanking = nullptr;
    wxTextCtrl* m_pPFR = nullptr;
    wxTextCtrl* m_pVPIP = nullptr;
    CRangeSlider* m_pRankingSlider = nullptr;
    double m_dPFR = 0.0;  // percent
    double m_dVPIP = 0.0; // percent
    bool m_bUpdatingStats = false;
    wxTextCtrl* m_pText = nullptr;
    COwnerdrawedCombobox* m_pMethod = nullptr;
    std::string m_strPreviousText; // the text input's text after its last change
    COwnerdrawedStatic* m_pCount = nullptr;
    wxTextCtrl* m_pWeightEdit = nullptr;
    wxSpinButton* m_pWeightSpin = nullptr;
    CTooltipSliderCtrl* m_pWeightSlider = nullptr;
    std::unique_ptr<CPPToolTip> m_pToolTip;
};
