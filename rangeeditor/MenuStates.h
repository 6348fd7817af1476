#pragma once

#include <wx/event.h>
#include <wx/menu.h>
#include <wx/window.h>

#include <functional>

// Applies the update rules to a context menu's items before it opens: fnRule answers the update event of
// each item (enable, check) as the window's update handler does.
inline void ApplyMenuStates(wxMenu& menu, wxWindow* pSource,
                            const std::function<void(wxUpdateUIEvent&)>& fnRule)
{
    for (wxMenuItem* pItem : menu.GetMenuItems()) {
        if (pItem->IsSeparator())
            continue;
        wxUpdateUIEvent update(pItem->GetId());
        update.SetEventObject(pSource);
        fnRule(update);
        if (update.GetSetEnabled())
            pItem->Enable(update.GetEnabled());
        if (update.GetSetChecked() && pItem->IsCheckable())
            pItem->Check(update.GetChecked());
    }
}
