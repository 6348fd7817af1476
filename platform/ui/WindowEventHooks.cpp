#include "platform/ui/WindowEventHooks.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <array>

namespace {

// GTK 3 asks the function kept under this name on a widget about each event bound for it or a widget inside
// it, before anything else (its capture phase). The name is the toolkit's own, not a public call: GTK 3's
// public event controllers run in that phase too, but none of them can hold back every kind of event (a
// motion controller never stops a move, a gesture only the presses it claims), and the toolkit asks all of
// them before this function and each regardless of the others, so an order of the program's own could not be
// kept with them. One function per window, set here only, asks the program's hooks in their order.
using CapturedEventHandler = gboolean (*)(GtkWidget* pWidget, GdkEvent* pEvent);
constexpr const char* kCapturedHandler = "captured-event-handler";
constexpr const char* kHooks = "brantel-window-hooks";

struct WindowHooks
{
    std::array<WindowHookFunction, size_t(EWindowHook::Count)> afnHooks{};
    CapturedEventHandler fnBefore = nullptr; // the window's own, asked last
};

WindowHooks* HooksOf(GtkWidget* pWindow)
{
    return static_cast<WindowHooks*>(g_object_get_data(G_OBJECT(pWindow), kHooks));
}

gboolean OnCapturedEvent(GtkWidget* pWidget, GdkEvent* pEvent)
{
    const WindowHooks* pHooks = HooksOf(pWidget);
    if (!pHooks)
        return FALSE;
    // Copies: a hook may change the window's hooks.
    const auto afnHooks = pHooks->afnHooks;
    const CapturedEventHandler fnBefore = pHooks->fnBefore;
    for (const WindowHookFunction fn : afnHooks)
        if (fn && fn(pWidget, pEvent))
            return TRUE;
    return fnBefore ? fnBefore(pWidget, pEvent) : FALSE;
}

} // namespace

void SetWindowHook(GtkWidget* pWindow, EWindowHook hook, WindowHookFunction fn)
{
    if (!pWindow || hook >= EWindowHook::Count)
        return;
    WindowHooks* pHooks = HooksOf(pWindow);
    if (!pHooks) {
        if (!fn)
            return;
        pHooks = new WindowHooks;
        pHooks->fnBefore =
            reinterpret_cast<CapturedEventHandler>(g_object_get_data(G_OBJECT(pWindow), kCapturedHandler));
        g_object_set_data_full(G_OBJECT(pWindow), kHooks, pHooks,
                               [](gpointer p) { delete static_cast<WindowHooks*>(p); });
        g_object_set_data(G_OBJECT(pWindow), kCapturedHandler, reinterpret_cast<gpointer>(OnCapturedEvent));
    }
    pHooks->afnHooks[size_t(hook)] = fn;
    if (std::none_of(pHooks->afnHooks.begin(), pHooks->afnHooks.end(),
                     [](WindowHookFunction f) { return f; })) {
        g_object_set_data(G_OBJECT(pWindow), kCapturedHandler, reinterpret_cast<gpointer>(pHooks->fnBefore));
        g_object_set_data(G_OBJECT(pWindow), kHooks, nullptr); // frees them
    }
}

WindowHookFunction GetWindowHook(GtkWidget* pWindow, EWindowHook hook)
{
    const WindowHooks* pHooks = pWindow && hook < EWindowHook::Count ? HooksOf(pWindow) : nullptr;
    return pHooks ? pHooks->afnHooks[size_t(hook)] : nullptr;
}
