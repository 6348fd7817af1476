#include "rangetools/model/Playabilities.h"

#include "tests/support/PoolTestFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A values line of 169 numbers: value(i) for position i (row-major).
bool EndsWith(const std::string& strText, const std::string& strEnd)
{
    return strText.size() >= strEnd.size() && strText.compare(strText.size() - strEnd.size(), strEnd.size(), strEnd) == 0;
}

template <class F> std::string ValuesLine(F value)
{
    std::string strLine;
    for (int i = 0; i < 169; ++i) {
        char sz[32];
        std::snprintf(sz, sizeof sz, "%s%+.1f", i ? "," : "", value(i));
        strLine += sz;
    }
    return strLine;
}

class PlayabilitiesTest : public CPoolTestFixture
{
  protected:
    void SetUp() override
    {
        CPoolTestFixture::SetUp();
        WriteProgramFile(CPlayabilities::kFileName,
                         "; two profiles\r\n[~Tight]\r\n" + ValuesLine([](int i) { return 100.0 - i * 0.25; }) +
                             "\r\n\r\n[Offsets]\r\n" + ValuesLine([](int i) { return (i % 7) - 3.5; }) + "\r\n");
    }
};

TEST_F(PlayabilitiesTest, CellOrientationOfSuitedOffsuitAndPairs)
{
    // By range-model rank index: A = 0, K = 1.
    struct Case
    {
        const char* pszHand;
        int nRank1, nRank2;
        bool bSuited;
        int nRow, nColumn;
    };
    const Case aCases[] = {
        {"AA", 0, 0, true, 0, 0},  {"AKs", 0, 1, true, 0, 1}, {"AKs reversed", 1, 0, true, 0, 1},
        {"AKo", 0, 1, false, 1, 0}, {"32o", 12, 11, false, 12, 11}, {"32s", 11, 12, true, 11, 12},
    };
    CPlayabilities store;
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszHand);
        const PlayabilityCell cell = GetPlayabilityCell(c.nRank1, c.nRank2, c.bSuited);
        EXPECT_EQ(cell.nRow, c.nRow);
        EXPECT_EQ(cell.nColumn, c.nColumn);
    }
    // Through the shipped Tight profile of the test: position 1 (AKs) is 99.75, position 13 (AKo) 96.75.
    const PlayabilityCell aks = GetPlayabilityCell(0, 1, true), ako = GetPlayabilityCell(0, 1, false);
    EXPECT_DOUBLE_EQ(store.GetFactor(0, aks.nRow, aks.nColumn), 99.8); // written with one decimal: +99.8
    EXPECT_DOUBLE_EQ(store.GetFactor(0, ako.nRow, ako.nColumn), 96.8);
    EXPECT_DOUBLE_EQ(store.GetFactor(0, 0, 0), 100.0);
}

TEST_F(PlayabilitiesTest, CorrectionRule)
{
    struct Case
    {
        double dValue, dFactor;
        bool bPercentage;
        double dExpected;
    };
    const Case aCases[] = {
        {30, 50, true, 15},   // 30 x 50 / 100
        {50, 80, true, 40},   // 50 x 80 / 100
        {97, 5, false, 100},  // 102 limited to 100
        {50, -60, false, 0},  // -10 limited to 0
        {50, 70, false, 100}, // 120 limited
        {40, 2.5, false, 42.5},
        {80, 150, true, 100}, // 120 limited
    };
    for (const Case& c : aCases)
        EXPECT_DOUBLE_EQ(ApplyPlayability(c.dValue, c.dFactor, c.bPercentage), c.dExpected)
            << c.dValue << " " << c.dFactor;
}

TEST_F(PlayabilitiesTest, ReadsKindsNamesAndFactorsAndRefusesIndexesOutside)
{
    CPlayabilities store;
    ASSERT_EQ(store.GetCount(), 2);
    EXPECT_EQ(store.GetName(0), "Tight");
    EXPECT_TRUE(store.IsPercentage(0));
    EXPECT_FALSE(store.IsPercentage(1));
    EXPECT_FALSE(store.IsUserdefined(0));
    EXPECT_DOUBLE_EQ(store.GetFactor(1, 12, 12), (168 % 7) - 3.5);
    for (const auto& [nProfile, nRow, nColumn] : {std::tuple{-1, 0, 0}, {2, 0, 0}, {0, 13, 0}, {0, 0, -1}})
        EXPECT_EQ(store.GetFactor(nProfile, nRow, nColumn), 0.0);
    EXPECT_TRUE(store.NameExists("~Tight"));
    EXPECT_TRUE(store.NameExists("Offsets"));
    EXPECT_FALSE(store.NameExists("tight"));
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(PlayabilitiesTest, ValuesLinesWithGapsShortAndLong)
{
    CPlayabilities store;
    struct Case
    {
        std::string strValues;
        std::vector<std::pair<int, double>> aExpected; // position, factor (others 0)
    };
    const Case aCases[] = {
        {"+1.0,,+2.0", {{0, 1.0}, {1, 2.0}}},
        {"5,abc,-7.5", {{0, 5.0}, {1, 0.0}, {2, -7.5}}},
        {ValuesLine([](int i) { return double(i); }) + ",+999.0,+998.0", {{0, 0.0}, {168, 168.0}}},
    };
    for (const Case& c : aCases) {
        store.SetProfile(0, c.strValues, "x", false);
        for (int i = 0; i < 169; ++i) {
            double dExpected = 0.0;
            for (const auto& [nPosition, d] : c.aExpected)
                if (nPosition == i)
                    dExpected = d;
            if (c.aExpected.size() == 2 && c.aExpected[1].first == 168)
                dExpected = double(i);
            ASSERT_DOUBLE_EQ(store.GetFactor(0, i / 13, i % 13), dExpected) << c.strValues << " at " << i;
        }
    }
}

TEST_F(PlayabilitiesTest, SavedProfilesReadBackThroughAFreshStoreAndTheUserFileRoundTrips)
{
    {
        CPlayabilities store;
        ASSERT_TRUE(store.SaveProfile(ValuesLine([](int i) { return i * 0.5 - 40; }), "Loose", true, -1));
        ASSERT_TRUE(store.SaveProfile("0,-0.04,-0.0", "Mine", false, -1));
        ASSERT_EQ(store.GetCount(), 4);
        // -0.04 is written -0.0, a negative zero +0.0.
        EXPECT_NE(ReadDataFile(CPlayabilities::kUserFileName).find("[Mine]\r\n+0.0,-0.0,+0.0,+0.0,"),
                  std::string::npos);
    }
    const std::string strFile = ReadDataFile(CPlayabilities::kUserFileName);
    EXPECT_EQ(strFile.rfind("[~Loose]\r\n-40.0,-39.5,", 0), 0u);
    CPlayabilities fresh;
    ASSERT_EQ(fresh.GetCount(), 4);
    EXPECT_EQ(fresh.GetName(2), "Loose");
    EXPECT_TRUE(fresh.IsPercentage(2));
    EXPECT_TRUE(fresh.IsUserdefined(2));
    EXPECT_EQ(fresh.GetName(3), "Mine");
    EXPECT_FALSE(fresh.IsPercentage(3));
    for (int i = 0; i < 169; ++i)
        ASSERT_DOUBLE_EQ(fresh.GetFactor(2, i / 13, i % 13), i * 0.5 - 40) << i;
    ASSERT_TRUE(fresh.SaveUserProfiles());
    EXPECT_EQ(ReadDataFile(CPlayabilities::kUserFileName), strFile);
}

TEST_F(PlayabilitiesTest, SaveInPlaceNeedsTheSameNameAndDeleteSparesPredefinedProfiles)
{
    CPlayabilities store;
    ASSERT_TRUE(store.SaveProfile("+1.0", "Mine", false, -1));
    ASSERT_TRUE(store.SaveProfile("+2.0", "Mine", false, 2));
    EXPECT_DOUBLE_EQ(store.GetFactor(2, 0, 0), 2.0);
    ASSERT_TRUE(store.SaveProfile("+3.0", "Other", false, 2)); // another name: nothing happens
    EXPECT_DOUBLE_EQ(store.GetFactor(2, 0, 0), 2.0);
    EXPECT_FALSE(store.SaveProfile("+3.0", "", false, -1)); // an empty name is refused
    EXPECT_EQ(store.GetCount(), 3);
    ASSERT_TRUE(store.DeleteProfile(0)); // predefined: nothing
    EXPECT_EQ(store.GetCount(), 3);
    ASSERT_TRUE(store.DeleteProfile(2));
    EXPECT_EQ(store.GetCount(), 2);
    CPlayabilities fresh;
    EXPECT_EQ(fresh.GetCount(), 2);
}

TEST_F(PlayabilitiesTest, ImportMarksExistingNamesAndReadsCsvWithDecimalCommas)
{
    CPlayabilities store;
    WriteDataFile("in.plb", "[~Tight]\n+50.0,+60.0\n[New]\n+1.5\n");
    int nLeftOut = -1;
    ASSERT_TRUE(store.Import(DataPath("in.plb"), true, &nLeftOut));
    EXPECT_EQ(nLeftOut, 0);
    ASSERT_EQ(store.GetCount(), 4);
    EXPECT_EQ(store.GetName(2), "Tight (imported)");
    EXPECT_TRUE(store.IsPercentage(2));
    EXPECT_TRUE(store.IsUserdefined(2));
    EXPECT_EQ(store.GetName(3), "New");
    // CSV: a percentage profile at 100 everywhere; AKo and a decimal comma; no empty line at the end.
    WriteDataFile("ranges.CSV", "[Csv]\nAKo;85,5\nAKs;70\nQQ ; 90.25\nX;5\n7;5\nno semicolon\nT9o;60");
    ASSERT_TRUE(store.Import(DataPath("ranges.CSV"), true));
    ASSERT_EQ(store.GetCount(), 5);
    EXPECT_TRUE(store.IsPercentage(4));
    EXPECT_DOUBLE_EQ(store.GetFactor(4, 1, 0), 85.5);
    EXPECT_DOUBLE_EQ(store.GetFactor(4, 0, 1), 70.0);
    EXPECT_DOUBLE_EQ(store.GetFactor(4, 2, 2), 90.25);
    EXPECT_DOUBLE_EQ(store.GetFactor(4, 5, 4), 60.0); // T9o: row 9, column T
    EXPECT_DOUBLE_EQ(store.GetFactor(4, 3, 3), 100.0);
    EXPECT_FALSE(store.Import(DataPath("missing.plb"), true));
    EXPECT_EQ(store.GetCount(), 5);
}

TEST_F(PlayabilitiesTest, AtMostOneHundredProfilesAndImportsSayHowManyWereLeftOut)
{
    std::string strFile;
    for (int i = 0; i < 120; ++i)
        strFile += "[P" + std::to_string(i) + "]\n+1.0\n";
    WriteDataFile("many.plb", strFile);
    CPlayabilities store;
    int nLeftOut = 0;
    ASSERT_TRUE(store.Import(DataPath("many.plb"), false, &nLeftOut));
    EXPECT_EQ(store.GetCount(), CPlayabilities::kMaxProfiles);
    EXPECT_EQ(nLeftOut, 120 - 98);
    EXPECT_EQ(store.GetName(99), "P97");
    EXPECT_FALSE(store.SaveProfile("+1.0", "One more", false, -1));
    EXPECT_EQ(store.GetCount(), CPlayabilities::kMaxProfiles);
}

TEST_F(PlayabilitiesTest, ZudeExportOfAPercentageAndAnOffsetProfile)
{
    CPlayabilities store;
    store.SetProfile(0, "+95.0,+90.5,+1", "~Z", false);
    store.SetProfile(1, "-2.5", "Off", false);
    ASSERT_TRUE(store.ExportZude(DataPath("z.txt"), 0));
    std::string strBytes;
    ASSERT_TRUE(ReadFileBytes(DataPath("z.txt"), strBytes));
    EXPECT_EQ(strBytes.rfind("AA: 95.0%%\r\nAKs: 90.5%%\r\nAQs: 1.0%%\r\nAJs: 0.0%%\r\n", 0), 0u);
    EXPECT_NE(strBytes.find("\r\nAKo: 0.0%%\r\nKK: 0.0%%\r\nKQs: 0.0%%\r\n"), std::string::npos);
    // Each "\n" of the text-mode file is CR LF; the closing "\r\n" becomes CR CR LF.
    EXPECT_TRUE(EndsWith(strBytes, "\r\n22: 0.0%%\r\n\r\r\n"));
    EXPECT_EQ(std::count(strBytes.begin(), strBytes.end(), '\n'), 170);
    const std::string strOffset = store.FormatZude(1);
    EXPECT_EQ(strOffset.rfind("AA: -2.5\r\nAKs: 0.0\r\n", 0), 0u);
    EXPECT_TRUE(EndsWith(strOffset, "\r\n32o: 0.0\r\n22: 0.0\r\n\r\r\n"));
    EXPECT_FALSE(store.ExportZude(DataPath("z2.txt"), 2));
}

TEST_F(PlayabilitiesTest, MissingProgramFileIsReportedAndAsksToClose)
{
    RemoveFile(JoinPath(m_strProgramFolder, CPlayabilities::kFileName));
    CPlayabilities store;
    EXPECT_EQ(store.GetCount(), 0);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0], "Can't open the file Playabilities.ini, application is corrupted.");
    EXPECT_TRUE(IsProgramCloseRequested());
}

TEST_F(PlayabilitiesTest, ShippedProfilesAreReadable)
{
    CopyShippedFile(CPlayabilities::kFileName);
    CPlayabilities store;
    ASSERT_GE(store.GetCount(), 4);
    bool bPercentage = false, bOffset = false;
    for (int p = 0; p < store.GetCount(); ++p) {
        (store.IsPercentage(p) ? bPercentage : bOffset) = true;
        EXPECT_FALSE(store.GetName(p).empty());
    }
    EXPECT_TRUE(bPercentage && bOffset);
    EXPECT_EQ(store.GetName(0), "Tight");
    EXPECT_DOUBLE_EQ(store.GetFactor(0, 0, 1), 95.5); // AKs by the rule written in the file
}

} // namespace
