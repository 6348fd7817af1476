#pragma once

#include <string>
#include <string_view>

// Mark-up pieces shared by the condition texts: ESC "E" / ESC "F" bold on and off, and the AND and OR
// separators of the display texts (a blank, ESC "C2", the word, ESC "C0", a blank).
inline constexpr std::string_view kConditionBoldOn = "\x1b"
                                                     "E";
inline constexpr std::string_view kConditionBoldOff = "\x1b"
                                                      "F";
inline constexpr std::string_view kConditionAndSeparator = " \x1b"
                                                           "C2AND\x1b"
                                                           "C0 ";
inline constexpr std::string_view kConditionOrSeparator = " \x1b"
                                                          "C2OR\x1b"
                                                          "C0 ";
// The AND separator of the HTML texts.
inline constexpr std::string_view kConditionHtmlAnd = " <font color=red>AND<font color=black> ";

// Appends strPart to strText, with strSeparator in between when strText is not empty.
void AppendConditionPart(std::string& strText, std::string_view strSeparator, std::string_view strPart);

// Replaces every occurrence of strFrom by strTo.
void ReplaceAllText(std::string& strText, std::string_view strFrom, std::string_view strTo);
