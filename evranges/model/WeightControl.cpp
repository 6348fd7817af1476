/*
 * Converts a percent weight between slider, spin and edit; a vertical slider mirrors it, so 30.6
 * shows at 69 (100 - 30.6 = 69.4, truncated).
 */
#include "evranges/model/WeightControl.h"

#include "platform/base/NumberText.h"

#include <algorithm>
#include <cmath>

int CWeightControl::SliderPosition(double dWeight) const
{
    double dPosition = m_bVertical ? 100.0 - dWeight : dWeight;
    // Tested before the clamp, which passes NaN through; converting NaN to int is undefined.
    if (std::isnan(dPosition))
        return 0;
    return int(std::clamp(dPosition, 0.0, 100.0));
}

double CWeightControl::WeightFromSlider(int nPosition) const
{
    return m_bVertical ? 100.0 - nPosition : double(nPosition);
}

double CWeightControl::SpinStep(int nSliderPosition, int nDelta) const
{
    // A zero nDelta counts as a step up.
    return WeightFromSlider(nSliderPosition) + (nDelta < 0 ? -1.0 : 1.0);
}

std::string CWeightControl::EditText(double dWeight)
{
    return FormatFixedC(dWeight, 0);
}

double CWeightControl::ParseTypedWeight(const std::string& strText)
{
    const double dWeight = LeadingDoubleC(strText);
    return std::isnan(dWeight) ? 0.0 : std::clamp(dWeight, 0.0, 100.0);
}
