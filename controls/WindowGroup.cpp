/*
 * Changes how GTK groups, stacks and types one top-level window, through toolkit functions looked
 * up by name at run time. The three functions don't depend on each other; each keeps its lookups
 * in function statics and returns false, leaving the window untouched, if a lookup or a native
 * handle is missing. In builds for other toolkits they just return false.
 */
#include "controls/WindowGroup.h"

#include "platform/ui/ToolkitCalls.h"

#include <wx/window.h>

bool PutIntoOwnWindowGroup(wxWindow* pTopLevel)
{
#ifdef __WXGTK__
    using NewGroup = void* (*)();
    using AddWindow = void (*)(void* pGroup, void* pWindow);
    using Unref = void (*)(void* pObject);
    // The lookups run on the first call only, and a failed one is kept too, so it is not tried
    // again.
    static const auto s_pNewGroup = FindToolkitCall<NewGroup>("gtk_window_group_new");
    static const auto s_pAddWindow = FindToolkitCall<AddWindow>("gtk_window_group_add_window");
    static const auto s_pUnref = FindToolkitCall<Unref>("g_object_unref");
    void* pWidget = pTopLevel ? pTopLevel->GetHandle() : nullptr;
    if (!s_pNewGroup || !s_pAddWindow || !s_pUnref || !pWidget)
        return false;
    // The new group comes with one reference owned here. It may be dropped only after the window
    // has joined, or the group would be freed before use.
    void* pGroup = s_pNewGroup();
    s_pAddWindow(pGroup, pWidget);
    s_pUnref(pGroup); // the window keeps the group alive
    return true;
#else
    (void)pTopLevel;
    return false;
#endif
}

bool KeepAboveOwner(wxWindow* pTopLevel, wxWindow* pOwner)
{
#ifdef __WXGTK__
    using SetTransient = void (*)(void* pWindow, void* pParent);
    static const auto s_pSetTransient = FindToolkitCall<SetTransient>("gtk_window_set_transient_for");
    wxWindow* pOwnerTop = pOwner ? wxGetTopLevelParent(pOwner) : nullptr;
    void* pWidget = pTopLevel ? pTopLevel->GetHandle() : nullptr;
    void* pParent = pOwnerTop ? pOwnerTop->GetHandle() : nullptr;
    // If pOwner is pTopLevel itself or a control inside it, both resolve to the same window, which
    // cannot be its own transient parent.
    if (!s_pSetTransient || !pWidget || !pParent || pOwnerTop == pTopLevel)
        return false;
    s_pSetTransient(pWidget, pParent);
    return true;
#else
    (void)pTopLevel;
    (void)pOwner;
    return false;
#endif
}

bool StandAsOwnWindow(wxWindow* pTopLevel)
{
#ifdef __WXGTK__
    // A dialog-type window without a transient owner counts as transient for the whole window group, which
    // window managers keep above every window of the group, the modal dialogs of the other windows too.
    using SetTypeHint = void (*)(void* pWindow, int nHint);
    constexpr int kNormalHint = 0; // GDK_WINDOW_TYPE_HINT_NORMAL
    static const auto s_pSetTypeHint = FindToolkitCall<SetTypeHint>("gtk_window_set_type_hint");
    void* pWidget = pTopLevel ? pTopLevel->GetHandle() : nullptr;
    if (!s_pSetTypeHint || !pWidget)
        return false;
    s_pSetTypeHint(pWidget, kNormalHint);
    return true;
#else
    (void)pTopLevel;
    return false;
#endif
}
