#pragma once

#include "tests/support/UserInput.h"

#include <wx/gdicmn.h>

#include <cstdlib>
#include <string>

// With BRANTEL_SCREENSHOT_DIR set, saves the whole screen there as pszName (PNG), as the X server shows it
// (ImageMagick's import; the toolkit's own screen copy can hand back an older picture); otherwise nothing.
inline void SaveScreenshot(const char* pszName)
{
    const char* pszFolder = std::getenv("BRANTEL_SCREENSHOT_DIR");
    if (!pszFolder)
        return;
    HandlePendingEvents();
    const std::string strCommand = "import -window root '" + std::string(pszFolder) + "/" + pszName + "'";
    EXPECT_EQ(std::system(strCommand.c_str()), 0) << strCommand;
}

// The screen the test runs on, for a picture's name: "1366x768", with "@1.5" where the text is larger.
inline std::string ScreenLabel()
{
    const char* pszScale = std::getenv("GDK_DPI_SCALE");
    return std::to_string(wxGetDisplaySize().x) + "x" + std::to_string(wxGetDisplaySize().y) +
           (pszScale && *pszScale ? std::string("@") + pszScale : std::string());
}
