#pragma once

#include <wx/filesys.h>

#include <string>

// The "res:" protocol for wxHtmlWindow and wxFileSystem: pages and pictures among the program's
// resources. Only the last path part of a location counts, so "res://brantel/bitmap_card_Ah.png",
// "res:bitmap_card_ah.png" and "res://<any path>/5155" all work:
//   <id> or <id>.html / <id>.htm      HTML resource <id>
//   <name>.png / .gif / .jpg / .bmp   the picture of FindNamedImage (card pictures, bitmap_<id>.png) as
//                                     PNG; in a picture without transparency RGB(255, 0, 255) becomes
//                                     transparent
//   any other name                    the file html/<name> among the resources
// Nothing outside the resources is ever opened through it.
class CResourceFSHandler : public wxFileSystemHandler
{
  public:
    bool CanOpen(const wxString& strLocation) override;
    wxFSFile* OpenFile(wxFileSystem& fs, const wxString& strLocation) override;

    // The resource name a location refers to, in lower case; "" when it names none.
    static std::string ResourceNameOf(const wxString& strLocation);
    // The bytes and MIME type of that resource; false when there is none.
    static bool ReadResource(const std::string& strName, std::string& strBytes, wxString& strMimeType);
};

// Adds the handler to wxFileSystem once (and the PNG image handler); later calls do nothing.
void InstallResourceFileSystem();
