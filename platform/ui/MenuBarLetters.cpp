#include "platform/ui/MenuBarLetters.h"

#include "platform/ui/WindowEventHooks.h"

#include <wx/frame.h>
#include <wx/menu.h>

#include <gtk/gtk.h>

namespace {

constexpr const char* kFrame = "brantel-menu-letters-frame";

// The menu of the bar whose title underlines the letter, -1 for none.
int FindMenuOfLetter(const wxMenuBar& bar, wxUniChar chLetter)
{
    for (size_t i = 0; i < bar.GetMenuCount(); ++i) {
        const wxString strLabel = bar.GetMenuLabel(i);
        const size_t nMark = strLabel.find('&');
        if (nMark != wxString::npos && nMark + 1 < strLabel.length() &&
            wxString(strLabel[nMark + 1]).Lower() == wxString(chLetter).Lower())
            return static_cast<int>(i);
    }
    return -1;
}

bool OpenMenuOfKey(GtkWidget* pWidget, const GdkEventKey& key)
{
    constexpr guint kOthers =
        GDK_CONTROL_MASK | GDK_SHIFT_MASK | GDK_SUPER_MASK | GDK_HYPER_MASK | GDK_META_MASK;
    if (!(key.state & GDK_MOD1_MASK) || (key.state & kOthers))
        return false;
    const gunichar chKey = gdk_keyval_to_unicode(gdk_keyval_to_lower(key.keyval));
    auto* pFrame = static_cast<wxFrame*>(g_object_get_data(G_OBJECT(pWidget), kFrame));
    const wxMenuBar* pBar = pFrame ? pFrame->GetMenuBar() : nullptr;
    if (!pBar || chKey == 0 || !g_unichar_isalnum(chKey))
        return false;
    const int nMenu = FindMenuOfLetter(*pBar, wxUniChar(chKey));
    if (nMenu < 0 || !pBar->IsEnabledTop(size_t(nMenu)))
        return false;
    GtkWidget* pItem = pBar->GetMenu(size_t(nMenu))->m_owner;
    if (!pItem || !gtk_widget_is_sensitive(pItem) || !gtk_widget_get_mapped(pItem))
        return false;
    // As the toolkit's own mnemonic does: the bar active, the menu dropped down with its first item chosen.
    gtk_widget_mnemonic_activate(pItem, FALSE);
    return true;
}

bool OpenMenuOfEvent(GtkWidget* pWidget, GdkEvent* pEvent)
{
    return pEvent->type == GDK_KEY_PRESS && OpenMenuOfKey(pWidget, pEvent->key);
}

} // namespace

void OpenMenusByTheirLetters(wxFrame* pFrame)
{
    auto* pWidget = pFrame ? static_cast<GtkWidget*>(pFrame->GetHandle()) : nullptr;
    if (!pWidget || !GTK_IS_WINDOW(pWidget) || GetWindowHook(pWidget, EWindowHook::MenuLetters))
        return;
    g_object_set_data(G_OBJECT(pWidget), kFrame, pFrame);
    SetWindowHook(pWidget, EWindowHook::MenuLetters, OpenMenuOfEvent);
}
