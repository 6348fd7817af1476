// The heat map's matrix pictures: copied to the clipboard, saved as an image file, uploaded.
#include "analysis/HeatmapDialog.h"

#include "app/ScreenshotUpload.h"
#include "app/WindowImage.h"
#include "app/model/SafeFileName.h"
#include "app/model/WindowImageTexts.h"
#include "common/AppContext.h"
#include "common/IniProfile.h"
#include "common/ui/MessageBox.h"
#include "controls/HtmlEscape.h"
#include "controls/OwnerdrawedColoredButton.h"
#include "controls/OwnerdrawedPercentageBar.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/WxClipboard.h"
#include "platform/ui/WxText.h"

#include <wx/dcmemory.h>
#include <wx/filedlg.h>
#include <wx/statbmp.h>

namespace {

constexpr int kSaveErrorString = 5532; // "Error while saving chart [%s]"
const char* const kFolderKey = "DirectoryHeatmap";

} // namespace

wxBitmap CHeatmapDialog::RenderMatrixPicture() const
{
    // Drawn off-screen from the controls' own drawing (a grab of the screen would catch whatever covers
    // the window), 2 pixels around the cells, the scale and the share bar.
    wxRect rcArea = m_apCells[0]->GetRect();
    for (const COwnerdrawedColoredButton* pCell : m_apCells)
        rcArea.Union(pCell->GetRect());
    rcArea.Union(m_pScale->GetRect());
    rcArea.Union(m_pShareBar->GetRect());
    rcArea.Inflate(2);
    if (rcArea.width <= 0 || rcArea.height <= 0)
        return wxBitmap();
    wxBitmap bitmap(rcArea.GetSize(), 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(ToWxColour(kBackground)));
    dc.Clear();
    dc.SetFont(GetFont());
    const wxPoint offset = -rcArea.GetTopLeft();
    for (COwnerdrawedColoredButton* pCell : m_apCells) {
        dc.SetFont(pCell->GetFont());
        pCell->Draw(dc, wxRect(pCell->GetPosition() + offset, pCell->GetSize()));
    }
    const wxRect rcScale(m_pScale->GetPosition() + offset, m_pScale->GetSize());
    dc.DrawBitmap(wxBitmap(m_bitmapScale.ConvertToImage().Scale(rcScale.width, rcScale.height)),
                  rcScale.GetTopLeft());
    dc.SetFont(m_pShareBar->GetFont());
    m_pShareBar->Draw(dc, wxRect(m_pShareBar->GetPosition() + offset, m_pShareBar->GetSize()));
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

bool CHeatmapDialog::SaveMatrixImage(const std::string& strPath)
{
    if (SaveBitmapImage(RenderMatrixPicture(), strPath))
        return true;
    wxString strMessage = LoadResourceString(kSaveErrorString);
    if (strMessage.empty())
        strMessage = "Error while saving chart [%s]";
    strMessage.Replace("%s", EscapeHtmlText(ToWx(strPath)));
    ShowMessageBoxText(this, strMessage, MB_OK);
    return false;
}

void CHeatmapDialog::OnCopyScreenshot()
{
    if (SetClipboardBitmap(RenderMatrixPicture()))
        ShowMessageBoxText(this, "A screenshot from the matrix was taken to the clipboard", MB_OK);
    else
        ShowMessageBoxText(this, "The clipboard could not take the screenshot.", MB_OK | MB_ICONEXCLAMATION);
}

void CHeatmapDialog::OnSaveScreenshot()
{
    CIniProfile& profile = GetSettingsStore();
    const std::string strFolder = profile.GetString("Global", kFolderKey, "");
    wxFileDialog dialog(this, wxString(), ToWx(strFolder), ToWx(GetImageName() + ".png"),
                        ImageFileDialogFilter(), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK)
        return;
    const std::string strPath = ToUtf8(dialog.GetPath());
    if (AcceptImageFilePath(this, strPath))
        SaveMatrixImage(strPath);
    // The folder is remembered after a failed save too.
    const std::string strRemembered = RememberedFolderOfPath(strPath);
    if (!strRemembered.empty())
        (void)profile.WriteString("Global", kFolderKey, strRemembered);
}

void CHeatmapDialog::OnUploadScreenshot()
{
    m_pUpload->Run(GetImageName(), [this](const std::string& strPath) { return SaveMatrixImage(strPath); });
}

std::string CHeatmapDialog::GetImageName() const
{
    return MakeSafeFileName(GetDefaultHeatmapExportName(m_astrRanges, m_strBoard), "Heatmap");
}
