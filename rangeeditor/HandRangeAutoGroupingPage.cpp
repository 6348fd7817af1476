/*
 * Offers the two lists from which the model sections for automatic grouping are chosen, and swaps
 * them for a notice while no board is known. The lists are filled once, in the constructor, from
 * the shared grouping tables; a caller then reads the choices through the getters. ShowBoard
 * decides which half of the page is visible and has to run after construction, since the
 * constructor leaves both halves shown. The colour option goes to the settings store as soon as it
 * is clicked.
 */
#include "rangeeditor/HandRangeAutoGroupingPage.h"

#include "common/IniProfile.h"
#include "common/ui/RichEdit.h"
#include "controls/OwnerDrawCardButton.h"
#include "controls/OwnerdrawedCombobox.h"
#include "controls/PPToolTip.h"
#include "controls/RichEditCtrlWithBorder.h"
#include "core/categories/AutomaticGrouping.h"
#include "platform/ui/WxText.h"
#include "rangeeditor/HandRangeDialogIds.h"
#include "rangeeditor/HandRangeHost.h"
#include "rangeeditor/model/HandRangeTooltips.h"
#include "sharedobjects/WindowContext.h"
#include "sharedobjects/model/SharedObjects.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <tuple>

namespace {

constexpr const char* kSection = CHandRangeHost::kSection;
constexpr const char* kKeyCheckModel = "CheckModel"; // 0
constexpr const char* kNoBoardText = "No board is given in the main window.\nIn order to insert subgroups "
                                     "automatically at least the flop must be given in the main window.";

} // namespace

CHandRangeAutoGroupingPage::CHandRangeAutoGroupingPage(wxWindow* pParent, CWindowContext& context)
    : CScrolledPage(pParent, wxTAB_TRAVERSAL | wxVSCROLL), m_context(context)
{
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    auto* pBoardRow = new wxBoxSizer(wxHORIZONTAL);
    // ShowBoard reaches this label as the sibling before the card button, so no other child may be
    // created between the two.
    pBoardRow->Add(new wxStaticText(this, IDC_HR_BOARD_LABEL, "Board:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT,
                   4);
    m_btnBoard =
        new COwnerDrawCardButton(this, m_context.Drawing(), wxID_ANY, wxDefaultPosition, wxSize(5 * 26, 34));
    pBoardRow->Add(m_btnBoard, 0, wxALIGN_CENTER_VERTICAL);
    pSizer->Add(pBoardRow, 0, wxALL, 4);
    auto* pGrid = new wxFlexGridSizer(2, 4, 4);
    pGrid->AddGrowableCol(1);
    // Builds the same label and list row twice, once for made hands and once for draws; the tuple
    // holds what differs.
    for (const auto& [nLabel, pszLabel, nCombo, pTable, pszNone] :
         {std::tuple{IDC_HR_MADE_MODEL_LABEL, "Made hands model:", IDC_HR_MADE_MODEL,
                     m_context.Shared().m_pAutomaticGrouping.get(), "no made hand"},
          std::tuple{IDC_HR_DRAWS_MODEL_LABEL, "Draws model:", IDC_HR_DRAWS_MODEL,
                     m_context.Shared().m_pAutomaticGroupingDraws.get(), "no draw"}}) {
        pGrid->Add(new wxStaticText(this, nLabel, pszLabel), 0, wxALIGN_CENTER_VERTICAL);
        auto* pCombo = new COwnerdrawedCombobox(this, nCombo);
        // A missing table adds no sections and leaves the list with its "none" item alone.
        for (int s = 0; pTable && s < pTable->m_nSectionCount; ++s)
            pCombo->Append(ToWx(pTable->m_Sections[size_t(s)].m_strName));
        // The last item's index equals the section count: with 3 sections, 0 to 2 are sections and
        // 3 means none. Code that uses the selection as a section index has to allow for this
        // value.
        pCombo->Append(pszNone);
        pGrid->Add(pCombo, 1, wxEXPAND);
        (nCombo == IDC_HR_MADE_MODEL ? m_comboMadeHandsModel : m_comboDrawsModel) = pCombo;
    }
    // Made hands start with the first section, draws with the "none" item at the end.
    m_comboMadeHandsModel->SetSelection(0);
    m_comboDrawsModel->SetSelection(int(m_comboDrawsModel->GetCount()) - 1);
    pSizer->Add(pGrid, 0, wxEXPAND | wxALL, 4);
    m_checkColors = new wxCheckBox(this, IDC_HR_CHECK_MODEL, "Take new colors to groups");
    // Without a stored value the box starts unchecked.
    m_checkColors->SetValue(m_context.Store().GetInt(kSection, kKeyCheckModel, 0) != 0);
    pSizer->Add(m_checkColors, 0, wxALL, 4);
    m_richGroupingInfo =
        new CRichEditCtrlWithBorder(this, IDC_HR_GROUPING_INFO, wxString(), wxDefaultPosition, wxSize(-1, 60),
                                    wxRE_MULTILINE | wxRE_READONLY);
    pSizer->Add(m_richGroupingInfo, 0, wxEXPAND | wxALL, 4);
    SetSizer(pSizer);
    // A horizontal rate of 0 turns sideways scrolling off; the page scrolls vertically in steps of
    // 8 pixels.
    SetScrollRate(0, 8);
    // The content keeps its height and scrolls in a shorter page.
    FitInside();
    Bind(
        wxEVT_CHECKBOX,
        [this](wxCommandEvent&) {
            m_context.Store().WriteInt(kSection, kKeyCheckModel, m_checkColors->GetValue());
        },
        IDC_HR_CHECK_MODEL);
}

// Can be called again at each board change; an empty string means no board.
void CHandRangeAutoGroupingPage::ShowBoard(const std::string& strBoard)
{
    const bool bBoard = !strBoard.empty();
    m_btnBoard->SetCards(ToWx(strBoard));
    m_btnBoard->Refresh();
    m_btnBoard->GetPrevSibling()->Show(bBoard);
    // The model lists with a board, the notice without one.
    for (int nId : {IDC_HR_MADE_MODEL_LABEL, IDC_HR_MADE_MODEL, IDC_HR_DRAWS_MODEL_LABEL, IDC_HR_DRAWS_MODEL,
                    IDC_HR_CHECK_MODEL}) {
        // These ids must belong to children the constructor creates, since the lookup result is
        // used directly.
        FindWindow(nId)->Show(bBoard);
        FindWindow(nId)->Enable(bBoard);
    }
    // The notice is added only to an empty field, so repeated calls without a board don't pile it
    // up. A board clears the field, and the next call without one writes the notice afresh.
    if (!bBoard && m_richGroupingInfo->GetValue().IsEmpty())
        AppendRichEditText(m_richGroupingInfo, kNoBoardText, false, 0x0000FF, 0, 0);
    else if (bBoard)
        m_richGroupingInfo->Clear();
    m_richGroupingInfo->Show(!bBoard);
}

int CHandRangeAutoGroupingPage::GetMadeHandsModel() const
{
    // The index counts the "none" item as well, so it can equal the section count.
    return m_comboMadeHandsModel->GetSelection();
}

int CHandRangeAutoGroupingPage::GetDrawsModel() const
{
    return m_comboDrawsModel->GetSelection();
}

bool CHandRangeAutoGroupingPage::TakesNewColors() const
{
    return m_checkColors->GetValue();
}

void CHandRangeAutoGroupingPage::AddToolTips(CPPToolTip& tip)
{
    tip.AddTool(m_comboMadeHandsModel);
    tip.AddTool(m_comboDrawsModel);
}

// Picks the table and the list that belong to the tool id and describes the section selected at
// the time of the call. An id of neither list, or a missing table, gives an empty string.
wxString CHandRangeAutoGroupingPage::BuildModelTip(int nToolId) const
{
    if (nToolId != IDC_HR_MADE_MODEL && nToolId != IDC_HR_DRAWS_MODEL)
        return wxString();
    const bool bMade = nToolId == IDC_HR_MADE_MODEL;
    const CAutomaticGrouping* pGrouping = bMade ? m_context.Shared().m_pAutomaticGrouping.get()
                                                : m_context.Shared().m_pAutomaticGroupingDraws.get();
    const COwnerdrawedCombobox* pCombo = bMade ? m_comboMadeHandsModel : m_comboDrawsModel;
    // The selection is passed on as it is, including the index of the "none" item.
    return pGrouping ? ToWx(BuildAutomaticGroupingHtml(*pGrouping, pCombo->GetSelection())) : wxString();
}
