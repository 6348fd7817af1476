// The heat map's matrix pictures: copied to the clipboard, saved as an image file, uploaded.
#include "analysis/HeatmapDialog.h"
#include "common/IniProfile.h"
#include "common/SettingKeys.h"
#include "controls/OwnerdrawedColoredButton.h"
#include "controls/OwnerdrawedPercentageBar.h"
#include "controls/ScreenshotUpload.h"
#include "controls/WindowImage.h"
#include "controls/model/SafeFileName.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/WxText.h"
#include "sharedobjects/WindowContext.h"

#include <wx/dcmemory.h>
#include <wx/statbmp.h>

namespace {

PictureWriter MatrixPictureWriter(const CHeatmapDialog& dialog)
{
    return [&dialog](const std::string& strPath) {
        return SaveBitmapImage(dialog.RenderMatrixPicture(), strPath);
    };
}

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
    return SavePictureOrReport(this, strPath, MatrixPictureWriter(*this));
}

void CHeatmapDialog::OnCopyScreenshot()
{
    CopyPictureToClipboard(this, RenderMatrixPicture(), "matrix");
}

void CHeatmapDialog::OnSaveScreenshot()
{
    SavePictureWithDialog(this, m_context.Store(), Setting::DirectoryHeatmap, GetImageName(),
                          MatrixPictureWriter(*this));
}

void CHeatmapDialog::OnUploadScreenshot()
{
    m_pUpload->Run(GetImageName(), [this](const std::string& strPath) { return SaveMatrixImage(strPath); });
}

std::string CHeatmapDialog::GetImageName() const
{
    return MakeSafeFileName(GetDefaultHeatmapExportName(m_astrRanges, m_strBoard), "Heatmap");
}
