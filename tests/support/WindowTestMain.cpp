// Test entry of a window subsystem's tests: the tests run inside the event loop of an application that has
// done the window start-up (CWindowApp) without the program's main window. The windows of app/ and
// analysis/ that the window services open do not exist here: their stand-ins answer as a user who cancels.
// Needs a display (xvfb-run in CI).
#include "sharedobjects/WindowApp.h"
#include "tests/support/StartedTestApp.h"

// Outside an anonymous namespace: the application macro defines wxGetApp() for it.
class CWindowTestApp : public CWindowApp
{
  public:
    void ShowEquityGraph(wxWindow*, const std::array<std::string, 10>&, const std::string&,
                         const std::string&, int) override
    {
    }
    bool AskEquity(wxWindow*, const std::string&, const wxPoint&, double&) override { return false; }
    bool ChooseHeatmapBounds(wxWindow*, const HeatmapOpening&, HeatmapFilter&) override { return false; }
    CHandListWindow* OpenEVHandList(CHandHistoryParserPool*, const std::string&, wxWindow*) override
    {
        return nullptr;
    }
};

using CSubsystemTestApp = CStartedTestApp<CWindowTestApp>;

wxIMPLEMENT_APP_NO_MAIN(CSubsystemTestApp);

int main(int argc, char** argv)
{
    return RunGuiTests(argc, argv);
}
