/*
 * Lists processes from the numeric folders of /proc. ListProcesses reads each one's name, skips
 * zombies and those already gone, then adds the base names of the executable and of the first
 * command-line word; ReadProcFile does the reading under a size limit. The processes are read one
 * after another, so the result is no snapshot of a single moment.
 */
#include "platform/base/Processes.h"

#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Files under /proc report the size 0, so they are read until their end, at most nMaxBytes.
bool ReadProcFile(const std::string& strPath, std::string& out, size_t nMaxBytes)
{
    out.clear();
    const int fd = ::open(strPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char buffer[4096];
    bool bOk = true;
    while (out.size() < nMaxBytes) {
        const ssize_t n = ::read(fd, buffer, sizeof(buffer));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            bOk = false;
        if (n <= 0)
            break;
        out.append(buffer, size_t(n));
    }
    ::close(fd);
    // The last read may overshoot: with a limit of 4096, a read of 100 bytes followed by one of
    // 4096 gives 4196.
    if (out.size() > nMaxBytes)
        out.resize(nMaxBytes);
    return bOk;
}

std::string BaseName(const std::string& strPath)
{
    const size_t nSlash = strPath.rfind('/');
    return nSlash == std::string::npos ? strPath : strPath.substr(nSlash + 1);
}

bool IsAllDigits(const char* psz)
{
    if (!*psz)
        return false;
    for (; *psz; ++psz) {
        if (*psz < '0' || *psz > '9')
            return false;
    }
    return true;
}

// The state letter of /proc/<pid>/stat follows the name in parentheses, which may itself hold ')'.
bool IsZombie(const std::string& strProc)
{
    std::string strStat;
    if (!ReadProcFile(strProc + "/stat", strStat, 4096))
        return false;
    const size_t nClose = strStat.rfind(')');
    // In "42 (a) b) Z 1" the last ')' is at index 8, a blank follows, and the state letter is at
    // 10.
    return nClose != std::string::npos && nClose + 2 < strStat.size() && strStat[nClose + 2] == 'Z';
}

} // namespace

std::vector<ProcessInfo> ListProcesses()
{
    std::vector<ProcessInfo> processes;
    DIR* pDir = ::opendir("/proc");
    if (!pDir)
        return processes;
    while (const dirent* pEntry = ::readdir(pDir)) {
        if (!IsAllDigits(pEntry->d_name))
            continue;
        const std::string strProc = std::string("/proc/") + pEntry->d_name;
        ProcessInfo info;
        info.nPid = int(std::strtol(pEntry->d_name, nullptr, 10));
        // Processes may end while we look: whatever cannot be read stays empty.
        if (!ReadProcFile(strProc + "/comm", info.strComm, 4096) || IsZombie(strProc))
            continue;
        while (!info.strComm.empty() && info.strComm.back() == '\n')
            info.strComm.pop_back();
        char szExe[4096];
        // readlink adds no terminating zero, so the string below is built from the returned
        // length.
        const ssize_t nExe = ::readlink((strProc + "/exe").c_str(), szExe, sizeof(szExe) - 1);
        if (nExe > 0) {
            std::string strExe(szExe, size_t(nExe));
            // Linux appends this to the link once the executable's file has been removed;
            // "/usr/bin/app (deleted)" has to end up as "app".
            const std::string strDeleted = " (deleted)";
            if (strExe.size() > strDeleted.size() &&
                strExe.compare(strExe.size() - strDeleted.size(), strDeleted.size(), strDeleted) == 0)
                strExe.resize(strExe.size() - strDeleted.size());
            info.strExeName = BaseName(strExe);
        }
        std::string strCmdline;
        // Zero bytes separate the words; when there is none, find gives npos and substr takes the
        // whole text.
        if (ReadProcFile(strProc + "/cmdline", strCmdline, 8192) && !strCmdline.empty())
            info.strArgName = BaseName(strCmdline.substr(0, strCmdline.find('\0')));
        processes.push_back(std::move(info));
    }
    ::closedir(pDir);
    return processes;
}

int GetOwnProcessId()
{
    return int(::getpid());
}
