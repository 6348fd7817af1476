#include "tests/core/range/RankingTestSupport.h"

#include "common/AppSettings.h"

#include <filesystem>

namespace {
// Rankings grid index of a class name: pair xx, suited x x 13 + y, offsuit y x 13 + x (x the higher
// rank's index in "AKQJT98765432").
int GridOf(const std::string& strClass)
{
    static const std::string s_strRanks = "AKQJT98765432";
    const int x = int(s_strRanks.find(strClass[0])), y = int(s_strRanks.find(strClass[1]));
    if (x == y)
        return x * 13 + x;
    return strClass[2] == 's' ? x * 13 + y : y * 13 + x;
}

const std::vector<std::string> s_aTopFour = {"AA", "KK", "QQ", "AKs"};

class CPredefinedHandRangesTest : public CRankingFilesTest
{
  protected:
    // A program file with the ranking AA,KK,QQ,AKs,... at index 0 and a shifted one at index 1.
    std::unique_ptr<CPredefinedHandRanges> LoadTwoRankings()
    {
        WriteProgramFile(RankingFileText({RankingStartingWith(s_aTopFour), ShiftedRanking(40)}, "Test "));
        return std::make_unique<CPredefinedHandRanges>();
    }
};

TEST_F(CPredefinedHandRangesTest, PositionsCountTheCombinationsRankedBefore)
{
    auto pRankings = LoadTwoRankings();
    ASSERT_EQ(pRankings->GetCount(), 2);
    EXPECT_TRUE(m_messages.empty());
    struct Case
    {
        const char* pszClass;
        double dPosition; // percent of 1326: 6 combos per pair, 4 per suited class before it
    };
    const Case cases[] = {{"AA", 0.0}, {"KK", 0.4525}, {"QQ", 0.9050}, {"AKs", 1.3575}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszClass);
        EXPECT_NEAR(pRankings->GetClassPosition(0, GridOf(c.pszClass)), c.dPosition, 5e-5);
    }
    // The last class of a complete ranking ends at exactly 100 percent.
    const std::vector<std::string> names = RankingStartingWith(s_aTopFour);
    EXPECT_NEAR(pRankings->GetClassPosition(0, GridOf(names.back())) +
                    ComboCount(names.back()) * 100.0 / 1326,
                100.0, 1e-9);
    EXPECT_EQ(pRankings->GetRankingText(0).substr(0, 12), "AAoKKoQQoAKs");
    EXPECT_EQ(pRankings->GetRankingName(1), "Test 1");
    EXPECT_FALSE(pRankings->IsUserdefined(0));
    EXPECT_EQ(pRankings->GetCurrentRanking(), 3);
}

TEST_F(CPredefinedHandRangesTest, RankingPercentsFindOneUnbrokenStretch)
{
    auto pRankings = LoadTwoRankings();
    pRankings->SelectPercentRange(0, 1.0, 0.0); // makes ranking 0 current
    struct Case
    {
        const char* pszRange;
        double dFrom, dTo;
        int nResult;
    };
    const Case cases[] = {
        {"AA,KK", 0.0, 0.904977, 1},
        {"KK", 0.4525, 0.9050, 1},
        {"AA,QQ", 0.0, 0.4525, 0},     // QQ lies after the gap at KK
        {"QQ,AKs", 0.9050, 1.6591, 1}, // 18 + 4 combinations
        {"AhKd", 100.0, 100.0, 0},     // a single combination is no class of the ranking
        {"", 0.0, 0.0, 1},
        {"1%", 0.0, 1.3575, 1}, // read in the current ranking: AA, KK, QQ (18 combinations)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszRange);
        double dTo = -1.0, dFrom = -1.0;
        EXPECT_EQ(pRankings->GetRankingPercents(c.pszRange, &dTo, &dFrom), c.nResult);
        EXPECT_NEAR(dFrom, c.dFrom, 5e-5);
        EXPECT_NEAR(dTo, c.dTo, 5e-5);
    }
    // Different weights never make a plain stretch.
    double dTo = 0.0, dFrom = 0.0;
    EXPECT_EQ(pRankings->GetRankingPercents("AA,50:KK", &dTo, &dFrom), 0);
    EXPECT_EQ(pRankings->GetCurrentRanking(), 0);
}

TEST_F(CPredefinedHandRangesTest, SelectPercentRangeMarksTheClassesThatStartInTheBand)
{
    WriteProgramFile(RankingFileText(
        {RankingStartingWith({"AA", "KK", "QQ", "JJ", "AKs", "AQs", "AJs", "AKo", "TT"}), ShiftedRanking(13)},
        "R"));
    CPredefinedHandRanges rankings;
    struct Case
    {
        int nRanking;
        double dTo, dFrom;
        const char* pszText;
    };
    const Case cases[] = {
        {0, 0.0, 0.0, ""},
        {0, 1.0, 0.0, "QQ+"},          // AA 0, KK 0.4525, QQ 0.9050; JJ starts at 1.3575
        {0, 0.1, 0.0, "AA"},           // the first class starts at 0
        {0, 3.0, 0.0, "JJ+,AJs+,AKo"}, // AKo starts at 36 / 1326 = 2.715 %, TT at 48 / 1326 = 3.620 %
        {0, 100.0, 0.0, "random"},
        {0, 0.0, -5.0, ""},   // nothing without a positive upper end
        {7, 0.1, 0.0, "AKs"}, // the index is clamped to the last ranking, which starts with AKs
        {-4, 0.1, 0.0, "AA"}, // and to the first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.nRanking) + " " + std::to_string(c.dFrom) + "-" +
                     std::to_string(c.dTo));
        rankings.SelectPercentRange(c.nRanking, c.dTo, c.dFrom);
        EXPECT_EQ(rankings.GetSelectionText(), c.pszText);
    }
    // Both ends are included: a band of width 0 at a class's start selects that class.
    const double dJacks = rankings.GetClassPosition(0, GridOf("JJ"));
    EXPECT_NEAR(dJacks, 1.3575, 5e-5);
    rankings.SelectPercentRange(0, dJacks, dJacks);
    EXPECT_EQ(rankings.GetSelectionText(), "JJ");
    // Every class marked gives the all-hands keyword of the settings handed in.
    CAppSettings settings;
    settings.m_strRandom = "any";
    CPredefinedHandRanges keyed(&settings);
    keyed.SelectPercentRange(0, 100.0, 0.0);
    EXPECT_EQ(keyed.GetSelectionText(), "any");
    rankings.SelectPercentRange(1, 5.0, 0.0);
    EXPECT_EQ(rankings.GetCurrentRanking(), 1);
}

TEST_F(CPredefinedHandRangesTest, ReadsTheLastRankingLineWithoutALineBreakButNotALastNameLine)
{
    const std::vector<std::string> names = AllClassNames();
    std::string strLower = JoinClasses(names);
    std::transform(strLower.begin(), strLower.end(), strLower.begin(),
                   [](char c) { return char(std::tolower(c)); });
    WriteProgramFile("comment line\n\n   [First]  \n  " + strLower + "  \n\n[Second]\r\n" +
                     JoinClasses(names) + "\n[Dangling]");
    CPredefinedHandRanges rankings;
    ASSERT_EQ(rankings.GetCount(), 2);
    EXPECT_EQ(rankings.GetRankingName(0), "First");
    EXPECT_EQ(rankings.GetRankingText(0), rankings.GetRankingText(1)); // rank letters in either case
    EXPECT_EQ(rankings.GetRankingText(0).size(), 169u * 3);
}

TEST_F(CPredefinedHandRangesTest, TokensThatNameNoClassTakeNoPlace)
{
    auto pRankings = LoadTwoRankings();
    pRankings->SetRanking(0, "AA, x, kk, A, AKx, 3, QQ", "Odd", false);
    EXPECT_EQ(pRankings->GetRankingText(0), "AAoKKoQQo");
    EXPECT_EQ(pRankings->GetClassPosition(0, GridOf("AA")), 0.0);
    EXPECT_NEAR(pRankings->GetClassPosition(0, GridOf("QQ")), 0.9050, 5e-5);
    EXPECT_EQ(pRankings->GetClassPosition(0, GridOf("AKs")), 0.0); // not listed
    EXPECT_EQ(pRankings->GetClassPosition(2, GridOf("AA")), -1.0); // not loaded
}

TEST_F(CPredefinedHandRangesTest, MissingProgramFileIsReportedAndTheUserFileStillRead)
{
    WriteUserFile("[Mine]\n" + JoinClasses(ShiftedRanking(5)) + "\n");
    CPredefinedHandRanges rankings;
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0], "Can't open the file " + m_strProgramFolder +
                                 "/HandRankings.ini, application is "
                                 "corrupted.\nThe program closes.");
    EXPECT_TRUE(IsProgramCloseRequested());
    ASSERT_EQ(rankings.GetCount(), 1);
    EXPECT_TRUE(rankings.IsUserdefined(0));
    EXPECT_EQ(rankings.GetRankingName(0), "Mine");
}

TEST_F(CPredefinedHandRangesTest, UserRankingsStoreReplaceDeleteAndReload)
{
    auto pRankings = LoadTwoRankings();
    const std::string strFirst = JoinClasses(ShiftedRanking(3)), strSecond = JoinClasses(ShiftedRanking(100));
    ASSERT_TRUE(pRankings->StoreUserRanking(strFirst, "Mine one", -1));
    ASSERT_TRUE(pRankings->StoreUserRanking(strSecond, "Mine two", -1));
    ASSERT_EQ(pRankings->GetCount(), 4);
    EXPECT_TRUE(pRankings->IsUserdefined(2));
    EXPECT_EQ(pRankings->GetRankingName(3), "Mine two");
    // The written form: name line, the class list with pairs as two letters, an empty line.
    EXPECT_EQ(ReadUserFile(), "[Mine one]\n" + strFirst + "\n\n[Mine two]\n" + strSecond + "\n\n");

    // Replacing needs the stored name; a predefined ranking is never replaced.
    const std::string strThird = JoinClasses(ShiftedRanking(150));
    EXPECT_FALSE(pRankings->StoreUserRanking(strThird, "Other name", 2));
    EXPECT_FALSE(pRankings->StoreUserRanking(strThird, "Test 0", 0));
    EXPECT_FALSE(pRankings->StoreUserRanking(strThird, "Mine one", 4));
    EXPECT_EQ(CPredefinedHandRanges().GetRankingText(2), pRankings->GetRankingText(2));
    EXPECT_TRUE(pRankings->StoreUserRanking(strThird, "Mine one", 2));
    {
        CPredefinedHandRanges fresh;
        ASSERT_EQ(fresh.GetCount(), 4);
        EXPECT_EQ(fresh.GetRankingName(2), "Mine one");
        EXPECT_EQ(fresh.GetRankingText(2).substr(0, 3), ShiftedRanking(150)[0].substr(0, 3));
        EXPECT_EQ(fresh.GetRankingText(3), pRankings->GetRankingText(3));
    }

    // Deleting the first user ranking moves the second to its index.
    EXPECT_FALSE(pRankings->DeleteUserRanking(0));
    EXPECT_FALSE(pRankings->DeleteUserRanking(4));
    const std::string strSecondStored = pRankings->GetRankingText(3);
    EXPECT_TRUE(pRankings->DeleteUserRanking(2));
    ASSERT_EQ(pRankings->GetCount(), 3);
    EXPECT_EQ(pRankings->GetRankingName(2), "Mine two");
    CPredefinedHandRanges fresh;
    ASSERT_EQ(fresh.GetCount(), 3);
    EXPECT_EQ(fresh.GetRankingName(2), "Mine two");
    EXPECT_EQ(fresh.GetRankingText(2), strSecondStored);
}

TEST_F(CPredefinedHandRangesTest, RefusesIncompleteRankingsAndBadNames)
{
    auto pRankings = LoadTwoRankings();
    const std::vector<std::string> names = AllClassNames();
    std::vector<std::string> doubled = names;
    doubled[5] = doubled[6];
    struct Case
    {
        std::string strText, strName;
    };
    const Case cases[] = {
        {JoinClasses(names, 168), "Short"},
        {JoinClasses(doubled), "Doubled"},
        {JoinClasses(names) + ",AKx", "Extra"},
        {JoinClasses(names), ""},
        {JoinClasses(names), "Two\nlines"},
        {JoinClasses(names), std::string(1999, 'n')}, // "[" + name + "]" over the 2,000-byte name line
        {JoinClasses(names), std::string(2500, 'n')},
        {JoinClasses(names), " Padded"}, // the reader trims blanks
        {JoinClasses(names), "Tab\t"},
        {JoinClasses(names), "J\xFCrgen"}, // not UTF-8: reads back as Windows-1252
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strName);
        EXPECT_FALSE(pRankings->StoreUserRanking(c.strText, c.strName, -1));
        EXPECT_EQ(pRankings->GetCount(), 2);
    }
}

TEST_F(CPredefinedHandRangesTest, TheLongestStorableNameReadsBack)
{
    auto pRankings = LoadTwoRankings();
    // 1,998 bytes of three-byte characters cut at a character boundary: 666 hearts.
    std::string strName;
    for (int i = 0; i < 666; ++i)
        strName += "\xE2\x99\xA5";
    ASSERT_TRUE(CPredefinedHandRanges::IsStorableRankingName(strName));
    ASSERT_TRUE(pRankings->StoreUserRanking(JoinClasses(AllClassNames()), strName, -1));
    CPredefinedHandRanges fresh;
    ASSERT_EQ(fresh.GetCount(), 3);
    EXPECT_EQ(fresh.GetRankingName(2), strName);
}

TEST_F(CPredefinedHandRangesTest, UserFileTakesOnlyWholeRankings)
{
    const std::vector<std::string> names = AllClassNames();
    std::vector<std::string> doubled = names;
    doubled[0] = "KK";
    WriteProgramFile(RankingFileText({names}, "P"));
    WriteUserFile("[Short]\nAA,KK,QQ\n"
                  "[Doubled]\n" +
                  JoinClasses(doubled) +
                  "\n"
                  "[Bad token]\n" +
                  JoinClasses(names, 168) +
                  ",3\n"
                  "[]\n" +
                  JoinClasses(names) +
                  "\n"
                  "[\n" +
                  JoinClasses(names) +
                  "\n"
                  "[Good]\n" +
                  JoinClasses(ShiftedRanking(7)) +
                  "\n"
                  "[Name only]\n");
    CPredefinedHandRanges rankings;
    ASSERT_EQ(rankings.GetCount(), 2);
    EXPECT_EQ(rankings.GetRankingName(1), "Good");
    EXPECT_TRUE(rankings.IsUserdefined(1));
}

TEST_F(CPredefinedHandRangesTest, HoldsAtMostOneHundredRankings)
{
    std::vector<std::vector<std::string>> many(80, AllClassNames());
    WriteProgramFile(RankingFileText(many, "P"));
    WriteUserFile(RankingFileText(std::vector<std::vector<std::string>>(30, ShiftedRanking(9)), "U"));
    CPredefinedHandRanges rankings;
    ASSERT_EQ(rankings.GetCount(), CPredefinedHandRanges::kMaxRankings);
    EXPECT_EQ(rankings.GetRankingName(99), "U19");
    EXPECT_EQ(rankings.GetRankingName(100), "");
    // A full store takes no further ranking.
    EXPECT_FALSE(rankings.StoreUserRanking(JoinClasses(AllClassNames()), "One more", -1));
    EXPECT_EQ(rankings.GetCount(), CPredefinedHandRanges::kMaxRankings);
}

TEST_F(CPredefinedHandRangesTest, UnwritableUserFileIsReportedAsFailure)
{
    auto pRankings = LoadTwoRankings();
    // A folder in the place of the file cannot be replaced by a file.
    ASSERT_TRUE(MakeFolders(CPredefinedHandRanges::GetUserFilePath()));
    EXPECT_FALSE(pRankings->StoreUserRanking(JoinClasses(AllClassNames()), "Mine", -1));
    EXPECT_EQ(pRankings->GetCount(), 2);
    std::filesystem::remove_all(CPredefinedHandRanges::GetUserFilePath());
}
} // namespace
