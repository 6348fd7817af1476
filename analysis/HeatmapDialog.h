#pragma once

#include "analysis/model/HeatmapCalculation.h"
#include "analysis/model/HeatmapModel.h"
#include "analysis/model/HeatmapSelection.h"
#include "analysis/model/HeatmapTable.h"
#include "common/ui/BrantelDialogBase.h"
#include "controls/CommandIds.h"
#include "core/range/HandRangeBase.h"
#include "sharedobjects/WindowContext.h"

#include <wx/bitmap.h>
#include <wx/timer.h>

#include <array>
#include <memory>
#include <string>

class CEditWithBackgroundSpin;
class CMessageEvent;
class CPPToolTip;
class CPPToolTipDisplayEvent;
class COwnerdrawedBoldText;
class COwnerdrawedColoredButton;
class COwnerdrawedCombobox;
class COwnerdrawedListCtrl;
class COwnerdrawedPercentageBar;
class COwnerdrawedStatic;
class CRangeSlider;
class CRichEditCtrlWithBorder;
class CScreenshotUpload;
class CXPStyleButtonST;
class wxActivityIndicator;
class wxCheckBox;
class wxListEvent;
class wxSpinButton;
class wxSpinEvent;
class wxSizer;
class wxStaticBitmap;

enum HeatmapDialogId
{
    IDD_HEATMAP = 229,
    IDC_HM_TAKE = 1, // OK: "&Take to main window"
    IDC_HM_START_STOP = 3,
    IDC_HM_OPTIONS = 4,
    IDC_HM_SAVE = 1305,
    IDC_HM_GIVEN_RANGES = 1308,
    IDC_HM_SELECTED_RANGE = 1309,
    IDC_HM_USE_PLAYABILITY = 1312,
    IDC_HM_PLAYABILITY = 1313,
    IDC_HM_EDIT_PLAYABILITY = 1314,
    IDC_HM_SPIN_EQUITY_FROM = 1315,
    IDC_HM_SPIN_EQUITY_TO = 1316,
    IDC_HM_SPIN_BEST_FROM = 1317,
    IDC_HM_BEST_FROM = 1318,
    IDC_HM_BEST_TO = 1319,
    IDC_HM_SPIN_BEST_TO = 1320,
    IDC_HM_COUNTS = 1348,
    IDC_HM_EQUITY_FROM = 1349,
    IDC_HM_EQUITY_TO = 1350,
    IDC_HM_GIVEN_TITLE = 1351,
    IDC_HM_LIST = 1373,
    IDC_HM_STREET = 1385,
    IDC_HM_SHARE_BAR = 1471,
    IDC_HM_SLIDER_EQUITY = 1479,
    IDC_HM_SLIDER_BEST = 1480,
    IDC_HM_RUNNING = 1510,
    IDC_HM_MATRIX_TITLE = 1511,
    IDC_HM_TABLE_TITLE = 1512,
    IDC_HM_SCALE = 1513,
    IDC_HM_FIRST_CELL = 2000, // 2000 + r1 x 13 + r2
    IDC_HM_TIMER = 4714,
    // Options menu.
    ID_HM_SHOW_ALL_SINGULAR = 1472,
    ID_HM_COLORIZE_EQUITY = 1473,
    ID_HM_CARDS_AS_TEXT = CommandId(40290),
    ID_HM_COLORIZE_PLAYABILITY = CommandId(40291),
    ID_HM_COPY_SCREENSHOT = CommandId(40201),
    ID_HM_SAVE_SCREENSHOT = CommandId(40202),
    ID_HM_UPLOAD_SCREENSHOT = CommandId(40203),
    // Positions menu: CommandId(40107) + row.
    ID_HM_TAKE_POSITION = CommandId(40107),
    // Copy menu of the selected range.
    ID_HM_COPY = CommandId(57634),
    ID_HM_COPY_WITH_WEIGHTS = CommandId(40218),
};

// "Heatmap": the equity of every combination of the hero's range against the other players' ranges on
// the board, as a 13 x 13 matrix coloured on a scale for the number of players and as a sortable table;
// two filters choose part of the range, which goes back to the caller. Modal. The calculation starts
// 200 ms after the window opens and again 100 ms after "&Start"; while it runs the window stays usable
// (its events are handled between the calculation's steps) and the cells fill in.
//
// Callers: set the inputs, DoModal; on IDOK read m_strResult and m_nTakeRow (main window) or the four
// bounds in m_filter (a range dialog, m_bTakeToRangeDialog).
class CHeatmapDialog : public CBrantelDialogBase
{
  public:
    CHeatmapDialog(wxWindow* pParent, CWindowContext& context);
    ~CHeatmapDialog() override;

    // Inputs.
    std::array<std::string, 10> m_astrRanges; // [0] the hero's, the others following it without gaps
    std::string m_strBoard;
    std::string m_strDead;
    int m_nPosition = 10;                        // the main-window row it was opened for; 10 and more: none
    bool m_bTakeToRangeDialog = false;           // opened by a range dialog: OK hands back the bounds
    std::array<std::string, 10> m_astrRowRanges; // every main-window row's text ("" = a free row)
    bool m_bUsePlayabilityInit = false;

    // Results.
    int m_nTakeRow = -1;     // the row chosen in the positions menu, -1 for none
    std::string m_strResult; // the selected range's text without blanks
    HeatmapFilter m_filter;  // the four bounds

    int DoModal() override;
    // Builds the window (DoModal calls it); a test may call it and Show the window modeless.
    void Initialize();

    // For tests and the window's own handlers.
    void OnStartStop();
    bool IsStopped() const { return m_bStopped; }
    bool IsCalculating() const { return m_calc.IsBusy(); }
    // The values the window shows: a copy of the run's taken at its last drawing.
    const CHeatmapModel& GetModel() const { return *m_pModel; }
    CHeatmapCalculation& GetCalculation() { return m_calc; }
    const CHeatmapTable& GetTable() const { return m_table; }
    const CHandRangeBase& GetSelectedRange() const { return m_rangeSelected; }
    COwnerdrawedColoredButton* GetCell(int r1, int r2) const;
    int GetPlayers() const { return m_nPlayers; }
    const wxBitmap& GetScaleBitmap() const { return m_bitmapScale; }
    // The CSV text the Save button writes.
    std::string GetCsvText() const { return m_table.FormatCsv(); }
    // Writes the table to a file (atomically); false after reporting a failure.
    bool SaveCsv(const std::string& strPath);
    // The positions menu: entry i (0-9) is shown and enabled as the window would show it.
    bool IsPositionShown(int nRow) const;
    bool IsPositionEnabled(int nRow) const;
    wxString GetPositionCaption(int nRow) const;
    void TakeToPosition(int nRow);
    // The tip text of a tool (a cell, id 2000 + r1 x 13 + r2, or the table, id 1373, at the mouse
    // pointer): "" while a calculation runs, off the table's rows and for other tools.
    wxString BuildTooltipText(int nToolId) const;
    CPPToolTip* GetTooltip() const { return m_pTooltip.get(); }
    CScreenshotUpload& GetUpload() const { return *m_pUpload; }

    // The matrix picture: cells, scale and share bar with 2 pixels around, drawn off-screen.
    wxBitmap RenderMatrixPicture() const;
    // Writes it in the format of the path's extension (any case: .png, .bmp, .jpg, .gif); another
    // extension or a failed write shows "Error while saving chart [path]" and returns false.
    bool SaveMatrixImage(const std::string& strPath);
    // The name of saved and uploaded pictures, a safe file name.
    std::string GetImageName() const;
    void OnCopyScreenshot();

  private:
    CWindowContext& m_context;
    void CreateControls();
    void LayoutControls();
    // Widens the matrix to the height it is given, as far as the table keeps its minimum width.
    void FitMatrix();
    // Gives the counts line the lines its text needs at the window's width: a reason longer than the window
    // is wide wraps instead of widening the window past its screen.
    void FitCountsLine();
    wxRect GetWorkArea() const;
    void BindEvents();
    void ReadOptions();
    void FillGivenRanges();
    void FillPlayabilityCombo();
    void SetStoppedState(bool bStopped);
    void InstallTooltips();
    void OnTooltipDisplay(CPPToolTipDisplayEvent& event);

    // Calculation (HeatmapDialogCalc.cpp).
    void OnTimer(wxTimerEvent& event);
    void OnHeatmapRecalc(CMessageEvent& event);
    void Calculate();
    // Copies the run's values into the shown model; the cells, the table and the counts line read only
    // that copy, so that all three tell the same moment of a run.
    void PublishRun();
    void SyncCells();
    void ResetCells();

    // Filters, table and hand-back (HeatmapDialogSelection.cpp).
    void UpdateSelection();
    void FillList();
    HeatmapTableSource MakeTableSource() const;
    CEditWithBackgroundSpin* Edit(int nId) const;
    double& Bound(int nId);
    int Partner(int nId) const;
    CRangeSlider* SliderOf(int nId) const;
    void OnChangePercent(int nId);
    void OnEditKillFocus(wxFocusEvent& event);
    void OnKillFocusPercent(int nId);
    void OnSpinPercent(int nId, double dStep);
    void OnRangeChanged(CMessageEvent& event);
    void OnColumnClick(wxListEvent& event);
    void OnOptions();
    void OnToggleOption(int nId);
    void OnSaveCsvButton();
    void OnUsePlayability();
    void OnPlayabilityChanged();
    void OnEditPlayability();
    void UpdatePlayabilityResults();
    void OnTake();
    void OnSelectedRangeMenu(CMessageEvent& event);
    void OnCopy(bool bWithWeights);
    void OnSaveScreenshot();
    void OnUploadScreenshot();
    void EndWith(int nCode);
    void SaveSettings();

    std::unique_ptr<CHeatmapModel> m_pModel;    // shown
    std::unique_ptr<CHeatmapModel> m_pRunModel; // written by the run
    CHeatmapCalculation m_calc;
    CHeatmapTable m_table;
    CHandRangeBase m_rangeHero;
    CHandRangeBase m_rangeSelected;
    int m_nPlayers = 2;
    int m_nPlayability = 0;
    bool m_bUsePlayability = false;
    bool m_bStopped = false;
    bool m_bEnding = false; // the window closes: a run that ends is not drawn
    bool m_bInitialized = false;
    int m_nEditGuard = 0;
    bool m_bShowAllSingular = false;
    bool m_bCardsAsText = true;
    bool m_bColorizeEquity = true;
    bool m_bColorizePlayability = true;
    ColorScalePixels m_scale;
    wxBitmap m_bitmapScale;
    wxTimer m_timer;
    std::unique_ptr<CPPToolTip> m_pTooltip;
    std::unique_ptr<CScreenshotUpload> m_pUpload;

    COwnerdrawedBoldText* m_pGivenTitle = nullptr;
    CRichEditCtrlWithBorder* m_pGivenRanges = nullptr;
    COwnerdrawedBoldText* m_pMatrixTitle = nullptr;
    CXPStyleButtonST* m_pStartStop = nullptr;
    wxActivityIndicator* m_pRunning = nullptr;
    COwnerdrawedCombobox* m_pStreet = nullptr;
    wxWindow* m_pMatrix = nullptr;
    int m_nSmallestPitch = 33; // cells one pixel smaller show every class text and mean whole
    wxSizer* m_pMiddleSizer = nullptr;
    wxSizer* m_pRightSizer = nullptr;
    std::array<COwnerdrawedColoredButton*, 169> m_apCells{};
    wxStaticBitmap* m_pScale = nullptr;
    COwnerdrawedPercentageBar* m_pShareBar = nullptr;
    wxCheckBox* m_pUsePlayability = nullptr;
    COwnerdrawedCombobox* m_pPlayability = nullptr;
    CXPStyleButtonST* m_pEditPlayability = nullptr;
    std::array<CEditWithBackgroundSpin*, 4> m_apEdits{}; // equity from, to, best from, to
    std::array<wxSpinButton*, 4> m_apSpins{};
    CRangeSlider* m_pSliderEquity = nullptr;
    CRangeSlider* m_pSliderBest = nullptr;
    COwnerdrawedStatic* m_pCounts = nullptr;
    wxSize m_countsLine; // the counts line's least size: one line of the longest counts
    CRichEditCtrlWithBorder* m_pSelectedRange = nullptr;
    COwnerdrawedBoldText* m_pTableTitle = nullptr;
    CXPStyleButtonST* m_pOptions = nullptr;
    COwnerdrawedListCtrl* m_pList = nullptr;
    CXPStyleButtonST* m_pSave = nullptr;
    CXPStyleButtonST* m_pTake = nullptr;
};
