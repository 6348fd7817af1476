/*
 * Hands out the process-wide context and, through it, the settings and their store. While the
 * matching pointer is null, callers get a fallback object that lives inside the function.
 */
#include "common/AppContext.h"

#include "common/AppSettings.h"
#include "common/IniProfile.h"

#include <memory>

CAppContext& GetAppContext()
{
    static CAppContext s_context;
    return s_context;
}

CAppSettings& GetAppSettings()
{
    if (CAppSettings* pSettings = GetAppContext().m_pSettings)
        return *pSettings;
    // Changes made to this object are not carried over once the application sets its pointer.
    static CAppSettings s_defaults;
    return s_defaults;
}

CIniProfile& GetSettingsStore()
{
    if (CIniProfile* pProfile = GetAppContext().m_pIniProfile)
        return *pProfile;
    static std::unique_ptr<CIniProfile> s_pProfile;
    if (!s_pProfile)
        s_pProfile = std::make_unique<CIniProfile>();
    return *s_pProfile;
}
