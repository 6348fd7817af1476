#include "platform/ui/FileChooserRepairs.h"

#ifdef __WXGTK__

#include <gtk/gtk.h>

#include <algorithm>
#include <vector>

namespace {

// Set on a completion while its check is queued.
const char* const s_pszCheckQueued = "brantel-completion-check";

// An empty list with the completion's text column, so that completing finds no name instead of no list.
void GiveEmptyListing(GtkEntryCompletion* pCompletion)
{
    const gint nColumns = std::max(1, gtk_entry_completion_get_text_column(pCompletion) + 1);
    std::vector<GType> aTypes(static_cast<size_t>(nColumns), G_TYPE_STRING);
    GtkListStore* pEmpty = gtk_list_store_newv(nColumns, aTypes.data());
    gtk_entry_completion_set_model(pCompletion, GTK_TREE_MODEL(pEmpty));
    g_object_unref(pEmpty);
}

// Runs before the toolkit's own completion of the letter (queued after this, at the same priority), after
// the field has taken the letter and perhaps dropped its listing for it.
gboolean CheckCompletion(gpointer pData)
{
    auto* pCompletion = static_cast<GtkEntryCompletion*>(pData);
    g_object_set_data(G_OBJECT(pCompletion), s_pszCheckQueued, nullptr);
    if (gtk_entry_completion_get_entry(pCompletion) &&
        gtk_entry_completion_get_inline_completion(pCompletion) &&
        !gtk_entry_completion_get_model(pCompletion))
        GiveEmptyListing(pCompletion);
    return G_SOURCE_REMOVE;
}

// Every text typed into any field, before the field's own handlers see it.
gboolean OnInsertText(GSignalInvocationHint*, guint nValues, const GValue* pValues, gpointer)
{
    if (nValues == 0 || !G_VALUE_HOLDS_OBJECT(&pValues[0]))
        return TRUE;
    auto* pObject = static_cast<GObject*>(g_value_get_object(&pValues[0]));
    if (!GTK_IS_ENTRY(pObject))
        return TRUE;
    GtkEntryCompletion* pCompletion = gtk_entry_get_completion(GTK_ENTRY(pObject));
    if (!pCompletion || g_object_get_data(G_OBJECT(pCompletion), s_pszCheckQueued))
        return TRUE;
    g_object_set_data(G_OBJECT(pCompletion), s_pszCheckQueued, GINT_TO_POINTER(1));
    g_idle_add_full(G_PRIORITY_HIGH, CheckCompletion, g_object_ref(pCompletion), g_object_unref);
    return TRUE;
}

} // namespace

void RepairToolkitFileChoosers()
{
    static bool s_bDone = false;
    if (s_bDone)
        return;
    s_bDone = true;
    // The interface's signals exist once its default vtable does.
    g_type_default_interface_ref(GTK_TYPE_EDITABLE);
    const guint nSignal = g_signal_lookup("insert-text", GTK_TYPE_EDITABLE);
    if (nSignal != 0)
        g_signal_add_emission_hook(nSignal, 0, OnInsertText, nullptr, nullptr);
}

#else

void RepairToolkitFileChoosers() {}

#endif
