#pragma once

#include <optional>
#include <string>

// The preflop all-in call figure: the minimum equity a call of an all-in bet needs.

// The call's share of the final pot, C x 100 / (P + C) in percent, where the pot P already holds the
// all-in bet. Both texts are read as decimal numbers in the C locale (leading blanks skipped, a text
// without a number counts 0). No result when either is 0 or less, or empty.
std::optional<double> MinimumCallEquity(const std::string& strPot, const std::string& strCall);

// The figure as the dialog shows it: "%0.2lf %%" ("25.00 %").
std::string FormatCallEquity(double dEquity);
