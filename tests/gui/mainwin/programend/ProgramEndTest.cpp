// The program ends from every state it can be in: SIGTERM, SIGINT and the main window's close box (the
// window manager's close request) while a calculation runs, while a start-up message box, a file dialog,
// a message box, a dialog, the EV window's news page or one of its dialogs is open, a modeless window
// stands, or a dialog stands over another (the places tools/checks/check_nested_dialogs.py finds). Each time
// the program exits with status 0 and writes its settings and user files as after a plain close. The program
// runs as a user starts it; windows are found, keys typed and buttons clicked through the X server.
#include "app/BrantelDlg.h"
#include "app/BrantelDlgIds.h"
#include "app/MainFrame.h"
#include "app/MainRowWindows.h"
#include "app/model/ScenarioFile.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "platform/base/IniFile.h"
#include "platform/base/ProgramFileList.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/ModalDialogs.h"
#include "rangeeditor/HandRangeDialog.h"
#include "rangeeditor/HandRangeDialogIds.h"
#include "evranges/EVRangeDialogIds.h"
#include "evranges/HandRangeDialogEVPostflop.h"
#include "analysis/HeatmapDialog.h"
#include "analysis/MFRRDialog.h"
#include "analysis/ScenarioAnalyser.h"
#include "analysis/model/HeatmapTable.h"
#include "controls/model/SafeFileName.h"
#include "controls/WindowImage.h"
#include "app/EquityGraphDialog.h"
#include "rangeeditor/HandrangeCalculatorDialog.h"
#include "rangetools/ColorThemeDialogGrouping.h"
#include "rangetools/MatrixDrawingOptionsDialog.h"
#include "core/engine/EquityEngine.h"
#include "tests/support/WindowTestContext.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/RunningProgram.h"

#include <wx/notebook.h>
#include <wx/stopwatch.h>
#include <wx/weakref.h>

#include <gtest/gtest.h>

#include <atomic>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The program ends well within this after the request (the time it took is printed).
constexpr long kEndLimitMs = 15000;

// A window's own calculation (the scenario analyser's 49 turn cards, a heat map) keeps its buttons off for
// this long at most: on a loaded machine it takes over 20 s.
constexpr long kCalculationLimit = 120000;
// How many programs a state's chain of keys and clicks is tried in before the test fails.
constexpr int kReachTries = 2;

enum class EndBy
{
    Sigterm,
    Sigint,
    CloseBox,
};

const char* NameOf(EndBy endBy)
{
    switch (endBy) {
    case EndBy::Sigterm:
        return "SIGTERM";
    case EndBy::Sigint:
        return "SIGINT";
    default:
        return "close box";
    }
}

// A scenario file with the rows given (row 0 first).
std::string WriteScenario(const std::vector<std::string>& aRows)
{
    ScenarioData scenario;
    for (size_t i = 0; i < aRows.size(); ++i)
        scenario.astrRanges[i] = aRows[i];
    const std::string strPath = CTestEnvironment::MakeScratchFolder("scenario") + "/rows.tbf";
    EXPECT_TRUE(WriteScenarioFile(strPath, scenario));
    return strPath;
}

// What a state needs before the start and how it is reached: the window that shows it, 0 when it did not
// come.
struct State
{
    std::string strName;
    std::string strIniLines; // more [Global] lines of Brantel.ini
    std::function<void(const std::string& strDataFolder)> fnPrepare;
    std::function<std::vector<std::string>()> fnArgs; // the program's arguments
    std::function<long(CRunningProgram&)> fnReach;
    std::set<std::string> aLeftAlone;                  // files the state keeps the program from writing
    bool bMainWindow = true;                           // the main window stands (its close box exists)
    std::function<std::string()> fnProgramFolder = {}; // the program's own folder, made for the state
};

// Without a main window (an end during the start) only the application's own settings are written: the
// [EV] section of Brantel.ini.
bool IsApplicationSetting(const std::string& strKey)
{
    return strKey.rfind("brantel.ini/ev/", 0) == 0;
}

bool IsDialog(long nWindow)
{
    return CWindowManager::HasWindowType(nWindow, "_NET_WM_WINDOW_TYPE_DIALOG");
}

// A dialog of the program with the title, 0 when none is.
long FindDialog(const CRunningProgram& program, const std::string& strTitle)
{
    for (const long nWindow : program.FindWindows())
        if (CRunningProgram::GetWindowName(nWindow) == strTitle && IsDialog(nWindow))
            return nWindow;
    return 0;
}

// A dialog of the program with the title, 0 when none came.
long WaitForDialog(CRunningProgram& program, const std::string& strTitle)
{
    long nFound = 0;
    WaitFor([&] { return (nFound = FindDialog(program, strTitle)) != 0; }, 30000);
    return nFound;
}

// Steps that each type keys into the window with the title and wait for the next window.
struct Step
{
    std::string strWindow; // the window that gets the keys ("" for the main window)
    std::string strKeys;
    std::string strNext;     // the window the keys open
    bool bBox = false;       // it is a message box, whose title other windows may carry too
    bool bCloses = false;    // the keys close the window, and the next is the one under it
    std::string strText;     // typed before the keys ("$DATA" stands for the data folder)
    int nClick = 0;          // a control of the window clicked instead of the keys (with keys: the keys then
                             // choose from the pop-up menu the click opens)
    bool bRepeat = false;    // the keys are typed again until the next window comes (a button that a
                             // calculation the window runs first keeps off)
    std::string strMenuKeys; // with bRepeat: typed into the pop-up menu the keys open, whenever it stands
    bool bMenu = false;      // the keys (or the click) open a pop-up menu, which is the next window
};

// The step in words, for a failure's message.
std::string Describe(const Step& step)
{
    std::string str = step.nClick != 0 ? "a click on control " + std::to_string(step.nClick)
                                       : "the keys \"" + step.strKeys + "\"";
    str += " in \"" + (step.strWindow.empty() ? std::string("Brantel") : step.strWindow) + "\"";
    return str + ", waiting for " + (step.bMenu ? std::string("a pop-up menu") : "\"" + step.strNext + "\"");
}

// Keys typed again and again until the next window comes.
Step Repeating(std::string strWindow, std::string strKeys, std::string strNext, bool bBox)
{
    Step step{std::move(strWindow), std::move(strKeys), std::move(strNext), bBox};
    step.bRepeat = true;
    return step;
}

// Keys typed again and again until they open a pop-up menu, then the keys that choose from it, until the
// next window comes. Keys typed before the menu took the keyboard go to the window under it and are lost, so
// the menu keys are typed only once the menu stands, and again while it still stands.
Step RepeatingMenu(std::string strWindow, std::string strKeys, std::string strMenuKeys, std::string strNext,
                   bool bBox)
{
    Step step = Repeating(std::move(strWindow), std::move(strKeys), std::move(strNext), bBox);
    step.strMenuKeys = std::move(strMenuKeys);
    return step;
}

// A click on the control with the id (of the main window, or of the window named), then the window it
// opens.
Step Clicking(int nControl, std::string strNext, std::string strWindow = {})
{
    return {std::move(strWindow), {}, std::move(strNext), false, false, {}, nControl};
}

// Clicks on the window's control again and again until the next window comes (a button that a calculation
// the window runs first keeps off).
Step RepeatingClick(std::string strWindow, int nControl, std::string strNext, bool bBox)
{
    Step step = Clicking(nControl, std::move(strNext), std::move(strWindow));
    step.bBox = bBox;
    step.bRepeat = true;
    return step;
}

// A click on the window's button that opens a pop-up menu, the keys that choose from it, then the window
// the choice opens.
Step ChoosingFromMenu(std::string strWindow, int nButton, std::string strKeys, std::string strNext, bool bBox)
{
    return {std::move(strWindow), std::move(strKeys), std::move(strNext), bBox, false, {}, nButton};
}

// Keys typed into the window (again each second while the window's own calculation keeps them off) that open
// a pop-up menu, or a click on its control that does; the menu is the next window.
Step OpeningMenu(std::string strWindow, std::string strKeys)
{
    Step step = Repeating(std::move(strWindow), std::move(strKeys), {}, false);
    step.bMenu = true;
    return step;
}

Step ClickingMenu(std::string strWindow, int nControl)
{
    Step step = Clicking(nControl, {}, std::move(strWindow));
    step.bMenu = true;
    return step;
}

// A file chosen in the file dialog by its name, which closes the dialog, then the window under it.
Step ChoosingFile(std::string strDialog, std::string strPath, std::string strUnder)
{
    return {std::move(strDialog), "Return", std::move(strUnder), false, true, std::move(strPath)};
}

// Keys that close the window and go back to the one under it.
Step Closing(std::string strWindow, std::string strKeys, std::string strUnder)
{
    return {std::move(strWindow), std::move(strKeys), std::move(strUnder), false, true, {}};
}

// A text typed into the window (a file dialog's name), then the keys.
Step Typing(std::string strWindow, std::string strText, std::string strKeys, std::string strNext, bool bBox)
{
    return {std::move(strWindow), std::move(strKeys), std::move(strNext), bBox, false, std::move(strText)};
}

// A window's place and size on the screen as xdotool gives them.
struct WindowBox
{
    int x = 0;
    int y = 0;
    int nWidth = 0;
    bool bFound = false;
};

WindowBox GetWindowBox(long nWindow)
{
    WindowBox box;
    std::string strOutput;
    if (CWindowManager::Run("xdotool getwindowgeometry --shell " + std::to_string(nWindow), &strOutput) != 0)
        return box;
    std::istringstream lines(strOutput);
    int nFound = 0;
    for (std::string strLine; std::getline(lines, strLine);) {
        const size_t nEquals = strLine.find('=');
        if (nEquals == std::string::npos)
            continue;
        const std::string strKey = strLine.substr(0, nEquals);
        const int nValue = std::atoi(strLine.c_str() + nEquals + 1);
        if (strKey == "X")
            box.x = nValue, ++nFound;
        else if (strKey == "Y")
            box.y = nValue, ++nFound;
        else if (strKey == "WIDTH")
            box.nWidth = nValue, ++nFound;
    }
    box.bFound = nFound == 3;
    return box;
}

// The windows whose controls the steps click.
enum class Surface
{
    MainWindow,
    RangeWindow,
    PostflopConditions,
    DrawingOptions,
    GroupingThemes,
    Heatmap,
    RangeCalculator,
    EquityGraph,
    ScenarioAnalyser,
    RangeReduction,
};

// The other windows by the titles they show.
const std::pair<Surface, const char*> kSurfaceTitles[] = {
    {Surface::RangeWindow, "Hand range selection"},
    {Surface::PostflopConditions, "Postflop conditions for EV calculation"},
    {Surface::DrawingOptions, "Matrix drawing options"},
    {Surface::GroupingThemes, "Grouping color themes"},
    {Surface::Heatmap, "Heatmap"},
    {Surface::RangeCalculator, "Hand range calculator"},
    {Surface::EquityGraph, "Equity graph"},
    {Surface::ScenarioAnalyser, "Scenario analyser"},
    {Surface::RangeReduction, "Multiple flops range reduction"},
};

Surface SurfaceOf(const std::string& strWindow)
{
    for (const auto& [surface, pszTitle] : kSurfaceTitles)
        if (strWindow.find(pszTitle) != std::string::npos)
            return surface;
    return Surface::MainWindow;
}

const char* TitleOf(Surface surface)
{
    for (const auto& [other, pszTitle] : kSurfaceTitles)
        if (other == surface)
            return pszTitle;
    return "^Brantel$";
}

using ControlKey = std::pair<Surface, int>;

// Where the middle of a control lies, measured from the window's top and its right edge (the main window,
// whose rows' tool buttons keep their distance to the right edge) or its left edge (the others). Taken from
// windows made here by the same code with the same fonts as the started program's, the main window's rows'
// controls taking no keyboard focus.
struct ControlPlace
{
    int nFromSide = 0;
    int nFromTop = 0;
    bool bFromRight = false;
    bool bFound = false;
};

// A point on the range window's first lower tab, whose click gives the keyboard to the tabs (a control id no
// control takes).
constexpr int kSelectionTabs = -1;

// The place of the control (or of the screen rectangle) in this process's window with the title, as xdotool
// gives the window's.
ControlPlace MeasureControl(const std::string& strTitle, const wxWindow* pControl, bool bFromRight,
                            wxRect rc = {})
{
    std::string strOutput;
    CWindowManager::Run("xdotool search --all --onlyvisible --pid " + std::to_string(::getpid()) +
                            " --name '" + strTitle + "'",
                        &strOutput);
    const WindowBox box = GetWindowBox(std::atol(strOutput.c_str()));
    if ((!pControl && rc.IsEmpty()) || !box.bFound)
        return {};
    // Placed in its parent even while hidden (the buttons of a page not shown yet).
    if (pControl)
        rc = wxRect(pControl->GetParent()->ClientToScreen(pControl->GetPosition()), pControl->GetSize());
    const int nMiddle = rc.x + rc.width / 2;
    return {bFromRight ? box.x + box.nWidth - nMiddle : nMiddle - box.x, rc.y + rc.height / 2 - box.y,
            bFromRight, true};
}

// Measured once for every control the steps click, before a program is started whose windows these would
// cover.
std::map<ControlKey, ControlPlace> MeasureControls(const std::set<ControlKey>& aControls)
{
    std::map<ControlKey, ControlPlace> places;
    ClearProgramEnd();
    auto* pFrame = new CMainFrame("Brantel");
    SetMainWindow(pFrame);
    if (ShowAndWaitForPaint(pFrame)) {
        CMainRowWindows& rowWindows = pFrame->GetMainDialog()->RowWindows();
        // The modal dialogs are measured inside their loops.
        const auto measureModal = [&](Surface surface, const std::function<void()>& fnShow) {
            if (std::none_of(aControls.begin(), aControls.end(),
                             [&](const ControlKey& control) { return control.first == surface; }))
                return;
            AnswerModal([&](wxDialog& shown) {
                if (ShowAndWaitForPaint(&shown))
                    for (const auto& [other, nControl] : aControls)
                        if (other == surface)
                            places[{surface, nControl}] =
                                MeasureControl(TitleOf(surface), shown.FindWindow(nControl), false);
                shown.EndModal(wxID_CANCEL);
            });
            fnShow();
        };
        measureModal(Surface::PostflopConditions, [] {
            CHandRangeDialogEVPostflop dialog(nullptr, ApplicationWindowContext());
            dialog.DoModal();
        });
        measureModal(Surface::DrawingOptions, [] {
            CMatrixDrawingOptionsDialog dialog(nullptr, ApplicationWindowContext());
            dialog.ShowModal();
        });
        measureModal(Surface::Heatmap, [] {
            CHeatmapDialog dialog(nullptr, ApplicationWindowContext());
            dialog.m_astrRanges[0] = "AA";
            dialog.m_astrRanges[1] = "KK";
            dialog.DoModal();
        });
        measureModal(Surface::RangeCalculator, [] {
            CHandrangeCalculatorDialog dialog(nullptr, ApplicationWindowContext());
            dialog.DoModal();
        });
        measureModal(Surface::EquityGraph, [] {
            CEquityGraphDialog dialog(nullptr, {"AA", "KK"}, "", "", 0);
            dialog.DoModal();
        });
        measureModal(Surface::ScenarioAnalyser, [] {
            CScenarioAnalyser dialog(nullptr, ApplicationWindowContext());
            dialog.m_strRanges[0] = "AA";
            dialog.m_strRanges[1] = "KK";
            dialog.m_strFlop = "2c7d9h";
            dialog.DoModal();
        });
        measureModal(Surface::RangeReduction, [] {
            CMFRRDialog dialog(nullptr, ApplicationWindowContext());
            dialog.DoModal();
        });
        measureModal(Surface::GroupingThemes, [] {
            CColorThemeDialogGrouping dialog(nullptr, ApplicationWindowContext());
            dialog.DoModal();
        });
        for (const auto& [surface, nControl] : aControls) {
            if (surface == Surface::MainWindow) {
                places[{surface, nControl}] =
                    MeasureControl(TitleOf(surface), pFrame->GetMainDialog()->FindWindow(nControl), true);
            } else if (surface == Surface::RangeWindow) {
                if (!rowWindows.GetHandRangeDialog(0))
                    rowWindows.OnHandRangeRow(0);
                wxWindow* pRange = rowWindows.GetHandRangeDialog(0);
                if (!pRange || !ShowAndWaitForPaint(pRange))
                    continue;
                // The lower tabs show with the grouping page (F3), a control of theirs on its page; the first
                // tab begins at the notebook's corner.
                static_cast<wxNotebook*>(pRange->FindWindow(IDC_HR_TAB_HANDRANGE))->SetSelection(2);
                auto* pTabs = static_cast<wxNotebook*>(pRange->FindWindow(IDC_HR_TAB_SELECTION));
                for (wxWindow* pPage = pRange->FindWindow(nControl); pPage && pPage->GetParent();
                     pPage = pPage->GetParent())
                    if (pPage->GetParent() == pTabs && pTabs->FindPage(pPage) != wxNOT_FOUND)
                        pTabs->SetSelection(size_t(pTabs->FindPage(pPage)));
                pRange->Layout();
                HandlePendingEvents();
                places[{surface, nControl}] =
                    nControl == kSelectionTabs
                        ? MeasureControl(TitleOf(surface), nullptr, false,
                                         wxRect(pTabs->GetScreenPosition() + wxPoint(12, 12), wxSize(1, 1)))
                        : MeasureControl(TitleOf(surface), pRange->FindWindow(nControl), false);
            }
        }
        if (wxWindow* pRange = rowWindows.GetHandRangeDialog(0))
            pRange->Destroy();
    }
    wxWeakRef<CMainFrame> pGone(pFrame);
    pFrame->Close(true);
    WaitFor([&] { return !pGone; });
    SetMainWindow(nullptr);
    return places;
}

std::map<ControlKey, ControlPlace>& GetControlPlaces()
{
    static std::map<ControlKey, ControlPlace> s_places;
    return s_places;
}

bool ClickControl(long nWindow, ControlKey control)
{
    const ControlPlace place = GetControlPlaces()[control];
    const WindowBox box = GetWindowBox(nWindow);
    if (!place.bFound || !box.bFound)
        return false;
    const int x = place.bFromRight ? box.x + box.nWidth - place.nFromSide : box.x + place.nFromSide;
    return CWindowManager::PointAndRun(x, box.y + place.nFromTop, "click 1");
}

// The pop-up menus the program shows (windows without a name that are not dialogs).
std::set<long> FindMenus(const CRunningProgram& program)
{
    std::set<long> aMenus;
    for (const long nWindow : program.FindWindows())
        if (CWindowManager::HasWindowType(nWindow, "_NET_WM_WINDOW_TYPE_POPUP_MENU"))
            aMenus.insert(nWindow);
    return aMenus;
}

// The program's first pop-up menu, 0 when none stands.
long FindMenu(const CRunningProgram& program)
{
    const std::set<long> aMenus = FindMenus(program);
    return aMenus.empty() ? 0 : *aMenus.begin();
}

bool TypeText(long nWindow, std::string strText, const std::string& strDataFolder)
{
    if (const size_t nAt = strText.find("$DATA"); nAt != std::string::npos)
        strText.replace(nAt, 5, strDataFolder);
    return CRunningProgram::FocusWindow(nWindow) &&
           CWindowManager::Run("xdotool type '" + strText + "'") == 0;
}

std::function<long(CRunningProgram&)> Steps(std::vector<Step> aSteps)
{
    return [aSteps = std::move(aSteps)](CRunningProgram& program) -> long {
        if (program.WaitForMainWindow() < 0)
            return 0;
        CWindowManager::Run("xdotool mousemove 0 0");
        long nNext = 0;
        for (size_t nStep = 0; nStep < aSteps.size(); ++nStep) {
            const Step& step = aSteps[nStep];
            program.SetDoing("step " + std::to_string(nStep + 1) + " of " + std::to_string(aSteps.size()) +
                             ", " + Describe(step));
            // The main window too is waited for: the window manager unmaps it for a moment while it frames
            // it.
            // A box titled as the main window is found among dialogs.
            const long nWindow = step.strWindow.empty()        ? program.WaitForWindow("Brantel", true)
                                 : step.strWindow == "Brantel" ? WaitForDialog(program, step.strWindow)
                                                               : program.WaitForWindow(step.strWindow, false);
            // A box is found among dialogs only: other windows may carry its title too.
            const auto findNext = [&] {
                if (step.bMenu)
                    return FindMenu(program);
                return step.bBox || step.strNext == "Brantel" ? FindDialog(program, step.strNext)
                                                              : program.FindWindow(step.strNext, false);
            };
            // The program's windows before the step, so that a repeated click or key waits once another
            // dialog came up (a file dialog over the button takes the click meant for the button; a tip
            // over it does not count).
            const std::vector<long> aBefore = step.bRepeat ? program.FindWindows() : std::vector<long>();
            const auto isAnotherUp = [&] {
                for (const long nShown : program.FindWindows())
                    if (std::find(aBefore.begin(), aBefore.end(), nShown) == aBefore.end() &&
                        IsDialog(nShown))
                        return true;
                return false;
            };
            // Keys and clicks go in only once the window has handled those before them: a key typed into a
            // window whose state it leaves for the next step (a page shown, a file loaded) finds that state.
            if (nWindow == 0 || !CRunningProgram::WaitUntilHandled(nWindow) ||
                (!step.strText.empty() && !TypeText(nWindow, step.strText, program.GetDataFolder())) ||
                (step.nClick != 0 ? !ClickControl(nWindow, {SurfaceOf(step.strWindow), step.nClick})
                                  : !CRunningProgram::TypeInto(nWindow, step.strKeys)))
                return 0;
            if (step.nClick != 0 && !step.strKeys.empty()) {
                // The menu takes the keyboard while it stands: the keys go to it, and again while it still
                // stands a second later (keys typed before it took the keyboard).
                if (!WaitFor([&] { return !FindMenus(program).empty(); }))
                    return 0;
                CWindowManager::Run("xdotool key " + step.strKeys);
                wxStopWatch sinceTyped;
                if (!WaitFor([&] {
                        if (findNext() != 0)
                            return true;
                        if (sinceTyped.Time() > 1000 && !FindMenus(program).empty()) {
                            CWindowManager::Run("xdotool key " + step.strKeys);
                            sinceTyped.Start();
                        }
                        return false;
                    }))
                    return 0;
            }
            if (step.bRepeat) {
                // Typed (or clicked) again each second while the window's own calculation keeps the button
                // off and no other dialog has come up.
                wxStopWatch sinceTyped;
                wxStopWatch sinceMenuKeys;
                bool bMenuKeysTyped = false;
                if (!WaitFor(
                        [&] {
                            if (findNext() != 0)
                                return true;
                            if (!step.strMenuKeys.empty() && !FindMenus(program).empty()) {
                                if (!bMenuKeysTyped || sinceMenuKeys.Time() > 1000) {
                                    CWindowManager::Run("xdotool key " + step.strMenuKeys);
                                    bMenuKeysTyped = true;
                                    sinceMenuKeys.Start();
                                }
                                sinceTyped.Start();
                                return false;
                            }
                            bMenuKeysTyped = false;
                            if (sinceTyped.Time() > 1000 && !isAnotherUp()) {
                                if (step.nClick != 0)
                                    ClickControl(nWindow, {SurfaceOf(step.strWindow), step.nClick});
                                else
                                    CRunningProgram::TypeInto(nWindow, step.strKeys);
                                sinceTyped.Start();
                            }
                            return false;
                        },
                        kCalculationLimit))
                    return 0;
            }
            const auto isGone = [&] {
                const std::vector<long> aWindows = program.FindWindows();
                return std::find(aWindows.begin(), aWindows.end(), nWindow) == aWindows.end();
            };
            wxStopWatch sinceReturn;
            if (!step.strText.empty() && !WaitFor([&] {
                    if (step.bCloses ? isGone() : findNext() != 0)
                        return true;
                    // A file chooser's completion list that popped up under the typed name takes the Return
                    // that was meant for the chooser: the Return is typed again once the list is up.
                    const std::vector<long> aWindows = program.FindWindows();
                    if (sinceReturn.Time() > 1000 &&
                        std::find(aWindows.begin(), aWindows.end(), nWindow) != aWindows.end() &&
                        std::any_of(aWindows.begin(), aWindows.end(), [](long nOther) {
                            return CRunningProgram::GetWindowName(nOther).empty() && !IsDialog(nOther);
                        })) {
                        CRunningProgram::TypeInto(nWindow, "Return");
                        sinceReturn.Start();
                    } else if (step.bCloses && sinceReturn.Time() > 2000 &&
                               std::find(aWindows.begin(), aWindows.end(), nWindow) != aWindows.end()) {
                        // The chooser's own completion, come in while the name was typed, made it open a
                        // folder instead: the name is typed again over the whole location.
                        CRunningProgram::TypeInto(nWindow, "ctrl+l ctrl+a");
                        TypeText(nWindow, step.strText, program.GetDataFolder());
                        CRunningProgram::TypeInto(nWindow, step.strKeys);
                        sinceReturn.Start();
                    }
                    return false;
                }))
                return 0;
            if (step.bCloses && !WaitFor(isGone))
                return 0;
            // The next window comes once the program has done what the keys asked (a loaded tree computed at
            // once behind its progress window), which on a loaded machine can take long.
            if (!WaitFor([&] { return (nNext = findNext()) != 0; }, kCalculationLimit))
                return 0;
        }
        program.SetDoing("the state reached");
        return nNext;
    };
}

// A place where a modal dialog opens another (the function of the outer dialog's class that does it, as
// tools/checks/check_nested_dialogs.py finds them in the code) and the keys that open both.
struct NestedDialog
{
    const char* pszPlace;
    std::vector<Step> aSteps;
    std::function<void(const std::string& strDataFolder)> fnPrepare = {};
    std::function<std::vector<std::string>()> fnArgs = {};
    std::function<std::string()> fnProgramFolder = {};
};

const std::vector<Step> kEVStart = {{"", "ctrl+e", "Brantel EV calculation"},
                                    {"Brantel EV calculation", "Escape", "Start new decision tree"}};

// From the table size: two players checked, which enables the stack sizes, and their button pressed.
const char* const kStackSizesKeys = "Tab Tab space Down space Tab Tab Tab space";

std::vector<Step> Then(std::vector<Step> aFirst, const std::vector<Step>& aMore)
{
    aFirst.insert(aFirst.end(), aMore.begin(), aMore.end());
    return aFirst;
}

const std::vector<Step> kEVWindow =
    Then(kEVStart, {{"Start new decision tree", "Escape", "Brantel EV-Calculation"}});

// From the table size: the tournament chosen, which enables its properties, and their button pressed.
const char* const kPrizesKeys = "Tab Tab Tab Right Tab Tab space";

const char* const kRankingEditor = "Brantel - Handranking editor";
const char* const kRankingText = "Edit hand ranking as text";
const char* const kPlayabilityEditor = "Brantel - Playability editor";

// A file of more playability profiles than the store keeps: its import says how many it left out.
void WriteManyProfiles(const std::string& strDataFolder)
{
    std::string strValues = "+50.0";
    for (int i = 1; i < 169; ++i)
        strValues += ",+50.0";
    std::ofstream file(strDataFolder + "/many.plb");
    for (int i = 0; i <= 100; ++i)
        file << "[~Profile " << i << "]\n" << strValues << "\n";
}

const char* const kRangeReduction = "Brantel - Multiple flops range reduction";

// The range reduction window's flop filter button, after the range's buttons and the reduction methods.
const std::vector<Step> kFlopFilter = {
    {"", "ctrl+g", kRangeReduction},
    {kRangeReduction, "Tab Tab Tab Tab Tab Tab Tab Tab space", "Flop filter"}};

// Two rows with ranges, which enables their tool buttons right of the range.
std::vector<std::string> TwoRanges()
{
    return {WriteScenario({"AA", "KK"})};
}

// Row 0's tool buttons open these modal windows.
const std::vector<Step> kEquityGraph = {Clicking(IDC_EQUITY_GRAPH, "Equity graph")};
const std::vector<Step> kHeatmap = {Clicking(IDC_HEATMAP, "Heatmap")};
// With a flop, which the scenario analyser needs; it analyses the turn cards before it has a picture.
const std::vector<Step> kScenarioAnalyser = {Clicking(IDC_SCENARIO_ANALYSER, "Scenario analyser")};

// A heads-up tree to the flop loaded into the EV window (its title then names the file); the arrow keys walk
// from the first player's raise to the bet on the flop, whose conditions the space key opens (each node's
// first action has a node). Beside busy loops the arrow keys, typed once, now and then never reached the
// window though it held the keyboard and had handled what came before: they are typed again each second,
// from the root (Left goes up), until the conditions window comes.
const char* const kEVTitle = "Brantel EV-Calculation";
const char* const kPostflopRanges = "Postflop conditions for EV calculation";

void CopyTree(const std::string& strDataFolder)
{
    std::error_code error;
    std::filesystem::copy_file(std::string(BRANTEL_EV_TREES) + "/heads-up-known-flop.bev",
                               strDataFolder + "/tree.bev", error);
    EXPECT_FALSE(error) << error.message();
}

const std::vector<Step> kLoadedTree =
    Then(kEVStart, {Closing("Start new decision tree", "Escape", kEVTitle),
                    {kEVTitle, "alt+f l", "Load"},
                    ChoosingFile("Load", "$DATA/tree.bev", std::string("tree - ") + kEVTitle)});

const std::vector<Step> kPostflopConditions =
    Then(kLoadedTree,
         {Repeating(kEVTitle, "Left Left Left Left Right Right Right Right space", kPostflopRanges, false)});

// The user-defined folder of the conditions' tree, chosen with End, gets a new folder.
const std::vector<Step> kNewConditionsFolder =
    Then(kPostflopConditions, {{kPostflopRanges, "End alt+f", "Create folder"}});

// Row 0's hand-range window and a choice from its Options menu.
const char* const kRangeWindow = "Hand range selection";

std::vector<Step> RangeWindowOption(const char* pszKeys, std::string strNext, bool bBox)
{
    return {{"", "ctrl+1", kRangeWindow},
            ChoosingFromMenu(kRangeWindow, IDC_HR_OPTIONS, pszKeys, std::move(strNext), bBox)};
}

std::vector<std::string> TwoRangesAndAFlop()
{
    ScenarioData scenario;
    scenario.astrRanges[0] = "AA";
    scenario.astrRanges[1] = "KK";
    scenario.strFlop = "2c7d9h";
    const std::string strPath = CTestEnvironment::MakeScratchFolder("scenario") + "/flop.tbf";
    EXPECT_TRUE(WriteScenarioFile(strPath, scenario));
    return {strPath};
}

// Settings a window kept from an earlier run, added to Brantel.ini.
std::function<void(const std::string&)> WithSettings(std::string strLines)
{
    return [strLines = std::move(strLines)](const std::string& strDataFolder) {
        std::ofstream(strDataFolder + "/Brantel.ini", std::ios::app) << strLines;
    };
}

// Row 0's hand-strength window, which stands beside the main window, and its export window.
const char* const kHandStrength = "Hand strength distribution and hand range reduction";
const char* const kHandStrengthExport = "Hand strength distribution export";
const std::vector<Step> kExportHandStrength = {Clicking(IDC_HAND_STRENGTH, kHandStrength),
                                               {kHandStrength, "alt+e", kHandStrengthExport}};

// The range reduction window opens with a range and the sixteen dry flops (the first flop list); once the
// table is evaluated its Save takes it. Save is clicked, not typed: its Alt+S, typed again while the file
// dialog it opened was not seen yet, would press that dialog's own Save.
const std::vector<Step> kSaveReduction = {{"", "ctrl+g", kRangeReduction},
                                          {kRangeReduction, "alt+u", kRangeReduction},
                                          RepeatingClick(kRangeReduction, IDC_MFRR_SAVE, "Save", false)};
const char* const kReductionSettings = "[MFRR]\r\nMFRRRange=AA\r\nMFRRFlopFilterIndex=0\r\n";

// A program folder of its own, where the program's file of the name holds the text: the program is linked in
// (the folder it reads its own files from is the one it was started from), its other files are the built
// program's.
std::function<std::string()> ProgramFolderWith(std::string strName, std::string strText)
{
    return [strName = std::move(strName), strText = std::move(strText)] {
        namespace fs = std::filesystem;
        const fs::path folder = CTestEnvironment::MakeScratchFolder("program");
        const fs::path built = GetProgramFolder();
        std::error_code ec;
        fs::create_hard_link(built / "brantel", folder / "brantel", ec);
        if (ec)
            fs::copy_file(built / "brantel", folder / "brantel");
        for (const fs::directory_entry& entry : fs::directory_iterator(built)) {
            const std::string strFile = entry.path().filename().string();
            if (entry.is_regular_file() && strFile != "brantel" && strFile != strName &&
                strFile != kProgramFileList && strFile.rfind("tests_", 0) != 0)
                fs::create_symlink(entry.path(), folder / strFile);
        }
        EXPECT_TRUE(WriteFileAtomic((folder / strName).string(), strText));
        // The folder's list names the file as installed with this text, as a build that wrote it would.
        std::string strList;
        EXPECT_TRUE(ReadFileBytes((built / kProgramFileList).string(), strList));
        std::string strKept;
        for (size_t nStart = 0; nStart < strList.size();) {
            const size_t nEnd = std::min(strList.find('\n', nStart), strList.size() - 1) + 1;
            const std::string strLine = strList.substr(nStart, nEnd - nStart);
            if (strLine.rfind(strName + " ", 0) != 0)
                strKept += strLine;
            nStart = nEnd;
        }
        EXPECT_TRUE(WriteFileAtomic((folder / kProgramFileList).string(),
                                    strKept + FormatProgramFileListLine(strName, strText)));
        return folder.string();
    };
}

// A condition tree of more than 400 items for the range reduction window (its file's section is read up to
// 10,000 characters: short lines).
std::string LongConditionTree()
{
    std::string strText = "[Predefined]\r\nMade hands!1,X,111,0\r\n";
    for (int i = 0; i < 410; ++i)
        strText += ".S" + std::to_string(i) + "!1,197,111,1\r\n";
    return strText;
}

// More flop sets than the range reduction window takes.
std::string TooManyFlopSets()
{
    std::string strText;
    for (int i = 0; i < 12; ++i)
        strText += "[Set " + std::to_string(i) + "]\r\nKd7h2c\r\n";
    return strText;
}

// A folder in the data folder where an upload writes its picture first, so that writing it fails.
std::function<void(const std::string&)> PictureFolder(std::string strName)
{
    return [strName = std::move(strName)](const std::string& strDataFolder) {
        std::filesystem::create_directory(strDataFolder + "/" + strName + ".png");
    };
}

// Two single hands that share a card: the next street has no result.
std::vector<std::string> TwoHandsSharingACard()
{
    return {WriteScenario({"AhKh", "AhQd"})};
}

// The program's server is a sample server that lists one sample and answers its download with "not found".
void UseSampleServer(const std::string& strDataFolder)
{
    static const std::string s_strFolder = [] {
        const std::string strFolder = CTestEnvironment::MakeScratchFolder("samples");
        std::filesystem::create_directory(strFolder + "/SamplesEV");
        std::ofstream(strFolder + "/SamplesEV/index.ini") << "Missing=a sample the server does not have\n";
        return strFolder;
    }();
    static const loopback::CHttpServer s_server(s_strFolder);
    ASSERT_TRUE(s_server.IsReady());
    const std::string strIni = strDataFolder + "/Brantel.ini";
    std::string strText;
    ASSERT_TRUE(ReadFileBytes(strIni, strText));
    const size_t nUrl = strText.find("WebSiteURL=");
    ASSERT_NE(nUrl, std::string::npos);
    const size_t nFrom = nUrl + std::string("WebSiteURL=").size();
    strText.replace(nFrom, strText.find('\r', nFrom) - nFrom,
                    "http://127.0.0.1:" + std::to_string(s_server.GetPort()));
    ASSERT_TRUE(WriteFileAtomic(strIni, strText));
}

const std::vector<NestedDialog>& GetNestedDialogs()
{
    static const std::vector<NestedDialog> s_aNested = {
        {"CForbiddenDialog::OnAdd",
         {{"", "alt+o f", "Forbidden processes"},
          {"Forbidden processes", "alt+a", "Please enter the name of the process"}}},
        {"CStartNewDecisionTreeDialog::OnGameProperties",
         Then(kEVStart, {{"Start new decision tree", "shift+Tab shift+Tab space", "Game properties"}})},
        {"CStartNewDecisionTreeDialog::OnStackSizes",
         Then(kEVStart, {{"Start new decision tree", kStackSizesKeys, "Stack sizes"}})},
        // Three deep: "must be a number" over the stack sizes over the start dialog.
        {"CStacksizesDialog::TransferDataFromWindow",
         Then(kEVStart, {{"Start new decision tree", kStackSizesKeys, "Stack sizes"},
                         {"Stack sizes", "ctrl+a x Return", "Brantel", true}})},
        {"CPlayabilityEditDialog::OnSaveAs",
         {{"", "ctrl+p", "Brantel - Playability editor"},
          {"Brantel - Playability editor", "alt+a", "Save playability profile as"}}},
        {"CPlayabilityEditDialog::OnImport",
         {{"", "ctrl+p", "Brantel - Playability editor"},
          {"Brantel - Playability editor", "alt+i", "Import"}}},
        // Unchecking the background scan asks before the dialog closes.
        {"CForbiddenDialog::OnOK",
         {{"", "alt+o f", "Forbidden processes"}, {"Forbidden processes", "alt+b alt+c", "Brantel", true}}},
        // From the editors of the Tools menu.
        {"CHandrankingEditDialog::OnEditText",
         {{"", "ctrl+r", kRankingEditor}, {kRankingEditor, "Tab Tab space", kRankingText}}},
        // Three deep: the text does not read as a ranking.
        {"CTextEditDialog::OnOK",
         {{"", "ctrl+r", kRankingEditor},
          {kRankingEditor, "Tab Tab space", kRankingText},
          {kRankingText, "ctrl+a z z alt+o", "Brantel", true}}},
        // The text taken back unchanged marks the ranking changed: closing or choosing another one asks.
        {"CHandrankingEditDialog::OnCancel",
         {{"", "ctrl+r", kRankingEditor},
          {kRankingEditor, "Tab Tab space", kRankingText},
          Closing(kRankingText, "alt+o", kRankingEditor),
          {kRankingEditor, "Escape", "Brantel", true}}},
        {"CHandrankingEditDialog::OnRankingChanged",
         {{"", "ctrl+r", kRankingEditor},
          {kRankingEditor, "Tab Tab space", kRankingText},
          Closing(kRankingText, "alt+o", kRankingEditor),
          {kRankingEditor, "shift+Tab shift+Tab Down", "Brantel", true}}},
        {"CHandrankingEditDialog::OnSaveAs",
         {{"", "ctrl+r", kRankingEditor}, {kRankingEditor, "Tab Tab Tab space", "Save hand ranking as ..."}}},
        // A copy saved under the name offered is the user's own, which can be deleted.
        {"CHandrankingEditDialog::OnDelete",
         {{"", "ctrl+r", kRankingEditor},
          {kRankingEditor, "Tab Tab Tab space", "Save hand ranking as ..."},
          Closing("Save hand ranking as ...", "Return", kRankingEditor),
          {kRankingEditor, "shift+Tab shift+Tab shift+Tab shift+Tab space", "Brantel", true}}},
        // A cell's offset raised marks the profile changed.
        {"CPlayabilityEditDialog::OnCancel",
         {{"", "ctrl+p", kPlayabilityEditor},
          {kPlayabilityEditor, "Tab Tab Tab Tab plus Escape", "Brantel", true}}},
        {"CPlayabilityEditDialog::OnSelchangeProfile",
         {{"", "ctrl+p", kPlayabilityEditor},
          {kPlayabilityEditor, "Tab Tab Tab Tab plus shift+Tab shift+Tab shift+Tab Down", "Brantel", true}}},
        {"CPlayabilityEditDialog::OnDelete",
         {{"", "ctrl+p", kPlayabilityEditor},
          {kPlayabilityEditor, "alt+a", "Save playability profile as"},
          Closing("Save playability profile as", "Return", kPlayabilityEditor),
          {kPlayabilityEditor, "alt+d", "Brantel", true}}},
        {"CPlayabilityEditDialog::OnExport",
         {{"", "ctrl+p", kPlayabilityEditor}, {kPlayabilityEditor, "alt+e", "Export"}}},
        // The export written says so.
        {"CPlayabilityEditDialog::ExportToFile",
         {{"", "ctrl+p", kPlayabilityEditor},
          {kPlayabilityEditor, "alt+e", "Export"},
          Typing("Export", "$DATA/export.plb", "Return", "Brantel", true)}},
        {"CPlayabilityEditDialog::ImportFile",
         {{"", "ctrl+p", kPlayabilityEditor},
          {kPlayabilityEditor, "alt+i", "Import"},
          Typing("Import", "$DATA/many.plb", "Return", "Brantel", true)},
         WriteManyProfiles},
        // The name added is the first row, selected.
        {"CForbiddenDialog::OnDelete",
         {{"", "alt+o f", "Forbidden processes"},
          {"Forbidden processes", "alt+a", "Please enter the name of the process"},
          Closing("Please enter the name of the process", "x y z Return", "Forbidden processes"),
          {"Forbidden processes", "alt+d", "Brantel", true}}},
        {"CMFRRDialog::OnRangeDialog",
         {{"", "ctrl+g", kRangeReduction}, {kRangeReduction, "Tab space", "Hand range selection (Player)"}}},
        {"CMFRRDialog::OnCardSelection",
         {{"", "ctrl+g", kRangeReduction}, {kRangeReduction, "Tab Tab space", "Card selection (Player)"}}},
        {"CFlopFilterDialog::OnSave",
         Then(kFlopFilter, {{"Flop filter", "alt+s", "Save flop filter as ..."}})},
        {"CFlopFilterDialog::OnExport", Then(kFlopFilter, {{"Flop filter", "alt+e", "Save"}})},
        // A filter saved under the name offered is the user's own, which can be deleted.
        {"CFlopFilterDialog::OnDelete",
         Then(kFlopFilter, {{"Flop filter", "alt+s", "Save flop filter as ..."},
                            Closing("Save flop filter as ...", "Return", "Flop filter"),
                            {"Flop filter", "alt+d", "Brantel", true}})},
        // The EV window's dialogs.
        {"CStartNewDecisionTreeDialog::OnTournamentProperties",
         Then(kEVStart, {{"Start new decision tree", kPrizesKeys, "Tournament properties"}})},
        {"CTournamentPropertiesDialog::TransferDataFromWindow",
         Then(kEVStart, {{"Start new decision tree", kPrizesKeys, "Tournament properties"},
                         {"Tournament properties", "Tab ctrl+a x Return", "Brantel", true}})},
        // A big blind taken before any player was ticked, then two players ticked: "Start tree" says that
        // none of them can post it.
        {"CStartNewDecisionTreeDialog::OnStartTree",
         Then(kEVStart,
              {{"Start new decision tree", "shift+Tab shift+Tab space", "Game properties"},
               Closing("Game properties", "Tab ctrl+a 5 0 0 Return", "Start new decision tree"),
               {"Start new decision tree", "shift+Tab shift+Tab space Down space alt+s", "Brantel", true}})},
        {"CGamePropertiesDialog::TransferDataFromWindow",
         Then(kEVStart, {{"Start new decision tree", "shift+Tab shift+Tab space", "Game properties"},
                         {"Game properties", "ctrl+a x Return", "Brantel", true}})},
        {"CDialogICM::CDialogICM",
         Then(kEVWindow, {{"Brantel EV-Calculation", "F11", "ICM calculator"},
                          {"ICM calculator", "Tab Tab ctrl+a x alt+a", "Brantel", true}})},
        // The sample server refuses: the box stands over the list of samples until it is answered.
        {"CEVSampleDialog::LoadIndex",
         Then(kEVWindow, {{"Brantel EV-Calculation", "alt+f f", "Brantel EV-Calculation", true}})},
        // The windows of the main window's row buttons: a picture copied says so once the window has one.
        {"CEquityGraphDialog::OnCopyScreenshot",
         Then(kEquityGraph, {{"Equity graph", "alt+c", "Equity graph"},
                             Repeating("Equity graph", "alt+o", "Brantel", true)}),
         {},
         TwoRanges},
        // Its Save button, clicked until the calculation lets it.
        {"CEquityGraphDialog::OnSaveScreenshot",
         Then(kEquityGraph, {{"Equity graph", "alt+c", "Equity graph"},
                             RepeatingClick("Equity graph", IDC_EG_SAVE, kPictureSaveTitle, true)}),
         {},
         TwoRanges},
        {"CScenarioAnalyser::CopyScreenshot",
         Then(kScenarioAnalyser, {{"Scenario analyser", "alt+t", "Scenario analyser"},
                                  Repeating("Scenario analyser", "alt+o", "Brantel", true)}),
         {},
         TwoRangesAndAFlop},
        {"CScenarioAnalyser::SaveScreenshot",
         Then(kScenarioAnalyser, {{"Scenario analyser", "alt+t", "Scenario analyser"},
                                  RepeatingClick("Scenario analyser", IDC_SA_SAVE, kPictureSaveTitle, true)}),
         {},
         TwoRangesAndAFlop},
        // From the heat map's Options menu.
        {"CHeatmapDialog::OnCopyScreenshot",
         Then(kHeatmap, {RepeatingMenu("Heatmap", "alt+p", "o", "Brantel", true)}),
         {},
         TwoRanges},
        {"CHeatmapDialog::OnSaveScreenshot",
         Then(kHeatmap, {RepeatingMenu("Heatmap", "alt+p", "s", kPictureSaveTitle, true)}),
         {},
         TwoRanges},
        {"CHeatmapDialog::SaveMatrixImage",
         Then(kHeatmap, {RepeatingMenu("Heatmap", "alt+p", "u", "Brantel", true),
                         {"Brantel", "alt+y", "Brantel", true, true}}),
         PictureFolder(MakeSafeFileName(GetDefaultHeatmapExportName({"AA", "KK"}, ""), "Heatmap")),
         TwoRanges},
        // Pop-up menus standing when the end comes: the menu of the main window's focused field (the menu
        // key), the hand-range window's Options menu, the flop filter's over the range reduction window, the
        // heat map's, and the menu of the loaded tree's first node, which Enter opens in the EV window.
        {"CBrantelDlg::ShowFieldMenu", {OpeningMenu("", "shift+F10")}},
        {"CHandRangeDialog::ShowOptionsMenu",
         {{"", "ctrl+1", kRangeWindow}, ClickingMenu(kRangeWindow, IDC_HR_OPTIONS)}},
        {"CFlopFilterDialog::OnOptionsButton", Then(kFlopFilter, {OpeningMenu("Flop filter", "alt+p")})},
        {"CHeatmapDialog::OnOptions", Then(kHeatmap, {OpeningMenu("Heatmap", "alt+p")}), {}, TwoRanges},
        {"CChildFormViewEV::OpenNodeMenu", Then(kLoadedTree, {OpeningMenu(kEVTitle, "Return")}), CopyTree},
        // The conditions window of a node of a decision tree.
        {"CHandRangeDialogEVPostflop::OnCreateFolder", kNewConditionsFolder, CopyTree},
        // The new folder, renamed to its own name: "already exist".
        {"CHandRangeDialogEVPostflop::OnRenameTreeItem",
         Then(kNewConditionsFolder, {Closing("Create folder", "x Return", kPostflopRanges),
                                     {kPostflopRanges, "alt+r", "Rename item"}}),
         CopyTree},
        {"CHandRangeDialogEVPostflop::IsNameTaken",
         Then(kNewConditionsFolder, {Closing("Create folder", "x Return", kPostflopRanges),
                                     {kPostflopRanges, "alt+r", "Rename item"},
                                     {"Rename item", "Return", "Brantel", true}}),
         CopyTree},
        // The buttons of its text page, which F2 shows.
        {"CHandRangeDialogEVPostflop::OnCardSelection",
         Then(kPostflopConditions, {{kPostflopRanges, "F2", kPostflopRanges},
                                    Clicking(IDC_EVR_CARD_SELECTION, "Card selection", kPostflopRanges)}),
         CopyTree},
        {"CHandRangeDialogEVPostflop::OnRangeSelection",
         Then(kPostflopConditions,
              {{kPostflopRanges, "F2", kPostflopRanges},
               Clicking(IDC_EVR_RANGE_SELECTION, "Preflop hand range selection", kPostflopRanges)}),
         CopyTree},
        // The colour buttons of the Options menu's dialogs.
        {"CMatrixDrawingOptionsDialog::OnTextColorButton",
         {{"", "alt+o m", "Matrix drawing options"},
          Clicking(CMatrixDrawingOptionsDialog::IDC_COLOR_FIRST, "Please choose the new text color",
                   "Matrix drawing options")}},
        {"CColorThemeDialogGrouping::OnColorButton",
         {{"", "alt+o g", "Grouping color themes"},
          Clicking(CColorThemeDialogGrouping::IDC_COLOR_FIRST, "Please choose the new color for group 1",
                   "Grouping color themes")}},
        // With the playability profile on, its editor; a table that is evaluated can be saved.
        {"CHeatmapDialog::OnEditPlayability",
         Then(kHeatmap, {Clicking(IDC_HM_USE_PLAYABILITY, "Heatmap", "Heatmap"),
                         Clicking(IDC_HM_EDIT_PLAYABILITY, kPlayabilityEditor, "Heatmap")}),
         {},
         TwoRanges},
        {"CHeatmapDialog::OnSaveCsvButton",
         Then(kHeatmap, {RepeatingClick("Heatmap", IDC_HM_SAVE, "Save", true)}),
         {},
         TwoRanges},
        {"CHandrangeCalculatorDialog::DoModal",
         {Clicking(IDC_RANGE_CALCULATOR, "Hand range calculator")},
         {},
         TwoRanges},
        {"CHandrangeCalculatorDialog::OnEditPlayability",
         {Clicking(IDC_RANGE_CALCULATOR, "Hand range calculator"),
          Clicking(IDC_RC_USE_PLAYABILITY, "Hand range calculator", "Hand range calculator"),
          Clicking(IDC_RC_EDIT_PLAYABILITY, kPlayabilityEditor, "Hand range calculator")},
         {},
         TwoRanges},
        // The heat map of the range window's equity page, the second of the lower tabs the grouping page
        // shows (with a range in another row).
        {"CHandRangeDialog::OnHeatmap",
         {{"", "ctrl+1", kRangeWindow},
          {kRangeWindow, "F3", kRangeWindow},
          Clicking(kSelectionTabs, kRangeWindow, kRangeWindow),
          {kRangeWindow, "Right", kRangeWindow},
          Clicking(IDC_HR_HEATMAP, "Heatmap", kRangeWindow)},
         {},
         TwoRanges},
        // Go on the text page (the third lower tab) with a text that holds no hand: "selects no hands".
        {"CHandRangeDialog::AskUser",
         {{"", "ctrl+1", kRangeWindow},
          {kRangeWindow, "F3", kRangeWindow},
          Clicking(kSelectionTabs, kRangeWindow, kRangeWindow),
          {kRangeWindow, "Right Right", kRangeWindow},
          Clicking(IDC_HR_RANGE_TEXT, kRangeWindow, kRangeWindow),
          {kRangeWindow, "comma comma comma", kRangeWindow},
          Clicking(IDC_HR_GO, "Brantel", kRangeWindow)}},
        // From the hand-range window's Options menu ("m" marks two entries: it picks the first).
        {"CHandRangeDialog::OnMenuCommand", RangeWindowOption("m Return", "Matrix drawing options", false)},
        {"CHandRangeDialog::OnAssignPlayability",
         RangeWindowOption("a", "Choose a playability profile", false)},
        {"CHandRangeDialog::OnScreenshotToClipboard", RangeWindowOption("o", "Brantel", true)},
        {"CHandRangeDialog::OnSaveScreenshot", RangeWindowOption("s", kPictureSaveTitle, true)},
        {"CHandRangeDialog::OnExportMatrix", RangeWindowOption("e", "Hand range matrix export", false)},
        // Its upload, asked and said yes to, cannot write its picture.
        {"CHandRangeDialog::SaveMatrixImage",
         Then(RangeWindowOption("u", "Brantel", true), {{"Brantel", "alt+y", "Brantel", true, true}}),
         PictureFolder("Handrange selection matrix")},
        // The export window of the hand-strength window: its file button, and its Export, which says how the
        // file was written.
        {"CHandstrengthDistributionExportDialog::OnBrowse",
         Then(kExportHandStrength, {{kHandStrengthExport, "space", "Export"}}),
         {},
         TwoRangesAndAFlop},
        {"CHandstrengthDistributionExportDialog::OnOK",
         Then(kExportHandStrength, {{kHandStrengthExport, "alt+e", "Brantel", true}}),
         {},
         TwoRangesAndAFlop},
        {"CMFRRDialog::CMFRRDialog",
         {{"", "ctrl+g", "Brantel", true}},
         WithSettings(kReductionSettings),
         {},
         ProgramFolderWith("MultipleFlopsEquities.ini", TooManyFlopSets())},
        {"CMFRRDialog::OnEvaluate",
         {{"", "ctrl+g", kRangeReduction}, {kRangeReduction, "alt+u", "Brantel", true}},
         WithSettings(kReductionSettings),
         {},
         ProgramFolderWith("HandStrength.ini", LongConditionTree())},
        {"CMFRRDialog::OnSave", kSaveReduction, WithSettings(kReductionSettings)},
        // The table written says so.
        {"CMFRRDialog::ExportRows",
         Then(kSaveReduction, {Typing("Save", "$DATA/reduction", "Return", "Brantel", true)}),
         WithSettings(kReductionSettings)},
        // The equity graph opens on its next-street page, where it was left.
        {"CEquityGraphDialog::CalculateNextStreet",
         Then(kEquityGraph, {{"Equity graph", "alt+c", "Brantel", true}}),
         WithSettings("[EquityGraphDialog]\r\nEquityGraphTab=1\r\n"), TwoHandsSharingACard},
        // The sample listed is taken once the list came.
        {"CEVSampleDialog::TakeTree",
         Then(kEVWindow, {{kEVTitle, "alt+f f", "Brantel EV samples"},
                          Repeating("Brantel EV samples", "alt+t", kEVTitle, true)}),
         UseSampleServer},
    };
    return s_aNested;
}

const std::vector<State>& GetStates()
{
    static const std::vector<State> s_aStates = [] {
        std::vector<State> aStates;
        aStates.push_back({"main window", "", {}, {}, [](CRunningProgram& program) {
                               return program.WaitForMainWindowId();
                           }});
        // A Monte Carlo run without a time limit goes on for minutes.
        aStates.push_back({"calculation",
                           "EnumerateAll=0\r\nEvaluationTime=0\r\n",
                           {},
                           [] {
                               return std::vector<std::string>{WriteScenario({"AA", "KK", "QQ"})};
                           },
                           Steps({{"", "alt+u", "Evaluating"}})});
        // History.ini cannot be read (a folder): the start shows its box before the main window.
        State startupBox{
            "start-up message box",
            "",
            [](const std::string& strData) { std::filesystem::create_directory(strData + "/History.ini"); },
            {},
            [](CRunningProgram& program) { return WaitForDialog(program, "Brantel"); },
            {"History.ini"},
            false};
        aStates.push_back(startupBox);
        aStates.push_back({"file dialog", "", {}, {}, Steps({{"", "alt+f s", "Save"}})});
        aStates.push_back({"settings dialog", "", {}, {}, Steps({{"", "ctrl+s", "Settings"}})});
        // Three rows that each need both red aces: "Could not compute any results".
        aStates.push_back({"message box",
                           "",
                           {},
                           [] {
                               return std::vector<std::string>{WriteScenario({"AA", "AA", "AA"})};
                           },
                           Steps({{"", "alt+u", "Brantel"}})});
        aStates.push_back({"hand-range window", "", {}, {}, Steps({{"", "ctrl+1", "Hand range selection"}})});
        aStates.push_back({"EV news page", "", {}, {}, Steps({{"", "ctrl+e", "Brantel EV calculation"}})});
        aStates.push_back({"EV new-tree dialog",
                           "",
                           {},
                           {},
                           Steps({{"", "ctrl+e", "Brantel EV calculation"},
                                  {"Brantel EV calculation", "Escape", "Start new decision tree"}})});
        aStates.push_back({"EV game properties",
                           "",
                           {},
                           {},
                           Steps({{"", "ctrl+e", "Brantel EV calculation"},
                                  {"Brantel EV calculation", "Escape", "Start new decision tree"},
                                  {"Start new decision tree", "Escape", "Brantel EV-Calculation"},
                                  {"Brantel EV-Calculation", "alt+d Return", "Game properties"}})});
        // Start-up boxes about a damaged file met while the main window is made.
        for (const char* pszFile : {"RecentInput.ini", "PreflopUserdefined.ini"}) {
            State box{std::string("start-up box about ") + pszFile,
                      "",
                      [pszFile](const std::string& strData) {
                          std::filesystem::create_directory(strData + "/" + pszFile);
                      },
                      {},
                      [](CRunningProgram& program) { return WaitForDialog(program, "Brantel"); },
                      {pszFile},
                      false};
            aStates.push_back(box);
        }
        // Row 0's heat map computing against two random ranges (its button reads "Stop"): minutes of work.
        aStates.push_back({"heat map of three ranges computing",
                           "",
                           {},
                           [] {
                               return std::vector<std::string>{WriteScenario({"random", "random", "random"})};
                           },
                           Steps(kHeatmap)});
        for (const NestedDialog& nested : GetNestedDialogs())
            aStates.push_back({nested.pszPlace,
                               "",
                               nested.fnPrepare,
                               nested.fnArgs,
                               Steps(nested.aSteps),
                               {},
                               true,
                               nested.fnProgramFolder});
        return aStates;
    }();
    return s_aStates;
}

// The files of the data folder and the keys of its INI files ("file/section/key", lower case).
struct WrittenFiles
{
    std::set<std::string> aFiles;
    std::set<std::string> aKeys;
};

std::string Lower(std::string str)
{
    for (char& c : str)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return str;
}

WrittenFiles ReadWrittenFiles(const std::string& strFolder)
{
    WrittenFiles written;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(strFolder, error)) {
        if (!entry.is_regular_file())
            continue;
        const std::string strName = entry.path().filename().string();
        written.aFiles.insert(strName);
        if (entry.path().extension() != ".ini")
            continue;
        CIniFile ini;
        EXPECT_TRUE(ini.Load(entry.path().string())) << strName;
        for (const std::string& strSection : ini.GetSectionNames())
            for (const std::string& strLine : ini.GetSectionLines(strSection))
                written.aKeys.insert(
                    Lower(strName + "/" + strSection + "/" + strLine.substr(0, strLine.find('='))));
    }
    return written;
}

std::string BaseIni()
{
    return "[Global]\r\nWebSiteURL=http://127.0.0.1:" + std::to_string(loopback::RefusingPort()) + "\r\n";
}

// What a plain end writes: the main window on its own, closed by its close box.
const WrittenFiles& GetPlainEndFiles()
{
    static const WrittenFiles s_written = [] {
        CRunningProgram::Options options;
        options.strIni = BaseIni();
        CRunningProgram program(options);
        const long nMain = program.WaitForMainWindowId();
        EXPECT_NE(nMain, 0) << program.Describe();
        const ProgramExit exit = program.RequestClose(nMain, kEndLimitMs);
        EXPECT_TRUE(exit.IsCleanExit()) << exit.Describe();
        return ReadWrittenFiles(program.GetDataFolder());
    }();
    return s_written;
}

// A hang planted for the test of this test (BRANTEL_PLANT_FIRST_TRY_HANG set): the first program stops
// answering (SIGSTOP, as a program stuck in a loop that never returns) once its main window stands, and its
// state counts as not reached. True when planted.
bool PlantHang(CRunningProgram& program)
{
    const char* pszPlant = std::getenv("BRANTEL_PLANT_FIRST_TRY_HANG");
    if (!pszPlant || !*pszPlant)
        return false;
    program.SetDoing("the start, stopped by the planted hang once the main window stood");
    EXPECT_NE(program.WaitForMainWindowId(), 0) << program.Describe();
    program.Stop();
    return true;
}

// The states reached only at a second try in this run, told once all tests have run.
std::vector<std::string>& GetAgainTried()
{
    static std::vector<std::string> s_aTried;
    return s_aTried;
}

void CountAgainTried(const std::string& strName)
{
    GetAgainTried().push_back(strName);
}

class CAgainTriedSummary : public ::testing::Environment
{
  public:
    void TearDown() override
    {
        std::string strNames;
        for (const std::string& strName : GetAgainTried())
            strNames += (strNames.empty() ? " (" : "; ") + strName;
        std::printf("program-end states reached only at a second try: %zu%s\n", GetAgainTried().size(),
                    strNames.empty() ? "" : (strNames + ")").c_str());
    }
};

const auto* const s_pAgainTriedSummary = ::testing::AddGlobalTestEnvironment(new CAgainTriedSummary);

class ProgramEndTest : public ::testing::TestWithParam<std::tuple<size_t, EndBy>>
{
};

TEST_P(ProgramEndTest, EndsAtOnceWithItsFilesWritten)
{
    const State& state = GetStates()[std::get<0>(GetParam())];
    const EndBy endBy = std::get<1>(GetParam());
    if (endBy == EndBy::CloseBox && !state.bMainWindow)
        GTEST_SKIP() << "no main window in this state";
    SCOPED_TRACE(state.strName + ", " + NameOf(endBy));
    const WrittenFiles& plain = GetPlainEndFiles();
    ASSERT_FALSE(plain.aKeys.empty());

    if (GetControlPlaces().empty()) {
        std::set<ControlKey> aClicked;
        for (const NestedDialog& nested : GetNestedDialogs())
            for (const Step& step : nested.aSteps)
                if (step.nClick != 0)
                    aClicked.insert({SurfaceOf(step.strWindow), step.nClick});
        GetControlPlaces() = MeasureControls(aClicked);
        for (const ControlKey& control : aClicked)
            ASSERT_TRUE(GetControlPlaces()[control].bFound)
                << "control " << control.second << " not measured";
    }

    CRunningProgram::Options options;
    options.strIni = BaseIni() + state.strIniLines;
    options.fnPrepare = state.fnPrepare;
    if (state.fnArgs)
        options.aArgs = state.fnArgs();
    if (state.fnProgramFolder)
        options.strProgramFolder = state.fnProgramFolder();
    // A state is reached by a chain of keys and clicks. Beside busy loops, now and then the state did not
    // come (in about one of a few hundred chains) while the program ran on: the chain is then run again in a
    // program started anew. The first program must answer before it is put aside: asked to end, it ends at
    // once with its files written as from any state; one that does not hangs where the chain left it, which
    // fails the test. A second try is told in the result line, the test's properties and the run's summary.
    std::unique_ptr<CRunningProgram> pProgram;
    int nTry = 1;
    for (;; ++nTry) {
        auto pStarted = std::make_unique<CRunningProgram>(options);
        ASSERT_TRUE(pStarted->IsStarted()) << pStarted->GetStartError();
        if ((nTry > 1 || !PlantHang(*pStarted)) && state.fnReach(*pStarted) != 0) {
            pProgram = std::move(pStarted);
            break;
        }
        const std::string strDoing = pStarted->GetDoing() + "; the program " + pStarted->Describe();
        // A program that ended on its way is the program's fault, not the chain's.
        ASSERT_TRUE(pStarted->HowEnded().empty()) << "the state was not reached: " << strDoing;
        const ProgramExit asked = pStarted->Signal(SIGTERM, kEndLimitMs);
        ASSERT_TRUE(asked.IsCleanExit())
            << "the state was not reached at try " << nTry
            << " and the program did not answer: asked to end, " << asked.Describe() << "; it was at "
            << strDoing << "; " << pStarted->DescribeThreads();
        ASSERT_LT(nTry, kReachTries) << "the state was not reached: " << strDoing;
        std::printf(
            "%s: the state was not reached at try %d (%s); the program ended when asked (%s after %.2f s) "
            "and is started again\n",
            state.strName.c_str(), nTry, strDoing.c_str(), asked.Describe().c_str(), asked.dSeconds);
    }
    RecordProperty("reach_tries", nTry);
    if (nTry > 1)
        CountAgainTried(state.strName + ", " + NameOf(endBy));
    CRunningProgram& program = *pProgram;

    ProgramExit exit;
    if (endBy == EndBy::CloseBox) {
        const long nMain = program.WaitForWindow("Brantel", true);
        ASSERT_NE(nMain, 0);
        exit = program.RequestClose(nMain, kEndLimitMs);
    } else {
        exit = program.Signal(endBy == EndBy::Sigterm ? SIGTERM : SIGINT, kEndLimitMs);
    }
    std::printf("%-22s %-9s  %s after %.2f s, main thread %.3f processor s%s\n", state.strName.c_str(),
                NameOf(endBy), exit.Describe().c_str(), exit.dSeconds, exit.dMainThreadSeconds,
                nTry > 1 ? ", state reached at the second try" : "");
    EXPECT_TRUE(exit.IsCleanExit()) << exit.Describe() << "; " << program.DescribeThreads();

    const WrittenFiles written = ReadWrittenFiles(program.GetDataFolder());
    for (const std::string& strFile : plain.aFiles) {
        if (!state.aLeftAlone.count(strFile) && (state.bMainWindow || strFile == "Brantel.ini")) {
            EXPECT_TRUE(written.aFiles.count(strFile)) << strFile << " not written";
        }
    }
    for (const std::string& strKey : plain.aKeys) {
        if (!state.aLeftAlone.count(strKey.substr(0, strKey.find('/'))) &&
            (state.bMainWindow || IsApplicationSetting(strKey))) {
            EXPECT_TRUE(written.aKeys.count(strKey)) << strKey << " not written";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(States, ProgramEndTest,
                         ::testing::Combine(::testing::Range<size_t>(0, GetStates().size()),
                                            ::testing::Values(EndBy::Sigterm, EndBy::Sigint,
                                                              EndBy::CloseBox)),
                         [](const ::testing::TestParamInfo<ProgramEndTest::ParamType>& info) {
                             std::string strName = GetStates()[std::get<0>(info.param)].strName;
                             strName += std::string("_") + NameOf(std::get<1>(info.param));
                             for (char& c : strName)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return strName;
                         });

// Busy jobs beside the test: processes of their own that only spin, ended with the object.
class CBusyLoad
{
  public:
    explicit CBusyLoad(long nJobs)
    {
        const pid_t parent = ::getpid();
        for (long i = 0; i < nJobs; ++i) {
            const pid_t pid = ::fork();
            if (pid == 0) {
                // A test killed on its way (a time-out) takes its jobs with it.
                ::prctl(PR_SET_PDEATHSIG, SIGKILL);
                if (::getppid() != parent)
                    ::_exit(0);
                std::atomic<unsigned long> nSpin{0};
                for (;;)
                    nSpin.fetch_add(1, std::memory_order_relaxed);
            }
            if (pid > 0)
                m_aPids.push_back(pid);
        }
    }
    ~CBusyLoad()
    {
        for (const pid_t pid : m_aPids) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }
    CBusyLoad(const CBusyLoad&) = delete;
    CBusyLoad& operator=(const CBusyLoad&) = delete;

  private:
    std::vector<pid_t> m_aPids;
};

// How far the computation has gone when the request to end comes, counted in the processor time the program
// has used since its progress window came: all its threads' (the run has begun) or only that of the threads
// beside the main one (the worker pool deals and plays showdowns).
struct CalculationDepth
{
    const char* pszName;
    bool bWorkersOnly;
    double dSeconds;
};

const CalculationDepth kDepths[] = {{"begun", false, 2.0}, {"on_the_worker_pool", true, 4.0}};

class EVCalculationEndTest : public ::testing::TestWithParam<std::tuple<size_t, EndBy>>
{
};

// The six-handed push/fold tree computing in the EV window with EVIterations=10000 (ten million trials a
// pass), beside twice as many busy jobs as the machine has processors: once the computation is under way to
// the depth, the main window's close box or SIGTERM ends it (its progress window goes) within half a second
// of the program's answer to any event on the machine as loaded, and then the program cleanly. The times
// are printed.
TEST_P(EVCalculationEndTest, EndsWithinHalfASecondOnABusyMachine)
{
    constexpr double kEndSeconds = 0.5;
    const CalculationDepth& depth = kDepths[std::get<0>(GetParam())];
    const EndBy endBy = std::get<1>(GetParam());
    // On one processor the worker pool has no thread of its own.
    if (depth.bWorkersOnly && CountAvailableProcessors() < 2)
        GTEST_SKIP() << "one processor";
    const std::vector<Step> aComputing =
        Then(kEVStart, {Closing("Start new decision tree", "Escape", kEVTitle),
                        {kEVTitle, "alt+f l", "Load"},
                        ChoosingFile("Load", "$DATA/tree.bev", "calculation ...")});
    CRunningProgram::Options options;
    options.strIni = BaseIni() + "[EV]\r\nEVIterations=10000\r\n";
    options.fnPrepare = [](const std::string& strDataFolder) {
        std::error_code error;
        std::filesystem::copy_file(std::string(BRANTEL_BENCH_DATA) + "/push-fold-6-handed.bev",
                                   strDataFolder + "/tree.bev", error);
        EXPECT_FALSE(error) << error.message();
    };
    CRunningProgram program(options);
    ASSERT_TRUE(program.IsStarted()) << program.GetStartError();
    CBusyLoad load(2 * ::sysconf(_SC_NPROCESSORS_ONLN));
    ASSERT_NE(program.WaitForMainWindowId(), 0) << program.Describe();
    // The loaded tree is computed at once, behind its progress window.
    const long nProgress = Steps(aComputing)(program);
    ASSERT_NE(nProgress, 0) << program.GetDoing() << "; " << program.Describe();
    const auto isComputing = [&] {
        return CWindowManager::IsViewable(static_cast<unsigned long>(nProgress));
    };
    ASSERT_TRUE(isComputing());
    const long nMain = program.WaitForWindow("Brantel", true);
    ASSERT_NE(nMain, 0);
    const auto used = [&] {
        const CRunningProgram::ProcessorTime time = program.GetProcessorTime();
        return depth.bWorkersOnly ? time.dAll - time.dMainThread : time.dAll;
    };
    const double dShown = used();
    ASSERT_GE(dShown, 0.0) << program.Describe();
    // The main thread's start-up and the steps before come to the depth's count on a loaded machine
    // only after minutes.
    constexpr long kDepthLimitMs = 600000;
    double dUsed = 0.0;
    WaitFor([&] { return (dUsed = used() - dShown) >= depth.dSeconds || !isComputing(); }, kDepthLimitMs);
    ASSERT_TRUE(isComputing()) << "the computation ended before the request, after " << dUsed
                               << " processor seconds";
    ASSERT_GE(dUsed, depth.dSeconds) << "the computation did not come so far; the program "
                                     << program.Describe();
    // What the machine adds to any answer of the program as loaded now, while it computes: the longest of a
    // few event round trips (two pings each) to it. The program's own stop comes on top.
    double dRoundTrip = 0.0;
    for (int nTrip = 0; nTrip < 3; ++nTrip) {
        const auto tSent = std::chrono::steady_clock::now();
        ASSERT_TRUE(CRunningProgram::WaitUntilHandled(nMain));
        dRoundTrip = std::max(
            dRoundTrip, std::chrono::duration<double>(std::chrono::steady_clock::now() - tSent).count());
    }
    ASSERT_TRUE(isComputing()) << "the computation ended before the request";
    const auto tAsked = std::chrono::steady_clock::now();
    if (endBy == EndBy::CloseBox)
        ASSERT_TRUE(program.SendCloseRequest(nMain));
    else
        program.SendSignal(SIGTERM);
    EXPECT_TRUE(WaitFor([&] { return !isComputing(); }, kEndLimitMs));
    const double dComputed = std::chrono::duration<double>(std::chrono::steady_clock::now() - tAsked).count();
    const ProgramExit exit = program.WaitForEnd(kEndLimitMs);
    std::printf(
        "EV calculation %-18s %-9s (%.1f processor s in): computation ended after %.3f s (event round "
        "trip %.3f s), program %s after %.3f s, main thread %.3f processor s\n",
        depth.pszName, NameOf(endBy), dUsed, dComputed, dRoundTrip, exit.Describe().c_str(), exit.dSeconds,
        exit.dMainThreadSeconds);
    EXPECT_TRUE(exit.IsCleanExit()) << exit.Describe() << "; " << program.DescribeThreads();
    // The request's way in, the progress window's way out and the test's own turn each take about a round
    // trip on a machine loaded beyond the test's own jobs.
    EXPECT_LT(dComputed, kEndSeconds + 3.0 * dRoundTrip);
}

INSTANTIATE_TEST_SUITE_P(Depths, EVCalculationEndTest,
                         ::testing::Combine(::testing::Range<size_t>(0, std::size(kDepths)),
                                            ::testing::Values(EndBy::CloseBox, EndBy::Sigterm)),
                         [](const ::testing::TestParamInfo<EVCalculationEndTest::ParamType>& info) {
                             std::string strName = std::string(kDepths[std::get<0>(info.param)].pszName) +
                                                   "_" + NameOf(std::get<1>(info.param));
                             std::replace(strName.begin(), strName.end(), ' ', '_');
                             return strName;
                         });

} // namespace
