/*
 * Converts text between UTF-8 and wxString; ToWx checks the bytes first because wxString::FromUTF8
 * returns an empty string for invalid input.
 */
#include "platform/ui/WxText.h"

#include "platform/base/Encoding.h"

wxString ToWx(std::string_view strUtf8)
{
    if (IsValidUtf8(strUtf8))
        return wxString::FromUTF8(strUtf8.data(), strUtf8.size());
    const std::string strDecoded = DecodeLegacyText(strUtf8);
    return wxString::FromUTF8(strDecoded.data(), strDecoded.size());
}

std::string ToUtf8(const wxString& str)
{
    const wxScopedCharBuffer buffer = str.utf8_str();
    return std::string(buffer.data(), buffer.length());
}
