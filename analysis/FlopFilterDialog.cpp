// The flop-filter window: controls, layout, opening and showing the state of its model.

#include "analysis/FlopFilterDialog.h"

#include "analysis/FlopRankButton.h"
#include "analysis/model/FlopFilterPool.h"
#include "common/AppSettings.h"
#include "common/Formatting.h"
#include "common/IniProfile.h"
#include "common/ui/BrowserHtmlWindow.h"
#include "common/ui/HtmlPages.h"
#include "common/ui/RichEdit.h"
#include "common/ui/WindowPlacer.h"
#include "controls/CardBitmaps.h"
#include "controls/CheckSK.h"
#include "controls/ChoiceCtl.h"
#include "controls/OwnerdrawedCombobox.h"
#include "controls/OwnerdrawedStatic.h"
#include "controls/ProgressDialog.h"
#include "controls/RichEditCtrlWithBorder.h"
#include "controls/ScrolledPage.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/WxText.h"
#include "sharedobjects/WindowContext.h"
#include "sharedobjects/model/SharedObjects.h"

#include <vector>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/utils.h>

namespace {

// The windows a sizer holds, its nested sizers' included, in their order.
std::vector<wxWindow*> SizerWindows(wxSizer* pSizer)
{
    // The walk is depth first: a nested sizer's windows are inserted where that sizer stands,
    // which gives the order they are seen in. Spacers are skipped, and so is the frame of a static
    // box sizer, because it is not one of the sizer's items.
    std::vector<wxWindow*> aWindows;
    for (wxSizerItem* pItem : pSizer->GetChildren()) {
        if (pItem->IsWindow())
            aWindows.push_back(pItem->GetWindow());
        else if (pItem->IsSizer()) {
            const std::vector<wxWindow*> aNested = SizerWindows(pItem->GetSizer());
            aWindows.insert(aWindows.end(), aNested.begin(), aNested.end());
        }
    }
    return aWindows;
}

// Section "FlopFilter": FlopFilterDrawingOption, FlopFilterShowNumOfFlops, FlopFilterShowPercentages and
// the placement (with size); [Global] FlopFilterDistinct and FlopFilterWheels.
constexpr const char* kSection = "FlopFilter";
constexpr int kRefreshPicture = 3170;
constexpr int kSavePicture = 3459;
constexpr int kDeletePicture = 3460;
constexpr int kOptionsPicture = 4198;
// Lower bound in pixels for both the width and the height of the window's minimum size.
constexpr int kMinimumSize = 400;
// Flops listed behind a progress window with Cancel when "all" are to be shown.
constexpr int kProgressAbove = 2000;

// Indexed by the number of gaps, with the last entry open-ended. The column labels, the row labels
// and the tooltips of the gap grid share these texts.
const char* const s_apszGapTexts[5] = {"no gaps", "1 gap", "2 gaps", "3 gaps", ">3 gaps"};
// The gap grid's check boxes by column (g1) and row (g2).
constexpr int s_anGapIds[5][5] = {{1606, 1607, 1608, 1609, 1610},
                                  {1611, 1612, 1613, 1614, 1615},
                                  {1632, 1635, 1638, 1641, 1644},
                                  {1633, 1636, 1639, 1642, 1645},
                                  {1634, 1637, 1640, 1643, 1646}};
// In the order of m_apRefresh: entry n belongs to the button with id 5 + n, so entry 3 is the tip
// of button 8 in the paired block.
const char* const s_apszRefreshTips[8] = {"Refresh unpaired flop options",
                                          "Refresh unpaired flop - straight structure",
                                          "Refresh unpaired flop - card values",
                                          "Refresh paired flop options",
                                          "Refresh paired flop - straight structure",
                                          "Refresh paired flop - card values",
                                          "Refresh trip flop",
                                          "Refresh trip flop - card values"};

// Wraps the text in the control codes that the headings carry. The literals are split on purpose:
// a hex escape takes in as many hex digits as follow it, so "\x1bC6" in one piece would be read as
// a single long number, and E and F are hex digits too.
wxString Heading(const char* pszText)
{
    return wxString("\x1b"
                    "C6\x1b"
                    "E") +
           pszText +
           "\x1b"
           "F";
}

CAppSettings& AppSettings(CWindowContext& context)
{
    return context.Settings();
}

} // namespace

// Maps an option number to the id of its check box, or -1 for a number outside the three groups.
// The ids in these tables lie between 1602 and 1664, the range the constructor binds to OnBox; a
// new id outside it would get no handler.
int GetFlopFilterOptionControlId(int nOption)
{
    static constexpr int s_anFixed[] = {1622, 1623, 1624};
    static constexpr int s_anPaired[] = {1625, 1626, 1627, 1628, 1616, 1617, 1618, 1619, 1620, 1605};
    if (nOption >= 0 && nOption < 3)
        return s_anFixed[nOption];
    // The gap options run row by row, five to a row, after the three suit options. Option 11 gives
    // 11 - 3 = 8, so row 8 / 5 = 1 and column 8 % 5 = 3, which is id 1614.
    if (nOption >= FLOP_OPTION_FIRST_GAP && nOption <= FLOP_OPTION_LAST_GAP)
        return s_anGapIds[(nOption - 3) / 5][(nOption - 3) % 5];
    // Looked up by distance from the first paired option. The table has ten entries, nine for the
    // paired block and the last for trips, so the option numbers must stay consecutive and in this
    // order.
    if (nOption >= FLOP_OPTION_PAIRED_RAINBOW && nOption <= FLOP_OPTION_TRIPS)
        return s_anPaired[nOption - FLOP_OPTION_PAIRED_RAINBOW];
    return -1;
}

// Builds the controls and connects the handlers but shows no state yet. The cards, the ini key and
// the OK caption are read in OnInitDialog, so a caller has to set them between construction and
// opening.
CFlopFilterDialog::CFlopFilterDialog(wxWindow* pParent, CWindowContext& context)
    : CBrantelDialogBase(pParent, "Flop filter", wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER),
      m_context(context), m_pModel(std::make_unique<CFlopFilterDialogModel>())
{
    SetPlacementSection(m_context.Store(), kSection, true);
    CreateControls();
    Bind(wxEVT_INIT_DIALOG, &CFlopFilterDialog::OnInitDialog, this);
    Bind(wxEVT_CHAR_HOOK, &CFlopFilterDialog::OnCharHook, this);
    // Button, choice and menu events travel up from a control to its parents, so binding them here
    // on the dialog works whether the criteria are children of the dialog or of the scrolling
    // page, and regardless of the controls having been made twice.
    Bind(wxEVT_BUTTON, &CFlopFilterDialog::OnBox, this, 1602, 1664);
    // The block functions create these buttons with the plain ids 5 to 12, while ShowState asks
    // the model about IDC_FF_REFRESH_FIRST + i. The two numberings have to agree.
    Bind(wxEVT_BUTTON, &CFlopFilterDialog::OnRefresh, this, IDC_FF_REFRESH_FIRST, IDC_FF_REFRESH_LAST);
    // A single range serves the rank buttons of the three blocks, so the paired block's ids must
    // lie between those of the unpaired and the trips block.
    Bind(wxEVT_BUTTON, &CFlopFilterDialog::OnRankKey, this, IDC_FF_UNPAIRED_RANKS,
         IDC_FF_TRIPS_RANKS + 13 * 3);
    Bind(wxEVT_BUTTON, &CFlopFilterDialog::OnOptionsButton, this, IDC_FF_OPTIONS);
    Bind(wxEVT_MENU, &CFlopFilterDialog::OnFormat, this, ID_FF_SHOW_IMAGES, ID_FF_SHOW_COLOURED_SHORT);
    Bind(wxEVT_MENU, &CFlopFilterDialog::OnPercentages, this, ID_FF_PERCENTAGES);
    Bind(wxEVT_CHOICE, &CFlopFilterDialog::OnShowOnly, this, IDC_FF_SHOW_ONLY);
    Bind(wxEVT_COMBOBOX, &CFlopFilterDialog::OnFilterChosen, this, IDC_FF_FILTER_LIST);
    Bind(wxEVT_BUTTON, &CFlopFilterDialog::OnSave, this, IDC_FF_SAVE);
    Bind(wxEVT_BUTTON, &CFlopFilterDialog::OnDelete, this, IDC_FF_DELETE);
    Bind(wxEVT_BUTTON, &CFlopFilterDialog::OnExport, this, IDC_FF_EXPORT);
}

CFlopFilterDialog::~CFlopFilterDialog()
{
    // The display options are kept however the window was closed.
    CIniProfile& profile = m_context.Store();
    // The settings and the store both belong to the context, which therefore has to outlive this
    // window.
    const CAppSettings& settings = AppSettings(m_context);
    profile.Write(Setting::FlopFilterDrawingOption, settings.m_nFlopFilterDrawingOption);
    profile.Write(Setting::FlopFilterShowNumOfFlops, settings.m_nFlopFilterShowNumOfFlops);
    profile.Write(Setting::FlopFilterShowPercentages, settings.m_nFlopFilterShowPercentages);
}

// Makes a check box that can show a count or percentage behind its caption. The parent is passed
// in because the two switches sit on the dialog itself while the criteria may sit on the scrolling
// page. The parent window owns the box.
CCheckSK* CFlopFilterDialog::CreateBox(wxWindow* pParent, int nId, const wxString& strCaption)
{
    auto* pBox =
        new CCheckSK(pParent, m_context.Drawing(), nId, strCaption, wxDefaultPosition, wxDefaultSize);
    pBox->SetIcons(288, 289);
    pBox->SetHoverIcons(290, 291);
    // Room for the caption and the widest count or percentage after it, in the box's own fonts.
    const bool bBlank = strCaption.Strip(wxString::both).empty();
    // Starts at 20 pixels high and grows to the largest sample in each direction. 22100 is the
    // number of different flops, 52 * 51 * 50 / 6, so no count is longer. Captioned boxes are
    // measured with the two samples in brackets; a blank caption, as in the gap grid, also takes
    // in the percentage without brackets.
    wxSize size(0, 20);
    for (const char* pszWidest : {"(22100)", "(100.00%)", "100.00%"})
        if (bBlank || pszWidest[0] == '(')
            size.IncTo(pBox->GetSizeForValue(pszWidest));
    pBox->SetMinSize(size);
    return pBox;
}

// The heading becomes a child of m_pCriteria, so CreateLayout must have set that member before a
// block is built.
COwnerdrawedStatic* CFlopFilterDialog::CreateHeading(int nId, const char* pszText)
{
    auto* pHeading = new COwnerdrawedStatic(m_pCriteria, m_context.Drawing(), nId, Heading(pszText));
    pHeading->SetMinSize(wxSize(150, 24)); // room for the text below the top offset
    return pHeading;
}

// Makes a button with a picture, a caption or both. A missing picture is tolerated: a captioned
// button then shows its text alone, and one without a caption gets a substitute character so that
// it is not empty.
wxButton* CFlopFilterDialog::CreateIconButton(wxWindow* pParent, int nId, const wxString& strCaption,
                                              int nBitmap, const wxString& strTooltip)
{
    const wxBitmap bitmap = LoadResourceBitmapMasked(nBitmap);
    // Without the picture a refresh button shows a circular arrow.
    const wxString strText =
        strCaption.empty() && !bitmap.IsOk() ? wxString::FromUTF8("\xe2\x86\xbb") : strCaption;
    // Buttons without a caption are made as small as their content allows, since they stand beside
    // headings in narrow rows.
    auto* pButton = new wxButton(pParent, nId, strText, wxDefaultPosition, wxDefaultSize,
                                 strCaption.empty() ? wxBU_EXACTFIT : 0);
    if (bitmap.IsOk())
        pButton->SetBitmap(bitmap);
    pButton->SetToolTip(strTooltip);
    return pButton;
}

// Lays out one row of 13 rank buttons for each row the model has for this block. Ids count on from
// nBase across the rows: rank 4 in row 1 gets nBase + 13 + 4 = nBase + 17. The buttons go into
// m_apRankButtons and not into m_apBlockWindows, because ShowState sets their look one by one from
// the model.
wxSizer* CFlopFilterDialog::CreateRankRows(FlopFilterBlock nBlock, int nBase)
{
    auto* pRows = new wxBoxSizer(wxVERTICAL);
    for (int nRow = 0; nRow < CFlopFilterDialogModel::GetRowCount(nBlock); ++nRow) {
        auto* pRow = new wxBoxSizer(wxHORIZONTAL);
        for (int r = 0; r < 13; ++r) {
            auto* pButton =
                new CFlopRankButton(m_pCriteria, m_context.Drawing(), nBase + 13 * nRow + r, r, nRow);
            // Mouse events, unlike button events, do not travel up to the parent, so each button
            // needs its own bindings for dragging across the ranks.
            pButton->Bind(wxEVT_LEFT_DOWN, &CFlopFilterDialog::OnRankDown, this);
            pButton->Bind(wxEVT_MOTION, &CFlopFilterDialog::OnRankMotion, this);
            pButton->Bind(wxEVT_LEFT_UP, &CFlopFilterDialog::OnRankUp, this);
            m_apRankButtons.push_back(pButton);
            pRow->Add(pButton, 0, wxRIGHT, 1);
        }
        pRows->Add(pRow, 0, wxBOTTOM, 1);
    }
    return pRows;
}

// Builds the frame's content from the kind box down to the ranks. The controls put into the
// block's window list are the ones ShowState enables and disables with the kind box. The kind box
// itself stays out of that list, or it could not be ticked again once cleared; the refresh buttons
// stay out because the model decides about each of them.
wxSizer* CFlopFilterDialog::CreateUnpairedBlock()
{
    auto& windows = m_apBlockWindows[FLOP_BLOCK_UNPAIRED];
    auto* pBlock = new wxBoxSizer(wxVERTICAL);
    auto* pKind = new wxBoxSizer(wxHORIZONTAL);
    m_apKindBoxes[FLOP_BLOCK_UNPAIRED] = CreateBox(m_pCriteria, IDC_FF_UNPAIRED, "Unpaired flop ");
    pKind->Add(m_apKindBoxes[FLOP_BLOCK_UNPAIRED], 1, wxALIGN_CENTER_VERTICAL);
    pBlock->Add(pKind, 0, wxEXPAND);
    auto* pSuits = new wxBoxSizer(wxHORIZONTAL);
    // The trailing space separates the caption from the count or percentage shown after it. The
    // position in this array is also the option number, 0 to 2.
    const char* apszSuits[3] = {"Rainbow ", "2Flush ", "Monotone "};
    for (int n = 0; n < 3; ++n) {
        m_apOptionBoxes[static_cast<size_t>(n)] =
            CreateBox(m_pCriteria, GetFlopFilterOptionControlId(n), apszSuits[n]);
        pSuits->Add(m_apOptionBoxes[static_cast<size_t>(n)], 0, wxRIGHT, 4);
        windows.push_back(m_apOptionBoxes[static_cast<size_t>(n)]);
    }
    pBlock->Add(pSuits, 0, wxLEFT | wxTOP, 4);

    auto* pHeading = new wxBoxSizer(wxHORIZONTAL);
    auto* pStructure = CreateHeading(1655, "Straight structure");
    pHeading->Add(pStructure, 1, wxALIGN_CENTER_VERTICAL);
    windows.push_back(pStructure);
    // Six by six cells: a corner and five column labels, then five rows of a label and five boxes.
    // The cells are filled strictly in order, so the one-pixel spacer is needed for the empty
    // corner; without it each later control would move one cell to the left.
    auto* pGrid = new wxFlexGridSizer(6, 6, 1, 1);
    pGrid->AddSpacer(1);
    for (int g1 = 0; g1 < 5; ++g1) {
        m_apGapLabels[static_cast<size_t>(g1)] =
            new wxStaticText(m_pCriteria, IDC_FF_GAP_COLUMN_LABELS + g1, s_apszGapTexts[g1]);
        m_apGapLabels[static_cast<size_t>(g1)]->SetCursor(wxCursor(wxCURSOR_HAND));
        pGrid->Add(m_apGapLabels[static_cast<size_t>(g1)], 0, wxALIGN_CENTER);
    }
    for (int g2 = 0; g2 < 5; ++g2) {
        // Slots 0 to 4 of m_apGapLabels hold the column labels and slots 5 to 9 the row labels, so
        // the label of row 2 is in slot 7.
        m_apGapLabels[static_cast<size_t>(5 + g2)] =
            new wxStaticText(m_pCriteria, IDC_FF_GAP_ROW_LABELS + g2, s_apszGapTexts[g2]);
        m_apGapLabels[static_cast<size_t>(5 + g2)]->SetCursor(wxCursor(wxCURSOR_POINT_RIGHT));
        pGrid->Add(m_apGapLabels[static_cast<size_t>(5 + g2)], 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
        for (int g1 = 0; g1 < 5; ++g1) {
            // The same option number picks the control id and the slot in m_apOptionBoxes.
            // ShowState later uses that slot number to ask the model, so both must come from this
            // one value.
            const int nOption = GetGapOption(g1, g2);
            CCheckSK* pBox = CreateBox(m_pCriteria, GetFlopFilterOptionControlId(nOption), " ");
            // The boxes have no caption of their own, so the tooltip spells out the cell. Column 1
            // in row 0 reads "1 gap between top card and middle card, no gaps between middle card
            // and bottom card".
            pBox->SetTooltipText(wxString::Format(
                "%s between top card and middle card, %s between middle card and bottom card",
                s_apszGapTexts[g1], s_apszGapTexts[g2]));
            m_apOptionBoxes[static_cast<size_t>(nOption)] = pBox;
            pGrid->Add(pBox);
            windows.push_back(pBox);
        }
    }
    // Runs after the grid is filled, when the ten labels exist. The click is a mouse event and has
    // to be bound on each label, and the labels join the window list so that they are greyed with
    // their block.
    for (wxStaticText* pLabel : m_apGapLabels) {
        pLabel->Bind(wxEVT_LEFT_DOWN, &CFlopFilterDialog::OnGapLabelClick, this);
        windows.push_back(pLabel);
    }
    pBlock->Add(pHeading, 0, wxEXPAND | wxTOP, 6);
    pBlock->Add(pGrid, 0, wxLEFT | wxTOP, 4);
    auto* pValues = CreateHeading(1652, "Card values");
    windows.push_back(pValues);
    auto* pValuesRow = new wxBoxSizer(wxHORIZONTAL);
    pValuesRow->Add(pValues, 1, wxALIGN_CENTER_VERTICAL);
    // The card values heading stands beside its ranks.
    auto* pValuesLine = new wxBoxSizer(wxHORIZONTAL);
    pValuesLine->Add(pValuesRow, 0, wxALIGN_TOP);
    pValuesLine->Add(CreateRankRows(FLOP_BLOCK_UNPAIRED, IDC_FF_UNPAIRED_RANKS), 0, wxLEFT, 8);
    pBlock->Add(pValuesLine, 0, wxEXPAND | wxTOP, 6);
    // Refresh buttons 5, 6, 7 beside the kind box, the structure and the card values.
    pKind->Add(m_apRefresh[0] = CreateIconButton(m_pCriteria, 5, "", kRefreshPicture, s_apszRefreshTips[0]));
    // Tab follows the order of creation, so making the refresh buttons after the ranks lets Tab
    // pass through the block's choices first and reach these buttons last, although they stand
    // higher up in the layout.
    pHeading->Add(m_apRefresh[1] =
                      CreateIconButton(m_pCriteria, 6, "", kRefreshPicture, s_apszRefreshTips[1]));
    pValuesRow->Add(m_apRefresh[2] =
                        CreateIconButton(m_pCriteria, 7, "", kRefreshPicture, s_apszRefreshTips[2]));
    return pBlock;
}

// Same pattern as the unpaired block, with nine options in two grids: the first four for suits and
// the paired card, the other five for the gap. Here the refresh buttons are created in place, so
// Tab meets them along the way.
wxSizer* CFlopFilterDialog::CreatePairedBlock()
{
    auto& windows = m_apBlockWindows[FLOP_BLOCK_PAIRED];
    auto* pBlock = new wxBoxSizer(wxVERTICAL);
    auto* pKind = new wxBoxSizer(wxHORIZONTAL);
    m_apKindBoxes[FLOP_BLOCK_PAIRED] = CreateBox(m_pCriteria, IDC_FF_PAIRED, "Paired flop ");
    pKind->Add(m_apKindBoxes[FLOP_BLOCK_PAIRED], 1, wxALIGN_CENTER_VERTICAL);
    pKind->Add(m_apRefresh[3] = CreateIconButton(m_pCriteria, 8, "", kRefreshPicture, s_apszRefreshTips[3]));
    pBlock->Add(pKind, 0, wxEXPAND);
    // The order must follow the option numbers from FLOP_OPTION_PAIRED_RAINBOW on, because n picks
    // the caption, the id and the slot together. For n = 2 that is "Top card paired" with id 1627,
    // and for n = 4 "no gaps" with id 1616.
    const char* apszCaptions[9] = {"Rainbow ", "2Flush ", "Top card paired ", "Bottom card paired ",
                                   "no gaps ", "1 gap ",  "2 gaps ",          "3 gaps ",
                                   ">3 gaps "};
    auto* pOptions = new wxFlexGridSizer(2, 2, 2);
    for (int n = 0; n < 4; ++n) {
        const int nOption = FLOP_OPTION_PAIRED_RAINBOW + n;
        m_apOptionBoxes[static_cast<size_t>(nOption)] =
            CreateBox(m_pCriteria, GetFlopFilterOptionControlId(nOption), apszCaptions[n]);
        pOptions->Add(m_apOptionBoxes[static_cast<size_t>(nOption)]);
        windows.push_back(m_apOptionBoxes[static_cast<size_t>(nOption)]);
    }
    pBlock->Add(pOptions, 0, wxLEFT | wxTOP, 4);
    auto* pHeading = new wxBoxSizer(wxHORIZONTAL);
    auto* pStructure = CreateHeading(1656, "Straight structure");
    windows.push_back(pStructure);
    pHeading->Add(pStructure, 1, wxALIGN_CENTER_VERTICAL);
    pHeading->Add(m_apRefresh[4] =
                      CreateIconButton(m_pCriteria, 9, "", kRefreshPicture, s_apszRefreshTips[4]));
    pBlock->Add(pHeading, 0, wxEXPAND | wxTOP, 6);
    // Three gap boxes a row keep the block as narrow as the unpaired one.
    auto* pGaps = new wxFlexGridSizer(3, 2, 2);
    for (int n = 4; n < 9; ++n) {
        const int nOption = FLOP_OPTION_PAIRED_RAINBOW + n;
        m_apOptionBoxes[static_cast<size_t>(nOption)] =
            CreateBox(m_pCriteria, GetFlopFilterOptionControlId(nOption), apszCaptions[n]);
        pGaps->Add(m_apOptionBoxes[static_cast<size_t>(nOption)]);
        windows.push_back(m_apOptionBoxes[static_cast<size_t>(nOption)]);
    }
    pBlock->Add(pGaps, 0, wxLEFT | wxTOP, 4);
    auto* pValues = CreateHeading(1653, "Card values");
    windows.push_back(pValues);
    auto* pValuesRow = new wxBoxSizer(wxHORIZONTAL);
    pValuesRow->Add(pValues, 1, wxALIGN_CENTER_VERTICAL);
    pValuesRow->Add(m_apRefresh[5] =
                        CreateIconButton(m_pCriteria, 10, "", kRefreshPicture, s_apszRefreshTips[5]));
    // The card values heading stands beside its ranks.
    auto* pValuesLine = new wxBoxSizer(wxHORIZONTAL);
    pValuesLine->Add(pValuesRow, 0, wxALIGN_TOP);
    pValuesLine->Add(CreateRankRows(FLOP_BLOCK_PAIRED, IDC_FF_PAIRED_RANKS), 0, wxLEFT, 8);
    pBlock->Add(pValuesLine, 0, wxEXPAND | wxTOP, 6);
    return pBlock;
}

// Builds the smallest block: trips have no suit or gap choices, only the kind box, the ranks and
// two refresh buttons.
wxSizer* CFlopFilterDialog::CreateTripsBlock()
{
    auto* pBlock = new wxBoxSizer(wxVERTICAL);
    auto* pKind = new wxBoxSizer(wxHORIZONTAL);
    m_apKindBoxes[FLOP_BLOCK_TRIPS] = CreateBox(m_pCriteria, IDC_FF_TRIPS, "Trip flop ");
    // The kind box doubles as the only option of this block, so one control is in both arrays.
    // Loops over the option boxes have to allow for that: ShowState stops before this slot, while
    // ShowPercentageBases sets the same values on it twice.
    m_apOptionBoxes[FLOP_OPTION_TRIPS] = m_apKindBoxes[FLOP_BLOCK_TRIPS];
    pKind->Add(m_apKindBoxes[FLOP_BLOCK_TRIPS], 1, wxALIGN_CENTER_VERTICAL);
    pKind->Add(m_apRefresh[6] = CreateIconButton(m_pCriteria, 11, "", kRefreshPicture, s_apszRefreshTips[6]));
    pBlock->Add(pKind, 0, wxEXPAND);
    // The card values heading stands in the kind's row: the block has a single row of ranks.
    auto* pValues = CreateHeading(1654, "Card values");
    m_apBlockWindows[FLOP_BLOCK_TRIPS].push_back(pValues);
    pKind->AddSpacer(12);
    pKind->Add(pValues, 1, wxALIGN_CENTER_VERTICAL);
    pKind->Add(m_apRefresh[7] = CreateIconButton(m_pCriteria, 12, "", kRefreshPicture, s_apszRefreshTips[7]));
    pBlock->Add(CreateRankRows(FLOP_BLOCK_TRIPS, IDC_FF_TRIPS_RANKS), 0, wxLEFT | wxTOP, 4);
    return pBlock;
}

// Builds the part with the switches, totals, flop list, predefined filters and buttons, and
// returns its outer sizer for the caller to place. With bStacked false the result is one column
// with the list in it; with bStacked true the list stands beside that column. pTrips is null when
// the trip block stays with the other criteria.
wxSizer* CFlopFilterDialog::CreateListArea(wxSizer* pSwitches, wxSizer* pTrips, bool bStacked)
{
    auto* pArea = new wxBoxSizer(wxVERTICAL);
    pArea->Add(pSwitches);
    // Two lines: the totals with percentages are wider than the list.
    m_pTotals = new COwnerdrawedStatic(this, m_context.Drawing(), IDC_FF_TOTALS);
    m_pTotals->SetMinSize(wxSize(300, 3 * GetCharHeight() + 4));
    m_pTotals->m_bCenterVertically = false;
    pArea->Add(m_pTotals, 0, wxEXPAND | wxBOTTOM, 4);
    if (pTrips)
        pArea->Add(pTrips, 0, wxEXPAND | wxBOTTOM, 4);
    // The list is created at this point in either layout, but only the column layout adds it here.
    // The stacked one adds it to a different sizer further down, as a window may be in just one
    // sizer.
    m_pFlopList = new CBrowserHtmlWindow(this, IDC_FF_FLOP_LIST, wxDefaultPosition, wxSize(300, 200));
    m_pFlopList->Bind(wxEVT_RIGHT_UP, &CFlopFilterDialog::OnFlopListRightUp, this);
    if (!bStacked)
        pArea->Add(m_pFlopList, 1, wxEXPAND);

    auto* pGroup = new wxStaticBoxSizer(wxHORIZONTAL, this, "Predefined flop filter");
    pGroup->GetStaticBox()->SetId(IDC_FF_FILTER_GROUP);
    m_pFilterList = new COwnerdrawedCombobox(this, IDC_FF_FILTER_LIST, wxDefaultPosition, wxSize(200, -1));
    // The list column has no room to spare; the list takes the column's width.
    m_pFilterList->m_bWidthForItems = false;
    pGroup->Add(m_pFilterList, 1, wxALIGN_CENTER_VERTICAL | wxALL, 4);
    m_pSave = CreateIconButton(this, IDC_FF_SAVE, "&Save", kSavePicture,
                               "Save current settings to new flop filter");
    m_pDelete = CreateIconButton(this, IDC_FF_DELETE, "&Delete", kDeletePicture,
                                 "Delete selected userdefined flop filter");
    pGroup->Add(m_pSave, 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
    pGroup->Add(m_pDelete, 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
    pArea->Add(pGroup, 0, wxEXPAND | wxTOP, 6);

    auto* pShow = new wxBoxSizer(wxHORIZONTAL);
    pShow->Add(CreateIconButton(this, IDC_FF_OPTIONS, "O&ptions", kOptionsPicture, "Options ..."), 0, wxRIGHT,
               6);
    pShow->Add(CreateIconButton(this, IDC_FF_EXPORT, "&Export ...", kSavePicture, "Save flops to csv"), 0,
               wxRIGHT, 12);
    pShow->Add(new wxStaticText(this, IDC_FF_SHOW_ONLY_LABEL, "Show only"), 0,
               wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    m_pShowOnly = new CChoiceCtl(this, IDC_FF_SHOW_ONLY);
    // The model turns the position in this list into a limit, not the text, so entries must keep
    // their places in step with GetShowOnlyLimit. "all" is position 5, which is why OnInitDialog
    // clamps the stored choice to 0 to 4.
    for (int n : {50, 100, 200, 500, 1000})
        m_pShowOnly->Append(wxString::Format("%d", n));
    m_pShowOnly->Append("all");
    pShow->Add(m_pShowOnly, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    pShow->Add(new wxStaticText(this, IDC_FF_FLOPS_LABEL, "Flops"), 0, wxALIGN_CENTER_VERTICAL);
    pArea->Add(pShow, 0, wxTOP, 6);

    // OK and Close below the list, so that the criteria reach down to the window's bottom.
    auto* pButtons = new wxBoxSizer(wxHORIZONTAL);
    pButtons->AddStretchSpacer();
    m_pOk = new wxButton(this, IDOK, "&Take flop filter to main window");
    m_pOk->SetDefault();
    pButtons->Add(m_pOk, 0, wxRIGHT, 6);
    pButtons->Add(new wxButton(this, IDCANCEL, "&Close"));
    // In a single column the buttons can simply close it. The stacked form needs them under the
    // list as well, so they go into an outer sizer there.
    if (!bStacked) {
        pArea->Add(pButtons, 0, wxEXPAND | wxTOP, 6);
        return pArea;
    }
    // Under the criteria: the list beside the column of switches and choices, OK and Close under both. Tab
    // reaches the list after the column.
    m_pFlopList->MoveAfterInTabOrder(m_pShowOnly);
    auto* pBeside = new wxBoxSizer(wxHORIZONTAL);
    pBeside->Add(pArea, 0, wxEXPAND);
    pBeside->Add(m_pFlopList, 1, wxEXPAND | wxLEFT, 8);
    auto* pLower = new wxBoxSizer(wxVERTICAL);
    pLower->Add(pBeside, 0, wxEXPAND);
    pLower->Add(pButtons, 0, wxEXPAND | wxTOP, 6);
    return pLower;
}

// Builds the side-by-side layout first, because its real needs are known only once the controls
// with their fonts exist, and builds everything a second time if it turns out too large. It runs
// in the constructor, before any state has been shown, so nothing is lost by discarding the first
// set.
void CFlopFilterDialog::CreateControls()
{
    SetBackgroundColour(wxColour(0xF5, 0xF5, 0xF5));
    CreateLayout(false);
    // Where the criteria beside the list do not fit the work area (a small screen, larger text), the window
    // is made again with the criteria scrolling above the list.
    const wxSize room = GetWorkAreaClientSize(this);
    // The layout's minimum, not the window's size: the toolkit keeps that within the screen.
    const wxSize least = GetSizer()->CalcMin();
    // A room of zero or less gives nothing to compare with, so the first layout stays. Otherwise
    // both directions must fit; being too tall alone is enough to rebuild.
    if (room.x <= 0 || (least.x <= room.x && least.y <= room.y))
        return;
    // Replacing the sizer deletes the old one, so it is gone before the windows it arranged are
    // destroyed.
    SetSizer(nullptr);
    DestroyChildren();
    // These lists are appended to while the blocks are built. Left as they were, they would keep
    // pointers to destroyed windows, which ShowState would then use. The fixed arrays and single
    // pointers need no clearing because CreateLayout assigns them again.
    m_apRankButtons.clear();
    for (std::vector<wxWindow*>& aWindows : m_apBlockWindows)
        aWindows.clear();
    CreateLayout(true);
    // As tall as the criteria ask, as far as the work area has room.
    const wxSize client = GetClientSize();
    // The height still missing for the criteria to be seen without scrolling: their full height
    // less the minimum the page already has in the window.
    const int nCriteria = m_pCriteria->GetSizer()->CalcMin().y - m_pCriteria->GetMinSize().y;
    // Grows but never shrinks the window. With a client height of 600, 570 missing and room for
    // 900, it becomes min(1170, 900) = 900; with room for only 500 it stays at 600.
    SetClientSize(wxSize(client.x, std::max(client.y, std::min(client.y + nCriteria, room.y))));
}

// Creates the controls and sizers for one of the two layouts. m_pCriteria has to be settled before
// the blocks are built, since they take it as their parent: the dialog itself side by side, the
// scrolling page when stacked.
void CFlopFilterDialog::CreateLayout(bool bStacked)
{
    auto* pMain = new wxBoxSizer(wxVERTICAL);
    m_pInfo = new CRichEditCtrlWithBorder(this, IDC_FF_INFO, wxString(), wxDefaultPosition, wxSize(-1, 28),
                                          wxRE_MULTILINE | wxRE_READONLY);
    pMain->Add(m_pInfo, 0, wxEXPAND | wxALL, 6);
    CScrolledPage* pPage = nullptr;
    m_pCriteria = this;
    if (bStacked) {
        pPage = new CScrolledPage(this, wxTAB_TRAVERSAL | wxVSCROLL);
        pPage->SetBackgroundColour(GetBackgroundColour());
        // Scrolls vertically in steps of 8 pixels and not at all sideways, so the page must be
        // given its full width below.
        pPage->SetScrollRate(0, 8);
        m_pCriteria = pPage;
    }
    // The two switches head the list column, above the totals they change.
    auto* pSwitches = new wxBoxSizer(wxVERTICAL);
    // The switches are children of the dialog in both layouts and are created before the blocks,
    // so Tab would reach them first; their place is corrected at the end of this method.
    m_pDistinct = CreateBox(this, IDC_FF_DISTINCT, "Display only strategic distinct flops");
    // Two lines, so that the list column stays narrow enough for a 1024-pixel screen.
    m_pWheels = CreateBox(this, IDC_FF_WHEELS, "Include wheels\n(ace is considered as the lowest card)");
    pSwitches->Add(m_pDistinct, 0, wxBOTTOM, 2);
    pSwitches->Add(m_pWheels, 0, wxBOTTOM, 6);

    auto* pBlocks = new wxBoxSizer(wxVERTICAL);
    auto* pUnpaired = new wxStaticBoxSizer(wxVERTICAL, m_pCriteria, wxString());
    pUnpaired->Add(CreateUnpairedBlock(), 0, wxEXPAND | wxALL, 4);
    pBlocks->Add(pUnpaired, 0, wxEXPAND);
    auto* pPaired = new wxStaticBoxSizer(wxVERTICAL, m_pCriteria, wxString());
    pPaired->Add(CreatePairedBlock(), 0, wxEXPAND | wxALL, 4);
    pBlocks->Add(pPaired, 0, wxEXPAND | wxTOP, 4);
    auto* pTrips = new wxStaticBoxSizer(wxVERTICAL, m_pCriteria, wxString());
    pTrips->Add(CreateTripsBlock(), 0, wxEXPAND | wxALL, 4);
    if (bStacked) {
        // The criteria scroll above the list, the trip flop block under the other two; the page takes the
        // height the rest of the window leaves.
        pBlocks->Add(pTrips, 0, wxEXPAND | wxTOP, 4);
        pPage->SetSizer(pBlocks);
        // The width includes the scroll bar, which would otherwise cover the right edge of the
        // criteria. The height is only a minimum of eight text lines, as the page is the part that
        // stretches.
        pPage->SetMinSize(wxSize(pBlocks->CalcMin().x + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, pPage),
                                 8 * GetCharHeight()));
        pMain->Add(pPage, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 6);
        pMain->Add(CreateListArea(pSwitches, nullptr, true), 0, wxEXPAND | wxALL, 6);
    } else {
        auto* pBody = new wxBoxSizer(wxHORIZONTAL);
        pBody->Add(pBlocks, 0, wxEXPAND | wxRIGHT, 8);
        // The blocks alone would make the window about as tall as a 768-pixel screen (taller with larger
        // text): the trip flop block stands in the list column, above the list, which gives up the height.
        pBody->Add(CreateListArea(pSwitches, pTrips, false), 1, wxEXPAND);
        pMain->Add(pBody, 1, wxEXPAND | wxALL, 6);
        // Tab reaches the trip flop block where it stands: after the totals, before the flop list.
        wxWindow* pPrevious = m_pTotals;
        // Each window is moved behind the one before it, which keeps their own order. Moving in
        // the Tab order works only between children of the same parent; that holds here because
        // m_pCriteria is the dialog itself in this layout, like the parent of the totals.
        for (wxWindow* pWindow : SizerWindows(pTrips)) {
            pWindow->MoveAfterInTabOrder(pPrevious);
            pPrevious = pWindow;
        }
    }
    // The switches head the list column: Tab reaches them after the criteria.
    m_pDistinct->MoveBeforeInTabOrder(m_pTotals);
    m_pWheels->MoveAfterInTabOrder(m_pDistinct);
    SetSizerAndFit(pMain);
    // The fitted size becomes the smallest the user can drag the window to, but not below
    // kMinimumSize: a fit of 380 by 650 gives a minimum of 400 by 650.
    const wxSize size = GetSize();
    SetMinSize(wxSize(std::max(size.x, kMinimumSize), std::max(size.y, kMinimumSize)));
}

// Fills the window when it opens. The order matters: the list of filters and the model must be
// ready before the info line, the percentage bases and the state are shown, as these three ask the
// model.
void CFlopFilterDialog::OnInitDialog(wxInitDialogEvent& event)
{
    event.Skip();
    // The event can come again when the same window is shown again; the user's current filter must
    // not be replaced by the stored one then.
    if (m_bInitialised)
        return;
    m_bInitialised = true;
    CAppSettings& settings = AppSettings(m_context);
    const CIniProfile& profile = m_context.Store();
    // "all" is not reopened: a list of every flop waits for the user to ask for it.
    settings.Change(Setting::FlopFilterShowNumOfFlops,
                    std::clamp(settings.m_nFlopFilterShowNumOfFlops, 0, 4));
    m_pShowOnly->SetSelection(settings.m_nFlopFilterShowNumOfFlops);
    // A page from the resources stands in the list until ShowState builds the first real one.
    SetBrowserHtml(m_pFlopList, LoadHtmlResource(5155));
    FillFilterList(0);
    // The starting filter is the text kept under m_strIniKey in the window's section, empty when
    // there is none, so callers with different keys each get their own filter back.
    m_pModel->Open(settings, ToUtf8(profile.GetString(kSection, ToUtf8(m_strIniKey), "")),
                   ToUtf8(m_strDeadCards), ToUtf8(m_strPlayerCards), ToUtf8(m_strTurnCard),
                   ToUtf8(m_strRiverCard));
    if (!m_strOkCaption.empty())
        m_pOk->SetLabel(m_strOkCaption);
    WriteInfoLine();
    ShowPercentageBases();
    ShowState();
}

// Tells the boxes whether to show percentages and of what total. It does not set their values, so
// it belongs before ShowState, and is needed again when the percentage setting or the model's base
// changes.
void CFlopFilterDialog::ShowPercentageBases()
{
    const bool bPercent = AppSettings(m_context).m_nFlopFilterShowPercentages != 0;
    const int nBase = m_pModel->GetPercentageBase();
    for (CCheckSK* pBox : m_apOptionBoxes)
        pBox->SetPercentageBase(bPercent, nBase);
    for (CCheckSK* pBox : m_apKindBoxes)
        pBox->SetPercentageBase(bPercent, nBase);
}

// Copies the model's state into the controls, never the other way. Handlers change the model and
// then need this call for the window to follow. The selected entries of the filter list and of
// "Show only" are the exception: they are read from their controls.
void CFlopFilterDialog::ShowState()
{
    const CFlopFilterDialogModel& model = *m_pModel;
    const CFlopFilterPool* pPool = m_context.Shared().m_pFlopFilterPool.get();
    const CFlopFilterPoolEntry* pShown = pPool ? pPool->GetAt(m_pFilterList->GetSelection()) : nullptr;
    // Only a filter the user made can be deleted. Without a pool or an entry for the selection the
    // button stays disabled.
    m_pDelete->Enable(pShown && pShown->m_bUserDefined);
    m_pSave->Enable(model.m_bModified);
    m_pDistinct->SetCheck(model.IsDistinct());
    m_pWheels->SetCheck(model.IsWheels());
    for (FlopFilterBlock nBlock : {FLOP_BLOCK_UNPAIRED, FLOP_BLOCK_PAIRED, FLOP_BLOCK_TRIPS}) {
        CCheckSK* pKind = m_apKindBoxes[nBlock];
        pKind->SetCheck(model.IsKindChecked(nBlock));
        pKind->SetValue(model.GetKindValue(nBlock));
        // Greys the block's headings, labels and boxes while its kind is off; the kind box itself
        // remains usable.
        for (wxWindow* pWindow : m_apBlockWindows[nBlock])
            pWindow->Enable(model.IsKindChecked(nBlock));
    }
    // Ends before the trips option, whose box is the trips kind box and already has its tick and
    // value from the loop above.
    for (int nOption = 0; nOption < FLOP_OPTION_TRIPS; ++nOption) {
        m_apOptionBoxes[static_cast<size_t>(nOption)]->SetCheck(model.IsOptionChecked(nOption));
        m_apOptionBoxes[static_cast<size_t>(nOption)]->SetValue(model.GetOptionValue(nOption));
    }
    for (CFlopRankButton* pButton : m_apRankButtons) {
        const FlopRankButton& state =
            model.GetRankButton(BlockOf(pButton), pButton->m_nRow, pButton->m_nRank);
        // Repaints only the buttons that look different from before, which avoids flicker while a
        // drag calls this for each rank passed.
        if (pButton->m_bSelected != state.m_bSelected || pButton->m_bLookEnabled != state.m_bEnabled) {
            pButton->m_bSelected = state.m_bSelected;
            pButton->m_bLookEnabled = state.m_bEnabled;
            pButton->Refresh();
        }
    }
    for (int i = 0; i < 8; ++i)
        m_apRefresh[static_cast<size_t>(i)]->Enable(model.IsRefreshEnabled(IDC_FF_REFRESH_FIRST + i));
    // An empty selection cannot be taken over to the main window.
    m_pOk->Enable(model.GetSelectedCount() > 0);
    m_pTotals->SetLabel(
        wxString::FromUTF8(model.GetTotalsText(AppSettings(m_context).m_nFlopFilterShowPercentages != 0)));
    // The totals follow a drag at once, but the list is slow to build and waits. Whatever ends the
    // drag must therefore call this method again with the model no longer dragging, or the list
    // stays out of date.
    if (!model.IsDragging())
        RebuildFlopList();
}

// Rewrites the line from scratch. In distinct mode the known cards play no part, so the line says
// that and stops.
void CFlopFilterDialog::WriteInfoLine()
{
    m_pInfo->Clear();
    if (m_pModel->IsDistinct()) {
        AppendRichEditText(m_pInfo, " Because only strategic distinct cards are displayed, ", false, 0, 0, 0);
        AppendRichEditText(m_pInfo, "no dead cards are taken into account.", true, 0, 0, 0);
        return;
    }
    // Cards shown with bAlways get a "<no cards>" note when empty; the others vanish with their
    // label. With nothing known, the line shows the player and dead cards as "<no cards>" and no
    // mention of turn or river.
    const auto cards = [&](const wxString& strLabel, const wxString& strCards, bool bAlways) {
        if (strCards.empty() && !bAlways)
            return;
        AppendRichEditText(m_pInfo, strLabel, true, 0, 0, 0);
        if (strCards.empty())
            AppendRichEditText(m_pInfo, " <no cards>", false, 0, 0, 0);
        else
            InsertCardBitmaps(m_pInfo, strCards);
    };
    cards(" Known player cards: ", m_strPlayerCards, true);
    cards(" - known dead cards: ", m_strDeadCards, true);
    cards(" - known turn: ", m_strTurnCard, false);
    cards(" - known river: ", m_strRiverCard, false);
}

// Builds the HTML list of the selected flops, up to the "Show only" limit, and loads it into the
// list window. The work runs in this call, so the window waits until it is finished or cancelled.
void CFlopFilterDialog::RebuildFlopList()
{
    ++m_nListBuilds;
    const int nLimit = CFlopFilterDialogModel::GetShowOnlyLimit(m_pShowOnly->GetSelection());
    std::unique_ptr<CProgressDialog> pProgress;
    // Progress appears only when "all" is chosen and more than 2000 flops are selected; the
    // limited lists end at 1000 and go without it.
    if (nLimit == kFlopCount && m_pModel->GetSelectedCount() > kProgressAbove) {
        pProgress = std::make_unique<CProgressDialog>(IDS_PROGRESS_CREATING_FLOPS);
        const wxPoint pt = m_pFlopList->GetScreenPosition();
        // The place is set before Create: 10 pixels in from the top left corner of the list, in
        // screen coordinates.
        pProgress->m_nPlaceX = pt.x + 10;
        pProgress->m_nPlaceY = pt.y + 10;
        pProgress->m_bPlaceTopLeft = true;
        pProgress->Create(this);
        pProgress->SetRange(0, nLimit);
    }
    int nListed = 0;
    // The callback returns true to go on and false to stop. Without a progress window it never
    // stops the build. The drawing option is clamped because a stored value may lie outside 0 to
    // 4.
    const std::string strList = m_pModel->BuildFlopList(
        std::clamp(AppSettings(m_context).m_nFlopFilterDrawingOption, 0, 4), nLimit, nListed, [&](int n) {
            if (!pProgress)
                return true;
            // The bar and text change only at every 50th call to keep the drawing cheap, while
            // Cancel is checked at each call so that it answers quickly.
            if (n % 50 == 0) {
                pProgress->SetPos(n);
                pProgress->SetText(wxString::Format("%d / %d = %s%%", n, nLimit,
                                                    wxString::FromUTF8(FormatDouble(n * 100.0 / nLimit, 0))));
            }
            return !pProgress->CheckCancelButton();
        });
    // Closes the progress window before the page is put together and loaded, as that part can no
    // longer be cancelled; the busy cursor covers it and ends with this method.
    pProgress.reset();
    wxBusyCursor wait;
    m_strListPage = wxString::FromUTF8(
        CFlopFilterDialogModel::BuildFlopListPage(ToUtf8(LoadDataResourceText(546)), strList));
    SetBrowserHtml(m_pFlopList, m_strListPage);
}

// Refills the list from the shared pool and selects an entry. Without a pool the list stays empty
// and the model keeps its filter index.
void CFlopFilterDialog::FillFilterList(int nIndex)
{
    m_pFilterList->Clear();
    const CFlopFilterPool* pPool = m_context.Shared().m_pFlopFilterPool.get();
    if (!pPool)
        return;
    // Entries are added in pool order because ShowState passes the list's selection straight to
    // GetAt. The degree sign after a user-defined name is only for display, so an entry has to be
    // found by its position and not by its text.
    for (int i = 0; i < pPool->GetCount(); ++i)
        m_pFilterList->Append(wxString::FromUTF8(pPool->GetName(i)) +
                              (pPool->GetAt(i)->m_bUserDefined ? "°" : ""));
    // The model gets the index first, and the list then selects what the model holds instead of
    // nIndex, so the two cannot disagree. An empty pool leaves nothing to select.
    m_pModel->SetFilterIndex(*pPool, nIndex);
    if (pPool->GetCount() > 0)
        m_pFilterList->SetSelection(m_pModel->m_nFilterIndex);
}
