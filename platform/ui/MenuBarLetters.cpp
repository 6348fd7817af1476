#include "platform/ui/MenuBarLetters.h"

#include <wx/frame.h>
#include <wx/menu.h>

#include <gtk/gtk.h>

namespace {

// GTK 3 asks the function kept under this name on a top-level widget about each event bound for it or a
// widget inside it before anything else (see WindowInputBlock.cpp, which chains to the one found there).
using CapturedEventHandler = gboolean (*)(GtkWidget* pWidget, GdkEvent* pEvent);
constexpr const char* kCapturedHandler = "captured-event-handler";
constexpr const char* kPreviousHandler = "brantel-menu-letters-previous";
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

gboolean OnCapturedEvent(GtkWidget* pWidget, GdkEvent* pEvent)
{
    if (pEvent->type == GDK_KEY_PRESS && OpenMenuOfKey(pWidget, pEvent->key))
        return TRUE;
    const auto pPrevious =
        reinterpret_cast<CapturedEventHandler>(g_object_get_data(G_OBJECT(pWidget), kPreviousHandler));
    return pPrevious ? pPrevious(pWidget, pEvent) : FALSE;
}

} // namespace

void OpenMenusByTheirLetters(wxFrame* pFrame)
{
    auto* pWidget = pFrame ? static_cast<GtkWidget*>(pFrame->GetHandle()) : nullptr;
    if (!pWidget || !GTK_IS_WINDOW(pWidget) || g_object_get_data(G_OBJECT(pWidget), kFrame))
        return;
    g_object_set_data(G_OBJECT(pWidget), kFrame, pFrame);
    g_object_set_data(G_OBJECT(pWidget), kPreviousHandler,
                      g_object_get_data(G_OBJECT(pWidget), kCapturedHandler));
    g_object_set_data(G_OBJECT(pWidget), kCapturedHandler, reinterpret_cast<gpointer>(OnCapturedEvent));
}
