#include "platform/ui/WindowCloseRequests.h"

#include "platform/ui/ClosedPopupPresses.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <vector>

namespace {

// The windows whose close requests always reach their close handler.
std::vector<wxTopLevelWindow*> s_aWindows;

wxTopLevelWindow* FindWindowOf(GdkWindow* pGdkWindow)
{
    for (wxTopLevelWindow* pWindow : s_aWindows)
        if (gtk_widget_get_window(static_cast<GtkWidget*>(pWindow->GetHandle())) == pGdkWindow)
            return pWindow;
    return nullptr;
}

// From the event loop, not from inside the toolkit's event dispatch.
void CloseLater(wxTopLevelWindow* pWindow)
{
    wxTheApp->CallAfter([pRef = wxWeakRef<wxTopLevelWindow>(pWindow)] {
        if (pRef && !pRef->IsBeingDeleted())
            pRef->Close();
    });
}

// While a modal dialog holds the input, GTK drops a close request for any other window before a handler
// sees it; the program's own event function sees it first. A click that came while a menu closed goes where
// it would have gone without the menu.
void DispatchEvent(GdkEvent* pEvent, gpointer)
{
    if (DeliverPressOfClosedPopup(pEvent))
        return;
    if (pEvent->type == GDK_DELETE)
        if (wxTopLevelWindow* pWindow = FindWindowOf(pEvent->any.window)) {
            CloseLater(pWindow);
            return;
        }
    gtk_main_do_event(pEvent);
}

// True when the running yield lets every kind of event through: its own event function then hands each to
// GTK as ours does.
bool IsYieldingForAll(const wxEventLoopBase& loop)
{
    for (const wxEventCategory category :
         {wxEVT_CATEGORY_UI, wxEVT_CATEGORY_USER_INPUT, wxEVT_CATEGORY_SOCKET, wxEVT_CATEGORY_TIMER,
          wxEVT_CATEGORY_THREAD, wxEVT_CATEGORY_UNKNOWN, wxEVT_CATEGORY_CLIPBOARD})
        if (!loop.IsEventAllowedInsideYield(category))
            return false;
    return true;
}

// wxWidgets puts GTK's own event function back after each yield; ours goes in again before the events of
// the next round of the main loop are handled. Inside a yield that keeps some events waiting its own
// function stays, since it decides which; inside one that handles all (a calculation's, and a pop-up menu
// or dialog opened from it, whose grab would drop the request) ours goes in too. Waiting for idle time
// would drop a close request that comes in between.
void InstallEventFunction()
{
    const wxEventLoopBase* pLoop = wxEventLoopBase::GetActive();
    if (!pLoop || !pLoop->IsYielding() || IsYieldingForAll(*pLoop))
        gdk_event_handler_set(DispatchEvent, nullptr, nullptr);
}

// A source of the main loop that is never ready: its prepare step, run at the start of every round of every
// loop on the main context, puts the event function in.
gboolean PrepareRound(GSource*, gint* pnTimeout)
{
    *pnTimeout = -1;
    InstallEventFunction();
    return FALSE;
}

gboolean IsReady(GSource*)
{
    return FALSE;
}

gboolean DispatchNothing(GSource*, GSourceFunc, gpointer)
{
    return G_SOURCE_CONTINUE;
}

GSourceFuncs s_roundStart = {PrepareRound, IsReady, DispatchNothing, nullptr, nullptr, nullptr};

// While the window is disabled (a calculation's progress window), wxWidgets' own handler drops the request.
gboolean OnDeleteEvent(GtkWidget*, GdkEvent*, gpointer pData)
{
    CloseLater(static_cast<wxTopLevelWindow*>(pData));
    return TRUE;
}

} // namespace

void AcceptCloseRequestsAlways(wxTopLevelWindow* pWindow)
{
    auto* pWidget = static_cast<GtkWidget*>(pWindow->GetHandle());
    if (!pWidget || !GTK_IS_WINDOW(pWidget))
        return;
    // wxWidgets' handler of the window is connected with the window as its data.
    const guint nSignal = g_signal_lookup("delete-event", GTK_TYPE_WIDGET);
    g_signal_handlers_block_matched(pWidget, GSignalMatchType(G_SIGNAL_MATCH_ID | G_SIGNAL_MATCH_DATA),
                                    nSignal, 0, nullptr, nullptr, pWindow);
    g_signal_connect(pWidget, "delete-event", G_CALLBACK(OnDeleteEvent), pWindow);
    s_aWindows.push_back(pWindow);
    pWindow->Bind(wxEVT_DESTROY, [pWindow](wxWindowDestroyEvent& event) {
        event.Skip();
        if (event.GetEventObject() == pWindow)
            s_aWindows.erase(std::remove(s_aWindows.begin(), s_aWindows.end(), pWindow), s_aWindows.end());
    });
    static bool s_bWatching = false;
    if (!s_bWatching) {
        s_bWatching = true;
        GSource* pSource = g_source_new(&s_roundStart, sizeof(GSource));
        g_source_set_priority(pSource, G_PRIORITY_HIGH);
        g_source_attach(pSource, nullptr);
        g_source_unref(pSource);
        WatchPressesOfDestroyedPopups();
    }
    InstallEventFunction();
}

int CloseToolkitDialogs(const std::vector<const wxWindow*>& aExcept)
{
    // Marks a dialog answered, so that one still standing while its loop returns is not answered again.
    static const char* const s_pszAnswered = "brantel-answered";
    // Held while answering: a dialog's answer may destroy others.
    std::vector<GtkWidget*> aDialogs;
    GList* pToplevels = gtk_window_list_toplevels();
    for (GList* pItem = pToplevels; pItem; pItem = pItem->next) {
        auto* pWidget = static_cast<GtkWidget*>(pItem->data);
        if (!GTK_IS_DIALOG(pWidget) || !gtk_widget_get_visible(pWidget) ||
            g_object_get_data(G_OBJECT(pWidget), s_pszAnswered))
            continue;
        if (std::any_of(aExcept.begin(), aExcept.end(),
                        [&](const wxWindow* pWindow) { return pWindow->GetHandle() == pWidget; }))
            continue;
        aDialogs.push_back(static_cast<GtkWidget*>(g_object_ref(pWidget)));
    }
    g_list_free(pToplevels);
    for (GtkWidget* pWidget : aDialogs) {
        g_object_set_data(G_OBJECT(pWidget), s_pszAnswered, GINT_TO_POINTER(1));
        gtk_dialog_response(GTK_DIALOG(pWidget), GTK_RESPONSE_DELETE_EVENT);
        g_object_unref(pWidget);
    }
    return static_cast<int>(aDialogs.size());
}
