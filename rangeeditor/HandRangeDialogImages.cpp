// The hand-range dialog's matrix pictures: copied to the clipboard, saved as an image file, uploaded.
#include "rangeeditor/HandRangeDialog.h"

#include "app/model/BrantelAppModel.h"
#include "app/model/SafeFileName.h"
#include "common/AppContext.h"
#include "controls/OwnerDrawButton.h"
#include "controls/OwnerdrawedStatic.h"
#include "controls/ScreenshotUpload.h"
#include "controls/WindowImage.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/WxText.h"

#include <wx/dcmemory.h>
#include <wx/panel.h>
#include <wx/slider.h>

namespace {

const char* const kFolderKey = "DirectoryHandrange";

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
    return SavePictureOrReport(this, strPath, [this](const std::string& strFile) {
        return SaveBitmapImage(RenderMatrixPicture(), strFile);
    });
}

std::string CHandRangeDialog::GetImageName() const
{
    const std::string strName =
        m_model.m_strRangeName.empty() ? "Handrange selection matrix" : m_model.m_strRangeName;
    return MakeSafeFileName(strName, "Handrange selection matrix");
}

void CHandRangeDialog::OnScreenshotToClipboard()
{
    CopyPictureToClipboard(this, RenderMatrixPicture(), "matrix");
}

void CHandRangeDialog::OnSaveScreenshot()
{
    SavePictureWithDialog(
        this, GetSettingsStore(), kFolderKey, GetImageName(),
        [this](const std::string& strPath) { return SaveBitmapImage(RenderMatrixPicture(), strPath); });
    m_sliderWeight->Refresh();
}

void CHandRangeDialog::OnUploadScreenshot()
{
    if (!m_pUpload) {
        m_pUpload = std::make_unique<CScreenshotUpload>(this);
        if (const CBrantelAppModel* pApp = GetAppModel())
            m_pUpload->SetServerFolder(pApp->m_strInstallationId);
        Bind(WM_PROGRESS_CANCELLED, [this](CMessageEvent& event) {
            event.SetResult(0);
            m_pUpload->OnUploadWindowClosed();
        });
    }
    RedrawMatrix();
    m_pUpload->Run(GetImageName(), [this](const std::string& strPath) { return SaveMatrixImage(strPath); });
}
