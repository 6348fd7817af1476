// The postflop condition dialog: the current condition list, the pickers, the weight, the tabs, the keys
// and the central refresh of the control states.
#include "common/AppSettings.h"
#include "common/IniProfile.h"
#include "controls/OwnerdrawedCombobox.h"
#include "controls/OwnerdrawedListBox.h"
#include "controls/TooltipSliderCtrl.h"
#include "controls/TreeCtrlExEV.h"
#include "core/range/HandRangeBase.h"
#include "core/range/PercentageTokens.h"
#include "evranges/EVRangeDialogIds.h"
#include "evranges/HandRangeDialogEVPostflop.h"
#include "evranges/model/PostflopControlStates.h"
#include "evranges/model/TextInputEditing.h"
#include "platform/ui/EnTabCtrl.h"
#include "platform/ui/MessageEvent.h"
#include "platform/ui/WxText.h"
#include "sharedobjects/WindowContext.h"
#include "sharedobjects/model/SharedObjects.h"

#include <wx/combo.h>
#include <wx/checkbox.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace {

// The owner-drawn lists read five trailing degree signs as "plain text item".
const wxString s_strPlainItem = wxString::FromUTF8("\u00B0\u00B0\u00B0\u00B0\u00B0");

// Sets visibility and enabled state together for a group of controls. An id without a window below
// the dialog is passed over, so a list may name controls that were not created.
void ShowAndEnable(wxWindow* pDialog, std::initializer_list<int> anIds, bool bShow, bool bEnable)
{
    for (int nId : anIds)
        if (wxWindow* pControl = pDialog->FindWindow(nId)) {
            pControl->Show(bShow);
            pControl->Enable(bEnable);
        }
}

void EnableControl(wxWindow* pDialog, int nId, bool bEnable)
{
    if (wxWindow* pControl = pDialog->FindWindow(nId))
        pControl->Enable(bEnable);
}

} // namespace

// ---- the central refresh ----

void CHandRangeDialogEVPostflop::UpdateControls()
{
    // The refresh works in three steps: it gathers the state of tabs, pickers, text, editor and
    // tree into one input, lets ComputePostflopControlStates decide, then applies the answer. The
    // decisions stay in that one function, so a handler that changes any of this state ends by
    // calling here instead of switching buttons itself.
    PostflopControlInput in;
    in.nTab = m_pTabs->GetCurSel();
    in.dWeight = m_dWeight;
    in.bConditionPicked = m_pickers.IsConditionPicked();
    in.bValidTextInput = IsValidRangeInput(ToUtf8(m_pText->GetValue()));
    in.nLines = m_editor.GetCount();
    in.nSelectedLine = m_editor.GetSelected();
    in.bCanUndo = m_editor.CanUndo();
    in.bCanRedo = m_editor.CanRedo();
    const wxTreeItemId item = m_pTree->GetSelection();
    // Without a selected tree item, or with one that carries no range data, the tree fields of the
    // input keep their initial values.
    if (const RangeTreeItemData* pData = item.IsOk() ? m_pTree->GetRangeData(item) : nullptr) {
        in.nTreeKind = pData->m_nKind;
        // True only for the first child directly under the user-defined root; an item deeper in a
        // folder fails the parent test even when it has no previous sibling.
        in.bTreeItemBelowUserRoot = !m_pTree->GetPrevSibling(item).IsOk() &&
                                    m_pTree->GetItemParent(item) == m_pTree->FindUserdefinedRoot();
        in.bTreeItemHasNextSibling = m_pTree->GetNextSibling(item).IsOk();
    }
    const PostflopControlStates out = ComputePostflopControlStates(in);

    // These six controls must exist before the first refresh, because the lookup result is used
    // directly, unlike in the two helpers above.
    for (int nId : {IDC_EVR_TEXT_LABEL, IDC_EVR_TEXT, IDC_EVR_RANGE_SELECTION, IDC_EVR_CARD_SELECTION,
                    IDC_EVR_RANDOM, IDC_EVR_CLEAR_TEXT})
        FindWindow(nId)->Show(out.bShowTextInput);
    ShowAndEnable(this,
                  {IDC_EVR_MADE_HANDS_LABEL, IDC_EVR_FLUSH_DRAWS_LABEL, IDC_EVR_STRAIGHT_DRAWS_LABEL,
                   IDC_EVR_RESET_MADE_HANDS, IDC_EVR_RESET_FLUSH_DRAWS, IDC_EVR_RESET_STRAIGHT_DRAWS},
                  out.bShowHandStrength, true);
    // Only visibility is set here. Whether a picker is enabled comes from the picker model and is
    // applied in ShowPickers.
    for (COwnerdrawedCombobox* pCombo : m_apPickers)
        pCombo->Show(out.bShowHandStrength);
    for (int nId : {IDC_EVR_WEIGHT_LABEL, IDC_EVR_WEIGHT_EDIT, IDC_EVR_WEIGHT_SPIN, IDC_EVR_WEIGHT_SLIDER})
        EnableControl(this, nId, out.bWeight);

    EnableControl(this, IDC_EVR_ADD_OR, out.bAddOr);
    EnableControl(this, IDC_EVR_APPEND_AND, out.bAppendAnd);
    EnableControl(this, IDC_EVR_TAKE_LIST, out.bOK);
    EnableControl(this, IDC_EVR_LINE_DELETE, out.bDeleteLine);
    EnableControl(this, IDC_EVR_LINE_UP, out.bLineUp);
    EnableControl(this, IDC_EVR_LINE_DOWN, out.bLineDown);
    EnableControl(this, IDC_EVR_UNDO, out.bUndo);
    EnableControl(this, IDC_EVR_REDO, out.bRedo);
    EnableControl(this, IDC_EVR_TREE_SAVE, out.bSave);
    // When bTreeButtons is false, the five tree buttons keep the enabled state they had before.
    if (out.bTreeButtons) {
        EnableControl(this, IDC_EVR_TREE_DELETE, out.bTreeDelete);
        EnableControl(this, IDC_EVR_TREE_RENAME, out.bTreeRename);
        EnableControl(this, IDC_EVR_TREE_FOLDER, out.bTreeCreateFolder);
        EnableControl(this, IDC_EVR_TREE_UP, out.bTreeUp);
        EnableControl(this, IDC_EVR_TREE_DOWN, out.bTreeDown);
    }
}

// ---- the current condition list ----

void CHandRangeDialogEVPostflop::ShowConditionList()
{
    // The list is rebuilt whole, because its rows refer to the editor's line objects and these can
    // change with an edit. The handlers for adding, appending, deleting, moving, undo and redo
    // therefore all end in AfterListEdit.
    m_pList->Clear();
    // The blank string is only a placeholder; the row gets the editor's line as its text source.
    // Rows are added in line order, so a row index is also a line index, which
    // OnSelChangeConditions relies on.
    for (int i = 0; i < m_editor.GetCount(); ++i)
        m_pList->Append(" ", static_cast<const CConditionTextSource*>(m_editor.GetLine(i)));
    m_pList->SetSelection(m_editor.GetSelected() >= 0 ? m_editor.GetSelected() : wxNOT_FOUND);
    m_pList->Refresh();
}

bool CHandRangeDialogEVPostflop::BuildCondition(CConditionsEVANDList& list) const
{
    // Serves as the callback for both AddOr and AppendAnd. The open tab decides the source of the
    // condition, and on false the passed list has not been touched.
    switch (m_pTabs->GetCurSel()) {
    case 0: {
        if (!m_pickers.IsConditionPicked())
            return false;
        // The picker values are copied into a plain array for the call, so GetValues must not
        // deliver more than 16 of them.
        int anValues[16];
        const auto values = m_pickers.GetValues();
        std::copy(values.begin(), values.end(), anValues);
        // The current weight goes into a hand strength condition; the text condition below is
        // built without m_dWeight.
        list.AddHandStrengthCondition(m_dWeight, anValues);
        return true;
    }
    case 1: {
        const std::string strText = ToUtf8(m_pText->GetValue());
        // A text the range parser does not take whole never becomes a condition.
        if (!IsValidRangeInput(strText))
            return false;
        // The conditions are read without rankings: the text keeps its percentage tokens, its hands are read
        // from the classes they select.
        list.AddRangeTextCondition(strText,
                                   ResolvePercentageTokens(strText, m_context.Shared().GetRankingChoice(),
                                                           m_context.Settings().m_strRandom));
        return true;
    }
    default:
        return false;
    }
}

void CHandRangeDialogEVPostflop::AfterListEdit()
{
    ShowConditionList();
    UpdateControls();
}

void CHandRangeDialogEVPostflop::OnAddConditionOr(wxCommandEvent&)
{
    // The picks are cleared only after a real insertion. With any other result they stay, so the
    // user can correct them without picking again.
    const auto result = m_editor.AddOr([this](CConditionsEVANDList& list) { return BuildCondition(list); });
    if (result == CConditionListEditor::EAddResult::Inserted) {
        m_pickers.ResetAll();
        ShowPickers();
    }
    AfterListEdit();
}

void CHandRangeDialogEVPostflop::OnAppendConditionAnd(wxCommandEvent&)
{
    // Read before the call, since AppendAnd works on the editor and the selection afterwards need
    // not be the one the user had.
    const bool bSelected = m_editor.GetSelected() >= 0;
    m_editor.AppendAnd([this](CConditionsEVANDList& list) { return BuildCondition(list); });
    if (bSelected) {
        m_pickers.ResetAll();
        ShowPickers();
    }
    AfterListEdit();
}

void CHandRangeDialogEVPostflop::OnDeleteCondition(wxCommandEvent&)
{
    m_editor.DeleteSelected();
    AfterListEdit();
}

void CHandRangeDialogEVPostflop::OnConditionUp(wxCommandEvent&)
{
    m_editor.MoveUp();
    AfterListEdit();
}

void CHandRangeDialogEVPostflop::OnConditionDown(wxCommandEvent&)
{
    m_editor.MoveDown();
    AfterListEdit();
}

void CHandRangeDialogEVPostflop::OnUndo(wxCommandEvent&)
{
    m_editor.Undo();
    AfterListEdit();
}

void CHandRangeDialogEVPostflop::OnRedo(wxCommandEvent&)
{
    m_editor.Redo();
    AfterListEdit();
}

void CHandRangeDialogEVPostflop::OnShowLongNames(wxCommandEvent&)
{
    m_context.Settings().Change(Setting::EVPostflopLongNames, m_pLongNames->GetValue() ? 1 : 0);
    // The display settings are handed to the list itself, which needs only a repaint and no
    // rebuild. Refresh marks it for painting and Update paints at once.
    m_pList->m_bConditionDisplayFlag = m_pLongNames->GetValue();
    m_pList->m_nConditionDecimals = m_context.Settings().m_nDecimalsPercentages;
    m_pList->m_fnPlayabilityName = m_context.Shared().PlayabilityNames();
    m_pList->Refresh();
    m_pList->Update();
}

void CHandRangeDialogEVPostflop::OnSelChangeConditions(wxCommandEvent&)
{
    // Only the selection moves, so the control states are refreshed but the rows are not rebuilt.
    m_editor.Select(m_pList->GetSelection());
    UpdateControls();
}

// ---- the pickers ----

void CHandRangeDialogEVPostflop::ShowPickers()
{
    for (int i = 0; i < CHandStrengthPickers::kPickers; ++i) {
        COwnerdrawedCombobox* pCombo = m_apPickers[size_t(i)];
        const CHandStrengthPickers::Picker& picker = m_pickers.Get(i);
        // The drop-down is refilled only when its items differ from those last shown;
        // m_aShownItems must therefore be updated together with the control. Selection and enabled
        // state are set every time.
        if (m_aShownItems[size_t(i)] != picker.aItems) {
            pCombo->Clear();
            for (const std::string& strItem : picker.aItems)
                pCombo->Append(ToWx(strItem) + s_strPlainItem);
            m_aShownItems[size_t(i)] = picker.aItems;
        }
        pCombo->SetSelection(picker.nSelected >= 0 ? picker.nSelected : wxNOT_FOUND);
        pCombo->Enable(picker.bEnabled);
    }
}

void CHandRangeDialogEVPostflop::OnPickerChanged(wxCommandEvent& event)
{
    // The position of the id in the table is the picker's index, so the table must keep the order
    // of m_apPickers: the third id gives index 2.
    const auto* pFound =
        std::find(std::begin(g_anHandStrengthPickerIds), std::end(g_anHandStrengthPickerIds), event.GetId());
    if (pFound == std::end(g_anHandStrengthPickerIds)) {
        event.Skip();
        return;
    }
    const int nPicker = int(pFound - std::begin(g_anHandStrengthPickerIds));
    m_pickers.Select(nPicker, m_apPickers[size_t(nPicker)]->GetSelection());
    // All pickers are shown again, not just the changed one, because a choice can alter the items
    // or state of others in its cascade.
    ShowPickers();
    UpdateControls();
}

void CHandRangeDialogEVPostflop::OnResetGroup(wxCommandEvent& event)
{
    // The group number is the distance from the first reset id, so the reset ids must be
    // consecutive and in group order: the first gives 0, the next 1.
    m_pickers.ResetGroup(event.GetId() - IDC_EVR_RESET_MADE_HANDS);
    ShowPickers();
    UpdateControls();
}

// ---- the weight ----

void CHandRangeDialogEVPostflop::SetWeight(double dWeight)
{
    m_dWeight = dWeight;
    // While the flag is set, OnChangeWeight ignores text events, so writing the controls cannot
    // start another weight change. Clearing it at the end also finishes the initial state, in
    // which events from control creation are ignored.
    m_bWritingWeight = true;
    m_pWeightSlider->SetValue(m_weight.SliderPosition(dWeight));
    // The slider position is a whole number, so the exact weight is passed along separately.
    m_pWeightSlider->m_dValue = dWeight;
    m_pWeightEdit->ChangeValue(ToWx(CWeightControl::EditText(dWeight)));
    m_bWritingWeight = false;
}

void CHandRangeDialogEVPostflop::OnWeightSlider(wxCommandEvent&)
{
    SetWeight(m_weight.WeightFromSlider(m_pWeightSlider->GetValue()));
    UpdateControls();
}

void CHandRangeDialogEVPostflop::OnWeightSpin(wxSpinEvent& event)
{
    // The spin button serves only as a direction sensor. Set back to 0 after each click, it
    // reports a positive position for up and otherwise counts as down.
    const int nDelta = event.GetPosition() > 0 ? 1 : -1;
    m_pWeightSpin->SetValue(0);
    // One step from the slider's whole-number weight; the slider then limits it to 0-100.
    SetWeight(m_weight.SpinStep(m_pWeightSlider->GetValue(), nDelta));
    SetWeight(m_weight.WeightFromSlider(m_pWeightSlider->GetValue()));
    UpdateControls();
}

void CHandRangeDialogEVPostflop::OnChangeWeight(wxCommandEvent&)
{
    if (m_bWritingWeight)
        return;
    SetWeight(CWeightControl::ParseTypedWeight(ToUtf8(m_pWeightEdit->GetValue())));
    // SetWeight has just rewritten the text being typed in, so the caret is put back at its end.
    m_pWeightEdit->SetInsertionPointEnd();
    UpdateControls();
}

// ---- tabs, keys, tree ----

void CHandRangeDialogEVPostflop::SelectTab(int nTab)
{
    // An index outside the existing tabs changes nothing: with two tabs, F3 arrives as 2 and is
    // ignored.
    if (nTab >= 0 && nTab < m_pTabs->GetItemCount())
        m_pTabs->SetCurSel(nTab);
    UpdateControls();
}

void CHandRangeDialogEVPostflop::OnSelChangeTab(wxBookCtrlEvent& event)
{
    // Page events travel up from child windows, so those of another book control are ignored
    // before the tab is stored.
    if (event.GetEventObject() != m_pTabs)
        return;
    m_context.Store().WriteInt(kSection, "SelectionTab", m_pTabs->GetCurSel());
    UpdateControls();
}

void CHandRangeDialogEVPostflop::OnCharHook(wxKeyEvent& event)
{
    // The function key codes are consecutive, so F1 gives tab 0 and F2 tab 1. Keys that return
    // without Skip, F7 and F9 among them, go no further.
    switch (event.GetKeyCode()) {
    case WXK_F1:
    case WXK_F2:
    case WXK_F3:
    case WXK_F4:
        // F1 and F2 pick the tabs without storing the choice; there are no third and fourth tabs.
        SelectTab(event.GetKeyCode() - WXK_F1);
        return;
    case WXK_F7:
    case WXK_F9:
        return;
    case WXK_ESCAPE:
        // An open drop-down list closes alone; the dialog and what was built in it stay.
        if (DismissOpenList(this))
            return;
        event.Skip();
        return;
    default:
        event.Skip();
    }
}

bool CHandRangeDialogEVPostflop::IsValidRangeInput(const std::string& strText) const
{
    CHandRangeBase check;
    return !strText.empty() && check.IsValidText(strText, m_context.Shared().GetRankingChoice());
}

bool CHandRangeDialogEVPostflop::DismissOpenList(wxWindow* pWindow)
{
    for (wxWindow* pChild : pWindow->GetChildren()) {
        if (auto* pCombo = dynamic_cast<wxComboCtrl*>(pChild); pCombo && pCombo->IsPopupShown()) {
            pCombo->Dismiss();
            return true;
        }
        // The search goes down through nested panels, but not into child windows that are
        // top-level themselves.
        if (!pChild->IsTopLevel() && DismissOpenList(pChild))
            return true;
    }
    return false;
}

void CHandRangeDialogEVPostflop::OnTextChar(wxKeyEvent& event)
{
    const wchar_t c = UpperCaseRankLetter(wchar_t(event.GetUnicodeKey()), m_pText->GetValue() == "r");
    // A non-zero letter is written in place of the typed one, and without Skip the original is not
    // entered as well. With any modifier held, Shift included, the key takes its normal way.
    if (c && !event.HasAnyModifiers()) {
        m_pText->WriteText(wxString(c));
        return;
    }
    event.Skip();
}

void CHandRangeDialogEVPostflop::OnTreeSelectionChanged(CMessageEvent&)
{
    UpdateControls();
    m_pTree->SetFocus();
}
