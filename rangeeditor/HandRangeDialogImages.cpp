// The hand-range dialog's matrix pictures: copied to the clipboard, saved as an image file, uploaded.
#include "rangeeditor/HandRangeDialog.h"

#include "app/BrantelApp.h"
#include "app/ScreenshotUpload.h"
#include "app/WindowImage.h"
#include "app/model/SafeFileName.h"
#include "app/model/WindowImageTexts.h"
#include "common/IniProfile.h"
#include "common/ui/MessageBox.h"
#include "controls/HtmlEscape.h"
#include "controls/OwnerDrawButton.h"
#include "controls/OwnerdrawedStatic.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/WxClipboard.h"
#include "platform/ui/WxText.h"

#include <wx/dcmemory.h>
#include <wx/filedlg.h>
#include <wx/panel.h>
#include <wx/slider.h>

namespace {

constexpr int kFilterString = 5242;    // "PNG files (*.png)|*.png|JPG files ..."
constexpr int kSaveErrorString = 5243; // "Error while saving chart [%s]"
const char* const kFolderKey = "DirectoryHandrange";

wxString LoadStringOr(int nId, const char* pszDefault)
{
    const wxString strText = LoadResourceString(nId);
    return strText.empty() ? wxString(pszDefault) : strText;
}

} // namespace

wxBitmap CHandRangeDialog::RenderMatrixPicture()
{
    // The header and the cells drawn by their own routines into a bitmap (a grab of the screen would catch
    // whatever covers the window), in the dialog's client coordinates: 2 pixels left of the header, 5
    // above it, 2 right of and below the last cell.
    ClearHotCells();
    const COwnerDrawButton* pLast = GetCell(12, 12);
    const wxPoint ptPanel = m_pMatrixPanel->GetPosition();
    const wxRect rcHeader = m_staticMatrixFrame->GetRect();
    const wxRect rcLast(pLast->GetPosition() + ptPanel, pLast->GetSize());
    const wxRect rcArea(wxPoint(rcHeader.GetLeft() - 2, rcHeader.GetTop() - 5),
                        wxPoint(rcLast.GetRight() + 2, rcLast.GetBottom() + 2));
    if (rcArea.width <= 0 || rcArea.height <= 0)
        return wxBitmap();
    wxBitmap bitmap(rcArea.GetSize(), 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    const wxPoint offset = -rcArea.GetTopLeft();
    dc.SetFont(m_staticMatrixFrame->GetFont());
    m_staticMatrixFrame->Draw(dc, wxRect(rcHeader.GetTopLeft() + offset, rcHeader.GetSize()));
    for (COwnerDrawButton* pCell : m_pCells) {
        dc.SetFont(pCell->GetFont());
        pCell->Draw(dc, wxRect(pCell->GetPosition() + ptPanel + offset, pCell->GetSize()));
    }
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

bool CHandRangeDialog::SaveMatrixImage(const std::string& strPath)
{
    if (SaveBitmapImage(RenderMatrixPicture(), strPath))
        return true;
    wxString strMessage = LoadStringOr(kSaveErrorString, "Error while saving chart [%s]");
    strMessage.Replace("%s", EscapeHtmlText(ToWx(strPath)));
    ShowMessageBoxText(this, strMessage, MB_OK);
    return false;
}

std::string CHandRangeDialog::GetImageName() const
{
    const std::string strName =
        m_model.m_strRangeName.empty() ? "Handrange selection matrix" : m_model.m_strRangeName;
    return MakeSafeFileName(strName, "Handrange selection matrix");
}

void CHandRangeDialog::OnScreenshotToClipboard()
{
    if (SetClipboardBitmap(RenderMatrixPicture()))
        ShowMessageBoxText(this, "A screenshot from the matrix was taken to the clipboard", MB_OK);
    else
        ShowMessageBoxText(this, "The clipboard could not take the screenshot.", MB_OK | MB_ICONEXCLAMATION);
}

void CHandRangeDialog::OnSaveScreenshot()
{
    CBrantelApp* pApp = GetBrantelApp();
    CIniProfile* pProfile = pApp ? pApp->m_pIniProfile.get() : nullptr;
    const std::string strFolder = pProfile ? pProfile->GetString("Global", kFolderKey, "") : std::string();
    wxString strFilter = LoadStringOr(kFilterString, "PNG files (*.png)|*.png");
    while (strFilter.EndsWith("|"))
        strFilter.RemoveLast();
    wxFileDialog dialog(this, wxString(), ToWx(strFolder), ToWx(GetImageName() + ".png"), strFilter,
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() == wxID_OK) {
        const std::string strPath = ToUtf8(dialog.GetPath());
        if (AcceptImageFilePath(this, strPath))
            SaveMatrixImage(strPath);
        // The folder is remembered after a failed save too.
        const std::string strRemembered = RememberedFolderOfPath(strPath);
        if (pProfile && !strRemembered.empty())
            (void)pProfile->WriteString("Global", kFolderKey, strRemembered);
    }
    m_sliderWeight->Refresh();
}

void CHandRangeDialog::OnUploadScreenshot()
{
    if (!m_pUpload) {
        m_pUpload = std::make_unique<CScreenshotUpload>(this);
        if (const CBrantelApp* pApp = GetBrantelApp())
            m_pUpload->SetServerFolder(pApp->m_strInstallationId);
        Bind(WM_PROGRESS_CANCELLED, [this](CMessageEvent& event) {
            event.SetResult(0);
            m_pUpload->OnUploadWindowClosed();
        });
    }
    RedrawMatrix();
    m_pUpload->Run(GetImageName(), [this](const std::string& strPath) { return SaveMatrixImage(strPath); });
}
