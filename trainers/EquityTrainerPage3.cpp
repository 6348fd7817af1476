/*
 * Presents the finished training: the sheet owns the answered questions and statistics, and this
 * page only displays them. Each activation copies the statistics into the summary and rebuilds the
 * list from the sheet's entries. A click on a column header sorts the sheet's entries themselves
 * and then rebuilds the list, so a row number is also the index of its entry. Taking a selection
 * relies on that match when it turns the chosen row into scenario text for the main window.
 */
#include "trainers/EquityTrainerPage3.h"

#include "common/ListSortOrders.h"
#include "common/StringIds.h"
#include "controls/OwnerdrawedListCtrl.h"
#include "controls/OwnerdrawedStatic.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/WxText.h"
#include "platform/ui/XPStyleButtonST.h"
#include "trainers/EquityTrainerIds.h"
#include "trainers/EquityTrainerSheet.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>

namespace {
// Minimum widths in column order; the constructor widens a column whose caption needs more room.
constexpr int s_anColumnWidths[TRAINING_COLUMNS] = {26, 48, 120, 92, 58, 66, 66};
constexpr int s_nTakePicture = 4188;
constexpr int s_nListKind = 1;
constexpr const char* kSortOrder = "EquityTrainerResults";
} // namespace

CEquityTrainerPage3::CEquityTrainerPage3(wxWindow* pParent, CEquityTrainerSheet* pSheet)
    : CEquityTrainerPage(pParent, pSheet)
{
    m_pList = new COwnerdrawedListCtrl(this, IDC_TRAINER_RESULTS, wxDefaultPosition, wxSize(-1, 200),
                                       wxLC_SINGLE_SEL);
    m_pList->m_nListKind = s_nListKind;
    // Each column at least as wide as its caption in this font.
    for (int nColumn = 0; nColumn < TRAINING_COLUMNS; ++nColumn) {
        // The caption ids must stay consecutive and in column order, because they are computed
        // from the first one.
        const wxString strCaption = LoadResourceString(IDS_TRAINER_FIRST_COLUMN + nColumn);
        // For example, a 10 pixel caption in the first column asks for 10 + 24 = 34, which wins
        // over the minimum of 26.
        m_pList->InsertColumn(nColumn, strCaption, nColumn == 0 ? wxLIST_FORMAT_RIGHT : wxLIST_FORMAT_LEFT,
                              std::max(s_anColumnWidths[nColumn], GetTextExtent(strCaption).x + 24));
    }
    m_pSummary = new COwnerdrawedStatic(this, pSheet->Context().Drawing(), IDC_TRAINER_SUMMARY, wxString(),
                                        wxDefaultPosition, wxSize(-1, 84));
    m_pSummary->m_bBorder = true;
    m_pSummary->m_bCenterVertically = false;
    m_pTake = new CXPStyleButtonST(this, IDC_TRAINER_TAKE, "&Take selection to main window", s_nTakePicture);

    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    pSizer->Add(m_pList, 1, wxEXPAND | wxALL, 6);
    pSizer->Add(new wxStaticText(this, IDC_TRAINER_SUMMARY_LABEL, "Training summary:"), 0, wxLEFT | wxRIGHT,
                6);
    pSizer->Add(m_pSummary, 0, wxEXPAND | wxALL, 6);
    pSizer->Add(m_pTake, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 6);
    SetSizer(pSizer);

    m_pList->Bind(wxEVT_LIST_COL_CLICK, [this](wxListEvent& event) { OnColumnClick(event.GetColumn()); });
    // Activating a row takes the same path as the button.
    m_pList->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) { OnTakeSelection(); });
    m_pList->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent&) { UpdateTakeButton(); });
    m_pList->Bind(wxEVT_LIST_ITEM_DESELECTED, [this](wxListEvent&) { UpdateTakeButton(); });
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnTakeSelection(); }, IDC_TRAINER_TAKE);
    // The list is still empty here, so the button starts disabled.
    UpdateTakeButton();
}

// Runs after the page being left has agreed to go, so whatever that page stored in the sheet on
// leaving is already readable here.
void CEquityTrainerPage3::OnSetActive()
{
    CEquityTrainerSheet* pSheet = GetSheet();
    pSheet->UpdateWizardButtons();
    TrainingStatistics statistics;
    statistics.m_dMax = pSheet->m_dMaxDifference;
    statistics.m_dMin = pSheet->m_dMinDifference;
    statistics.m_dSum = pSheet->m_dSumDifference;
    statistics.m_nAnswered = pSheet->m_nAnswered;
    m_pSummary->SetLabel(ToWx(BuildTrainingSummary(
        statistics, ToUtf8(LoadResourceString(IDS_TRAINER_BIGGEST)),
        ToUtf8(LoadResourceString(IDS_TRAINER_SMALLEST)), ToUtf8(LoadResourceString(IDS_TRAINER_AVERAGE)))));
    FillList();
}

// Rebuilds all rows in the sheet's current entry order. Call it again after any change to that
// order, or rows and entries no longer match.
void CEquityTrainerPage3::FillList()
{
    m_pList->DeleteAllItems();
    const CEquityTrainerSheet* pSheet = GetSheet();
    for (int i = 0; i < pSheet->GetEntryCount(); ++i) {
        const CTrainingEntry& entry = pSheet->GetEntry(i);
        const int nItem = m_pList->InsertItem(i, ToWx(GetEntryColumnText(entry, 0)));
        for (int nColumn = 1; nColumn < TRAINING_COLUMNS; ++nColumn)
            m_pList->SetItemText(nItem, nColumn, ToWx(GetEntryColumnText(entry, nColumn)));
    }
    // The first row is selected after every rebuild, so after a sort the selection goes to the new
    // top row and does not follow the entry chosen before.
    if (m_pList->GetItemCount() > 0) {
        m_pList->SelectItem(0);
        m_pList->SetFocusedItem(0);
    }
    m_pList->Refresh();
    UpdateTakeButton();
}

void CEquityTrainerPage3::OnColumnClick(int nColumn)
{
    if (nColumn < 0 || nColumn >= TRAINING_COLUMNS)
        return;
    const bool bDescending = ToggleListSortDirection(kSortOrder, nColumn);
    // The entries must be sorted before FillList reads them.
    GetSheet()->SortEntries(nColumn, bDescending);
    // The indicator expects an ascending flag, hence the negation.
    m_pList->ShowSortIndicator(nColumn, !bDescending);
    FillList();
}

void CEquityTrainerPage3::UpdateTakeButton()
{
    m_pTake->Enable(m_pList->GetItemCount() > 0);
}

void CEquityTrainerPage3::OnTakeSelection()
{
    const CEquityTrainerSheet* pSheet = GetSheet();
    // A negative result means that no row is selected; the first entry is then taken.
    int nEntry = m_pList->GetFirstSelectedItem();
    if (nEntry < 0)
        nEntry = 0;
    // With no entries, index 0 is already out of range and nothing is sent; GetEntry would throw.
    if (nEntry >= pSheet->GetEntryCount())
        return;
    // The villain arrays have a fixed size and only their first nCount slots belong to this
    // training. With a count of 2, slots 0 and 1 are copied. The count must lie between 0 and
    // kMaxRanges.
    const int nCount = pSheet->m_nVillainCount;
    const std::string strScenario =
        BuildScenarioText(pSheet->GetEntry(nEntry), pSheet->m_nHeroPosition,
                          std::vector<std::string>(pSheet->m_astrVillainRanges.begin(),
                                                   pSheet->m_astrVillainRanges.begin() + nCount),
                          std::vector<int>(pSheet->m_anVillainPositions.begin(),
                                           pSheet->m_anVillainPositions.begin() + nCount));
    SendPrivateMessage(pSheet->Context().MainWindow().GetWindow(), WM_TAKE_SCENARIO, 0, 0, ToWx(strScenario));
}
