// User range-tree files: every line that reads as an item is written and read back to the same item;
// predefined lines only need to come back.

#include "controls/model/RangeTreeFile.h"
#include "tests/fuzz/FuzzCheck.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize > 16384)
        return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(pData), nSize);
    bool bBom = false;
    for (const UserRangeFilePiece& piece : SplitUserRangeFile(bytes, bBom)) {
        RangeTreeLine line;
        if (ParseUserLine(piece.strText, "Root", line)) {
            // Through the file's own encoding and below its header, as the tree saves it.
            const std::string strFile =
                EncodeUserRangeFile(std::string(kUserFileHeader) + "\n" + FormatUserLine(line) + "\n", bBom);
            bool bBomAgain = false;
            const std::vector<UserRangeFilePiece> pieces = SplitUserRangeFile(strFile, bBomAgain);
            FUZZ_CHECK(pieces.size() == 2);
            RangeTreeLine reread;
            FUZZ_CHECK(ParseUserLine(pieces[1].strText, "Root", reread));
            FUZZ_CHECK(reread.nDepth == line.nDepth);
            FUZZ_CHECK(reread.strLabel == line.strLabel);
            FUZZ_CHECK(reread.strRange == line.strRange);
            FUZZ_CHECK(reread.strComment == line.strComment);
        }
        RangeTreeLine predefined;
        ParsePredefinedLine(piece.strText, predefined);
    }
    return 0;
}
