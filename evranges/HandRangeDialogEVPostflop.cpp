// The postflop condition dialog: construction, controls and layout, settings, placement, OK and closing.
#include "evranges/HandRangeDialogEVPostflop.h"

#include "common/AppSettings.h"
#include "common/IniProfile.h"
#include "common/StringIds.h"
#include "controls/OwnerdrawedCombobox.h"
#include "controls/OwnerdrawedListBox.h"
#include "controls/PPToolTip.h"
#include "controls/TipItems.h"
#include "controls/TooltipSliderCtrl.h"
#include "controls/TreeCtrlExEV.h"
#include "ev/model/EVTreePercentages.h"
#include "evranges/DialogAtPoint.h"
#include "evranges/EVRangeDialogIds.h"
#include "evranges/model/PointPlacement.h"
#include "platform/ui/Accessible.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/EnTabCtrl.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/WxText.h"
#include "platform/ui/XPStyleButtonST.h"
#include "rangetools/ControlArranger.h"
#include "sharedobjects/WindowContext.h"
#include "sharedobjects/model/SharedObjects.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/spinbutt.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace {

// [EVHandrangePostflop] keys and defaults.
constexpr const char* kKeyShowCombos = "ShowCombos";                 // 0
constexpr const char* kKeyShowHints = "ShowHandrangeHints";          // 0
constexpr const char* kKeyCurrentEquity = "CurrentEquity";           // 2, written back unchanged
constexpr const char* kKeySelectionTab = "SelectionTab";             // 0, 0-1
constexpr const char* kKeyGroupingColorTheme = "GroupingColorTheme"; // 1
constexpr const char* kKeyCurrentPlayability = "CurrentPlayability"; // 0
constexpr const char* kKeyUsePlayability = "UsePlayability";         // written 0 at every opening
// PlaceDialogAtPoint reads these two keys by the same literal names, so a rename here has to be
// made there too.
constexpr const char* kKeyWidth = "Width";                           // 0: the dialog's own size
constexpr const char* kKeyHeight = "Height";
// The application's long-names switch lives in [EV], where the EV view reads it.
constexpr const char* kSectionEV = "EV";
constexpr const char* kKeyLongNames = "EVPostflopLongNames";

constexpr int kMargin = 8;
constexpr int kGap = 6;
constexpr int kLeftWidth = 520;
constexpr int kMiddleWidth = 64;

// The middle column's width: 64 pixels, or what its widest button ("\u25C0 AND") needs in this platform's
// font.
int MiddleWidth(wxWindow* pParent)
{
    // The probe is a local child window: it leaves the parent again when the function returns and
    // never shows up in the layout or the tab order.
    wxButton probe(pParent, wxID_ANY, wxString::FromUTF8("\u25C0 AND"));
    probe.Hide();
    return std::max(kMiddleWidth, probe.GetBestSize().x);
}
constexpr int kRightWidth = 350;

// What each hand-strength picker chooses, as a screen reader names it (CHandStrengthPickers order).
const char* const s_apszPickerNames[CHandStrengthPickers::kPickers] = {
    "Made hand",
    "Made hand comparison",
    "Made hand detail",
    "Made hand detail comparison",
    "Made hand second detail",
    "Made hand second detail comparison",
    "Flush draw",
    "Flush draw comparison",
    "Flush draw nuts",
    "Flush draw nuts comparison",
    "Flush draw hole cards",
    "Straight draw",
    "Straight draw comparison",
    "Straight draw detail",
    "Straight draw detail comparison",
    "Straight draw hole cards",
};

// A picker row takes 206 + 6 + 118 = 330 pixels; with the margin of 8 on its left it leaves 12 of
// the right pane's 350.
constexpr int kWideCombo = 206;
constexpr int kNarrowCombo = 118;
constexpr int kListGroupHeight = 220;

// A button with its picture; without the picture it shows the fallback caption.
CXPStyleButtonST* MakeButton(wxWindow* pParent, int nId, const wxString& strCaption, int nBitmap,
                             const wxString& strTip, const wxString& strFallback = wxString())
{
    auto* pButton = new CXPStyleButtonST(pParent, nId, strCaption, nBitmap, strTip);
    // Only a button without a caption falls back. The best size has to be computed anew, as the
    // one held so far may belong to the empty label.
    if (strCaption.empty() && !pButton->GetBitmap().IsOk()) {
        pButton->SetLabel(strFallback);
        pButton->InvalidateBestSize();
    }
    // Callers lay the buttons out by GetSize, so the final size is set here.
    pButton->SetSize(pButton->GetBestSize());
    return pButton;
}

// Places the buttons side by side from x on, at y; returns the right edge.
int PlaceRow(const std::vector<wxWindow*>& apControls, int x, int y)
{
    // The gap of 4 is added after the last control as well, so the result is where a next control
    // would start.
    for (wxWindow* pControl : apControls) {
        pControl->Move(x, y);
        x += pControl->GetSize().x + 4;
    }
    return x;
}

} // namespace

// No window is made here; the parent is only kept for CreateWindow. That leaves the caller time to
// fill the public members before DoModal.
CHandRangeDialogEVPostflop::CHandRangeDialogEVPostflop(wxWindow* pParent, CWindowContext& context)
    : m_context(context)
{
    m_nShowCombos = ReadSetting(kKeyShowCombos, 0);
    m_bShowHandrangeHints = ReadSetting(kKeyShowHints, 0);
    m_nCurrentEquity = ReadSetting(kKeyCurrentEquity, 2);
    m_pParentWindow = pParent;
}

CHandRangeDialogEVPostflop::~CHandRangeDialogEVPostflop()
{
    // Without a handle DoModal never got as far as making the controls, and SaveOnClose would use
    // null pointers. With one, the settings are saved after OK and Close alike, while the base
    // class still holds the window.
    if (GetHandle())
        SaveOnClose();
}

int CHandRangeDialogEVPostflop::ReadSetting(const char* pszKey, int nDefault) const
{
    return m_context.Store().GetInt(kSection, pszKey, nDefault);
}

void CHandRangeDialogEVPostflop::WriteSetting(const char* pszKey, int nValue) const
{
    m_context.Store().WriteInt(kSection, pszKey, nValue);
}

int CHandRangeDialogEVPostflop::DoModal()
{
    // The window is made on the first call only and used again by later ones. A failed creation
    // counts as a cancel.
    if (!GetHandle() && !CreateWindow())
        return IDCANCEL;
    // Runs at every call and needs the controls, so it follows the creation.
    InitPostflopDialog();
    return CBrantelDialogBase::DoModal();
}

bool CHandRangeDialogEVPostflop::CreateWindow()
{
    if (!Create(m_pParentWindow, kCaption, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, 270))
        return false;
    CreateControls();
    return true;
}

void CHandRangeDialogEVPostflop::CreateControls()
{
    // Measured before anything is placed: the right pane's start, the two middle buttons and the
    // anchors in ArrangeControls all build on it.
    m_nMiddleWidth = MiddleWidth(this);
    // With the least middle width this is 8 + 520 + 6 + 64 + 6 = 604; a middle column of 80 moves
    // the right pane to 620.
    const int xRight = kMargin + kLeftWidth + kGap + m_nMiddleWidth + kGap;
    // The right pane: tabs over the framed panel, the pickers of tab 0, the text of tab 1, the weight.
    m_pTabs = new CEnTabCtrl(this, IDC_EVR_TABS, wxPoint(xRight, kMargin), wxSize(kRightWidth, -1));
    m_pTabs->InsertItem(0, "Hand strength");
    m_pTabs->InsertItem(1, "Text/Range input");
    const int nTabHeight = m_pTabs->GetTabStripHeight();
    // The tab control is cut down to its strip. The controls of both tabs are children of the
    // dialog, not pages, so switching tabs has to show and hide them.
    m_pTabs->SetSize(kRightWidth, nTabHeight);
    // Only a frame and background. Its height is not known yet and is set once the pickers and the
    // weight row are placed.
    auto* pPanel = new wxPanel(this, IDC_EVR_TAB_PANEL, wxPoint(xRight, kMargin + nTabHeight), wxDefaultSize,
                               wxBORDER_SIMPLE);
    pPanel->SetBackgroundColour(wxColour(0xF5, 0xF5, 0xF5));
    const int x = xRight + kMargin;
    int y = CreatePickers(x, kMargin + nTabHeight + kMargin);

    auto* pWeightLabel = new wxStaticText(this, IDC_EVR_WEIGHT_LABEL, "Weight:");
    m_pWeightEdit = new wxTextCtrl(this, IDC_EVR_WEIGHT_EDIT, "100", wxDefaultPosition, wxSize(56, -1));
    m_pWeightSpin =
        new wxSpinButton(this, IDC_EVR_WEIGHT_SPIN, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL);
    m_pWeightSpin->SetRange(-1000, 1000);
    // The label's room: 60 pixels, more for larger text.
    const int nLabel = std::max(60, pWeightLabel->GetSize().x + 4);
    // 58 is the edit's width of 56 and a gap of 2. The slider starts after the spin button and
    // takes what is left up to the pane's right margin.
    const int xSlider = x + nLabel + 58 + m_pWeightSpin->GetSize().x + kGap;
    m_pWeightSlider =
        new CTooltipSliderCtrl(this, IDC_EVR_WEIGHT_SLIDER, 100, 0, 100, wxDefaultPosition,
                               wxSize(xRight + kRightWidth - kMargin - xSlider, -1), wxSL_HORIZONTAL);
    m_pWeightSlider->SetTickFreq(10);
    // The tallest of the three sets the row height, and each control, the label too, is centred in
    // it, whatever heights the platform gives them.
    const int nRow =
        std::max({m_pWeightEdit->GetSize().y, m_pWeightSpin->GetSize().y, m_pWeightSlider->GetSize().y});
    pWeightLabel->Move(x, y + (nRow - pWeightLabel->GetSize().y) / 2);
    m_pWeightEdit->Move(x + nLabel, y + (nRow - m_pWeightEdit->GetSize().y) / 2);
    m_pWeightSpin->Move(x + nLabel + 58, y + (nRow - m_pWeightSpin->GetSize().y) / 2);
    m_pWeightSlider->Move(xSlider, y + (nRow - m_pWeightSlider->GetSize().y) / 2);
    y += nRow + kMargin;

    // Tab 1 shares the pickers' place: the label, then the edit with its four buttons.
    const int yText = kMargin + nTabHeight + kMargin;
    new wxStaticText(this, IDC_EVR_TEXT_LABEL, "Please enter a range:", wxPoint(x, yText));
    std::vector<wxWindow*> apTextButtons = {
        MakeButton(this, IDC_EVR_RANGE_SELECTION, wxString(), 3160, "Range selection", "..."),
        MakeButton(this, IDC_EVR_CARD_SELECTION, wxString(), 3172, "Card selection", "Cards"),
        MakeButton(this, IDC_EVR_RANDOM, wxString(), 3161, "Random", "Random"),
        MakeButton(this, IDC_EVR_CLEAR_TEXT, wxString(), 3460, "Clear", "Clear"),
    };
    // The buttons are measured first and the edit gets the rest: with four buttons of 24 they take
    // 4 x 28 = 112, which leaves 350 - 16 - 112 = 222.
    int nButtonsWidth = 0;
    for (wxWindow* pButton : apTextButtons)
        nButtonsWidth += pButton->GetSize().x + 4;
    m_pText = new wxTextCtrl(this, IDC_EVR_TEXT, wxString(), wxPoint(x, yText + 24),
                             wxSize(kRightWidth - 2 * kMargin - nButtonsWidth, -1));
    PlaceRow(apTextButtons, x + m_pText->GetSize().x + 4,
             yText + 24 + (m_pText->GetSize().y - apTextButtons[0]->GetSize().y) / 2);

    // y now lies below the weight row, so the frame can be closed around it.
    pPanel->SetSize(kRightWidth, y - pPanel->GetPosition().y);
    auto* pClose = new wxButton(this, IDC_EVR_CLOSE, "&Close");
    const int nButtonHeight = pClose->GetSize().y;
    // The right pane decides the dialog's height; the left pane is fitted into it afterwards.
    const int nClientHeight = y + kMargin + nButtonHeight + kMargin;
    pClose->Move(xRight + kRightWidth - pClose->GetSize().x, nClientHeight - kMargin - nButtonHeight);
    // Taken before the left pane exists: this list is what tells the windows of the two halves
    // apart below. Close is in it.
    const std::vector<wxWindow*> apRight(GetChildren().begin(), GetChildren().end());
    CreateLeftPane(kLeftWidth, nClientHeight);
    // Tab reads the left pane (made after the right one) first and Close last.
    // Moving a window in the tab order moves it in the children list: walk a copy.
    const std::vector<wxWindow*> apAll(GetChildren().begin(), GetChildren().end());
    // Each left window goes directly before the first right one, thus behind those moved earlier,
    // so the left pane keeps its own order.
    for (wxWindow* pWindow : apAll)
        if (std::find(apRight.begin(), apRight.end(), pWindow) == apRight.end())
            pWindow->MoveBeforeInTabOrder(apRight.front());
    MoveToEndOfTabOrder({pClose});
    // With the right pane at 604 the client width is 604 + 350 + 16 = 970.
    SetClientSize(xRight + kRightWidth + 2 * kMargin, nClientHeight);
    SetAffirmativeId(IDC_EVR_TAKE_LIST);
    SetEscapeId(IDC_EVR_CLOSE);
    static_cast<wxButton*>(FindWindow(IDC_EVR_TAKE_LIST))->SetDefault();

    Bind(wxEVT_BUTTON, &CHandRangeDialogEVPostflop::OnAddConditionOr, this, IDC_EVR_ADD_OR);
    Bind(wxEVT_BUTTON, &CHandRangeDialogEVPostflop::OnAppendConditionAnd, this, IDC_EVR_APPEND_AND);
    Bind(wxEVT_BUTTON, &CHandRangeDialogEVPostflop::OnDeleteCondition, this, IDC_EVR_LINE_DELETE);
    Bind(wxEVT_BUTTON, &CHandRangeDialogEVPostflop::OnConditionUp, this, IDC_EVR_LINE_UP);
    Bind(wxEVT_BUTTON, &CHandRangeDialogEVPostflop::OnConditionDown, this, IDC_EVR_LINE_DOWN);
    Bind(wxEVT_BUTTON, &CHandRangeDialogEVPostflop::OnUndo, this, IDC_EVR_UNDO);
    Bind(wxEVT_BUTTON, &CHandRangeDialogEVPostflop::OnRedo, this, IDC_EVR_REDO);
    Bind(wxEVT_CHECKBOX, &CHandRangeDialogEVPostflop::OnShowLongNames, this, IDC_EVR_LONG_NAMES);
    Bind(wxEVT_LISTBOX, &CHandRangeDialogEVPostflop::OnSelChangeConditions, this, IDC_EVR_CONDITION_LIST);
    // Bound without an id, so the one handler gets the selection events of all the pickers.
    Bind(wxEVT_COMBOBOX, &CHandRangeDialogEVPostflop::OnPickerChanged, this);
    // The range takes in every id from 1354 to 1356, so the three reset buttons need consecutive
    // ids with these two at the ends.
    Bind(wxEVT_BUTTON, &CHandRangeDialogEVPostflop::OnResetGroup, this, IDC_EVR_RESET_MADE_HANDS,
         IDC_EVR_RESET_STRAIGHT_DRAWS);
    Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &CHandRangeDialogEVPostflop::OnSelChangeTab, this, IDC_EVR_TABS);
    m_pWeightSlider->Bind(wxEVT_SLIDER, &CHandRangeDialogEVPostflop::OnWeightSlider, this);
    m_pWeightSpin->Bind(wxEVT_SPIN, &CHandRangeDialogEVPostflop::OnWeightSpin, this);
    m_pWeightEdit->Bind(wxEVT_TEXT, &CHandRangeDialogEVPostflop::OnChangeWeight, this);
    m_pText->Bind(wxEVT_CHAR, &CHandRangeDialogEVPostflop::OnTextChar, this);
    m_pText->Bind(wxEVT_TEXT, &CHandRangeDialogEVPostflop::OnChangeText, this);
    Bind(wxEVT_BUTTON, &CHandRangeDialogEVPostflop::OnRangeSelection, this, IDC_EVR_RANGE_SELECTION);
    Bind(wxEVT_BUTTON, &CHandRangeDialogEVPostflop::OnCardSelection, this, IDC_EVR_CARD_SELECTION);
    Bind(wxEVT_BUTTON, &CHandRangeDialogEVPostflop::OnRandomText, this, IDC_EVR_RANDOM);
    Bind(wxEVT_BUTTON, &CHandRangeDialogEVPostflop::OnClearText, this, IDC_EVR_CLEAR_TEXT);
    m_textMenu.Attach(this, m_pText, false, m_context);
    Bind(wxEVT_CHAR_HOOK, &CHandRangeDialogEVPostflop::OnCharHook, this);
    Bind(WM_TREE_SELECTION_CHANGED, &CHandRangeDialogEVPostflop::OnTreeSelectionChanged, this);
    Bind(wxEVT_BUTTON, &CHandRangeDialogEVPostflop::OnSaveConditionList, this, IDC_EVR_TREE_SAVE);
    Bind(wxEVT_BUTTON, &CHandRangeDialogEVPostflop::OnDeleteTreeItem, this, IDC_EVR_TREE_DELETE);
    Bind(wxEVT_BUTTON, &CHandRangeDialogEVPostflop::OnRenameTreeItem, this, IDC_EVR_TREE_RENAME);
    Bind(wxEVT_BUTTON, &CHandRangeDialogEVPostflop::OnCreateFolder, this, IDC_EVR_TREE_FOLDER);
    Bind(wxEVT_BUTTON, &CHandRangeDialogEVPostflop::OnTreeItemUp, this, IDC_EVR_TREE_UP);
    Bind(wxEVT_BUTTON, &CHandRangeDialogEVPostflop::OnTreeItemDown, this, IDC_EVR_TREE_DOWN);
    Bind(WM_TREE_ITEM_DBLCLK, &CHandRangeDialogEVPostflop::OnTreeItemDblClk, this);
    // The lines and the saved lists get their hints when a tip is about to open.
    m_pToolTip = std::make_unique<CPPToolTip>(m_context.Drawing());
    m_pToolTip->Create(this);
    m_pToolTip->SetInitialDelay(200);
    m_pToolTip->SetDisplayTime(90000);
    m_pToolTip->AddTool(m_pList, wxString(), IDC_EVR_CONDITION_LIST);
    m_pToolTip->AddTool(m_pTree, wxString(), IDC_CONDITION_TREE);
    // Each line and each saved list has a hint of its own.
    FollowListBoxLines(*m_pToolTip, *m_pList);
    FollowTreeItems(*m_pToolTip, *m_pTree);
    Bind(WM_TOOLTIP_DISPLAY, &CHandRangeDialogEVPostflop::OnToolTipDisplay, this);
    // Comes last: it walks the children by their position and takes the window's size as the
    // minimum, so the layout has to be complete.
    ArrangeControls();
}

// The three cascades from y on; returns the y below them.
int CHandRangeDialogEVPostflop::CreatePickers(int x, int y)
{
    struct Group
    {
        int nLabel;
        const char* pszLabel;
        int nReset;
        const char* pszResetTip;
        int nFirstPicker;
        int nRows;
    };
    static const Group s_aGroups[] = {
        {IDC_EVR_MADE_HANDS_LABEL, "Made hands", IDC_EVR_RESET_MADE_HANDS, "Reset made hand conditions",
         CHandStrengthPickers::MadeHand, 3},
        {IDC_EVR_FLUSH_DRAWS_LABEL, "Flush draws", IDC_EVR_RESET_FLUSH_DRAWS, "Reset flush draw conditions",
         CHandStrengthPickers::FlushDraw, 3},
        {IDC_EVR_STRAIGHT_DRAWS_LABEL, "Straight draws", IDC_EVR_RESET_STRAIGHT_DRAWS,
         "Reset straight draw conditions", CHandStrengthPickers::StraightDraw, 3},
    };
    for (const Group& group : s_aGroups) {
        auto* pLabel = new wxStaticText(this, group.nLabel, group.pszLabel, wxPoint(x, y));
        pLabel->SetFont(pLabel->GetFont().Bold());
        // The label got its size in the regular font, and bold text is wider; 4 and 2 pixels are
        // added as slack.
        pLabel->SetSize(pLabel->GetTextExtent(pLabel->GetLabel()) + wxSize(4, 2));
        wxButton* pReset = MakeButton(this, group.nReset, wxString(), 4320, group.pszResetTip, "Reset");
        // Right-aligned with the narrow column's right edge.
        pReset->Move(x + kWideCombo + kGap + kNarrowCombo - pReset->GetSize().x, y);
        // The label is moved again now that the button's height is known, to be centred on it.
        pLabel->Move(x, y + (pReset->GetSize().y - pLabel->GetSize().y) / 2);
        y += pReset->GetSize().y + 2;
        // Rows of a wide and a narrow list; the last row of the draws has only the wide one.
        int nPicker = group.nFirstPicker;
        // A group ends where the next one begins. In the order of the picker names, the made hands
        // are 0-5 and fill three rows of two, while the flush draws are 6-10, so their third row
        // has one list.
        const int nEnd =
            group.nFirstPicker == CHandStrengthPickers::MadeHand    ? CHandStrengthPickers::FlushDraw
            : group.nFirstPicker == CHandStrengthPickers::FlushDraw ? CHandStrengthPickers::StraightDraw
                                                                    : CHandStrengthPickers::kPickers;
        for (int nRow = 0; nRow < group.nRows && nPicker < nEnd; ++nRow) {
            int xCombo = x;
            for (int nColumn = 0; nColumn < 2 && nPicker < nEnd; ++nColumn, ++nPicker) {
                const int nWidth = nColumn == 0 ? kWideCombo : kNarrowCombo;
                // The ids are no single run (picker 9 has 1423, picker 10 has 1029), so they have
                // to come from the table and cannot be counted up from the first.
                auto* pCombo = new COwnerdrawedCombobox(this, g_anHandStrengthPickerIds[nPicker],
                                                        wxPoint(xCombo, y), wxSize(nWidth, -1));
                pCombo->SetVisibleItems(9);
                SetAccessibleName(pCombo, s_apszPickerNames[nPicker]);
                // Stored by the overall picker index, not by the place in the group.
                m_apPickers[size_t(nPicker)] = pCombo;
                xCombo += nWidth + kGap;
            }
            // nPicker already stands on the next picker, so the one before it gives the height of
            // the row just made.
            y += m_apPickers[size_t(nPicker - 1)]->GetSize().y + 2;
        }
        y += kGap;
    }
    return y;
}

// Lays the pane out from the bottom up. With a client height of 600 and buttons 26 high, the take
// button stands at 566, the list group starts at 338, and the tree group reaches from 8 to 332.
void CHandRangeDialogEVPostflop::CreateLeftPane(int nLeftWidth, int nClientHeight)
{
    const int x = kMargin;
    auto* pTake = MakeButton(this, IDC_EVR_TAKE_LIST, "Take current condition list and &close", 4188,
                             "Take current condition list and &close");
    // This height serves for the other button rows of the pane and the middle buttons as well.
    const int nButtonHeight = pTake->GetSize().y;
    pTake->Move(x, nClientHeight - kMargin - nButtonHeight);

    // The current list: its group box keeps its height at the bottom.
    const int yList = nClientHeight - kMargin - nButtonHeight - kMargin - kListGroupHeight;
    // The tree group above takes the rest; created first so that its box lies under its controls.
    const int yTreeBottom = yList - kGap;
    new wxStaticBox(this, IDC_EVR_TREE_GROUP, "Predefined and saved condition lists:", wxPoint(x, kMargin),
                    wxSize(nLeftWidth, yTreeBottom - kMargin));
    new wxStaticBox(this, IDC_EVR_LIST_GROUP, "Current condition list:", wxPoint(x, yList),
                    wxSize(nLeftWidth, kListGroupHeight));

    std::vector<wxWindow*> apTreeButtons = {
        MakeButton(this, IDC_EVR_TREE_SAVE, "&Save", 3459, LoadResourceString(IDS_EV_TREE_SAVE_TIP)),
        MakeButton(this, IDC_EVR_TREE_DELETE, "&Delete", 3460, LoadResourceString(IDS_EV_TREE_DELETE_TIP)),
        MakeButton(this, IDC_EVR_TREE_RENAME, "&Rename", 3485, LoadResourceString(IDS_EV_TREE_RENAME_TIP)),
        MakeButton(this, IDC_EVR_TREE_FOLDER, "Create &folder", 3470,
                   LoadResourceString(IDS_EV_TREE_FOLDER_TIP)),
        MakeButton(this, IDC_EVR_TREE_UP, wxString(), 3471, LoadResourceString(IDS_EV_TREE_UP_TIP),
                   wxString::FromUTF8("\u25B2")),
        MakeButton(this, IDC_EVR_TREE_DOWN, wxString(), 3472, LoadResourceString(IDS_EV_TREE_DOWN_TIP),
                   wxString::FromUTF8("\u25BC")),
    };
    // In as many rows as the group's width needs (larger text), the last row at the bottom.
    std::vector<std::vector<wxWindow*>> aRows(1);
    int nRowWidth = 0;
    for (wxWindow* pButton : apTreeButtons) {
        const int nWidth = pButton->GetSize().x;
        // A row holds 520 - 16 = 504 pixels. With buttons of 84 each step adds 88, so five fit and
        // the sixth, ending at 440 + 84 = 524, starts a new row. The test for an empty row keeps a
        // button wider than the group from leaving an empty row behind.
        if (!aRows.back().empty() && nRowWidth + nWidth > nLeftWidth - 2 * kMargin) {
            aRows.emplace_back();
            nRowWidth = 0;
        }
        aRows.back().push_back(pButton);
        nRowWidth += nWidth + 4;
    }
    const int nRowPitch = nButtonHeight + kGap;
    // Each further row lifts the first one by a pitch, so the last row stays put and the tree
    // above gives up the space.
    const int yTreeButtons = yTreeBottom - kMargin - nButtonHeight - int(aRows.size() - 1) * nRowPitch;
    for (size_t nRow = 0; nRow < aRows.size(); ++nRow)
        PlaceRow(aRows[nRow], x + kMargin, yTreeButtons + int(nRow) * nRowPitch);
    // 22 pixels are left for the group box's caption.
    const int yTree = kMargin + 22;
    m_pTree = new CTreeCtrlExEV(this, IDC_CONDITION_TREE, wxPoint(x + kMargin, yTree),
                                wxSize(nLeftWidth - 2 * kMargin, yTreeButtons - kGap - yTree));
    m_pTree->SetSettings(m_context.Settings());

    std::vector<wxWindow*> apListButtons = {
        MakeButton(this, IDC_EVR_UNDO, "Undo", 4196, "Undo"),
        MakeButton(this, IDC_EVR_REDO, "Redo", 4197, "Redo"),
        MakeButton(this, IDC_EVR_LINE_DELETE, "&Delete", 3460, "Delete selected condition"),
        MakeButton(this, IDC_EVR_LINE_UP, wxString(), 3471, "Move selected condition up",
                   wxString::FromUTF8("\u25B2")),
        MakeButton(this, IDC_EVR_LINE_DOWN, wxString(), 3472, "Move selected condition down",
                   wxString::FromUTF8("\u25BC")),
    };
    const int yListButtons = yList + kListGroupHeight - kMargin - nButtonHeight;
    // The result already holds the gap after the last button; the check box is tried 6 pixels
    // beyond it.
    const int xCheck = PlaceRow(apListButtons, x + kMargin, yListButtons);
    m_pLongNames = new wxCheckBox(this, IDC_EVR_LONG_NAMES, "Show long names");
    // Beside the buttons when it fits inside the group, else at the right end of the group's caption line.
    const wxSize sizeCheck = m_pLongNames->GetSize();
    // The right limit is 8 + 520 - 8 = 520. A check box of 120 fits with xCheck at 390 (516) but
    // not at 400 (526).
    if (xCheck + kGap + sizeCheck.x <= x + nLeftWidth - kMargin)
        m_pLongNames->Move(xCheck + kGap, yListButtons + (nButtonHeight - sizeCheck.y) / 2);
    else
        m_pLongNames->Move(x + nLeftWidth - kMargin - sizeCheck.x, yList);
    // Below the check box when it stands on the caption line.
    const int yListBox = std::max(yList + 22, m_pLongNames->GetRect().GetBottom() + 1 + 2);
    m_pList = new COwnerdrawedListBox(this, m_context.Drawing(), IDC_EVR_CONDITION_LIST,
                                      wxPoint(x + kMargin, yListBox),
                                      wxSize(nLeftWidth - 2 * kMargin, yListButtons - kGap - yListBox));
    m_pList->m_nMode = 1;

    // Between the halves, level with the current list.
    const int xMiddle = x + nLeftWidth + kGap;
    wxButton* pOr =
        MakeButton(this, IDC_EVR_ADD_OR, wxString(), 4367,
                   "Add selection as a new condition to list (logical or)", wxString::FromUTF8("\u25C0 OR"));
    wxButton* pAnd =
        MakeButton(this, IDC_EVR_APPEND_AND, wxString(), 4368,
                   "Append selection to current condition (logical and)", wxString::FromUTF8("\u25C0 AND"));
    // Overrides the sizes MakeButton chose, so both buttons fill the column measured by
    // MiddleWidth.
    pOr->SetSize(m_nMiddleWidth, nButtonHeight);
    pAnd->SetSize(m_nMiddleWidth, nButtonHeight);
    pOr->Move(xMiddle, yListBox + 10);
    pAnd->Move(xMiddle, yListBox + 10 + nButtonHeight + kGap);
}

// The first anchor is for the width, the second for the height. The tree stretches both ways while
// the current list only widens and moves, so a window made 100 pixels taller gives all 100 to the
// tree.
void CHandRangeDialogEVPostflop::ArrangeControls()
{
    const AxisAnchor fixed{EAnchor::Fixed};
    const AxisAnchor stretch{EAnchor::Stretch};
    const AxisAnchor trail{EAnchor::Trail};
    m_pArranger = std::make_unique<CControlArranger>(this);
    // The cast gives the braced list a single element type; the two ids come from different
    // enumerations, and a range-based for cannot deduce a mixed list.
    for (int nId : {int(IDC_EVR_TREE_GROUP), IDC_CONDITION_TREE})
        m_pArranger->Add(nId, stretch, stretch);
    for (int nId : {int(IDC_EVR_LIST_GROUP), int(IDC_EVR_CONDITION_LIST)})
        m_pArranger->Add(nId, stretch, trail);
    for (int nId : {IDC_EVR_TREE_SAVE, IDC_EVR_TREE_DELETE, IDC_EVR_TREE_RENAME, IDC_EVR_TREE_FOLDER,
                    IDC_EVR_TREE_UP, IDC_EVR_TREE_DOWN, IDC_EVR_UNDO, IDC_EVR_REDO, IDC_EVR_LINE_UP,
                    IDC_EVR_LINE_DOWN, IDC_EVR_LINE_DELETE, IDC_EVR_LONG_NAMES, IDC_EVR_TAKE_LIST})
        m_pArranger->Add(nId, fixed, trail);
    for (int nId : {IDC_EVR_CLOSE, IDC_EVR_ADD_OR, IDC_EVR_APPEND_AND})
        m_pArranger->Add(nId, trail, trail);
    m_pArranger->Add(IDC_EVR_TAB_PANEL, trail, stretch);
    // Everything else of the right pane travels with the right edge.
    for (wxWindow* pChild : GetChildren()) {
        const int nId = pChild->GetId();
        // The limit lies one gap left of the right pane, at 598 when the pane starts at 604, and
        // the middle buttons at 534 stay below it. Ids up to 2 (take list and Close) and the tab
        // panel were added above with other anchors and must not be added twice.
        if (pChild->GetPosition().x >= kMargin + kLeftWidth + kGap + m_nMiddleWidth && nId > 2 &&
            nId != IDC_EVR_TAB_PANEL)
            m_pArranger->Add(nId, trail, fixed);
    }
    m_pArranger->ArrangeControls(true);
    m_pArranger->ArrangeControls(false);
    // The opening size is the smallest the user can drag the window to.
    m_pArranger->SetMinimumTrackingSize(GetSize());
}

// Brings the dialog into its opening state at every DoModal. It needs the finished controls and
// the members the caller filled: the player, the position, the conditions and the selected
// condition.
void CHandRangeDialogEVPostflop::InitPostflopDialog()
{
    SetTitle(ToWx(PositionCaption(kCaption, m_nPlayer)));
    // The weight is not stored; every opening starts from 100.
    SetWeight(100.0);
    m_nGroupingColorTheme = ReadSetting(kKeyGroupingColorTheme, 1);
    m_nCurrentPlayability = ReadSetting(kKeyCurrentPlayability, 0);
    // A stored value out of range still selects an existing tab: 7 becomes 1 and -1 becomes 0.
    SelectTab(std::clamp(ReadSetting(kKeySelectionTab, 0), 0, 1));
    OnUsePlayability();
    PlaceDialogAtPoint(this, m_context.Store(), m_nPosX, m_nPosY, kSection);
    // This switch comes from the application's settings rather than the dialog's section, as the
    // EV view shares it.
    m_pLongNames->SetValue(m_context.Settings().m_nEVPostflopLongNames != 0);
    // The display options are set before ShowConditionList, so the lines are first shown with
    // them.
    m_pList->m_bConditionDisplayFlag = m_pLongNames->GetValue();
    m_pList->m_nConditionDecimals = m_context.Settings().m_nDecimalsPercentages;
    m_pList->m_fnPlayabilityName = m_context.Shared().PlayabilityNames();
    // From here on the editor's list is the one being worked on; m_Conditions takes the result
    // back only in OnOK.
    m_editor.SetConditionList(m_Conditions, m_nSelectedCondition);
    ShowConditionList();
    // The items have to be loaded before the saved tree state can be applied to them.
    m_pTree->LoadConditions();
    m_pTree->LoadTreeState(m_context.Store(), kSection, false);
    m_pickers.ResetAll();
    ShowPickers();
    // Comes last, when the list, the tree and the pickers it depends on have been filled.
    UpdateControls();
}

void CHandRangeDialogEVPostflop::OnUsePlayability()
{
    // The playability switch is never offered here; opening turns it off in the section.
    WriteSetting(kKeyUsePlayability, 0);
    // Create folder starts out disabled.
    FindWindow(IDC_EVR_TREE_FOLDER)->Enable(false);
}

void CHandRangeDialogEVPostflop::OnOK(wxCommandEvent&)
{
    // Copied before the percentages are resolved and before the dialog ends, because
    // EditPostflopConditions reads m_Conditions once DoModal returns IDOK. The window itself stays
    // until the destructor.
    m_Conditions.Copy(*m_editor.GetConditionList());
    // Lists taken from the saved ones come without the classes of their percentage tokens.
    ResolveConditionPercentages(m_Conditions, m_context.Shared().GetRankingChoice(),
                                m_context.Settings().m_strRandom);
    EndDialog(IDOK);
}

// Called by the destructor only, so the steps may use the controls but must not rely on the dialog
// being open.
void CHandRangeDialogEVPostflop::SaveOnClose()
{
    // The list box only points at the editor's lines, which go with the dialog object.
    m_pList->Clear();
    // The state is saved while the items still have their data, which the next call deletes.
    m_pTree->SaveTreeState(m_context.Store(), kSection, false);
    m_pTree->DeleteAllItemData(m_pTree->GetFirstRootItem());
    // These two values were read in InitPostflopDialog, which DoModal runs whenever there is a
    // window, so stored values are not overwritten with unread ones.
    WriteSetting(kKeyGroupingColorTheme, m_nGroupingColorTheme);
    WriteSetting(kKeyCurrentPlayability, m_nCurrentPlayability);
    WriteSetting(kKeyShowCombos, m_nShowCombos);
    WriteSetting(kKeyShowHints, m_bShowHandrangeHints);
    WriteSetting(kKeyCurrentEquity, m_nCurrentEquity);
    const wxSize size = GetClientSize(); // the measure PlaceDialogAtPoint takes back
    WriteSetting(kKeyWidth, size.x);
    WriteSetting(kKeyHeight, size.y);
    // Goes through the store directly, since WriteSetting would put it into the dialog's own
    // section.
    m_context.Store().WriteInt(kSectionEV, kKeyLongNames, m_context.Settings().m_nEVPostflopLongNames);
}
