/*
 * Supplies the texts, links and server settings for uploading a window image. A link is built once
 * from server, folder and name; FormatUploadedLinkLines shows it as it stands, while ClipboardLink
 * makes the copy without blanks. Settings come from the profile, with built-in values as defaults.
 */
#include "controls/model/WindowImageTexts.h"

#include "common/IniProfile.h"
#include "common/SettingKeys.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr const char* s_pszSection = Setting::kGlobal;

// The shipped image server.
constexpr const char* s_pszShippedHost = "images.brantel.example";
constexpr int kShippedPort = 21;
constexpr const char* s_pszShippedUser = "upload@brantel.example";
constexpr const char* s_pszShippedPassword = "mivoqa39";
constexpr const char* s_pszShippedFolder = "screenshots";

} // namespace

// The header's extern declarations give these constants external linkage; without them a const at
// namespace scope would be local to this source file.
const char* const kUploadCreatingFile = "Creating temporary image file ... ";
const char* const kUploadConnecting = "Connectiong to the image server ... ";
const char* const kUploadUploading = "Uploading image ... ";
const char* const kUploadRemovingFile = "Removing temporary image file ... ";
// An octal escape takes at most three digits, so the letter after \033 stays a separate character.
// A hexadecimal escape would swallow the E.
const char* const kUploadOk = "\033EOK\033F\r\n";
const char* const kUploadFailed = "\033Efailed!\033F\r\n";
const char* const kUploadLinkCopied = "\033EThis permalink is copied to the clipboard.\033F";
const char* const kUploadQuestion =
    "Do you really want to create an image file an upload it to the image-server?";

std::string FormatUploadedLinkLines(const std::string& strLink)
{
    // The blanks keep the line breaks apart, because LayoutStyledText starts a new line only for a
    // run that is exactly one "\r\n". The colour is switched off again before the final break.
    return " \r\n \r\nImage successfully uploaded to\r\n\033C2" + strLink + "\033c\r\n";
}

std::string BuildUploadLink(const std::string& strWebServer, const std::string& strFolder,
                            const std::string& strName)
{
    return strWebServer + "/uploads/" + strFolder + "/" + strName;
}

std::string ClipboardLink(const std::string& strLink)
{
    std::string strCopy;
    for (char c : strLink)
        strCopy += c == ' ' ? std::string("%20") : std::string(1, c);
    return strCopy;
}

ImageServerSettings ReadImageServerSettings(const CIniProfile& profile, const std::string& strWebServer)
{
    ImageServerSettings settings;
    settings.strHost = profile.GetString(s_pszSection, "ImageServerHost", s_pszShippedHost);
    settings.nPort = profile.GetInt(s_pszSection, "ImageServerPort", kShippedPort);
    settings.strUser = profile.GetString(s_pszSection, "ImageServerUser", s_pszShippedUser);
    settings.strPassword = profile.GetString(s_pszSection, "ImageServerPassword", s_pszShippedPassword);
    settings.strFolder = profile.GetString(s_pszSection, "ImageServerFolder", s_pszShippedFolder);
    settings.strWebServer = strWebServer;
    // A port outside 1 to 65535, such as 0 or 70000, falls back to the default 21; the other
    // settings are taken as read.
    if (settings.nPort < 1 || settings.nPort > 65535)
        settings.nPort = kShippedPort;
    return settings;
}
