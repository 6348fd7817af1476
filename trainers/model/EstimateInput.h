#pragma once

#include <string>

// The estimate field of the equity trainer: the estimate in percent, typed or set with a slider of 0-200
// steps (half percents).

// A typed character as the field takes it: ',' becomes '.', digits and '.' pass, anything else gives 0
// (swallowed).
char FilterEstimateChar(char c);

// The slider position of a typed estimate: 2 x its leading number (no number gives 0). Above 200 the
// position is 200 and the function returns true: the field's text is then to become "100".
bool ReadEstimate(const std::string& strText, double& dPosition);

// The field's text for a slider position: "%0.1lf %%" of position / 2.
std::string FormatSliderEstimate(int nPosition);
