#pragma once

#include <wx/slider.h>

// The slider of the EV window's frame: a plain slider on the toolkit's default background.
class COwnerdrawedSliderCtrl : public wxSlider
{
  public:
    using wxSlider::wxSlider;
};
