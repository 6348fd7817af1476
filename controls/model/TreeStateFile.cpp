#include "controls/model/TreeStateFile.h"

#include "common/SystemServices.h"
#include "common/UserFileChecks.h"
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

bool IsWholeTreeStateFile(std::string_view bytes)
{
    // "[TreeState]" and the line of flags the writer puts (without a line break at its end), else blank
    // lines; spaces around a line are allowed as in any settings file.
    const auto trimmed = [](std::string_view line) {
        const size_t nFirst = line.find_first_not_of(" \t");
        return nFirst == std::string_view::npos
                   ? std::string_view()
                   : line.substr(nFirst, line.find_last_not_of(" \t") - nFirst + 1);
    };
    const std::vector<std::string_view> lines = SplitCheckedLines(bytes);
    if (lines.empty() || trimmed(lines[0]) != "[TreeState]")
        return false;
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::string_view line = trimmed(lines[i]);
        if (HasControlCharacters(line) ||
            (i == 1 ? line.find_first_not_of("01") != std::string_view::npos : !line.empty()))
            return false;
    }
    return true;
}

std::string ReadTreeStateFile()
{
    // A file that cannot be read, or whose content is damaged, is told; a damaged one is kept aside.
    const std::string strPath = TreeStateFilePath();
    std::string strBytes;
    bool bUnreadable = false;
    if (!ReadGuardedUserFile(
            strPath, bUnreadable, [&] { return ReadFileBytes(strPath, strBytes, s_nMaxStateFileBytes); },
            IsWholeTreeStateFile))
        return std::string();
    if (!IsWholeTreeStateFile(strBytes))
        return std::string(); // what is damaged does not say which items were open
    const std::vector<std::string> lines = SplitLines(strBytes);
    if (lines.size() < 2)
        return std::string();
    return lines[1].substr(0, s_nMaxStateLine);
}
