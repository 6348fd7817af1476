#include "common/IniProfile.h"
#include "core/categories/RangeClassification.h"
#include "ev/model/ConditionCodes.h"
#include "ev/model/ConditionsEVANDList.h"
#include "ev/model/EmptyBoardRanges.h"
#include "tests/support/DefaultDecimals.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

CConditionsEVEntry HandStrength(std::initializer_list<int> values)
{
    int an[16] = {};
    int i = 0;
    for (int n : values)
        an[i++] = n;
    return CConditionsEVEntry(100.0, an);
}

// The codes 0..399 of one kind that the entry accepts when the other kinds' codes are -1 (no such hand)
// or, for a kind that takes part, stay acceptable: every code of the kind tried in turn.
std::set<int> AcceptedCodes(const CConditionsEVEntry& entry, int nKind)
{
    const EVCodeRecords records = entry.BuildCodeRecords();
    std::set<int> codes;
    for (int c = 0; c < 400; ++c) {
        bool bAny = false;
        for (const EVCodeRecord& r : records.m_aGroups[nKind])
            bAny = bAny || r.Matches(c);
        if (bAny)
            codes.insert(c);
    }
    return codes;
}

std::set<int> Span(int nFrom, int nTo)
{
    std::set<int> s;
    for (int c = nFrom; c <= nTo; ++c)
        s.insert(c);
    return s;
}

} // namespace

TEST(ConditionEvaluationTest, CodeSetsOfTheTable)
{
    struct Case
    {
        const char* pszName;
        CConditionsEVEntry entry;
        int nKind;
        std::set<int> codes;
    };
    const Case aCases[] = {
        // Nut level 1, at least one hole card: 282 + 3 x 5 + {1, 2}.
        {"flush draw to the nuts, >= 1 hole card",
         HandStrength({0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 3}),
         1,
         {298, 299}},
        // 154 on the board, 155-158 trips with one hole card.
        {"three of a kind, at most one hole card", HandStrength({6, 0, 0, 0, 4}), 0, Span(154, 158)},
        // 170 + 3 x (6 - 4) + 0 and 170 + 3 x (6 - 5) + 0.
        {"fourth-nut flush, no hole card", HandStrength({4, 0, 4, 0, 5}), 0, {176}},
        {"fifth-nut flush, no hole card", HandStrength({4, 0, 5, 0, 5}), 0, {173}},
        // 253 + 3 x (6 - 4) + 0.
        {"backdoor flush draw to the 4th nuts, no hole card",
         HandStrength({0, 0, 0, 0, 0, 0, 2, 0, 4, 0, 5}),
         1,
         {259}},
        // Backdoor of any quality with the draw comparison 1: backdoor codes and everything from 345 up.
        {"backdoor straight draw or better", HandStrength({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 1, 0, 0, 0}),
         2,
         [] {
             auto s = Span(333, 344);
             auto t = Span(345, 399);
             s.insert(t.begin(), t.end());
             return s;
         }()},
        {"two pair or better", HandStrength({7, 1, 0, 0, 0, 0}), 0, Span(142, 399)},
        {"one pair, top pair, any kicker", HandStrength({8, 0, 2, 0, 0, 0}), 0, Span(137, 140)},
        {"all hands", HandStrength({12}), 0, Span(0, 399)},
        {"nothing", HandStrength({10}), 0, {119}},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(AcceptedCodes(c.entry, c.nKind), c.codes);
    }
}

TEST(ConditionEvaluationTest, HandTestsAgreeWithTheClassifier)
{
    // Top pair on Ah7c2d: AsKd; a set: 7h7s; a flush draw: KhQh on Ah7h2d.
    struct Case
    {
        const char* pszHand;
        const char* pszBoard;
        CConditionsEVEntry entry;
    };
    const Case aCases[] = {
        {"AsKd", "Ah7c2d", HandStrength({8, 0, 2, 0, 0, 0})},
        {"7h7s", "Ah7c2d", HandStrength({6, 0, 2, 0, 0, 0})},
        {"KhQh", "Ah7h2d", HandStrength({0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0})},
        {"9s8s", "Th7c2d", HandStrength({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0})},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(std::string(c.pszHand) + " on " + c.pszBoard);
        int nMade = -1, nFlush = -1, nStraight = -1;
        ClassifyHandText(c.pszHand, c.pszBoard, nMade, nFlush, nStraight);
        EXPECT_TRUE(c.entry.MatchesCodes(nMade, nFlush, nStraight));
        CConditionsEVANDList list;
        int an[16];
        c.entry.GetHandStrength(an);
        list.AddHandStrengthCondition(70.0, an);
        double dPercentage = 0;
        EXPECT_TRUE(list.MatchesHand(c.pszHand, c.pszBoard, "random", dPercentage));
        EXPECT_EQ(dPercentage, 70.0);
        EXPECT_FALSE(list.MatchesHand("3c4d", c.pszBoard, "random", dPercentage));
    }
}

TEST(ConditionEvaluationTest, ListTestsFollowTheirEntriesInOrder)
{
    double dPercentage = 0;
    CConditionsEVANDList all;
    all.AddHandStrengthCondition(60.0, {12});
    EXPECT_TRUE(all.MatchesHand("", "", "random", dPercentage)); // the hand is not looked at
    EXPECT_EQ(dPercentage, 60.0);

    // Without a board the hand-strength entry is skipped and the range entry decides.
    CConditionsEVANDList list;
    list.AddHandStrengthCondition(100.0, {6});
    list.AddRangeTextCondition("40:AKs,QQ");
    EXPECT_TRUE(list.MatchesHand("AhKh", "", "random", dPercentage));
    EXPECT_EQ(dPercentage, 40.0);
    EXPECT_FALSE(list.MatchesHand("AhKd", "", "random", dPercentage));
    EXPECT_TRUE(list.MatchesHand("QsQd", "", "random", dPercentage)); // either card order
    // On a board the hand-strength entry fails first.
    EXPECT_FALSE(list.MatchesHand("AhKh", "2c7d9s", "random", dPercentage));
    // A range entry of the all-hands keyword holds every hand when read with that keyword.
    CConditionsEVANDList every;
    every.AddRangeTextCondition("any");
    EXPECT_TRUE(every.MatchesHand("7c2d", "", "any", dPercentage));
    EXPECT_FALSE(every.MatchesHand("7c2d", "", "random", dPercentage));

    // Equity and board-texture entries draw one time in three, repeatably with a seed.
    CConditionsEVANDList equity;
    equity.AddEquityCondition(100.0, 0, 100, 0, 100, 0, 0, 2);
    auto draws = [&] {
        std::vector<bool> v;
        for (int i = 0; i < 300; ++i)
            v.push_back(equity.MatchesHand("AhKh", "2c7d9s", "random", dPercentage));
        return v;
    };
    SeedConditionRandom(5);
    const std::vector<bool> first = draws();
    SeedConditionRandom(5);
    EXPECT_EQ(draws(), first);
    const long nTrue = std::count(first.begin(), first.end(), true);
    EXPECT_GT(nTrue, 60);
    EXPECT_LT(nTrue, 140);

    // Their chance: one in three for each drawn entry, when every other entry holds.
    struct Case
    {
        const char* pszHand;
        double dChance;
        double dPercentage;
    };
    CConditionsEVANDList drawn;
    drawn.AddRangeTextCondition("50:AKs,QQ");
    drawn.AddEquityCondition(100.0, 10, 90, 0, 100, 0, 0, 2);
    int anBoard[CConditionsEVEntry::kBoardFlags] = {1};
    drawn.AddBoardCondition(100.0, anBoard);
    const Case aCases[] = {
        {"AhKh", 1.0 / 9.0, 50.0}, // range entry holds at 50, two draws
        {"QsQd", 1.0 / 9.0, 50.0},
        {"AhKd", 0.0, 0.0}, // the range entry fails before any draw
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszHand);
        EXPECT_DOUBLE_EQ(drawn.MatchChance(c.pszHand, "2c7d9s", "random", dPercentage), c.dChance);
        if (c.dChance > 0.0) {
            EXPECT_EQ(dPercentage, c.dPercentage);
        }
    }
}

TEST(ConditionEvaluationTest, EmptyBoardRangesOfEntriesAndLists)
{
    const std::string strFile = CTestEnvironment::MakeScratchFolder("ebr") + "/EmptyBoardRanges.ini";
    std::ofstream(strFile) << "[MHF]\n119=72o\n12abc=99\n-1=22\n400=33\n182=AKs\n190=QQ\n188=x=y\n"
                              "[MHT]\n119=T2o\n[FDF]\n298=KQs\n";
    const CEmptyBoardRanges ranges(strFile);
    EXPECT_EQ(ranges.GetMadeHandRange(12, 0), "99");
    EXPECT_EQ(ranges.GetMadeHandRange(188, 0), "x=y");
    EXPECT_EQ(ranges.GetMadeHandRange(119, 1), "T2o");
    EXPECT_EQ(ranges.GetFlushDrawRange(298, 0), "KQs");
    EXPECT_EQ(ranges.GetMadeHandRange(119, 3), "");
    EXPECT_EQ(ranges.GetMadeHandRange(400, 0), "");
    EXPECT_EQ(ranges.GetMadeHandRange(-1, 0), "");

    EXPECT_EQ(HandStrength({12}).GetEmptyBoardRange(0, ranges, "random", kDefaultDecimals), "random");
    // The all-codes range is written with the keyword handed in.
    EXPECT_EQ(HandStrength({12}).GetEmptyBoardRange(0, ranges, "any", kDefaultDecimals), "any");
    EXPECT_EQ(HandStrength({10}).GetEmptyBoardRange(0, ranges, "random", kDefaultDecimals), "72o");
    EXPECT_EQ(HandStrength({10}).GetEmptyBoardRange(3, ranges, "random", kDefaultDecimals), "");
    // Flush of the 2nd nut rank or better: 182 + hole cards with "at least": every key from 182 up.
    const std::string strFlush =
        HandStrength({4, 0, 2, 1, 0}).GetEmptyBoardRange(0, ranges, "random", kDefaultDecimals);
    EXPECT_NE(strFlush.find("QQ"), std::string::npos);
    EXPECT_NE(strFlush.find("AKs"), std::string::npos);
    // An AND list unites its entries.
    CConditionsEVANDList list;
    list.AddHandStrengthCondition(100.0, {10});
    list.AddHandStrengthCondition(100.0, {0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 3});
    const std::string strList = list.GetEmptyBoardRange(0, ranges, "random", kDefaultDecimals);
    EXPECT_NE(strList.find("72o"), std::string::npos);
    EXPECT_NE(strList.find("KQs"), std::string::npos);
    EXPECT_EQ(list.GetEmptyBoardRange(3, ranges, "random", kDefaultDecimals), "");
}

TEST(ConditionEvaluationTest, ShippedEmptyBoardRangesNameOnlyClassifierCodes)
{
    const std::string strFile = std::string(BRANTEL_SOURCE_DATA) + "/EmptyBoardRanges.ini";
    const CEmptyBoardRanges ranges(strFile);
    // The codes each kind of the classifier writes.
    const int anLow[3] = {119, 253, 333};
    const int anHigh[3] = {197, 299, 352};
    CHandRangeBase range("random");
    int nTexts = 0;
    for (int nKind = 0; nKind < 3; ++nKind) {
        for (int nStreet = 0; nStreet < 3; ++nStreet) {
            std::string strSection(size_t(CEmptyBoardRanges::kSectionSize), '\0');
            const char* const apszNames[3][3] = {
                {"MHF", "MHT", "MHR"}, {"FDF", "FDT", "FDR"}, {"SDF", "SDT", "SDR"}};
            const int nChars = CIniProfile::GetSectionFromFile(
                strFile, apszNames[nKind][nStreet], strSection.data(), CEmptyBoardRanges::kSectionSize);
            EXPECT_LT(nChars, CEmptyBoardRanges::kSectionSize - 2) << apszNames[nKind][nStreet];
            for (int nCode = 0; nCode < 400; ++nCode) {
                const std::string strText = ranges.GetRange(nKind, nCode, nStreet);
                if (strText.empty())
                    continue;
                ++nTexts;
                SCOPED_TRACE(testing::Message()
                             << "kind " << nKind << ", code " << nCode << ", street " << nStreet);
                EXPECT_GE(nCode, anLow[nKind]);
                EXPECT_LE(nCode, anHigh[nKind]);
                EXPECT_TRUE(range.IsValidText(strText, kNoRankings));
            }
        }
    }
    EXPECT_GT(nTexts, 150);
    // Nothing made on the flop: the hands without a pair or draw, never a pocket pair.
    range.SetText(ranges.GetMadeHandRange(119, 0), kNoRankings);
    EXPECT_GT(range.CountCombos(), 0);
    EXPECT_EQ(range.GetComboFlag(0, 1, 0, 0), 0);
}
