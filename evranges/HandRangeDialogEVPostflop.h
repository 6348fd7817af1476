#pragma once

#include "common/ui/BrantelDialogBase.h"
#include "ev/model/ConditionsEVORList.h"
#include "evranges/RangeInputMenu.h"
#include "evranges/model/ConditionListEditor.h"
#include "evranges/model/HandStrengthPickers.h"
#include "evranges/model/WeightControl.h"
#include "sharedobjects/WindowContext.h"

#include <wx/treebase.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

class CControlArranger;
class CPPToolTip;
class CPPToolTipDisplayEvent;
class CEnTabCtrl;
class CMessageEvent;
class COwnerdrawedCombobox;
class COwnerdrawedListBox;
class CTooltipSliderCtrl;
class CTreeCtrlExEV;
class wxBookCtrlEvent;
class wxContextMenuEvent;
class wxCheckBox;
class wxSpinButton;
class wxSpinEvent;
class wxTextCtrl;

// "Brantel - Postflop conditions for EV calculation": the editor of a postflop action's condition list
// (an OR of AND lists), opened modally by the EV view. The left half holds the tree of predefined and
// saved condition lists and the current condition list, one line per AND list; the right half the tabs
// "Hand strength" (three cascades of pickers) and "Text/Range input", with the weight. The buttons
// between them add the picked condition as a new line (or) or append it to the selected line (and).
//
// Before DoModal the caller sets m_Conditions (a copy of the action's list), m_nSelectedCondition (the
// clicked line), m_nPlayer (the seat to act) and m_nPosX/m_nPosY (screen point: left edge and vertical
// centre; -1 leaves the placement to the toolkit). On IDOK m_Conditions holds the edited list in line
// order; on IDCANCEL it is unchanged. Settings in [EVHandrangePostflop]; the long-names switch is the
// application's [EV] EVPostflopLongNames.
class CHandRangeDialogEVPostflop : public CBrantelDialogBase
{
  public:
    static constexpr const char* kSection = "EVHandrangePostflop";
    static constexpr const char* kCaption = "Brantel - Postflop conditions for EV calculation";

    CHandRangeDialogEVPostflop(wxWindow* pParent, CWindowContext& context);
    ~CHandRangeDialogEVPostflop() override;

    int DoModal() override;

    int m_nPosX = -1;
    int m_nPosY = -1;
    CConditionsEVORList m_Conditions;
    int m_nSelectedCondition = 0;
    int m_nPlayer = 0;
    std::string m_strOtherRanges[10];

    // The state behind the controls, for the owner's and the tests' reading.
    const CConditionListEditor& GetEditor() const { return m_editor; }
    const CHandStrengthPickers& GetPickers() const { return m_pickers; }
    double GetWeight() const { return m_dWeight; }
    const CPPToolTip* GetToolTip() const { return m_pToolTip.get(); }

  protected:
    void OnOK(wxCommandEvent& event) override;

  private:
    CWindowContext& m_context;
    // Construction and layout (HandRangeDialogEVPostflop.cpp).
    bool CreateWindow();
    void CreateControls();
    void CreateLeftPane(int nLeftWidth, int nClientHeight);
    int CreatePickers(int x, int y);
    void ArrangeControls();
    void InitPostflopDialog();
    // Settings, tree state and window size, written when the window goes.
    void SaveOnClose();
    int ReadSetting(const char* pszKey, int nDefault) const;
    void WriteSetting(const char* pszKey, int nValue) const;

    // Editing (HandRangeDialogEVPostflopEdit.cpp).
    void UpdateControls();
    void ShowConditionList();
    void ShowPickers();
    bool BuildCondition(CConditionsEVANDList& list) const;
    void AfterListEdit();
    void SetWeight(double dWeight);
    void OnAddConditionOr(wxCommandEvent& event);
    void OnAppendConditionAnd(wxCommandEvent& event);
    void OnDeleteCondition(wxCommandEvent& event);
    void OnConditionUp(wxCommandEvent& event);
    void OnConditionDown(wxCommandEvent& event);
    void OnUndo(wxCommandEvent& event);
    void OnRedo(wxCommandEvent& event);
    void OnShowLongNames(wxCommandEvent& event);
    void OnSelChangeConditions(wxCommandEvent& event);
    void OnPickerChanged(wxCommandEvent& event);
    void OnResetGroup(wxCommandEvent& event);
    void OnSelChangeTab(wxBookCtrlEvent& event);
    void OnWeightSlider(wxCommandEvent& event);
    void OnWeightSpin(wxSpinEvent& event);
    void OnChangeWeight(wxCommandEvent& event);
    void OnTextChar(wxKeyEvent& event);
    void OnCharHook(wxKeyEvent& event);
    // Closes the first open drop-down list below pWindow; false when none is open.
    static bool DismissOpenList(wxWindow* pWindow);
    // A non-empty range text that the range parser accepts whole, percentage tokens read with the program's
    // ranking choice.
    bool IsValidRangeInput(const std::string& strText) const;
    void OnTreeSelectionChanged(CMessageEvent& event);

    // The saved lists (HandRangeDialogEVPostflopLists.cpp).
    void OnSaveConditionList(wxCommandEvent& event);
    void OnDeleteTreeItem(wxCommandEvent& event);
    void OnRenameTreeItem(wxCommandEvent& event);
    bool IsNameTaken(const wxTreeItemId& item, const wxString& strName);
    void OnCreateFolder(wxCommandEvent& event);
    void OnTreeItemUp(wxCommandEvent& event);
    void OnTreeItemDown(wxCommandEvent& event);
    void OnTreeItemDblClk(CMessageEvent& event);

    // The text tab (HandRangeDialogEVPostflopText.cpp).
    void OnChangeText(wxCommandEvent& event);
    void OnRangeSelection(wxCommandEvent& event);
    void OnCardSelection(wxCommandEvent& event);
    void OnRandomText(wxCommandEvent& event);
    void OnClearText(wxCommandEvent& event);
    void OnToolTipDisplay(CPPToolTipDisplayEvent& event);
    void OnUsePlayability();
    void SelectTab(int nTab);

    CConditionListEditor m_editor;
    CHandStrengthPickers m_pickers;
    CWeightControl m_weight{false};
    double m_dWeight = 100.0;
    bool m_bWritingWeight = true;  // set until the first SetWeight
    std::string m_strPreviousText; // the text input's text after its last change
    int m_nShowCombos = 0;
    int m_bShowHandrangeHints = 0;
    int m_nCurrentEquity = 2;
    int m_nGroupingColorTheme = 1;
    int m_nCurrentPlayability = 0;
    int m_nMiddleWidth = 64; // pixels between the halves, for the OR and AND buttons

    wxWindow* m_pParentWindow = nullptr;
    CTreeCtrlExEV* m_pTree = nullptr;
    COwnerdrawedListBox* m_pList = nullptr;
    wxCheckBox* m_pLongNames = nullptr;
    CEnTabCtrl* m_pTabs = nullptr;
    std::array<COwnerdrawedCombobox*, CHandStrengthPickers::kPickers> m_apPickers{};
    std::array<std::vector<std::string>, CHandStrengthPickers::kPickers> m_aShownItems;
    wxTextCtrl* m_pText = nullptr;
    CRangeInputMenu m_textMenu;
    wxTextCtrl* m_pWeightEdit = nullptr;
    wxSpinButton* m_pWeightSpin = nullptr;
    CTooltipSliderCtrl* m_pWeightSlider = nullptr;
    std::unique_ptr<CControlArranger> m_pArranger;
    std::unique_ptr<CPPToolTip> m_pToolTip;
};
