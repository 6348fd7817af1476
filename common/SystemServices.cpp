/*
 * Finds the program's folders and its own executable name, looks for running processes and narrows
 * text to single bytes. The two folder getters work out their path on first use and share one
 * mutex with ResetFolderCaches, which makes the next call work it out again.
 * CheckDataFolderWritable builds on GetDataFolder, so the folder has been created, if possible,
 * before it is tested.
 */
#include "common/SystemServices.h"

#include "common/UserNotices.h"
#include "platform/base/Encoding.h"
#include "platform/base/Folders.h"
#include "platform/base/Processes.h"

#include <mutex>
#include <pwd.h>
#include <unistd.h>

namespace {

// Guards both cached paths below; an empty path means not yet determined.
std::mutex s_mutexFolders;
std::string s_strDataFolder;
std::string s_strMyDocumentsFolder;

std::string DataHome()
{
    std::string strBase = GetXdgDataHome();
    if (strBase.empty()) {
        // No HOME in the environment: the account's home folder.
        if (const passwd* pEntry = ::getpwuid(::getuid()); pEntry && pEntry->pw_dir && *pEntry->pw_dir)
            strBase = std::string(pEntry->pw_dir) + "/.local/share";
    }
    return strBase;
}

// Changes only A to Z, so the bytes of multi-byte UTF-8 characters stay as they are, whatever the
// locale.
std::string LowerAscii(std::string_view s)
{
    std::string strLower(s);
    for (char& c : strLower) {
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    return strLower;
}

} // namespace

std::string GetDataFolder()
{
    // Held while the folder is made too, so threads asking for the first time at once do the work
    // only once.
    std::lock_guard<std::mutex> lock(s_mutexFolders);
    if (s_strDataFolder.empty()) {
        s_strDataFolder = JoinPath(DataHome(), "Brantel");
        MakeFolders(s_strDataFolder); // a failure shows later, when a file cannot be written there
    }
    return s_strDataFolder;
}

std::string GetMyDocumentsFolder()
{
    std::lock_guard<std::mutex> lock(s_mutexFolders);
    if (s_strMyDocumentsFolder.empty())
        s_strMyDocumentsFolder = GetXdgDocumentsFolder();
    return s_strMyDocumentsFolder;
}

void ResetFolderCaches()
{
    std::lock_guard<std::mutex> lock(s_mutexFolders);
    s_strDataFolder.clear();
    s_strMyDocumentsFolder.clear();
}

std::string ModuleNameFromPath(std::string_view strProgramPath, bool bFullPath, const char* pszExtension)
{
    const size_t nSeparator = strProgramPath.find_last_of("/\\");
    const size_t nNameStart = nSeparator == std::string_view::npos ? 0 : nSeparator + 1;
    std::string strName(bFullPath ? strProgramPath : strProgramPath.substr(nNameStart));
    // The extension is the file name's own: a dot in a folder name is no extension, nor is a leading dot.
    const size_t nNameInResult = bFullPath ? nNameStart : 0;
    // In the full path "/opt/a.b/prog" the last dot is at 6 and the name starts at 9, so nothing
    // is cut; "/opt/prog.bin" becomes "/opt/prog".
    const size_t nDot = strName.rfind('.');
    if (nDot != std::string::npos && nDot > nNameInResult)
        strName.resize(nDot);
    if (pszExtension && *pszExtension) {
        strName += '.';
        strName += pszExtension;
    }
    return strName;
}

std::string GetModuleNameWithExtension(bool bFullPath, const char* pszExtension)
{
    char szPath[4096];
    // readlink writes no terminating zero, so the string is built from the returned length; a
    // failure gives an empty path.
    const ssize_t n = ::readlink("/proc/self/exe", szPath, sizeof(szPath) - 1);
    const std::string strPath = n > 0 ? std::string(szPath, size_t(n)) : std::string();
    return ModuleNameFromPath(strPath, bFullPath, pszExtension);
}

bool IsProcessRunning(std::string_view strExecutableName)
{
    // Only a bare file name can match; an empty name or one with a folder counts as not running.
    if (strExecutableName.empty() || strExecutableName.find_first_of("/\\") != std::string_view::npos)
        return false;
    const std::string strName = LowerAscii(strExecutableName);
    std::string strBare = strName;
    // "Tool.exe" is also looked for as "tool". The length test keeps a name of just ".exe" from
    // shrinking to nothing.
    if (strBare.size() > 4 && strBare.compare(strBare.size() - 4, 4, ".exe") == 0)
        strBare.resize(strBare.size() - 4);
    const auto matches = [&](const std::string& strCandidate) {
        if (strCandidate.empty())
            return false;
        const std::string strLower = LowerAscii(strCandidate);
        return strLower == strName || strLower == strBare;
    };
    const int nOwnPid = GetOwnProcessId();
    for (const ProcessInfo& info : ListProcesses()) {
        // The program's own process is skipped, so a caller can ask for a second instance by its
        // own name.
        if (info.nPid != nOwnPid &&
            (matches(info.strComm) || matches(info.strExeName) || matches(info.strArgName)))
            return true;
    }
    return false;
}

std::unique_ptr<char[]> CStringToCharArray(std::string_view strText)
{
    const std::string units = Utf8ToUtf16Le(strText, false);
    const size_t nUnits = units.size() / 2;
    std::unique_ptr<char[]> pBytes(new char[nUnits + 1]);
    // Keeps the low byte of each little-endian unit: U+00B0 becomes B0, while U+20AC becomes AC
    // and loses its high byte.
    for (size_t i = 0; i < nUnits; ++i)
        pBytes[i] = units[2 * i];
    pBytes[nUnits] = '\0';
    return pBytes;
}

bool CheckDataFolderWritable()
{
    const std::string strFolder = GetDataFolder();
    if (FolderExists(strFolder) && IsFolderWritable(strFolder))
        return true;
    ReportDataFolderNotWritable(strFolder);
    return false;
}
