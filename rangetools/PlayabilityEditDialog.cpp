/*
 * Builds and runs the window that edits one profile of the shared playability store in a 13 x 13
 * grid of cells. OnSelchangeProfile copies the selected profile's factors into the cells; spins,
 * clicks and drags then change the cells' own values and set m_bModified, and the store sees them
 * when OnSave or OnSaveAs passes the cells on as text. Code that rebuilds the list must clear
 * m_bModified, then call FillProfileCombo, then OnSelchangeProfile, in that order. List positions
 * serve as store indices throughout. The value being painted lives in a file-level variable, so it
 * is shared by successive dialogs.
 */
#include "rangetools/PlayabilityEditDialog.h"

#include "common/SettingKeys.h"
#include "common/StringIds.h"
#include "common/ui/MessageBox.h"
#include "controls/HtmlEscape.h"
#include "controls/NameInputDialog.h"
#include "controls/OwnerdrawedCombobox.h"
#include "controls/OwnerdrawedPlayabilityBar.h"
#include "controls/OwnerdrawedPlayabilityButton.h"
#include "platform/base/Folders.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/WindowOwners.h"
#include "platform/ui/WxText.h"
#include "rangetools/ColorThemeDialogPlayability.h"
#include "rangetools/DialogColours.h"
#include "rangetools/ThemedButton.h"
#include "rangetools/model/Playabilities.h"
#include "rangetools/model/PlayabilityNames.h"
#include "sharedobjects/model/SharedObjects.h"
#include "sharedobjects/WindowContext.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

namespace {
const char* const s_pszPlayabilityEditDialogSection = "PlaybilityEditorDialog";
// Appended to the list text of user-defined profiles and nowhere else; names for messages and for
// saving come from the store, without this mark.
const wxString s_strPlayabilityEditDialogUserMark = wxString::FromUTF8("\xC2\xB0");
double s_dHeldValue = 0.0; // picked up by a right click; outlives the dialog

// The format with its "%s" replaced in turn by the escaped names.
wxString FormatPlayabilityNames(const char* pszFormat, std::initializer_list<std::string> aNames)
{
    wxString strText = wxString::FromUTF8(pszFormat);
    // The last argument of Replace limits it to the first "%s" left, so with two names the second
    // placeholder is still there for the second name.
    for (const std::string& strName : aNames)
        strText.Replace("%s", EscapeHtmlText(ToWx(strName)), false);
    return strText;
}

// The folder of a path, "" without one.
std::string FolderOf(const std::string& strPath)
{
    // "C:/sets/a.plb" gives "C:/sets"; "a.plb" gives "", which the import and export code takes as
    // nothing to remember.
    const size_t nSlash = strPath.find_last_of('/');
    return nSlash == std::string::npos ? std::string() : strPath.substr(0, nSlash);
}

// The shared objects keep ownership. The result can be null, so callers test it before reading or
// writing.
CIniProfile* Settings(CWindowContext& context)
{
    return context.Shared().m_pIniProfile.get();
}

// Why a typed name cannot be stored.
const char* NameRefusal(PlayabilityNameCheck check)
{
    // OnSaveAs deals with Empty and NameOk before it calls this, so the default text stands for
    // the remaining refusals.
    switch (check) {
    case PlayabilityNameCheck::TooLong:
        return "This name is too long to be stored: a playability profile name can have at most 1994 bytes "
               "(as many plain letters, fewer accented or other letters).";
    case PlayabilityNameCheck::PercentMarker:
        return "Only the name of a percentage profile may begin with \"~\".";
    default:
        return "A playability profile name must fit on one line.";
    }
}
} // namespace

double CPlayabilityEditDialog::GetHeldValue()
{
    return s_dHeldValue;
}

// Resets the value alone; the cursor of an open dialog follows at the next ShowHeldCursor.
void CPlayabilityEditDialog::DropHeldValue()
{
    s_dHeldValue = 0.0;
}

// Builds the window without loading a profile. The list and the cells are filled in DoModal, which
// is why m_nProfile can still be changed between the two.
CPlayabilityEditDialog::CPlayabilityEditDialog(wxWindow* pParent, CWindowContext& context, int nProfile)
    : CBrantelDialogBase(pParent, "Brantel - Playability editor", wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_nProfile(nProfile), m_context(context)
{
    // Borrowed from the shared objects and possibly null; the commands test it before they use it.
    m_pStore = m_context.Shared().m_pPlayabilities.get();
    CreateControls();
    ApplyDialogColours(this, {IDC_PROFILES});
    SetPlacementSection(m_context.Store(), s_pszPlayabilityEditDialogSection, true);
    CentreOnParent();
}

CPlayabilityEditDialog::~CPlayabilityEditDialog() = default;

// Creates the three numbered groups and connects the handlers. The controls belong to their parent
// windows; the member pointers merely refer to them.
void CPlayabilityEditDialog::CreateControls()
{
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    auto* pSelect = new wxStaticBoxSizer(wxHORIZONTAL, this, "1. Select playability profile");
    wxWindow* pSelectBox = pSelect->GetStaticBox();
    m_pProfiles = new COwnerdrawedCombobox(pSelectBox, IDC_PROFILES);
    m_pProfiles->SetMinSize(wxSize(260, -1));
    pSelect->Add(m_pProfiles, 1, wxALIGN_CENTER_VERTICAL | wxALL, 4);
    // The tip comes from the string resources, with a built-in text for the case that the resource
    // is empty.
    pSelect->Add(MakeThemedButton(pSelectBox, IDC_DELETE, "&Delete", 3460,
                                  LoadResourceString(IDS_DELETE_PLAYABILITY_TIP).empty()
                                      ? "Delete user-defined playability profile"
                                      : LoadResourceString(IDS_DELETE_PLAYABILITY_TIP)),
                 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
    pSelect->Add(
        MakeThemedButton(pSelectBox, IDC_IMPORT, "&Import", 4299, "Import user-defined playability profiles"),
        0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
    pSelect->Add(
        MakeThemedButton(pSelectBox, IDC_EXPORT, "&Export", 4300, "Export user-defined playability profiles"),
        0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
    pSizer->Add(pSelect, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);

    auto* pCells = new wxStaticBoxSizer(wxHORIZONTAL, this, "2. Assign equity offsets to hand combos");
    wxWindow* pCellsBox = pCells->GetStaticBox();
    // The cells fill a panel of their own; LayoutCells sizes them from the panel's room.
    m_pGrid = new wxPanel(pCellsBox, wxID_ANY, wxDefaultPosition, wxSize(13 * (29 + 16), 13 * 30));
    for (int r = 0; r < 13; ++r)
        for (int c = 0; c < 13; ++c) {
            // The cell's own naming is turned over the diagonal: given (row, column) it shows
            // factor[row][column].
            auto* pCell = new COwnerdrawedPlayabilityButton(m_context.Drawing(), r, c);
            // The id encodes the position: row 2, column 5 gets 2000 + 13 x 2 + 5 = 2031. The size
            // given here is provisional, since LayoutCells sets the real one.
            pCell->Create(m_pGrid, IDC_CELL_FIRST + 13 * r + c, wxDefaultPosition, wxSize(46, 29));
            pCell->SetFont(GetFont());
            // The cells report to the dialog itself (their panel and group box lie between).
            SetWindowOwner(pCell, this);
            // Mouse moves over a cell go to that cell and not to the panel behind it, so painting
            // by dragging needs this handler as well as the panel's. Skip leaves the event to the
            // cell's own handling.
            pCell->Bind(wxEVT_MOTION, [this](wxMouseEvent& event) {
                event.Skip();
                PaintCellUnderMouse();
            });
            // Same row-major order as in GetCell; the two must change together.
            m_apCells[size_t(13 * r + c)] = pCell;
        }
    pCells->Add(m_pGrid, 1, wxEXPAND | wxALL, 4);
    m_pBar = new COwnerdrawedPlayabilityBar(pCellsBox, m_context.Drawing(), IDC_BAR, wxDefaultPosition,
                                            wxSize(64, 200));
    pCells->Add(m_pBar, 0, wxEXPAND | wxALL, 4);
    pSizer->Add(pCells, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);

    auto* pBottom = new wxBoxSizer(wxHORIZONTAL);
    auto* pSave = new wxStaticBoxSizer(wxHORIZONTAL, this, "3. Save the playability profile");
    wxWindow* pSaveBox = pSave->GetStaticBox();
    pSave->Add(MakeThemedButton(pSaveBox, IDC_SAVE, "&Save", 3459, "Save modifed playability profile"), 0,
               wxALL, 4);
    pSave->Add(MakeThemedButton(pSaveBox, IDC_SAVE_AS, "Save &as ...", 3459,
                                "Save modifed playability profile as ..."),
               0, wxALL, 4);
    auto* pThemes = MakeThemedButton(pSaveBox, IDC_COLOR_THEMES, "&Playability color themes ...", 4319,
                                     "Playability color themes");
    pThemes->Hide();
    pSave->Add(pThemes, 0, wxALL, 4);
    pBottom->Add(pSave, 1, wxEXPAND);
    auto* pClose = new wxButton(this, IDCANCEL, "&Close");
    pClose->SetDefault();
    pBottom->Add(pClose, 0, wxALIGN_BOTTOM | wxLEFT, 10);
    pSizer->Add(pBottom, 0, wxEXPAND | wxALL, 10);
    SetSizerAndFit(pSizer);
    GrowToContentsOnShow(); // lists and texts are filled after this
    // The border can be dragged, so the fitted size becomes the lower limit and the controls
    // cannot be squeezed below it.
    SetMinSize(GetSize());

    // The cells are in no sizer, so nothing else would move them when the panel changes its size.
    m_pGrid->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        LayoutCells();
    });
    m_pGrid->Bind(wxEVT_MOTION, [this](wxMouseEvent& event) {
        event.Skip();
        PaintCellUnderMouse();
    });
    Bind(
        wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnSelchangeProfile(); }, IDC_PROFILES);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnDelete(); }, IDC_DELETE);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnImport(); }, IDC_IMPORT);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnExport(); }, IDC_EXPORT);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnSave(); }, IDC_SAVE);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnSaveAs(); }, IDC_SAVE_AS);
    Bind(
        wxEVT_BUTTON,
        [this](wxCommandEvent&) {
            CColorThemeDialogPlayability dialog(this);
            dialog.DoModal();
        },
        IDC_COLOR_THEMES);
    // These three messages come from the cells and reach the dialog because SetWindowOwner named
    // it as their owner.
    Bind(WM_PLAYABILITY_SPIN, &CPlayabilityEditDialog::OnSpin, this);
    Bind(WM_PLAYABILITY_CLICK, &CPlayabilityEditDialog::OnCellClick, this);
    Bind(WM_PLAYABILITY_RCLICK, &CPlayabilityEditDialog::OnCellRClick, this);
}

// FillProfileCombo selects an entry but loads nothing, so OnSelchangeProfile must follow it. The
// cursor is set here because a value picked up in an earlier dialog may still be held.
int CPlayabilityEditDialog::DoModal()
{
    FillProfileCombo(m_nProfile);
    m_pProfiles->SetVisibleItemsAndWidth(20);
    OnSelchangeProfile();
    ShowHeldCursor();
    FindWindow(IDCANCEL)->SetFocus();
    return CBrantelDialogBase::DoModal();
}

// Rebuilds the list in store order, so that entry p is profile p, and selects nIndex. -1 asks for
// the first user-defined profile, or for profile 0 when there is none.
void CPlayabilityEditDialog::FillProfileCombo(int nIndex)
{
    m_pProfiles->Clear();
    int nFirstUser = -1;
    const int nCount = m_pStore ? m_pStore->GetCount() : 0;
    for (int p = 0; p < nCount; ++p) {
        const bool bUser = m_pStore->IsUserdefined(p);
        m_pProfiles->Append(ToWx(m_pStore->GetName(p)) +
                            (bUser ? s_strPlayabilityEditDialogUserMark : wxString()));
        m_pProfiles->SetItemData(p, m_pStore->IsPercentage(p) ? 2 : 1);
        if (bUser && nFirstUser < 0)
            nFirstUser = p;
    }
    if (nIndex == -1)
        nIndex = std::max(nFirstUser, 0);
    // Brings the index into range: with 5 profiles, 7 becomes 4. With an empty store the upper
    // limit is -1, which means no selection. OnDelete and ImportFile rely on this.
    nIndex = std::min(std::max(nIndex, 0), nCount - 1);
    m_pProfiles->SetSelection(nIndex);
    m_nProfile = nIndex;
}

// Serves both as the handler of the list and as the loader after the list was rebuilt. In the
// second case m_bModified is already false, so no question appears.
void CPlayabilityEditDialog::OnSelchangeProfile()
{
    const int nIndex = m_pProfiles->GetSelection();
    if (m_bModified && nIndex != m_nShownEntry) {
        const std::string strNew = m_pStore ? m_pStore->GetName(nIndex) : std::string();
        if (ShowMessageBoxText(
                this,
                FormatPlayabilityNames("Playability profile \"%s\" has been changed!\nBy selecting a new "
                                       "playability profile, all changes will be lost.\n\nAre you sure to "
                                       "select the new playability profile source \"%s\"?",
                                       {m_strShownName, strNew}),
                MB_YESNO | MB_ICONQUESTION) != IDYES) {
            // The list has already moved on, so a refusal puts the shown entry back. The cells,
            // m_nProfile and the modified flag stay as they were.
            m_pProfiles->SetSelection(m_nShownEntry);
            return;
        }
    }
    // Without a store or a valid selection, the cells and the shown name keep their state.
    if (m_pStore && nIndex >= 0 && nIndex < m_pStore->GetCount()) {
        m_bModified = false;
        m_nProfile = nIndex;
        m_nShownEntry = nIndex;
        m_bShownPercentage = m_pStore->IsPercentage(nIndex);
        for (int r = 0; r < 13; ++r)
            for (int c = 0; c < 13; ++c) {
                COwnerdrawedPlayabilityButton* pCell = GetCell(r, c);
                pCell->m_dValue = m_pStore->GetFactor(nIndex, r, c);
                pCell->m_bPercentage = m_bShownPercentage;
                pCell->Refresh();
            }
        // Kept apart from the list text for OnSave and the questions, which need the plain name.
        m_strShownName = m_pStore->GetName(nIndex);
    }
    m_pBar->m_bPercentage = m_bShownPercentage;
    m_pBar->Refresh();
    UpdateButtons();
}

// Must run after a change of selection or of m_bModified. A changed profile that is not
// user-defined leaves Save disabled, and its values can be kept through Save as.
void CPlayabilityEditDialog::UpdateButtons()
{
    const int nIndex = m_pProfiles->GetSelection();
    const bool bUser = m_pStore && m_pStore->IsUserdefined(nIndex);
    if (nIndex >= 0)
        FindWindow(IDC_DELETE)->Enable(bUser);
    FindWindow(IDC_SAVE)->Enable(m_bModified && bUser);
}

void CPlayabilityEditDialog::SetModified()
{
    m_bModified = true;
    UpdateButtons();
}

// Fits 13 columns of width a + 16 and 13 rows of height a into the panel. For 585 x 390 pixels, a
// is the smaller of 585 / 13 - 16 = 29 and 390 / 13 = 30, so cells repeat every 45 x 29 pixels and
// measure 44 x 28, leaving a one-pixel gap. The lower limit of 8 keeps the sizes positive in a
// tiny panel, where the cells then run past its edge.
void CPlayabilityEditDialog::LayoutCells()
{
    const wxSize size = m_pGrid->GetClientSize();
    const int a = std::max(std::min(size.x / 13 - 16, size.y / 13), 8);
    for (int r = 0; r < 13; ++r)
        for (int c = 0; c < 13; ++c)
            GetCell(r, c)->SetSize(c * (a + 16), r * a, a + 15, a - 1);
}

// Reads the cells and not the store, so edits not yet saved are included. Both save commands pass
// this text to SaveProfile.
std::string CPlayabilityEditDialog::GetCellValuesText() const
{
    std::array<std::array<double, 13>, 13> dFactor{};
    for (int r = 0; r < 13; ++r)
        for (int c = 0; c < 13; ++c)
            dFactor[size_t(r)][size_t(c)] = GetCell(r, c)->m_dValue;
    return CPlayabilities::FormatValues(dFactor);
}

void CPlayabilityEditDialog::OnSpin(CMessageEvent& event)
{
    event.SetResult(1);
    // Comes before the Ctrl test because a plain spin is a change too.
    SetModified();
    if (!wxGetKeyState(WXK_CONTROL))
        return;
    // With Ctrl the other 168 cells take the same step.
    const double adStep[] = {0.0, 1.0, 0.1, -1.0, -0.1};
    // The code indexes adStep: 1 and 3 are a whole step up and down, 2 and 4 a tenth. Entry 0 is a
    // filler, and the range test below keeps other codes from reading outside the array.
    const size_t nCode = event.m_wParam;
    if (nCode < 1 || nCode > 4)
        return;
    // The row is in the low 16 bits and the column in the next 16: 0x00050002 is row 2, column 5.
    // That cell sent the message and is left out of the loop, so it does not get the step a second
    // time from here.
    const int nRow = int(event.m_lParam & 0xFFFF), nColumn = int((event.m_lParam >> 16) & 0xFFFF);
    for (int r = 0; r < 13; ++r)
        for (int c = 0; c < 13; ++c)
            if (r != nRow || c != nColumn) {
                GetCell(r, c)->m_dValue += adStep[nCode];
                GetCell(r, c)->Refresh();
            }
}

// Works as a toggle: with nothing held it picks up the clicked cell's value, otherwise it drops
// the held one, whichever cell was clicked. As 0.0 means nothing held, a right click on a cell
// with the value 0 picks nothing up.
void CPlayabilityEditDialog::OnCellRClick(CMessageEvent& event)
{
    event.SetResult(1);
    // Row and column arrive in separate parameters here, unlike the packed form in OnSpin.
    const int nRow = int(event.m_wParam), nColumn = int(event.m_lParam);
    if (nRow < 0 || nRow > 12 || nColumn < 0 || nColumn > 12)
        return;
    s_dHeldValue = s_dHeldValue == 0.0 ? GetCell(nRow, nColumn)->m_dValue : 0.0;
    ShowHeldCursor();
}

// Does nothing while no value is held, so an ordinary click does not mark the profile as changed.
void CPlayabilityEditDialog::OnCellClick(CMessageEvent& event)
{
    event.SetResult(1);
    const int nRow = int(event.m_wParam), nColumn = int(event.m_lParam);
    if (s_dHeldValue == 0.0 || nRow < 0 || nRow > 12 || nColumn < 0 || nColumn > 12)
        return;
    GetCell(nRow, nColumn)->m_dValue = s_dHeldValue;
    GetCell(nRow, nColumn)->Refresh();
    SetModified();
}

// Runs on mouse moves over the cells and the panel. It looks the cell up by screen position, so it
// does not matter which window received the move.
void CPlayabilityEditDialog::PaintCellUnderMouse()
{
    if (s_dHeldValue == 0.0 || !wxGetMouseState().LeftIsDown())
        return;
    const wxPoint point = wxGetMousePosition();
    // The comparison with the held value lets further moves inside a painted cell pass without
    // another repaint. Cells do not overlap, so at most one matches.
    for (COwnerdrawedPlayabilityButton* pCell : m_apCells)
        if (pCell->GetScreenRect().Contains(point) && pCell->m_dValue != s_dHeldValue) {
            pCell->m_dValue = s_dHeldValue;
            pCell->Refresh();
            SetModified();
        }
}

// The cells are windows with their own cursors, so setting the dialog's alone would not show the
// brush over the grid. The null cursor restores the default.
void CPlayabilityEditDialog::ShowHeldCursor()
{
    const wxCursor cursor = s_dHeldValue != 0.0 ? wxCursor(wxCURSOR_PAINT_BRUSH) : wxNullCursor;
    SetCursor(cursor);
    for (COwnerdrawedPlayabilityButton* pCell : m_apCells)
        pCell->SetCursor(cursor);
}

void CPlayabilityEditDialog::OnSave()
{
    // The index in the last argument names the profile to be replaced; OnSaveAs passes -1 there to
    // add one. A profile that is not user-defined never reaches SaveProfile.
    if (m_pStore && m_pStore->IsUserdefined(m_nProfile) &&
        !m_pStore->SaveProfile(GetCellValuesText(), m_strShownName, m_bShownPercentage, m_nProfile))
        ReportSaveFailure(m_pStore->GetUserFilePath());
    m_bModified = false;
    UpdateButtons();
}

// Adds the cells as a new profile of the same kind, percentage or not, as the shown one. A refused
// name or a full store ends the command after its message; the edits and the modified flag remain.
void CPlayabilityEditDialog::OnSaveAs()
{
    if (!m_pStore)
        return;
    CNameInputDialog dialog(this);
    dialog.m_strCaption = "Save playability profile as ...";
    dialog.m_strPrompt = "Please enter a new playability profile name.";
    dialog.m_strName = ("copy of " + ToWx(m_strShownName)).Strip(wxString::trailing);
    if (dialog.DoModal() == IDOK) {
        const std::string strName = ToUtf8(dialog.m_strName);
        // The check needs the kind of profile because a leading "~" is allowed for percentage
        // profiles alone.
        const PlayabilityNameCheck check = CheckPlayabilityName(strName, m_bShownPercentage);
        if (check == PlayabilityNameCheck::Empty) {
            ShowMessageBox(this, MB_OK | MB_ICONEXCLAMATION, "A playability profile needs a name.");
        } else if (check != PlayabilityNameCheck::NameOk) {
            ShowMessageBoxText(this, NameRefusal(check), MB_OK | MB_ICONEXCLAMATION);
        } else if (m_pStore->GetCount() >= CPlayabilities::kMaxProfiles) {
            ShowMessageBox(this, MB_OK | MB_ICONEXCLAMATION,
                           "The playability store is full: it keeps at most 100 profiles.");
        } else {
            if (!m_pStore->SaveProfile(GetCellValuesText(), strName, m_bShownPercentage, -1))
                ReportSaveFailure(m_pStore->GetUserFilePath());
            // Cleared before the list is rebuilt; otherwise OnSelchangeProfile would find another
            // entry selected and ask whether to lose the changes.
            m_bModified = false;
            // A new profile is expected at the end of the store, so the last index selects it.
            FillProfileCombo(m_pStore->GetCount() - 1);
            OnSelchangeProfile();
        }
    }
    UpdateButtons();
}

// Deletes the selected profile after a question. Edits in the cells go with it, without a question
// of their own.
void CPlayabilityEditDialog::OnDelete()
{
    const int nIndex = m_pProfiles->GetSelection();
    if (!m_pStore || nIndex < 0 || nIndex >= m_pStore->GetCount())
        return;
    if (ShowMessageBoxText(
            this,
            FormatPlayabilityNames("Do you really want to delete the selected user-defined playability "
                                   "profile \"%s\"?",
                                   {m_pStore->GetName(nIndex)}),
            MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    if (!m_pStore->DeleteProfile(nIndex))
        ReportSaveFailure(m_pStore->GetUserFilePath());
    m_bModified = false;
    // m_nProfile still holds the deleted position, where the following profile now stands. After
    // deleting the last of 6, index 5 is limited to 4, the new last one.
    FillProfileCombo(m_nProfile);
    OnSelchangeProfile();
}

void CPlayabilityEditDialog::OnImport()
{
    // Without settings the file dialog simply gets no starting folder.
    CIniProfile* pSettings = Settings(m_context);
    const std::string strFolder = pSettings ? pSettings->Read(Setting::DirectoryPlayabilityImport) : "";
    wxFileDialog dialog(this, "Import", ToWx(strFolder), wxString(),
                        "Playability profiles (*.plb)|*.plb|Playability profiles CSV (*.csv)|*.csv",
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() == wxID_OK)
        ImportFile(ToUtf8(dialog.GetPath()));
}

void CPlayabilityEditDialog::ImportFile(const std::string& strPath)
{
    if (!m_pStore)
        return;
    // The number of imported profiles is worked out from the growth of the store, so the count
    // must be taken before Import.
    const int nBefore = m_pStore->GetCount();
    int nLeftOut = 0;
    m_pStore->Import(strPath, true, &nLeftOut);
    const int nImported = m_pStore->GetCount() - nBefore;
    // The first imported profile when one came in, the second when several did.
    m_bModified = false;
    // With 10 profiles before, one import selects index 10 and three select 11. When nothing came
    // in, 10 is past the end and FillProfileCombo falls back to 9.
    FillProfileCombo(nImported > 1 ? nBefore + 1 : nBefore);
    OnSelchangeProfile();
    if (nLeftOut > 0)
        ShowMessageBoxText(
            this,
            wxString::Format("The playability store keeps at most %d profiles: %d imported profiles "
                             "were left out.",
                             CPlayabilities::kMaxProfiles, nLeftOut),
            MB_OK | MB_ICONEXCLAMATION);
    // The folder is remembered even if the file brought no profile. A path without a folder leaves
    // the earlier setting alone.
    if (CIniProfile* pSettings = Settings(m_context); pSettings && !FolderOf(strPath).empty())
        pSettings->Write(Setting::DirectoryPlayabilityImport, FolderOf(strPath));
}

void CPlayabilityEditDialog::OnExport()
{
    CIniProfile* pSettings = Settings(m_context);
    const std::string strFolder = pSettings ? pSettings->Read(Setting::DirectoryPlayabilityExport) : "";
    // No overwrite prompt is requested from the file dialog, because ExportToFile asks itself and
    // the user would be asked twice.
    wxFileDialog dialog(this, "Export", ToWx(strFolder), "Brantel playability profiles",
                        "Brantel playability profiles (*.plb)|*.plb|ZUDE custom factors (*.txt)|*.txt",
                        wxFD_SAVE);
    if (dialog.ShowModal() == wxID_OK)
        ExportToFile(ToUtf8(dialog.GetPath()));
}

void CPlayabilityEditDialog::ExportToFile(const std::string& strPath)
{
    if (!m_pStore)
        return;
    // Only ".txt" exactly (case counts) means ZUDE custom factors.
    const bool bZude = strPath.size() >= 4 && strPath.find('.') != std::string::npos &&
                       strPath.compare(strPath.size() - 4, 4, ".txt") == 0;
    const char* pszExists = bZude ? "This ZUDE custom factor file [%s] already exist, overwrite?"
                                  : "This playability file [%s] already exist, overwrite?";
    // The question appears only for an existing file, since the first condition already decides
    // for a new one. Both exports read the store, so cell edits not yet saved are not passed to
    // them.
    if (!FileExists(strPath) || ShowMessageBoxText(this, FormatPlayabilityNames(pszExists, {strPath}),
                                                   MB_YESNO | MB_ICONQUESTION) == IDYES) {
        // An existing file is replaced only by a complete new one.
        const bool bWritten =
            bZude ? m_pStore->ExportZude(strPath, m_nProfile) : m_pStore->ExportProfiles(strPath);
        if (bWritten)
            ShowMessageBoxText(
                this,
                FormatPlayabilityNames(bZude ? "ZUDE custom factors successfully written to file [%s]"
                                             : "Userdefined playability profiles successfully written to "
                                               "file [%s]",
                                       {strPath}),
                MB_OK | MB_ICONINFORMATION);
        else
            ReportSaveFailure(strPath);
    }
    // Reached after a declined overwrite or a failed export too, so the chosen folder is
    // remembered in those cases as well.
    if (CIniProfile* pSettings = Settings(m_context); pSettings && !FolderOf(strPath).empty())
        pSettings->Write(Setting::DirectoryPlayabilityExport, FolderOf(strPath));
}

// Ends with IDCANCEL when nothing is unsaved and with IDOK when the user agrees to lose changes.
// The result therefore does not tell whether the store changed: saving and then closing gives
// IDCANCEL. Answering no keeps the window open.
void CPlayabilityEditDialog::OnCancel(wxCommandEvent&)
{
    if (!m_bModified) {
        EndDialog(IDCANCEL);
        return;
    }
    if (ShowMessageBoxText(this,
                           FormatPlayabilityNames(
                               "Playability profile \"%s\" has been changed!\nBy closing this window, all "
                               "changes will be lost.\n\nAre you sure to close this window?",
                               {m_strShownName}),
                           MB_YESNO | MB_ICONQUESTION) == IDYES)
        EndDialog(IDOK);
}
