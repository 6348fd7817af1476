/*
 * Finds the program, data and documents folders from /proc/self/exe, environment variables and
 * user-dirs.dirs, and does small path and file chores. The lookups fall back step by step and end
 * in a plain value such as "." or "" when nothing is found. Calls into std::filesystem pass an
 * error code, so a failure becomes an ordinary result instead of an exception. The only state is
 * the program folder: an override guarded by a mutex, and the real folder, worked out once.
 */
#include "platform/base/Folders.h"

#include "platform/base/FileFaults.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::mutex s_folderMutex;
std::string s_strProgramFolderOverride;

std::string EnvOrEmpty(const char* pszName)
{
    const char* psz = std::getenv(pszName);
    return psz ? std::string(psz) : std::string();
}

std::string HomeFolder()
{
    return EnvOrEmpty("HOME");
}

// Reads XDG_DOCUMENTS_DIR from user-dirs.dirs ("$HOME/Documents" style values).
std::string DocumentsFromUserDirs()
{
    std::string strConfig = EnvOrEmpty("XDG_CONFIG_HOME");
    if (strConfig.empty() && !HomeFolder().empty())
        strConfig = HomeFolder() + "/.config";
    if (strConfig.empty())
        return {};
    std::ifstream in(strConfig + "/user-dirs.dirs");
    std::string strLine;
    while (std::getline(in, strLine)) {
        const std::string strKey = "XDG_DOCUMENTS_DIR=";
        if (strLine.rfind(strKey, 0) != 0)
            continue;
        std::string strValue = strLine.substr(strKey.size());
        // With HOME=/home/u the line XDG_DOCUMENTS_DIR="$HOME/Docs" gives /home/u/Docs: the quotes
        // must go first, or the $HOME test would not see the start of the path.
        if (strValue.size() >= 2 && strValue.front() == '"' && strValue.back() == '"')
            strValue = strValue.substr(1, strValue.size() - 2);
        if (strValue.rfind("$HOME", 0) == 0)
            strValue = HomeFolder() + strValue.substr(5);
        return strValue;
    }
    return {};
}

} // namespace

std::string GetProgramFolder()
{
    {
        std::lock_guard<std::mutex> lock(s_folderMutex);
        if (!s_strProgramFolderOverride.empty())
            return s_strProgramFolderOverride;
    }
    // Worked out on the first call without an override and then kept; C++ makes other threads wait
    // for that first run.
    static const std::string s_strFolder = [] {
        std::error_code ec;
        fs::path exe = fs::read_symlink("/proc/self/exe", ec);
        if (ec)
            return std::string(".");
        return exe.parent_path().string();
    }();
    return s_strFolder;
}

void SetProgramFolderOverride(const std::string& strFolder)
{
    std::lock_guard<std::mutex> lock(s_folderMutex);
    s_strProgramFolderOverride = strFolder;
}

std::string GetProgramFilePath(std::string_view strName)
{
    return JoinPath(GetProgramFolder(), strName);
}

std::string GetXdgDataHome()
{
    std::string str = EnvOrEmpty("XDG_DATA_HOME");
    // A relative value is passed over, as it would depend on the working folder.
    if (!str.empty() && str.front() == '/')
        return str;
    const std::string strHome = HomeFolder();
    if (strHome.empty())
        return {};
    return strHome + "/.local/share";
}

std::string GetXdgDocumentsFolder()
{
    std::string str = EnvOrEmpty("XDG_DOCUMENTS_DIR");
    if (str.empty())
        str = DocumentsFromUserDirs();
    // user-dirs.dirs is consulted only when the variable is empty; a variable naming no existing
    // folder leads straight to ~/Documents.
    if (!str.empty() && FolderExists(str))
        return str;
    const std::string strHome = HomeFolder();
    if (!strHome.empty() && FolderExists(strHome + "/Documents"))
        return strHome + "/Documents";
    return strHome;
}

std::string JoinPath(std::string_view a, std::string_view b)
{
    // The test for an empty a also keeps back() below off an empty string. "a/" and "b" give
    // "a/b"; "a" and "" give "a/".
    if (a.empty() || (!b.empty() && b.front() == '/'))
        return std::string(b);
    std::string str(a);
    if (str.back() != '/')
        str += '/';
    str += b;
    return str;
}

bool MakeFolders(const std::string& strPath)
{
    std::error_code ec;
    fs::create_directories(strPath, ec);
    // create_directories returns false for a folder that was already there, so the disk is asked
    // instead.
    return FolderExists(strPath);
}

bool FileExists(const std::string& strPath)
{
    std::error_code ec;
    return fs::is_regular_file(strPath, ec);
}

bool FolderExists(const std::string& strPath)
{
    std::error_code ec;
    return fs::is_directory(strPath, ec);
}

bool RemoveFile(const std::string& strPath)
{
    std::error_code ec;
    fs::remove(strPath, ec);
    return !fs::exists(strPath, ec);
}

bool IsFolderWritable(const std::string& strFolder)
{
    std::string strProbe = JoinPath(strFolder, ".write-probe-XXXXXX");
    if (InjectedFileError(FileCall::CreateTemp, strProbe) != 0)
        return false;
    const int fd = ::mkstemp(strProbe.data());
    if (fd < 0)
        return false;
    // mkstemp has replaced the X's in strProbe, so the unlink below removes the file really made.
    // The flush belongs to the test because some write errors show only then.
    const bool bOk =
        InjectedFileError(FileCall::Write, strProbe) == 0 && ::write(fd, "x", 1) == 1 && ::fsync(fd) == 0;
    ::close(fd);
    ::unlink(strProbe.c_str());
    return bOk;
}
