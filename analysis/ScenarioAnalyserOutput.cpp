// The scenario analyser's picture: to the clipboard, to an image file and to the image server.
#include "analysis/ScenarioAnalyser.h"
#include "analysis/model/ScenarioAnalysis.h"
#include "common/IniProfile.h"
#include "common/SettingKeys.h"
#include "common/ui/RichEditPicture.h"
#include "controls/OwnerdrawedDiagramm.h"
#include "controls/RichEditCtrlWithBorder.h"
#include "controls/ScreenshotUpload.h"
#include "controls/WindowImage.h"
#include "platform/ui/WxText.h"
#include "sharedobjects/WindowContext.h"

#include <wx/dcmemory.h>

namespace {
const wxColour s_colourBackground(0xF5, 0xF5, 0xF5);
const wxColour s_colourFrame(0x7F, 0x9D, 0xB9);
} // namespace

std::string CScenarioAnalyser::BuildImageName() const
{
    return BuildScenarioImageName(std::vector<std::string>(m_strRanges.begin(), m_strRanges.end()),
                                  m_strFlop + m_strTurn, m_strDead);
}

wxBitmap CScenarioAnalyser::DrawPicture() const
{
    // Drawn from the two controls' contents rather than read back from the screen, which a compositing
    // desktop may not allow.
    const wxRect rcText = m_pDescription->GetRect();
    const wxRect rcDiagram = m_pDiagram->GetRect();
    const wxRect rcAll = rcText.Union(rcDiagram);
    if (rcAll.IsEmpty())
        return wxBitmap();
    wxBitmap bitmap(rcAll.GetSize(), 32);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(s_colourBackground));
    dc.Clear();
    const wxRect rcBox(rcText.GetPosition() - rcAll.GetPosition(), rcText.GetSize());
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.SetPen(wxPen(s_colourFrame));
    dc.DrawRectangle(rcBox);
    // The buffer's own drawing needs the control's window and draws nothing on a memory picture.
    const wxRect rcInner = wxRect(rcBox).Deflate(3);
    dc.SetClippingRegion(rcInner);
    DrawRichEditText(dc, *m_pDescription, rcInner);
    dc.DestroyClippingRegion();
    m_pDiagram->Draw(dc, wxRect(rcDiagram.GetPosition() - rcAll.GetPosition(), rcDiagram.GetSize()));
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

bool CScenarioAnalyser::WritePicture(const std::string& strPath) const
{
    return SaveBitmapImage(DrawPicture(), strPath);
}

void CScenarioAnalyser::CopyScreenshot()
{
    CopyPictureToClipboard(this, DrawPicture(), "diagram");
}

bool CScenarioAnalyser::SaveScreenshotTo(const std::string& strPath)
{
    return SavePictureOrReport(this, strPath,
                               [this](const std::string& strFile) { return WritePicture(strFile); });
}

void CScenarioAnalyser::SaveScreenshot()
{
    SavePictureWithDialog(this, m_context.Store(), Setting::DirectoryAnalyser, BuildImageName(),
                          [this](const std::string& strPath) { return WritePicture(strPath); });
}

void CScenarioAnalyser::UploadScreenshot()
{
    m_pUpload->Run(BuildImageName(), [this](const std::string& strPath) { return WritePicture(strPath); });
}
