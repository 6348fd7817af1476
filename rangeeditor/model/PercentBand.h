#pragma once

#include <string>

// The two ends of a hand ranking's band, percent 0-100, as the PFR ("from") and VPIP ("to") fields of the
// range windows give them.

// Sets the upper end (bUpper) or the lower end to dPercent limited to 0-100; the other end moves to it when
// the two would cross.
void SetPercentBandEnd(double& dFrom, double& dTo, bool bUpper, double dPercent);

// A band end as its field shows it: one decimal and " %" ("35.0 %").
std::string PercentBandText(double dPercent);
