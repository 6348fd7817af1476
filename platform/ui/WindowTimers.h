#pragma once

#include <map>
#include <memory>

class wxTimer;
class wxWindow;

// The numbered timers of one window (SetTimer / KillTimer): each delivers wxEVT_TIMER to the window with
// the timer's number as the event id, so a handler tells them apart with event.GetId(). Keep it as a
// member of the window; its timers stop when it is destroyed.
class CWindowTimers
{
  public:
    explicit CWindowTimers(wxWindow* pWindow);
    ~CWindowTimers();
    CWindowTimers(const CWindowTimers&) = delete;
    CWindowTimers& operator=(const CWindowTimers&) = delete;

    // Starts (or restarts with the new interval) timer nId; bOneShot fires once. False when the interval
    // is not positive or the timer cannot start.
    bool SetTimer(int nId, int nMilliseconds, bool bOneShot = false);
    // Stops timer nId; false when it was not running.
    bool KillTimer(int nId);
    bool IsRunning(int nId) const;

  private:
    wxWindow* m_pWindow;
    std::map<int, std::unique_ptr<wxTimer>> m_mapTimers;
};
