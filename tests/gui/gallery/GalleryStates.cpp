#include "tests/gui/gallery/GalleryStates.h"

#include "analysis/HeatmapDialog.h"
#include "app/BrantelDlgIds.h"
#include "app/MainFrame.h"
#include "app/MainRowWindows.h"
#include "controls/CommandIds.h"
#include "controls/OwnerdrawedColoredButton.h"
#include "ev/MainFrameEV.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "platform/ui/WxText.h"
#include "rangeeditor/HandRangeDialogIds.h"
#include "tests/sharedobjects/model/HandHistoryFixtures.h"
#include "tests/support/MainDialogDrivers.h"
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

#include <algorithm>
#include <string>
#include <vector>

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

// The main window once "Evaluate only to turn" was chosen from the Evaluate button's menu (the strip at
// the button's left), as a player does: the button shows its two-line caption beside the evaluated page.
void ChooseOnlyToTurn(wxTopLevelWindow& window)
{
    auto* pFrame = dynamic_cast<CMainFrame*>(&window);
    ASSERT_NE(pFrame, nullptr);
    CBrantelDlg* pDlg = pFrame->GetMainDialog();
    ASSERT_NE(pDlg, nullptr);
    const CPlayerRowsDriver rows(*pDlg);
    const CResultsDriver results(*pDlg);
    // Two shown rows take part, their ranges set as typed: the Evaluate button follows.
    int nPlaying = 0;
    for (size_t nRow = 0; nRow < 10 && nPlaying < 2; ++nRow)
        if (rows.Range(nRow)->IsShownOnScreen()) {
            rows.Range(nRow)->SetValue(nPlaying == 0 ? "AA,KK" : "QQ,JJ");
            rows.ActiveBox(nRow)->SetValue(true);
            ++nPlaying;
        }
    wxButton* pEvaluate = results.EvaluateButton();
    CBrowserHtmlWindow* pPanel = results.Browser();
    ASSERT_TRUE(WaitFor([&] { return pEvaluate->IsEnabled(); }, kEventLimit));
    const wxPoint ptAway = rows.Range(0)->GetScreenPosition() + wxPoint(4, 4);
    CMenuWatch menu(pDlg, [ptAway](const std::vector<MenuEntry>& aEntries) {
        // The pointer leaves the strip as the hand goes to the keys.
        wxUIActionSimulator().MouseMove(ptAway.x, ptAway.y);
        CMenuWatch::ChooseWithKeys(aEntries, "Evaluate only to turn");
    });
    ASSERT_TRUE(WaitForMenuAnswer(
        [&] { ClickWindow(pEvaluate, wxMOUSE_BTN_LEFT, wxPoint(5, pEvaluate->GetSize().y / 2)); }, true));
    EXPECT_TRUE(WaitFor([&] { return pPanel->ToText().Contains("calculated only to turn"); }, kEventLimit))
        << pPanel->ToText();
    EXPECT_TRUE(pEvaluate->GetLabel().Contains("only to turn")) << pEvaluate->GetLabel();
    HandlePendingEvents();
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

// The main window's first two rows and the board, then the heat map of the first row.
void OpenHeatmapOf(CMainFrame& frame, const char* pszHero, const char* pszVillain, const char* pszFlop,
                   const char* pszTurn, const char* pszRiver)
{
    CPlayerRowsDriver rows(*frame.GetMainDialog());
    rows.Range(0)->ChangeValue(pszHero);
    rows.Range(1)->ChangeValue(pszVillain);
    CBoardEntryDriver board(*frame.GetMainDialog());
    board.Flop()->ChangeValue(pszFlop);
    board.Turn()->ChangeValue(pszTurn);
    board.River()->ChangeValue(pszRiver);
    board.FlopBox()->SetValue(*pszFlop != 0);
    board.TurnBox()->SetValue(*pszTurn != 0);
    board.RiverBox()->SetValue(*pszRiver != 0);
    HandlePendingEvents();
    frame.GetMainDialog()->RowWindows().OnHeatmapRow(0);
}

// Every cell the calculation filled inside the hero's range draws its class and its mean as the cell's
// tip gives it; the means drawn, for the caller.
std::vector<std::string> CheckDrawnMeans(CHeatmapDialog& heatmap)
{
    std::vector<std::string> means;
    int nComputed = 0;
    for (int r1 = 0; r1 < 13; ++r1)
        for (int r2 = 0; r2 < 13; ++r2) {
            COwnerdrawedColoredButton* pCell = heatmap.GetCell(r1, r2);
            const double dMean = pCell->GetPlayabilityEquity(-1, -1);
            if (dMean < 0.0 || dMean > 100.0)
                continue;
            ++nComputed;
            const std::string strMean = wxString::Format("%0.1f%%", dMean).utf8_string();
            bool bMean = false, bName = false;
            for (const DrawnItem& item :
                 RecordDrawing(pCell->GetFont(), pCell->GetSize(),
                               [pCell](wxDC&dc, const wxRect&rc) { pCell->Draw(dc, rc); })) {
                bMean = bMean || item.strText == strMean;
                bName = bName || item.strText == pCell->GetHandName().utf8_string();
            }
            EXPECT_TRUE(bMean && bName) << pCell->GetHandName() << " (" << pCell->GetSize().x << "x"
                                        << pCell->GetSize().y << " pixels) does not draw " << strMean;
            if (bMean)
                means.push_back(strMean);
        }
    EXPECT_GT(nComputed, 0) << "no cell computed";
    return means;
}

// A hand that wins every deal: AA's four quads with the ace beat 22's on KhKdKc Ks 8h, 76s ties.
void CheckWholeMeans(wxTopLevelWindow& window)
{
    WaitForHeatmap(window);
    auto* pHeatmap = dynamic_cast<CHeatmapDialog*>(&window);
    ASSERT_NE(pHeatmap, nullptr);
    const std::vector<std::string> means = CheckDrawnMeans(*pHeatmap);
    EXPECT_NE(std::find(means.begin(), means.end(), "100.0%"), means.end());
    EXPECT_NE(std::find(means.begin(), means.end(), "50.0%"), means.end());
}

// "Equity from" above every computed equity: the cells still draw their means and the counts line says
// how many computed hands lie outside the bounds.
void CheckHiddenMeans(wxTopLevelWindow& window)
{
    WaitForHeatmap(window);
    auto* pHeatmap = dynamic_cast<CHeatmapDialog*>(&window);
    ASSERT_NE(pHeatmap, nullptr);
    EXPECT_EQ(pHeatmap->GetSelectedRange().CountCombos(), 0);
    CheckDrawnMeans(*pHeatmap);
    const wxString strCounts = window.FindWindow(IDC_HM_COUNTS)->GetLabel();
    EXPECT_EQ(strCounts.utf8_string(), "The \033E" + std::to_string(pHeatmap->GetModel().CountValues()) +
                                           "\033F computed hands lie outside \"Equity from\" 35.00 % \"to\" "
                                           "100.00 %.");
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
        // The rows' recent-input lists are arrow buttons that show no text; the check takes the room of the
        // ranges they list, once an evaluation filled them, for a text they would show.
        {"MainWindowOnlyToTurn",
         false,
         {},
         {.cutTexts = {1018, 1019, 1020, 1021, 1022, 1023, 1024, 1025, 1026, 1027}},
         ChooseOnlyToTurn},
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
        {"HeatmapWholeMeans",
         true,
         [](CMainFrame& frame) { OpenHeatmapOf(frame, "AA,76s", "22", "KhKdKc", "Ks", "8h"); },
         {.sidewaysLists = {1373}},
         CheckWholeMeans},
        // Every hand of the hero's range below the 35 % "Equity from" opens with.
        {"HeatmapAllHidden",
         true,
         [](CMainFrame& frame) { OpenHeatmapOf(frame, "72o,32o,42o,52o,62o,82o", "AA,KK,QQ", "", "", ""); },
         {.sidewaysLists = {1373}},
         CheckHiddenMeans},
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

const GalleryWindow* FindGalleryWindow(const std::string& strName)
{
    for (const auto* pTable : {&Gallery(), &GalleryStates()})
        for (const GalleryWindow& window : *pTable)
            if (strName == window.pszName)
                return &window;
    return nullptr;
}
