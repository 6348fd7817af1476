#pragma once

// The screen as the X server shows it, read back for pixel checks (ImageMagick's import reads the X server
// itself; the toolkit's own screen copy can hand back an older picture or none).
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/utils.h>

// The screen's pixels in the rectangle (screen coordinates); an invalid image when they cannot be read.
inline wxImage CaptureScreen(const wxRect& rect)
{
    const wxString strPath = wxFileName::CreateTempFileName("brantel-screen");
    const wxString strCommand = wxString::Format("import -window root -crop %dx%d+%d+%d png:%s", rect.width,
                                                 rect.height, rect.x, rect.y, strPath);
    wxImage image;
    if (wxExecute(strCommand, wxEXEC_SYNC | wxEXEC_NODISABLE) == 0)
        image.LoadFile(strPath, wxBITMAP_TYPE_PNG);
    wxRemoveFile(strPath);
    return image;
}
