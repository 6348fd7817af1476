// The preflop range dialog: the two tabs (range tree, text input), taking a range from the tree, the groups
// of a loaded range and its titles, the colour messages, the suit pop-up, keys and cursors.
#include "common/IniProfile.h"
#include "controls/HtmlEscape.h"
#include "controls/OwnerDrawButton.h"
#include "controls/OwnerdrawedCombobox.h"
#include "controls/OwnerdrawedStatic.h"
#include "platform/ui/Accessible.h"
#include "controls/TreeCtrlEx.h"
#include "evranges/EVRangeDialogIds.h"
#include "evranges/HandRangeDialogEVPreflop.h"
#include "evranges/model/RangeTreePick.h"
#include "evranges/model/TextInputEditing.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/RangeSlider.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/WindowOwners.h"
#include "platform/ui/WxText.h"
#include "platform/ui/XPStyleButtonST.h"
#include "rangeeditor/HandRangeMatrix.h"
#include "rangetools/ColorThemeDialog.h"
#include "rangetools/SuitsDialogWindow.h"
#include "rangetools/model/ColorThemePool.h"
#include "rangetools/model/GroupingTheme.h"
#include "sharedobjects/MainWindowLink.h"
#include "sharedobjects/WindowContext.h"
#include "sharedobjects/model/SharedObjects.h"

#include <wx/checkbox.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>
#include <wx/utils.h>

namespace {

// Fills the edited range from the tree and keeps the matrix cells, titles, suit filter and cursors
// in step with m_model, the state the handlers share. A tree pick follows a fixed path: the item
// and its ancestors become plain facts, PickRangeTreeItem decides, the model loads the text, and
// the result is clipped to the parent range before it becomes an undo step and is shown. Handlers
// change the model first and refresh the display afterwards, because the refresh reads the model.
// The page builders must have run before the rest, which uses the controls they create.
constexpr const char* kKeyCheckAppendix = "CheckAppendix";
constexpr const char* kKeyHandRangeTab = "HandRangeTab";

} // namespace

// ---- tabs ----

wxWindow* CHandRangeDialogEVPreflop::CreateTreePage(wxWindow* pParent)
{
    auto* pPage = new wxPanel(pParent);
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    m_pTree = new CTreeCtrlEx(pPage, IDC_EVP_RANGE_TREE, wxDefaultPosition, wxSize(-1, 160),
                              CTreeCtrlEx::kDefaultStyle | wxBORDER_SIMPLE);
    m_pTree->SetSettings(m_context.Settings());
    // The callback asks for the ranking choice when it is called, so a later change of choice is
    // picked up. It captures the dialog, which must therefore outlive its use by the tree.
    m_pTree->ReadPercentagesWith([this] { return m_context.Shared().GetRankingChoice(); });
    SetWindowOwner(m_pTree, this); // its messages come to the dialog, not to the page
    pSizer->Add(m_pTree, 1, wxEXPAND | wxALL, 4);
    pSizer->Add(new wxCheckBox(pPage, IDC_EVP_SHOW_PERCENTAGES, "Show percentages in tree"), 0,
                wxLEFT | wxRIGHT | wxBOTTOM, 4);
    // Sized to its content at once: laid out in a new page's few default pixels, the check box would be
    // given less than GTK's least width.
    pPage->SetSizerAndFit(pSizer);
    // Over the tree, Ctrl or Shift (add the item's hands) and both (remove them) show their cursors.
    std::vector<wxWindow*> windows{static_cast<wxWindow*>(m_pTree)};
    // Mouse events do not propagate to parent windows, so the handler is bound to the tree and to
    // each child it has at this point.
    for (wxWindow* pChild : m_pTree->GetChildren())
        windows.push_back(pChild);
    for (wxWindow* pWindow : windows)
        pWindow->Bind(wxEVT_MOTION, [pWindow](wxMouseEvent& event) {
            // Skipped so that the tree's own mouse handling still runs.
            event.Skip();
            const bool bCtrl = event.ControlDown();
            const bool bShift = event.ShiftDown();
            // Both keys are tested first, since the test for either one would also be true then.
            // The cursor is chosen on mouse movement only; pressing a key with the mouse at rest
            // does not change it here.
            pWindow->SetCursor(bCtrl && bShift   ? CHandRangeMatrix::GetCtrlCursor(4)
                               : bCtrl || bShift ? CHandRangeMatrix::GetCtrlCursor(3)
                                                 : wxNullCursor);
        });
    return pPage;
}

wxWindow* CHandRangeDialogEVPreflop::CreateTextPage(wxWindow* pParent)
{
    auto* pPage = new wxPanel(pParent);
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    pSizer->Add(new wxStaticText(pPage, IDC_EVP_TEXT_LABEL, "Please enter a range:"), 0, wxALL, 6);
    auto* pRow = new wxBoxSizer(wxHORIZONTAL);
    m_pText = new wxTextCtrl(pPage, IDC_EVP_TEXT, wxString());
    pRow->Add(m_pText, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    auto* pClear = new CXPStyleButtonST(pPage, IDC_EVP_CLEAR_TEXT, wxString(), 3460, "Delete");
    if (!pClear->GetBitmap().IsOk())
        pClear->SetLabel("Clear"); // no picture: a caption says what it does
    pRow->Add(pClear, 0, wxALIGN_CENTER_VERTICAL);
    pSizer->Add(pRow, 0, wxEXPAND | wxLEFT | wxRIGHT, 6);
    auto* pGo = new wxBoxSizer(wxHORIZONTAL);
    m_pMethod = new COwnerdrawedCombobox(pPage, IDC_EVP_METHOD, wxDefaultPosition, wxSize(180, -1));
    // The position in this list is the value read from the Method setting, so reordering the
    // entries would change what a stored number selects.
    for (const char* pszMethod : {"Add (logical or)", "Combine (logical and)", "Overwrite", "Remove"})
        m_pMethod->Append(wxString::FromUTF8(pszMethod) +
                          wxString::FromUTF8("\u00B0\u00B0\u00B0\u00B0\u00B0"));
    // Limited to the four entries: a stored 7 selects 3, a stored -2 selects 0.
    m_pMethod->SetSelection(std::clamp(m_context.Store().GetInt(kSection, "Method", 0), 0, 3));
    SetAccessibleName(m_pMethod, "Selection method"); // no label: the list would read its choice
    pGo->Add(m_pMethod, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    pGo->Add(new CXPStyleButtonST(pPage, IDC_EVP_GO, "Go!", 4315, "Perform the selection"), 0,
             wxALIGN_CENTER_VERTICAL);
    pSizer->Add(pGo, 0, wxALL, 6);
    pPage->SetSizer(pSizer);
    return pPage;
}

void CHandRangeDialogEVPreflop::SelectRangeTab(int nTab)
{
    // ChangeSelection sends no page event, so a switch made from here does not come back through
    // OnTabChanged. Coming from there, the page is already current and only the steps below run.
    if (m_pTabs->GetSelection() != nTab)
        m_pTabs->ChangeSelection(size_t(nTab));
    m_context.Store().WriteInt(kOwnSection, kKeyHandRangeTab, nTab);
    UpdateControls();
    // Laid out last, because UpdateControls can show or hide controls on the page.
    m_pTabs->GetCurrentPage()->Layout();
}

void CHandRangeDialogEVPreflop::OnTabChanged(wxBookCtrlEvent& event)
{
    event.Skip();
    SelectRangeTab(m_pTabs->GetSelection());
}

// ---- the range tree ----

void CHandRangeDialogEVPreflop::StoreRangeTree()
{
    // The main window's tree is the preferred source; without one, the ranges are loaded afresh.
    CTreeCtrlEx* pMaster = m_context.MainWindow().GetRangeTree();
    m_pTree->Freeze();
    if (pMaster)
        CopyRangeTree(pMaster, m_pTree);
    else {
        // The item data goes first, while there are still items to reach it through.
        m_pTree->DeleteAllItemData(m_pTree->GetFirstRootItem());
        m_pTree->DeleteAllItems();
        m_pTree->LoadRanges();
    }
    // Applied after either way of filling, so the new items follow the current check box state.
    m_pTree->ShowItemInfo(m_bCheckAppendix != 0);
    m_pTree->Thaw();
}

void CHandRangeDialogEVPreflop::OnTreeSelectionChanged(CMessageEvent& event)
{
    // A click alone (777) changes nothing; the selection change that follows it does.
    if (event.m_wParam == 777 || m_bInitialising)
        return;
    TakeSelectedTreeItem();
    UpdateControls();
    // Focus returns to the tree so that the arrow keys go on moving through its items.
    m_pTree->SetFocus();
}

void CHandRangeDialogEVPreflop::TakeSelectedTreeItem()
{
    std::vector<RangeTreeItemFacts> chain;
    // Collects the selected item first, then each ancestor up to the root: an item two levels
    // below a root gives three entries. Without a selection the chain is empty.
    for (wxTreeItemId item = m_pTree->GetSelection(); item.IsOk(); item = m_pTree->GetParentOf(item)) {
        RangeTreeItemFacts facts;
        facts.strLabel = ToUtf8(m_pTree->GetItemText(item));
        // An item without a record contributes its label alone; the other facts keep their
        // defaults.
        if (const RangeTreeItemData* pData = m_pTree->GetRangeData(item)) {
            facts.bHasRecord = true;
            facts.nKind = pData->m_nKind;
            facts.bHasRange = pData->m_bHasRange;
            facts.strRange = ToUtf8(pData->m_strRange);
            // Only a group entry has a group number; any other kind of record gets -1.
            facts.nGroup = pData->m_nKind == RangeTreeItemData::kGroupEntry ? pData->m_nId : -1;
            facts.strSuffix = ToUtf8(pData->m_strSuffix);
        }
        chain.push_back(facts);
    }
    const RangeTreePick pick = PickRangeTreeItem(chain, m_context.Shared().m_nFirstChild != 0);
    // A refused item leaves the range, its name and the undo steps untouched.
    if (!pick.bTake)
        return;
    // Cleared before the load so that the text is not taken in under the old mode. A group pick
    // leaves the flag alone, and whatever mode holds after the load is applied by SetGroupsMode
    // below.
    if (!pick.bGroupMode)
        m_model.m_bGroupMode = false;
    // Shift or Ctrl adds the item's hands to the range, both remove them.
    m_model.LoadRangeText(pick.strText, wxGetKeyState(WXK_SHIFT), wxGetKeyState(WXK_CONTROL));
    // Clipped before the snapshot, so that Undo and Redo do not bring back hands outside the
    // parent range.
    ClipEntireRange();
    m_model.TakeSnapshot();
    SetGroupsMode(m_model.m_bGroupMode);
    SyncRankingSlider();
    SetRangeName(pick.strName);
    // The range just taken counts as unchanged under its new name, even when Shift or Ctrl
    // combined it with the previous one.
    m_model.m_bRangeChanged = m_model.m_bRangeChanged2 = false;
    AfterRangeChange();
}

void CHandRangeDialogEVPreflop::OnShowPercentagesInTree(wxCommandEvent& event)
{
    m_bCheckAppendix = event.IsChecked() ? 1 : 0;
    // Stored in the section shared with the main range editor, while the chosen tab goes to this
    // dialog's own section.
    m_context.Store().WriteInt(kSection, kKeyCheckAppendix, m_bCheckAppendix);
    m_pTree->ShowItemInfo(m_bCheckAppendix != 0);
}

// ---- groups ----

void CHandRangeDialogEVPreflop::SetGroupsMode(bool bOn)
{
    // The model switches first, since the cell states below depend on its mode. Callers also pass
    // the current mode again to refresh the display after the range or its groups have changed.
    m_model.SetGroupMode(bOn);
    ShowCellStates();
    RedrawMatrix();
    UpdateControls();
}

void CHandRangeDialogEVPreflop::ShowCellStates()
{
    for (int r = 0; r < kRankCount; ++r)
        for (int c = 0; c < kRankCount; ++c) {
            // ClassIndex takes the column first, GetCell the row first. The cell in row 2, column
            // 5 is GetCell(2, 5), button 13 * 2 + 5 = 31, and its class is ClassIndex(5, 2).
            const size_t nClass = size_t(ClassIndex(c, r));
            // The action's parent hides cells in both modes; the group's hidden flags count in
            // group mode only.
            GetCell(r, c)->SetHidden(m_abOutsideParent[nClass] ||
                                     (m_model.m_bGroupMode && m_model.m_bCellHidden[nClass]));
        }
}

void CHandRangeDialogEVPreflop::SetRangeName(const std::string& strName)
{
    m_model.m_strRangeName = strName;
    // The placeholder is for display only; the model keeps the empty name. An octal escape ends
    // after three digits, so the E and F here are separate characters.
    m_pTitle->SetLabel("\033ERange:\033F " + (strName.empty() ? wxString("<no name>") : ToWx(strName)));
}

void CHandRangeDialogEVPreflop::UpdateGroupTitle()
{
    const int g = m_model.GetEditedGroup();
    wxString strTitle;
    // Outside group mode, or with a group number below 1, the title stays empty.
    if (m_model.m_bGroupMode && g >= 1) {
        const std::string strName = m_model.m_range.GetGroupName(g);
        strTitle = "\033EGroup:\033F " + (strName.empty() ? wxString("<no group>") : ToWx(strName));
    }
    // Set only when the text differs, which spares the control a needless update.
    if (m_pGroupTitle->GetLabel() != strTitle)
        m_pGroupTitle->SetLabel(strTitle);
}

void CHandRangeDialogEVPreflop::OnColorThemeChanged(CMessageEvent& event)
{
    const CSharedObjects& app = m_context.Shared();
    const CColorThemePoolEntry* pEntry =
        app.m_pColorThemePool ? app.m_pColorThemePool->GetEntry(int(event.m_wParam)) : nullptr;
    // An index without a pool entry leaves the present colours in place.
    if (!pEntry)
        return;
    const MatrixTheme theme = GetPoolMatrixTheme(m_context, int(event.m_wParam));
    for (COwnerDrawButton* pCell : m_apCells)
        pCell->SetColorTheme(theme);
    const auto& cr = pEntry->m_crColors;
    // The slider takes its four colours straight from the pool entry, not from the matrix theme
    // given to the cells.
    m_pRankingSlider->SetColors(cr[18], cr[19], cr[20], cr[21]);
    RedrawMatrix();
}

void CHandRangeDialogEVPreflop::OnGroupColorsChanged(CMessageEvent& event)
{
    // The pointer form of any_cast gives null for a payload of another type instead of throwing,
    // so such a message is ignored.
    const auto* pTheme = std::any_cast<GroupingTheme>(&event.m_payload);
    if (!pTheme)
        return;
    ApplyGroupingTheme(*pTheme, m_model.m_range);
    // The theme is already in the range's groups by now; a nonzero m_wParam, or a message during
    // opening, skips only the refresh.
    if (event.m_wParam == 0 && !m_bInitialising) {
        SetGroupsMode(m_model.m_bGroupMode);
        AfterRangeChange();
    }
}

// ---- the suit pop-up ----

void CHandRangeDialogEVPreflop::OnSuits(wxCommandEvent&)
{
    // A second press closes the pop-up. The message is posted, so the closing happens in
    // OnSuitsPopupClosed after this click has been handled.
    if (m_pSuitsPopup) {
        PostPrivateMessage(this, WM_SUITS_POPUP_CLOSED);
        return;
    }
    m_pSuitsPopup = CSuitsDialogWindow::OpenBeside(this, FindWindow(IDC_EVP_SUITS));
    // If no pop-up opened, this also releases the toggle button that the click had pressed in.
    SetSuitsButtonPicture(m_pSuitsPopup != nullptr);
}

void CHandRangeDialogEVPreflop::OnSuitsPopupClosed(CMessageEvent&)
{
    // The test lets a second closing message pass harmlessly, because the first one has set the
    // pointer to null.
    if (m_pSuitsPopup)
        m_pSuitsPopup->Destroy();
    m_pSuitsPopup = nullptr;
    // The model no longer filters by suit; the ticks last copied stay in m_suitFilter but are not
    // pointed to.
    m_model.m_pSuitFilter = nullptr;
    SetSuitsButtonPicture(false);
}

// The button shows pressed, with the open picture, exactly while the pop-up is open.
void CHandRangeDialogEVPreflop::SetSuitsButtonPicture(bool bOpen)
{
    auto* pButton = static_cast<wxToggleButton*>(FindWindow(IDC_EVP_SUITS));
    if (!pButton)
        return;
    pButton->SetValue(bOpen);
    // If the picture cannot be loaded, the previous one stays and only the pressed state changes.
    if (const wxBitmap bitmap = LoadResourceBitmapMasked(bOpen ? 3483 : 3482); bitmap.IsOk()) {
        pButton->SetBitmap(bitmap, wxRIGHT);
        pButton->SetBitmapMargins(4, 0);
    }
}

void CHandRangeDialogEVPreflop::PlaceSuitsPopup()
{
    if (m_pSuitsPopup)
        m_pSuitsPopup->MoveBeside(FindWindow(IDC_EVP_SUITS));
}

void CHandRangeDialogEVPreflop::TakeSuitFilter()
{
    if (!m_pSuitsPopup) {
        m_model.m_pSuitFilter = nullptr;
        return;
    }
    // The ticks are copied, so changes in the pop-up reach the model only at the next call. The
    // model points to a member of the dialog, not to the pop-up, which may be destroyed.
    m_pSuitsPopup->CopyTicks(m_suitFilter.m_bChecked);
    m_model.m_pSuitFilter = &m_suitFilter;
}

// ---- keys and cursors ----

void CHandRangeDialogEVPreflop::OnCharHook(wxKeyEvent& event)
{
    const int nKey = event.GetKeyCode();
    // Returning without Skip consumes a key. Enter is consumed here even while Go! is disabled, so
    // it cannot reach the dialog's default button from the text input.
    if ((nKey == WXK_RETURN || nKey == WXK_NUMPAD_ENTER) && wxWindow::FindFocus() == m_pText) {
        // Enter in the text input applies the text as Go! does; the dialog stays open.
        if (const wxWindow* pGo = FindWindow(IDC_EVP_GO); pGo && pGo->IsEnabled()) {
            wxCommandEvent go(wxEVT_BUTTON, IDC_EVP_GO);
            OnPerformSelection(go);
        }
        return;
    }
    if (nKey == WXK_F1 || nKey == WXK_F2) {
        SelectRangeTab(nKey == WXK_F1 ? 0 : 1);
        return;
    }
    // Consumed without any action.
    if (nKey == WXK_F7 || nKey == WXK_F9)
        return;
    if ((nKey == WXK_F10 && event.ShiftDown()) || nKey == WXK_MENU || nKey == WXK_WINDOWS_MENU) {
        // The text input's menu, when the mouse stands over it.
        if (m_pText->IsShownOnScreen() && m_pText->GetScreenRect().Contains(wxGetMousePosition()))
            m_textMenu.Open();
        // The menu keys are consumed even when the mouse is elsewhere and no menu opens.
        return;
    }
    if (nKey == WXK_CONTROL) {
        // The cell under the mouse shows the Ctrl cursor at once.
        int r = -1;
        int c = -1;
        // HitTest supplies the row and column; the key is still passed on below.
        if (m_preview.HitTest(wxGetMousePosition(), r, c))
            UpdateCellCursor(GetCell(r, c), r, c, true);
    }
    event.Skip();
}

void CHandRangeDialogEVPreflop::OnRankLetter(wxKeyEvent& event)
{
    // The cast requires that this handler is bound to text controls only.
    auto* pEdit = static_cast<wxTextCtrl*>(event.GetEventObject());
    const wchar_t c =
        UpperCaseRankLetter(wchar_t(event.GetUnicodeKey()), pEdit == m_pText && pEdit->GetValue() == "r");
    // WriteText puts the replacement letter at the caret and the typed key is not skipped,
    // otherwise both would appear. A key with any modifier, Shift included, goes on unchanged,
    // which keeps shortcuts such as Ctrl+C working.
    if (c && !event.HasAnyModifiers()) {
        pEdit->WriteText(wxString(c));
        return;
    }
    event.Skip();
}

void CHandRangeDialogEVPreflop::UpdateCellCursor(wxWindow* pCell, int nRow, int nColumn, bool bCtrl)
{
    if (!pCell)
        return;
    if (bCtrl)
        pCell->SetCursor(CHandRangeMatrix::GetCtrlCursor(nRow == nColumn ? 0 : nRow > nColumn ? 1 : 2));
    else
        pCell->SetCursor(wxNullCursor);
}
