#include "app/model/ScenarioFile.h"

#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(ScenarioFileTest, ReadingRulesOfTheLines)
{
    struct Case
    {
        const char* pszText;
        int nRow; // -1: check the flop
        const char* pszExpected;
    };
    const Case aCases[] = {
        {"Flop=AhKd7c", -1, "AhKd7c"},
        {"  Player3=QQ+, AKs  \r\n", 3, "QQ+, AKs"},
        {"player1=QQ", 1, ""},    // keys are case-sensitive
        {"Player12=QQ", 2, ""},   // row 12 does not exist (and is not row 1 or 2)
        {"Player=QQ", 0, "QQ"},   // no digits: row 0
        {"Player7x=JJ", 7, "JJ"}, // leading digits
        {"P=QQ", 0, ""},          // "=" as the second character
        {"=QQ", 0, ""},
        {"Player4", 4, ""},                  // no "="
        {"Player5=AA\nPlayer5=KK", 5, "KK"}, // a later line wins
        {"Player6=A=B", 6, "A=B"},           // split at the first "="
        {"Player9=TT", 9, "TT"},             // a last line without a line end
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszText);
        const ScenarioData scenario = ParseScenarioText(c.pszText);
        const std::string& strGot = c.nRow < 0 ? scenario.strFlop : scenario.astrRanges[size_t(c.nRow)];
        EXPECT_EQ(strGot, c.pszExpected);
    }
}

TEST(ScenarioFileTest, WrittenTextHasFourteenLinesAndReadsBack)
{
    const std::string strRecord = "QQ+,AKs\xC2\xB0"
                                  "1\xC2\xB0"
                                  "0\xC2\xB0";
    ScenarioData scenario;
    scenario.astrRanges[0].append("AA");
    scenario.astrRanges[4].append(strRecord);
    scenario.strFlop = "AhKd7c";
    scenario.strRiver = "2s";
    const std::string strText = FormatScenarioText(scenario);
    EXPECT_EQ(strText.substr(0, 20), "Player0=AA\r\nPlayer1=");
    EXPECT_NE(strText.find("\r\nPlayer9=\r\nFlop=AhKd7c\r\nTurn=\r\nRiver=2s\r\nDead=\r\n"),
              std::string::npos);
    size_t nLines = 0;
    for (char c : strText)
        nLines += c == '\n';
    EXPECT_EQ(nLines, 14u);

    const ScenarioData read = ParseScenarioText(strText);
    EXPECT_EQ(read.astrRanges, scenario.astrRanges);
    EXPECT_EQ(read.strFlop, "AhKd7c");
    EXPECT_EQ(read.strTurn, "");
    EXPECT_EQ(read.strRiver, "2s");
}

TEST(ScenarioFileTest, LongLinesAreReadInPieces)
{
    // A line of 12,000 bytes is read as a first piece of 9,999 bytes and a further line.
    const std::string strLine = "Player1=" + std::string(9991, 'A') + "Player2=KK" + std::string(1991, ' ');
    const ScenarioData scenario = ParseScenarioText(strLine);
    EXPECT_EQ(scenario.astrRanges[1].size(), 9991u);
    EXPECT_EQ(scenario.astrRanges[2], "KK");
}

TEST(ScenarioFileTest, FileRoundTripAndLegacyBytes)
{
    const std::string strFolder = CTestEnvironment::MakeScratchFolder("scenario");
    const std::string strPath = JoinPath(strFolder, "s.tbf");
    ScenarioData scenario;
    scenario.astrRanges[9] = "random";
    scenario.strDead = "2c3c";
    ASSERT_TRUE(WriteScenarioFile(strPath, scenario));
    ScenarioData read;
    ASSERT_EQ(ReadScenarioFile(strPath, read), ScenarioReadResult::Ok);
    EXPECT_EQ(read.astrRanges[9], "random");
    EXPECT_EQ(read.strDead, "2c3c");

    // Files of the old program write the degree sign as the byte 0xB0.
    ASSERT_TRUE(WriteFileAtomic(strPath, "Player2=AA\xB0"
                                         "1\xB0\r\n"));
    ASSERT_EQ(ReadScenarioFile(strPath, read), ScenarioReadResult::Ok);
    EXPECT_EQ(read.astrRanges[2], "AA\xC2\xB0"
                                  "1\xC2\xB0");
}

TEST(ScenarioFileTest, FilesThatAreNotScenariosSayWhy)
{
    const std::string strFolder = CTestEnvironment::MakeScratchFolder("scenario-refused");
    const std::string strFifo = JoinPath(strFolder, "pipe.tbf");
    ASSERT_EQ(::mkfifo(strFifo.c_str(), 0600), 0); // opening it must not wait for a writer
    MakeFolders(JoinPath(strFolder, "folder.tbf"));
    ASSERT_TRUE(WriteUtf16TextFile(JoinPath(strFolder, "wide.tbf"), "Player0=AA\r\n"));
    ASSERT_TRUE(WriteFileAtomic(JoinPath(strFolder, "wide-nobom.tbf"), std::string("P\0l\0a\0", 6)));
    const std::string strLarge = JoinPath(strFolder, "large.tbf");
    ASSERT_TRUE(WriteFileAtomic(strLarge, "Player0=AA\r\n"));
    ASSERT_EQ(::truncate(strLarge.c_str(), off_t{kMaxScenarioFileBytes} + 1), 0);
    struct Case
    {
        const char* pszName;
        ScenarioReadResult result;
    };
    const Case cases[] = {
        {"missing.tbf", ScenarioReadResult::Missing},  {"folder.tbf", ScenarioReadResult::NotAFile},
        {"pipe.tbf", ScenarioReadResult::NotAFile},    {"wide.tbf", ScenarioReadResult::Utf16},
        {"wide-nobom.tbf", ScenarioReadResult::Utf16}, {"large.tbf", ScenarioReadResult::TooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        ScenarioData read;
        read.strFlop = "AhKd7c";
        EXPECT_EQ(ReadScenarioFile(JoinPath(strFolder, c.pszName), read), c.result);
        EXPECT_EQ(read.strFlop, "AhKd7c"); // untouched
        EXPECT_NE(std::string(GetScenarioReadMessage(c.result)).find("%s"), std::string::npos);
    }
}

// Random bytes, an empty file and a file the program wrote but cut off are refused with their reason;
// hand-made files that follow the reading rules (other order, fewer lines, no last line break) still load.
TEST(ScenarioFileTest, DamagedFilesAreRefusedAndHandMadeOnesRead)
{
    ScenarioData scenario;
    scenario.astrRanges[0] = "AA,KK";
    scenario.astrRanges[9] = "QQ+";
    scenario.strFlop = "AhKd7c";
    scenario.strDead = "2s";
    const std::string strWhole = FormatScenarioText(scenario);
    std::string strRandom;
    for (int i = 0; i < 64; ++i)
        strRandom += char((i * 73 + 19) & 0xFF);
    struct Case
    {
        const char* pszWhat;
        std::string strBytes;
        ScenarioReadResult result;
    };
    const Case cases[] = {
        {"whole", strWhole, ScenarioReadResult::Ok},
        {"empty", "", ScenarioReadResult::NoScenario},
        {"blank lines", "\r\n  \r\n", ScenarioReadResult::NoScenario},
        {"text without fields", "hello world\r\nno=scenario\r\n", ScenarioReadResult::NoScenario},
        {"random bytes", strRandom, ScenarioReadResult::Damaged},
        // Half the file: the rows without the board.
        {"cut between lines", strWhole.substr(0, strWhole.find("Player7=")), ScenarioReadResult::Damaged},
        {"cut inside the last line", strWhole.substr(0, strWhole.size() - 3), ScenarioReadResult::Damaged},
        {"hand-made, one line", "Player0=AA\r\n", ScenarioReadResult::Ok},
        {"hand-made, other order", "Player7=AKs\r\nPlayer9=QQ+\r\nFlop=AhKd7c", ScenarioReadResult::Ok},
    };
    const std::string strFolder = CTestEnvironment::MakeScratchFolder("scenario-damaged");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        EXPECT_EQ(CheckScenarioBytes(c.strBytes), c.result);
        const std::string strPath = JoinPath(strFolder, "s.tbf");
        ASSERT_TRUE(WriteFileAtomic(strPath, c.strBytes));
        ScenarioData read;
        read.strFlop = "Kc";
        EXPECT_EQ(ReadScenarioFile(strPath, read), c.result);
        if (c.result == ScenarioReadResult::Ok)
            continue;
        EXPECT_EQ(read.strFlop, "Kc"); // nothing of a refused file is taken
        EXPECT_NE(std::string(GetScenarioReadMessage(c.result)).find("%s"), std::string::npos);
    }
}

} // namespace
