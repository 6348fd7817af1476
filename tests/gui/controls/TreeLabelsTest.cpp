// Item labels, styles and the toolkit's drag events of the range tree.
#include "tests/gui/controls/TreeTestSupport.h"

#include "common/ui/Colors.h"

// Checks what the range tree shows, stores and lets the user drag, working on a live control. The
// user file has to be on disk before LoadRanges reads it, and answers to prompts and boxes are
// queued before the call that asks. Items are then found by their path of labels without suffixes,
// so the same lookup works whether or not the range info is displayed. Results are read back from
// the control and, for grouped ranges, also from the saved file.
TEST_F(CTreeTest, ShowItemInfoTakesSuffixesOffAndPutsThemBack)
{
    WriteUserFile(UserFixtureText());
    m_pTree->LoadRanges();
    const wxTreeItemId aces = Find({"User-defined ranges", "Cash", "AA"});
    const wxTreeItemId top = Find({"User-defined ranges", "Grouped", "Top"});
    m_pTree->ShowItemInfo(false);
    EXPECT_EQ(m_pTree->GetItemText(aces), "AA");
    EXPECT_EQ(m_pTree->GetItemText(top), "Top");
    // Labels computed while the info is off stay without it.
    m_pTree->SelectItem(m_pTree->FindUserdefinedRoot());
    // Answers the name prompt while it is in scope; an empty queue would count as cancel, and
    // SaveRangeAs would get no name.
    CNameAnswers names;
    names.Queue("Kings");
    m_pTree->SaveRangeAs("KK", -1, -1);
    EXPECT_EQ(m_pTree->GetItemText(Find({"User-defined ranges", "Kings"})), "Kings");
    m_pTree->ShowItemInfo(true);
    EXPECT_EQ(m_pTree->GetItemText(aces), "AA (6=0.5%)");
    // A grouped item has two shares: AA,KK is 12 of 1326 combinations, 0.9%, and 12 of the 18 in
    // its parent's AA,KK,QQ, 66.7%.
    EXPECT_EQ(m_pTree->GetItemText(top), "Top (12=0.9%, 12=66.7%)");
    EXPECT_EQ(m_pTree->GetItemText(Find({"User-defined ranges", "Kings"})), "Kings (6=0.5%)");
}

// The name itself ends in text equal to the computed suffix, so the shown label holds that text
// three times, and GetItemLabel cuts at the first one.
TEST_F(CTreeTest, LabelHoldingItsSuffixTwiceIsCutAtTheFirst)
{
    WriteUserFile("[Userdefined]\nUser-defined ranges\n.X (6=0.5%) (6=0.5%) {AA}\n");
    m_pTree->LoadRanges();
    // Taken by position, because Find compares the very label this test is about.
    const wxTreeItemId item = m_pTree->GetLastChild(m_pTree->FindUserdefinedRoot());
    EXPECT_EQ(m_pTree->GetItemText(item), "X (6=0.5%) (6=0.5%) (6=0.5%)");
    EXPECT_EQ(m_pTree->GetItemLabel(item), "X");
}

TEST_F(CTreeTest, GroupedRangeOutOfOrderIsStoredInParentOrder)
{
    // After the hands, a group's first number is its own and the second its parent's. A (2, parent
    // 1) comes here before Both (1, parent 0), so the parent is not yet known when A is read.
    const std::string strOutOfOrder = "AA,KK" + kDeg + "0" + kDeg + "0" + kDeg + "000000000" + kDeg + "All" +
                                      kDeg + "0" + kDeg + "AA" + kDeg + "2" + kDeg + "1" + kDeg +
                                      "000255000" + kDeg + "A" + kDeg + "2" + kDeg + "AA,KK" + kDeg + "1" +
                                      kDeg + "0" + kDeg + "255000000" + kDeg + "Both" + kDeg + "1" + kDeg;
    WriteUserFile("[Userdefined]\nUser-defined ranges\n.G {" + strOutOfOrder + "}\n");
    m_pTree->LoadRanges();
    const wxTreeItemId item = Find({"User-defined ranges", "G"});
    // The outermost group, All, is the range item itself and adds no child of its own.
    EXPECT_EQ(ChildLabels(item), (std::vector<std::string>{"Both"}));
    EXPECT_EQ(ChildLabels(Find({"User-defined ranges", "G", "Both"})), (std::vector<std::string>{"A"}));
    // Loading also rewrites the colours: components are padded with spaces instead of zeros, so
    // 000255000 becomes "  0255  0".
    const std::string strOrdered = "AA,KK" + kDeg + "0" + kDeg + "0" + kDeg + "  0  0  0" + kDeg + "All" +
                                   kDeg + "0" + kDeg + "AA,KK" + kDeg + "1" + kDeg + "0" + kDeg +
                                   "255  0  0" + kDeg + "Both" + kDeg + "1" + kDeg + "AA" + kDeg + "2" +
                                   kDeg + "1" + kDeg + "  0255  0" + kDeg + "A" + kDeg + "2" + kDeg;
    EXPECT_EQ(ToUtf8(m_pTree->GetRangeData(item)->m_strRange), strOrdered);
    ASSERT_TRUE(m_pTree->SaveUserdefinedRanges());
    EXPECT_EQ(ReadUserFileText(), "[Userdefined]\nUser-defined ranges\n.G {" + strOrdered + "}\n");
}

TEST_F(CTreeTest, ItemColoursAndGreyMode)
{
    m_pTree->LoadRanges();
    const wxTreeItemId item = Find({"Full ring", "Open raise", "UTG"});
    // Loading gave every item but the first a black style.
    CTreeCtrlEx::Color_Font style;
    ASSERT_TRUE(m_pTree->GetItemStyle(item, style));
    EXPECT_EQ(style.m_crColor, 0u);
    // The first item has no style of its own, so the call returns false.
    EXPECT_FALSE(m_pTree->GetItemStyle(m_pTree->GetFirstRootItem(), style));

    m_pTree->SetItemColor(item, RGB(200, 10, 20));
    EXPECT_EQ(FromWxColour(m_pTree->GetItemTextColour(item)), RGB(200, 10, 20));
    m_pTree->SetGrayed(true);
    // Grey mode hides the item's own colour without overwriting it, which is why the colour is
    // back once the mode ends.
    EXPECT_EQ(FromWxColour(m_pTree->GetItemTextColour(item)), 0xC0C0C0u);
    m_pTree->SetGrayed(false);
    EXPECT_EQ(FromWxColour(m_pTree->GetItemTextColour(item)), RGB(200, 10, 20));
    // A colour keeps the item's font description.
    style.m_logFont.SetFaceName("DejaVu Serif");
    style.m_logFont.lfHeight = -15;
    style.m_crColor = 0;
    m_pTree->SetItemStyle(item, style);
    m_pTree->SetItemColor(item, RGB(1, 2, 3));
    ASSERT_TRUE(m_pTree->GetItemStyle(item, style));
    EXPECT_EQ(style.m_logFont.GetFaceName(), "DejaVu Serif");
    EXPECT_EQ(style.m_crColor, RGB(1, 2, 3));
}

TEST_F(CTreeTest, ToolkitDragEventsMoveUserItemsOnly)
{
    WriteUserFile(UserFixtureText());
    m_pTree->LoadRanges();
    const wxTreeItemId steal = Find({"User-defined ranges", "Cash", "Steal"});
    const wxTreeItemId empty = Find({"User-defined ranges", "Empty"});

    // The toolkit sends the begin-drag event vetoed: dragging must be allowed explicitly.
    wxTreeEvent begin(wxEVT_TREE_BEGIN_DRAG, m_pTree, steal);
    begin.Veto();
    m_pTree->GetEventHandler()->ProcessEvent(begin);
    EXPECT_TRUE(begin.IsAllowed());
    EXPECT_EQ(m_pTree->m_hDragItem, steal);
    // The item of the end event is the drop target; the dragged one comes from m_hDragItem, set by
    // the begin event.
    wxTreeEvent end(wxEVT_TREE_END_DRAG, m_pTree, empty);
    m_pTree->GetEventHandler()->ProcessEvent(end);
    EXPECT_TRUE(Find({"User-defined ranges", "Empty", "Steal"}).IsOk());
    EXPECT_FALSE(m_pTree->m_hDragItem.IsOk());

    // A predefined item is only selected.
    const wxTreeItemId utg = Find({"Full ring", "Open raise", "UTG"});
    wxTreeEvent beginPredefined(wxEVT_TREE_BEGIN_DRAG, m_pTree, utg);
    beginPredefined.Veto();
    m_pTree->GetEventHandler()->ProcessEvent(beginPredefined);
    // The veto set beforehand must survive, since the handler allows dragging for user items only.
    EXPECT_FALSE(beginPredefined.IsAllowed());
    EXPECT_EQ(m_pTree->GetSelection(), utg);
}

// A name holding a percent sign would be garbled if it were itself treated as a format string.
TEST_F(CTreeTest, QuestionsShowPercentSignsInNamesUnchanged)
{
    WriteUserFile("[Userdefined]\nUser-defined ranges\n.Top 5% {AA}\n");
    m_pTree->LoadRanges();
    CMessageBoxRecorder boxes;
    CNameAnswers names;
    m_pTree->SelectItem(Find({"User-defined ranges", "Top 5%"}));
    names.Queue("Top 5%");
    // No keeps the existing range, so the selected item is still there for the delete question
    // below.
    boxes.QueueAnswer(IDNO);
    m_pTree->SaveRangeAs("KK", -1, -1);
    EXPECT_EQ(boxes.GetLastText(), "The hand range [Top 5%] already exist, overwrite?");
    boxes.QueueAnswer(IDNO);
    m_pTree->DeleteSelectedItem();
    // This question quotes the label with its suffix, while the overwrite question quotes the bare
    // name.
    EXPECT_EQ(boxes.GetLastText(), "Do you really want to delete the hand range \"Top 5% (6=0.5%)\" ?\n");
}
