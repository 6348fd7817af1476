#pragma once

#include "common/IniProfile.h"
#include "controls/OwnerDrawnControl.h"

class CHandRangeBase;

// The 4 x 4 grid of the suit combinations of one hand class (ranks m_nRank1, m_nRank2; see SuitGrid.h for
// which cells exist), showing which combinations a range holds (the hand-strength distribution dialog):
// a held combination is yellow, a marked one red, a weight below 100 leaves a lighter strip below the top
// 4 pixels, and a combination the compare range marks is green. A left click on a held combination sends
// WM_GRID_BUTTON_CLICK to the parent: wParam 0, the payload (and lParam, pointing at it during the call)
// four ints: rank 1, suit 1 (the clicked column), rank 2, suit 2 (the clicked row). The ranges belong to
// the owner and must outlive the button.
class COwnerDrawSpecialButton : public COwnerDrawnControl
{
  public:
    COwnerDrawSpecialButton(const CControlDrawing& drawing, CHandRangeBase* pRange);
    bool Create(wxWindow* pParent, wxWindowID nId, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);

    // Rank indices of the hand class (0 = A ... 12 = 2): a pair when equal, suited when m_nRank1 is the
    // greater index, offsuit when it is the smaller.
    int m_nRank2 = 0;
    int m_nRank1 = 0;

    // A second range whose marked combinations are shown in green; null for none.
    void SetCompareRange(CHandRangeBase* pRange) { m_pCompareRange = pRange; }
    // The size of a grid cell in pixels (DPI x 9 / 96 at construction).
    void SetCellSize(int cx, int cy);
    wxSize GetCellSize() const { return wxSize(m_nCellWidth, m_nCellHeight); }

    void Draw(wxDC& dc, const wxRect& rect) override;

    // The colours of the grid (COLORREF).
    static constexpr COLORREF kCellFace = 0xDCDCDC;
    static constexpr COLORREF kCellLight = 0xFFFFFF;
    static constexpr COLORREF kCellShadow = 0xA4A4A4;
    static constexpr COLORREF kHeld = 0x85FFFF;
    static constexpr COLORREF kMarked = 0x1010DC;
    static constexpr COLORREF kHeldPartly = 0xFFFFFF;
    static constexpr COLORREF kMarkedPartly = 0x8080FF;
    static constexpr COLORREF kCompared = 0x00FF00;
    static constexpr COLORREF kFrame = 0x000000;

  private:
    bool Holds(CHandRangeBase* pRange, int nColumn, int nRow, bool bMarked) const;
    void OnLeftDown(wxMouseEvent& event);

    int m_nCellWidth = 9;
    int m_nCellHeight = 9;
    CHandRangeBase* m_pRange = nullptr;
    CHandRangeBase* m_pCompareRange = nullptr;
};
