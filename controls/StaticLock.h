#pragma once

#include "controls/OwnerDrawnControl.h"

#include <wx/bitmap.h>

// A padlock picture that shows whether a value is locked and whether the mouse is over it. It does no
// mouse handling of its own: the owning window decides when it is locked and when it is hot.
//   unlocked: bitmap 244, hot 4288      locked: bitmap 4290, hot 4289
class CStaticLock : public COwnerDrawnControl
{
  public:
    CStaticLock(wxWindow* pParent, const CControlDrawing& drawing, wxWindowID nId, const wxPoint& pos,
                const wxSize& size = wxSize(16, 16));

    void Draw(wxDC& dc, const wxRect& rect) override;

    // Store the flag and show the matching picture at once.
    void SetLocked(bool bLocked);
    void SetHot(bool bHot);
    bool IsLocked() const { return m_bLocked; }
    bool IsHot() const { return m_bHot; }

    // The resource id of the picture shown now.
    int GetBitmapId() const;

  private:
    void UpdateBitmap();

    bool m_bLocked = false;
    bool m_bHot = false;
};

// Draws the four padlock bitmaps (16 x 16) for the resource catalogue when no resource file holds them.
void InstallLockPictures();
