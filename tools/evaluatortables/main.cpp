// Writes the hand evaluator's tables and the lookup-table evaluator's "LUT Ranks" block, built anew, into
// HandEvaluator.bin and LutRanks.bin of a folder.
// Usage: brantel-evaluatortables <folder>

#include "core/cards/HandEvaluator.h"
#include "core/lut/LutTables.h"

#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"

#include <cstdio>
#include <utility>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: brantel-evaluatortables <folder>\n");
        return 2;
    }
    BuildHandEvaluatorTables();
    uint32_t* pLutRanks = AllocLutRanks();
    BuildLutRanks(pLutRanks);
    const std::pair<const char*, std::string> aFiles[] = {
        {kHandEvaluatorTablesFile, SaveHandEvaluatorTables()},
        {kLutRanksFile, SaveLutRanks(pLutRanks)},
    };
    FreeLut(pLutRanks);
    for (const auto& [pszName, bytes] : aFiles) {
        const std::string strPath = JoinPath(argv[1], pszName);
        if (!WriteFileAtomic(strPath, bytes)) {
            std::fprintf(stderr, "cannot write %s\n", strPath.c_str());
            return 1;
        }
    }
    return 0;
}
