/*
 * Checks selecting hands by strength against an independent brute-force count. A list of cases
 * pairs choices in the cascade's lists with a predicate over the made-hand, flush and straight
 * codes. The choices become condition rows for the selection, while the same candidates are
 * classified one by one and filtered by the predicate, and the two sets of slots must agree on
 * every board. Further tests pin down the bounds of a single row and then go through the edit
 * model, where the selection is combined with a group's old range.
 */
#include "rangeeditor/model/HandStrengthSelection.h"

#include "core/categories/RangeClassification.h"
#include "rangeeditor/model/HandRangeEditModel.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

// The settings the edit models read: the defaults.
static const CAppSettings kSettings;

namespace {

using C = CConditionCascade;
using Codes = std::function<bool(int nMade, int nFlush, int nStraight)>;

// Flops, turns and rivers of different texture: dry, one-suited, connected, paired, four to a
// straight, four to a flush. None holds 2c, so the dead card used with them always removes
// combinations of its own.
const char* const s_boards[] = {"Kh7c2d",   "Ah8h3h",     "9s8s7d",    "QcQd5s",
                                "JhTh4c2s", "6d5d4s3c9h", "AsKsQsJs2d"};

// Builds four characters, rank and suit of the first card and then of the second, for example
// "AhKd". Callers depend on the cards starting at offsets 0 and 2.
std::string HandText(int nSlot)
{
    return {kRangeRankLetters[SlotRank1(nSlot)], kRangeSuitLetters[SlotSuit1(nSlot)],
            kRangeRankLetters[SlotRank2(nSlot)], kRangeSuitLetters[SlotSuit2(nSlot)]};
}

// True as soon as one of the hand's two cards occurs in strCards, which is read in steps of two
// characters.
bool HoldsCardOf(const std::string& strHand, const std::string& strCards)
{
    // Writing i + 1 < size() instead of i < size() - 1 avoids unsigned wrap-around, so an empty
    // card string runs no pass and blocks nothing.
    for (size_t i = 0; i + 1 < strCards.size(); i += 2)
        for (size_t j = 0; j < 4; j += 2)
            if (strHand.compare(j, 2, strCards, i, 2) == 0)
                return true;
    return false;
}

// Brute force: every valid combination of the candidates, off the board and the dead cards, classified,
// kept when the category codes satisfy the case's meaning.
std::set<int> Expected(const CHandRangeBase& candidates, const std::string& strBoard,
                       const std::string& strDead, const Codes& holds)
{
    std::set<int> slots;
    for (int s = 0; s < kSlotCount; ++s) {
        // Slot numbers include invalid ones, so validity is tested before the slot is turned into
        // cards.
        if (!IsValidSlot(s) || !candidates.m_bComboSelected[s])
            continue;
        const std::string strHand = HandText(s);
        if (HoldsCardOf(strHand, strBoard) || HoldsCardOf(strHand, strDead))
            continue;
        // The codes start at -1, and a made-hand code still negative after the call counts as
        // unclassified. Without the m >= 0 test below, a predicate such as m <= 141 would accept
        // those hands.
        int m = -1, f = -1, st = -1;
        ClassifyHandText(strHand, strBoard, m, f, st);
        if (m >= 0 && holds(m, f, st))
            slots.insert(s);
    }
    return slots;
}

// Applies the same validity filter as the brute force, so the two sets can be compared directly.
// Weights are not part of the result.
std::set<int> Slots(const CHandRangeBase& range)
{
    std::set<int> slots;
    for (int s = 0; s < kSlotCount; ++s)
        if (IsValidSlot(s) && range.m_bComboSelected[s])
            slots.insert(s);
    return slots;
}

// Both ends are included: In(m, 127, 141) holds for 127 and for 141.
bool In(int c, int lo, int hi)
{
    return c >= lo && c <= hi;
}

// Each choice of the lists (list, item in order) with what it means in category codes.
struct Case
{
    const char* pszName;
    // Replayed from front to back, a kind before its detail and subdetail, because what a later
    // list offers depends on the earlier choices. Lists not named here keep their default.
    std::vector<std::pair<int, int>> choices;
    // Receives all three codes of a hand; a case ignores the ones it sets no condition on.
    Codes holds;
};

// The table is built on the first call and shared afterwards. In the qualifier lists, item 1 means
// "or better" and item 2 "or worse". On a kind this opens the range across kinds: "flush or
// better" is every code from 170 up. On a subdetail it stays inside the chosen detail: "top pair,
// 2nd kicker or better" is 139 and 140 only, although stronger hands have higher codes. Choices in
// both the made-hand and the flush lists must hold together.
const std::vector<Case>& Cases()
{
    static const std::vector<Case> s_cases = {
        {"any made hand", {}, [](int, int, int) { return true; }},
        {"4th nut flush, at most one hole card",
         {{C::MADE_KIND, C::KIND_FLUSH}, {C::MADE_DETAIL, 4}, {C::MADE_SUBDETAIL, 4}},
         [](int m, int, int) { return m == 176 || m == 177; }},
        {"4th nut flush, no hole cards",
         {{C::MADE_KIND, C::KIND_FLUSH}, {C::MADE_DETAIL, 4}, {C::MADE_SUBDETAIL, 5}},
         [](int m, int, int) { return m == 176; }},
        {"5th nut flush, no hole cards",
         {{C::MADE_KIND, C::KIND_FLUSH}, {C::MADE_DETAIL, 5}, {C::MADE_SUBDETAIL, 5}},
         [](int m, int, int) { return m == 173; }},
        {"flush or better",
         {{C::MADE_KIND, C::KIND_FLUSH}, {C::MADE_KIND_QUALIFIER, 1}},
         [](int m, int, int) { return m >= 170; }},
        {"trips but no set",
         {{C::MADE_KIND, C::KIND_THREE_OF_A_KIND}, {C::MADE_SUBDETAIL, 4}},
         [](int m, int, int) { return In(m, 154, 158); }},
        {"top set or worse sets",
         {{C::MADE_KIND, C::KIND_THREE_OF_A_KIND},
          {C::MADE_DETAIL, 2},
          {C::MADE_SUBDETAIL, 1},
          {C::MADE_SUBDETAIL_QUALIFIER, 2}},
         [](int m, int, int) { return In(m, 159, 163); }},
        {"one pair exactly",
         {{C::MADE_KIND, C::KIND_ONE_PAIR}},
         [](int m, int, int) { return In(m, 127, 141); }},
        {"one pair or worse",
         {{C::MADE_KIND, C::KIND_ONE_PAIR}, {C::MADE_KIND_QUALIFIER, 2}},
         [](int m, int, int) { return m <= 141; }},
        {"top pair or better",
         {{C::MADE_KIND, C::KIND_ONE_PAIR},
          {C::MADE_KIND_QUALIFIER, 1},
          {C::MADE_DETAIL, 2},
          {C::MADE_DETAIL_QUALIFIER, 1}},
         [](int m, int, int) { return m >= 137; }},
        {"top pair, 2nd kicker or better",
         {{C::MADE_KIND, C::KIND_ONE_PAIR},
          {C::MADE_DETAIL, 2},
          {C::MADE_SUBDETAIL, 2},
          {C::MADE_SUBDETAIL_QUALIFIER, 1}},
         [](int m, int, int) { return m == 139 || m == 140; }},
        {"two pair with overpair",
         {{C::MADE_KIND, C::KIND_TWO_PAIR}, {C::MADE_DETAIL, 1}, {C::MADE_SUBDETAIL, 1}},
         [](int m, int, int) { return m == 153; }},
        {"full house without a set, one hole card",
         {{C::MADE_KIND, C::KIND_FULL_HOUSE}, {C::MADE_DETAIL, 1}, {C::MADE_SUBDETAIL, 2}},
         [](int m, int, int) { return m == 189; }},
        {"nut straight",
         {{C::MADE_KIND, C::KIND_STRAIGHT}, {C::MADE_DETAIL, 1}},
         [](int m, int, int) { return In(m, 167, 169); }},
        {"two overcards with ace",
         {{C::MADE_KIND, C::KIND_OVERCARDS}, {C::MADE_DETAIL, 1}},
         [](int m, int, int) { return m == 125; }},
        {"nothing", {{C::MADE_KIND, C::KIND_NOTHING}}, [](int m, int, int) { return m == 119; }},
        {"flush draw", {{C::FLUSH_KIND, 1}}, [](int, int f, int) { return In(f, 282, 299); }},
        {"flush draw or worse",
         {{C::FLUSH_KIND, 1}, {C::FLUSH_KIND_QUALIFIER, 2}},
         [](int, int f, int) { return In(f, 253, 299); }},
        {"weak backdoor flush draw or worse",
         {{C::FLUSH_KIND, 2}, {C::FLUSH_TARGET, 6}, {C::FLUSH_TARGET_QUALIFIER, 2}},
         [](int, int f, int) { return In(f, 253, 255); }},
        {"flush draw to 2nd nuts or better",
         {{C::FLUSH_KIND, 1}, {C::FLUSH_TARGET, 2}, {C::FLUSH_TARGET_QUALIFIER, 1}},
         [](int, int f, int) { return In(f, 294, 299); }},
        {"one pair with a flush draw",
         {{C::MADE_KIND, C::KIND_ONE_PAIR}, {C::FLUSH_KIND, 1}},
         [](int m, int f, int) { return In(m, 127, 141) && In(f, 282, 299); }},
        {"open-ender, at most one hole card",
         {{C::STRAIGHT_KIND, 1}, {C::STRAIGHT_DETAIL, 4}},
         [](int, int, int s) { return s == 348 || s == 349 || s == 351; }},
        {"gutshot with both hole cards",
         {{C::STRAIGHT_KIND, 2}, {C::STRAIGHT_DETAIL, 1}},
         [](int, int, int s) { return s == 347; }},
        {"backdoor straight draw or better",
         {{C::STRAIGHT_KIND, 3}, {C::STRAIGHT_KIND_QUALIFIER, 1}},
         [](int, int, int s) { return In(s, 333, 352); }},
        {"backdoor 4 GSSD or better, one hole card",
         {{C::STRAIGHT_KIND, 3},
          {C::STRAIGHT_DETAIL, 3},
          {C::STRAIGHT_DETAIL_QUALIFIER, 1},
          {C::STRAIGHT_HOLE_CARDS, 2}},
         [](int, int, int s) { return In(s, 339, 344) || s == 337; }},
    };
    return s_cases;
}

// Starts from a default cascade, so a case without choices yields the default selection, which
// accepts every classified hand.
C CascadeOf(const Case& c)
{
    C cascade;
    for (const auto& [nIndex, nItem] : c.choices)
        cascade.Select(nIndex, nItem);
    return cascade;
}

TEST(HandStrengthSelectionTest, EqualsBruteForceOnEveryBoard)
{
    CHandRangeBase all;
    // Every combination is a candidate. On a flop the three board cards and the dead 2c leave 48
    // cards, hence 48 x 47 / 2 = 1128 combinations to classify.
    all.SelectAll();
    for (const char* pszBoard : s_boards)
        for (const Case& c : Cases()) {
            // Names the case and the board in a failure message, since one assertion serves all
            // pairs of them.
            SCOPED_TRACE(testing::Message() << c.pszName << " on " << pszBoard);
            const C cascade = CascadeOf(c);
            CHandRangeBase result;
            SelectHandsByStrength(all, ConditionRows::Build(cascade.GetSelections()), pszBoard, "2c", result);
            EXPECT_EQ(Slots(result), Expected(all, pszBoard, "2c", c.holds));
        }
}

TEST(HandStrengthSelectionTest, NoBoardSelectsNothing)
{
    CHandRangeBase all, result;
    all.SelectAll();
    // The default choices would accept any classified hand, so the empty result comes from the
    // missing board and not from the conditions.
    SelectHandsByStrength(all, ConditionRows::Build(C().GetSelections()), "", "", result);
    EXPECT_EQ(result.CountCombos(), 0);
}

TEST(HandStrengthSelectionTest, RowsMatchWithinTheirBounds)
{
    // Both rows refer to code 150 within the bounds 142 to 153. "Or better" therefore accepts 150
    // to 153, and "or worse" accepts 142 to 150.
    const ConditionCodeRow better{{150}, 142, 153, C::OR_BETTER};
    const ConditionCodeRow worse{{150}, 142, 153, C::OR_WORSE};
    struct Case
    {
        int nCode;
        bool bBetter, bWorse;
    };
    // The values sit on and just beyond each bound. 154 is better than 150 but above the upper
    // bound, so neither row takes it; 150 itself satisfies both.
    for (const Case& c : std::vector<Case>{{150, true, true},
                                           {153, true, false},
                                           {154, false, false},
                                           {142, false, true},
                                           {141, false, false},
                                           {-1, false, false}}) {
        SCOPED_TRACE(c.nCode);
        EXPECT_EQ(better.Matches(c.nCode), c.bBetter);
        EXPECT_EQ(worse.Matches(c.nCode), c.bWorse);
    }
    // A row without codes matches nothing, even for a value inside its bounds. The extra
    // parentheses keep the commas in the braces from splitting the macro's argument.
    EXPECT_FALSE((ConditionCodeRow{{}, 0, 400, C::OR_WORSE}).Matches(5));
}

// The group's range over the methods, on a subgroup of a parent: the new range combines the old one and
// the selection inside the parent, with weight 100, whatever list choice is made.
TEST(HandStrengthSelectionTest, MethodsCombineInsideTheParentForEveryMadeHandChoice)
{
    const std::string strBoard = "Ts9h4s";
    CHandRangeEditModel model(kSettings);
    model.SetEntireRangeText("22+,A2s+,K9s+,QTs+,JTs,T9s,98s,ATo+,KJo+");
    std::vector<std::pair<int, int>> walks;
    for (int nKind = 0; nKind <= C::KIND_NOTHING; ++nKind)
        for (int nDetail = 0; nDetail < 7; ++nDetail)
            for (int nSub = 0; nSub < 6; ++nSub)
                walks.emplace_back(nKind, nDetail * 10 + nSub);
    int nCase = 0;
    for (const auto& [nKind, nDetailSub] : walks) {
        C cascade;
        cascade.Select(C::MADE_KIND, nKind);
        // The length of the detail list is known only once the kind is selected, so impossible
        // items are skipped here and not when the walks are built. Item 0 is tried even if the
        // list is empty.
        if (nDetailSub / 10 >= int(cascade.Get(C::MADE_DETAIL).m_items.size()) && nDetailSub / 10 > 0)
            continue;
        cascade.Select(C::MADE_DETAIL, nDetailSub / 10);
        if (nDetailSub % 10 >= int(cascade.Get(C::MADE_SUBDETAIL).m_items.size()) && nDetailSub % 10 > 0)
            continue;
        cascade.Select(C::MADE_SUBDETAIL, nDetailSub % 10);
        // Only combinations that passed both length checks are counted, so the four methods rotate
        // evenly over the choices really made. Each choice is run with one method.
        const int nMethod = nCase++ % 4;
        SCOPED_TRACE(testing::Message()
                     << "kind " << nKind << " detail " << nDetailSub << " method " << nMethod);

        // The groups are set again in each round because the selection below rewrites group 2. Its
        // starting weight of 30 differs from the 100 expected afterwards, so a weight left
        // unchanged would be noticed.
        model.m_range.SetGroup(1, "AA,KK,QQ,JJ,TT,AKs,AQs,KQs,AKo", CRangeWithGroups::kNoColor, 0);
        model.m_range.SetGroup(2, "30:AA,KK", CRangeWithGroups::kNoColor, 1);
        ASSERT_TRUE(model.SelectGroup(2));
        // Taken before the model is changed; the expected result needs the group's old contents.
        const std::set<int> before = Slots(model.m_range.GetGroupRange(2));
        const std::set<int> parent = Slots(model.m_range.GetGroupRange(1));
        // The parent range is copied and serves as the candidates, so the reference selection
        // cannot reach outside the parent.
        CHandRangeBase parentRange = model.m_range.GetGroupRange(1), selected;
        SelectHandsByStrength(parentRange, ConditionRows::Build(cascade.GetSelections()), strBoard, "",
                              selected);
        const std::set<int> r = Slots(selected);

        model.SelectByHandStrength(cascade, strBoard, "", nMethod, 1);
        const CHandRangeBase& group = model.m_range.GetGroupRange(2);
        std::set<int> expected;
        for (int s : parent) {
            const bool c = before.count(s) > 0, inR = r.count(s) > 0;
            // Method 0 is the union, 1 the intersection, 2 replaces the old range and 3 removes
            // the selection from it. A combination that is only in the old range survives 0 and 3;
            // one that is only in the selection survives 0 and 2.
            const bool bKeep = nMethod == 0   ? (c || inR)
                               : nMethod == 1 ? (c && inR)
                               : nMethod == 2 ? inR
                                              : (c && !inR);
            if (bKeep)
                expected.insert(s);
        }
        EXPECT_EQ(Slots(group), expected);
        for (int s : Slots(group))
            EXPECT_DOUBLE_EQ(group.m_dComboWeight[s], 100.0);
    }
    // Guards against the length checks skipping nearly everything, which would let the loop pass
    // without testing much.
    EXPECT_GT(nCase, 40);
}

TEST(HandStrengthSelectionTest, OverwriteOnTheEntireRangeTakesEveryHandTheBoardLeaves)
{
    CHandRangeEditModel model(kSettings);
    model.SetEntireRangeText("AA");
    // The range held only AA before, so the result shows that overwriting the entire range draws
    // on all hands and not on the old ones.
    model.SelectByHandStrength(C(), "Kh7c2d", "9s", CHandRangeEditModel::METHOD_OVERWRITE, 0);
    EXPECT_EQ(model.m_range.GetGroupRange(0).CountCombos(), 1128); // C(48, 2): four cards are known
}

} // namespace
