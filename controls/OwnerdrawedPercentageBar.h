#pragma once

#include "controls/OwnerDrawnControl.h"

// A vertical 0-100 % scale with ticks every 10 % and a red marker with its value.
class COwnerdrawedPercentageBar : public COwnerDrawnControl
{
  public:
    COwnerdrawedPercentageBar(wxWindow* pParent, const CControlDrawing& drawing, wxWindowID nId,
                              const wxPoint& pos, const wxSize& size);

    void Draw(wxDC& dc, const wxRect& rect) override;

    // Stores the value; the owner repaints.
    void SetPercentage(int nPercent) { m_nPercentage = nPercent; }
    int GetPercentage() const { return m_nPercentage; }

  private:
    int m_nPercentage = 50;
};
