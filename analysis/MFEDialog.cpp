// The multiple-flop equities window.

#include "analysis/MFEDialog.h"

#include "analysis/CsvExport.h"
#include "analysis/FlopSetChoice.h"
#include "common/CardText.h"
#include "common/Formatting.h"
#include "common/IniProfile.h"
#include "common/SettingKeys.h"
#include "common/StringIds.h"
#include "common/ui/MessageBox.h"
#include "common/ui/RichEdit.h"
#include "common/ui/WindowPlacer.h"
#include "controls/OwnerdrawedCombobox.h"
#include "controls/OwnerdrawedListCtrl.h"
#include "controls/OwnerdrawedStatic.h"
#include "controls/ProgressDialogMFE.h"
#include "controls/RichEditCtrlWithBorder.h"
#include "core/engine/EquityCalculation.h"
#include "platform/base/Folders.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/MessageEvent.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/WindowInputBlock.h"
#include "platform/ui/WxText.h"
#include "platform/ui/XPStyleButtonST.h"
#include "sharedobjects/WindowContext.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <memory>
#include <vector>

namespace {

// Section "MFE": the placement; [Global] DirectoryMFEExport; [FlopFilter] CurrentFlopFilterMFE.
constexpr const char* kMFEDialogSection = "MFE";
constexpr const char* kFilterKey = "CurrentFlopFilterMFE";
constexpr int kFirstSelectedSet = 6; // the seventh entry
// A COLORREF keeps red in its lowest byte, so 0xC0 is red 192 with no green or blue: a dark red.
constexpr COLORREF kVersusColour = 0xC0;
// The averages line's least size.
constexpr int kAveragesWidth = 480;
constexpr int kAveragesHeight = 24;
// The position in this array is the value that OnEvaluate passes to the engine as the street, so
// the order is fixed: 0 stops at the flop, 1 at the turn, 2 runs to the river.
const char* const s_apszStreets[3] = {"evaluate only to flop", "evaluate only to turn",
                                      "standard all-in evaluation (to river)"};
// The marker that the combo box does not draw, at the end of a hero entry.
const wxString s_strHiddenMarker =
    wxString::FromUTF8("\xC2\xB0\xC2\xB0\xC2\xB0\xC2\xB0\xC2\xB0\xC2\xB0\xC2\xB0");
// While one run is under way no other starts (the engine's state is process-wide).
bool s_bEngineRunning = false;
// Held outside the class, so the last sorted column and its direction outlive the window and carry
// over to the next one opened.
ResultSortState s_sortState;

// Looks the text up in the resources and falls back to the given default when the id is not found.
// The callers use some results as format strings, so a replacement text must keep the default's
// placeholders.
wxString MFEText(int nId, const char* pszDefault)
{
    wxString strText;
    return FindResourceString(nId, strText) ? strText : wxString(pszDefault);
}

} // namespace

// The controls are created first because all later steps fill or measure them. The flop sets are
// loaded before the window is sized, since their names decide how wide the set choice must be.
CMFEDialog::CMFEDialog(CWindowContext& context, const std::array<std::string, 10>& aPlayerRanges)
    : CBrantelDialogBase(nullptr, "Brantel - Multiple flops equities",
                         wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxMINIMIZE_BOX),
      m_context(context), m_aPlayerRanges(aPlayerRanges),
      m_flopSets(context, kFilterKey, "Take to multiple flop equities")
{
    CreateControls();
    SetPlacementSection(m_context.Store(), kMFEDialogSection, true);
    for (size_t i = 0; i < m_aPlayerRanges.size(); ++i) {
        // Rows without a range get no entry, so an entry's position can differ from its player's
        // number. The item data keeps the number: with ranges in rows 0 and 3, entries 0 and 1
        // carry 0 and 3.
        if (m_aPlayerRanges[i].empty())
            continue;
        m_pHero->Append(ToWx(GetPositionName(static_cast<int>(i)) + ": " + m_aPlayerRanges[i]) +
                        s_strHiddenMarker);
        m_pHero->SetItemData(static_cast<int>(m_pHero->GetCount()) - 1, static_cast<std::intptr_t>(i));
    }
    // With no ranges at all nothing is selected, and OnHeroChanged then asks for the ranges of
    // hero -1.
    if (m_pHero->GetCount() > 0)
        m_pHero->SetSelection(0);
    // The sets must be in the table before Fill lists them. A note from loading is shown, but the
    // window opens all the same.
    const std::string strNote = LoadFlopSets(m_flopSets.GetSets());
    if (!strNote.empty())
        ShowMessageBoxText(this, ToWx(strNote), MB_OK | MB_ICONEXCLAMATION);
    m_flopSets.Fill();
    // The preselection needs at least seven entries; with fewer, the selection stays as Fill left
    // it.
    if (static_cast<int>(m_pFlopSet->GetCount()) > kFirstSelectedSet)
        m_pFlopSet->SetSelection(kFirstSelectedSet);
    // The set names are known now: the choice and the window grow to show the longest whole.
    m_pFlopSet->FitWidthToItems(260);
    // This has to come before GetBestSize, which would otherwise measure the wider side-by-side
    // arrangement.
    StackChoicesWhenTooWide();
    const wxSize best = GetBestSize();
    wxSize sizeMin = GetMinSize(), size = GetSize();
    // IncTo raises a dimension only where it is smaller: a 700 x 450 window with a best size of
    // 620 x 480 becomes 700 x 480, so a larger restored size is kept.
    sizeMin.IncTo(best);
    size.IncTo(best);
    SetMinSize(sizeMin);
    SetSize(size);
    // The hero comes first: it builds m_aRanges, which the next two calls test for a missing
    // range.
    OnHeroChanged();
    UpdateControls();
    UpdateAverages();
}

// The notice is sent from the destructor, so the main window hears of the closing whichever way
// the window was destroyed.
CMFEDialog::~CMFEDialog()
{
    PostPrivateMessage(m_context.MainWindow().GetWindow(), WM_MFE_DIALOG_CLOSED);
}

// Builds the window from top to bottom: ranges and choices, the result list, the averages line,
// the buttons. The list's box alone has a vertical proportion in the main sizer, so extra height
// goes to the list. The control handlers are bound last, when the controls they use exist.
void CMFEDialog::CreateControls()
{
    auto* pMain = new wxBoxSizer(wxVERTICAL);
    auto* pRanges = new wxStaticBoxSizer(wxVERTICAL, this, wxString());
    pRanges->GetStaticBox()->SetId(1501);
    pRanges->Add(new wxStaticText(this, wxID_ANY, "Choose heros range:"), 0, wxLEFT | wxTOP, 4);
    m_pHero = new COwnerdrawedCombobox(this, IDC_MFE_HERO, wxDefaultPosition, wxSize(480, -1));
    pRanges->Add(m_pHero, 0, wxEXPAND | wxALL, 4);
    m_pSummary = new CRichEditCtrlWithBorder(this, IDC_MFE_SUMMARY, wxString(), wxDefaultPosition,
                                             wxSize(-1, 60), wxRE_MULTILINE | wxRE_READONLY);
    pRanges->Add(m_pSummary, 0, wxEXPAND | wxALL, 4);
    auto* pFlops = new wxBoxSizer(wxHORIZONTAL);
    m_pFlopsLabel = new wxStaticText(this, wxID_ANY, "Flops:");
    pFlops->Add(m_pFlopsLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    m_pFlopSet = new COwnerdrawedCombobox(this, IDC_MFE_FLOP_SET, wxDefaultPosition, wxSize(260, -1));
    pFlops->Add(m_pFlopSet, 1, wxALIGN_CENTER_VERTICAL);
    m_pFlopFilter = new CXPStyleButtonST(this, IDC_MFE_FLOP_FILTER, wxString(), 3175, "Flop filter",
                                         wxDefaultPosition, wxSize(28, 26));
    // The set choice and its filter button are handed over together once both exist; the
    // constructor's Fill and UpdateControls work through this link.
    m_flopSets.Attach(m_pFlopSet, m_pFlopFilter);
    pFlops->Add(m_pFlopFilter, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
    auto* pStreet = new wxBoxSizer(wxHORIZONTAL);
    m_pStreetLabel = new wxStaticText(this, wxID_ANY, "Street:");
    pStreet->Add(m_pStreetLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    m_pStreet = new COwnerdrawedCombobox(this, IDC_MFE_STREET, wxDefaultPosition, wxSize(300, -1));
    for (const char* pszStreet : s_apszStreets)
        m_pStreet->Append(pszStreet);
    // The full evaluation to the river is the default.
    m_pStreet->SetSelection(2);
    pStreet->Add(m_pStreet, 0, wxALIGN_CENTER_VERTICAL);
    // Kept as a member because StackChoicesWhenTooWide may turn this row into a column later.
    m_pChoices = new wxBoxSizer(wxHORIZONTAL);
    m_pChoices->Add(pFlops, 1, wxALIGN_CENTER_VERTICAL);
    m_pChoices->Add(pStreet, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 12);
    pRanges->Add(m_pChoices, 0, wxEXPAND | wxALL, 4);
    m_pEvaluate = new CXPStyleButtonST(this, IDC_MFE_EVALUATE, "Eval&uate", 3153);
    pRanges->Add(m_pEvaluate, 0, wxALIGN_RIGHT | wxALL, 4);
    pMain->Add(pRanges, 0, wxEXPAND | wxALL, 6);

    auto* pResults = new wxStaticBoxSizer(wxVERTICAL, this, wxString());
    pResults->GetStaticBox()->SetId(1502);
    m_pList =
        new COwnerdrawedListCtrl(this, IDC_MFE_LIST, wxDefaultPosition, wxSize(-1, 260), wxLC_SINGLE_SEL);
    m_pList->m_nListKind = 5;
    AddResultColumns(*m_pList, {"#", "Flop", "Equity", "Win", "Tie", "Loss"}, {35, 80, 65, 55, 55, 55});
    pResults->Add(m_pList, 1, wxEXPAND | wxALL, 4);
    pMain->Add(pResults, 1, wxEXPAND | wxLEFT | wxRIGHT, 6);
    m_pAverages = new COwnerdrawedStatic(this, m_context.Drawing(), IDC_MFE_AVERAGES);
    m_pAverages->SetMinSize(wxSize(kAveragesWidth, kAveragesHeight));
    pMain->Add(m_pAverages, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 6);
    // A new width can change the number of lines the text needs. The refit waits until the present
    // size event is over, because FitAverages itself resizes the window and lays it out again.
    m_pAverages->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        CallAfter([this] { FitAverages(); });
    });

    auto* pButtons = new wxBoxSizer(wxHORIZONTAL);
    pButtons->AddStretchSpacer();
    m_pSave = new CXPStyleButtonST(this, IDC_MFE_SAVE, "&Save", 3459, "Save table to csv");
    pButtons->Add(m_pSave, 0, wxRIGHT, 6);
    pButtons->Add(new wxButton(this, IDCANCEL, "&Close"));
    pMain->Add(pButtons, 0, wxEXPAND | wxALL, 6);
    SetSizerAndFit(pMain);
    // The fitted size is the least size, but never under 500 x 450.
    SetMinSize(wxSize(std::max(GetSize().x, 500), std::max(GetSize().y, 450)));

    m_pHero->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnHeroChanged(); });
    m_pFlopSet->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { UpdateControls(); });
    m_pEvaluate->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnEvaluate(); });
    // The filter button can change the flop set, so the controls are updated, but not when
    // EditFilter reports no change.
    m_pFlopFilter->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (m_flopSets.EditFilter(this, m_context))
            UpdateControls();
    });
    m_pSave->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnSave(); });
    m_pList->Bind(wxEVT_LIST_COL_CLICK, &CMFEDialog::OnColumnClick, this);
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { Destroy(); });
}

void CMFEDialog::StackChoicesWhenTooWide()
{
    // Where the work area is too narrow for the flop set and the street side by side (a small screen, larger
    // text), the street stands under the flop set, both choices starting at one place.
    const int nRoom = GetWorkAreaClientSize(this).x;
    // A work area of zero or less counts as unknown and leaves the row as it is. CalcMin gives the
    // least width of the whole window's content, not just of this row.
    if (nRoom <= 0 || GetSizer()->CalcMin().x <= nRoom)
        return;
    m_pChoices->SetOrientation(wxVERTICAL);
    wxSizerItem* pFlops = m_pChoices->GetItem(size_t(0));
    // In a vertical sizer the proportion shares out height, so the 1 that widened the flop row
    // must become 0; wxEXPAND now gives it the width instead.
    pFlops->SetProportion(0);
    pFlops->SetFlag(wxEXPAND);
    wxSizerItem* pStreet = m_pChoices->GetItem(size_t(1));
    // SetFlag replaces the old flags: the gap of 12 to the left of the street turns into a gap of
    // 4 above it.
    pStreet->SetFlag(wxTOP);
    pStreet->SetBorder(4);
    // Both labels get the wider one's width, so the two combo boxes start at the same x: labels of
    // 34 and 38 pixels both take 38.
    const int nLabel = std::max(m_pFlopsLabel->GetBestSize().x, m_pStreetLabel->GetBestSize().x);
    m_pFlopsLabel->SetMinSize(wxSize(nLabel, -1));
    m_pStreetLabel->SetMinSize(wxSize(nLabel, -1));
}

void CMFEDialog::OnCancel(wxCommandEvent&)
{
    // During a run OnEvaluate is still on the call stack and uses this object, so the request to
    // close is ignored until it has returned.
    if (!m_bRunning)
        Destroy();
}

// Rebuilds the calculation ranges for the chosen hero, who takes index 0 with the opponents packed
// behind him, and writes them to the summary. OnEvaluate computes from the same array.
void CMFEDialog::OnHeroChanged()
{
    const int nEntry = m_pHero->GetSelection();
    // The item data, not the entry's position, names the player; -1 stands for no choice.
    m_aRanges = BuildMfeCalculationRanges(m_aPlayerRanges,
                                          nEntry >= 0 ? static_cast<int>(m_pHero->GetItemData(nEntry)) : -1);
    m_nPlayers = CountEquityPlayers(m_aRanges);
    m_pSummary->Clear();
    if (m_aRanges[0].empty())
        return;
    const wxString strVersus = MFEText(IDS_VERSUS, " vs. ");
    AppendRichEditLabelledText(m_pSummary, ToWx(m_aRanges[0]));
    AppendRichEditText(m_pSummary, strVersus, true, kVersusColour, 0, 0);
    // The first separator is already written, so further ones are added from the second opponent
    // on: three ranges read as "A vs. { B } vs. { C }". The first empty range ends the list.
    for (size_t k = 1; k < m_aRanges.size() && !m_aRanges[k].empty(); ++k) {
        if (k > 1)
            AppendRichEditText(m_pSummary, strVersus, true, kVersusColour, 0, 0);
        AppendRichEditText(m_pSummary, "{ ", false, 0, 0, 0);
        AppendRichEditLabelledText(m_pSummary, ToWx(m_aRanges[k]));
        AppendRichEditText(m_pSummary, " }", false, 0, 0, 0);
    }
}

// Must be called after a change to the ranges, the flop set or the rows. Evaluate is enabled by
// the same test that OnEvaluate makes again on entry.
void CMFEDialog::UpdateControls()
{
    m_flopSets.UpdateFilterButton();
    m_pEvaluate->Enable(DescribeMissingMfeRange(m_aRanges, GetEquityEngine().GetKeyword()).empty());
    m_pSave->Enable(!m_rows.empty());
}

void CMFEDialog::UpdateAverages()
{
    // Without two ranges there is nothing to compute: the line says which range is missing.
    const std::string strMissing = DescribeMissingMfeRange(m_aRanges, GetEquityEngine().GetKeyword());
    // A missing range takes precedence over the averages of rows that may still be in the list.
    m_pAverages->SetLabel(ToWx(strMissing.empty() ? BuildMfeAveragesText(m_rows) : strMissing));
    FitAverages();
}

// Gives the averages line the height its text needs at the present width. Called for a new text
// and, with a delay, after a change of size.
void CMFEDialog::FitAverages()
{
    // A text wider than the window (a message, larger text) takes the lines it needs at the panel's width
    // rather than widening the panel past the window's edge.
    const int nWidth = std::max(m_pAverages->GetSize().x, kAveragesWidth);
    // One line of 16 pixels still gets the least height of 24, while three such lines get 48.
    const int nHeight = std::max(kAveragesHeight, m_pAverages->GetTextHeight(nWidth));
    // Resizing and laying out below can raise another size event that leads back here; an
    // unchanged height ends that circle.
    if (nHeight == m_nAveragesHeight)
        return;
    m_nAveragesHeight = nHeight;
    // The least width stays at the constant, so a long text never forces the window wider.
    m_pAverages->SetMinSize(wxSize(kAveragesWidth, nHeight));
    // The window grows by the lines the text took, as far as the work area lets it, so that the list keeps
    // its height.
    const wxSize best = GetBestSize();
    // Only the height is raised, since each size is compared with its own width. The window does
    // not shrink again when the text gets shorter; the list takes the freed space.
    wxSize sizeMin = GetMinSize(), size = GetSize();
    if (size.y < best.y) {
        sizeMin.IncTo(wxSize(sizeMin.x, best.y));
        size.IncTo(wxSize(size.x, best.y));
        SetMinSize(sizeMin);
        SetSize(size);
        // The constructor comes through here before the window is shown, and then no fitting to
        // the screen takes place.
        if (IsShown())
            FitWindowIntoWorkArea(this);
    }
    // Needed even when the window kept its size, since the line's share of the height has changed.
    Layout();
    m_pAverages->Refresh();
}

// Static, so that it can be passed as a plain function; the window comes back through the context
// pointer. It returns 0 once the user has cancelled and 1 otherwise.
int CMFEDialog::OnProgress(void* pContext, int, double dValue, double* pData)
{
    auto* pDialog = static_cast<CMFEDialog*>(pContext);
    // Without a progress window there is nothing to show and no cancel button to ask, so the
    // calculation goes on.
    if (!pDialog || !pData || !pDialog->m_pProgress)
        return 1;
    CProgressDialogMFE& progress = *pDialog->m_pProgress;
    const int nValue = static_cast<int>(dValue);
    wxString strText;
    // With two players the value is already a percentage. With more it is a count, measured
    // against the number of trials OnEvaluate asked for.
    if (pDialog->m_nPlayers == 2) {
        progress.SetFlopPos(nValue);
        strText.Printf(MFEText(IDS_PERCENT_COMPLETE, "%0.0lf %% complete"), dValue);
    } else {
        // The text shows the count divided by 1.5, while the bar below uses it undivided: a value
        // of 3,000,000 reads as two million games.
        strText.Printf(MFEText(IDS_GAMES, "%s Games"),
                       ToWx(FormatThousands(static_cast<long long>(dValue / 1.5))));
        // The product is formed in 64 bits: a count of 30,000,000 times 100 would not fit into an
        // int.
        progress.SetFlopPos(
            static_cast<int>(static_cast<long long>(nValue) * 100 / GetMfeTrials(pDialog->m_nPlayers)));
    }
    progress.SetText(strText);
    // The flag tells OnEvaluate that the flop was broken off, whatever result the engine returns
    // for it.
    if (progress.CheckCancelButton()) {
        pDialog->m_bCancel = true;
        return 0;
    }
    return 1;
}

void CMFEDialog::OnEvaluate()
{
    // The test is repeated here because OnEvaluate is public and can be called without the button.
    // The two flags keep out a second start while the progress window lets events through.
    if (m_bRunning || s_bEngineRunning ||
        !DescribeMissingMfeRange(m_aRanges, GetEquityEngine().GetKeyword()).empty())
        return;
    const int nSet = m_pFlopSet->GetSelection();
    if (nSet < 0)
        return;
    wxBusyCursor wait;
    const std::vector<std::string>& flops = m_flopSets.TakeFlops(this, nSet);
    m_nPlayers = CountEquityPlayers(m_aRanges);
    // The list is emptied before the rows, because its entries were made from the addresses of
    // these rows.
    m_pList->DeleteAllItems();
    m_rows.clear();
    // Read once before the loop, so the whole run uses one street.
    const int nStreet = m_pStreet->GetSelection();
    const int nFlops = static_cast<int>(flops.size());
    // Room for the full set keeps push_back from moving the rows, so the addresses passed to
    // AppendResultRow stay valid throughout the run.
    m_rows.reserve(flops.size());
    m_bRunning = s_bEngineRunning = true;
    m_bCancel = false;
    auto pProgress = std::make_unique<CProgressDialogMFE>(IDS_PROGRESS_EVALUATING);
    // OnProgress reaches the window through this plain pointer; the unique_ptr remains the owner.
    m_pProgress = pProgress.get();
    pProgress->Create(this);
    // The overall bar counts flops, while OnProgress moves a second bar for the flop being
    // computed.
    pProgress->SetOverallRange(0, nFlops);
    pProgress->SetOverallStep(1);
    pProgress->SetOverallPos(0);
    {
        // The main window's commands wait as well: the engine serves one calculation at a time. The other
        // windows keep their look and take no input; disabling them, and enabling them again, would make the
        // window manager activate one of them in place of this window.
        std::vector<std::unique_ptr<CWindowInputBlock>> apBlocks;
        // The blocks live until the end of this scope, so they are lifted after a break as well,
        // and before the progress window is destroyed.
        for (wxWindow* pWindow : wxTopLevelWindows)
            if (pWindow != this && pWindow != pProgress->GetWindow() && pWindow->IsShown())
                apBlocks.push_back(std::make_unique<CWindowInputBlock>(pWindow));
        for (int i = 0; i < nFlops; ++i) {
            const std::string& strFlop = flops[static_cast<size_t>(i)];
            // The percentage covers the flops already done: the second of eight reads "Processing
            // flop 2 of 8: 12.5 % ...".
            pProgress->SetOverallText(wxString::Format("Processing flop %d of %d: %s %% ...", i + 1, nFlops,
                                                       ToWx(FormatDouble(i * 100.0 / nFlops, 1))));
            pProgress->SetOverallPos(i);
            // Zeroed anew for each flop, with one slot per range; slot 0 belongs to the hero, as
            // in m_aRanges.
            double adEquity[10] = {}, adWin[10] = {}, adTie[10] = {};
            const int nResult = CalculateEquity(m_aRanges, strFlop, GetMfeTrials(m_nPlayers), adEquity, adWin,
                                                adTie, this, &CMFEDialog::OnProgress, nStreet, nullptr);
            // Tested before the result, so that a cancelled flop is neither added as a row nor
            // reported as an error. Rows finished earlier stay.
            if (m_bCancel || !m_pProgress)
                break;
            // A flop sharing a card with a fixed hand has no equities: the next flop takes its place.
            if (nResult == -9)
                continue;
            if (nResult < 0) {
                // A failed flop would enter the list and the averages as 0 %.
                ShowMessageBoxText(
                    this,
                    wxString::Format("The equities on the flop %s could not be calculated (error %d).",
                                     ToWx(strFlop), nResult),
                    MB_OK | MB_ICONEXCLAMATION);
                break;
            }
            MultipleFlopEquityRow row;
            // The index counts rows, not flops, so a skipped flop leaves no gap: if the second of
            // three is skipped, the others get 0 and 1.
            row.nIndex = static_cast<int>(m_rows.size());
            row.strFlop = strFlop;
            row.dEquity = adEquity[0];
            row.dWin = adWin[0];
            row.dTie = adTie[0];
            // The loss is what remains of 100: a win of 55 and a tie of 4 give 41.
            row.dLoss = 100.0 - (adWin[0] + adTie[0]);
            m_rows.push_back(row);
            AppendResultRow(*m_pList, &m_rows.back());
            UpdateAverages();
        }
    }
    // Cleared before the window goes, so that OnProgress would find a null pointer rather than a
    // destroyed window.
    m_pProgress = nullptr;
    pProgress->DestroyWindow();
    pProgress.reset();
    m_bRunning = s_bEngineRunning = false;
    // The rows may allow saving now.
    UpdateControls();
}

// Sorts the rows in place and then refills the list. The refill has to follow, because the same
// addresses hold other rows after the sort.
void CMFEDialog::SortByColumn(int nColumn)
{
    const bool bAscending = s_sortState.Click(nColumn);
    SortMultipleFlopResults(m_rows, nColumn, bAscending);
    ShowSortedResultRows(*m_pList, m_rows, nColumn, bAscending);
}

void CMFEDialog::OnColumnClick(wxListEvent& event)
{
    SortByColumn(event.GetColumn());
}

bool CMFEDialog::ExportRows(const std::string& strPath)
{
    // The rows go out in their present order, so a sort made in the list carries over to the file.
    return WriteCsvExport(this, m_context.Store(), strPath, BuildMfeCsv(m_rows),
                          "Multiple flop equities successfully written to file [%s]",
                          Setting::DirectoryMFEExport);
}

void CMFEDialog::OnSave()
{
    // An empty path means that no file was chosen, and nothing is written.
    const std::string strPath =
        AskCsvExportPath(this, m_context.Store(), Setting::DirectoryMFEExport, GetExportFileName() + ".csv");
    if (!strPath.empty())
        ExportRows(strPath);
}
