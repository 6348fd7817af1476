/*
 * Checks the weighted hit counts, percentages, marks and text lines of CHandStrengthDistribution.
 * The broad test compares each condition with BruteForce, which walks through the range hand by
 * hand; it takes the classifier's word for what a hand is, so it tests the counting and not the
 * classification. The other tests use small ranges whose results can be worked out on paper. A
 * calculation sets range and board, builds the tree, then calls Initialise and Recalculate; after
 * boxes are changed by hand, ApplyResults brings folders and marks up to date.
 */
#include "analysis/model/HandStrengthConditions.h"
#include "analysis/model/HandStrengthDistribution.h"

#include "common/CardText.h"
#include "core/categories/HandCategoryInfo.h"
#include "core/categories/HandClassifier.h"
#include "platform/base/IniFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>

namespace {

// Both indices count from 0: rank 0 is the ace and 1 the king, suit 0 is d and 1 is h. The pair
// (-1, -1) stands for no card.
struct Card
{
    int nRank;
    int nSuit;
};

Card ReadCard(const std::string& strText)
{
    Card card{-1, -1};
    ParseCardText(strText, card.nRank, card.nSuit);
    return card;
}

std::vector<std::string> SourceEntries(const char* pszFile)
{
    return IniGetSectionLines(std::string(BRANTEL_SOURCE_DATA) + "/" + pszFile, "Predefined");
}

// Every made-hand code: each classified hand has one.
std::string AnyMadeHand()
{
    std::string strCodes;
    for (int p = HandCategoryInfo::kFirstFlag; p <= 91; ++p) {
        const int nCode = GetHandCategoryFlagCodes(p).m_nConditionCode;
        // Negative codes and those from 400 up are dropped. The rest are joined as alternatives,
        // so a hand needs only one of them.
        if (nCode >= 0 && nCode < 400)
            strCodes += (strCodes.empty() ? "" : "|") + std::to_string(nCode);
    }
    return strCodes;
}

// A small tree: two exclusive made-hand leaves under a folder, a draw, an "everything" condition and a
// folder below a plain item (which must not be summed).
std::vector<std::string> FixtureEntries()
{
    // The leading dots give the depth: one for a child, two for a grandchild. The tests address
    // items by position, 0 "Made" to 6 "Nothing again", so inserting or moving an entry shifts
    // what they check.
    return {"Made!1,X,111,0",
            ".Pair or "
            "better!1,141|140|139|138|137|136|135|134|133|132|131|130|129|128|127|153|152|151|150|149|148|"
            "147|146|143|144|163|162|161|160|159|158|157|156|155,111,1",
            ".Nothing!2,119|125|124|123|122,111,1",
            "Flush draw!4,299|298|296|295|293|292|290|289|287|286|284|283,110,0",
            "Any!5," + AnyMadeHand() + ",111,0",
            ".Inner folder!5,X,111,0",
            "..Nothing again!5,119,111,0"};
}

// The brute force: every combination of the range that avoids the known cards, classified on its own.
struct Expected
{
    std::vector<double> adCount;
    double dTotal = 0.0;
};

Expected BruteForce(CHandRangeBase range, const CConditionTree& tree, const std::vector<Card>& board,
                    const std::vector<Card>& used)
{
    Expected expected;
    expected.adCount.assign(static_cast<size_t>(tree.GetCount()), 0.0);
    std::vector<HandCategoryCondition> conditions(static_cast<size_t>(tree.GetCount()));
    for (int i = 0; i < tree.GetCount(); ++i)
        conditions[static_cast<size_t>(i)].SetText(
            tree.GetItem(i).m_strCondition == "X" ? "9999" : tree.GetItem(i).m_strCondition);
    // board: five slots, (-1, -1) where a street has no card.
    Card b[5] = {{-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}};
    std::vector<Card> known;
    // A street without a card keeps its slot. With "QcJdTh", no turn and river "9c", the river has
    // to reach the classifier as the fifth card, not the fourth.
    for (size_t i = 0; i < board.size() && i < 5; ++i) {
        b[i] = board[i];
        if (board[i].nRank >= 0)
            known.push_back(board[i]);
    }
    known.insert(known.end(), used.begin(), used.end());

    for (int r1 = 0; r1 < 13; ++r1)
        for (int s1 = 0; s1 < 4; ++s1)
            for (int r2 = 0; r2 < 13; ++r2)
                for (int s2 = 0; s2 < 4; ++s2) {
                    // The four loops meet each hand in both orders, as AdAh and AhAd. IsValidCombo
                    // has to admit just one of them, or the counts would double.
                    if (!CHandRangeBase::IsValidCombo(r1, s1, r2, s2) || !range.GetComboFlag(r1, s1, r2, s2))
                        continue;
                    bool bKnown = false;
                    for (const Card& k : known)
                        bKnown =
                            bKnown || (k.nRank == r1 && k.nSuit == s1) || (k.nRank == r2 && k.nSuit == s2);
                    if (bKnown)
                        continue;
                    // The fraction of a percent is cut: a weight of 33.7 counts as 0.33 of a hand,
                    // 50 as 0.5.
                    const double dWeight = std::trunc(range.GetComboWeight(r1, s1, r2, s2)) / 100.0;
                    expected.dTotal += dWeight;
                    HandCategoryInfo info;
                    info.Reset();
                    ClassifyHand(r1, s1, r2, s2, b[0].nRank, b[0].nSuit, b[1].nRank, b[1].nSuit, b[2].nRank,
                                 b[2].nSuit, b[3].nRank, b[3].nSuit, b[4].nRank, b[4].nSuit, info);
                    for (size_t i = 0; i < conditions.size(); ++i) {
                        // Every group must be met, and one code is enough to meet a group. With
                        // groups {a, b} and {c}, a hand that has b but not c fails. A condition
                        // without groups holds for no hand.
                        bool bHolds = conditions[i].GetGroupCount() > 0;
                        for (int g = 0; g < conditions[i].GetGroupCount() && bHolds; ++g) {
                            bool bAny = false;
                            for (int c = 0; c < conditions[i].GetCodeCount(g); ++c)
                                bAny = bAny || HasHandCategory(conditions[i].GetCode(g, c), info);
                            bHolds = bAny;
                        }
                        if (bHolds)
                            expected.adCount[i] += dWeight;
                    }
                }
    return expected;
}

std::string RandomRange(std::mt19937& random)
{
    static const char* const s_apszClasses[] = {"AA",  "KK",  "QQ",  "77",  "22",  "AKs", "AKo", "KQs", "T9s",
                                                "87s", "65o", "A5s", "J9o", "Q2o", "K7s", "54s", "A9o"};
    std::string strRange;
    for (const char* pszClass : s_apszClasses) {
        // About two classes in three stay, each with a weight of 5 to 100, since % 96 gives 0-95.
        // If all were skipped, the range would be empty.
        if (random() % 3 == 0)
            continue;
        strRange += (strRange.empty() ? "" : ",") + std::to_string(5 + random() % 96) + ":" + pszClass;
    }
    return strRange;
}

TEST(HandStrengthDistributionTest, KnownCardsLeaveTheRightNumberOfHands)
{
    struct Case
    {
        const char* pszFlop;
        const char* pszTurn;
        const char* pszRiver;
        const char* pszUsed;
        double dPossible; // C(52 - known, 2)
    };
    // Three known cards leave 49, and 49 x 48 / 2 = 1176. The last row knows seven, so 45 x 44 / 2
    // = 990; the blanks inside its card texts must not change the count.
    const Case aCases[] = {
        {"AhKd7c", "", "", "", 1176.0},
        {"AhKd7c", "", "", "2s2c", 1081.0},
        {"AhKd7c", "5s", "", "", 1128.0},
        {"AhKd 7c", "5s", "9d", "Qh Jh", 990.0},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszFlop);
        CHandStrengthDistribution distribution;
        distribution.m_strFlop = c.pszFlop;
        distribution.m_strTurn = c.pszTurn;
        distribution.m_strRiver = c.pszRiver;
        distribution.m_strUsedCards = c.pszUsed;
        CHandRangeBase range("random");
        range.SetText("AA,KK", kNoRankings);
        // RemoveKnownCards returns the number of hands the unseen cards can form and also takes
        // the blocked hands out of the range. The 6 below fits every row because no row knows a
        // further ace or king.
        EXPECT_DOUBLE_EQ(distribution.RemoveKnownCards(range), c.dPossible);
        // AA and KK lose the hands with Ah and Kd: 3 each remain.
        EXPECT_DOUBLE_EQ(range.GetWeightedComboCount(), 6.0);
    }
}

TEST(HandStrengthDistributionTest, CountsAgreeWithClassifyingEachHand)
{
    // For a given seed std::mt19937 yields the same sequence on every platform, so a failing range
    // comes back on the next run.
    std::mt19937 random(11);
    const char* const apszBoards[][3] = {
        {"Kh9h4c", "", ""}, {"Ts8s2d", "Jc", ""}, {"Ad7d7s", "3c", "Kd"}, {"QcJdTh", "", "9c"}};
    for (const auto& board : apszBoards) {
        // Run 0 uses the conditions of HandStrength.ini, run 1 adds two used cards to them, and
        // run 2 uses the fixture tree without used cards.
        for (int nRun = 0; nRun < 3; ++nRun) {
            CHandStrengthDistribution distribution;
            distribution.m_strRange = RandomRange(random);
            distribution.m_strFlop = board[0];
            distribution.m_strTurn = board[1];
            distribution.m_strRiver = board[2];
            distribution.m_strUsedCards = nRun == 1 ? "As Kc" : "";
            SCOPED_TRACE(distribution.m_strRange + " on " + board[0] + board[1] + board[2]);
            BuildHandStrengthTree(nRun == 2 ? FixtureEntries() : SourceEntries("HandStrength.ini"),
                                  distribution.GetStreet(), distribution.m_tree);
            // An empty tree would let the comparing loop pass without checking anything.
            ASSERT_GT(distribution.m_tree.GetCount(), 0);
            distribution.Initialise();
            distribution.Recalculate();

            // The river goes to its own slot even without a turn.
            std::vector<Card> cards;
            for (size_t i = 0; i < 6; i += 2)
                cards.push_back(ReadCard(std::string(board[0]).substr(i, 2)));
            cards.push_back(*board[1] ? ReadCard(board[1]) : Card{-1, -1});
            cards.push_back(*board[2] ? ReadCard(board[2]) : Card{-1, -1});
            std::vector<Card> used;
            // These must stay the same cards as in m_strUsedCards above, or the two sides count
            // different hands.
            if (nRun == 1)
                used = {ReadCard("As"), ReadCard("Kc")};
            CHandRangeBase range("random");
            range.SetText(distribution.m_strRange, kNoRankings);
            const Expected expected = BruteForce(range, distribution.m_tree, cards, used);
            for (int i = 0; i < distribution.m_tree.GetCount(); ++i) {
                const ConditionTreeItem& item = distribution.m_tree.GetItem(i);
                // A folder's count is the sum of its children, which BruteForce does not form; the
                // fixture tests cover it.
                if (item.m_strCondition == "X")
                    continue;
                SCOPED_TRACE(distribution.m_tree.GetNode(i).m_strLabel);
                EXPECT_NEAR(item.m_dHitCount, expected.adCount[static_cast<size_t>(i)], 1e-9);
                // The cap absorbs rounding that lifts the quotient just above 100, and an empty
                // range gives 0 instead of a division by zero.
                const double dPercent =
                    expected.dTotal > 0
                        ? std::min(100.0, expected.adCount[static_cast<size_t>(i)] * 100 / expected.dTotal)
                        : 0.0;
                EXPECT_NEAR(item.m_dHitPercentage, dPercent, 1e-9);
            }
        }
    }
}

TEST(HandStrengthDistributionTest, FractionalWeightsStillReachAHundredPercent)
{
    // With the fraction cut, KK counts 6 x 0.33 = 1.98 and AA 6 x 0.5 = 3. Were the hits cut but
    // the total not, the item would show 4.98 / 5.022, about 99.2 %.
    CHandStrengthDistribution distribution;
    distribution.m_strRange = "33.7:KK,50:AA";
    distribution.m_strFlop = "9h5c2d";
    BuildHandStrengthTree({"All!1," + AnyMadeHand() + ",111,1"}, 0, distribution.m_tree);
    distribution.Initialise();
    distribution.Recalculate();
    EXPECT_DOUBLE_EQ(distribution.m_tree.GetItem(0).m_dHitPercentage, 100.0);
}

class HandStrengthFixture : public ::testing::Test
{
  protected:
    // Each test gets a fresh fixture, so changed boxes do not carry over. The flop holds no ace or
    // king, so the whole range stays in play.
    void SetUp() override
    {
        m_distribution.m_strRange = "KK,50:AA";
        m_distribution.m_strFlop = "9h5c2d";
        BuildHandStrengthTree(FixtureEntries(), 0, m_distribution.m_tree);
        m_distribution.Initialise();
        m_distribution.Recalculate();
    }
    ConditionTreeItem& Item(int i) { return m_distribution.m_tree.GetItem(i); }
    CHandStrengthDistribution m_distribution;
};

TEST_F(HandStrengthFixture, AnItemEveryHandMeetsShowsTheWholeRange)
{
    // KK counts 6, AA 6 x 0.5 = 3: T = 9.
    EXPECT_DOUBLE_EQ(m_distribution.GetOriginalCount(), 9.0);
    EXPECT_DOUBLE_EQ(Item(4).m_dHitCount, 9.0);
    EXPECT_DOUBLE_EQ(Item(4).m_dHitPercentage, 100.0);
    // Three known cards leave 1176 hands, and 9 / 1176 is 0.77 %, shown as 0.8. An octal escape
    // takes at most three digits, so the E after \033 is a letter of its own.
    EXPECT_EQ(m_distribution.GetOriginalRangeLine(),
              "\033EOriginal hand range\033F contains \033E9/1176 \033Fhands (0.8%).");
}

TEST_F(HandStrengthFixture, FoldersSumAllOrCheckedChildrenAndOnlyUnderFolders)
{
    // Both pairs are overpairs: "Pair or better" 9 (100 %), "Nothing" 0.
    EXPECT_DOUBLE_EQ(Item(0).m_dHitCount, 9.0);
    EXPECT_DOUBLE_EQ(Item(0).m_dHitPercentage, 100.0);
    // A checked folder sums only its checked children.
    Item(1).m_bChecked = 0;
    // Sums the folders again from the counts already there, without a new calculation. "Nothing"
    // is the child still counted and has no hits, hence 0.
    m_distribution.ApplyResults();
    EXPECT_DOUBLE_EQ(Item(0).m_dHitCount, 0.0);
    EXPECT_EQ(Item(0).m_strRange, "");
    // Unchecked, it sums all its children.
    Item(0).m_bChecked = 0;
    m_distribution.ApplyResults();
    EXPECT_DOUBLE_EQ(Item(0).m_dHitCount, 9.0);
    EXPECT_EQ(Item(0).m_strRange, Item(1).m_strRange);
    // The folder below the plain item "Any" is not summed.
    EXPECT_DOUBLE_EQ(Item(5).m_dHitCount, 0.0);
}

TEST_F(HandStrengthFixture, CumulatedColumnAndModifiedRangeFollowTheChecks)
{
    EXPECT_DOUBLE_EQ(Item(1).m_dCumulatedPercentage, 100.0);
    EXPECT_DOUBLE_EQ(Item(2).m_dCumulatedPercentage, 100.0); // 100 + 0
    // Every checked item's hits are marked: the whole range.
    EXPECT_DOUBLE_EQ(m_distribution.GetModifiedCount(), 9.0);
    EXPECT_EQ(m_distribution.GetModifiedRangeLine(),
              "\033EModified hand range\033F contains \033E9/9 \033Fhands (100%/100%).");
    // With no box checked nothing is marked, which gives the clicks below an empty start.
    for (int i = 0; i < m_distribution.m_tree.GetCount(); ++i)
        Item(i).m_bChecked = 0;
    m_distribution.ApplyResults();
    EXPECT_DOUBLE_EQ(m_distribution.GetModifiedCount(), 0.0);
    EXPECT_EQ(m_distribution.GetHandBackText(), "");
    // The matrix: a shift-click on an offsuit class in the range marks nothing of the pairs.
    m_distribution.ClickCombination(0, 0, 0, 1, true); // AdAh: all six AA pairs
    EXPECT_DOUBLE_EQ(m_distribution.GetModifiedCount(), 3.0);
    m_distribution.ClickCombination(0, 0, 1, 1, true); // AdKh is not in the range
    EXPECT_DOUBLE_EQ(m_distribution.GetModifiedCount(), 3.0);
    // Swaps the marks within the range: the AA hands (6 x 0.5 = 3) lose theirs and the six KK
    // hands gain them, 9 - 3 = 6.
    m_distribution.InvertMarks();
    EXPECT_DOUBLE_EQ(m_distribution.GetModifiedCount(), 6.0);
    EXPECT_EQ(m_distribution.GetHandBackText(), "100:KK"); // the range holds two weights
}

TEST_F(HandStrengthFixture, AnUnreadableFlopKeepsTheResults)
{
    // Two cards are not a flop. Had QQ been calculated, the item would count 6, so the 9 shows
    // that the earlier results stayed.
    m_distribution.m_strFlop = "9h5c";
    m_distribution.m_strRange = "QQ";
    m_distribution.Recalculate();
    EXPECT_DOUBLE_EQ(Item(4).m_dHitCount, 9.0);
}

TEST(HandStrengthDistributionTest, AnEmptyRangeShowsZeroPercent)
{
    // No range text is set, so the totals are 0 and the percentages must come out as 0, not as the
    // result of 0 / 0.
    CHandStrengthDistribution distribution;
    distribution.m_strFlop = "9h5c2d";
    BuildHandStrengthTree(FixtureEntries(), 0, distribution.m_tree);
    distribution.Initialise();
    distribution.Recalculate();
    EXPECT_EQ(distribution.GetModifiedRangeLine(),
              "\033EModified hand range\033F contains \033E0/0 \033Fhands (0%/0%).");
}

TEST(HandStrengthDistributionTest, ShiftClickMarksTheSuitGroupInTheRange)
{
    struct Case
    {
        int r1, s1, r2, s2;
        double dMarked;
    };
    // AKs and AKo at full weight, AdKh removed by a used card.
    const Case aCases[] = {{0, 0, 1, 0, 4.0}, {0, 2, 1, 3, 11.0}, {0, 0, 0, 1, 0.0}};
    // AK holds 16 hands, 4 suited and 12 offsuit. A suited click marks the 4, an offsuit click 12
    // - 1 = 11 because AdKh is taken out below, and the pair AdAh marks nothing as AA is not in
    // the range.
    for (const Case& c : aCases) {
        CHandStrengthDistribution distribution;
        distribution.m_strRange = "AK";
        distribution.m_strFlop = "9h5c2d";
        distribution.m_strUsedCards = "";
        // No hand meets this item, so the marks start empty and the count shows the click alone.
        BuildHandStrengthTree({"None!1,9998,111,0"}, 0, distribution.m_tree);
        distribution.Initialise();
        distribution.Recalculate();
        distribution.GetWorkingRange().SetComboFlag(0, 0, 1, 1, 0);
        distribution.ClickCombination(c.r1, c.s1, c.r2, c.s2, true);
        EXPECT_DOUBLE_EQ(distribution.GetModifiedCount(), c.dMarked);
    }
}

} // namespace
