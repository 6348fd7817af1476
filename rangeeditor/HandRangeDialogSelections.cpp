// The selection pages of the hand-range dialog's "Grouping options": the hand-strength condition lists
// with their named states, automatic grouping, and "Go!" on every page.
#include "rangeeditor/HandRangeDialog.h"

#include "app/model/BrantelAppModel.h"
#include "common/AppContext.h"
#include "common/IniProfile.h"
#include "common/ui/MessageBox.h"
#include "common/ui/RichEdit.h"
#include "controls/NameInputDialog.h"
#include "controls/OwnerDrawCardButton.h"
#include "controls/OwnerdrawedCombobox.h"
#include "controls/RichEditCtrlWithBorder.h"
#include "core/categories/AutomaticGrouping.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/WxText.h"
#include "rangeeditor/HandRangeDialogIds.h"
#include "rangeeditor/HandRangeGroupsPage.h"
#include "rangeeditor/model/AutoGrouping.h"
#include "rangeeditor/model/PredefinedConditions.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace {

constexpr const char* kKeyCheckModel = "CheckModel"; // 0
constexpr const char* kNoBoardText = "No board is given in the main window.\nIn order to insert subgroups "
                                     "automatically at least the flop must be given in the main window.";

int ConditionIndexOf(int nId)
{
    const auto& ids = CConditionCascade::kControlIds;
    const auto it = std::find(ids.begin(), ids.end(), nId);
    return it == ids.end() ? -1 : int(it - ids.begin());
}

// The lists of one condition group: its caption, reset button and three (list, qualifier) rows.
struct ConditionGroup
{
    int nCaption;
    const char* pszCaption;
    int nReset;
    const char* pszReset;
    int nFirst; // cascade index of the group's first list
};

const ConditionGroup s_conditionGroups[] = {
    {IDC_HR_MADE_HANDS_LABEL, "Made hands", IDC_HR_RESET_MADE_HANDS, "Reset made hand conditions",
     CConditionCascade::MADE_KIND},
    {IDC_HR_FLUSH_DRAWS_LABEL, "Flush draws", IDC_HR_RESET_FLUSH_DRAWS, "Reset flush draw conditions",
     CConditionCascade::FLUSH_KIND},
    {IDC_HR_STRAIGHT_DRAWS_LABEL, "Straight draws", IDC_HR_RESET_STRAIGHT_DRAWS, "Reset straight draw conditions",
     CConditionCascade::STRAIGHT_KIND},
};

} // namespace

wxWindow* CHandRangeDialog::CreateConditionPage(wxWindow* pParent)
{
    auto* pPage = new wxPanel(pParent);
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    // Made hands and flush draws side by side, straight draws under them beside the board and the named
    // conditions; each group a caption with its reset button over three rows of a list and its qualifier.
    auto* pColumns = new wxFlexGridSizer(2, 4, 8);
    pColumns->AddGrowableCol(0);
    pColumns->AddGrowableCol(1);
    // The qualifiers keep their whole word ("Exactly", "Or better"); the lists take what the column leaves
    // and open wide enough for their items.
    const int nQualifierWidth = GetTextExtent("Or better").x + 48;
    const int nListWidth = GetTextExtent("Two overcards").x + 40;
    for (const ConditionGroup& group : s_conditionGroups) {
        auto* pGroup = new wxBoxSizer(wxVERTICAL);
        auto* pCaptionRow = new wxBoxSizer(wxHORIZONTAL);
        auto* pCaption = new wxStaticText(pPage, group.nCaption, group.pszCaption);
        pCaption->SetFont(pCaption->GetFont().Bold());
        pCaptionRow->Add(pCaption, 1, wxALIGN_CENTER_VERTICAL);
        auto* pReset = new wxButton(pPage, group.nReset, "Reset", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
        pReset->SetToolTip(group.pszReset);
        pCaptionRow->Add(pReset, 0, wxALIGN_CENTER_VERTICAL);
        Bind(wxEVT_BUTTON, &CHandRangeDialog::OnResetConditions, this, group.nReset);
        pGroup->Add(pCaptionRow, 0, wxEXPAND | wxBOTTOM, 2);
        auto* pGrid = new wxFlexGridSizer(2, 2, 2);
        pGrid->AddGrowableCol(0);
        for (int i = group.nFirst; i < group.nFirst + 6; ++i) {
            const bool bQualifier = i % 2 == 1;
            auto* pCombo = new COwnerdrawedCombobox(pPage, CConditionCascade::kControlIds[size_t(i)], wxDefaultPosition,
                                                    wxSize(bQualifier ? nQualifierWidth : nListWidth, -1));
            m_comboConditions[size_t(i)] = pCombo;
            if (!bQualifier)
                pCombo->SetPopupMinWidth(GetTextExtent("Two overcards without ace").x + 40);
            pGrid->Add(pCombo, 0, wxEXPAND);
            Bind(wxEVT_COMBOBOX, &CHandRangeDialog::OnConditionCombo, this, pCombo->GetId());
        }
        pGroup->Add(pGrid, 0, wxEXPAND);
        pColumns->Add(pGroup, 0, wxEXPAND);
    }
    // The qualifiers of the hole-card lists of the draws take no part in a selection and are never shown.
    for (int i : {CConditionCascade::FLUSH_HOLE_CARDS_QUALIFIER, CConditionCascade::STRAIGHT_HOLE_CARDS_QUALIFIER})
        m_comboConditions[size_t(i)]->Hide();

    auto* pBottom = new wxBoxSizer(wxVERTICAL);
    auto* pBoardRow = new wxBoxSizer(wxHORIZONTAL);
    pBoardRow->Add(new wxStaticText(pPage, IDC_HR_BOARD_LABEL, "Board:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    m_btnBoard = new COwnerDrawCardButton(pPage, IDC_HR_BOARD, wxDefaultPosition, wxSize(5 * 26, 34));
    pBoardRow->Add(m_btnBoard, 0, wxALIGN_CENTER_VERTICAL);
    pBottom->Add(pBoardRow, 0, wxBOTTOM, 2);
    auto* pBox = new wxStaticBoxSizer(wxHORIZONTAL, pPage, "Predefined conditions");
    pBox->GetStaticBox()->SetId(IDC_HR_PREDEFINED_BOX);
    m_comboPredefinedConditions = new COwnerdrawedCombobox(pBox->GetStaticBox(), IDC_HR_PREDEFINED_CONDITIONS);
    pBox->Add(m_comboPredefinedConditions, 1, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    auto* pSave = new wxButton(pBox->GetStaticBox(), IDC_HR_SAVE_CONDITION, "Save", wxDefaultPosition, wxDefaultSize,
                               wxBU_EXACTFIT);
    pSave->SetToolTip("Save current selection as predefined condition");
    auto* pDelete = new wxButton(pBox->GetStaticBox(), IDC_HR_DELETE_CONDITION, "Delete", wxDefaultPosition,
                                 wxDefaultSize, wxBU_EXACTFIT);
    pDelete->SetToolTip("Delete selected predefined condition");
    pBox->Add(pSave, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    pBox->Add(pDelete, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    pBottom->Add(pBox, 0, wxEXPAND);
    pColumns->Add(pBottom, 0, wxEXPAND);
    pSizer->Add(pColumns, 0, wxEXPAND | wxALL, 4);
    pPage->SetSizer(pSizer);
    Bind(wxEVT_COMBOBOX, &CHandRangeDialog::OnSelChangePredefinedCondition, this, IDC_HR_PREDEFINED_CONDITIONS);
    Bind(wxEVT_BUTTON, &CHandRangeDialog::OnSavePredefinedCondition, this, IDC_HR_SAVE_CONDITION);
    Bind(wxEVT_BUTTON, &CHandRangeDialog::OnDeletePredefinedCondition, this, IDC_HR_DELETE_CONDITION);

    LoadPredefinedConditions(m_predefinedConditions, GetSettingsStore());
    FillPredefinedConditions();
    SyncConditionCombos();
    return pPage;
}

wxWindow* CHandRangeDialog::CreateAutoGroupingPage(wxWindow* pParent)
{
    auto* pPage = new wxPanel(pParent);
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    auto* pBoardRow = new wxBoxSizer(wxHORIZONTAL);
    pBoardRow->Add(new wxStaticText(pPage, IDC_HR_BOARD_LABEL, "Board:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    m_btnBoard2 = new COwnerDrawCardButton(pPage, wxID_ANY, wxDefaultPosition, wxSize(5 * 26, 34));
    pBoardRow->Add(m_btnBoard2, 0, wxALIGN_CENTER_VERTICAL);
    pSizer->Add(pBoardRow, 0, wxALL, 4);
    auto* pGrid = new wxFlexGridSizer(2, 4, 4);
    pGrid->AddGrowableCol(1);
    const CAppContext& context = GetAppContext();
    for (const auto& [nLabel, pszLabel, nCombo, pTable, pszNone] :
         {std::tuple{IDC_HR_MADE_MODEL_LABEL, "Made hands model:", IDC_HR_MADE_MODEL, context.m_pAutomaticGrouping,
                     "no made hand"},
          std::tuple{IDC_HR_DRAWS_MODEL_LABEL, "Draws model:", IDC_HR_DRAWS_MODEL, context.m_pAutomaticGroupingDraws,
                     "no draw"}}) {
        pGrid->Add(new wxStaticText(pPage, nLabel, pszLabel), 0, wxALIGN_CENTER_VERTICAL);
        auto* pCombo = new COwnerdrawedCombobox(pPage, nCombo);
        for (int s = 0; pTable && s < pTable->m_nSectionCount; ++s)
            pCombo->Append(ToWx(pTable->m_Sections[size_t(s)].m_strName));
        pCombo->Append(pszNone);
        pGrid->Add(pCombo, 1, wxEXPAND);
        (nCombo == IDC_HR_MADE_MODEL ? m_comboMadeHandsModel : m_comboDrawsModel) = pCombo;
    }
    m_comboMadeHandsModel->SetSelection(0);
    m_comboDrawsModel->SetSelection(int(m_comboDrawsModel->GetCount()) - 1);
    pSizer->Add(pGrid, 0, wxEXPAND | wxALL, 4);
    auto* pColors = new wxCheckBox(pPage, IDC_HR_CHECK_MODEL, "Take new colors to groups");
    pColors->SetValue(GetSettingsStore().GetInt(kSection, kKeyCheckModel, 0) != 0);
    pSizer->Add(pColors, 0, wxALL, 4);
    m_richGroupingInfo = new CRichEditCtrlWithBorder(pPage, IDC_HR_GROUPING_INFO, wxString(), wxDefaultPosition,
                                                     wxSize(-1, 60), wxRE_MULTILINE | wxRE_READONLY);
    pSizer->Add(m_richGroupingInfo, 0, wxEXPAND | wxALL, 4);
    pPage->SetSizer(pSizer);
    Bind(wxEVT_CHECKBOX,
         [pColors](wxCommandEvent&) { GetSettingsStore().WriteInt(kSection, kKeyCheckModel, pColors->GetValue()); },
         IDC_HR_CHECK_MODEL);
    return pPage;
}

// ---- condition lists ----

void CHandRangeDialog::SyncConditionCombos()
{
    m_bSyncingConditions = true;
    const bool bBoard = !m_strBoard.empty();
    for (int i = 0; i < CConditionCascade::COUNT; ++i) {
        COwnerdrawedCombobox* pCombo = m_comboConditions[size_t(i)];
        const ConditionCombo& combo = m_cascade.Get(i);
        bool bSame = pCombo->GetCount() == combo.m_items.size();
        for (size_t k = 0; bSame && k < combo.m_items.size(); ++k)
            bSame = ToUtf8(pCombo->GetString(unsigned(k))) == combo.m_items[k];
        if (!bSame) {
            pCombo->Clear();
            for (const std::string& strItem : combo.m_items)
                pCombo->Append(ToWx(strItem));
        }
        pCombo->SetSelection(combo.m_nSelection);
        pCombo->Enable(combo.m_bEnabled && bBoard);
    }
    m_bSyncingConditions = false;
}

void CHandRangeDialog::OnConditionCombo(wxCommandEvent& event)
{
    if (m_bSyncingConditions)
        return;
    const int nIndex = ConditionIndexOf(event.GetId());
    if (nIndex < 0)
        return;
    m_cascade.Select(nIndex, m_comboConditions[size_t(nIndex)]->GetSelection());
    SyncConditionCombos();
}

void CHandRangeDialog::OnResetConditions(wxCommandEvent& event)
{
    m_cascade.ResetGroup(event.GetId() - IDC_HR_RESET_MADE_HANDS);
    SyncConditionCombos();
}

void CHandRangeDialog::FillPredefinedConditions()
{
    m_comboPredefinedConditions->Clear();
    for (int i = 0; i < m_predefinedConditions.GetCount(); ++i)
        m_comboPredefinedConditions->Append(ToWx(m_predefinedConditions.GetEntry(i).strName));
}

void CHandRangeDialog::OnSelChangePredefinedCondition(wxCommandEvent&)
{
    const int nEntry = m_comboPredefinedConditions->GetSelection();
    if (nEntry >= 0 && nEntry < m_predefinedConditions.GetCount() &&
        !m_predefinedConditions.GetEntry(nEntry).strState.empty()) {
        m_cascade.ApplyConditionState(m_predefinedConditions.GetEntry(nEntry).strState);
        SyncConditionCombos();
    }
    UpdateControls();
}

void CHandRangeDialog::OnSavePredefinedCondition(wxCommandEvent&)
{
    const int nEntry = m_comboPredefinedConditions->GetSelection();
    CNameInputDialog dialog(this);
    dialog.m_strPrompt = "Save selected conditions as ...";
    if (nEntry >= 0 && nEntry < m_predefinedConditions.GetCount())
        dialog.m_strName = ToWx(m_predefinedConditions.GetEntry(nEntry).strName);
    std::string strName = ToUtf8(dialog.m_strName);
    if (dialog.DoModal() == IDOK) {
        strName = ToUtf8(dialog.m_strName);
        if (!IsValidConditionName(strName)) {
            ShowMessageBoxText(this,
                               "A condition name must not be empty, start with a blank, \"[\" or \";\", or hold "
                               "\"=\".",
                               MessageBoxType(MB_OK | MB_ICONEXCLAMATION));
            return;
        }
        const int nOld = m_predefinedConditions.Find(strName);
        if (nOld >= 0 &&
            ShowMessageBox(this, MessageBoxType(MB_YESNO | MB_ICONQUESTION),
                           "The condition [%s] already exists, overwrite?", strName.c_str()) != IDYES)
            return;
        // A failed write is reported by the settings store.
        (void)SavePredefinedCondition(m_predefinedConditions, GetSettingsStore(), strName, m_cascade.GetConditionState());
        FillPredefinedConditions();
    }
    const int nFound = m_predefinedConditions.FindPrefix(strName);
    if (nFound >= 0)
        m_comboPredefinedConditions->SetSelection(nFound);
}

void CHandRangeDialog::OnDeletePredefinedCondition(wxCommandEvent&)
{
    const int nEntry = m_comboPredefinedConditions->GetSelection();
    // The empty first entry has no state: nothing to delete.
    if (nEntry < 0 || nEntry >= m_predefinedConditions.GetCount() ||
        m_predefinedConditions.GetEntry(nEntry).strState.empty())
        return;
    if (ShowMessageBox(this, MessageBoxType(MB_YESNO | MB_ICONQUESTION),
                       "Do you really want to delete the following condition?\n\n\"%s\"",
                       m_predefinedConditions.GetEntry(nEntry).strName.c_str()) != IDYES)
        return;
    DeletePredefinedCondition(m_predefinedConditions, GetSettingsStore(), nEntry);
    FillPredefinedConditions();
}

// ---- enabling ----

void CHandRangeDialog::UpdateSelectionControls(bool bGrouping, int nPage)
{
    const bool bBoard = !m_strBoard.empty();
    m_btnBoard->SetCards(ToWx(m_strBoard));
    m_btnBoard2->SetCards(ToWx(m_strBoard));
    m_btnBoard->Refresh();
    m_btnBoard2->Refresh();
    for (const ConditionGroup& group : s_conditionGroups)
        for (int nId : {group.nCaption, group.nReset})
            FindWindow(nId)->Enable(bBoard);
    for (int nId : {IDC_HR_PREDEFINED_BOX, IDC_HR_PREDEFINED_CONDITIONS, IDC_HR_SAVE_CONDITION, IDC_HR_DELETE_CONDITION})
        FindWindow(nId)->Enable(bBoard);
    SyncConditionCombos();
    for (wxWindow* pWindow : {m_btnBoard->GetPrevSibling(), m_btnBoard2->GetPrevSibling()})
        pWindow->Show(bBoard);

    // Automatic grouping: the model lists with a board, the notice without one.
    for (int nId : {IDC_HR_MADE_MODEL_LABEL, IDC_HR_MADE_MODEL, IDC_HR_DRAWS_MODEL_LABEL, IDC_HR_DRAWS_MODEL,
                    IDC_HR_CHECK_MODEL}) {
        FindWindow(nId)->Show(bBoard);
        FindWindow(nId)->Enable(bBoard);
    }
    if (!bBoard && m_richGroupingInfo->GetValue().IsEmpty())
        AppendRichEditText(m_richGroupingInfo, kNoBoardText, false, 0x0000FF, 0, 0);
    else if (bBoard)
        m_richGroupingInfo->Clear();
    m_richGroupingInfo->Show(!bBoard);

    const int nOthers = int(CollectOtherRanges().size());
    const int g = m_model.GetEditedGroup();
    const bool bParentHolds = g >= 0 && g < m_model.m_range.GetGroupArraySize() &&
                              !m_model.m_range.GetGroupText(m_model.m_range.GetParentGroup(g)).empty();
    const bool bEntire = !m_model.m_range.GetGroupText(0).empty();
    const std::string strText = ToUtf8(m_editRangeText->GetValue());
    CHandRangeBase check;
    const bool bValidText = !strText.empty() && check.IsValidText(strText);
    bool bGo = false;
    switch (nPage) {
    case 0:
        bGo = bBoard;
        break;
    case 1:
        bGo = nOthers >= 1;
        break;
    case 2:
        bGo = bValidText;
        break;
    case 3:
        bGo = bEntire;
        break;
    default:
        break;
    }
    const bool bIdle = !IsLongRunActive();
    FindWindow(IDC_HR_GO)->Show(bGrouping);
    FindWindow(IDC_HR_GO)->Enable(bGrouping && bGo && bIdle);
    FindWindow(IDC_HR_METHOD)->Show(bGrouping && nPage != 3);
    FindWindow(IDC_HR_METHOD)->Enable(bGrouping && bGo && nPage != 3);
    FindWindow(IDC_HR_EVALUATE)->Show(bGrouping);
    FindWindow(IDC_HR_EVALUATE)->Enable(bGrouping && nOthers >= 1 && bEntire && bIdle);

    // The equity page.
    for (int nId : {IDC_HR_EQUITY_FROM_LABEL, IDC_HR_EQUITY_FROM, IDC_HR_SPIN_EQUITY_FROM, IDC_HR_EQUITY_TO_LABEL,
                    IDC_HR_EQUITY_TO, IDC_HR_SPIN_EQUITY_TO, IDC_HR_EQUITY_SLIDER, IDC_HR_BEST_FROM_LABEL,
                    IDC_HR_BEST_FROM, IDC_HR_SPIN_BEST_FROM, IDC_HR_BEST_TO_LABEL, IDC_HR_BEST_TO, IDC_HR_SPIN_BEST_TO,
                    IDC_HR_BEST_SLIDER, IDC_HR_USE_PLAYABILITY})
        FindWindow(nId)->Enable(nOthers >= 1);
    for (int nId : {IDC_HR_PLAYABILITY, IDC_HR_EDIT_PLAYABILITY})
        FindWindow(nId)->Enable(nOthers >= 1 && m_bUsePlayability);
    for (int nId : {IDC_HR_EQUITY_GRAPH, IDC_HR_HEATMAP})
        FindWindow(nId)->Enable(bGrouping && bParentHolds && nPage == 1 && nOthers >= 1);
    FindWindow(IDC_HR_EVALUATION_STREET)->Enable((bGrouping && nPage == 0) || nOthers >= 1);
}

// ---- Go! ----

void CHandRangeDialog::OnGo(wxCommandEvent&)
{
    if (IsLongRunActive())
        return;
    switch (m_tabSelection->GetSelection()) {
    case 0:
        RunHandStrengthSelection();
        break;
    case 1:
        RunEquitySelection();
        break;
    case 2: {
        const std::string strText = m_strPastedCsv.empty() ? ToUtf8(m_editRangeText->GetValue()) : m_strPastedCsv;
        m_model.SelectByRangeText(strText, m_comboMethod->GetSelection(), m_bAbsolute);
        AfterSelection();
        break;
    }
    case 3:
        RunAutoGrouping();
        break;
    default:
        break;
    }
}

void CHandRangeDialog::AfterSelection()
{
    TakeSnapshot();
    AfterRangeChange();
    UpdateStatistics();
}

void CHandRangeDialog::RunHandStrengthSelection()
{
    wxBusyCursor busy;
    const int nParent = m_pGroupsPage->GetChosenParentGroup();
    m_model.SelectByHandStrength(m_cascade, m_strBoard, m_strDeadCards, m_comboMethod->GetSelection(), nParent);
    AfterSelection();
}

void CHandRangeDialog::RunAutoGrouping()
{
    wxBusyCursor busy;
    const int nSubgroups = CountNonEmptySubgroups(m_model.m_range);
    if (nSubgroups > 0) {
        if (AskUser(GetAutoGroupingQuestion(nSubgroups), MB_YESNO | MB_ICONQUESTION) != IDYES)
            return;
        ClearSubgroups(m_model);
    }
    const CAppContext& context = GetAppContext();
    const bool bColors = static_cast<wxCheckBox*>(FindWindow(IDC_HR_CHECK_MODEL))->GetValue();
    const GroupingThemeBlock block =
        AutoGroupRange(m_model, context.m_pAutomaticGrouping, m_comboMadeHandsModel->GetSelection(),
                       context.m_pAutomaticGroupingDraws, m_comboDrawsModel->GetSelection(), m_strBoard, bColors);
    if (bColors)
        m_pGroupsPage->BroadcastGroupColors();
    TakeSnapshot();
    AfterRangeChange();
    UpdateStatistics();
}
