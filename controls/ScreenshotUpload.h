#pragma once

#include "controls/model/WindowImageTexts.h"

#include <wx/string.h>

#include <functional>
#include <memory>
#include <string>

class CBackgroundTask;
class CControlDrawing;
class CCancelFlag;
class CIniProfile;
class CProgressUploadDialog;
class wxWindow;

// The screenshot upload of every uploading window: the question, the picture as a temporary PNG in the
// data folder, the upload log window (its parent takes no input while it exists), the FTP upload to "./" +
// server folder + "/" + name, the removal of the temporary file, and on success the public link in the
// log and on the clipboard. A failed connection puts its reason into the main window's status bar.
//
// The transfer runs on the network worker, so no window waits for the server; each log line is handed to
// the user-interface thread. The log's Close button is enabled when the upload ends, whatever the outcome,
// and the temporary file is removed on every path. The uploading window owns the object, passes
// WM_PROGRESS_CANCELLED from the log window to OnUploadWindowClosed, and deletes it with itself: that
// cancels a running transfer at once (nothing waits for it) and the worker still removes the file.
class CScreenshotUpload
{
  public:
    // fnSaveImage writes the window's picture as PNG to the path it is given; true when written.
    using SaveImageFunction = std::function<bool(const std::string& strPath)>;

    // store: the settings store the image server's settings are read from (it outlives this object);
    // strWebSiteURL: the product's web address, the web server of the links ("" takes the shipped one).
    CScreenshotUpload(wxWindow* pOwner, const CControlDrawing& drawing, CIniProfile& store,
                      const std::string& strWebSiteURL);
    ~CScreenshotUpload();
    CScreenshotUpload(const CScreenshotUpload&) = delete;
    CScreenshotUpload& operator=(const CScreenshotUpload&) = delete;

    // Runs the command. strNameText: the window's file-name text (".png" is added). Ends at once on No,
    // and after the message when the picture cannot be written. A log window that is still open from an
    // earlier upload is closed first.
    void Run(const std::string& strNameText, const SaveImageFunction& fnSaveImage);

    // The log window's Close: closes and deletes it.
    void OnUploadWindowClosed();

    CProgressUploadDialog* GetLogWindow() const { return m_pLog.get(); }
    // True while the transfer runs.
    bool IsTransferring() const;
    // The server folder of the uploads in place of the image server's folder setting ("" keeps the
    // setting).
    void SetServerFolder(const std::string& strFolder) { m_strServerFolder = strFolder; }
    // The public link of the last successful upload ("" otherwise).
    const std::string& GetLastLink() const { return m_strLastLink; }

  private:
    struct Outcome
    {
        bool bUploaded = false;
        std::string strLink;
    };
    // The transfer, on the worker: every log line goes to pSelf's log through the user-interface thread,
    // unless the upload was cancelled (pSelf may then be gone; it is never touched on the worker).
    static Outcome Transfer(CScreenshotUpload* pSelf, const ImageServerSettings& settings,
                            const std::string& strTempPath, const std::string& strName,
                            const CCancelFlag& cancel);
    static void Log(CScreenshotUpload* pSelf, const CCancelFlag& cancel, const std::string& strText);
    void Finish(const Outcome& outcome);

    wxWindow* m_pOwner;
    const CControlDrawing& m_drawing;
    std::unique_ptr<CProgressUploadDialog> m_pLog;
    std::unique_ptr<CBackgroundTask> m_pTask;
    std::string m_strLastLink;
    std::string m_strServerFolder;
    CIniProfile& m_store;
    std::string m_strWebSiteURL;
};
