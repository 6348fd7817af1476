/*
 * Turns embedded resources and card lists into text for wxHtmlWindow pages, and puts such text
 * into windows. Resource bytes are cut at the first zero byte before they are decoded, while page
 * bytes that come with a count are decoded over their whole length. No state is kept between
 * calls.
 */
#include "common/ui/HtmlPages.h"

#include "common/Formatting.h"
#include "common/StringIds.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/WxText.h"

#include <wx/html/htmlwin.h>
#include <wx/window.h>

namespace {
wxString BytesToText(const std::string& strBytes)
{
    // Without a zero byte find gives npos, and substr then takes the whole text.
    const size_t nZero = strBytes.find('\0');
    return ToWx(std::string_view(strBytes).substr(0, nZero));
}

} // namespace

wxString LoadHtmlResource(int nId)
{
    std::string strBytes;
    return FindHtmlResource(nId, strBytes) ? BytesToText(strBytes) : wxString();
}

wxString LoadDataResourceText(int nId)
{
    std::string strBytes;
    return FindDataResource(nId, strBytes) ? BytesToText(strBytes) : wxString();
}

wxString CardsToHtmlImages(const wxString& strCards, bool bGaps, bool bFromWeb)
{
    wxString strText = strCards;
    // Inside the text only the space character goes; other white space is trimmed at the end
    // alone, so that a trailing "\r\n" does not count as a card.
    strText.Replace(" ", "");
    strText.Trim(true);
    const wxString strBase =
        bFromWeb ? LoadResourceString(IDS_WEB_SITE_URL) + "/cards/" : wxString("res://brantel/");
    wxString strHtml;
    int nCard = 0;
    while (strText.length() >= 2) {
        ++nCard;
        strHtml +=
            "<img src=\"" + strBase + "bitmap_card_" + ToWx(EscapeHtml(ToUtf8(strText.Left(2)))) + ".png\">";
        strHtml += "&nbsp;";
        // nCard counts from 1: "Ah Kd 2c 3s 4d" gets the wider gap after 2c and after 3s.
        if (bGaps && (nCard == 3 || nCard == 4))
            strHtml += "&nbsp;&nbsp;";
        strText.erase(0, 2);
    }
    return strHtml + "<br>\n";
}

int SetBrowserHtml(wxHtmlWindow* pBrowser, const wxString& strHtml)
{
    if (!pBrowser)
        return 0;
    if (!strHtml.empty()) {
        pBrowser->SetPage(strHtml);
        // A new page starts at its top, whatever part of the old one was scrolled to.
        pBrowser->Scroll(0, 0);
    }
    return 1;
}

void SetBrowserDocumentText(wxHtmlWindow* pBrowser, const char* pBytes, std::size_t nCount)
{
    if (!pBrowser || !pBytes)
        return;
    pBrowser->SetPage(ToWx(std::string_view(pBytes, nCount)));
}

void SetWindowTextFromResource(wxWindow* pWindow, int nId)
{
    if (pWindow)
        pWindow->SetLabel(LoadResourceString(nId));
}
