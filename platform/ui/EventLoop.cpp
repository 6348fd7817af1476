#include "platform/ui/EventLoop.h"

#include <wx/evtloop.h>

namespace {
// The loop PumpMessages handles the events of now (null when it does not run): a modal loop started from
// one of those events is a loop of its own, which does not pump.
const wxEventLoopBase* s_pPumpingLoop = nullptr;
} // namespace

int PumpMessages(wxWindow*)
{
    wxEventLoopBase* pLoop = wxEventLoopBase::GetActive();
    if (pLoop && !pLoop->IsYielding()) {
        const wxEventLoopBase* pOuter = s_pPumpingLoop;
        s_pPumpingLoop = pLoop;
        pLoop->YieldFor(wxEVT_CATEGORY_ALL);
        s_pPumpingLoop = pOuter;
    }
    return 0;
}

bool IsPumpingMessages()
{
    const wxEventLoopBase* pLoop = wxEventLoopBase::GetActive();
    return pLoop && pLoop == s_pPumpingLoop && pLoop->IsYielding();
}
