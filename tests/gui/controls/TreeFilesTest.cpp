// Loading and saving the range files.
#include "common/ui/Colors.h"
#include "controls/model/RangeTreeFile.h"
#include "platform/base/FileFaults.h"
#include "tests/gui/controls/TreeTestSupport.h"
#include "tests/support/UserMessageRecorder.h"

#include <wx/imaglist.h>

#include <filesystem>

namespace {

// The colour at the centre of an item's picture.
COLORREF ImageCentre(CTreeCtrlEx* pTree, const wxTreeItemId& item)
{
    const wxBitmap bitmap = pTree->GetImageList()->GetBitmap(pTree->GetItemImage(item));
    const wxImage image = bitmap.ConvertToImage();
    return RGB(image.GetRed(7, 7), image.GetGreen(7, 7), image.GetBlue(7, 7));
}

} // namespace

TEST_F(CTreeTest, LoadShowsBothPartsWithSuffixesGroupEntriesAndImages)
{
    WriteUserFile(UserFixtureText());
    m_pTree->LoadRanges();

    EXPECT_EQ(ChildLabels(m_pTree->GetRootItem()),
              (std::vector<std::string>{"Full ring", "Reference", "User-defined ranges"}));
    const wxTreeItemId root = m_pTree->FindUserdefinedRoot();
    ASSERT_TRUE(root.IsOk());
    EXPECT_EQ(m_pTree->GetItemText(root), "User-defined ranges");
    EXPECT_EQ(KindOf(root), RangeTreeItemData::kUserRoot);
    EXPECT_FALSE(m_pTree->IsItemBold(root));

    // A user range: bold, with its count suffix.
    const wxTreeItemId aces = Find({"User-defined ranges", "Cash", "AA"});
    ASSERT_TRUE(aces.IsOk());
    EXPECT_EQ(m_pTree->GetItemText(aces), "AA (6=0.5%)");
    EXPECT_TRUE(m_pTree->IsItemBold(aces));
    EXPECT_EQ(KindOf(aces), RangeTreeItemData::kUserRange);
    EXPECT_EQ(m_pTree->GetItemImage(aces), 1);
    // A range with a note.
    const wxTreeItemId steal = Find({"User-defined ranges", "Cash", "Steal"});
    EXPECT_EQ(m_pTree->GetRangeData(steal)->m_strComment, "open wide\r\nin late position");
    EXPECT_EQ(m_pTree->GetItemImage(steal), 8);
    // Folders.
    EXPECT_EQ(KindOf(Find({"User-defined ranges", "Cash"})), RangeTreeItemData::kUserFolder);
    EXPECT_EQ(m_pTree->GetItemImage(Find({"User-defined ranges", "Empty"})), 5);
    EXPECT_FALSE(m_pTree->IsItemBold(Find({"User-defined ranges", "Empty"})));

    // The grouped range: 18 combinations; its groups as entries with colour boxes, nested by parent.
    const wxTreeItemId grouped = Find({"User-defined ranges", "Grouped"});
    ASSERT_TRUE(grouped.IsOk());
    EXPECT_EQ(m_pTree->GetItemText(grouped), "Grouped (18=1.4%)");
    EXPECT_EQ(m_pTree->GetRangeData(grouped)->m_nId, 0);
    EXPECT_EQ(m_pTree->GetItemImage(grouped), 7); // groups and a note
    const wxTreeItemId top = Find({"User-defined ranges", "Grouped", "Top"});
    const wxTreeItemId acesEntry = Find({"User-defined ranges", "Grouped", "Top", "Aces"});
    ASSERT_TRUE(top.IsOk());
    ASSERT_TRUE(acesEntry.IsOk());
    EXPECT_EQ(m_pTree->GetItemText(top), "Top (12=0.9%, 12=66.7%)");
    EXPECT_EQ(m_pTree->GetItemText(acesEntry), "Aces (6=0.5%, 6=50%)");
    const RangeTreeItemData* pTop = m_pTree->GetRangeData(top);
    EXPECT_EQ(pTop->m_nKind, RangeTreeItemData::kGroupEntry);
    EXPECT_EQ(pTop->m_nId, 1);
    EXPECT_EQ(pTop->m_crColor, RGB(255, 0, 0));
    EXPECT_TRUE(pTop->m_bHasRange);
    EXPECT_FALSE(m_pTree->IsItemBold(top));
    EXPECT_EQ(ImageCentre(m_pTree, top), RGB(255, 0, 0));
    EXPECT_EQ(ImageCentre(m_pTree, acesEntry), RGB(0, 255, 0));

    // Predefined part: ranges bold, "none" has a range, folders and leaves by the image table.
    const wxTreeItemId utg = Find({"Full ring", "Open raise", "UTG"});
    EXPECT_TRUE(m_pTree->IsItemBold(utg));
    EXPECT_EQ(m_pTree->GetItemText(utg), "UTG"); // predefined items get no suffix
    EXPECT_EQ(m_pTree->GetRangeData(utg)->m_strComment, "tight\r\nearly");
    EXPECT_EQ(m_pTree->GetItemImage(utg), 1);
    EXPECT_EQ(m_pTree->GetItemImage(Find({"Full ring", "Open raise"})), 0);
    const wxTreeItemId none = Find({"Full ring", "none"});
    EXPECT_TRUE(m_pTree->GetRangeData(none)->m_bHasRange);
    EXPECT_FALSE(m_pTree->IsItemBold(none));
    // The four-dot line hangs one level below the item before it; its mark gave way to the kind's image.
    const wxTreeItemId deep = Find({"Reference", "Pairs", "Deep folder"});
    ASSERT_TRUE(deep.IsOk());
    EXPECT_EQ(m_pTree->GetItemImage(deep), 1);

    // The first item is selected and expanded.
    EXPECT_EQ(m_pTree->GetSelection(), m_pTree->GetFirstRootItem());
    EXPECT_TRUE(m_pTree->IsExpanded(m_pTree->GetFirstRootItem()));
}

TEST_F(CTreeTest, ImageMarkOfTheFirstItemStays)
{
    WritePredefined("[Predefined]\n....Marked!3\n.Child {AA}\n");
    m_pTree->LoadRanges();
    const wxTreeItemId first = m_pTree->GetFirstRootItem();
    EXPECT_EQ(m_pTree->GetItemText(first), "Marked");
    EXPECT_EQ(m_pTree->GetItemImage(first), 3);
}

TEST_F(CTreeTest, UserFileRoundTripsByteForByte)
{
    for (bool bBom : {true, false}) {
        SCOPED_TRACE(bBom);
        WriteUserFile(UserFixtureText(), bBom);
        std::string strBefore;
        ASSERT_TRUE(ReadFileBytes(UserFilePath(), strBefore));
        Reload();
        ASSERT_TRUE(m_pTree->SaveUserdefinedRanges());
        std::string strAfter;
        ASSERT_TRUE(ReadFileBytes(UserFilePath(), strAfter));
        EXPECT_EQ(strAfter, strBefore);
    }
}

TEST_F(CTreeTest, MissingUserFileGivesACreatedRoot)
{
    m_pTree->LoadRanges();
    const wxTreeItemId root = m_pTree->FindUserdefinedRoot();
    ASSERT_TRUE(root.IsOk());
    EXPECT_EQ(m_pTree->GetItemText(root), "User-defined ranges");
    EXPECT_FALSE(m_pTree->ItemHasChildren(root));
    ASSERT_TRUE(m_pTree->SaveUserdefinedRanges());
    EXPECT_EQ(ReadUserFileText(), "[Userdefined]\nUser-defined ranges\n");
    // A new file is UTF-16LE without a byte-order mark: it starts with the "[" of its header.
    std::string strBytes;
    ASSERT_TRUE(ReadFileBytes(UserFilePath(), strBytes));
    EXPECT_EQ(strBytes.substr(0, 4), std::string("[\0U\0", 4));
}

// A user file that can be read but not understood (cut off, random bytes, empty) is kept beside it under
// a name that says so and the user is told; the tree starts with what could be read and its save then
// replaces the file, never the kept original.
TEST_F(CTreeTest, DamagedUserFilesAreKeptBesideAndReported)
{
    const std::string strWhole = Utf8ToUtf16Le(UserFixtureText(), false);
    std::string strRandom;
    for (int i = 0; i < 200; ++i)
        strRandom += char((i * 151 + 7) & 0xFF);
    struct Case
    {
        const char* pszWhat;
        std::string strBytes;
        bool bDamaged;
    };
    const Case cases[] = {
        {"whole", strWhole, false},
        {"cut inside a line", strWhole.substr(0, strWhole.size() / 2 + 1), true},
        {"random bytes", strRandom, true},
        {"empty", std::string(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        ASSERT_TRUE(WriteFileAtomic(UserFilePath(), c.strBytes));
        CUserMessageRecorder messages;
        Reload();
        ASSERT_TRUE(m_pTree->SaveUserdefinedRanges());
        std::vector<std::string> kept;
        for (const auto& entry : std::filesystem::directory_iterator(GetDataFolder()))
            if (entry.path().filename().string().starts_with("PreflopUserdefined.ini.unreadable-")) {
                std::string strKept;
                ASSERT_TRUE(ReadFileBytes(entry.path().string(), strKept));
                kept.push_back(strKept);
                std::filesystem::remove(entry.path());
            }
        if (!c.bDamaged) {
            EXPECT_TRUE(messages.GetMessages().empty());
            EXPECT_TRUE(kept.empty());
            continue;
        }
        ASSERT_EQ(messages.GetMessages().size(), 1u);
        EXPECT_NE(messages.GetMessages()[0].find("could not be read completely"), std::string::npos);
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(kept[0], c.strBytes); // the original bytes survive beside the file
        EXPECT_TRUE(m_pTree->FindUserdefinedRoot().IsOk());
    }
}

TEST_F(CTreeTest, WithoutPredefinedPartTheReadRootIsSelectedButACreatedOneIsNot)
{
    CTreeCtrlEx::SetShowPredefined(0);
    WriteUserFile(UserFixtureText());
    m_pTree->LoadRanges();
    EXPECT_EQ(ChildLabels(m_pTree->GetRootItem()), (std::vector<std::string>{"User-defined ranges"}));
    EXPECT_EQ(m_pTree->GetSelection(), m_pTree->FindUserdefinedRoot());
    EXPECT_TRUE(m_pTree->IsExpanded(m_pTree->FindUserdefinedRoot()));

    RemoveFile(UserFilePath());
    Reload();
    ASSERT_TRUE(m_pTree->FindUserdefinedRoot().IsOk());
    EXPECT_FALSE(m_pTree->IsSelected(m_pTree->FindUserdefinedRoot()));
    CTreeCtrlEx::SetShowPredefined(1);
}

TEST_F(CTreeTest, OldRootLineAndSecondRootLine)
{
    // The old lower-case root line is renamed; a second root-level line is a range beside the root.
    WriteUserFile("[Userdefined]\nuser-defined ranges\n.AA {AA}\nKK {KK}\n");
    CTreeCtrlEx::SetShowPredefined(0);
    m_pTree->LoadRanges();
    CTreeCtrlEx::SetShowPredefined(1);
    const std::vector<std::string> labels = ChildLabels(m_pTree->GetRootItem());
    ASSERT_EQ(labels, (std::vector<std::string>{"User-defined ranges", "KK"}));
    EXPECT_EQ(KindOf(Find({"KK"})), RangeTreeItemData::kUserRange);
    EXPECT_EQ(m_pTree->FindUserdefinedRoot(), Find({"User-defined ranges"}));
}

TEST_F(CTreeTest, DamagedUserFilesLoadWhatTheyCan)
{
    const std::string strGood = UserFixtureText();
    std::string strSixThousand = "[Userdefined]\nUser-defined ranges\n.Huge {AA,KK" + kDeg + "0" + kDeg +
                                 "0" + kDeg + "  0  0  0" + kDeg + "All" + kDeg + "0" + kDeg;
    for (int i = 1; i <= 6000; ++i)
        strSixThousand += (i % 2 ? "AA" : "KK") + kDeg + std::to_string(i) + kDeg + "0" + kDeg + "  0  0255" +
                          kDeg + "G" + std::to_string(i) + kDeg + "1" + kDeg;
    strSixThousand += "}\n.After {QQ}\n";

    struct Case
    {
        const char* pszName;
        std::string strBytes;
        std::vector<std::string> rootChildren; // the user root's children after loading
    };
    const std::string bytes = Utf8ToUtf16Le(strGood, true);
    // Cut after "Grouped {AA,K" and one byte of the next character.
    const std::string strCut =
        Utf8ToUtf16Le(strGood.substr(0, strGood.find("Grouped {AA,K") + 13), true) + "K";
    const std::string strLong(300000, 'K');
    const Case cases[] = {
        // Cut inside the grouped line: the lines before it stay, the cut line keeps what was read.
        {"truncated", strCut, {"Cash", "Grouped"}},
        {"odd byte count", bytes + "\x41", {"Cash", "Grouped", "Empty", "Tournament"}},
        // The line comes in two pieces: the first (dot and K's) under the root, the rest (no dots) at root
        // level, and the next line under that rest.
        {"over-long line",
         Utf8ToUtf16Le("[Userdefined]\nUser-defined ranges\n." + strLong + "\n.After {QQ}\n", true),
         {std::string(kUserLinePieceUnits - 1, 'K')}},
        {"six thousand records", Utf8ToUtf16Le(strSixThousand, true), {"Huge", "After"}},
        {"no text at all", std::string("\xFF\xFE\x00\xD8\x00\x00", 6), {}},
        {"empty file", std::string(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        ASSERT_TRUE(WriteFileAtomic(UserFilePath(), c.strBytes));
        Reload();
        const wxTreeItemId root = m_pTree->FindUserdefinedRoot();
        ASSERT_TRUE(root.IsOk());
        std::vector<std::string> labels = ChildLabels(root);
        EXPECT_EQ(labels, c.rootChildren);
    }
    // The record beyond the reader's room and the ids from 5,000 on get no entry.
    ASSERT_TRUE(WriteFileAtomic(UserFilePath(), Utf8ToUtf16Le(strSixThousand, true)));
    Reload();
    const wxTreeItemId huge = Find({"User-defined ranges", "Huge"});
    ASSERT_TRUE(huge.IsOk());
    EXPECT_EQ(m_pTree->GetChildrenCount(huge, false), 4999u);
}

TEST_F(CTreeTest, UnreadableUserFileIsNeverOverwrittenAndReportedOnce)
{
    WriteUserFile(UserFixtureText());
    std::string strBefore;
    ASSERT_TRUE(ReadFileBytes(UserFilePath(), strBefore));
    CUserMessageRecorder messages;
    {
        CFileFault unreadable(FileCall::Open, "PreflopUserdefined.ini", EACCES);
        Reload();
        // Edits of the empty user root that the tree shows now: each ends with a save.
        m_pTree->SelectItem(m_pTree->FindUserdefinedRoot());
        m_pTree->InsertFolder("New folder");
        m_pTree->InsertFolder("Another");
    }
    std::string strAfter;
    ASSERT_TRUE(ReadFileBytes(UserFilePath(), strAfter));
    EXPECT_EQ(strAfter, strBefore);
    ASSERT_EQ(messages.GetMessages().size(), 1u);
    EXPECT_EQ(messages.GetMessages()[0], "The file " + UserFilePath() +
                                             " exists but could not be read.\nIt is left as it is, and "
                                             "changes to what it holds are not saved.");
}

TEST_F(CTreeTest, FailedSaveOfTheUserFileIsReportedOnce)
{
    WriteUserFile(UserFixtureText());
    Reload();
    CUserMessageRecorder messages;
    {
        CFileFault full(FileCall::Write, "PreflopUserdefined.ini", ENOSPC);
        m_pTree->SelectItem(m_pTree->FindUserdefinedRoot());
        m_pTree->InsertFolder("New folder");
        m_pTree->InsertFolder("Another");
    }
    EXPECT_EQ(ReadUserFileText(), UserFixtureText()); // the old file stays whole
    ASSERT_EQ(messages.GetMessages().size(), 1u);
    EXPECT_EQ(messages.GetMessages()[0].rfind("The file " + UserFilePath() + " could not be saved.", 0), 0u);
    // Once the disk has room again the next edit saves everything.
    m_pTree->InsertFolder("Third");
    EXPECT_NE(ReadUserFileText().find("Third"), std::string::npos);
    EXPECT_NE(ReadUserFileText().find("Another"), std::string::npos);
}

// A bold label under a folder that never opened gets its weight as the folder opens, in the loaded tree and
// in a copy of it; folders stay plain.
TEST_F(CTreeTest, RangesUnderAClosedFolderAreDrawnBoldOnceItOpens)
{
    WriteUserFile(UserFixtureText());
    m_pTree->LoadRanges();
    CTreeCtrlEx* pCopy = new CTreeCtrlEx(m_pTree->GetParent());
    pCopy->CopyRangeTreeFrom(*m_pTree);
    for (CTreeCtrlEx* pTree : {m_pTree, pCopy}) {
        SCOPED_TRACE(pTree == m_pTree ? "loaded" : "copied");
        const wxTreeItemId root = pTree->FindUserdefinedRoot();
        wxTreeItemId cash;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = pTree->GetFirstChild(root, cookie); child.IsOk();
             child = pTree->GetNextChild(root, cookie))
            if (pTree->GetItemLabel(child) == "Cash")
                cash = child;
        ASSERT_TRUE(cash.IsOk());
        pTree->Collapse(cash);
        pTree->Expand(root);
        pTree->Expand(cash);
        wxTreeItemId aces;
        for (wxTreeItemId child = pTree->GetFirstChild(cash, cookie); child.IsOk();
             child = pTree->GetNextChild(cash, cookie))
            if (pTree->GetItemLabel(child) == "AA")
                aces = child;
        ASSERT_TRUE(aces.IsOk());
        EXPECT_TRUE(pTree->IsBold(aces)); // as the control draws it
        EXPECT_FALSE(pTree->IsBold(cash));
    }
    pCopy->Destroy();
}
