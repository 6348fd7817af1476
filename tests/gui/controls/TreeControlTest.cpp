// Checks, moves, drag and drop, messages and tree state of the range tree.
#include "common/IniProfile.h"
#include "common/UserNotices.h"
#include "controls/RangeTreeImages.h"
#include "controls/model/TreeStateFile.h"
#include "platform/base/FileFaults.h"
#include "tests/gui/controls/TreeTestSupport.h"
#include "tests/support/UserMessageRecorder.h"

#include <wx/imaglist.h>

#include <filesystem>
#include <memory>

namespace {

// A folder with three leaf ranges under the user root, check counts raised as an owner does.
const char* const s_pszCheckFixture =
    "[Userdefined]\nUser-defined ranges\n.Folder\n..A {AA}\n..B {KK}\n..C {QQ}\n";

} // namespace

// Prepares a tree of five items with check boxes: the user root, one folder and its leaves A, B
// and C. The child counts are raised here by hand, as the owner of a tree has to do, because the
// full and partial states depend on them.
class CCheckTreeTest : public CTreeTest
{
  protected:
    void SetUp() override
    {
        CTreeTest::SetUp();
        // A static setting, so it is put back to 1 right after the load. With the predefined
        // ranges left out the tree holds just the five items, and the counts and flag strings in
        // the tests can be written out.
        CTreeCtrlEx::SetShowPredefined(0);
        WriteUserFile(s_pszCheckFixture);
        m_pTree->LoadRanges();
        CTreeCtrlEx::SetShowPredefined(1);
        m_pTree->AssignStateImageList(CreateRangeTreeCheckImageList());
        m_pTree->m_bCheckBoxes = true;
        // Visits every item once and adds 1 to each of its ancestors, so a count covers all
        // descendants and not only direct children: 3 for the folder, 4 for the root (the folder
        // and its three leaves).
        for (wxTreeItemId item = m_pTree->GetFirstRootItem(); item.IsOk();
             item = m_pTree->GetNextItemPreorder(item)) {
            m_pTree->SetCheck(item, false);
            for (wxTreeItemId up = m_pTree->GetParentOf(item); up.IsOk(); up = m_pTree->GetParentOf(up))
                m_pTree->AddChildCount(up, 1);
        }
        // These ids belong to the tree as loaded here. After a reload they no longer fit, and a
        // test has to look the items up again.
        m_root = m_pTree->FindUserdefinedRoot();
        m_folder = Find({"User-defined ranges", "Folder"});
        m_leafA = Find({"User-defined ranges", "Folder", "A"});
        m_leafB = Find({"User-defined ranges", "Folder", "B"});
        // Opens the folder, so that the leaves have a place on the screen and the tests start from
        // a known expanded state.
        m_pTree->ExpandAll();
    }

    // Dereferences the record without a check, so the item must be one of the tree that has a
    // record.
    const RangeTreeItemData& Data(const wxTreeItemId& item) { return *m_pTree->GetRangeData(item); }

    wxTreeItemId m_root, m_folder, m_leafA, m_leafB;
};

TEST_F(CCheckTreeTest, CheckingAFolderChecksItsLeavesAndUncheckingOneMakesItPartial)
{
    // Checking goes down to the leaves and up to the root. The folder counts its 3 leaves; the
    // root counts those and the folder, 4 in all, and so becomes checked too.
    m_pTree->SetCheckAndPropagate(m_folder, true);
    EXPECT_TRUE(Data(m_folder).m_bChecked);
    EXPECT_EQ(Data(m_folder).m_nCheckedCount, 3);
    for (const char* psz : {"A", "B", "C"})
        EXPECT_TRUE(Data(Find({"User-defined ranges", "Folder", psz})).m_bChecked) << psz;
    // State images as the tests expect them: 1 unchecked, 2 checked, 3 partly checked.
    EXPECT_EQ(m_pTree->GetItemState(m_folder), 2);
    EXPECT_EQ(Data(m_root).m_nCheckedCount, 4);
    EXPECT_EQ(m_pTree->GetItemState(m_root), 2);
    // Counts the checked items of the whole tree: root, folder and three leaves.
    EXPECT_EQ(m_pTree->GetCheckedCount(), 5);
    // One report for the whole action, although five items changed.
    EXPECT_EQ(m_nCheckChanges, 1);

    // The folder falls from 3 to 2 and is no longer checked itself, so the root loses two at once:
    // 4 - 2 = 2.
    m_pTree->SetCheckAndPropagate(m_leafA, false);
    EXPECT_EQ(m_pTree->GetItemState(m_leafA), 1);
    EXPECT_EQ(m_pTree->GetItemState(m_folder), 3);
    EXPECT_EQ(Data(m_folder).m_nCheckedCount, 2);
    EXPECT_FALSE(Data(m_folder).m_bChecked);
    // The root loses the range and the folder.
    EXPECT_EQ(Data(m_root).m_nCheckedCount, 2);
    EXPECT_EQ(m_pTree->GetItemState(m_root), 3);
    EXPECT_TRUE(m_pTree->IsCheckedOrPartial(m_folder));
    EXPECT_FALSE(m_pTree->IsFullyChecked(m_folder));
    // Only B and C are left; a partly checked folder or root does not count as checked.
    EXPECT_EQ(m_pTree->GetCheckedCount(), 2);

    // An unchanged check still reports; checking the last leaf completes the folder again.
    m_pTree->SetCheckAndPropagate(m_leafB, true);
    // The third call made the third report, although B was checked before.
    EXPECT_EQ(m_nCheckChanges, 3);
    m_pTree->SetCheckAndPropagate(m_leafA, true);
    EXPECT_EQ(m_pTree->GetItemState(m_folder), 2);
    // The root gets back both the leaf and the folder, which counts again now that it is complete:
    // 2 + 2 = 4.
    EXPECT_EQ(Data(m_root).m_nCheckedCount, 4);
}

TEST_F(CCheckTreeTest, ClickOnTheStateIconAndSpaceToggleOnlyWithCheckBoxes)
{
    // The rows have to be laid out before GetBoundingRect and HitTest can give usable positions,
    // so the frame is shown and events are handled several times.
    m_pFrame->Show();
    for (int i = 0; i < 20; ++i)
        wxYield();
    wxRect rect;
    // With true the rectangle covers the label alone, so its left edge is the start for finding
    // the icon. The call fails for an item that is not visible.
    ASSERT_TRUE(m_pTree->GetBoundingRect(m_leafB, rect, true));
    // The state icon sits left of the item picture, which sits left of the label.
    wxPoint stateIcon(rect.x - 16 - 2 - 8, rect.y + rect.height / 2);
    int nFlags = 0;
    // Tries the computed point first, 26 pixels left of the label. If that misses, it goes left
    // pixel by pixel from just beside the label until HitTest names both this item and its state
    // icon, so the test does not depend on the exact spacing.
    for (int dx = 0; dx < 30 && !(m_pTree->HitTest(stateIcon, nFlags) == m_leafB &&
                                  (nFlags & wxTREE_HITTEST_ONITEMSTATEICON));
         ++dx)
        stateIcon.x = rect.x - 1 - dx;
    ASSERT_TRUE(nFlags & wxTREE_HITTEST_ONITEMSTATEICON);

    // Drops the reports made while the tree was prepared, since the next check expects none at
    // all.
    m_selections.clear();
    wxMouseEvent press(wxEVT_LEFT_DOWN);
    press.SetPosition(stateIcon);
    press.SetEventObject(m_pTree);
    // The event goes straight to the tree's handler and not through the X server, so the position
    // of the real mouse does not matter.
    m_pTree->GetEventHandler()->ProcessEvent(press);
    EXPECT_TRUE(Data(m_leafB).m_bChecked);
    EXPECT_TRUE(m_selections.empty()); // a check click is no selection press

    // Without check boxes the same click selects and reports 777.
    m_pTree->m_bCheckBoxes = false;
    // The same event at the same point; only the flag m_bCheckBoxes differs. The leaf must stay
    // checked this time.
    m_pTree->GetEventHandler()->ProcessEvent(press);
    EXPECT_TRUE(Data(m_leafB).m_bChecked);
    ASSERT_FALSE(m_selections.empty());
    EXPECT_EQ(m_selections.front(), 777u);

    // Space never reaches the standard handling; it toggles only with check boxes.
    int nTreeKeys = 0;
    // The standard handling of a key would send this event, so a count of 0 shows that the tree
    // kept Space for itself.
    m_pTree->Bind(wxEVT_TREE_KEY_DOWN, [&](wxTreeEvent&) { ++nTreeKeys; });
    m_pTree->SelectItem(m_leafB);
    wxKeyEvent space(wxEVT_CHAR);
    space.m_keyCode = ' ';
    space.SetEventObject(m_pTree);
    // Check boxes are still off here, so B keeps the check it got from the click.
    m_pTree->GetEventHandler()->ProcessEvent(space);
    EXPECT_TRUE(Data(m_leafB).m_bChecked);
    m_pTree->m_bCheckBoxes = true;
    // With check boxes on, the same key event now clears the check of the selected item.
    m_pTree->GetEventHandler()->ProcessEvent(space);
    EXPECT_FALSE(Data(m_leafB).m_bChecked);
    EXPECT_EQ(nTreeKeys, 0);
}

TEST_F(CCheckTreeTest, UnreadableTreeStateFileIsLeftAloneAndReportedOnce)
{
    const std::string strPath = JoinPath(GetDataFolder(), "TreeState.ini");
    // A valid state file with different flags from those the tree would save, so an overwrite
    // would show in the bytes compared at the end.
    ASSERT_TRUE(WriteFileAtomic(strPath, "[TreeState]\r\n01"));
    CUserMessageRecorder messages;
    {
        CIniProfile store;
        // Makes reads of this file fail with EIO for as long as the object lives. The inner block
        // ends it, so that the test itself can read the file afterwards.
        CFileFault unreadable(FileCall::Read, "TreeState.ini", EIO);
        m_pTree->SaveTreeState(store, "HandrangeDialog", false);
        // The second save meets the same failure and must not bring a second message.
        m_pTree->SaveTreeState(store, "HandrangeDialog", false);
    }
    std::string strFile;
    ASSERT_TRUE(ReadFileBytes(strPath, strFile));
    EXPECT_EQ(strFile, "[TreeState]\r\n01");
    ASSERT_EQ(messages.GetMessages().size(), 1u);
    EXPECT_NE(messages.GetMessages()[0].find("TreeState.ini exists but could not be read."),
              std::string::npos);
}

// TreeState.ini that cannot be read is told when it is loaded, not only when it would be saved; one whose
// content is damaged is kept aside and told, and the next save writes a whole file. The same damaged bytes
// found again at a later start are not told again.
TEST_F(CCheckTreeTest, DamagedOrUnreadableTreeStateFileIsToldAndKept)
{
    const std::string strPath = JoinPath(GetDataFolder(), "TreeState.ini");
    struct Case
    {
        const char* pszName;
        std::string strBytes;
        bool bUnreadable;     // reading fails (EIO)
        const char* pszTold;  // part of the one message, nullptr for none
        const char* pszState; // what the load reads
    };
    // The flags may only be 0 and 1, and a line break after them is accepted. The random bytes
    // hold a null character, so their length of 8 is given explicitly; the literal is split
    // because the letter e would otherwise be read as part of the hex escape before it.
    const Case aCases[] = {
        {"whole", "[TreeState]\r\n0110", false, nullptr, "0110"},
        {"whole with a line break", "[TreeState]\r\n01\r\n", false, nullptr, "01"},
        {"random bytes",
         std::string("\x01\xff\x80[Tr\x00"
                     "e",
                     8),
         false, "could not be read completely", ""},
        {"letters in the flags", "[TreeState]\r\n01x1", false, "could not be read completely", ""},
        {"no section", "0110\r\n", false, "could not be read completely", ""},
        {"cannot be read", "[TreeState]\r\n01", true, "exists but could not be read", ""},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        // Failures are told once and then remembered. Without this call a later case could stay
        // silent because an earlier one had already reported the file.
        ForgetReportedFileFailures();
        ASSERT_TRUE(WriteFileAtomic(strPath, c.strBytes));
        // A new recorder for each case, so the message count starts at 0.
        CUserMessageRecorder messages;
        std::string strState;
        {
            // The pointer makes the fault optional, and the block ends it before the folder is
            // searched and the files are read back.
            std::unique_ptr<CFileFault> pFault;
            if (c.bUnreadable)
                pFault = std::make_unique<CFileFault>(FileCall::Read, "TreeState.ini", EIO);
            strState = CTreeCtrlEx::ReadTreeStateFile();
        }
        EXPECT_EQ(strState, c.pszState);
        // Collects the copies set aside, known by the start of their name. The rest of the name is
        // left open here.
        std::vector<std::string> aKept;
        for (const auto& entry : std::filesystem::directory_iterator(GetDataFolder()))
            if (entry.path().filename().string().starts_with("TreeState.ini.unreadable-"))
                aKept.push_back(entry.path().string());
        // A whole file brings neither a message nor a copy, and the steps for damaged files do not
        // apply.
        if (!c.pszTold) {
            EXPECT_TRUE(messages.GetMessages().empty());
            EXPECT_TRUE(aKept.empty());
            continue;
        }
        ASSERT_EQ(messages.GetMessages().size(), 1u);
        EXPECT_NE(messages.GetMessages()[0].find(c.pszTold), std::string::npos) << messages.GetMessages()[0];
        // A failed read says nothing about the content, so the file is not treated as damaged and
        // no copy is set aside.
        if (c.bUnreadable) {
            EXPECT_TRUE(aKept.empty());
            continue;
        }
        ASSERT_EQ(aKept.size(), 1u);
        std::string strKept;
        ASSERT_TRUE(ReadFileBytes(aKept[0], strKept));
        // The copy must hold the damaged bytes unchanged, including the null character of the
        // random case.
        EXPECT_EQ(strKept, c.strBytes);
        // A later start that finds the same bytes (nothing was saved) does not tell again.
        ForgetReportedFileFailures();
        // The memory of reported failures was just emptied, so it cannot be what holds the message
        // back. The count stays at 1 because the same bytes have been set aside before.
        EXPECT_EQ(CTreeCtrlEx::ReadTreeStateFile(), "");
        EXPECT_EQ(messages.GetMessages().size(), 1u);
        // The save writes a whole file; the kept copy stays.
        CIniProfile store;
        // The flags in the settings store do not matter here; the point is that saving over a
        // damaged file leaves a whole one.
        m_pTree->SaveTreeState(store, "HandrangeDialog", false);
        std::string strFile;
        ASSERT_TRUE(ReadFileBytes(strPath, strFile));
        EXPECT_TRUE(IsWholeTreeStateFile(strFile)) << strFile;
        EXPECT_TRUE(std::filesystem::exists(aKept[0]));
        // Removed so that the next case again finds exactly one copy, its own.
        std::filesystem::remove(aKept[0]);
    }
}

TEST_F(CCheckTreeTest, TreeStateKeepsExpandedAndCheckedItems)
{
    // Leaves the root expanded and the folder collapsed, so the two flags differ and a mix-up of
    // their order would show.
    m_pTree->Collapse(m_folder);
    m_pTree->SetCheckAndPropagate(m_leafB, true);
    CIniProfile settings;
    m_pTree->SaveTreeState(settings, "HandrangeDialog", true);
    // The expanded items of this section live in TreeState.ini, the rest in the settings store.
    EXPECT_EQ(CTreeCtrlEx::ReadTreeStateFile(), "10");
    // The fallback value comes back, which shows that the key was not written for this section.
    EXPECT_EQ(settings.GetString("HandrangeDialog", "TreeState", "none"), "none");
    // One flag for each item from top to bottom: root, folder, A, B, C. Only B is checked; the
    // partly checked root and folder are saved as 0.
    EXPECT_EQ(settings.GetString("HandrangeDialog", "CheckState", ""), "00010");
    EXPECT_EQ(settings.GetInt("HandrangeDialog", "FirstVisible", -1), 0);
    std::string strFile;
    ASSERT_TRUE(ReadFileBytes(JoinPath(GetDataFolder(), "TreeState.ini"), strFile));
    EXPECT_EQ(strFile, "[TreeState]\r\n10");

    // A section other than HandrangeDialog keeps its expanded flags in the settings store. With
    // false as the last argument no check state is written.
    m_pTree->SaveTreeState(settings, "RangeExport", false);
    EXPECT_EQ(settings.GetString("RangeExport", "TreeState", ""), "10");
    EXPECT_EQ(settings.GetString("RangeExport", "CheckState", "none"), "none");

    // A fresh load and the state put back.
    CTreeCtrlEx::SetShowPredefined(0);
    // The saved flags go by position, so the tree must be loaded with the same items as before,
    // again without the predefined ranges.
    Reload();
    CTreeCtrlEx::SetShowPredefined(1);
    // The reload made new items without child counts, so the preparation of SetUp is repeated; the
    // partial state expected below depends on it.
    for (wxTreeItemId item = m_pTree->GetFirstRootItem(); item.IsOk();
         item = m_pTree->GetNextItemPreorder(item)) {
        m_pTree->SetCheck(item, false);
        for (wxTreeItemId up = m_pTree->GetParentOf(item); up.IsOk(); up = m_pTree->GetParentOf(up))
            m_pTree->AddChildCount(up, 1);
    }
    // Everything is opened first, so that a collapsed folder afterwards can only come from the
    // saved flags.
    m_pTree->ExpandAll();
    m_pTree->LoadTreeState(settings, "HandrangeDialog", true);
    EXPECT_TRUE(m_pTree->IsExpanded(m_pTree->FindUserdefinedRoot()));
    EXPECT_FALSE(m_pTree->IsExpanded(Find({"User-defined ranges", "Folder"})));
    EXPECT_TRUE(Data(Find({"User-defined ranges", "Folder", "B"})).m_bChecked);
    // The folder was saved as unchecked; its partial state is worked out again from the one
    // checked leaf.
    EXPECT_EQ(m_pTree->GetItemState(Find({"User-defined ranges", "Folder"})), 3);
    EXPECT_EQ(m_pTree->GetSelection(), m_pTree->GetFirstRootItem());
}

TEST_F(CTreeTest, FirstVisibleIndexFollowsScrolling)
{
    std::string strText = "[Userdefined]\nUser-defined ranges\n";
    // 120 rows are meant to be more than the window can show, so that the tree has room to scroll
    // to row 40.
    for (int i = 0; i < 120; ++i)
        strText += ".R" + std::to_string(i) + " {AA}\n";
    WriteUserFile(strText);
    CTreeCtrlEx::SetShowPredefined(0);
    m_pTree->LoadRanges();
    CTreeCtrlEx::SetShowPredefined(1);
    m_pFrame->Show();
    for (int i = 0; i < 20; ++i)
        wxYield();
    // Rows are counted from 0, starting with the first item of the tree.
    EXPECT_EQ(GetFirstVisibleIndex(m_pTree), 0);
    SetFirstVisibleIndex(m_pTree, 40);
    EXPECT_EQ(GetFirstVisibleIndex(m_pTree), 40);
    SetFirstVisibleIndex(m_pTree, 5000); // beyond the tree: nothing moves
    EXPECT_EQ(GetFirstVisibleIndex(m_pTree), 40);
}

TEST_F(CTreeTest, DragAndDropFollowsTheRules)
{
    const std::string strFile =
        "[Userdefined]\nUser-defined ranges\n.F1\n..Sub\n...Deep {JJ}\n..A {AA}\n.F2\n"
        ".K {KK}\n.Q {QQ}\n";
    struct Case
    {
        const char* pszName;
        // Labels leading down from the user root. An empty path means the user root itself, and a
        // leading "!" marks a top-level item outside it.
        std::vector<std::string> dragged;
        std::vector<std::string> target;
        bool bMoved;
        std::string strFileAfter; // the saved lines after the header and root, when moved
    };
    // An item dropped on a folder or on the user root becomes its last child; dropped on a range
    // it goes right behind that range in the same folder. Q on F1/Sub lands after Deep, and F2 on
    // K stands between K and Q. The number of dots is the depth, so a moved folder takes its
    // children along at their new depth.
    const Case cases[] = {
        {"folder into folder",
         {"F1"},
         {"F2"},
         true,
         ".F2\n..F1\n...Sub\n....Deep {JJ}\n...A {AA}\n.K {KK}\n.Q {QQ}\n"},
        {"folder into its own subfolder", {"F1"}, {"F1", "Sub"}, false, ""},
        {"folder onto a range in itself", {"F1"}, {"F1", "A"}, false, ""},
        {"folder onto a range",
         {"F2"},
         {"K"},
         true,
         ".F1\n..Sub\n...Deep {JJ}\n..A {AA}\n.K {KK}\n.F2\n.Q {QQ}\n"},
        {"range into folder",
         {"Q"},
         {"F1", "Sub"},
         true,
         ".F1\n..Sub\n...Deep {JJ}\n...Q {QQ}\n..A {AA}\n.F2\n.K {KK}\n"},
        {"range onto the user root",
         {"F1", "A"},
         {},
         true,
         ".F1\n..Sub\n...Deep {JJ}\n.F2\n.K {KK}\n.Q {QQ}\n.A {AA}\n"},
        {"range onto range",
         {"Q"},
         {"F1", "A"},
         true,
         ".F1\n..Sub\n...Deep {JJ}\n..A {AA}\n..Q {QQ}\n.F2\n.K {KK}\n"},
        {"range onto a predefined item", {"K"}, {"!Full ring"}, false, ""},
        {"range onto itself", {"K"}, {"K"}, false, ""},
        {"predefined item", {"!Full ring"}, {"F2"}, false, ""},
        {"the user root", {}, {"F2"}, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        // A successful drop is saved to the user file, so each case writes the fixture again and
        // reloads the tree.
        WriteUserFile(strFile);
        Reload();
        // Turns a path of the table into a tree item; the user root is put in front unless the
        // path starts with "!".
        auto find = [&](const std::vector<std::string>& path) {
            if (!path.empty() && path[0][0] == '!')
                return Find({path[0].substr(1)});
            std::vector<std::string> full{"User-defined ranges"};
            full.insert(full.end(), path.begin(), path.end());
            return Find(full);
        };
        const wxTreeItemId dragged = find(c.dragged);
        const wxTreeItemId target = find(c.target);
        ASSERT_TRUE(dragged.IsOk());
        ASSERT_TRUE(target.IsOk());
        const std::string strBefore = ReadUserFileText();
        // The address is kept and compared after the move, to show that the same record goes along
        // and not a copy of it.
        RangeTreeItemData* pData = m_pTree->GetRangeData(dragged);
        const bool bBold = m_pTree->IsItemBold(dragged);
        // A move can be refused at two points: here, when the item may not be dragged at all, or
        // later at the drop, when the target does not fit. The table only says whether the item
        // moved, so both are accepted for a refused case.
        const bool bDrag = m_pTree->BeginDragItem(dragged);
        if (!bDrag) {
            EXPECT_FALSE(c.bMoved);
            EXPECT_EQ(m_pTree->GetSelection(), dragged); // only selected
            continue;
        }
        EXPECT_EQ(m_pTree->DropDraggedItem(target), c.bMoved);
        // The drag is over after the drop, whether or not the item moved.
        EXPECT_FALSE(m_pTree->m_hDragItem.IsOk());
        if (!c.bMoved) {
            // A refused drop must leave the saved file as it was, byte for byte.
            EXPECT_EQ(ReadUserFileText(), strBefore);
            continue;
        }
        EXPECT_EQ(ReadUserFileText(), "[Userdefined]\nUser-defined ranges\n" + c.strFileAfter);
        // The moved item is selected and keeps its record and bold state.
        const wxTreeItemId moved = m_pTree->GetSelection();
        EXPECT_EQ(m_pTree->GetRangeData(moved), pData);
        EXPECT_EQ(m_pTree->IsItemBold(moved), bBold);
    }
}

TEST_F(CTreeTest, MovingUpAndDown)
{
    const std::string strFile =
        "[Userdefined]\nUser-defined ranges\n.F {KK}\n.Folder\n..First {AA}\n..Last {QQ}\n";
    struct Case
    {
        const char* pszName;
        std::vector<std::string> item;
        bool bUp;
        std::string strFileAfter;
    };
    // Inside a folder an item trades places with its neighbour. At the edge it leaves the folder:
    // First goes in front of Folder, Last behind it. Direct children of the user root stop at the
    // edge, and the file then keeps its lines.
    const Case cases[] = {
        {"first child up leaves its folder before it",
         {"Folder", "First"},
         true,
         ".F {KK}\n.First {AA}\n.Folder\n..Last {QQ}\n"},
        {"last child down leaves its folder behind it",
         {"Folder", "Last"},
         false,
         ".F {KK}\n.Folder\n..First {AA}\n.Last {QQ}\n"},
        {"swap with the previous sibling", {"Folder"}, true, ".Folder\n..First {AA}\n..Last {QQ}\n.F {KK}\n"},
        {"swap with the next sibling",
         {"Folder", "First"},
         false,
         ".F {KK}\n.Folder\n..Last {QQ}\n..First {AA}\n"},
        {"the last child of a root-level folder stays",
         {"Folder"},
         false,
         ".F {KK}\n.Folder\n..First {AA}\n..Last {QQ}\n"},
        {"never out of the user root", {"F"}, true, ".F {KK}\n.Folder\n..First {AA}\n..Last {QQ}\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        WriteUserFile(strFile);
        Reload();
        std::vector<std::string> path{"User-defined ranges"};
        path.insert(path.end(), c.item.begin(), c.item.end());
        const wxTreeItemId item = Find(path);
        ASSERT_TRUE(item.IsOk());
        m_pTree->SelectItem(item);
        // Selecting the item is itself reported, so the record is emptied before the move under
        // test.
        m_selections.clear();
        if (c.bUp)
            m_pTree->MoveSelectedItemUp();
        else
            m_pTree->MoveSelectedItemDown();
        EXPECT_EQ(ReadUserFileText(), "[Userdefined]\nUser-defined ranges\n" + c.strFileAfter);
        // The selection follows the item to its new place, so a user can move it several steps in
        // a row.
        EXPECT_EQ(ToUtf8(m_pTree->GetItemLabel(m_pTree->GetSelection())), c.item.back());
        // No selection reports while the item moves.
        EXPECT_TRUE(m_selections.empty());
        // The static counter must be back at 0 after each case, also when the item could not move.
        EXPECT_EQ(CTreeCtrlEx::s_nMoving, 0);
    }
}

TEST_F(CTreeTest, MovedItemComesBackCollapsedWithoutStateImage)
{
    WriteUserFile(UserFixtureText());
    m_pTree->LoadRanges();
    m_pTree->AssignStateImageList(CreateRangeTreeCheckImageList());
    const wxTreeItemId grouped = Find({"User-defined ranges", "Grouped"});
    m_pTree->Expand(grouped);
    // Sets a state image on purpose, so that its absence after the move is a real result and not
    // just the starting state.
    m_pTree->SetItemState(grouped, 2);
    // An invalid item as the last argument puts the moved one in front of all other children, as
    // the last check of this test shows.
    const wxTreeItemId moved = m_pTree->MoveItem(grouped, m_pTree->FindUserdefinedRoot(), wxTreeItemId());
    // The returned item is the one to use from here on. It is checked for what it loses (expansion
    // and state image) and for what it keeps (bold label and children).
    EXPECT_FALSE(m_pTree->IsExpanded(moved));
    EXPECT_EQ(m_pTree->GetItemState(moved), wxTREE_ITEMSTATE_NONE);
    EXPECT_TRUE(m_pTree->IsItemBold(moved));
    EXPECT_EQ(ChildLabels(moved), (std::vector<std::string>{"Top"}));
    EXPECT_EQ(ChildLabels(m_pTree->FindUserdefinedRoot()).front(), "Grouped");
}

TEST_F(CTreeTest, SelectionAndRightClickMessagesGoToTheOwner)
{
    m_pTree->LoadRanges();
    m_selections.clear();
    m_pTree->SelectItem(m_pTree->FindUserdefinedRoot());
    // One change of the selection gives one report. It carries 0, unlike the 777 of a mouse press
    // in the check box test.
    ASSERT_EQ(m_selections.size(), 1u);
    EXPECT_EQ(m_selections[0], 0u);

    // Right click on a label selects the item first.
    m_pFrame->Show();
    // Lets the tree lay out its rows, which the rectangle of the label depends on.
    for (int i = 0; i < 20; ++i)
        wxYield();
    wxRect rect;
    const wxTreeItemId first = m_pTree->GetFirstRootItem();
    ASSERT_TRUE(m_pTree->GetBoundingRect(first, rect, true));
    wxMouseEvent press(wxEVT_RIGHT_DOWN);
    // A point 3 pixels inside the label and halfway down the row, so the press hits the text
    // itself.
    press.SetPosition(wxPoint(rect.x + 3, rect.y + rect.height / 2));
    press.SetEventObject(m_pTree);
    m_pTree->GetEventHandler()->ProcessEvent(press);
    EXPECT_EQ(m_nRightClicks, 1);
    // The user root was selected before, so the right click must have moved the selection.
    EXPECT_EQ(m_pTree->GetSelection(), first);

    // A tree with another id reports no selection changes.
    auto* pOther = new CTreeCtrlEx(m_pPanel, 1471);
    pOther->LoadRanges();
    // Emptied after the load, so that only the selection made by the next line is judged.
    m_selections.clear();
    pOther->SelectItem(pOther->FindUserdefinedRoot());
    EXPECT_TRUE(m_selections.empty());
    pOther->Destroy();
}
