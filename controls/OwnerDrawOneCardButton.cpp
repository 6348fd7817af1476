/*
 * Paints one playing card, face or back, as normal, selected or disabled, and turns a click into a
 * button event. Draw reads the public fields at every paint and copies a strip piece for the
 * normal layout at 96 dots per inch, or calls DrawCardFace for other cases. GetCardSize feeds both
 * the drawing and the best size, so layout and picture agree. Create turns on keyboard use before
 * the window is created, and clicks and the accessible role only once that has succeeded.
 */
#include "controls/OwnerDrawOneCardButton.h"

#include "common/ui/CardPictures.h"
#include "common/ui/Drawing.h"
#include "controls/OwnerDrawCardButton.h"
#include "controls/model/CardNames.h"
#include "controls/model/CardRow.h"
#include "platform/ui/Accessible.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/WxText.h"

#include <wx/dc.h>

#include <cmath>

namespace {

constexpr int s_nOwnerDrawOneCardButtonStripId = 3156;
constexpr int s_nOwnerDrawOneCardButtonMaskId = 3475;
constexpr int s_nSelectedOffset = 84;
// The backs lie 21 pixels apart and do not follow the 84 pixel step of the faces, so they need
// their own table.
constexpr int s_nBackX[3] = {253, 274, 295}; // normal, selected, disabled

} // namespace

COwnerDrawOneCardButton::COwnerDrawOneCardButton(wxWindow* pParent, const CControlDrawing& drawing,
                                                 wxWindowID nId, const wxPoint& pos, const wxSize& size)
    : COwnerDrawnControl(drawing)
{
    Create(pParent, nId, pos, size);
}

bool COwnerDrawOneCardButton::Create(wxWindow* pParent, wxWindowID nId, const wxPoint& pos,
                                     const wxSize& size)
{
    InstallCardPictures();
    EnableKeyboard();
    if (!COwnerDrawnControl::Create(pParent, nId, pos, size))
        return false;
    EnableClicks();
    SetAccessibleRole(this, "toggle button");
    return true;
}

void COwnerDrawOneCardButton::UpdateAccessible()
{
    const wxString strName = m_bCardBack ? wxString("Card back") : ToWx(GetCardName(m_nRank, m_nSuit));
    const wxString strState = m_bSelected ? "selected" : "";
    // The last strings passed on are remembered, so a call that changes neither name nor state
    // sends nothing to the accessibility layer.
    if (strName == m_strSpokenName && strState == m_strSpokenState)
        return;
    m_strSpokenName = strName;
    m_strSpokenState = strState;
    SetAccessibleName(this, strName);
    SetAccessibleDescription(this, strState);
}

int COwnerDrawOneCardButton::GetDrawDpi() const
{
    if (m_nDpi > 0)
        return m_nDpi;
    // Without a native window there is no scale to ask for, so 96 is assumed and the card can
    // still be measured and drawn.
    return GetHandle() ? static_cast<int>(std::lround(96.0 * GetDPIScaleFactor())) : 96;
}

wxSize COwnerDrawOneCardButton::GetCardSize() const
{
    const int nDpi = GetDrawDpi();
    // Multiplying first matters, as 15 / 96 alone is 0 in integers. Fractions are cut: at 120 dots
    // per inch the small card is 18 x 25 and the normal one 25 x 33.
    if (m_bSmall)
        return wxSize(nDpi * 15 / 96, nDpi * 20 / 96);
    return wxSize(nDpi * 20 / 96, nDpi * 27 / 96);
}

void COwnerDrawOneCardButton::Draw(wxDC& dc, const wxRect& rect)
{
    // This holds for the card back as well: a back with rank -1 is not drawn.
    if (m_nRank < 0 || m_nRank > 12 || m_nSuit < 0 || m_nSuit > 3)
        return;
    // A control without a window counts as enabled.
    const bool bEnabled = !GetHandle() || IsEnabled();
    const wxSize size = GetCardSize();
    if (m_bSmall || GetDrawDpi() != 96) {
        DrawCardFace(m_bCardBack ? CARD_FACE_EMPTY_PLACE : CARD_FACE_CARD, dc, Drawing().Fonts(), m_nRank,
                     m_nSuit, rect.x, rect.y, size.x, size.y, m_bSelected, bEnabled);
        return;
    }
    // State 0 normal, 1 selected, 2 disabled.
    const int nState = !bEnabled ? 2 : m_bSelected ? 1 : 0;
    // Disabled wins over selected. For suit 2 the normal face is at x = 43, the selected one at
    // 127 and the disabled one at 211.
    wxRect source(GetCardStripX(m_nSuit, false) + nState * s_nSelectedOffset, GetCardStripY(m_nRank), size.x,
                  size.y);
    if (m_bCardBack) {
        // The strip holds the backs once, in the row of the deuces.
        source.x = s_nBackX[nState];
        source.y = GetCardStripY(12);
    }
    DrawMaskedStripPicture(dc, s_nOwnerDrawOneCardButtonStripId, s_nOwnerDrawOneCardButtonMaskId, source,
                           rect.x, rect.y);
}

void COwnerDrawOneCardButton::OnClick()
{
    // The click leaves m_bSelected alone; the handler decides about it. The event object tells it
    // which card was clicked.
    wxCommandEvent click(wxEVT_BUTTON, GetId());
    click.SetEventObject(this);
    ProcessWindowEvent(click);
}
