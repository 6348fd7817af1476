#include "platform/ui/ModalDialogs.h"

#include "platform/ui/DialogIds.h"
#include "platform/ui/ModalDialogFront.h"
#include "platform/ui/PaintStop.h"
#include "platform/ui/PopupMenus.h"
#include "platform/ui/WindowCloseRequests.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/menu.h>
#include <wx/modalhook.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>

#include <algorithm>
#include <vector>

namespace {

// One running loop: a dialog's ShowModal, a calculation's scope or a pop-up menu's PopupMenu.
struct OpenLoop
{
    wxDialog* pDialog = nullptr;
    const CModalLoopScope* pScope = nullptr;
    wxMenu* pMenu = nullptr;
    wxWeakRef<wxMenu> pMenuAlive; // null once the menu is destroyed, after its PopupMenu returned
    int nMenuDepth = 0;           // the toolkit's dispatch depth of the code that popped the menu up
    bool bMenuClosed = false;     // the menu is hidden and its loop returns
};

bool IsGoing(wxWindow* pWindow)
{
    return pWindow->IsBeingDeleted() || (wxTheApp && wxTheApp->IsScheduledForDestruction(pWindow));
}

bool IsOwnerGoing(const wxDialog* pDialog)
{
    for (wxWindow* pOwner = pDialog->GetParent(); pOwner; pOwner = pOwner->GetParent())
        if (IsGoing(pOwner))
            return true;
    return false;
}

class CModalDialogWatch : public wxModalDialogHook
{
  public:
    std::vector<OpenLoop> m_aOpen;
    std::vector<std::function<void()>> m_aWaiting;
    bool m_bProgramEnding = false;
    bool m_bEndingAll = false;     // every running loop is to end, innermost first
    bool m_bNextEndQueued = false; // the next step of that is queued

  protected:
    int Enter(wxDialog* pDialog) override
    {
        // A dialog that would start while the program ends would hold the end up; one whose owner is
        // going would be destroyed with it while its loop still runs.
        if (m_bProgramEnding || IsOwnerGoing(pDialog))
            return IDCANCEL;
        m_aOpen.push_back({pDialog, nullptr});
        // It blocks every window of the program: it stands in front of them all.
        OpenModalDialogInFront(pDialog);
        // One that opens while every loop is to end (from the last events an ended loop handles before it
        // returns, such as a log message shown at idle time) is ended too.
        if (m_bEndingAll)
            QueueNextEnd();
        return wxID_NONE;
    }

    void Exit(wxDialog* pDialog) override { Remove({pDialog, nullptr}); }

  public:
    // The innermost running loop when it is a dialog's; null otherwise.
    wxDialog* InnermostDialog() const
    {
        if (m_aOpen.empty() || !m_aOpen.back().pDialog || !m_aOpen.back().pDialog->IsModal())
            return nullptr;
        return m_aOpen.back().pDialog;
    }

    void Remove(const OpenLoop& loop)
    {
        const auto it = std::find_if(m_aOpen.rbegin(), m_aOpen.rend(), [&](const OpenLoop& open) {
            return open.pDialog == loop.pDialog && open.pScope == loop.pScope && open.pMenu == loop.pMenu;
        });
        if (it != m_aOpen.rend())
            m_aOpen.erase(std::next(it).base());
        if (m_aOpen.empty()) {
            m_bEndingAll = false;
            ReleaseWaiting();
        } else {
            if (m_bEndingAll)
                QueueNextEnd();
            // A closed menu whose loop was waiting for the one that ended may have returned by now.
            if (HasClosedMenu())
                CallAtNextIdleRound(&CModalDialogWatch::RemoveReturnedMenusNow);
        }
    }

    // A pop-up menu's loop runs from its PopupMenu call until the menu is hidden, and returns to the code
    // that called it after the round of the toolkit's loop in which it was hidden; a command chosen from it
    // runs in that round. The menu counts as a running loop until then: its window, or the program, cannot go
    // while the call is on the stack.
    void OpenMenu(wxMenu* pMenu)
    {
        RemoveReturnedMenus();
        if (std::any_of(m_aOpen.begin(), m_aOpen.end(),
                        [&](const OpenLoop& open) { return open.pMenu == pMenu && !open.bMenuClosed; }))
            return;
        m_aOpen.push_back({nullptr, nullptr, pMenu, pMenu, GetEventDispatchDepth(), false});
        // One that opens while the program ends, or while every loop is to end, is closed at once.
        if (m_bProgramEnding)
            m_bEndingAll = true;
        if (m_bEndingAll)
            QueueNextEnd();
    }

    void CloseMenu(wxMenu* pMenu)
    {
        for (OpenLoop& open : m_aOpen)
            if (open.pMenu == pMenu)
                open.bMenuClosed = true;
        CallAtNextIdleRound(&CModalDialogWatch::RemoveReturnedMenusNow);
    }

    bool HasClosedMenu() const
    {
        return std::any_of(m_aOpen.begin(), m_aOpen.end(),
                           [](const OpenLoop& open) { return open.bMenuClosed; });
    }

    // A closed menu's PopupMenu has returned once code runs no deeper in the toolkit's dispatch than the code
    // that called it (until then its loop, or a loop a command chosen from it started, is on the stack), or
    // once the menu is destroyed (the function that made it has returned, though it may have been called from
    // a loop deeper than the one it returns to).
    void RemoveReturnedMenus()
    {
        const int nDepth = GetEventDispatchDepth();
        std::vector<OpenLoop> aReturned;
        for (const OpenLoop& open : m_aOpen)
            if (open.bMenuClosed && (nDepth <= open.nMenuDepth || !open.pMenuAlive))
                aReturned.push_back(open);
        for (const OpenLoop& open : aReturned)
            Remove(open);
    }

    static void RemoveReturnedMenusNow();

    // Ends the innermost running loops: calculations are asked to stop, and the innermost dialog that
    // still runs is ended. A dialog's loop can only be left while it is the active loop, so the dialogs
    // beneath wait until the ended one has returned (Remove queues the next step); a dialog ended that
    // way before would only be hidden while its loop kept running for ever. Returns how many were asked.
    int EndInnermost()
    {
        // A dialog the toolkit runs in a loop of its own stands over the loops of wxWidgets (or is the
        // innermost of them, as its colour chooser): it is answered first, and the next step follows.
        std::vector<const wxWindow*> aOwnLoops;
        for (const OpenLoop& open : m_aOpen)
            if (open.pDialog && open.pDialog->IsModal())
                aOwnLoops.push_back(open.pDialog);
        if (const int nAnswered = CloseToolkitDialogs(aOwnLoops)) {
            QueueNextEnd();
            return nAnswered;
        }
        int nEnded = 0;
        for (auto it = m_aOpen.rbegin(); it != m_aOpen.rend(); ++it) {
            // A menu is closed as by Escape; the loops beneath wait until its PopupMenu has returned.
            if (it->pMenu) {
                if (!it->bMenuClosed && it->pMenuAlive) {
                    CancelPopupMenu(it->pMenu);
                    ++nEnded;
                }
                break;
            }
            if (it->pScope) {
                it->pScope->End();
                ++nEnded;
                continue;
            }
            // A dialog that no longer is modal was ended and its loop is returning (a dialog entered
            // twice, as the toolkit's file dialog, is ended once).
            if (it->pDialog->IsModal()) {
                it->pDialog->EndModal(IDCANCEL);
                ++nEnded;
            }
            break;
        }
        return nEnded;
    }

    void QueueNextEnd()
    {
        if (m_bNextEndQueued)
            return;
        m_bNextEndQueued = true;
        // From the event loop: the loop that returned and the code that called it finish first.
        wxTheApp->CallAfter([this] {
            m_bNextEndQueued = false;
            if (m_bEndingAll && !m_aOpen.empty())
                EndInnermost();
        });
    }

    void ReleaseWaiting()
    {
        std::vector<std::function<void()>> aWaiting;
        aWaiting.swap(m_aWaiting);
        // Queued, so that they run from the event loop after the caller of ShowModal has finished.
        for (std::function<void()>& fn : aWaiting)
            wxTheApp->CallAfter(std::move(fn));
    }
};

CModalDialogWatch* s_pWatch = nullptr;

void CModalDialogWatch::RemoveReturnedMenusNow()
{
    if (s_pWatch)
        s_pWatch->RemoveReturnedMenus();
}

// Sees every pop-up menu open and close, whoever pops it up (the program or a control of the toolkit's).
class CPopupMenuWatch : public wxEventFilter
{
  public:
    CPopupMenuWatch() { wxEvtHandler::AddFilter(this); }
    ~CPopupMenuWatch() override { wxEvtHandler::RemoveFilter(this); }

    int FilterEvent(wxEvent& event) override
    {
        const wxEventType type = event.GetEventType();
        if (type == wxEVT_MENU_OPEN || type == wxEVT_MENU_CLOSE) {
            // A pop-up menu is neither a submenu nor a menu of a menu bar.
            wxMenu* pMenu = static_cast<wxMenuEvent&>(event).GetMenu();
            if (s_pWatch && pMenu && !pMenu->GetParent() && !pMenu->IsAttached()) {
                if (type == wxEVT_MENU_OPEN)
                    s_pWatch->OpenMenu(pMenu);
                else
                    s_pWatch->CloseMenu(pMenu);
            }
        } else if (s_pWatch && s_pWatch->HasClosedMenu()) {
            s_pWatch->RemoveReturnedMenus();
        }
        return Event_Skip;
    }
};

// A window that a running modal dialog blocks, activated by the user (a click on it, the desktop's window
// list), brings the dialog to the front: the dialog is where the user's input goes.
class CBlockedWindowWatch : public wxEventFilter
{
  public:
    CBlockedWindowWatch() { wxEvtHandler::AddFilter(this); }
    ~CBlockedWindowWatch() override { wxEvtHandler::RemoveFilter(this); }

    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() != wxEVT_ACTIVATE || !static_cast<wxActivateEvent&>(event).GetActive() ||
            !s_pWatch)
            return Event_Skip;
        auto* pWindow = dynamic_cast<wxTopLevelWindow*>(event.GetEventObject());
        wxDialog* pDialog = s_pWatch->InnermostDialog();
        if (!pWindow || !pDialog || pWindow == pDialog)
            return Event_Skip;
        // After the activation has been handled: the window manager has finished raising the window.
        wxTheApp->CallAfter(
            [pDialogAlive = wxWeakRef<wxDialog>(pDialog), pWindowAlive = wxWeakRef<wxWindow>(pWindow)] {
                if (pDialogAlive && pWindowAlive && pDialogAlive->IsModal() && s_pWatch &&
                    s_pWatch->InnermostDialog() == pDialogAlive.get())
                    BringModalDialogToFront(pDialogAlive, pWindowAlive);
            });
        return Event_Skip;
    }
};

CModalDialogWatch& Watch()
{
    InstallModalDialogWatch();
    return *s_pWatch;
}

} // namespace

void InstallModalDialogWatch()
{
    if (s_pWatch)
        return;
    static CModalDialogWatch s_watch;
    s_pWatch = &s_watch;
    s_watch.Register();
    static CPopupMenuWatch s_menus;
    static CBlockedWindowWatch s_blocked;
    InstallPaintStop();
}

int GetOpenModalDialogCount()
{
    return s_pWatch ? static_cast<int>(s_pWatch->m_aOpen.size()) : 0;
}

int EndOpenModalDialogs()
{
    if (!s_pWatch || s_pWatch->m_aOpen.empty())
        return 0;
    s_pWatch->m_bEndingAll = true;
    return s_pWatch->EndInnermost();
}

void CallWhenNoModalDialog(std::function<void()> fn)
{
    CModalDialogWatch& watch = Watch();
    if (watch.m_aOpen.empty()) {
        wxTheApp->CallAfter(std::move(fn));
        return;
    }
    watch.m_aWaiting.push_back(std::move(fn));
}

CModalLoopScope::CModalLoopScope(std::function<void()> fnEnd) : m_fnEnd(std::move(fnEnd))
{
    CModalDialogWatch& watch = Watch();
    watch.m_aOpen.push_back({nullptr, this});
    // A calculation that starts while the program ends, or while every loop is to end (a close waits for
    // them), stops at its first look at its stop request.
    if (watch.m_bProgramEnding || watch.m_bEndingAll)
        End();
}

CModalLoopScope::~CModalLoopScope()
{
    if (s_pWatch)
        s_pWatch->Remove({nullptr, this});
}

void CModalLoopScope::End() const
{
    if (m_fnEnd)
        m_fnEnd();
}

void BeginProgramEnd()
{
    Watch().m_bProgramEnding = true;
    EndOpenModalDialogs();
}

bool IsProgramEnding()
{
    return s_pWatch && s_pWatch->m_bProgramEnding;
}

void ClearProgramEnd()
{
    if (s_pWatch)
        s_pWatch->m_bProgramEnding = false;
    ResumePainting();
}

bool PutOffCloseWhileModal(wxTopLevelWindow* pWindow, wxCloseEvent& event)
{
    if (GetOpenModalDialogCount() == 0)
        return false;
    if (event.CanVeto())
        event.Veto();
    // One close waits at a time; a forced one wins over one that may be refused.
    static std::vector<std::pair<wxWeakRef<wxTopLevelWindow>, bool>> s_aWaiting;
    const bool bForce = !event.CanVeto();
    const auto it = std::find_if(s_aWaiting.begin(), s_aWaiting.end(),
                                 [&](const auto& waiting) { return waiting.first.get() == pWindow; });
    if (it != s_aWaiting.end()) {
        it->second = it->second || bForce;
    } else {
        s_aWaiting.emplace_back(pWindow, bForce);
        CallWhenNoModalDialog([pWeak = wxWeakRef<wxTopLevelWindow>(pWindow)] {
            const auto itWaiting = std::find_if(s_aWaiting.begin(), s_aWaiting.end(),
                                                [&](const auto& waiting) { return waiting.first == pWeak; });
            if (itWaiting == s_aWaiting.end())
                return;
            const bool bForceNow = itWaiting->second;
            s_aWaiting.erase(itWaiting);
            if (pWeak)
                pWeak->Close(bForceNow);
        });
    }
    EndOpenModalDialogs();
    return true;
}
