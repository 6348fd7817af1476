/*
 * Shows how a range splits into hand strengths on a board and lets the user cut it down by ticking
 * conditions or clicking combinations in a matrix. Ticks travel from the tree control into the
 * model through ReadChecksFromTree, the model works out the result, and RefreshModifiedRange
 * writes it to the controls. m_anTreeItems links node i of the model's tree to its item in the
 * control, so LoadTree replaces both together. Ticks and predefined conditions belong to a street,
 * so the old street's ticks are saved before another tree is loaded. The window reports to its
 * owner by messages and ends by destroying itself.
 */
#include "analysis/HandstrengthDistributionDialog.h"

#include "analysis/HandstrengthDistributionExportDialog.h"
#include "analysis/RankLetterStrip.h"
#include "common/CardText.h"
#include "common/IniProfile.h"
#include "common/SettingKeys.h"
#include "common/StringIds.h"
#include "common/ui/MessageBox.h"
#include "common/ui/RichEdit.h"
#include "controls/CardBitmaps.h"
#include "controls/ChoiceCtl.h"
#include "controls/HtmlEscape.h"
#include "controls/MainBitmaps.h"
#include "controls/NameInputDialog.h"
#include "controls/OwnerDrawSpecialButton.h"
#include "controls/OwnerdrawedStatic.h"
#include "controls/PPToolTip.h"
#include "controls/RichEditCtrlWithBorder.h"
#include "controls/XHtmlTree.h"
#include "core/range/PercentageTokens.h"
#include "platform/base/IniFile.h"
#include "platform/ui/Accessible.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/MessageEvent.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/RegisteredMessages.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/WxText.h"
#include "platform/ui/XPStyleButtonST.h"
#include "sharedobjects/WindowContext.h"
#include "sharedobjects/model/SharedObjects.h"
#include "platform/ui/Screens.h"
#include "platform/ui/ScrollBars.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace {
// Section of the tree state. With the player's number appended it is also the section of the
// window placement.
const char* const s_pszSection = "HandstrengthDialog";
// The labels " on board " and " with used cards" of the range line, dark red.
constexpr COLORREF kInfoLabelColor = 0x0000C0;
// Has to stay a multiple of 4: LayoutMatrix divides it by 4 to get the least unit of its suit
// grids, 9 pixels here.
constexpr int s_nCellSide = 36;
constexpr int s_nLetterDepth = 20;
// The least widths of the left column's fields and of the right column's.
constexpr int s_nLeftWidth = 470;
// The least widths also come back in FitLinesToScreen, when the range lines are allowed to wrap.
constexpr int s_nRightWidth = 480;
// Pictures of the buttons and of the rank letters around the matrix.
constexpr int s_nInvertPicture = 4291;
constexpr int s_nCheckAllPicture = 4378;
constexpr int s_nUncheckAllPicture = 4379;
constexpr int s_nExportPicture = 4300;
constexpr int s_nSavePicture = 3459;
constexpr int s_nDeletePicture = 3460;
constexpr int s_nTakePicture = 4188;

// Can be null when the shared objects hold no profile. The callers then go without stored settings
// instead of failing.
CIniProfile* SharedProfile(CWindowContext& context)
{
    return context.Shared().m_pIniProfile.get();
}

std::string AllHandsKeyword(CWindowContext& context)
{
    return context.Shared().m_strRandom;
}
} // namespace

// The base class gets no parent; the owner is kept only in m_pOwner, as the receiver of messages.
// The order in the body matters: the cards decide the street, the street decides which conditions
// and tree are loaded, and the controls must exist before they are filled.
CHandstrengthDistributionDialog::CHandstrengthDistributionDialog(wxWindow* pOwner, CWindowContext& context,
                                                                 int nPlayer, const std::string& strRange,
                                                                 const std::string& strFlop,
                                                                 const std::string& strTurn,
                                                                 const std::string& strRiver,
                                                                 const std::string& strUsedCards)
    : CBrantelDialogBase(nullptr, "Hand strength distribution and hand range reduction",
                         wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxMINIMIZE_BOX),
      m_context(context), m_pOwner(pOwner), m_nPlayer(nPlayer),
      m_model(AllHandsKeyword(context), context.Settings().m_nDecimalsPercentages,
              context.Settings().m_nDecimals)
{
    // The distribution reads no rankings: percentage tokens go in as the classes they select.
    m_model.m_strRange =
        ResolvePercentageTokens(strRange, context.Shared().GetRankingChoice(), AllHandsKeyword(context));
    m_model.m_strFlop = strFlop;
    m_model.m_strTurn = strTurn;
    m_model.m_strRiver = strRiver;
    m_model.m_strUsedCards = strUsedCards;
    // Read only after the cards are set, because the model derives the street from them.
    m_nStreet = m_model.GetStreet();
    BuildWindow();
    m_model.Initialise();
    m_pOriginalLine->SetLabel(ToWx(m_model.GetOriginalRangeLine()));
    LoadPredefinedConditions();
    LoadTree();
    // Comes after LoadTree, since the saved state is applied to items that must already be in the
    // control.
    RestoreTreeState(m_nStreet);
    m_nLastStreet = m_nStreet;
    m_model.Recalculate();
    ShowRangeInfo();
    RefreshModifiedRange();
    FitLinesToScreen();
    // Only the numbers 0 to 9 have a position name to show. With any other number the title stays
    // plain.
    if (m_nPlayer >= 0 && m_nPlayer < 10)
        SetTitle(GetTitle() + " (" + ToWx(GetPositionName(m_nPlayer)) + ")");
    // Each player number has its own placement: player 3 uses "HandstrengthDialog3".
    SetPlacementSection(m_context.Store(), s_pszSection + std::to_string(m_nPlayer), true);
}

// The sizer's minimum covers only the client area, so the width of the frame (window size less
// client size) is added before comparing with the screen. If that fits, the lines keep their
// single-line height.
void CHandstrengthDistributionDialog::FitLinesToScreen()
{
    // On a screen narrower than the window with each range line on one line, the lines take two where they
    // need them, and the columns keep their least widths.
    if (GetSizer()->CalcMin().x + (GetSize().x - GetClientSize().x) <= GetWorkAreaOf(this).width)
        return;
    m_pOriginalLine->SetMinSize(wxSize(s_nLeftWidth, 2 * m_pOriginalLine->GetOneLineHeight()));
    m_pModifiedLine->SetMinSize(wxSize(s_nRightWidth, 2 * m_pModifiedLine->GetOneLineHeight()));
}

CHandstrengthDistributionDialog::~CHandstrengthDistributionDialog()
{
    // Stopped first, so that no tick reaches a window that is being taken down.
    m_timerBlink.Stop();
    if (CIniProfile* pSettings = SharedProfile(m_context))
        pSettings->Write(Setting::ShowHandstrengthHints, m_bShowHints ? 1 : 0);
    // The tree control still exists at this point, because child windows are destroyed later by
    // the base class. Its ticks and expansion can therefore still be read.
    SaveTreeState(m_nStreet);
    if (CIniProfile* pSettings = SharedProfile(m_context))
        for (const auto& [strName, strState] : m_states.GetStoredEntries())
            (void)pSettings->WriteString(GetPredefinedSectionName(m_nStreet), strName, strState);
    // Posted rather than sent: the owner handles it later, when this window is gone, and so gets
    // the player's number instead of a pointer to the window.
    if (m_pOwner)
        PostPrivateMessage(m_pOwner, WM_HS_DIALOG_CLOSED, static_cast<std::uintptr_t>(m_nPlayer));
}

void CHandstrengthDistributionDialog::BuildWindow()
{
    m_pOriginalLine = new COwnerdrawedStatic(this, m_context.Drawing(), IDC_HS_ORIGINAL_LINE, wxString(),
                                             wxDefaultPosition, wxSize(s_nLeftWidth, 22));
    m_pRangeInfo = new CRichEditCtrlWithBorder(this, IDC_HS_RANGE_INFO, wxString(), wxDefaultPosition,
                                               wxSize(s_nLeftWidth, 54), wxRE_MULTILINE | wxRE_READONLY);
    m_pRangeInfo->SetBackgroundColour(*wxWHITE);
    // The matrix with its rank letters above and to the left, each strip starting a pixel before it.
    m_pMatrixArea = new wxPanel(this, wxID_ANY, wxDefaultPosition,
                                wxSize(s_nLetterDepth + 13 * s_nCellSide, s_nLetterDepth + 13 * s_nCellSide));
    m_pRanksAbove = new CRankLetterStrip(m_pMatrixArea, m_context.Drawing(), IDC_HS_RANKS_ABOVE, true,
                                         wxPoint(s_nLetterDepth - 1, 0));
    m_pRanksLeft = new CRankLetterStrip(m_pMatrixArea, m_context.Drawing(), IDC_HS_RANKS_LEFT, false,
                                        wxPoint(0, s_nLetterDepth - 1));
    for (CRankLetterStrip* pStrip : {m_pRanksAbove, m_pRanksLeft}) {
        pStrip->SetCellSide(s_nCellSide);
    }
    m_pRanksAbove->SetSize(13 * s_nCellSide, s_nLetterDepth);
    m_pRanksLeft->SetSize(s_nLetterDepth, 13 * s_nCellSide);
    m_pMatrix = new wxPanel(m_pMatrixArea, wxID_ANY, wxPoint(s_nLetterDepth, s_nLetterDepth),
                            wxSize(13 * s_nCellSide, 13 * s_nCellSide));
    // Cell ids and m_apCells use the same index, row x 13 + column: row 2, column 5 is entry 31.
    // GetCell relies on this.
    for (int nRow = 0; nRow < 13; ++nRow)
        for (int nColumn = 0; nColumn < 13; ++nColumn) {
            // The cell gets a pointer to the model's working range, not a copy, so repainting the
            // cells is enough to show a changed range.
            auto* pCell = new COwnerDrawSpecialButton(m_context.Drawing(), &m_model.GetWorkingRange());
            // The first rank comes from the column and the second from the row. Swapping them
            // would mirror the matrix at its diagonal.
            pCell->m_nRank1 = nColumn;
            pCell->m_nRank2 = nRow;
            // Each cell is one pixel smaller than its step, which leaves a thin line between
            // neighbours.
            pCell->Create(m_pMatrix, IDC_HS_FIRST_CELL + nRow * 13 + nColumn,
                          wxPoint(nColumn * s_nCellSide, nRow * s_nCellSide),
                          wxSize(s_nCellSide - 1, s_nCellSide - 1));
            m_apCells[static_cast<size_t>(nRow * 13 + nColumn)] = pCell;
        }
    // The cells report to their parent panel; the dialog handles the message.
    m_pMatrix->Bind(WM_GRID_BUTTON_CLICK, &CHandstrengthDistributionDialog::OnGridButtonClick, this);
    auto* pMatrixRow = new wxBoxSizer(wxHORIZONTAL);
    pMatrixRow->Add(new CXPStyleButtonST(this, IDC_HS_INVERT, "&Invert matrix", s_nInvertPicture,
                                         LoadResourceString(IDS_HS_INVERT_TIP)),
                    0, wxRIGHT, 8);
    pMatrixRow->Add(new wxCheckBox(this, IDC_HS_SHOW_HINTS, "Show hints over the matrix"), 0,
                    wxALIGN_CENTER_VERTICAL);

    auto* pLeft = new wxBoxSizer(wxVERTICAL);
    pLeft->Add(m_pOriginalLine, 0, wxEXPAND | wxBOTTOM, 4);
    pLeft->Add(m_pRangeInfo, 0, wxEXPAND | wxBOTTOM, 8);
    pLeft->Add(m_pMatrixArea, 1, wxEXPAND | wxBOTTOM, 8);
    pLeft->Add(pMatrixRow, 0);

    m_pTree =
        new CXHtmlTree(this, m_context.Drawing(), IDC_HS_TREE, wxDefaultPosition, wxSize(s_nRightWidth, 330));
    m_pTree->Initialize(true, true, true);
    auto* pChecks = new wxBoxSizer(wxHORIZONTAL);
    pChecks->Add(new CXPStyleButtonST(this, IDC_HS_CHECK_ALL, "check &all", s_nCheckAllPicture, "Check all"),
                 0, wxRIGHT, 6);
    pChecks->Add(
        new CXPStyleButtonST(this, IDC_HS_UNCHECK_ALL, "&Uncheck all", s_nUncheckAllPicture, "Uncheck all"),
        0, wxRIGHT, 6);
    pChecks->AddStretchSpacer();
    pChecks->Add(new CXPStyleButtonST(this, IDC_HS_EXPORT, "&Export", s_nExportPicture, "Export"));
    auto* pStates = new wxStaticBoxSizer(wxHORIZONTAL, this, "Predefined conditions");
    // Controls inside the group take the static box as their parent, as wxWidgets expects of a
    // static box sizer.
    m_pPredefined = new CChoiceCtl(pStates->GetStaticBox(), IDC_HS_PREDEFINED);
    pStates->Add(m_pPredefined, 1, wxALIGN_CENTER_VERTICAL | wxALL, 4);
    pStates->Add(new CXPStyleButtonST(pStates->GetStaticBox(), IDC_HS_SAVE, "&Save", s_nSavePicture,
                                      LoadResourceString(IDS_HS_SAVE_STATE_TIP)),
                 0, wxALL, 4);
    pStates->Add(new CXPStyleButtonST(pStates->GetStaticBox(), IDC_HS_DELETE, "&Delete", s_nDeletePicture,
                                      LoadResourceString(IDS_HS_DELETE_STATE_TIP)),
                 0, wxALL, 4);
    m_pModifiedLine = new COwnerdrawedStatic(this, m_context.Drawing(), IDC_HS_MODIFIED_LINE, wxString(),
                                             wxDefaultPosition, wxSize(s_nRightWidth, 24));
    m_pModifiedText = new wxTextCtrl(this, IDC_HS_MODIFIED_TEXT, wxString(), wxDefaultPosition,
                                     wxSize(s_nRightWidth, 70), wxTE_MULTILINE | wxTE_READONLY);
    ShowScrollBarsBesidePage(m_pModifiedText);
    SetAccessibleName(m_pModifiedText, "Modified range");
    auto* pRight = new wxBoxSizer(wxVERTICAL);
    pRight->Add(m_pTree, 1, wxEXPAND | wxBOTTOM, 6);
    pRight->Add(pChecks, 0, wxEXPAND | wxBOTTOM, 6);
    pRight->Add(pStates, 0, wxEXPAND | wxBOTTOM, 6);
    pRight->Add(m_pModifiedLine, 0, wxEXPAND | wxBOTTOM, 4);
    pRight->Add(m_pModifiedText, 0, wxEXPAND);

    auto* pColumns = new wxBoxSizer(wxHORIZONTAL);
    pColumns->Add(pLeft, 1, wxEXPAND | wxALL, 8);
    pColumns->Add(pRight, 1, wxEXPAND | wxTOP | wxRIGHT | wxBOTTOM, 8);
    auto* pButtons = new wxBoxSizer(wxHORIZONTAL);
    pButtons->AddStretchSpacer();
    auto* pTake = new CXPStyleButtonST(this, IDOK, "&Take modified range to main window", s_nTakePicture,
                                       LoadResourceString(IDS_HS_TAKE_TIP));
    // Makes Enter take the range over, where the focused control does not use the key itself.
    pTake->SetDefault();
    pButtons->Add(pTake, 0, wxRIGHT, 6);
    pButtons->Add(new wxButton(this, IDCANCEL, "&Close"));
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    pSizer->Add(pColumns, 1, wxEXPAND);
    pSizer->Add(pButtons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetSizerAndFit(pSizer);
    GrowToContentsOnShow(); // lists and texts are filled after this
    // The fitted size becomes the lower limit, so the user can enlarge the window but not squeeze
    // its controls.
    SetMinSize(GetSize());
    // The cells sit at fixed positions without a sizer of their own, so each size change has to
    // lay them out by hand. Skip lets the panel's normal size handling go on.
    m_pMatrixArea->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        LayoutMatrix();
        event.Skip();
    });

    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { CheckAll(true); }, IDC_HS_CHECK_ALL);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { CheckAll(false); }, IDC_HS_UNCHECK_ALL);
    Bind(
        wxEVT_BUTTON,
        [this](wxCommandEvent&) {
            // The marks are inverted in the model itself, so neither the tree's ticks are read nor
            // the distribution calculated again; only the display is renewed.
            m_model.InvertMarks();
            RefreshModifiedRange();
        },
        IDC_HS_INVERT);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnSaveCondition(); }, IDC_HS_SAVE);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnDeleteCondition(); }, IDC_HS_DELETE);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnExport(); }, IDC_HS_EXPORT);
    Bind(
        wxEVT_CHOICE, [this](wxCommandEvent&) { OnPredefinedChanged(); }, IDC_HS_PREDEFINED);
    Bind(WM_XHTMLTREE_CHECKBOX_CLICKED, &CHandstrengthDistributionDialog::OnTreeCheckbox, this);
    // The close box takes the same way out as Close, so the destructor saves the settings and
    // tells the owner.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { Destroy(); });
    CreateHints();
}

// Gives null for a row or column outside 0 to 12, so callers with computed positions can ask
// without checking first.
COwnerDrawSpecialButton* CHandstrengthDistributionDialog::GetCell(int nRow, int nColumn) const
{
    if (nRow < 0 || nRow > 12 || nColumn < 0 || nColumn > 12)
        return nullptr;
    return m_apCells[static_cast<size_t>(nRow * 13 + nColumn)];
}

// The matrix fills the square of whole cells that fits between its first cell, the right edge of the
// range line and a little above the space below it: cells of 4u - 1 pixels, suit grids of u x u, never
// smaller than at the window's minimum size.
void CHandstrengthDistributionDialog::LayoutMatrix()
{
    // The matrix position is relative to its panel. Adding the panel's own position gives the
    // first cell in window coordinates, which the two edges below also use.
    const wxPoint ptFirst = m_pMatrixArea->GetPosition() + m_pMatrix->GetPosition();
    const int nWidth = m_pRangeInfo->GetRect().GetRight() + 1 - ptFirst.x;
    const int nHeight = m_pMatrixArea->GetRect().GetBottom() + 1 - 4 - ptFirst.y;
    // 52 is 13 cells of 4 units. With 600 x 560 pixels free, 560 / 52 gives a unit of 10: cells of
    // 39 pixels at a step of 40, and a matrix of 520. The lower limit of 9 keeps it at 468 or
    // more.
    const int nUnit = std::max(std::min(nWidth, nHeight) / 52, s_nCellSide / 4);
    // The unit grows in whole steps, so most small size changes end here without moving and
    // repainting 169 cells.
    if (nUnit == m_nMatrixUnit)
        return;
    m_nMatrixUnit = nUnit;
    m_pMatrix->SetSize(52 * nUnit, 52 * nUnit);
    for (int nRow = 0; nRow < 13; ++nRow)
        for (int nColumn = 0; nColumn < 13; ++nColumn) {
            COwnerDrawSpecialButton* pCell = GetCell(nRow, nColumn);
            pCell->SetSize(4 * nUnit * nColumn, 4 * nUnit * nRow, 4 * nUnit - 1, 4 * nUnit - 1);
            pCell->SetCellSize(nUnit, nUnit);
            pCell->Refresh();
        }
    // The letter strips take the same step as the cells, without the one-pixel gap, so each letter
    // stays at its row or column.
    m_pRanksAbove->SetCellSide(4 * nUnit);
    m_pRanksAbove->SetSize(52 * nUnit, s_nLetterDepth);
    m_pRanksLeft->SetCellSide(4 * nUnit);
    m_pRanksLeft->SetSize(s_nLetterDepth, 52 * nUnit);
}

void CHandstrengthDistributionDialog::LoadTree()
{
    // Filling the tree could send check notifications while the control and m_anTreeItems do not
    // match yet. The flag makes OnTreeCheckbox ignore them until the load is complete.
    m_bSuppressCheckNotify = true;
    LoadHandStrengthTree(m_nStreet, m_model.m_tree);
    m_pTree->DeleteAllItems();
    m_anTreeItems.clear();
    const CConditionTree& tree = m_model.m_tree;
    for (int i = 0; i < tree.GetCount(); ++i) {
        const CConditionTree::Node& node = tree.GetNode(i);
        XHTMLTREEDATA data;
        data.m_bChecked = true;
        // A parent must stand before its children in the model's tree, because its item is looked
        // up among those already inserted. A node without a parent goes to the top level with -1.
        const int nParent = node.m_nParent >= 0 ? m_anTreeItems[static_cast<size_t>(node.m_nParent)] : -1;
        m_anTreeItems.push_back(m_pTree->InsertItem(nParent, ToWx(node.m_strLabel), &data));
    }
    // The first item and the next two on its level start expanded.
    int nExpanded = 0;
    // Only nodes of depth 0 count towards the three; with fewer of them the loop simply ends with
    // the tree.
    for (int i = 0; i < tree.GetCount() && nExpanded < 3; ++i)
        if (tree.GetNode(i).m_nDepth == 0) {
            m_pTree->Expand(m_anTreeItems[static_cast<size_t>(i)], XHTML_EXPAND);
            ++nExpanded;
        }
    m_bSuppressCheckNotify = false;
}

// The caller names the street of the tree now shown. After the cards have changed, that is the
// previous street and not the model's.
void CHandstrengthDistributionDialog::SaveTreeState(int nStreet)
{
    // The preflop keys belong to the range dialog; no tree, no state.
    if (nStreet < 0 || m_anTreeItems.empty())
        return;
    m_pTree->SaveTreeState(m_context.Store(), s_pszSection, nStreet);
}

void CHandstrengthDistributionDialog::RestoreTreeState(int nStreet)
{
    const CIniProfile* pSettings = SharedProfile(m_context);
    if (!pSettings)
        return;
    const std::string strSuffix = nStreet == 0 ? "Flop" : nStreet == 1 ? "Turn" : "River";
    // For street 1 the key asked for is "CheckStateTurn". If nothing is stored there, the ticks
    // stay as LoadTree set them, all on.
    if (pSettings->GetString(s_pszSection, "CheckState" + strSuffix, "").empty())
        return;
    m_bSuppressCheckNotify = true;
    m_pTree->LoadTreeState(m_context.Store(), s_pszSection, nStreet);
    m_bSuppressCheckNotify = false;
}

// Copies the ticks one way, from the control to the model. It must run after any change made in
// the control with notifications suppressed, since the model hears nothing of it otherwise.
void CHandstrengthDistributionDialog::ReadChecksFromTree()
{
    for (int i = 0; i < m_model.m_tree.GetCount() && static_cast<size_t>(i) < m_anTreeItems.size(); ++i)
        m_model.m_tree.GetItem(i).m_bChecked =
            m_pTree->GetCheck(m_anTreeItems[static_cast<size_t>(i)]) ? 1 : 0;
}

// Brings all controls in line with the model and changes nothing in the model's checks, so it can
// end any handler. It also sets which buttons are usable, which is why handlers call it even when
// only a selection changed.
void CHandstrengthDistributionDialog::RefreshModifiedRange()
{
    // Each item receives its own new row data, and the tree takes over ownership through the
    // unique_ptr.
    for (int i = 0; i < m_model.m_tree.GetCount() && static_cast<size_t>(i) < m_anTreeItems.size(); ++i)
        m_pTree->SetItemRowData(m_anTreeItems[static_cast<size_t>(i)],
                                std::make_unique<HandStrengthRowData>(m_model.m_tree.GetRowData(i)));
    m_pTree->RedrawTree();
    const std::string strModified = m_model.GetModifiedRangeText();
    // Unlike SetValue, ChangeValue sends no text event.
    m_pModifiedText->ChangeValue(ToWx(strModified));
    m_pModifiedLine->SetLabel(ToWx(m_model.GetModifiedRangeLine()));
    // An empty range cannot be taken over, so the Take button is off until at least one hand is
    // left.
    FindWindow(IDOK)->Enable(!strModified.empty());
    // Entry 0 cannot be deleted, and without a selection the index is negative. OnDeleteCondition
    // tests the same limit.
    FindWindow(IDC_HS_DELETE)->Enable(m_pPredefined->GetSelection() > 0);
    // Each button is usable only if it would change something: with all items ticked only "Uncheck
    // all" is, with mixed ticks both are, and with an empty tree neither is.
    bool bAnyChecked = false, bAnyUnchecked = false;
    for (int nItem : m_anTreeItems) {
        bAnyChecked = bAnyChecked || m_pTree->GetCheck(nItem);
        bAnyUnchecked = bAnyUnchecked || !m_pTree->GetCheck(nItem);
    }
    FindWindow(IDC_HS_CHECK_ALL)->Enable(bAnyUnchecked);
    FindWindow(IDC_HS_UNCHECK_ALL)->Enable(bAnyChecked);
    for (COwnerDrawSpecialButton* pCell : m_apCells)
        pCell->Refresh();
}

void CHandstrengthDistributionDialog::ShowRangeInfo()
{
    std::string strRange;
    // All blanks are removed first and one is then put after each comma, so "AA,KK, QQ" becomes
    // "AA, KK, QQ". Running it again on its own result changes nothing.
    for (char ch : m_model.m_strRange)
        if (ch != ' ')
            strRange += ch;
    std::string strShown;
    for (char ch : strRange)
        strShown += ch == ',' ? std::string(", ") : std::string(1, ch);
    // The spaced text goes back into the model, so it is also what OnExport puts into its
    // description.
    m_model.m_strRange = strShown;
    // The range with its weights in bold red, then the board and used cards as card pictures.
    m_pRangeInfo->Clear();
    AppendRichEditLabelledText(m_pRangeInfo, ToWx(strShown));
    const std::string strBoard = m_model.m_strFlop + m_model.m_strTurn + m_model.m_strRiver;
    if (!strBoard.empty()) {
        AppendRichEditText(m_pRangeInfo, " on board ", true, kInfoLabelColor, 0, 0);
        // The insertion point is moved behind the label just added, so that the pictures follow
        // it.
        m_pRangeInfo->SetInsertionPointEnd();
        InsertCardBitmaps(m_pRangeInfo, ToWx(strBoard));
    }
    if (!m_model.m_strUsedCards.empty()) {
        AppendRichEditText(m_pRangeInfo, " with used cards (dead + player) ", true, kInfoLabelColor, 0, 0);
        m_pRangeInfo->SetInsertionPointEnd();
        InsertCardBitmaps(m_pRangeInfo, ToWx(m_model.m_strUsedCards));
    }
}

// Replaces the range but keeps the cards, the tree and its ticks. Percentage tokens are resolved
// as in the constructor, before anything else reads the range.
void CHandstrengthDistributionDialog::SetRange(const std::string& strRange)
{
    m_model.m_strRange =
        ResolvePercentageTokens(strRange, m_context.Shared().GetRankingChoice(), AllHandsKeyword(m_context));
    ShowRangeInfo();
    m_model.Recalculate();
    RefreshModifiedRange();
}

// New cards on the same street keep the tree and its ticks. Only another street brings in other
// conditions, for instance when a turn card is added to a flop.
void CHandstrengthDistributionDialog::SetCards(const std::string& strFlop, const std::string& strTurn,
                                               const std::string& strRiver, const std::string& strUsedCards)
{
    m_model.m_strFlop = strFlop;
    m_model.m_strTurn = strTurn;
    m_model.m_strRiver = strRiver;
    m_model.m_strUsedCards = strUsedCards;
    ShowRangeInfo();
    const int nStreet = m_model.GetStreet();
    if (nStreet != m_nLastStreet) {
        // Must come before LoadTree: the control still shows the previous street's items, and
        // their ticks belong under that street's key.
        SaveTreeState(m_nLastStreet);
        m_nStreet = nStreet;
        LoadPredefinedConditions();
        LoadTree();
        RestoreTreeState(m_nStreet);
        m_nLastStreet = m_nStreet;
    }
    // A newly loaded tree leaves the model without the ticks just restored in the control, so they
    // are read before the calculation.
    ReadChecksFromTree();
    m_model.Recalculate();
    RefreshModifiedRange();
}

void CHandstrengthDistributionDialog::CheckAll(bool bChecked)
{
    // Without the flag each changed item could run OnChecksChanged with a full refresh. This way
    // the whole change costs one calculation at the end.
    m_bSuppressCheckNotify = true;
    for (int nItem : m_anTreeItems)
        m_pTree->SetCheck(nItem, bChecked);
    m_bSuppressCheckNotify = false;
    ReadChecksFromTree();
    m_model.Recalculate();
    RefreshModifiedRange();
}

void CHandstrengthDistributionDialog::OnTreeCheckbox(CMessageEvent&)
{
    if (m_bSuppressCheckNotify)
        return;
    OnChecksChanged();
}

// Only ticks have changed, not the range or the cards, and the model is asked for ApplyResults
// instead of Recalculate.
void CHandstrengthDistributionDialog::OnChecksChanged()
{
    ReadChecksFromTree();
    m_model.ApplyResults();
    RefreshModifiedRange();
}

void CHandstrengthDistributionDialog::OnGridButtonClick(CMessageEvent& event)
{
    // The pointer form of any_cast gives null for a payload of another type instead of throwing,
    // so such a message is just ignored.
    const auto* pCards = std::any_cast<std::array<int, 4>>(&event.m_payload);
    if (!pCards)
        return;
    // The four numbers of the clicked combination are passed on in the order the cell sent them.
    // Shift is read from the keyboard now, as the message does not carry it.
    m_model.ClickCombination((*pCards)[0], (*pCards)[1], (*pCards)[2], (*pCards)[3],
                             wxGetKeyState(WXK_SHIFT));
    RefreshModifiedRange();
}

void CHandstrengthDistributionDialog::LoadPredefinedConditions()
{
    const CIniProfile* pSettings = SharedProfile(m_context);
    const char* pszSection = GetPredefinedSectionName(m_nStreet);
    // Combines the user's own entries from the profile with those of the predefined file. Without
    // a profile the first list is empty and only the file's entries are offered.
    m_states.Load(pSettings ? pSettings->GetSectionLines(pszSection) : std::vector<std::string>(),
                  IniGetSectionLines(GetHandStrengthPredefinedPath(), pszSection));
    m_pPredefined->Clear();
    // The list is filled in the order of m_states, so a selected index can be used with GetEntry
    // directly.
    for (int i = 0; i < m_states.GetCount(); ++i)
        m_pPredefined->Append(ToWx(m_states.GetEntry(i).strName));
}

void CHandstrengthDistributionDialog::OnPredefinedChanged()
{
    const int nIndex = m_pPredefined->GetSelection();
    if (nIndex < 0 || nIndex >= m_states.GetCount())
        return;
    ConditionTreeState state;
    // An entry that cannot be parsed leaves the ticks alone. The refresh after it still runs,
    // because the Delete button depends on the selection.
    if (ParseConditionTreeState(m_states.GetEntry(nIndex).strState, state)) {
        m_bSuppressCheckNotify = true;
        // The ticks are set with notifications off and then read in one go, as in CheckAll.
        m_pTree->SetTreeState(state.strExpanded, state.strChecked, std::to_string(state.nFirstVisible));
        m_bSuppressCheckNotify = false;
        ReadChecksFromTree();
        m_model.Recalculate();
    }
    RefreshModifiedRange();
}

void CHandstrengthDistributionDialog::OnSaveCondition()
{
    const int nSelected = m_pPredefined->GetSelection();
    CNameInputDialog dialog(this);
    dialog.m_strCaption = "Save selected conditions as ...";
    dialog.m_strPrompt = "Name:";
    // Entry 0 and an empty selection propose no name; any later entry proposes its own, which
    // makes overwriting it easy.
    dialog.m_strName = nSelected > 0 ? ToWx(m_states.GetEntry(nSelected).strName) : wxString();
    if (dialog.DoModal() != IDOK)
        return;
    const std::string strName = ToUtf8(dialog.m_strName);
    const int nExisting = m_states.Find(strName);
    if (nExisting >= 0) {
        // The name is escaped because the message text is read as markup: a "<" typed by the user
        // would otherwise be taken for a tag.
        if (ShowMessageBoxText(this,
                               wxString::Format("The condition [%s] already exists, overwrite?",
                                                EscapeHtmlText(dialog.m_strName)),
                               MB_YESNO | MB_ICONQUESTION) != IDYES)
            return;
        // The old entry goes before the new one is added, so the name does not appear twice.
        m_states.Remove(nExisting);
    }
    std::string strTree, strChecks, strFirst;
    m_pTree->GetTreeState(strTree, strChecks, strFirst);
    // The three parts, expansion, ticks and first visible item, are joined with "|".
    // OnPredefinedChanged takes them apart again with ParseConditionTreeState, so both must agree
    // on the order.
    m_states.Add(strName, strTree + "|" + strChecks + "|" + strFirst);
    if (CIniProfile* pSettings = SharedProfile(m_context))
        for (const auto& [strKey, strState] : m_states.GetStoredEntries())
            (void)pSettings->WriteString(GetPredefinedSectionName(m_nStreet), strKey, strState);
    LoadPredefinedConditions();
    // The reload can move entries, so the saved one is looked up by name. If it is not found, the
    // negative result becomes 0 and the first entry is selected.
    m_pPredefined->SetSelection(std::max(0, m_states.FindPrefix(strName)));
    RefreshModifiedRange();
}

void CHandstrengthDistributionDialog::OnDeleteCondition()
{
    const int nSelected = m_pPredefined->GetSelection();
    // Catches both an empty selection and entry 0, whatever the state of the button.
    if (nSelected <= 0)
        return;
    const std::string strName = m_states.GetEntry(nSelected).strName;
    if (ShowMessageBoxText(this,
                           wxString::Format("Do you really want to delete the following condition?\n\n\"%s\"",
                                            EscapeHtmlText(ToWx(strName))),
                           MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // The key is removed from the profile's file before the list is loaded again, since the reload
    // takes its entries from the stored ones.
    if (CIniProfile* pSettings = SharedProfile(m_context)) {
        (void)IniDeleteKey(pSettings->m_strProfilePath, GetPredefinedSectionName(m_nStreet), strName);
    }
    m_states.Remove(nSelected);
    LoadPredefinedConditions();
    RefreshModifiedRange();
}

// The export dialog gets its data by value or newly built from the current tree; its answer is not
// used, so exporting leaves this window as it is.
void CHandstrengthDistributionDialog::OnExport()
{
    CHandstrengthDistributionExportDialog dialog(this, m_context);
    dialog.m_strDescription =
        m_model.m_strRange + " on board " + m_model.m_strFlop + m_model.m_strTurn + m_model.m_strRiver;
    dialog.m_aRows = BuildHandStrengthExportRows(m_model.m_tree);
    dialog.m_strModifiedRange = m_model.GetModifiedRangeText();
    dialog.DoModal();
}

// Sent and not posted, so the owner has dealt with the text before this window goes. The closing
// message follows from the destructor, so the owner gets the range first.
void CHandstrengthDistributionDialog::TakeRange()
{
    if (m_pOwner)
        SendPrivateMessage(m_pOwner, WM_HS_SET_RANGE_TEXT, static_cast<std::uintptr_t>(m_nPlayer), 0,
                           ToWx(m_model.GetHandBackText()));
    Destroy();
}

void CHandstrengthDistributionDialog::OnOK(wxCommandEvent&)
{
    TakeRange();
}

// The owner's range stays as it was, but the ticks and the hint setting are still saved by the
// destructor.
void CHandstrengthDistributionDialog::OnCancel(wxCommandEvent&)
{
    Destroy();
}
