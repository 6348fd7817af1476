// Checks the preflop equity tables of a folder in full and writes PreflopTables.sum there: one line
// "<file> <bytes> <hash of the content>" per sound table. Usage: brantel-preflopcheck <folder>

#include "core/engine/PreflopEquities.h"

#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: brantel-preflopcheck <folder>\n");
        return 2;
    }
    const std::string strFolder = argv[1];
    std::string strSum;
    for (int nStreet = 0; nStreet < kPreflopStreets; ++nStreet) {
        const char* pszName = PreflopTableFileName(nStreet);
        const std::string strPath = JoinPath(strFolder, pszName);
        std::string bytes;
        std::vector<CPreflopEquities::Cell> cells;
        if (!ReadFileBytes(strPath, bytes, kPreflopTableBytes + 1) ||
            !CPreflopEquities::ReadTable(bytes, cells)) {
            std::fprintf(stderr, "%s: not a sound table, left out of the list\n", strPath.c_str());
            continue;
        }
        strSum += FormatPreflopTableSum(pszName, reinterpret_cast<const unsigned char*>(bytes.data()),
                                        bytes.size());
    }
    if (!WriteFileAtomic(JoinPath(strFolder, kPreflopTableSumFile), strSum)) {
        std::fprintf(stderr, "cannot write %s\n", JoinPath(strFolder, kPreflopTableSumFile).c_str());
        return 1;
    }
    return 0;
}
