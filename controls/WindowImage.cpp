/*
 * Copies part of a window from the screen, writes bitmaps in the format their path's ending
 * selects, and runs the clipboard and save-dialog steps around that. The dialog route checks the
 * chosen path, hands it to the caller's writer and then stores the folder. The capture and
 * bitmap-saving functions only return an invalid bitmap or false on failure; the functions that
 * take a parent window show the message boxes.
 */
#include "controls/WindowImage.h"

#include "common/IniProfile.h"
#include "common/StringIds.h"
#include "common/ui/MessageBox.h"
#include "controls/HtmlEscape.h"
#include "controls/model/ImageFileNames.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/WxClipboard.h"
#include "platform/ui/WxText.h"

#include <wx/filedlg.h>

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/quantize.h>
#include <wx/window.h>

bool AcceptImageFilePath(wxWindow* pParent, const std::string& strPath)
{
    if (ImageFormatOfPath(strPath) != EImageFormat::None)
        return true;
    ShowMessageBoxText(pParent, EscapeHtmlText(wxString::FromUTF8(UnknownImageEndingText(strPath))),
                       MB_OK | MB_ICONEXCLAMATION);
    return false;
}

wxString ImageFileDialogFilter()
{
    // wxFileDialog expects description and pattern pairs with no closing bar, so "PNG|*.png||"
    // becomes "PNG|*.png". A text that is empty or all bars ends up empty and gets the PNG filter.
    wxString strFilter = LoadResourceString(IDS_PICTURE_FILTER);
    while (strFilter.EndsWith("|"))
        strFilter.RemoveLast();
    return strFilter.empty() ? wxString("PNG files (*.png)|*.png") : strFilter;
}

wxBitmap CaptureWindowArea(wxWindow* pWindow, int nFirstId, int nLastId)
{
    wxWindow* pFirst = pWindow ? pWindow->FindWindow(nFirstId) : nullptr;
    wxWindow* pLast = pWindow ? pWindow->FindWindow(nLastId) : nullptr;
    if (!pFirst || !pLast || !pWindow->IsShownOnScreen())
        return wxBitmap();
    // The area runs from the first control's top left to the last one's bottom right, in screen
    // coordinates. With the first at (100, 50) and the last at (300, 200) sized 80 x 20, the
    // corner is (380, 220) and the image 280 x 170. A last control that ends above or left of the
    // first gives no area and an invalid bitmap.
    const wxPoint ptTopLeft = pFirst->GetScreenPosition();
    const wxPoint ptBottomRight = pLast->GetScreenPosition() + pLast->GetSize();
    const wxSize size(ptBottomRight.x - ptTopLeft.x, ptBottomRight.y - ptTopLeft.y);
    if (size.x <= 0 || size.y <= 0)
        return wxBitmap();
    // The pixels come from the screen, so pending repaints must be done first or the image would
    // show stale content.
    pWindow->Update();
    wxBitmap bitmap(size, 32);
    wxMemoryDC dcImage(bitmap);
    wxScreenDC dcScreen;
    if (!dcImage.Blit(0, 0, size.x, size.y, &dcScreen, ptTopLeft.x, ptTopLeft.y))
        return wxBitmap();
    // The bitmap must be released from the DC before the caller uses it.
    dcImage.SelectObject(wxNullBitmap);
    return bitmap;
}

bool SaveWindowImage(wxWindow* pWindow, const std::string& strPath, int nFirstId, int nLastId)
{
    // Tested ahead of the capture, so an unknown ending costs no screen copy.
    if (ImageFormatOfPath(strPath) == EImageFormat::None)
        return false;
    return SaveBitmapImage(CaptureWindowArea(pWindow, nFirstId, nLastId), strPath);
}

bool SaveBitmapImage(const wxBitmap& bitmap, const std::string& strPath)
{
    wxBitmapType nType = wxBITMAP_TYPE_INVALID;
    switch (ImageFormatOfPath(strPath)) {
    case EImageFormat::Bmp:
        nType = wxBITMAP_TYPE_BMP;
        break;
    case EImageFormat::Png:
        nType = wxBITMAP_TYPE_PNG;
        break;
    case EImageFormat::Jpeg:
        nType = wxBITMAP_TYPE_JPEG;
        break;
    case EImageFormat::Gif:
        nType = wxBITMAP_TYPE_GIF;
        break;
    case EImageFormat::None:
        return false;
    }
    EnsureImageHandlers();
    if (!bitmap.IsOk())
        return false;
    wxImage image = bitmap.ConvertToImage();
    if (nType == wxBITMAP_TYPE_GIF) {
        // GIF holds at most 256 colours.
        wxImage reduced;
        // The flag puts the reduced picture into the destination image; the null pointer declines
        // the separate 8-bit index data.
        if (!wxQuantize::Quantize(image, reduced, 256, nullptr, wxQUANTIZE_FILL_DESTINATION_IMAGE))
            return false;
        image = reduced;
    }
    if (nType == wxBITMAP_TYPE_JPEG)
        image.SetOption(wxIMAGE_OPTION_QUALITY, 90);
    // A failed write is the caller's to report: the toolkit's log would show a second box later.
    wxLogNull noLog;
    return image.SaveFile(wxString::FromUTF8(strPath), nType);
}

void CopyPictureToClipboard(wxWindow* pParent, const wxBitmap& bitmap, const char* pszWhat)
{
    if (SetClipboardBitmap(bitmap))
        ShowMessageBoxText(
            pParent, wxString::Format("A screenshot from the %s was taken to the clipboard", pszWhat), MB_OK);
    else
        ShowMessageBoxText(pParent, "The clipboard could not take the screenshot.",
                           MB_OK | MB_ICONEXCLAMATION);
}

bool SavePictureOrReport(wxWindow* pParent, const std::string& strPath, const PictureWriter& fnWrite)
{
    if (fnWrite(strPath))
        return true;
    wxString strMessage = LoadResourceString(IDS_SAVE_CHART_ERROR);
    if (strMessage.empty())
        strMessage = "Error while saving chart [%s]";
    // Plain replacement rather than formatting, so percent signs in the path or the resource text
    // are harmless.
    strMessage.Replace("%s", EscapeHtmlText(ToWx(strPath)));
    ShowMessageBoxText(pParent, strMessage, MB_OK | MB_ICONERROR);
    return false;
}

bool SavePictureWithDialog(wxWindow* pParent, CIniProfile& profile, const TextSetting& folder,
                           const std::string& strName, const PictureWriter& fnWrite)
{
    const std::string strFolder = profile.Read(folder);
    wxFileDialog dialog(pParent, kPictureSaveTitle, ToWx(strFolder), ToWx(strName + ".png"),
                        ImageFileDialogFilter(), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    const std::string strPath = ToUtf8(dialog.GetPath());
    // A refused ending skips the writer, so the user sees one message, not two.
    const bool bSaved =
        AcceptImageFilePath(pParent, strPath) && SavePictureOrReport(pParent, strPath, fnWrite);
    // The folder is remembered even if the save failed or the ending was refused; only cancelling
    // the dialog or an empty result leaves the setting alone. The result of storing it is ignored,
    // as the return value speaks for the picture only.
    const std::string strRemembered = RememberedFolderOfPath(strPath);
    if (!strRemembered.empty())
        (void)profile.Write(folder, strRemembered);
    return bSaved;
}
