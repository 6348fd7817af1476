#include "platform/ui/PopupMenus.h"

#include "platform/ui/UrgentCalls.h"

#include <wx/menu.h>
#include <wx/window.h>

#include <gtk/gtk.h>

void CancelPopupMenu(wxMenu* pMenu)
{
    if (pMenu && pMenu->m_menu && gtk_widget_get_visible(pMenu->m_menu))
        gtk_menu_shell_cancel(GTK_MENU_SHELL(pMenu->m_menu));
}

void MarkAsPopupMenu(wxWindow* pWindow)
{
    auto* pWidget = pWindow ? static_cast<GtkWidget*>(pWindow->GetHandle()) : nullptr;
    if (pWidget && GTK_IS_WINDOW(pWidget))
        gtk_window_set_type_hint(GTK_WINDOW(pWidget), GDK_WINDOW_TYPE_HINT_POPUP_MENU);
}

int GetEventDispatchDepth()
{
    return g_main_depth();
}

void CallAtNextIdleRound(std::function<void()> fn)
{
    CallFromToolkitLoop(G_PRIORITY_DEFAULT_IDLE, std::move(fn));
}
