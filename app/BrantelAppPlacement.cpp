// The placement rule of every remembering window, with the application's settings and virtual screen.
#include "app/BrantelApp.h"

#include "common/ui/WindowPlacer.h"

void CBrantelApp::RestoreWindowPlacement(wxWindow* pWnd, const std::string& strSection, bool bSize)
{
    ApplyWindowPlacement(pWnd, m_pIniProfile.get(), strSection, bSize, m_rcVirtualScreen);
}

void CBrantelApp::SaveWindowPlacement(wxWindow* pWnd, const std::string& strSection, bool bSize)
{
    StoreWindowPlacement(pWnd, m_pIniProfile.get(), strSection, bSize);
}
