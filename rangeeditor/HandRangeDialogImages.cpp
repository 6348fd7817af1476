// The hand-range dialog's matrix pictures: copied to the clipboard, saved as an image file, uploaded.
#include "common/SettingKeys.h"
#include "controls/OwnerdrawedStatic.h"
#include "controls/ScreenshotUpload.h"
#include "controls/WindowImage.h"
#include "controls/model/SafeFileName.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/WxText.h"
#include "rangeeditor/HandRangeDialog.h"
#include "rangeeditor/HandRangeMatrix.h"
#include "rangeeditor/HandRangeWeightBand.h"
#include "sharedobjects/WindowContext.h"
#include "sharedobjects/model/SharedObjects.h"

// Copy, save and upload all end up here, so each renders the matrix afresh as it stands at that
// moment, together with its frame.
wxBitmap CHandRangeDialog::RenderMatrixPicture()
{
    return m_pMatrix->RenderPicture(*m_staticMatrixFrame);
}

bool CHandRangeDialog::SaveMatrixImage(const std::string& strPath)
{
    // The picture is rendered only when the callback runs with the final path. The returned bool
    // is the result the uploader gets from its own callback.
    return SavePictureOrReport(this, strPath, [this](const std::string& strFile) {
        return SaveBitmapImage(RenderMatrixPicture(), strFile);
    });
}

std::string CHandRangeDialog::GetImageName() const
{
    // An unnamed range gets the default title here, and the same title goes to MakeSafeFileName as
    // its second argument.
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
        this, m_context.Store(), Setting::DirectoryHandrange, GetImageName(),
        [this](const std::string& strPath) { return SaveBitmapImage(RenderMatrixPicture(), strPath); });
    m_pWeightBand->RefreshWeightSlider();
}

void CHandRangeDialog::OnUploadScreenshot()
{
    // Created on the first upload and kept for later ones. The cancel handler is bound in the same
    // block, so m_pUpload is set before the handler can use it.
    if (!m_pUpload) {
        m_pUpload = std::make_unique<CScreenshotUpload>(this, m_context.Drawing(), m_context.Store(),
                                                        m_context.Shared().m_strWebSiteURL);
        m_pUpload->SetServerFolder(m_context.Shared().m_strInstallationId);
        Bind(WM_PROGRESS_CANCELLED, [this](CMessageEvent& event) {
            event.SetResult(0);
            m_pUpload->OnUploadWindowClosed();
        });
    }
    // The redraw comes first because Run saves the picture through SaveMatrixImage.
    RedrawMatrix();
    m_pUpload->Run(GetImageName(), [this](const std::string& strPath) { return SaveMatrixImage(strPath); });
}
