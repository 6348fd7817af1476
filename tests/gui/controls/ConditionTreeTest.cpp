/*
 * Checks the tree of condition lists: loading the authored and the user file, saving, storing
 * under a name, deleting, double clicks and check states. The fixture replaces the tree of
 * CTreeTest with a CTreeCtrlExEV and prepares the files it reads. Most tests write a small user
 * file, load it, change the tree and then load again, so that what is compared comes from the disk
 * and not from the tree's memory. Questions to the user are answered from queues filled before the
 * call that asks them.
 */
#include "common/IniProfile.h"
#include "controls/TreeCtrlExEV.h"
#include "controls/model/ConditionTreeFile.h"
#include "ev/model/ConditionsEVORList.h"
#include "platform/base/FileFaults.h"
#include "tests/gui/controls/TreeTestSupport.h"
#include "tests/support/UserInput.h"
#include "tests/support/UserMessageRecorder.h"
#include "tests/support/WindowTestSupport.h"

#include <cerrno>
#include <cstdlib>

namespace {

// Save texts of two condition lists. They must be written exactly as the program writes them,
// because the tests compare saved text and whole files with them.
const std::string kPairPlus = "0,100.00,8,1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1";
const std::string kFlushDraw = "0,100.00,12,0,-1,-1,-1,-1,1,0,-1,-1,-1,-1,-1,-1,-1,-1";

class CConditionTreeTest : public CTreeTest
{
  protected:
    void SetUp() override
    {
        CTreeTest::SetUp();
        std::string strAuthored;
        // Works on a copy of the authored file in the program folder. A failed assertion in SetUp
        // keeps the test body from running.
        ASSERT_TRUE(
            ReadFileBytes(std::string(BRANTEL_SOURCE_DATA) + "/PredefinedConditionsEV.ini", strAuthored));
        ASSERT_TRUE(WriteTextFile(JoinPath(m_strProgramFolder, "PredefinedConditionsEV.ini"), strAuthored));
        // The user file lies on disk and could remain from an earlier run that broke off, so it is
        // removed both here and in TearDown.
        RemoveFile(GetUserConditionFilePath());
        // The tree gets its lists through this function and sees them as CConditionTextSource
        // only. It is set for the whole process, not for this fixture, which is why TearDown takes
        // it back.
        SetConditionListFactory([](const std::string& strText) -> std::unique_ptr<CConditionTextSource> {
            return CConditionsEVORList::ParseSaveText(strText);
        });
        m_pTree->Destroy();
        m_pEV = new CTreeCtrlExEV(m_pPanel, IDC_CONDITION_TREE, wxPoint(0, 0), wxSize(400, 520));
        // The inherited pointer must follow, as it would otherwise still point to the destroyed
        // tree.
        m_pTree = m_pEV;
        m_pPanel->Bind(WM_TREE_ITEM_DBLCLK, [this](CMessageEvent&) { ++m_nDoubleClicks; });
    }
    void TearDown() override
    {
        CTreeTest::TearDown();
        SetConditionListFactory(nullptr);
        RemoveFile(GetUserConditionFilePath());
    }

    // A failed assertion leaves only this helper; the calling test goes on.
    void WriteUser(const std::vector<RangeTreeLine>& lines)
    {
        ASSERT_TRUE(WriteUserConditionFile(GetUserConditionFilePath(), lines));
    }
    // The item data goes first, because the walk starts at the first root item, which no longer
    // exists once the children are deleted. It also works on a tree that has not been loaded yet.
    void ReloadConditions()
    {
        m_pEV->DeleteAllItemData(m_pEV->GetFirstRootItem());
        m_pEV->DeleteChildren(m_pEV->GetRootItem());
        m_pEV->LoadConditions();
    }

    CTreeCtrlExEV* m_pEV = nullptr;
    int m_nDoubleClicks = 0;
};

// The first number is the depth: "Pair+" at 2 lies inside "Turn", while "Draws" at 1 stands beside
// it. A line without a save text is a folder.
std::vector<RangeTreeLine> UserFixture()
{
    return {{0, "Userdefined conditions", "", "", -1},
            {1, "Turn", "", "", -1},
            {2, "Pair+", kPairPlus, "", -1},
            {1, "Draws", kFlushDraw, "", -1}};
}

TEST_F(CConditionTreeTest, LoadsTheAuthoredListsAndTheUserFile)
{
    WriteUser(UserFixture());
    m_pEV->LoadConditions();
    EXPECT_EQ(ChildLabels(Find({"Made hands"})).front(), "One pair or better");
    const wxTreeItemId combined = Find({"Combined hands", "One pair with a flush draw"});
    ASSERT_TRUE(combined.IsOk());
    const CConditionTextSource* pList = m_pEV->GetConditionList(combined);
    ASSERT_TRUE(pList);
    // The item's label writes "flush draw" in two words, so finding "Flushdraw" shows that the
    // text comes from the parsed list.
    EXPECT_NE(pList->GetDisplayText(true, 1, {}).find("Flushdraw"), std::string::npos);
    EXPECT_FALSE(m_pEV->GetConditionList(Find({"Made hands"}))); // a folder holds no list
    EXPECT_EQ(KindOf(Find({"Userdefined conditions"})), RangeTreeItemData::kUserRoot);
    EXPECT_EQ(KindOf(Find({"Userdefined conditions", "Turn"})), RangeTreeItemData::kUserFolder);
    EXPECT_EQ(KindOf(Find({"Userdefined conditions", "Turn", "Pair+"})), RangeTreeItemData::kUserRange);
    EXPECT_TRUE(m_pEV->IsItemBold(Find({"Userdefined conditions", "Draws"})));
    // Saving writes the user part back byte for byte.
    std::string before, after;
    ASSERT_TRUE(ReadFileBytes(GetUserConditionFilePath(), before));
    EXPECT_TRUE(m_pEV->SaveUserdefinedConditions());
    ASSERT_TRUE(ReadFileBytes(GetUserConditionFilePath(), after));
    EXPECT_EQ(after, before);
}

TEST_F(CConditionTreeTest, UnreadableUserFileIsNeverOverwrittenAndReportedOnce)
{
    WriteUser(UserFixture());
    std::string strBefore;
    ASSERT_TRUE(ReadFileBytes(GetUserConditionFilePath(), strBefore));
    CUserMessageRecorder messages;
    {
        // Reading the user file fails with an I/O error for as long as this object lives, that is
        // until the end of the block. The checks after the block need to read the file again.
        CFileFault unreadable(FileCall::Read, "UserdefinedConditionsEV.ini", EIO);
        m_pEV->LoadConditions();
        // The empty user root the tree shows now, edited: each edit ends with a save.
        m_pEV->SelectItem(m_pEV->FindUserdefinedRoot());
        m_pEV->InsertFolder("New folder");
        // Returns false although the tree itself was changed, so a caller can tell that nothing
        // was stored.
        EXPECT_FALSE(m_pEV->SaveUserdefinedConditions());
    }
    std::string strAfter;
    ASSERT_TRUE(ReadFileBytes(GetUserConditionFilePath(), strAfter));
    EXPECT_EQ(strAfter, strBefore);
    // One message in all, for the failed load and the refused saves together.
    ASSERT_EQ(messages.GetMessages().size(), 1u);
    EXPECT_EQ(messages.GetMessages()[0], "The file " + GetUserConditionFilePath() +
                                             " exists but could not be read.\nIt is left as it is, and "
                                             "changes to what it holds are not saved.");
    // Read again as usual, the user's lists are all there.
    ReloadConditions();
    EXPECT_TRUE(Find({"Userdefined conditions", "Turn", "Pair+"}).IsOk());
}

TEST_F(CConditionTreeTest, StoringUnderAnExistingNameKeepsPlaceAndText)
{
    WriteUser(UserFixture());
    m_pEV->LoadConditions();
    CNameAnswers names;
    CMessageBoxRecorder boxes;
    m_pEV->SelectItem(Find({"Userdefined conditions", "Draws"}));
    // Both answers have to be waiting before SaveConditionListAs, which asks for the name and for
    // the confirmation within the call.
    names.Queue("Draws");
    boxes.QueueAnswer(IDYES);
    // "Draws" held the flush draw until now, so storing the other text makes the replacement
    // visible.
    m_pEV->SaveConditionListAs(kPairPlus, -1, -1);
    ASSERT_EQ(names.m_requests.size(), 1u);
    EXPECT_EQ(names.m_requests[0].strName, "Draws"); // the selected item's text proposed
    EXPECT_EQ(names.m_requests[0].strCaption, "Save current condition list");
    EXPECT_EQ(names.m_requests[0].strPrompt, "Please enter a name for the new condition list ...");
    ASSERT_EQ(boxes.GetBoxes().size(), 1u);
    // "Draws" is still the second entry: the list was neither moved nor added a second time.
    EXPECT_EQ(ChildLabels(m_pEV->FindUserdefinedRoot()), (std::vector<std::string>{"Turn", "Draws"}));
    // Looked up again by its path, so the test holds even if storing replaces the item.
    const wxTreeItemId stored = Find({"Userdefined conditions", "Draws"});
    EXPECT_EQ(m_pEV->GetItemText(stored), "Draws");
    ASSERT_TRUE(m_pEV->GetConditionList(stored));
    EXPECT_EQ(m_pEV->GetConditionList(stored)->GetSaveText(), kPairPlus);
    // The user file now holds the new list under the old name.
    ReloadConditions();
    EXPECT_EQ(ToUtf8(m_pEV->GetRangeData(Find({"Userdefined conditions", "Draws"}))->m_strRange), kPairPlus);
}

TEST_F(CConditionTreeTest, DeletionAsksTheQuestionsOfListAndFolder)
{
    struct Case
    {
        std::vector<std::string> path;
        std::string strQuestion;
    };
    const Case cases[] = {
        {{"Userdefined conditions", "Draws"},
         "Do you really want to delete the condition list \"Draws\" ?\n"},
        {{"Userdefined conditions", "Turn"},
         "This folder contains 1 user-defined hand ranges!\n\nDo you really want to delete the folder "
         "\"Turn\" "
         "with all of its hand ranges ?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strQuestion);
        // Written anew in every pass, because the deletion of the pass before was saved to the
        // file.
        WriteUser(UserFixture());
        ReloadConditions();
        CMessageBoxRecorder boxes;
        boxes.QueueAnswer(IDYES);
        m_pEV->SelectItem(Find(c.path));
        m_pEV->DeleteSelectedItem();
        EXPECT_EQ(ToUtf8(boxes.GetLastText()), c.strQuestion);
        EXPECT_FALSE(Find(c.path).IsOk());
        ReloadConditions();
        EXPECT_FALSE(Find(c.path).IsOk()); // saved
    }
}

TEST_F(CConditionTreeTest, DoubleClickOnAFolderIsReported)
{
    WriteUser(UserFixture());
    m_pEV->LoadConditions();
    ASSERT_TRUE(ShowAndWaitForPaint(m_pFrame));
    const wxTreeItemId folder = Find({"Made hands"});
    wxRect rc;
    // The last argument limits the rectangle to the label, so the point 5 pixels in and half way
    // down lies on the text and not on the expand button. The item must be visible to have a
    // rectangle, hence the wait for painting.
    ASSERT_TRUE(m_pEV->GetBoundingRect(folder, rc, true));
    DoubleClickAt(m_pEV->ClientToScreen(rc.GetPosition() + wxPoint(5, rc.height / 2)));
    EXPECT_TRUE(WaitFor([&] { return m_nDoubleClicks >= 1; }, kEventLimit));
}

TEST_F(CConditionTreeTest, ItemsBeyondTheCheckStateAreUnchecked)
{
    WriteUser(UserFixture());
    m_pEV->LoadConditions();
    m_pEV->m_bCheckBoxes = true;
    // Checks every item, folders and their children alike, so an item that loading passes over
    // would still be checked afterwards.
    for (wxTreeItemId item = m_pEV->GetFirstRootItem(); item.IsOk(); item = m_pEV->GetNextItemPreorder(item))
        m_pEV->SetCheck(item, true);
    CIniProfile store;
    // The stored state is a single character, while the tree has many items. The two items read
    // below lie beyond its end.
    store.WriteString("EVTest", "CheckState", "1");
    m_pEV->LoadTreeState(store, "EVTest", true);
    EXPECT_EQ(m_pEV->GetCheckState(Find({"Userdefined conditions", "Draws"})), 1);
    EXPECT_EQ(m_pEV->GetCheckState(Find({"Combined hands", "One pair with a flush draw"})), 1);
}

} // namespace

namespace {

TEST_F(CConditionTreeTest, Screenshot)
{
    // Runs only on request, when the variable names a folder for the picture; otherwise the test
    // counts as skipped.
    const char* pszFolder = std::getenv("BRANTEL_SCREENSHOT_DIR");
    if (!pszFolder)
        GTEST_SKIP() << "BRANTEL_SCREENSHOT_DIR not set";
    WriteUser(UserFixture());
    m_pEV->LoadConditions();
    // The top folders are opened before "Turn", which lies inside one of them.
    for (const char* pszFolderLabel : {"Made hands", "Draws", "Combined hands", "Userdefined conditions"})
        m_pEV->Expand(Find({pszFolderLabel}));
    m_pEV->Expand(Find({"Userdefined conditions", "Turn"}));
    ASSERT_TRUE(ShowAndWaitForPaint(m_pFrame));
    const wxString strPath = wxString::FromUTF8(pszFolder) + "/condition-tree.png";
    // Keeps the converted path alive in a variable of its own, since aArgs stores only a pointer
    // into it.
    const wxScopedCharBuffer path = strPath.utf8_str();
    const char* aArgs[] = {"import", "-window", "root", path.data(), nullptr};
    // Waits for the tool to end and expects exit code 0. wxEXEC_NODISABLE keeps the program's
    // windows enabled meanwhile, so the tree is not captured in its disabled look.
    EXPECT_EQ(wxExecute(aArgs, wxEXEC_SYNC | wxEXEC_NODISABLE), 0);
}

} // namespace
