#pragma once

#include <string>
#include <string_view>

// A text (a range name, range texts from someone else's file) as one file name that is safe on every
// file system and in a URL path segment once percent-encoded: folder separators, control characters and
// the characters Windows refuses (< > : " | ? *) become "-", every run of dots becomes one dot, blanks
// and dots at either end are dropped, and the name is cut to 120 bytes without splitting a UTF-8
// character. strFallback when nothing is left.
std::string MakeSafeFileName(std::string_view strText, const std::string& strFallback);
