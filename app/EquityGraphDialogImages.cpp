// The equity graph window's screenshots: copy, save and upload.
#include "app/EquityGraphDialog.h"

#include "app/BrantelApp.h"
#include "common/IniProfile.h"
#include "common/SettingKeys.h"
#include "controls/OwnerdrawedGraph.h"
#include "controls/RichEditCtrlWithBorder.h"
#include "controls/ScreenshotUpload.h"
#include "controls/WindowImage.h"

void CEquityGraphDialog::OnCopyScreenshot()
{
    CopyPictureToClipboard(this, CaptureWindowArea(this), "graph");
}

// Refresh only marks the graph and the info line as outdated; Update paints them right away.
// Without it the picture could be taken before the new content is on the window.
bool CEquityGraphDialog::WriteScreenshot(const std::string& strPath)
{
    m_pGraph->Refresh();
    m_pInfo->Refresh();
    Update();
    return SaveWindowImage(this, strPath);
}

bool CEquityGraphDialog::SaveScreenshot(const std::string& strPath)
{
    // WriteScreenshot reports nothing itself, so the message on failure is left to this helper.
    return SavePictureOrReport(this, strPath,
                               [this](const std::string& strFile) { return WriteScreenshot(strFile); });
}

void CEquityGraphDialog::OnSaveScreenshot()
{
    // The dialog settles the path and calls back with it; the directory is kept under its own
    // setting.
    SavePictureWithDialog(this, GetWindowContext().Store(), Setting::EquityGraphDirectory, BuildImageName(),
                          [this](const std::string& strPath) { return WriteScreenshot(strPath); });
}

void CEquityGraphDialog::OnUploadScreenshot()
{
    // Uses the same writer as saving, so an uploaded picture matches a saved one.
    m_pUpload->Run(BuildImageName(), [this](const std::string& strPath) { return WriteScreenshot(strPath); });
}

void CEquityGraphDialog::OnUploadWindowClosed(CMessageEvent&)
{
    m_pUpload->OnUploadWindowClosed();
}
