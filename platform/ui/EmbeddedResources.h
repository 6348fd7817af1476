#pragma once

#include <cstddef>

// The files of the resources folder, compiled into the program: path relative to that folder ('/'
// separators, e.g. "strings.txt", "html/5155.html"), bytes and byte count. The list ends with an entry
// whose path is null.
struct EmbeddedResource
{
    const char* pszPath;
    const unsigned char* pData;
    std::size_t nSize;
};

extern const EmbeddedResource g_aEmbeddedResources[];
