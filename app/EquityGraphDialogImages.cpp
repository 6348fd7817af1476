// The equity graph window's screenshots: copy, save and upload.
#include "app/EquityGraphDialog.h"

#include "app/ScreenshotUpload.h"
#include "app/WindowImage.h"
#include "app/model/WindowImageTexts.h"
#include "common/AppContext.h"
#include "common/IniProfile.h"
#include "common/ui/MessageBox.h"
#include "controls/HtmlEscape.h"
#include "controls/OwnerdrawedGraph.h"
#include "controls/RichEditCtrlWithBorder.h"
#include "platform/ui/ResourceCatalogue.h"

#include <wx/clipbrd.h>
#include <wx/filedlg.h>

namespace {

constexpr int kSaveErrorString = 5532; // "Error while saving chart [%s]"
const char* const kFolderKey = "EquityGraphDirectory";

} // namespace

void CEquityGraphDialog::OnCopyScreenshot()
{
    const wxBitmap bitmap = CaptureWindowArea(this);
    if (bitmap.IsOk() && wxTheClipboard->Open()) {
        wxTheClipboard->SetData(new wxBitmapDataObject(bitmap));
        wxTheClipboard->Close();
    }
    ShowMessageBoxText(this, "A screenshot from the graph was taken to the clipboard",
                       MB_OK | MB_ICONINFORMATION);
}

bool CEquityGraphDialog::SaveScreenshot(const std::string& strPath)
{
    m_pGraph->Refresh();
    m_pInfo->Refresh();
    Update();
    if (SaveWindowImage(this, strPath))
        return true;
    wxString strMessage = LoadResourceString(kSaveErrorString);
    strMessage.Replace("%s", EscapeHtmlText(wxString::FromUTF8(strPath)));
    ShowMessageBoxText(this, strMessage, MB_OK | MB_ICONERROR);
    return false;
}

void CEquityGraphDialog::OnSaveScreenshot()
{
    CIniProfile& profile = GetSettingsStore();
    const std::string strFolder = profile.GetString("Global", kFolderKey, "");
    wxFileDialog dialog(this, wxString(), wxString::FromUTF8(strFolder),
                        wxString::FromUTF8(BuildImageName() + ".png"), ImageFileDialogFilter(),
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK)
        return;
    const std::string strPath = dialog.GetPath().ToStdString(wxConvUTF8);
    SaveScreenshot(strPath);
    // The folder is remembered after a failed save too.
    const std::string strRemembered = RememberedFolderOfPath(strPath);
    if (!strRemembered.empty())
        (void)profile.WriteString("Global", kFolderKey, strRemembered);
}

void CEquityGraphDialog::OnUploadScreenshot()
{
    m_pUpload->Run(BuildImageName(), [this](const std::string& strPath) {
        m_pGraph->Refresh();
        Update();
        return SaveWindowImage(this, strPath);
    });
}

void CEquityGraphDialog::OnUploadWindowClosed(CMessageEvent&)
{
    m_pUpload->OnUploadWindowClosed();
}
