#pragma once

#include "controls/OwnerDrawnControl.h"

// The colour legend of the playability scale: 12 rows for percentage profiles ("> 100 %" ... "> 0 %"),
// 13 for additive ones, each filled with its colour and labelled in white or black.
class COwnerdrawedPlayabilityBar : public COwnerDrawnControl
{
  public:
    COwnerdrawedPlayabilityBar(wxWindow* pParent, const CControlDrawing& drawing, wxWindowID nId,
                               const wxPoint& pos, const wxSize& size);

    void Draw(wxDC& dc, const wxRect& rect) override;

    bool m_bPercentage = true; // set by the owner before it repaints
};
