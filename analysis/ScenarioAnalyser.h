#pragma once

#include "common/ui/BrantelDialogBase.h"
#include "controls/PPToolTip.h"
#include "sharedobjects/WindowContext.h"

#include <wx/bitmap.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

class CMessageEvent;
class COwnerdrawedDiagramm;
class COwnerdrawedListCtrl;
class CRichEditCtrlWithBorder;
class CScreenshotUpload;
class CTooltipSliderCtrl;
class wxActivityIndicator;
class wxButton;

// Control ids of the scenario analyser; fixed values.
enum ScenarioAnalyserId
{
    IDC_SA_DESCRIPTION = 1308,
    IDC_SA_DIAGRAM = 1376,
    IDC_SA_THRESHOLD = 1404,
    IDC_SA_TURN = 1365,
    IDC_SA_RIVER = 1371,
    IDC_SA_COPY = 1276,
    IDC_SA_SAVE = 1343,
    IDC_SA_UPLOAD = 1344,
    IDC_SA_LIST = 1373,
    IDC_SA_TURN_BUSY = 1330,
    IDC_SA_RIVER_BUSY = 1331,
};

// "Scenario analyser": for one player of the main window, the equity for every card that can still come
// as the turn (or as the river when a turn is given), as a list sorted by equity, as 13 x 4 bars with a
// threshold slider and a reference line at the current equity, under a description of the scenario. Two
// players are enumerated exactly card by card, equal ranges get the equal share at once, other cases are
// sampled within [Global] EvaluationTime3 seconds. The dialog stays responsive while it runs (the messages
// are pumped between steps) and the running button stops the run. A click on a list row makes that card
// the turn and analyses the river. The picture (description and diagram) goes to the clipboard, to an
// image file or to the image server. Placement in section "ScenarioAnalyser".
class CScenarioAnalyser : public CBrantelDialogBase
{
  public:
    CScenarioAnalyser(wxWindow* pParent, CWindowContext& context);
    ~CScenarioAnalyser() override;

    // Builds the controls from the members set by the opener; DoModal calls it when needed.
    void Initialise();
    int DoModal() override;

    void AnalyseTurnCards();
    void AnalyseRiverCards();
    // A row's card becomes the turn and the river is analysed.
    void OnListClick(int nRow);

    void CopyScreenshot();
    // Saves the picture to the path (format by extension); false after the message on failure.
    bool SaveScreenshotTo(const std::string& strPath);
    void SaveScreenshot();
    void UploadScreenshot();
    std::string BuildImageName() const;
    // The picture: the description above the diagram, drawn from their contents.
    wxBitmap DrawPicture() const;

    bool IsIdle() const { return m_bIdle; }
    bool AreResultsValid() const { return m_bResultsValid; }
    // The list's rows: card text and equity, in list order.
    struct Row
    {
        std::string m_strCard;
        double m_dEquity = 0.0;
    };
    const std::vector<Row>& GetRows() const { return m_rows; }
    COwnerdrawedDiagramm* GetDiagram() const { return m_pDiagram; }
    CScreenshotUpload* GetUpload() const { return m_pUpload.get(); }
    const CPPToolTip& GetToolTip() const { return m_toolTip; }

    // Set by the opener: ranges (0 the analysed player, also when empty), flop, turn and dead cards as
    // card texts without blanks, the main-window row.
    std::array<std::string, 10> m_strRanges;
    std::string m_strFlop;
    std::string m_strTurn;
    std::string m_strDead;
    int m_nHeroSlot = 0;

    int m_nPlayers = 2;
    bool m_bCancel = false;
    bool m_bIdle = true;
    bool m_bResultsValid = false;
    double m_dReferenceEquity = -1.0;

    // The callback of the sampled runs (context = the dialog).
    static int SimulationCallback(void* pContext, int nFlag, const std::string& strCard, double dEquity);

  private:
    CWindowContext& m_context;
    void Run(bool bRiver);
    void UpdateDescription();
    void UpdateReferenceLine();
    void StartRun(bool bRiver);
    void StopRun(bool bRiver);
    void EnableControls();
    void SetRow(int nRank, int nSuit, double dEquity, bool bFindExisting);
    void FillList();
    void OnThreshold();
    void OnOK(wxCommandEvent& event) override;
    void OnCancel(wxCommandEvent& event) override;
    void OnUploadWindowClosed(CMessageEvent& event);
    void OnTipDisplay(CPPToolTipDisplayEvent& event);
    bool WritePicture(const std::string& strPath) const;

    bool m_bInitialised = false;
    long long m_nStartMs = 0;
    std::vector<Row> m_rows;
    CRichEditCtrlWithBorder* m_pDescription = nullptr;
    COwnerdrawedDiagramm* m_pDiagram = nullptr;
    CTooltipSliderCtrl* m_pThreshold = nullptr;
    wxButton* m_pTurn = nullptr;
    wxButton* m_pRiver = nullptr;
    wxActivityIndicator* m_pTurnBusy = nullptr;
    wxActivityIndicator* m_pRiverBusy = nullptr;
    COwnerdrawedListCtrl* m_pList = nullptr;
    wxString m_strTurnCaption;
    wxString m_strRiverCaption;
    std::unique_ptr<CScreenshotUpload> m_pUpload;
    CPPToolTip m_toolTip;
};
