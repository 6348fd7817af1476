#include "app/BrantelApp.h"

#include "app/MainWindowStartup.h"
#include "evranges/EVRangeEditorHooks.h"

namespace {
CBrantelApp* s_pTheApp = nullptr;
} // namespace

CBrantelApp* GetBrantelApp()
{
    return s_pTheApp;
}

CBrantelApp::CBrantelApp()
{
    s_pTheApp = this;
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
    // Watched from the start: a signal that comes while the windows are made closes them once the program
    // runs.
    m_shutdownSignals.Start(CloseProgramForSignal);
    return StartApplication() && StartMainWindow(*this, args);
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
