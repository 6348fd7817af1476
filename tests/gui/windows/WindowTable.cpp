/*
 * Holds the table of program windows that the window tests walk, and the fixture that opens them
 * one at a time. A table entry pairs a name with an opener run against the main frame, and the
 * opener reaches its window by a row method, a menu command, a button click or a dialog built on
 * the spot. The fixture fills two rows, then handles an entry by one of three paths: the main
 * window as it stands, a modal dialog checked from inside its own loop, or a modeless window found
 * by comparing the shown windows before and after. What is left open is destroyed before the main
 * frame is taken down.
 */
#include "tests/gui/windows/WindowTable.h"

#include "analysis/HandstrengthDistributionExportDialog.h"
#include "app/BrantelDlgIds.h"
#include "app/HTMLDialog.h"
#include "app/MainRowWindows.h"
#include "app/UpdateAvailableDialog.h"
#include "common/ui/MessageBoxDialog.h"
#include "controls/CardSelectDialog.h"
#include "controls/CommandIds.h"
#include "controls/InputWithBackground.h"
#include "controls/NameInputDialog.h"
#include "core/range/HandRangeBase.h"
#include "ev/DialogICM.h"
#include "ev/GamePropertiesDialog.h"
#include "ev/HTMLDialogEV.h"
#include "ev/MainFrameEV.h"
#include "ev/RaiseDialog.h"
#include "ev/SettingsDialogEV.h"
#include "ev/StacksizesDialog.h"
#include "ev/StartNewDecisionTreeDialog.h"
#include "ev/TournamentPropertiesDialog.h"
#include "evranges/HandRangeDialogEVPostflop.h"
#include "evranges/HandRangeDialogEVPreflop.h"
#include "platform/ui/DialogIds.h"
#include "rangetools/ChoosePlayabilityDialog.h"
#include "rangetools/ColorDialogWithCaption.h"
#include "rangetools/HandrangeExportDialog.h"
#include "rangetools/HandrangeMatrixExportDialog.h"
#include "rangetools/HandrankingEditDialog.h"
#include "rangetools/TextEditBoardsDialog.h"
#include "rangetools/TextEditDialog.h"
#include "rangetools/TextEditRangeDialog.h"
#include "tests/support/GuiTestGuards.h"
#include "tests/support/MainDialogDrivers.h"
#include "tests/support/WindowTestContext.h"

#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/frame.h>

#include <set>
#include <stdexcept>
#include <string>

namespace {

// Stands in for a pick from the main menu. ProcessEvent runs the handler before it returns, but
// the window itself may come up later from the event loop, so callers have to wait for it.
void Command(CMainFrame& frame, int nId)
{
    wxCommandEvent command(wxEVT_MENU, nId);
    command.SetEventObject(&frame);
    // Going through GetEventHandler lets handlers pushed onto the frame see the event too, as they
    // would for a real menu pick.
    frame.GetEventHandler()->ProcessEvent(command);
}

// Opens a dialog the test makes itself, over the main window, modal as its opener shows it.
template <class TDialog, class... TArgs> std::function<void(CMainFrame&)> Modal(TArgs... args)
{
    // The arguments are captured by copy because the opener is stored in the static table and
    // outlives this call. The dialog gets them as const values, so the same opener can run again
    // with the same arguments.
    return [args...](CMainFrame& frame) {
        // The dialog lives on the stack and is gone when the opener returns, so a check has to
        // finish with it while DoModal is still running.
        TDialog dialog(&frame, args...);
        dialog.DoModal();
    };
}

// The same for a dialog that is handed the window context.
template <class TDialog, class... TArgs> std::function<void(CMainFrame&)> ModalInContext(TArgs... args)
{
    // The context is fetched when the opener runs, not when the table is built, so building the
    // table needs no context.
    return [args...](CMainFrame& frame) {
        TDialog dialog(&frame, ApplicationWindowContext(), args...);
        dialog.DoModal();
    };
}

// The same for a dialog that is handed the window context's drawing.
template <class TDialog, class... TArgs> std::function<void(CMainFrame&)> ModalWithDrawing(TArgs... args)
{
    return [args...](CMainFrame& frame) {
        TDialog dialog(&frame, ApplicationWindowContext().Drawing(), args...);
        dialog.DoModal();
    };
}

// A node range dialog opened as the EV view opens it, at the lower right corner of an action's range box
// (here a point left of the main window's centre), where it gives back the size it was left at.
template <class TDialog> std::function<void(CMainFrame&)> ModalAtPoint()
{
    return [](CMainFrame& frame) {
        TDialog dialog(&frame, ApplicationWindowContext());
        // Screen coordinates, not client ones. A frame at (100, 50) sized 1000 by 800 gives the
        // point (350, 450). Both members must be set before DoModal, which returns only once the
        // dialog has closed.
        const wxRect rcFrame = frame.GetScreenRect();
        dialog.m_nPosX = rcFrame.x + rcFrame.width / 4;
        dialog.m_nPosY = rcFrame.y + rcFrame.height / 2;
        dialog.DoModal();
    };
}

} // namespace

// Returns a copy, so a caller may destroy windows while walking it without disturbing the live wx
// list.
std::set<wxWindow*> ShownTopLevelWindows()
{
    std::set<wxWindow*> windows;
    for (wxWindow* pWindow : wxTopLevelWindows)
        if (pWindow->IsShown())
            windows.insert(pWindow);
    return windows;
}

wxTopLevelWindow* NewWindow(const std::set<wxWindow*>& before)
{
    wxTopLevelWindow* pFound = nullptr;
    // Windows are told apart by pointer, so one that existed hidden before and is shown now counts
    // as new. The loop does not stop at the first match: wx appends windows as they are created,
    // so the last match is the latest one.
    for (wxWindow* pWindow : wxTopLevelWindows)
        if (pWindow->IsShown() && !before.count(pWindow) &&
            (dynamic_cast<wxDialog*>(pWindow) || dynamic_cast<wxFrame*>(pWindow)))
            pFound = dynamic_cast<wxTopLevelWindow*>(pWindow);
    return pFound;
}

// GoogleTest finds this overload by the argument's type and prints the name in its messages
// instead of the struct's raw bytes.
void PrintTo(const GalleryWindow& window, std::ostream* pStream)
{
    *pStream << window.pszName;
}

// GoogleTest accepts only letters, digits and underscores in these names and wants them unique, so
// a table name has to keep to that.
std::string GalleryTestName(const ::testing::TestParamInfo<GalleryWindow>& info)
{
    return info.param.pszName;
}

// Built on the first call and kept for the whole run, so references to its entries stay valid. The
// fields are name, modal flag, opener and layout allowance; fnState is left empty here. The modal
// flag must match how the window really opens: a modal dialog marked false gets no answer
// prepared, and nothing would end its loop.
const std::vector<GalleryWindow>& Gallery()
{
    static const std::vector<GalleryWindow> s_windows = {
        // The main window itself (opened by the fixture).
        {"MainWindow", false, {}, {}},
        {"FlopFilter",
         true,
         [](CMainFrame& frame) {
             // Setting a wxCheckBox from code sends no event, so the handler is called by hand
             // afterwards and finds the box already ticked.
             BoardEntryOf(frame.GetMainDialog()).FlopFilterBox()->SetValue(true);
             frame.GetMainDialog()->OnFlopFilterButton();
         },
         {}},
        {"Heatmap",
         true,
         [](CMainFrame& frame) { frame.GetMainDialog()->RowWindows().OnHeatmapRow(0); },
         // Beside the matrix on a 1024-pixel screen, the equity table scrolls sideways.
         {.sidewaysLists = {1373}}},
        {"ScenarioAnalyser",
         true,
         [](CMainFrame& frame) { frame.GetMainDialog()->RowWindows().OnScenarioAnalyserRow(0); },
         {}},
        {"EquityGraph",
         true,
         [](CMainFrame& frame) { frame.GetMainDialog()->RowWindows().OnEquityGraphRow(0); },
         // The options' background panel behind their controls.
         {.backgrounds = {1406}}},
        {"RangeCalculator",
         true,
         [](CMainFrame& frame) { frame.GetMainDialog()->RowWindows().OnRangeCalculatorRow(0); },
         {}},
        {"HandRange",
         false,
         [](CMainFrame& frame) { frame.GetMainDialog()->RowWindows().OnHandRangeRow(0); },
         {}},
        {"MultipleFlopEquities",
         false,
         [](CMainFrame& frame) { Command(frame, ID_MULTIPLE_FLOPS_EQUITIES); },
         {}},
        {"MultipleFlopRangeReduction",
         true,
         [](CMainFrame& frame) { Command(frame, ID_MULTIPLE_FLOPS_RANGE_REDUCTION); },
         {}},
        {"History",
         false,
         [](CMainFrame& frame) { Command(frame, ID_HISTORY); },
         // The history's many columns scroll sideways.
         {.sidewaysLists = {1373}}},
        {"BoardManager", false, [](CMainFrame& frame) { Command(frame, ID_BOARD_MANAGER); }, {}},
        {"HandRankingEditor", true, [](CMainFrame& frame) { Command(frame, ID_HAND_RANKING_EDITOR); }, {}},
        {"PlayabilityEditor", true, [](CMainFrame& frame) { Command(frame, ID_PLAYABILITY_EDITOR); }, {}},
        {"MatrixDrawingOptions",
         true,
         [](CMainFrame& frame) { Command(frame, ID_MATRIX_DRAWING_OPTIONS); },
         {}},
        {"ColorThemes", true, [](CMainFrame& frame) { Command(frame, ID_COLOR_THEMES); }, {}},
        {"Colorizing", true, [](CMainFrame& frame) { Command(frame, ID_COLORIZING); }, {}},
        {"GroupingColorThemeEditor",
         true,
         [](CMainFrame& frame) { Command(frame, ID_GROUPING_COLOR_THEME_EDITOR); },
         {}},
        {"PlayabilityColorThemes",
         true,
         [](CMainFrame& frame) { Command(frame, ID_GROUPING_COLOR_THEMES); },
         {}},
        {"WeightingColorThemes",
         true,
         [](CMainFrame& frame) { Command(frame, ID_WEIGHTING_COLOR_THEMES); },
         {}},
        {"ForbiddenProcesses", true, [](CMainFrame& frame) { Command(frame, ID_FORBIDDEN_PROCESSES); }, {}},
        {"Settings", true, [](CMainFrame& frame) { Command(frame, ID_SETTINGS); }, {}},
        {"PokerMathematics", true, [](CMainFrame& frame) { Command(frame, ID_POKER_MATHEMATICS); }, {}},
        {"Snake", false, [](CMainFrame& frame) { Command(frame, ID_SNAKE); }, {}},
        {"EquityTrainer", false, [](CMainFrame& frame) { Command(frame, ID_EQUITY_TRAINER); }, {}},
        {"HandStrength",
         false,
         [](CMainFrame& frame) {
             // This window is reached by a button in the main dialog, so the click is made up
             // here. As a command event it travels up from the button to its parents, where a
             // dialog's handler can take it.
             wxWindow* pButton = frame.GetMainDialog()->FindWindow(IDC_HAND_STRENGTH);
             wxCommandEvent click(wxEVT_BUTTON, IDC_HAND_STRENGTH);
             click.SetEventObject(pButton);
             pButton->GetEventHandler()->ProcessEvent(click);
         },
         // The rank-letter strips above and left of the matrix meet in its corner.
         {.overlaps = {{1214, 1215}}}},
        {"HandStrengthExport", true, ModalInContext<CHandstrengthDistributionExportDialog>(), {}},
        {"CardSelect", true, ModalWithDrawing<CCardSelectDialog>(), {}},
        {"NameInput", true, Modal<CNameInputDialog>(), {}},
        {"ChoosePlayability", true, ModalInContext<CChoosePlayabilityDialog>(), {}},
        {"HandrangeExport", true, ModalInContext<CHandrangeExportDialog>(), {}},
        {"HandrangeMatrixExport",
         true,
         [](CMainFrame& frame) {
             // Opened for a range, as the hand-range window does.
             const CHandRangeBase range("AA,KQs");
             CHandrangeMatrixExportDialog dialog(&frame, ApplicationWindowContext());
             // The dialog only gets a pointer. The range is declared before the dialog and so is
             // destroyed after it.
             dialog.m_pRange = &range;
             dialog.DoModal();
         },
         {}},
        {"TextEdit", true, Modal<CTextEditDialog>(), {}},
        {"TextEditRange", true, ModalInContext<CTextEditRangeDialog>(), {}},
        {"TextEditBoards", true, ModalInContext<CTextEditBoardsDialog>(), {}},
        {"ColorWithCaption",
         true,
         [](CMainFrame& frame) {
             // The first argument comes ahead of the parent window, so ModalInContext, which
             // passes the parent first, cannot build this dialog.
             CColorDialogWithCaption dialog(0x0000FF, &frame, ApplicationWindowContext());
             dialog.DoModal();
         },
         {}},
        {"HandRankingEditDialog", true, ModalInContext<CHandrankingEditDialog>(), {}},
        {"MessageBox",
         true,
         Modal<CMessageBoxDialog>(wxString("Brantel"), wxString("The range could not be read."),
                                  long(MB_YESNO | MB_ICONQUESTION), 0),
         {}},
        {"HtmlPage", true, Modal<CHTMLDialog>(std::string("<html><body><p>Brantel</p></body></html>")), {}},
        {"UpdateAvailable",
         true,
         Modal<CUpdateAvailableDialog>(ProgramVersion{1, 0, 0, 0}, ProgramVersion{1, 2, 0, 0}),
         {}},
        {"EVWindow",
         false,
         [](CMainFrame&) {
             // The frame is made on the heap without a parent because it has to outlive the
             // opener; CloseOpenedWindows destroys it later. It is given the application's own
             // tree data and undo and redo stacks, which must exist by the time the opener runs.
             CBrantelApp& app = *GetBrantelApp();
             (new CMainFrameEV(nullptr, ApplicationWindowContext(), *app.m_pEVTreeData, *app.m_pUndoStackEV,
                               *app.m_pRedoStackEV))
                 ->Show();
         },
         {}},
        {"EVPreflopRange", true, ModalAtPoint<CHandRangeDialogEVPreflop>(), {}},
        {"EVPostflopRange",
         true,
         ModalAtPoint<CHandRangeDialogEVPostflop>(),
         // The condition panel behind its lists.
         {.backgrounds = {1389}}},
        {"EVGameProperties", true, Modal<CGamePropertiesDialog>(), {}},
        {"EVTournamentProperties", true, ModalWithDrawing<CTournamentPropertiesDialog>(6), {}},
        {"EVStacksizes", true, Modal<CStacksizesDialog>(6), {}},
        {"EVRaise", true, Modal<CRaiseDialog>(), {}},
        {"EVICM", true, ModalWithDrawing<CDialogICM>(), {}},
        {"EVHtmlPage",
         true,
         Modal<CHTMLDialogEV>(std::string("<html><body><p>Brantel</p></body></html>")),
         {}},
        {"EVSettings",
         true,
         [](CMainFrame& frame) {
             // The tree data is looked up when the opener runs, which the argument-copying helpers
             // above could not do. The empty lambda means that the dialog's callback does nothing
             // here.
             CSettingsDialogEV dialog(&frame, ApplicationWindowContext(), *GetBrantelApp()->m_pEVTreeData,
                                      [] {});
             dialog.DoModal();
         },
         {}},
        {"EVNewDecisionTree",
         true,
         [](CMainFrame& frame) {
             CStartNewDecisionTreeDialog dialog(&frame, ApplicationWindowContext(),
                                                *GetBrantelApp()->m_pEVTreeData);
             dialog.DoModal();
         },
         {}},
    };
    return s_windows;
}

// Compares the text of the names, not the pointers. The reference returned points into the static
// table.
const GalleryWindow& GalleryEntry(const std::string& strName)
{
    for (const GalleryWindow& window : Gallery())
        if (strName == window.pszName)
            return window;
    throw std::runtime_error("no gallery window " + strName);
}

void CGalleryFixture::SetUp()
{
    // The base class comes first, since the rows below belong to the main window it opens.
    CMainFrameFixture::SetUp();
    Rows().Range(0)->ChangeValue("AA,KK,AKs,AQo");
    Rows().Range(1)->ChangeValue("22+,A2s+,KTo+");
    // Lets events the new ranges have queued run now, so they do not land in the middle of a test.
    HandlePendingEvents();
}

void CGalleryFixture::TearDown()
{
    // Opened windows go while the main frame still exists, and the base class takes down the frame
    // last, because Dlg() needs it.
    CloseOpenedWindows();
    // The evaluation street is a setting the main window keeps: the next test starts from the river.
    if (m_pFrame)
        Dlg().SetEvaluationStreet(2);
    CMainFrameFixture::TearDown();
}

void CGalleryFixture::CloseOpenedWindows()
{
    // Walks the copied set, as Destroy may change the list of live windows.
    for (wxWindow* pWindow : ShownTopLevelWindows())
        if (pWindow != m_pFrame) {
            // Cleared before the window goes, so that no question can come up with nobody there to
            // answer it.
            if (auto* pEV = dynamic_cast<CMainFrameEV*>(pWindow))
                pEV->m_bAskOnClose = false;
            pWindow->Destroy();
        }
    // Destroy on a top-level window only queues the deletion; handling events is what carries it
    // out.
    HandlePendingEvents();
}

// The result tells only whether the window opened. Failed checks are recorded with GoogleTest and
// can go along with true.
bool CGalleryFixture::OpenAndCheck(const GalleryWindow& gallery,
                                   const std::function<void(wxTopLevelWindow&)>& fnCheck)
{
    // EXPECT_TRUE does not stop the run, so fnCheck still runs on a window that did not take the
    // keys.
    const auto check = [&](wxTopLevelWindow& window) {
        EXPECT_TRUE(WaitUntilReadyForKeys(window))
            << gallery.pszName << " did not take the keys: " << DescribeKeyboard(window);
        fnCheck(window);
    };
    // An entry without an opener, such as MainWindow, stands for the frame the fixture has already
    // opened.
    if (!gallery.fnOpen) {
        check(*m_pFrame);
        return true;
    }
    if (gallery.bModal) {
        bool bChecked = false;
        // The answer must be in place before the opener runs: a DoModal inside the opener blocks
        // until something ends the dialog, and this callback is what ends it.
        AnswerModal([&](wxDialog& dialog) {
            check(dialog);
            bChecked = true;
            // The check may have closed the dialog already, and wx does not allow EndModal on a
            // dialog that is not modal.
            if (dialog.IsModal())
                dialog.EndModal(IDCANCEL);
        });
        gallery.fnOpen(*m_pFrame);
        // The main menu opens its modal windows from the event loop.
        return WaitFor([&] { return bChecked; }, kEventLimit);
    }
    wxTopLevelWindow* pWindow = OpenModeless(gallery);
    if (!pWindow)
        return false;
    // The window stays open after its check; TearDown closes it.
    check(*pWindow);
    return true;
}

wxTopLevelWindow* CGalleryFixture::OpenModeless(const GalleryWindow& gallery)
{
    // The snapshot has to come before the opener, or a window shown at once would count as an old
    // one.
    const std::set<wxWindow*> before = ShownTopLevelWindows();
    gallery.fnOpen(*m_pFrame);
    wxTopLevelWindow* pWindow = nullptr;
    // The condition stores what it finds on each try, so when the time limit passes pWindow is
    // still null and the result of WaitFor is not needed.
    WaitFor([&] { return (pWindow = NewWindow(before)) != nullptr; }, kEventLimit);
    return pWindow;
}
