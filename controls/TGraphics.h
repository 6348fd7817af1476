#pragma once

#include "common/ui/Colors.h"

class wxImage;

// One-pixel lines with anti-aliasing (Wu's method), drawn into an image pixel by pixel, each pixel a
// blend of the line colour and the pixel already there. Both end points get the colour exactly. Pixels
// outside the image are read as white and not written.
class CTGraphics
{
  public:
    virtual ~CTGraphics() = default;

    // Draws from (x1, y1) to (x2, y2). Mostly horizontal lines (|dy| < |dx|) spread each column over the
    // two pixels around the exact y, the others (45 degrees included) each row over the two pixels
    // around the exact x; the weights are the distances, each channel product truncated.
    void DrawLine(wxImage& image, int x1, int y1, int x2, int y2, COLORREF crColor) const;
};
