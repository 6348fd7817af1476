// Lists the files the build installed in a program folder in its ProgramFiles.sum: one line
// "<file> <bytes> <hash of the content>" per file that is whole. The preflop equity tables are checked in
// full (also that each holds its street), the flop-hit table by its flop counts, the evaluator's tables by
// their checksum and the authored files by their form; a file that fails is left out of the list and
// named. Usage: brantel-programfiles <folder>

#include "common/ProgramFolderFiles.h"
#include "core/cards/HandEvaluator.h"
#include "core/categories/PreflopInfos.h"
#include "core/engine/PreflopEquities.h"
#include "core/lut/LutTables.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "platform/base/ProgramFileList.h"

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

struct InstalledFile
{
    std::string strName;
    // True when the bytes at the path are whole.
    std::function<bool(const std::string& strPath, const std::string& bytes)> isWhole;
};

std::vector<InstalledFile> GetInstalledFiles()
{
    std::vector<InstalledFile> files;
    for (const ProgramFolderFile& file : GetProgramFolderFiles())
        if (file.missing != ProgramFileMissing::NotShipped)
            files.push_back({file.pszName, [&file](const std::string&, const std::string& bytes) {
                                 return FindProgramFileDamage(file, bytes).empty();
                             }});
    for (int nStreet = 0; nStreet < kPreflopStreets; ++nStreet)
        files.push_back(
            {PreflopTableFileName(nStreet), [nStreet](const std::string&, const std::string& bytes) {
                 std::vector<CPreflopEquities::Cell> cells;
                 return CPreflopEquities::ReadStreetTable(bytes, nStreet, cells);
             }});
    files.push_back({"Preflop.bin", [](const std::string& strPath, const std::string&) {
                         return CPreflopInfos(strPath).IsLoaded() != 0;
                     }});
    files.push_back({kHandEvaluatorTablesFile, [](const std::string&, const std::string& bytes) {
                         return LoadHandEvaluatorTables(bytes);
                     }});
    files.push_back({kLutRanksFile, [](const std::string&, const std::string& bytes) {
                         // The block as this build makes it, behind the file's header page.
                         uint32_t* pBlock = AllocLutRanks();
                         BuildLutRanks(pBlock);
                         const std::string built = SaveLutRanks(pBlock);
                         FreeLut(pBlock);
                         return bytes == built;
                     }});
    return files;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: brantel-programfiles <folder>\n");
        return 2;
    }
    const std::string strFolder = argv[1];
    // The files are checked as they are now, not against the list of an earlier build.
    RemoveFile(JoinPath(strFolder, kProgramFileList));
    std::string strList;
    for (const InstalledFile& file : GetInstalledFiles()) {
        const std::string strPath = JoinPath(strFolder, file.strName);
        std::string bytes;
        if (!ReadFileBytes(strPath, bytes) || !file.isWhole(strPath, bytes)) {
            std::fprintf(stderr, "%s: not whole, left out of the list\n", strPath.c_str());
            continue;
        }
        strList += FormatProgramFileListLine(file.strName, bytes);
    }
    if (!WriteFileAtomic(JoinPath(strFolder, kProgramFileList), strList)) {
        std::fprintf(stderr, "cannot write %s\n", JoinPath(strFolder, kProgramFileList).c_str());
        return 1;
    }
    return 0;
}
