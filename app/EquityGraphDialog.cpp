/*
 * Builds the equity graph window for a set of ranges, a board and dead cards, and keeps its
 * controls in step with the selected tab. The constructor creates the controls, gives them their
 * places, restores the stored options and then applies the tab through OnTabChanged; each of these
 * steps uses what the ones before it set up. Later, OnTabChanged decides what is visible, and
 * UpdateControls what is enabled, from the tab, the number of ranges and board cards and the
 * graphs present. The tab is stored when it changes, the other options in the destructor.
 */
#include "app/EquityGraphDialog.h"

#include "app/BrantelApp.h"
#include "app/WindowPictures.h"
#include "app/model/EquityGraphOpening.h"
#include "common/CardText.h"
#include "common/IniProfile.h"
#include "common/StringIds.h"
#include "common/ui/RichEdit.h"
#include "controls/CardBitmaps.h"
#include "controls/NativeStyle.h"
#include "controls/OwnerdrawedBoldText.h"
#include "controls/OwnerdrawedGraph.h"
#include "controls/OwnerdrawedListCtrl.h"
#include "controls/OwnerdrawedStaticWithBackground.h"
#include "controls/PPToolTip.h"
#include "controls/RichEditCtrlWithBorder.h"
#include "controls/ScreenshotUpload.h"
#include "controls/model/WindowImageTexts.h"
#include "platform/ui/EnTabCtrl.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/XPStyleButtonST.h"
#include "rangetools/ControlArranger.h"
#include "sharedobjects/WindowContext.h"
#include "sharedobjects/model/SharedObjects.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

namespace {

// [EquityGraphDialog] of Brantel.ini: keys and defaults.
const char* const kSection = "EquityGraphDialog";
const char* const kKeyType = "EquityGraphType";   // 0 range vs. range, 1 hand vs. range, 2 hand vs. hand
const char* const kKeyCards = "EquityGraphCards"; // 0
// This key and the next differ only in the final 2. The spelling is part of the stored settings:
// changing it would lose the users' saved choices.
const char* const kKeyListsByGraph = "EquityGraphSyncronize";  // 1
const char* const kKeyGraphByLists = "EquityGraphSyncronize2"; // 1
const char* const kKeyQuality = "EquityGraphQuality";          // 2
const char* const kKeyTab = "EquityGraphTab";                  // 0

constexpr COLORREF kHeroHeading = RGB(27, 87, 147);
constexpr COLORREF kVillainHeading = RGB(0, 128, 0);
constexpr COLORREF kVersus = RGB(192, 0, 0);
constexpr int kMargin = 8;
constexpr int kProgramIcon = 100;
constexpr int kTabPictures = 4199;
// A lower limit only; the lists become wider when their columns need it.
constexpr int kEquityGraphDialogListWidth = 200;
// The width grows when the right column needs more room; the height is used as it stands.
constexpr int kClientWidth = 1000;
constexpr int kClientHeight = 660;

const char* const kCurrentStreetText =
    "Calculates for every hand in hero's range and for every hand in villain's "
    "range the equity on the current street. These equities will be plotted "
    "in the diagram.";
const char* const kRiverText =
    "Next street equity graph on a board with a given river makes no sense.\nPlease "
    "reduce the board in the main window in order to calculate the next street "
    "equity graph.";

// Looks the text up in the resources and uses the built-in one when the entry is missing or empty.
wxString Text(int nId, const char* pszFallback)
{
    const wxString strText = LoadResourceString(nId);
    return strText.empty() ? wxString::FromUTF8(pszFallback) : strText;
}

// ", " to "," and then "," to ", ".
wxString NormaliseRange(const std::string& strRange)
{
    wxString str = wxString::FromUTF8(strRange);
    // The spaces are removed first so that none is doubled: "AA, KK,QQ" becomes "AA,KK,QQ" and
    // then "AA, KK, QQ". The second replacement alone would leave two spaces after AA.
    str.Replace(", ", ",");
    str.Replace(",", ", ");
    return str;
}

} // namespace

CEquityGraphDialog::CEquityGraphDialog(wxWindow* pParent, const std::array<std::string, 10>& ranges,
                                       const std::string& strBoard, const std::string& strDead,
                                       int nPlayerSlot)
    : CBrantelDialogBase(pParent, "Equity graph", wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, IDD_EQUITY_GRAPH),
      m_strRanges(ranges), m_strBoard(strBoard), m_strDead(strDead), m_nPlayerSlot(nPlayerSlot)
{
    // Only the filled ranges count; UpdateControls compares this number with 2 for the current
    // street.
    for (const std::string& strRange : m_strRanges)
        m_nRangeCount += strRange.empty() ? 0 : 1;
    // A card takes two characters, so "AhKd7c" is a board of three cards.
    m_nBoardCards = static_cast<int>(m_strBoard.size() / 2);
    m_pUpload =
        std::make_unique<CScreenshotUpload>(this, GetWindowContext().Drawing(), GetWindowContext().Store(),
                                            GetWindowContext().Shared().m_strWebSiteURL);

    RegisterWindowPictures();
    // If the picture cannot be loaded, no icon is set.
    if (const wxBitmap icon = LoadResourceBitmap(kProgramIcon); icon.IsOk()) {
        wxIcon programIcon;
        programIcon.CopyFromBitmap(icon);
        SetIcon(programIcon);
    }
    CreateControls();
    ArrangeInitialPlaces();
    RestoreOptions();
    // A slot outside 0 to 9 leaves the title without a position name.
    if (m_nPlayerSlot >= 0 && m_nPlayerSlot < 10)
        SetTitle(GetTitle() + " (" + wxString::FromUTF8(GetPositionName(m_nPlayerSlot)) + ")");
    FillInfoText();
    OnTabChanged();

    // The graph's HTML tooltip: at once, for ten seconds, on white.
    m_pTooltip = std::make_unique<CPPToolTip>(GetWindowContext().Drawing());
    m_pTooltip->Create(this);
    m_pTooltip->SetInitialDelay(0);
    m_pTooltip->SetDisplayTime(10000);
    m_pTooltip->SetColorBk(0xFFFFFF, 0xFFFFFF, 0xEDE3E3); // white, white, RGB(227, 227, 237)
    // Registered with an empty text, since OnTooltipDisplay supplies it when the tip is about to
    // appear.
    m_pTooltip->AddTool(m_pGraph, wxString(), IDC_EG_GRAPH);
    Bind(WM_TOOLTIP_DISPLAY, &CEquityGraphDialog::OnTooltipDisplay, this);

    Bind(WM_PROGRESS_CANCELLED, &CEquityGraphDialog::OnUploadWindowClosed, this);
    // Comes after ArrangeInitialPlaces, whose opening size would otherwise override a placement
    // taken from this section.
    SetPlacementSection(GetWindowContext().Store(), kSection, true);
}

CEquityGraphDialog::~CEquityGraphDialog()
{
    // While the controls still exist, not from the destroy event that the base classes send later.
    SaveOptions();
}

// Creates the controls without positions and connects their events at the end.
// ArrangeInitialPlaces measures them afterwards, so fonts, labels and columns have to be set here.
void CEquityGraphDialog::CreateControls()
{
    SetBackgroundColour(ToWxColour(kBackground));
    m_pInfo = new CRichEditCtrlWithBorder(this, IDC_EG_INFO, wxString(), wxDefaultPosition, wxDefaultSize,
                                          wxRE_MULTILINE | wxRE_READONLY);
    m_pInfo->SetBackgroundColour(*wxWHITE);
    m_pGraph = new COwnerdrawedGraph(this, GetWindowContext().Drawing(), IDC_EG_GRAPH);
    m_pGraph->SetSettings(GetWindowContext().Settings());
    m_pTabs = new CEnTabCtrl(this, IDC_EG_TABS);
    m_pTabs->SetBkColor(ToWxColour(kBackground));
    m_pTabs->SetImageStrip(LoadResourceBitmap(kTabPictures));
    // The positions 0 and 1 are the numbers that GetTab returns and that the tab tests elsewhere
    // compare with.
    m_pTabs->InsertItem(0, "Current street equity graph", 0);
    m_pTabs->InsertItem(1, "Next street equity graph", 1);
    m_pOptions = new COwnerdrawedStaticWithBackground(this, GetWindowContext().Drawing(), IDC_EG_OPTIONS);

    // Its width stays when the text changes, so the text wraps in it.
    m_pExplanation = new wxStaticText(this, IDC_EG_EXPLANATION, wxString(), wxDefaultPosition, wxDefaultSize,
                                      wxST_NO_AUTORESIZE);
    m_pMethodBox = new wxStaticBox(this, IDC_EG_METHOD, "Calculation method");
    // wxRB_GROUP starts a group that the next two radio buttons join, so choosing one clears the
    // others. A button created between them with that style would split the group.
    m_apMethods[0] = new wxRadioButton(this, IDC_EG_RANGE_VS_RANGE, "Range vs. range", wxDefaultPosition,
                                       wxDefaultSize, wxRB_GROUP);
    m_apMethods[1] = new wxRadioButton(this, IDC_EG_HAND_VS_RANGE, "Hand vs. range");
    m_apMethods[2] = new wxRadioButton(this, IDC_EG_HAND_VS_HAND, "Hand vs. hand");
    // RestoreOptions clamps the stored quality to this same range of 0 to 5.
    m_pQuality = new wxSlider(this, IDC_EG_QUALITY, 2, 0, 5);
    m_pQuality->SetTickFreq(1);
    m_pBest = new wxStaticText(this, IDC_EG_BEST, "(best quality, slow)");
    m_pFast = new wxStaticText(this, IDC_EG_FAST, "(low quality, fast)");
    m_pCardsAsText = new wxCheckBox(this, IDC_EG_CARDS_AS_TEXT, "s&how cards as text");
    m_pListsByGraph = new wxCheckBox(this, IDC_EG_LISTS_BY_GRAPH, "sy&ncronize lists by graph");
    m_pGraphByLists = new wxCheckBox(this, IDC_EG_GRAPH_BY_LISTS, "sy&ncronize graph by lists");
    // The options stand on the white panel.
    for (wxWindow* pOption : std::initializer_list<wxWindow*>{m_pExplanation, m_pMethodBox, m_pBest, m_pFast})
        pOption->SetBackgroundColour(*wxWHITE);
    // A colour set through the toolkit reaches every part of a check box, radio button or slider and
    // wipes out the theme's tick, dot and thumb; only the control's own background is made white.
    const std::string strWhite = " { background-color: " + CssColor(0xFFFFFF) + "; }";
    for (wxWindow* pOption :
         std::initializer_list<wxWindow*>{m_apMethods[0], m_apMethods[1], m_apMethods[2], m_pCardsAsText,
                                          m_pListsByGraph, m_pGraphByLists})
        CNativeStyle().Apply(pOption, "checkbutton, radiobutton" + strWhite);
    // In the toolkit's style sheets a slider is called "scale", so the rule for the check boxes
    // and radio buttons would not reach it.
    CNativeStyle().Apply(m_pQuality, "scale" + strWhite);

    m_pCalculate = new CXPStyleButtonST(this, IDC_EG_CALCULATE, "&Calculate", 226,
                                        Text(IDS_GRAPH_CALCULATE_TIP, "Calculates the equity graph"));
    m_pCopy = new CXPStyleButtonST(this, IDC_EG_COPY, "C&opy screenshot to clipboard", 4321,
                                   "Copy a screenshot to the clipboad");
    m_pSave = new CXPStyleButtonST(this, IDC_EG_SAVE, "&Save screenshot to file", 3452,
                                   Text(IDS_GRAPH_SAVE_TIP, "Save graph as screenshot"));
    m_pUploadButton = new CXPStyleButtonST(this, IDC_EG_UPLOAD, "&Upload an create permalink", 4281,
                                           Text(IDS_GRAPH_UPLOAD_TIP, "Upload graph and create permalink"));

    m_pHeroHeading =
        new COwnerdrawedBoldText(this, GetWindowContext().Drawing(), IDC_EG_HERO_HEADING, "Hero range: -");
    m_pHeroHeading->m_crText = kHeroHeading;
    m_pVillainHeading = new COwnerdrawedBoldText(this, GetWindowContext().Drawing(), IDC_EG_VILLAIN_HEADING,
                                                 "Villain range: -");
    m_pVillainHeading->m_crText = kVillainHeading;
    m_pHeroList =
        new COwnerdrawedListCtrl(this, IDC_EG_HERO_LIST, wxDefaultPosition, wxDefaultSize, wxLC_SINGLE_SEL);
    m_pVillainList = new COwnerdrawedListCtrl(this, IDC_EG_VILLAIN_LIST, wxDefaultPosition, wxDefaultSize,
                                              wxLC_SINGLE_SEL);
    m_pHeroList->m_nListKind = 7;
    m_pVillainList->m_nListKind = 8;
    // Sixteen pixels at 96 dpi, scaled with the display but at least 29: 96 dpi gives 16 and so
    // 29, 192 dpi gives 32.
    const int nRowHeight = std::max(29, 16 * wxGetDisplayPPI().y / 96);
    // Measured once on hero's list and used for both, so the two tables have the same columns.
    const std::array<int, 3> anWidths = ListColumnWidths(*m_pHeroList);
    for (COwnerdrawedListCtrl* pList : {m_pHeroList, m_pVillainList}) {
        pList->InsertColumn(0, "#", wxLIST_FORMAT_CENTRE, anWidths[0]);
        pList->InsertColumn(1, "Hand", wxLIST_FORMAT_CENTRE, anWidths[1]);
        pList->InsertColumn(2, "Equity", wxLIST_FORMAT_CENTRE, anWidths[2]);
        pList->SetRowHeight(nRowHeight);
    }
    // Leaves room for a vertical scroll bar and the borders beside the columns. The smallest
    // columns, 34 + 86 + 60 = 180, with 4 more and a 16-pixel scroll bar make exactly the lower
    // limit of 200.
    m_nListWidth =
        std::max(kEquityGraphDialogListWidth, anWidths[0] + anWidths[1] + anWidths[2] +
                                                  wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this) + 4);

    m_pCalculate->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCalculate(); });
    m_pCopy->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCopyScreenshot(); });
    m_pSave->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnSaveScreenshot(); });
    m_pUploadButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnUploadScreenshot(); });
    // The method decides whether the quality controls can be used, so a change has to run
    // UpdateControls.
    for (wxRadioButton* pMethod : m_apMethods)
        pMethod->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { UpdateControls(); });
    m_pCardsAsText->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnCardsAsText(); });
    m_pListsByGraph->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnListsByGraph(); });
    m_pTabs->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [this](wxBookCtrlEvent&) { OnTabChanged(); });
    m_pGraph->Bind(wxEVT_MOTION, &CEquityGraphDialog::OnGraphMotion, this);
    // Leaving the graph runs the same handler as leaving one of the lists.
    m_pGraph->Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent&) { OnListLeave(); });
    // The rows are a window of their own inside the list, and mouse events do not travel up to the
    // parent, so the handlers are bound there. The flag tells hero's list (true) from villain's
    // (false).
    m_pHeroList->GetRowsWindow()->Bind(wxEVT_MOTION,
                                       [this](wxMouseEvent& event) { OnListMotion(true, event); });
    m_pVillainList->GetRowsWindow()->Bind(wxEVT_MOTION,
                                          [this](wxMouseEvent& event) { OnListMotion(false, event); });
    for (COwnerdrawedListCtrl* pList : {m_pHeroList, m_pVillainList})
        pList->GetRowsWindow()->Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent& event) {
            OnListLeave();
            // Passes the event on, so that the rows window's own handling of the leaving mouse
            // still runs.
            event.Skip();
        });
}

std::array<int, 3> CEquityGraphDialog::ListColumnWidths(COwnerdrawedListCtrl& list)
{
    // The widths the lists were designed with, widened for larger text: the row number, a weighted hand
    // ("100: " in bold left of the hand as text or as two card pictures of 21 pixels) and the equity in
    // bold, each with its margins and room for the column title.
    const wxFont font = list.GetFont();
    const wxFont bold = font.Bold();
    // Takes the font as an argument because some texts are drawn in bold while the list itself has
    // the plain font.
    const auto extent = [&](const wxString& str, const wxFont& with) {
        int nWidth = 0, nHeight = 0;
        list.GetTextExtent(str, &nWidth, &nHeight, nullptr, nullptr, &with);
        return nWidth;
    };
    // Added to the width of a column title as its margins.
    const int nTitle = 8 + 4;
    const int nWeight = 2 + extent("100:", bold) + 4;
    // The minimum of 52 holds two pictures of 21 pixels, 42 together, and 10 pixels of space.
    const int nHand = std::max(extent(" QdQh", font) + 6, 52);
    // Each column starts from its designed width (34, 86 and 60) and only grows. If "9999"
    // measures 32 pixels, the first column becomes 40.
    return {std::max({34, extent("9999", font) + 8, extent("#", font) + nTitle}),
            std::max({86, nWeight + nHand, extent("Hand", font) + nTitle}),
            std::max({60, extent("100.0%", bold) + 12, extent("Equity", font) + nTitle})};
}

void CEquityGraphDialog::ArrangeInitialPlaces()
{
    // The opening places: the info line across the top, the graph below it at the left, and at the right a
    // column of tabs, options, buttons, headings and the two lists side by side.
    int nButton = 0, nButtonHeight = 0;
    // The largest width and height among the four buttons are used for all of them, so they form
    // an even block of two by two.
    for (CXPStyleButtonST* pButton : {m_pCalculate, m_pCopy, m_pSave, m_pUploadButton}) {
        nButton = std::max(nButton, pButton->GetBestSize().x);
        nButtonHeight = std::max(nButtonHeight, pButton->GetBestSize().y);
    }
    // The column must hold two lists or two buttons side by side, whichever is wider. Lists of 200
    // and buttons of 180 give 408 against 368, so 408 is used.
    const int nColumn = std::max(2 * m_nListWidth + kMargin, 2 * nButton + kMargin);
    // With a column of 408 the width stays 1000, because 408 + 420 is less. The column then starts
    // at 1000 - 8 - 408 = 584 and the graph is 584 - 16 = 568 wide.
    const int W = std::max(kClientWidth, nColumn + 420), H = kClientHeight;
    const int xRight = W - kMargin - nColumn;
    const int nInfoHeight = 46;
    const int yTop = kMargin + nInfoHeight + kMargin;
    m_pInfo->SetSize(kMargin, kMargin, W - 2 * kMargin, nInfoHeight);
    m_pGraph->SetSize(kMargin, yTop, xRight - 2 * kMargin, H - yTop - kMargin);

    const int nTabs = m_pTabs->GetTabStripHeight();
    // The tab control gets only the height of its strip; the options panel directly below takes
    // the place of its pages.
    m_pTabs->SetSize(xRight, yTop, nColumn, nTabs);
    const int yOptions = yTop + nTabs;
    const int nCheck = m_pCardsAsText->GetBestSize().y;
    const int nRadio = m_apMethods[0]->GetBestSize().y + 2;
    const int nSlider = m_pQuality->GetBestSize().y;
    const int nLabel = m_pBest->GetBestSize().y;
    // Adds up the box title, three radio buttons, the slider, the line with its two labels and a
    // bottom margin.
    const int nMethodHeight = 22 + 3 * nRadio + nSlider + nLabel + 10;
    // Reserves four lines for the explanation. A longer text needs a larger factor here, or it
    // would not fit above the check boxes.
    const int nExplanationHeight = 4 * nLabel + 4;
    // The explanation with its check boxes and the method box share one place and are shown in
    // turn, so the panel takes the height of the taller one.
    const int nOptionsHeight =
        std::max(nMethodHeight, nExplanationHeight + 3 * (nCheck + 2) + 4) + 2 * kMargin + 6;
    m_pOptions->SetSize(xRight, yOptions, nColumn, nOptionsHeight);
    const int xIn = xRight + kMargin, wIn = nColumn - 2 * kMargin, yIn = yOptions + kMargin + 6;
    m_pExplanation->SetSize(xIn, yIn, wIn, nExplanationHeight);
    m_pExplanation->SetLabel(kCurrentStreetText);
    // Wrapped to the inner width of the panel; the control's own size was set just before and does
    // not follow the text.
    m_pExplanation->Wrap(wIn);
    int y = yIn + nExplanationHeight + 4;
    for (wxCheckBox* pCheck : {m_pCardsAsText, m_pListsByGraph, m_pGraphByLists}) {
        pCheck->SetSize(xIn, y, wIn, nCheck);
        y += nCheck + 2;
    }
    // Stands over the explanation and the check boxes on purpose: OnTabChanged shows one group and
    // hides the other.
    m_pMethodBox->SetSize(xIn, yIn - 4, wIn, nMethodHeight);
    y = yIn + 18;
    for (wxRadioButton* pMethod : m_apMethods) {
        pMethod->SetSize(xIn + 10, y, wIn - 20, nRadio - 2);
        y += nRadio;
    }
    m_pQuality->SetSize(xIn + 10, y, wIn - 20, nSlider);
    y += nSlider;
    // The label for the best quality goes under the slider's left end, value 0, and the one for
    // the fast calculation under its right end, value 5.
    m_pBest->SetSize(xIn + 10, y, m_pBest->GetBestSize().x, nLabel);
    m_pFast->SetSize(xIn + wIn - 10 - m_pFast->GetBestSize().x, y, m_pFast->GetBestSize().x, nLabel);

    y = yOptions + nOptionsHeight + kMargin;
    // nColumn is at least two buttons and a margin, so half of the rest is never narrower than the
    // widest button.
    const int wButton = (nColumn - kMargin) / 2;
    m_pCalculate->SetSize(xRight, y, wButton, nButtonHeight);
    m_pCopy->SetSize(xRight + wButton + kMargin, y, wButton, nButtonHeight);
    y += nButtonHeight + 4;
    m_pSave->SetSize(xRight, y, wButton, nButtonHeight);
    m_pUploadButton->SetSize(xRight + wButton + kMargin, y, wButton, nButtonHeight);
    y += nButtonHeight + kMargin;
    const int nHeading = m_pHeroHeading->GetBestSize().y;
    const int wList = (nColumn - kMargin) / 2;
    m_pHeroHeading->SetSize(xRight, y, wList, nHeading);
    m_pVillainHeading->SetSize(xRight + wList + kMargin, y, wList, nHeading);
    y += nHeading + 2;
    // The lists take the height that is left. What is added above makes them shorter, not the
    // window taller.
    m_pHeroList->SetSize(xRight, y, wList, H - kMargin - y);
    m_pVillainList->SetSize(xRight + wList + kMargin, y, wList, H - kMargin - y);
    SetClientSize(W, H);

    // Set up only now, when the controls stand in their opening places and the window has its
    // opening size.
    m_pArranger = std::make_unique<CControlArranger>(this);
    const AxisAnchor fixed{EAnchor::Fixed}, stretch{EAnchor::Stretch}, trail{EAnchor::Trail};
    // The first anchor is for the width, the second for the height. The info line grows sideways,
    // the graph both ways, the right column moves with the right edge, and in that column only the
    // two lists grow in height.
    m_pArranger->Add(IDC_EG_INFO, stretch, fixed);
    m_pArranger->Add(IDC_EG_GRAPH, stretch, stretch);
    for (int nId : {IDC_EG_TABS, IDC_EG_OPTIONS, IDC_EG_METHOD, IDC_EG_RANGE_VS_RANGE, IDC_EG_HAND_VS_RANGE,
                    IDC_EG_HAND_VS_HAND, IDC_EG_BEST, IDC_EG_FAST, IDC_EG_QUALITY, IDC_EG_EXPLANATION,
                    IDC_EG_CARDS_AS_TEXT, IDC_EG_LISTS_BY_GRAPH, IDC_EG_GRAPH_BY_LISTS, IDC_EG_CALCULATE,
                    IDC_EG_COPY, IDC_EG_SAVE, IDC_EG_UPLOAD, IDC_EG_HERO_HEADING, IDC_EG_VILLAIN_HEADING})
        m_pArranger->Add(nId, trail, fixed);
    m_pArranger->Add(IDC_EG_HERO_LIST, trail, stretch);
    m_pArranger->Add(IDC_EG_VILLAIN_LIST, trail, stretch);
    m_pArranger->ArrangeControls(true);
    m_pArranger->ArrangeControls(false);
    // The opening size, frame included, becomes the minimum, because the layout leaves no room for
    // less.
    m_pArranger->SetMinimumTrackingSize(GetSize());
}

void CEquityGraphDialog::RestoreOptions()
{
    CIniProfile& profile = GetWindowContext().Store();
    const int nType = profile.GetInt(kSection, kKeyType, 0);
    // A stored value other than 0 or 1 selects the third method, so one button is set whatever the
    // settings hold.
    m_apMethods[nType == 0 ? 0 : nType == 1 ? 1 : 2]->SetValue(true);
    m_pCardsAsText->SetValue(profile.GetInt(kSection, kKeyCards, 0) != 0);
    m_pListsByGraph->SetValue(profile.GetInt(kSection, kKeyListsByGraph, 1) != 0);
    m_pGraphByLists->SetValue(profile.GetInt(kSection, kKeyGraphByLists, 1) != 0);
    // Setting a check box from code sends no event, so both handlers are called directly to apply
    // the restored values.
    OnCardsAsText();
    OnListsByGraph();
    // A stored number outside the slider's range is pulled to the nearer end.
    m_pQuality->SetValue(std::clamp(profile.GetInt(kSection, kKeyQuality, 2), 0, 5));
    // The type follows the number of board cards: none gives 1, three give 2, four give 3, and
    // other counts, such as a full board of five, give 0.
    m_pGraph->m_nGraphType = m_nBoardCards == 0 ? 1 : m_nBoardCards == 3 ? 2 : m_nBoardCards == 4 ? 3 : 0;
    const int nTab = profile.GetInt(kSection, kKeyTab, 0);
    // A stored value other than 1 opens the first tab. The constructor runs OnTabChanged
    // afterwards, which shows the matching controls.
    m_pTabs->SetCurSel(nTab == 1 ? 1 : 0);
}

// The tab is left out because OnTabChanged stores it. The results of the writes are dropped: the
// window is being destroyed and could not react to a failure.
void CEquityGraphDialog::SaveOptions()
{
    CIniProfile& profile = GetWindowContext().Store();
    (void)profile.WriteInt(kSection, kKeyCards, m_pCardsAsText->GetValue() ? 1 : 0);
    (void)profile.WriteInt(kSection, kKeyListsByGraph, m_pListsByGraph->GetValue() ? 1 : 0);
    (void)profile.WriteInt(kSection, kKeyGraphByLists, m_pGraphByLists->GetValue() ? 1 : 0);
    (void)profile.WriteInt(kSection, kKeyType,
                           m_apMethods[2]->GetValue()   ? 2
                           : m_apMethods[1]->GetValue() ? 1
                                                        : 0);
    (void)profile.WriteInt(kSection, kKeyQuality, m_pQuality->GetValue());
}

void CEquityGraphDialog::FillInfoText()
{
    // Runs again at each tab change, so the old text has to go first.
    m_pInfo->Clear();
    bool bFirst = true;
    int nShown = 0;
    for (const std::string& strRange : m_strRanges) {
        if (strRange.empty())
            continue;
        if (bFirst) {
            AppendRichEditLabelledText(m_pInfo, NormaliseRange(strRange));
            AppendRichEditText(m_pInfo, Text(IDS_VERSUS, " vs. "), true, kVersus, 0, 0);
            bFirst = false;
        } else {
            // The first range already brings its " vs. " along, so the second adds none. For A, B
            // and C the count is 1 at B and 2 at C, which gives "A vs. { B } vs. { C }".
            if (nShown > 1)
                AppendRichEditText(m_pInfo, Text(IDS_VERSUS, " vs. "), true, kVersus, 0, 0);
            AppendRichEditText(m_pInfo, "{ " + NormaliseRange(strRange) + " }", false, 0, 0, 0);
        }
        ++nShown;
    }
    if (!m_strBoard.empty()) {
        AppendRichEditText(m_pInfo, Text(IDS_ON_BOARD, " on board "), true, kVersus, 0, 0);
        // The card pictures go in at the caret, so it is moved behind the text just added; the
        // dead cards below need the same.
        m_pInfo->SetInsertionPointEnd();
        InsertCardBitmaps(m_pInfo, wxString::FromUTF8(m_strBoard));
    }
    if (!m_strDead.empty()) {
        AppendRichEditText(m_pInfo, Text(IDS_WITH_DEAD, " with dead "), true, kVersus, 0, 0);
        m_pInfo->SetInsertionPointEnd();
        InsertCardBitmaps(m_pInfo, wxString::FromUTF8(m_strDead));
    }
}

int CEquityGraphDialog::GetTab() const
{
    return m_pTabs->GetCurSel();
}

bool CEquityGraphDialog::IsTextMode() const
{
    // A board of five cards has no next street, so the second tab then shows an explanation
    // instead of the methods.
    return GetTab() == 0 || (GetTab() == 1 && m_nBoardCards == 5);
}

void CEquityGraphDialog::OnTabChanged()
{
    const int t = GetTab();
    (void)GetWindowContext().Store().WriteInt(kSection, kKeyTab, t);
    const bool bText = IsTextMode();
    // The method controls and the explanation occupy the same place, so exactly one of the two
    // groups may be visible.
    for (wxWindow* pMethod : std::initializer_list<wxWindow*>{m_pMethodBox, m_apMethods[0], m_apMethods[1],
                                                              m_apMethods[2], m_pBest, m_pFast, m_pQuality})
        pMethod->Show(!bText);
    m_pExplanation->Show(bText);
    // The check boxes belong to the current street only, so they stay hidden on the second tab
    // even when it shows the river text.
    for (wxWindow* pCheck :
         std::initializer_list<wxWindow*>{m_pCardsAsText, m_pListsByGraph, m_pGraphByLists})
        pCheck->Show(t == 0);
    // Wrap puts line breaks into the label itself, so the full text is set again before it is
    // wrapped. The river text is also set when the explanation is hidden, which does no harm.
    m_pExplanation->SetLabel(t == 0 ? kCurrentStreetText : kRiverText);
    m_pExplanation->Wrap(m_pExplanation->GetSize().x);
    m_pGraph->m_bComboMode = t == 0;
    m_pGraph->Refresh();
    FillInfoText();
    // Comes last because what is enabled depends on the tab as well as on the visible group.
    UpdateControls();
}

void CEquityGraphDialog::UpdateControls()
{
    const int t = GetTab();
    // A screenshot needs a finished graph of the tab in view; on the first tab there must also be
    // exactly two ranges.
    const bool bShots = t == 0 ? (m_nRangeCount == 2 && m_bCurrentPresent) : (t == 1 && m_bNextPresent);
    for (wxWindow* pShot : std::initializer_list<wxWindow*>{m_pCopy, m_pSave, m_pUploadButton})
        pShot->Enable(bShots);
    // The current street compares exactly two ranges, while the next street needs a board with a
    // card still to come. With three ranges on a flop the button is off on the first tab and on on
    // the second.
    m_pCalculate->Enable(t == 0 ? m_nRangeCount == 2 : (t == 1 && m_nBoardCards < 5));
    // The quality setting applies to range vs. range only, so its slider and labels are disabled
    // for the other two methods.
    const bool bRangeVsRange = m_apMethods[0]->GetValue();
    for (wxWindow* pQuality : std::initializer_list<wxWindow*>{m_pQuality, m_pBest, m_pFast})
        pQuality->Enable(bRangeVsRange);
    // The headings and lists belong to the current street's graph; on the second tab they stay
    // visible but disabled.
    for (wxWindow* pList :
         std::initializer_list<wxWindow*>{m_pHeroHeading, m_pVillainHeading, m_pHeroList, m_pVillainList})
        pList->Enable(t == 0);
}

std::string CEquityGraphDialog::BuildImageName() const
{
    // The leading :: selects the free function. Without it the name would find this member, which
    // takes no arguments, and the call would not compile.
    return ::BuildImageName(std::vector<std::string>(m_strRanges.begin(), m_strRanges.end()), m_strBoard);
}
