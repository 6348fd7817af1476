#pragma once

#include "common/ui/BrantelDialogBase.h"
#include "rangeeditor/HandRangeHost.h"
#include "rangeeditor/model/DialogRandom.h"
#include "rangeeditor/model/HandRangeEditModel.h"
#include "common/AppSettings.h"
#include "sharedobjects/WindowContext.h"

#include <wx/bitmap.h>
#include <wx/treebase.h>
#include <wx/weakref.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CProgressDialogBase;
class COwnerdrawedStatic;
class CTreeCtrlEx;
class CHandStrengthPage;
class CHandRangeTreePage;
class CHandRangeGroupsPage;
class CHandRangeMatrix;
class CHandRangeConditionsPage;
class CHandRangeEquityPage;
class CHandRangeTextInputPage;
class CHandRangeAutoGroupingPage;
class CHandRangePopups;
class CHandRangeWeightBand;
class CRichEditCtrlWithBorder;
class CMessageEvent;
class CPPToolTip;
class CPPToolTipDisplayEvent;
class CScreenshotUpload;
class wxChoice;
class wxNotebook;
class wxBookCtrlEvent;
class wxUpdateUIEvent;
class wxMenu;

// The hand-range editor "Brantel - Hand range selection" (dialog 203): the 13 x 13 matrix painted with
// the mouse, the weight, the ranking band, groups, the text input, undo and redo. Modeless, one per
// main-window row (slots 0-9; CreateModeless), or modal for the equity trainer (15) and the range
// reduction (16). The range state and its rules live in m_model. The dialog is the frame of its parts,
// each owning its controls: the matrix, the weight column and ranking band, the range tree, hand-strength
// and grouping pages, the four selection pages and the two pop-ups; they reach the dialog through
// CHandRangeHost, and the dialog keeps them in step.
//
// Before opening, the caller sets m_strRange, m_nPlayer, m_strOtherRanges and m_strKnownCards. On OK and
// Apply a modeless dialog sends WM_SET_RANGE_TEXT (wParam m_nPlayer, text the range) to its notify
// window; when destroyed it sends WM_RANGE_DIALOG_CLOSED (wParam m_nPlayer). A modal caller reads
// m_strRange after IDOK.
class CHandRangeDialog : public CBrantelDialogBase, private CHandRangeHost
{
  public:
    static constexpr const char* kSection = CHandRangeHost::kSection;
    // The message of "Go!" on a text input that selects no hand.
    static const char* const kNoHandsInText;

    // Reads the display settings; the window is made by CreateModeless or DoModal.
    CHandRangeDialog(wxWindow* pParent, CWindowContext& context);
    ~CHandRangeDialog() override;

    // Creates the dialog modeless (pNotify gets the messages, pActivate is raised after closing).
    bool CreateModeless(wxWindow* pNotify, wxWindow* pActivate);
    int DoModal() override;

    // For an open modeless dialog: start again from a new m_strRange and m_nPlayer.
    void Reload(wxWindow* pNotify, wxWindow* pActivate);
    // The caller changed m_strOtherRanges.
    void OtherRangesChanged();
    // The main window's board or dead cards may have changed (and with them m_strKnownCards).
    void KnownCardsChanged();

    // Caller interface.
    std::string m_strRange;
    int m_nPlayer = 0;
    std::string m_strKnownCards;
    std::array<std::string, 10> m_strOtherRanges;
    std::string m_strOKCaption;
    bool m_bModeless = false;

    // The editor's range state (tests and the owner read it).
    CHandRangeEditModel m_model;
    std::string m_strBoard;
    std::string m_strDeadCards;
    bool m_bShowHandrangeHints = false;

    // The application's card-removal setting changed: the cells follow it.
    void CardRemovalToggled();

    // Refresh routines.
    void UpdateControls() override;
    void UpdateRangeInfo() override;
    void UpdateStatistics() override;
    void RedrawMatrix() override;
    void TakeSnapshot() override;

    // The range name in the header.
    void SetRangeName(const std::string& strName) override;
    // The range tree, which the main frame takes over when the window closes.
    CTreeCtrlEx* GetRangeTree() const;

    // The parts of the window.
    CHandStrengthPage& GetHandStrengthPage() const { return *m_pHandStrengthPage; }
    CHandRangeTreePage& GetRangeTreePage() const { return *m_pRangeTreePage; }
    CHandRangeGroupsPage& GetGroupsPage() const { return *m_pGroupsPage; }
    CHandRangeMatrix& GetMatrix() const { return *m_pMatrix; }
    // The selection pages of "Grouping options".
    CHandRangeConditionsPage& GetConditionsPage() const { return *m_pConditionsPage; }
    CHandRangeEquityPage& GetEquityPage() const { return *m_pEquityPage; }
    CHandRangeTextInputPage& GetTextInputPage() const { return *m_pTextInputPage; }
    CHandRangeAutoGroupingPage& GetAutoGroupingPage() const { return *m_pAutoGroupingPage; }
    // The weight column and the ranking band; the suit pop-up and the range highlighter.
    CHandRangeWeightBand& GetWeightBand() const { return *m_pWeightBand; }
    CHandRangePopups& GetPopups() const { return *m_pPopups; }

    // The number of opponents.
    int m_nOtherRangesCount = 0;
    // True while a long calculation (equity selection, group equities, weights) runs.
    bool IsLongRunActive() const { return m_pLongRun != nullptr; }
    CProgressDialogBase* GetLongRunProgress() const { return m_pLongRun; }

    // Tool tips: the HTML of tool nToolId (a cell, a group button, a model combo, the range tree with the
    // mouse at ptTool in its client coordinates); "" leaves the tool's text as registered.
    wxString BuildTooltipText(int nToolId, const wxPoint& ptTool) const;
    CPPToolTip* GetTooltip() const { return m_pTooltip.get(); }

    // Writes the matrix picture in the format the path's extension names; false (after the message) when not.
    bool SaveMatrixImage(const std::string& strPath);
    // The range's name, else "Handrange selection matrix", as a safe file name.
    std::string GetImageName() const;
    CScreenshotUpload* GetUpload() const { return m_pUpload.get(); }

  private:
    CWindowContext& m_context;
    // Follows the card-removal setting wherever it is switched.
    CSettingsSubscription m_settingsSubscription;
    void CreateControls();
    void InitHandRangeDialog();
    void FocusOnOpen();
    void LoadSettings();
    void SaveSettings();
    // The right panel, at most nBesideMatrix wide where its pages allow.
    wxWindow* CreateRightPanel(wxWindow* pParent, int nBesideMatrix);
    // The upper tabs' width side by side with these titles (lines split at '\n').
    int UpperTabsWidth(const std::array<const char*, 3>& apszTitles) const;
    static constexpr std::array<const char*, 3> kUpperTabTitles = {
        "Predefined hand ranges", "Flop hand strength distribution", "Grouping options"};
    static constexpr std::array<const char*, 3> kUpperTabTitlesTwoLines = {
        "Predefined\nhand ranges", "Flop hand strength\ndistribution", "Grouping\noptions"};
    static constexpr std::array<const char*, 3> kUpperTabTitlesThreeLines = {
        "Predefined\nhand ranges", "Flop hand\nstrength\ndistribution", "Grouping\noptions"};
    // Gives the lower tabs the height the upper tabs' pages leave in the panel, their pages scrolling
    // when it is less than they ask for.
    void FitSelectionTabs(wxWindow* pPanel);
    void UpdateCaption();
    void UpdateCardRemovalDisplay();
    void ShowOtherRanges();

    // Closing.
    void OnOKButton(wxCommandEvent& event);
    void OnApply(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event) override;
    bool SendResult();

    // Keys.
    void OnCharHook(wxKeyEvent& event);
    void OnCardButtonRClick(CMessageEvent& event);
    void OnRichEditRClick(CMessageEvent& event);

    // Commands.
    void OnClear(wxCommandEvent& event);
    void OnInvert(wxCommandEvent& event);
    void OnUndo(wxCommandEvent& event);
    void OnRedo(wxCommandEvent& event);
    void OnOptions(wxCommandEvent& event);
    void ShowOptionsMenu(const wxPoint& pt);
    void OnMenuCommand(wxCommandEvent& event);
    void OnUpdateMenu(wxUpdateUIEvent& event);
    void SetMenuStates(wxMenu& menu);
    void OnGo(wxCommandEvent& event);
    void OnHandRangeTab(wxBookCtrlEvent& event);
    void OnSelectionTab(wxBookCtrlEvent& event);
    void SelectHandRangeTab(int nPage);

    // What the parts ask of the window.
    CWindowContext& Context() override { return m_context; }
    CHandRangeEditModel& GetModel() override { return m_model; }
    void HighlightHands(CHandRangeBase* pRange) override;
    void RangeReplaced() override;
    void AfterRangeChange() override;
    void SampleHighlighter() override;
    wxWindow* GetOwnerToNotify() override;

    // Selections.
    void UpdateSelectionControls(bool bGrouping, int nPage);
    void RunHandStrengthSelection();
    void RunEquitySelection();
    void RunAutoGrouping();
    void AfterSelection();
    void OnEvaluate(wxCommandEvent& event);
    void OnAssignPlayability();
    void OnWeightsFromPreviousRanges();
    bool CanCalculateWeights() const;
    void OnEquityGraph(wxCommandEvent& event);
    void OnHeatmap(wxCommandEvent& event);
    std::array<std::string, 10> CollectAnalysisRanges() const;
    std::vector<std::string> CollectOtherRanges() const;
    // The other rows with their percentage tokens replaced by the classes they select in the program's
    // ranking choice, as the main window reads them: the equity and weight calculations take no rankings.
    std::array<std::string, 10> ReadOtherRanges() const;

    // Pop-ups.
    void TakeSuitFilter() override;
    // The range tree shows the add and remove cursors while Ctrl or Shift is held over it.
    void BindTreeCursors();

    // Tools.
    void OnExportMatrix();

    // Messages.
    void OnGroupColorsChanged(CMessageEvent& event);
    void OnColorThemeChanged(CMessageEvent& event);
    void MatrixOptionsChanged();

    int AskUser(const std::string& strText, int nButtons);

    // Tool tips and matrix pictures.
    void InstallTooltips();
    void OnDisplayTooltip(CPPToolTipDisplayEvent& event);
    // The header and the 169 cells drawn off-screen without mouse-over shading.
    wxBitmap RenderMatrixPicture();
    void OnScreenshotToClipboard();
    void OnSaveScreenshot();
    void OnUploadScreenshot();

    wxWeakRef<wxWindow> m_pNotifyWnd;
    wxWeakRef<wxWindow> m_pActivateWnd;
    CHandRangeMatrix* m_pMatrix = nullptr;
    COwnerdrawedStatic* m_staticMatrixFrame = nullptr;
    COwnerdrawedStatic* m_staticMatrixFrame2 = nullptr;
    COwnerdrawedStatic* m_staticStatus = nullptr;
    CRichEditCtrlWithBorder* m_richInfo = nullptr;
    CRichEditCtrlWithBorder* m_richInfo2 = nullptr;
    wxNotebook* m_tabHandRange = nullptr;
    wxNotebook* m_tabSelection = nullptr;
    int m_nSelectionTabsHeight = 0; // the lower tabs' height with their pages whole
    int m_nSelectionTabStrip = 0;   // the height the lower tabs take besides their page
    wxChoice* m_comboMethod = nullptr;
    CHandRangeGroupsPage* m_pGroupsPage = nullptr;
    CHandRangeTreePage* m_pRangeTreePage = nullptr;
    CHandStrengthPage* m_pHandStrengthPage = nullptr;
    CHandRangeConditionsPage* m_pConditionsPage = nullptr;
    CHandRangeEquityPage* m_pEquityPage = nullptr;
    CHandRangeTextInputPage* m_pTextInputPage = nullptr;
    CHandRangeAutoGroupingPage* m_pAutoGroupingPage = nullptr;
    std::unique_ptr<CHandRangeWeightBand> m_pWeightBand;
    std::unique_ptr<CHandRangePopups> m_pPopups;
    CDialogRandom m_random;

    bool m_bReady = false;
    bool m_bFocusedOnOpen = false; // the first activation has placed the focus (FocusOnOpen)

    CProgressDialogBase* m_pLongRun = nullptr;
    std::unique_ptr<CPPToolTip> m_pTooltip;
    std::unique_ptr<CScreenshotUpload> m_pUpload;
};
