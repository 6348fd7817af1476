#include "tests/gui/gallery/GalleryStates.h"

#include "analysis/HeatmapDialog.h"
#include "app/MainRowWindows.h"
#include "controls/CommandIds.h"
#include "ev/MainFrameEV.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "platform/ui/WxText.h"
#include "rangeeditor/HandRangeDialogIds.h"
#include "tests/sharedobjects/model/HandHistoryFixtures.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/UserInput.h"
#include "tests/support/WindowTestContext.h"
#include "trainers/EquityTrainerIds.h"
#include "trainers/EquityTrainerPage.h"
#include "trainers/EquityTrainerSheet.h"

#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <string>

namespace {

void StateCommand(CMainFrame& frame, int nId)
{
    wxCommandEvent command(wxEVT_MENU, nId);
    command.SetEventObject(&frame);
    frame.GetEventHandler()->ProcessEvent(command);
}

// A click on the window's button, as its handler receives it.
void StatePressButton(wxWindow& window, int nId)
{
    wxWindow* pButton = window.FindWindow(nId);
    if (!pButton) {
        ADD_FAILURE() << "no button " << nId;
        return;
    }
    wxCommandEvent click(wxEVT_BUTTON, nId);
    click.SetEventObject(pButton);
    pButton->GetEventHandler()->ProcessEvent(click);
}

// The trainer past its first page: the first question dealt.
void DealQuestion(wxTopLevelWindow& window)
{
    auto* pSheet = dynamic_cast<CEquityTrainerSheet*>(&window);
    ASSERT_NE(pSheet, nullptr);
    // A hero range of the user's against the main window's ranges.
    auto* pUserDefined = dynamic_cast<wxRadioButton*>(window.FindWindow(IDC_TRAINER_USER_DEFINED));
    auto* pHero = dynamic_cast<wxTextCtrl*>(window.FindWindow(IDC_TRAINER_HERO));
    ASSERT_NE(pUserDefined, nullptr);
    ASSERT_NE(pHero, nullptr);
    pUserDefined->SetValue(true);
    pHero->ChangeValue("AKs,QQ");
    StatePressButton(window, IDC_TRAINER_NEXT);
    EXPECT_TRUE(WaitFor([&] { return pSheet->GetActivePageIndex() == 1; }, kEventLimit));
    EXPECT_TRUE(WaitFor([&] { return pSheet->GetPage(1)->IsShownOnScreen(); }, kEventLimit));
    HandlePendingEvents();
}

// The heat map once its calculation has filled the cells of the range.
void WaitForHeatmap(wxTopLevelWindow& window)
{
    auto* pHeatmap = dynamic_cast<CHeatmapDialog*>(&window);
    ASSERT_NE(pHeatmap, nullptr);
    EXPECT_TRUE(
        WaitFor([&] { return pHeatmap->IsStopped() && pHeatmap->GetModel().CountValues() > 0; }, 120000));
    HandlePendingEvents();
}

// The heat map with part of its range chosen: the player types a lower bound into "Equity from" and
// leaves the field; the combinations below it turn grey in their cells, the others keep their colours.
void SelectHeatmapBand(wxTopLevelWindow& window)
{
    WaitForHeatmap(window);
    auto* pHeatmap = dynamic_cast<CHeatmapDialog*>(&window);
    auto* pFrom = dynamic_cast<wxTextCtrl*>(window.FindWindow(IDC_HM_EQUITY_FROM));
    ASSERT_NE(pHeatmap, nullptr);
    ASSERT_NE(pFrom, nullptr);
    const int nAll = pHeatmap->GetSelectedRange().CountCombos();
    ASSERT_TRUE(ClickIntoField(pFrom));
    PressKey('a', wxMOD_CONTROL);
    TypeKeys("60");
    ASSERT_TRUE(ClickIntoField(window.FindWindow(IDC_HM_BEST_FROM)));
    EXPECT_EQ(pFrom->GetValue(), "60.00 %");
    const int nChosen = pHeatmap->GetSelectedRange().CountCombos();
    EXPECT_GT(nChosen, 0);
    EXPECT_LT(nChosen, nAll);
    HandlePendingEvents();
}

void ShowGroupingOptions(wxTopLevelWindow& window)
{
    auto* pTabs = dynamic_cast<wxBookCtrlBase*>(window.FindWindow(IDC_HR_TAB_HANDRANGE));
    ASSERT_NE(pTabs, nullptr);
    pTabs->SetSelection(2);
    EXPECT_TRUE(WaitFor([&] { return pTabs->GetPage(2)->IsShownOnScreen(); }, kEventLimit));
    HandlePendingEvents();
}

void OpenTree(wxTopLevelWindow& window)
{
    auto* pEV = dynamic_cast<CMainFrameEV*>(&window);
    ASSERT_NE(pEV, nullptr);
    EXPECT_TRUE(pEV->OpenTreeFile(std::string(BRANTEL_EV_TREES) + "/heads-up-known-flop.bev"));
    HandlePendingEvents();
}

// A hand history with twelve-digit hand numbers and short ones, read as a user's import reads it.
void ImportHands(CMainFrame& frame)
{
    const std::string strPath = JoinPath(CTestEnvironment::MakeScratchFolder("gallery-hands"), "hands.txt");
    ASSERT_TRUE(WriteFileAtomic(strPath, std::string(kStarsCashHand) + "\n" + k888TournamentHand + "\n" +
                                             kStarsTournamentHand + "\n" + k888CashHand));
    EXPECT_TRUE(frame.LoadHandHistoryFile(ToWx(strPath)));
}

} // namespace

const std::vector<GalleryWindow>& GalleryStates()
{
    static const std::vector<GalleryWindow> s_windows = {
        {"EquityTrainerQuestion",
         false,
         [](CMainFrame& frame) { StateCommand(frame, ID_EQUITY_TRAINER); },
         {},
         DealQuestion},
        {"HeatmapCalculated",
         true,
         [](CMainFrame& frame) { frame.GetMainDialog()->RowWindows().OnHeatmapRow(0); },
         {.sidewaysLists = {1373}},
         WaitForHeatmap},
        {"HeatmapSelection",
         true,
         [](CMainFrame& frame) { frame.GetMainDialog()->RowWindows().OnHeatmapRow(0); },
         {.sidewaysLists = {1373}},
         SelectHeatmapBand},
        {"GroupingStatistics",
         false,
         [](CMainFrame& frame) { frame.GetMainDialog()->RowWindows().OnHandRangeRow(0); },
         {},
         ShowGroupingOptions},
        // The fourteen columns of the hand list scroll sideways.
        {"HandHistoryHands", false, ImportHands, {.sidewaysLists = {1373}}, {}},
        {"EVWindowTree",
         false,
         [](CMainFrame&) {
             CBrantelApp& app = *GetBrantelApp();
             (new CMainFrameEV(nullptr, ApplicationWindowContext(), *app.m_pEVTreeData, *app.m_pUndoStackEV,
                               *app.m_pRedoStackEV))
                 ->Show();
         },
         {},
         OpenTree},
    };
    return s_windows;
}
