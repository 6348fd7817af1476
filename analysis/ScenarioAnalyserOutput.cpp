// The scenario analyser's picture: to the clipboard, to an image file and to the image server.
#include "analysis/ScenarioAnalyser.h"

#include "analysis/model/ScenarioAnalysis.h"
#include "app/ScreenshotUpload.h"
#include "app/WindowImage.h"
#include "app/model/WindowImageTexts.h"
#include "common/AppContext.h"
#include "common/IniProfile.h"
#include "common/ui/MessageBox.h"
#include "controls/HtmlEscape.h"
#include "controls/OwnerdrawedDiagramm.h"
#include "controls/RichEditCtrlWithBorder.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/WxText.h"

#include <wx/clipbrd.h>
#include <wx/dcmemory.h>
#include <wx/filedlg.h>
#include <wx/richtext/richtextbuffer.h>

namespace {
constexpr int IDS_FILTER = 5242;     // "PNG files (*.png)|*.png|JPG files (*.jpg)|*.jpg|Bitmap files ...||"
constexpr int IDS_SAVE_ERROR = 5243; // "Error while saving chart [%s]"
const char* const s_pszFolderKey = "DirectoryAnalyser";
const wxColour s_colourBackground(0xF5, 0xF5, 0xF5);
const wxColour s_colourFrame(0x7F, 0x9D, 0xB9);

wxString FileDialogFilter()
{
    wxString strFilter = LoadResourceString(IDS_FILTER);
    while (strFilter.EndsWith("|"))
        strFilter.RemoveLast();
    return strFilter.empty()
               ? wxString("PNG files (*.png)|*.png|JPG files (*.jpg)|*.jpg|Bitmap files (*.bmp)|*.bmp")
               : strFilter;
}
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
    wxRichTextBuffer buffer(m_pDescription->GetBuffer());
    wxRichTextDrawingContext context(&buffer);
    const wxRect rcInner = wxRect(rcBox).Deflate(3);
    dc.SetClippingRegion(rcInner);
    buffer.Layout(dc, context, rcInner, rcInner, wxRICHTEXT_FIXED_WIDTH | wxRICHTEXT_VARIABLE_HEIGHT);
    buffer.Draw(dc, context, buffer.GetOwnRange(), wxRichTextSelection(), rcInner, 0, 0);
    dc.DestroyClippingRegion();
    m_pDiagram->Draw(dc, wxRect(rcDiagram.GetPosition() - rcAll.GetPosition(), rcDiagram.GetSize()));
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

bool CScenarioAnalyser::WritePicture(const std::string& strPath) const
{
    return ImageFormatOfPath(strPath) != EImageFormat::None && SaveBitmapImage(DrawPicture(), strPath);
}

void CScenarioAnalyser::CopyScreenshot()
{
    const wxBitmap bitmap = DrawPicture();
    if (bitmap.IsOk() && wxTheClipboard->Open()) {
        wxTheClipboard->SetData(new wxBitmapDataObject(bitmap));
        wxTheClipboard->Close();
    }
    ShowMessageBoxText(this, "A screenshot from the diagram was taken to the clipboard", MB_OK);
}

bool CScenarioAnalyser::SaveScreenshotTo(const std::string& strPath)
{
    if (WritePicture(strPath))
        return true;
    wxString strMessage = LoadResourceString(IDS_SAVE_ERROR);
    strMessage.Replace("%s", EscapeHtmlText(ToWx(strPath)));
    ShowMessageBoxText(this, strMessage, MB_OK);
    return false;
}

void CScenarioAnalyser::SaveScreenshot()
{
    CIniProfile& profile = GetSettingsStore();
    const std::string strFolder = profile.GetString("Global", s_pszFolderKey, "");
    wxFileDialog dialog(this, wxString(), ToWx(strFolder), ToWx(BuildImageName() + ".png"),
                        FileDialogFilter(), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK)
        return;
    const std::string strPath = ToUtf8(dialog.GetPath());
    SaveScreenshotTo(strPath);
    const std::string strRemembered = RememberedFolderOfPath(strPath);
    if (!strRemembered.empty())
        (void)profile.WriteString("Global", s_pszFolderKey, strRemembered);
}

void CScenarioAnalyser::UploadScreenshot()
{
    m_pUpload->Run(BuildImageName(), [this](const std::string& strPath) { return WritePicture(strPath); });
}
