/*
 * Shows three groups of condition lists and a list of named conditions, with m_cascade holding the
 * real state of the groups. A pick, a reset or a named condition changes the cascade first, and
 * SyncConditionCombos then copies items, selections and enabled states into the lists. A named
 * condition is a stored state of the cascade: saving takes the current one, choosing applies it.
 * m_bBoard holds the controls disabled while there is no board, so it must be set before a sync.
 * The cascade, kControlIds and m_comboConditions share one index.
 */
#include "rangeeditor/HandRangeConditionsPage.h"

#include "common/ui/MessageBox.h"
#include "controls/NameInputDialog.h"
#include "controls/OwnerDrawCardButton.h"
#include "controls/OwnerdrawedCombobox.h"
#include "platform/ui/Accessible.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/WxText.h"
#include "rangeeditor/HandRangeDialogIds.h"
#include "rangeeditor/HandRangeHost.h"
#include "rangeeditor/model/PredefinedConditions.h"
#include "sharedobjects/WindowContext.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <algorithm>

namespace {

// Turns a control id into the index shared by the cascade and m_comboConditions; an id that is no
// condition list gives -1.
int ConditionIndexOf(int nId)
{
    const auto& ids = CConditionCascade::kControlIds;
    const auto it = std::find(ids.begin(), ids.end(), nId);
    return it == ids.end() ? -1 : int(it - ids.begin());
}

// The lists of one condition group: its caption, reset button and three (list, qualifier) rows.
struct ConditionGroup
{
    // ShowBoard finds the caption and the reset button by their ids, so both must belong to
    // controls the constructor creates.
    int nCaption;
    const char* pszCaption;
    int nReset;
    const char* pszReset;
    const char* apszRows[3]; // what the list of each row chooses
    // Must be even, because the constructor takes odd indices for qualifiers. The group covers
    // this index and the five after it.
    int nFirst;              // cascade index of the group's first list
};

// The order is the order on the page: the first two groups fill the top row, the third starts the
// second row and the board and named conditions take the cell beside it.
const ConditionGroup s_conditionGroups[] = {
    {IDC_HR_MADE_HANDS_LABEL,
     "Made hands",
     IDC_HR_RESET_MADE_HANDS,
     "Reset made hand conditions",
     {"Made hand", "Made hand detail", "Made hand subdetail"},
     CConditionCascade::MADE_KIND},
    {IDC_HR_FLUSH_DRAWS_LABEL,
     "Flush draws",
     IDC_HR_RESET_FLUSH_DRAWS,
     "Reset flush draw conditions",
     {"Flush draw", "Flush draw target", "Flush draw hole cards"},
     CConditionCascade::FLUSH_KIND},
    {IDC_HR_STRAIGHT_DRAWS_LABEL,
     "Straight draws",
     IDC_HR_RESET_STRAIGHT_DRAWS,
     "Reset straight draw conditions",
     {"Straight draw", "Straight draw detail", "Straight draw hole cards"},
     CConditionCascade::STRAIGHT_KIND},
};

} // namespace

// The board text is used here just to set m_bBoard for the first sync. The cards and the enabled
// state of captions and buttons come with ShowBoard.
CHandRangeConditionsPage::CHandRangeConditionsPage(wxWindow* pParent, CHandRangeHost& host,
                                                   const std::string& strBoard)
    : CScrolledPage(pParent, wxTAB_TRAVERSAL | wxVSCROLL), m_host(host), m_bBoard(!strBoard.empty())
{
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    // Made hands and flush draws side by side, straight draws under them beside the board and the named
    // conditions; each group a caption with its reset button over three rows of a list and its qualifier.
    auto* pColumns = m_pColumns = new wxFlexGridSizer(2, 4, 8);
    pColumns->AddGrowableCol(0);
    pColumns->AddGrowableCol(1);
    // The qualifiers keep their whole word ("Exactly", "Or better"); the lists take what the column leaves
    // and open wide enough for their items.
    const int nQualifierWidth = GetTextExtent("Or better").x + 48;
    const int nListWidth = GetTextExtent("Two overcards").x + 40;
    for (const ConditionGroup& group : s_conditionGroups) {
        auto* pGroup = new wxBoxSizer(wxVERTICAL);
        auto* pCaptionRow = new wxBoxSizer(wxHORIZONTAL);
        auto* pCaption = new wxStaticText(this, group.nCaption, group.pszCaption);
        pCaption->SetFont(pCaption->GetFont().Bold());
        pCaptionRow->Add(pCaption, 1, wxALIGN_CENTER_VERTICAL);
        auto* pReset =
            new wxButton(this, group.nReset, "Reset", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
        pReset->SetToolTip(group.pszReset);
        pCaptionRow->Add(pReset, 0, wxALIGN_CENTER_VERTICAL);
        // Bound on the page by id, so one handler serves the three groups and tells them apart by
        // the event's id.
        Bind(wxEVT_BUTTON, &CHandRangeConditionsPage::OnResetConditions, this, group.nReset);
        pGroup->Add(pCaptionRow, 0, wxEXPAND | wxBOTTOM, 2);
        auto* pGrid = new wxFlexGridSizer(2, 2, 2);
        pGrid->AddGrowableCol(0);
        for (int i = group.nFirst; i < group.nFirst + 6; ++i) {
            // Lists and qualifiers alternate. Counted from nFirst, 0, 2 and 4 are lists, 1, 3 and
            // 5 their qualifiers, and halving the offset gives the row: 4 and 5 both belong to row
            // 2.
            const bool bQualifier = i % 2 == 1;
            auto* pCombo =
                new COwnerdrawedCombobox(this, CConditionCascade::kControlIds[size_t(i)], wxDefaultPosition,
                                         wxSize(bQualifier ? nQualifierWidth : nListWidth, -1));
            // Stored under the cascade index, which is how a sync finds the list for a cascade
            // entry.
            m_comboConditions[size_t(i)] = pCombo;
            // No labels in the grid: each list says what it chooses, each qualifier which list it qualifies.
            const wxString strRow = group.apszRows[(i - group.nFirst) / 2];
            SetAccessibleName(pCombo, bQualifier ? strRow + " qualifier" : strRow);
            if (!bQualifier)
                pCombo->SetPopupMinWidth(GetTextExtent("Two overcards without ace").x + 40);
            pGrid->Add(pCombo, 0, wxEXPAND);
            Bind(wxEVT_COMBOBOX, &CHandRangeConditionsPage::OnConditionCombo, this, pCombo->GetId());
        }
        pGroup->Add(pGrid, 0, wxEXPAND);
        pColumns->Add(pGroup, 0, wxEXPAND);
    }
    // The qualifiers of the hole-card lists of the draws take no part in a selection and are never shown.
    for (int i :
         {CConditionCascade::FLUSH_HOLE_CARDS_QUALIFIER, CConditionCascade::STRAIGHT_HOLE_CARDS_QUALIFIER})
        m_comboConditions[size_t(i)]->Hide();

    auto* pBottom = new wxBoxSizer(wxVERTICAL);
    auto* pBoardRow = new wxBoxSizer(wxHORIZONTAL);
    pBoardRow->Add(new wxStaticText(this, IDC_HR_BOARD_LABEL, "Board:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT,
                   4);
    m_btnBoard = new COwnerDrawCardButton(this, m_host.Context().Drawing(), IDC_HR_BOARD, wxDefaultPosition,
                                          wxSize(5 * 26, 34));
    pBoardRow->Add(m_btnBoard, 0, wxALIGN_CENTER_VERTICAL);
    pBottom->Add(pBoardRow, 0, wxBOTTOM, 2);
    auto* pBox = new wxStaticBoxSizer(wxHORIZONTAL, this, "Predefined conditions");
    pBox->GetStaticBox()->SetId(IDC_HR_PREDEFINED_BOX);
    // The frame leaves its caption room at both ends.
    pBox->SetMinSize(
        wxSize(pBox->GetStaticBox()->GetTextExtent(pBox->GetStaticBox()->GetLabelText()).x + 32, -1));
    // The box is the parent of these controls. FindWindow on the page still reaches them because
    // it searches descendants, and their command events travel up through the box to the page's
    // handlers.
    m_comboPredefinedConditions =
        new COwnerdrawedCombobox(pBox->GetStaticBox(), IDC_HR_PREDEFINED_CONDITIONS);
    pBox->Add(m_comboPredefinedConditions, 1, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    auto* pSave = new wxButton(pBox->GetStaticBox(), IDC_HR_SAVE_CONDITION, "Save", wxDefaultPosition,
                               wxDefaultSize, wxBU_EXACTFIT);
    pSave->SetToolTip("Save current selection as predefined condition");
    auto* pDelete = new wxButton(pBox->GetStaticBox(), IDC_HR_DELETE_CONDITION, "Delete", wxDefaultPosition,
                                 wxDefaultSize, wxBU_EXACTFIT);
    pDelete->SetToolTip("Delete selected predefined condition");
    pBox->Add(pSave, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    pBox->Add(pDelete, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    pBottom->Add(pBox, 0, wxEXPAND);
    pColumns->Add(pBottom, 0, wxEXPAND);
    pSizer->Add(pColumns, 0, wxEXPAND | wxALL, 4);
    SetSizer(pSizer);
    SetScrollRate(0, 8);
    // The content keeps its height and scrolls in a shorter page.
    FitInside();
    Bind(wxEVT_COMBOBOX, &CHandRangeConditionsPage::OnSelChangePredefinedCondition, this,
         IDC_HR_PREDEFINED_CONDITIONS);
    Bind(wxEVT_BUTTON, &CHandRangeConditionsPage::OnSavePredefinedCondition, this, IDC_HR_SAVE_CONDITION);
    Bind(wxEVT_BUTTON, &CHandRangeConditionsPage::OnDeletePredefinedCondition, this, IDC_HR_DELETE_CONDITION);

    // The named conditions must be loaded before their list is filled. The sync gives the
    // condition lists their first items and needs all of them to exist.
    LoadPredefinedConditions(m_predefinedConditions, m_host.Context().Store());
    FillPredefinedConditions();
    SyncConditionCombos();
}

// Puts the groups and the board block under one another for a narrow page. The change goes one
// way: a second call finds one column and does nothing.
void CHandRangeConditionsPage::StackGroups()
{
    if (m_pColumns->GetCols() == 1)
        return;
    // Column 1 leaves the growable columns while it still exists; after SetCols(1) the sizer would
    // hold an index past its last column.
    m_pColumns->RemoveGrowableCol(1);
    m_pColumns->SetCols(1);
    InvalidateBestSize();
    // One column is taller than two, so the scroll range has to be worked out again.
    FitInside();
}

// Gives the message boxes and the name dialog the whole window as their parent instead of this
// page. The cast is needed because wxGetTopLevelParent takes a non-const pointer.
wxWindow* CHandRangeConditionsPage::Dialog() const
{
    return wxGetTopLevelParent(const_cast<CHandRangeConditionsPage*>(this));
}

// Without a board the controls stay visible but disabled; the "Board:" label alone is hidden.
void CHandRangeConditionsPage::ShowBoard(const std::string& strBoard)
{
    m_bBoard = !strBoard.empty();
    m_btnBoard->SetCards(ToWx(strBoard));
    m_btnBoard->Refresh();
    for (const ConditionGroup& group : s_conditionGroups)
        for (int nId : {group.nCaption, group.nReset})
            FindWindow(nId)->Enable(m_bBoard);
    for (int nId : {IDC_HR_PREDEFINED_BOX, IDC_HR_PREDEFINED_CONDITIONS, IDC_HR_SAVE_CONDITION,
                    IDC_HR_DELETE_CONDITION})
        FindWindow(nId)->Enable(m_bBoard);
    // Comes after m_bBoard is set, since the sync combines it with each list's own enabled state.
    SyncConditionCombos();
    // The label is the sibling created just before the card button, so that creation order has to
    // stay.
    m_btnBoard->GetPrevSibling()->Show(m_bBoard);
}

// ---- condition lists ----

void CHandRangeConditionsPage::SyncConditionCombos()
{
    // While the flag is set OnConditionCombo ignores selection events, so a list changed by this
    // loop can't write a half-finished state back into the cascade.
    m_bSyncingConditions = true;
    const bool bBoard = m_bBoard;
    for (int i = 0; i < CConditionCascade::COUNT; ++i) {
        COwnerdrawedCombobox* pCombo = m_comboConditions[size_t(i)];
        const ConditionCombo& combo = m_cascade.Get(i);
        // Compares the count and then the texts, and refills a list only when they differ. Most
        // picks leave many lists alone, and those keep their items untouched.
        bool bSame = pCombo->GetCount() == combo.m_items.size();
        for (size_t k = 0; bSame && k < combo.m_items.size(); ++k)
            bSame = ToUtf8(pCombo->GetString(unsigned(k))) == combo.m_items[k];
        if (!bSame) {
            pCombo->Clear();
            for (const std::string& strItem : combo.m_items)
                pCombo->Append(ToWx(strItem));
        }
        // Set after the items, because the index refers to the new ones. It is set for unchanged
        // lists too, as a reset can move the selection without changing the items.
        pCombo->SetSelection(combo.m_nSelection);
        // A list is usable only if the cascade allows it and there is a board.
        pCombo->Enable(combo.m_bEnabled && bBoard);
    }
    m_bSyncingConditions = false;
}

void CHandRangeConditionsPage::OnConditionCombo(wxCommandEvent& event)
{
    if (m_bSyncingConditions)
        return;
    const int nIndex = ConditionIndexOf(event.GetId());
    if (nIndex < 0)
        return;
    // One pick can change the items or state of other lists, so the whole set is synced afterwards
    // and not just this one.
    m_cascade.Select(nIndex, m_comboConditions[size_t(nIndex)]->GetSelection());
    SyncConditionCombos();
}

void CHandRangeConditionsPage::OnResetConditions(wxCommandEvent& event)
{
    // The distance from the first reset id is the group number: the id one higher resets group 1.
    // The three reset ids must therefore be consecutive and in the order of the cascade's groups.
    m_cascade.ResetGroup(event.GetId() - IDC_HR_RESET_MADE_HANDS);
    SyncConditionCombos();
}

// Adds the entries in their stored order, so a position in the list is also the index in
// m_predefinedConditions. The handlers below depend on that.
void CHandRangeConditionsPage::FillPredefinedConditions()
{
    m_comboPredefinedConditions->Clear();
    for (int i = 0; i < m_predefinedConditions.GetCount(); ++i)
        m_comboPredefinedConditions->Append(ToWx(m_predefinedConditions.GetEntry(i).strName));
}

void CHandRangeConditionsPage::OnSelChangePredefinedCondition(wxCommandEvent&)
{
    const int nEntry = m_comboPredefinedConditions->GetSelection();
    // An entry with an empty state leaves the condition lists as they are.
    if (nEntry >= 0 && nEntry < m_predefinedConditions.GetCount() &&
        !m_predefinedConditions.GetEntry(nEntry).strState.empty()) {
        m_cascade.ApplyConditionState(m_predefinedConditions.GetEntry(nEntry).strState);
        SyncConditionCombos();
    }
    // The host is told about the new choice even when no state was applied.
    m_host.UpdateControls();
}

void CHandRangeConditionsPage::OnSavePredefinedCondition(wxCommandEvent&)
{
    const int nEntry = m_comboPredefinedConditions->GetSelection();
    CNameInputDialog dialog(Dialog());
    dialog.m_strPrompt = "Save selected conditions as ...";
    if (nEntry >= 0 && nEntry < m_predefinedConditions.GetCount())
        dialog.m_strName = ToWx(m_predefinedConditions.GetEntry(nEntry).strName);
    // Holds the suggested name in case the dialog is cancelled; the search at the end then selects
    // the entry it came from again.
    std::string strName = ToUtf8(dialog.m_strName);
    if (dialog.DoModal() == IDOK) {
        strName = ToUtf8(dialog.m_strName);
        // Checked before the lookup and the save, so a refused name changes neither the stored
        // conditions nor the list.
        if (!IsValidConditionName(strName)) {
            ShowMessageBoxText(
                Dialog(),
                "A condition name must not be empty, start with a blank, \"[\" or \";\", or hold "
                "\"=\".",
                MessageBoxType(MB_OK | MB_ICONEXCLAMATION));
            return;
        }
        // An existing name is overwritten only after a Yes; another answer leaves the stored
        // condition and the list's selection alone.
        const int nOld = m_predefinedConditions.Find(strName);
        if (nOld >= 0 &&
            ShowMessageBox(Dialog(), MessageBoxType(MB_YESNO | MB_ICONQUESTION),
                           "The condition [%s] already exists, overwrite?", strName.c_str()) != IDYES)
            return;
        // A failed write is reported by the settings store.
        (void)SavePredefinedCondition(m_predefinedConditions, m_host.Context().Store(), strName,
                                      m_cascade.GetConditionState());
        // Saving can add an entry, so the list is rebuilt to keep its positions equal to the entry
        // indices.
        FillPredefinedConditions();
    }
    // Positions may have moved, so the entry to select is looked up by name instead of reusing
    // nEntry.
    const int nFound = m_predefinedConditions.FindPrefix(strName);
    if (nFound >= 0)
        m_comboPredefinedConditions->SetSelection(nFound);
}

void CHandRangeConditionsPage::OnDeletePredefinedCondition(wxCommandEvent&)
{
    const int nEntry = m_comboPredefinedConditions->GetSelection();
    // The empty first entry has no state: nothing to delete.
    if (nEntry < 0 || nEntry >= m_predefinedConditions.GetCount() ||
        m_predefinedConditions.GetEntry(nEntry).strState.empty())
        return;
    if (ShowMessageBox(Dialog(), MessageBoxType(MB_YESNO | MB_ICONQUESTION),
                       "Do you really want to delete the following condition?\n\n\"%s\"",
                       m_predefinedConditions.GetEntry(nEntry).strName.c_str()) != IDYES)
        return;
    // The index is still valid here because nothing has changed the entries since it was read. The
    // list is refilled right after, as later entries may have moved up.
    DeletePredefinedCondition(m_predefinedConditions, m_host.Context().Store(), nEntry);
    FillPredefinedConditions();
}
