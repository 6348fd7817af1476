#pragma once

// The round trip of the decision-tree targets: the input read as a tree file by fnOpen (the tree's text,
// "" when it takes none), that text saved as a file's bytes and read again gives the same text.
#include "ev/model/TreeFileText.h"
#include "tests/fuzz/FuzzCheck.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

template <class F> void CheckTreeFileRoundTrip(const uint8_t* pData, size_t nSize, F fnOpen)
{
    if (nSize > 65536)
        return;
    const std::string_view bytes(reinterpret_cast<const char*>(pData), nSize);
    const std::string strFirst = fnOpen(DecodeTreeFileBytes(bytes));
    if (strFirst.empty())
        return;
    const std::string strSecond = fnOpen(DecodeTreeFileBytes(EncodeTreeFileBytes(strFirst)));
    FUZZ_CHECK(strSecond == strFirst);
}
