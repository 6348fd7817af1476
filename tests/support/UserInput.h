#pragma once

// Input as a user makes it: keys and mouse clicks go through the X server (XTest), so the toolkit delivers
// them to whichever window has the focus or lies under the pointer, with every handler of the real
// program in between. Tests read the results back from the controls.
#include "platform/ui/TabOrder.h"
#include "platform/ui/ToolkitCalls.h"
#include "tests/support/WindowTestSupport.h"

#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/dialog.h>
#include <wx/menu.h>
#include <wx/popupwin.h>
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

// Handles events for about nMilliseconds, a fixed wait; HandlePendingEvents() waits for the program to be
// idle.
inline void HandlePendingEvents(int nMilliseconds)
{
    RunEventsFor(nMilliseconds);
}

// Moves the pointer to the point of the window (its centre by default) and clicks there. The click follows
// as soon as the program has handled what the move brought (the pointer entering the control): a program
// that is busy (a running calculation) is never idle, and the click must reach it while it runs.
inline void ClickWindow(wxWindow* pWindow, int nButton = wxMOUSE_BTN_LEFT, wxPoint offset = wxDefaultPosition)
{
    const wxRect rc = pWindow->GetScreenRect();
    if (offset == wxDefaultPosition)
        offset = wxPoint(rc.width / 2, rc.height / 2);
    wxUIActionSimulator simulator;
    simulator.MouseMove(rc.x + offset.x, rc.y + offset.y);
    SyncWithDisplay();
    HandleWaitingEvents();
    simulator.MouseClick(nButton);
    HandlePendingEvents();
}

// Sends the pointer's requests to the X server together, past the toolkit's simulator (which handles the
// program's events and sleeps after each of them): a move to *pptScreen when given, then nClicks clicks of
// the left button, all with one time. False when the process has no XTest.
inline bool SendPointerRequestsAtOnce(const wxPoint* pptScreen, int nClicks)
{
    using GetDisplay = void* (*)();
    using GetXDisplay = void* (*)(void* pDisplay);
    using FakeMotion = int (*)(void* pXDisplay, int nScreen, int x, int y, unsigned long nDelay);
    using FakeButton = int (*)(void* pXDisplay, unsigned nButton, int bPress, unsigned long nDelay);
    using Flush = int (*)(void* pXDisplay);
    static const auto s_pGetDisplay = FindToolkitCall<GetDisplay>("gdk_display_get_default");
    static const auto s_pGetXDisplay = FindToolkitCall<GetXDisplay>("gdk_x11_display_get_xdisplay");
    static const auto s_pFakeMotion = FindToolkitCall<FakeMotion>("XTestFakeMotionEvent");
    static const auto s_pFakeButton = FindToolkitCall<FakeButton>("XTestFakeButtonEvent");
    static const auto s_pFlush = FindToolkitCall<Flush>("XFlush");
    void* pXDisplay = s_pGetDisplay && s_pGetXDisplay ? s_pGetXDisplay(s_pGetDisplay()) : nullptr;
    if (!pXDisplay || !s_pFakeMotion || !s_pFakeButton || !s_pFlush)
        return false;
    if (pptScreen)
        s_pFakeMotion(pXDisplay, -1, pptScreen->x, pptScreen->y, 0); // -1: the pointer's screen
    for (int nClick = 0; nClick < nClicks; ++nClick) {
        s_pFakeButton(pXDisplay, 1, 1, 0);
        s_pFakeButton(pXDisplay, 1, 0, 0);
    }
    s_pFlush(pXDisplay);
    return true;
}

// Double-clicks the left button at the point of the screen as one gesture. The toolkit's simulator handles
// the program's events and sleeps after each click, which on a busy machine can outlast the double-click
// time and make two single clicks; here both clicks go to the X server together and carry one time.
inline void DoubleClickAt(const wxPoint& ptScreen)
{
    wxUIActionSimulator simulator;
    simulator.MouseMove(ptScreen);
    SyncWithDisplay();
    HandleWaitingEvents();
    if (!SendPointerRequestsAtOnce(nullptr, 2))
        simulator.MouseDblClick();
    HandlePendingEvents();
}

// Moves the pointer to the point of the screen and clicks there in one go, before the program has handled
// the move: as a hand clicks on a busy machine, where the program sees the move late. The click goes to the
// window the X server finds under the pointer then, whatever the program would have shown or hidden for the
// move.
inline void ClickAtOnce(const wxPoint& ptScreen)
{
    if (!SendPointerRequestsAtOnce(&ptScreen, 1)) {
        wxUIActionSimulator simulator;
        simulator.MouseMove(ptScreen);
        simulator.MouseClick();
    }
    HandlePendingEvents();
}

// Rests the pointer on the point of the window (client coordinates): moves there and a little further, as
// a hand does, so that a tip waiting for the mouse to settle starts.
inline void RestMouseAt(wxWindow* pWindow, const wxPoint& ptClient)
{
    wxUIActionSimulator simulator;
    simulator.MouseMove(pWindow->ClientToScreen(ptClient));
    HandlePendingEvents();
    simulator.MouseMove(pWindow->ClientToScreen(ptClient + wxPoint(2, 0)));
}

// While it lives, two clicks on one spot are two single clicks however close in time (the toolkit's
// double-click time is 1 ms), so that a test clicking twice need not wait the double-click time out.
class CSingleClicksOnly
{
  public:
    CSingleClicksOnly() { SetDoubleClickTime(1); }
    ~CSingleClicksOnly() { SetDoubleClickTime(m_nSaved); }
    CSingleClicksOnly(const CSingleClicksOnly&) = delete;
    CSingleClicksOnly& operator=(const CSingleClicksOnly&) = delete;

  private:
    static void SetDoubleClickTime(int nMilliseconds)
    {
        using GetDisplay = void* (*)();
        using SetTime = void (*)(void* pDisplay, unsigned nMilliseconds);
        static const auto s_pGetDisplay = FindToolkitCall<GetDisplay>("gdk_display_get_default");
        static const auto s_pSetTime = FindToolkitCall<SetTime>("gdk_display_set_double_click_time");
        if (s_pGetDisplay && s_pSetTime)
            if (void* pDisplay = s_pGetDisplay())
                s_pSetTime(pDisplay, static_cast<unsigned>(nMilliseconds));
    }
    static int ReadDoubleClickTime()
    {
        using GetSettings = void* (*)();
        using GetProperty = void (*)(void* pObject, const char* pszName, ...);
        static const auto s_pGetSettings = FindToolkitCall<GetSettings>("gtk_settings_get_default");
        static const auto s_pGet = FindToolkitCall<GetProperty>("g_object_get");
        int nMilliseconds = 400; // the toolkit's default
        if (s_pGetSettings && s_pGet)
            if (void* pSettings = s_pGetSettings())
                s_pGet(pSettings, "gtk-double-click-time", &nMilliseconds, nullptr);
        return nMilliseconds;
    }

    int m_nSaved = ReadDoubleClickTime();
};

// Waits for a shown popup window (a tip) among the window's children and gives it; null when none came.
inline wxPopupWindow* WaitForShownPopup(wxWindow* pParent)
{
    wxPopupWindow* pShown = nullptr;
    WaitFor(
        [&] {
            for (wxWindow* pChild : pParent->GetChildren())
                if (auto* pPopup = dynamic_cast<wxPopupWindow*>(pChild); pPopup && pPopup->IsShown())
                    pShown = pPopup;
            return pShown != nullptr;
        },
        kEventLimit);
    return pShown;
}

// True when a shown, enabled control below the window can take the keyboard focus.
inline bool HasFocusableControl(wxWindow* pParent)
{
    for (wxWindow* pChild : pParent->GetChildren())
        if (!pChild->IsTopLevel() && pChild->IsShown() && pChild->IsEnabled() &&
            (pChild->AcceptsFocus() || HasFocusableControl(pChild)))
            return true;
    return false;
}

// True when the top-level window has the keyboard: the toolkit's own word, which holds for its native
// dialogs (a file dialog) as well, whose focus wx does not follow.
inline bool IsActiveWindow(wxTopLevelWindow& window)
{
    using IsActive = int (*)(void* pWindow);
    static const auto s_pIsActive = FindToolkitCall<IsActive>("gtk_window_is_active");
    return window.IsActive() || (s_pIsActive && window.GetHandle() && s_pIsActive(window.GetHandle()));
}

// Waits until the top-level window is on the screen and active, as a user sees it before clicking into it. A
// window manager makes a newly shown window active; on a bare X server nothing does and the keys would still
// go to the window that had the focus, so a window that is not active is raised, which gives it the focus
// there as the manager would.
inline bool WaitUntilActive(wxTopLevelWindow& window)
{
    if (!WaitFor([&] { return window.IsShownOnScreen(); }, kEventLimit))
        return false;
    HandlePendingEvents();
    if (!IsActiveWindow(window))
        window.Raise();
    const bool bActive = WaitFor([&] { return IsActiveWindow(window); }, kEventLimit);
    HandlePendingEvents();
    return bActive;
}

// Waits until the top-level window takes keys as a user finds it: active (WaitUntilActive) and a control of
// it holding the focus (when it has one that takes it), so that keys typed without a click reach a control.
inline bool WaitUntilReadyForKeys(wxTopLevelWindow& window)
{
    if (!WaitUntilActive(window))
        return false;
    const bool bReady = WaitFor(
        [&] {
            return IsActiveWindow(window) &&
                   (FindToolkitFocus(&window) != nullptr || !HasFocusableControl(&window));
        },
        kEventLimit);
    HandlePendingEvents();
    return bReady;
}

// Where the window's keys would go, for a failure's message.
inline std::string DescribeKeyboard(wxTopLevelWindow& window)
{
    wxWindow* pFocus = FindToolkitFocus(&window);
    return std::string(IsActiveWindow(window) ? "active" : "not active") + ", focus on " +
           (pFocus ? wxString(pFocus->GetClassInfo()->GetClassName()).ToStdString() + " " +
                         std::to_string(pFocus->GetId())
                   : std::string("no control"));
}

// Clicks into the field of an active window (the click gives the field the focus, wherever it was), waits for
// the focus and puts the caret at the end of its text with the End key.
inline bool ClickIntoField(wxWindow* pField)
{
    if (auto* pTop = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(pField));
        pTop && !WaitUntilActive(*pTop))
        return false;
    ClickWindow(pField);
    if (!WaitFor([&] { return wxWindow::FindFocus() == pField; }, kEventLimit))
        return false;
    wxUIActionSimulator().Char(WXK_END);
    HandlePendingEvents();
    return true;
}

// Sends the keys that type the character on a US keyboard: upper-case letters and the shifted symbols
// ("+", ":" ...) with Shift on their key.
inline void SendCharKeys(wxUIActionSimulator& simulator, wxUniChar c)
{
    static const std::string s_strShifted = "~!@#$%^&*()_+{}|:\"<>?";
    static const std::string s_strUnshifted = "`1234567890-=[]\\;',./";
    const int nChar = static_cast<int>(c.GetValue());
    const size_t nShifted = nChar < 128 ? s_strShifted.find(static_cast<char>(nChar)) : std::string::npos;
    if (nChar >= 'A' && nChar <= 'Z')
        simulator.Char(nChar - 'A' + 'a', wxMOD_SHIFT);
    else if (nShifted != std::string::npos)
        simulator.Char(s_strUnshifted[nShifted], wxMOD_SHIFT);
    else
        simulator.Char(nChar);
}

// Types the text key by key into the window that has the focus, each key handled before the next.
inline void TypeKeys(const wxString& strText)
{
    wxUIActionSimulator simulator;
    for (const wxUniChar c : strText) {
        SendCharKeys(simulator, c);
        HandlePendingEvents();
    }
}

inline void PressKey(int nKey, int nModifiers = wxMOD_NONE)
{
    wxUIActionSimulator().Char(nKey, nModifiers);
    HandlePendingEvents();
}

// The text of the name field of the toolkit's file dialog (one that saves).
inline wxString GetFileDialogName(wxDialog& dialog)
{
    using GetName = char* (*)(void* pChooser);
    using Free = void (*)(void* p);
    static const auto s_pGetName = FindToolkitCall<GetName>("gtk_file_chooser_get_current_name");
    static const auto s_pFree = FindToolkitCall<Free>("g_free");
    if (!s_pGetName || !s_pFree || !dialog.GetHandle())
        return wxString();
    char* pszName = s_pGetName(dialog.GetHandle());
    const wxString strName = pszName ? wxString::FromUTF8(pszName) : wxString();
    s_pFree(pszName);
    return strName;
}

// Watches a Return typed into the focused field of a toolkit dialog: whether the key reached the dialog and
// whether the field took it (its "activate", which ends a file dialog). The field's completion list, while
// it is up, takes a Return for itself and closes; the key then reached the dialog but the field did not take
// it.
class CFieldReturnWatch
{
  public:
    explicit CFieldReturnWatch(wxDialog& dialog)
    {
        using GetFocus = void* (*)(void* pWindow);
        using GetEntryType = unsigned long (*)();
        using IsA = int (*)(void* pInstance, unsigned long nType);
        using Ref = void* (*)(void* pObject);
        static const auto s_pGetFocus = FindToolkitCall<GetFocus>("gtk_window_get_focus");
        static const auto s_pGetEntryType = FindToolkitCall<GetEntryType>("gtk_entry_get_type");
        static const auto s_pIsA = FindToolkitCall<IsA>("g_type_check_instance_is_a");
        static const auto s_pRef = FindToolkitCall<Ref>("g_object_ref");
        FindToolkitCall(m_pConnect, "g_signal_connect_data");
        FindToolkitCall(m_pDisconnect, "g_signal_handler_disconnect");
        FindToolkitCall(m_pUnref, "g_object_unref");
        FindToolkitCall(m_pRemoveSnooper, "gtk_key_snooper_remove");
        const auto pInstallSnooper =
            FindToolkitCall<unsigned (*)(int (*)(void*, void*, void*), void*)>("gtk_key_snooper_install");
        if (!s_pGetFocus || !s_pGetEntryType || !s_pIsA || !s_pRef || !m_pConnect || !m_pDisconnect ||
            !m_pUnref || !m_pRemoveSnooper || !pInstallSnooper || !dialog.GetHandle())
            return;
        void* pFocus = s_pGetFocus(dialog.GetHandle());
        if (!pFocus || !s_pIsA(pFocus, s_pGetEntryType()))
            return;
        m_pEntry = s_pRef(pFocus);
        m_nActivate = m_pConnect(m_pEntry, "activate", reinterpret_cast<void (*)()>(&OnActivate), &m_bTaken,
                                 nullptr, 0);
        m_nSnooper = pInstallSnooper(&OnKey, &m_bReached);
    }
    ~CFieldReturnWatch()
    {
        if (m_nSnooper)
            m_pRemoveSnooper(m_nSnooper);
        if (m_pEntry) {
            m_pDisconnect(m_pEntry, m_nActivate);
            m_pUnref(m_pEntry);
        }
    }
    CFieldReturnWatch(const CFieldReturnWatch&) = delete;
    CFieldReturnWatch& operator=(const CFieldReturnWatch&) = delete;

    // False when the focused control is no text field (or the toolkit's calls are missing): nothing is seen.
    bool IsWatching() const { return m_pEntry && m_nSnooper; }
    // Forgets what was seen, for the next key.
    void Reset() { m_bReached = m_bTaken = false; }
    // A key press reached the program's windows since the last Reset; its handling has ended once the
    // program handles events again.
    bool Reached() const { return m_bReached; }
    // The field took a Return since the last Reset.
    bool Taken() const { return m_bTaken; }

  private:
    static void OnActivate(void*, void* pData) { *static_cast<bool*>(pData) = true; }
    // GDK's key events start with their type; 8 is a press.
    static int OnKey(void*, void* pEvent, void* pData)
    {
        constexpr int kKeyPress = 8;
        if (*static_cast<const int*>(pEvent) == kKeyPress)
            *static_cast<bool*>(pData) = true;
        return 0;
    }

    unsigned long (*m_pConnect)(void*, const char*, void (*)(), void*, void*, int) = nullptr;
    void (*m_pDisconnect)(void*, unsigned long) = nullptr;
    void (*m_pUnref)(void*) = nullptr;
    void (*m_pRemoveSnooper)(unsigned) = nullptr;
    void* m_pEntry = nullptr;
    unsigned long m_nActivate = 0;
    unsigned m_nSnooper = 0;
    bool m_bReached = false;
    bool m_bTaken = false;
};

// Answers the shown file dialog as a user: Ctrl+A in its name field (which has the keyboard focus), the path
// typed over the offered name, Return once the field holds the path. The dialog's fields are the toolkit's,
// not windows of the program, so the keys go out together (the display keeps their order) and the wait is
// for the field's text. The field offers the names of the folder it reads as a list below it, in its own
// time (a busy machine makes it late); a Return that comes while the list is up only closes the list, and
// the user presses Return again. True once the dialog has ended.
inline bool EnterFileDialogPath(wxDialog& dialog, const wxString& strPath)
{
    wxUIActionSimulator simulator;
    simulator.Char('a', wxMOD_CONTROL);
    for (const wxUniChar c : strPath)
        SendCharKeys(simulator, c);
    const bool bTyped = WaitFor([&] { return GetFileDialogName(dialog) == strPath; }, kEventLimit);
    EXPECT_TRUE(bTyped) << "the name field holds \"" << GetFileDialogName(dialog) << "\"";
    if (!bTyped)
        return false;
    CFieldReturnWatch watch(dialog);
    if (!watch.IsWatching()) {
        simulator.Char(WXK_RETURN);
        return WaitFor([&] { return !dialog.IsModal(); }, kEventLimit);
    }
    constexpr int kReturnTries = 3;
    for (int nTry = 0; nTry < kReturnTries; ++nTry) {
        // The typed keys' releases may still come, but no press before the Return's.
        watch.Reset();
        simulator.Char(WXK_RETURN);
        if (!WaitFor([&] { return !dialog.IsModal() || watch.Reached(); }, kEventLimit)) {
            ADD_FAILURE() << "Return did not reach the file dialog";
            return false;
        }
        // The key has been handled by now: the field took it (the dialog ends) or the list did.
        if (!dialog.IsModal() || watch.Taken()) {
            const bool bEnded = WaitFor([&] { return !dialog.IsModal(); }, kEventLimit);
            EXPECT_TRUE(bEnded) << "the name field took Return, the file dialog did not end";
            return bEnded;
        }
        if (GetFileDialogName(dialog) != strPath)
            break;
    }
    ADD_FAILURE() << "the name field did not take Return; it holds \"" << GetFileDialogName(dialog) << "\"";
    return false;
}

// Closes the shown file dialog with Escape; true once it has ended.
inline bool CancelFileDialog(wxDialog& dialog)
{
    wxUIActionSimulator().Char(WXK_ESCAPE);
    return WaitFor([&] { return !dialog.IsModal(); }, kEventLimit);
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
// on the screen and takes keys, so that its clicks land on its controls and its keys reach it.
inline void AnswerModalAsUser(std::function<void(wxDialog&)> fnAnswer)
{
    AnswerModal([fnAnswer](wxDialog& dialog) {
        EXPECT_TRUE(WaitUntilReadyForKeys(dialog))
            << "\"" << dialog.GetTitle() << "\" did not take the keys: " << DescribeKeyboard(dialog);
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
        // After the menu is up: it has taken the keyboard before it opened, and its keys reach it in order.
        wxTheApp->CallAfter([fnAnswer, aEntries] {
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

// Opens a popup menu with fnOpen (a right click) and waits until it has closed and, when an entry is to be
// chosen, the entry's command has been handled too: the toolkit closes the menu before it delivers the chosen
// entry. GTK gives up a popup whose pointer grab fails (another client holds the pointer for a moment) and
// leaves it to the user to click again; the release then reaches the window instead of the menu, and the
// click is repeated, as the user would.
inline bool WaitForMenuAnswer(const std::function<void()>& fnOpen, bool bChoice)
{
    constexpr int kClicks = 3;
    const CEventWatch closed({wxEVT_MENU_CLOSE});
    const CEventWatch chosen({wxEVT_MENU});
    for (int nClick = 0; nClick < kClicks; ++nClick) {
        const CEventWatch opened({wxEVT_MENU_OPEN});
        const CEventWatch released({wxEVT_RIGHT_UP});
        fnOpen();
        if (!WaitFor([&] { return opened.GetCount() > 0 || released.GetCount() > 0; }, kEventLimit))
            return false;
        if (opened.GetCount() > 0)
            break;
    }
    return closed.Wait() && (!bChoice || chosen.Wait());
}
