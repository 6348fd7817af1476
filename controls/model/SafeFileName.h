#pragma once

#include <string>
#include <string_view>

// A text (a range name, range texts from someone else's file) as one file name that is safe on every
// file system and in a URL path once its blanks are written "%20": folder separators, control characters,
// the characters Windows refuses (< > : " | ? *) and those that end or escape a URL path (# %) become
// "-", every run of two dots becomes one dot, a run of three or more (a cut text's "...") the ellipsis
// character "\u2026", blanks and dots at either end are dropped, and the name is cut
// to 120 bytes without splitting a UTF-8 character. strFallback when nothing is left.
std::string MakeSafeFileName(std::string_view strText, const std::string& strFallback);
