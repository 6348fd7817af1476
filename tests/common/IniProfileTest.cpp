/*
 * Tests the ini settings store on real files in a data home made for each test. A store reads and
 * writes typed values by section and key, and a second store or a raw read of the bytes shows what
 * reached the disk. Writes go out at once unless a batch is open, in which case they are held
 * until it ends or the store is destroyed; the write lock refuses new writes and drops held ones.
 * Tests that limit or kill a writer do so in a child process, so the test process itself is
 * unharmed.
 */
#include "common/IniProfile.h"

#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "tests/common/DataHomeFixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <csignal>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Red sits in the lowest byte and blue in the third, so Rgb(255, 128, 0) is 0x0080FF.
constexpr COLORREF Rgb(unsigned r, unsigned g, unsigned b)
{
    return COLORREF(r | g << 8 | b << 16);
}

// Goes around the store, so a comparison sees the exact layout of the file, including order and
// line ends.
std::string ReadBytes(const std::string& strPath)
{
    std::string bytes;
    ReadFileBytes(strPath, bytes);
    return bytes;
}

// Runs the function in a child process and returns its exit status (-1 when it did not exit normally).
template <class F> int RunInChild(F function)
{
    // The child leaves through _exit, which skips exit handlers and does not flush output buffers
    // copied from the parent. Only the low 8 bits of the function's result arrive, so it should
    // return 0 to 255.
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(function());
    int nStatus = 0;
    ::waitpid(pid, &nStatus, 0);
    return WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1;
}

class CIniProfileTest : public CDataHomeFixture
{
};

} // namespace

TEST_F(CIniProfileTest, LivesInTheDataFolderAndReadsDefaultsWithoutAFile)
{
    CIniProfile profile;
    EXPECT_EQ(profile.m_strProfilePath, m_strDataHome + "/Brantel/Brantel.ini");
    // After construction the folder is there, while the file waits for the first write.
    EXPECT_TRUE(FolderExists(m_strDataHome + "/Brantel"));
    EXPECT_FALSE(FileExists(profile.m_strProfilePath));
    EXPECT_EQ(profile.GetInt("Global", "Decimals", 3), 3);
    EXPECT_EQ(profile.GetString("Global", "Name", "dflt"), "dflt");
    // A null default reads as an empty string.
    EXPECT_EQ(profile.GetString("Global", "Name", nullptr), "");
    EXPECT_EQ(profile.GetColor("Colors", "Back", Rgb(1, 2, 3)), Rgb(1, 2, 3));
    // Filled with X so that the zeros checked below must come from the call: a missing section
    // still gets its two closing zeros.
    char buffer[8] = {'X', 'X', 'X', 'X', 'X', 'X', 'X', 'X'};
    EXPECT_EQ(profile.GetSection("Global", buffer, 8), 0);
    EXPECT_EQ(std::string(buffer, 2), std::string("\0\0", 2));
    EXPECT_FALSE(FileExists(profile.m_strProfilePath)); // reading creates nothing
}

TEST_F(CIniProfileTest, IntsStringsAndColoursRoundTripThroughAFreshStore)
{
    {
        // The inner scope destroys the writer before the reader is made, so the values can only
        // come from the file.
        CIniProfile writer;
        EXPECT_TRUE(writer.WriteInt("Global", "Decimals", 2));
        EXPECT_TRUE(writer.WriteInt("Global", "Low", INT_MIN));
        EXPECT_TRUE(writer.WriteInt("Window", "Left", -32000));
        EXPECT_TRUE(writer.WriteString("Global", "Random", "random"));
        EXPECT_TRUE(writer.WriteString("Hero", "Name", "J\xC3\xBCrgen \xE2\x99\xA5"));
        EXPECT_TRUE(writer.WriteString("Hero", "Range", "QQ+,AKs,50:A5s-A2s"));
        EXPECT_TRUE(writer.WriteColor("Colors", "Back", Rgb(255, 128, 0)));
        EXPECT_TRUE(writer.WriteColor("Colors", "Text", 0xFFFFFFFFu)); // the unused high byte is dropped
        EXPECT_TRUE(writer.WriteInt("Global", "Decimals", 4));         // overwrite keeps one key
    }
    CIniProfile reader;
    // Section and key are found whatever their case.
    EXPECT_EQ(reader.GetInt("global", "DECIMALS", 0), 4);
    EXPECT_EQ(reader.GetInt("Global", "Low", 0), INT_MIN);
    EXPECT_EQ(reader.GetInt("Window", "Left", 0), -32000);
    EXPECT_EQ(reader.GetString("Global", "Random", ""), "random");
    EXPECT_EQ(reader.GetString("Hero", "Name", ""), "J\xC3\xBCrgen \xE2\x99\xA5");
    EXPECT_EQ(reader.GetString("Hero", "Range", ""), "QQ+,AKs,50:A5s-A2s");
    EXPECT_EQ(reader.GetColor("Colors", "Back", 0), Rgb(255, 128, 0));
    EXPECT_EQ(reader.GetColor("Colors", "Text", 0), Rgb(255, 255, 255));
    // Sections and keys stand in the order of their first write. "Random" was written after the
    // Window section began, yet joins [Global], and "Decimals" keeps its first place though its
    // value 4 came last.
    EXPECT_EQ(ReadBytes(reader.m_strProfilePath),
              "[Global]\nDecimals=4\nLow=-2147483648\nRandom=random\n"
              "[Window]\nLeft=-32000\n"
              "[Hero]\nName=J\xC3\xBCrgen \xE2\x99\xA5\nRange=QQ+,AKs,50:A5s-A2s\n"
              "[Colors]\nBack=255,128,0\nText=255,255,255\n");
}

TEST_F(CIniProfileTest, ColourTextsAreReadPartByPart)
{
    const COLORREF crDefault = Rgb(7, 8, 9);
    struct Case
    {
        const char* pszText;
        COLORREF crExpected;
    };
    const Case cases[] = {
        {"255,128,0", Rgb(255, 128, 0)},
        {"300,0,0", Rgb(44, 0, 0)},        // 300 - 256 = 44: only the low 8 bits count
        {" 12, 34 , 56", Rgb(12, 34, 56)}, // blanks before each number are skipped
        {"12,34", crDefault},              // a second comma is required
        {"12", crDefault},
        {"1,2,3,4", Rgb(1, 2, 3)},  // the blue part "3,4" reads as 3
        {"-1,0,0", Rgb(255, 0, 0)}, // -1 keeps its low 8 bits: 255
        {"a,b,c", Rgb(0, 0, 0)},    // parts without digits are 0
        {",,", Rgb(0, 0, 0)},
        {"10px,20,30", Rgb(10, 20, 30)}, // the leading number of each part
    };
    CIniProfile profile;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszText);
        // Each round overwrites the same key. A failed write must stop the test, or the next line
        // would read the colour of the round before.
        ASSERT_TRUE(profile.WriteString("Colors", "C", c.pszText));
        EXPECT_EQ(profile.GetColor("Colors", "C", crDefault), c.crExpected);
    }
}

TEST_F(CIniProfileTest, AfterDeleteAllEveryWriteFailsAndNoFileAppears)
{
    CIniProfile profile;
    ASSERT_TRUE(profile.WriteInt("Global", "Decimals", 2));
    ASSERT_TRUE(FileExists(profile.m_strProfilePath));

    // The delete-all-settings command: delete the file, then lock.
    CIniProfile::DeleteDataFile("Brantel.ini");
    // The lock comes after the deletion and keeps later writes from creating the file again.
    profile.m_bWriteLock = true;
    EXPECT_FALSE(FileExists(profile.m_strProfilePath));
    EXPECT_FALSE(profile.WriteInt("Global", "Decimals", 3));
    EXPECT_FALSE(profile.WriteString("Main", "Range", "AA"));
    EXPECT_FALSE(profile.WriteColor("Colors", "Back", Rgb(1, 2, 3)));
    EXPECT_FALSE(FileExists(profile.m_strProfilePath));
    // The default 9 differs from the deleted 2 and the refused 3, so neither can have survived in
    // the store.
    EXPECT_EQ(profile.GetInt("Global", "Decimals", 9), 9);

    // A lock set while a file exists leaves the file's bytes alone.
    CIniProfile other;
    // The lock belongs to one store: this write must succeed although the first one is locked.
    ASSERT_TRUE(other.WriteString("Main", "Range", "KK"));
    const std::string strBefore = ReadBytes(other.m_strProfilePath);
    other.m_bWriteLock = true;
    EXPECT_FALSE(other.WriteString("Main", "Range", "QQ"));
    EXPECT_FALSE(other.WriteInt("Main", "New", 1));
    EXPECT_EQ(ReadBytes(other.m_strProfilePath), strBefore);
}

TEST_F(CIniProfileTest, ABatchIsReadBackAtOnceAndWrittenOnceAtItsEnd)
{
    CIniProfile profile;
    ASSERT_TRUE(profile.WriteString("Main", "Range", "KK"));
    const std::string strBefore = ReadBytes(profile.m_strProfilePath);

    profile.BeginWriteBatch();
    EXPECT_TRUE(profile.WriteString("Main", "Range", "QQ"));
    EXPECT_TRUE(profile.WriteInt("Global", "Decimals", 2));
    EXPECT_TRUE(profile.WriteColor("Colors", "Back", Rgb(1, 2, 3)));
    // A line break would split the entry into two lines of the file, so the value is refused at
    // once, even in a batch. The section listing below shows that no "Bad" entry was kept.
    EXPECT_FALSE(profile.WriteString("Main", "Bad", "two\nlines"));
    EXPECT_EQ(profile.GetString("Main", "Range", ""), "QQ");
    EXPECT_EQ(profile.GetInt("Global", "Decimals", 9), 2);
    EXPECT_EQ(profile.GetColor("Colors", "Back", 0), Rgb(1, 2, 3));
    EXPECT_EQ(profile.GetSectionLines("Main"), std::vector<std::string>{"Range=QQ"});
    EXPECT_EQ(ReadBytes(profile.m_strProfilePath), strBefore); // nothing written yet
    profile.EndWriteBatch();

    // A new store has no share in the batch, so it sees just what EndWriteBatch wrote.
    CIniProfile reader;
    EXPECT_EQ(reader.GetString("Main", "Range", ""), "QQ");
    EXPECT_EQ(reader.GetInt("Global", "Decimals", 9), 2);
    EXPECT_EQ(reader.GetColor("Colors", "Back", 0), Rgb(1, 2, 3));

    // A store that goes away in a batch writes what it holds.
    {
        CIniProfile leaving;
        leaving.BeginWriteBatch();
        EXPECT_TRUE(leaving.WriteString("Main", "Range", "AA"));
    }
    // This reader was made earlier and has already returned "QQ", so it must notice that another
    // store changed the file.
    EXPECT_EQ(reader.GetString("Main", "Range", ""), "AA");
}

TEST_F(CIniProfileTest, ABatchUnderTheWriteLockOrOverAnUnreadableFileWritesNothingOfItsOwn)
{
    CIniProfile profile;
    ASSERT_TRUE(profile.WriteString("Main", "Range", "KK"));
    const std::string strBefore = ReadBytes(profile.m_strProfilePath);

    // The lock set during a batch drops what it held.
    profile.BeginWriteBatch();
    EXPECT_TRUE(profile.WriteString("Main", "Range", "QQ"));
    // "QQ" was accepted before the lock and is still held; "JJ" is refused after it. EndWriteBatch
    // then writes neither, and "KK" stays in the file.
    profile.m_bWriteLock = true;
    EXPECT_FALSE(profile.WriteString("Main", "Range", "JJ"));
    profile.EndWriteBatch();
    EXPECT_EQ(ReadBytes(profile.m_strProfilePath), strBefore);

    // An unreadable file starts no batch: writes go one by one and fail as they did.
    CIniProfile other;
    // A folder under the file's name makes reading fail for every user, while permission bits
    // would not stop root.
    std::filesystem::remove(other.m_strProfilePath);
    std::filesystem::create_directory(other.m_strProfilePath);
    other.BeginWriteBatch();
    EXPECT_FALSE(other.WriteString("Main", "Range", "QQ"));
    other.EndWriteBatch();
    // EndWriteBatch without an open batch must leave what stands at the path alone.
    EXPECT_TRUE(std::filesystem::is_directory(other.m_strProfilePath));
}

TEST_F(CIniProfileTest, AWriteThatRunsOutOfSpaceLeavesTheOldFileWhole)
{
    CIniProfile profile;
    ASSERT_TRUE(profile.WriteString("Main", "Range", "AA,KK"));
    const std::string strBefore = ReadBytes(profile.m_strProfilePath);

    // In a child whose files may not grow past 64 bytes, as on a full disk: the write fails midway.
    const int nResult = RunInChild([&] {
        // Growing a file past the limit raises SIGXFSZ, which by default ends the process.
        // Ignored, it lets the write call return an error, so the store's own handling of a failed
        // write runs.
        std::signal(SIGXFSZ, SIG_IGN);
        // The hard limit is lowered too, and an ordinary process cannot raise it again; in the
        // child it ends with the child.
        const rlimit limit{64, 64};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        return profile.WriteString("Main", "Range", std::string(1000, 'Q')) ? 1 : 0;
    });
    // 0 means the write was refused in the normal way; 1 would be a reported success and -1 a
    // child that died.
    EXPECT_EQ(nResult, 0);
    EXPECT_EQ(ReadBytes(profile.m_strProfilePath), strBefore);
    // The profile is the only entry left, so the failed write leaves no partial file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_strDataHome + "/Brantel"), {}), 1);
}

TEST_F(CIniProfileTest, AWriterKilledAtAnyMomentLeavesOneWholeVersion)
{
    CIniProfile profile;
    // Long values make each write last longer, so a kill has a better chance to land inside one.
    // Both have the same length, so the contents, not the size, tell the versions apart.
    const std::string strA(200000, 'a');
    const std::string strB(200000, 'b');
    ASSERT_TRUE(profile.WriteString("Main", "Range", strA));
    const std::string strFileA = ReadBytes(profile.m_strProfilePath);
    ASSERT_TRUE(profile.WriteString("Main", "Range", strB));
    const std::string strFileB = ReadBytes(profile.m_strProfilePath);

    // The delays, from none to 30 ms, spread the kill over different moments; with 0 the child may
    // not have written at all, and the file from before is still a whole version.
    for (int nDelayMicroseconds : {0, 300, 1000, 3000, 10000, 30000}) {
        SCOPED_TRACE(nDelayMicroseconds);
        const pid_t pid = ::fork();
        // The child writes the two values in turn without end. SIGKILL cannot be caught, so no
        // clean-up code of the store runs when it stops.
        if (pid == 0) {
            for (int i = 0;; ++i)
                profile.WriteString("Main", "Range", (i % 2) ? strB : strA);
        }
        ::usleep(useconds_t(nDelayMicroseconds));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        // The child has been waited for, so nothing writes while the file is read.
        const std::string strFile = ReadBytes(profile.m_strProfilePath);
        EXPECT_TRUE(strFile == strFileA || strFile == strFileB) << "file of " << strFile.size() << " bytes";
    }
}

TEST_F(CIniProfileTest, GetSectionFillsZeroSeparatedEntries)
{
    CIniProfile profile;
    ASSERT_TRUE(profile.WriteString("Recent", "Combo0Text0", "AA"));
    ASSERT_TRUE(profile.WriteInt("Recent", "Count", 12));
    ASSERT_TRUE(profile.WriteString("Other", "x", "y"));

    char buffer[64];
    // The length is given because the text contains zeros: 15 bytes for the first entry with its
    // zero, 9 for the second, and 1 closing zero.
    const std::string strExpected("Combo0Text0=AA\0Count=12\0\0", 25);
    EXPECT_EQ(profile.GetSection("recent", buffer, int(sizeof(buffer))), 24); // 15 + 9, final zero left out
    EXPECT_EQ(std::string(buffer, strExpected.size()), strExpected);
    // Too small for the second entry: only the first, and nSize - 2 tells the caller.
    EXPECT_EQ(profile.GetSection("Recent", buffer, 20), 18);
    // The entry takes 14 characters and its zero. Bytes 15 and 16 held the "Co" of "Count" after
    // the call before, so their zeros show that the list was closed anew.
    EXPECT_EQ(std::string(buffer, 17), std::string("Combo0Text0=AA\0\0\0", 17));
    // Without a caller's buffer there is no size to run out of, and both entries come back.
    EXPECT_EQ(profile.GetSectionLines("Recent"), (std::vector<std::string>{"Combo0Text0=AA", "Count=12"}));
}

TEST_F(CIniProfileTest, OtherFilesResolveAgainstTheProgramFolder)
{
    const std::string strProgram = CTestEnvironment::MakeScratchFolder("program");
    const std::string strElsewhere = CTestEnvironment::MakeScratchFolder("elsewhere");
    SetProgramFolderOverride(strProgram);
    ASSERT_TRUE(MakeFolders(strProgram + "/sub"));
    // The second scratch path is appended whole, which gives a folder below the program folder.
    // The string reader ends up there when it is handed the absolute name.
    ASSERT_TRUE(MakeFolders(strProgram + strElsewhere));
    ASSERT_TRUE(WriteFileAtomic(strProgram + "/HandStrength.ini", "[S]\nwhere=program\n"));
    ASSERT_TRUE(WriteFileAtomic(strProgram + "/sub/x.ini", "[S]\nwhere=program sub\n"));
    ASSERT_TRUE(WriteFileAtomic(strElsewhere + "/user.ini", "[S]\nwhere=absolute\n"));
    ASSERT_TRUE(WriteFileAtomic(strProgram + strElsewhere + "/user.ini", "[S]\nwhere=program prefix\n"));
    // A decoy in the working folder is never read.
    ASSERT_TRUE(WriteFileAtomic(strElsewhere + "/HandStrength.ini", "[S]\nwhere=working folder\n"));
    // The working folder belongs to the whole process, so it is saved here and put back at the end
    // for the tests that follow.
    const std::string strSavedWorking = std::filesystem::current_path().string();
    std::filesystem::current_path(strElsewhere);

    struct Case
    {
        const char* pszName;
        std::string strSection; // what GetSectionFromFile reads
        std::string strString;  // what GetStringFromFile reads
    };
    // Must live as long as the cases, since one of them points into its characters.
    const std::string strAbsolute = strElsewhere + "/user.ini";
    const Case cases[] = {
        {"HandStrength.ini", "where=program", "program"},
        {"sub\\x.ini", "where=program sub", "program sub"}, // either separator
        {"sub/x.ini", "where=program sub", "program sub"},
        {strAbsolute.c_str(), "where=absolute", "program prefix"}, // the string reader always prefixes
        {"missing.ini", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        char buffer[64];
        const int n = CIniProfile::GetSectionFromFile(c.pszName, "s", buffer, int(sizeof(buffer)));
        // The count includes the zero after the entry: "where=program" gives 13 + 1 = 14, a
        // missing file 0.
        EXPECT_EQ(std::string(buffer, size_t(n)), c.strSection.empty() ? "" : c.strSection + '\0');
        EXPECT_EQ(CIniProfile::GetStringFromFile(c.pszName, "S", "WHERE"), c.strString);
    }
    // The joined path has two slashes in a row, which the file system treats as one.
    EXPECT_EQ(CIniProfile::StringFilePath(strAbsolute), strProgram + "/" + strAbsolute);

    std::filesystem::current_path(strSavedWorking);
    SetProgramFolderOverride("");
}

TEST_F(CIniProfileTest, DeleteDataFileTouchesOnlyBareNamesInTheDataFolder)
{
    const std::string strData = GetDataFolder();
    ASSERT_TRUE(WriteFileAtomic(strData + "/History.ini", "[H]\n"));
    // Lies one level above the data folder, exactly where "../Outside.ini" leads, so it survives
    // only if the name is refused and not because nothing was found.
    ASSERT_TRUE(WriteFileAtomic(m_strDataHome + "/Outside.ini", "[O]\n"));
    CIniProfile::DeleteDataFile("Missing.ini"); // nothing to do, nothing reported
    CIniProfile::DeleteDataFile("../Outside.ini");
    // These two would lead to folders, the data home and the data folder itself, which must both
    // remain.
    CIniProfile::DeleteDataFile("..");
    CIniProfile::DeleteDataFile("");
    EXPECT_TRUE(FileExists(m_strDataHome + "/Outside.ini"));
    EXPECT_TRUE(FolderExists(strData));
    // A plain file name inside the data folder is the case that does delete.
    CIniProfile::DeleteDataFile("History.ini");
    EXPECT_FALSE(FileExists(strData + "/History.ini"));
}
