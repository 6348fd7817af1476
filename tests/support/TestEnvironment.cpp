/*
 * Keeps a test run's files in one temporary folder whose path, s_strRoot, is shared by all the
 * functions; an empty path means that nothing is installed. Install makes the folder and points
 * the environment variables into it, and must come before code that reads them. A listener then
 * calls the given function as each test starts, while EmptyUserFolders rebuilds the home below the
 * root.
 */
#include "tests/support/TestEnvironment.h"

#include "tests/support/FreshTestState.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <utility>

namespace fs = std::filesystem;

namespace {
std::string s_strRoot;
std::atomic<int> s_nScratch{0};

class CFreshTestListener : public ::testing::EmptyTestEventListener
{
  public:
    explicit CFreshTestListener(std::function<void()> fnFresh) : m_fnFresh(std::move(fnFresh)) {}
    void OnTestStart(const ::testing::TestInfo&) override { m_fnFresh(); }

  private:
    std::function<void()> m_fnFresh;
};
} // namespace

void CTestEnvironment::Install()
{
    if (!s_strRoot.empty())
        return;
    std::string strTemplate = (fs::temp_directory_path() / "brantel-test-XXXXXX").string();
    if (!::mkdtemp(strTemplate.data()))
        throw std::runtime_error("cannot create the test home");
    // mkdtemp has replaced the X's in place. The root must be set before EmptyUserFolders, which
    // does nothing while it is empty.
    s_strRoot = strTemplate;
    EmptyUserFolders();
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
    // A second Remove now returns early, and Install can make a new root.
    s_strRoot.clear();
}

const std::string& CTestEnvironment::GetRoot()
{
    return s_strRoot;
}

std::string CTestEnvironment::MakeScratchFolder(const std::string& strName)
{
    // The counter keeps equal names apart: "a" asked for twice first gives scratch/a-1, then
    // scratch/a-2.
    const std::string strPath = s_strRoot + "/scratch/" + strName + "-" + std::to_string(++s_nScratch);
    fs::remove_all(strPath);
    fs::create_directories(strPath);
    return strPath;
}

void EmptyUserFolders()
{
    if (s_strRoot.empty())
        return;
    std::error_code ec;
    fs::remove_all(s_strRoot + "/home", ec);
    // A folder a test made read-only or unreadable goes too.
    if (fs::exists(s_strRoot + "/home", ec)) {
        // A folder gets its permissions before the iterator steps into it, so its contents are
        // reached too.
        for (const auto& entry : fs::recursive_directory_iterator(
                 s_strRoot + "/home", fs::directory_options::skip_permission_denied, ec))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        // The iterator does not visit the starting folder itself.
        fs::permissions(s_strRoot + "/home", fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(s_strRoot + "/home", ec);
    }
    // The data folder too: the program makes it once and remembers it.
    fs::create_directories(s_strRoot + "/home/.local/share/Brantel");
    fs::create_directories(s_strRoot + "/home/.config");
}

// GoogleTest owns the appended listener and deletes it.
void StartEveryTestFresh(std::function<void()> fnFresh)
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new CFreshTestListener(std::move(fnFresh)));
}
