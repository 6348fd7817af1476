// An EV calculation stopped from its progress window while a screen reader listens to the program's events
// and has read its windows: the window closes without a toolkit critical (the guards fail the test on one),
// the first Stop of the program as every later one, of the calculator on the fake engine and of the EV
// window's own run of the real engine.
#include "common/ui/MessageBox.h"
#include "ev/EVCalculationWindows.h"
#include "tests/gui/assistive/ReaderDesktop.h"
#include "tests/gui/assistive/ReaderScript.h"
#include "tests/gui/ev/EVCalculationFrame.h"
#include "tests/gui/ev/TreeEditingFixture.h"
#include "tests/support/GuiTestGuards.h"
#include "tests/support/WindowTestContext.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class CalculationStopWithReaderTest : public CEVCalculationFrameTest
{
  protected:
    CalculationStopWithReaderTest()
    {
        // A third player in the game: the preflop pass asks the Stop button after its engine run.
        m_tree.m_bUsed[7] = 1;
        EXPECT_TRUE(TestWindowContext().Store().WriteInt("EV", "EVMessageboxChecked4", 1));
    }
};

// Waits until the reader has read the progress window: the bridge tells it of a new window on its own time.
void ReadTheProgressWindow()
{
    std::string strRead;
    EXPECT_TRUE(WaitFor(
        [&] {
            return CAccessibleTreeReader::Get().Read(strRead) && strRead.find("Stop") != std::string::npos;
        },
        60000))
        << strRead;
}

class EVWindowStopWithReaderTest : public CTreeEditingTest
{
};

} // namespace

TEST_F(CalculationStopWithReaderTest, StoppingTheCalculationUnderAListeningReaderWritesNoCritical)
{
    ASSERT_TRUE(WaitForReaderDesktop());
    const CReaderScript listener(BRANTEL_EVENT_LISTENER);
    ASSERT_TRUE(ListenerHears(listener, *m_pFrame));
    for (int nRun = 1; nRun <= 3; ++nRun) {
        SCOPED_TRACE("run " + std::to_string(nRun));
        CEVCalculator calculator(m_tree, m_settings, &TestWindowContext().Store());
        CEVProgressWindow progress(m_pFrame);
        calculator.SetProgressSink(&progress);
        CStopPressingSource stopper;
        stopper.fnBeforePress = ReadTheProgressWindow;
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

// The EV window's run of three players' limped pot with the real engine: Stop is pressed from inside its
// first engine run once the reader has read the progress window; the run ends with no figure computed.
TEST_F(EVWindowStopWithReaderTest, StoppingTheWindowsRealRunUnderAListeningReaderWritesNoCritical)
{
    ASSERT_TRUE(WaitForReaderDesktop());
    const CReaderScript listener(BRANTEL_EVENT_LISTENER);
    ASSERT_TRUE(ListenerHears(listener, *m_pFrame));
    BuildLimpedPot(0.5, 1.0);
    for (int nRun = 1; nRun <= 3; ++nRun) {
        SCOPED_TRACE("run " + std::to_string(nRun));
        CStopPressing<CEVEquitySource> stopper;
        stopper.fnBeforePress = ReadTheProgressWindow;
        m_pView->GetCalculator().SetEquitySource(&stopper);
        {
            CMessageBoxRecorder recorder;
            m_pView->SetFocus();
            ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == m_pView; }, kEventLimit));
            m_pView->Calculate(true);
        }
        m_pView->GetCalculator().SetEquitySource(nullptr);
        EXPECT_TRUE(stopper.bStopped);
        EXPECT_FALSE(m_tree.m_pRoot->m_bEVCalculated);
        HandlePendingEvents();
        std::string strRead;
        ASSERT_TRUE(CAccessibleTreeReader::Get().Read(strRead)) << strRead;
        EXPECT_TRUE(m_pFrame->IsEnabled());
    }
}
