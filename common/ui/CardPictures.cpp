#include "common/ui/CardPictures.h"

#include "common/CardText.h"
#include "common/ui/Drawing.h"
#include "common/ui/FontContainer.h"
#include "platform/ui/ResourceCatalogue.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include <cctype>
#include <functional>
#include <string>

namespace {

const wxColour s_colourTransparent(255, 0, 255);

// The fonts of the pictures, which are drawn for the resource catalogue rather than for a window.
CFontContainer& PictureFonts()
{
    // Deliberately never destroyed: fonts must not outlive the toolkit, and the toolkit ends first.
    static CFontContainer* s_pFonts = new CFontContainer;
    return *s_pFonts;
}

bool IsTransparent(const wxImage& image, int nX, int nY)
{
    return image.GetRed(nX, nY) == 255 && image.GetGreen(nX, nY) == 0 && image.GetBlue(nX, nY) == 255;
}

// An image of the given size on the transparent colour, drawn by the function.
wxImage DrawOnTransparent(int nWidth, int nHeight, const std::function<void(wxDC&)>& draw)
{
    wxBitmap bitmap(nWidth, nHeight, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(s_colourTransparent));
        dc.Clear();
        draw(dc);
    }
    return bitmap.ConvertToImage();
}

// The frame and face of a card without rank and suit (DrawCardFace leaves the text out for rank -1).
void DrawBlankCard(wxDC& dc, int nX, int nY, int nWidth, int nHeight, int nSuit, bool bDim, bool bActive)
{
    DrawCardFace(CARD_FACE_CARD, dc, PictureFonts(), -1, nSuit, nX, nY, nWidth, nHeight, bDim, bActive);
}

COLORREF SuitTextColour(int nSuit)
{
    static const COLORREF s_aColours[4] = {RGB(1, 64, 130), RGB(204, 0, 0), RGB(0, 0, 0), RGB(0, 115, 43)};
    return nSuit >= 0 && nSuit <= 3 ? s_aColours[nSuit] : RGB(64, 64, 64);
}

wxString RankText(int nRank)
{
    static const char* const s_aRanks[13] = {"A", "K", "Q", "J", "10", "9", "8",
                                             "7", "6", "5", "4", "3",  "2"};
    return nRank >= 0 && nRank <= 12 ? wxString(s_aRanks[nRank]) : wxString("?");
}

void DrawTextCentred(wxDC& dc, const wxString& strText, const wxRect& rect)
{
    const wxSize size = dc.GetTextExtent(strText);
    dc.DrawText(strText, rect.x + (rect.width - size.x) / 2, rect.y + (rect.height - size.y) / 2);
}

wxImage DrawCardBack(int nWidth, int nHeight, bool bDim, bool bActive)
{
    return DrawOnTransparent(nWidth, nHeight, [&](wxDC& dc) {
        DrawBlankCard(dc, 0, 0, nWidth, nHeight, -1, bDim, bActive);
        COLORREF crBack = RGB(52, 90, 170);
        if (bDim)
            crBack = ScaleColor(crBack, 0.58);
        if (!bActive)
            crBack = ScaleColor(crBack, 1.6);
        FillGlossyRect(dc, 2, 2, nWidth - 2, nHeight - 2, crBack);
        // A lattice of lighter dots, the usual pattern of a card back.
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(ToWxColour(ScaleColor(crBack, 1.5))));
        for (int y = 3; y < nHeight - 3; y += 3)
            for (int x = 3 + (y / 3) % 2; x < nWidth - 3; x += 2)
                dc.DrawRectangle(x, y, 1, 1);
    });
}

wxImage DrawSmallCard(int nRank, int nSuit)
{
    const bool bValid = nRank >= 0 && nRank <= 12 && nSuit >= 0 && nSuit <= 3;
    return DrawOnTransparent(23, 15, [&](wxDC& dc) {
        DrawBlankCard(dc, 0, 0, 23, 15, bValid ? nSuit : -1, false, true);
        CFontContainer& fonts = PictureFonts();
        dc.SetTextForeground(ToWxColour(SuitTextColour(bValid ? nSuit : -1)));
        if (!bValid) {
            dc.SetFont(*fonts.GetFont("Arial", 13, true));
            DrawTextCentred(dc, "?", wxRect(0, 0, 23, 15));
            return;
        }
        static const wchar_t s_aSymbols[4] = {0x2666, 0x2665, 0x2660, 0x2663};
        const wxString strRank = nRank == 4 ? wxString("T") : RankText(nRank);
        dc.SetFont(*fonts.GetFont("Arial", 13, true));
        DrawTextCentred(dc, strRank, wxRect(1, 0, 11, 15));
        dc.SetFont(*fonts.GetFont("Arial", 14, true));
        DrawTextCentred(dc, wxString(s_aSymbols[nSuit]), wxRect(11, 0, 11, 15));
    });
}

wxImage DrawRankOnly(int nRank)
{
    return DrawOnTransparent(22, 14, [&](wxDC& dc) {
        DrawBlankCard(dc, 0, 0, 22, 14, -1, false, true);
        dc.SetTextForeground(ToWxColour(RGB(40, 40, 40)));
        dc.SetFont(*PictureFonts().GetFont("Arial", 12, true));
        DrawTextCentred(dc, RankText(nRank), wxRect(0, 0, 22, 14));
    });
}

wxImage DrawStrip()
{
    wxImage strip(316, 365);
    strip.SetRGB(wxRect(0, 0, 316, 365), 255, 0, 255);
    const auto paste = [&strip](const wxImage& image, int nX, int nY) { strip.Paste(image, nX, nY); };
    for (int nSuit = 0; nSuit < 4; ++nSuit)
        for (int nRank = 0; nRank < 13; ++nRank) {
            const int nX = 21 * nSuit + 1, nY = 337 - 28 * nRank;
            paste(DrawCardImage(CARD_FACE_CARD, nRank, nSuit, 20, 27, false, true), nX, nY);
            paste(DrawCardImage(CARD_FACE_CARD, nRank, nSuit, 20, 27, true, true), nX + 84, nY);
            paste(DrawCardImage(CARD_FACE_CARD, nRank, nSuit, 20, 27, false, false), nX + 168, nY);
        }
    paste(DrawCardBack(20, 27, false, true), 253, 1);
    paste(DrawCardBack(20, 27, true, true), 274, 1);
    paste(DrawCardBack(20, 27, false, false), 295, 1);
    return strip;
}

wxImage DrawCardMask()
{
    const wxImage face = DrawCardImage(CARD_FACE_CARD, 0, 0, 20, 27, false, true);
    wxImage mask(20, 27);
    for (int y = 0; y < 27; ++y)
        for (int x = 0; x < 20; ++x) {
            const unsigned char c = IsTransparent(face, x, y) ? 255 : 0;
            mask.SetRGB(x, y, c, c, c);
        }
    return mask;
}

} // namespace

wxImage DrawCardImage(int nMode, int nRank, int nSuit, int nWidth, int nHeight, bool bDim, bool bActive)
{
    if (nWidth <= 0 || nHeight <= 0)
        return wxImage();
    return DrawOnTransparent(nWidth, nHeight, [&](wxDC& dc) {
        DrawCardFace(nMode, dc, PictureFonts(), nRank, nSuit, 0, 0, nWidth, nHeight, bDim, bActive);
    });
}

wxImage DrawCardResource(int nId)
{
    if (nId >= 3400 && nId <= 3451)
        return DrawCardImage(CARD_FACE_CARD, (nId - 3400) % 13, (nId - 3400) / 13, 20, 27, false, true);
    if (nId >= 3300 && nId <= 3351) {
        wxImage image =
            DrawCardImage(CARD_FACE_CARD, (nId - 3300) % 13, (nId - 3300) / 13, 20, 27, false, true);
        for (int y = image.GetHeight() / 2; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                if (!IsTransparent(image, x, y)) {
                    const COLORREF cr =
                        ScaleColor(RGB(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)), 0.85);
                    image.SetRGB(x, y, GetRValue(cr), GetGValue(cr), GetBValue(cr));
                }
        return image;
    }
    if (nId == 3352)
        return DrawCardBack(17, 23, false, true);
    if (nId == 3353)
        return DrawCardImage(CARD_FACE_EMPTY_PLACE, -1, -1, 20, 27, false, true);
    if (nId >= 3639 && nId <= 3651)
        return DrawRankOnly(nId - 3639);
    if (nId >= 4229 && nId <= 4280)
        return DrawSmallCard((nId - 4229) % 13, (nId - 4229) / 13);
    if (nId == 4323)
        return DrawOnTransparent(23, 15, [](wxDC&) {}); // blank: keeps the place of a small card
    if (nId == 3156)
        return DrawStrip();
    if (nId == 3475)
        return DrawCardMask();
    return wxImage();
}

wxImage DrawHtmlCardPicture(std::string_view strName)
{
    const std::string_view strPrefix = "bitmap_card_", strSuffix = ".png";
    if (strName.size() != strPrefix.size() + 2 + strSuffix.size())
        return wxImage();
    std::string strLower(strName);
    for (char& c : strLower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (strLower.compare(0, strPrefix.size(), strPrefix) != 0 ||
        strLower.compare(strPrefix.size() + 2, strSuffix.size(), strSuffix) != 0)
        return wxImage();
    const int nRank = ParseRankChar(strLower[strPrefix.size()]);
    const int nSuit = ParseSuitChar(strLower[strPrefix.size() + 1]);
    if (nRank < 0 || nSuit < 0)
        return wxImage();
    wxImage image =
        DrawCardImage(CARD_FACE_CARD, nRank, nSuit, HTML_CARD_WIDTH, HTML_CARD_HEIGHT, false, true);
    image.SetMaskColour(255, 0, 255);
    image.InitAlpha();
    return image;
}

void InstallCardPictures()
{
    static bool s_bInstalled = false;
    if (s_bInstalled)
        return;
    s_bInstalled = true;
    for (const auto& range :
         {std::make_pair(3156, 3156), std::make_pair(3300, 3353), std::make_pair(3400, 3451),
          std::make_pair(3475, 3475), std::make_pair(3639, 3651), std::make_pair(4229, 4280),
          std::make_pair(4323, 4323)})
        RegisterBitmapGenerator(range.first, range.second, DrawCardResource);
    RegisterNamedImageGenerator([](std::string_view strLowerName, wxImage& image) {
        image = DrawHtmlCardPicture(strLowerName);
        return image.IsOk();
    });
}
