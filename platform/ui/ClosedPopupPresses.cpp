#include "platform/ui/ClosedPopupPresses.h"

#include <gtk/gtk.h>

namespace {

// True for a window inside a pop-up (a menu, a tip) that is no longer shown.
bool IsInClosedPopup(GdkWindow* pWindow)
{
    return pWindow && !gdk_window_is_viewable(pWindow) &&
           gdk_window_get_window_type(gdk_window_get_toplevel(pWindow)) == GDK_WINDOW_TEMP;
}

} // namespace

bool DeliverPressOfClosedPopup(GdkEvent* pEvent)
{
    if (!pEvent || (pEvent->type != GDK_BUTTON_PRESS && pEvent->type != GDK_BUTTON_RELEASE) ||
        !IsInClosedPopup(pEvent->button.window))
        return false;
    GdkDevice* pDevice = gdk_event_get_device(pEvent);
    GdkWindow* pUnder = pDevice ? gdk_device_get_window_at_position(pDevice, nullptr, nullptr) : nullptr;
    if (!pUnder || !gdk_window_is_viewable(pUnder))
        return false;
    int nX = 0, nY = 0;
    gdk_window_get_origin(pUnder, &nX, &nY);
    const double dX = pEvent->button.x_root - nX;
    const double dY = pEvent->button.y_root - nY;
    // The pointer has moved on since: where the press came is not known to be this window.
    if (dX < 0 || dY < 0 || dX >= gdk_window_get_width(pUnder) || dY >= gdk_window_get_height(pUnder))
        return false;
    GdkEvent* pMoved = gdk_event_copy(pEvent);
    g_object_unref(pMoved->button.window);
    pMoved->button.window = GDK_WINDOW(g_object_ref(pUnder));
    pMoved->button.x = dX;
    pMoved->button.y = dY;
    gtk_main_do_event(pMoved);
    gdk_event_free(pMoved);
    return true;
}
