// The main dialog's keys, focus tracking, context menus and edit commands.
#include "app/BrantelDlg.h"

#include "app/BrantelApp.h"
#include "app/BrantelDlgEvaluation.h"
#include "controls/CommandIds.h"
#include "app/MainBoardEntry.h"
#include "app/MainDialogControls.h"
#include "app/MainUndoAndRecent.h"
#include "app/model/MainDialogKeys.h"
#include "common/Clipboard.h"
#include "controls/InputWithBackground.h"
#include "platform/ui/WxClipboard.h"
#include "platform/ui/WxText.h"

#include <wx/bmpbuttn.h>
#include <wx/menu.h>
#include <wx/weakref.h>

// Turns keys, typed characters and right clicks into focus moves, menus and edit commands for the
// dialog's input fields. Keys pass through the dialog's hook first, then a field's own character
// handler may replace what was typed. A field menu stores its field in m_pMenuField while it is
// open, and the edit commands and their Can tests find their field through GetEditTarget, which
// prefers that one to the focused field. Events not used here are skipped so that normal handling
// goes on.
void CBrantelDlg::OnCharHook(wxKeyEvent& event)
{
    const int nKey = event.GetKeyCode();
    if (nKey >= WXK_F1 && nKey <= WXK_F4 && event.GetModifiers() == wxMOD_NONE) {
        // Board fields are counted from 1 here, so F3 asks for field 3. If that field is disabled
        // or hidden, the key falls through to normal handling.
        CInputWithBackground* pField = m_pBoard->GetField(BoardFieldForFunctionKey(nKey - WXK_F1 + 1));
        if (pField->IsEnabled() && pField->IsShown()) {
            FocusMainDialogField(pField);
            return;
        }
    }
    // The menu key can arrive under either of two codes, and Shift+F10 is its usual substitute.
    const bool bMenuKey = nKey == WXK_WINDOWS_MENU || nKey == WXK_MENU ||
                          (nKey == WXK_F10 && event.GetModifiers() == wxMOD_SHIFT);
    if (bMenuKey) {
        // The focused field's menu, at the field.
        if (CInputWithBackground* pField = GetFocusedInput())
            ShowFieldMenu(pField);
        // The key is used up even if no input field has the focus.
        return;
    }
    event.Skip();
}

// Lets TransformTypedChar replace a character before it enters the field, depending on the kind of
// field and the text already in it.
void CBrantelDlg::OnFieldChar(wxKeyEvent& event)
{
    auto* pField = dynamic_cast<CInputWithBackground*>(event.GetEventObject());
    const int nChar = event.GetUnicodeKey();
    // Set before the early returns, so it describes the latest character event whichever way the
    // method ends.
    m_bBackspace = nChar == WXK_BACK ? 1 : 0;
    // Characters typed with a modifier, Shift included, and keys without a character go to the
    // field unchanged.
    if (!pField || event.HasAnyModifiers() || nChar == WXK_NONE) {
        event.Skip();
        return;
    }
    const int nTyped = TransformTypedChar(nChar, IsRangeField(pField), pField->GetValue().ToStdWstring());
    if (nTyped == nChar) {
        event.Skip();
        return;
    }
    // The event is not skipped here, otherwise the field would insert the original character as
    // well. WriteText replaces a selection, just as typing does.
    pField->WriteText(wxString(static_cast<wxChar>(nTyped)));
}

void CBrantelDlg::OnFieldFocus(wxFocusEvent& event)
{
    // The undo code is told which field is being entered; the skip afterwards leaves the control
    // its own focus handling.
    m_pUndo->NoteFocusedField(dynamic_cast<wxWindow*>(event.GetEventObject()));
    event.Skip();
}

void CBrantelDlg::OnFieldRightDown(wxMouseEvent& event)
{
    auto* pField = dynamic_cast<wxWindow*>(event.GetEventObject());
    m_nRandomMenuRow = -1;
    if (!pField || !pField->IsEnabled()) {
        event.Skip();
        return;
    }
    // The field gets the focus before the menu opens, so it is also the focused field once the
    // menu is gone.
    FocusMainDialogField(pField);
    ShowFieldMenu(pField);
}

void CBrantelDlg::OnRandomRightDown(wxMouseEvent& event)
{
    auto* pButton = dynamic_cast<wxWindow*>(event.GetEventObject());
    if (!pButton || !pButton->IsShown()) {
        event.Skip();
        return;
    }
    // Despite its name the member holds the button's id at this point. The row is worked out after
    // the menu closes: id 1214 less 1211 is row 3. Closing the menu without a choice gives
    // wxID_NONE, which matches none of the commands.
    m_nRandomMenuRow = pButton->GetId();
    wxMenu menu;
    menu.Append(ID_RANDOM_ROW, "ran&dom");
    menu.Append(ID_RANDOM_RANGE, "Create randon &range");
    menu.Append(ID_RANDOM_HAND, "Create random &hand");
    const int nChosen = ChoosePopupMenuCommand(this, menu, ScreenToClient(wxGetMousePosition()));
    const int nRow = m_nRandomMenuRow - IDC_RANDOM;
    if (nChosen == ID_RANDOM_ROW)
        OnRandomRow(nRow);
    else if (nChosen == ID_RANDOM_RANGE)
        OnRandomRange(nRow);
    else if (nChosen == ID_RANDOM_HAND)
        OnRandomHand(nRow);
}

void CBrantelDlg::ShowFieldMenu(wxWindow* pField)
{
    // The popup takes the keyboard, so while it is open nothing has the focus: the menu works on the
    // field it was opened for.
    auto* pInput = dynamic_cast<CInputWithBackground*>(pField);
    if (!pInput)
        return;
    // Must be set before the items are enabled, because the Can tests below ask GetEditTarget for
    // the field.
    m_pMenuField = pInput;
    wxMenu menu;
    menu.Append(ID_EDIT_CUT, "Cu&t");
    menu.Append(ID_EDIT_COPY, "&Copy");
    menu.Append(ID_COPY_WITH_WEIGHTS, "Copy with &weights in square brackets");
    menu.Append(ID_EDIT_PASTE, "&Paste");
    menu.AppendSeparator();
    menu.Append(ID_EDIT_SELECT_ALL, "Select &all");
    menu.Enable(ID_EDIT_CUT, CanCopy());
    menu.Enable(ID_EDIT_COPY, CanCopy());
    menu.Enable(ID_COPY_WITH_WEIGHTS, CanCopyWithWeights());
    menu.Enable(ID_EDIT_PASTE, CanPaste());
    menu.Enable(ID_EDIT_SELECT_ALL, CanSelectAll());
    const wxPoint pos = ScreenToClient(wxGetMousePosition());
    const wxRect rcField = pField->GetRect();
    // A menu opened by mouse appears at the pointer. If the pointer is outside the field, as it
    // may be after the menu key, the field's lower left corner is used.
    const int nChosen =
        ChoosePopupMenuCommand(this, menu, rcField.Contains(pos) ? pos : rcField.GetBottomLeft());
    // The field may have gone away while the menu was open, in which case there is nothing left
    // for a command to work on.
    if (!m_pMenuField)
        return;
    switch (nChosen) {
    case ID_EDIT_CUT:
        OnCut();
        break;
    case ID_EDIT_COPY:
        OnCopy();
        break;
    case ID_EDIT_PASTE:
        OnPaste();
        break;
    case ID_COPY_WITH_WEIGHTS:
        CopyWithWeights();
        break;
    case ID_EDIT_SELECT_ALL:
        OnSelectAll();
        break;
    default:
        break;
    }
    // From here on the edit commands follow the focus again.
    m_pMenuField = nullptr;
}

// Edit commands. They act on the field whose context menu is open, else on the focused field.

namespace {
// Returns an empty string when only the caret is set, since both ends of the selection are then
// equal.
wxString SelectedText(const CInputWithBackground* pField)
{
    long nFrom = 0;
    long nTo = 0;
    pField->GetSelection(&nFrom, &nTo);
    return nTo > nFrom ? pField->GetRange(nFrom, nTo) : wxString();
}
} // namespace

void CBrantelDlg::OnCut()
{
    CInputWithBackground* pField = GetEditTarget();
    if (!pField) {
        SetClipboardText(std::string());
        return;
    }
    // The text is read before Remove deletes it from the field.
    const wxString strCut = SelectedText(pField);
    long nFrom = 0;
    long nTo = 0;
    pField->GetSelection(&nFrom, &nTo);
    if (nTo > nFrom) {
        pField->Remove(nFrom, nTo);
        pField->SetInsertionPoint(nFrom);
        pField->ShowPosition(nFrom);
    }
    SetClipboardText(ToUtf8(strCut));
}

void CBrantelDlg::OnCopy()
{
    if (const CInputWithBackground* pField = GetEditTarget()) {
        const wxString strSelected = SelectedText(pField);
        // Without a selection the clipboard keeps what it holds.
        if (!strSelected.empty())
            SetClipboardText(ToUtf8(strSelected));
    }
}

// Writes at the caret or over the selection. If the clipboard yields no text,
// RefuseUnreadableClipboardText is called instead; without a target field nothing happens.
void CBrantelDlg::OnPaste()
{
    CInputWithBackground* pField = GetEditTarget();
    const std::string strText = GetClipboardText();
    if (pField && !strText.empty())
        pField->WriteText(ToWx(strText));
    else if (pField)
        RefuseUnreadableClipboardText(this);
}

void CBrantelDlg::OnSelectAll()
{
    // Selected from the end back to the start: the caret stands at the end, and the field scrolls it into
    // view. Showing a position moves the caret there and would drop the selection.
    if (CInputWithBackground* pField = GetEditTarget())
        pField->SetSelection(pField->GetLastPosition(), 0);
}

// Decides for the cut item of the field menu too, as both need a selection.
bool CBrantelDlg::CanCopy() const
{
    const CInputWithBackground* pField = GetEditTarget();
    return pField && !SelectedText(pField).empty();
}

bool CBrantelDlg::CanPaste() const
{
    // Text that cannot be read is offered too, so that the paste can say why it brings nothing.
    return GetEditTarget() && (!GetClipboardText().empty() || ClipboardHoldsUnreadableText());
}

bool CBrantelDlg::CanSelectAll() const
{
    const CInputWithBackground* pField = GetEditTarget();
    return pField && !pField->GetValue().empty();
}

bool CBrantelDlg::IsFieldMenuOpen(const wxWindow* pField) const
{
    // The null check matters: with no menu open m_pMenuField is empty, and a null argument would
    // otherwise compare equal to it.
    return pField && m_pMenuField.get() == pField;
}

CInputWithBackground* CBrantelDlg::GetEditTarget() const
{
    // May be null when no menu is open and the focus is elsewhere, so callers test the result.
    return m_pMenuField ? m_pMenuField.get() : GetFocusedInput();
}
