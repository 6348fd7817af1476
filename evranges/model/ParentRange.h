#pragma once

#include "core/cards/RangeEncoding.h"

#include <array>
#include <string>

// The preflop range of a decision-tree action is limited to the hands its seat still holds (its parent
// range).

// The text cut down to the parent: only combinations the parent also holds stay, each at the smaller of
// its two weights; a note from the first degree sign on is kept unchanged.
std::string ClipToParentRange(const std::string& strText, const std::string& strParentRange, int nDecimals);

// Per class index (ClassIndex): true when the parent holds no combination of the class.
std::array<bool, kClassCount> GetClassesOutsideParent(const std::string& strParentRange);
