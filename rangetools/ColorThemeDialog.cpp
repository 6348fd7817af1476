/*
 * Shows a list of matrix colour themes with a live preview, and turns each selection into a
 * repaint of that preview and a message to the main window. The constructor creates the controls
 * first and then fills the list from the shared pool in pool order, so a list position is also a
 * pool index. Cells and sliders are coloured from the same pool entry: the cells through
 * GetPoolMatrixTheme, the sliders from the entries behind the matrix colours. The settings are
 * written only in OnOK.
 */
#include "rangetools/ColorThemeDialog.h"

#include "common/SettingKeys.h"
#include "controls/ChoiceCtl.h"
#include "controls/OwnerDrawButton.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/RangeSlider.h"
#include "platform/ui/WxText.h"
#include "rangetools/DialogColours.h"
#include "sharedobjects/model/SharedObjects.h"

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

namespace {
constexpr int s_nCell = 29;

// The preview cells: matrix position (row, column) and the state shown.
enum class ECellState
{
    Unselected,
    Selected,
    CardRemoval,
    SuitSelection,
    Disabled,
};
// The index of a cell in the table is both its offset from IDC_CELL_FIRST and its place in
// m_apCells. The layout code addresses cells by that index, so reordering the table moves cells in
// the preview.
struct PreviewCell
{
    int nRow;
    int nColumn;
    ECellState state;
};
// In id order 4711 to 4721: AA, AKo, AKs unselected; selected; with card removal; QQ (hidden) in the
// suit-selection state; JJ disabled.
constexpr std::array<PreviewCell, CColorThemeDialog::kCellCount> s_aCells = {{
    {0, 0, ECellState::Unselected},
    {1, 0, ECellState::Unselected},
    {0, 1, ECellState::Unselected},
    {0, 0, ECellState::Selected},
    {1, 0, ECellState::Selected},
    {0, 1, ECellState::Selected},
    {0, 0, ECellState::CardRemoval},
    {1, 0, ECellState::CardRemoval},
    {0, 1, ECellState::CardRemoval},
    {2, 2, ECellState::SuitSelection},
    {3, 3, ECellState::Disabled},
}};
} // namespace

MatrixTheme GetPoolMatrixTheme(const CWindowContext& context, int nIndex)
{
    const CSharedObjects& shared = context.Shared();
    const CColorThemePoolEntry* pEntry =
        shared.m_pColorThemePool ? shared.m_pColorThemePool->GetEntry(nIndex) : nullptr;
    // A context without a pool and an index without an entry take the same path, so callers get a
    // complete theme in either case.
    if (!pEntry)
        return context.CurrentMatrixTheme();
    MatrixTheme theme{};
    // The length comes from the theme, not from the entry, so the slider colours from index 18 on
    // are left out.
    std::copy_n(pEntry->m_crColors.begin(), theme.size(), theme.begin());
    return theme;
}

CColorThemeDialog::CColorThemeDialog(wxWindow* pParent, CWindowContext& context)
    : CBrantelDialogBase(pParent, "Card matrix and sliders color themes"), m_context(context)
{
    CreateControls();
    ApplyDialogColours(this);
    CentreOnParent();
    // Bound by id on the dialog: choice events are command events and travel up from the list.
    Bind(
        wxEVT_CHOICE, [this](wxCommandEvent&) { OnSelchangeTheme(); }, IDC_THEMES);

    // The list: every theme in pool order, the stored one selected (none when it names no theme).
    const CSharedObjects& app = m_context.Shared();
    if (app.m_pColorThemePool)
        for (int i = 0; i < app.m_pColorThemePool->GetSize(); ++i)
            m_pThemes->Append(ToWx(app.m_pColorThemePool->GetEntry(i)->GetName()));
    const int nTheme = app.m_nColorTheme;
    // With five themes, 0 to 4 are selected; -1 or 5 leaves the list without a selection, and
    // GetSelection then returns wxNOT_FOUND (-1).
    if (nTheme >= 0 && nTheme < int(m_pThemes->GetCount()))
        m_pThemes->SetSelection(nTheme);
    m_pThemes->SetFocus();
    // SetSelection sends no wxEVT_CHOICE, so the preview has to be coloured by a direct call. This
    // also announces the stored theme when the dialog opens.
    OnSelchangeTheme();
}

CColorThemeDialog::~CColorThemeDialog() = default;

// Works in two passes: the preview cells are created in table order, which fixes their ids, and
// are then added to the grid in display order.
void CColorThemeDialog::CreateControls()
{
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    pSizer->Add(new wxStaticText(this, wxID_ANY, "Predefined color themes:"), 0, wxLEFT | wxRIGHT | wxTOP,
                10);
    m_pThemes = new CChoiceCtl(this, IDC_THEMES);
    pSizer->Add(m_pThemes, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);

    auto* pBox = new wxStaticBoxSizer(wxVERTICAL, this, "Preview");
    wxWindow* pPanel = pBox->GetStaticBox();
    // Four columns: the row label and the three states. The spacer fills the corner above the
    // labels.
    auto* pGrid = new wxFlexGridSizer(4, 6, 6);
    pGrid->AddSpacer(0);
    for (const char* pszColumn : {"unselected", "selected", "card\nremoval"})
        pGrid->Add(new wxStaticText(pPanel, wxID_ANY, pszColumn, wxDefaultPosition, wxDefaultSize,
                                    wxALIGN_CENTRE_HORIZONTAL),
                   0, wxALIGN_CENTER_HORIZONTAL | wxALIGN_BOTTOM);
    for (size_t i = 0; i < s_aCells.size(); ++i) {
        const PreviewCell& cell = s_aCells[i];
        // The cells share the dialog's own group store and range, which nothing in this dialog
        // fills. What sets the cells apart is the forced state given below; an unselected cell
        // gets none.
        auto* pCell =
            new COwnerDrawButton(m_context.Drawing(), cell.nRow, cell.nColumn, &m_groups, &m_range, nullptr);
        pCell->EnableKeyboard();
        pCell->Create(pPanel, IDC_CELL_FIRST + int(i), wxDefaultPosition, wxSize(s_nCell, s_nCell));
        switch (cell.state) {
        case ECellState::Unselected:
            break;
        case ECellState::Selected:
            pCell->SetForcedState(MATRIX_STATE_SELECTED, false);
            break;
        case ECellState::CardRemoval:
            pCell->SetDisplayOptions(true, 0);
            pCell->SetForcedState(MATRIX_STATE_PARTIAL, false);
            break;
        case ECellState::SuitSelection:
            pCell->SetForcedState(MATRIX_STATE_MARKED, false);
            pCell->Hide();
            break;
        case ECellState::Disabled:
            pCell->SetForcedState(MATRIX_STATE_DISABLED, false);
            pCell->SetDisabled(true);
            break;
        }
        m_apCells[i] = pCell;
    }
    // Rows: pairs, offsuit, suited; each unselected, selected, card removal.
    const char* const apszRows[] = {"Pocket pairs:", "Offsuiteds:", "Suiteds:"};
    for (size_t r = 0; r < 3; ++r) {
        pGrid->Add(new wxStaticText(pPanel, wxID_ANY, apszRows[r]), 0, wxALIGN_CENTER_VERTICAL);
        // The table runs state by state but the grid is filled row by row, hence c * 3 + r. The
        // offsuit row (r = 1) takes cells 1, 4 and 7: AKo unselected, selected and with card
        // removal.
        for (size_t c = 0; c < 3; ++c)
            pGrid->Add(m_apCells[c * 3 + r], 0, wxALIGN_CENTER);
    }
    // A label, one cell and two spacers make up the four columns of the last row.
    pGrid->Add(new wxStaticText(pPanel, wxID_ANY, "Disabled:"), 0, wxALIGN_CENTER_VERTICAL);
    pGrid->Add(m_apCells[10], 0, wxALIGN_CENTER);
    pGrid->AddSpacer(0);
    pGrid->AddSpacer(0);
    pBox->Add(pGrid, 0, wxALL, 6);
    // A sizer gives a hidden window no space, so this cell does not show in the layout, yet it
    // gets each new theme with the others.
    pBox->Add(m_apCells[9], 0); // hidden: the suit-selection state

    pBox->Add(new wxStaticText(pPanel, wxID_ANY, "Range sliders:"), 0, wxLEFT | wxTOP, 6);
    auto* pSliders = new wxBoxSizer(wxHORIZONTAL);
    m_pHorizontal = new CRangeSlider(pPanel, IDC_SLIDER_HORIZONTAL, wxDefaultPosition, wxSize(170, 20));
    m_pVertical = new CRangeSlider(pPanel, IDC_SLIDER_VERTICAL, wxDefaultPosition, wxSize(20, 90), true);
    // The sample range from 10 to 50 of 100 leaves free track on both sides, so the colours inside
    // and outside the range can be compared.
    for (CRangeSlider* pSlider : {m_pHorizontal, m_pVertical}) {
        pSlider->SetMinMax(0, 100);
        pSlider->SetRange(10, 50);
    }
    pSliders->Add(m_pHorizontal, 0, wxALIGN_TOP | wxRIGHT, 16);
    pSliders->Add(m_pVertical, 0);
    pBox->Add(pSliders, 0, wxALL, 6);
    pSizer->Add(pBox, 0, wxEXPAND | wxALL, 10);

    pSizer->Add(CreateButtonRow(BUTTON_OK | BUTTON_CANCEL), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(pSizer);
}

// When the selection names no entry, the preview keeps its colours and no message is sent.
void CColorThemeDialog::OnSelchangeTheme()
{
    const int nIndex = m_pThemes->GetSelection();
    const CSharedObjects& app = m_context.Shared();
    const CColorThemePoolEntry* pEntry =
        app.m_pColorThemePool ? app.m_pColorThemePool->GetEntry(nIndex) : nullptr;
    if (!pEntry)
        return;
    const MatrixTheme theme = GetPoolMatrixTheme(m_context, nIndex);
    for (COwnerDrawButton* pCell : m_apCells)
        pCell->SetColorTheme(theme);
    for (CRangeSlider* pSlider : {m_pHorizontal, m_pVertical}) {
        pSlider->SetColors(pEntry->m_crColors[18], pEntry->m_crColors[19], pEntry->m_crColors[20],
                           pEntry->m_crColors[21]);
        // Refresh only marks the slider for repainting; Update paints it now, before the main
        // window handles the message below.
        pSlider->Refresh();
        pSlider->Update();
    }
    SendPrivateMessage(m_context.MainWindow().GetWindow(), WM_COLOR_THEME_CHANGED,
                       static_cast<std::uintptr_t>(nIndex), 0);
}

void CColorThemeDialog::OnOK(wxCommandEvent& event)
{
    // The selection is read and stored before the base class ends the dialog. With nothing
    // selected the value passed is -1, which the constructor treats as no theme.
    m_context.Settings().ChangeAndWrite(m_context.Store(), Setting::ColorTheme, m_pThemes->GetSelection());
    CBrantelDialogBase::OnOK(event);
}
