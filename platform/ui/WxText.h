#pragma once

#include <wx/string.h>

#include <string>
#include <string_view>

// The one conversion pair between the window-free code's UTF-8 text and the window code's wxString.

// UTF-8 to wxString. Bytes that are not valid UTF-8 are read as Windows-1252, so no text is lost.
wxString ToWx(std::string_view strUtf8);

// wxString to UTF-8.
std::string ToUtf8(const wxString& str);
