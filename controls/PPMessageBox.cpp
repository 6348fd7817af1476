#include "controls/PPMessageBox.h"

#include "controls/PPHtmlPanel.h"
#include "platform/ui/ResourceCatalogue.h"

#include <wx/artprov.h>

namespace {

constexpr COLORREF s_crBackground = 0xF5F5F5;
constexpr int s_nMaxTextWidth = 520;
constexpr int s_nCellPadding = 4;
constexpr int s_nIconCellWidth = 44;
constexpr int s_nIconSize = 32;
// The Windows stock icon ids, used as resource ids of the drawn icons.
constexpr int s_nIconError = 32513;
constexpr int s_nIconQuestion = 32514;
constexpr int s_nIconWarning = 32515;
constexpr int s_nIconInformation = 32516;

wxImage DrawMessageIcon(int nId)
{
    const wxArtID aArt[] = {wxART_ERROR, wxART_QUESTION, wxART_WARNING, wxART_INFORMATION};
    if (nId < s_nIconError || nId > s_nIconInformation)
        return wxImage();
    const wxBitmap bmp = wxArtProvider::GetBitmap(aArt[nId - s_nIconError], wxART_MESSAGE_BOX,
                                                  wxSize(s_nIconSize, s_nIconSize));
    return bmp.IsOk() ? bmp.ConvertToImage() : wxImage();
}

void RegisterMessageIcons()
{
    static bool s_bDone = false;
    if (s_bDone)
        return;
    s_bDone = true;
    RegisterBitmapGenerator(s_nIconError, s_nIconInformation, DrawMessageIcon);
}

} // namespace

int GetMessageBoxIconId(long nType)
{
    switch (nType & MB_ICONMASK) {
    case MB_ICONHAND:
        return s_nIconError;
    case MB_ICONQUESTION:
        return s_nIconQuestion;
    case MB_ICONEXCLAMATION:
        return s_nIconWarning;
    case MB_ICONASTERISK:
        return s_nIconInformation;
    }
    return 0;
}

wxString CPPMessageBoxTemplate::WrapText(const wxString& strText, long nType, int nTextWidth)
{
    const int nIcon = GetMessageBoxIconId(nType);
    if (nIcon == 0)
        return "<font face=Tahoma>" + strText + "</font>";
    const wxString strTextCell = nTextWidth > 0 ? wxString::Format("<td width=%d>", nTextWidth) : "<td>";
    return wxString::Format("<table cellpadding=%d><tr><td width=%d><icon idres=%d></td>%s<font "
                            "face=Tahoma>%s</font></td></tr></table>",
                            s_nCellPadding, s_nIconCellWidth, nIcon, strTextCell, strText);
}

CPPMessageBoxTemplate::CPPMessageBoxTemplate(wxWindow* pParent, const wxString& strCaption,
                                             const wxString& strText, long nType, int nTimeoutSeconds)
    : CMessageBoxDialog(pParent, strCaption, strText, nType, nTimeoutSeconds, [&](wxWindow* pBox) {
          RegisterMessageIcons();
          // The program-wide message box belongs to no window: it draws with the default drawing.
          auto* pHtml = new CPPHtmlPanel(pBox, BuiltInControlDrawing());
          pHtml->SetBackground(0, 0, s_crBackground, s_crBackground, s_crBackground);
          // The room beside the icon: the box's text width less the icon cell and both cells' padding.
          int nTextWidth = 0;
          const int nRoom = s_nMaxTextWidth - s_nIconCellWidth - 4 * s_nCellPadding;
          if (GetMessageBoxIconId(nType) != 0) {
              pHtml->SetHtml(WrapText(strText, MB_OK), 0);
              if (pHtml->GetBestSize().x > nRoom)
                  nTextWidth = nRoom;
          }
          pHtml->SetHtml(WrapText(strText, nType, nTextWidth), s_nMaxTextWidth);
          return pHtml;
      })
{
}

CPPHtmlPanel* CPPMessageBoxTemplate::GetHtmlPanel() const
{
    return static_cast<CPPHtmlPanel*>(GetTextWindow());
}

int ShowHtmlMessageBox(const MessageBoxRequest& request)
{
    CPPMessageBoxTemplate box(request.pParent, request.strCaption, request.strText, request.nType,
                              request.nTimeoutSeconds);
    box.AddCheckBox(request.strCheckBox);
    box.PlaceAt(request.nX, request.nY);
    return box.ShowModal();
}

void InstallHtmlMessageBox()
{
    RegisterMessageIcons();
    SetMessageBoxPresenter(ShowHtmlMessageBox);
}
