#pragma once

#include "controls/OwnerDrawnControl.h"

#include <wx/image.h>

// One picture of a suit or suit combination cut out of a picture sheet, as a push button (the suits
// pop-up window). A click of the enabled button sends wxEVT_BUTTON with the control's id to the parent.
// The sheet holds three sets of 40 x 27 pictures, 40 pixels per column and 28 per row: the selected set
// from x = 0, the normal set from x = 160, the disabled set from x = 320; a special 40 x 27 picture at
// (480, 0); and a column of 16 x 16 pictures at x = 0 (selected), 17 (normal), 34 (disabled) in rows
// y = 0, 16, 32, 48, 64. The mask is read from its top-left corner, dark where the picture shows.
class COwnerDrawSuitButton : public COwnerDrawnControl
{
  public:
    // A button with no window, for drawing into a DC.
    explicit COwnerDrawSuitButton(const CControlDrawing& drawing) : COwnerDrawnControl(drawing) {}
    COwnerDrawSuitButton(wxWindow* pParent, const CControlDrawing& drawing, wxWindowID nId,
                         const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);
    bool Create(wxWindow* pParent, wxWindowID nId, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);

    // The picture sheet and its mask; both stay the owner's and must outlive the button.
    void SetBitmaps(const wxImage* pPictures, const wxImage* pMask);

    // Draw from the selected set.
    bool m_bSelected = false;
    // The picture: row and column of the 40 x 27 grid; both -1 the special picture; both -k (k = 2 to 6)
    // the 16 x 16 picture of row k - 2. Other negative pairs draw nothing.
    int m_nRow = -1;
    int m_nColumn = -1;

    // The source rectangle of the current picture for the state (0 selected, 1 normal, 2 disabled); an
    // empty rectangle when the row and column name none.
    wxRect GetSourceRect(int nState) const;

    void Draw(wxDC& dc, const wxRect& rect) override;

  private:
    void OnLeftUp(wxMouseEvent& event);

    const wxImage* m_pBmpPictures = nullptr;
    const wxImage* m_pBmpMask = nullptr;
};
