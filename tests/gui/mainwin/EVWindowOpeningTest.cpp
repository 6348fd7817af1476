// The EV window opened from the main window: the news page first, then the window on a new tree; a second
// command only activates it; closing the main window closes it.
#include "tests/gui/mainwin/MainWindowTestSupport.h"

#include "ev/HTMLDialogEV.h"
#include "ev/MainFrameEV.h"
#include "ev/StartNewDecisionTreeDialog.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "platform/ui/DialogIds.h"
#include "tests/support/GuiTestGuards.h"
#include "tests/support/TestEnvironment.h"

namespace {

class EVWindowOpeningTest : public CMainFrameFixture
{
  protected:
    void TearDown() override
    {
        SetProgramFolderOverride("");
        CMainFrameFixture::TearDown();
    }

    void Command()
    {
        wxCommandEvent command(wxEVT_MENU, ID_EV_CALCULATION);
        m_pFrame->ProcessWindowEvent(command);
        HandlePendingEvents(300);
    }
};

TEST_F(EVWindowOpeningTest, NewsFirstThenTheWindowOnANewTreeOpenedOnce)
{
    const std::string strFolder = CTestEnvironment::MakeScratchFolder("ev-program");
    ASSERT_TRUE(WriteFileAtomic(strFolder + "/EVNews.html", "<html><body>EV news of the day</body></html>"));
    SetProgramFolderOverride(strFolder);

    std::vector<std::string> aOpened;
    AnswerModal([&](wxDialog& dialog) {
        aOpened.push_back(dynamic_cast<CHTMLDialogEV*>(&dialog) ? "news" : "other");
        dialog.EndModal(IDOK);
    });
    AnswerModal([&](wxDialog& dialog) {
        aOpened.push_back(dynamic_cast<CStartNewDecisionTreeDialog*>(&dialog) ? "new tree" : "other");
        dialog.EndModal(IDCANCEL);
    });
    Command();
    ASSERT_TRUE(WaitFor([&] { return aOpened.size() == 2; }, 5000));
    EXPECT_EQ(aOpened, (std::vector<std::string>{"news", "new tree"}));
    auto* pEV = dynamic_cast<CMainFrameEV*>(Dlg().m_pEVFrame);
    ASSERT_NE(pEV, nullptr);
    EXPECT_TRUE(pEV->IsShown());

    // Open already: only brought forward, no news and no new tree (an unanswered dialog would fail).
    Command();
    EXPECT_EQ(Dlg().m_pEVFrame, pEV);

    // The main window's end closes it; the dialog forgets it.
    wxWeakRef<wxWindow> pWeak(pEV);
    DestroyFrame();
    EXPECT_TRUE(WaitFor([&] { return !pWeak; }, 3000));
    CreateFrame();
}

TEST_F(EVWindowOpeningTest, WithoutNewsTheWindowOpensAtOnceAndClosingForgetsIt)
{
    SetProgramFolderOverride(CTestEnvironment::MakeScratchFolder("ev-no-news"));
    AnswerModal([](wxDialog& dialog) {
        EXPECT_NE(dynamic_cast<CStartNewDecisionTreeDialog*>(&dialog), nullptr);
        dialog.EndModal(IDCANCEL);
    });
    Command();
    ASSERT_TRUE(WaitFor([&] { return Dlg().m_pEVFrame != nullptr; }, 3000));
    HandlePendingEvents(300);
    Dlg().m_pEVFrame->Close();
    EXPECT_TRUE(WaitFor([&] { return Dlg().m_pEVFrame == nullptr; }, 3000));
}

} // namespace
