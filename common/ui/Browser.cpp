#include "common/ui/Browser.h"

#include "platform/base/Folders.h"

#include <wx/app.h>
#include <wx/process.h>
#include <wx/utils.h>

#include <cctype>
#include <cstdlib>
#include <memory>

#include <unistd.h>

namespace {

BrowserLauncher s_launcher;

bool StartsWithNoCase(const std::string& str, const char* pszPrefix)
{
    for (size_t i = 0; pszPrefix[i]; ++i)
        if (i >= str.size() || std::tolower(static_cast<unsigned char>(str[i])) != pszPrefix[i])
            return false;
    return true;
}

// The launcher's end: an exit code other than 0 means it found nothing to open the target with. The end
// is told after the start has returned, also when a busy system lets the launcher end before wxExecute
// returns: a launcher that started is reported started however soon it fails.
class CLauncherProcess : public wxProcess
{
  public:
    CLauncherProcess(std::function<void()> onFailure, std::function<void()> onSuccess)
        : m_onFailure(std::move(onFailure)), m_onSuccess(std::move(onSuccess))
    {
    }
    void OnTerminate(int, int nStatus) override
    {
        if (const std::function<void()>& onEnd = nStatus != 0 ? m_onFailure : m_onSuccess; onEnd) {
            if (wxTheApp)
                wxTheApp->CallAfter(onEnd);
            else
                onEnd();
        }
        delete this;
    }

  private:
    std::function<void()> m_onFailure;
    std::function<void()> m_onSuccess;
};

// Whether the program can be started: an executable file in a folder of PATH (or at the path given).
bool IsStartable(const std::string& strProgram)
{
    if (strProgram.find('/') != std::string::npos)
        return ::access(strProgram.c_str(), X_OK) == 0;
    const char* pszPath = std::getenv("PATH");
    const std::string strPath = pszPath ? pszPath : "/usr/local/bin:/usr/bin:/bin";
    size_t nStart = 0;
    while (nStart <= strPath.size()) {
        size_t nEnd = strPath.find(':', nStart);
        if (nEnd == std::string::npos)
            nEnd = strPath.size();
        const std::string strFolder = strPath.substr(nStart, nEnd - nStart);
        const std::string strCandidate =
            (strFolder.empty() ? std::string(".") : strFolder) + "/" + strProgram;
        if (::access(strCandidate.c_str(), X_OK) == 0 && !FolderExists(strCandidate))
            return true;
        nStart = nEnd + 1;
    }
    return false;
}

bool LaunchDetached(const std::vector<std::string>& aArguments, std::function<void()> onFailure,
                    std::function<void()> onSuccess)
{
    // A launcher that is not there would only fail in the child, after the start was reported.
    if (aArguments.empty() || !IsStartable(aArguments.front()))
        return false;
    std::vector<const char*> aArgv;
    for (const std::string& strArgument : aArguments)
        aArgv.push_back(strArgument.c_str());
    aArgv.push_back(nullptr);
    // wxExecute with an argument vector runs the program directly (no shell) and reaps it when it ends.
    auto* pProcess = new CLauncherProcess(std::move(onFailure), std::move(onSuccess));
    if (wxExecute(aArgv.data(), wxEXEC_ASYNC, pProcess) > 0)
        return true;
    delete pProcess;
    return false;
}

} // namespace

std::vector<std::string> BrowserCommandFor(const std::string& strTarget)
{
    if (strTarget.empty() || strTarget.find_first_of(std::string("\0\r\n", 3)) != std::string::npos)
        return {};
    if (StartsWithNoCase(strTarget, "http://") || StartsWithNoCase(strTarget, "https://")) {
        if (strTarget.find_first_of(" \t\"<>") != std::string::npos)
            return {};
        return {"xdg-open", strTarget};
    }
    if (strTarget.find("://") != std::string::npos || StartsWithNoCase(strTarget, "javascript:"))
        return {};
    std::string strPath = strTarget;
    if (strPath[0] != '/') {
        // An absolute path can never be read as an option of the launcher.
        std::unique_ptr<char, decltype(&std::free)> pCwd(getcwd(nullptr, 0), &std::free);
        if (!pCwd)
            return {};
        strPath = JoinPath(pCwd.get(), strPath);
    }
    if (!FileExists(strPath))
        return {};
    return {"xdg-open", strPath};
}

bool OpenInDefaultBrowser(const std::string& strTarget)
{
    return OpenInDefaultBrowser(strTarget, {});
}

bool OpenInDefaultBrowser(const std::string& strTarget, std::function<void()> onFailure,
                          std::function<void()> onSuccess)
{
    const std::vector<std::string> aArguments = BrowserCommandFor(strTarget);
    const bool bStarted =
        !aArguments.empty() &&
        (s_launcher ? s_launcher(aArguments) : LaunchDetached(aArguments, onFailure, onSuccess));
    if (!bStarted && onFailure)
        onFailure();
    return bStarted;
}

BrowserLauncher SetBrowserLauncher(BrowserLauncher launcher)
{
    BrowserLauncher previous = std::move(s_launcher);
    s_launcher = std::move(launcher);
    return previous;
}
