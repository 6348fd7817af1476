#include "trainers/model/EquityTrainerQuizzes.h"

#include "core/range/HandRangeBase.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "tests/support/TestEnvironment.h"
#include "trainers/model/EquityTrainerSetup.h"
#include "trainers/model/TrainerFlopSets.h"
#include "analysis/model/FlopText.h"

#include <gtest/gtest.h>

namespace {

const char* const s_pszKeyword = "random";

// A program folder of its own with the given quiz files.
class EquityTrainerQuizzesTest : public ::testing::Test
{
  protected:
    void SetUp() override { m_strFolder = CTestEnvironment::MakeScratchFolder("quizzes"); }
    void TearDown() override { SetProgramFolderOverride(""); }

    void Write(const std::string& strName, const std::string& strText)
    {
        ASSERT_TRUE(WriteFileAtomic(m_strFolder + "/" + strName, strText));
    }
    CEquityTrainerQuizzes Load()
    {
        SetProgramFolderOverride(m_strFolder);
        CEquityTrainerQuizzes quizzes;
        quizzes.Load(s_pszKeyword);
        return quizzes;
    }

    std::string m_strFolder;
};

std::string Quiz(int n, const std::string& strName, const std::string& strHero = "AA",
                 const std::string& strVillain = "KK", const std::string& strHeroPosition = "BU",
                 const std::string& strVillainPosition = "BB")
{
    return "[Quiz" + std::to_string(n) + "]\nName=" + strName + "\nHero=" + strHero +
           "\nVillain=" + strVillain + "\nHeroPosition=" + strHeroPosition +
           "\nVillainPosition=" + strVillainPosition + "\n";
}

std::vector<std::string> Texts(const CEquityTrainerQuizzes& quizzes)
{
    std::vector<std::string> texts;
    for (const EquityTrainerQuizItem& item : quizzes.m_items)
        texts.push_back(item.m_strText + "#" + std::to_string(item.m_nQuiz));
    return texts;
}

TEST_F(EquityTrainerQuizzesTest, EachFileListsItsQuizzesUpToTheFirstIncompleteOne)
{
    // FL: Quiz3 is missing, so Quiz4 is never read. NL: Quiz1 has no name: only the heading. SNG: Quiz2
    // has no villain.
    Write("EquityTrainerFL.ini", Quiz(1, "one") + Quiz(2, "two") + Quiz(4, "four"));
    Write("EquityTrainerNL.ini", Quiz(1, "") + Quiz(2, "after the gap"));
    Write("EquityTrainerSNG.ini", Quiz(1, "push") + Quiz(2, "no villain", "AA", ""));
    const CEquityTrainerQuizzes quizzes = Load();
    const std::vector<std::string> expected = {
        "Fixel Limit°°#-1", "one°°°#0", "two°°°#1", "No Limit°°#-1", "Sit & Go°°#-1", "push°°°#2",
    };
    EXPECT_EQ(Texts(quizzes), expected);
    ASSERT_EQ(quizzes.m_quizzes.size(), 3u);
    EXPECT_EQ(quizzes.GetQuiz(2)->m_strName, "push");
    EXPECT_EQ(quizzes.GetQuiz(3), nullptr);
    EXPECT_EQ(quizzes.GetQuiz(-1), nullptr);
}

TEST_F(EquityTrainerQuizzesTest, MissingFilesListOnlyTheirHeadings)
{
    const CEquityTrainerQuizzes quizzes = Load();
    const std::vector<std::string> expected = {"Fixel Limit°°#-1", "No Limit°°#-1", "Sit & Go°°#-1"};
    EXPECT_EQ(Texts(quizzes), expected);
    EXPECT_FALSE(IsQuizItemText(quizzes.m_items[0].m_strText));
}

TEST_F(EquityTrainerQuizzesTest, AllHandsAndPositionsAreRead)
{
    Write("EquityTrainerNL.ini", Quiz(1, "any two", "**", "**", "SB", "BB") +
                                     Quiz(2, "six-handed", "**h", "QQ+", "EP", "MP") +
                                     Quiz(3, "unknown seat", "AA", "KK", "Dealer", "bb"));
    const CEquityTrainerQuizzes quizzes = Load();
    ASSERT_EQ(quizzes.m_quizzes.size(), 3u);
    struct Case
    {
        std::string strHero, strVillain;
        int nHeroPosition, nVillainPosition;
    };
    const Case aCases[] = {
        {s_pszKeyword, s_pszKeyword, 8, 9},
        {"**h", "QQ+", 4, 5}, // only an exact "**" is the keyword
        {"AA", "KK", -1, -1}, // names are case-sensitive
    };
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const EquityTrainerQuiz& quiz = quizzes.m_quizzes[i];
        EXPECT_EQ(quiz.m_strHero, aCases[i].strHero);
        EXPECT_EQ(quiz.m_strVillain, aCases[i].strVillain);
        EXPECT_EQ(quiz.m_nHeroPosition, aCases[i].nHeroPosition);
        EXPECT_EQ(quiz.m_nVillainPosition, aCases[i].nVillainPosition);
        EXPECT_TRUE(IsQuizItemText(quizzes.m_items[i + 2].m_strText));
    }
}

// The quiz and flop files the program ships: every quiz complete, every range readable, every position
// known; every flop canonical and every set within the bounds.
TEST(ShippedTrainerFilesTest, QuizzesAndFlopsAreSound)
{
    SetProgramFolderOverride(BRANTEL_SOURCE_DATA);
    CEquityTrainerQuizzes quizzes;
    quizzes.Load(s_pszKeyword);
    EXPECT_GE(quizzes.m_quizzes.size(), 12u);
    CHandRangeBase range;
    range.m_strKeyword = s_pszKeyword;
    for (const EquityTrainerQuiz& quiz : quizzes.m_quizzes) {
        SCOPED_TRACE(quiz.m_strName);
        EXPECT_EQ(range.IsValidText(quiz.m_strHero, kNoRankings), 1);
        EXPECT_EQ(range.IsValidText(quiz.m_strVillain, kNoRankings), 1);
        EXPECT_GE(quiz.m_nHeroPosition, 0);
        EXPECT_GE(quiz.m_nVillainPosition, 0);
        EXPECT_NE(quiz.m_nHeroPosition, quiz.m_nVillainPosition);
    }
    CTrainerFlopSets sets;
    ASSERT_TRUE(sets.Load());
    EXPECT_EQ(sets.m_nSkippedLines, 0);
    EXPECT_GE(sets.GetSetCount(), 2);
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadTextLines(std::string(BRANTEL_SOURCE_DATA) + "/EquityTrainerFlops.ini", lines));
    for (const std::string& strLine : lines) {
        if (!strLine.empty() && strLine[0] != '[') {
            EXPECT_EQ(SortFlopText(strLine), strLine);
        }
    }
    SetProgramFolderOverride("");
}

TEST(EquityTrainerSetupTest, HeroTakesTheHighestFreePosition)
{
    struct Case
    {
        std::vector<int> anVillains;
        int nHero;
    };
    const Case aCases[] = {
        {{2, 7}, 9},
        {{2, 9}, 8},
        {{9, 8, 7}, 6},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8}, 9},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9}, 0},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.nHero);
        EXPECT_EQ(GetHeroPositionAgainst(c.anVillains), c.nHero);
    }
    const EquityTrainerSetup setup = MakeUserDefinedSetup("AA, KK,QQ", {"JJ+", "random"}, {2, 7});
    EXPECT_EQ(setup.m_strHeroRange, "AA, KK, QQ");
    EXPECT_EQ(setup.m_nHeroPosition, 9);
    EXPECT_EQ(setup.m_anVillainPositions, (std::vector<int>{2, 7}));
}

TEST(EquityTrainerSetupTest, UserDefinedTrainingNeedsHeroAndOneToNineVillains)
{
    struct Case
    {
        const char* pszHero;
        int nMainRanges;
        TrainingRefusal refusal;
    };
    const Case aCases[] = {
        {"", 3, TrainingRefusal::NO_HERO_RANGE},
        {"AA", 0, TrainingRefusal::NO_VILLAINS},
        {"AA", 10, TrainingRefusal::TOO_MANY_VILLAINS},
        {"AA", 1, TrainingRefusal::NONE},
        {"AA", 9, TrainingRefusal::NONE},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.nMainRanges);
        EXPECT_EQ(CheckUserDefinedTraining(c.pszHero, c.nMainRanges), c.refusal);
    }
}

TEST(EquityTrainerSetupTest, RangeTextsAreNormalised)
{
    EXPECT_EQ(NormaliseMainRangeText("AA,KK, QQ,  JJ"), "AA, KK, QQ,  JJ");
    EXPECT_EQ(NormaliseHeroRangeText(" AA ,K K,QQ"), "AA, KK, QQ");
}

} // namespace
