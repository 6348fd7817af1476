#include "platform/ui/ClosedPopupPresses.h"

#include "platform/ui/ToolkitCalls.h"

#include <gtk/gtk.h>

// Xlib's macros (None, Status ...): this source stays out of the batches of the unity build.
#include <X11/extensions/XInput2.h>
#include <gdk/gdkx.h>

namespace {

// True for a window inside a pop-up (a menu, a tip) that is no longer shown.
bool IsInClosedPopup(GdkWindow* pWindow)
{
    return pWindow && !gdk_window_is_viewable(pWindow) &&
           gdk_window_get_window_type(gdk_window_get_toplevel(pWindow)) == GDK_WINDOW_TEMP;
}

// A copy of the press or release given to the program's window now under the pointer; null when none is there
// or the pointer has left the point of the press since (where the press came is then not known to be there).
GdkEvent* MoveToWindowUnderPointer(const GdkEvent& event)
{
    GdkDevice* pDevice = gdk_event_get_device(&event);
    GdkWindow* pUnder = pDevice ? gdk_device_get_window_at_position(pDevice, nullptr, nullptr) : nullptr;
    if (!pUnder || !gdk_window_is_viewable(pUnder))
        return nullptr;
    int nX = 0, nY = 0;
    gdk_window_get_origin(pUnder, &nX, &nY);
    const double dX = event.button.x_root - nX;
    const double dY = event.button.y_root - nY;
    if (dX < 0 || dY < 0 || dX >= gdk_window_get_width(pUnder) || dY >= gdk_window_get_height(pUnder))
        return nullptr;
    GdkEvent* pMoved = gdk_event_copy(&event);
    if (pMoved->button.window)
        g_object_unref(pMoved->button.window);
    pMoved->button.window = GDK_WINDOW(g_object_ref(pUnder));
    pMoved->button.x = dX;
    pMoved->button.y = dY;
    return pMoved;
}

// The toolkit destroys a pop-up menu's window as it hides it. A press the X server gave that window before
// reaches the program after, and the toolkit, finding the window destroyed, drops it before any event
// function sees it: this X event filter reads such a press first.

// The X input extension's code in generic events; -1 while the server has none.
int s_nInputExtension = -1;

// True for the X window of a pop-up the toolkit has destroyed and whose destruction the server has not yet
// confirmed (the toolkit forgets the window then; a press on it comes before).
bool IsDestroyedPopup(Window nWindow)
{
    GdkWindow* pWindow = gdk_x11_window_lookup_for_display(gdk_display_get_default(), nWindow);
    return pWindow && gdk_window_is_destroyed(pWindow) &&
           gdk_window_get_window_type(pWindow) == GDK_WINDOW_TEMP;
}

// The device of the seat with the X input extension's number; fallback when there is none.
GdkDevice* FindDevice(GdkSeat* pSeat, int nId, GdkDevice* pFallback)
{
    GList* pDevices = gdk_seat_get_slaves(pSeat, GDK_SEAT_CAPABILITY_POINTER);
    GdkDevice* pFound = pFallback;
    for (GList* pItem = pDevices; pItem; pItem = pItem->next)
        if (gdk_x11_device_get_id(GDK_DEVICE(pItem->data)) == nId)
            pFound = GDK_DEVICE(pItem->data);
    g_list_free(pDevices);
    return pFound;
}

// The toolkit's press or release for the X input extension's one, its window not yet set.
GdkEvent* ToToolkitEvent(const XIDeviceEvent& press)
{
    GdkSeat* pSeat = gdk_display_get_default_seat(gdk_display_get_default());
    GdkDevice* pPointer = pSeat ? gdk_seat_get_pointer(pSeat) : nullptr;
    if (!pPointer)
        return nullptr;
    GdkEvent* pEvent = gdk_event_new(press.evtype == XI_ButtonPress ? GDK_BUTTON_PRESS : GDK_BUTTON_RELEASE);
    pEvent->button.time = static_cast<guint32>(press.time);
    pEvent->button.x_root = press.root_x;
    pEvent->button.y_root = press.root_y;
    pEvent->button.button = static_cast<guint>(press.detail);
    // The keyboard's modifiers share the toolkit's bits; the buttons held follow them.
    unsigned nState = static_cast<unsigned>(press.mods.effective) & 0xffu;
    for (int nButton = 1; nButton <= 5; ++nButton)
        if (press.buttons.mask_len > 0 && XIMaskIsSet(press.buttons.mask, nButton))
            nState |= GDK_BUTTON1_MASK << (nButton - 1);
    pEvent->button.state = nState;
    gdk_event_set_device(pEvent, pPointer);
    gdk_event_set_source_device(pEvent, FindDevice(pSeat, press.sourceid, pPointer));
    return pEvent;
}

GdkFilterReturn FilterPressOnDestroyedPopup(GdkXEvent* pXEvent, GdkEvent*, gpointer)
{
    const auto* pX = static_cast<const XEvent*>(pXEvent);
    if (pX->type != GenericEvent || pX->xcookie.extension != s_nInputExtension || !pX->xcookie.data ||
        (pX->xcookie.evtype != XI_ButtonPress && pX->xcookie.evtype != XI_ButtonRelease))
        return GDK_FILTER_CONTINUE;
    const auto& press = *static_cast<const XIDeviceEvent*>(pX->xcookie.data);
    if (!IsDestroyedPopup(press.event))
        return GDK_FILTER_CONTINUE;
    GdkEvent* pEvent = ToToolkitEvent(press);
    GdkEvent* pMoved = pEvent ? MoveToWindowUnderPointer(*pEvent) : nullptr;
    if (pEvent)
        gdk_event_free(pEvent);
    if (!pMoved)
        return GDK_FILTER_CONTINUE;
    // Queued in its place: the events read after it are handled after it.
    gdk_display_put_event(gdk_display_get_default(), pMoved);
    gdk_event_free(pMoved);
    return GDK_FILTER_REMOVE;
}

} // namespace

bool DeliverPressOfClosedPopup(GdkEvent* pEvent)
{
    if (!pEvent || (pEvent->type != GDK_BUTTON_PRESS && pEvent->type != GDK_BUTTON_RELEASE) ||
        !IsInClosedPopup(pEvent->button.window))
        return false;
    GdkEvent* pMoved = MoveToWindowUnderPointer(*pEvent);
    if (!pMoved)
        return false;
    gtk_main_do_event(pMoved);
    gdk_event_free(pMoved);
    return true;
}

void WatchPressesOfDestroyedPopups()
{
    static bool s_bWatching = false;
    GdkDisplay* pDisplay = gdk_display_get_default();
    if (s_bWatching || !pDisplay || !GDK_IS_X11_DISPLAY(pDisplay))
        return;
    s_bWatching = true;
    using QueryExtension = int (*)(Display*, const char*, int*, int*, int*);
    const auto pQuery = FindToolkitCall<QueryExtension>("XQueryExtension");
    int nEvent = 0, nError = 0;
    if (!pQuery || !pQuery(gdk_x11_display_get_xdisplay(pDisplay), "XInputExtension", &s_nInputExtension,
                           &nEvent, &nError))
        s_nInputExtension = -1;
    gdk_window_add_filter(nullptr, FilterPressOnDestroyedPopup, nullptr);
}
