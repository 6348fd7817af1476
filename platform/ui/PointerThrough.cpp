#include "platform/ui/PointerThrough.h"

#include <wx/window.h>

#include <gtk/gtk.h>

void LetPointerThrough(wxWindow* pWindow)
{
    auto* pWidget = pWindow ? static_cast<GtkWidget*>(pWindow->GetHandle()) : nullptr;
    if (!pWidget || !GTK_IS_WINDOW(pWidget))
        return;
    // An empty input shape: the X server passes the window over when it looks for the window under the
    // pointer. The toolkit keeps the shape and sets it again whenever the window is realized.
    cairo_region_t* pNowhere = cairo_region_create();
    gtk_widget_input_shape_combine_region(pWidget, pNowhere);
    cairo_region_destroy(pNowhere);
}
