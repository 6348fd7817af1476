/*
 * Uploads a window's picture and reports each step in a log window. Run asks, saves the picture
 * and opens the log, then starts Transfer as a background task with copies of what it needs.
 * Transfer sends its log lines back to the user-interface thread through Log, and its Outcome ends
 * in Finish, which publishes the link. Only one transfer runs at a time, and the cancel flag keeps
 * late log calls from reaching a destroyed object.
 */
#include "controls/ScreenshotUpload.h"

#include "common/Clipboard.h"
#include "common/IniProfile.h"
#include "common/StringIds.h"
#include "common/SystemServices.h"
#include "common/ui/MessageBox.h"
#include "controls/HtmlEscape.h"
#include "controls/ProgressUploadDialog.h"
#include "platform/base/FtpClient.h"
#include "platform/ui/BackgroundTask.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/ResourceCatalogue.h"

#include <wx/frame.h>

#include <cstdio>

namespace {

void ShowStatusText(const std::string& strText)
{
    // Does nothing when the main window is no wxFrame or has no status bar.
    if (auto* pFrame = dynamic_cast<wxFrame*>(GetMainWindow()); pFrame && pFrame->GetStatusBar())
        pFrame->SetStatusText(wxString::FromUTF8(strText), 0);
}

} // namespace

CScreenshotUpload::CScreenshotUpload(wxWindow* pOwner, const CControlDrawing& drawing, CIniProfile& store,
                                     const std::string& strWebSiteURL)
    : m_pOwner(pOwner), m_drawing(drawing), m_pTask(std::make_unique<CBackgroundTask>()), m_store(store),
      m_strWebSiteURL(strWebSiteURL)
{
}

CScreenshotUpload::~CScreenshotUpload()
{
    // Cancel comes first, because log calls still queued hold a bare pointer to this object.
    m_pTask->Cancel();
    if (m_pLog)
        m_pLog->DestroyWindow();
}

bool CScreenshotUpload::IsTransferring() const
{
    return m_pTask->IsRunning();
}

void CScreenshotUpload::OnUploadWindowClosed()
{
    // Ignored while a transfer runs, so the log window stays until the outcome is shown.
    if (IsTransferring() || !m_pLog)
        return;
    m_pLog->DestroyWindow();
    m_pLog.reset();
}

void CScreenshotUpload::Run(const std::string& strNameText, const SaveImageFunction& fnSaveImage)
{
    if (IsTransferring())
        return;
    if (ShowMessageBoxText(m_pOwner, kUploadQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    OnUploadWindowClosed();

    const std::string strName = strNameText + ".png";
    const std::string strTempPath = GetDataFolder() + "/" + strName;
    // The picture is taken before the new log exists; bSaved is reported once there is a log to
    // write to.
    const bool bSaved = fnSaveImage(strTempPath);

    m_pLog = std::make_unique<CProgressUploadDialog>(IDS_PROGRESS_UPLOADING, m_drawing);
    // Reached only after Yes, so answering No keeps the previous link.
    m_strLastLink.clear();
    if (!m_pLog->Create(m_pOwner)) {
        m_pLog.reset();
        // Without a log the upload is dropped, and the file just written goes with it.
        std::remove(strTempPath.c_str());
        return;
    }
    m_pLog->GetWindow()->CentreOnParent();
    m_pLog->EnableCloseButton(false);
    m_pLog->AppendText(kUploadCreatingFile, false);
    if (!bSaved) {
        m_pLog->AppendText(kUploadFailed, false);
        // Whatever part of the picture was written goes; the log can be closed.
        std::remove(strTempPath.c_str());
        m_pLog->EnableCloseButton(true);
        wxString strMessage = LoadResourceString(IDS_SAVE_CHART_ERROR);
        strMessage.Replace("%s", EscapeHtmlText(wxString::FromUTF8(strTempPath)));
        ShowMessageBoxText(m_pLog->GetWindow(), strMessage, MB_OK | MB_ICONERROR);
        return;
    }
    m_pLog->AppendText(kUploadOk, false);

    ImageServerSettings settings = ReadImageServerSettings(
        m_store, !m_strWebSiteURL.empty() ? m_strWebSiteURL
                                          : LoadResourceString(IDS_WEB_SITE_URL).ToStdString(wxConvUTF8));
    // A folder set through SetServerFolder wins over the stored setting.
    if (!m_strServerFolder.empty())
        settings.strFolder = m_strServerFolder;
    // The settings and both strings are captured by value, so the worker uses neither m_store nor
    // this object's members.
    m_pTask->Start<Outcome>(
        [this, settings, strTempPath, strName](const CCancelFlag& cancel) {
            return Transfer(this, settings, strTempPath, strName, cancel);
        },
        [this](Outcome& outcome) { Finish(outcome); });
}

void CScreenshotUpload::Log(CScreenshotUpload* pSelf, const CCancelFlag& cancel, const std::string& strText)
{
    CallOnUiThreadUnlessCancelled(cancel, [pSelf, strText] {
        if (pSelf->m_pLog)
            pSelf->m_pLog->AppendText(wxString::FromUTF8(strText), false);
    });
}

CScreenshotUpload::Outcome CScreenshotUpload::Transfer(CScreenshotUpload* pSelf,
                                                       const ImageServerSettings& settings,
                                                       const std::string& strTempPath,
                                                       const std::string& strName, const CCancelFlag& cancel)
{
    FtpOptions options;
    // The session shares the flag of the log calls, so one cancel reaches both.
    options.cancel = cancel;
    CFtpSession session(FtpAccount{settings.strHost, settings.nPort, settings.strUser, settings.strPassword},
                        options);
    std::string strError;
    Outcome outcome;
    Log(pSelf, cancel, kUploadConnecting);
    if (!session.Connect(strError)) {
        Log(pSelf, cancel, kUploadFailed);
        CallOnUiThreadUnlessCancelled(cancel, [strError] { ShowStatusText(strError); });
    } else {
        Log(pSelf, cancel, kUploadOk);
        Log(pSelf, cancel, kUploadUploading);
        outcome.bUploaded = session.Upload(strTempPath, settings.strFolder, strName, strError);
        Log(pSelf, cancel, outcome.bUploaded ? kUploadOk : kUploadFailed);
    }
    // Also after a cancel: the picture never stays behind in the data folder.
    Log(pSelf, cancel, kUploadRemovingFile);
    // A failed removal shows in the log but does not change the outcome.
    Log(pSelf, cancel, std::remove(strTempPath.c_str()) == 0 ? kUploadOk : kUploadFailed);
    if (outcome.bUploaded)
        outcome.strLink = BuildUploadLink(settings.strWebServer, settings.strFolder, strName);
    return outcome;
}

void CScreenshotUpload::Finish(const Outcome& outcome)
{
    // Without a log neither the link nor the clipboard is touched.
    if (!m_pLog)
        return;
    if (outcome.bUploaded) {
        m_strLastLink = outcome.strLink;
        m_pLog->AppendText(wxString::FromUTF8(FormatUploadedLinkLines(outcome.strLink)), false);
        m_pLog->AppendText(kUploadLinkCopied, false);
        SetClipboardText(ClipboardLink(outcome.strLink));
    }
    // Runs after a failed upload too, because Run disabled the button and the user needs it to
    // close the log.
    m_pLog->EnableCloseButton(true);
}
