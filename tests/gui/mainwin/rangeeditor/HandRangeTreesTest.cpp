#include "app/MainRowWindows.h"
#include "common/SystemServices.h"
#include "controls/NameInputDialog.h"
#include "controls/ProgressDialog.h"
#include "controls/TreeCtrlEx.h"
#include "controls/model/RangeTreeFile.h"
#include "platform/base/Encoding.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "rangetools/RangeHighlighterDialog.h"
#include "tests/gui/mainwin/rangeeditor/HandRangeDialogTestSupport.h"
#include "tests/support/HandRangeDrivers.h"
#include "tests/support/TestEnvironment.h"

#include <wx/gauge.h>
#include <wx/timer.h>

#include <cstdio>
#include <fstream>
#include <string_view>

namespace {

class HandRangeTreesTest : public HandRangeDialogTest
{
  protected:
    void SetUp() override
    {
        std::remove(GetUserRangeFilePath().c_str());
        HandRangeDialogTest::SetUp();
    }

    CHandRangeDialog* OpenOnTree(int nRow, const char* pszRange)
    {
        CHandRangeDialog* p = OpenRow(nRow, pszRange);
        if (p) {
            ClickTab(p, IDC_HR_TAB_HANDRANGE, 0);
            EXPECT_TRUE(CRangeTreeDriver(*p).Tree().IsShownOnScreen());
        }
        return p;
    }

    // Answers the next name prompt with the text; its proposal is stored in *pstrProposal.
    static void AnswerName(const wxString& strName, wxString* pstrProposal = nullptr)
    {
        AnswerModal([strName, pstrProposal](wxDialog& dialog) {
            auto& input = static_cast<CNameInputDialog&>(dialog);
            if (pstrProposal)
                *pstrProposal = input.GetEdit()->GetValue();
            input.GetEdit()->SetValue(strName);
            PressButton(&input, IDOK);
        });
    }

    // Pastes the text ("range°label") under the user root, named strName; the new item.
    static wxTreeItemId QuickPaste(const CRangeTreeDriver& tree, std::string_view strClip,
                                   const wxString& strName)
    {
        tree.ClickItem(tree.Tree().FindUserdefinedRoot());
        SetClipboardText(strClip);
        AnswerName(strName);
        tree.Command(ID_HR_TREE_QUICK_PASTE);
        return tree.FindUserItem(strName);
    }

    // Saves "AA" as the user range "Aces" and selects the user root again.
    static void SaveAces(CHandRangeDialog* p)
    {
        const CRangeTreeDriver tree(*p);
        tree.ClickItem(tree.Tree().FindUserdefinedRoot());
        AnswerName("Aces");
        p->m_model.LoadRangeText("AA");
        Click(tree.Button(IDC_HR_SAVE_RANGE));
        tree.ClickItem(tree.Tree().FindUserdefinedRoot());
    }

    static std::string UserFileText()
    {
        std::string bytes;
        ReadFileBytes(GetUserRangeFilePath(), bytes);
        return Utf16LeToUtf8(bytes);
    }
};

TEST_F(HandRangeTreesTest, SaveRenameQuickCopyAndPaste)
{
    CHandRangeDialog* p = OpenOnTree(7, "AA,KK");
    ASSERT_NE(p, nullptr);
    const CRangeTreeDriver tree(*p);
    tree.ClickItem(tree.Tree().FindUserdefinedRoot());

    // Save stores the range under the user root and into the user file.
    AnswerName("Premium");
    Click(p->FindWindow(IDC_HR_SAVE_RANGE));
    const wxTreeItemId saved = tree.FindUserItem("Premium");
    ASSERT_TRUE(saved.IsOk());
    EXPECT_EQ(Classes(ToUtf8(tree.Tree().GetRangeData(saved)->m_strRange).c_str()), Classes("AA,KK"));
    EXPECT_NE(UserFileText().find(".Premium {KK+}"), std::string::npos) << UserFileText();
    EXPECT_EQ(p->m_model.m_strRangeName, "Premium");

    // A second range beside it; renaming it to the first one's name is refused.
    AnswerName("Second");
    Click(p->FindWindow(IDC_HR_SAVE_RANGE));
    tree.ClickItem(tree.FindUserItem("Second"));
    CMessageBoxRecorder boxes;
    AnswerName("  Premium ");
    Click(p->FindWindow(IDC_HR_RENAME_ITEM));
    EXPECT_EQ(boxes.GetLastText(), "The item [Premium] already exist, old item is not renamed.");
    EXPECT_TRUE(tree.FindUserItem("Second").IsOk());
    AnswerName("Third");
    Click(p->FindWindow(IDC_HR_RENAME_ITEM));
    EXPECT_TRUE(tree.FindUserItem("Third").IsOk());
    EXPECT_NE(UserFileText().find(".Third {KK+}"), std::string::npos);

    // Quick copy and paste round-trip through the clipboard with the proposal "Copy of ...".
    tree.ClickItem(tree.FindUserItem("Premium"));
    const std::vector<MenuEntry> entries =
        tree.ChooseFromMenu(tree.FindUserItem("Premium"), "Quick copy one range to clipboard");
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.front().strLabel, "Save selected hand range as ...");
    EXPECT_EQ(GetClipboardText(), "KK+°Premium");
    wxString strProposal;
    AnswerName("Copy of Premium", &strProposal);
    tree.Command(ID_HR_TREE_QUICK_PASTE);
    EXPECT_EQ(strProposal, "Copy of Premium");
    const wxTreeItemId pasted = tree.FindUserItem("Copy of Premium");
    ASSERT_TRUE(pasted.IsOk());
    EXPECT_EQ(tree.Tree().GetRangeData(pasted)->m_strRange, "KK+");
    Shot(p, "handrange-tree");
}

// Percentages select in the window what the main window's range field reads for them: the classes of the
// program's ranking choice, whether they come from the window's row, from another row or from a range
// pasted into the tree.
TEST_F(HandRangeTreesTest, PercentagesSelectTheClassesTheMainWindowReads)
{
    const RankingChoice ranking = App().GetRankingChoice();
    CHandRangeBase five;
    five.SetText("5%", ranking);
    ASSERT_GT(five.CountCombos(), 0);
    Rows().Range(3)->ChangeValue("50:2%,AKs");
    CHandRangeDialog* p = OpenOnTree(7, "5%");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Classes(p->m_model.m_range.GetGroupRange(0)), Classes(five));
    // The other row is kept as typed.
    EXPECT_EQ(p->m_strOtherRanges[3], "50:2%,AKs");

    const CRangeTreeDriver tree(*p);
    const wxTreeItemId pasted = QuickPaste(tree, "5%\xC2\xB0Top", "Top five");
    ASSERT_TRUE(pasted.IsOk());
    EXPECT_EQ(tree.Tree().GetRangeData(pasted)->m_strRange, "5%");
    p->m_model.LoadRangeText("AA");
    tree.ClickItem(tree.Tree().FindUserdefinedRoot());
    CMessageBoxRecorder boxes;
    boxes.QueueAnswer(IDYES); // should the window ask before dropping "AA"
    tree.ClickItem(pasted);
    EXPECT_EQ(Classes(p->m_model.m_range.GetGroupRange(0)), Classes(five));
}

// A stored range holding a percentage shows in the tree the count and share of all hands that the main
// window's range field shows in its tooltip for the same text.
TEST_F(HandRangeTreesTest, PercentageItemsShowTheCountOfTheMainWindowsField)
{
    m_pFrame->Move(0, 0);
    ASSERT_TRUE(ClickIntoField(Rows().Range(3)));
    TypeKeys("10%");
    ASSERT_TRUE(WaitFor([&] { return Rows().Range(3)->GetValue() == "10%"; }, kEventLimit));
    const wxString strTip = HoverTip(Rows().Range(3));
    // "Base count: <b>N</b>/1326 combinations in vacuum (<b>P%</b>)"
    const int nAt = strTip.Find("Base count: <b>");
    ASSERT_NE(nAt, wxNOT_FOUND) << strTip.Left(400);
    const wxString strBase = strTip.Mid(size_t(nAt));
    const wxString strCount = strBase.AfterFirst('>').BeforeFirst('<');
    const wxString strShare = strBase.AfterFirst('(').AfterFirst('>').BeforeFirst('%');
    ASSERT_NE(strCount, "0");

    CHandRangeDialog* p = OpenOnTree(7, "AA");
    ASSERT_NE(p, nullptr);
    const CRangeTreeDriver tree(*p);
    const wxTreeItemId pasted = QuickPaste(tree, "10%\xC2\xB0Ten", "Top ten");
    ASSERT_TRUE(pasted.IsOk());
    EXPECT_EQ(tree.Tree().GetRangeData(pasted)->m_strRange, "10%");
    EXPECT_TRUE(tree.Tree().GetItemText(pasted).EndsWith(" (" + strCount + "=" + strShare + "%)"))
        << tree.Tree().GetItemText(pasted) << " / " << strCount << "=" << strShare;
    Shot(p, "handrange-tree-percentage");
}

// "Show predefined ranges" reads the tree again from the files, without and then with the predefined part.
TEST_F(HandRangeTreesTest, ShowPredefinedRangesReadsTheTreeAgain)
{
    CHandRangeDialog* p = OpenOnTree(7, "AA");
    ASSERT_NE(p, nullptr);
    const CRangeTreeDriver tree(*p);
    ASSERT_EQ(App().m_nShowPredefined, 1);
    const unsigned nAll = tree.Tree().GetCount();
    tree.Command(ID_HR_TREE_SHOW_PREDEFINED);
    EXPECT_EQ(App().m_nShowPredefined, 0);
    EXPECT_LT(tree.Tree().GetCount(), nAll);
    EXPECT_TRUE(tree.Tree().FindUserdefinedRoot().IsOk());
    tree.Command(ID_HR_TREE_SHOW_PREDEFINED);
    EXPECT_EQ(App().m_nShowPredefined, 1);
    EXPECT_EQ(tree.Tree().GetCount(), nAll);
}

TEST_F(HandRangeTreesTest, SelectingARangeAsksWhileTheCurrentOneIsChanged)
{
    CHandRangeDialog* p = OpenOnTree(7, "QQ");
    ASSERT_NE(p, nullptr);
    const CRangeTreeDriver tree(*p);
    SaveAces(p);

    CMatrixDriver(*p).Drag({{1, 1}}); // KK added: the range is changed
    CMessageBoxRecorder boxes;
    boxes.QueueAnswer(IDNO);
    tree.ClickItem(tree.FindUserItem("Aces"));
    ASSERT_EQ(boxes.GetBoxes().size(), 1u);
    EXPECT_TRUE(boxes.GetLastText().StartsWith("The current range is changed."));
    EXPECT_EQ(Classes(p->m_model.m_range.GetGroupRange(0)), Classes("AA,KK"));

    tree.ClickItem(tree.Tree().FindUserdefinedRoot());
    boxes.QueueAnswer(IDYES);
    tree.ClickItem(tree.FindUserItem("Aces"));
    EXPECT_EQ(Classes(p->m_model.m_range.GetGroupRange(0)), Classes("AA"));
    // Loaded unchanged: selecting again asks nothing.
    boxes.Clear();
    tree.ClickItem(tree.Tree().FindUserdefinedRoot());
    tree.ClickItem(tree.FindUserItem("Aces"));
    EXPECT_TRUE(boxes.GetBoxes().empty());
}

TEST_F(HandRangeTreesTest, SeveralOpenWindowsAskBeforeAChange)
{
    CHandRangeDialog* p = OpenOnTree(7, "AA");
    ASSERT_NE(p, nullptr);
    const CRangeTreeDriver tree(*p);
    tree.ClickItem(tree.Tree().FindUserdefinedRoot());
    CMessageBoxRecorder boxes;
    // One window: no question.
    AnswerName("Alone");
    Click(p->FindWindow(IDC_HR_CREATE_FOLDER));
    EXPECT_TRUE(boxes.GetBoxes().empty());
    EXPECT_TRUE(tree.FindUserItem("Alone").IsOk());

    ASSERT_NE(OpenRow(8, "KK"), nullptr);
    p->Raise();
    HandlePendingEvents();
    boxes.QueueAnswer(IDCANCEL);
    Click(p->FindWindow(IDC_HR_CREATE_FOLDER)); // refused: no name prompt follows
    ASSERT_EQ(boxes.GetBoxes().size(), 1u);
    EXPECT_TRUE(boxes.GetLastText().Contains("There are serveral hand range selection windows open."));
    EXPECT_TRUE(boxes.GetLastText().Contains("\"Create folder\""));
    boxes.QueueAnswer(IDOK);
    AnswerName("Together");
    Click(p->FindWindow(IDC_HR_CREATE_FOLDER));
    EXPECT_TRUE(tree.FindUserItem("Together").IsOk());
}

TEST_F(HandRangeTreesTest, ImportAddsFileItemsAndCancelKeepsThoseRead)
{
    CHandRangeDialog* p = OpenOnTree(7, "AA");
    ASSERT_NE(p, nullptr);
    const CRangeTreeDriver tree(*p);
    const std::string strFolder = CTestEnvironment::MakeScratchFolder("import");
    const std::string strHr = strFolder + "/ranges.hr";
    const std::string strPrt = strFolder + "/tree.PRT";
    {
        std::ofstream(strHr, std::ios::binary)
            << Utf8ToUtf16Le("[Userdefined]\n.Imported\n..Set {AA,KK}{a~b}\n", true);
        std::ofstream(strPrt, std::ios::binary)
            << "\t<folder name=\"Poker\">\n\t\t<range name=\"Opens\" text=\"AA,KK\" />\n"
               "\t\t\t<range name=\"Value\" text=\"AA\" colorFrom=\"255,0,0\" colorTo=\"255,0,0\" />\n";
    }
    std::string strChosen = strHr;
    tree.AnswerImportWith([&] { return strChosen; });
    Click(p->FindWindow(IDC_HR_IMPORT));
    const wxTreeItemId set = tree.FindUserItem("Set");
    ASSERT_TRUE(set.IsOk());
    EXPECT_EQ(tree.Tree().GetItemLabel(tree.Tree().GetItemParent(set)), "Imported");
    EXPECT_EQ(tree.Tree().GetRangeData(set)->m_strComment, "a\r\nb");
    EXPECT_NE(UserFileText().find("..Set {AA,KK}{a~b}"), std::string::npos);

    // ".PRT" in capitals is a Poker Ranger file; its coloured range is a group of "Opens".
    strChosen = strPrt;
    Click(p->FindWindow(IDC_HR_IMPORT));
    const wxTreeItemId opens = tree.FindUserItem("Opens");
    ASSERT_TRUE(opens.IsOk());
    tree.ClickItem(opens);
    EXPECT_EQ(Classes(p->m_model.m_range.GetGroupRange(1)), Classes("AA"));
    EXPECT_EQ(p->m_model.m_range.GetGroupName(1), "Value");

    // A large file shows the progress window; its Stop keeps the items read so far.
    std::string strBig = "[Userdefined]\n";
    for (int i = 0; i < 20000; ++i)
        strBig += ".Big" + std::to_string(i) + " {AA}\n";
    const std::string strBigPath = strFolder + "/big.hr";
    std::ofstream(strBigPath, std::ios::binary) << Utf8ToUtf16Le(strBig, true);
    strChosen = strBigPath;
    // Stop is pressed by a timer that fires while the progress window empties the queue between lines.
    bool bStopped = false;
    int nSightings = 0;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        for (wxWindow* pWindow : wxTopLevelWindows) {
            if (bStopped || pWindow->GetLabel() != "Importing ranges ...")
                continue;
            // Counted once the bar has moved, so that some lines are read.
            for (wxWindow* pChild : pWindow->GetChildren())
                if (auto* pBar = dynamic_cast<wxGauge*>(pChild);
                    pBar && pBar->GetValue() > 0 && ++nSightings == 3) {
                    PressButton(pWindow, IDC_PROGRESS_STOP);
                    bStopped = true;
                }
        }
    });
    timer.Start(2);
    // Pressed from the test itself: a click delivered while the test waits for events would run the
    // import inside that wait, where the progress window cannot empty the queue.
    PressButton(p, IDC_HR_IMPORT);
    EXPECT_TRUE(bStopped);
    EXPECT_TRUE(tree.FindUserItem("Big0").IsOk());
    timer.Stop();
    EXPECT_FALSE(tree.FindUserItem("Big19999").IsOk());
}

TEST_F(HandRangeTreesTest, WindowsShareTheFramesTreeWhichTheEndSavesWhenSoSet)
{
    App().m_nSaveRangesOnlyAtEnd = 1;
    CHandRangeDialog* p = OpenOnTree(7, "AA,KK");
    ASSERT_NE(p, nullptr);
    const CRangeTreeDriver tree(*p);
    tree.ClickItem(tree.Tree().FindUserdefinedRoot());
    AnswerName("Premium");
    Click(p->FindWindow(IDC_HR_SAVE_RANGE));
    ASSERT_NE(UserFileText().find(".Premium {KK+}"), std::string::npos);
    // Renaming waits for the end of the program; the closed window leaves its tree with the frame.
    tree.ClickItem(tree.FindUserItem("Premium"));
    AnswerName("Ours");
    Click(p->FindWindow(IDC_HR_RENAME_ITEM));
    EXPECT_NE(UserFileText().find(".Premium {KK+}"), std::string::npos);
    p->Close();
    WaitFor([&] { return Dlg().RowWindows().GetHandRangeDialog(7) == nullptr; });
    EXPECT_TRUE(FindUserRangeItem(*m_pFrame->GetRangeTree(), "Ours").IsOk());

    // The next window starts from the frame's tree, not from the file.
    CHandRangeDialog* pNext = OpenOnTree(8, "QQ");
    ASSERT_NE(pNext, nullptr);
    const CRangeTreeDriver next(*pNext);
    next.ClickItem(next.FindUserItem("Ours"));
    AnswerName("Last");
    Click(next.Button(IDC_HR_RENAME_ITEM));

    // The end of the program takes the tree of the window still open and writes the file.
    wxWeakRef<CHandRangeDialog> pOpen(pNext);
    DestroyFrame();
    const std::string strText = UserFileText();
    EXPECT_NE(strText.find(".Last {KK+}"), std::string::npos) << strText;
    EXPECT_EQ(strText.find("Premium"), std::string::npos) << strText;
    if (pOpen)
        pOpen->Destroy();
    HandlePendingEvents();

    // Saving with every change: the end writes nothing.
    App().m_nSaveRangesOnlyAtEnd = 0;
    std::remove(GetUserRangeFilePath().c_str());
    CreateFrame();
    DestroyFrame();
    EXPECT_FALSE(FileExists(GetUserRangeFilePath()));
    CreateFrame();
}

TEST_F(HandRangeTreesTest, AnOldTreeStateMovesToItsOwnFile)
{
    DestroyFrame();
    std::remove((GetDataFolder() + "/TreeState.ini").c_str());
    App().m_pIniProfile->WriteString("HandrangeDialog", "TreeState", "0110");
    CreateFrame();
    EXPECT_EQ(CTreeCtrlEx::ReadTreeStateFile(), "0110");
    EXPECT_EQ(App().m_pIniProfile->GetString("HandrangeDialog", "TreeState", "none"), "");
}

} // namespace

namespace {

// With the highlighter open in one-click mode, a press on the range already selected shows one sample.
TEST_F(HandRangeTreesTest, APressOnTheSelectedRangeShowsOneHighlighterSample)
{
    App().m_pIniProfile->WriteInt("RangeHighlighter", "UseOneClilckButton", 1);
    CHandRangeDialog* p = OpenOnTree(7, "QQ");
    ASSERT_NE(p, nullptr);
    const CRangeTreeDriver tree(*p);
    SaveAces(p);
    tree.ClickItem(tree.FindUserItem("Aces"));
    ASSERT_EQ(Classes(p->m_model.m_range.GetGroupRange(0)), Classes("AA"));

    Click(p->FindWindow(IDC_HR_TIMER));
    ASSERT_NE(CPopupsDriver(*p).Highlighter(), nullptr);
    EXPECT_FALSE(CMatrixDriver(*p).Cell(1, 1)->IsHidden()); // no sample yet
    tree.ClickItem(tree.FindUserItem("Aces"));
    EXPECT_TRUE(CMatrixDriver(*p).Cell(1, 1)->IsHidden()); // KK lies outside the range
    EXPECT_FALSE(CMatrixDriver(*p).Cell(0, 0)->IsHidden());
    Click(CPopupsDriver(*p).Highlighter()->FindWindow(CRangeHighlighterDialog::IDC_HL_STOP));
    EXPECT_TRUE(WaitFor([&] { return CPopupsDriver(*p).Highlighter() == nullptr; }));
    App().m_pIniProfile->WriteInt("RangeHighlighter", "UseOneClilckButton", 0);
}

} // namespace

// Shift or Ctrl held while a tree range is picked puts it in front of the current range; both held take
// it out. Nothing is lost, so nothing is asked.
TEST_F(HandRangeTreesTest, ShiftOrCtrlMergesThePickedRangeWithTheRange)
{
    CHandRangeDialog* p = OpenOnTree(7, "AA,KK");
    ASSERT_NE(p, nullptr);
    const CRangeTreeDriver tree(*p);
    SaveAces(p);
    struct Case
    {
        const char* pszWhat;
        const char* pszRange;
        int nModifiers;
        const char* pszExpected;
    };
    const Case aCases[] = {
        {"Shift", "KK", wxMOD_SHIFT, "AA,KK"},
        {"Ctrl", "QQ", wxMOD_CONTROL, "AA,QQ"},
        {"Shift and Ctrl", "AA,KK", wxMOD_SHIFT | wxMOD_CONTROL, "KK"},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszWhat);
        tree.ClickItem(tree.Tree().FindUserdefinedRoot());
        p->m_model.LoadRangeText(c.pszRange);
        p->m_model.m_bRangeChanged = true; // a change of the user's: a plain pick would ask first
        CMessageBoxRecorder boxes;
        wxUIActionSimulator simulator;
        if (c.nModifiers & wxMOD_SHIFT)
            simulator.KeyDown(WXK_SHIFT);
        if (c.nModifiers & wxMOD_CONTROL)
            simulator.KeyDown(WXK_CONTROL);
        HandlePendingEvents();
        tree.ClickItem(tree.FindUserItem("Aces"));
        if (c.nModifiers & wxMOD_CONTROL)
            simulator.KeyUp(WXK_CONTROL);
        if (c.nModifiers & wxMOD_SHIFT)
            simulator.KeyUp(WXK_SHIFT);
        HandlePendingEvents();
        EXPECT_TRUE(boxes.GetBoxes().empty());
        EXPECT_EQ(Classes(p->m_model.m_range.GetGroupRange(0)), Classes(c.pszExpected));
    }
}
