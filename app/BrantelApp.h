#pragma once

#include "app/ShutdownSignals.h"
#include "sharedobjects/WindowApp.h"

#include <array>
#include <string>

class wxWindow;

// The application object: the window start-up (CWindowApp: the shared objects, the application-wide
// settings as public members such as m_pIniProfile, m_pBoardManagerPool, m_nOnlyShorthanded, the fonts and
// brushes) plus the program's own start-up and main window, and the window services that open the windows
// of app/ and analysis/. Window code of app/ reaches it through GetBrantelApp() and its window context
// through GetWindowContext(); every other window is handed that context. User-interface thread only.
class CBrantelApp : public CWindowApp
{
  public:
    CBrantelApp();
    ~CBrantelApp() override;

    // Start-up: StartApplication, then the main frame. False ends the program.
    bool OnInit() override;
    // Shutdown: the signal watch, then the window start-up's shutdown.
    int OnExit() override;

    // The windows of app/ and analysis/ that windows of lower subsystems ask for.
    void ShowEquityGraph(wxWindow* pParent, const std::array<std::string, 10>& ranges,
                         const std::string& strBoard, const std::string& strDead, int nPlayer) override;
    bool AskEquity(wxWindow* pParent, const std::string& strSection, const wxPoint& ptAt,
                   double& dResult) override;
    bool ChooseHeatmapBounds(wxWindow* pParent, const HeatmapOpening& opening,
                             HeatmapFilter& filter) override;
    CHandListWindow* OpenEVHandList(CHandHistoryParserPool* pPool, const std::string& strSection,
                                    wxWindow* pOwner) override;

  protected:
    // The EV view's range editors.
    void InstallWindowHooks() override;

  private:
    CShutdownSignals m_shutdownSignals;
};

// The one application object: set by its constructor and cleared by its destructor, so it is never null
// while the program runs (also in test programs whose application derives from CBrantelApp).
CBrantelApp* GetBrantelApp();

// The one window context, made by the running application (a window test's application in window tests) and
// handed to every window it creates. Only app/ reaches it this way; the application must be running.
CWindowContext& GetWindowContext();
