#pragma once

#include "app/model/NextStreetDistribution.h"
#include "common/ui/BrantelDialogBase.h"

#include <array>
#include <memory>
#include <string>

class CControlArranger;
class CEnTabCtrl;
class COwnerdrawedBoldText;
class COwnerdrawedGraph;
class COwnerdrawedListCtrl;
class COwnerdrawedStaticWithBackground;
class CPPToolTip;
class CPPToolTipDisplayEvent;
class CRichEditCtrlWithBorder;
class CScreenshotUpload;
class CXPStyleButtonST;
class wxCheckBox;
class wxRadioButton;
class wxSlider;
class wxStaticBox;
class wxStaticText;
class CMessageEvent;

// Control ids of the equity graph window.
enum EquityGraphControlId
{
    IDD_EQUITY_GRAPH = 228,
    IDC_EG_INFO = 1308,
    IDC_EG_GRAPH = 1376,
    IDC_EG_TABS = 1287,
    IDC_EG_OPTIONS = 1406,
    IDC_EG_CALCULATE = 1416,
    IDC_EG_COPY = 1276,
    IDC_EG_SAVE = 1343,
    IDC_EG_UPLOAD = 1344,
    IDC_EG_METHOD = 1483,
    IDC_EG_RANGE_VS_RANGE = 1484,
    IDC_EG_HAND_VS_RANGE = 1485,
    IDC_EG_HAND_VS_HAND = 1486,
    IDC_EG_BEST = 1487,
    IDC_EG_FAST = 1488,
    IDC_EG_QUALITY = 1404,
    IDC_EG_EXPLANATION = 1387,
    IDC_EG_CARDS_AS_TEXT = 1538,
    IDC_EG_LISTS_BY_GRAPH = 1537,
    IDC_EG_GRAPH_BY_LISTS = 1539,
    IDC_EG_HERO_HEADING = 1535,
    IDC_EG_VILLAIN_HEADING = 1536,
    IDC_EG_HERO_LIST = 1288,
    IDC_EG_VILLAIN_LIST = 1289,
};

// The equity graph window: modal and resizable, two tabs. The current-street tab plots every combination
// of the hero range and of the villain range against the other range (two curves and two lists); the
// next-street tab plots the distribution of player 1's equity over the coming street by one or more
// methods. Screenshots of the info line and the graph can be copied, saved and uploaded once the shown tab
// has results. Options and placement live in [EquityGraphDialog] of Brantel.ini.
class CEquityGraphDialog : public CBrantelDialogBase
{
  public:
    // The inputs are set before the window is created: range text 1 is the hero, the other non-empty texts
    // follow without gaps; the board is the flop, turn and river as one card text; nPlayerSlot 0-9 names
    // the hero's seat in the title (10 or more: none).
    CEquityGraphDialog(wxWindow* pParent, const std::array<std::string, 10>& ranges,
                       const std::string& strBoard, const std::string& strDead, int nPlayerSlot);
    ~CEquityGraphDialog() override;

    // The window's controls, for the owner's tests.
    COwnerdrawedGraph* GetGraph() const { return m_pGraph; }
    COwnerdrawedListCtrl* GetHeroList() const { return m_pHeroList; }
    COwnerdrawedListCtrl* GetVillainList() const { return m_pVillainList; }
    CEnTabCtrl* GetTabs() const { return m_pTabs; }
    CScreenshotUpload* GetUpload() const { return m_pUpload.get(); }
    // The HTML tooltip of the graph: over the plot before a calculation, the pointer's place as
    // "x %/y %" of the plot ("%0.1f/%0.1f"); no tip once the curves are drawn (the marks show them).
    CPPToolTip& GetToolTip() const { return *m_pTooltip; }
    // The file-name text of screenshots (BuildImageName of the ranges and the board).
    std::string BuildImageName() const;
    // Writes the screenshot to the path; the save command's error message when it fails.
    bool SaveScreenshot(const std::string& strPath);

  private:
    // Writes the screenshot to the path, saying nothing; false when it is not written.
    bool WriteScreenshot(const std::string& strPath);
    void CreateControls();
    void ArrangeInitialPlaces();
    // The widths of the lists' columns (number, hand, equity) for the list's font.
    static std::array<int, 3> ListColumnWidths(COwnerdrawedListCtrl& list);
    void RestoreOptions();
    void SaveOptions();
    void FillInfoText();
    void OnTabChanged();
    void UpdateControls();
    int GetTab() const;
    bool IsTextMode() const;

    // Calculations (EquityGraphDialogCalc.cpp).
    void OnCalculate();
    void CalculateCurrentStreet();
    void CalculateNextStreet();
    void FillLists();
    void OnCardsAsText();
    void OnListsByGraph();

    // Pointing (EquityGraphDialogCalc.cpp).
    void OnGraphMotion(wxMouseEvent& event);
    void OnListMotion(bool bHero, wxMouseEvent& event);
    void OnListLeave();
    void OnTooltipDisplay(CPPToolTipDisplayEvent& event);
    // The pointer's place in the plot in percent; false outside the plot.
    bool GetPlotPercent(const wxPoint& pt, double& dX, double& dY) const;

    // Screenshots (EquityGraphDialogImages.cpp).
    void OnCopyScreenshot();
    void OnSaveScreenshot();
    void OnUploadScreenshot();
    void OnUploadWindowClosed(CMessageEvent& event);

    std::array<std::string, 10> m_strRanges;
    std::string m_strBoard;
    std::string m_strDead;
    int m_nPlayerSlot = 10;
    int m_nRangeCount = 0;
    int m_nBoardCards = 0;

    bool m_bCurrentPresent = false;
    bool m_bNextPresent = false;
    std::array<bool, 3> m_abMethodPresent{}; // by NextStreetMethod
    int m_nLastHoverHero = -1;
    int m_nLastHoverVillain = -1;

    CRichEditCtrlWithBorder* m_pInfo = nullptr;
    COwnerdrawedGraph* m_pGraph = nullptr;
    CEnTabCtrl* m_pTabs = nullptr;
    COwnerdrawedStaticWithBackground* m_pOptions = nullptr;
    CXPStyleButtonST* m_pCalculate = nullptr;
    CXPStyleButtonST* m_pCopy = nullptr;
    CXPStyleButtonST* m_pSave = nullptr;
    CXPStyleButtonST* m_pUploadButton = nullptr;
    wxStaticBox* m_pMethodBox = nullptr;
    wxRadioButton* m_apMethods[3] = {};
    wxStaticText* m_pBest = nullptr;
    wxStaticText* m_pFast = nullptr;
    wxSlider* m_pQuality = nullptr;
    wxStaticText* m_pExplanation = nullptr;
    wxCheckBox* m_pCardsAsText = nullptr;
    wxCheckBox* m_pListsByGraph = nullptr;
    wxCheckBox* m_pGraphByLists = nullptr;
    COwnerdrawedBoldText* m_pHeroHeading = nullptr;
    COwnerdrawedBoldText* m_pVillainHeading = nullptr;
    COwnerdrawedListCtrl* m_pHeroList = nullptr;
    COwnerdrawedListCtrl* m_pVillainList = nullptr;
    int m_nListWidth = 0; // each list's width with its columns whole
    std::unique_ptr<CControlArranger> m_pArranger;
    std::unique_ptr<CScreenshotUpload> m_pUpload;
    std::unique_ptr<CPPToolTip> m_pTooltip;
};
