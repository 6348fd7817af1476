/*
 * Turns card text into pictures inside a rich-text control. Each pair of characters becomes a rank
 * and a suit index, these select a resource bitmap, and the bitmap, stretched if the resolution
 * asks for it, goes in through CImageDataObject. Pairs are taken off the front of a copy of the
 * text, so the caller's string stays as it was.
 */
#include "controls/CardBitmaps.h"

#include "common/CardLetters.h"
#include "common/ui/CommonUi.h"
#include "controls/ImageDataObject.h"
#include "controls/model/CardBitmapTags.h"
#include "platform/ui/ResourceCatalogue.h"

#include <wx/gdicmn.h>
#include <wx/richtext/richtextctrl.h>

namespace {

constexpr int s_nCardWidth = 23;
constexpr int s_nCardHeight = 15;

// The position is the index the bitmap lookup takes: 'K' in "AKQJT98765432" gives 1, a letter not
// listed -1.
int IndexIn(const char* pszLetters, wxUniChar c)
{
    for (int i = 0; pszLetters[i]; ++i)
        if (c == wxUniChar(pszLetters[i]))
            return i;
    return -1;
}

} // namespace

bool ScaleCardBitmap(const wxBitmap& source, wxBitmap& target, int nDPI)
{
    const int nWidth = s_nCardWidth * nDPI / 96, nHeight = s_nCardHeight * nDPI / 96;
    // At 120 dots per inch the size is 28 x 18, fractions being cut. An invalid source or a side
    // cut to 0 also returns false, and the caller then inserts the source itself.
    if ((nWidth == s_nCardWidth && nHeight == s_nCardHeight) || nWidth <= 0 || nHeight <= 0 || !source.IsOk())
        return false;
    target = wxBitmap(source.ConvertToImage().Scale(nWidth, nHeight, wxIMAGE_QUALITY_HIGH));
    return true;
}

void InsertCardBitmaps(wxRichTextCtrl* pControl, const wxString& strCards, int nDPI)
{
    if (!pControl)
        return;
    InitCommonUi(); // the drawn card pictures
    if (nDPI <= 0)
        nDPI = wxGetDisplayPPI().x > 0 ? wxGetDisplayPPI().x : 96;
    wxString strText = strCards;
    strText.Replace(" ", "");
    while (strText.length() >= 2) {
        const int nRank = IndexIn(kRangeRankLetters, strText[0]);
        const int nSuit = IndexIn(kRangeSuitLetters, strText[1]);
        const wxBitmap bmpCard = LoadResourceBitmap(GetSmallCardBitmapId(nRank, nSuit));
        wxBitmap bmpScaled;
        CImageDataObject::InsertBitmap(pControl,
                                       ScaleCardBitmap(bmpCard, bmpScaled, nDPI) ? bmpScaled : bmpCard);
        strText.Remove(0, 2);
    }
}
