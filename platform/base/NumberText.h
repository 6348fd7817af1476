#pragma once

#include <string>
#include <string_view>

// Numbers as text, always in the C locale ('.' as the decimal point), whatever the process locale.

// Fixed notation with nDecimals digits after the point (0-15), rounded half away from zero as printf does.
std::string FormatFixedC(double d, int nDecimals);

// Parses a whole text (blanks around allowed) as a decimal number; false when it is not one.
bool ParseDoubleC(std::string_view text, double& d);

// Like atof: the longest leading number after blanks, 0.0 when there is none.
double LeadingDoubleC(std::string_view text);

// Like atoi and the private-profile integer reads: optional blanks, an optional sign and the leading
// decimal digits; 0 when there are none. Saturates at the int range.
int LeadingIntC(std::string_view text);
