#include "common/ui/WindowPlacer.h"

#include "common/IniProfile.h"
#include "common/WindowPlacement.h"

#include <wx/display.h>
#include <wx/settings.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <vector>

namespace {
PlacementRect ToPlacementRect(const wxRect& rc)
{
    return PlacementRect{rc.x, rc.y, rc.x + rc.width, rc.y + rc.height};
}

// Moves the window, keeping its size, to the top-left corner of the monitor and maximises it there.
void MaximizeOnMonitor(unsigned nDisplay, wxWindow* pWnd)
{
    if (nDisplay < wxDisplay::GetCount())
        pWnd->Move(wxDisplay(nDisplay).GetGeometry().GetTopLeft());
    if (auto* pTop = dynamic_cast<wxTopLevelWindow*>(pWnd))
        pTop->Maximize(true);
}

unsigned NearestDisplay(int nX, int nY)
{
    std::vector<PlacementRect> monitors;
    for (unsigned i = 0; i < wxDisplay::GetCount(); ++i)
        monitors.push_back(ToPlacementRect(wxDisplay(i).GetGeometry()));
    const int nIndex = FindNearestRect(monitors, nX, nY);
    return nIndex < 0 ? 0u : static_cast<unsigned>(nIndex);
}
} // namespace

void ApplyWindowPlacement(wxWindow* pWnd, const CIniProfile* pProfile, const std::string& strSection,
                          bool bSize, const wxRect& rcVirtualScreen)
{
    if (!pWnd || !pProfile)
        return;
    const WindowPlacementKeys keys = ReadWindowPlacementKeys(*pProfile, strSection, bSize);
    const wxRect rcWindow = pWnd->GetScreenRect();
    const int nFrameHeight = std::max(0, wxSystemSettings::GetMetric(wxSYS_FRAMESIZE_Y, pWnd));
    const PlacementDecision decision = DecideWindowPlacement(keys, bSize, ToPlacementRect(rcVirtualScreen),
                                                             rcWindow.width, rcWindow.height, nFrameHeight);
    switch (decision.action) {
    case PlacementDecision::Maximize:
        MaximizeOnMonitor(NearestDisplay(decision.nX, decision.nY), pWnd);
        break;
    case PlacementDecision::Center:
        pWnd->CentreOnParent();
        break;
    case PlacementDecision::Move:
        if (decision.bSize)
            pWnd->SetSize(decision.nX, decision.nY, decision.nWidth, decision.nHeight);
        else
            pWnd->Move(decision.nX, decision.nY);
        pWnd->Raise();
        break;
    }
    FitWindowIntoWorkArea(pWnd);
}

void FitWindowIntoWorkArea(wxWindow* pWnd)
{
    if (!pWnd || wxDisplay::GetCount() == 0)
        return;
    if (auto* pTop = dynamic_cast<wxTopLevelWindow*>(pWnd); pTop && (pTop->IsMaximized() || pTop->IsIconized()))
        return;
    const wxRect rcWindow = pWnd->GetScreenRect();
    std::vector<PlacementRect> areas;
    for (unsigned i = 0; i < wxDisplay::GetCount(); ++i)
        areas.push_back(ToPlacementRect(wxDisplay(i).GetClientArea()));
    const wxPoint centre = rcWindow.GetPosition() + rcWindow.GetSize() / 2;
    const int nArea = std::max(0, FindNearestRect(areas, centre.x, centre.y));
    const wxSize minSize = pWnd->GetMinSize();
    const PlacementRect rc = FitRectIntoArea(ToPlacementRect(rcWindow), std::max(0, minSize.x),
                                             std::max(0, minSize.y), areas[size_t(nArea)]);
    if (rc.Width() != rcWindow.width || rc.Height() != rcWindow.height)
        pWnd->SetSize(rc.left, rc.top, rc.Width(), rc.Height());
    else if (rc.left != rcWindow.x || rc.top != rcWindow.y)
        pWnd->Move(rc.left, rc.top);
}

void StoreWindowPlacement(wxWindow* pWnd, CIniProfile* pProfile, const std::string& strSection, bool bSize)
{
    if (!pWnd || !pProfile)
        return;
    int nState = kPlacementNormal;
    if (auto* pTop = dynamic_cast<wxTopLevelWindow*>(pWnd)) {
        if (pTop->IsIconized())
            nState = kPlacementMinimized;
        else if (pTop->IsMaximized())
            nState = kPlacementMaximized;
    }
    WriteWindowPlacementKeys(*pProfile, strSection, bSize, nState, ToPlacementRect(pWnd->GetScreenRect()));
}
