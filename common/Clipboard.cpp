/*
 * Forwards clipboard text to the one installed access object, held in an atomic pointer that is
 * not owned.
 */
#include "common/Clipboard.h"

#include <atomic>

namespace {
std::atomic<CClipboardAccess*> s_pClipboard{nullptr};
} // namespace

CClipboardAccess* SetClipboardAccess(CClipboardAccess* pAccess)
{
    return s_pClipboard.exchange(pAccess);
}

void SetClipboardText(std::string_view strText)
{
    if (CClipboardAccess* pAccess = s_pClipboard.load())
        pAccess->SetText(strText);
}

bool TrySetClipboardText(std::string_view strText)
{
    // Loaded once, so the null test and the call use the same pointer even if another is installed
    // in between.
    CClipboardAccess* pAccess = s_pClipboard.load();
    return pAccess && pAccess->SetText(strText);
}

std::string GetClipboardText()
{
    CClipboardAccess* pAccess = s_pClipboard.load();
    return pAccess ? pAccess->GetText() : std::string();
}
