#include "platform/ui/FocusKeeper.h"

#include "platform/ui/TabOrder.h"
#include "platform/ui/ToolkitCalls.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/eventfilter.h>
#include <wx/time.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include <map>
#include <set>
#include <vector>

namespace {

using WidgetTest = int (*)(void* pWidget);
using GetFocus = void* (*)(void* pWindow);

struct GtkCalls
{
    GetFocus pGetFocus = FindToolkitCall<GetFocus>("gtk_window_get_focus");
    WidgetTest pIsDrawable = FindToolkitCall<WidgetTest>("gtk_widget_is_drawable");
    WidgetTest pIsSensitive = FindToolkitCall<WidgetTest>("gtk_widget_is_sensitive");
    WidgetTest pIsMapped = FindToolkitCall<WidgetTest>("gtk_widget_get_mapped");
    bool IsComplete() const { return pGetFocus && pIsDrawable && pIsSensitive && pIsMapped; }
};

const GtkCalls* Calls()
{
    static const GtkCalls s_calls;
    return s_calls.IsComplete() ? &s_calls : nullptr;
}

// Shown on the screen: wx's own view, and once the window is on the screen the toolkit's (a page of a
// notebook that is not in front keeps wx's shown state but is not mapped).
bool IsOnScreen(wxWindow* pWindow)
{
    if (!pWindow->IsShownOnScreen())
        return false;
    const GtkCalls* pCalls = Calls();
    wxWindow* pTop = wxGetTopLevelParent(pWindow);
    if (!pCalls || !pWindow->GetHandle() || !pTop || !pTop->GetHandle() ||
        !pCalls->pIsMapped(pTop->GetHandle()))
        return true;
    return pCalls->pIsDrawable(pWindow->GetHandle());
}

// Another modal dialog than pDialog is on the screen: the keyboard is its.
bool OtherModalShown(wxDialog* pDialog)
{
    for (wxWindow* pTop : wxTopLevelWindows)
        if (auto* pOther = dynamic_cast<wxDialog*>(pTop);
            pOther && pOther != pDialog && pOther->IsModal() && pOther->IsShown())
            return true;
    return false;
}

bool TakesFocus(wxWindow* pWindow)
{
    return pWindow->IsEnabled() && pWindow->AcceptsFocusFromKeyboard() && IsOnScreen(pWindow);
}

// The windows below pParent in Tab order (children in their order, each followed by its own).
void CollectInTabOrder(wxWindow* pParent, std::vector<wxWindow*>& aWindows)
{
    for (wxWindow* pChild : pParent->GetChildren())
        if (!pChild->IsTopLevel()) {
            aWindows.push_back(pChild);
            CollectInTabOrder(pChild, aWindows);
        }
}

} // namespace

wxWindow* FindFocusTarget(wxWindow* pTopLevel, wxWindow* pAfter)
{
    if (!pTopLevel)
        return nullptr;
    std::vector<wxWindow*> aWindows;
    CollectInTabOrder(pTopLevel, aWindows);
    size_t nStart = 0;
    for (size_t i = 0; pAfter && i < aWindows.size(); ++i)
        if (aWindows[i] == pAfter)
            nStart = i + 1;
    for (size_t n = 0; n < aWindows.size(); ++n) {
        wxWindow* pWindow = aWindows[(nStart + n) % aWindows.size()];
        if (TakesFocus(pWindow))
            return pWindow;
    }
    return nullptr;
}

namespace {

class CFocusKeeper : public wxEventFilter
{
  public:
    int FilterEvent(wxEvent& event) override
    {
        const wxEventType nType = event.GetEventType();
        if (nType == wxEVT_IDLE) {
            // The application's own idle event, once per idle time: the one the windows get is a single
            // object handed from window to window, which an event filter sees only for the first of them.
            if (event.GetEventObject() == wxTheApp) {
                const std::vector<wxWindow*> aWindows(wxTopLevelWindows.begin(), wxTopLevelWindows.end());
                for (wxWindow* pWindow : aWindows)
                    if (auto* pTop = dynamic_cast<wxTopLevelWindow*>(pWindow))
                        Check(pTop);
            }
        } else if (nType == wxEVT_SHOW) {
            if (auto* pDialog = dynamic_cast<wxDialog*>(event.GetEventObject()))
                OnDialogShown(pDialog, static_cast<wxShowEvent&>(event).IsShown());
            else if (auto* pPage = dynamic_cast<wxWindow*>(event.GetEventObject());
                     pPage && !pPage->IsTopLevel())
                OnPageShown(pPage);
        } else if (nType == wxEVT_LEFT_DOWN || nType == wxEVT_RIGHT_DOWN || nType == wxEVT_MIDDLE_DOWN) {
            // The user's own click decides where the focus goes: no focus is given back after it.
            m_restore.clear();
        } else if (nType == wxEVT_DESTROY) {
            m_lastFocus.erase(dynamic_cast<wxWindow*>(event.GetEventObject()));
            m_disabled.erase(dynamic_cast<wxWindow*>(event.GetEventObject()));
            m_beforeDialog.erase(dynamic_cast<wxWindow*>(event.GetEventObject()));
            m_restore.erase(dynamic_cast<wxWindow*>(event.GetEventObject()));
            m_pendingChecks.erase(dynamic_cast<wxWindow*>(event.GetEventObject()));
        }
        return Event_Skip;
    }

  private:
    // A page shown in place of another (a book's page change) may leave the focus on the page that went:
    // once the change has settled, a window that is not waiting for a dialog and has lost its focus gives it
    // to the first control that takes it (a window may get no idle time until the next input).
    void OnPageShown(wxWindow* pPage)
    {
        wxWeakRef<wxTopLevelWindow> pTop = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(pPage));
        if (!pTop || m_pendingChecks.count(pTop.get()))
            return;
        m_pendingChecks.insert(pTop.get());
        wxTheApp->CallAfter([this, pTop] {
            if (!pTop)
                return;
            m_pendingChecks.erase(pTop.get());
            GiveLostFocus(pTop.get());
        });
    }

    void GiveLostFocus(wxTopLevelWindow* pTop)
    {
        const GtkCalls* pCalls = Calls();
        if (!pCalls || !pTop->IsShown() || !pTop->IsEnabled() || !pTop->GetHandle() ||
            !pCalls->pIsMapped(pTop->GetHandle()) || pTop->IsBeingDeleted() || m_restore.count(pTop))
            return;
        void* pWidget = pCalls->pGetFocus(pTop->GetHandle());
        if (pWidget && pCalls->pIsDrawable(pWidget) && pCalls->pIsSensitive(pWidget))
            return;
        if (wxWindow* pTarget = FindFocusTarget(pTop))
            pTarget->SetFocus();
    }

    // A dialog over a window takes the keyboard; when it goes, the control of the window that had the
    // focus gets it back (the toolkit would else give it to the window's first control).
    void OnDialogShown(wxDialog* pDialog, bool bShown)
    {
        if (bShown) {
            wxWindow* pOwner = pDialog->GetParent() ? wxGetTopLevelParent(pDialog->GetParent()) : nullptr;
            // A dialog right after another one (a calculation after a choice) keeps the control that had
            // the focus before the first.
            const auto pending = m_restore.find(pOwner);
            wxWindow* pFocus = pending != m_restore.end() && pending->second.pWindow
                                   ? pending->second.pWindow.get()
                               : pOwner ? FindToolkitFocus(pOwner)
                                        : nullptr;
            if (pFocus)
                m_beforeDialog[pDialog] = pFocus;
            // The new dialog takes the keyboard: its owner's pending return waits for this one's end.
            if (pending != m_restore.end())
                m_restore.erase(pending);
            return;
        }
        const auto it = m_beforeDialog.find(pDialog);
        if (it == m_beforeDialog.end())
            return;
        wxWeakRef<wxWindow> pFocusRef = it->second;
        m_beforeDialog.erase(it);
        // After the hide has settled: a dialog shown again at once (a modal run after a hidden first show)
        // keeps the keyboard.
        wxWeakRef<wxDialog> pDialogRef = pDialog;
        wxTheApp->CallAfter([this, pFocusRef, pDialogRef] {
            wxWindow* pFocus = pFocusRef.get();
            if (pDialogRef && pDialogRef->IsShown())
                return;
            if (!pFocus || pFocus->IsBeingDeleted() || !TakesFocus(pFocus) ||
                OtherModalShown(pDialogRef.get()))
                return;
            GiveBack(pFocus);
        });
    }

    // Given back once the window is active (a focus request of a window that is not would take the keyboard
    // from the one that is); the window's activation may come later and move the toolkit's focus again: for
    // a moment the control is given it back at each idle time, until the user clicks or another dialog shows.
    void GiveBack(wxWindow* pFocus)
    {
        auto* pOwner = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(pFocus));
        if (!pOwner)
            return;
        if (pOwner->IsActive())
            pFocus->SetFocus();
        m_restore[pOwner] = {pFocus, wxGetLocalTimeMillis() + 500};
    }

    // A pending return of the focus (OnDialogShown); true when it took place.
    bool Restore(wxTopLevelWindow* pTop, wxWindow* pFocus)
    {
        const auto it = m_restore.find(pTop);
        if (it == m_restore.end())
            return false;
        wxWindow* pTarget = it->second.pWindow.get();
        if (!pTarget || wxGetLocalTimeMillis() > it->second.nUntil || !TakesFocus(pTarget)) {
            m_restore.erase(it);
            return false;
        }
        if (pFocus == pTarget || !pTop->IsActive())
            return false;
        pTarget->SetFocus();
        return true;
    }

    void Check(wxTopLevelWindow* pTop)
    {
        const GtkCalls* pCalls = Calls();
        if (!pCalls || !pTop->IsShown() || !pTop->GetHandle() || !pCalls->pIsMapped(pTop->GetHandle()) ||
            pTop->IsBeingDeleted())
            return;
        // Disabled while a modal dialog runs: afterwards the focus goes back where it was.
        if (!pTop->IsEnabled()) {
            m_disabled.insert(pTop);
            return;
        }
        const bool bWasDisabled = m_disabled.erase(pTop) != 0;
        if (Restore(pTop, FindToolkitFocus(pTop)))
            return;
        const auto it = m_lastFocus.find(pTop);
        wxWindow* pAfter = it != m_lastFocus.end() ? it->second.get() : nullptr;
        void* pWidget = pCalls->pGetFocus(pTop->GetHandle());
        if (pWidget && pCalls->pIsDrawable(pWidget) && pCalls->pIsSensitive(pWidget)) {
            wxWindow* pFocus = FindToolkitFocus(pTop);
            if (bWasDisabled && pAfter && pFocus != pAfter && TakesFocus(pAfter))
                pAfter->SetFocus();
            else if (pFocus)
                m_lastFocus[pTop] = pFocus;
            return;
        }
        // The control that had it takes it back when it can (the window was disabled while a modal
        // dialog ran), else the one after it.
        wxWindow* pTarget = pAfter && TakesFocus(pAfter) ? pAfter : FindFocusTarget(pTop, pAfter);
        if (pTarget) {
            pTarget->SetFocus();
            m_lastFocus[pTop] = pTarget;
        }
    }

    std::map<wxWindow*, wxWeakRef<wxWindow>> m_lastFocus;
    std::set<wxWindow*> m_disabled;      // windows seen disabled (a modal dialog over them)
    std::set<wxWindow*> m_pendingChecks; // windows whose focus is checked after a page change
    std::map<wxWindow*, wxWeakRef<wxWindow>> m_beforeDialog; // shown dialog: the focus of its owner before
    struct PendingFocus
    {
        wxWeakRef<wxWindow> pWindow;
        wxLongLong nUntil; // local time, milliseconds
    };
    std::map<wxWindow*, PendingFocus> m_restore; // window: the control to give the focus back to
};

} // namespace

void InstallFocusKeeper()
{
    static CFocusKeeper* s_pKeeper = nullptr;
    if (s_pKeeper || !Calls())
        return;
    s_pKeeper = new CFocusKeeper;
    wxEvtHandler::AddFilter(s_pKeeper);
}
