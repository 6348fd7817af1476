// The hand-range dialog's refresh routines, keys and context menus.
#include "common/Clipboard.h"
#include "common/Formatting.h"
#include "common/SettingKeys.h"
#include "controls/OwnerdrawedColorSelectionButton.h"
#include "controls/OwnerdrawedCombobox.h"
#include "controls/OwnerdrawedStatic.h"
#include "controls/RichEditCtrlWithBorder.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/WxText.h"
#include "rangeeditor/HandRangeDialog.h"
#include "rangeeditor/HandRangeDialogIds.h"
#include "rangeeditor/HandRangeGroupsPage.h"
#include "rangeeditor/HandRangeMatrix.h"
#include "rangeeditor/HandRangePopups.h"
#include "rangeeditor/HandRangeTextInputPage.h"
#include "rangeeditor/HandRangeTreePage.h"
#include "rangeeditor/HandRangeWeightBand.h"
#include "rangeeditor/HandStrengthPage.h"
#include "rangeeditor/MenuStates.h"
#include "rangeeditor/model/EditModelText.h"
#include "rangetools/ColorThemeDialog.h"
#include "rangetools/MatrixDrawingOptionsDialog.h"
#include "sharedobjects/MainWindowLink.h"
#include "sharedobjects/WindowContext.h"
#include "sharedobjects/model/SharedObjects.h"

#include <wx/button.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>

namespace {

// The setting is a number and any nonzero value counts as on. The menu's check mark and its toggle
// both ask here, so they agree.
bool CardRemovalOn(CWindowContext& context)
{
    return context.Settings().m_nCardRemovalEffect != 0;
}

// The styled runs as the ESC mark-up of the owner-drawn statics.
wxString ToMarkup(const StyledText& text)
{
    wxString strText;
    // Only bold survives in this form; the colour and indents of a run are dropped. A bold "A"
    // followed by a plain "b" becomes ESC E, A, ESC F, b.
    for (const StyledRun& run : text)
        strText += run.m_bBold ? "\033E" + ToWx(run.m_strText) + "\033F" : ToWx(run.m_strText);
    return strText;
}

wxColour ToColour(COLORREF cr)
{
    // A COLORREF keeps red in the lowest byte, then green, then blue: 0x00FF8040 gives red 64,
    // green 128 and blue 255.
    return wxColour(cr & 0xFF, (cr >> 8) & 0xFF, (cr >> 16) & 0xFF);
}

// Replaces the whole content of the control; an empty text leaves it blank.
void WriteStyledText(wxRichTextCtrl& rich, const StyledText& text)
{
    // Frozen until the matching Thaw, so the control does not repaint after each run. An early
    // return in between would leave it frozen.
    rich.Freeze();
    rich.Clear();
    for (const StyledRun& run : text) {
        wxRichTextAttr attr;
        attr.SetTextColour(ToColour(run.m_crColor));
        attr.SetFontWeight(run.m_bBold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
        // Millimetres to tenths of a millimetre.
        attr.SetLeftIndent(run.m_nIndent * 10, run.m_nOffset * 10);
        // Each BeginStyle needs its EndStyle, or the style of one run would carry over into the
        // next.
        rich.BeginStyle(attr);
        // Line ends are reduced to a single "\n", so a "\r\n" pair does not reach the control as
        // two characters.
        rich.WriteText(ToWx(ReplaceAll(run.m_strText, "\r\n", "\n")));
        rich.EndStyle();
    }
    rich.Thaw();
}

} // namespace

// ---- refresh ----

void CHandRangeDialog::RedrawMatrix()
{
    // May be called before the matrix exists; it then does nothing.
    if (m_pMatrix)
        m_pMatrix->Redraw();
}

void CHandRangeDialog::UpdateCardRemovalDisplay()
{
    // Unlike RedrawMatrix, this needs the matrix to exist already.
    m_pMatrix->ShowCardRemoval();
}

// Brings buttons, pages and layout in line with the model. It reads the state and may be called
// after any change; TakeSnapshot and AfterRangeChange both end up here.
void CHandRangeDialog::UpdateControls()
{
    // Until m_bReady is set nothing is touched, because the code below uses the pages and child
    // windows without checking them.
    if (!m_bReady)
        return;
    // Tab 2 is the grouping tab, the one F3 selects. The selection notebook and the "Go!" controls
    // show only there.
    const bool bGrouping = m_tabHandRange->GetSelection() == 2;
    // While the highlighter shows samples it decides which cells are shown.
    if (!m_pPopups->IsHighlighterOpen())
        m_pMatrix->SyncHiddenCells();
    FindWindow(IDC_HR_APPLY)->Enable(m_bModeless);
    // Undo and Redo follow the model's two stacks, which is why TakeSnapshot calls this method
    // after the model's own.
    FindWindow(IDC_HR_UNDO)->Enable(!m_model.m_undoStack.IsEmpty());
    FindWindow(IDC_HR_REDO)->Enable(!m_model.m_redoStack.IsEmpty());
    m_tabSelection->Show(bGrouping);
    const int nPage = m_tabSelection->GetSelection();
    m_pGroupsPage->UpdateGroupControls(bGrouping);
    m_pRangeTreePage->UpdateTreeButtons();
    UpdateSelectionControls(bGrouping, nPage);
    // Runs last, since showing or hiding controls above changes the space the sizers have to share
    // out.
    Layout();
}

// Refreshes the texts drawn from the model: range information, status line, both matrix headers
// and, at the end, the statistics.
void CHandRangeDialog::UpdateRangeInfo()
{
    const std::string strText = m_model.GetRangeInfoText();
    // A colon marks a weight prefix. Without one the text needs no styling and is set as it is.
    if (strText.find(':') != std::string::npos) {
        // Weight prefixes in bold.
        StyledText runs;
        bool bFirst = true;
        // The lambda is called on the spot and splits the text at ", ". The rest after the last
        // comma is added too, so a text without commas gives one item. "50:AA, KK" gives "50:AA"
        // and "KK", shown as "50: AA,KK" with "50: " in bold.
        for (std::string strItem : [&] {
                 std::vector<std::string> items;
                 size_t nStart = 0;
                 for (size_t nComma; (nComma = strText.find(", ", nStart)) != std::string::npos;
                      nStart = nComma + 2)
                     items.push_back(strText.substr(nStart, nComma - nStart));
                 items.push_back(strText.substr(nStart));
                 return items;
             }()) {
            if (!bFirst)
                runs.push_back({","});
            bFirst = false;
            // Only the first colon splits an item; the prefix keeps it and gains a space.
            const size_t nColon = strItem.find(':');
            if (nColon == std::string::npos) {
                runs.push_back({strItem});
            } else {
                runs.push_back({strItem.substr(0, nColon + 1) + " ", true});
                runs.push_back({strItem.substr(nColon + 1)});
            }
        }
        WriteStyledText(*m_richInfo, runs);
    } else {
        m_richInfo->SetValue(ToWx(strText));
    }
    // GetStatusLine reports the combos through the pointer while it builds the text, and Clear is
    // enabled only when there are some.
    double dCombos = 0.0;
    m_staticStatus->SetLabel(ToMarkup(m_model.GetStatusLine(&dCombos)));
    FindWindow(IDC_HR_CLEAR)->Enable(dCombos > 0.0);
    wxString strHeader = "\033ERange:\033F ";
    strHeader += m_model.m_strRangeName.empty() ? wxString("<no name>") : ToWx(m_model.m_strRangeName);
    m_staticMatrixFrame->SetLabel(strHeader);
    const int g = m_model.GetEditedGroup();
    wxString strGroup;
    // Group 0 is the entire range and has no group header. For it, as for a negative index,
    // strGroup stays empty and clears an earlier label.
    if (g > 0) {
        const std::string strName = m_model.m_range.GetGroupName(g);
        strGroup = "\033EGroup:\033F " + (strName.empty() ? wxString("<no group>") : ToWx(strName));
    }
    m_staticMatrixFrame2->SetLabel(strGroup);
    UpdateStatistics();
}

// Refreshes only the statistics on the visible tab: hits on tab 1, the grouping text on tab 2,
// nothing on others. A tab must therefore be refreshed when it comes to the front.
void CHandRangeDialog::UpdateStatistics()
{
    if (m_tabHandRange->GetSelection() == 1)
        m_pHandStrengthPage->UpdateHitStatistics();
    if (m_tabHandRange->GetSelection() != 2)
        return;
    WriteStyledText(*m_richInfo2, m_model.GetStatistics());
}

// Use this rather than the model's method alone, so that the Undo and Redo buttons follow the
// stacks.
void CHandRangeDialog::TakeSnapshot()
{
    m_model.TakeSnapshot();
    UpdateControls();
}

// Call it once the model holds the new range: every step reads from the model. It takes no
// snapshot, so a change that should be undoable needs TakeSnapshot as well.
void CHandRangeDialog::AfterRangeChange()
{
    RedrawMatrix();
    m_pWeightBand->SyncPercentSlider();
    UpdateControls();
    UpdateRangeInfo();
}

// ---- keys ----

void CHandRangeDialog::OnCharHook(wxKeyEvent& event)
{
    // A key that is handled returns without Skip, so the focused control never sees it. Everything
    // else reaches the Skip at the end.
    const int nKey = event.GetKeyCode();
    if (nKey == WXK_F1 || nKey == WXK_F2 || nKey == WXK_F3) {
        // The three key codes are consecutive, so F1, F2 and F3 select tabs 0, 1 and 2.
        SelectHandRangeTab(nKey - WXK_F1);
        return;
    }
    // F7 and F9 are swallowed: they do nothing here and are not passed on.
    if (nKey == WXK_F7 || nKey == WXK_F9)
        return;
    // The keyboard stays here while the suit pop-up is open: Escape closes the pop-up first.
    if (nKey == WXK_ESCAPE && event.GetModifiers() == wxMOD_NONE && m_pPopups->GetSuitsPopup()) {
        m_pPopups->ToggleSuits();
        return;
    }
    // While the range text has the focus, letters are typing and not shortcuts. Requiring no
    // modifier also lets Ctrl+C and Ctrl+Z through to the focused control.
    const bool bInRangeText = m_pTextInputPage->HasTextFocus();
    if (!bInRangeText && event.GetModifiers() == wxMOD_NONE) {
        // The button handlers expect a command event, so the keys pass them an empty one.
        wxCommandEvent command(wxEVT_BUTTON);
        switch (nKey) {
        case 'C':
            OnClear(command);
            return;
        case 'S':
            m_pPopups->ToggleSuits();
            return;
        case 'Z':
            OnUndo(command);
            return;
        case 'R':
            OnRedo(command);
            return;
        default:
            break;
        }
    }
    event.Skip();
}

// ---- menus ----

void CHandRangeDialog::OnOptions(wxCommandEvent&)
{
    // Below the button.
    wxWindow* pButton = FindWindow(IDC_HR_OPTIONS);
    // Without the button the default position is used, which opens the menu at the mouse.
    ShowOptionsMenu(pButton ? pButton->GetPosition() + wxPoint(0, pButton->GetSize().y) : wxDefaultPosition);
}

// Shared by the options button and the right click on a cell, so both offer the same commands.
void CHandRangeDialog::ShowOptionsMenu(const wxPoint& pt)
{
    wxMenu menu;
    menu.AppendCheckItem(ID_HR_CARD_REMOVAL, "Display card &removal");
    menu.AppendCheckItem(ID_HR_SHOW_HINTS, "Show &hints over the matrix");
    menu.AppendSeparator();
    menu.Append(ID_HR_DRAWING_OPTIONS, "&Matrix drawing options ...");
    menu.Append(ID_HR_COLOR_THEMES, "Card &matrix and slider color themes ...");
    menu.Append(ID_HR_GROUPING_THEMES, "&Grouping color themes ...");
    menu.AppendSeparator();
    menu.Append(ID_HR_WEIGHTS_FROM_PREVIOUS, "Calculate &weights based on previous ranges");
    menu.Append(ID_HR_PLAYABILITY,
                "&Assign playabilty percentages of equity realization to selected range ...");
    menu.AppendSeparator();
    menu.Append(ID_HR_SCREENSHOT_COPY, "C&opy screenshot to clipboard");
    menu.Append(ID_HR_SCREENSHOT_SAVE, "&Save screenshot to file");
    menu.Append(ID_HR_SCREENSHOT_UPLOAD, "&Upload screenshot and create permalink");
    menu.Append(ID_HR_EXPORT_MATRIX, "&Export matrix to csv ...");
    // States are set after all items are appended and before the menu opens. PopupMenu returns
    // only when the menu is closed, so a local menu is enough.
    SetMenuStates(menu);
    PopupMenu(&menu, pt);
}

// A right click on a cell: the same menu at the cursor.
void CHandRangeDialog::OnCardButtonRClick(CMessageEvent&)
{
    ShowOptionsMenu(wxDefaultPosition);
}

void CHandRangeDialog::OnRichEditRClick(CMessageEvent& event)
{
    wxMenu menu;
    // The message carries the clicked control's address in m_lParam, which decides between the
    // statistics menu and the copy menu.
    if (event.m_lParam == std::intptr_t(m_richInfo2)) {
        menu.AppendCheckItem(ID_HR_SHOW_FULL, "Show &full ranges");
        menu.AppendCheckItem(ID_HR_SHOW_CUT, "Show &cutted ranges");
        menu.AppendCheckItem(ID_HR_SHOW_NONE, "Show &no ranges");
        menu.AppendSeparator();
        menu.AppendCheckItem(ID_HR_PERCENT_ALL, "Show percentage of &all hands");
        menu.AppendCheckItem(ID_HR_PERCENT_PARENT, "Show percentage of &parent");
        menu.AppendCheckItem(ID_HR_PERCENT_GROUPED, "Show percentage of &grouped ranges");
    } else if (event.m_lParam == std::intptr_t(m_richInfo)) {
        menu.Append(ID_HR_COPY, "&Copy");
        menu.Append(ID_HR_COPY_BRACKETS, "Copy with &weights in square brackets");
    } else {
        // Another sender gets no menu, and the event's result stays as it was.
        return;
    }
    event.SetResult(1);
    SetMenuStates(menu);
    PopupMenu(&menu);
}

void CHandRangeDialog::OnMenuCommand(wxCommandEvent& event)
{
    // Stores an option in the profile. With no profile the write is skipped, yet the option
    // already changed in memory still applies to this window.
    const auto writeOption = [this](const char* pszKey, int nValue) {
        if (CIniProfile* pIni = m_context.Shared().m_pIniProfile.get())
            pIni->WriteInt(kSection, pszKey, nValue);
    };
    // The copy commands use this form without spaces after commas: "50:AA, KK" becomes "50:AA,KK".
    const std::string strPlain = ReplaceAll(m_model.GetRangeInfoText(), ", ", ",");
    switch (event.GetId()) {
    case ID_HR_CARD_REMOVAL:
        // Every window showing the setting follows it, this one included.
        m_context.Settings().Change(Setting::CardRemovalEffect, CardRemovalOn(m_context) ? 0 : 1);
        break;
    case ID_HR_SHOW_HINTS:
        m_bShowHandrangeHints = !m_bShowHandrangeHints;
        break;
    case ID_HR_SHOW_FULL:
    case ID_HR_SHOW_CUT:
    case ID_HR_SHOW_NONE:
        // Holds 0, 1 or 2 for full, cut or none, despite its prefix. The subtraction needs the
        // three command ids to stay consecutive and in this order.
        m_model.m_bShowFullRange = event.GetId() - ID_HR_SHOW_FULL;
        writeOption("ShowFullRange", m_model.m_bShowFullRange);
        UpdateStatistics();
        break;
    case ID_HR_PERCENT_ALL:
        // The three percentage options are independent: each flips its own flag, stores it and
        // rebuilds the statistics.
        m_model.m_bShowPercentageAll = !m_model.m_bShowPercentageAll;
        writeOption("ShowPercentageAll", m_model.m_bShowPercentageAll);
        UpdateStatistics();
        break;
    case ID_HR_PERCENT_PARENT:
        m_model.m_bShowPercentageParent = !m_model.m_bShowPercentageParent;
        writeOption("ShowPercentageParent", m_model.m_bShowPercentageParent);
        UpdateStatistics();
        break;
    case ID_HR_PERCENT_GROUPED:
        m_model.m_bShowPercentageGrouped = !m_model.m_bShowPercentageGrouped;
        writeOption("ShowPercentageGrouped", m_model.m_bShowPercentageGrouped);
        UpdateStatistics();
        break;
    case ID_HR_COPY:
        SetClipboardText(strPlain);
        break;
    case ID_HR_COPY_BRACKETS:
        SetClipboardText(WeightedHandsToBracketText(strPlain, m_context.Settings().m_nDecimalsPercentages));
        break;
    case ID_HR_EXPORT_MATRIX:
        OnExportMatrix();
        break;
    case ID_HR_WEIGHTS_FROM_PREVIOUS:
        OnWeightsFromPreviousRanges();
        break;
    case ID_HR_DRAWING_OPTIONS: {
        // The dialog announces each change to the main window, which hands it to every range window.
        CMatrixDrawingOptionsDialog dialog(this, m_context);
        dialog.ShowModal();
        break;
    }
    case ID_HR_COLOR_THEMES: {
        CColorThemeDialog dialog(this, m_context);
        dialog.ShowModal();
        // Sent after the dialog closes, whatever ShowModal returned, with the theme then held in
        // the shared objects.
        SendPrivateMessage(this, WM_COLOR_THEME_CHANGED,
                           static_cast<std::uintptr_t>(m_context.Shared().m_nColorTheme));
        break;
    }
    case ID_HR_GROUPING_THEMES:
        m_pGroupsPage->ChooseGroupingTheme();
        break;
    case ID_HR_PLAYABILITY:
        OnAssignPlayability();
        break;
    case ID_HR_SCREENSHOT_COPY:
        OnScreenshotToClipboard();
        break;
    case ID_HR_SCREENSHOT_SAVE:
        OnSaveScreenshot();
        break;
    case ID_HR_SCREENSHOT_UPLOAD:
        OnUploadScreenshot();
        break;
    default:
        // Ids not listed here go on to other handlers.
        event.Skip();
        break;
    }
}

void CHandRangeDialog::SetMenuStates(wxMenu& menu)
{
    // Each item's state comes from OnUpdateMenu. The menus are built anew for each opening, so a
    // new item needs a case there as well as in OnMenuCommand.
    ApplyMenuStates(menu, this, [this](wxUpdateUIEvent& update) { OnUpdateMenu(update); });
}

void CHandRangeDialog::OnUpdateMenu(wxUpdateUIEvent& event)
{
    const std::string strPlain = ReplaceAll(m_model.GetRangeInfoText(), ", ", ",");
    switch (event.GetId()) {
    case ID_HR_CARD_REMOVAL:
        event.Check(CardRemovalOn(m_context));
        break;
    case ID_HR_SHOW_HINTS:
        event.Check(m_bShowHandrangeHints);
        break;
    case ID_HR_SHOW_FULL:
    case ID_HR_SHOW_CUT:
    case ID_HR_SHOW_NONE:
        // The same offset as in OnMenuCommand: a stored 1 checks only ID_HR_SHOW_CUT.
        event.Check(m_model.m_bShowFullRange == event.GetId() - ID_HR_SHOW_FULL);
        break;
    case ID_HR_PERCENT_ALL:
        event.Check(m_model.m_bShowPercentageAll);
        break;
    case ID_HR_PERCENT_PARENT:
        event.Check(m_model.m_bShowPercentageParent);
        break;
    case ID_HR_PERCENT_GROUPED:
        event.Check(m_model.m_bShowPercentageGrouped);
        break;
    case ID_HR_COPY:
        event.Enable(!strPlain.empty());
        break;
    case ID_HR_COPY_BRACKETS:
        // Brackets make sense only for weights, so this looks for the same colon as
        // UpdateRangeInfo does. "AA,KK" can be copied plainly but not with brackets.
        event.Enable(strPlain.find(':') != std::string::npos);
        break;
    case ID_HR_EXPORT_MATRIX:
    case ID_HR_SCREENSHOT_COPY:
    case ID_HR_SCREENSHOT_SAVE:
    case ID_HR_SCREENSHOT_UPLOAD:
    case ID_HR_PLAYABILITY:
    case ID_HR_DRAWING_OPTIONS:
    case ID_HR_COLOR_THEMES:
    case ID_HR_GROUPING_THEMES:
        event.Enable(true);
        break;
    case ID_HR_WEIGHTS_FROM_PREVIOUS:
        // The one command here whose state depends on a check made outside this switch.
        event.Enable(CanCalculateWeights());
        break;
    default:
        event.Skip();
        break;
    }
}
