#include "common/UserFileGuard.h"

#include "common/UserNotices.h"

#include <filesystem>
#include <system_error>

namespace {
// Anything at the path, or a path that cannot be looked at: only a path that is surely free counts as
// missing.
bool SomethingAt(const std::string& strPath)
{
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::symlink_status(strPath, ec);
    if (ec)
        return ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory;
    return status.type() != std::filesystem::file_type::not_found;
}
} // namespace

bool ReadGuardedUserFile(const std::string& strPath, bool& bBlocked, const std::function<bool()>& fnRead)
{
    const bool bRead = fnRead();
    bBlocked = !bRead && SomethingAt(strPath);
    if (bBlocked)
        ReportUnreadableFile(strPath);
    return bRead;
}

bool WriteGuardedUserFile(bool bBlocked, const std::function<bool()>& fnWrite)
{
    return !bBlocked && fnWrite();
}
