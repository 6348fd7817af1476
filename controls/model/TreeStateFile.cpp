#include "controls/model/TreeStateFile.h"

#include "common/SystemServices.h"
#include "common/UserFileGuard.h"
#include "platform/base/FileIO.h"

#include <vector>

namespace {
constexpr size_t s_nMaxStateLine = 199999;
constexpr size_t s_nMaxStateFileBytes = 16u << 20;
} // namespace

std::string TreeStateFilePath()
{
    return GetDataFolder() + "/TreeState.ini";
}

bool WriteTreeStateFile(const std::string& strText)
{
    // The state is written whole, yet a file that is there but cannot be read is still left alone.
    const std::string strPath = TreeStateFilePath();
    std::string strOld;
    bool bUnreadable = false;
    ReadGuardedUserFile(strPath, bUnreadable,
                        [&] { return ReadFileBytes(strPath, strOld, s_nMaxStateFileBytes); });
    return WriteGuardedUserFile(bUnreadable,
                                [&] { return WriteFileAtomic(strPath, "[TreeState]\r\n" + strText); });
}

std::string ReadTreeStateFile()
{
    std::string strBytes;
    if (!ReadFileBytes(TreeStateFilePath(), strBytes, s_nMaxStateFileBytes))
        return std::string();
    const std::vector<std::string> lines = SplitLines(strBytes);
    if (lines.size() < 2)
        return std::string();
    return lines[1].substr(0, s_nMaxStateLine);
}
