#include "analysis/HeatmapDialog.h"

#include "analysis/model/HeatmapScale.h"
#include "analysis/model/HeatmapTooltip.h"
#include "common/AppSettings.h"
#include "common/CardText.h"
#include "common/IniProfile.h"
#include "common/StringIds.h"
#include "common/ui/RichEdit.h"
#include "controls/CardBitmaps.h"
#include "controls/ControlTextWidths.h"
#include "controls/EditWithBackground.h"
#include "controls/OwnerdrawedBoldText.h"
#include "controls/OwnerdrawedColoredButton.h"
#include "controls/OwnerdrawedCombobox.h"
#include "controls/OwnerdrawedListCtrl.h"
#include "controls/OwnerdrawedPercentageBar.h"
#include "controls/OwnerdrawedStatic.h"
#include "controls/PPToolTip.h"
#include "controls/RichEditCtrlWithBorder.h"
#include "controls/TipItems.h"
#include "controls/ScreenshotUpload.h"
#include "platform/ui/Accessible.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/RangeSlider.h"
#include "platform/ui/RegisteredMessages.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/WindowOwners.h"
#include "platform/ui/WxText.h"
#include "platform/ui/XPStyleButtonST.h"
#include "rangetools/model/Playabilities.h"
#include "sharedobjects/WindowContext.h"
#include "sharedobjects/model/SharedObjects.h"
#include "platform/ui/Screens.h"

#include <wx/activityindicator.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/settings.h>
#include <wx/spinbutt.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include <algorithm>

namespace {

// [Heatmap] of Brantel.ini: keys and defaults.
const char* const kSection = "Heatmap";
const char* const kKeyShowAllSingular = "ShowAllSingularCombinations";   // 0
const char* const kKeyCardsAsText = "ShowCardsAsText";                   // 1
const char* const kKeyColorizeEquity = "ColorizeEquity";                 // 1
const char* const kKeyColorizePlayability = "ColorizeEquityPlayability"; // 1
const char* const kKeyCurrentPlayability = "CurrentPlayability";         // 0
const char* const kKeyColumnWidth = "ColumnWidth";                       // + column, -1 = the default width

constexpr COLORREF kVersusColor = 0x0000C0; // RGB(192, 0, 0)

// Each column's title, its width at 96 DPI and the widest text its cells show.
struct ColumnSpec
{
    const char* pszTitle;
    int nWidth;
    const char* pszWidest;
};
const ColumnSpec s_aColumns[kHeatmapColumns] = {{"Hand", 80, "w:100 AKs"},
                                                {"Equity", 65, "\xc3\x98 100.00%"},
                                                {"Win", 55, "100.00%"},
                                                {"Tie", 55, "100.00%"},
                                                {"Loss", 55, "100.00%"},
                                                {"Play.-factor", 70, "+ 100.00"},
                                                {"Play.-equity", 70, "\xc3\x98 100.00%"},
                                                {"Combos", 55, "1326.00"},
                                                {"% of range", 70, "100.00 %"}};

// The column's width: the given one, widened where this platform's font needs more for the title or the
// widest cell text.
int ColumnWidth(const wxWindow* pList, const ColumnSpec& column)
{
    constexpr int kTitleMargin = 16; // the header's separator and padding
    constexpr int kCellMargin = 10;  // the cell's padding on both sides
    return std::max({column.nWidth, pList->GetTextExtent(column.pszTitle).x + kTitleMargin,
                     pList->GetTextExtent(wxString::FromUTF8(column.pszWidest)).x + kCellMargin});
}

wxString Text(int nId, const char* pszFallback)
{
    const wxString strText = LoadResourceString(nId);
    return strText.empty() ? wxString::FromUTF8(pszFallback) : strText;
}

// ", " to "," and then "," to ", ".
wxString SpacedRange(const std::string& strRange)
{
    wxString str = ToWx(strRange);
    str.Replace(", ", ",");
    str.Replace(",", ", ");
    return str;
}

wxBitmap ToBitmap(const ColorScalePixels& scale)
{
    wxImage image(scale.m_nWidth, scale.m_nHeight);
    unsigned char* p = image.GetData();
    for (size_t i = 0; i + 2 < scale.m_aBytes.size(); i += 3) {
        *p++ = scale.m_aBytes[i + 2];
        *p++ = scale.m_aBytes[i + 1];
        *p++ = scale.m_aBytes[i];
    }
    return wxBitmap(image, 24);
}

// Lays the 169 cells out as a square matrix in the panel (pitch = side / 13, cells pitch - 1 wide), the
// scale 4 pixels right of the last column and the share bar 2 pixels right of the scale, both as high as
// the matrix.
class CHeatmapMatrixPanel : public wxWindow
{
  public:
    CHeatmapMatrixPanel(wxWindow* pParent, const std::array<COwnerdrawedColoredButton*, 169>& apCells)
        : wxWindow(pParent, wxID_ANY), m_apCells(apCells)
    {
        SetBackgroundColour(ToWxColour(CBrantelDialogBase::kBackground));
        Bind(wxEVT_SIZE, [this](wxSizeEvent&) { Arrange(); });
    }

    void SetSideControls(wxWindow* pScale, wxWindow* pBar)
    {
        m_pScale = pScale;
        m_pBar = pBar;
    }

    // The width of the scale and the share bar with their gaps.
    int GetSideWidth() const
    {
        return m_pScale && m_pBar ? 4 + m_pScale->GetSize().x + 2 + m_pBar->GetSize().x : 0;
    }

    // The panel's size for cells of the pitch.
    wxSize GetSizeForPitch(int nPitch) const
    {
        return wxSize(13 * nPitch - 1 + GetSideWidth(), 13 * nPitch - 1);
    }

    void Arrange()
    {
        const wxSize size = GetClientSize();
        const int nSide = std::max(std::min(size.x - GetSideWidth() + 1, size.y + 1), 13 * 8);
        const int nPitch = nSide / 13;
        for (int i = 0; i < 169; ++i)
            if (m_apCells[static_cast<size_t>(i)])
                m_apCells[static_cast<size_t>(i)]->SetSize((i / 13) * nPitch, (i % 13) * nPitch, nPitch - 1,
                                                           nPitch - 1);
        if (m_pScale && m_pBar) {
            const int nHeight = 13 * nPitch - 1;
            const int nLeft = 13 * nPitch - 1 + 4;
            m_pScale->SetSize(nLeft, 0, m_pScale->GetSize().x, nHeight);
            m_pBar->SetSize(nLeft + m_pScale->GetSize().x + 2, 0, m_pBar->GetSize().x, nHeight);
        }
        Refresh();
    }

  protected:
    wxSize DoGetBestSize() const override { return GetMinSize(); }

  private:
    const std::array<COwnerdrawedColoredButton*, 169>& m_apCells;
    wxWindow* m_pScale = nullptr;
    wxWindow* m_pBar = nullptr;
};

} // namespace

CHeatmapDialog::CHeatmapDialog(wxWindow* pParent, CWindowContext& context)
    : CBrantelDialogBase(pParent, "Heatmap", wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, IDD_HEATMAP),
      m_context(context), m_pModel(std::make_unique<CHeatmapModel>()),
      m_pRunModel(std::make_unique<CHeatmapModel>()), m_calc(*m_pRunModel), m_timer(this, IDC_HM_TIMER),
      m_pUpload(std::make_unique<CScreenshotUpload>(this, context.Drawing(), m_context.Store(),
                                                    m_context.Shared().m_strWebSiteURL))
{
    // This installation's own folder on the image server.
    m_pUpload->SetServerFolder(m_context.Shared().m_strInstallationId);
}

CHeatmapDialog::~CHeatmapDialog()
{
    m_timer.Stop();
    m_calc.Stop();
    // The fields lose the focus while the base classes destroy them, when this object is gone.
    for (wxWindow* pEdit : m_apEdits)
        if (pEdit)
            pEdit->Unbind(wxEVT_KILL_FOCUS, &CHeatmapDialog::OnEditKillFocus, this);
}

void CHeatmapDialog::OnEditKillFocus(wxFocusEvent& event)
{
    event.Skip();
    if (const auto* pEdit = dynamic_cast<wxWindow*>(event.GetEventObject()))
        OnKillFocusPercent(pEdit->GetId());
}

int CHeatmapDialog::DoModal()
{
    m_bEnding = false;
    Initialize();
    return CBrantelDialogBase::DoModal();
}

void CHeatmapDialog::Initialize()
{
    if (m_bInitialized)
        return;
    m_bInitialized = true;
    m_nPlayers = 0;
    for (const std::string& strRange : m_astrRanges)
        m_nPlayers += strRange.empty() ? 0 : 1;
    const CAppSettings& settings = m_context.Settings();
    m_rangeHero = CHandRangeBase(settings.m_strRandom);
    m_rangeHero.SetText(m_astrRanges[0], m_context.Shared().GetRankingChoice());
    m_rangeSelected = CHandRangeBase(settings.m_strRandom);
    m_scale = BuildHeatmapColorScale(m_nPlayers);
    m_bitmapScale = ToBitmap(m_scale);
    ReadOptions();

    CreateControls();
    LayoutControls();
    BindEvents();
    InstallTooltips();
    FillGivenRanges();
    if (m_nPosition >= 0 && m_nPosition < 10)
        SetTitle(GetTitle() + " (" + ToWx(GetPositionName(m_nPosition)) + ")");

    m_bUsePlayability = m_bUsePlayabilityInit;
    m_pUsePlayability->SetValue(m_bUsePlayability);
    OnUsePlayability();

    // Filters: the equity window from the settings, the best window at 0 to 100.
    CIniProfile& ini = m_context.Store();
    const std::string astrBounds[4] = {ini.Read(Setting::HeatmapFrom), ini.Read(Setting::HeatmapTo),
                                       FormatHeatmapBound(0.0), FormatHeatmapBound(100.0)};
    ++m_nEditGuard;
    for (int i = 0; i < 4; ++i) {
        m_apEdits[size_t(i)]->m_nPlayers = m_nPlayers;
        m_apEdits[size_t(i)]->ChangeValue(ToWx(astrBounds[i]));
    }
    --m_nEditGuard;
    m_filter = {ParseHeatmapBound(astrBounds[0]), ParseHeatmapBound(astrBounds[1]), 0.0, 100.0};
    m_pSliderEquity->SetRange(m_filter.dEquityFrom, m_filter.dEquityTo);
    m_pSliderBest->SetRange(m_filter.dBestFrom, m_filter.dBestTo);

    SetPlacementSection(m_context.Store(), kSection, true);
    SetStoppedState(false);
    m_timer.StartOnce(200);
    UpdateSelection();
    m_pSliderEquity->SetFocus();
}

void CHeatmapDialog::ReadOptions()
{
    const CIniProfile& ini = m_context.Store();
    m_bShowAllSingular = ini.GetInt(kSection, kKeyShowAllSingular, 0) != 0;
    m_bCardsAsText = ini.GetInt(kSection, kKeyCardsAsText, 1) != 0;
    m_bColorizeEquity = ini.GetInt(kSection, kKeyColorizeEquity, 1) != 0;
    m_bColorizePlayability = ini.GetInt(kSection, kKeyColorizePlayability, 1) != 0;
    m_nPlayability = ini.GetInt(kSection, kKeyCurrentPlayability, 0);
}

void CHeatmapDialog::CreateControls()
{
    SetBackgroundColour(ToWxColour(kBackground));
    m_pGivenTitle = new COwnerdrawedBoldText(this, m_context.Drawing(), IDC_HM_GIVEN_TITLE, "Given ranges");
    m_pGivenRanges = new CRichEditCtrlWithBorder(this, IDC_HM_GIVEN_RANGES, wxString(), wxDefaultPosition,
                                                 wxSize(-1, 52), wxRE_MULTILINE | wxRE_READONLY);
    m_pMatrixTitle =
        new COwnerdrawedBoldText(this, m_context.Drawing(), IDC_HM_MATRIX_TITLE, "Equity matrix");
    m_pStartStop = new CXPStyleButtonST(this, IDC_HM_START_STOP, Text(IDS_STOP, "S&top"), 3169,
                                        Text(IDS_START_STOP_TIP, "starts/stops the calculation"));
    m_pRunning = new wxActivityIndicator(this, IDC_HM_RUNNING);
    m_pStreet = new COwnerdrawedCombobox(this, IDC_HM_STREET);
    for (const char* pszStreet :
         {"evaluate only to flop", "evaluate only to turn", "standard all-in evaluation (to river)"})
        m_pStreet->Append(wxString::FromUTF8(pszStreet) +
                          wxString::FromUTF8("\xC2\xB0\xC2\xB0\xC2\xB0\xC2\xB0\xC2\xB0"));
    m_pStreet->SetSelection(2);
    SetAccessibleName(m_pStreet, "Evaluation");

    auto* pPanel = new CHeatmapMatrixPanel(this, m_apCells);
    m_pMatrix = pPanel;
    for (int i = 0; i < 169; ++i) {
        const int r1 = i / 13, r2 = i % 13;
        auto* pCell =
            new COwnerdrawedColoredButton(m_context.Drawing(), r2, r1, &m_rangeHero, &m_rangeSelected);
        pCell->Create(m_pMatrix, IDC_HM_FIRST_CELL + i, wxDefaultPosition, wxSize(30, 30));
        pCell->m_nPlayers = m_nPlayers;
        pCell->SetColorScale(&m_bitmapScale);
        SetWindowOwner(pCell, this);
        m_apCells[size_t(i)] = pCell;
    }
    m_pScale = new wxStaticBitmap(m_pMatrix, IDC_HM_SCALE, m_bitmapScale, wxDefaultPosition, wxSize(29, 300));
    m_pScale->SetScaleMode(wxStaticBitmap::Scale_Fill);
    m_pShareBar = new COwnerdrawedPercentageBar(m_pMatrix, m_context.Drawing(), IDC_HM_SHARE_BAR,
                                                wxDefaultPosition, wxSize(44, 300));
    m_pShareBar->SetPercentage(GetHeatmapSharePercent(m_nPlayers));
    pPanel->SetSideControls(m_pScale, m_pShareBar);

    // Made in the order the window shows them, the table's column before the rows under it: Tab follows.
    m_pTableTitle = new COwnerdrawedBoldText(this, m_context.Drawing(), IDC_HM_TABLE_TITLE, "Equity table");
    m_pOptions = new CXPStyleButtonST(this, IDC_HM_OPTIONS, "O&ptions", 4198, Text(IDS_OPTIONS, "Options"));
    m_pList =
        new COwnerdrawedListCtrl(this, IDC_HM_LIST, wxDefaultPosition, wxSize(560, 300), wxLC_SINGLE_SEL);
    m_pList->m_nListKind = 4;
    m_pList->m_bCardsAsText = m_bCardsAsText;
    m_pList->m_bColorizeEquity = m_bColorizeEquity;
    m_pList->m_bColorizePlayabilityEquity = m_bColorizePlayability;
    m_pList->SetRowHeight(std::max(29, m_pList->GetRowHeight()));
    // Beside the matrix on a small screen the table may get narrow: it then scrolls sideways. At the least
    // it shows its head and two rows above that bar, leaving a low screen's room to a reason line that
    // wraps.
    m_pList->SetMinSize(
        wxSize(200, 3 * m_pList->GetRowHeight() + wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y, m_pList) + 4));
    const CIniProfile& ini = m_context.Store();
    for (int c = 0; c < kHeatmapColumns; ++c) {
        const int nSaved = ini.GetInt(kSection, kKeyColumnWidth + std::to_string(c), -1);
        m_pList->InsertColumn(c, s_aColumns[c].pszTitle, wxLIST_FORMAT_RIGHT,
                              nSaved >= 0 ? std::max(nSaved, 5) : ColumnWidth(m_pList, s_aColumns[c]));
    }

    m_pSave = new CXPStyleButtonST(this, IDC_HM_SAVE, "&Save", 3459, "Save table to csv");

    m_pUsePlayability = new wxCheckBox(this, IDC_HM_USE_PLAYABILITY, "Use playability profile:");
    m_pPlayability = new COwnerdrawedCombobox(this, IDC_HM_PLAYABILITY);
    FillPlayabilityCombo();
    m_pEditPlayability = new CXPStyleButtonST(this, IDC_HM_EDIT_PLAYABILITY, wxString(), 4282,
                                              Text(IDS_EDIT_PLAYABILITY_TIP, "Edit playability profile"));
    if (!m_pEditPlayability->GetBitmap().IsOk())
        m_pEditPlayability->SetLabel("...");
    const int anEdits[4] = {IDC_HM_EQUITY_FROM, IDC_HM_EQUITY_TO, IDC_HM_BEST_FROM, IDC_HM_BEST_TO};
    const int anSpins[4] = {IDC_HM_SPIN_EQUITY_FROM, IDC_HM_SPIN_EQUITY_TO, IDC_HM_SPIN_BEST_FROM,
                            IDC_HM_SPIN_BEST_TO};
    for (size_t i = 0; i < 4; ++i) {
        m_apEdits[i] =
            new CEditWithBackgroundSpin(this, anEdits[i], wxString(), wxDefaultPosition, wxSize(80, -1));
        // Wide and high enough for the widest bound in the window's font.
        m_apEdits[i]->SetMinSize(
            wxSize(GetEntryWidthForText(*m_apEdits[i], ToWx(FormatHeatmapBound(100.0)), 80),
                   GetEntryHeightForText(*m_apEdits[i], 0)));
        m_apSpins[i] = new wxSpinButton(this, anSpins[i], wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL);
        m_apSpins[i]->SetRange(-1000000, 1000000);
    }
    m_pSliderEquity = new CRangeSlider(this, IDC_HM_SLIDER_EQUITY, wxDefaultPosition, wxSize(150, 18));
    m_pSliderBest = new CRangeSlider(this, IDC_HM_SLIDER_BEST, wxDefaultPosition, wxSize(150, 18));
    for (CRangeSlider* pSlider : {m_pSliderEquity, m_pSliderBest})
        pSlider->SetMinMax(0.0, 100.0);
    m_pCounts = new COwnerdrawedStatic(this, m_context.Drawing(), IDC_HM_COUNTS, wxString());
    m_pSelectedRange = new CRichEditCtrlWithBorder(this, IDC_HM_SELECTED_RANGE, wxString(), wxDefaultPosition,
                                                   wxSize(-1, 52), wxRE_MULTILINE | wxRE_READONLY);

    m_pTake = new CXPStyleButtonST(this, IDC_HM_TAKE,
                                   m_bTakeToRangeDialog ? "Take Percentages to Handrange selection dialog"
                                                        : "&Take to main window",
                                   m_bTakeToRangeDialog ? 4188 : 4192);
    m_pTake->SetDefault();
}

void CHeatmapDialog::LayoutControls()
{
    auto label = [this](const char* pszText) { return new wxStaticText(this, wxID_ANY, pszText); };
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    pTop->Add(m_pGivenTitle, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 6);
    pTop->Add(m_pGivenRanges, 0, wxEXPAND | wxALL, 6);

    // The matrix at the left, as large as the window's height allows (FitMatrix); the table, its filters and
    // the playability profile beside it take the rest of the width.
    auto* pLeft = new wxBoxSizer(wxVERTICAL);
    auto* pMatrixHead = new wxBoxSizer(wxHORIZONTAL);
    pMatrixHead->Add(m_pMatrixTitle, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    // The mark-up texts are drawn in the dialog's font, the titles bold.
    wxClientDC dc(this);
    dc.SetFont(GetFont().Bold());
    m_pMatrixTitle->SetMinSize(
        wxSize(dc.GetTextExtent("Equity matrix").x + 16, m_pStartStop->GetBestSize().y));
    pMatrixHead->Add(m_pStartStop, 0, wxRIGHT, 4);
    pMatrixHead->Add(m_pRunning, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    pLeft->Add(pMatrixHead, 0, wxEXPAND | wxBOTTOM, 4);
    {
        // Cells large enough for every class text with its mean below it.
        wxClientDC cellDC(m_pMatrix);
        m_nSmallestPitch =
            COwnerdrawedColoredButton::GetSmallestSideForTexts(cellDC, m_context.Drawing().Fonts()) + 1;
    }
    auto* pPanel = static_cast<CHeatmapMatrixPanel*>(m_pMatrix);
    m_pMatrix->SetMinSize(pPanel->GetSizeForPitch(m_nSmallestPitch));
    pLeft->Add(m_pMatrix, 1, wxBOTTOM, 6);

    m_pRightSizer = new wxBoxSizer(wxVERTICAL);
    // The street beside the Start button where the matrix is wide enough for both, else above the table.
    if (pMatrixHead->CalcMin().x + m_pStreet->GetBestSize().x <= m_pMatrix->GetMinSize().x)
        pMatrixHead->Add(m_pStreet, 1, wxALIGN_CENTER_VERTICAL);
    else
        m_pRightSizer->Add(m_pStreet, 0, wxBOTTOM, 4);
    auto* pTableHead = new wxBoxSizer(wxHORIZONTAL);
    m_pTableTitle->SetMinSize(wxSize(dc.GetTextExtent("Equity table").x + 16, m_pOptions->GetBestSize().y));
    pTableHead->Add(m_pTableTitle, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    pTableHead->Add(m_pOptions, 0);
    m_pRightSizer->Add(pTableHead, 0, wxBOTTOM, 4);
    m_pRightSizer->Add(m_pList, 1, wxEXPAND | wxBOTTOM, 4);
    m_pRightSizer->Add(m_pSave, 0, wxALIGN_RIGHT | wxBOTTOM, 4);

    // The rows under the table; where the screen leaves them too little width beside the matrix, what
    // stands side by side in them stacks.
    const wxRect rcArea = GetWorkArea();
    const int nBesideMatrix = rcArea.width - m_pMatrix->GetMinSize().x - 2 * 6 - 8 - 16;
    auto* pPlay = new wxBoxSizer(wxHORIZONTAL);
    pPlay->Add(m_pUsePlayability, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    auto* pPlayChoice = new wxBoxSizer(wxHORIZONTAL);
    pPlayChoice->Add(m_pPlayability, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 2);
    pPlayChoice->Add(m_pEditPlayability, 0, wxALIGN_CENTER_VERTICAL);
    pPlay->Add(pPlayChoice, 1, wxALIGN_CENTER_VERTICAL);
    if (pPlay->CalcMin().x > nBesideMatrix) {
        pPlay->Detach(pPlayChoice);
        pPlay->Detach(m_pUsePlayability);
        delete pPlay;
        pPlay = new wxBoxSizer(wxVERTICAL);
        pPlay->Add(m_pUsePlayability, 0, wxBOTTOM, 2);
        pPlay->Add(pPlayChoice, 0, wxEXPAND);
    }
    m_pRightSizer->Add(pPlay, 0, wxEXPAND | wxBOTTOM, 4);
    const char* apszLabels[2] = {"Equity from ", "Only best"};
    CRangeSlider* apSliders[2] = {m_pSliderEquity, m_pSliderBest};
    // The two labels share one width, wide enough for the longer in the window's font.
    int nLabelWidth = 80;
    for (const char* pszLabel : apszLabels)
        nLabelWidth = std::max(nLabelWidth, GetTextExtent(pszLabel).x);
    for (size_t w = 0; w < 2; ++w) {
        auto* pBounds = new wxBoxSizer(wxHORIZONTAL);
        for (size_t k = 0; k < 2; ++k) {
            if (k == 1)
                pBounds->Add(label("to"), 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 4);
            pBounds->Add(m_apEdits[2 * w + k], 0, wxALIGN_CENTER_VERTICAL);
            pBounds->Add(m_apSpins[2 * w + k], 0, wxALIGN_CENTER_VERTICAL);
        }
        wxStaticText* pLabel = label(apszLabels[w]);
        pLabel->SetMinSize(wxSize(nLabelWidth, -1));
        const int nBounds = pBounds->CalcMin().x;
        if (nLabelWidth + nBounds + 6 + apSliders[w]->GetMinSize().x <= nBesideMatrix) {
            auto* pRow = new wxBoxSizer(wxHORIZONTAL);
            pRow->Add(pLabel, 0, wxALIGN_CENTER_VERTICAL);
            pRow->Add(pBounds, 0, wxALIGN_CENTER_VERTICAL);
            pRow->Add(apSliders[w], 1, wxALIGN_CENTER_VERTICAL | wxLEFT, 6);
            m_pRightSizer->Add(pRow, 0, wxEXPAND | wxBOTTOM, 2);
            continue;
        }
        // The slider under its bounds, and where even the label and the bounds are too wide, the label
        // above them.
        if (nLabelWidth + nBounds <= nBesideMatrix) {
            auto* pRow = new wxBoxSizer(wxHORIZONTAL);
            pRow->Add(pLabel, 0, wxALIGN_CENTER_VERTICAL);
            pRow->Add(pBounds, 0, wxALIGN_CENTER_VERTICAL);
            m_pRightSizer->Add(pRow, 0, wxBOTTOM, 2);
        } else {
            m_pRightSizer->Add(pLabel, 0, wxBOTTOM, 2);
            m_pRightSizer->Add(pBounds, 0, wxBOTTOM, 2);
        }
        m_pRightSizer->Add(apSliders[w], 0, wxEXPAND | wxBOTTOM, 4);
    }

    m_pMiddleSizer = new wxBoxSizer(wxHORIZONTAL);
    m_pMiddleSizer->Add(pLeft, 0, wxEXPAND | wxRIGHT, 8);
    m_pMiddleSizer->Add(m_pRightSizer, 1, wxEXPAND);
    pTop->Add(m_pMiddleSizer, 1, wxEXPAND | wxLEFT | wxRIGHT, 6);
    // The counts line and the selected range under both.
    m_countsLine = wxSize(dc.GetTextExtent("Range contains 1326/1326 hands (100%), 1326/1326 hands (100%) "
                                           "with card removal.")
                                  .x +
                              16,
                          dc.GetCharHeight() + 8);
    m_pCounts->SetMinSize(m_countsLine);
    pTop->Add(m_pCounts, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 6);
    pTop->Add(m_pSelectedRange, 0, wxEXPAND | wxALL, 6);
    auto* pButtons = new wxBoxSizer(wxHORIZONTAL);
    pButtons->AddStretchSpacer();
    pButtons->Add(m_pTake, 0, wxRIGHT, 6);
    pButtons->Add(new wxButton(this, wxID_CANCEL, "&Cancel"), 0);
    pTop->Add(pButtons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 6);
    SetSizerAndFit(pTop);
    const wxSize fit = GetSize();
    SetMinSize(fit);
    // Wide enough for every column of the table beside its scroll bar and a matrix that takes the height the
    // screen leaves; on a small screen the table scrolls sideways.
    int nColumns = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this) + 4;
    for (int c = 0; c < kHeatmapColumns; ++c)
        nColumns += m_pList->GetColumnWidth(c);
    const int nHeight = std::max(fit.y, std::min(760, rcArea.height));
    const int nShort = std::max(0, nColumns - m_pList->GetSize().x);
    SetSize(wxSize(std::clamp(fit.x + nShort + (nHeight - fit.y), fit.x, std::max(fit.x, rcArea.width)),
                   nHeight));
    Layout();
    FitMatrix();
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        Layout();
        FitMatrix();
        event.Skip();
    });
}

wxRect CHeatmapDialog::GetWorkArea() const
{
    return GetWorkAreaOf(GetParent() ? GetParent() : this);
}

void CHeatmapDialog::FitMatrix()
{
    // The matrix takes the middle's height, as far as the width leaves the table its own minimum.
    auto* pPanel = static_cast<CHeatmapMatrixPanel*>(m_pMatrix);
    const int nWidth = m_pMiddleSizer->GetSize().x - 8 - m_pRightSizer->CalcMin().x - pPanel->GetSideWidth();
    const int nHeight = m_pMatrix->GetSize().y;
    const int nPitch = std::max(m_nSmallestPitch, (std::min(nWidth, nHeight) + 1) / 13);
    const wxSize size(pPanel->GetSizeForPitch(nPitch).x, pPanel->GetSizeForPitch(m_nSmallestPitch).y);
    if (m_pMatrix->GetMinSize() != size) {
        m_pMatrix->SetMinSize(size);
        Layout();
    }
}

void CHeatmapDialog::FitCountsLine()
{
    const int nWidth = m_pCounts->GetSize().x;
    if (nWidth <= 0)
        return;
    const wxSize size(m_countsLine.x, std::max(m_countsLine.y, m_pCounts->GetTextHeight(nWidth)));
    if (m_pCounts->wxWindow::GetMinSize() != size) {
        m_pCounts->SetMinSize(size);
        Layout();
        FitMatrix();
    }
}

void CHeatmapDialog::BindEvents()
{
    Bind(wxEVT_TIMER, &CHeatmapDialog::OnTimer, this, IDC_HM_TIMER);
    Bind(WM_HEATMAP_RECALC, &CHeatmapDialog::OnHeatmapRecalc, this);
    Bind(WM_CARD_BUTTON_RCLICK, [this](CMessageEvent& event) {
        event.SetResult(1);
        OnOptions();
    });
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnStartStop(); }, IDC_HM_START_STOP);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnTake(); }, IDC_HM_TAKE);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { EndWith(IDCANCEL); }, wxID_CANCEL);
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { EndWith(IDCANCEL); });
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnOptions(); }, IDC_HM_OPTIONS);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnSaveCsvButton(); }, IDC_HM_SAVE);
    Bind(
        wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnUsePlayability(); }, IDC_HM_USE_PLAYABILITY);
    Bind(
        wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnPlayabilityChanged(); }, IDC_HM_PLAYABILITY);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnEditPlayability(); }, IDC_HM_EDIT_PLAYABILITY);
    for (size_t i = 0; i < 4; ++i) {
        const int nId = m_apEdits[i]->GetId();
        m_apEdits[i]->Bind(wxEVT_TEXT, [this, nId](wxCommandEvent&) { OnChangePercent(nId); });
        m_apEdits[i]->Bind(wxEVT_KILL_FOCUS, &CHeatmapDialog::OnEditKillFocus, this);
        m_apSpins[i]->Bind(wxEVT_SPIN_UP, [this, nId](wxSpinEvent&) { OnSpinPercent(nId, 0.5); });
        m_apSpins[i]->Bind(wxEVT_SPIN_DOWN, [this, nId](wxSpinEvent&) { OnSpinPercent(nId, -0.5); });
    }
    Bind(g_nMsgRangeChanged, &CHeatmapDialog::OnRangeChanged, this);
    Bind(wxEVT_LIST_COL_CLICK, &CHeatmapDialog::OnColumnClick, this, IDC_HM_LIST);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent& event) { OnToggleOption(event.GetId()); },
        ID_HM_SHOW_ALL_SINGULAR);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent& event) { OnToggleOption(event.GetId()); }, ID_HM_COLORIZE_EQUITY);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent& event) { OnToggleOption(event.GetId()); }, ID_HM_CARDS_AS_TEXT);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent& event) { OnToggleOption(event.GetId()); },
        ID_HM_COLORIZE_PLAYABILITY);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent& event) { TakeToPosition(event.GetId() - ID_HM_TAKE_POSITION); },
        ID_HM_TAKE_POSITION, ID_HM_TAKE_POSITION + 9);
    Bind(WM_RICHEDIT_RCLICK, &CHeatmapDialog::OnSelectedRangeMenu, this);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { OnCopyScreenshot(); }, ID_HM_COPY_SCREENSHOT);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { OnSaveScreenshot(); }, ID_HM_SAVE_SCREENSHOT);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { OnUploadScreenshot(); }, ID_HM_UPLOAD_SCREENSHOT);
    Bind(WM_PROGRESS_CANCELLED, [this](CMessageEvent& event) {
        event.SetResult(0);
        m_pUpload->OnUploadWindowClosed();
    });
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { OnCopy(false); }, ID_HM_COPY);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { OnCopy(true); }, ID_HM_COPY_WITH_WEIGHTS);
}

void CHeatmapDialog::FillGivenRanges()
{
    m_pGivenRanges->Clear();
    bool bFirst = true;
    for (const std::string& strRange : m_astrRanges) {
        if (strRange.empty())
            continue;
        if (bFirst) {
            AppendRichEditLabelledText(m_pGivenRanges, SpacedRange(strRange));
            AppendRichEditText(m_pGivenRanges, Text(IDS_VERSUS, " vs. "), true, kVersusColor, 0, 0);
        } else {
            if (&strRange != &m_astrRanges[1])
                AppendRichEditText(m_pGivenRanges, Text(IDS_VERSUS, " vs. "), true, kVersusColor, 0, 0);
            AppendRichEditText(m_pGivenRanges, "{ ", false, 0, 0, 0);
            AppendRichEditLabelledText(m_pGivenRanges, SpacedRange(strRange));
            AppendRichEditText(m_pGivenRanges, " }", false, 0, 0, 0);
        }
        bFirst = false;
    }
    if (!m_strBoard.empty()) {
        AppendRichEditText(m_pGivenRanges, Text(IDS_ON_BOARD, " on board "), true, kVersusColor, 0, 0);
        InsertCardBitmaps(m_pGivenRanges, ToWx(m_strBoard));
    }
    if (!m_strDead.empty()) {
        AppendRichEditText(m_pGivenRanges, Text(IDS_WITH_DEAD, " with dead "), true, kVersusColor, 0, 0);
        InsertCardBitmaps(m_pGivenRanges, ToWx(m_strDead));
    }
}

void CHeatmapDialog::FillPlayabilityCombo()
{
    m_pPlayability->Clear();
    const CPlayabilities* pStore = m_context.Shared().m_pPlayabilities.get();
    for (int i = 0; pStore && i < pStore->GetCount(); ++i) {
        wxString strName = ToWx(pStore->GetName(i));
        if (pStore->IsUserdefined(i))
            strName += wxString::FromUTF8("\xC2\xB0");
        const int nItem =
            m_pPlayability->Append(strName + wxString::FromUTF8("\xC2\xB0\xC2\xB0\xC2\xB0\xC2\xB0\xC2\xB0"));
        m_pPlayability->SetItemData(nItem, pStore->IsPercentage(i) ? 2 : 1);
    }
    if (m_nPlayability >= 0 && m_nPlayability < static_cast<int>(m_pPlayability->GetCount()))
        m_pPlayability->SetSelection(m_nPlayability);
    m_pPlayability->SetVisibleItemsAndWidth(9);
}

void CHeatmapDialog::SetStoppedState(bool bStopped)
{
    m_bStopped = bStopped;
    m_pStartStop->SetLabel(bStopped ? Text(IDS_START, "&Start") : Text(IDS_STOP, "S&top"));
    if (bStopped)
        m_pRunning->Stop();
    else
        m_pRunning->Start();
    m_pRunning->Show(!bStopped);
}

void CHeatmapDialog::InstallTooltips()
{
    m_pTooltip = CreateMatrixToolTip(this, m_context.Drawing());
    // The texts come when a tip is about to show.
    for (COwnerdrawedColoredButton* pCell : m_apCells)
        m_pTooltip->AddTool(pCell);
    m_pTooltip->AddTool(m_pList->GetRowsWindow(), wxString(), IDC_HM_LIST);
    // A row of the table is a tip of its own, also when the table scrolls another row under the pointer.
    FollowListRows(*m_pTooltip, *m_pList);
    Bind(WM_TOOLTIP_DISPLAY, &CHeatmapDialog::OnTooltipDisplay, this);
}

wxString CHeatmapDialog::BuildTooltipText(int nToolId) const
{
    if (m_calc.IsBusy())
        return wxString();
    int r1 = -1, r2 = -1;
    if (nToolId == IDC_HM_LIST) {
        const int nItem = m_pList->HitTest(m_pList->GetRowsWindow()->ScreenToClient(wxGetMousePosition()));
        const std::vector<HeatmapListRow>& rows = m_table.GetListRows();
        if (nItem < 0 || nItem >= static_cast<int>(rows.size()))
            return wxString();
        r1 = rows[size_t(nItem)].m_nRank1;
        r2 = rows[size_t(nItem)].m_nRank2;
    } else if (nToolId >= IDC_HM_FIRST_CELL && nToolId < IDC_HM_FIRST_CELL + 169) {
        // Decoded as the cells are created: id 2000 + r1 x 13 + r2.
        r1 = (nToolId - IDC_HM_FIRST_CELL) / 13;
        r2 = (nToolId - IDC_HM_FIRST_CELL) % 13;
    }
    HeatmapTooltipSource source;
    source.pModel = m_pModel.get();
    source.pHero = &m_rangeHero;
    source.strBoard = m_strBoard;
    source.strDead = m_strDead;
    source.nPlayers = m_nPlayers;
    source.pScale = &m_scale;
    source.nDecimals = m_context.Settings().m_nDecimals;
    return ToWx(BuildHeatmapTooltipHtml(source, r1, r2));
}

void CHeatmapDialog::OnTooltipDisplay(CPPToolTipDisplayEvent& event)
{
    const wxString strText = BuildTooltipText(event.m_nToolId);
    if (!strText.empty())
        event.m_strText = strText;
}

COwnerdrawedColoredButton* CHeatmapDialog::GetCell(int r1, int r2) const
{
    if (r1 < 0 || r1 > 12 || r2 < 0 || r2 > 12)
        return nullptr;
    return m_apCells[static_cast<size_t>(r1 * 13 + r2)];
}

void CHeatmapDialog::EndWith(int nCode)
{
    m_bEnding = true;
    m_calc.Stop();
    m_timer.Stop();
    SaveSettings();
    EndDialog(nCode);
}

void CHeatmapDialog::SaveSettings()
{
    CIniProfile& ini = m_context.Store();
    for (int c = 0; c < m_pList->GetColumnCount(); ++c)
        ini.WriteInt(kSection, kKeyColumnWidth + std::to_string(c), m_pList->GetColumnWidth(c));
    const TextSetting* apBounds[4] = {&Setting::HeatmapFrom, &Setting::HeatmapTo, &Setting::HeatmapFrom2,
                                      &Setting::HeatmapTo2};
    for (size_t i = 0; i < 4; ++i)
        ini.Write(*apBounds[i], ToUtf8(m_apEdits[i]->GetValue()));
    ini.WriteInt(kSection, kKeyCurrentPlayability, m_nPlayability);
}
