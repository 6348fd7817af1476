#include "platform/base/FileIO.h"

#include "platform/base/Encoding.h"
#include "platform/base/FileFaults.h"
#include "platform/base/ProgramFileList.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Runs the system call unless a test injected a fault for it: then sets errno and gives -1.
template <class TCall>
auto Checked(FileCall call, const std::string& strPath, TCall fnCall) -> decltype(fnCall())
{
    if (const int nError = InjectedFileError(call, strPath)) {
        errno = nError;
        return -1;
    }
    return fnCall();
}

// The fuzz build writes thousands of files a second into a scratch folder: there a sync buys nothing and
// costs most of the time.
#ifdef BRANTEL_NO_FSYNC
constexpr bool s_bSync = false;
#else
constexpr bool s_bSync = true;
#endif

std::string FolderOfPath(const std::string& strPath)
{
    const size_t nSlash = strPath.rfind('/');
    return nSlash == std::string::npos ? std::string(".")
           : nSlash == 0               ? std::string("/")
                                       : strPath.substr(0, nSlash);
}

std::string NameOfPath(const std::string& strPath)
{
    const size_t nSlash = strPath.rfind('/');
    return nSlash == std::string::npos ? strPath : strPath.substr(nSlash + 1);
}

// A temporary is ".<name>.brantel-tmp-" and the six letters or digits mkstemp puts in place of "XXXXXX":
// hidden, and marked with the program's name, so that no file of the user's is taken for one.
constexpr std::string_view s_strTempMark = ".brantel-tmp-";
constexpr size_t s_nTempRandom = 6;

// The name of the file a temporary was made for; empty when strName is no temporary of ours.
std::string_view TemporaryTarget(std::string_view strName)
{
    if (strName.size() < 2 + s_strTempMark.size() + s_nTempRandom || strName.front() != '.')
        return {};
    const size_t nMark = strName.size() - s_nTempRandom - s_strTempMark.size();
    if (strName.substr(nMark, s_strTempMark.size()) != s_strTempMark)
        return {};
    for (char c : strName.substr(nMark + s_strTempMark.size()))
        if (!std::isalnum(static_cast<unsigned char>(c)))
            return {};
    return strName.substr(1, nMark - 1);
}
} // namespace

namespace {
// Reads a regular file; a longer file than nMaxBytes is TooLarge, or with bHead gives its first nMaxBytes.
FileReadResult ReadRegularFile(const std::string& strPath, std::string& out, size_t nMaxBytes, bool bHead)
{
    out.clear();
    // A program-folder file that differs from the build's list is read as nothing at all.
    if (IsFileWithheld(strPath))
        return FileReadResult::Ok;
    // O_NONBLOCK: opening a FIFO must not wait for a writer.
    const int fd = Checked(FileCall::Open, strPath,
                           [&] { return ::open(strPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK); });
    if (fd < 0)
        return errno == ENOENT || errno == ENOTDIR ? FileReadResult::Missing : FileReadResult::Unreadable;
    struct stat st
    {
    };
    FileReadResult result = FileReadResult::Ok;
    if (::fstat(fd, &st) != 0)
        result = FileReadResult::Unreadable;
    else if (!S_ISREG(st.st_mode))
        result = FileReadResult::NotAFile;
    else if (size_t(st.st_size) > nMaxBytes && !bHead)
        result = FileReadResult::TooLarge;
    if (result != FileReadResult::Ok) {
        ::close(fd);
        return result;
    }
    out.resize(std::min(size_t(st.st_size), nMaxBytes));
    size_t nDone = 0;
    while (nDone < out.size()) {
        const ssize_t n = Checked(FileCall::Read, strPath,
                                  [&] { return ::read(fd, out.data() + nDone, out.size() - nDone); });
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            result =
                FileReadResult::Unreadable; // a read that fails part-way gives nothing, not the first part
            break;
        }
        if (n == 0)
            break;
        nDone += size_t(n);
    }
    ::close(fd);
    out.resize(result == FileReadResult::Ok ? nDone : 0);
    return result;
}
} // namespace

FileReadResult ReadFileBytesChecked(const std::string& strPath, std::string& out, size_t nMaxBytes)
{
    return ReadRegularFile(strPath, out, nMaxBytes, false);
}

FileReadResult ReadFileHead(const std::string& strPath, std::string& out, size_t nMaxBytes)
{
    return ReadRegularFile(strPath, out, nMaxBytes, true);
}

bool ReadFileBytes(const std::string& strPath, std::string& out, size_t nMaxBytes)
{
    return ReadFileBytesChecked(strPath, out, nMaxBytes) == FileReadResult::Ok;
}

bool WriteFileAtomic(const std::string& strPath, std::string_view bytes)
{
    const std::string strFolder = FolderOfPath(strPath);
    const std::string strName = NameOfPath(strPath);
    std::string strTemp =
        strFolder + "/." + strName + std::string(s_strTempMark) + std::string(s_nTempRandom, 'X');
    const int fd =
        Checked(FileCall::CreateTemp, strPath, [&] { return ::mkostemp(strTemp.data(), O_CLOEXEC); });
    if (fd < 0)
        return false;
    // The lock marks the temporary as in use until it is renamed or removed; RemoveStaleTemporaries
    // leaves locked ones alone. The system drops the lock of a killed process.
    bool bOk = ::flock(fd, LOCK_EX) == 0;
    size_t nDone = 0;
    while (bOk && nDone < bytes.size()) {
        const ssize_t n = Checked(FileCall::Write, strPath,
                                  [&] { return ::write(fd, bytes.data() + nDone, bytes.size() - nDone); });
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            bOk = false;
        else
            nDone += size_t(n);
    }
    // Keep the permissions of the file being replaced, else the usual 0644.
    struct stat st
    {
    };
    const mode_t mode = (::stat(strPath.c_str(), &st) == 0) ? (st.st_mode & 07777) : 0644;
    bOk = bOk && ::fchmod(fd, mode) == 0;
    bOk = bOk && (!s_bSync || Checked(FileCall::Sync, strPath, [&] { return ::fsync(fd); }) == 0);
    bOk = bOk && Checked(FileCall::Rename, strPath,
                         [&] { return std::rename(strTemp.c_str(), strPath.c_str()); }) == 0;
    if (!bOk)
        ::unlink(strTemp.c_str());
    bOk = (::close(fd) == 0) && bOk;
    if (!bOk)
        return false;
    // Make the rename itself durable. Some file systems refuse fsync on a folder; the file is in place
    // all the same, so that is no failure.
    const int fdFolder = s_bSync ? ::open(strFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
    if (fdFolder >= 0) {
        ::fsync(fdFolder);
        ::close(fdFolder);
    }
    // A write of this file killed before its rename left its temporary behind; the next write takes it
    // away. Temporaries of other files are left to their own writes (and, in the data folder, to the
    // start-up): a folder of the user's may hold a file that another program is writing.
    RemoveStaleTemporaries(strFolder, strName);
    return true;
}

bool IsAtomicWriteTemporaryName(std::string_view strName)
{
    return !TemporaryTarget(strName).empty();
}

int RemoveStaleTemporaries(const std::string& strFolder, std::string_view strOfName)
{
    DIR* pDir = ::opendir(strFolder.c_str());
    if (!pDir)
        return 0;
    int nRemoved = 0;
    const uid_t uid = ::getuid();
    while (const dirent* pEntry = ::readdir(pDir)) {
        const std::string_view strTarget = TemporaryTarget(pEntry->d_name);
        if (strTarget.empty() || (!strOfName.empty() && strTarget != strOfName))
            continue;
        // Only regular files of this user, never through a link, and only when no running write holds
        // the file's lock.
        const int fd =
            ::openat(::dirfd(pDir), pEntry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st
        {
        };
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == uid &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlinkat(::dirfd(pDir), pEntry->d_name, 0) == 0)
            ++nRemoved;
        ::close(fd);
    }
    ::closedir(pDir);
    return nRemoved;
}

bool ReadTextFile(const std::string& strPath, std::string& strUtf8, size_t nMaxBytes)
{
    std::string bytes;
    strUtf8.clear();
    if (!ReadFileBytes(strPath, bytes, nMaxBytes))
        return false;
    if (HasUtf16LeBom(bytes)) {
        strUtf8 = Utf16LeToUtf8(bytes);
        return true;
    }
    std::string_view view(bytes);
    if (view.size() >= 3 && view.substr(0, 3) == "\xEF\xBB\xBF")
        view.remove_prefix(3);
    strUtf8 = DecodeLegacyText(view);
    return true;
}

std::vector<std::string> SplitLines(std::string_view text)
{
    std::vector<std::string> lines;
    size_t nStart = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || text[i] == '\r') {
            lines.emplace_back(text.substr(nStart, i - nStart));
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            nStart = i + 1;
        }
    }
    if (nStart < text.size())
        lines.emplace_back(text.substr(nStart));
    return lines;
}

bool ReadTextLines(const std::string& strPath, std::vector<std::string>& lines, size_t nMaxBytes)
{
    std::string text;
    lines.clear();
    if (!ReadTextFile(strPath, text, nMaxBytes))
        return false;
    lines = SplitLines(text);
    return true;
}

bool WriteTextFile(const std::string& strPath, std::string_view strUtf8)
{
    return WriteFileAtomic(strPath, strUtf8);
}

bool WriteUtf16TextFile(const std::string& strPath, std::string_view strUtf8)
{
    return WriteFileAtomic(strPath, Utf8ToUtf16Le(strUtf8, true));
}
