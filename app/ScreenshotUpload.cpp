/*
 * Uploads a picture to an image server over FTP and puts the resulting link on the clipboard. Run
 * asks the user, saves the picture to a local file, opens a log window and starts a worker thread
 * on Transfer. The worker touches no window itself: log lines, status text and the final Finish
 * are queued to the owner window with CallAfter. m_bTransferring is up from the thread's start
 * until Finish, and meanwhile a second Run and the removal of the log are refused.
 */
#include "app/ScreenshotUpload.h"

#include "app/BrantelApp.h"
#include "common/AppContext.h"
#include "common/Clipboard.h"
#include "common/SystemServices.h"
#include "common/ui/MessageBox.h"
#include "controls/HtmlEscape.h"
#include "controls/ProgressUploadDialog.h"
#include "platform/base/FtpClient.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/ResourceCatalogue.h"

#include <wx/frame.h>

#include <cstdio>

namespace {

constexpr int kSaveErrorString = 5532; // "Error while saving chart [%s]"
constexpr int kWebSiteString = 5291;   // the product's web address

// The text is dropped when the main window is not a frame or has no status bar.
void ShowStatusText(const std::string& strText)
{
    if (auto* pFrame = dynamic_cast<wxFrame*>(GetMainWindow()); pFrame && pFrame->GetStatusBar())
        pFrame->SetStatusText(wxString::FromUTF8(strText), 0);
}

} // namespace

CScreenshotUpload::CScreenshotUpload(wxWindow* pOwner) : m_pOwner(pOwner) {}

// The worker runs a member function on this object, so it has to end before the members go; this
// waits for a running transfer.
CScreenshotUpload::~CScreenshotUpload()
{
    JoinThread();
    if (m_pLog)
        m_pLog->DestroyWindow();
}

// A thread never started or already joined is not joinable, so repeated calls do no harm.
void CScreenshotUpload::JoinThread()
{
    if (m_thread.joinable())
        m_thread.join();
}

// During a transfer the log stays, because the worker's lines still go to it. Run also calls this
// to drop the log of the previous upload.
void CScreenshotUpload::OnUploadWindowClosed()
{
    if (m_bTransferring || !m_pLog)
        return;
    m_pLog->DestroyWindow();
    m_pLog.reset();
}

void CScreenshotUpload::Run(const std::string& strNameText, const SaveImageFunction& fnSaveImage)
{
    if (m_bTransferring)
        return;
    if (ShowMessageBoxText(m_pOwner, kUploadQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // Assigning to a std::thread that is still joinable ends the program, so an earlier one is
    // joined before the new one is made below.
    JoinThread();
    OnUploadWindowClosed();

    // The same name serves the local file and the server: "chart" becomes "chart.png" in both
    // places.
    const std::string strName = strNameText + ".png";
    const std::string strTempPath = GetDataFolder() + "/" + strName;
    // The picture is saved before the log exists; the result is kept and written under the log's
    // first line.
    const bool bSaved = fnSaveImage(strTempPath);

    m_pLog = std::make_unique<CProgressUploadDialog>(IDS_PROGRESS_UPLOADING);
    m_strLastLink.clear();
    if (!m_pLog->Create(m_pOwner)) {
        m_pLog.reset();
        // Without a log there is no upload, so even a picture saved well is removed.
        std::remove(strTempPath.c_str());
        return;
    }
    m_pLog->GetWindow()->CentreOnParent();
    // Stays disabled until the save fails or Finish runs.
    m_pLog->EnableCloseButton(false);
    m_pLog->AppendText(kUploadCreatingFile, false);
    if (!bSaved) {
        m_pLog->AppendText(kUploadFailed, false);
        // Whatever part of the picture was written goes; the log can be closed.
        std::remove(strTempPath.c_str());
        m_pLog->EnableCloseButton(true);
        wxString strMessage = LoadResourceString(kSaveErrorString);
        strMessage.Replace("%s", EscapeHtmlText(wxString::FromUTF8(strTempPath)));
        ShowMessageBoxText(m_pLog->GetWindow(), strMessage, MB_OK | MB_ICONERROR);
        return;
    }
    m_pLog->AppendText(kUploadOk, false);

    CIniProfile& profile = GetSettingsStore();
    const CBrantelApp* pApp = GetBrantelApp();
    // The settings are read here, and the worker gets its own copy, so it need not touch the
    // settings store.
    ImageServerSettings settings = ReadImageServerSettings(
        profile, pApp ? pApp->m_strWebSiteURL : LoadResourceString(kWebSiteString).ToStdString(wxConvUTF8));
    // A folder set on this object takes precedence over the one from the settings.
    if (!m_strServerFolder.empty())
        settings.strFolder = m_strServerFolder;
    m_bTransferring = true;
    m_thread = std::thread(&CScreenshotUpload::Transfer, this, settings, strTempPath, strName);
}

// Called on the worker. The text is captured by value because the caller's string may be gone when
// the call runs, and m_pLog is tested at that time, on the window's thread.
void CScreenshotUpload::Log(const std::string& strText)
{
    m_pOwner->CallAfter([this, strText] {
        if (m_pLog)
            m_pLog->AppendText(wxString::FromUTF8(strText), false);
    });
}

void CScreenshotUpload::Transfer(ImageServerSettings settings, std::string strTempPath, std::string strName)
{
    CFtpSession session(FtpAccount{settings.strHost, settings.nPort, settings.strUser, settings.strPassword});
    std::string strError;
    bool bUploaded = false;
    Log(kUploadConnecting);
    if (!session.Connect(strError)) {
        Log(kUploadFailed);
        m_pOwner->CallAfter([strError] { ShowStatusText(strError); });
    } else {
        Log(kUploadOk);
        Log(kUploadUploading);
        bUploaded = session.Upload(strTempPath, settings.strFolder, strName, strError);
        Log(bUploaded ? kUploadOk : kUploadFailed);
    }
    Log(kUploadRemovingFile);
    // The local file goes whether or not the upload worked, but only after the upload has finished
    // reading it.
    Log(std::remove(strTempPath.c_str()) == 0 ? kUploadOk : kUploadFailed);
    const std::string strLink =
        bUploaded ? BuildUploadLink(settings.strWebServer, settings.strFolder, strName) : std::string();
    // Queued after the log lines, so they appear before Finish adds the link and enables closing.
    m_pOwner->CallAfter([this, bUploaded, strLink] { Finish(bUploaded, strLink); });
}

void CScreenshotUpload::Finish(bool bUploaded, const std::string& strLink)
{
    // The worker queued this call as its last step, so the wait is short.
    JoinThread();
    m_bTransferring = false;
    if (!m_pLog)
        return;
    // After a failure the last link stays empty, as Run cleared it.
    if (bUploaded) {
        m_strLastLink = strLink;
        m_pLog->AppendText(wxString::FromUTF8(FormatUploadedLinkLines(strLink)), false);
        m_pLog->AppendText(kUploadLinkCopied, false);
        SetClipboardText(ClipboardLink(strLink));
    }
    m_pLog->EnableCloseButton(true);
}
