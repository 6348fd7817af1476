// The preflop range dialog of decision-tree actions: controls, matrix painting limited to the parent
// range, weight, the range tools, placement and closing.
#include "evranges/HandRangeDialogEVPreflop.h"

#include "common/AppSettings.h"
#include "common/Clipboard.h"
#include "common/Formatting.h"
#include "common/IniProfile.h"
#include "common/StringIds.h"
#include "common/ui/MessageBox.h"
#include "common/ui/WindowPlacer.h"
#include "controls/HtmlEscape.h"
#include "controls/OwnerDrawButton.h"
#include "controls/OwnerdrawedCombobox.h"
#include "controls/OwnerdrawedStatic.h"
#include "controls/PPToolTip.h"
#include "controls/TipItems.h"
#include "controls/TooltipSliderCtrl.h"
#include "controls/TreeCtrlEx.h"
#include "evranges/DialogAtPoint.h"
#include "evranges/EVRangeDialogIds.h"
#include "evranges/model/MatrixHints.h"
#include "evranges/model/ParentRange.h"
#include "evranges/model/PointPlacement.h"
#include "evranges/model/PreflopControlStates.h"
#include "evranges/model/PreflopLayout.h"
#include "evranges/model/RangeTextInput.h"
#include "evranges/model/WeightedRangeText.h"
#include "platform/ui/Accessible.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/RangeSlider.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/WxText.h"
#include "platform/ui/XPStyleButtonST.h"
#include "rangeeditor/model/EditModelText.h"
#include "rangetools/ColorThemeDialog.h"
#include "rangetools/SuitsDialogWindow.h"
#include "rangetools/model/ColorThemePoolGrouping.h"
#include "rangetools/model/GroupingTheme.h"
#include "sharedobjects/MainWindowLink.h"
#include "sharedobjects/WindowContext.h"
#include "sharedobjects/model/SharedObjects.h"
#include "platform/ui/Screens.h"
#include "platform/ui/ScrollBars.h"

#include <wx/checkbox.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>
#include <wx/utils.h>

#include <algorithm>
#include <set>

namespace {

// [HandrangeDialog] keys shared with the main range editor, and their defaults.
constexpr const char* kKeyHandRangeDialogEVPreflopShowCombos = "ShowCombos";        // 0
constexpr const char* kKeyHandRangeDialogEVPreflopShowHints = "ShowHandrangeHints"; // 0
constexpr const char* kKeyHandRangeDialogEVPreflopCurrentEquity = "CurrentEquity";  // 2
constexpr const char* kKeyHandRangeDialogEVPreflopUsePlayability =
    "UsePlayability";                            // written 0 at every opening
constexpr const char* kKeyMethod = "Method";     // 0, 0-3
constexpr const char* kKeyAbsolute = "Absolute"; // 1
// [EVHandrangePreflop]: the size, used only when the dialog opens at a point.
constexpr const char* kKeyHandRangeDialogEVPreflopWidth = "Width";
constexpr const char* kKeyHandRangeDialogEVPreflopHeight = "Height";

constexpr const char* kKeyCheckAppendix = "CheckAppendix"; // 1
// [EVHandrangePreflop] HandRangeTab: the page of the tabs, 0 or 1.
constexpr const char* kKeyHandRangeTab = "HandRangeTab";

// Cells are created 29 pixels wide at steps of 31. LayoutMatrix replaces both measures at the
// first layout; the step of 31 still sets the least size of the upper part.
constexpr int kCellSize = 29;
constexpr int kCellPitch = 31;
// Pixels the range tree keeps free right of its widest item.
constexpr int kTreeTextMargin = 4;
constexpr int kUpperGap = 8; // between the matrix, the weight column and the pane

// The styled runs as the ESC mark-up of the owner-drawn statics.
wxString ToMarkup(const StyledText& text)
{
    wxString strText;
    // An octal escape ends after three digits, so the E and F behind it stay letters of the
    // mark-up. Written as a hex escape, the E would be read as part of the number.
    for (const StyledRun& run : text)
        strText += run.m_bBold ? "\033E" + ToWx(run.m_strText) + "\033F" : ToWx(run.m_strText);
    return strText;
}

int ReadInt(CWindowContext& context, const char* pszSection, const char* pszKey, int nDefault)
{
    return context.Store().GetInt(pszSection, pszKey, nDefault);
}

void WriteInt(CWindowContext& context, const char* pszSection, const char* pszKey, int nValue)
{
    context.Store().WriteInt(pszSection, pszKey, nValue);
}

} // namespace

// The preview reaches the cells through a function, because the buttons do not exist before
// CreateControls. Here only settings are read; the window itself is made by the first DoModal.
CHandRangeDialogEVPreflop::CHandRangeDialogEVPreflop(wxWindow* pParent, CWindowContext& context)
    : m_context(context), m_pParentWindow(pParent), m_model(context.Settings()),
      m_preview([this](int nRow, int nColumn) { return GetCell(nRow, nColumn); })
{
    m_nShowCombos = ReadInt(m_context, kSection, kKeyHandRangeDialogEVPreflopShowCombos, 0);
    m_bShowHandrangeHints = ReadInt(m_context, kSection, kKeyHandRangeDialogEVPreflopShowHints, 0);
    m_nCurrentEquity = ReadInt(m_context, kSection, kKeyHandRangeDialogEVPreflopCurrentEquity, 2);
    m_model.m_range.ReadPercentagesWith([this] { return m_context.Shared().GetRankingChoice(); },
                                        m_context.Settings().m_strRandom);
}

CHandRangeDialogEVPreflop::~CHandRangeDialogEVPreflop()
{
    // Without a window there are no controls to read, and SaveOnClose would use a null m_pMethod.
    // Since saving hangs on the destructor and not on OK, the settings are kept after Cancel as
    // well.
    if (GetHandle())
        SaveOnClose();
}

int CHandRangeDialogEVPreflop::DoModal()
{
    // The window and its controls are built once; a further call on the same object only runs
    // InitPreflopDialog again. If the window can't be created, the caller sees the same answer as
    // after Cancel and m_strRange is untouched.
    if (!GetHandle()) {
        if (!Create(m_pParentWindow, kCaption, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, 269))
            return IDCANCEL;
        CreateControls();
    }
    InitPreflopDialog();
    return CBrantelDialogBase::DoModal();
}

void CHandRangeDialogEVPreflop::CreateControls()
{
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    // The names of the range and of the edited group above the matrix.
    auto* pTitles = new wxBoxSizer(wxHORIZONTAL);
    m_pTitle = new COwnerdrawedStatic(this, m_context.Drawing(), IDC_EVP_TITLE, wxString(), wxDefaultPosition,
                                      wxSize(-1, 20));
    m_pGroupTitle = new COwnerdrawedStatic(this, m_context.Drawing(), IDC_EVP_GROUP_TITLE, wxString(),
                                           wxDefaultPosition, wxSize(-1, 20));
    pTitles->Add(m_pTitle, 1, wxRIGHT, 8);
    pTitles->Add(m_pGroupTitle, 1);
    pTop->Add(pTitles, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);

    // The upper part is laid out by LayoutUpper: matrix, ranking slider, weight column, tabs.
    m_pUpper = new wxPanel(this, wxID_ANY);
    m_pUpper->SetBackgroundColour(GetBackgroundColour());
    m_pMatrix = new wxPanel(m_pUpper, wxID_ANY);
    m_pMatrix->SetBackgroundColour(GetBackgroundColour());
    for (int r = 0; r < kRankCount; ++r)
        for (int c = 0; c < kRankCount; ++c) {
            // Each cell gets pointers to the two ranges inside m_model, not copies. Ids run row by
            // row: row 2, column 5 is IDC_EVP_CELL_FIRST + 31, and OnToolTipDisplay divides by 13
            // to get back to row and column, so the numbering must stay the same in both places.
            auto* pCell = new COwnerDrawButton(m_context.Drawing(), r, c, &m_model.m_range,
                                               &m_model.m_rangeFull, nullptr);
            pCell->EnableKeyboard();
            pCell->Create(m_pMatrix, IDC_EVP_CELL_FIRST + 13 * r + c, wxPoint(c * kCellPitch, r * kCellPitch),
                          wxSize(kCellSize, kCellSize));
            // Mouse events do not travel up to the parent window as button clicks do, so the
            // handler is bound to every cell.
            for (const auto& type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_MOTION, wxEVT_LEFT_DCLICK})
                pCell->Bind(type, &CHandRangeDialogEVPreflop::OnCellMouse, this);
            m_apCells[size_t(13 * r + c)] = pCell;
        }
    // The panel itself gets motion only in the gaps between the cells. There, and when the pointer
    // leaves it, the preview is taken away.
    m_pMatrix->Bind(wxEVT_MOTION, &CHandRangeDialogEVPreflop::OnMatrixLeave, this);
    m_pMatrix->Bind(wxEVT_LEAVE_WINDOW, &CHandRangeDialogEVPreflop::OnMatrixLeave, this);

    // The weight: the slider runs top 100 to bottom 0.
    m_pWeightColumn = new wxPanel(m_pUpper, wxID_ANY);
    m_pWeightColumn->SetBackgroundColour(GetBackgroundColour());
    auto* pWeight = new wxBoxSizer(wxVERTICAL);
    pWeight->Add(new wxStaticText(m_pWeightColumn, wxID_ANY, "Weight"), 0,
                 wxALIGN_CENTER_HORIZONTAL | wxBOTTOM, 2);
    m_pWeightSlider = new CTooltipSliderCtrl(m_pWeightColumn, IDC_EVP_WEIGHT_SLIDER, 0, 0, 100,
                                             wxDefaultPosition, wxSize(-1, 100), wxSL_VERTICAL);
    m_pWeightSlider->SetTickFreq(10);
    pWeight->Add(m_pWeightSlider, 1, wxALIGN_CENTER_HORIZONTAL);
    m_pWeightEdit =
        new wxTextCtrl(m_pWeightColumn, IDC_EVP_WEIGHT_EDIT, "100", wxDefaultPosition, wxSize(56, -1));
    pWeight->Add(m_pWeightEdit, 0, wxALIGN_CENTER_HORIZONTAL | wxTOP, 4);
    m_pWeightSpin = new wxSpinButton(m_pWeightColumn, IDC_EVP_WEIGHT_SPIN, wxDefaultPosition, wxDefaultSize,
                                     wxSP_VERTICAL);
    // The spin button holds no weight, only a direction: OnWeightSpin reads the sign of its
    // position and puts it back to 0. The range must therefore reach to both sides of 0.
    m_pWeightSpin->SetRange(-1000, 1000);
    // The "Weight" label stands above the slider and names it; the field below gives the same weight as a
    // number.
    SetAccessibleName(m_pWeightEdit, "Weight in percent");
    SetAccessibleName(m_pWeightSpin, "Weight in percent");
    pWeight->Add(m_pWeightSpin, 0, wxALIGN_CENTER_HORIZONTAL | wxTOP, 2);
    m_pWeightColumn->SetSizer(pWeight);

    m_pTabs = new wxNotebook(m_pUpper, IDC_EVP_TABS);
    // The tab pictures: bitmap 4360 in pieces 16 pixels wide (red transparent); no pictures without it.
    int nImage = -1;
    if (const wxBitmap strip = LoadResourceBitmap(4360); strip.IsOk() && strip.GetWidth() >= 32) {
        wxImage image = strip.ConvertToImage();
        image.SetMaskColour(255, 0, 0);
        wxVector<wxBitmapBundle> images;
        for (int i = 0; i < 2; ++i)
            images.push_back(
                wxBitmapBundle(wxBitmap(image.GetSubImage(wxRect(16 * i, 0, 16, image.GetHeight())))));
        m_pTabs->SetImages(images);
        nImage = 0;
    }
    m_pTabs->AddPage(CreateTreePage(m_pTabs), "Predefined hand ranges", false, nImage);
    m_pTabs->AddPage(CreateTextPage(m_pTabs), "Text input", false, nImage < 0 ? -1 : 1);

    // The bottom strip: the ranking slice, then the range tools.
    auto* pStrip = new wxBoxSizer(wxHORIZONTAL);
    CreateRankingControls(m_pUpper, pStrip);
    pTop->Add(m_pUpper, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);
    pTop->Add(pStrip, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);
    auto* pTools = new wxBoxSizer(wxHORIZONTAL);
    // A toggle: it stays pressed while the suit pop-up is open.
    auto* pSuits = new wxToggleButton(this, IDC_EVP_SUITS, "&Suits");
    pSuits->SetToolTip(LoadResourceString(IDS_EV_SUITS_TIP));
    SetSuitsButtonPicture(false);
    pSuits->SetBitmapPosition(wxRIGHT);
    pTools->Add(pSuits, 0, wxRIGHT, 4);
    pTools->Add(new CXPStyleButtonST(this, IDC_EVP_CLEAR, "C&lear", 3169,
                                     LoadResourceString(IDS_EV_CLEAR_MATRIX_TIP)),
                0, wxRIGHT, 4);
    pTools->Add(new CXPStyleButtonST(this, IDC_EVP_INVERT, "&Invert range", 4291, "Inverts entire matrix"), 0,
                wxRIGHT, 4);
    pTools->Add(new CXPStyleButtonST(this, IDC_EVP_UNDO, "Undo", 4196, "Undo"), 0, wxRIGHT, 4);
    pTools->Add(new CXPStyleButtonST(this, IDC_EVP_REDO, "Redo", 4197, "Redo"), 0);
    pTop->Add(pTools, 0, wxLEFT | wxRIGHT | wxTOP, 8);

    m_pCount = new COwnerdrawedStatic(this, m_context.Drawing(), IDC_EVP_COUNT, wxString(), wxDefaultPosition,
                                      wxSize(-1, 22));
    pTop->Add(m_pCount, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);
    m_pRangeText = new wxTextCtrl(this, IDC_EVP_RANGE_TEXT, wxString(), wxDefaultPosition, wxSize(-1, 56),
                                  wxTE_MULTILINE | wxTE_READONLY | wxTE_RICH2);
    ShowScrollBarsBesidePage(m_pRangeText);
    pTop->Add(m_pRangeText, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);
    pTop->Add(CreateButtonRow(BUTTON_OK | BUTTON_CANCEL), 0, wxEXPAND | wxALL, 8);

    // The first layout has cells of 29 pixels; the window never gets smaller.
    const int nSliderHeight = m_pRankingSlider->GetSize().y;
    // The width is 13 * 31 = 403 for the matrix, 16 for the two gaps, then the weight column and
    // the least pane width; the height is 403 + 4 plus the ranking slider. The slider, the weight
    // column and the pages must exist before this point.
    m_pUpper->SetMinSize(
        wxSize(13 * kCellPitch + 2 * kUpperGap + m_pWeightColumn->GetBestSize().x + m_nMinPaneWidth,
               13 * kCellPitch + 4 + nSliderHeight));
    m_pUpper->Bind(wxEVT_SIZE, [this](wxSizeEvent&) { LayoutUpper(); });
    SetSizerAndFit(pTop);
    // The fitted size becomes the lower limit for the user's resizing; FitPaneToTree may raise it
    // later.
    SetMinSize(GetSize());
    LayoutUpper();

    // Every cell and the range tree are hint tools; the texts are built when a tip opens.
    m_pToolTip = std::make_unique<CPPToolTip>(m_context.Drawing());
    m_pToolTip->Create(this);
    m_pToolTip->SetInitialDelay(200);
    m_pToolTip->SetDisplayTime(90000);
    m_pToolTip->SetMaxTipWidth(800);
    // The tools are registered with an empty text and the cell's own id, from which
    // OnToolTipDisplay works out the row and column.
    for (COwnerDrawButton* pCell : m_apCells)
        m_pToolTip->AddTool(pCell, wxString(), pCell->GetId());
    m_pToolTip->AddTool(m_pTree, wxString(), IDC_EVP_TREE_HINT);
    FollowTreeItems(*m_pToolTip, *m_pTree);
    Bind(WM_TOOLTIP_DISPLAY, &CHandRangeDialogEVPreflop::OnToolTipDisplay, this);
    Bind(wxEVT_BUTTON, &CHandRangeDialogEVPreflop::OnClear, this, IDC_EVP_CLEAR);
    Bind(wxEVT_BUTTON, &CHandRangeDialogEVPreflop::OnInvert, this, IDC_EVP_INVERT);
    Bind(wxEVT_BUTTON, &CHandRangeDialogEVPreflop::OnUndo, this, IDC_EVP_UNDO);
    Bind(wxEVT_BUTTON, &CHandRangeDialogEVPreflop::OnRedo, this, IDC_EVP_REDO);
    Bind(wxEVT_TOGGLEBUTTON, &CHandRangeDialogEVPreflop::OnSuits, this, IDC_EVP_SUITS);
    // The weight controls are bound directly, so the handlers get only their events and not those
    // of other sliders or fields in the dialog.
    m_pWeightSlider->Bind(wxEVT_SLIDER, &CHandRangeDialogEVPreflop::OnWeightSlider, this);
    m_pWeightSpin->Bind(wxEVT_SPIN, &CHandRangeDialogEVPreflop::OnWeightSpin, this);
    m_pWeightEdit->Bind(wxEVT_TEXT, &CHandRangeDialogEVPreflop::OnChangeWeight, this);
    Bind(wxEVT_BUTTON, &CHandRangeDialogEVPreflop::OnPerformSelection, this, IDC_EVP_GO);
    Bind(wxEVT_BUTTON, &CHandRangeDialogEVPreflop::OnClearText, this, IDC_EVP_CLEAR_TEXT);
    m_pText->Bind(wxEVT_TEXT, &CHandRangeDialogEVPreflop::OnTextInputChanged, this);
    m_textMenu.Attach(this, m_pText, true, m_context);
    m_pRangeText->Bind(wxEVT_CONTEXT_MENU, &CHandRangeDialogEVPreflop::OnRangeTextMenu, this);
    Bind(wxEVT_MENU, &CHandRangeDialogEVPreflop::OnCopyRange, this, IDM_EVP_COPY_BRACKETS);
    Bind(wxEVT_MENU, &CHandRangeDialogEVPreflop::OnCopyRange, this, IDM_EVP_COPY_RANGE);
    Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &CHandRangeDialogEVPreflop::OnTabChanged, this, IDC_EVP_TABS);
    Bind(WM_TREE_SELECTION_CHANGED, &CHandRangeDialogEVPreflop::OnTreeSelectionChanged, this);
    Bind(wxEVT_CHECKBOX, &CHandRangeDialogEVPreflop::OnShowPercentagesInTree, this, IDC_EVP_SHOW_PERCENTAGES);
    Bind(WM_SUITS_POPUP_CLOSED, &CHandRangeDialogEVPreflop::OnSuitsPopupClosed, this);
    Bind(WM_COLOR_THEME_CHANGED, &CHandRangeDialogEVPreflop::OnColorThemeChanged, this);
    Bind(WM_GROUP_COLORS_CHANGED, &CHandRangeDialogEVPreflop::OnGroupColorsChanged, this);
    Bind(wxEVT_CHAR_HOOK, &CHandRangeDialogEVPreflop::OnCharHook, this);
    for (wxTextCtrl* pEdit : {m_pText, m_pWeightEdit, m_pPFR, m_pVPIP})
        pEdit->Bind(wxEVT_CHAR, &CHandRangeDialogEVPreflop::OnRankLetter, this);
    // Skip leaves the event to the default handling as well; the suit pop-up is then placed anew
    // so that it follows the dialog.
    Bind(wxEVT_MOVE, [this](wxMoveEvent& event) {
        event.Skip();
        PlaceSuitsPopup();
    });
    Bind(wxEVT_ICONIZE, [this](wxIconizeEvent& event) {
        event.Skip();
        // The pop-up is there only while the suits button is pressed. It is hidden with the
        // minimised dialog and shown and placed again on its return.
        if (m_pSuitsPopup) {
            m_pSuitsPopup->Show(!event.IsIconized());
            PlaceSuitsPopup();
        }
    });
}

// ComputePreflopLayout does the arithmetic from the client size and the least widths; this method
// only carries the result over to the windows. It runs at every resize and whenever the least pane
// width changes, and it needs the slider, the weight column and the tabs to exist.
void CHandRangeDialogEVPreflop::LayoutUpper()
{
    const wxSize size = m_pUpper->GetClientSize();
    const PreflopLayout layout = ComputePreflopLayout(size.x, size.y, m_pRankingSlider->GetSize().y,
                                                      m_pWeightColumn->GetBestSize().x, m_nMinPaneWidth);
    LayoutMatrix(layout.nPitch);
    auto place = [](wxWindow* pWindow, const PreflopLayoutRect& rc) {
        pWindow->SetSize(rc.x, rc.y, rc.nWidth, rc.nHeight);
    };
    place(m_pRankingSlider, layout.rcRankingSlider);
    place(m_pWeightColumn, layout.rcWeightColumn);
    m_pWeightColumn->Layout();
    place(m_pTabs, layout.rcPane);
    PlaceSuitsPopup();
}

// A cell is one pixel smaller than the pitch, which leaves the gap. With a pitch of 40 the matrix
// is 520 pixels square, and the cell in row 2, column 5 stands at x 200, y 80 and is 39 pixels
// wide.
void CHandRangeDialogEVPreflop::LayoutMatrix(int nPitch)
{
    m_pMatrix->SetSize(0, 0, 13 * nPitch, 13 * nPitch);
    for (int r = 0; r < kRankCount; ++r)
        for (int c = 0; c < kRankCount; ++c)
            GetCell(r, c)->SetSize(c * nPitch, r * nPitch, nPitch - 1, nPitch - 1);
}

// Brings the dialog to the state for m_strRange, m_strParentRange and m_nPlayer, which the caller
// sets before DoModal. The order matters: theme colours first, then the range, cut to the parent,
// then the first snapshot, and only then the controls that show the result.
void CHandRangeDialogEVPreflop::InitPreflopDialog()
{
    m_bInitialising = true;
    SetTitle(ToWx(PositionCaption(kCaption, m_nPlayer)));
    // The playability switch is not offered here; opening turns it off in the shared section.
    WriteInt(m_context, kSection, kKeyHandRangeDialogEVPreflopUsePlayability, 0);
    // The model has no window of its own, so its questions to the user go through this function,
    // which puts the message box over the dialog.
    m_model.m_fnAnswer = [this](const std::string& strText, int nButtons) {
        return ShowMessageBoxText(this, ToWx(strText), static_cast<MessageBoxType>(nButtons));
    };
    m_model.m_nCurrentEquity = m_nCurrentEquity;
    m_bAbsoluteWeights = ReadInt(m_context, kSection, kKeyAbsolute, 1);
    m_bCheckAppendix = ReadInt(m_context, kSection, kKeyCheckAppendix, 1);
    static_cast<wxCheckBox*>(FindWindow(IDC_EVP_SHOW_PERCENTAGES))->SetValue(m_bCheckAppendix != 0);
    StoreRangeTree(); // the range tree of the main window
    SetRangeName(std::string());
    // The group colours and names of the grouping theme, before the range brings its own.
    const CSharedObjects& app = m_context.Shared();
    if (const auto* pEntry = app.m_pColorThemePoolGrouping
                                 ? app.m_pColorThemePoolGrouping->GetEntry(app.m_nColorThemeGrouping)
                                 : nullptr) {
        CMessageEvent event(WM_GROUP_COLORS_CHANGED);
        event.m_payload = GroupingThemeOf(*pEntry);
        SendPrivateMessage(this, event);
    }
    m_model.LoadRangeText(m_strRange);
    ClipEntireRange();
    // The first snapshot is taken after the clipping, so undoing everything returns to a range
    // inside the parent. The stack size noted below lets OnPerformSelection tell whether anything
    // has changed since.
    m_model.TakeSnapshot();
    m_bRandomNotChosen = m_strRange == app.m_strRandom;
    m_nUndoAtOpen = m_model.m_undoStack.GetSize();
    // The parent shows as the cells that are not hidden (the cell's highlight would cover the selection).
    m_abOutsideParent = GetClassesOutsideParent(m_strParentRange);
    SendPrivateMessage(this, WM_COLOR_THEME_CHANGED, std::uintptr_t(m_context.Settings().m_nColorTheme));
    for (COwnerDrawButton* pCell : m_apCells)
        pCell->SetDisplayOptions(false, m_nShowCombos);
    SetWeight(100.0);
    FillRankingCombo();
    FitRankingStrip();
    SyncRankingSlider();
    // A stored page number outside the two pages is pulled to the nearest one: 5 opens page 1 and
    // -3 opens page 0.
    SelectRangeTab(std::clamp(ReadInt(m_context, kOwnSection, kKeyHandRangeTab, 0), 0, 1));
    if (const wxTreeItemId root = m_pTree->FindUserdefinedRoot(); root.IsOk())
        m_pTree->SelectItem(root);
    // The least size the tree asks for comes first: a size given back is kept where it is at least that.
    FitPaneToTree();
    PlaceDialogAtPoint(this, m_context.Store(), m_nPosX, m_nPosY, kOwnSection);
    // The start-up flag is cleared before the last refresh, so these calls run under the same
    // conditions as after a change by the user.
    m_bInitialising = false;
    SetGroupsMode(m_model.m_bGroupMode);
    AfterRangeChange();
    m_pRankingSlider->SetFocus();
}

void CHandRangeDialogEVPreflop::FitPaneToTree()
{
    // The pane's least width, and the window's with it, grows until the tree shows its visible items whole.
    // Before the window is first shown the tree still has the width of the window's first layout, so what
    // it lacks is added to the least size, and the window is made only as wide as that: added to the
    // window's size, it would grow a size given back by the same amount at every opening.
    int nOver = 0;
    const int nTreeWidth = m_pTree->GetClientSize().x;
    for (wxTreeItemId item = m_pTree->GetFirstVisibleItem(); item.IsOk();
         item = m_pTree->GetNextVisible(item)) {
        wxRect rc;
        // GetRight is the last pixel inside the text, hence the + 1. Text ending at pixel 249 in a
        // tree 200 wide lacks 249 + 1 + 4 - 200 = 54 pixels. The widest visible item decides.
        if (m_pTree->GetBoundingRect(item, rc, true))
            nOver = std::max(nOver, rc.GetRight() + 1 + kTreeTextMargin - nTreeWidth);
    }
    // Besides saving work, this return makes sure that nOver is positive, which the clamp below
    // needs for its upper bound.
    if (nOver <= 0)
        return;
    // Where the screen has no room for the whole widening, the matrix gives up the rest.
    const int nRoom = GetWorkAreaOf(this).width - OuterWindowSize(this).x;
    // With 54 pixels lacking and room for 30, the window's least width grows by 30, while the pane
    // still asks for all 54; the other 24 come out of the matrix. A window already wider than the
    // work area gives a negative room, which counts as 0.
    const int nGrow = std::clamp(nRoom, 0, nOver);
    m_nMinPaneWidth += nOver;
    m_pUpper->SetMinSize(m_pUpper->GetMinSize() + wxSize(nGrow, 0));
    const wxSize minClient = GetMinClientSize() + wxSize(nGrow, 0);
    SetMinClientSize(minClient);
    // Only a window below the new least width is widened; a larger one keeps its size.
    if (GetClientSize().x < minClient.x)
        SetClientSize(minClient.x, GetClientSize().y);
    LayoutUpper();
}
void CHandRangeDialogEVPreflop::OnOK(wxCommandEvent&)
{
    // The edited group with the weights of its ancestors multiplied in: what the action holds.
    const int g = m_model.GetEditedGroup();
    // In groups mode ClipEntireRange does nothing, so this is where a group's range is cut to the
    // parent. If the edited group is not a valid index, m_strRange keeps the value it was opened
    // with. After Cancel it is not written at all.
    if (g >= 0 && g < m_model.m_range.GetGroupArraySize())
        m_strRange = ClipToParentRange(m_model.m_range.GetEffectiveText(g, 0, m_model.Decimals()),
                                       m_strParentRange, m_model.Decimals());
    EndDialog(IDOK);
}
void CHandRangeDialogEVPreflop::SaveOnClose()
{
    // The pop-up and the model's filter pointer are dropped together, so neither is left set once
    // the dialog has closed.
    if (m_pSuitsPopup)
        m_pSuitsPopup->Destroy();
    m_pSuitsPopup = nullptr;
    m_model.m_pSuitFilter = nullptr;
    WriteInt(m_context, kSection, kKeyHandRangeDialogEVPreflopShowCombos, m_nShowCombos);
    WriteInt(m_context, kSection, kKeyHandRangeDialogEVPreflopShowHints, m_bShowHandrangeHints);
    WriteInt(m_context, kSection, kKeyHandRangeDialogEVPreflopCurrentEquity, m_nCurrentEquity);
    // The method is read from the control itself, which is why the destructor calls this only
    // while the window exists.
    WriteInt(m_context, kSection, kKeyMethod, m_pMethod->GetSelection());
    const wxSize size = GetClientSize(); // the measure PlaceDialogAtPoint takes back
    WriteInt(m_context, kOwnSection, kKeyHandRangeDialogEVPreflopWidth, size.x);
    WriteInt(m_context, kOwnSection, kKeyHandRangeDialogEVPreflopHeight, size.y);
    // The main window keeps the tree for the next range window.
    CopyRangeTree(m_pTree, m_context.MainWindow().GetRangeTree());
}
// ---- range ----

void CHandRangeDialogEVPreflop::ClipEntireRange()
{
    // Groups are left alone here; OnOK cuts the edited one. Outside groups mode, group 0 is the
    // entire range.
    if (m_model.m_bGroupMode)
        return;
    const std::string strText = m_model.m_range.GetGroupRange(0).GetText(0, m_model.Decimals());
    const std::string strClipped = ClipToParentRange(strText, m_strParentRange, m_model.Decimals());
    // The range is set again only if the clipping took something away. With the parent "TT+" a
    // selection of "AA,99" becomes "AA", while "AA,KK" stays as it is.
    if (strClipped != strText)
        m_model.SetEntireRangeText(strClipped);
}

// The common last step after a change of the range: cells, status line, range text, then the
// control states. The handlers call it once the model is final, and during a drag it waits for the
// mouse button to be released, as it rebuilds all the text.
void CHandRangeDialogEVPreflop::AfterRangeChange()
{
    ShowCellStates();
    RedrawMatrix();
    // GetStatusLine fills in the number of combos along with the text, and the Clear button
    // further down depends on it, so the call must come first.
    double dCombos = 0.0;
    m_pCount->SetLabel(ToMarkup(m_model.GetStatusLine(&dCombos)));
    // The edited group's effective weights, prefixes in bold.
    const std::string strShown = ReplaceAll(m_model.GetRangeInfoText(), ", ", ",");
    // The text is built anew run by run, because the default style applies only to what is
    // appended after it. ChangeValue empties the field without raising a change event.
    m_pRangeText->ChangeValue(wxString());
    for (const StyledRun& run : WeightedRangeRuns(strShown)) {
        wxTextAttr attr;
        attr.SetFontWeight(run.m_bBold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
        m_pRangeText->SetDefaultStyle(attr);
        m_pRangeText->AppendText(ToWx(run.m_strText));
    }
    // The style goes back to normal so that bold does not carry over into later text, and the view
    // returns to the start, since appending scrolls to the end.
    m_pRangeText->SetDefaultStyle(wxTextAttr());
    m_pRangeText->ShowPosition(0);
    FindWindow(IDC_EVP_CLEAR)->Enable(dCombos > 0.0);
    UpdateControls();
}

// Gathers the facts the controls depend on, lets ComputePreflopControlStates decide, and applies
// the answer. A new rule belongs in that function; a new fact needs a field in the input as well.
// A negative nShown or nEnabled leaves that property of the control alone.
void CHandRangeDialogEVPreflop::UpdateControls()
{
    PreflopControlInput in;
    in.bEditedGroupHasText = !m_model.m_range.GetGroupText(m_model.GetEditedGroup()).empty();
    in.bEntireRangeHasText = !m_model.m_range.GetGroupText(0).empty();
    in.nTab = m_pTabs->GetSelection();
    // With nothing selected, or an item without range data, the kind is -1.
    const RangeTreeItemData* pData = m_pTree->GetRangeData(m_pTree->GetSelection());
    in.nTreeKind = pData ? pData->m_nKind : -1;
    in.bCanUndo = !m_model.m_undoStack.IsEmpty();
    in.bCanRedo = !m_model.m_redoStack.IsEmpty();
    CHandRangeBase check;
    const std::string strInput = ToUtf8(m_pText->GetValue());
    // An empty field counts as invalid whatever the parser would say about it.
    in.bValidTextInput =
        !strInput.empty() && check.IsValidText(strInput, m_context.Shared().GetRankingChoice());
    std::set<wxWindow*> relayout;
    for (const auto& [nId, state] : ComputePreflopControlStates(in)) {
        wxWindow* pControl = FindWindow(nId);
        // Ids without a window are passed over, and so are the matrix cells, whose visibility
        // marks the parent range.
        if (!pControl || (nId >= IDC_EVP_CELL_FIRST && nId < IDC_EVP_CELL_FIRST + kClassCount))
            continue;
        // Show returns true only when the visibility really changed. Only the parents of such
        // controls are laid out again, and the set makes it once for each parent however many of
        // its controls changed.
        if (state.nShown >= 0 && pControl->Show(state.nShown != 0))
            relayout.insert(pControl->GetParent());
        if (state.nEnabled >= 0)
            pControl->Enable(state.nEnabled != 0);
    }
    for (wxWindow* pParent : relayout)
        pParent->Layout();
    UpdateGroupTitle();
}
void CHandRangeDialogEVPreflop::RedrawMatrix()
{
    for (COwnerDrawButton* pCell : m_apCells)
        pCell->Refresh();
}

void CHandRangeDialogEVPreflop::OnClear(wxCommandEvent&)
{
    m_model.Clear();
    // Clearing also leaves groups mode and takes away the range's name, as neither fits an empty
    // matrix.
    SetGroupsMode(false);
    SetRangeName(std::string());
    SyncRankingSlider();
    AfterRangeChange();
}
void CHandRangeDialogEVPreflop::OnInvert(wxCommandEvent&)
{
    // The inversion is cut back to the parent before it becomes the undo step.
    m_model.Invert();
    m_model.m_undoStack.Pop();
    ClipEntireRange();
    m_model.TakeSnapshot();
    SetGroupsMode(m_model.m_bGroupMode);
    SyncRankingSlider();
    AfterRangeChange();
}
void CHandRangeDialogEVPreflop::OnUndo(wxCommandEvent&)
{
    // The modifier keys count here as when a range is loaded: a plain snapshot restored with Shift or Ctrl
    // is added to the range, with both removed from it.
    const bool bShift = wxGetKeyState(WXK_SHIFT);
    const bool bCtrl = wxGetKeyState(WXK_CONTROL);
    if ((bShift || bCtrl) && !m_model.m_undoStack.IsEmpty()) {
        // The top of the undo stack is the state now on show. It moves to the redo stack, and the
        // new top is the snapshot to be loaded with the modifiers. As it is combined with the
        // present range, the result is clipped again.
        m_model.m_redoStack.Push(m_model.m_undoStack.Pop());
        m_model.LoadRangeText(m_model.m_undoStack.GetTop().m_strRange, bShift, bCtrl);
        ClipEntireRange();
    } else
        m_model.Undo();
    // A snapshot may come from the other mode, so the controls for groups are set from the model
    // after every undo, and after every redo in the same way.
    SetGroupsMode(m_model.m_bGroupMode);
    SyncRankingSlider();
    AfterRangeChange();
}
void CHandRangeDialogEVPreflop::OnRedo(wxCommandEvent&)
{
    m_model.Redo();
    SetGroupsMode(m_model.m_bGroupMode);
    SyncRankingSlider();
    AfterRangeChange();
}
// ---- matrix mouse ----

void CHandRangeDialogEVPreflop::OnCellMouse(wxMouseEvent& event)
{
    auto* pCell = dynamic_cast<wxWindow*>(event.GetEventObject());
    // While a pressed cell holds the capture, it gets the events even when the pointer is over
    // other cells. Screen coordinates let the hit test find the cell really under the pointer.
    const wxPoint ptScreen = pCell ? pCell->ClientToScreen(event.GetPosition()) : wxGetMousePosition();
    const bool bShift = event.ShiftDown();
    const bool bCtrl = event.ControlDown();
    // The release is handled before the hit test, so a stroke also ends when the button comes up
    // outside the matrix. Only here are the status line, the text and the slider brought up to
    // date, and only if EndPaint returns true.
    if (event.LeftUp()) {
        if (pCell && pCell->HasCapture())
            pCell->ReleaseMouse();
        if (m_model.EndPaint()) {
            SyncRankingSlider();
            AfterRangeChange();
        }
        return;
    }
    int r = -1;
    int c = -1;
    if (!m_preview.HitTest(ptScreen, r, c)) {
        event.Skip();
        return;
    }
    if (event.Moving() || event.Dragging())
        UpdateCellCursor(GetCell(r, c), r, c, bCtrl);
    // Small movements within one cell don't build the preview again; it changes only with the
    // cell.
    if ((event.Moving() || event.Dragging()) && (r != m_nLastHoverRow || c != m_nLastHoverColumn)) {
        // Classes outside the parent are never previewed.
        std::vector<int> anClasses = CHandRangeEditModel::GetPreviewClasses(r, c, bShift, bCtrl);
        std::erase_if(anClasses, [this](int nClass) { return m_abOutsideParent[size_t(nClass)]; });
        m_preview.Show(anClasses);
        m_nLastHoverRow = r;
        m_nLastHoverColumn = c;
    }
    const bool bPress = event.LeftDown() || event.LeftDClick();
    // Dragging paints only after a press that the model has taken as the start of a stroke. Moving
    // in with the button held down from elsewhere changes nothing.
    if (bPress || (event.Dragging() && m_model.IsDragging())) {
        // The capture keeps the moves and the release coming to this cell until the stroke ends.
        // The test avoids taking it twice, which a single release would not undo.
        if (bPress && pCell && !pCell->HasCapture())
            pCell->CaptureMouse();
        // The suit filter is taken at the press and not during the drag, so the whole stroke uses
        // the same one.
        if (bPress)
            TakeSuitFilter();
        // An empty result means that no class changed, and the clipping and redrawing are spared.
        // During a stroke the cells alone are redrawn.
        if (!m_model.PaintCell(r, c, bShift, bCtrl, bPress).empty()) {
            // Nothing outside the parent range stays selected.
            ClipEntireRange();
            RedrawMatrix();
        }
        return;
    }
    event.Skip();
}

void CHandRangeDialogEVPreflop::OnMatrixLeave(wxMouseEvent& event)
{
    event.Skip();
    m_preview.Clear();
    // Forgetting the last cell makes the preview appear again when the pointer comes back to that
    // same cell.
    m_nLastHoverRow = m_nLastHoverColumn = -1;
}

// ---- weight ----

void CHandRangeDialogEVPreflop::SetWeight(double dWeight)
{
    // The slider, the spin button and the field all set the weight through here, so the model and
    // the controls stay in step. The range itself is not changed. The flag keeps OnChangeWeight
    // from taking these writes for typing.
    m_model.m_dWeight = dWeight;
    m_bWritingWeight = true;
    m_pWeightSlider->SetValue(m_weight.SliderPosition(dWeight));
    m_pWeightSlider->m_dValue = dWeight;
    m_pWeightEdit->ChangeValue(ToWx(CWeightControl::EditText(dWeight)));
    m_bWritingWeight = false;
}

void CHandRangeDialogEVPreflop::OnWeightSlider(wxCommandEvent&)
{
    SetWeight(m_weight.WeightFromSlider(m_pWeightSlider->GetValue()));
}

void CHandRangeDialogEVPreflop::OnWeightSpin(wxSpinEvent& event)
{
    // Any position that is not above 0 counts as a step down. The button then goes back to 0,
    // ready to give a direction again.
    const int nDelta = event.GetPosition() > 0 ? 1 : -1;
    m_pWeightSpin->SetValue(0);
    SetWeight(m_weight.SpinStep(m_pWeightSlider->GetValue(), nDelta));
    // The weight is read back from the slider after the step, so the model, the slider and the
    // field all end on a weight that the slider can show.
    SetWeight(m_weight.WeightFromSlider(m_pWeightSlider->GetValue()));
}

void CHandRangeDialogEVPreflop::OnChangeWeight(wxCommandEvent&)
{
    if (m_bWritingWeight)
        return;
    SetWeight(CWeightControl::ParseTypedWeight(ToUtf8(m_pWeightEdit->GetValue())));
    // SetWeight writes the field again while the user is typing in it, which would leave the caret
    // at the start; it is put back behind the text.
    m_pWeightEdit->SetInsertionPointEnd();
}

// ---- clipboard ----

void CHandRangeDialogEVPreflop::OnRangeTextMenu(wxContextMenuEvent&)
{
    const std::string strText = m_model.GetRangeInfoText();
    wxMenu menu;
    // Copy needs any text at all; the bracket form needs a colon, the mark of a weight, since
    // without one there is nothing to put in brackets.
    menu.Append(IDM_EVP_COPY_RANGE, "&Copy")->Enable(!strText.empty());
    menu.Append(IDM_EVP_COPY_BRACKETS, "Copy with &weights in square brackets")
        ->Enable(strText.find(':') != std::string::npos);
    PopupMenu(&menu);
}

void CHandRangeDialogEVPreflop::OnCopyRange(wxCommandEvent& event)
{
    // Both menu commands come here and differ only in the id. The text is taken from the model,
    // because the field shows it with the blanks after the commas removed.
    const std::string strText = m_model.GetRangeInfoText();
    SetClipboardText(event.GetId() == IDM_EVP_COPY_BRACKETS
                         ? WeightedHandsToBracketText(strText, m_context.Settings().m_nDecimalsPercentages)
                         : strText);
}

// ---- hints ----

void CHandRangeDialogEVPreflop::OnToolTipDisplay(CPPToolTipDisplayEvent& event)
{
    // The text is emptied first, so every early return below leaves the hint without text.
    event.m_strText.clear();
    wxWindow* pFocus = wxWindow::FindFocus();
    const bool bFocusHere = pFocus && (pFocus == this || pFocus->GetParent() == this || IsDescendant(pFocus));
    if (!bFocusHere || !m_bShowHandrangeHints)
        return;
    if (event.m_pToolWindow == m_pTree) {
        // The note of a user range, shown as written.
        const RangeTreeItemData* pData = m_pTree->GetRangeData(m_pTree->HitTest(event.m_ptMouse));
        if (pData && pData->m_nKind == RangeTreeItemData::kUserRange)
            event.m_strText = EscapeHtmlText(pData->m_strComment);
        return;
    }
    // Undoes the numbering of CreateControls: id offset 31 is row 2, column 5. Offsets outside the
    // matrix belong to other tools.
    const int nCell = event.m_nToolId - IDC_EVP_CELL_FIRST;
    if (nCell < 0 || nCell >= kClassCount)
        return;
    const int nRow = nCell / 13;
    const int nColumn = nCell % 13;
    MatrixHintOptions options;
    options.nDecimals = m_context.Settings().m_nDecimals;
    options.nDecimalsPercentages = m_context.Settings().m_nDecimalsPercentages;
    options.crClassColor = GetCell(nRow, nColumn)->GetBaseColor();
    event.m_strText = ToWx(BuildMatrixHint(m_model.m_range, m_model.m_bGroupMode, nRow, nColumn, options));
}

// ---- text input ----

void CHandRangeDialogEVPreflop::OnTextInputChanged(wxCommandEvent&)
{
    const std::string strNow = ToUtf8(m_pText->GetValue());
    // Pasted tables (CSV too), frequencies and brackets become range syntax at once.
    if (const auto rewritten = RewriteChangedRangeText(strNow, m_strPreviousText, GetClipboardText(), true,
                                                       FormatOptionsOf(m_context.Settings()),
                                                       m_context.Shared().GetRankingChoice())) {
        // ChangeValue raises no new change event, so the handler does not run again for its own
        // rewriting.
        m_pText->ChangeValue(ToWx(*rewritten));
        m_pText->SetInsertionPointEnd();
    }
    m_strPreviousText = strNow;
    UpdateControls();
}
void CHandRangeDialogEVPreflop::OnPerformSelection(wxCommandEvent&)
{
    int nMethod = m_pMethod->GetSelection();
    // The action's "random" is where every new action starts, not a choice: a range typed before any
    // other change takes its place instead of being added to all hands.
    if (nMethod == 0 && m_bRandomNotChosen && !m_model.m_bGroupMode &&
        m_model.m_undoStack.GetSize() == m_nUndoAtOpen)
        nMethod = 2;
    // The exception holds for the first entry only, whichever method was used for it.
    m_bRandomNotChosen = false;
    m_model.SelectByRangeText(ToUtf8(m_pText->GetValue()), nMethod, m_bAbsoluteWeights != 0,
                              m_context.Shared().GetRankingChoice());
    // Clipping before the snapshot keeps hands outside the parent out of the undo steps.
    ClipEntireRange();
    m_model.TakeSnapshot();
    SetGroupsMode(m_model.m_bGroupMode);
    AfterRangeChange();
    // A typed range that is a slice of the ranking shows its ends in the PFR and VPIP fields.
    SyncRankingSlider();
}
void CHandRangeDialogEVPreflop::OnClearText(wxCommandEvent&)
{
    // SetValue raises a change event, so OnTextInputChanged runs and the controls follow the empty
    // field; ChangeValue would leave them as they were.
    m_pText->SetValue(wxString());
}
