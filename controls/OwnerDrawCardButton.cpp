/*
 * Fills card slots from a text and paints them as a row, and offers the functions that copy one
 * piece of a picture strip through a mask. SetCards writes the rank and suit of each slot; Draw
 * walks the slots and takes DrawStripCard at exactly 96 dots per inch, DrawCardFace otherwise.
 * Strip cards end in DrawMaskedStripPicture, whose static caches serve every caller in the
 * process. The card pictures are installed before a strip is loaded, an order to keep because a
 * loaded strip is never read again.
 */
#include "controls/OwnerDrawCardButton.h"

#include "common/CardText.h"
#include "common/ui/CardPictures.h"
#include "common/ui/Drawing.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/WxText.h"

#include <wx/bitmap.h>
#include <wx/dc.h>

#include <array>
#include <cmath>
#include <map>

namespace {

constexpr int s_nCardWidth = 20;
constexpr int s_nCardHeight = 27;
constexpr int s_nStripId = 3156;
constexpr int s_nMaskId = 3475;

} // namespace

namespace {

wxBitmap MaskPicture(const wxImage& picture, const wxImage& mask, const wxRect& source)
{
    // GetRight is x + width - 1, so a source at x = 0 of width 20 needs a picture at least 20 wide
    // (19 < 20). The mask is checked by size alone, since it is read from its own corner and not
    // at source.x. A failed check gives an invalid bitmap, which callers test with IsOk.
    if (!picture.IsOk() || !mask.IsOk() || source.x < 0 || source.y < 0 ||
        source.GetRight() >= picture.GetWidth() || source.GetBottom() >= picture.GetHeight() ||
        mask.GetWidth() < source.width || mask.GetHeight() < source.height)
        return wxBitmap();
    // The mask keeps the picture where it is black and the background where it is white.
    wxImage part = picture.GetSubImage(source);
    // SetAlpha needs an alpha channel, which the copied piece gets here.
    part.InitAlpha();
    for (int y = 0; y < source.height; ++y)
        for (int x = 0; x < source.width; ++x) {
            // The three channels are summed and compared with 384, a mean of 128: grey 127 gives
            // 381 and stays opaque, grey 128 gives 384 and turns transparent.
            const int nLevel = mask.GetRed(x, y) + mask.GetGreen(x, y) + mask.GetBlue(x, y);
            part.SetAlpha(x, y, nLevel < 3 * 128 ? 255 : 0);
        }
    return wxBitmap(part);
}

} // namespace

void DrawMaskedPicture(wxDC& dc, const wxImage& picture, const wxImage& mask, const wxRect& source, int nX,
                       int nY)
{
    const wxBitmap part = MaskPicture(picture, mask, source);
    if (part.IsOk())
        dc.DrawBitmap(part, nX, nY, true);
}

void DrawMaskedStripPicture(wxDC& dc, int nStripId, int nMaskId, const wxRect& source, int nX, int nY)
{
    // A strip is drawn anew (a text layout per card) each time it is loaded: each strip is loaded once and
    // each piece masked once, so a window of cards paints at once. Kept to the end of the process, never
    // freed, as bitmaps cannot outlive the toolkit.
    static auto* const s_pImages = new std::map<int, wxImage>;
    static auto* const s_pPieces = new std::map<std::array<int, 6>, wxBitmap>;
    // The key holds both identifiers and the whole rectangle, so the same corner at another size
    // is a separate piece.
    const std::array<int, 6> key{nStripId, nMaskId, source.x, source.y, source.width, source.height};
    auto it = s_pPieces->find(key);
    if (it == s_pPieces->end()) {
        // Returning a reference avoids copying a strip. It stays valid when the second call adds
        // the mask to the map, because std::map does not move its elements.
        auto image = [](int nId) -> const wxImage& {
            auto found = s_pImages->find(nId);
            if (found == s_pImages->end())
                found = s_pImages->emplace(nId, LoadResourceImage(nId)).first;
            return found->second;
        };
        it = s_pPieces->emplace(key, MaskPicture(image(nStripId), image(nMaskId), source)).first;
    }
    // An invalid piece is cached too: it draws nothing and is not tried again.
    if (it->second.IsOk())
        dc.DrawBitmap(it->second, nX, nY, true);
}

void DrawStripCard(wxDC& dc, int nRank, int nSuit, bool bGreyed, int nX, int nY)
{
    if (nRank < 0 || nRank > 12 || nSuit < 0 || nSuit > 3)
        return;
    InstallCardPictures();
    const wxRect source(GetCardStripX(nSuit, bGreyed), GetCardStripY(nRank), s_nCardWidth, s_nCardHeight);
    DrawMaskedStripPicture(dc, s_nStripId, s_nMaskId, source, nX, nY);
}

COwnerDrawCardButton::COwnerDrawCardButton(wxWindow* pParent, const CControlDrawing& drawing, wxWindowID nId,
                                           const wxPoint& pos, const wxSize& size)
    : COwnerDrawnControl(drawing)
{
    Create(pParent, nId, pos, size);
}

bool COwnerDrawCardButton::Create(wxWindow* pParent, wxWindowID nId, const wxPoint& pos, const wxSize& size)
{
    // The slot arrays have no initialisers, so they are emptied before the window exists and could
    // be measured or painted. Cards and grey flags set before Create are lost.
    SetCards(wxString());
    for (bool& bGreyed : m_bCardGreyed)
        bGreyed = false;
    InstallCardPictures();
    return COwnerDrawnControl::Create(pParent, nId, pos, size);
}

void COwnerDrawCardButton::SetCards(const wxString& strCards)
{
    const CardRowSlots aSlots = ParseCardRowText(ToUtf8(strCards));
    for (int i = 0; i < CARD_ROW_SLOTS; ++i) {
        m_nCardRank[i] = aSlots[i].m_nRank;
        m_nCardSuit[i] = aSlots[i].m_nSuit;
    }
}

int COwnerDrawCardButton::GetDrawDpi() const
{
    if (m_nDpi > 0)
        return m_nDpi;
    // Rounded, not truncated: a factor of 1.25 gives 120, and a product just under 96 still meets
    // the exact test for 96 in Draw.
    return static_cast<int>(std::lround(96.0 * GetDPIScaleFactor()));
}

void COwnerDrawCardButton::Draw(wxDC& dc, const wxRect& rect)
{
    const int nDpi = GetDrawDpi();
    const CardRowGeometry geometry = GetCardRowGeometry(nDpi);
    for (int i = 0; i < CARD_ROW_SLOTS; ++i) {
        // An empty slot is skipped without closing the gap, so later cards keep their places.
        if (m_nCardRank[i] < 0 || m_nCardSuit[i] < 0)
            continue;
        const int nX = rect.x + geometry.GetSlotX(i);
        const int nY = rect.y + 1;
        // Strip pictures have one fixed size and are not scaled. DrawCardFace takes an enabled
        // flag, hence the negated grey flag.
        if (nDpi == 96)
            DrawStripCard(dc, m_nCardRank[i], m_nCardSuit[i], m_bCardGreyed[i], nX, nY);
        else
            DrawCardFace(CARD_FACE_CARD, dc, Drawing().Fonts(), m_nCardRank[i], m_nCardSuit[i], nX, nY,
                         geometry.m_nWidth, geometry.m_nHeight, false, !m_bCardGreyed[i]);
    }
}

wxSize COwnerDrawCardButton::DoGetBestSize() const
{
    const CardRowGeometry geometry = GetCardRowGeometry(GetDrawDpi());
    // The two extra pixels are the row above the cards, where Draw starts at y + 1, and one row
    // below them.
    return wxSize(geometry.GetSlotX(3), geometry.m_nHeight + 2);
}

wxString COwnerDrawCardButton::GetCardsText() const
{
    std::string strCards;
    for (int i = 0; i < CARD_ROW_SLOTS; ++i)
        if (m_nCardRank[i] >= 0 && m_nCardSuit[i] >= 0)
            strCards += CardToHtml(m_nCardRank[i], m_nCardSuit[i], false, false, false);
    return ToWx(strCards);
}
