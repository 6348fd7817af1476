#include "tests/support/TestEnvironment.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {
std::string s_strRoot;
std::atomic<int> s_nScratch{0};
} // namespace

void CTestEnvironment::Install()
{
    if (!s_strRoot.empty())
        return;
    std::string strTemplate = (fs::temp_directory_path() / "brantel-test-XXXXXX").string();
    if (!::mkdtemp(strTemplate.data()))
        throw std::runtime_error("cannot create the test home");
    s_strRoot = strTemplate;
    fs::create_directories(s_strRoot + "/home/.local/share");
    fs::create_directories(s_strRoot + "/home/.config");
    fs::create_directories(s_strRoot + "/runtime");
    fs::permissions(s_strRoot + "/runtime", fs::perms::owner_all, fs::perm_options::replace);
    ::setenv("HOME", (s_strRoot + "/home").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (s_strRoot + "/home/.local/share").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (s_strRoot + "/home/.config").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (s_strRoot + "/runtime").c_str(), 1);
    ::unsetenv("XDG_DOCUMENTS_DIR");
}

void CTestEnvironment::Remove()
{
    if (s_strRoot.empty())
        return;
    std::error_code ec;
    fs::remove_all(s_strRoot, ec);
    s_strRoot.clear();
}

const std::string& CTestEnvironment::GetRoot()
{
    return s_strRoot;
}

std::string CTestEnvironment::MakeScratchFolder(const std::string& strName)
{
    const std::string strPath = s_strRoot + "/scratch/" + strName + "-" + std::to_string(++s_nScratch);
    fs::remove_all(strPath);
    fs::create_directories(strPath);
    return strPath;
}
