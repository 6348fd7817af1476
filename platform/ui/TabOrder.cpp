#include "platform/ui/TabOrder.h"

#include "platform/ui/ToolkitCalls.h"

#include <wx/toplevel.h>
#include <wx/window.h>

#include <functional>
#include <map>

void MoveToEndOfTabOrder(std::initializer_list<wxWindow*> windows)
{
    for (wxWindow* pWindow : windows) {
        wxWindow* pParent = pWindow ? pWindow->GetParent() : nullptr;
        if (!pParent)
            continue;
        wxWindow* pLast = nullptr;
        for (wxWindow* pSibling : pParent->GetChildren())
            if (pSibling != pWindow && !pSibling->IsTopLevel())
                pLast = pSibling;
        if (pLast)
            pWindow->MoveAfterInTabOrder(pLast);
    }
}

void SetTabOrder(std::initializer_list<wxWindow*> windows)
{
    wxWindow* pPrevious = nullptr;
    for (wxWindow* pWindow : windows) {
        if (pPrevious && pWindow)
            pWindow->MoveAfterInTabOrder(pPrevious);
        pPrevious = pWindow;
    }
}

wxWindow* FindToolkitFocus(wxWindow* pTop)
{
    using GetFocus = void* (*)(void* pWindow);
    using GetParent = void* (*)(void* pWidget);
    static const auto s_pGetFocus = FindToolkitCall<GetFocus>("gtk_window_get_focus");
    static const auto s_pGetParent = FindToolkitCall<GetParent>("gtk_widget_get_parent");
    wxWindow* pTopLevel = pTop ? wxGetTopLevelParent(pTop) : nullptr;
    if (!s_pGetFocus || !s_pGetParent || !pTopLevel || !pTopLevel->GetHandle())
        return nullptr;
    std::map<void*, wxWindow*> windows;
    const std::function<void(wxWindow*)> collect = [&](wxWindow* pParent) {
        for (wxWindow* pChild : pParent->GetChildren())
            if (!pChild->IsTopLevel()) {
                windows[pChild->GetHandle()] = pChild;
                collect(pChild);
            }
    };
    collect(pTopLevel);
    for (void* pWidget = s_pGetFocus(pTopLevel->GetHandle()); pWidget; pWidget = s_pGetParent(pWidget))
        if (windows.count(pWidget))
            return windows[pWidget];
    return nullptr;
}

void KeepFocusOnAControl(wxWindow* pTopLevel)
{
    wxWindow* pFocus = FindToolkitFocus(pTopLevel);
    if (pFocus && pFocus->IsEnabled() && pFocus->IsShownOnScreen())
        return;
    // The dialog's own focus handling gives the focus to its first child that takes it from the keyboard.
    pTopLevel->SetFocus();
}
