#include "platform/ui/MainWindow.h"

#include <wx/window.h>

namespace {
wxWindow* s_pMainWindow = nullptr;
} // namespace

void SetMainWindow(wxWindow* pWindow)
{
    s_pMainWindow = pWindow;
    if (!pWindow)
        return;
    pWindow->Bind(wxEVT_DESTROY, [pWindow](wxWindowDestroyEvent& event) {
        if (event.GetEventObject() == pWindow && s_pMainWindow == pWindow)
            s_pMainWindow = nullptr;
        event.Skip();
    });
}

wxWindow* GetMainWindow()
{
    return s_pMainWindow;
}
