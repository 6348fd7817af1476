#pragma once

#include <string>

// How often strPart occurs in strText (overlapping occurrences counted).
inline int CountOccurrences(const std::string& strText, const std::string& strPart)
{
    int n = 0;
    for (size_t at = strText.find(strPart); at != std::string::npos; at = strText.find(strPart, at + 1))
        ++n;
    return n;
}
