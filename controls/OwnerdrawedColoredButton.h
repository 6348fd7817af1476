#pragma once

#include "common/ui/Colors.h"
#include "controls/ControlDrawing.h"
#include "controls/model/HeatmapCellModel.h"

#include <wx/control.h>

#include <array>

class CFontContainer;
class CHandRangeBase;
class wxBitmap;
class wxDC;

// One cell of the heat map's 13 x 13 matrix. For its hand class (row, column: rank indices 0 = A ... 12
// = 2, a pair on the diagonal, suited above it, offsuit below it) it keeps four results per combination
// (equity, win, tie and playability equity, in percent, -1 for none), indexed [suit 1][suit 2], and
// paints one vertical bar per valid combination: as long as the combination's weight in the shown range,
// coloured by its playability equity on the red-yellow-green scale (silver outside the bounds or when
// inactive). A right click sends WM_CARD_BUTTON_RCLICK (wParam 0, lParam 0) through the owner chain.
// The ranges stay the owner's; without a range the cell shows itself as outside the range.
class COwnerdrawedColoredButton : public wxControl, public CHandedDrawing
{
  public:
    COwnerdrawedColoredButton(const CControlDrawing& drawing, int nRow, int nColumn, CHandRangeBase* pRange,
                              CHandRangeBase* pRange2);
    bool Create(wxWindow* pParent, wxWindowID nId, const wxPoint& pos, const wxSize& size);

    // Paints the cell into rc; tests call it on a memory DC.
    void Draw(wxDC& dc, const wxRect& rc);

    // All four tables to -1 and every combination active.
    void ResetValues();
    // Stores the values of combination (suit 1, suit 2), or of every valid combination when either suit
    // is -1; an invalid combination changes nothing. A value of exactly -1 keeps the stored one; the
    // active flag is always stored.
    void SetComboValues(double dEquity, double dWin, double dTie, double dPlayEquity, bool bActive,
                        int nSuit1, int nSuit2);
    // The stored value of a valid combination (possibly -1); otherwise the mean of the table's values of
    // 0 or more, -1 when there is none.
    double GetEquity(int nSuit1, int nSuit2) const;
    double GetWin(int nSuit1, int nSuit2) const;
    double GetTie(int nSuit1, int nSuit2) const;
    double GetPlayabilityEquity(int nSuit1, int nSuit2) const;
    // True when two valid combinations have different positive playability equities.
    bool HasVaryingPlayabilityEquity() const;
    wxString GetHandName() const;

    // Takes the colour-scale picture once: returns 1 when taken, 0 when a picture is already set or the
    // bitmap is null or invalid.
    int SetColorScale(const wxBitmap* pBitmap);
    // The colour of a percentage for nPlayers players, from the picture when one is set.
    COLORREF GetColorForValue(double dPercent, int nPlayers) const;
    // The smallest side of a square cell that shows each class text with a mean of "100.0%" below it.
    static int GetSmallestSideForTexts(wxDC& dc, CFontContainer& fonts);

    int m_nPlayers = 2;
    double m_dMinValue = 0.0;
    double m_dMaxValue = 100.0;
    bool m_bOutsideRange = false; // set by every paint

  private:
    // The top of the class text in a cell of the size, and whether the mean (strAverage, "" for none) is
    // drawn below it, in figure font nAverageFont.
    struct CellTextPlace
    {
        int nHandTop = 0;
        bool bAverage = false;
        int nAverageFont = 0;
    };
    static CellTextPlace PlaceCellTexts(wxDC& dc, CFontContainer& fonts, const wxSize& size,
                                        const wxString& strHand, const wxString& strAverage);
    using Table = std::array<std::array<double, 4>, 4>;
    static double ValueOf(const Table& table, const COwnerdrawedColoredButton& cell, int nSuit1, int nSuit2);
    void OnPaint(wxPaintEvent& event);
    void OnRightDown(wxMouseEvent& event);

    int m_nRow;
    int m_nColumn;
    CHandRangeBase* m_pRange;
    [[maybe_unused]] CHandRangeBase* m_pRange2; // the owner's second range, not drawn
    Table m_dEquity{}, m_dWin{}, m_dTie{}, m_dPlayEquity{};
    std::array<std::array<bool, 4>, 4> m_bComboActive{};
    bool m_bScaleSet = false;
    ColorScalePixels m_scale;
};
