/*
 * Keeps one wxTimer per number, made on the first SetTimer and reused by later calls even after it
 * has stopped.
 */
#include "platform/ui/WindowTimers.h"

#include <wx/timer.h>
#include <wx/window.h>

CWindowTimers::CWindowTimers(wxWindow* pWindow) : m_pWindow(pWindow) {}

CWindowTimers::~CWindowTimers()
{
    for (auto& entry : m_mapTimers)
        entry.second->Stop();
}

bool CWindowTimers::SetTimer(int nId, int nMilliseconds, bool bOneShot)
{
    if (nMilliseconds <= 0 || !m_pWindow)
        return false;
    std::unique_ptr<wxTimer>& pTimer = m_mapTimers[nId];
    if (!pTimer)
        pTimer = std::make_unique<wxTimer>(m_pWindow, nId);
    pTimer->Stop();
    return pTimer->Start(nMilliseconds, bOneShot ? wxTIMER_ONE_SHOT : wxTIMER_CONTINUOUS);
}

bool CWindowTimers::KillTimer(int nId)
{
    const auto it = m_mapTimers.find(nId);
    // A one-shot timer that has fired is still in the map but no longer running, so killing it
    // gives false, as for an unknown number.
    if (it == m_mapTimers.end() || !it->second->IsRunning())
        return false;
    it->second->Stop();
    return true;
}

bool CWindowTimers::IsRunning(int nId) const
{
    const auto it = m_mapTimers.find(nId);
    return it != m_mapTimers.end() && it->second->IsRunning();
}
