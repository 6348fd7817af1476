#pragma once

#include "app/model/WindowImageTexts.h"

#include <wx/string.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

class CProgressUploadDialog;
class wxWindow;

// The screenshot upload of every uploading window: the question, the picture as a temporary PNG in the
// data folder, the upload log window (its parent disabled while it exists), the FTP upload to "./" +
// server folder + "/" + name, the removal of the temporary file, and on success the public link in the
// log and on the clipboard. A failed connection puts its reason into the main window's status bar.
//
// The transfer runs on a thread of its own, so no event loop runs inside the command's handler; the
// thread hands each log line to the user-interface thread. The log's Close button is enabled when the
// upload ends, whatever the outcome, and the temporary file is removed on every path. The uploading
// window owns the object, passes WM_PROGRESS_CANCELLED from the log window to OnUploadWindowClosed, and
// deletes it no earlier than its own destruction (the destructor waits for the transfer).
class CScreenshotUpload
{
  public:
    // fnSaveImage writes the window's picture as PNG to the path it is given; true when written.
    using SaveImageFunction = std::function<bool(const std::string& strPath)>;

    explicit CScreenshotUpload(wxWindow* pOwner);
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
    // True while the transfer thread works.
    bool IsTransferring() const { return m_bTransferring; }
    // The server folder of the uploads in place of the image server's folder setting ("" keeps the
    // setting).
    void SetServerFolder(const std::string& strFolder) { m_strServerFolder = strFolder; }
    // The public link of the last successful upload ("" otherwise).
    const std::string& GetLastLink() const { return m_strLastLink; }

  private:
    void Transfer(ImageServerSettings settings, std::string strTempPath, std::string strName);
    void Log(const std::string& strText);
    void Finish(bool bUploaded, const std::string& strLink);
    void JoinThread();

    wxWindow* m_pOwner;
    std::unique_ptr<CProgressUploadDialog> m_pLog;
    std::thread m_thread;
    std::atomic<bool> m_bTransferring{false};
    std::string m_strLastLink;
    std::string m_strServerFolder;
};
