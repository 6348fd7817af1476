#include "platform/ui/ScrollBars.h"

#include <wx/window.h>

#include <gtk/gtk.h>

namespace {

// A window made with scroll bars is a GtkScrolledWindow around its own area.
GtkScrolledWindow* ScrolledWidget(const wxWindow* pWindow)
{
    auto* pWidget = pWindow ? static_cast<GtkWidget*>(pWindow->GetHandle()) : nullptr;
    return pWidget && GTK_IS_SCROLLED_WINDOW(pWidget) ? GTK_SCROLLED_WINDOW(pWidget) : nullptr;
}

} // namespace

void ShowScrollBarsBesidePage(wxWindow* pWindow)
{
    if (GtkScrolledWindow* pScrolled = ScrolledWidget(pWindow))
        gtk_scrolled_window_set_overlay_scrolling(pScrolled, FALSE);
}

bool AreScrollBarsBesidePage(const wxWindow* pWindow)
{
    GtkScrolledWindow* pScrolled = ScrolledWidget(pWindow);
    return pScrolled && !gtk_scrolled_window_get_overlay_scrolling(pScrolled);
}

bool HoldsMoreThanItShows(const wxWindow* pWindow)
{
    GtkScrolledWindow* pScrolled = ScrolledWidget(pWindow);
    if (!pScrolled)
        return false;
    for (GtkAdjustment* pAdjustment :
         {gtk_scrolled_window_get_hadjustment(pScrolled), gtk_scrolled_window_get_vadjustment(pScrolled)})
        if (pAdjustment && gtk_adjustment_get_upper(pAdjustment) - gtk_adjustment_get_lower(pAdjustment) >
                               gtk_adjustment_get_page_size(pAdjustment) + 0.5)
            return true;
    return false;
}

bool NeverShowsScrollBars(const wxWindow* pWindow)
{
    GtkScrolledWindow* pScrolled = ScrolledWidget(pWindow);
    if (!pScrolled)
        return false;
    GtkPolicyType nHorizontal = GTK_POLICY_AUTOMATIC, nVertical = GTK_POLICY_AUTOMATIC;
    gtk_scrolled_window_get_policy(pScrolled, &nHorizontal, &nVertical);
    return nHorizontal == GTK_POLICY_NEVER && nVertical == GTK_POLICY_NEVER;
}
