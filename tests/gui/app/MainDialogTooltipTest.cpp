// The main dialog's tooltips, the scenario name and the scenario text of other windows, met as a user meets
// them: keys typed and the mouse moved through the X server, the shown tooltip read back.
#include "tests/gui/mainwin/MainWindowTestSupport.h"

#include "tests/support/ScreenshotSupport.h"

#include "common/ui/MessageBox.h"
#include "controls/InputWithBackground.h"
#include "controls/OwnerdrawedBoldText.h"
#include "controls/PPToolTip.h"
#include "controls/model/CardBitmapTags.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/WxText.h"
#include "tests/support/TestEnvironment.h"

#include <wx/bmpbuttn.h>
#include <wx/uiaction.h>

namespace {

class MainDialogTooltipTest : public CMainFrameFixture
{
  protected:
    void SetUp() override
    {
        CMainFrameFixture::SetUp();
        Dlg().ClearAll();
    }

    void TypeInto(wxWindow* pField, const wxString& strKeys)
    {
        ASSERT_TRUE(ClickIntoField(pField));
        TypeKeys(strKeys);
        HandlePendingEvents();
    }
};

} // namespace

TEST_F(MainDialogTooltipTest, SingleHandTooltipShowsBothCardsAndItsCounts)
{
    TypeInto(Rows().Range(0), "AhKd");
    const wxString strTip = HoverTip(Rows().Range(0));
    EXPECT_TRUE(strTip.StartsWith("<table align=left valign=middle><tr><td>Hand: " +
                                  ToWx(GetCardBitmapTag(0, 1, 0) + GetCardBitmapTag(1, 0, 0))))
        << strTip.Left(400);
    EXPECT_NE(strTip.Find("Base count: <b>1</b>/1326 combinations"), wxNOT_FOUND);
    EXPECT_NE(strTip.Find("Best count: <b>1</b>/1326 combinations"), wxNOT_FOUND);
    // A board card removes combinations of another row's range, not of the hovered one.
    TypeInto(Rows().Range(1), "AA");
    TypeInto(BoardEntry().Flop(), "As7c2d");
    const wxString strAces = HoverTip(Rows().Range(1));
    // AA without the ace of spades and AhKd's ace of hearts: 1 of 6 left; 52 - 5 cards give 1081.
    EXPECT_NE(strAces.Find("Best count: <b>1</b>/1081 combinations"), wxNOT_FOUND) << strAces.Left(600);
    SaveScreenshot("range-tooltip.png");
}

TEST_F(MainDialogTooltipTest, GroupedRowShowsOneBlockPerGroup)
{
    const wxString strDegree = wxString::FromUTF8("\xC2\xB0");
    const wxString strRecords = "AA,KK,AKs" + strDegree + "0" + strDegree + "0" + strDegree + "192192192" +
                                strDegree + "All" + strDegree + "0" + strDegree + "AA,KK" + strDegree + "1" +
                                strDegree + "0" + strDegree + "255000000" + strDegree + "Value" + strDegree +
                                "1" + strDegree + "AKs" + strDegree + "2" + strDegree + "0" + strDegree +
                                "000000255" + strDegree + "Bluff" + strDegree + "1" + strDegree;
    // A range window hands the row a group-record text.
    SendPrivateMessage(&Dlg(), WM_SET_RANGE_TEXT, 2, 0, strRecords);
    WaitFor([&] { return Rows().Range(2)->GetValue() == "AA,KK,AKs"; });
    const wxString strTip = HoverTip(Rows().Range(2));
    int nBlocks = 0;
    for (size_t nPos = strTip.find("<hr><br><font color="); nPos != wxString::npos;
         nPos = strTip.find("<hr><br><font color=", nPos + 1))
        ++nBlocks;
    EXPECT_EQ(nBlocks, 2) << strTip.Left(800);
    EXPECT_NE(strTip.Find("<b>Value: </b></font>AA, KK"), wxNOT_FOUND);
    EXPECT_NE(strTip.Find("<b>Bluff: </b></font>AKs"), wxNOT_FOUND);
}

TEST_F(MainDialogTooltipTest, RandomFlopAndFoldedPictureTooltips)
{
    EXPECT_TRUE(HoverTip(BoardEntry().FlopRandomButton()).EndsWith("All available 22100 flops used"));
    TypeInto(Rows().Range(4), "AhKd");
    EXPECT_TRUE(HoverTip(BoardEntry().FlopRandomButton()).EndsWith("All available 19600 flops used"));
    EXPECT_EQ(Dlg().m_nKnownCardCount, 2);
    EXPECT_EQ(HoverTip(Dlg().GetControl(IDC_FOLD_HEADER)),
              "Check the required box to mark this players range as folded before showdown (folded range).");
}

TEST_F(MainDialogTooltipTest, ScenarioNameAndScenarioTextOfOtherWindows)
{
    // As a range window hands them over (typing puts a hand's cards in order).
    SendPrivateMessage(&Dlg(), WM_SET_RANGE_TEXT, 4, 0, "KsKh");
    TypeInto(Rows().Range(5), "22+");
    TypeInto(BoardEntry().Flop(), "Jd9d3c");
    // The field shows the hand with its cards in the dialog's order.
    EXPECT_EQ(Dlg().BuildScenarioName(), Rows().Range(4)->GetValue() + " vs. [22+] Board=Jd9d3c");

    // Handed to the main window by another window.
    PostPrivateMessage(m_pFrame, WM_TAKE_SCENARIO, 0, 0, "QsQd|CO|As8h4d|random|BB|");
    WaitFor([&] { return Rows().Range(6)->GetValue() == "QsQd"; });
    EXPECT_EQ(Rows().Range(6)->GetValue(), "QsQd");
    EXPECT_EQ(Rows().Range(9)->GetValue(), "random");
    EXPECT_EQ(Rows().Range(4)->GetValue(), "");
    EXPECT_EQ(BoardEntry().Flop()->GetValue(), "As8h4d");
}

TEST_F(MainDialogTooltipTest, SavingOverAFileAsksFirst)
{
    const std::string strFolder = CTestEnvironment::MakeScratchFolder("overwrite");
    const std::string strPath = JoinPath(strFolder, "old.tbf");
    ASSERT_TRUE(WriteFileAtomic(strPath, "Player0=AA\r\n"));
    App().m_pIniProfile->WriteString("Global", "DirectoryScenarioSave", "/elsewhere");
    TypeInto(Rows().Range(4), "KK");
    struct Step
    {
        int nAnswer;
        const char* pszFolder;
        bool bReplaced;
    };
    const Step aSteps[] = {{IDNO, "/elsewhere", false}, {IDYES, strFolder.c_str(), true}};
    for (const Step& step : aSteps) {
        SCOPED_TRACE(step.nAnswer);
        CMessageBoxRecorder boxes;
        boxes.QueueAnswer(step.nAnswer);
        // The path chosen in the save dialog.
        EXPECT_EQ(Dlg().SaveScenarioTo(ToWx(strPath)), step.bReplaced);
        ASSERT_EQ(boxes.GetBoxes().size(), 1u);
        EXPECT_EQ(boxes.GetLastText(), "This scenario [" + ToWx(strPath) + "] already exist, overwrite?");
        std::string strFile;
        ASSERT_TRUE(ReadTextFile(strPath, strFile));
        EXPECT_EQ(strFile.find("Player4=KK") != std::string::npos, step.bReplaced);
        EXPECT_EQ(App().m_pIniProfile->GetString("Global", "DirectoryScenarioSave", ""), step.pszFolder);
    }
}
