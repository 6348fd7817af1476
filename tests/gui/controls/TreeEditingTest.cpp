// Save as, delete and new folder, with their questions.
#include "tests/gui/controls/TreeTestSupport.h"

TEST_F(CTreeTest, SaveRangeAsStoresANewUserRangeInTheSelectedFolder)
{
    WriteUserFile(UserFixtureText());
    m_pTree->LoadRanges();
    CNameAnswers names;
    CMessageBoxRecorder boxes;

    // From a predefined item: its label is proposed and the range goes under the user root.
    m_pTree->SelectItem(Find({"Full ring", "Open raise", "UTG"}));
    // Answers are queued before the call that asks for them, since SaveRangeAs needs the name
    // before it can return.
    names.Queue("My UTG");
    m_pTree->SaveRangeAs("77+,AJs+", 100, 200);
    ASSERT_EQ(names.m_requests.size(), 1u);
    EXPECT_EQ(names.m_requests[0].strName, "UTG");
    EXPECT_EQ(names.m_requests[0].strCaption, "Save selected hand range");
    EXPECT_EQ(names.m_requests[0].strPrompt, "Please enter a name for the new condition list ...");
    EXPECT_EQ(names.m_requests[0].nPlaceX, 100);
    EXPECT_EQ(names.m_requests[0].nPlaceY, 200);
    EXPECT_EQ(names.m_requests[0].pParent, m_pPanel);
    const wxTreeItemId stored = Find({"User-defined ranges", "My UTG"});
    ASSERT_TRUE(stored.IsOk());
    EXPECT_EQ(m_pTree->GetSelection(), stored);
    EXPECT_TRUE(m_pTree->IsItemBold(stored));
    // 77+: 8 pairs x 6 = 48; AJs+: 3 x 4 = 12; 60 x 100 / 1326 = 4.52.
    EXPECT_EQ(m_pTree->GetItemText(stored), "My UTG (60=4.5%)");
    // One dot means one level below the root line. The count suffix belongs to the display only:
    // the file holds the bare name and the range text.
    EXPECT_NE(ReadUserFileText().find("\n.My UTG {77+,AJs+}\n"), std::string::npos);
    // The name is new among the root's children, so no overwrite question comes up.
    EXPECT_TRUE(boxes.GetBoxes().empty());

    // From a user range: the label without its suffix is proposed; the range goes beside it.
    m_pTree->SelectItem(Find({"User-defined ranges", "Cash", "AA"}));
    names.Queue("Kings");
    m_pTree->SaveRangeAs("KK", -1, -1);
    EXPECT_EQ(names.m_requests[1].strName, "AA");
    // The new range is appended behind its siblings and not sorted in: "Kings" comes after
    // "Steal".
    EXPECT_EQ(ChildLabels(Find({"User-defined ranges", "Cash"})),
              (std::vector<std::string>{"AA", "Steal", "Kings"}));

    // Cancel and a blank name store nothing.
    const std::string strFile = ReadUserFileText();
    // Both refusals are checked against the same file text. A blank name counts as no name even
    // though the dialog was confirmed, so "QQ" must not reach the file either time.
    names.QueueCancel();
    m_pTree->SaveRangeAs("QQ", -1, -1);
    names.Queue("   ");
    m_pTree->SaveRangeAs("QQ", -1, -1);
    EXPECT_EQ(ReadUserFileText(), strFile);
}

TEST_F(CTreeTest, SavingOverAnExistingRangeAsksAndKeepsPlaceAndNote)
{
    WriteUserFile(UserFixtureText());
    m_pTree->LoadRanges();
    CNameAnswers names;
    CMessageBoxRecorder boxes;

    // The grouped range with its note is replaced by a plain text: No keeps it, Yes replaces it.
    m_pTree->SelectItem(Find({"User-defined ranges", "Empty"}));
    m_pTree->SelectItem(Find({"User-defined ranges", "Grouped"}));
    names.Queue("Grouped");
    // The name and the answer to the overwrite question are separate queues, and both must be
    // filled before the call. After No the old count of 18 combinations has to be still there.
    boxes.QueueAnswer(IDNO);
    m_pTree->SaveRangeAs("QQ", -1, -1);
    ASSERT_EQ(boxes.GetBoxes().size(), 1u);
    EXPECT_EQ(boxes.GetLastText(), "The hand range [Grouped] already exist, overwrite?");
    EXPECT_EQ(boxes.GetBoxes()[0].nType, MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(m_pTree->GetItemText(Find({"User-defined ranges", "Grouped"})), "Grouped (18=1.4%)");

    names.Queue("Grouped");
    boxes.QueueAnswer(IDYES);
    m_pTree->SaveRangeAs("QQ", -1, -1);
    const wxTreeItemId replaced = Find({"User-defined ranges", "Grouped"});
    // QQ is one pair with 6 combinations: 6 x 100 / 1326 = 0.45, shown as 0.5%.
    EXPECT_EQ(m_pTree->GetItemText(replaced), "Grouped (6=0.5%)");
    EXPECT_FALSE(m_pTree->ItemHasChildren(replaced)); // the group entries are gone
    EXPECT_EQ(m_pTree->GetRangeData(replaced)->m_strComment, "groups");
    // Replacing keeps the position: "Grouped" stays between "Cash" and "Empty", where a new range
    // would have gone to the end.
    EXPECT_EQ(ChildLabels(m_pTree->FindUserdefinedRoot()),
              (std::vector<std::string>{"Cash", "Grouped", "Empty", "Tournament"}));
    // The second pair of braces holds the note, which is carried over from the replaced range
    // although the caller passed only "QQ".
    EXPECT_NE(ReadUserFileText().find("\n.Grouped {QQ}{groups}\n"), std::string::npos);

    // A folder of the same name is no clash: the range goes beside it.
    m_pTree->SelectItem(m_pTree->FindUserdefinedRoot());
    names.Queue("Empty");
    m_pTree->SaveRangeAs("JJ", -1, -1);
    // The recorder still holds the No and the Yes from above; a third box would mean that the
    // folder was taken for a clash.
    EXPECT_EQ(boxes.GetBoxes().size(), 2u);
    EXPECT_EQ(ChildLabels(m_pTree->FindUserdefinedRoot()),
              (std::vector<std::string>{"Cash", "Grouped", "Empty", "Tournament", "Empty"}));
}

TEST_F(CTreeTest, SaveAsWithPromptUsesTheCallersTexts)
{
    // No user file is written first, so the range goes under a root that the load itself created.
    m_pTree->LoadRanges();
    CNameAnswers names;
    m_pTree->SelectItem(m_pTree->FindUserdefinedRoot());
    names.Queue("Mine {odd}\nname");
    m_pTree->SaveRangeAsWithPrompt("Proposal", "AKs", 5, 6, "Caption", "Prompt");
    ASSERT_EQ(names.m_requests.size(), 1u);
    EXPECT_EQ(names.m_requests[0].strName, "Proposal");
    EXPECT_EQ(names.m_requests[0].strCaption, "Caption");
    EXPECT_EQ(names.m_requests[0].strPrompt, "Prompt");
    // Braces and line breaks would break the file's line: they are stored as parentheses and a blank.
    ASSERT_TRUE(Find({"User-defined ranges", "Mine (odd) name"}).IsOk());
    // Loading again shows that the cleaned name survives the file: a raw brace would start the
    // range text too early, and a raw line break would split the entry in two.
    Reload();
    EXPECT_TRUE(Find({"User-defined ranges", "Mine (odd) name"}).IsOk());
}

TEST_F(CTreeTest, DeleteAsksTheQuestionOfTheItemKind)
{
    // The number of dots gives the depth. Each first-level item stands for one kind of question,
    // and "Last" is there so that every item deleted in the loop has a next sibling to receive the
    // selection.
    WriteUserFile("[Userdefined]\nUser-defined ranges\n.AA {AA}\n.Empty\n.Ranges\n..KK {KK}\n..QQ {QQ}\n"
                  ".Folders\n..Sub\n.Both\n..JJ {JJ}\n..Sub\n...TT {TT}\n.Last {AKs}\n");
    struct Case
    {
        const char* pszItem;
        std::string strQuestion;
    };
    // Only direct children are counted. "Both" holds JJ and the folder "Sub", so it reports 1
    // range and 1 subfolder; TT inside "Sub" is left out. The range is named with its count
    // suffix, the folders by their plain label.
    const Case cases[] = {
        {"AA", "Do you really want to delete the hand range \"AA (6=0.5%)\" ?\n"},
        {"Empty", "Do you really want to delete the empty folder \"Empty\" ?\n"},
        {"Ranges",
         "This folder contains 2 user-defined hand ranges!\n\nDo you really want to delete the folder "
         "\"Ranges\" with all of its hand ranges ?"},
        {"Folders",
         "This folder contains 1 subfolders !\n\nDo you really want to delete the folder \"Folders\" "
         "with all of its subfolders ?\n\n"},
        {"Both",
         "This folder contains 1 user-defined hand ranges and 1 subfolders !\n\nDo you really want to "
         "delete the folder \"Both\" with all of its hand ranges and subfolders ?\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszItem);
        // The cases build on each other: every reload reads the file as the previous deletion
        // saved it, with one first-level item fewer.
        Reload();
        // A new recorder for each case lets the box count start at zero, so exactly one question
        // is expected after No.
        CMessageBoxRecorder boxes;
        const std::string strBefore = ReadUserFileText();
        m_pTree->SelectItem(Find({"User-defined ranges", c.pszItem}));
        boxes.QueueAnswer(IDNO);
        m_pTree->DeleteSelectedItem();
        ASSERT_EQ(boxes.GetBoxes().size(), 1u);
        EXPECT_EQ(boxes.GetLastText(), c.strQuestion);
        EXPECT_EQ(boxes.GetBoxes()[0].nType, MB_YESNO | MB_ICONQUESTION);
        EXPECT_TRUE(Find({"User-defined ranges", c.pszItem}).IsOk());

        // The sibling has to be looked up while the item still exists; after the deletion there is
        // nothing left to start from.
        const wxTreeItemId next = m_pTree->GetNextSibling(Find({"User-defined ranges", c.pszItem}));
        boxes.QueueAnswer(IDYES);
        m_pTree->DeleteSelectedItem();
        EXPECT_FALSE(Find({"User-defined ranges", c.pszItem}).IsOk());
        EXPECT_EQ(m_pTree->GetSelection(), next);
        // A line break and a single dot match only a first-level line, so deeper entries, which
        // have more dots, cannot satisfy or spoil the check.
        EXPECT_EQ(ReadUserFileText().find(std::string("\n.") + c.pszItem), std::string::npos);
    }

    // The last item leaves the selection on the user root; the root and predefined items are never deleted.
    Reload();
    CMessageBoxRecorder boxes;
    m_pTree->SelectItem(Find({"User-defined ranges", "Last"}));
    boxes.QueueAnswer(IDYES);
    m_pTree->DeleteSelectedItem();
    EXPECT_EQ(m_pTree->GetSelection(), m_pTree->FindUserdefinedRoot());
    // The selection has just moved to the user root, so this call tries to delete the root itself.
    m_pTree->DeleteSelectedItem();
    m_pTree->SelectItem(Find({"Full ring"}));
    m_pTree->DeleteSelectedItem();
    // The one box is the question for "Last". No answer is queued for the two later calls, which
    // have to return without asking.
    EXPECT_EQ(boxes.GetBoxes().size(), 1u);
    EXPECT_TRUE(Find({"Full ring"}).IsOk());
}

TEST_F(CTreeTest, InsertFolderGoesIntoTheSelectedFolder)
{
    WriteUserFile(UserFixtureText());
    m_pTree->LoadRanges();
    // The selected item is a range, not a folder, so the new folder goes into the folder that
    // holds it, "Cash".
    m_pTree->SelectItem(Find({"User-defined ranges", "Cash", "AA"}));
    m_pTree->InsertFolder("Limpers");
    const wxTreeItemId folder = Find({"User-defined ranges", "Cash", "Limpers"});
    ASSERT_TRUE(folder.IsOk());
    EXPECT_EQ(KindOf(folder), RangeTreeItemData::kUserFolder);
    EXPECT_EQ(m_pTree->GetItemImage(folder), 5);
    EXPECT_FALSE(m_pTree->IsItemBold(folder));
    // The new folder takes over the selection, so another folder inserted right away would land
    // inside it. The next step therefore selects its own starting point.
    EXPECT_EQ(m_pTree->GetSelection(), folder);
    // Two dots place the line one level below "Cash", and without braces it is read back as a
    // folder.
    EXPECT_NE(ReadUserFileText().find("\n..Limpers\n"), std::string::npos);

    // A predefined item stands for the user root.
    m_pTree->SelectItem(Find({"Reference", "Pairs"}));
    m_pTree->InsertFolder("Top level");
    EXPECT_TRUE(Find({"User-defined ranges", "Top level"}).IsOk());
}
