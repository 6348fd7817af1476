#include "app/BrantelApp.h"
#include "app/BrantelDlg.h"
#include "app/BrantelDlgEvaluation.h"
#include "app/model/RecentInput.h"
#include "common/Clipboard.h"
#include "common/UserNotices.h"
#include "common/ui/MessageBox.h"
#include "controls/EditWithBackground.h"
#include "controls/InputWithBackground.h"
#include "controls/ProgressDialog.h"
#include "core/engine/EquityCalculation.h"
#include "platform/base/FileFaults.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/WxText.h"
#include "tests/support/MainDialogDrivers.h"
#include "tests/support/RefusedTableFolder.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/WindowTestSupport.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/radiobut.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace {

void ProcessPending()
{
    for (int i = 0; i < 5; ++i)
        wxTheApp->Yield(true);
}

// The main frame with its dialog, fresh for each test; the pointer is kept away from the buttons' menu
// strips.
class EvaluationTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        m_pApp = GetBrantelApp();
        ASSERT_NE(m_pApp, nullptr);
        m_pApp->m_nOnlyShorthanded = 0;
        m_pApp->m_nEvaluationTime = 0;
        m_pApp->m_pHistoryPool->RemoveAllEntries();
        m_pApp->m_pUndoStack->RemoveAll();
        m_pApp->m_pRedoStack->RemoveAll();
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "Brantel");
        SetMainWindow(m_pFrame);
        m_pDlg = new CBrantelDlg();
        ASSERT_TRUE(m_pDlg->Create(m_pFrame));
        m_pFrame->SetClientSize(m_pDlg->GetCompactRect().width, m_pDlg->GetDefaultHeight());
        m_pDlg->SetSize(m_pFrame->GetClientSize());
        m_pFrame->Show();
        ProcessPending();
        m_pDlg->ClearAll();
        // Every test starts in enumeration mode to the river, whatever an earlier dialog saved.
        m_pDlg->SetEnumerateAll(true);
        m_pDlg->SetEvaluationStreet(2);
        m_pDlg->WarpPointer(m_pDlg->GetClientSize().x - 2, m_pDlg->GetClientSize().y - 2);
        ProcessPending();
    }

    void TearDown() override
    {
        SetPopupMenuChooser(nullptr);
        DestroyFrame();
    }

    void DestroyFrame()
    {
        if (!m_pFrame)
            return;
        SetMainWindow(nullptr);
        m_pFrame->Destroy();
        m_pFrame = nullptr;
        m_pDlg = nullptr;
        ProcessPending();
    }

    // Types a range into a row as the user would (the field's change handling runs) and ticks the row.
    void SetRow(int nRow, const char* pszText)
    {
        const size_t r = static_cast<size_t>(nRow);
        Rows().ActiveBox(r)->SetValue(true);
        Rows().Range(r)->SetValue(pszText);
    }

    wxString EquityText(int nRow) const { return Rows().Equity(static_cast<size_t>(nRow))->GetValue(); }

    // Runs fn inside the first progress report of the next calculation (the progress window empties the
    // event queue there).
    void DuringRun(std::function<void()> fn) { m_pDlg->CallAfter(std::move(fn)); }

    // Boxes are recorded and answered, never waited for.
    CMessageBoxRecorder m_boxes;
    CBrantelApp* m_pApp = nullptr;
    wxFrame* m_pFrame = nullptr;
    // The dialog's parts, driven through their controls.
    CBoardEntryDriver BoardEntry() const { return CBoardEntryDriver(*m_pDlg); }
    CPlayerRowsDriver Rows() const { return CPlayerRowsDriver(*m_pDlg); }
    CResultsDriver Results() const { return CResultsDriver(*m_pDlg); }

    CBrantelDlg* m_pDlg = nullptr;
};

TEST_F(EvaluationTest, AcesAgainstKingsFillsFieldsPanelHistoryAndClipboard)
{
    SetRow(0, "AA");
    SetRow(1, "KK");
    ProcessPending();
    ASSERT_TRUE(Results().EvaluateButton()->IsEnabled());

    wxRect rcProgress;
    bool bProgressSeen = false;
    DuringRun([&] {
        if (CProgressDialog* pProgress = m_pDlg->GetProgressDialog()) {
            bProgressSeen = pProgress->IsWindow();
            if (bProgressSeen)
                rcProgress = pProgress->GetWindow()->GetScreenRect();
        }
    });
    m_pDlg->Evaluate();
    ProcessPending();
    EXPECT_EQ(m_boxes.GetBoxes().size(), 0u) << m_boxes.GetLastText();

    // The engine's own answer for the same input.
    EquityRanges ranges;
    ranges[0] = "AA";
    ranges[1] = "KK";
    double adEquity[2] = {}, adWin[2] = {}, adTie[2] = {};
    ASSERT_EQ(CalculateEquity(ranges, "", 0, adEquity, adWin, adTie, nullptr, nullptr, 2, nullptr), 0);
    EXPECT_GT(adEquity[0], 80.0);
    EXPECT_EQ(EquityText(0), ToWx(FormatEquityText(adEquity[0])));
    EXPECT_EQ(EquityText(1), ToWx(FormatEquityText(adEquity[1])));
    EXPECT_EQ(EquityText(2), "");

    // The progress window sat with its bottom-right corner at the evaluate button's bottom-left corner.
    EXPECT_TRUE(bProgressSeen);
    if (bProgressSeen) {
        const wxRect rcButton = Results().EvaluateButton()->GetScreenRect();
        EXPECT_NEAR(rcProgress.GetRight() + 1, rcButton.GetLeft(), 1);
        EXPECT_NEAR(rcProgress.GetBottom(), rcButton.GetBottom(), 1);
    }

    EXPECT_NE(m_pDlg->GetResultHtml().Find(wxString("<font color=red style=b>&nbsp;") +
                                           ToWx(FormatEquityText(adEquity[0])) + "</font>"),
              wxNOT_FOUND);
    EXPECT_TRUE(Results().CopyButton()->IsEnabled());

    // History: one entry at the top, saved.
    ASSERT_EQ(m_pApp->m_pHistoryPool->GetSize(), 1);
    const CHistoryPoolEntry* pEntry = m_pApp->m_pHistoryPool->GetAt(0);
    EXPECT_EQ(pEntry->m_strRange[0], "AA");
    EXPECT_EQ(pEntry->m_strRange[1], "KK");
    EXPECT_DOUBLE_EQ(pEntry->m_dEquity[0], adEquity[0]);
    std::string strHistory;
    EXPECT_TRUE(ReadFileBytes(CHistoryPool::GetFilePath(), strHistory));
    EXPECT_EQ(strHistory.rfind("[Global]\r\nScenarioEWT0=", 0), 0u);

    // Recent inputs of the two rows.
    EXPECT_EQ(m_pDlg->GetRecentInputText(IDC_RECENT_INPUT, 0), "AA");
    EXPECT_EQ(m_pDlg->GetRecentInputText(IDC_RECENT_INPUT + 1, 0), "KK");

    // Copy (text).
    m_pDlg->m_nClipboardFormat = 0;
    m_pDlg->CopyResults();
    const std::string strExpected = m_pApp->m_strWebSiteURL + "\r\n\tEquity\tWin\tTie\r\nUTG\t" +
                                    FormatEquityText(adEquity[0]) + "\t" + FormatEquityText(adWin[0]) + "\t" +
                                    FormatEquityText(adTie[0]) + "\t{ AA }\r\nUTG+1\t" +
                                    FormatEquityText(adEquity[1]) + "\t" + FormatEquityText(adWin[1]) + "\t" +
                                    FormatEquityText(adTie[1]) + "\t{ KK }\r\n";
    EXPECT_EQ(GetClipboardText(), strExpected);
}

TEST_F(EvaluationTest, HandsSharingACardAreMarkedAndCannotBeEvaluated)
{
    SetRow(0, "AhKd");
    SetRow(1, "AhQc");
    ProcessPending();
    EXPECT_TRUE(Rows().Range(0)->m_bMarkInvalid);
    EXPECT_TRUE(Rows().Range(1)->m_bMarkInvalid);
    EXPECT_FALSE(Results().EvaluateButton()->IsEnabled());
    m_pDlg->Evaluate();
    EXPECT_EQ(m_pApp->m_pHistoryPool->GetSize(), 0);

    // Changing one hand removes both marks.
    Rows().Range(1)->SetValue("AsQc");
    ProcessPending();
    EXPECT_FALSE(Rows().Range(0)->m_bMarkInvalid);
    EXPECT_FALSE(Rows().Range(1)->m_bMarkInvalid);
    EXPECT_TRUE(Results().EvaluateButton()->IsEnabled());
}

TEST_F(EvaluationTest, FoldedRowSwitchesToMonteCarlo)
{
    SetRow(0, "AA");
    SetRow(1, "KK");
    SetRow(2, "QQ");
    Rows().FoldedBox(2)->SetValue(true);
    m_pDlg->SetEnumerateAll(true);
    m_pApp->m_nEvaluationTime = 1;
    m_pDlg->Evaluate();
    ProcessPending();
    ASSERT_EQ(m_boxes.GetBoxes().size(), 1u);
    EXPECT_EQ(m_boxes.GetLastText(),
              "The calculation with included folded ranges only can be performed by monte "
              "carlo.\nBrantel automatically switch the calculation mode to monte carlo.");
    EXPECT_FALSE(m_pDlg->IsEnumerateAll());
    EXPECT_TRUE(Results().MonteCarloRadio()->GetValue());
    // A Monte Carlo run stopped by the time limit counts as done.
    EXPECT_EQ(m_pApp->m_pHistoryPool->GetSize(), 1);
    EXPECT_TRUE(EquityText(0).EndsWith("%"));
}

TEST_F(EvaluationTest, ImpossibleInputShowsTheMessageAndRecordsNothing)
{
    // Three players who each need two aces: no deal exists.
    SetRow(0, "AA");
    SetRow(1, "AA");
    SetRow(2, "AA");
    m_pDlg->Evaluate();
    ProcessPending();
    ASSERT_EQ(m_boxes.GetBoxes().size(), 1u);
    EXPECT_EQ(m_boxes.GetLastText(),
              "Could not compute any results. Simulation is either impossible or impractical to complete.");
    EXPECT_EQ(m_pApp->m_pHistoryPool->GetSize(), 0);
}

// Two hands before the flop are read from the table of the street: a table the program refused is named
// in the message, as the start named it.
TEST_F(EvaluationTest, ARefusedPreflopTableIsNamedWhenNothingCanBeComputed)
{
    std::string strRefusal;
    {
        const CRefusedRiverTableFolder folder(m_pApp->m_strRandom);
        strRefusal = folder.GetRefusalText();
        SetRow(0, "AcKs");
        SetRow(1, "QhQd");
        m_pDlg->SetEnumerateAll(true);
        m_pDlg->Evaluate();
        ProcessPending();
    }
    ASSERT_FALSE(m_boxes.GetBoxes().empty());
    EXPECT_EQ(m_boxes.GetLastText(),
              "Could not compute any results. Simulation is either impossible or impractical to complete.\n" +
                  strRefusal);
    EXPECT_EQ(m_pApp->m_pHistoryPool->GetSize(), 0);
}

TEST_F(EvaluationTest, StopDuringAnEnumerationAddsNoHistoryEntry)
{
    SetRow(0, "AA,KK,QQ,AKs");
    SetRow(1, "random");
    SetRow(2, "random");
    SetRow(3, "random");
    bool bStopped = false;
    DuringRun([&] {
        if (m_pDlg->GetProgressDialog()) {
            m_pDlg->GetProgressDialog()->m_bCancelRequested = true;
            bStopped = true;
        }
    });
    m_pDlg->Evaluate();
    ProcessPending();
    ASSERT_TRUE(bStopped);
    EXPECT_EQ(m_pApp->m_pHistoryPool->GetSize(), 0);
    EXPECT_EQ(m_pDlg->GetProgressDialog(), nullptr);
}

TEST_F(EvaluationTest, LeftStripOfTheEvaluateButtonOpensTheStreetMenu)
{
    SetRow(0, "AA");
    SetRow(1, "KK");
    ProcessPending();
    wxString strMenu;
    SetPopupMenuChooser([&](wxWindow*, wxMenu& menu, const wxPoint&) {
        for (const wxMenuItem* pItem : menu.GetMenuItems())
            strMenu += pItem->GetItemLabel() + "|";
        // The pointer leaves the strip for the menu.
        m_pDlg->WarpPointer(m_pDlg->GetClientSize().x - 2, m_pDlg->GetClientSize().y - 2);
        return int(ID_EVALUATE_TO_FLOP);
    });
    Results().EvaluateButton()->WarpPointer(3, Results().EvaluateButton()->GetSize().y / 2);
    ProcessPending();
    // The button's click, not the evaluation itself: a street chosen from the menu evaluates wherever the
    // pointer rests.
    wxCommandEvent click(wxEVT_BUTTON, Results().EvaluateButton()->GetId());
    click.SetEventObject(Results().EvaluateButton());
    Results().EvaluateButton()->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(m_pApp->m_pHistoryPool->GetSize(), 0); // the menu came instead of a calculation
    ProcessPending();
    EXPECT_EQ(strMenu,
              "Evaluate only to &flop|Evaluate only to &turn|&Standard all-in evaluation (to river)|");
    EXPECT_EQ(m_pDlg->GetEvaluationStreet(), 0);
    EXPECT_EQ(Results().EvaluateButton()->GetLabel(), "Eval&uate\n(only to flop)");
    EXPECT_EQ(m_pApp->m_pHistoryPool->GetSize(), 1);
    m_pDlg->SetEvaluationStreet(2);
}

TEST_F(EvaluationTest, UndoAndRedoOfARowText)
{
    SetRow(0, "AA");
    SetRow(0, "KK");
    m_pDlg->Undo();
    EXPECT_EQ(Rows().Range(0)->GetValue(), "AA");
    EXPECT_TRUE(m_pDlg->CanRedo());
    m_pDlg->Redo();
    EXPECT_EQ(Rows().Range(0)->GetValue(), "KK");
}

TEST_F(EvaluationTest, ChangedRowTextsReevaluateWhenTheSettingSaysSo)
{
    m_pApp->m_nReEvalIfRangeChanged = 1;
    m_pDlg->SetRowRangeText(0, "AA", false);
    m_pDlg->SetRowRangeText(1, "KK", false);
    ProcessPending();
    m_pApp->m_nReEvalIfRangeChanged = 0;
    ASSERT_GE(m_pApp->m_pHistoryPool->GetSize(), 1);
    EXPECT_EQ(m_pApp->m_pHistoryPool->GetAt(0)->m_strRange[1], "KK");
    EXPECT_TRUE(EquityText(1).EndsWith("%"));

    // Setting the same text again asks for nothing.
    m_pApp->m_pHistoryPool->RemoveAllEntries();
    m_pApp->m_nReEvalIfRangeChanged = 1;
    m_pDlg->SetRowRangeText(1, "KK", false);
    ProcessPending();
    m_pApp->m_nReEvalIfRangeChanged = 0;
    EXPECT_EQ(m_pApp->m_pHistoryPool->GetSize(), 0);
}

// The dialog's guards hold only while their work runs: after an undo step the next edit is recorded again,
// and after a history entry was put back (which asks for no calculation) a changed row re-evaluates again.
TEST_F(EvaluationTest, GuardsAreLoweredWhenTheirWorkIsDone)
{
    SetRow(0, "AA");
    SetRow(0, "KK");
    m_pDlg->Undo();
    ASSERT_EQ(Rows().Range(0)->GetValue(), "AA");
    SetRow(0, "QQ");
    m_pDlg->Undo(); // the edit was recorded: its undo comes back to the restored text
    EXPECT_EQ(Rows().Range(0)->GetValue(), "AA");
    m_pDlg->Redo();
    EXPECT_EQ(Rows().Range(0)->GetValue(), "QQ");

    SetRow(1, "KK");
    m_pDlg->Evaluate();
    ProcessPending();
    ASSERT_EQ(m_pApp->m_pHistoryPool->GetSize(), 1);
    m_pApp->m_nReEvalIfRangeChanged = 1;
    m_pDlg->LoadHistoryEntry(0);
    ProcessPending();
    EXPECT_EQ(m_pApp->m_pHistoryPool->GetSize(), 1); // putting the entry back calculated nothing
    m_pDlg->SetRowRangeText(1, "QQ", false);
    ProcessPending();
    m_pApp->m_nReEvalIfRangeChanged = 0;
    ASSERT_EQ(m_pApp->m_pHistoryPool->GetSize(), 2);
    const bool bQueensRun = m_pApp->m_pHistoryPool->GetAt(0)->m_strRange[1] == "QQ" ||
                            m_pApp->m_pHistoryPool->GetAt(1)->m_strRange[1] == "QQ";
    EXPECT_TRUE(bQueensRun);
}

TEST_F(EvaluationTest, CopyWithWeightsWritesBracketNotation)
{
    CInputWithBackground* pField = Rows().Range(0);
    pField->SetFocus();
    pField->ChangeValue("50:AA,KK,30:QQ");
    pField->SetSelection(0, pField->GetLastPosition());
    ProcessPending();
    ASSERT_TRUE(m_pDlg->CanCopyWithWeights());
    m_pDlg->CopyWithWeights();
    EXPECT_EQ(GetClipboardText(), "[50]AA,KK[/50],[30]QQ[/30]");
    pField->SetSelection(3, 5); // "AA": no weight label
    EXPECT_FALSE(m_pDlg->CanCopyWithWeights());
}

TEST_F(EvaluationTest, RecentInputsAreSavedWhenTheDialogGoes)
{
    SetRow(0, "AA");
    SetRow(1, "KK");
    m_pDlg->Evaluate();
    SetRow(1, "QQ");
    m_pDlg->Evaluate();
    DestroyFrame();
    std::string strFile;
    ASSERT_TRUE(ReadFileBytes(CRecentInput::GetFilePath(), strFile));
    // Earlier tests of this run left entries of their own below the newest ones.
    EXPECT_EQ(strFile.rfind("Combo0Text0=AA\r\n", 0), 0u) << strFile;
    EXPECT_NE(strFile.find("Combo1Text0=QQ\r\nCombo1Text1=KK\r\n"), std::string::npos) << strFile;
}

// A history file that cannot be written is reported once, with its path, while the calculations go on: the
// stored file keeps what it held, the window's history keeps every entry, and the first save after the
// disk recovers writes them all.
TEST_F(EvaluationTest, FailedHistorySavesAreReportedOnceAndLeaveTheStoredFile)
{
    struct Case
    {
        FileCall call;
        int nError;
    };
    const Case aCases[] = {
        {FileCall::CreateTemp, EACCES}, {FileCall::Write, ENOSPC}, {FileCall::Rename, EIO}};
    const std::string strPath = CHistoryPool::GetFilePath();
    const std::string strExpected = "The file " + strPath +
                                    " could not be saved.\nChanges to what it holds are "
                                    "not kept while the data folder cannot be written.";
    for (const Case& c : aCases) {
        SCOPED_TRACE(static_cast<int>(c.call));
        ForgetReportedFileFailures();
        m_pApp->m_pHistoryPool->RemoveAllEntries();
        SetRow(0, "AA");
        SetRow(1, "KK");
        m_pDlg->Evaluate();
        ProcessPending();
        ASSERT_EQ(m_boxes.GetBoxes().size(), 0u) << m_boxes.GetLastText();
        std::string strBefore;
        ASSERT_TRUE(ReadFileBytes(strPath, strBefore));
        {
            const CFileFault fault(c.call, "History.ini", c.nError);
            SetRow(1, "QQ");
            m_pDlg->Evaluate();
            ProcessPending();
            SetRow(1, "JJ");
            m_pDlg->Evaluate();
            ProcessPending();
        }
        ASSERT_EQ(m_boxes.GetBoxes().size(), 1u);
        EXPECT_EQ(m_boxes.GetLastText(), ToWx(strExpected));
        std::string strAfter;
        ASSERT_TRUE(ReadFileBytes(strPath, strAfter));
        EXPECT_EQ(strAfter, strBefore);
        ASSERT_EQ(m_pApp->m_pHistoryPool->GetSize(), 3);
        EXPECT_EQ(m_pApp->m_pHistoryPool->GetAt(0)->m_strRange[1], "JJ");

        SetRow(1, "TT");
        m_pDlg->Evaluate();
        ProcessPending();
        EXPECT_EQ(m_boxes.GetBoxes().size(), 1u) << m_boxes.GetLastText();
        ASSERT_TRUE(ReadFileBytes(strPath, strAfter));
        for (const char* pszRange : {"KK", "QQ", "JJ", "TT"})
            EXPECT_NE(strAfter.find(std::string("|") + pszRange + "|"), std::string::npos) << pszRange << "\n"
                                                                                           << strAfter;
        m_boxes.Clear();
    }
}

// Writes the frame after an evaluation to the PNG file named by BRANTEL_EVALUATION_SCREENSHOT.
TEST_F(EvaluationTest, Screenshot)
{
    const char* pszPath = std::getenv("BRANTEL_EVALUATION_SCREENSHOT");
    if (!pszPath)
        GTEST_SKIP() << "set BRANTEL_EVALUATION_SCREENSHOT to a PNG path";
    if (!m_pDlg->IsResultsShown())
        m_pDlg->OnResults();
    SetRow(0, "AA");
    SetRow(1, "KK");
    SetRow(2, "AKs");
    BoardEntry().Flop()->SetValue("Ah7c2d");
    BoardEntry().FlopBox()->SetValue(true);
    ProcessPending();
    m_pDlg->Evaluate();
    HandlePendingEvents();
    wxClientDC dcWindow(m_pFrame);
    const wxSize size = m_pFrame->GetClientSize();
    wxBitmap bitmap(size);
    wxMemoryDC dcMemory(bitmap);
    dcMemory.Blit(0, 0, size.x, size.y, &dcWindow, 0, 0);
    dcMemory.SelectObject(wxNullBitmap);
    EXPECT_TRUE(bitmap.ConvertToImage().SaveFile(pszPath, wxBITMAP_TYPE_PNG));
}

} // namespace
