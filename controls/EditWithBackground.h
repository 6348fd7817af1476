#pragma once

#include "controls/EditWithBorder.h"

// An equity field: its background grades the percentage it shows from red (0) over yellow (the fair share
// of m_nPlayers players) to green (100), white while empty, red with the text "error" for a percentage
// that failed, 0xC8D0D4 while disabled (GetEquityColor). A shown failed percentage ("-1.#IO%", "nan%")
// is replaced by "error".
class CEditWithBackground : public CEditWithBorder
{
  public:
    using CEditWithBorder::CEditWithBorder;

    // Players sharing the pot, 2 to 10; other values put the pivot at 50 %.
    int m_nPlayers = 2;
    // Text colour.
    COLORREF m_crText = 0x000000;
    // The background of the latest colouring.
    COLORREF m_crBackground = 0x00FFFF;

  protected:
    void ComputeColors(COLORREF& crBackground, COLORREF& crText) override;
};

// The equity field beside a spin button: as CEditWithBackground, but its border takes the background
// colour, so the field shows no frame of its own next to the spin button.
class CEditWithBackgroundSpin : public CEditWithBackground
{
  public:
    using CEditWithBackground::CEditWithBackground;

  protected:
    void GetBorderColors(COLORREF crBackground, COLORREF& crEnabled, COLORREF& crDisabled) const override;
};
