#pragma once

// Input as a user makes it: keys and mouse clicks go through the X server (XTest), so the toolkit delivers
// them to whichever window has the focus or lies under the pointer, with every handler of the real
// program in between. Tests read the results back from the controls.
#include "tests/support/WindowTestSupport.h"

#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/dialog.h>
#include <wx/menu.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Puts the bytes on the clipboard as they are, offered as UTF-8 text (bytes that are not UTF-8 too, as
// another program may offer them).
inline bool PutClipboardTextBytes(const std::string& bytes)
{
    if (!wxTheClipboard->Open())
        return false;
    wxTheClipboard->Clear();
    auto* pData = new wxCustomDataObject(wxDF_UNICODETEXT);
    pData->SetData(bytes.size(), bytes.data());
    const bool bSet = wxTheClipboard->SetData(pData);
    wxTheClipboard->Close();
    return bSet;
}

// Handles events for about nMilliseconds.
inline void HandlePendingEvents(int nMilliseconds = 100)
{
    RunEventsFor(nMilliseconds);
}

// Moves the pointer to the point of the window (its centre by default) and clicks there.
inline void ClickWindow(wxWindow* pWindow, int nButton = wxMOUSE_BTN_LEFT, wxPoint offset = wxDefaultPosition)
{
    const wxRect rc = pWindow->GetScreenRect();
    if (offset == wxDefaultPosition)
        offset = wxPoint(rc.width / 2, rc.height / 2);
    wxUIActionSimulator simulator;
    simulator.MouseMove(rc.x + offset.x, rc.y + offset.y);
    HandlePendingEvents(50);
    simulator.MouseClick(nButton);
    HandlePendingEvents(150);
}

// Rests the pointer on the point of the window (client coordinates): moves there and a little further, as
// a hand does, so that a tip waiting for the mouse to settle starts.
inline void RestMouseAt(wxWindow* pWindow, const wxPoint& ptClient)
{
    wxUIActionSimulator simulator;
    simulator.MouseMove(pWindow->ClientToScreen(ptClient));
    HandlePendingEvents(50);
    simulator.MouseMove(pWindow->ClientToScreen(ptClient + wxPoint(2, 0)));
}

// Clicks into the field (which gives it the focus as the mouse does), waits for the focus and puts the
// caret at the end of its text with the End key.
inline bool ClickIntoField(wxWindow* pField)
{
    ClickWindow(pField);
    if (!WaitFor([&] { return wxWindow::FindFocus() == pField; }, 2000))
        return false;
    wxUIActionSimulator().Char(WXK_END);
    HandlePendingEvents(50);
    return true;
}

// Types the text key by key into the window that has the focus, as on a US keyboard: upper-case letters
// and the shifted symbols ("+", ":" ...) with Shift on their key.
inline void TypeKeys(const wxString& strText)
{
    static const std::string s_strShifted = "~!@#$%^&*()_+{}|:\"<>?";
    static const std::string s_strUnshifted = "`1234567890-=[]\\;',./";
    wxUIActionSimulator simulator;
    for (const wxUniChar c : strText) {
        const int nChar = static_cast<int>(c.GetValue());
        const size_t nShifted = nChar < 128 ? s_strShifted.find(static_cast<char>(nChar)) : std::string::npos;
        if (nChar >= 'A' && nChar <= 'Z')
            simulator.Char(nChar - 'A' + 'a', wxMOD_SHIFT);
        else if (nShifted != std::string::npos)
            simulator.Char(s_strUnshifted[nShifted], wxMOD_SHIFT);
        else
            simulator.Char(nChar);
        HandlePendingEvents(20);
    }
    HandlePendingEvents(100);
}

inline void PressKey(int nKey, int nModifiers = wxMOD_NONE)
{
    wxUIActionSimulator().Char(nKey, nModifiers);
    HandlePendingEvents(100);
}

// The shown dialog that runs modally, null when none does.
inline wxDialog* FindModalDialog()
{
    for (wxWindow* pWindow : wxTopLevelWindows) {
        auto* pDialog = dynamic_cast<wxDialog*>(pWindow);
        if (pDialog && pDialog->IsModal() && pDialog->IsShownOnScreen())
            return pDialog;
    }
    return nullptr;
}

// Queues the answer to the next modal dialog (AnswerModal) for a user: fnAnswer runs once the dialog stands
// on the screen, so that its clicks land on its controls.
inline void AnswerModalAsUser(std::function<void(wxDialog&)> fnAnswer)
{
    AnswerModal([fnAnswer](wxDialog& dialog) {
        WaitFor([&] { return dialog.IsShownOnScreen(); }, 2000);
        RunEventsFor(100);
        fnAnswer(dialog);
    });
}

// The entries of the next popup menu that opens below the window pHandler (or one of its children) with
// their enabled states; fnAnswer may pick one with keys, else the menu is closed with Escape.
struct MenuEntry
{
    wxString strLabel;
    bool bEnabled;
    bool bChecked = false;
};

class CMenuWatch
{
  public:
    explicit CMenuWatch(wxWindow* pHandler, std::function<void(const std::vector<MenuEntry>&)> fnAnswer = {})
        : m_pHandler(pHandler), m_fnAnswer(std::move(fnAnswer))
    {
        m_pHandler->Bind(wxEVT_MENU_OPEN, &CMenuWatch::OnOpen, this);
    }
    ~CMenuWatch() { m_pHandler->Unbind(wxEVT_MENU_OPEN, &CMenuWatch::OnOpen, this); }

    const std::vector<MenuEntry>& GetEntries() const { return m_aEntries; }
    bool IsEnabled(const wxString& strLabel) const
    {
        for (const MenuEntry& entry : m_aEntries)
            if (entry.strLabel == strLabel)
                return entry.bEnabled;
        return false;
    }
    bool IsChecked(const wxString& strLabel) const
    {
        for (const MenuEntry& entry : m_aEntries)
            if (entry.strLabel == strLabel)
                return entry.bChecked;
        return false;
    }

    // Chooses the enabled entry with the label through the keyboard (Down to it, Return), as a user does.
    static void ChooseWithKeys(const std::vector<MenuEntry>& aEntries, const wxString& strLabel)
    {
        wxUIActionSimulator simulator;
        for (const MenuEntry& entry : aEntries) {
            if (!entry.bEnabled)
                continue; // the keyboard skips greyed entries
            simulator.Char(WXK_DOWN);
            wxMilliSleep(30);
            if (entry.strLabel == strLabel) {
                simulator.Char(WXK_RETURN);
                return;
            }
        }
        simulator.Char(WXK_ESCAPE);
    }

  private:
    void OnOpen(wxMenuEvent& event)
    {
        event.Skip();
        wxMenu* pMenu = event.GetMenu();
        if (!pMenu || !m_aEntries.empty())
            return;
        for (wxMenuItem* pItem : pMenu->GetMenuItems())
            if (!pItem->IsSeparator())
                m_aEntries.push_back({pItem->GetItemLabelText(), pItem->IsEnabled(),
                                      pItem->IsCheckable() && pItem->IsChecked()});
        auto fnAnswer = m_fnAnswer;
        auto aEntries = m_aEntries;
        // After the menu is up and has taken the keyboard.
        wxTheApp->CallAfter([fnAnswer, aEntries] {
            wxMilliSleep(100);
            if (fnAnswer)
                fnAnswer(aEntries);
            else
                wxUIActionSimulator().Char(WXK_ESCAPE);
        });
    }

    wxWindow* m_pHandler;
    std::function<void(const std::vector<MenuEntry>&)> m_fnAnswer;
    std::vector<MenuEntry> m_aEntries;
};
