/*
 * Exercises the lists of recently used files, which are kept newest first. Adding a path reorders
 * and trims a list, Filter fills the menu list from the full list, and both lists must survive
 * being written to and read from the settings. There, each list has a section whose keys count up
 * from File1, the newest path.
 */
#include "common/IniProfile.h"
#include "controls/model/RecentFileList.h"
#include "tests/common/DataHomeFixture.h"

#include <gtest/gtest.h>

namespace {

using Paths = std::vector<std::string>;

TEST(RecentFileListTest, AddMovesToTopAndDropsTheOldest)
{
    CRecentFileList list("Recent File List", 3);
    for (const char* psz : {"a.tbf", "b.tbf", "c.tbf"})
        list.Add(psz);
    EXPECT_EQ(list.GetPaths(), (Paths{"c.tbf", "b.tbf", "a.tbf"}));
    // Adding a known path moves it to the top without a second copy, so nothing drops out of the
    // full list.
    list.Add("a.tbf");
    EXPECT_EQ(list.GetPaths(), (Paths{"a.tbf", "c.tbf", "b.tbf"}));
    list.Add("d.tbf");
    EXPECT_EQ(list.GetPaths(), (Paths{"d.tbf", "a.tbf", "c.tbf"}));
    // Indexes start at 0, so 1 removes a.tbf; 7 lies past the end and must change nothing.
    list.Remove(1);
    list.Remove(7);
    EXPECT_EQ(list.GetPaths(), (Paths{"d.tbf", "c.tbf"}));
}

TEST(RecentFileListTest, MainWindowListsOnlyScenarioFiles)
{
    RecentFileLists lists;
    for (const char* psz : {"/a/one.tbf", "/a/tree.bev", "/x.tbf/tree2.bev", "/b/two.tbf", "/c/notes.txt"})
        lists.m_fullList.Add(psz);
    // The extension is looked for in the whole path, so "/x.tbf/tree2.bev" passes both filters and
    // "/c/notes.txt" neither.
    lists.Filter(false);
    // Newest first; a folder named like a scenario file counts as well.
    EXPECT_EQ(lists.m_menuList.GetPaths(), (Paths{"/b/two.tbf", "/x.tbf/tree2.bev", "/a/one.tbf"}));
    lists.Filter(true);
    EXPECT_EQ(lists.m_menuList.GetPaths(), (Paths{"/x.tbf/tree2.bev", "/a/tree.bev"}));
}

using RecentFileListStoreTest = CDataHomeFixture;

TEST_F(RecentFileListStoreTest, ListsRoundTripThroughTheSettings)
{
    RecentFileLists lists;
    lists.Add("/home/u/first.tbf");
    lists.Add("/home/u/second.tbf");
    {
        // The inner scope ends this profile, so the reading below goes through a new object.
        CIniProfile profile;
        lists.Write(profile);
        EXPECT_EQ(profile.GetString("My Recent File List", "File1", ""), "/home/u/second.tbf");
        EXPECT_EQ(profile.GetString("Recent File List", "File2", ""), "/home/u/first.tbf");
    }
    CIniProfile profile;
    RecentFileLists read;
    read.Read(profile);
    EXPECT_EQ(read.m_fullList.GetPaths(), lists.m_fullList.GetPaths());
    EXPECT_EQ(read.m_menuList.GetPaths(), lists.m_menuList.GetPaths());
}

TEST_F(RecentFileListStoreTest, EmptyAndRepeatedEntriesAreSkippedOnReading)
{
    CIniProfile profile;
    // An empty File1 must not end the reading, and the repeated path is skipped. The order of the
    // keys is kept, although Add would put each later path on top.
    profile.WriteString("My Recent File List", "File1", "");
    profile.WriteString("My Recent File List", "File2", "/a.tbf");
    profile.WriteString("My Recent File List", "File3", "/a.tbf");
    profile.WriteString("My Recent File List", "File4", "/b.tbf");
    CRecentFileList list("My Recent File List", 10);
    list.ReadList(profile);
    EXPECT_EQ(list.GetPaths(), (Paths{"/a.tbf", "/b.tbf"}));
}

} // namespace
