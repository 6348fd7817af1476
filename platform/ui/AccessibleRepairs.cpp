#include "platform/ui/AccessibleRepairs.h"

#ifdef __WXGTK__

#include <gtk/gtk-a11y.h>
#include <gtk/gtk.h>

#include <utility>
#include <vector>

namespace {

using RefStateSet = AtkStateSet* (*)(AtkObject*);
using DoAction = gboolean (*)(AtkAction*, gint);

// The toolkit's own functions of the repaired classes, by class, and the one running for an object. A
// toolkit function chains up to its parent class's function, which is the repair again: the repair then
// runs the next function above the class whose function runs.
template <typename Fn> class CRepairedFunction
{
  public:
    void Add(GType nType, Fn fn) { m_aOriginals.emplace_back(nType, fn); }

    // Calls the toolkit's function for pObject at the level the call comes from; false when there is none.
    template <typename Result, typename... Args> bool Call(const void* pObject, Result& result, Args... args)
    {
        GType nFrom = G_TYPE_FROM_INSTANCE(pObject);
        Fn fnSkip = nullptr;
        const bool bChained = m_running.pObject == pObject;
        if (bChained) {
            nFrom = g_type_parent(m_running.nType);
            fnSkip = m_running.fn;
        }
        for (GType nType = nFrom; nType; nType = g_type_parent(nType)) {
            const Fn fn = Find(nType);
            if (!fn || fn == fnSkip)
                continue;
            const Running outer = m_running;
            m_running = {pObject, nType, fn};
            result = fn(args...);
            m_running = outer;
            return true;
        }
        return false;
    }

  private:
    struct Running
    {
        const void* pObject = nullptr;
        GType nType = 0;
        Fn fn = nullptr;
    };

    Fn Find(GType nType) const
    {
        for (const auto& original : m_aOriginals)
            if (original.first == nType)
                return original.second;
        return nullptr;
    }

    std::vector<std::pair<GType, Fn>> m_aOriginals;
    Running m_running; // user-interface thread only, as the toolkit
};

CRepairedFunction<RefStateSet> s_stateSets;
CRepairedFunction<DoAction> s_actions;

using GetName = const gchar* (*)(AtkObject*);
using GetExtents = void (*)(AtkComponent*, gint*, gint*, gint*, gint*, AtkCoordType);
GetName s_pPageName = nullptr;
GetExtents s_pPageExtents = nullptr;

// A notebook page's accessible outlives its page for a while: the notebook tells the bridge of the removed
// page after the page has left it, and the bridge then asks the page its name, state and place, which the
// toolkit looks up as the tab of a page the notebook no longer holds (or of no notebook at all).
bool IsRemovedPage(AtkObject* pObject)
{
    if (!G_TYPE_CHECK_INSTANCE_TYPE(pObject, gtk_notebook_page_accessible_get_type()))
        return false;
    AtkObject* pParent = atk_object_get_parent(pObject);
    GtkWidget* pNotebook =
        pParent && GTK_IS_ACCESSIBLE(pParent) ? gtk_accessible_get_widget(GTK_ACCESSIBLE(pParent)) : nullptr;
    if (!pNotebook || !GTK_IS_NOTEBOOK(pNotebook))
        return true;
    AtkObject* pChild = atk_object_ref_accessible_child(pObject, 0);
    if (!pChild)
        return true;
    GtkWidget* pPage =
        GTK_IS_ACCESSIBLE(pChild) ? gtk_accessible_get_widget(GTK_ACCESSIBLE(pChild)) : nullptr;
    g_object_unref(pChild);
    return !pPage || gtk_notebook_page_num(GTK_NOTEBOOK(pNotebook), pPage) < 0;
}

const gchar* GetPageName(AtkObject* pObject)
{
    if (pObject->name || IsRemovedPage(pObject) || !s_pPageName)
        return pObject->name;
    return s_pPageName(pObject);
}

void GetPageExtents(AtkComponent* pComponent, gint* pX, gint* pY, gint* pWidth, gint* pHeight,
                    AtkCoordType nCoords)
{
    if (IsRemovedPage(ATK_OBJECT(pComponent)) || !s_pPageExtents) {
        *pX = *pY = *pWidth = *pHeight = 0;
        return;
    }
    s_pPageExtents(pComponent, pX, pY, pWidth, pHeight, nCoords);
}

AtkStateSet* RefStateSetAlways(AtkObject* pObject)
{
    if (IsRemovedPage(pObject)) {
        AtkStateSet* pGone = atk_state_set_new();
        atk_state_set_add_state(pGone, ATK_STATE_DEFUNCT);
        return pGone;
    }
    AtkStateSet* pStates = nullptr;
    s_stateSets.Call(pObject, pStates, pObject);
    if (pStates)
        return pStates;
    pStates = atk_state_set_new();
    if (!GTK_IS_ACCESSIBLE(pObject) || !gtk_accessible_get_widget(GTK_ACCESSIBLE(pObject)))
        atk_state_set_add_state(pStates, ATK_STATE_DEFUNCT);
    return pStates;
}

gboolean DoMenuItemAction(AtkAction* pAction, gint nAction)
{
    GtkWidget* pItem = gtk_accessible_get_widget(GTK_ACCESSIBLE(pAction));
    if (pItem && nAction == 0 && GTK_IS_MENU_ITEM(pItem) && GTK_IS_MENU(gtk_widget_get_parent(pItem)) &&
        !gtk_widget_get_mapped(pItem) && !gtk_menu_item_get_submenu(GTK_MENU_ITEM(pItem))) {
        if (!gtk_widget_get_sensitive(pItem) || !gtk_widget_get_visible(pItem))
            return FALSE;
        gtk_menu_item_activate(GTK_MENU_ITEM(pItem));
        return TRUE;
    }
    gboolean bDone = FALSE;
    s_actions.Call(pAction, bDone, pAction, nAction);
    return bDone;
}

// nType and every class derived from it that is registered now.
void CollectTypes(GType nType, std::vector<GType>& aTypes)
{
    aTypes.push_back(nType);
    guint nChildren = 0;
    GType* pChildren = g_type_children(nType, &nChildren);
    for (guint i = 0; i < nChildren; ++i)
        CollectTypes(pChildren[i], aTypes);
    g_free(pChildren);
}

// Registers the toolkit's accessible classes, so that the repair reaches the classes that define their
// own state function, not only those a window has used so far.
void RegisterAccessibleClasses()
{
    const GType anTypes[] = {
        gtk_widget_accessible_get_type(),          gtk_container_accessible_get_type(),
        gtk_window_accessible_get_type(),          gtk_button_accessible_get_type(),
        gtk_toggle_button_accessible_get_type(),   gtk_radio_button_accessible_get_type(),
        gtk_link_button_accessible_get_type(),     gtk_menu_button_accessible_get_type(),
        gtk_scale_button_accessible_get_type(),    gtk_lock_button_accessible_get_type(),
        gtk_entry_accessible_get_type(),           gtk_spin_button_accessible_get_type(),
        gtk_combo_box_accessible_get_type(),       gtk_label_accessible_get_type(),
        gtk_image_accessible_get_type(),           gtk_arrow_accessible_get_type(),
        gtk_frame_accessible_get_type(),           gtk_expander_accessible_get_type(),
        gtk_notebook_accessible_get_type(),        gtk_notebook_page_accessible_get_type(),
        gtk_paned_accessible_get_type(),           gtk_scrolled_window_accessible_get_type(),
        gtk_menu_shell_accessible_get_type(),      gtk_menu_accessible_get_type(),
        gtk_menu_item_accessible_get_type(),       gtk_check_menu_item_accessible_get_type(),
        gtk_radio_menu_item_accessible_get_type(), gtk_range_accessible_get_type(),
        gtk_scale_accessible_get_type(),           gtk_progress_bar_accessible_get_type(),
        gtk_level_bar_accessible_get_type(),       gtk_spinner_accessible_get_type(),
        gtk_statusbar_accessible_get_type(),       gtk_switch_accessible_get_type(),
        gtk_text_view_accessible_get_type(),       gtk_tree_view_accessible_get_type(),
        gtk_icon_view_accessible_get_type(),       gtk_list_box_accessible_get_type(),
        gtk_list_box_row_accessible_get_type(),    gtk_flow_box_accessible_get_type(),
        gtk_flow_box_child_accessible_get_type(),  gtk_popover_accessible_get_type(),
        gtk_stack_accessible_get_type(),           gtk_cell_accessible_get_type(),
        gtk_renderer_cell_accessible_get_type(),   gtk_text_cell_accessible_get_type(),
        gtk_boolean_cell_accessible_get_type(),    gtk_image_cell_accessible_get_type(),
        gtk_container_cell_accessible_get_type(),  gtk_entry_icon_accessible_get_type(),
    };
    for (GType nType : anTypes)
        g_type_class_ref(nType);
}

// A notebook page's accessible is no widget's: its class stands beside the widgets' classes.
void RepairNotebookPages()
{
    const GType nType = gtk_notebook_page_accessible_get_type();
    auto* pClass = static_cast<AtkObjectClass*>(g_type_class_ref(nType));
    if (pClass->get_name && pClass->get_name != GetPageName) {
        s_pPageName = pClass->get_name;
        pClass->get_name = GetPageName;
    }
    if (pClass->ref_state_set && pClass->ref_state_set != RefStateSetAlways) {
        s_stateSets.Add(nType, pClass->ref_state_set);
        pClass->ref_state_set = RefStateSetAlways;
    }
    auto* pComponent = static_cast<AtkComponentIface*>(g_type_interface_peek(pClass, ATK_TYPE_COMPONENT));
    if (pComponent && pComponent->get_extents && pComponent->get_extents != GetPageExtents) {
        s_pPageExtents = pComponent->get_extents;
        pComponent->get_extents = GetPageExtents;
    }
}

} // namespace

void RepairToolkitAccessibles()
{
    static bool s_bDone = false;
    if (s_bDone)
        return;
    s_bDone = true;
    RegisterAccessibleClasses();
    RepairNotebookPages();
    std::vector<GType> aTypes;
    CollectTypes(GTK_TYPE_ACCESSIBLE, aTypes);
    for (GType nType : aTypes) {
        auto* pClass = static_cast<AtkObjectClass*>(g_type_class_ref(nType));
        if (pClass->ref_state_set && pClass->ref_state_set != RefStateSetAlways) {
            s_stateSets.Add(nType, pClass->ref_state_set);
            pClass->ref_state_set = RefStateSetAlways;
        }
        if (!g_type_is_a(nType, GTK_TYPE_MENU_ITEM_ACCESSIBLE))
            continue;
        auto* pAction = static_cast<AtkActionIface*>(g_type_interface_peek(pClass, ATK_TYPE_ACTION));
        if (pAction && pAction->do_action && pAction->do_action != DoMenuItemAction) {
            s_actions.Add(nType, pAction->do_action);
            pAction->do_action = DoMenuItemAction;
        }
    }
}

#else

void RepairToolkitAccessibles() {}

#endif
