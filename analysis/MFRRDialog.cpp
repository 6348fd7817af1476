// The multiple-flop range reduction window.

#include "analysis/MFRRDialog.h"

#include "analysis/CsvExport.h"
#include "analysis/FlopSetChoice.h"
#include "analysis/model/HandStrengthConditions.h"
#include "common/AppSettings.h"
#include "common/CardText.h"
#include "common/IniProfile.h"
#include "common/StringIds.h"
#include "common/ui/MessageBox.h"
#include "controls/CardSelectDialog.h"
#include "controls/ChoiceCtl.h"
#include "controls/InputWithBackground.h"
#include "controls/OwnerdrawedCombobox.h"
#include "controls/OwnerdrawedListCtrl.h"
#include "platform/ui/Accessible.h"
#include "controls/PPToolTip.h"
#include "controls/TipItems.h"
#include "controls/ProgressDialog.h"
#include "controls/XHtmlTree.h"
#include "core/range/HandRangeBase.h"
#include "core/range/PercentageTokens.h"
#include "platform/base/Folders.h"
#include "platform/base/IniFile.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/MessageEvent.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/WxText.h"
#include "platform/ui/XPStyleButtonST.h"
#include "rangeeditor/HandRangeDialog.h"
#include "rangetools/model/RangePartList.h"
#include "sharedobjects/MainWindowLink.h"
#include "sharedobjects/WindowContext.h"
#include "sharedobjects/model/SharedObjects.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <algorithm>

namespace {

// Section "MFRR": MFRRRange, MFRRFlopFilterIndex, TreeState, CheckState, FirstVisible and the placement;
// [Global] DirectoryMFRRExport; [FlopFilter] CurrentFlopFilterMFRR.
constexpr const char* kMFRRDialogSection = "MFRR";
constexpr const char* kMFRRDialogFilterKey = "CurrentFlopFilterMFRR";
// The same section name is looked up in the user's profile and in the file of predefined
// conditions.
constexpr const char* kMethodsSection = "FlopPredefinedConditions";
constexpr int kNoStreetSuffix = 99; // the tree-state keys without a street
constexpr int kTooltipDelay = 500;
constexpr int kTooltipTime = 10000;
constexpr int kTooltipWidth = 560; // the 495-pixel matrix and a long range line
// Lives outside the class, so a reopened window continues with the column and direction last used.
ResultSortState s_sortStateMFRRDialog;

int Decimals(CWindowContext& context)
{
    return context.Settings().m_nDecimalsPercentages;
}

// The word that stands for any hand. An empty setting falls back to "random", so the parser and
// the Random button are never given an empty keyword.
std::string Keyword(CWindowContext& context)
{
    const std::string& strRandom = context.Settings().m_strRandom;
    return strRandom.empty() ? std::string("random") : strRandom;
}

} // namespace

// Restores the state that SaveState wrote. The order counts: the range message needs the handler
// bound in CreateControls, and the stored set index can be checked only after the set choice is
// filled.
CMFRRDialog::CMFRRDialog(wxWindow* pParent, CWindowContext& context)
    : CBrantelDialogBase(pParent, "Brantel - Multiple flops range reduction",
                         wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER),
      m_context(context), m_flopSets(context, kMFRRDialogFilterKey, "Take to multiple flop range reduction")
{
    CreateControls();
    SetPlacementSection(m_context.Store(), kMFRRDialogSection, true);
    CIniProfile& profile = m_context.Store();
    m_strFullRange = profile.GetString(kMFRRDialogSection, "MFRRRange", "");
    // The stored range goes through the window's own message, so OnSetRangeText splits it into
    // parts exactly as it does for a range from the editor.
    SendPrivateMessage(this, WM_SET_RANGE_TEXT, kMfrrRangeSlot, 0, ToWx(m_strFullRange));
    LoadMethods();
    LoadTree();
    // The table is loaded before Fill lists it; a note about the loading does not stop the window
    // from opening.
    const std::string strNote = LoadFlopSets(m_flopSets.GetSets());
    if (!strNote.empty())
        ShowMessageBoxText(this, ToWx(strNote), MB_OK | MB_ICONEXCLAMATION);
    m_flopSets.Fill();
    // Without a stored index the filter's own entry is the default.
    const int nSet = profile.GetInt(kMFRRDialogSection, "MFRRFlopFilterIndex", m_flopSets.GetFilterEntry());
    // The number of sets may have changed since the index was stored: a stored 7 with five entries
    // is ignored, and the selection stays as Fill left it.
    if (nSet >= 0 && nSet < static_cast<int>(m_pFlopSet->GetCount()))
        m_pFlopSet->SetSelection(nSet);
    m_pTooltip = std::make_unique<CPPToolTip>(m_context.Drawing());
    m_pTooltip->Create(this);
    m_pTooltip->SetInitialDelay(kTooltipDelay);
    m_pTooltip->SetDisplayTime(kTooltipTime);
    m_pTooltip->SetMaxTipWidth(kTooltipWidth);
    m_pTooltip->AddTool(m_pRange);
    // The tip belongs to the window that draws the rows, not to the list control itself;
    // GetTooltipText compares with the same window.
    m_pTooltip->AddTool(m_pList->GetRowsWindow());
    // The ranges of a row have tips of their own: a move or a scroll onto another cell brings its tip.
    FollowListCells(*m_pTooltip, *m_pList);
    Bind(WM_TOOLTIP_DISPLAY, &CMFRRDialog::OnTooltipDisplay, this);
    // Last, when range, tree and flop set are in place, so that the buttons match the restored
    // state.
    UpdateControls();
}

// The state is saved here because the child controls still exist: the base class destroys them
// after this body has run.
CMFRRDialog::~CMFRRDialog()
{
    SaveState();
}

// Writes the range, the flop set's index and the tree. The range is the full one, not a part of it
// that the user may have picked into the field.
void CMFRRDialog::SaveState()
{
    CIniProfile& profile = m_context.Store();
    (void)profile.WriteString(kMFRRDialogSection, "MFRRRange", m_strFullRange);
    (void)profile.WriteInt(kMFRRDialogSection, "MFRRFlopFilterIndex", m_pFlopSet->GetSelection());
    // With no items there is no state worth keeping, and an earlier stored one is left alone.
    if (!m_anTreeItems.empty())
        m_pTree->SaveTreeState(m_context.Store(), kMFRRDialogSection, kNoStreetSuffix);
}

// Builds the three numbered steps from top to bottom and binds the handlers at the end. The box
// with the condition tree is the one part with a vertical proportion, so it takes the extra
// height.
void CMFRRDialog::CreateControls()
{
    auto* pMain = new wxBoxSizer(wxVERTICAL);
    auto* pRange = new wxStaticBoxSizer(wxHORIZONTAL, this, "1. Choose players range");
    m_pParts = new COwnerdrawedCombobox(this, IDC_MFRR_RANGE_PARTS, wxDefaultPosition, wxSize(190, -1));
    m_pParts->m_bGroupItems = true;
    SetAccessibleName(m_pParts, "Range part"); // the group's caption names the range field beside it
    pRange->Add(m_pParts, 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
    m_pRange = new CInputWithBackground(this, IDC_MFRR_RANGE);
    pRange->Add(m_pRange, 1, wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM | wxRIGHT, 4);
    const struct
    {
        int nId;
        int nBitmap;
        wxString strTooltip;
    } aRangeButtons[] = {{IDC_MFRR_RANGE_DIALOG, 3160, "Player's hand range selection"},
                         {IDC_MFRR_CARDS, 3172, "Player's card selection"},
                         {IDC_MFRR_RANDOM, 3161, "Random"},
                         {IDC_MFRR_CLEAR, 3162, "Clear player's range"}};
    // These four buttons are not kept in members; their handlers are bound further down through
    // the ids.
    for (const auto& button : aRangeButtons)
        pRange->Add(new CXPStyleButtonST(this, button.nId, wxString(), button.nBitmap, button.strTooltip,
                                         wxDefaultPosition, wxSize(28, 26)),
                    0, wxALIGN_CENTER_VERTICAL | wxALL, 1);
    pMain->Add(pRange, 0, wxEXPAND | wxALL, 6);

    auto* pMethod = new wxStaticBoxSizer(wxVERTICAL, this, "2. Choose reduction method");
    m_pTree = new CXHtmlTree(this, m_context.Drawing(), IDC_MFRR_TREE, wxDefaultPosition, wxSize(560, 260));
    m_pTree->Initialize(true, true, true);
    pMethod->Add(m_pTree, 1, wxEXPAND | wxALL, 4);
    auto* pMethods = new wxBoxSizer(wxHORIZONTAL);
    pMethods->Add(new wxStaticText(this, wxID_ANY, "Predefined reduction methods:"), 0,
                  wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    m_pMethods = new CChoiceCtl(this, IDC_MFRR_PREDEFINED, wxDefaultPosition, wxSize(300, -1));
    pMethods->Add(m_pMethods, 0, wxALIGN_CENTER_VERTICAL);
    pMethod->Add(pMethods, 0, wxALL, 4);
    pMain->Add(pMethod, 1, wxEXPAND | wxLEFT | wxRIGHT, 6);

    auto* pFlops = new wxStaticBoxSizer(wxVERTICAL, this, "3. Choose flops and evaluate");
    auto* pChoice = new wxBoxSizer(wxHORIZONTAL);
    pChoice->Add(new wxStaticText(this, wxID_ANY, "Flops:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    m_pFlopSet = new COwnerdrawedCombobox(this, IDC_MFRR_FLOP_SET, wxDefaultPosition, wxSize(280, -1));
    pChoice->Add(m_pFlopSet, 0, wxALIGN_CENTER_VERTICAL);
    m_pFlopFilter = new CXPStyleButtonST(this, IDC_MFRR_FLOP_FILTER, wxString(), 3175, "Flop filter",
                                         wxDefaultPosition, wxSize(28, 26));
    // Links the choice and the filter button to the set object, which fills and updates them from
    // here on.
    m_flopSets.Attach(m_pFlopSet, m_pFlopFilter);
    pChoice->Add(m_pFlopFilter, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
    pChoice->AddStretchSpacer();
    m_pEvaluate = new CXPStyleButtonST(this, IDC_MFRR_EVALUATE, "Eval&uate", 3153);
    pChoice->Add(m_pEvaluate, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
    pFlops->Add(pChoice, 0, wxEXPAND | wxALL, 4);
    m_pList =
        new COwnerdrawedListCtrl(this, IDC_MFRR_LIST, wxDefaultPosition, wxSize(-1, 200), wxLC_SINGLE_SEL);
    m_pList->SetSettings(m_context.Settings());
    m_pList->m_nListKind = 11;
    // GetTooltipText relies on this column order: it shows tips for column 1, the original range,
    // and column 4, the reduced one.
    AddResultColumns(*m_pList,
                     {"#", "original range", "#hands", "flop", "reduced range", "#hands", "percentage"},
                     {35, 150, 65, 80, 150, 55, 70});
    // The list is made wide enough for all columns. The widths given above add up to 605; the
    // scroll bar and 4 pixels come on top, so no horizontal scrolling is needed.
    int nColumns = 0;
    for (int n = 0; n < 7; ++n)
        nColumns += m_pList->GetColumnWidth(n);
    m_pList->SetInitialSize(wxSize(nColumns + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this) + 4, 200));
    pFlops->Add(m_pList, 0, wxEXPAND | wxALL, 4);
    pMain->Add(pFlops, 0, wxEXPAND | wxALL, 6);

    auto* pButtons = new wxBoxSizer(wxHORIZONTAL);
    pButtons->AddStretchSpacer();
    m_pSave = new CXPStyleButtonST(this, IDC_MFRR_SAVE, "&Save", 3459, "Save table to csv");
    pButtons->Add(m_pSave, 0, wxRIGHT, 6);
    auto* pClose = new wxButton(this, IDOK, "&Close");
    // As the default button, Close is also pressed by the Enter key.
    pClose->SetDefault();
    pButtons->Add(pClose);
    pMain->Add(pButtons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 6);
    SetSizerAndFit(pMain);
    // The fitted size is the lower limit, but at least 640 x 600.
    SetMinSize(wxSize(std::max(GetSize().x, 640), std::max(GetSize().y, 600)));

    m_pRange->Bind(wxEVT_CHAR, &CMFRRDialog::OnRangeChar, this);
    m_pRange->Bind(wxEVT_KILL_FOCUS, &CMFRRDialog::OnRangeKillFocus, this);
    // Typing changes whether the range is valid, so Evaluate follows the field at each change of
    // its text.
    m_pRange->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { UpdateControls(); });
    // Bound at the dialog with the button's id: button events travel up to the parent, so no
    // pointer to the button is needed.
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnRangeDialog(); }, IDC_MFRR_RANGE_DIALOG);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnCardSelection(); }, IDC_MFRR_CARDS);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { SetFullRange(Keyword(m_context)); }, IDC_MFRR_RANDOM);
    Bind(
        wxEVT_BUTTON,
        [this](wxCommandEvent&) {
            // After clearing, the caret goes back to the field so that a new range can be typed at
            // once.
            SetFullRange(std::string());
            m_pRange->SetFocus();
        },
        IDC_MFRR_CLEAR);
    m_pParts->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnRangePartChanged(); });
    Bind(WM_SET_RANGE_TEXT, &CMFRRDialog::OnSetRangeText, this);
    // The positions in the range row change with the width, so the popup's width is worked out
    // again on each resize. Skip lets the normal layout take place too.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        // The parts' list opens as wide as the range row.
        const wxWindow* pClear = FindWindow(IDC_MFRR_CLEAR);
        // Reaches from the left edge of the parts choice to the right edge of the Clear button:
        // with these at 10 and 600 the list opens 590 wide.
        m_pParts->SetPopupMinWidth(pClear->GetRect().GetRight() - m_pParts->GetRect().GetLeft());
    });
    m_pMethods->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnMethodChosen(); });
    m_pFlopSet->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { UpdateControls(); });
    // When the filter was not changed, there is nothing to update.
    m_pFlopFilter->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (m_flopSets.EditFilter(this, m_context))
            UpdateControls();
    });
    m_pEvaluate->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnEvaluate(); });
    m_pSave->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnSave(); });
    m_pList->Bind(wxEVT_LIST_COL_CLICK, &CMFRRDialog::OnColumnClick, this);
}

std::string CMFRRDialog::GetRangeText() const
{
    return ToUtf8(m_pRange->GetValue());
}

// Puts a whole range into the field without dividing it into parts. The old parts are dropped,
// because choosing one would bring back a piece of the previous range. OnSetRangeText is the way
// that builds a parts list.
void CMFRRDialog::SetFullRange(const std::string& strRange)
{
    m_pParts->Clear();
    m_strFullRange = strRange;
    m_pRange->SetValue(ToWx(strRange));
    UpdateControls();
}

// Opens the range editor on the field's text and takes its result over when confirmed; a cancelled
// editor changes nothing.
void CMFRRDialog::OnRangeDialog()
{
    CHandRangeDialog dialog(this, m_context);
    dialog.m_strRange = GetRangeText();
    // The slot number marks this window's range, as distinct from the rows of the main window;
    // OnSetRangeText accepts this number alone.
    dialog.m_nPlayer = kMfrrRangeSlot;
    wxString astrRanges[kMainWindowRows];
    m_context.MainWindow().GetPlayerRanges(astrRanges, false);
    // The editor gets the main window's ranges beside its own. The loop runs to the size of the
    // editor's array, which must not be larger than kMainWindowRows.
    for (size_t i = 0; i < dialog.m_strOtherRanges.size(); ++i)
        dialog.m_strOtherRanges[i] = ToUtf8(astrRanges[i]);
    dialog.m_strKnownCards.clear();
    if (dialog.DoModal() != IDOK)
        return;
    // Back on top after the editor (raising the frame would cover this window where no window manager
    // keeps dialogs above their owner).
    Raise();
    m_strFullRange = dialog.m_strRange;
    // Sent as a message so that the parts list is rebuilt together with the field.
    SendPrivateMessage(this, WM_SET_RANGE_TEXT, kMfrrRangeSlot, 0, ToWx(m_strFullRange));
}

// Lets the user pick two cards and makes that single hand the range.
void CMFRRDialog::OnCardSelection()
{
    CCardSelectDialog dialog(this, m_context.Drawing());
    dialog.m_nTarget = CARD_TARGET_PLAYER;
    dialog.m_nCardsToSelect = 2;
    // The card window opens directly below the range field.
    const wxRect rcRange = m_pRange->GetScreenRect();
    dialog.m_nPlaceX = rcRange.GetLeft();
    dialog.m_nPlaceY = rcRange.GetBottom() + 1;
    const std::string strRange = GetRangeText();
    // A field that already holds one exact hand is shown as the present selection: "AhKd" is split
    // into "Ah" and "Kd". For other ranges no cards are preselected.
    if (strRange.size() == 4 && IsValidHandText(strRange)) {
        ParseCardText(strRange.substr(0, 2), dialog.m_nSelRanks[0], dialog.m_nSelSuits[0]);
        ParseCardText(strRange.substr(2, 2), dialog.m_nSelRanks[1], dialog.m_nSelSuits[1]);
    }
    if (dialog.DoModal() != IDOK)
        return;
    wxString strCards = dialog.GetSelectedCardsText();
    // Spaces are removed so that the two cards form a four-character hand, the form tested above
    // when the window is opened again.
    strCards.Replace(" ", "");
    SetFullRange(ToUtf8(strCards));
}

// Splits the received range into the entries of the parts choice and shows the selected one's
// range in the field. Both the constructor and the range editor's result come through here.
void CMFRRDialog::OnSetRangeText(CMessageEvent& event)
{
    // Messages for other slots are not meant for this window and leave it untouched.
    if (event.m_wParam != static_cast<std::uintptr_t>(kMfrrRangeSlot))
        return;
    event.SetResult(0);
    m_pParts->Clear();
    const RangePartList list = BuildRangePartList(ToUtf8(event.m_strText), m_context.RangeTreeItems());
    for (const RangePartEntry& entry : list.entries) {
        m_pParts->Append(ToWx(entry.strText));
        // The new entry is the last one, so its index is the count less one.
        m_pParts->SetItemData(static_cast<int>(m_pParts->GetCount()) - 1, entry.nData);
    }
    // A negative value means that no entry is to be selected.
    if (list.nSelected >= 0)
        m_pParts->SetSelection(list.nSelected);
    // The field gets the range that the list names for it, which can be one part of the text
    // received.
    m_pRange->SetValue(ToWx(list.strFieldRange));
    UpdateControls();
    Layout();
}

// Puts the chosen part into the field. The full range in m_strFullRange stays as it was, so it is
// still the one that is saved.
void CMFRRDialog::OnRangePartChanged()
{
    const int nItem = m_pParts->GetSelection();
    if (nItem < 0)
        return;
    const std::string strEntry = ToUtf8(m_pParts->GetString(static_cast<unsigned>(nItem)));
    // The two bytes are the degree sign in UTF-8. An entry without it carries no range, and
    // choosing it leaves the field alone.
    if (strEntry.find("\xC2\xB0") != std::string::npos)
        m_pRange->SetValue(ToWx(GetRangePartEntryRange(strEntry)));
}

// Copies the condition tree into the control. m_anTreeItems runs parallel to the nodes of m_tree,
// and OnEvaluate depends on that when it reads the ticks back by position.
void CMFRRDialog::LoadTree()
{
    LoadHandStrengthTree(0, m_tree);
    m_pTree->DeleteAllItems();
    m_anTreeItems.clear();
    for (int i = 0; i < m_tree.GetCount(); ++i) {
        const CConditionTree::Node& node = m_tree.GetNode(i);
        XHTMLTREEDATA data;
        data.m_bChecked = false;
        // A parent is looked up among the items already inserted, so it must come before its
        // children in m_tree; -1 inserts at the top level.
        const int nParent = node.m_nParent >= 0 ? m_anTreeItems[static_cast<size_t>(node.m_nParent)] : -1;
        m_anTreeItems.push_back(m_pTree->InsertItem(nParent, ToWx(node.m_strLabel), &data));
    }
    // The first three top-level conditions are opened as the default view.
    int nExpanded = 0;
    for (int i = 0; i < m_tree.GetCount() && nExpanded < 3; ++i)
        if (m_tree.GetNode(i).m_nDepth == 0) {
            m_pTree->Expand(m_anTreeItems[static_cast<size_t>(i)], XHTML_EXPAND);
            ++nExpanded;
        }
    // A stored state is applied after the default view so that it has the last word; without
    // stored ticks the default remains.
    if (!m_context.Store().GetString(kMFRRDialogSection, "CheckState", "").empty())
        m_pTree->LoadTreeState(m_context.Store(), kMFRRDialogSection, kNoStreetSuffix);
}

// Gathers the reduction methods from the user's profile and the predefined file. The choice lists
// them in the order of m_methods, because OnMethodChosen uses the selected position as an index
// into it.
void CMFRRDialog::LoadMethods()
{
    m_methods = LoadReductionMethods(m_context.Store().GetSectionLines(kMethodsSection),
                                     IniGetSectionLines(GetHandStrengthPredefinedPath(), kMethodsSection));
    m_pMethods->Clear();
    for (const ReductionMethod& method : m_methods)
        m_pMethods->Append(ToWx(method.strName));
}

// Applies a method by setting the tree's expanded and ticked items to its stored state.
void CMFRRDialog::OnMethodChosen()
{
    const int nIndex = m_pMethods->GetSelection();
    if (nIndex < 0 || nIndex >= static_cast<int>(m_methods.size()))
        return;
    ConditionTreeState state;
    // A state that cannot be parsed leaves the tree as it is.
    if (ParseConditionTreeState(m_methods[static_cast<size_t>(nIndex)].strState, state)) {
        wxBusyCursor wait;
        m_pTree->SetTreeState(state.strExpanded, state.strChecked, std::to_string(state.nFirstVisible));
    }
    UpdateControls();
}

// Called after changes to the range, the rows or the flop set. OnEvaluate tests the Evaluate
// button itself, so what is decided here also decides whether a run may start.
void CMFRRDialog::UpdateControls()
{
    m_flopSets.UpdateFilterButton();
    // The parts choice is usable only while it has entries; SetFullRange empties it.
    m_pParts->Enable(m_pParts->GetCount() > 0);
    m_pSave->Enable(!m_rows.empty());
    // An empty field reads as a valid range, but there is nothing to reduce.
    const std::string strRange = GetRangeText();
    CHandRangeBase range(Keyword(m_context));
    m_pEvaluate->Enable(!strRange.empty() &&
                        range.IsValidText(strRange, m_context.Shared().GetRankingChoice()) != 0);
}

void CMFRRDialog::OnRangeChar(wxKeyEvent& event)
{
    // Rank letters are entered in upper case.
    const int nKey = event.GetUnicodeKey();
    // Keys pressed with a modifier pass through, so shortcuts keep working.
    if (!event.HasAnyModifiers() &&
        (nKey == 'a' || nKey == 'j' || nKey == 'k' || nKey == 'q' || nKey == 't')) {
        // The offset from 'a' gives the capital: 't' is 19 places on and becomes 'T'. Returning
        // without Skip keeps the small letter from being entered as well.
        m_pRange->WriteText(wxString(wxUniChar(nKey - 'a' + 'A')));
        return;
    }
    event.Skip();
}

// When the field loses the focus its text is parsed and written back in the form the range class
// gives it.
void CMFRRDialog::OnRangeKillFocus(wxFocusEvent& event)
{
    // The control needs the event for its own handling of the lost focus.
    event.Skip();
    CHandRangeBase range(Keyword(m_context));
    range.SetText(GetRangeText(), m_context.Shared().GetRankingChoice());
    // ChangeValue raises no text event, unlike SetValue, so the controls are updated explicitly
    // afterwards.
    m_pRange->ChangeValue(ToWx(range.GetText(0, m_context.Settings().m_nDecimals)));
    UpdateControls();
}

// Reduces the range by the ticked conditions on one flop after another. Range, filters and
// starting hand count are worked out once before the loop, since they are the same for all flops.
void CMFRRDialog::OnEvaluate()
{
    const int nSet = m_pFlopSet->GetSelection();
    // The button's state stands for the validity of the range, which UpdateControls has tested.
    if (nSet < 0 || !m_pEvaluate->IsEnabled())
        return;
    wxBusyCursor wait;
    const std::vector<std::string>& flops = m_flopSets.TakeFlops(this, nSet);
    // The list goes first, because its entries were created from the addresses of the rows cleared
    // next.
    m_pList->DeleteAllItems();
    m_rows.clear();
    // One tick per tree node, in node order, as BuildReductionFilters gets it together with
    // m_tree.
    std::vector<bool> abTicked;
    for (int nItem : m_anTreeItems)
        abTicked.push_back(m_pTree->GetCheck(nItem));
    bool bCut = false;
    std::vector<HandCategoryFilter> filters = BuildReductionFilters(m_tree, abTicked, bCut);
    if (bCut)
        ShowMessageBoxText(this, "The condition tree holds more than 400 items; only the first 400 are used.",
                           MB_OK | MB_ICONEXCLAMATION);
    const int nFlops = static_cast<int>(flops.size());
    // The reduction reads no rankings: percentage tokens go in as the classes they select.
    const std::string strRange =
        ResolvePercentageTokens(GetRangeText(), m_context.Shared().GetRankingChoice(), Keyword(m_context));
    // The weighted count of the unreduced range, repeated in each row beside the reduced one.
    const double dHands = CountWeightedCombos(strRange);
    // With the room reserved, adding a row does not move the earlier ones, whose addresses were
    // passed to the list.
    m_rows.reserve(flops.size());
    CProgressDialog progress(IDS_PROGRESS_CREATING_FLOPS);
    // The progress window opens with its top left corner at the lower left corner of the Evaluate
    // button.
    const wxRect rc = m_pEvaluate->GetScreenRect();
    progress.m_nPlaceX = rc.GetLeft();
    progress.m_nPlaceY = rc.GetBottom();
    progress.m_bPlaceTopLeft = true;
    progress.Create(this);
    progress.SetRange(0, nFlops);
    for (int nDone = 0; nDone < nFlops; ++nDone) {
        progress.SetPos(nDone);
        // Integer division drops the fraction: 3 of 8 flops reads "3 / 8 = 37%". The loop body
        // does not run for an empty set, so there is no division by zero.
        progress.SetText(wxString::Format("%d / %d = %d%%", nDone, nFlops, nDone * 100 / nFlops));
        RangeReductionRow row;
        row.strFlop = flops[static_cast<size_t>(nDone)];
        // When no reduction results for a flop, it gets no row and the run goes on with the next.
        if (!ReduceRangeOnFlop(strRange, filters, row.strFlop, row.strReducedRange, row.dReducedHands,
                               m_context.Settings().m_nDecimals))
            continue;
        // Counted from the rows, so the numbers stay consecutive when a flop was skipped.
        row.nIndex = static_cast<int>(m_rows.size());
        row.strStartRange = strRange;
        row.dStartHands = dHands;
        m_rows.push_back(row);
        AppendResultRow(*m_pList, &m_rows.back());
        // Asked after the row was added, so cancelling keeps the flop just finished along with the
        // earlier ones.
        if (progress.CheckCancelButton())
            break;
    }
    progress.DestroyWindow();
    // Save becomes available if the run produced rows.
    UpdateControls();
}

// After sorting in place the list must be filled again, since each address now holds a different
// row.
void CMFRRDialog::SortByColumn(int nColumn)
{
    const bool bAscending = s_sortStateMFRRDialog.Click(nColumn);
    SortRangeReductionResults(m_rows, nColumn, bAscending);
    ShowSortedResultRows(*m_pList, m_rows, nColumn, bAscending);
}

void CMFRRDialog::OnColumnClick(wxListEvent& event)
{
    SortByColumn(event.GetColumn());
}

// The percentages are written with the number of decimals from the settings, and the rows in their
// present order.
bool CMFRRDialog::ExportRows(const std::string& strPath)
{
    return WriteCsvExport(this, m_context.Store(), strPath, BuildMfrrCsv(m_rows, Decimals(m_context)),
                          "Multiple flop range reduction successfully written to file [%s]",
                          Setting::DirectoryMFRRExport);
}

void CMFRRDialog::OnSave()
{
    // The proposed name is made from the range and the flop set's name. With nothing selected the
    // index is -1, which would become a huge unsigned number, so it is raised to 0.
    const std::string strName =
        GetMfrrExportFileName(
            GetRangeText(),
            ToUtf8(m_pFlopSet->GetString(static_cast<unsigned>(std::max(m_pFlopSet->GetSelection(), 0))))) +
        ".csv";
    const std::string strPath =
        AskCsvExportPath(this, m_context.Store(), Setting::DirectoryMFRRExport, strName);
    if (!strPath.empty())
        ExportRows(strPath);
}

// Finds the range under the mouse, either the field's text or a range cell of the list, and turns
// it into the tip's HTML.
wxString CMFRRDialog::GetTooltipText(wxWindow* pWindow, const wxPoint& point) const
{
    std::string strRange;
    if (pWindow == m_pRange) {
        strRange = GetRangeText();
    } else if (pWindow == m_pList->GetRowsWindow()) {
        // ListCellAt numbers the cells row by row: with seven columns, cell 18 is row 2 (18 / 7)
        // and column 4 (18 % 7), a reduced range. A negative number means no cell.
        const long nCell = ListCellAt(*m_pList, point);
        const long nItem = nCell < 0 ? -1 : nCell / m_pList->GetColumnCount();
        // An empty text is returned outside the rows.
        if (nItem < 0 || nItem >= static_cast<long>(m_rows.size()))
            return wxString();
        const long nColumn = nCell % m_pList->GetColumnCount();
        const RangeReductionRow& row = m_rows[static_cast<size_t>(nItem)];
        // The remaining columns hold no range and pass on an empty one.
        strRange = nColumn == 1 ? row.strStartRange : nColumn == 4 ? row.strReducedRange : std::string();
    }
    return ToWx(MakeRangeTooltipHtml(strRange, Keyword(m_context), Decimals(m_context)));
}

void CMFRRDialog::OnTooltipDisplay(CPPToolTipDisplayEvent& event)
{
    // While another window is active the event keeps the text it came with.
    if (!IsActive())
        return;
    event.m_strText = GetTooltipText(event.m_pToolWindow, event.m_ptMouse);
}
