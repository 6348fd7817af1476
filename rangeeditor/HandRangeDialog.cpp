// The hand-range dialog: construction, controls and layout, settings, opening, OK, Apply, Cancel and the
// calls of the main window.
#include "rangeeditor/HandRangeDialog.h"

#include "common/IniProfile.h"
#include "common/ScopedValue.h"
#include "common/SettingKeys.h"
#include "common/ui/MessageBox.h"
#include "controls/ChoiceCtl.h"
#include "controls/ControlTextWidths.h"
#include "controls/OwnerdrawedColorSelectionButton.h"
#include "controls/OwnerdrawedCombobox.h"
#include "controls/OwnerdrawedStatic.h"
#include "controls/PPToolTip.h"
#include "controls/RichEditCtrlWithBorder.h"
#include "controls/ScrolledPage.h"
#include "controls/ScreenshotUpload.h"
#include "controls/TreeCtrlEx.h"
#include "platform/ui/Accessible.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/FocusKeeper.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/RangeSlider.h"
#include "platform/ui/RegisteredMessages.h"
#include "platform/ui/WxText.h"
#include "rangetools/MatrixDrawingOptionsDialog.h"
#include "rangeeditor/HandRangeAutoGroupingPage.h"
#include "rangeeditor/HandRangeConditionsPage.h"
#include "rangeeditor/HandRangeDialogIds.h"
#include "rangeeditor/HandRangeEquityPage.h"
#include "rangeeditor/HandRangeGroupsPage.h"
#include "rangeeditor/HandRangeMatrix.h"
#include "rangeeditor/HandRangePopups.h"
#include "rangeeditor/HandRangeTextInputPage.h"
#include "rangeeditor/HandRangeTreePage.h"
#include "rangeeditor/HandRangeWeightBand.h"
#include "rangeeditor/HandStrengthPage.h"
#include "sharedobjects/MainWindowLink.h"
#include "sharedobjects/WindowContext.h"
#include "sharedobjects/model/SharedObjects.h"
#include "platform/ui/Screens.h"

#include <wx/app.h>
#include <wx/arrstr.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <array>

namespace {

// Raised while a modeless dialog hands its range to its owner (OK, Apply): the owner's reaction to the new
// row text must not make any range dialog recompute. Shared by all range dialogs of the process.
bool s_bHandingOverRange = false;

// [HandrangeDialog] keys and defaults.
constexpr const char* kKeyShowHints = "ShowHandrangeHints";         // 0
constexpr const char* kKeyShowFullRange = "ShowFullRange";          // 0
constexpr const char* kKeyPercentAll = "ShowPercentageAll";         // 1
constexpr const char* kKeyPercentParent = "ShowPercentageParent";   // 1
constexpr const char* kKeyPercentGrouped = "ShowPercentageGrouped"; // 0
constexpr const char* kKeyMethod = "Method";                        // 0
constexpr const char* kKeyHandRangeTab = "HandRangeTab";            // 0, 0-2
constexpr const char* kKeySelectionTab = "SelectionTab";            // 0, 0-3
constexpr const char* kKeyCheckAppendix = "CheckAppendix";          // 1
// The ranking of the percentage band; range texts read percentage tokens in it (default 2).
constexpr const char* kKeyCurrentEquity = Setting::HandRangeRanking.pszKey;

constexpr const char* kCaption = "Brantel - Hand range selection";

CIniProfile* Ini(CWindowContext& context)
{
    return context.Shared().m_pIniProfile.get();
}

int ReadInt(CWindowContext& context, const char* pszKey, int nDefault)
{
    const CIniProfile* pIni = Ini(context);
    return pIni ? pIni->GetInt(CHandRangeDialog::kSection, pszKey, nDefault) : nDefault;
}

void WriteInt(CWindowContext& context, const char* pszKey, int nValue)
{
    if (CIniProfile* pIni = Ini(context))
        pIni->WriteInt(CHandRangeDialog::kSection, pszKey, nValue);
}

const char* PositionName(int nPlayer)
{
    static const char* const aNames[] = {"UTG", "UTG+1", "UTG+2", "MP1", "MP2",
                                         "MP3", "CO",    "BU",    "SB",  "BB"};
    return nPlayer >= 0 && nPlayer < 10 ? aNames[nPlayer] : "";
}

wxButton* MakeButton(wxWindow* pParent, int nId, const char* pszLabel)
{
    return new wxButton(pParent, nId, pszLabel, wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
}

} // namespace

CHandRangeDialog::CHandRangeDialog(wxWindow* pParent, CWindowContext& context)
    : m_model(context.Settings()), m_context(context)
{
    // The parent is the modal dialog's owner; a modeless dialog stands on its own.
    m_pActivateWnd = pParent;
    m_bShowHandrangeHints = ReadInt(m_context, kKeyShowHints, 0) != 0;
    m_model.m_nCurrentEquity = ReadInt(m_context, kKeyCurrentEquity, 2);
    m_model.m_bShowFullRange = ReadInt(m_context, kKeyShowFullRange, 0);
    m_model.m_bShowPercentageAll = ReadInt(m_context, kKeyPercentAll, 1) != 0;
    m_model.m_bShowPercentageParent = ReadInt(m_context, kKeyPercentParent, 1) != 0;
    m_model.m_bShowPercentageGrouped = ReadInt(m_context, kKeyPercentGrouped, 0) != 0;
    m_model.m_fnAnswer = [this](const std::string& strText, int nButtons) {
        return AskUser(strText, nButtons);
    };
    m_model.m_range.ReadPercentagesWith([this] { return m_context.Shared().GetRankingChoice(); },
                                        m_context.Settings().m_strRandom);
    m_settingsSubscription = m_context.Settings().Subscribe([this](const SettingKey& changed) {
        if (&changed == &Setting::CardRemovalEffect && m_bReady)
            CardRemovalToggled();
        else if (CMatrixDrawingOptionsDialog::IsOption(changed) && m_bReady)
            MatrixOptionsChanged();
    });
}

CHandRangeDialog::~CHandRangeDialog()
{
    // Saved and detached while the controls and members still exist: the base classes' destruction
    // (children losing the focus, the destroy event) must not reach this object.
    if (m_bReady)
        SaveSettings();
    if (m_pHandStrengthPage)
        m_pHandStrengthPage->SaveTreeState();
    // The main frame keeps the tree for the next window (and writes it at the end when so set).
    {
        wxBusyCursor wait;
        CopyRangeTree(m_pRangeTreePage->GetTree(), m_context.MainWindow().GetRangeTree());
    }
    if (m_bModeless && m_pNotifyWnd && !wxTheApp->IsScheduledForDestruction(m_pNotifyWnd.get())) {
        SendPrivateMessage(m_pNotifyWnd.get(), WM_RANGE_DIALOG_CLOSED, std::uintptr_t(m_nPlayer));
        if (m_pActivateWnd)
            m_pActivateWnd->Raise();
    }
}

int CHandRangeDialog::AskUser(const std::string& strText, int nButtons)
{
    return ShowMessageBoxText(this, ToWx(strText), static_cast<MessageBoxType>(nButtons));
}

bool CHandRangeDialog::CreateModeless(wxWindow* pNotify, wxWindow* pActivate)
{
    m_pNotifyWnd = pNotify;
    m_pActivateWnd = pActivate;
    m_bModeless = true;
    if (!Create(nullptr, kCaption, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxMINIMIZE_BOX, 203))
        return false;
    InitHandRangeDialog();
    return true;
}

int CHandRangeDialog::DoModal()
{
    m_bModeless = false;
    if (!GetHandle() &&
        !Create(m_pActivateWnd.get(), kCaption, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, 203))
        return IDCANCEL;
    InitHandRangeDialog();
    return CBrantelDialogBase::DoModal();
}

void CHandRangeDialog::InitHandRangeDialog()
{
    m_bReady = false;
    SetPlacementSection(m_context.Store(), std::string(kSection) + std::to_string(m_nPlayer), true);
    m_model.m_strKnownCards = m_strKnownCards;
    CreateControls();
    BindTreeCursors();
    InstallTooltips();
    LoadSettings();
    m_pRangeTreePage->LoadRangeTree();
    m_pHandStrengthPage->LoadTree();
    if (wxString strBoard, strDead; m_context.MainWindow().GetKnownCards(strBoard, strDead)) {
        m_strBoard = ToUtf8(strBoard);
        m_strDeadCards = ToUtf8(strDead);
    }
    UpdateCaption();
    ShowOtherRanges();
    m_pGroupsPage->ApplyAppGroupingTheme();
    m_model.LoadRangeText(m_strRange);
    TakeSnapshot();
    m_pWeightBand->SyncPercentSlider();
    UpdateCardRemovalDisplay();
    SendPrivateMessage(this, WM_COLOR_THEME_CHANGED,
                       static_cast<std::uintptr_t>(m_context.Shared().m_nColorTheme));
    m_pWeightBand->SetWeight(100.0);
    m_bReady = true;
    UpdateControls();
    UpdateRangeInfo();
    RedrawMatrix();
    // The toolkit gives the focus to the first control when the window opens, which may lie on a page
    // that is not in front.
    Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
        event.Skip();
        if (event.IsShown())
            CallAfter(&CHandRangeDialog::FocusOnOpen);
    });
    // The window manager's first activation may come later and move the toolkit's focus.
    Bind(wxEVT_ACTIVATE, [this](wxActivateEvent& event) {
        event.Skip();
        if (event.GetActive() && !m_bFocusedOnOpen) {
            m_bFocusedOnOpen = true;
            CallAfter(&CHandRangeDialog::FocusOnOpen);
        }
    });
}

// The entire range's group button on the grouping page, else the first control of the page in front.
void CHandRangeDialog::FocusOnOpen()
{
    wxWindow* pPage = m_tabHandRange->GetCurrentPage();
    wxWindow* pTarget = pPage == m_pGroupsPage ? m_pGroupsPage->FindWindow(IDC_HR_GROUP_FIRST) : nullptr;
    if (!pTarget || !pTarget->IsEnabled())
        pTarget = FindFocusTarget(pPage);
    if (pTarget)
        pTarget->SetFocus();
}

// The range tree shows the add and remove cursors while Ctrl or Shift is held over it.
void CHandRangeDialog::BindTreeCursors()
{
    auto follow = [](wxWindow* pWindow, bool bCtrl, bool bShift) {
        if (bCtrl && bShift)
            pWindow->SetCursor(CHandRangeMatrix::GetCtrlCursor(4));
        else if (bCtrl || bShift)
            pWindow->SetCursor(CHandRangeMatrix::GetCtrlCursor(3));
        else
            pWindow->SetCursor(wxNullCursor);
    };
    CTreeCtrlEx* pTree = GetRangeTree();
    std::vector<wxWindow*> windows{static_cast<wxWindow*>(pTree)};
    for (wxWindow* pChild : pTree->GetChildren())
        windows.push_back(pChild);
    for (wxWindow* pWindow : windows)
        pWindow->Bind(wxEVT_MOTION, [pWindow, follow](wxMouseEvent& event) {
            event.Skip();
            follow(pWindow, event.ControlDown(), event.ShiftDown());
        });
}

void CHandRangeDialog::LoadSettings()
{
    m_comboMethod->SetSelection(std::clamp(ReadInt(m_context, kKeyMethod, 0), 0, 3));
    m_pTextInputPage->LoadSettings();
    m_tabSelection->ChangeSelection(size_t(std::clamp(ReadInt(m_context, kKeySelectionTab, 0), 0, 3)));
    m_pRangeTreePage->SetShowPercentages(ReadInt(m_context, kKeyCheckAppendix, 1) != 0);
    m_tabHandRange->ChangeSelection(size_t(std::clamp(ReadInt(m_context, kKeyHandRangeTab, 0), 0, 2)));
}

void CHandRangeDialog::SaveSettings()
{
    WriteInt(m_context, kKeyMethod, m_comboMethod->GetSelection());
    WriteInt(m_context, kKeyShowHints, m_bShowHandrangeHints ? 1 : 0);
    WriteInt(m_context, kKeyCurrentEquity, m_model.m_nCurrentEquity);
}

void CHandRangeDialog::UpdateCaption()
{
    wxString strName;
    if (m_nPlayer == 14)
        strName = "Villain";
    else if (m_nPlayer == 15)
        strName = "Hero";
    else if (m_nPlayer == 16)
        strName = "Player";
    else
        strName = PositionName(m_nPlayer);
    wxString strCaption = GetTitle();
    const int nCut = strCaption.Find(" (");
    if (nCut != wxNOT_FOUND)
        strCaption = strCaption.Left(size_t(nCut));
    SetTitle(strCaption + " (" + strName + ")");
}

// ---- controls ----

void CHandRangeDialog::CreateControls()
{
    SetBackgroundColour(wxColour(0xF5, 0xF5, 0xF5));
    auto* pTop = new wxBoxSizer(wxVERTICAL);

    auto* pHeaders = new wxBoxSizer(wxHORIZONTAL);
    m_staticMatrixFrame = new COwnerdrawedStatic(this, m_context.Drawing(), IDC_HR_MATRIX_HEADER);
    m_staticMatrixFrame2 = new COwnerdrawedStatic(this, m_context.Drawing(), IDC_HR_GROUP_HEADER);
    const int nHeaderHeight = GetCharHeight() + 6;
    m_staticMatrixFrame->SetMinSize(wxSize(200, nHeaderHeight));
    m_staticMatrixFrame2->SetMinSize(wxSize(200, nHeaderHeight));
    pHeaders->Add(m_staticMatrixFrame, 1, wxEXPAND);
    pHeaders->Add(m_staticMatrixFrame2, 1, wxEXPAND | wxLEFT, 8);
    pTop->Add(pHeaders, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);

    auto* pMain = new wxBoxSizer(wxHORIZONTAL);
    CHandRangeHost& host = *this;
    m_pMatrix = new CHandRangeMatrix(this, host);
    m_pPopups = std::make_unique<CHandRangePopups>(this, host, *m_pMatrix, m_random);

    m_pWeightBand = std::make_unique<CHandRangeWeightBand>(this, host);
    // Where the room beside the matrix and the weight column is too narrow for the upper tabs' titles on
    // two lines, the weight takes a row under the matrix and the tabs its column's width.
    const int nScreen = GetWorkAreaOf(this).width;
    const int nBesideMatrix = nScreen - (m_pMatrix->GetMinSize().x + 3 * 8);
    const int nBesideWeight = nBesideMatrix - (m_pWeightBand->GetWeightColumnWidth() + 8);
    const bool bWeightRow = UpperTabsWidth(kUpperTabTitlesTwoLines) > nBesideWeight;
    wxSizer* pWeight = m_pWeightBand->CreateWeightColumn(bWeightRow);
    if (bWeightRow) {
        auto* pLeft = new wxBoxSizer(wxVERTICAL);
        pLeft->Add(m_pMatrix, 1, wxEXPAND);
        pLeft->Add(pWeight, 0, wxEXPAND | wxTOP, 8);
        pMain->Add(pLeft, 1, wxEXPAND);
    } else {
        pMain->Add(m_pMatrix, 1, wxEXPAND);
        pMain->Add(pWeight, 0, wxEXPAND | wxLEFT, 8);
    }

    pMain->Add(CreateRightPanel(this, bWeightRow ? nBesideMatrix : nBesideWeight), 0, wxEXPAND | wxLEFT, 8);
    pTop->Add(pMain, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);

    m_pWeightBand->CreateBand(*pTop);

    m_staticStatus = new COwnerdrawedStatic(this, m_context.Drawing(), IDC_HR_STATUS);
    m_staticStatus->SetMinSize(wxSize(-1, GetCharHeight() + 8));
    pTop->Add(m_staticStatus, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);

    auto* pButtons = new wxBoxSizer(wxHORIZONTAL);
    // "Suits" last: its pop-up opens to the right of it and must not cover the other buttons.
    const std::pair<int, const char*> aButtons[] = {
        {IDC_HR_CLEAR, "&Clear"}, {IDC_HR_INVERT, "&Invert range"}, {IDC_HR_UNDO, "Undo"},
        {IDC_HR_REDO, "Redo"},    {IDC_HR_TIMER, "&Timer"},         {IDC_HR_OPTIONS, "O&ptions"},
        {IDC_HR_SUITS, "&Suits"}};
    for (const auto& [nId, pszLabel] : aButtons)
        pButtons->Add(MakeButton(this, nId, pszLabel), 0, wxRIGHT, 4);
    pButtons->AddStretchSpacer();
    auto* pOK = new wxButton(this, IDOK, m_strOKCaption.empty() ? wxString("&OK") : ToWx(m_strOKCaption));
    pOK->SetDefault();
    pButtons->Add(pOK, 0, wxRIGHT, 4);
    pButtons->Add(new wxButton(this, IDCANCEL, "&Cancel"), 0, wxRIGHT, 4);
    pButtons->Add(new wxButton(this, IDC_HR_APPLY, "&Apply"), 0);
    pTop->Add(pButtons, 0, wxEXPAND | wxALL, 8);

    SetSizerAndFit(pTop);
    // On a screen too short for the panel's pages the panel gives up the height the screen lacks (down to
    // the matrix's) and scrolls, the other controls keeping theirs.
    wxWindow* pRightPanel = m_tabSelection->GetParent();
    {
        const wxRect rcArea = GetWorkAreaOf(this);
        const int nFrame = 40; // the window manager's title bar and borders
        const int nOver = GetSizer()->CalcMin().y + nFrame - rcArea.height;
        if (nOver > 0) {
            const wxSize panel = pRightPanel->GetMinSize();
            pRightPanel->SetMinSize(wxSize(panel.x, std::max(m_pMatrix->GetMinSize().y, panel.y - nOver)));
            Fit();
        }
    }
    SetMinSize(GetSize());
    // Once the window has its whole size, a smaller one takes height from the lower tabs first.
    pRightPanel->Bind(wxEVT_SIZE, [this, pRightPanel](wxSizeEvent& event) {
        FitSelectionTabs(pRightPanel);
        event.Skip();
    });

    Bind(wxEVT_BUTTON, &CHandRangeDialog::OnOKButton, this, IDOK);
    Bind(wxEVT_BUTTON, &CHandRangeDialog::OnApply, this, IDC_HR_APPLY);
    Bind(wxEVT_BUTTON, &CHandRangeDialog::OnCancel, this, IDCANCEL);
    Bind(wxEVT_BUTTON, &CHandRangeDialog::OnClear, this, IDC_HR_CLEAR);
    Bind(wxEVT_BUTTON, &CHandRangeDialog::OnInvert, this, IDC_HR_INVERT);
    Bind(wxEVT_BUTTON, &CHandRangeDialog::OnUndo, this, IDC_HR_UNDO);
    Bind(wxEVT_BUTTON, &CHandRangeDialog::OnRedo, this, IDC_HR_REDO);
    Bind(wxEVT_BUTTON, &CHandRangeDialog::OnOptions, this, IDC_HR_OPTIONS);
    Bind(wxEVT_BUTTON, &CHandRangeDialog::OnGo, this, IDC_HR_GO);
    Bind(wxEVT_BUTTON, &CHandRangeDialog::OnEquityGraph, this, IDC_HR_EQUITY_GRAPH);
    Bind(wxEVT_BUTTON, &CHandRangeDialog::OnHeatmap, this, IDC_HR_HEATMAP);
    Bind(wxEVT_BUTTON, &CHandRangeDialog::OnEvaluate, this, IDC_HR_EVALUATE);
    Bind(wxEVT_MENU, &CHandRangeDialog::OnMenuCommand, this);
    Bind(wxEVT_UPDATE_UI, &CHandRangeDialog::OnUpdateMenu, this);
    Bind(wxEVT_CHAR_HOOK, &CHandRangeDialog::OnCharHook, this);
    m_tabHandRange->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &CHandRangeDialog::OnHandRangeTab, this);
    m_tabSelection->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &CHandRangeDialog::OnSelectionTab, this);
    Bind(WM_CARD_BUTTON_RCLICK, &CHandRangeDialog::OnCardButtonRClick, this);
    // The fields' right click goes to their owners, the pages holding them.
    for (wxWindow* pEdit : {static_cast<wxWindow*>(m_richInfo), static_cast<wxWindow*>(m_richInfo2)})
        pEdit->GetParent()->Bind(WM_RICHEDIT_RCLICK, &CHandRangeDialog::OnRichEditRClick, this);
    Bind(WM_GROUP_COLORS_CHANGED, &CHandRangeDialog::OnGroupColorsChanged, this);
    Bind(WM_COLOR_THEME_CHANGED, &CHandRangeDialog::OnColorThemeChanged, this);
}

int CHandRangeDialog::UpperTabsWidth(const std::array<const char*, 3>& apszTitles) const
{
    int nTitles = 0;
    for (const char* pszTitle : apszTitles) {
        int nLine = 0;
        for (const wxString& strLine : wxSplit(pszTitle, '\n', 0))
            nLine = std::max(nLine, GetTextExtent(strLine).x);
        nTitles += nLine + 48; // the tab's padding and frame
    }
    return nTitles;
}

wxWindow* CHandRangeDialog::CreateRightPanel(wxWindow* pParent, int nBesideMatrix)
{
    // Where the screen is too short for the pages' least height, the panel scrolls.
    auto* pPanel = new CScrolledPage(pParent, wxTAB_TRAVERSAL | wxVSCROLL);
    pPanel->SetBackgroundColour(GetBackgroundColour());
    pPanel->SetScrollRate(0, 8);
    // Wide enough for the three tab titles side by side where the screen has room beside the matrix and the
    // weight column; where the titles on one line are wider than the room, each title takes two lines, and
    // three where two are too wide.
    int nWidth = GetCharWidth() * 46;
    std::array<const char*, 3> apszTitles = kUpperTabTitles;
    for (const auto& apszNarrower : {kUpperTabTitlesTwoLines, kUpperTabTitlesThreeLines})
        if (UpperTabsWidth(apszTitles) > nBesideMatrix)
            apszTitles = apszNarrower;
    nWidth = std::max(std::min(nWidth, nBesideMatrix), std::min(UpperTabsWidth(apszTitles), nBesideMatrix));
    std::array<wxString, 3> astrTitles;
    std::copy(apszTitles.begin(), apszTitles.end(), astrTitles.begin());
    auto* pSizer = new wxBoxSizer(wxVERTICAL);

    m_tabHandRange = new wxNotebook(pPanel, IDC_HR_TAB_HANDRANGE);
    m_pRangeTreePage = new CHandRangeTreePage(m_tabHandRange, *this);
    m_tabHandRange->AddPage(m_pRangeTreePage, astrTitles[0]);
    m_pHandStrengthPage = new CHandStrengthPage(m_tabHandRange, *this);
    m_tabHandRange->AddPage(m_pHandStrengthPage, astrTitles[1]);
    m_pGroupsPage = new CHandRangeGroupsPage(m_tabHandRange, *this);
    m_richInfo2 = m_pGroupsPage->GetStatisticsField();
    m_tabHandRange->AddPage(m_pGroupsPage, astrTitles[2]);
    pSizer->Add(m_tabHandRange, 1, wxEXPAND);

    m_tabSelection = new wxNotebook(pPanel, IDC_HR_TAB_SELECTION);
    m_pConditionsPage = new CHandRangeConditionsPage(m_tabSelection, *this, m_strBoard);
    m_tabSelection->AddPage(m_pConditionsPage, "Hand strength");
    m_pEquityPage = new CHandRangeEquityPage(m_tabSelection, *this);
    m_tabSelection->AddPage(m_pEquityPage, "Equity / Range %");
    m_pTextInputPage = new CHandRangeTextInputPage(m_tabSelection, *this);
    m_tabSelection->AddPage(m_pTextInputPage, "Text input");
    m_pAutoGroupingPage = new CHandRangeAutoGroupingPage(m_tabSelection, m_context);
    m_tabSelection->AddPage(m_pAutoGroupingPage, "automatic grouping");
    pSizer->Add(m_tabSelection, 0, wxEXPAND | wxTOP, 4);
    // The lower pages' controls keep their whole width: the panel widens for them where the screen has room
    // beside the matrix; where it has none, the pages stack what stands side by side.
    const auto selectionWidth = [this] {
        // A page shorter than its content shows a scroll bar beside it.
        return m_tabSelection->GetBestSize().x + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this);
    };
    if (selectionWidth() > std::max(nWidth, nBesideMatrix)) {
        m_pConditionsPage->StackGroups();
        m_pEquityPage->StackPlayability();
        m_tabSelection->InvalidateBestSize();
    }
    nWidth = std::max(nWidth, std::min(selectionWidth(), std::max(nWidth, nBesideMatrix)));
    // Texts wider than the panel take more lines.
    {
        int nPages = 0;
        for (size_t nPage = 0; nPage < m_tabSelection->GetPageCount(); ++nPage)
            nPages = std::max(nPages, m_tabSelection->GetPage(nPage)->GetBestSize().x);
        const int nChrome = std::max(0, m_tabSelection->GetBestSize().x - nPages);
        bool bWrapped = false;
        for (wxWindow* pPage :
             {static_cast<wxWindow*>(m_pRangeTreePage), static_cast<wxWindow*>(m_pHandStrengthPage),
              static_cast<wxWindow*>(m_pGroupsPage), static_cast<wxWindow*>(m_pConditionsPage),
              static_cast<wxWindow*>(m_pEquityPage), static_cast<wxWindow*>(m_pTextInputPage),
              static_cast<wxWindow*>(m_pAutoGroupingPage)}) {
            // A scrolled page keeps room for its scroll bar; the page's controls stand 4 pixels in.
            const int nScrollBar =
                dynamic_cast<CScrolledPage*>(pPage) ? wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this) : 0;
            bWrapped = WrapChildLabels(*pPage, nWidth - nChrome - nScrollBar - 2 * 4) || bWrapped;
        }
        if (bWrapped) {
            m_tabHandRange->InvalidateBestSize();
            m_tabSelection->InvalidateBestSize();
        }
    }

    auto* pGo = new wxBoxSizer(wxHORIZONTAL);
    m_comboMethod = new CChoiceCtl(pPanel, IDC_HR_METHOD);
    for (const char* pszMethod : {"Add (logical or)", "Combine (logical and)", "Overwrite", "Remove"})
        m_comboMethod->Append(pszMethod);
    SetAccessibleName(m_comboMethod, "Selection method"); // no label: the list would read its choice
    pGo->Add(m_comboMethod, 1, wxALIGN_CENTER_VERTICAL);
    auto* pGoButton = new wxButton(pPanel, IDC_HR_GO, "Go!");
    pGoButton->SetToolTip("Perform the selection");
    pGo->Add(pGoButton, 0, wxLEFT, 4);
    auto* pEvaluate = new wxButton(pPanel, IDC_HR_EVALUATE, "Evaluate");
    pEvaluate->SetToolTip(
        "Calculates the equity for the parent range and every subrange vs. given ranges with board "
        "and/or dead cards");
    pGo->Add(pEvaluate, 0, wxLEFT, 4);
    pSizer->Add(pGo, 0, wxEXPAND | wxTOP, 4);

    m_richInfo = new CRichEditCtrlWithBorder(pPanel, IDC_HR_RANGE_INFO, wxString(), wxDefaultPosition,
                                             wxSize(nWidth, 70), wxRE_MULTILINE | wxRE_READONLY);
    // The field takes the panel's width; where the panel scrolls, its bar takes some of it.
    m_richInfo->SetMinSize(wxSize(GetCharWidth() * 20, 70));
    pSizer->Add(m_richInfo, 0, wxEXPAND | wxTOP, 4);
    pPanel->SetSizer(pSizer);
    pPanel->SetMinSize(wxSize(nWidth, -1));
    // The scrolled pages ask for no height of their own: the lower tabs' whole height is the tab strip and
    // the tallest page's content. The window opens with it.
    int nContent = 0, nAsked = 0;
    for (size_t nPage = 0; nPage < m_tabSelection->GetPageCount(); ++nPage) {
        wxWindow* pPage = m_tabSelection->GetPage(nPage);
        nAsked = std::max(nAsked, pPage->GetBestSize().y);
        if (wxSizer* pPageSizer = pPage->GetSizer())
            nContent = std::max(nContent, pPageSizer->GetMinSize().y);
    }
    m_nSelectionTabStrip = std::max(0, m_tabSelection->GetBestSize().y - nAsked);
    m_nSelectionTabsHeight = m_nSelectionTabStrip + std::max(nAsked, nContent);
    m_tabSelection->SetMinSize(wxSize(-1, m_nSelectionTabsHeight));
    pPanel->SetMinSize(wxSize(nWidth, pSizer->CalcMin().y));
    return pPanel;
}

void CHandRangeDialog::FitSelectionTabs(wxWindow* pPanel)
{
    // On a short screen (or with large text) the lower tabs give up height first: the upper tabs' pages
    // keep the room they need and the lower pages scroll, down to a few lines of them.
    int nOthers = 0;
    for (wxSizerItem* pItem : pPanel->GetSizer()->GetChildren())
        if (pItem->GetWindow() != m_tabHandRange && pItem->GetWindow() != m_tabSelection && pItem->IsShown())
            nOthers += pItem->GetMinSizeWithBorder().y;
    nOthers += 4; // the lower tabs' gap
    const int nUpper = m_tabHandRange->GetBestSize().y;
    // The text input page does not scroll: it keeps its few lines whole.
    const int nFloor =
        std::min(m_nSelectionTabsHeight,
                 m_nSelectionTabStrip + std::max(4 * GetCharHeight(), m_pTextInputPage->GetBestSize().y));
    const int nHeight = std::clamp(pPanel->GetClientSize().y - nOthers - nUpper, nFloor,
                                   std::max(nFloor, m_nSelectionTabsHeight));
    if (m_tabSelection->GetMinSize().y != nHeight) {
        m_tabSelection->SetMinSize(wxSize(-1, nHeight));
        pPanel->FitInside();
    }
}

void CHandRangeDialog::HighlightHands(CHandRangeBase* pRange)
{
    m_pMatrix->HighlightHands(pRange);
}

CTreeCtrlEx* CHandRangeDialog::GetRangeTree() const
{
    return m_pRangeTreePage ? m_pRangeTreePage->GetTree() : nullptr;
}

void CHandRangeDialog::SetRangeName(const std::string& strName)
{
    m_model.m_strRangeName = strName;
    UpdateRangeInfo(); // the headers
}

void CHandRangeDialog::RangeReplaced()
{
    TakeSnapshot();
    m_pWeightBand->SyncPercentSlider();
}

wxWindow* CHandRangeDialog::GetOwnerToNotify()
{
    return m_bModeless && m_pNotifyWnd ? m_pNotifyWnd.get() : nullptr;
}

void CHandRangeDialog::SampleHighlighter()
{
    m_pPopups->SampleHighlighter();
}

void CHandRangeDialog::TakeSuitFilter()
{
    m_pPopups->TakeSuitFilter();
}

// ---- closing and the main window's calls ----

bool CHandRangeDialog::SendResult()
{
    m_strRange = m_model.GetResultRangeText(true);
    if (m_strRange == "Cancel") {
        m_strRange.clear();
        return false;
    }
    if (m_bModeless && m_pNotifyWnd) {
        // Once the owner has taken the text the range dialogs follow board and row changes again.
        const CScopedValue<bool> handingOver(s_bHandingOverRange, true);
        SendPrivateMessage(m_pNotifyWnd.get(), WM_SET_RANGE_TEXT, std::uintptr_t(m_nPlayer), 0,
                           ToWx(m_strRange));
    }
    return true;
}

void CHandRangeDialog::OnOKButton(wxCommandEvent&)
{
    const bool bModeless = m_bModeless;
    if (!m_bModeless) {
        m_strRange = m_model.GetResultRangeText(true);
        if (m_strRange == "Cancel") {
            m_strRange.clear();
            return;
        }
        EndDialog(IDOK);
        return;
    }
    if (!SendResult())
        return;
    if (bModeless)
        Destroy();
}

void CHandRangeDialog::OnApply(wxCommandEvent&)
{
    if (m_bModeless)
        SendResult();
}

void CHandRangeDialog::OnCancel(wxCommandEvent&)
{
    if (m_bModeless)
        Destroy();
    else
        EndDialog(IDCANCEL);
}

void CHandRangeDialog::Reload(wxWindow* pNotify, wxWindow* pActivate)
{
    m_pNotifyWnd = pNotify;
    m_pActivateWnd = pActivate;
    m_model.m_strKnownCards = m_strKnownCards;
    m_model.LoadRangeText(m_strRange);
    TakeSnapshot();
    m_pWeightBand->SyncPercentSlider();
    UpdateControls();
    UpdateRangeInfo();
    UpdateCaption();
    ShowOtherRanges();
    SetPlacementSection(m_context.Store(), std::string(kSection) + std::to_string(m_nPlayer), true);
    UpdateCardRemovalDisplay();
    RedrawMatrix();
}

void CHandRangeDialog::OtherRangesChanged()
{
    if (s_bHandingOverRange)
        return;
    ShowOtherRanges();
    UpdateControls();
}

void CHandRangeDialog::KnownCardsChanged()
{
    if (s_bHandingOverRange)
        return;
    wxString strBoardText, strDeadText;
    if (!m_context.MainWindow().GetKnownCards(strBoardText, strDeadText))
        return;
    const std::string strBoard = ToUtf8(strBoardText);
    const std::string strDead = ToUtf8(strDeadText);
    if (strBoard == m_strBoard && strDead == m_strDeadCards && m_strKnownCards == m_model.m_strKnownCards)
        return;
    m_strBoard = strBoard;
    m_strDeadCards = strDead;
    m_model.m_strKnownCards = m_strKnownCards;
    ShowOtherRanges();
    const std::string strText = m_model.GetResultRangeText(false);
    m_model.LoadRangeText(strText);
    m_pWeightBand->SyncPercentSlider();
    UpdateControls();
    UpdateRangeInfo();
    UpdateCaption();
    UpdateCardRemovalDisplay();
    RedrawMatrix();
}
