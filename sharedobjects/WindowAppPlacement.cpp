// The placement rule of every remembering window, with the settings and the virtual screen of the start-up.
#include "common/ui/WindowPlacer.h"
#include "sharedobjects/WindowApp.h"

void CWindowApp::RestoreWindowPlacement(wxWindow* pWnd, const std::string& strSection, bool bSize)
{
    ApplyWindowPlacement(pWnd, m_pIniProfile.get(), strSection, bSize, m_rcVirtualScreen);
}

void CWindowApp::SaveWindowPlacement(wxWindow* pWnd, const std::string& strSection, bool bSize)
{
    StoreWindowPlacement(pWnd, m_pIniProfile.get(), strSection, bSize);
}
