/*
 * Runs the right-click menu of a text input and carries out its commands. Attach stores its
 * arguments and binds handlers that capture this object, so it must run before Open and the object
 * must outlive those bindings. A picked command arrives as a menu event at the owner window and
 * acts on the text control. Cut and Paste read text and selection, let a model function compute
 * the new text and write the whole text back.
 */
#include "evranges/RangeInputMenu.h"

#include "common/AppSettings.h"
#include "common/Clipboard.h"
#include "evranges/EVRangeDialogIds.h"
#include "evranges/model/TextInputEditing.h"
#include "platform/ui/WxText.h"
#include "rangetools/model/PastedRangeFormats.h"
#include "sharedobjects/WindowContext.h"
#include "sharedobjects/model/SharedObjects.h"

#include <wx/menu.h>
#include <wx/textctrl.h>

void CRangeInputMenu::Attach(wxWindow* pOwner, wxTextCtrl* pText, bool bConvertCsv, CWindowContext& context)
{
    m_pContext = &context;
    m_pOwner = pOwner;
    m_pText = pText;
    m_bConvertCsv = bConvertCsv;
    // The handler does not call Skip, so the event counts as handled and the control's default
    // menu does not open as well.
    m_pText->Bind(wxEVT_CONTEXT_MENU, [this](wxContextMenuEvent&) { Open(); });
    m_pOwner->Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { Cut(); }, IDM_EVR_CUT);
    m_pOwner->Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { SetClipboardText(ToUtf8(m_pText->GetStringSelection())); },
        IDM_EVR_COPY);
    m_pOwner->Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { Paste(); }, IDM_EVR_PASTE);
    m_pOwner->Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { m_pText->SelectAll(); }, IDM_EVR_SELECT_ALL);
}

void CRangeInputMenu::Open()
{
    if (!m_pText->IsShownOnScreen() || !m_pText->IsEnabled())
        return;
    // Focusing an entry that has the focus already would select its whole text.
    if (wxWindow::FindFocus() != m_pText)
        m_pText->SetFocus();
    long nStart = 0;
    long nEnd = 0;
    // Without a selection both positions are the caret, so nStart != nEnd means that some text is
    // selected.
    m_pText->GetSelection(&nStart, &nEnd);
    wxMenu menu;
    menu.Append(IDM_EVR_CUT, "&Cut\tCtrl+X")->Enable(nStart != nEnd);
    menu.Append(IDM_EVR_COPY, "C&opy\tCtrl+C")->Enable(nStart != nEnd);
    menu.Append(IDM_EVR_PASTE, "&Paste\tCtrl+V")->Enable(!GetClipboardText().empty());
    menu.Append(IDM_EVR_SELECT_ALL, "Select all\tCtrl + A")->Enable(!m_pText->IsEmpty());
    // PopupMenu returns only once the menu has closed, so the menu can live on the stack.
    m_pOwner->PopupMenu(&menu);
}

void CRangeInputMenu::Cut()
{
    long nStart = -1;
    long nEnd = -1;
    m_pText->GetSelection(&nStart, &nEnd);
    const TextCut cut = CutSelection(m_pText->GetValue().ToStdWstring(), nStart, nEnd);
    // SetValue moves the insertion point, so the caret is placed only afterwards.
    m_pText->SetValue(wxString(cut.strText));
    m_pText->SetSelection(cut.nCaret, cut.nCaret);
    m_pText->ShowPosition(cut.nCaret);
    SetClipboardText(ToUtf8(wxString(cut.strCut)));
}

void CRangeInputMenu::Paste()
{
    // The flag is passed inverted: an input attached with bConvertCsv true hands over false here.
    const std::string strPasted =
        ConvertPastedRangeText(GetClipboardText(), !m_bConvertCsv, Options(), Ranking()).strText;
    // An empty conversion result ends the command before the selection is touched, so the selected
    // text stays.
    if (strPasted.empty())
        return;
    long nStart = -1;
    long nEnd = -1;
    m_pText->GetSelection(&nStart, &nEnd);
    const std::wstring strText =
        PasteIntoSelection(m_pText->GetValue().ToStdWstring(), nStart, nEnd, ToWx(strPasted).ToStdWstring());
    m_pText->SetValue(wxString(strText));
    // The caret goes behind the whole text, not behind the inserted piece.
    m_pText->SetInsertionPointEnd();
    m_pText->ShowPosition(m_pText->GetLastPosition());
}

FormatOptions CRangeInputMenu::Options() const
{
    // Before Attach there is no context, and default options are used.
    return m_pContext ? FormatOptionsOf(m_pContext->Settings()) : FormatOptions{};
}

RankingChoice CRangeInputMenu::Ranking() const
{
    return m_pContext ? m_pContext->Shared().GetRankingChoice() : RankingChoice{};
}
