#include "app/MainWindowStartup.h"

#include "common/ui/WindowPlacer.h"

#include "app/BrantelApp.h"
#include "app/BrantelDlg.h"
#include "app/ForbiddenProcesses.h"
#include "common/SettingKeys.h"
#include "controls/MainBitmaps.h"
#include "app/WindowPictures.h"
#include "app/MainFrame.h"
#include "app/model/ScenarioFile.h"
#include "common/StringIds.h"
#include "common/ui/MessageBoxCover.h"
#include "platform/base/Folders.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/SingleInstance.h"
#include "platform/ui/WxText.h"

#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/splash.h>
#include <wx/utils.h>

namespace {
constexpr int kSplashBitmap = 3108;
constexpr int kSplashMilliseconds = 4000;
constexpr int kStateMaximized = 3;
constexpr int kStandardDpi = 96;

std::string AbsolutePath(const std::string& strPath)
{
    wxFileName name(ToWx(strPath));
    name.MakeAbsolute();
    return ToUtf8(name.GetFullPath());
}
} // namespace

std::vector<std::string> GetProgramArguments(int argc, const wchar_t* const* argv)
{
    std::vector<std::string> aArgs;
    for (int i = 1; i < argc; ++i)
        aArgs.push_back(ToUtf8(wxString(argv[i])));
    return aArgs;
}

void LoadResourcePackAtStart()
{
    wxLogDebug("Brantel: try to find resource pack ...");
    const std::string strPack = FindResourcePack(GetProgramFolder());
    if (strPack.empty()) {
        wxLogDebug("Brantel: no resource pack found, using internal resources.");
        return;
    }
    wxLogDebug("Brantel: found [%s].", ToWx(strPack));
    wxLogDebug("Brantel: try to load resource pack [%s] ...", ToWx(strPack));
    if (LoadResourcePack(strPack))
        wxLogDebug("Brantel: success.");
    else
        wxLogDebug("Brantel: FAILED!");
}

bool HandOverToRunningInstance(const CommandLineArgs& args)
{
    if (args.strFile.empty() || LoadResourceString(IDS_TITLE).empty())
        return false;
    CSingleInstance instance;
    return instance.IsAnotherRunning() &&
           instance.SendToRunningInstance(AbsolutePath(args.strFile), args.bDelete);
}

void ShowSplashWindow(const std::string& strTitle, int nMilliseconds)
{
    wxBitmap bitmap = LoadResourceBitmap(kSplashBitmap);
    if (!bitmap.IsOk())
        return;
    {
        // The title in the text rectangle (22, 220) - (400, 240), scaled with the screen resolution.
        const CBrantelApp* pApp = GetBrantelApp();
        const double dScale = pApp && pApp->m_bScaleDPI ? double(pApp->m_nDPI) / kStandardDpi : 1.0;
        wxMemoryDC dc(bitmap);
        wxFont font(wxFontInfo(8).FaceName("Tahoma").Bold());
        dc.SetFont(font);
        dc.SetTextForeground(wxColour(0x40, 0x40, 0x40));
        const wxRect rcText(int(22 * dScale), int(220 * dScale), int(378 * dScale), int(20 * dScale));
        dc.DrawLabel(ToWx(strTitle), rcText, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);
    }
    auto* pSplash = new wxSplashScreen(bitmap, wxSPLASH_CENTRE_ON_SCREEN | wxSPLASH_TIMEOUT, nMilliseconds,
                                       nullptr, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                       wxBORDER_SIMPLE | wxSTAY_ON_TOP | wxFRAME_NO_TASKBAR);
    // It stays on top: a box of the start (a file that could not be read) would come up under it.
    HideWhileMessageBoxIsShown(pSplash);
}

bool StartMainWindow(CBrantelApp& app, const CommandLineArgs& args)
{
    {
        wxBusyCursor busy;
        if (CheckForbiddenProcesses())
            return false;
    }
    if (IsProgramEnding())
        return true; // a signal came during the start: no main window opens
    RegisterMainBitmaps();
    RegisterWindowPictures();
    ShowSplashWindow(ToUtf8(app.m_strTitle), kSplashMilliseconds);
    auto* pFrame = new CMainFrame(app.m_strTitle);
    if (!pFrame->IsViewReady()) {
        pFrame->Destroy();
        return false;
    }
    SetMainWindow(pFrame);
    app.SetTopWindow(pFrame);
    if (app.m_pIniProfile && app.m_pIniProfile->Read(Setting::MainWindowState) == kStateMaximized)
        pFrame->Maximize(true);
    pFrame->Show();
    pFrame->ListenForOtherInstances();

    // A file that cannot be loaded is told in a box over the main window: once the window stands where the
    // window manager puts it.
    ScenarioData scenario;
    if (!args.strFile.empty() && ReadScenarioFile(args.strFile, scenario) == ScenarioReadResult::Ok)
        pFrame->OpenScenarioFile(ToWx(args.strFile), args.bDelete);
    else if (!args.strFile.empty())
        CallOnceFramed(pFrame, [pFrame, strFile = ToWx(args.strFile), bDelete = args.bDelete] {
            if (!IsProgramEnding())
                pFrame->OpenScenarioFile(strFile, bDelete);
        });
    pFrame->GetMainDialog()->FocusRow(-1);
    pFrame->FilterRecentFileList();
    // The update and news checks ask the server off the window's thread; an offer of a newer version or
    // news arrive once the frame runs, and choosing the download page then ends the program.
    pFrame->StartStartupChecks();
    return true;
}

void CloseSplashWindow()
{
    for (wxWindow* pWindow : wxTopLevelWindows)
        if (auto* pSplash = dynamic_cast<wxSplashScreen*>(pWindow))
            pSplash->Destroy();
}
