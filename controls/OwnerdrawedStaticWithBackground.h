#pragma once

#include "controls/OwnerDrawnControl.h"

// A plain panel that shows the parent's background in a 6-pixel strip along its top and white below it
// (inside a one-pixel ring of the parent's background). It draws no text.
class COwnerdrawedStaticWithBackground : public COwnerDrawnControl
{
  public:
    using COwnerDrawnControl::COwnerDrawnControl;

    void Draw(wxDC& dc, const wxRect& rect) override;
};
