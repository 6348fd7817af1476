/*
 * Shows one of four padlock pictures, chosen by a locked and a hot flag. The constructor makes
 * sure that generators for the pictures are registered; a setter stores its flag and repaints at
 * once, and Draw loads the picture for the current flags by its id.
 */
#include "controls/StaticLock.h"

#include "common/ui/Colors.h"
#include "platform/ui/ResourceCatalogue.h"

#include <wx/dc.h>
#include <wx/dcmemory.h>

namespace {

constexpr int s_nUnlocked = 244;
constexpr int s_nUnlockedHot = 4288;
constexpr int s_nLockedHot = 4289;
constexpr int s_nLocked = 4290;
constexpr int s_nSize = 16;

struct LockColors
{
    COLORREF crBody;
    COLORREF crShackle;
    COLORREF crBackground;
};

// Unlocked grey, locked dark gold; hot pictures sit on a light blue square.
LockColors ColorsOf(bool bLocked, bool bHot)
{
    // A COLORREF holds blue, green, red from the high byte down: 0x1E8CC8 is red C8, green 8C,
    // blue 1E. Magenta stands for the background that DrawLock makes transparent.
    return {bLocked ? COLORREF(0x1E8CC8) : COLORREF(0x9A9A9A),
            bLocked ? COLORREF(0x145A82) : COLORREF(0x6A6A6A),
            bHot ? COLORREF(0xFFD9B0) : COLORREF(0xFF00FF)};
}

wxImage DrawLock(bool bLocked, bool bHot)
{
    wxBitmap bitmap(s_nSize, s_nSize, 24);
    {
        // The inner block ends the DC, and with it its hold on the bitmap, before the bitmap is
        // converted.
        wxMemoryDC dc(bitmap);
        const LockColors colors = ColorsOf(bLocked, bHot);
        dc.SetBackground(wxBrush(ToWxColour(colors.crBackground)));
        dc.Clear();
        // Shackle: a closed arch over the body, or lifted and open on the right when unlocked.
        dc.SetPen(wxPen(ToWxColour(colors.crShackle), 2));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        // Unlocked, the arch moves up by 3: its left leg runs from y 5 to 1 instead of 8 to 4, and
        // its right leg stops at 3, well above the body at 8.
        const int nLift = bLocked ? 0 : 3;
        dc.DrawLine(4, 8 - nLift, 4, 4 - nLift);
        dc.DrawLine(5, 2 - nLift + 1, 10, 2 - nLift + 1);
        dc.DrawLine(11, 4 - nLift, 11, bLocked ? 8 : 6 - nLift);
        // Body with a key hole.
        dc.SetPen(wxPen(ToWxColour(colors.crShackle)));
        dc.SetBrush(wxBrush(ToWxColour(colors.crBody)));
        dc.DrawRectangle(2, 8, 12, 7);
        dc.SetPen(*wxBLACK_PEN);
        dc.DrawLine(8, 10, 8, 13);
    }
    wxImage image = bitmap.ConvertToImage();
    // A hot picture gets no mask, so its light blue square stays visible.
    if (!bHot)
        image.SetMaskColour(255, 0, 255);
    return image;
}

} // namespace

void InstallLockPictures()
{
    static bool s_bInstalled = false;
    // Each CStaticLock constructor calls this; the generators are registered once.
    if (s_bInstalled)
        return;
    s_bInstalled = true;
    RegisterBitmapGenerator(s_nUnlocked, s_nUnlocked, [](int) { return DrawLock(false, false); });
    // One generator serves ids 4288 to 4290: 4288 gives unlocked and hot, 4289 locked and hot,
    // 4290 locked and not hot.
    RegisterBitmapGenerator(s_nUnlockedHot, s_nLocked,
                            [](int nId) { return DrawLock(nId != s_nUnlockedHot, nId != s_nLocked); });
}

CStaticLock::CStaticLock(wxWindow* pParent, const CControlDrawing& drawing, wxWindowID nId,
                         const wxPoint& pos, const wxSize& size)
    : COwnerDrawnControl(pParent, drawing, nId, pos, size)
{
    InstallLockPictures();
}

int CStaticLock::GetBitmapId() const
{
    if (m_bLocked)
        return m_bHot ? s_nLockedHot : s_nLocked;
    return m_bHot ? s_nUnlockedHot : s_nUnlocked;
}

void CStaticLock::SetLocked(bool bLocked)
{
    m_bLocked = bLocked;
    UpdateBitmap();
}

void CStaticLock::SetHot(bool bHot)
{
    m_bHot = bHot;
    UpdateBitmap();
}

void CStaticLock::UpdateBitmap()
{
    Refresh();
    // Paints now instead of waiting for the event loop to come round.
    Update();
}

void CStaticLock::Draw(wxDC& dc, const wxRect& rect)
{
    const wxBitmap bitmap = LoadResourceBitmap(GetBitmapId());
    // Without a valid picture nothing is drawn.
    if (bitmap.IsOk())
        dc.DrawBitmap(bitmap, rect.x, rect.y, true);
}
