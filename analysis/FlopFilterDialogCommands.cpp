// The flop-filter window's commands: boxes, rank buttons and drags, refresh buttons, options, stored
// filters, export and OK.

#include "analysis/CsvExport.h"
#include "analysis/FlopFilterDialog.h"
#include "analysis/FlopRankButton.h"
#include "analysis/model/FlopFilterPool.h"
#include "common/AppSettings.h"
#include "common/IniProfile.h"
#include "common/ui/BrowserHtmlWindow.h"
#include "common/ui/MessageBox.h"
#include "controls/CheckSK.h"
#include "controls/NameInputDialog.h"
#include "controls/OwnerdrawedCombobox.h"
#include "controls/OwnerdrawedStatic.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/WxText.h"
#include "sharedobjects/WindowContext.h"
#include "sharedobjects/model/SharedObjects.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/menu.h>
#include <wx/stattext.h>

namespace {

constexpr const char* kFlopFilterDialogCommandsSection = "FlopFilter";
// The folder of the last CSV export.
constexpr TextSetting kExportFolder{kFlopFilterDialogCommandsSection, "FlopFilterDirectory"};
// The position in this array is the value kept in m_nFlopFilterDrawingOption: choosing
// ID_FF_SHOW_COLOURED_SHORT stores 2, because it is the third entry. The order differs from that
// of the command ids, so sorting the array by id would give stored values another meaning.
constexpr int kFormatCommands[5] = {ID_FF_SHOW_IMAGES, ID_FF_SHOW_TEXT, ID_FF_SHOW_COLOURED_SHORT,
                                    ID_FF_SHOW_COLOURED_LONG, ID_FF_SHOW_COLOURED_SYMBOL};

// The pool stays owned by the shared objects. The result can be null, so callers test it before
// use.
CFlopFilterPool* GetPool(CWindowContext& context)
{
    return context.Shared().m_pFlopFilterPool.get();
}

} // namespace

// The box has already changed when this runs. Its new state is handed to the model, and ShowState
// then brings the window in line with what the model made of it.
void CFlopFilterDialog::OnBox(wxCommandEvent& event)
{
    const int nId = event.GetId();
    auto* pBox = dynamic_cast<CCheckSK*>(FindWindow(nId));
    if (!pBox)
        return;
    const bool bChecked = pBox->GetCheck() != 0;
    // The distinct switch also affects the info line and the percentage bases, which are written
    // here before the common ShowState.
    if (nId == IDC_FF_DISTINCT) {
        m_pModel->SetDistinct(bChecked);
        WriteInfoLine();
        ShowPercentageBases();
    } else if (nId == IDC_FF_WHEELS) {
        m_pModel->SetWheels(bChecked);
    } else if (nId == IDC_FF_UNPAIRED) {
        m_pModel->SetKindChecked(FLOP_BLOCK_UNPAIRED, bChecked);
    } else if (nId == IDC_FF_PAIRED) {
        m_pModel->SetKindChecked(FLOP_BLOCK_PAIRED, bChecked);
    } else {
        // The trips kind box has no branch of its own above. It is found in this loop, as the
        // control of option 37.
        for (int nOption = 0; nOption < kFlopFilterOptionCount; ++nOption)
            if (GetFlopFilterOptionControlId(nOption) == nId)
                m_pModel->SetOptionChecked(nOption, bChecked);
    }
    ShowState();
}

// The control id itself (5 to 12) goes to the model, so the model's Refresh depends on the
// numbering of the IDC_FF_REFRESH ids.
void CFlopFilterDialog::OnRefresh(wxCommandEvent& event)
{
    m_pModel->Refresh(event.GetId());
    ShowState();
}

std::unique_ptr<wxMenu> CFlopFilterDialog::CreateOptionsMenu() const
{
    auto pMenu = std::make_unique<wxMenu>();
    pMenu->AppendCheckItem(ID_FF_PERCENTAGES, "Show numbers as percentages\tCtrl + tab");
    pMenu->AppendSeparator();
    pMenu->AppendCheckItem(ID_FF_SHOW_IMAGES, "Show flops by images");
    pMenu->AppendCheckItem(ID_FF_SHOW_TEXT, "Show flops by text");
    pMenu->AppendCheckItem(ID_FF_SHOW_COLOURED_SHORT, "Show flops by colorized text (short)");
    pMenu->AppendCheckItem(ID_FF_SHOW_COLOURED_LONG, "Show flops by colorized text (long)");
    pMenu->AppendCheckItem(ID_FF_SHOW_COLOURED_SYMBOL, "Show flops by colorized text with suit symbol");
    const CAppSettings& settings = m_context.Settings();
    pMenu->Check(ID_FF_PERCENTAGES, settings.m_nFlopFilterShowPercentages != 0);
    // These are check items, not radio items, so this loop is what keeps at most one format
    // ticked. A stored value outside 0 to 4 leaves all five unticked.
    for (int n = 0; n < 5; ++n)
        pMenu->Check(kFormatCommands[n], settings.m_nFlopFilterDrawingOption == n);
    return pMenu;
}

void CFlopFilterDialog::OnOptionsButton(wxCommandEvent& event)
{
    auto* pButton = dynamic_cast<wxWindow*>(event.GetEventObject());
    const auto pMenu = CreateOptionsMenu();
    const wxRect rc = pButton ? pButton->GetRect() : wxRect();
    PopupMenu(pMenu.get(), rc.GetLeft(), rc.GetBottom());
}

void CFlopFilterDialog::OnFlopListRightUp(wxMouseEvent& event)
{
    const auto pMenu = CreateOptionsMenu();
    // The mouse position is relative to the list, while PopupMenu expects coordinates of this
    // window, hence the way through screen coordinates.
    PopupMenu(pMenu.get(), ScreenToClient(m_pFlopList->ClientToScreen(event.GetPosition())));
}

void CFlopFilterDialog::OnFormat(wxCommandEvent& event)
{
    // Choosing the format already in use changes nothing and saves a rebuild of the list.
    for (int n = 0; n < 5; ++n)
        if (kFormatCommands[n] == event.GetId() && m_context.Settings().m_nFlopFilterDrawingOption != n) {
            m_context.Settings().Change(Setting::FlopFilterDrawingOption, n);
            RebuildFlopList();
        }
}

void CFlopFilterDialog::OnPercentages(wxCommandEvent&)
{
    CAppSettings& settings = m_context.Settings();
    // Any non-zero value counts as on and turns to 0; 0 turns to 1. The flop list is not rebuilt
    // here, only the percentage bases and the totals are written again.
    settings.Change(Setting::FlopFilterShowPercentages, settings.m_nFlopFilterShowPercentages ? 0 : 1);
    ShowPercentageBases();
    m_pTotals->SetLabel(
        wxString::FromUTF8(m_pModel->GetTotalsText(settings.m_nFlopFilterShowPercentages != 0)));
}

// The hook sees keys before the focused control does, so Ctrl+Tab works wherever the focus is.
// Every other key has to be skipped on, or normal typing and keyboard navigation would stop.
void CFlopFilterDialog::OnCharHook(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_TAB && event.ControlDown()) {
        wxCommandEvent toggle(wxEVT_MENU, ID_FF_PERCENTAGES);
        OnPercentages(toggle);
        return;
    }
    event.Skip();
}

void CFlopFilterDialog::OnShowOnly(wxCommandEvent&)
{
    // What is stored is the index of the choice, not a number of flops; GetShowOnlyLimit turns
    // such an index into the limit.
    m_context.Settings().Change(Setting::FlopFilterShowNumOfFlops, m_pShowOnly->GetSelection());
    RebuildFlopList();
}

// --- Rank buttons: a press toggles, a drag paints the pressed state, the release rebuilds the list.

FlopFilterBlock CFlopFilterDialog::BlockOf(const CFlopRankButton* pButton) const
{
    // The bases are tested from the highest down. Id 2213 (2200 + 13 x 1 + 0) is below 2400 but
    // not below 2200, so it belongs to the paired block; testing 2200 first would claim the trips
    // buttons too.
    const int nId = pButton->GetId();
    return nId >= IDC_FF_TRIPS_RANKS    ? FLOP_BLOCK_TRIPS
           : nId >= IDC_FF_PAIRED_RANKS ? FLOP_BLOCK_PAIRED
                                        : FLOP_BLOCK_UNPAIRED;
}

// Works in screen coordinates, so it does not matter which button reported the mouse event.
// Returns null when the point lies between or outside the buttons.
CFlopRankButton* CFlopFilterDialog::FindRankButton(const wxPoint& ptScreen) const
{
    for (CFlopRankButton* pButton : m_apRankButtons)
        if (pButton->GetScreenRect().Contains(ptScreen))
            return pButton;
    return nullptr;
}

void CFlopFilterDialog::OnRankDown(wxMouseEvent& event)
{
    auto* pButton = dynamic_cast<CFlopRankButton*>(event.GetEventObject());
    if (!pButton)
        return;
    // With the capture, motion and release keep arriving at the pressed button even when the
    // pointer has left it. OnRankUp gives it back.
    pButton->CaptureMouse();
    m_pModel->PressRankButton(BlockOf(pButton), pButton->m_nRow, pButton->m_nRank);
    ShowState();
}

void CFlopFilterDialog::OnRankMotion(wxMouseEvent& event)
{
    auto* pSource = dynamic_cast<CFlopRankButton*>(event.GetEventObject());
    if (!pSource || !m_pModel->IsDragging() || !event.LeftIsDown())
        return;
    // The event comes from the button holding the capture, which need not be the one under the
    // pointer, so the target is looked up by position.
    CFlopRankButton* pButton = FindRankButton(pSource->ClientToScreen(event.GetPosition()));
    if (pButton && m_pModel->DragOverRankButton(BlockOf(pButton), pButton->m_nRow, pButton->m_nRank))
        ShowState();
}

void CFlopFilterDialog::OnRankUp(wxMouseEvent& event)
{
    auto* pSource = dynamic_cast<CFlopRankButton*>(event.GetEventObject());
    // wxWidgets allows ReleaseMouse only for the window that has the capture.
    if (pSource && pSource->HasCapture())
        pSource->ReleaseMouse();
    // A release that ends no drag must not cost a rebuild of the list.
    if (!m_pModel->IsDragging())
        return;
    m_pModel->EndDrag();
    RebuildFlopList();
}

void CFlopFilterDialog::OnRankKey(wxCommandEvent& event)
{
    // A key press during a mouse drag is ignored, since its EndDrag below would finish that drag
    // early.
    auto* pButton = dynamic_cast<CFlopRankButton*>(event.GetEventObject());
    if (!pButton || m_pModel->IsDragging())
        return;
    // A press and release in place, as a click.
    m_pModel->PressRankButton(BlockOf(pButton), pButton->m_nRow, pButton->m_nRank);
    ShowState();
    m_pModel->EndDrag();
    RebuildFlopList();
}

void CFlopFilterDialog::OnGapLabelClick(wxMouseEvent& event)
{
    // The index tells the axis: entries 0 to 4 are columns, and entry 7 is row 2 (7 - 5).
    for (size_t i = 0; i < m_apGapLabels.size(); ++i)
        if (m_apGapLabels[i] == event.GetEventObject()) {
            if (i < 5)
                m_pModel->ToggleGapColumn(static_cast<int>(i));
            else
                m_pModel->ToggleGapRow(static_cast<int>(i) - 5);
        }
    ShowState();
}

// --- Stored filters

void CFlopFilterDialog::OnFilterChosen(wxCommandEvent&)
{
    CFlopFilterPool* pPool = GetPool(m_context);
    const int nIndex = m_pFilterList->GetSelection();
    // Covers an empty selection as well as an index the pool does not know.
    if (!pPool || !pPool->GetAt(nIndex))
        return;
    m_pModel->m_nFilterIndex = nIndex;
    m_pModel->ChooseFilter(*pPool->GetAt(nIndex));
    ShowState();
}

void CFlopFilterDialog::OnSave(wxCommandEvent&)
{
    CFlopFilterPool* pPool = GetPool(m_context);
    if (!pPool)
        return;
    CNameInputDialog dialog(this);
    dialog.m_strCaption = "Save flop filter as ...";
    dialog.m_strPrompt = "Please enter a new flop filter name.";
    dialog.m_strName = wxString::FromUTF8(m_pModel->GetSaveProposal(*pPool));
    if (dialog.DoModal() == IDOK) {
        const std::string strName = ToUtf8(dialog.m_strName);
        // A negative index means the name is free, so the question appears only for a name in use.
        // Answering no saves nothing and does not ask for another name.
        if (pPool->FindByName(strName) < 0 ||
            ShowMessageBox(this, MB_YESNO | MB_ICONQUESTION, "The flop filter [%s] exists, overwrite?",
                           strName.c_str()) == IDYES) {
            // SaveFilter returns the index of the stored filter, with which the list is filled
            // again.
            FillFilterList(m_pModel->SaveFilter(*pPool, strName));
        }
    }
    ShowState();
}

void CFlopFilterDialog::OnDelete(wxCommandEvent&)
{
    CFlopFilterPool* pPool = GetPool(m_context);
    const int nIndex = m_pFilterList->GetSelection();
    if (!pPool || !pPool->GetAt(nIndex))
        return;
    if (ShowMessageBox(this, MB_YESNO | MB_ICONQUESTION,
                       "Do you really want to delete the selected user-defined flop filter \"%s\"?",
                       pPool->GetName(nIndex).c_str()) != IDYES)
        return;
    m_pModel->m_nFilterIndex = nIndex;
    m_pModel->DeleteFilter(*pPool, nIndex);
    // The index is read from the model again, because nIndex named the entry that has just been
    // deleted.
    FillFilterList(m_pModel->m_nFilterIndex);
    ShowState();
}

void CFlopFilterDialog::OnExport(wxCommandEvent&)
{
    const std::string strPath = AskCsvExportPath(this, m_context.Store(), kExportFolder, "flopfilter.csv");
    if (strPath.empty())
        return;
    // The export takes its limit from the current "show only" choice.
    const int nLimit = CFlopFilterDialogModel::GetShowOnlyLimit(m_pShowOnly->GetSelection());
    (void)WriteCsvExport(this, m_context.Store(), strPath, m_pModel->GetExportText(nLimit),
                         "Flops successfully written to file [%s]", kExportFolder);
}

void CFlopFilterDialog::OnOK(wxCommandEvent&)
{
    // With no flop selected OK does nothing and the window stays open, so a caller never gets IDOK
    // with an empty selection.
    if (m_pModel->GetSelectedCount() == 0)
        return;
    CIniProfile& profile = m_context.Store();
    // The definition is stored before the dialog ends, since a caller may read it from the store
    // straight afterwards, as CFlopSetChoice::EditFilter does for its label.
    profile.WriteString(kFlopFilterDialogCommandsSection, ToUtf8(m_strIniKey), m_pModel->GetDefinitionText());
    // The switches reach the application with the filter they were chosen for.
    CAppSettings& settings = m_context.Settings();
    settings.ChangeAndWrite(profile, Setting::FlopFilterDistinct, m_pModel->IsDistinct() ? 1 : 0);
    settings.ChangeAndWrite(profile, Setting::FlopFilterWheels, m_pModel->IsWheels() ? 1 : 0);
    m_pModel->FillResult(m_result);
    EndDialog(IDOK);
}
