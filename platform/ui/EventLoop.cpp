#include "platform/ui/EventLoop.h"

#include <wx/evtloop.h>

int PumpMessages(wxWindow*)
{
    wxEventLoopBase* pLoop = wxEventLoopBase::GetActive();
    if (pLoop && !pLoop->IsYielding())
        pLoop->YieldFor(wxEVT_CATEGORY_ALL);
    return 0;
}
