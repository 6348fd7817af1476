#pragma once

#include "rangeeditor/model/ConditionStateStore.h"

#include <string>
#include <string_view>

class CIniProfile;

// The named postflop condition states of the range dialog's "Hand strength" page: section
// "HandRangeConditionsPredefined" of the settings store, or, while that section is empty, the same
// section of HandRangeConditionsPredefined.ini in the program folder (read only). Key = name, value = the
// condition state text (CConditionCascade::GetConditionState).
std::string GetPredefinedConditionsSection();
constexpr const char* kPredefinedConditionsFile = "HandRangeConditionsPredefined.ini";

// Refills the store (the empty first entry, then the entries of the settings or of the file).
void LoadPredefinedConditions(CConditionStateStore& store, const CIniProfile& ini);
// Writes every entry with a name and a state into the settings; keys no longer listed stay. False when a
// write failed.
[[nodiscard]] bool SavePredefinedConditions(const CConditionStateStore& store, CIniProfile& ini);
// A name the section can hold and read back: not empty, no "=", no line break, not starting with "[" or
// ";" and without blanks at either end.
bool IsValidConditionName(std::string_view strName);
// Saves the state under the name (an entry of that name in other letter case is replaced), writes the
// list and reloads it. False, with nothing changed, for an invalid name or a failed write.
[[nodiscard]] bool SavePredefinedCondition(CConditionStateStore& store, CIniProfile& ini,
                                           const std::string& strName, const std::string& strState);
// Removes entry nIndex and its key from the settings, writes the list and reloads it. Nothing (false) for
// an entry without a state text (the empty first entry) or an index outside the list.
bool DeletePredefinedCondition(CConditionStateStore& store, CIniProfile& ini, int nIndex);
