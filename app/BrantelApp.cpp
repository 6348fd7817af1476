#include "app/BrantelApp.h"

#include "app/MainWindowStartup.h"
#include "evranges/EVRangeEditorHooks.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/ModalDialogs.h"

#include <wx/window.h>

#include <cstdlib>

namespace {
CBrantelApp* s_pTheApp = nullptr;
} // namespace

CBrantelApp* GetBrantelApp()
{
    return s_pTheApp;
}

CWindowContext& GetWindowContext()
{
    return dynamic_cast<CWindowApp&>(*wxApp::GetInstance()).WindowContext();
}

CBrantelApp::CBrantelApp()
{
    s_pTheApp = this;
    // The program draws nothing with OpenGL: without this, GDK loads the GL drivers while it opens the
    // display, a large share of the start. A value the user set is kept.
    setenv("GDK_GL", "disable", 0);
}

CBrantelApp::~CBrantelApp()
{
    if (s_pTheApp == this)
        s_pTheApp = nullptr;
}

bool CBrantelApp::OnInit()
{
    LoadResourcePackAtStart();
    // The command line is the program's own (a scenario file and "/delete"), so wxWidgets does not parse it.
    const CommandLineArgs args = ParseCommandLine(GetProgramArguments(argc, argv));
    if (HandOverToRunningInstance(args))
        return false;
    // SIGTERM and SIGINT close the main window like its close box, so the program ends through OnExit.
    // Watched from the start, with the modal dialogs: a signal under a message box of the start ends the
    // box and the start; one that comes while the windows are made closes them once the program runs.
    InstallModalDialogWatch();
    m_shutdownSignals.Start(CloseProgramForSignal);
    if (!StartApplication())
        return false;
    // The main window's controls store their first state key by key; the file is written once, after.
    m_pIniProfile->BeginWriteBatch();
    const bool bStarted = StartMainWindow(*this, args);
    m_pIniProfile->EndWriteBatch();
    if (!bStarted)
        return false;
    // A signal during start-up (under a message box of the start, say, before the main window or while it
    // was made) ends the program from its event loop, through OnExit, with the settings saved: the main
    // window, when it came, closes as at a signal.
    if (IsProgramEnding())
        CallAfter([this] {
            if (wxWindow* pMain = GetMainWindow())
                pMain->Close(true);
            else
                ExitMainLoop();
        });
    return true;
}

int CBrantelApp::OnExit()
{
    m_shutdownSignals.Stop();
    return CWindowApp::OnExit();
}

void CBrantelApp::InstallWindowHooks()
{
    InstallEVRangeEditors();
}
