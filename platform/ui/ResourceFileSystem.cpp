/*
 * Answers "res:" locations for wxFileSystem with bytes taken from the program's resources.
 * OpenFile reduces a location to a lower-case name, lets ReadResource turn that name into bytes
 * and a MIME type, and wraps both in a stream. ReadResource and ResourceNameOf are static and keep
 * no state, so they also work without a handler. InstallResourceFileSystem has to run before
 * wxFileSystem can route such locations here.
 */
#include "platform/ui/ResourceFileSystem.h"

#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/WxText.h"

#include <wx/mstream.h>

#include <algorithm>
#include <cctype>

namespace {

bool EndsWith(const std::string& str, const char* pszSuffix)
{
    const std::string strSuffix(pszSuffix);
    // The size test comes first because the unsigned subtraction would wrap for a string shorter
    // than the suffix.
    return str.size() >= strSuffix.size() &&
           str.compare(str.size() - strSuffix.size(), strSuffix.size(), strSuffix) == 0;
}

bool IsImageName(const std::string& strName)
{
    return EndsWith(strName, ".png") || EndsWith(strName, ".gif") || EndsWith(strName, ".jpg") ||
           EndsWith(strName, ".bmp");
}

// "5155", "5155.html" or "5155.htm" give 5155; anything else -1.
int HtmlIdOf(const std::string& strName)
{
    std::string strStem = strName;
    if (EndsWith(strStem, ".html"))
        strStem.resize(strStem.size() - 5);
    else if (EndsWith(strStem, ".htm"))
        strStem.resize(strStem.size() - 4);
    // At most five digits, so std::stoi gets 99999 at the highest and cannot overflow or throw.
    if (strStem.empty() || strStem.size() > 5 ||
        !std::all_of(strStem.begin(), strStem.end(), [](unsigned char c) { return std::isdigit(c); }))
        return -1;
    return std::stoi(strStem);
}

} // namespace

bool CResourceFSHandler::CanOpen(const wxString& strLocation)
{
    return GetProtocol(strLocation) == "res";
}

std::string CResourceFSHandler::ResourceNameOf(const wxString& strLocation)
{
    wxString strRight = strLocation.AfterFirst(':');
    strRight = strRight.BeforeFirst('#').BeforeFirst('?');
    strRight.Replace("\\", "/");
    std::string strName = ToUtf8(strRight.AfterLast('/'));
    std::transform(strName.begin(), strName.end(), strName.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return strName;
}

bool CResourceFSHandler::ReadResource(const std::string& strName, std::string& strBytes,
                                      wxString& strMimeType)
{
    if (strName.empty() || strName == "." || strName == "..")
        return false;
    // A picture name is settled in this branch: when FindNamedImage fails, the html/ files are not
    // tried.
    if (IsImageName(strName)) {
        wxImage image;
        if (!FindNamedImage(strName, image))
            return false;
        // Pictures without transparency use RGB(255, 0, 255) as their transparent colour.
        if (!image.HasAlpha() && !image.HasMask()) {
            image.SetMaskColour(255, 0, 255);
            // InitAlpha turns the mask just set into an alpha channel, so the PNG carries real
            // transparency.
            image.InitAlpha();
        }
        // SaveFile fails without a registered PNG handler, and a caller may come here without
        // InstallResourceFileSystem.
        EnsureImageHandlers();
        wxMemoryOutputStream output;
        if (!image.SaveFile(output, wxBITMAP_TYPE_PNG))
            return false;
        strBytes.resize(output.GetLength());
        output.CopyTo(strBytes.data(), strBytes.size());
        strMimeType = "image/png";
        return true;
    }
    const int nId = HtmlIdOf(strName);
    // A numbered page that FindHtmlResource lacks is still looked up as a file: "5155.html" falls
    // back to "html/5155.html".
    const bool bFound =
        (nId >= 0 && FindHtmlResource(nId, strBytes)) || FindResourceFile("html/" + strName, strBytes);
    if (!bFound)
        return false;
    // The number is tested too because a bare "5155" is a page without any extension to tell by.
    if (nId >= 0 || EndsWith(strName, ".html") || EndsWith(strName, ".htm") || EndsWith(strName, ".css")) {
        // 8-bit resource text may be UTF-8 or Windows-1252; hand it on as UTF-8 and say so.
        strBytes = ToUtf8(ToWx(strBytes));
        strMimeType = EndsWith(strName, ".css") ? "text/css; charset=utf-8" : "text/html; charset=utf-8";
    } else {
        strMimeType = "application/octet-stream";
    }
    return true;
}

wxFSFile* CResourceFSHandler::OpenFile(wxFileSystem&, const wxString& strLocation)
{
    std::string strBytes;
    wxString strMimeType;
    if (!ReadResource(ResourceNameOf(strLocation), strBytes, strMimeType))
        return nullptr;
    // The stream copies the bytes, so it owns what it reads.
    wxMemoryOutputStream buffer;
    buffer.Write(strBytes.data(), strBytes.size());
    return new wxFSFile(new wxMemoryInputStream(buffer), strLocation, strMimeType, wxString(), wxDateTime());
}

void InstallResourceFileSystem()
{
    static bool s_bInstalled = false;
    if (s_bInstalled)
        return;
    s_bInstalled = true;
    EnsureImageHandlers();
    // wxFileSystem takes ownership of the handler and deletes it at clean-up.
    wxFileSystem::AddHandler(new CResourceFSHandler);
}
