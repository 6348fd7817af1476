#pragma once

#include <string>
#include <string_view>

// Small text helpers of the range editor's model.

// The field end of the grouped range records ("°" in UTF-8).
inline constexpr const char* kDegree = "\xC2\xB0";

// Every occurrence of strFrom replaced by strTo (an empty strFrom changes nothing).
std::string ReplaceAll(std::string strText, std::string_view strFrom, std::string_view strTo);

// A group name as it may stand in a grouped record: without "°" (which would end the field) and "$"
// (which would start the current-group suffix).
std::string SanitizeGroupName(const std::string& strName);
