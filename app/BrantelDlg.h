#pragma once

#include "app/BrantelDlgIds.h"
#include "app/model/BoardEntryRules.h"
#include "app/model/MainDialogInput.h"
#include "app/model/MainDialogLayout.h"
#include "app/model/MainDialogTooltips.h"
#include "app/model/RandomCards.h"
#include "app/model/ResultTexts.h"
#include "app/model/ScenarioFile.h"
#include "common/AppSettings.h"

#include <wx/panel.h>
#include <wx/weakref.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CBrowserHtmlWindow;
class CEditWithBackground;
class CInputWithBackground;
class CMainBoardEntry;
class CMainPlayerRows;
class CMainPreflopMenu;
class CMainResults;
class CMainRowWindows;
class CMainUndoAndRecent;
class COwnerDrawCardButton;
class COwnerdrawedBoldText;
class COwnerdrawedCombobox;
class CSpezialComboBox;
class CMessageEvent;
class CPPToolTip;
class CPPToolTipDisplayEvent;
class wxDropFilesEvent;
class CProgressDialog;
class wxBitmapButton;
class wxButton;
class wxCheckBox;
class wxRadioButton;
class wxStaticBitmap;
class wxTimer;

// The equity calculator that fills the main window: one row per player (ten rows, UTG to BB, or the six
// rows MP2 to BB of the short-handed layout), the board, the dead cards, the evaluation controls and the
// HTML result panel. A child panel of the view (CChildFormView); it lives as long as the view. Controls
// carry the fixed ids of BrantelDlgIds.h. The geometry follows the anchoring rules of MainDialogLayout.h:
// the right-hand block moves with the right edge, the range fields stretch, the result panel fills the
// space below "Clear all". Reads and writes the application's settings through GetBrantelApp() (all
// optional: without an application object the defaults hold). User-interface thread only.
class CBrantelDlg : public wxPanel
{
  public:
    CBrantelDlg();
    ~CBrantelDlg() override;

    // Creates the dialog and its controls as a child of pParent and initialises it: arranges the rows,
    // measures the layout, shows the start page, applies the short-handed layout when OnlyShorthanded is
    // set, reads its options, clears all input. False when the window cannot be created.
    bool Create(wxWindow* pParent);

    // Geometry.
    using wxPanel::Layout;
    // With bMeasure records the anchoring of the managed controls for the current arrangement; without,
    // applies it to the current client width. Then repaints.
    void Layout(bool bMeasure);
    // Places the result panel and the copy button below "Clear all".
    void PlaceResultPanel();
    // Recomputes m_bResultsShown from the window height and the Results button's picture.
    void UpdateResultsShown();
    // The compact rectangle (0, 0, m_nCompactWidth, m_nCompactHeight): the dialog without the result panel.
    wxRect GetCompactRect() const { return wxRect(0, 0, m_nCompactWidth, m_nCompactHeight); }
    // The size of the current layout, the least size the frame keeps around the dialog (as far as its
    // screen has room): the compact dialog with a result panel that shows every row's result line, and the
    // whole page of the results shown.
    wxRect GetLayoutSize() const
    {
        return wxRect(0, 0, m_nCompactWidth,
                      std::max({m_nCompactHeight, m_nResultLinesHeight, m_nPageLinesHeight}));
    }
    // The height the dialog gets at the first start (compact plus a result panel of 200 pixels).
    int GetDefaultHeight() const;
    bool IsResultsShown() const { return m_bResultsShown != 0; }
    bool AreResultsShown() const { return IsResultsShown(); }
    // Shows or hides the result panel by resizing the frame around the dialog (Results button, menu).
    void OnResults();
    // Lays the rows out for the application's OnlyShorthanded setting: hides rows 0-3 (UTG to MP1) and moves
    // everything below them up by four row pitches, or the reverse. Does nothing when the layout already
    // matches the setting.
    void ApplyShorthandedLayout();
    void ApplyShortHandedMode() { ApplyShorthandedLayout(); }
    // Shows or hides the dead-card controls after the application's UseDeadCards changed.
    void UpdateDeadCardsMode();
    // Repaints the dialog and every child at once.
    void RedrawAll();

    // Rows and fields.
    // -1: the first visible row (row 4 in the short-handed layout, else 0); 0-9: that row's range field;
    // other rows do nothing.
    void FocusRow(int nRow);
    // The range or board field with the keyboard focus (ten range fields, then flop, turn, river, dead);
    // null when none has it.
    CInputWithBackground* GetFocusedInput() const;
    // The row whose range field has the focus, 0 when none has it.
    int GetFocusedRangeRow() const;
    // The row's grouped range when it has one, else the range field's text; "" for rows outside 0-9.
    wxString GetRangeText(int nRow) const;
    // The range field's text when bAll or the row's active box is ticked, else "".
    wxString GetRowRangeText(int nRow, bool bAll) const;
    // Sets the row's range field (rows outside 0-9 are ignored); with bFocus the row gets the focus.
    void SetRowRangeText(int nRow, const wxString& strText, bool bFocus);
    // Forgets the row's grouped range and empties its stored-range list.
    void ResetGroupedRange(int nRow);
    // The group record behind a row's text (a text with "°"), and the stored range a paste brought into
    // the row; "" when it has none.
    const wxString& GetGroupedRange(int nRow) const;
    const wxString& GetStoredRange(int nRow) const;
    // The ten rows' ranges by row: a ticked row's text (with bStored its stored range when it has one),
    // "" for a row whose box is clear.
    void GetPlayerRanges(wxString astrRanges[kPlayerRows], bool bStored) const;
    // The flop, turn and river texts joined, each only when its box is ticked.
    wxString GetBoardText() const;
    // The dead-card field's text as typed.
    wxString GetDeadCardsText() const;
    // At least one ticked row has a range text; and how many do.
    bool HasActiveRange() const;
    int CountActiveRanges() const;
    // Empties the ten equity fields.
    void ClearEquityFields();
    // Empties every row, the board and dead-card fields and the results ("Clear all", "New").
    void ClearAll();

    // Scenario files (".tbf"). LoadScenarioFile reads the file into the dialog (clearing it first); false
    // when it cannot be read, in which case the dialog is left as it was.
    bool LoadScenarioFile(const wxString& strPath);
    // The dialog's input as a scenario.
    ScenarioData GetScenario() const;
    // Puts a scenario into the dialog (clearing it first); ranges for rows 0-3 switch the short-handed
    // layout off.
    void SetScenario(const ScenarioData& scenario);
    // The File menu's "Load ..." and "Save ..." with their file dialogs and remembered folders.
    void OnScenarioLoad();
    void OnScenarioSave();
    // Writes the scenario to the path chosen in "Save ..." (".tbf" added when it has no extension): an
    // existing file is replaced only after the user agreed (string 5263); the folder is remembered unless
    // the user said No. True when written.
    bool SaveScenarioTo(wxString strPath);
    // WM_LOAD_HISTORY_ENTRY: entry nEntry of the calculation history comes back (layout, board, boxes,
    // rows, their equities and the result page); no evaluation runs. Other indexes are ignored.
    void LoadHistoryEntry(int nEntry);
    // WM_TAKE_HAND: hand nHand of the hand-history pool: its board, the hero's hole cards in the row of the
    // hero's position and the all-hands keyword in the rows of the other players dealt in. Other indexes
    // are ignored.
    void TakeHand(int nHand);
    // WM_TAKE_SCENARIO: the scenario text of another window (ParseTakenScenario) replaces the input.
    void OnTakeScenario(const wxString& strText);
    // The name offered by "Save ...": the rows and the board (BuildScenarioName of MainDialogInput.h).
    wxString BuildScenarioName() const;

    // Edit commands on the focused range or board field.
    void OnCut();
    void OnCopy();
    void OnPaste();
    void OnSelectAll();
    bool CanCopy() const;
    bool CanPaste() const;
    bool CanSelectAll() const;
    // True while the context menu of the field is open: the menu takes the keyboard, and the field losing
    // the focus to it is not left.
    bool IsFieldMenuOpen(const wxWindow* pField) const;

    // The evaluation's seam: called for the evaluate button (and the keys that evaluate); the routine
    // itself is installed by the evaluation code. Without one the click does nothing.
    using EvaluateHandler = std::function<void(CBrantelDlg&)>;
    void SetEvaluateHandler(EvaluateHandler handler) { m_evaluateHandler = std::move(handler); }

    // The HTML text a tooltip shows now: a range field's (by its control id), the random-flop button's;
    // "" when the tool has none at the moment.
    wxString BuildTooltipText(int nToolId);
    CPPToolTip* GetTooltip() const { return m_pTooltip.get(); }
    // The known cards counted for the random-flop tooltip when it was last shown.
    int m_nKnownCardCount = 0;

    // The control with the id (a window below the dialog), null when none.
    wxWindow* GetControl(int nId) const;

    // Members (the controls are owned by the window tree).
    int m_nClipboardFormat = Setting::ClipboardFormat.nDefault;
    int m_nCompactHeight = 444;
    // The dialog height at which the result panel shows the result line of every row of the view, and the
    // one at which it shows the whole page of the results shown (0 without results).
    int m_nResultLinesHeight = 0;
    int m_nPageLinesHeight = 0;
    int m_nCompactWidth = 582;
    int m_bResultsShown = 0;
    int m_bBackspace = 0;
    int m_nRandomMenuRow = -1;
    // Set while the dialog shows the short-handed layout.
    bool m_bShorthandedLayout = false;
    // The open EV window, null when none is open (it tells the dialog with WM_EV_WINDOW_CLOSED as it goes).
    wxWindow* m_pEVFrame = nullptr;
    // WM_OPEN_EV_WINDOW: activates the open EV window, or shows the EV news page and opens the EV window
    // on a new tree.
    void OnOpenEVWindow(CMessageEvent& event);

  private:
    struct ManagedControl
    {
        wxWindow* pWindow;
        LayoutAnchor anchor;
        wxWindow* pChainAbove; // the control a chained one follows; null for the first and unchained ones
        LayoutRecord record;
    };

    // Construction (BrantelDlgControls.cpp).
    void CreateControls();
    void ArrangeTemplate();
    void ReadOptions();
    void UpdateEvaluateCaption();
    void UpdateCopyCaption();
    void ShowStartPage();
    std::vector<wxWindow*> GetBelowRowControls() const;
    void MoveControls(const std::vector<wxWindow*>& aControls, int nDeltaY);
    void FitFrameToDialog(int nWidth, int nHeight);
    void InstallTooltips();
    void InstallFileDrop();
    void OnDropFiles(wxDropFilesEvent& event);
    void OnTooltipDisplay(CPPToolTipDisplayEvent& event);
    std::unique_ptr<CPPToolTip> m_pTooltip;

    // Events (BrantelDlg.cpp, BrantelDlgKeys.cpp).
    void OnSize(wxSizeEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnDestroy(wxWindowDestroyEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnFieldChar(wxKeyEvent& event);
    void OnFieldRightDown(wxMouseEvent& event);
    void OnRandomRightDown(wxMouseEvent& event);
    void OnFieldFocus(wxFocusEvent& event);
    void OnEnumerationMode(wxCommandEvent& event);
    void OnEvaluate(wxCommandEvent& event);
    void OnResultsButton(wxCommandEvent& event);
    void OnClearAllButton(wxCommandEvent& event);
    void OnBoardManagerButton(wxCommandEvent& event);
    void ShowFieldMenu(wxWindow* pField);
    // The field the edit commands work on: the one whose context menu is open, else the focused one.
    CInputWithBackground* GetEditTarget() const;
    bool IsRangeField(const wxWindow* pWindow) const;

    std::vector<ManagedControl> m_aManaged;
    CSettingsSubscription m_settingsSubscription;
    // The player rows and their headings (MainPlayerRows.h).
    std::unique_ptr<CMainPlayerRows> m_pRows;
    // The board line and the dead-card row (MainBoardEntry.h).
    std::unique_ptr<CMainBoardEntry> m_pBoard;
    // The evaluation block and the result panel (MainResults.h).
    std::unique_ptr<CMainResults> m_pResults;
    // The undo and redo steps and the rows' recent inputs (MainUndoAndRecent.h).
    std::unique_ptr<CMainUndoAndRecent> m_pUndo;
    // The windows the row buttons open (MainRowWindows.h).
    std::unique_ptr<CMainRowWindows> m_pRowWindows;
    // The preflop shortcuts and the rows' roles (MainPreflopMenu.h).
    std::unique_ptr<CMainPreflopMenu> m_pPreflopMenu;
    // The field whose context menu is open (the edit commands work on it), null otherwise; the menu's
    // loop may destroy it.
    wxWeakRef<CInputWithBackground> m_pMenuField;
    EvaluateHandler m_evaluateHandler;
    bool m_bCreated = false;

    // ---- Board entry (the board part: CMainBoardEntry); player-row entry (BrantelDlgRows.cpp). ----
  public:
    // What the known-card rules read of the dialog: the four board texts with their boxes, the rows'
    // texts with their active boxes.
    BoardEntryState GetBoardEntryState() const;
    // The known cards of the streets asked for (KnownStreet flags, each only while its box is ticked) and
    // of the ticked single-hand rows other than nExcludedRow (-1: none).
    std::vector<RangeCard> CollectKnownCards(int nStreets, int nExcludedRow) const;
    // WM_TAKE_BOARD: entry nEntry of the board manager's pool becomes the board; other indexes are ignored.
    void TakeBoard(int nEntry);
    // The flop filter button (and the frame's "Flop filter" command): the flop-filter window for the known
    // cards at the button's top-right corner; OK switches the filter on. Nothing while the flop filter box
    // is unticked.
    void OnFlopFilterButton();
    // The flop filter box is ticked.
    bool IsFlopFilterTicked() const;
    // Runs the evaluation routine installed with SetEvaluateHandler, when there is one.
    void RunEvaluateHandler();

    // The windows the row buttons open (MainRowWindows.h) and the preflop shortcuts with the rows' roles
    // (MainPreflopMenu.h).
    CMainRowWindows& RowWindows() const { return *m_pRowWindows; }
    CMainPreflopMenu& PreflopMenu() const { return *m_pPreflopMenu; }

    // Player rows (rows outside 0-9 do nothing).
    void OnRandomRow(int nRow);
    void OnRandomRange(int nRow);
    void OnRandomHand(int nRow);
    void OnClearRow(int nRow);
    void OnSelectHoleCards(int nRow);
    // A recent input (bStored false) or stored-range item (bStored true) chosen from the row's list: it
    // replaces the row, or with bCtrl its hands are added, with bCtrl and bShift removed.
    void TakeRowListText(int nRow, const wxString& strItem, bool bStored, bool bCtrl, bool bShift);

    // The generator of random cards and ranges (the C generator; tests install a fixed sequence).
    RandomSource m_random = GetCRandomSource();
    // Whether a key is held down (Ctrl, Shift) when a list item is chosen; tests replace it.
    std::function<bool(int nKeyCode)> m_isKeyDown;

  private:
    void BindEntryHandlers();
    void BindRowEntryHandlers();
    void BindEVWindowHandlers();
    void OnTakeBoardMessage(CMessageEvent& event);
    void OnRowEntryButton(wxCommandEvent& event);
    void OnSetRangeText(CMessageEvent& event);
    // A range window's text for the row (its grouped part and stored-list choice included).
    void SetReceivedRangeText(int nRow, const wxString& strText);
    void OnHsSetRangeText(CMessageEvent& event);
    // ---- end of the entry block ----

    // ---- Evaluation, result texts, undo, recent input and control states (BrantelDlgEvaluate.cpp,
    // BrantelDlgResults.cpp, BrantelDlgUndo.cpp, BrantelDlgStates.cpp). ----
  public:
    // Binds the handlers of those parts and loads the recent inputs; called once at the end of Create.
    void InstallEvaluation();
    // The calculation of the active rows on the ticked board: progress window, equity fields, result
    // panel, recent inputs and a history entry. Stops at a card conflict. (A click on the Evaluate button's
    // left strip opens the evaluation-street menu instead, OnEvaluate.)
    void Evaluate();
    // The engine's progress callback; pContext is the dialog. 0 stops the run.
    static int EvaluationProgress(void* pContext, int nFlag, double dValue, double* pResults);
    // Sets the evaluation street (0 flop, 1 turn, 2 river) and the button caption, then evaluates.
    void EvaluateToStreet(int nStreet);
    // The rows, board fields and boxes as they stand: the one place the dialog's input is read from its
    // controls; every other record of the input is derived from this one.
    MainDialogInput ReadInput() const;
    // The calculation mode (1 enumerate every deal, 0 Monte Carlo); setting it sets the radio buttons.
    bool IsEnumerateAll() const { return m_bEnumerateAll != 0; }
    void SetEnumerateAll(bool bEnumerateAll);
    // The street the calculation runs to (0 flop, 1 turn, 2 river); setting it sets the button caption.
    int GetEvaluationStreet() const { return m_nEvaluationStreet; }
    void SetEvaluationStreet(int nStreet);
    // The progress window of the running calculation; null when none runs or it shows none.
    CProgressDialog* GetProgressDialog() const { return m_pProgressDialog; }
    // True while a calculation runs (behind its progress window it handles events meanwhile).
    bool IsCalculating() const { return m_bCalculating; }
    // The one way a command changes the input (rows, board, dead cards, mode) from outside the dialog's
    // own fields: at once when no calculation runs; else the calculation is stopped, its numbers are
    // dropped (they belong to inputs no longer shown), and fnChange runs from the event loop once it
    // has returned. A calculation whose input changes any other way stops and drops its numbers too.
    void ChangeInput(std::function<void()> fnChange);
    // The result panel's page of the last calculation.
    const wxString& GetResultHtml() const { return m_strResultHtml; }
    // Rebuilds the result page and the clipboard texts from a run's results (percent; pFolded may be
    // null) and shows the page; with a null pEquity only shows the current page.
    void BuildResultTexts(int nCount, const double* pEquity, const double* pWin, const double* pTie,
                          const std::string* pRanges, const std::string* pNames, const int* pFolded);
    // Empties the result page and the clipboard texts.
    void ClearResultTexts();
    // Measures the dialog height at which the result panel shows every row's result line for the
    // evaluation street.
    void MeasureResultLines();
    // Measures the height at which the panel shows the page of the results shown, and grows the window to
    // it while the panel is shown, as far as the screen has room.
    void FitResultPanelToPage();
    // Puts the text of the chosen clipboard format on the clipboard.
    void CopyResults();
    // Chooses a clipboard format (0-4; others are ignored), sets the copy button's caption and copies.
    void SetClipboardFormat(int nFormat);
    // Undo and redo of the input (the application's two stacks; MainUndoAndRecent.h).
    void Undo();
    void Redo();
    bool CanUndo() const;
    bool CanRedo() const;
    // Item nIndex of the recent-input list with the control id (1018-1027).
    wxString GetRecentInputText(int nComboId, int nIndex) const;
    // Shown and enabled states of the controls from the input; marks the fields of card conflicts.
    void UpdateControlStates();
    // Clears and sets the conflict marks; true when a card is used twice.
    bool CheckCardConflicts();
    int GetBoardCardCount() const;
    // The focused field's selection in bracket weight notation on the clipboard; enabled while the
    // selection holds a ":".
    void CopyWithWeights();
    bool CanCopyWithWeights() const;
    // After the typing rules of a row have settled its text (bUserEdit: the user typed): an undo step and
    // the control refresh.
    void OnRangeFieldChanged(int nRow, bool bUserEdit);

  private:
    // Options of the calculation.
    int m_bEnumerateAll = Setting::EnumerateAll.nDefault;
    int m_nEvaluationStreet = Setting::EvaluationStreet.nDefault;
    // Run state.
    int m_nEngineRanges = 0;                            // ranges of the last run
    std::array<int, kPlayerRows> m_anEngineRow{};       // engine slot -> row of the last run
    CProgressDialog* m_pProgressDialog = nullptr;       // set while a run shows its progress window
    int m_bCancelled = 0;                               // Stop was pressed in the current run
    bool m_bCalculating = false;                        // the engine runs
    bool m_bInputChanged = false;                       // the running calculation's input changed
    MainDialogInput m_runInput;                         // the input the running calculation computes
    std::vector<std::function<void()>> m_aInputChanges; // waiting for the running calculation to stop
    std::chrono::steady_clock::time_point m_timeStart;  // start of a Monte Carlo run
    ResultTexts m_resultTexts;                          // the page and the clipboard texts of the last run
    wxString m_strResultHtml;                           // the page shown in the result panel
    // Guards against re-entry through notifications, each raised by a scoped guard for as long as its
    // work runs: the control refresh runs; a history entry is being loaded (a changed row text asks for
    // no re-evaluation); the re-evaluation request is handled.
    bool m_bUpdatingControls = false;
    bool m_bReevaluationBlocked = false;
    bool m_bInReevaluate = false;
    // Asks for the re-evaluation again once a calculation that handles events (another window's) returned.
    std::unique_ptr<wxTimer> m_pReevaluateLater;

    void ShowEvaluationStreetMenu();
    void OnReevaluate(CMessageEvent& event);
    void OnBoardTextChanged(wxCommandEvent& event);
    void OnRowBoxClicked(wxCommandEvent& event);
    // ---- end of the evaluation block ----
};
