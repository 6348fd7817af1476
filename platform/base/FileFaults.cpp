/*
 * Keeps a process-wide list of faults to inject into file calls. A scope object adds its entry on
 * construction and removes it on destruction, while the lookup only reads. One mutex guards the
 * list and the id counter, so scopes and lookups may run on different threads.
 */
#include "platform/base/FileFaults.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace {
struct Fault
{
    int nId;
    FileCall call;
    std::string strPathPart;
    int nError;
};

std::mutex s_faultMutex;
std::vector<Fault> s_faults;
int s_nNextId = 0;
} // namespace

int InjectedFileError(FileCall call, const std::string& strPath)
{
    std::lock_guard<std::mutex> lock(s_faultMutex);
    for (auto it = s_faults.rbegin(); it != s_faults.rend(); ++it)
        if (it->call == call && strPath.find(it->strPathPart) != std::string::npos)
            return it->nError;
    return 0;
}

CFileFault::CFileFault(FileCall call, std::string strPathPart, int nError)
{
    std::lock_guard<std::mutex> lock(s_faultMutex);
    m_nId = ++s_nNextId;
    s_faults.push_back(Fault{m_nId, call, std::move(strPathPart), nError});
}

CFileFault::~CFileFault()
{
    std::lock_guard<std::mutex> lock(s_faultMutex);
    // Removal goes by id, not position, so scopes may end in any order.
    s_faults.erase(
        std::remove_if(s_faults.begin(), s_faults.end(), [this](const Fault& f) { return f.nId == m_nId; }),
        s_faults.end());
}
