/*
 * Takes tooltips away when their window is deactivated, minimised, hidden or covered, and answers
 * whether a window is under a modal dialog, under the pointer or on the screen. Tips register
 * themselves with one shared guard, which starts listening at the first registration. As an event
 * filter it sees events before their handlers do, and as a modal hook it hears dialogs start and
 * end. While a dialog runs, the toolkit's own tooltips in the other windows are switched off, to
 * be restored when it ends.
 */
#include "controls/TipGuard.h"

#include "controls/PPToolTip.h"
#include "platform/ui/ToolkitCalls.h"

#include <wx/bookctrl.h>
#include <wx/dialog.h>
#include <wx/event.h>
#include <wx/eventfilter.h>
#include <wx/modalhook.h>
#include <wx/popupwin.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

class CTipGuard : public wxEventFilter, public wxModalDialogHook
{
  public:
    // Not owned: a tip has to be unregistered before it is destroyed, since the guard calls
    // through these pointers.
    std::vector<CPPToolTip*> m_aTips;
    // The modal dialogs entered, innermost last. A dialog another hook refused never runs and is never
    // left: only the ones that are modal now count.
    std::vector<wxWeakRef<wxDialog>> m_aModal;
    // The controls whose toolkit tooltips are off while the modal dialog runs over them.
    struct Silenced
    {
        // Weak, since the dialog or a control may be destroyed before Exit gets to it.
        wxWeakRef<wxDialog> pDialog;
        std::vector<wxWeakRef<wxWindow>> aControls;
    };
    std::vector<Silenced> m_aSilenced;
    bool m_bStarted = false;

    ~CTipGuard() override
    {
        // The filter list keeps a plain pointer to the guard, so it must be taken out before it
        // goes, and only if it was added.
        if (m_bStarted)
            wxEvtHandler::RemoveFilter(this);
    }

    // Once the first tip is made, for the rest of the run.
    void Start()
    {
        // RegisterTip calls this for each tip, but the filter may be added only once.
        if (m_bStarted)
            return;
        m_bStarted = true;
        wxEvtHandler::AddFilter(this);
        Register();
    }

    // Withdraws the tips that fnGoes picks. pCoveredBy is handed on to each of them as the window
    // now in front, null where the caller names none.
    void WithdrawWhere(const std::function<bool(const CPPToolTip&)>& fnGoes,
                       wxWindow* pCoveredBy = nullptr) const
    {
        // A copy: a tip's owner may react to its tip going.
        const std::vector<CPPToolTip*> aTips = m_aTips;
        // The live list is searched before the pointer is used: withdrawing one tip may have
        // unregistered and destroyed a later one of the copy.
        for (CPPToolTip* pTip : aTips)
            if (std::find(m_aTips.begin(), m_aTips.end(), pTip) != m_aTips.end() && fnGoes(*pTip))
                pTip->Withdraw(pCoveredBy);
    }

    // Only watches: returning Event_Skip lets each event go on to its normal handlers.
    int FilterEvent(wxEvent& event) override
    {
        const wxEventType type = event.GetEventType();
        // Null when the sender is not a window. A menu opening is handled without it, as its
        // sender may be the menu.
        auto* pWindow = dynamic_cast<wxWindow*>(event.GetEventObject());
        if (type == wxEVT_ACTIVATE && pWindow) {
            // Deactivated: its tips go. Activated: its tips may show again, those of every other window go
            // and wait until their own window is active again.
            if (!static_cast<wxActivateEvent&>(event).GetActive()) {
                // Moving from one window to another of the program brings two events, one for the
                // window left and one for the window entered, each handled by its own branch.
                WithdrawWhere([&](const CPPToolTip& tip) { return tip.GetOwnerTopWindow() == pWindow; });
            } else if (pWindow->IsTopLevel() && !dynamic_cast<wxPopupWindow*>(pWindow)) {
                for (CPPToolTip* pTip : m_aTips)
                    if (pTip->GetOwnerTopWindow() == pWindow)
                        pTip->Resume();
                WithdrawWhere([&](const CPPToolTip& tip) { return tip.GetOwnerTopWindow() != pWindow; },
                              pWindow);
            }
        } else if (type == wxEVT_ICONIZE && pWindow) {
            // Restoring the window does nothing here; its tips resume when it is activated.
            if (static_cast<wxIconizeEvent&>(event).IsIconized())
                WithdrawWhere([&](const CPPToolTip& tip) { return tip.GetOwnerTopWindow() == pWindow; });
        } else if (type == wxEVT_SHOW && pWindow) {
            if (!static_cast<wxShowEvent&>(event).IsShown()) {
                // A page, a panel or a window hidden takes the tips of its tools along.
                WithdrawWhere([&](const CPPToolTip& tip) { return tip.HasToolInside(pWindow); });
            } else if (pWindow->IsTopLevel() && !dynamic_cast<wxPopupWindow*>(pWindow)) {
                // A window opening covers the others (a tip window opening does not).
                WithdrawWhere([&](const CPPToolTip& tip) { return tip.GetOwnerTopWindow() != pWindow; },
                              pWindow);
            }
        } else if ((type == wxEVT_NOTEBOOK_PAGE_CHANGING || type == wxEVT_NOTEBOOK_PAGE_CHANGED) && pWindow) {
            // The changing event comes before the handlers can veto it, so the tips go even if the
            // page then stays.
            WithdrawWhere([&](const CPPToolTip& tip) { return tip.HasToolInside(pWindow); });
        } else if (type == wxEVT_MENU_OPEN) {
            // An open menu belongs over everything, so no tip is spared, whichever window owns it.
            WithdrawWhere([](const CPPToolTip&) { return true; });
        }
        return Event_Skip;
    }

    // Returning wxID_NONE lets the dialog run; another value would be taken as its result without
    // showing it.
    int Enter(wxDialog* pDialog) override
    {
        // The toolkit's file dialog enters twice (its own run, then the dialog's) and leaves twice.
        const bool bAgain = std::any_of(m_aModal.begin(), m_aModal.end(),
                                        [&](const wxWeakRef<wxDialog>& p) { return p.get() == pDialog; });
        // Added after bAgain is worked out, or the dialog would find itself. A file dialog
        // entering twice has two entries here but one in m_aSilenced.
        m_aModal.emplace_back(pDialog);
        WithdrawWhere([&](const CPPToolTip& tip) { return tip.GetOwnerTopWindow() != pDialog; });
        if (bAgain)
            return wxID_NONE;
        // The toolkit shows the plain tips of controls that take no input too: none under the dialog.
        Silenced silenced{pDialog, {}};
        // The dialog itself is left out, so its own controls keep their toolkit tooltips.
        for (wxWindow* pWindow : wxTopLevelWindows)
            if (pWindow != pDialog && pWindow->IsShown())
                SilenceToolkitTips(pWindow, silenced.aControls);
        m_aSilenced.push_back(std::move(silenced));
        return wxID_NONE;
    }

    // Switches the toolkit's tooltip for a control without touching its wxToolTip, which therefore
    // still tells Exit that there is one to switch back on. Does nothing where the toolkit call is
    // not found.
    static void SetToolkitTip(wxWindow* pWindow, bool bOn)
    {
        using SetHasTooltip = void (*)(void* pWidget, int bHas);
        static const auto s_pSet = FindToolkitCall<SetHasTooltip>("gtk_widget_set_has_tooltip");
        if (!s_pSet)
            return;
        if (pWindow->GetHandle())
            s_pSet(pWindow->GetHandle(), bOn);
        // A control may consist of two widgets, an outer one and the one that takes its events:
        // both are switched, a shared one only once.
        if (pWindow->GetConnectWidget() && pWindow->GetConnectWidget() != pWindow->GetHandle())
            s_pSet(pWindow->GetConnectWidget(), bOn);
    }

    static void SilenceToolkitTips(wxWindow* pWindow, std::vector<wxWeakRef<wxWindow>>& aControls)
    {
        if (pWindow->GetToolTip()) {
            SetToolkitTip(pWindow, false);
            aControls.emplace_back(pWindow);
        }
        // Top-level children are skipped: Enter goes through those itself, and the dialog, often a
        // child of the window below it, would otherwise lose its own tooltips.
        for (wxWindow* pChild : pWindow->GetChildren())
            if (!pChild->IsTopLevel())
                SilenceToolkitTips(pChild, aControls);
    }

    void Exit(wxDialog* pDialog) override
    {
        // Searched from the back, so the innermost entry of this dialog goes first.
        const auto it = std::find_if(m_aModal.rbegin(), m_aModal.rend(),
                                     [&](const wxWeakRef<wxDialog>& p) { return p.get() == pDialog; });
        // base() of a reverse iterator points one element further on, hence the step. In [A, B]
        // with B found, it.base() is the end and std::next(it).base() is B.
        if (it != m_aModal.rend())
            m_aModal.erase(std::next(it).base());
        // The dialog has entered more often than it has left: the tooltips stay off until its last
        // exit.
        if (std::any_of(m_aModal.begin(), m_aModal.end(),
                        [&](const wxWeakRef<wxDialog>& p) { return p.get() == pDialog; }))
            return;
        const auto itSilenced =
            std::find_if(m_aSilenced.rbegin(), m_aSilenced.rend(),
                         [&](const Silenced& silenced) { return silenced.pDialog == pDialog; });
        if (itSilenced == m_aSilenced.rend())
            return;
        // A control destroyed meanwhile, or one whose tooltip was removed, is passed over.
        for (const wxWeakRef<wxWindow>& pControl : itSilenced->aControls)
            if (pControl && pControl->GetToolTip())
                SetToolkitTip(pControl.get(), true);
        m_aSilenced.erase(std::next(itSilenced).base());
    }
};

// Made at the first call, so it is ready however early a caller needs it.
CTipGuard& Guard()
{
    static CTipGuard s_guard;
    return s_guard;
}

} // namespace

void RegisterTip(CPPToolTip* pTip)
{
    CTipGuard& guard = Guard();
    guard.Start();
    guard.m_aTips.push_back(pTip);
}

void UnregisterTip(CPPToolTip* pTip)
{
    CTipGuard& guard = Guard();
    const auto it = std::find(guard.m_aTips.begin(), guard.m_aTips.end(), pTip);
    // A tip that is not in the list is ignored.
    if (it == guard.m_aTips.end())
        return;
    guard.m_aTips.erase(it);
}

// Compares the window with the innermost dialog still modal. With A and then B entered but B never
// run, A counts: the result is false for A itself and true for any other window. Without a modal
// dialog it is false.
bool IsUnderModalDialog(const wxWindow* pTopWindow)
{
    const CTipGuard& guard = Guard();
    for (auto it = guard.m_aModal.rbegin(); it != guard.m_aModal.rend(); ++it)
        if (it->get() && it->get()->IsModal())
            return it->get() != pTopWindow;
    return false;
}

// Answers true whenever it cannot tell: for a null window, a missing toolkit call or no pointer
// device.
bool IsTopWindowUnderPointer(const wxWindow* pWindow)
{
    using GetDisplay = void* (*)();
    using GetSeat = void* (*)(void* pDisplay);
    using GetPointer = void* (*)(void* pSeat);
    using WindowAt = void* (*)(void* pDevice, int* pX, int* pY);
    using GetToplevel = void* (*)(void* pGdkWindow);
    using WidgetWindow = void* (*)(void* pWidget);
    static const auto s_pGetDisplay = FindToolkitCall<GetDisplay>("gdk_display_get_default");
    static const auto s_pGetSeat = FindToolkitCall<GetSeat>("gdk_display_get_default_seat");
    static const auto s_pGetPointer = FindToolkitCall<GetPointer>("gdk_seat_get_pointer");
    static const auto s_pWindowAt = FindToolkitCall<WindowAt>("gdk_device_get_window_at_position");
    static const auto s_pGetToplevel = FindToolkitCall<GetToplevel>("gdk_window_get_toplevel");
    static const auto s_pWidgetWindow = FindToolkitCall<WidgetWindow>("gtk_widget_get_window");
    const wxWindow* pTop = pWindow ? wxGetTopLevelParent(const_cast<wxWindow*>(pWindow)) : nullptr;
    if (!pTop || !s_pGetDisplay || !s_pGetSeat || !s_pGetPointer || !s_pWindowAt || !s_pGetToplevel ||
        !s_pWidgetWindow)
        return true;
    void* pDisplay = s_pGetDisplay();
    void* pSeat = pDisplay ? s_pGetSeat(pDisplay) : nullptr;
    void* pDevice = pSeat ? s_pGetPointer(pSeat) : nullptr;
    if (!pDevice)
        return true;
    int x = 0, y = 0;
    void* pUnder = s_pWindowAt(pDevice, &x, &y);
    if (!pUnder)
        return false; // another program's window, or a window manager's frame
    // The pointer may be over a window nested inside another, so the outermost ones are compared.
    void* pUnderTop = s_pGetToplevel(pUnder);
    const auto isWindowOf = [&](const wxWindow* p) {
        return p && p->GetHandle() && s_pWidgetWindow(p->GetHandle()) == pUnderTop;
    };
    if (isWindowOf(pTop))
        return true;
    // A shown tip under the pointer counts as well, whichever window it belongs to.
    for (const CPPToolTip* pTip : Guard().m_aTips)
        if (pTip->IsTipShown() && isWindowOf(pTip->GetTipWindow()))
            return true;
    return false;
}

bool IsWindowOnScreen(const wxWindow* pWindow)
{
    using IsMapped = int (*)(void* pWidget);
    static const auto s_pIsMapped = FindToolkitCall<IsMapped>("gtk_widget_get_mapped");
    if (!pWindow || !pWindow->IsShownOnScreen())
        return false;
    // wxWidgets' own answer was yes; the toolkit can still say that the widget is not mapped.
    // Without the call or a handle, the first answer stands.
    return !s_pIsMapped || !pWindow->GetHandle() || s_pIsMapped(pWindow->GetHandle());
}
