#pragma once

#include <string>

// The rules of the weight trio (edit, spin, slider) of both node range dialogs. The weight is a percent
// (0-100). The slider either runs with the weight (horizontal) or against it (vertical, top = 100).
class CWeightControl
{
  public:
    explicit CWeightControl(bool bVertical) : m_bVertical(bVertical) {}

    // The slider position that shows the weight: limited to 0-100 (not a number gives 0), truncated.
    int SliderPosition(double dWeight) const;
    // The weight a slider position shows.
    double WeightFromSlider(int nPosition) const;
    // The weight one spin step away from the slider's whole-number weight (not limited: the slider
    // limits it when it is set).
    double SpinStep(int nSliderPosition, int nDelta) const;

    // The edit's text for a weight: no decimals.
    static std::string EditText(double dWeight);
    // The weight of a typed text: the number at its start (blanks skipped, 0 when there is none),
    // limited to 0-100.
    static double ParseTypedWeight(const std::string& strText);

  private:
    bool m_bVertical;
};
