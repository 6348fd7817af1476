#include "platform/ui/PaintStop.h"

#include <wx/event.h>
#include <wx/eventfilter.h>

#include <atomic>

namespace {
std::atomic<bool> s_bStopped{false};

class CPaintStopFilter : public wxEventFilter
{
  public:
    CPaintStopFilter() { wxEvtHandler::AddFilter(this); }
    ~CPaintStopFilter() override { wxEvtHandler::RemoveFilter(this); }

    int FilterEvent(wxEvent& event) override
    {
        if (!s_bStopped.load(std::memory_order_relaxed))
            return Event_Skip;
        const wxEventType type = event.GetEventType();
        return type == wxEVT_PAINT || type == wxEVT_ERASE_BACKGROUND ? Event_Ignore : Event_Skip;
    }
};
} // namespace

void InstallPaintStop()
{
    static CPaintStopFilter s_filter;
}

void StopPainting()
{
    s_bStopped.store(true, std::memory_order_relaxed);
}

bool IsPaintingStopped()
{
    return s_bStopped.load(std::memory_order_relaxed);
}

void ResumePainting()
{
    s_bStopped.store(false, std::memory_order_relaxed);
}
