#pragma once

#include <wx/bitmap.h>

#include <functional>
#include <string>

class CIniProfile;
struct TextSetting;
class wxWindow;

// Pictures of a part of a window as it shows on the screen: the area from the top-left corner of its
// control nFirstId to the bottom-right corner of its control nLastId (the equity graph's info line 1308
// and graph 1376, also used by the scenario analyser).

// The area as it is on the screen now; an invalid bitmap when a control is missing or the window is not
// shown.
wxBitmap CaptureWindowArea(wxWindow* pWindow, int nFirstId = 1308, int nLastId = 1376);

// Writes the area to strPath in the format its extension names, whatever its case (.bmp, .png, .jpg or
// .jpeg, .gif). False when nothing could be captured, the extension names no format, or the file could
// not be written.
bool SaveWindowImage(wxWindow* pWindow, const std::string& strPath, int nFirstId = 1308, int nLastId = 1376);

// False, after telling the user which endings are offered, when the path ends in no picture format; the
// save step asks this before anything is written.
bool AcceptImageFilePath(wxWindow* pParent, const std::string& strPath);

// The file dialog's filter of picture files (IDS_PICTURE_FILTER without its closing "||").
wxString ImageFileDialogFilter();

// Writes the bitmap to strPath in the format its extension names, as SaveWindowImage does. False for an
// invalid bitmap, an extension that names no format, or a failed write, which the caller reports: nothing
// is logged.
bool SaveBitmapImage(const wxBitmap& bitmap, const std::string& strPath);

// The picture flows every window with a picture shares. A PictureWriter writes the picture to a path
// (its extension names the format) and returns whether it did.
using PictureWriter = std::function<bool(const std::string& strPath)>;

// Puts the bitmap on the clipboard and says so ("A screenshot from the <pszWhat> was taken to the
// clipboard"), or says that the clipboard could not take it.
void CopyPictureToClipboard(wxWindow* pParent, const wxBitmap& bitmap, const char* pszWhat);

// Writes the picture to strPath; a failure is reported ("Error while saving chart [path]"). Returns
// whether it was written.
bool SavePictureOrReport(wxWindow* pParent, const std::string& strPath, const PictureWriter& fnWrite);

// The title of the picture save dialog.
inline constexpr const char* kPictureSaveTitle = "Save picture as";

// The save dialog ("Save picture as"): opens in the folder kept in the setting folder of profile with strName
// + ".png" proposed; a chosen name that ends in no picture format is refused (AcceptImageFilePath), else the
// picture is written as SavePictureOrReport does. The chosen folder is kept, after a failed save too.
// Returns whether a picture was written.
bool SavePictureWithDialog(wxWindow* pParent, CIniProfile& profile, const TextSetting& folder,
                           const std::string& strName, const PictureWriter& fnWrite);
