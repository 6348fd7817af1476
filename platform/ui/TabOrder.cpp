#include "platform/ui/TabOrder.h"

#include <wx/window.h>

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
