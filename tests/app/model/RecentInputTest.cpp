/*
 * Tests the recent inputs remembered for the ten rows, from adding a text to saving and loading
 * the lists. A row's list holds up to ten texts, newest first. Save writes them to a file and also
 * to a section of the settings store, under the same keys. Load prefers the file and falls back to
 * the store when there is none. A file that exists but cannot be read must stay untouched, so a
 * later save from that object is refused.
 */
#include "app/model/RecentInput.h"

#include "common/IniProfile.h"
#include "platform/base/FileFaults.h"
#include "platform/base/FileIO.h"
#include "tests/support/UserMessageRecorder.h"
#include "tests/common/DataHomeFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

namespace {

using RecentInputTest = CDataHomeFixture;

// Returns the raw bytes, so line ends and characters outside ASCII are compared exactly.
std::string ReadRecentFile()
{
    std::string strBytes;
    ReadFileBytes(CRecentInput::GetFilePath(), strBytes);
    return strBytes;
}

TEST_F(RecentInputTest, ListKeepsTenNewestFirst)
{
    CRecentInput recent;
    for (int i = 0; i < 11; ++i)
        EXPECT_TRUE(recent.Add(2, std::string("R") += std::to_string(i), "random"));
    // A reference to the row's own list, so the checks after the next Add see the changed list
    // without fetching it again.
    const std::vector<std::string>& list = recent.GetList(2);
    ASSERT_EQ(list.size(), 10u);
    EXPECT_EQ(list.front(), "R10");
    EXPECT_EQ(list.back(), "R1"); // R0 dropped off the bottom

    // A text already listed moves to the top without growing the list.
    EXPECT_TRUE(recent.Add(2, "  R5 ", "random"));
    // The blanks around R5 are cut off before the comparison. Otherwise the text would count as
    // new, and R1 would drop off the bottom.
    ASSERT_EQ(list.size(), 10u);
    EXPECT_EQ(list[0], "R5");
    EXPECT_EQ(list[1], "R10");
    EXPECT_EQ(std::count(list.begin(), list.end(), "R5"), 1);
}

// Rows 0 to 9 are valid, so 10 and -1 lie just outside. The third argument is the keyword that is
// not worth remembering, and a refused text returns false.
TEST_F(RecentInputTest, KeywordBlanksAndBadRowsNeverEnter)
{
    CRecentInput recent;
    EXPECT_FALSE(recent.Add(0, "random", "random"));
    EXPECT_FALSE(recent.Add(0, "   ", "random"));
    EXPECT_FALSE(recent.Add(10, "AA", "random"));
    EXPECT_FALSE(recent.Add(-1, "AA", "random"));
    EXPECT_TRUE(recent.Add(0, "Random", "random")); // the comparison is case-sensitive
    EXPECT_EQ(recent.GetList(0).size(), 1u);
}

TEST_F(RecentInputTest, FileIsWrittenInItsFormAndReadBack)
{
    CIniProfile profile;
    {
        CRecentInput recent;
        recent.Add(0, "KK", "random");
        recent.Add(0, "AA", "random");
        recent.Add(3, "QQ+,A\xC3\xBC", "random"); // outside ASCII: kept exactly
        EXPECT_TRUE(recent.Save(&profile));
    }
    // Index 0 is the newest text, so KK, added first, is written second. Rows without texts write
    // no line.
    EXPECT_EQ(ReadRecentFile(), "Combo0Text0=AA\r\nCombo0Text1=KK\r\nCombo3Text0=QQ+,A\xC3\xBC\r\n");
    // The settings store carries the same keys.
    EXPECT_EQ(profile.GetString(CRecentInput::kLegacySection, "Combo0Text1", ""), "KK");

    // A fresh object can know the texts just from what was saved. The default "gone" below tells a
    // key that is present but empty from one that is absent.
    CRecentInput again;
    again.Load(&profile);
    EXPECT_EQ(again.GetList(0), (std::vector<std::string>{"AA", "KK"}));
    EXPECT_EQ(again.GetList(3), (std::vector<std::string>{"QQ+,A\xC3\xBC"}));
    // Loading from the file empties the keys of the older place.
    EXPECT_EQ(profile.GetString(CRecentInput::kLegacySection, "Combo0Text1", "gone"), "");
}

TEST_F(RecentInputTest, KeysSavedOrClearedInsideABatchOutliveItsEnd)
{
    CIniProfile profile;
    ASSERT_TRUE(profile.WriteString(CRecentInput::kLegacySection, "Combo2Text0", "old"));
    ASSERT_TRUE(profile.WriteString("Other", "Key", "1"));
    // The second pass builds on the first: the "KK" saved there is what ClearLegacy then empties.
    // "Combo2Text0" is already emptied by the first save, because row 2 has no texts in the saved
    // object.
    for (const bool bClear : {false, true}) {
        SCOPED_TRACE(bClear ? "cleared" : "saved");
        profile.BeginWriteBatch();
        ASSERT_TRUE(profile.WriteString("Other", "Key", bClear ? "3" : "2"));
        CRecentInput recent;
        recent.Add(0, "KK", "random");
        if (bClear)
            CRecentInput::ClearLegacy(&profile);
        else
            EXPECT_TRUE(recent.Save(&profile));
        // Ending the batch must bring its own change and the legacy keys into the file together.
        // If it wrote back a copy taken at the start, the keys saved in between would be lost.
        profile.EndWriteBatch();
        // A new store reads the file: the batch's own key and the legacy keys are both there.
        const CIniProfile reread;
        EXPECT_EQ(reread.GetString("Other", "Key", ""), bClear ? "3" : "2");
        EXPECT_EQ(reread.GetString(CRecentInput::kLegacySection, "Combo0Text0", "missing"),
                  bClear ? "" : "KK");
        EXPECT_EQ(reread.GetString(CRecentInput::kLegacySection, "Combo2Text0", "missing"), "");
        // Empty rows add no keys.
        EXPECT_EQ(reread.GetString(CRecentInput::kLegacySection, "Combo4Text0", "missing"), "missing");
    }
}

// The number after "Text" does not sort the entries: index 7 comes before index 0 in the file, so
// row 3 reads QQ+, JJ. Blank lines and lines without an equals sign are skipped. Of the twelve
// lines for row 5 the first ten are kept, ending with T9.
TEST_F(RecentInputTest, LinesGoToTheRowOfTheirKeyInFileOrder)
{
    std::string strFile = "Combo3Text7=QQ+\r\n"
                          "ComboXText1=KK\r\n" // a letter in the row's place reads as row 0
                          "no equals sign\r\n"
                          "\r\n"
                          "Combo3Text0=JJ\r\n";
    for (int i = 0; i < 12; ++i)
        strFile += (std::string("Combo5Text") += std::to_string(i)) + "=T" + std::to_string(i) + "\r\n";
    ASSERT_TRUE(WriteFileAtomic(CRecentInput::GetFilePath(), strFile));
    CRecentInput recent;
    recent.Load(nullptr);
    EXPECT_EQ(recent.GetList(3), (std::vector<std::string>{"QQ+", "JJ"}));
    EXPECT_EQ(recent.GetList(0), (std::vector<std::string>{"KK"}));
    // A row never holds more than ten entries.
    ASSERT_EQ(recent.GetList(5).size(), 10u);
    EXPECT_EQ(recent.GetList(5).back(), "T9");
}

TEST_F(RecentInputTest, WithoutTheFileTheSettingsStoreIsRead)
{
    CIniProfile profile;
    ASSERT_TRUE(profile.WriteString(CRecentInput::kLegacySection, "Combo1Text0", "AKs"));
    ASSERT_TRUE(profile.WriteString(CRecentInput::kLegacySection, "Combo1Text2", "TT+"));
    CRecentInput recent;
    recent.Load(&profile);
    // The store has no "Combo1Text1", and the list closes that gap, so TT+ moves from index 2 to
    // index 1. Asking for index 2 then goes past the list's end and finds the store's own key,
    // which loading from the store leaves in place.
    EXPECT_EQ(recent.GetList(1), (std::vector<std::string>{"AKs", "TT+"}));
    // An entry the list lacks is looked up in the settings store.
    EXPECT_EQ(recent.GetText(1, 2, &profile), "TT+");
    EXPECT_EQ(recent.GetText(1, 1, &profile), "TT+");
}

TEST_F(RecentInputTest, UnreadableFileIsNeverWrittenOverAndFailedSavesSayFalse)
{
    CIniProfile profile;
    CUserMessageRecorder messages;
    {
        CRecentInput recent;
        recent.Add(0, "AA", "random");
        ASSERT_TRUE(recent.Save(&profile));
        // The simulated full disk lasts until the end of this block. The failed save must return
        // false and leave the earlier file whole, with AA and without KK.
        CFileFault full(FileCall::Write, "RecentInput.ini", ENOSPC);
        recent.Add(0, "KK", "random");
        EXPECT_FALSE(recent.Save(&profile));
    }
    EXPECT_EQ(ReadRecentFile(), "Combo0Text0=AA\r\n");

    CRecentInput unread;
    {
        CFileFault unreadable(FileCall::Open, "RecentInput.ini", EACCES);
        unread.Load(&profile);
    }
    // The file is readable again by now, but this object remembers that its load failed. Saving
    // its one text would wipe out entries it has not seen, so Save refuses.
    unread.Add(1, "QQ", "random");
    EXPECT_FALSE(unread.Save(&profile));
    EXPECT_EQ(ReadRecentFile(), "Combo0Text0=AA\r\n");
    // One message for the whole test: the failed write above reports through its return value
    // alone.
    ASSERT_EQ(messages.GetMessages().size(), 1u);
    EXPECT_NE(messages.GetMessages()[0].find("RecentInput.ini exists but could not be read."),
              std::string::npos);
}

} // namespace
