/*
 * Searches the application's pool of forbidden names, in pool order, for a running process, warns
 * the user about the first hit and hands the result back; ending the program is left to the
 * caller.
 */
#include "app/ForbiddenProcesses.h"

#include "app/BrantelApp.h"
#include "common/SystemServices.h"
#include "common/ui/MessageBox.h"
#include "controls/HtmlEscape.h"
#include "platform/ui/WxText.h"

namespace {
constexpr int kTimeoutSeconds = 10;
} // namespace

std::string FormatForbiddenProcessMessage(const std::string& strName)
{
    return "The process \"" + ToUtf8(EscapeHtmlText(ToWx(strName))) +
           "\" is currently running.\nTo protect your bankroll and to comply with the terms and conditions "
           "the "
           "Brantel will now terminate.";
}

bool CheckForbiddenProcesses()
{
    CBrantelApp* pApp = GetBrantelApp();
    if (!pApp || !pApp->m_bCheckForbidden || !pApp->m_pForbiddenPool)
        return false;
    const CForbiddenPool& pool = *pApp->m_pForbiddenPool;
    for (int i = 0; i < pool.GetSize(); ++i) {
        const CForbiddenPoolEntry* pEntry = pool.GetAt(i);
        // A null entry or an empty name is passed over, so neither reaches the process check.
        if (!pEntry || pEntry->m_strName.empty() || !IsProcessRunning(pEntry->m_strName))
            continue;
        ShowMessageBoxTimed(nullptr, ToWx(FormatForbiddenProcessMessage(pEntry->m_strName)),
                            MB_OK | MB_ICONEXCLAMATION, kTimeoutSeconds);
        // Later names are not looked at, so one call shows at most one box.
        return true;
    }
    return false;
}
