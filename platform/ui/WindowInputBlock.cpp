#include "platform/ui/WindowInputBlock.h"

#include "platform/ui/WindowEventHooks.h"

#include <wx/event.h>
#include <wx/eventfilter.h>
#include <wx/window.h>

#include <gtk/gtk.h>

namespace {

// Kept on the window's widget, so that they go with it.
constexpr const char* kBlockCount = "brantel-input-blocks";
constexpr const char* kGrabTaken = "brantel-input-grab";

bool IsUserInput(GdkEventType type)
{
    switch (type) {
    case GDK_MOTION_NOTIFY:
    case GDK_BUTTON_PRESS:
    case GDK_2BUTTON_PRESS:
    case GDK_3BUTTON_PRESS:
    case GDK_BUTTON_RELEASE:
    case GDK_KEY_PRESS:
    case GDK_KEY_RELEASE:
    case GDK_SCROLL:
    case GDK_TOUCH_BEGIN:
    case GDK_TOUCH_UPDATE:
    case GDK_TOUCH_END:
    case GDK_TOUCH_CANCEL:
    case GDK_TOUCHPAD_SWIPE:
    case GDK_TOUCHPAD_PINCH:
        return true;
    default:
        return false;
    }
}

// Taken at the window's hook, a pointer or key event reaches none of its controls, menus or accelerators.
// Crossing, focus and the window manager's close request take other ways and still arrive.
bool HoldUserInput(GtkWidget*, GdkEvent* pEvent)
{
    return IsUserInput(pEvent->type);
}

GtkWidget* WidgetOf(const wxWindow* pWindow)
{
    auto* pWidget = pWindow ? static_cast<GtkWidget*>(pWindow->GetHandle()) : nullptr;
    return pWidget && GTK_IS_WINDOW(pWidget) ? pWidget : nullptr;
}

int BlockCount(GtkWidget* pWidget)
{
    return GPOINTER_TO_INT(g_object_get_data(G_OBJECT(pWidget), kBlockCount));
}

// Files dropped on a blocked window come as the program's own event, past the toolkit's input path.
class CDropFilter : public wxEventFilter
{
  public:
    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() != wxEVT_DROP_FILES)
            return Event_Skip;
        const auto* pWindow = wxDynamicCast(event.GetEventObject(), wxWindow);
        return pWindow && IsWindowInputBlocked(pWindow) ? Event_Processed : Event_Skip;
    }
};

void InstallDropFilter()
{
    static CDropFilter* s_pFilter = nullptr;
    if (!s_pFilter) {
        s_pFilter = new CDropFilter;
        wxEvtHandler::AddFilter(s_pFilter);
    }
}

} // namespace

CWindowInputBlock::CWindowInputBlock(wxWindow* pWindow) : m_pWindow(pWindow)
{
    if (!pWindow)
        return;
    GtkWidget* pWidget = WidgetOf(pWindow);
    if (!pWidget) {
        m_bDisabled = pWindow->IsEnabled();
        if (m_bDisabled)
            pWindow->Disable();
        return;
    }
    InstallDropFilter();
    const int nCount = BlockCount(pWidget);
    if (nCount == 0) {
        // A modal dialog holds the toolkit's grab, which sends the pointer events of every other window of
        // the program (the progress window's included) to the dialog: they would be held with its own.
        // Disabling the dialog would have dropped the grab too.
        if (gtk_widget_has_grab(pWidget)) {
            gtk_grab_remove(pWidget);
            g_object_set_data(G_OBJECT(pWidget), kGrabTaken, GINT_TO_POINTER(1));
        }
        SetWindowHook(pWidget, EWindowHook::InputBlock, HoldUserInput);
    }
    g_object_set_data(G_OBJECT(pWidget), kBlockCount, GINT_TO_POINTER(nCount + 1));
}

CWindowInputBlock::~CWindowInputBlock()
{
    wxWindow* pWindow = m_pWindow.get();
    if (!pWindow)
        return;
    if (m_bDisabled) {
        pWindow->Enable();
        return;
    }
    GtkWidget* pWidget = WidgetOf(pWindow);
    if (!pWidget)
        return;
    const int nCount = BlockCount(pWidget);
    if (nCount <= 0)
        return;
    if (nCount == 1) {
        SetWindowHook(pWidget, EWindowHook::InputBlock, nullptr);
        // Only a dialog that is still modal and shown takes the grab back (ending or hiding it drops it), and
        // not over a dialog opened above it since, whose clicks it would then take.
        if (g_object_get_data(G_OBJECT(pWidget), kGrabTaken)) {
            g_object_set_data(G_OBJECT(pWidget), kGrabTaken, nullptr);
            GtkWindow* pGtkWindow = GTK_WINDOW(pWidget);
            if (gtk_window_get_modal(pGtkWindow) && gtk_widget_get_visible(pWidget) &&
                !gtk_window_group_get_current_grab(gtk_window_get_group(pGtkWindow)))
                gtk_grab_add(pWidget);
        }
    }
    g_object_set_data(G_OBJECT(pWidget), kBlockCount, GINT_TO_POINTER(nCount - 1));
}

bool IsWindowInputBlocked(const wxWindow* pWindow)
{
    const wxWindow* pTop = pWindow ? wxGetTopLevelParent(const_cast<wxWindow*>(pWindow)) : nullptr;
    GtkWidget* pWidget = WidgetOf(pTop);
    return pWidget && BlockCount(pWidget) > 0;
}
