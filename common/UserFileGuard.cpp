#include "common/UserFileGuard.h"

#include "common/UserNotices.h"
#include "platform/base/FileIO.h"

#include <cerrno>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace {
// What the check reads of a file; the readers take no more than this either.
constexpr size_t s_nMaxCheckedBytes = 256u << 20;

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

bool ReadGuardedUserFile(const std::string& strPath, bool& bBlocked, const std::function<bool()>& fnRead,
                         const UserFileCheck& fnCheck)
{
    const bool bRead = ReadGuardedUserFile(strPath, bBlocked, fnRead);
    if (!bRead || !fnCheck)
        return bRead;
    std::string strBytes;
    if (ReadFileHead(strPath, strBytes, s_nMaxCheckedBytes) != FileReadResult::Ok)
        return bRead; // gone since the read: nothing left to keep
    if (fnCheck(strBytes))
        return bRead;
    bool bKeptBefore = false;
    const std::string strKept = KeepUnreadableUserFile(strPath, strBytes, &bKeptBefore);
    if (strKept.empty()) {
        // Without a copy the file must not be replaced by the part that was understood.
        bBlocked = true;
        ReportUnreadableFile(strPath);
    } else if (!bKeptBefore) {
        // A file written only when what it holds changes stays damaged from start to start: the user was
        // told when its copy was kept.
        ReportDamagedUserFile(strPath, strKept);
    }
    return bRead;
}

std::string KeepUnreadableUserFile(const std::string& strPath, std::string_view bytes, bool* pbKeptBefore)
{
    if (pbKeptBefore)
        *pbKeptBefore = false;
    namespace fs = std::filesystem;
    const fs::path path(strPath);
    const std::string strPrefix = path.filename().string() + ".unreadable-";
    std::error_code ec;
    // A copy kept by an earlier start of the same bytes (the program ended before it could save).
    for (fs::directory_iterator it(path.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string strName = it->path().filename().string();
        std::string strOld;
        if (strName.starts_with(strPrefix) && it->is_regular_file(ec) && it->file_size(ec) == bytes.size() &&
            ReadFileBytes(it->path().string(), strOld, bytes.size()) && strOld == bytes) {
            if (pbKeptBefore)
                *pbKeptBefore = true;
            return it->path().string();
        }
    }
    char szStamp[32] = {};
    const std::time_t tNow = std::time(nullptr);
    std::tm tmNow{};
    localtime_r(&tNow, &tmNow);
    std::strftime(szStamp, sizeof szStamp, "%Y%m%d-%H%M%S", &tmNow);
    for (int n = 1; n < 100; ++n) {
        std::string strKept = strPath + ".unreadable-" + szStamp;
        if (n > 1) {
            strKept += '-';
            strKept += std::to_string(n);
        }
        if (fs::exists(fs::symlink_status(strKept, ec)))
            continue;
        // A second name keeps the very bytes, whatever their size; the writes that follow replace the
        // file's name with a new file and leave this one alone.
        if (::link(strPath.c_str(), strKept.c_str()) == 0)
            return strKept;
        if (errno == EEXIST)
            continue;
        return WriteFileAtomic(strKept, bytes) ? strKept : std::string();
    }
    return std::string();
}

bool WriteGuardedUserFile(bool bBlocked, const std::function<bool()>& fnWrite)
{
    return !bBlocked && fnWrite();
}
