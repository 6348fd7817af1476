// An EV calculation stopped from its progress window while a screen reader listens to the program's events
// and has read its windows: the window closes without a toolkit critical (the guards fail the test on one),
// the first Stop of the program as every later one.
#include "controls/ProgressDialog.h"
#include "ev/EVCalculationWindows.h"
#include "tests/ev/model/EVCalculatorFakes.h"
#include "tests/gui/assistive/ReaderDesktop.h"
#include "tests/gui/assistive/ReaderScript.h"
#include "tests/support/GuiTestGuards.h"
#include "tests/support/UserInput.h"
#include "tests/support/WindowTestContext.h"

#include <wx/frame.h>

#include <gtest/gtest.h>

#include <string>

namespace {

class CalculationStopWithReaderTest : public ::testing::Test, public CEVCalculatorFixture
{
  protected:
    CalculationStopWithReaderTest()
    {
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "EV", wxPoint(40, 40), wxSize(700, 500));
        m_pFrame->Show();
        WaitFor([&] { return m_pFrame->IsShownOnScreen(); }, kEventLimit);
        // A heads-up tree whose flop decision leads into another flop node, with a third player in the game,
        // so that the preflop pass asks the Stop button after its engine run.
        CEVTreeNode* pFlop = Act(Root({8, 9}), CEVTreeAction::kCall, 0.5, 9, 1);
        CEVTreeNode* pBet = Act(pFlop, CEVTreeAction::kBetRaise, 2.0, 8, 1);
        Act(pBet, CEVTreeAction::kCall, 2.0, 9, 4)->m_bShowdown = 1;
        m_tree.m_bUsed[7] = 1;
        EXPECT_TRUE(TestWindowContext().Store().WriteInt("EV", "EVMessageboxChecked4", 1));
    }
    ~CalculationStopWithReaderTest() override { m_pFrame->Destroy(); }

    wxFrame* m_pFrame = nullptr;
};

// Presses Stop once the progress window stands and the reader has read it, from inside the engine's run.
struct CReadAndStop : CFakeEquitySource
{
    CEVProgressWindow* pProgress = nullptr;
    bool bStopped = false;
    std::string strRead;
    int CalculateEVEquities(void* pContext, EVEquityNode* const* ppNodes, int nNodes,
                            const std::string& strBoard, int nIterations, EVProgressCallback pCallback,
                            int nFrom, int nTo) override
    {
        if (!bStopped && pProgress->GetDialog()) {
            bStopped = true;
            wxWindow* pStop = pProgress->GetDialog()->GetWindow()->FindWindow(2);
            EXPECT_TRUE(WaitFor([&] { return pStop->IsShownOnScreen(); }, kEventLimit));
            // The bridge tells the reader of the new window on its own time.
            EXPECT_TRUE(WaitFor(
                [&] {
                    return CAccessibleTreeReader::Get().Read(strRead) &&
                           strRead.find("Stop") != std::string::npos;
                },
                60000))
                << strRead;
            ClickWindow(pStop);
        }
        return CFakeEquitySource::CalculateEVEquities(pContext, ppNodes, nNodes, strBoard, nIterations,
                                                      pCallback, nFrom, nTo);
    }
};

} // namespace

TEST_F(CalculationStopWithReaderTest, StoppingTheCalculationUnderAListeningReaderWritesNoCritical)
{
    ASSERT_TRUE(WaitForReaderDesktop());
    const CReaderScript listener(BRANTEL_EVENT_LISTENER);
    ASSERT_TRUE(listener.IsStarted());
    ASSERT_TRUE(WaitFor([&] { return listener.Reply().find("listening") != std::string::npos; }, 60000))
        << listener.Reply();
    ASSERT_TRUE(WaitUntilListenerHears(listener, *m_pFrame)) << listener.Reply();
    for (int nRun = 1; nRun <= 3; ++nRun) {
        SCOPED_TRACE("run " + std::to_string(nRun));
        CEVCalculator calculator(m_tree, m_settings, &TestWindowContext().Store());
        CEVProgressWindow progress(m_pFrame);
        calculator.SetProgressSink(&progress);
        CReadAndStop stopper;
        stopper.pProgress = &progress;
        calculator.SetEquitySource(&stopper);
        EXPECT_FALSE(calculator.CalculateTree(m_tree.m_pRoot));
        EXPECT_TRUE(stopper.bStopped);
        // The bridge sends the closed window's objects while the reader reads the windows left.
        HandlePendingEvents();
        std::string strRead;
        ASSERT_TRUE(CAccessibleTreeReader::Get().Read(strRead)) << strRead;
        EXPECT_TRUE(m_pFrame->IsEnabled());
    }
}
