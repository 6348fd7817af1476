// Writes the hand evaluator's tables, built anew, into HandEvaluator.bin of a folder.
// Usage: brantel-evaluatortables <folder>

#include "core/cards/HandEvaluator.h"

#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: brantel-evaluatortables <folder>\n");
        return 2;
    }
    BuildHandEvaluatorTables();
    const std::string strPath = JoinPath(argv[1], kHandEvaluatorTablesFile);
    if (!WriteFileAtomic(strPath, SaveHandEvaluatorTables())) {
        std::fprintf(stderr, "cannot write %s\n", strPath.c_str());
        return 1;
    }
    return 0;
}
