#include "sharedobjects/WindowApp.h"

#include "common/ProgramFolderFiles.h"
#include "common/SettingKeys.h"
#include "common/StringIds.h"
#include "common/UserNotices.h"
#include "common/ui/CommonUi.h"
#include "common/ui/FontContainer.h"
#include "common/ui/MessageBox.h"
#include "controls/HtmlEscape.h"
#include "controls/PPMessageBox.h"
#include "core/engine/EquityEngine.h"
#include "platform/base/Encoding.h"
#include "platform/base/HttpClient.h"
#include "platform/base/NetworkWorker.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/Screens.h"
#include "platform/ui/WxText.h"

#include <wx/settings.h>
#include <wx/stdpaths.h>
#include <wx/window.h>

namespace {
constexpr int kHtmlStyleResource = 546;
} // namespace

CWindowApp::CWindowApp() = default;

CWindowApp::~CWindowApp()
{
    // The window objects go before the model's destructor runs.
    DeleteSharedObjects();
    DeleteSettingsStore();
}

bool CWindowApp::StartApplication()
{
    InitCommonUi();
    m_strModulePath = ToUtf8(wxStandardPaths::Get().GetExecutablePath());
    m_strTitle = LoadResourceString(IDS_TITLE);
    if (m_strTitle.empty()) {
        ShowMessageBox(nullptr, MB_OK | MB_ICONEXCLAMATION,
                       "Resource-DLL is corrupted, please re-install the application.");
        return false;
    }
    InstallUserNoticeSinks();
    CheckDataFolderWritable();

    m_brushBackground = wxBrush(wxColour(0xF5, 0xF5, 0xF5));
    m_brushWindow = wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    std::string strStyle;
    if (FindDataResource(kHtmlStyleResource, strStyle))
        m_strHtmlStyle = DecodeLegacyText(strStyle.substr(0, strStyle.find('\0')));
    m_rcVirtualScreen = GetVirtualScreenRect();

    ClearProgramCloseRequest();
    // A damaged or missing file of the program folder is told once, and a damaged one is withheld from
    // the readers the shared objects run.
    CheckProgramFolderFiles();
    CreateSharedObjects();
    // What the start stores goes to the settings file once, at the end of this.
    m_pIniProfile->BeginWriteBatch();
    LoadResourceTexts();
    ReadSettings();
    InstallHtmlMessageBox();
    InstallWindowHooks();
    ReadEVSettings();
    ReadScreenResolution();
    m_pIniProfile->EndWriteBatch();
    if (IsProgramCloseRequested())
        return false;

    InitEquityEngine(m_strRandom);
    CreateWeightBrushes(GetWeightingColors().data());
    return true;
}

int CWindowApp::OnExit()
{
    // Transfers still running are cancelled; none reports to a window any more.
    CNetworkWorker::Get().Stop();
    ShutdownEquityEngine();
    // The shared objects store their settings as they go; the file is written once, below.
    if (m_pIniProfile)
        m_pIniProfile->BeginWriteBatch();
    DeleteSharedObjects();
    for (wxBrush& brush : m_aWeightBrushes)
        brush = wxNullBrush;
    const int nExitCode = wxApp::OnExit();
    if (m_pIniProfile)
        m_pIniProfile->EndWriteBatch(); // a failure is still told
    RemoveUserNoticeSinks();
    DeleteSettingsStore();
    return nExitCode;
}

void CWindowApp::CreateWindowObjects()
{
    m_pFontContainer = std::make_unique<CFontContainer>();
    m_windowContext.SetFonts(m_pFontContainer.get());
}

void CWindowApp::DeleteWindowObjects()
{
    m_windowContext.SetFonts(nullptr);
    m_pFontContainer.reset();
}

void CWindowApp::InstallUserNoticeSinks()
{
    // Window-free code reports in plain text: shown literally in the box, without a parent, OK only.
    SetUserMessageSink([](const std::string& strText) {
        ShowMessageBoxText(nullptr, EscapeHtmlText(ToWx(strText)), MB_OK);
    });
    SetProgramCloseSink([] {
        if (wxWindow* pMain = GetMainWindow())
            pMain->Close();
    });
}

void CWindowApp::RemoveUserNoticeSinks()
{
    SetUserMessageSink({});
    SetProgramCloseSink({});
}

void CWindowApp::LoadResourceTexts()
{
    m_strWebSiteURL = ToUtf8(LoadResourceString(IDS_WEB_SITE_URL));
    if (m_pIniProfile) {
        std::string strSite = m_pIniProfile->Read(Setting::WebSiteURL, m_strWebSiteURL);
        while (!strSite.empty() && strSite.back() == '/')
            strSite.pop_back();
        if (IsWebUrl(strSite))
            m_strWebSiteURL = strSite;
    }
    ReadInstallationId();
    const std::string strRandom = ToUtf8(LoadResourceString(IDS_RANDOM_KEYWORD));
    if (!strRandom.empty())
        m_strRandom = strRandom;
    if (m_pHandRange)
        *m_pHandRange = CHandRangeBase(m_strRandom);
}
