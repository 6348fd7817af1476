#pragma once

#include <string>
#include <vector>

class CIniProfile;

// The window-free half of window images and the screenshot upload: file names, the upload log's lines,
// the public link and the image server's settings.

// The lines of the upload log, in the mark-up of the styled static text (ESC "E"/"F" bold, ESC "C2"
// colour 2, ESC "c" colour off).
extern const char* const kUploadCreatingFile; // "Creating temporary image file ... "
extern const char* const kUploadConnecting;   // "Connectiong to the image server ... "
extern const char* const kUploadUploading;    // "Uploading image ... "
extern const char* const kUploadRemovingFile; // "Removing temporary image file ... "
extern const char* const kUploadOk;           // bold "OK", then a new line
extern const char* const kUploadFailed;       // bold "failed!", then a new line
extern const char* const kUploadLinkCopied;   // bold "This permalink is copied to the clipboard."
extern const char* const kUploadQuestion;     // the question before an upload
// The lines that announce the link (shown with its blanks).
std::string FormatUploadedLinkLines(const std::string& strLink);

// The public link of an uploaded file: the web server + "/uploads/" + folder + "/" + file name.
std::string BuildUploadLink(const std::string& strWebServer, const std::string& strFolder,
                            const std::string& strName);
// The link as it goes to the clipboard: every blank as "%20", nothing else changed.
std::string ClipboardLink(const std::string& strLink);

// The image server: [Global] ImageServerHost, ImageServerPort, ImageServerUser, ImageServerPassword and
// ImageServerFolder of Brantel.ini, the shipped values when missing; the web server of the links is the
// product's web address (the application's [Global] WebSiteURL). The program never writes these keys; the
// password is read from the file only when an administrator put one there.
struct ImageServerSettings
{
    std::string strHost;
    int nPort = 21;
    std::string strUser;
    std::string strPassword;
    std::string strFolder;
    std::string strWebServer;
};
// strWebServer: the product's web address.
ImageServerSettings ReadImageServerSettings(const CIniProfile& profile, const std::string& strWebServer);
