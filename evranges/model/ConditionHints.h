#pragma once

#include "controls/model/ConditionTextSource.h"

#include <string>

class CConditionsEVANDList;
class CConditionsEVORList;

// The HTML hints of the postflop condition dialog, built each time a tip is about to open.

// The line of the condition list under a point: the visible row (nY / nItemHeight) counted from the first
// visible line; -1 when that is past the last line (or the height is not positive).
int GetHintedLine(int nY, int nItemHeight, int nFirstVisible, int nLineCount);

// A line's hint: its AND list as HTML in the dialog's font; "" without a list. Playability profiles are
// named by fnPlayabilityName.
std::string BuildConditionLineHint(const CConditionsEVANDList* pList, bool bLongNames, int nDecimals,
                                   const PlayabilityNameFn& fnPlayabilityName);

// A saved or predefined list's hint: its AND lists one per line; "" without a list (a folder).
std::string BuildConditionListHint(const CConditionsEVORList* pList, bool bLongNames, int nDecimals,
                                   const PlayabilityNameFn& fnPlayabilityName);
