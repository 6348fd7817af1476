#include "platform/ui/EventLoop.h"

#include <wx/evtloop.h>

namespace {
// PumpMessages calls running now (one at most: it does nothing when called from inside itself).
int s_nPumping = 0;
} // namespace

int PumpMessages(wxWindow*)
{
    wxEventLoopBase* pLoop = wxEventLoopBase::GetActive();
    if (pLoop && !pLoop->IsYielding()) {
        ++s_nPumping;
        pLoop->YieldFor(wxEVT_CATEGORY_ALL);
        --s_nPumping;
    }
    return 0;
}

bool IsPumpingMessages()
{
    return s_nPumping > 0;
}
