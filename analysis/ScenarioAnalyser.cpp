/*
 * Works out how the equity of the first range depends on the next board card, and shows it as bars
 * in a diagram and rows in a list. Run drives this: it gets the candidate cards, finds an equity
 * per card in one of three ways, hands them to SetRow and lets FillList sort the rows. Messages
 * are pumped during a calculation, so handlers can be entered while Run is still on the stack;
 * m_bIdle tells them so, and m_bCancel is how they ask the run to end. Initialise must have built
 * the controls before the other methods use them.
 */
#include "analysis/ScenarioAnalyser.h"

#include "analysis/model/ScenarioAnalysis.h"
#include "common/ElapsedTime.h"
#include "common/StringIds.h"
#include "common/ui/RichEdit.h"
#include "controls/CardBitmaps.h"
#include "controls/OwnerdrawedDiagramm.h"
#include "controls/OwnerdrawedListCtrl.h"
#include "controls/RichEditCtrlWithBorder.h"
#include "controls/ScreenshotUpload.h"
#include "controls/TooltipSliderCtrl.h"
#include "core/engine/AnalysisEquity.h"
#include "core/engine/EquityCalculation.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/EventLoop.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/WxText.h"
#include "platform/ui/XPStyleButtonST.h"
#include "sharedobjects/WindowContext.h"
#include "sharedobjects/model/SharedObjects.h"

#include <wx/activityindicator.h>
#include <wx/icon.h>
#include <wx/sizer.h>

#include <algorithm>

namespace {
const char* const s_pszSection = "ScenarioAnalyser";
constexpr int s_nIcon = 100;
// A COLORREF keeps red in its lowest byte, so this is a dark red.
constexpr COLORREF s_crVersus = 0x0000C0;
constexpr int s_nRiverReferenceTrials = 1000000;
constexpr int s_nFlopReferenceTrials = 600000;
constexpr int s_nSimulationTrials = 500000;
// The threshold last handed to a diagram, for the whole run of the program.
int s_nLastThreshold = 0;

// Serves both as board text for the calculation and as the key of a row, so SetRow can find a card
// again by comparing strings.
std::string CardText(int nRank, int nSuit)
{
    return RankIndexToText(nRank) + SuitIndexToText(nSuit);
}

EquityRanges ToEquityRanges(const std::array<std::string, 10>& ranges)
{
    EquityRanges result;
    std::copy(ranges.begin(), ranges.end(), result.begin());
    return result;
}
} // namespace

CScenarioAnalyser::CScenarioAnalyser(wxWindow* pParent, CWindowContext& context)
    : CBrantelDialogBase(pParent, "Scenario analyser",
                         wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxMAXIMIZE_BOX),
      m_context(context), m_toolTip(context.Drawing())
{
    m_pUpload = std::make_unique<CScreenshotUpload>(this, m_context.Drawing(), m_context.Store(),
                                                    m_context.Shared().m_strWebSiteURL);
    // This installation's own folder on the image server.
    m_pUpload->SetServerFolder(m_context.Shared().m_strInstallationId);
}

CScenarioAnalyser::~CScenarioAnalyser()
{
    m_bCancel = true;
}

// The ranges, the board and the hero slot must be set before this call, because Initialise already
// reads them for the description, the reference line and the title.
int CScenarioAnalyser::DoModal()
{
    Initialise();
    return CBrantelDialogBase::DoModal();
}

void CScenarioAnalyser::Initialise()
{
    // A second pass would create the controls again, bind the handlers twice and append the
    // position to the title once more.
    if (m_bInitialised)
        return;
    m_bInitialised = true;
    const wxBitmap icon = LoadResourceBitmap(s_nIcon);
    if (icon.IsOk()) {
        wxIcon programIcon;
        programIcon.CopyFromBitmap(icon);
        SetIcon(programIcon);
    }
    m_pDescription = new CRichEditCtrlWithBorder(this, IDC_SA_DESCRIPTION, wxString(), wxDefaultPosition,
                                                 wxSize(420, 64), wxRE_MULTILINE | wxRE_READONLY);
    m_pDiagram = new COwnerdrawedDiagramm(this, m_context.Drawing(), IDC_SA_DIAGRAM, wxDefaultPosition,
                                          wxSize(420, 300));
    m_pDiagram->SetSettingsStore(&m_context.Store());
    // The slider starts at 100, which OnThreshold turns into a threshold of 0.
    m_pThreshold = new CTooltipSliderCtrl(this, IDC_SA_THRESHOLD, 100, 0, 100, wxDefaultPosition,
                                          wxSize(-1, 200), wxSL_VERTICAL);
    m_pThreshold->SetTickFreq(10);
    m_pTurn = new CXPStyleButtonST(this, IDC_SA_TURN, "Analyse &turn cards", 3293);
    m_pRiver = new CXPStyleButtonST(this, IDC_SA_RIVER, "Analyse &river cards", 3293);
    // The captions are kept because a run replaces them with the stop text. StopRun restores them,
    // and Run and EnableControls compare the river button's label with its caption to see whether
    // a river run is on.
    m_strTurnCaption = m_pTurn->GetLabel();
    m_strRiverCaption = m_pRiver->GetLabel();
    m_pTurnBusy = new wxActivityIndicator(this, IDC_SA_TURN_BUSY);
    m_pRiverBusy = new wxActivityIndicator(this, IDC_SA_RIVER_BUSY);
    // A sizer gives hidden windows no room, which is why StartRun and StopRun call Layout after
    // showing or hiding an indicator.
    m_pTurnBusy->Hide();
    m_pRiverBusy->Hide();
    auto* pCopy = new CXPStyleButtonST(this, IDC_SA_COPY, "C&opy screenshot to clipboard", 4321,
                                       "Copy a screenshot to the clipboad");
    auto* pSave =
        new CXPStyleButtonST(this, IDC_SA_SAVE, "&Save screenshot to file", 3452, "Save diagram to file");
    auto* pUpload = new CXPStyleButtonST(this, IDC_SA_UPLOAD, "&Upload and create permalink", 4281,
                                         LoadResourceString(IDS_UPLOAD_TIP));
    m_pList =
        new COwnerdrawedListCtrl(this, IDC_SA_LIST, wxDefaultPosition, wxSize(140, 200), wxLC_SINGLE_SEL);
    m_pList->m_nListKind = 0;
    m_pList->InsertColumn(0, LoadResourceString(IDS_ANALYSER_CARD), wxLIST_FORMAT_LEFT, 50);
    m_pList->InsertColumn(1, LoadResourceString(IDS_ANALYSER_EQUITY), wxLIST_FORMAT_LEFT, 70);

    auto* pLeft = new wxBoxSizer(wxVERTICAL);
    pLeft->Add(m_pDescription, 0, wxEXPAND | wxBOTTOM, 6);
    pLeft->Add(m_pDiagram, 1, wxEXPAND);
    auto* pRight = new wxBoxSizer(wxVERTICAL);
    for (auto [pButton, pBusy] :
         {std::pair<wxWindow*, wxWindow*>{m_pTurn, m_pTurnBusy}, {m_pRiver, m_pRiverBusy}}) {
        auto* pRow = new wxBoxSizer(wxHORIZONTAL);
        pRow->Add(pBusy, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
        pRow->Add(pButton, 1, wxEXPAND);
        pRight->Add(pRow, 0, wxEXPAND | wxBOTTOM, 4);
    }
    auto* pListRow = new wxBoxSizer(wxHORIZONTAL);
    pListRow->Add(m_pList, 1, wxEXPAND);
    pListRow->Add(m_pThreshold, 0, wxEXPAND | wxLEFT, 4);
    pRight->Add(pListRow, 1, wxEXPAND | wxBOTTOM, 4);
    for (wxWindow* pButton :
         {static_cast<wxWindow*>(pCopy), static_cast<wxWindow*>(pSave), static_cast<wxWindow*>(pUpload)})
        pRight->Add(pButton, 0, wxEXPAND | wxTOP, 4);
    auto* pSizer = new wxBoxSizer(wxHORIZONTAL);
    pSizer->Add(pLeft, 1, wxEXPAND | wxALL, 8);
    pSizer->Add(pRight, 0, wxEXPAND | wxTOP | wxRIGHT | wxBOTTOM, 8);
    SetSizerAndFit(pSizer);
    SetMinSize(GetSize());

    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { AnalyseTurnCards(); }, IDC_SA_TURN);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { AnalyseRiverCards(); }, IDC_SA_RIVER);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { CopyScreenshot(); }, IDC_SA_COPY);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { SaveScreenshot(); }, IDC_SA_SAVE);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { UploadScreenshot(); }, IDC_SA_UPLOAD);
    m_pList->Bind(wxEVT_LIST_ITEM_SELECTED,
                  [this](wxListEvent& event) { OnListClick(static_cast<int>(event.GetIndex())); });
    m_pThreshold->Bind(wxEVT_SLIDER, [this](wxCommandEvent&) { OnThreshold(); });
    Bind(WM_PROGRESS_CANCELLED, &CScenarioAnalyser::OnUploadWindowClosed, this);
    // The bar under the mouse: its card and equity.
    m_toolTip.Create(this);
    m_toolTip.SetColorBk(0xFFFFFF, 0xFFFFFF, 0xEDE3E3);
    m_toolTip.SetEffectBk(2, 5);
    m_toolTip.SetInitialDelay(500);
    m_toolTip.SetDisplayTime(10000);
    m_toolTip.AddTool(m_pDiagram);
    Bind(WM_TOOLTIP_DISPLAY, &CScenarioAnalyser::OnTipDisplay, this);

    // UpdateDescription has to come before UpdateReferenceLine, since it counts the players that
    // the reference line depends on.
    EnableControls();
    UpdateDescription();
    UpdateReferenceLine();
    OnThreshold();
    // A slot outside 0 to 9 leaves the title without a position name.
    if (m_nHeroSlot >= 0 && m_nHeroSlot < 10)
        SetTitle(GetTitle() + " (" + ToWx(GetPositionName(m_nHeroSlot)) + ")");
    SetPlacementSection(m_context.Store(), s_pszSection, true);
}

// Rewrites the text from scratch: the first range, then the opponents in braces, then the board
// and dead cards if there are any. It also sets m_nPlayers, which UpdateReferenceLine and Run rely
// on, so it must run before them whenever the ranges have changed.
void CScenarioAnalyser::UpdateDescription()
{
    std::vector<std::string> ranges(m_strRanges.begin(), m_strRanges.end());
    m_nPlayers = CountScenarioPlayers(ranges);
    m_pDescription->Clear();
    // Gives commas a uniform spacing. The space after a comma is removed first, so that adding one
    // to every comma does not double it: "AA,KK, QQ" becomes "AA,KK,QQ" and then "AA, KK, QQ".
    auto normalised = [](std::string strText) {
        for (size_t nPos = strText.find(", "); nPos != std::string::npos; nPos = strText.find(", ", nPos + 1))
            strText.erase(nPos + 1, 1);
        std::string strOut;
        for (char c : strText)
            strOut += c == ',' ? std::string(", ") : std::string(1, c);
        return strOut;
    };
    const wxString strVersus = LoadResourceString(IDS_VERSUS);
    AppendRichEditLabelledText(m_pDescription, ToWx(normalised(m_strRanges[0])));
    AppendRichEditText(m_pDescription, strVersus, true, s_crVersus, 0, 0);
    // The first opponent's "versus" is already written above, so the loop adds one only from the
    // second opponent on. The limit of 10 keeps the index inside the array of ranges.
    for (int i = 1; i < m_nPlayers && i < 10; ++i) {
        if (i >= 2)
            AppendRichEditText(m_pDescription, strVersus, true, s_crVersus, 0, 0);
        AppendRichEditText(m_pDescription, "{ ", false, 0, 0, 0);
        AppendRichEditLabelledText(m_pDescription, ToWx(normalised(m_strRanges[static_cast<size_t>(i)])));
        AppendRichEditText(m_pDescription, " }", false, 0, 0, 0);
    }
    if (!(m_strFlop + m_strTurn).empty()) {
        AppendRichEditText(m_pDescription, LoadResourceString(IDS_ON_BOARD), true, s_crVersus, 0, 0);
        InsertCardBitmaps(m_pDescription, ToWx(m_strFlop + m_strTurn));
    }
    if (!m_strDead.empty()) {
        AppendRichEditText(m_pDescription, LoadResourceString(IDS_WITH_DEAD), true, s_crVersus, 0, 0);
        InsertCardBitmaps(m_pDescription, ToWx(m_strDead));
    }
}

// Sets the diagram's line to the first range's equity before the next card is known. Equal ranges
// need no calculation, just the equal share. With a turn card the equity is calculated anew at
// each call, as the turn can differ between runs; without one it is calculated once and kept.
void CScenarioAnalyser::UpdateReferenceLine()
{
    const std::vector<std::string> ranges(m_strRanges.begin(), m_strRanges.end());
    double dValue = 0.0;
    double adEquity[10] = {};
    double adWin[10] = {};
    double adTie[10] = {};
    if (m_nPlayers > 0 && AreScenarioRangesEqual(ranges, m_nPlayers)) {
        m_dReferenceEquity = GetEqualShare(m_nPlayers);
        dValue = m_dReferenceEquity;
    } else if (!m_strTurn.empty()) {
        (void)CalculateEquity(ToEquityRanges(m_strRanges), m_strFlop + m_strTurn, s_nRiverReferenceTrials,
                              adEquity, adWin, adTie, this, nullptr, EquityStreetRiver, nullptr);
        dValue = adEquity[0];
    } else {
        // A negative value means that no flop equity has been found yet. Once it is 0 or more,
        // later turn runs reuse it and skip the calculation.
        if (m_dReferenceEquity < 0.0) {
            (void)CalculateEquity(ToEquityRanges(m_strRanges), m_strFlop, s_nFlopReferenceTrials, adEquity,
                                  adWin, adTie, this, nullptr, EquityStreetRiver, nullptr);
            m_dReferenceEquity = adEquity[0];
        }
        dValue = m_dReferenceEquity;
    }
    // Adding 0.5 before the cast rounds to the nearest whole number: 45.6 becomes 46 and 45.4
    // becomes 45. A value that is not finite puts the line at 0, as casting it to int would be
    // undefined.
    m_pDiagram->SetReferenceLine(std::isfinite(dValue) ? static_cast<int>(dValue + 0.5) : 0);
    m_pDiagram->Refresh();
}

void CScenarioAnalyser::EnableControls()
{
    m_pTurn->Enable(true);
    // The river needs a two-character turn card. During a river run the button must stay usable as
    // the stop, which its changed label reveals.
    m_pRiver->Enable(m_strTurn.size() == 2 && (m_bIdle || m_pRiver->GetLabel() != m_strRiverCaption));
    for (int nId : {IDC_SA_COPY, IDC_SA_SAVE, IDC_SA_UPLOAD})
        FindWindow(nId)->Enable(m_bResultsValid);
}

// Clears m_bCancel, which the previous StopRun left set; without this the new run would end at its
// first check. The button of the running analysis stays enabled because it now acts as the stop.
void CScenarioAnalyser::StartRun(bool bRiver)
{
    m_bIdle = false;
    m_bCancel = false;
    wxButton* pButton = bRiver ? m_pRiver : m_pTurn;
    wxActivityIndicator* pBusy = bRiver ? m_pRiverBusy : m_pTurnBusy;
    // Besides blocking a second analysis, the disabled turn button is one of the signs by which
    // Run recognises a river run when it has to stop one.
    if (bRiver)
        m_pTurn->Enable(false);
    pBusy->Show();
    pBusy->Start();
    pButton->SetLabel(LoadResourceString(IDS_STOP));
    Layout();
}

// Runs twice when the user stops: first from the click, nested inside the message pump, then from
// the interrupted Run as it unwinds. Setting m_bCancel here is what makes that outer run leave its
// loop, so the steps have to bear repetition.
void CScenarioAnalyser::StopRun(bool bRiver)
{
    m_bIdle = true;
    m_bCancel = true;
    wxActivityIndicator* pBusy = bRiver ? m_pRiverBusy : m_pTurnBusy;
    if (bRiver)
        m_pTurn->Enable(true);
    pBusy->Stop();
    pBusy->Hide();
    if (bRiver)
        m_pRiver->SetLabel(m_strRiverCaption);
    else
        m_pTurn->SetLabel(m_strTurnCaption);
    Layout();
}

void CScenarioAnalyser::AnalyseTurnCards()
{
    // Without a turn card the description shows the flop alone, the reference line uses the flop
    // equity, and EnableControls disables the river button.
    m_strTurn.clear();
    Run(false);
}

void CScenarioAnalyser::AnalyseRiverCards()
{
    Run(true);
}

void CScenarioAnalyser::OnListClick(int nRow)
{
    // The row number can index m_rows directly because SetRow and FillList keep the list and the
    // vector in the same order.
    if (nRow < 0 || nRow >= static_cast<int>(m_rows.size()))
        return;
    std::string strCard = m_rows[static_cast<size_t>(nRow)].m_strCard;
    strCard.erase(std::remove(strCard.begin(), strCard.end(), ' '), strCard.end());
    m_strTurn = strCard;
    // Analysing from inside the click's own handler would run the river before the list has finished
    // its selection; the click's turn is taken at once, the run starts right after.
    CallAfter([this] { AnalyseRiverCards(); });
}

// Performs one analysis, or stops the one in progress if entered again while it runs. Results are
// marked invalid at the start, which keeps the screenshot buttons disabled until the rows are
// complete and sorted.
void CScenarioAnalyser::Run(bool bRiver)
{
    m_bResultsValid = false;
    UpdateDescription();
    if (!m_bIdle) {
        // The running button is the stop.
        StopRun(!m_pTurn->IsEnabled() || m_pRiver->GetLabel() != m_strRiverCaption);
        EnableControls();
        return;
    }
    UpdateReferenceLine();
    // Bars, rows and list items are emptied together, so nothing from the previous board is left
    // among the new results.
    m_pDiagram->ResetValues();
    m_rows.clear();
    m_pList->DeleteAllItems();
    EnableControls();
    // A close of the program or of the window stops the run as its stop button does.
    const CModalLoopScope running([this] { m_bCancel = true; });
    const std::vector<std::string> ranges(m_strRanges.begin(), m_strRanges.end());
    const std::vector<RangeCard> candidates =
        GetScenarioCandidates(BuildKnownCardsText(m_strFlop, m_strTurn, m_strDead, ranges, bRiver));
    // The candidate card is added to this text: a river run builds on flop and turn, a turn run on
    // the flop alone.
    const std::string strBase = bRiver ? m_strFlop + m_strTurn : m_strFlop;
    // Two players are calculated card by card, even when their ranges are equal. A card whose
    // calculation returns something other than 0 gets no row.
    if (m_nPlayers == 2) {
        StartRun(bRiver);
        for (const RangeCard& card : candidates) {
            // Pumping comes before the check so that a stop click already waiting takes effect
            // before the next card is calculated.
            PumpMessages(this);
            if (m_bCancel)
                break;
            double adEquity[10] = {};
            double adWin[10] = {};
            double adTie[10] = {};
            if (CalculateEquity(ToEquityRanges(m_strRanges), strBase + CardText(card.m_nRank, card.m_nSuit),
                                0, adEquity, adWin, adTie, this, nullptr, EquityStreetRiver, nullptr) == 0)
                SetRow(card.m_nRank, card.m_nSuit, adEquity[0], false);
        }
        StopRun(bRiver);
    } else if (AreScenarioRangesEqual(ranges, m_nPlayers)) {
        // No StartRun here: the loop only fills in a constant and pumps no messages, so there
        // would be nothing to stop.
        for (const RangeCard& card : candidates)
            SetRow(card.m_nRank, card.m_nSuit, GetEqualShare(m_nPlayers), false);
    } else {
        // With three or more players and differing ranges all cards go into one simulation, which
        // reports the equities card by card through SimulationCallback.
        StartRun(bRiver);
        std::vector<std::string> scenarios;
        for (const RangeCard& card : candidates)
            scenarios.push_back(CardText(card.m_nRank, card.m_nSuit));
        (void)SimulateScenarioEquity(scenarios, m_nPlayers, ToEquityRanges(m_strRanges), strBase,
                                     std::string(), s_nSimulationTrials, this,
                                     &CScenarioAnalyser::SimulationCallback);
        StopRun(bRiver);
    }
    // A stopped run gets here too, so the cards finished by then are sorted and can be saved as a
    // screenshot.
    FillList();
    m_bResultsValid = true;
    EnableControls();
}

// Static so that it can be passed as a plain function pointer; the dialog comes back through
// pContext. It answers 1 to go on and 0 to end the simulation, either because the time limit has
// passed or because the user has cancelled.
int CScenarioAnalyser::SimulationCallback(void* pContext, int nFlag, const std::string& strCard,
                                          double dEquity)
{
    auto* pDialog = static_cast<CScenarioAnalyser*>(pContext);
    if (nFlag != 0) {
        // A call with a flag carries no result and just starts the clock. The time is kept as a
        // raw tick count, so it must be rebuilt below with the same duration type.
        pDialog->m_nStartMs = GetTimeStamp().time_since_epoch().count();
        return 1;
    }
    const int nLimit = pDialog->m_context.Shared().m_nEvaluationTime3;
    const TimeStamp tStart{TimeStamp::duration(pDialog->m_nStartMs)};
    // The limit is in seconds: a setting of 5 ends the simulation once more than 5000 ms have
    // passed. Zero or a negative setting means no limit.
    if (nLimit > 0 && GetElapsedMilliseconds(GetTimeStamp(), tStart) > nLimit * 1000)
        return 0;
    // Starting from -1 makes the range check below reject a card whose rank or suit was not filled
    // in.
    int nRank = -1;
    int nSuit = -1;
    ParseCardText(strCard, nRank, nSuit);
    if (nRank >= 0 && nRank <= 12 && nSuit >= 0 && nSuit <= 3)
        pDialog->SetRow(nRank, nSuit, dEquity, true);
    // This pump lets a stop click set m_bCancel, which the return value then passes on to the
    // simulation.
    PumpMessages(pDialog);
    return pDialog->m_bCancel ? 0 : 1;
}

// Puts one equity into the diagram, the rows and the list. With bFindExisting a card already
// listed is updated in place, as the simulation may report it again; otherwise the row is inserted
// at the front.
void CScenarioAnalyser::SetRow(int nRank, int nSuit, double dEquity, bool bFindExisting)
{
    const std::string strCard = CardText(nRank, nSuit);
    // A negative or non-finite equity is handed to the diagram as -1, while the row keeps the
    // value as it came.
    if (std::isfinite(dEquity) && dEquity >= 0.0)
        m_pDiagram->SetBarValue(nRank, nSuit, dEquity);
    else
        m_pDiagram->SetBarValue(nRank, nSuit, -1.0);
    const wxString strEquity = ToWx(FormatScenarioEquity(dEquity));
    if (bFindExisting)
        for (size_t i = 0; i < m_rows.size(); ++i)
            if (m_rows[i].m_strCard == strCard) {
                m_rows[i].m_dEquity = dEquity;
                m_pList->SetItemText(static_cast<int>(i), 1, strEquity);
                return;
            }
    // Vector and list both insert at position 0, which keeps their indexes matching.
    m_rows.insert(m_rows.begin(), Row{strCard, dEquity});
    m_pList->InsertItem(0, ToWx(strCard));
    m_pList->SetItemText(0, 1, strEquity);
}

void CScenarioAnalyser::FillList()
{
    // Larger equities first; rows with equal keys keep their order.
    std::stable_sort(m_rows.begin(), m_rows.end(), [](const Row& a, const Row& b) {
        return ScenarioSortKey(a.m_dEquity) > ScenarioSortKey(b.m_dEquity);
    });
    // The list is rebuilt from the sorted vector, so that a click on row n again finds its card in
    // m_rows[n].
    m_pList->DeleteAllItems();
    for (const Row& row : m_rows) {
        const int nItem = m_pList->InsertItem(m_pList->GetItemCount(), ToWx(row.m_strCard));
        m_pList->SetItemText(nItem, 1, ToWx(FormatScenarioEquity(row.m_dEquity)));
    }
    m_pList->Refresh();
}

void CScenarioAnalyser::OnThreshold()
{
    // The scale is reversed: a slider position of 30 gives a threshold of 70.
    const int nThreshold = 100 - m_pThreshold->GetValue();
    m_pThreshold->m_dValue = nThreshold;
    // The last threshold outlives the window, so it can match while a newly created diagram still
    // holds another value; the second test catches that case.
    if (nThreshold != s_nLastThreshold || m_pDiagram->m_nThreshold != nThreshold) {
        m_pDiagram->SetThreshold(nThreshold);
        s_nLastThreshold = nThreshold;
    }
}

void CScenarioAnalyser::OnOK(wxCommandEvent& event)
{
    m_bCancel = true;
    CBrantelDialogBase::OnOK(event);
}

void CScenarioAnalyser::OnCancel(wxCommandEvent& event)
{
    m_bCancel = true;
    // A run still on the stack ends at its next check before the dialog goes away.
    if (!m_bIdle) {
        CallAfter([this] { EndDialog(IDCANCEL); });
        return;
    }
    CBrantelDialogBase::OnCancel(event);
}

void CScenarioAnalyser::OnTipDisplay(CPPToolTipDisplayEvent& event)
{
    // The diagram looks up the bar by screen position, so the mouse point is converted first. An
    // inactive window or another tool gets an empty text.
    event.m_strText = IsActive() && event.m_pToolWindow == m_pDiagram
                          ? m_pDiagram->GetToolTipText(m_pDiagram->ClientToScreen(event.m_ptMouse))
                          : wxString();
}

// Reached through the WM_PROGRESS_CANCELLED binding made in Initialise; the upload object does the
// actual handling.
void CScenarioAnalyser::OnUploadWindowClosed(CMessageEvent&)
{
    m_pUpload->OnUploadWindowClosed();
}
