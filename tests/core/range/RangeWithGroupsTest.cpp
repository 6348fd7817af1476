/*
 * Checks a list of hand-range groups addressed by number, where each group has a text, a colour,
 * cached percentages, a parent and a second range with known cards removed. Shares and effective
 * texts come from walking the parent chain up to group 0 and multiplying the weights met on the
 * way. Second ranges and percentages are caches that change only when they are refreshed, set or
 * reset, so the tests often change a group first and then check what stayed old. The nested-group
 * fixture supplies a three-level chain, and the remaining tests build their own lists.
 */
#include "core/range/RangeWithGroups.h"
#include "tests/support/DefaultDecimals.h"

#include <gtest/gtest.h>

namespace {
// Range-model cards of the tests: rank 0 = A, 1 = K, 2 = Q; suit 0 = d, 1 = h, 2 = s, 3 = c.
double WeightOf(const CHandRangeBase& range, int r1, int s1, int r2, int s2)
{
    // Normalising works in place on the by-value parameters, so the two cards can be given in
    // either order and the caller's values stay as they were.
    CHandRangeBase::NormalizeCombo(r1, s1, r2, s2);
    return range.GetComboWeight(r1, s1, r2, s2);
}

// Unlike WeightOf, this passes the cards on in the order given. AhAd is named 0, 1, 0, 0 here, the
// same order the tests use with SetComboWeight.
int FlagOf(const CHandRangeBase& range, int r1, int s1, int r2, int s2)
{
    return range.GetComboFlag(r1, s1, r2, s2);
}

// The chain is 2 under 1 under 0. Group 1 holds AA and KK at half weight and lacks QQ, so group 2
// shows both cases: a class halved by its parent and a class its parent does not hold.
class CNestedGroupsTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // The groups keep watching this variable instead of copying its value: a test that sets it
        // to 1 later switches card removal on without a second call.
        m_groups.FollowCardRemoval(m_nCardRemoval);
        m_groups.SetGroup(0, "random", 0x0000ff, 0);
        m_groups.SetGroup(1, "50:AA,KK", 0x00ff00, 0);
        m_groups.SetGroup(2, "AA,KK,QQ", 0xff0000, 1);
    }

    // Declared before m_groups, so it is destroyed after it and the setting outlives the object
    // that follows it.
    int m_nCardRemoval = 0;
    CRangeWithGroups m_groups;
};

// Reads with an index outside the array, negative ones included, give neutral defaults and create
// nothing.
TEST(CRangeWithGroupsTest, NewObjectHasNoGroups)
{
    CRangeWithGroups groups;
    EXPECT_EQ(groups.GetGroupArraySize(), 0);
    EXPECT_EQ(groups.GetGroupRange(0).CountCombos(), 0);
    EXPECT_EQ(&groups.GetGroupRange(7), &groups.GetGroupSecondRange(-1)); // the one empty fallback range
    EXPECT_EQ(groups.GetGroupPercent1(0), -1.0);
    EXPECT_EQ(groups.GetGroup(0), nullptr);
    EXPECT_EQ(groups.GetGroupColor(0), 0u);
    EXPECT_EQ(groups.GetParentGroup(3), 0);
    EXPECT_EQ(groups.GetEffectiveText(0, 0, kDefaultDecimals), "");
    EXPECT_EQ(groups.m_nCurrentGroup, 0);
}

TEST(CRangeWithGroupsTest, SetGroupNameCreatesAnEmptyTopLevelGroup)
{
    CRangeWithGroups groups;
    // Naming index 5 grows the array to 6 slots, but slots 0 to 4 stay null until something is set
    // in them.
    groups.SetGroupName(5, "x");
    EXPECT_EQ(groups.GetGroupArraySize(), 6);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(groups.GetGroup(i), nullptr) << i;
    ASSERT_NE(groups.GetGroup(5), nullptr);
    EXPECT_EQ(groups.GetGroupName(5), "x");
    EXPECT_EQ(groups.GetGroupText(5), "");
    EXPECT_EQ(groups.GetGroupColor(5), CRangeWithGroups::kNoColor);
    EXPECT_EQ(groups.GetParentGroup(5), 0);
    EXPECT_EQ(groups.GetGroupPercent1(5), -1.0);
    EXPECT_EQ(groups.GetGroupPercent2(3), -1.0); // a missing group
    EXPECT_EQ(groups.CountNonEmptyGroups(), 0);

    // Setting a colour also creates a missing group. Slot 2 lies inside the array, so the size
    // stays 6.
    groups.SetGroupColor(2, 0x123456);
    EXPECT_EQ(groups.GetGroupColor(2), 0x123456u);
    EXPECT_EQ(groups.GetGroupArraySize(), 6);
    // A negative index cannot create a group, so the name is dropped.
    groups.SetGroupName(-1, "none");
    EXPECT_EQ(groups.GetGroupName(-1), "");
}

// The group texts are read and written with the keyword the owner hands in, by groups made before and after.
TEST(CRangeWithGroupsTest, GroupsReadAndWriteTheKeywordTheOwnerHandsIn)
{
    CRangeWithGroups groups;
    // Group 0 exists before the keyword is handed in and group 1 is made afterwards; both have to
    // read "any" as the full 1326 combinations.
    groups.SetGroupName(0, "Entire range");
    groups.ReadPercentagesWith({}, "any");
    groups.SetGroup(0, "any", CRangeWithGroups::kNoColor, 0);
    groups.SetGroup(1, "any", CRangeWithGroups::kNoColor, 0);
    for (int g : {0, 1}) {
        SCOPED_TRACE(g);
        EXPECT_EQ(groups.GetGroupRange(g).CountCombos(), 1326);
        EXPECT_EQ(groups.GetGroupRange(g).GetText(0, kDefaultDecimals), "any");
    }
}

TEST(CRangeWithGroupsTest, SetGroupKeepsColourAndCachesOfAnExistingGroup)
{
    CRangeWithGroups groups;
    groups.SetGroup(1, "AA", CRangeWithGroups::kNoColor, 0);
    EXPECT_EQ(groups.GetGroupColor(1), CRangeWithGroups::kNoColor);
    groups.SetGroupColor(1, 0x00ff00);
    groups.SetGroupPercents(55.5, 50.0, 5.5, 1);
    groups.UpdateSecondRanges("", 1);
    // Text, main range and parent are replaced. Passing kNoColor means leaving the colour alone,
    // so the green set above survives.
    groups.SetGroup(1, "KK,QQ", CRangeWithGroups::kNoColor, 3);
    EXPECT_EQ(groups.GetGroupColor(1), 0x00ff00u);
    EXPECT_EQ(groups.GetGroupText(1), "KK,QQ");
    EXPECT_EQ(groups.GetParentGroup(1), 3);
    EXPECT_EQ(groups.GetGroupRange(1).CountCombos(), 12);
    EXPECT_EQ(groups.GetGroupSecondRange(1).CountCombos(), 6); // still AA: only refreshed on request
    EXPECT_EQ(groups.GetGroupPercent1(1), 55.5);
    EXPECT_EQ(groups.GetGroupPercent3(1), 5.5);
    // The array has two slots, but slot 0 was never filled and does not count.
    EXPECT_EQ(groups.CountNonEmptyGroups(), 1);
    groups.SetGroupPercents(1.0, 1.0, 1.0, 9); // a missing group: nothing
    EXPECT_EQ(groups.GetGroupArraySize(), 2);
}

TEST(CRangeWithGroupsTest, RestrictingToTheParentIntersectsExceptForTheRoot)
{
    CRangeWithGroups groups;
    groups.SetGroup(1, "KK+", 0, 0);
    // The last flag before the decimals asks for the cut to the parent. KK+ is KK and AA, so only
    // AA of the three classes is left; with the flag at 0 the text is stored whole.
    groups.UpdateGroupRange("AA,QQ,AKs", 0, 2, 1, 1, kDefaultDecimals);
    EXPECT_EQ(groups.GetGroupText(2), "AA");
    groups.UpdateGroupRange("AA,QQ,AKs", 0, 3, 1, 0, kDefaultDecimals);
    EXPECT_EQ(groups.GetGroupText(3), "AA,QQ,AKs");
    groups.UpdateGroupRange("QQ", 0, 0, 1, 1, kDefaultDecimals); // index 0 is never cut down
    EXPECT_EQ(groups.GetGroupText(0), "QQ");
}

TEST_F(CNestedGroupsTest, ClassShareIsWhatTheAncestorsLeave)
{
    // Pair class (0, 0) is AA, (2, 2) QQ; group 1 holds AA at 50 and no QQ (average weight 100).
    EXPECT_EQ(m_groups.GetClassShare(2, 0, 0), 50.0);
    EXPECT_EQ(m_groups.GetClassShare(2, 2, 2), 100.0);
    m_groups.SetGroup(2, "20:AA", 0, 1); // the group's own weight does not enter
    EXPECT_EQ(m_groups.GetClassShare(2, 0, 0), 50.0);
    // Two ancestors at 50 multiply to 25 for group 2. Group 1 has only group 0 above it, and its
    // own 50 is left out, so it gets 50.
    m_groups.SetGroup(0, "50:random", 0, 0);
    EXPECT_EQ(m_groups.GetClassShare(2, 0, 0), 25.0);
    EXPECT_EQ(m_groups.GetClassShare(1, 0, 0), 50.0);
}

// Unlike the class share, the combo share includes the group's own weight and counts combinations
// instead of percent.
TEST_F(CNestedGroupsTest, ComboSharesCarryTheWeightsOfEveryAncestor)
{
    // Group 2: AA 6 x 0.5 (group 1) + KK 6 x 0.5 + QQ 6 x 1 (group 1 holds no QQ) = 12.
    EXPECT_DOUBLE_EQ(m_groups.GetGroupComboShare(2), 12.0);
    // Group 1: its own weight 50 on AA and KK.
    EXPECT_DOUBLE_EQ(m_groups.GetGroupComboShare(1), 6.0);
    EXPECT_DOUBLE_EQ(m_groups.GetGroupComboShare(0), 1326.0);
    m_groups.SetGroup(0, "50:random", 0, 0);
    // Halving group 0 halves the earlier 12.
    EXPECT_DOUBLE_EQ(m_groups.GetGroupComboShare(2), 6.0);
    EXPECT_DOUBLE_EQ(m_groups.GetClassComboShare(2, 0, 0), 1.5); // AA: 6 x 0.5 x 0.5
    EXPECT_DOUBLE_EQ(m_groups.GetClassComboShare(2, 3, 3), 0.0); // JJ is not in the group
    EXPECT_DOUBLE_EQ(m_groups.GetGroupComboShare(7), 0.0);       // a missing group

    // Second ranges: without the ace of hearts AA keeps 3 of its 6 combinations.
    m_nCardRemoval = 1;
    // Index -1 refreshes the groups together instead of a single one. The result below is 3 x 0.5
    // x 0.5 = 0.75, while the share from the main range stays at 6 x 0.5 x 0.5 = 1.5.
    m_groups.UpdateSecondRanges("Ah", -1);
    EXPECT_DOUBLE_EQ(m_groups.GetClassComboShare2(2, 0, 0), 0.75);
    EXPECT_DOUBLE_EQ(m_groups.GetClassComboShare(2, 0, 0), 1.5);
}

// The text is parsed back into a range, so the test compares weights per combination and does not
// depend on how the text is laid out.
TEST_F(CNestedGroupsTest, EffectiveTextMultipliesTheAncestorsWeights)
{
    CHandRangeBase effective;
    effective.SetText(m_groups.GetEffectiveText(2, 0, kDefaultDecimals), kNoRankings);
    EXPECT_EQ(WeightOf(effective, 0, 1, 0, 0), 50.0);  // AhAd: 100 x 50 %
    EXPECT_EQ(WeightOf(effective, 1, 1, 1, 0), 50.0);  // KhKd
    EXPECT_EQ(WeightOf(effective, 2, 1, 2, 0), 100.0); // QhQd
    EXPECT_EQ(effective.CountCombos(), 18);

    // An ancestor weight of 0 on one combination takes it out of the text.
    m_groups.GetGroupRange(1).SetComboWeight(0, 1, 0, 0, 0.0);
    // A combination held at weight 0 differs from one the ancestor lacks: AhAd drops out, giving
    // 18 - 1 = 17, while QQ keeps its full weight.
    effective.SetText(m_groups.GetEffectiveText(2, 0, kDefaultDecimals), kNoRankings);
    EXPECT_EQ(FlagOf(effective, 0, 1, 0, 0), 0);
    EXPECT_EQ(effective.CountCombos(), 17);
    EXPECT_EQ(m_groups.GetGroupText(2), "AA,KK,QQ"); // the group itself is unchanged
}

TEST(CRangeWithGroupsTest, SecondRangesRemoveKnownCardsOnlyWithCardRemovalOn)
{
    // The range follows the setting it is handed, off by default.
    CRangeWithGroups groups;
    groups.SetGroup(1, "AA,AKs", 0, 0);
    groups.UpdateSecondRanges("AhKs", 1);
    EXPECT_EQ(groups.GetGroupSecondRange(1).CountCombos(), 10);
    EXPECT_EQ(&groups.GetGroupActiveRange(1), &groups.GetGroupRange(1));
    int nCardRemoval = 0;
    groups.FollowCardRemoval(nCardRemoval);
    groups.UpdateSecondRanges("AhKs", 1);
    EXPECT_EQ(groups.GetGroupSecondRange(1).CountCombos(), 10);
    // Changing the variable alone switches the active range at once; the contents of the second
    // range wait for the next update.
    nCardRemoval = 1;
    EXPECT_EQ(&groups.GetGroupActiveRange(1), &groups.GetGroupSecondRange(1));
    struct Case
    {
        const char* pszCards;
        int nCombos; // of AA (6) and AKs (4)
    };
    // AA loses 3 combinations to Ah, and AKs loses one for each suit hit: "Ah Ks" leaves 3 + 2
    // because hearts and spades both go. Spaces and unreadable characters are skipped and reading
    // goes on after them.
    const Case cases[] = {
        {"Ah", 3 + 3},   {"Ah Ks", 3 + 2}, {"AhK", 3 + 3}, // a last single character is ignored
        {"zzAh", 3 + 3}, {"ah", 6 + 4},                    // no card: a lower-case rank letter does not read
        {"", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszCards);
        // The cases share one object, and the last one is back at 10, so each update starts from
        // the main range and does not cut the previous result further.
        groups.UpdateSecondRanges(c.pszCards, -1);
        EXPECT_EQ(groups.GetGroupSecondRange(1).CountCombos(), c.nCombos);
        EXPECT_EQ(groups.GetGroupRange(1).CountCombos(), 10);
    }
    EXPECT_EQ(&groups.GetGroupActiveRange(1), &groups.GetGroupSecondRange(1));
}

// Descent is strict, so a group is not its own descendant, and it passes through intermediate
// groups. A missing group such as 9 has parent 0 and therefore counts as a descendant of 0. Depth
// leaves the root out, so a direct child of group 0 has depth 0.
TEST_F(CNestedGroupsTest, ChainsDepthAndDescent)
{
    m_groups.SetGroup(3, "QQ", 0, 2);
    struct Case
    {
        int nIndex, nAncestor, nDescendant;
    };
    const Case cases[] = {{2, 2, 0}, {2, 1, 1}, {2, 0, 1}, {3, 1, 1}, {1, 2, 0}, {0, 0, 0}, {9, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.nIndex) + " of " + std::to_string(c.nAncestor));
        EXPECT_EQ(m_groups.IsDescendantOf(c.nIndex, c.nAncestor), c.nDescendant);
    }
    EXPECT_EQ(m_groups.GetGroupDepth(1), 0);
    EXPECT_EQ(m_groups.GetGroupDepth(2), 1);
    EXPECT_EQ(m_groups.GetGroupDepth(3), 2);
}

// Walking up has to stop when a stored parent would lead back into the chain. The walk then goes
// on to group 0, so each looped group is counted once and the root's weight still applies.
TEST(CRangeWithGroupsTest, StoredParentLoopsEndAtTheRoot)
{
    CRangeWithGroups groups;
    groups.SetGroup(0, "50:random", 0, 0);
    groups.SetGroup(3, "AA", 0, 3); // its own parent
    groups.SetGroup(4, "AA", 0, 5);
    groups.SetGroup(5, "50:AA", 0, 4); // 4 and 5 are each other's parent
    EXPECT_EQ(groups.GetGroupDepth(3), 0);
    EXPECT_EQ(groups.IsDescendantOf(3, 3), 0);
    EXPECT_EQ(groups.IsDescendantOf(3, 0), 1);
    // From 4 the walk reaches 5, whose parent 4 was already visited, and then ends at the root:
    // one step above the top level.
    EXPECT_EQ(groups.GetGroupDepth(4), 1);
    EXPECT_DOUBLE_EQ(groups.GetGroupComboShare(3), 3.0);   // 6 x 0.5 (group 0)
    EXPECT_DOUBLE_EQ(groups.GetGroupComboShare(4), 1.5);   // 6 x 0.5 (group 5) x 0.5 (group 0)
    EXPECT_DOUBLE_EQ(groups.GetClassShare(5, 0, 0), 50.0); // group 4 at 100, group 0 at 50
    CHandRangeBase effective;
    effective.SetText(groups.GetEffectiveText(4, 0, kDefaultDecimals), kNoRankings);
    // AA at 100 in group 4, halved by group 5 and again by group 0.
    EXPECT_EQ(WeightOf(effective, 0, 1, 0, 0), 25.0);
}

TEST_F(CNestedGroupsTest, ResetKeepsColourAndNameAndRemoveAllEmpties)
{
    m_groups.SetGroupName(1, "Strong");
    m_groups.SetGroupPercents(60.0, 55.0, 5.0, 1);
    // Fills the second ranges first, so that the reset has something to clear.
    m_groups.UpdateSecondRanges("", -1);
    // A reset clears texts, ranges, percentages and parents but keeps the slots with their names
    // and colours.
    m_groups.ResetGroups();
    EXPECT_EQ(m_groups.GetGroupArraySize(), 3);
    EXPECT_EQ(m_groups.GetGroupText(1), "");
    EXPECT_EQ(m_groups.GetParentGroup(2), 0);
    EXPECT_EQ(m_groups.GetGroupRange(1).CountCombos(), 0);
    EXPECT_EQ(m_groups.GetGroupSecondRange(1).CountCombos(), 0);
    EXPECT_EQ(m_groups.GetGroupPercent1(1), -1.0);
    EXPECT_EQ(m_groups.GetGroupName(1), "Strong");
    EXPECT_EQ(m_groups.GetGroupColor(1), 0x00ff00u);
    EXPECT_EQ(m_groups.CountNonEmptyGroups(), 0);

    m_groups.RemoveAllGroups();
    EXPECT_EQ(m_groups.GetGroupArraySize(), 0);
    EXPECT_EQ(m_groups.GetGroup(1), nullptr);
    // After a full removal the array grows from zero again, so setting group 0 gives size 1 and
    // not the earlier 3.
    m_groups.SetGroup(0, "AA", 0, 0);
    EXPECT_EQ(m_groups.GetGroupArraySize(), 1);
}

TEST(CRangeWithGroupsTest, DefaultGroupName)
{
    EXPECT_EQ(CRangeWithGroups::GetDefaultGroupName(3), "Group 3");
    EXPECT_EQ(CRangeWithGroups::GetDefaultGroupName(12), "Group 12");
}
} // namespace
