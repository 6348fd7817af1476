#pragma once

#include "tests/support/UserInput.h"

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>

#include <cstdlib>

// With BRANTEL_SCREENSHOT_DIR set, saves the whole screen there as pszName (PNG); otherwise nothing.
inline void SaveScreenshot(const char* pszName)
{
    const char* pszFolder = std::getenv("BRANTEL_SCREENSHOT_DIR");
    if (!pszFolder)
        return;
    HandlePendingEvents(300);
    const wxSize szScreen = wxGetDisplaySize();
    wxBitmap bitmap(szScreen.x, szScreen.y, 24);
    wxMemoryDC dc(bitmap);
    wxScreenDC screen;
    dc.Blit(0, 0, szScreen.x, szScreen.y, &screen, 0, 0);
    dc.SelectObject(wxNullBitmap);
    bitmap.SaveFile(wxString(pszFolder) + "/" + pszName, wxBITMAP_TYPE_PNG);
}
