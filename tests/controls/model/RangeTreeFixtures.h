#pragma once

#include "controls/model/RangeTreeFile.h"

#include <string>

// A user range tree file (PreflopUserdefined.ini) as the program writes it: the header, the user root, and
// nFolders folders of nRanges ranges each (about 124 bytes a range). The range texts differ from range to
// range (weights, pairs, suited and offsuit hands, single combinations), every tenth range has a note of two
// lines.
inline std::string MakeLargeUserRangeFile(int nFolders, int nRanges)
{
    static const char s_achRanks[] = "AKQJT98765432";
    std::string strText = std::string(kUserFileHeader) + "\n";
    RangeTreeLine root;
    root.strLabel = "User-defined ranges";
    strText += FormatUserLine(root) + "\n";
    for (int f = 0; f < nFolders; ++f) {
        RangeTreeLine folder;
        folder.nDepth = 1;
        folder.strLabel = "Folder " + std::to_string(f);
        strText += FormatUserLine(folder) + "\n";
        for (int r = 0; r < nRanges; ++r) {
            const int n = f * nRanges + r;
            RangeTreeLine range;
            range.nDepth = 2;
            range.strLabel = "Range " + std::to_string(f) + "-" + std::to_string(r);
            range.strRange = std::to_string(1 + n % 100) + ":" + std::string(2, s_achRanks[n % 13]) + "+,A" +
                             s_achRanks[1 + n / 13 % 12] + "s+,K" + s_achRanks[2 + n / 156 % 11] +
                             "o+,QTs+,JTs,T9s,98s,87s" + (n % 7 == 0 ? ",AhKh,QdQc" : "");
            if (r % 10 == 0)
                range.strComment = "A note\r\non two lines";
            strText += FormatUserLine(range) + "\n";
        }
    }
    return EncodeUserRangeFile(strText, true);
}
