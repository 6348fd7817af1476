/*
 * Drives the range edit model through its public calls and compares the outcome with expected
 * texts or with brute-force sums. A loaded text fills the entire range, which is group 0, and up
 * to 16 groups that hang below it as a tree; painting, merging, moving and deleting then work on
 * the group being edited. Two rules tie the groups together: a group holds only combinations of
 * its parent, and siblings share out at most 100 for one combination. A paint stroke starts with a
 * press, may go on as a drag and is closed with EndPaint, after which Undo can take it back.
 */
#include "rangeeditor/model/HandRangeEditModel.h"

#include "common/AppSettings.h"
#include "rangeeditor/model/EditModelText.h"
#include "tests/core/range/PairRankings.h"
#include "tests/support/DefaultDecimals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

// The settings the edit models read: the defaults.
static const CAppSettings kHandRangeEditModelTestSettings;

namespace {

// The selected classes of a range text, as a set of class indices.
std::set<int> ClassesOf(const std::string& strText)
{
    // The text goes through the range's own parser, so an expected set can be written in short
    // form such as "88+".
    CHandRangeBase range;
    range.SetText(strText, kNoRankings);
    std::set<int> classes;
    for (int c = 0; c < kClassCount; ++c)
        if (range.HasAnyComboInClass(ClassRank1(c), ClassRank2(c)))
            classes.insert(c);
    return classes;
}

std::set<int> SelectedClasses(const CHandRangeBase& range)
{
    // One selected combination is enough to count its class, so a class cut down by a suit filter
    // looks the same as a full one. Tests that care about suits or weights compare slots or texts
    // instead.
    std::set<int> classes;
    for (int c = 0; c < kClassCount; ++c)
        if (range.HasAnyComboInClass(ClassRank1(c), ClassRank2(c)))
            classes.insert(c);
    return classes;
}

// Every group holds only combinations of its parent; siblings never give one combination more than 100.
void ExpectGroupRules(CHandRangeEditModel& model)
{
    CRangeWithGroups& range = model.m_range;
    const int n = range.GetGroupArraySize();
    // Group 0 is the entire range and has no parent to be checked against, so the walk starts at
    // 1.
    for (int g = 1; g < n; ++g) {
        const CHandRangeBase& group = range.GetGroupRange(g);
        const CHandRangeBase& parent = range.GetGroupRange(range.GetParentGroup(g));
        for (int s = 0; s < kSlotCount; ++s)
            if (IsValidSlot(s) && group.m_bComboSelected[s]) {
                // A failing ASSERT leaves only this helper and not the calling test, so a caller
                // that goes on working with the model has to ask HasFatalFailure.
                ASSERT_TRUE(parent.m_bComboSelected[s]) << "group " << g << " slot " << s;
            }
    }
    for (int p = 0; p < n; ++p)
        for (int s = 0; s < kSlotCount; ++s) {
            // Each class owns 16 slots, one for every pair of suits, but not all of them are real
            // hands: a suited class has only four. The rest are skipped.
            if (!IsValidSlot(s))
                continue;
            // The weights of all children of p are added up for one combination. Siblings with AKs
            // at 60 and 40 reach exactly 100 and pass; the tiny allowance covers rounding in the
            // floating-point sum.
            double dSum = 0.0;
            for (int g = 1; g < n; ++g)
                if (range.GetParentGroup(g) == p && range.GetGroupRange(g).m_bComboSelected[s])
                    dSum += range.GetGroupRange(g).m_dComboWeight[s];
            ASSERT_LE(dSum, 100.0 + 1e-9) << "children of " << p << " slot " << s;
        }
}

// A random grouped range that keeps the group rules: whole classes with one weight each, parents chosen
// among the groups already made (indices shuffled, so a parent may have a higher index than its child).
struct RandomGroupedRange
{
    // Texts and weights have an entry for group 0 as well, while parents, colours and names exist
    // only for the other groups. Reading those with at(0) would throw, which is why g is tested
    // first wherever they are used.
    std::map<int, std::string> texts;
    std::map<int, int> parents;
    std::map<int, COLORREF> colors;
    std::map<int, std::string> names;
    // weight of class c in group g (0 = not held)
    std::map<int, std::array<int, kClassCount>> weights;
};

RandomGroupedRange MakeRandomGroupedRange(std::mt19937& rng, int nGroups)
{
    RandomGroupedRange r;
    // Taking the first nGroups numbers of a shuffled 1 to 16 gives distinct group numbers with
    // gaps and in no order.
    std::vector<int> order(16);
    for (int i = 0; i < 16; ++i)
        order[size_t(i)] = i + 1;
    std::shuffle(order.begin(), order.end(), rng);
    order.resize(size_t(nGroups));
    std::uniform_int_distribution<int> weight(10, 100), coin(0, 2);
    std::array<int, kClassCount> entire{};
    // The coin shows 0 in about a third of the draws and leaves the class out; otherwise it gets a
    // weight from 10 to 100.
    for (int c = 0; c < kClassCount; ++c)
        entire[size_t(c)] = coin(rng) ? weight(rng) : 0;
    r.weights[0] = entire;
    std::vector<int> made{0};
    std::map<int, std::array<int, kClassCount>> used; // per parent: weights given to its children
    for (int g : order) {
        // Only groups already made can become the parent, beginning with the entire range, so the
        // tree cannot contain a loop.
        const int p = made[std::uniform_int_distribution<size_t>(0, made.size() - 1)(rng)];
        std::array<int, kClassCount> w{};
        for (int c = 0; c < kClassCount; ++c) {
            // The room is what the siblings leave over. With 60 and 25 already given away by this
            // parent, a new child can take 1 to 15. At 0 it gets nothing, because the distribution
            // below needs an upper bound of at least 1.
            const int nRoom = 100 - used[p][size_t(c)];
            if (r.weights[p][size_t(c)] > 0 && nRoom >= 1 && coin(rng) == 0)
                w[size_t(c)] = std::uniform_int_distribution<int>(1, nRoom)(rng);
            used[p][size_t(c)] += w[size_t(c)];
        }
        r.weights[g] = w;
        r.parents[g] = p;
        r.colors[g] = COLORREF(rng() & 0xFFFFFF);
        r.names[g] = "Name " + std::to_string(rng() % 1000);
        made.push_back(g);
    }
    // The texts are written from the finished weights, one token such as "35:AKs" for each class
    // held. A group without classes ends up with an empty text.
    for (auto& [g, w] : r.weights) {
        std::string strText;
        for (int c = 0; c < kClassCount; ++c) {
            if (!w[size_t(c)])
                continue;
            CHandRangeBase one;
            one.SetClassFlag(ClassRank1(c), ClassRank2(c), 1);
            if (!strText.empty())
                strText += ",";
            strText += std::to_string(w[size_t(c)]) + ":" + one.GetText(0, kDefaultDecimals);
        }
        r.texts[g] = strText;
    }
    return r;
}

void LoadInto(CHandRangeEditModel& model, const RandomGroupedRange& r)
{
    // The map yields ascending numbers, so the entire range is loaded first, but a child may still
    // come before a parent with a higher number.
    for (const auto& [g, text] : r.texts)
        model.m_range.UpdateGroupRange(text, g ? r.colors.at(g) : CHandRangeEditModel::kEntireRangeColor, g,
                                       g ? r.parents.at(g) : 0, 0, kDefaultDecimals);
    for (const auto& [g, name] : r.names)
        model.m_range.SetGroupName(g, name);
    // The groups were filled directly and not through LoadRangeText, so the model's separate copy
    // of the entire range is set by hand.
    model.m_rangeFull = model.m_range.GetGroupRange(0);
}

int FirstNonEmptyGroup(CHandRangeEditModel& model)
{
    for (int g = 1; g <= 16; ++g)
        if (model.m_range.GetGroupRange(g).CountCombos() > 0)
            return g;
    // 0 can stand for "none" because the entire range is not searched.
    return 0;
}

TEST(HandRangeEditModelTest, RandomGroupedRangesRoundTripAndKeepTheGroupRules)
{
    // The fixed seed makes a failing trial repeatable.
    std::mt19937 rng(20261212);
    for (int nTrial = 0; nTrial < 40; ++nTrial) {
        SCOPED_TRACE(nTrial);
        // The 40 trials run through every group count from 1 to 16 at least twice.
        const RandomGroupedRange r = MakeRandomGroupedRange(rng, 1 + nTrial % 16);
        CHandRangeEditModel a(kHandRangeEditModelTestSettings);
        LoadInto(a, r);
        const int nCurrent = FirstNonEmptyGroup(a);
        // Selecting a group turns group mode on. If all groups came out empty, nothing is selected
        // and the loaded copy must not be in group mode either.
        if (nCurrent) {
            ASSERT_TRUE(a.SelectGroup(nCurrent));
        }
        const std::string strText = a.GetGroupedRangeText(true);

        CHandRangeEditModel b(kHandRangeEditModelTestSettings);
        b.LoadRangeText(strText);
        EXPECT_EQ(b.GetGroupedRangeText(true), strText);
        EXPECT_EQ(b.m_bGroupMode, nCurrent > 0);
        if (nCurrent) {
            EXPECT_EQ(b.m_range.m_nCurrentGroup, nCurrent);
        }
        for (int g = 0; g <= 16; ++g) {
            SCOPED_TRACE(g);
            const CHandRangeBase& ra = a.m_range.GetGroupRange(g);
            const CHandRangeBase& rb = b.m_range.GetGroupRange(g);
            // For an empty group it is enough that the copy is empty too; its parent, name and
            // colour are not compared.
            if (ra.CountCombos() == 0) {
                EXPECT_EQ(rb.CountCombos(), 0);
                continue;
            }
            EXPECT_EQ(b.m_range.GetParentGroup(g), a.m_range.GetParentGroup(g));
            EXPECT_EQ(b.m_range.GetGroupName(g), a.m_range.GetGroupName(g));
            EXPECT_EQ(b.m_range.GetGroupColor(g), a.m_range.GetGroupColor(g));
            for (int s = 0; s < kSlotCount; ++s)
                if (IsValidSlot(s)) {
                    ASSERT_EQ(rb.m_bComboSelected[s], ra.m_bComboSelected[s]) << s;
                    if (ra.m_bComboSelected[s]) {
                        ASSERT_EQ(rb.m_dComboWeight[s], ra.m_dComboWeight[s]) << s;
                    }
                }
        }

        // Group-mode operations keep the rules.
        b.m_fnAnswer = [](const std::string&, int) { return kAnswerYes; };
        std::uniform_int_distribution<int> cell(0, 12), op(0, 8), weight(0, 4);
        for (int nStep = 0; nStep < 12; ++nStep) {
            const int g = FirstNonEmptyGroup(b);
            // Deleting and clearing can use up the groups, in which case the trial ends early.
            if (!g || !b.SelectGroup(g))
                break;
            // The weight is one of 0, 25, 50, 75 and 100, so the operations are also tried with a
            // weight of 0.
            b.m_dWeight = 25.0 * weight(rng);
            const int nOp = op(rng);
            SCOPED_TRACE("op " + std::to_string(nOp));
            switch (nOp) {
            case 0:
            case 1:
                // A plain press followed by a drag, with Shift held on even steps and Ctrl on
                // every third one.
                b.PaintCell(cell(rng), cell(rng), false, false, true);
                b.PaintCell(cell(rng), cell(rng), nStep % 2 == 0, nStep % 3 == 0, false);
                b.EndPaint();
                break;
            case 2:
                b.ApplyRangeToCurrentGroup("QQ+,AJs+,KQo");
                break;
            case 3:
                b.Clear();
                break;
            case 4:
                b.Invert();
                break;
            case 5:
                b.SelectRemainder();
                break;
            case 6: {
                const std::vector<ParentGroupItem> items = b.GetParentGroupItems();
                // The list must have at least one entry, or the remainder would divide by zero. In
                // the parent list test below, the entire range heads every list.
                b.SetParentGroup(items[rng() % items.size()].m_nGroup);
                break;
            }
            case 7:
                b.DeleteGroup(g);
                break;
            default:
                b.FitRangeToChildren(b.m_range.GetParentGroup(g));
                break;
            }
            ExpectGroupRules(b);
            if (HasFatalFailure())
                return;
        }
    }
}

TEST(HandRangeEditModelTest, RangeTextsCarryTheWeightsWithTheSettingsDecimals)
{
    struct Case
    {
        int nDecimals;
        const char* pszExpected;
    };
    // Weights are rounded, not cut: 66.66 becomes 67 without decimals and 66.7 with one. Trailing
    // zeros are left out, so 33.3 looks the same with two decimals as with one.
    const Case cases[] = {{0, "33:AA, 67:KK"}, {1, "33.3:AA, 66.7:KK"}, {2, "33.3:AA, 66.66:KK"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nDecimals);
        CAppSettings settings;
        settings.m_nDecimals = c.nDecimals;
        CHandRangeEditModel model(settings);
        model.SetEntireRangeText("33.3:AA,66.66:KK");
        EXPECT_EQ(model.GetRangeInfoText(), c.pszExpected);
    }
}

TEST(HandRangeEditModelTest, NestedWeightsYesMultipliesAlongTheChainAndCancelChangesNothing)
{
    CAppSettings settings;
    // Products of several percentages have long fractions. Rounding to four decimals changes a
    // weight by at most 0.00005, well inside the tolerance of 0.001 used below.
    settings.m_nDecimals = 4;
    std::mt19937 rng(7);
    for (int nTrial = 0; nTrial < 10; ++nTrial) {
        SCOPED_TRACE(nTrial);
        const RandomGroupedRange r = MakeRandomGroupedRange(rng, 2 + nTrial);
        CHandRangeEditModel model(settings);
        LoadInto(model, r);
        // A range without nested weights gives no reason for the question, so such a trial has
        // nothing to check.
        if (!model.HasNestedWeights())
            continue;
        std::string strAsked;
        int nAnswer = kAnswerCancel;
        // nAnswer is captured by reference, so changing it from cancel to yes further down takes
        // effect without installing a new handler.
        model.m_fnAnswer = [&](const std::string& strText, int nButtons) {
            EXPECT_EQ(nButtons, kAskYesNoCancel);
            strAsked = strText;
            return nAnswer;
        };
        const std::string strBefore = model.GetGroupedRangeText(true);
        // The word "Cancel" is itself the returned text and tells the caller that the question was
        // refused.
        EXPECT_EQ(model.GetResultRangeText(true), "Cancel");
        EXPECT_EQ(strAsked, kNestedWeightsQuestion);
        EXPECT_EQ(model.GetGroupedRangeText(true), strBefore);
        // With false the cancelling answer has no effect, and the weights are written as the
        // groups hold them.
        EXPECT_EQ(model.GetResultRangeText(false), strBefore);

        nAnswer = kAnswerYes;
        CHandRangeEditModel result(kHandRangeEditModelTestSettings);
        result.LoadRangeText(model.GetResultRangeText(true));
        for (const auto& [g, w] : r.weights) {
            for (int c = 0; c < kClassCount; ++c) {
                if (!w[size_t(c)])
                    continue;
                double dExpected = w[size_t(c)];
                // The walk goes from the parent up to and including the entire range and then ends
                // at -1. A weight of 50 in a group whose parent holds 40 inside an entire range of
                // 80 gives 50 x 0.4 x 0.8 = 16. For group 0 the loop does not run, so its own
                // weights stay as they are.
                for (int a = g ? r.parents.at(g) : -1; a >= 0; a = a ? r.parents.at(a) : -1)
                    dExpected *= r.weights.at(a)[size_t(c)] / 100.0;
                const double dGot = result.m_range.GetGroupRange(g).GetClassAverageWeight(
                    unsigned(ClassRank1(c)), unsigned(ClassRank2(c)));
                ASSERT_NEAR(dGot, g ? dExpected : w[size_t(c)], 1e-3) << "group " << g << " class " << c;
            }
        }
        // Answering yes changes only the returned text; the model itself keeps its nested weights.
        EXPECT_EQ(model.GetGroupedRangeText(true), strBefore);
    }
}

struct PaintCase
{
    const char* pszName;
    // Row and column count from the ace at 0 to the deuce at 12. Suited hands lie above the
    // diagonal, offsuit hands below it and pairs on it.
    int nRow, nColumn;
    bool bShift, bCtrl;
    const char* pszClasses; // the classes the press paints, as a range text
};

TEST(HandRangeEditModelTest, PressPaintsThePartsClassSets)
{
    // Ctrl extends from the pressed cell towards the stronger hands: row 0, column 4 is ATs and
    // paints ATs, AJs, AQs and AKs. Shift on a pair takes the 13 cells of its row and the 13 of
    // its column, which share the pair itself and so make 25 classes. With both keys held, Shift
    // decides.
    const PaintCase cases[] = {
        {"plain pair", 3, 3, false, false, "JJ"},
        {"plain suited above the diagonal", 0, 1, false, false, "AKs"},
        {"plain offsuit below it", 1, 0, false, false, "AKo"},
        {"ctrl on 88 takes the pairs from AA", 6, 6, false, true, "88+"},
        {"ctrl right of the diagonal takes its row up to it", 0, 4, false, true, "ATs+"},
        {"ctrl left of the diagonal takes its column", 4, 0, false, true, "ATo+"},
        {"ctrl on K5s", 1, 9, false, true, "K5s+"},
        {"shift on 77 takes row and column", 7, 7, true, false,
         "77,A7s,K7s,Q7s,J7s,T7s,97s,87s,76s,75s,74s,73s,72s,"
         "A7o,K7o,Q7o,J7o,T7o,97o,87o,76o,75o,74o,73o,72o"},
        {"shift off the diagonal is the cell", 2, 5, true, false, "Q9s"},
        {"shift and ctrl follow shift", 12, 12, true, true,
         "22,A2s,K2s,Q2s,J2s,T2s,92s,82s,72s,62s,52s,42s,32s,"
         "A2o,K2o,Q2o,J2o,T2o,92o,82o,72o,62o,52o,42o,32o"},
    };
    for (const PaintCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        CHandRangeEditModel model(kHandRangeEditModelTestSettings);
        // The call returns the classes it painted. As the range was empty before, they must be the
        // same classes that the range holds afterwards.
        const std::vector<int> painted = model.PaintCell(c.nRow, c.nColumn, c.bShift, c.bCtrl, true);
        EXPECT_EQ(std::set<int>(painted.begin(), painted.end()), ClassesOf(c.pszClasses));
        EXPECT_EQ(SelectedClasses(model.m_range.GetGroupRange(0)), ClassesOf(c.pszClasses));
        // Painting the entire range has to reach the model's separate copy of it as well.
        EXPECT_EQ(SelectedClasses(model.m_rangeFull), ClassesOf(c.pszClasses));
        EXPECT_TRUE(model.EndPaint());
    }
}

TEST(HandRangeEditModelTest, DragPaintsOnceAndErasesFromThePressedCell)
{
    CHandRangeEditModel model(kHandRangeEditModelTestSettings);
    bool bConsumed = false;
    EXPECT_EQ(model.PaintCell(0, 0, false, false, true, &bConsumed).size(), 1u);
    EXPECT_TRUE(bConsumed);
    EXPECT_TRUE(model.PaintCell(0, 0, false, false, false).empty()); // same cell: painted once
    EXPECT_EQ(model.PaintCell(1, 1, false, false, false).size(), 1u);
    EXPECT_TRUE(model.EndPaint());
    EXPECT_TRUE(model.PaintCell(2, 2, false, false, false).empty()); // no drag without a press
    EXPECT_EQ(SelectedClasses(model.m_range.GetGroupRange(0)), ClassesOf("KK+"));

    // AA holds the current weight: the drag erases, also over KK.
    model.PaintCell(0, 0, false, false, true);
    // The press decides between painting and erasing, and the drag keeps that choice for the cells
    // it crosses.
    EXPECT_TRUE(model.IsErasing());
    model.PaintCell(1, 1, false, false, false);
    model.EndPaint();
    EXPECT_EQ(model.m_range.GetGroupRange(0).CountCombos(), 0);

    // A class at another weight is painted again with the current one.
    model.LoadRangeText("AA");
    // AA was loaded at 100, so a current weight of 50 differs from it and the press repaints the
    // class instead of erasing it.
    model.m_dWeight = 50;
    model.PaintCell(0, 0, false, false, true);
    EXPECT_FALSE(model.IsErasing());
    EXPECT_EQ(model.m_range.GetGroupRange(0).GetClassAverageWeight(0, 0), 50.0);
    model.EndPaint();
    EXPECT_FALSE(model.EndPaint()); // nothing changed since
}

TEST(HandRangeEditModelTest, SuitFilterSelectsOnlyTickedPairs)
{
    struct Case
    {
        const char* pszName;
        std::vector<std::pair<int, int>> ticked; // (row, column) = (second suit, first suit)
        bool bAll;
        const char* pszClass;
        const char* pszExpected;
    };
    // Suits are numbered d 0, h 1, s 2 and c 3. Column 2 ticks every pair whose first card is a
    // spade, but a suited class needs equal suits, so only AsKs is left. Row 0, column 1 means a
    // heart followed by a diamond: that fits AhAd and leaves AKs with nothing.
    const Case cases[] = {
        {"first card a spade", {{0, 2}, {1, 2}, {2, 2}, {3, 2}}, false, "AKs", "AsKs"},
        {"diamonds and hearts on a pair", {{0, 1}}, false, "AA", "AhAd"},
        {"diamonds and hearts on a suited class", {{0, 1}}, false, "AKs", ""},
        {"all sixteen", {}, true, "AKo", "AKo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        SuitPairSet suits;
        suits.SetAll(c.bAll);
        for (auto [row, col] : c.ticked)
            suits.m_bChecked[row][col] = true;
        CHandRangeEditModel model(kHandRangeEditModelTestSettings);
        // The model is given a plain pointer, so the set has to outlive its use. It is declared
        // before the model and therefore destroyed after it.
        model.m_pSuitFilter = &suits;
        model.m_dWeight = 40;
        CHandRangeBase range;
        CHandRangeBase cls;
        cls.SetText(c.pszClass, kNoRankings);
        // Taking the first element requires a set that is not empty; each case names exactly one
        // class.
        const int nClass = *SelectedClasses(cls).begin();
        // The cell is changed in a range handed in by the caller and not in the model's own, yet
        // the model's change flags are expected to be set, even when the filter lets no
        // combination through.
        model.SetCellSelection(range, ClassRank1(nClass), ClassRank2(nClass), true);
        CHandRangeBase expected;
        expected.SetText(c.pszExpected, kNoRankings);
        for (int s = 0; s < kSlotCount; ++s)
            if (IsValidSlot(s)) {
                ASSERT_EQ(range.m_bComboSelected[s], expected.m_bComboSelected[s]) << s;
                if (expected.m_bComboSelected[s]) {
                    EXPECT_EQ(range.m_dComboWeight[s], 40.0);
                }
            }
        // The class flag stands for a complete class. A class thinned out by the filter has
        // selected combinations but no class flag.
        EXPECT_EQ(range.m_bClassSelected[nClass] != 0, c.bAll);
        EXPECT_TRUE(model.m_bRangeChanged && model.m_bRangeChanged2);
    }
}

// Group mode on group 2 (parent 1), sibling 3 holding AKs at 60.
void MakeSiblings(CHandRangeEditModel& model)
{
    model.LoadRangeText("AA,KK,AKs");
    model.m_range.UpdateGroupRange("AA,KK,AKs", 0x0000FF, 1, 0, 0, kDefaultDecimals);
    // Group 2 starts empty. Beside group 3 it has room for 40 of AKs, while AA and KK are free up
    // to 100.
    model.m_range.UpdateGroupRange("", 0x00FF00, 2, 1, 0, kDefaultDecimals);
    model.m_range.UpdateGroupRange("60:AKs", 0xFF0000, 3, 1, 0, kDefaultDecimals);
    ASSERT_TRUE(model.SelectGroup(2));
}

TEST(HandRangeEditModelTest, PaintingIntoAGroupRespectsRoomAndSuits)
{
    struct Case
    {
        const char* pszName;
        double dWeight;
        const char* pszGroup2;
        const char* pszGroup3;
    };
    // Group 3 holds 60 of AKs, which leaves room for 40. A weight of 50 is cut down to these 40
    // and the sibling keeps its share, whereas the full weight of 100 takes the hands over and
    // empties group 3.
    const Case cases[] = {
        {"weight 100 pushes the sibling out", 100, "AKs", ""},
        {"weight 50 takes the room", 50, "40:AKs", "60:AKs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        CHandRangeEditModel model(kHandRangeEditModelTestSettings);
        MakeSiblings(model);
        model.m_dWeight = c.dWeight;
        model.PaintCell(0, 1, false, false, true); // AKs
        model.EndPaint();
        CHandRangeBase g2, g3;
        g2.SetText(c.pszGroup2, kNoRankings);
        g3.SetText(c.pszGroup3, kNoRankings);
        EXPECT_EQ(model.m_range.GetGroupRange(2).GetText(0, kDefaultDecimals),
                  g2.GetText(0, kDefaultDecimals));
        EXPECT_EQ(model.m_range.GetGroupRange(3).GetText(0, kDefaultDecimals),
                  g3.GetText(0, kDefaultDecimals));
    }
    // Suit pop-up with only spade-spade: AKs gives AsKs; the complete class KK shrinks to the ticked pair.
    CHandRangeEditModel model(kHandRangeEditModelTestSettings);
    MakeSiblings(model);
    // KK is put in complete beforehand, to show that painting with a filter also takes away the
    // combinations that are not ticked.
    model.m_range.UpdateGroupRange("KK", 0x00FF00, 2, 1, 0, kDefaultDecimals);
    SuitPairSet suits;
    suits.SetAll(false);
    // Row 2, column 2 is spade with spade and serves AKs. The next tick, heart with diamond, is of
    // no use to a suited class but picks one combination of KK.
    suits.m_bChecked[2][2] = true;
    suits.m_bChecked[0][1] = true;
    model.m_pSuitFilter = &suits;
    model.PaintCell(0, 1, false, false, true);
    model.PaintCell(1, 1, false, false, false);
    model.EndPaint();
    CHandRangeBase expected;
    expected.SetText("AsKs,KhKd", kNoRankings);
    EXPECT_EQ(model.m_range.GetGroupRange(2).GetText(0, kDefaultDecimals),
              expected.GetText(0, kDefaultDecimals));
    // A hidden cell (outside the parent) is not painted by a plain drag.
    EXPECT_TRUE(model.m_bCellHidden[size_t(ClassIndex(2, 2))]);
    // The filter is removed first, so that only the hidden cell can be what keeps QQ from being
    // painted.
    model.m_pSuitFilter = nullptr;
    EXPECT_TRUE(model.PaintCell(2, 2, false, false, true).empty());
    model.EndPaint();
}

TEST(HandRangeEditModelTest, ParentListOfAChainLeavesOutTheEditedSubtreeAndEmptyGroups)
{
    CHandRangeEditModel model(kHandRangeEditModelTestSettings);
    model.LoadRangeText("AA,KK,QQ,JJ");
    model.m_range.UpdateGroupRange("AA,KK,QQ", 0x0000FF, 1, 0, 0, kDefaultDecimals);
    model.m_range.UpdateGroupRange("AA,KK", 0x00FF00, 2, 1, 0, kDefaultDecimals);
    model.m_range.UpdateGroupRange("AA", 255, 3, 2, 0, kDefaultDecimals);
    model.m_range.UpdateGroupRange("", 0, 4, 0, 0, kDefaultDecimals);
    model.m_range.UpdateGroupRange("JJ", 0, 5, 4, 0, kDefaultDecimals); // under an empty group
    const std::string d = kDegree;
    const std::string strEntire = "Entire Range" + d + d + d + d + d;
    struct Case
    {
        int nGroup;
        std::vector<ParentGroupItem> items;
    };
    // A group cannot move below itself or its own descendants, so group 1 is offered only the
    // entire range, while group 3 can also go under 1 and 2. The empty group 4 and its child 5 are
    // in none of the lists. Each level below the entire range adds a blank in front, and the
    // colour is written as a decimal number: 0x00FF00 is 65280.
    const Case cases[] = {
        {1, {{strEntire, 0}}},
        {2, {{strEntire, 0}, {" Group 1: Group 1" + d + d + d + d + "255", 1}}},
        {3,
         {{strEntire, 0},
          {" Group 1: Group 1" + d + d + d + d + "255", 1},
          {"  Group 2: Group 2" + d + d + d + d + "65280", 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nGroup);
        ASSERT_TRUE(model.SelectGroup(c.nGroup));
        EXPECT_EQ(model.GetParentGroupItems(), c.items);
    }
    // Moving group 3 under group 1 empties it.
    EXPECT_FALSE(model.SetParentGroup(3));
    EXPECT_TRUE(model.SetParentGroup(1));
    EXPECT_EQ(model.m_range.GetParentGroup(3), 1);
    EXPECT_EQ(model.m_range.GetGroupRange(3).CountCombos(), 0);
    // Group 1 cannot go below its own descendant.
    ASSERT_TRUE(model.SelectGroup(1));
    // Accepting this move would close a loop, since group 1 is still the parent of group 2.
    EXPECT_FALSE(model.SetParentGroup(2));
}

TEST(HandRangeEditModelTest, DeleteEmptiesTheSubtreeAndRenameSparesTheEntireRange)
{
    struct Case
    {
        int nChildren;
        const char* pszWarning;
    };
    // The warning counts direct children only. Both cases also contain the grandchild, group 3,
    // which is deleted with the rest but not mentioned.
    const Case cases[] = {
        {1, "\r\nWarning: This group contains one child-group.\r\nIf you delete the group, this child-group "
            "will be deleted as well."},
        {2, "\r\nWarning: This group contains 2 children-groups.\r\nIf you delete the group, all "
            "children-groups will be deleted as well."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nChildren);
        CHandRangeEditModel model(kHandRangeEditModelTestSettings);
        model.LoadRangeText("AA,KK,QQ");
        model.m_range.UpdateGroupRange("AA,KK,QQ", 1, 1, 0, 0, kDefaultDecimals);
        model.m_range.UpdateGroupRange("AA,KK", 2, 2, 1, 0, kDefaultDecimals);
        model.m_range.UpdateGroupRange("AA", 3, 3, 2, 0, kDefaultDecimals); // grandchild
        if (c.nChildren == 2)
            model.m_range.UpdateGroupRange("QQ", 4, 4, 1, 0, kDefaultDecimals);
        ASSERT_TRUE(model.RenameGroup(1, "Strong"));
        std::string strAsked;
        int nAnswer = kAnswerNo;
        model.m_fnAnswer = [&](const std::string& s, int) {
            strAsked = s;
            return nAnswer;
        };
        EXPECT_FALSE(model.DeleteGroup(1));
        EXPECT_EQ(strAsked, std::string("Do you really want to delete the group \"Strong\"?") + c.pszWarning);
        // After the answer no, the group is untouched: three pairs with six combinations each make
        // 18.
        EXPECT_EQ(model.m_range.GetGroupRange(1).CountCombos(), 18);
        nAnswer = kAnswerYes;
        EXPECT_TRUE(model.DeleteGroup(1));
        // The whole subtree is emptied and hangs directly under the entire range again, and group
        // 1 loses its given name. The entire range keeps its hands.
        for (int g = 1; g <= 4; ++g) {
            EXPECT_EQ(model.m_range.GetGroupRange(g).CountCombos(), 0) << g;
            EXPECT_EQ(model.m_range.GetParentGroup(g), 0) << g;
        }
        EXPECT_EQ(model.m_range.GetGroupName(1), "Group 1");
        EXPECT_EQ(model.m_range.GetGroupRange(0).CountCombos(), 18);
    }
    CHandRangeEditModel model(kHandRangeEditModelTestSettings);
    EXPECT_FALSE(model.RenameGroup(0, "All"));
    // Groups end at 16, so 17 is refused just like the entire range.
    EXPECT_FALSE(model.RenameGroup(17, "x"));
    EXPECT_FALSE(model.DeleteGroup(0));
    EXPECT_EQ(model.m_range.GetGroupName(0), "Entire range");
}

TEST(HandRangeEditModelTest, SnapshotsUndoAndRedo)
{
    CHandRangeEditModel model(kHandRangeEditModelTestSettings);
    model.LoadRangeText("QQ+");
    model.TakeSnapshot();
    model.TakeSnapshot(); // equal text dropped
    EXPECT_EQ(model.m_undoStack.GetSize(), 1);
    // Undo right after opening gives the empty text; Redo brings the range back.
    EXPECT_TRUE(model.Undo());
    EXPECT_EQ(model.m_range.GetGroupRange(0).CountCombos(), 0);
    EXPECT_TRUE(model.Redo());
    EXPECT_EQ(model.m_range.GetGroupRange(0).CountCombos(), 18);
    EXPECT_FALSE(model.Redo());
    // A new snapshot keeps the redo stack.
    model.PaintCell(4, 4, false, false, true);
    // The finished stroke can be undone without a call to TakeSnapshot.
    model.EndPaint();
    EXPECT_TRUE(model.Undo());
    // The undone stroke over TT now waits on the redo stack, and painting 99 next must not throw
    // it away.
    EXPECT_EQ(model.m_redoStack.GetSize(), 1);
    model.PaintCell(5, 5, false, false, true);
    model.EndPaint();
    EXPECT_EQ(model.m_redoStack.GetSize(), 1);
    EXPECT_TRUE(model.Undo());
    // This Undo takes back the stroke over 99; TT was already gone, so the loaded range is left.
    EXPECT_EQ(SelectedClasses(model.m_range.GetGroupRange(0)), ClassesOf("QQ+"));
    EXPECT_FALSE(model.m_bRangeChanged);
    // A cleared range can be redone.
    model.Clear();
    EXPECT_TRUE(model.Undo());
    EXPECT_EQ(SelectedClasses(model.m_range.GetGroupRange(0)), ClassesOf("QQ+"));
    EXPECT_TRUE(model.Redo());
    EXPECT_EQ(model.m_range.GetGroupRange(0).CountCombos(), 0);
}

TEST(HandRangeEditModelTest, LoadRangeTextTakesTheModifiersAndTheGroupChoice)
{
    struct Case
    {
        const char* pszStart;
        const char* pszText;
        bool bShift, bCtrl;
        const char* pszExpected; // as weighted combination text (form 4) of an equal range
    };
    // Shift and Ctrl alone both add the text to what is there. Held together they take it out: QQ+
    // without KK leaves AA and QQ. An empty text with Shift changes nothing.
    const Case cases[] = {
        {"QQ", "AKs", false, false, "AKs"},
        {"QQ", "AKs", true, false, "AKs,QQ"},
        {"QQ", "50:AKs", false, true, "50:AKs,100:QQ"},
        {"QQ+", "KK", true, true, "AA,QQ"},
        {"QQ", "", true, false, "QQ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pszText) + (c.bShift ? " shift" : "") + (c.bCtrl ? " ctrl" : ""));
        CHandRangeEditModel model(kHandRangeEditModelTestSettings);
        model.LoadRangeText(c.pszStart);
        model.LoadRangeText(c.pszText, c.bShift, c.bCtrl);
        CHandRangeBase expected;
        expected.SetText(c.pszExpected, kNoRankings);
        EXPECT_EQ(model.m_range.GetGroupRange(0).GetText(4, kDefaultDecimals),
                  expected.GetText(4, kDefaultDecimals));
        EXPECT_EQ(model.m_rangeFull.GetText(4, kDefaultDecimals), expected.GetText(4, kDefaultDecimals));
    }
    // "$n" picks an existing group; a plain text then leaves group mode.
    CHandRangeEditModel model(kHandRangeEditModelTestSettings);
    // A text without group fields has no group 2 to pick, so the choice falls back to the entire
    // range.
    model.LoadRangeText("AA,KK$2");
    EXPECT_EQ(model.m_range.m_nCurrentGroup, 0);
    EXPECT_FALSE(model.m_bGroupMode);
    const std::string d = kDegree;
    // The degree sign separates the fields of each group, beginning with the range text and the
    // group number; colour and name come later. The colour has three digits each for red, green
    // and blue, so 255000000 is full red, which a COLORREF keeps in its lowest byte as 0x0000FF.
    model.LoadRangeText("AA,KK" + d + "0" + d + "0" + d + "192192192" + d + "All" + d + "0" + d + "KK" + d +
                        "2" + d + "0" + d + "255000000" + d + "Kings" + d + "0" + d + "$2");
    EXPECT_TRUE(model.m_bGroupMode);
    EXPECT_EQ(model.GetEditedGroup(), 2);
    EXPECT_EQ(model.m_range.GetGroupName(2), "Kings");
    EXPECT_EQ(model.m_range.GetGroupColor(2), 0x0000FFu);
    // There is no group 40, so the suffix picks nothing and group mode ends.
    model.LoadRangeText("KK$40");
    EXPECT_FALSE(model.m_bGroupMode);
}

std::string RandomCardText(std::mt19937& rng, int nCards, bool bBlanks)
{
    std::string strText;
    for (int i = 0; i < nCards; ++i) {
        // Suits come in lower and upper case and a card may occur twice; the model has to cope
        // with both.
        strText += kRangeRankLetters[rng() % 13];
        strText += "dhscDHSC"[rng() % 8];
        if (bBlanks)
            strText += ' ';
    }
    return strText;
}

bool SlotHoldsCard(int s, const std::string& strCards)
{
    const std::string t = ReplaceAll(strCards, " ", "");
    // A card takes two characters, and the condition keeps the loop from reading past a single one
    // at the end.
    for (size_t i = 0; i + 2 <= t.size(); i += 2) {
        // The position in each string is used as the rank or suit number, so the order of the
        // letters must match the numbering of the slots.
        const int r = int(std::string_view(kRangeRankLetters).find(t[i]));
        const int su = int(std::string_view("dhsc").find(char(std::tolower(t[i + 1]))));
        if ((SlotRank1(s) == r && SlotSuit1(s) == su) || (SlotRank2(s) == r && SlotSuit2(s) == su))
            return true;
    }
    return false;
}

TEST(HandRangeEditModelTest, CardRemovalMatchesABruteForce)
{
    std::mt19937 rng(99);
    for (int nTrial = 0; nTrial < 60; ++nTrial) {
        // The trials use 0 to 8 cards, and every other one puts blanks between them.
        const std::string strCards = RandomCardText(rng, nTrial % 9, nTrial % 2 == 0);
        SCOPED_TRACE(strCards);
        CHandRangeEditModel model(kHandRangeEditModelTestSettings);
        model.m_strKnownCards = strCards;
        const std::array<bool, kClassCount> blocked = model.MarkBlockedCells(true);
        for (int c = 0; c < kClassCount; ++c) {
            // A cell is blocked only when none of its real combinations is left. With Ah, Ad and
            // As known, AA is blocked because a single ace remains, but AKs still has AcKc.
            bool bAnyLeft = false;
            for (int s = c * 16; s < c * 16 + 16; ++s)
                bAnyLeft = bAnyLeft || (IsValidSlot(s) && !SlotHoldsCard(s, strCards));
            ASSERT_EQ(blocked[size_t(c)], !bAnyLeft) << c;
        }
        EXPECT_EQ(model.MarkBlockedCells(false), (std::array<bool, kClassCount>{}));

        CHandRangeBase range;
        // Every third trial starts from all hands, the others from a mixed range that includes a
        // weight.
        range.SetText(nTrial % 3 ? "22+,A2s+,K9o+,50:T8s" : "random", kNoRankings);
        // The cards are removed in place, so a copy keeps the state before.
        CHandRangeBase before(range);
        RemoveCardsFromRange(strCards, &range);
        for (int s = 0; s < kSlotCount; ++s)
            if (IsValidSlot(s)) {
                ASSERT_EQ(range.m_bComboSelected[s] != 0,
                          before.m_bComboSelected[s] && !SlotHoldsCard(s, strCards))
                    << s;
            }
    }
    // A null range has to be accepted; the check is that the call returns.
    RemoveCardsFromRange("Ah", nullptr);
}

TEST(HandRangeEditModelTest, StatisticsFollowTheModesAndOptions)
{
    const std::string tri = "\xE2\x96\xBA\t";
    const std::string mark = "\xE2\x96\x88\xE2\x96\x8C";
    struct Case
    {
        const char* pszName;
        // 0 shows the complete range texts, 1 cuts them at 50 characters and 2 leaves them out.
        int nMode;
        bool bAll, bParent, bGrouped;
        const char* pszKnown;
        bool bEquity;
        std::string strExpected;
    };
    // AA and KK are 12 of 1326 hands, 0.905 %, shown as 0.9 %. With Ah and Kd known, 50 cards are
    // left, which makes 50 x 49 / 2 = 1225 hands. Three combinations each of AA and KK remain, so
    // the entire range has 6/1225 = 0.49 % and the group with AA has 3/1225 = 0.24 %.
    const Case cases[] = {
        {"worked example", 2, false, false, false, "", false,
         "Entire range: 12/1326 hands = 0.9%\r\n" + tri + "Grouped: 6/12 hands = 50%\r\n" + tri +
             "Ungrouped: 6/12 hands = 50%\r\n\r\n" + mark + "Premium: \r\n\r\n"},
        {"full texts and every share", 0, true, true, true, "", false,
         "Entire range: 12/1326 hands = 0.9%\r\n" + tri + "KK+\r\n" + tri + "Grouped: 6/12 hands = 50%\r\n" +
             tri + "Ungrouped: 6/12 hands = 50%\r\n\r\n" + mark + "Premium: \r\n" + tri + "AA\r\n" +
             "\xE2\x96\xBA\tPart of all: 6/1326 hands = 0.45%, Part of parent: 6/12 hands = 50%, Part of "
             "grouped "
             "ranges: 6/6 hands = 100%\r\n\r\n"},
        {"known cards and equity", 2, true, false, false, "Ah Kd", true,
         "Entire range: 12/1326 hands = 0.9%  (6/1225 hands = 0.49% discounted), Equity=55.50% (Win=50.00%, "
         "Tie=11.00%)\r\n" +
             tri + "Grouped: 6/12 hands = 50%  (3/6 hands = 50% discounted)\r\n" + tri +
             "Ungrouped: 6/12 hands = 50%  (3/6 hands = 50% discounted)\r\n\r\n" + mark +
             "Premium: \r\n\xE2\x96\xBA\tPart of all: 6/1326 hands = 0.45%  (3/1225 hands = 0.24% "
             "discounted)\r\n\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        // The groups' second ranges and the texts follow the model's settings.
        CAppSettings settings;
        settings.m_nCardRemovalEffect = 1;
        CHandRangeEditModel model(settings);
        model.m_strKnownCards = c.pszKnown;
        model.LoadRangeText("AA,KK");
        model.m_range.UpdateGroupRange("AA", 0x00FF00, 1, 0, 0, kDefaultDecimals);
        model.m_range.SetGroupName(1, "Premium");
        // The discounted figures come from these second ranges, so they are renewed once the
        // groups and the known cards are in place.
        model.m_range.UpdateSecondRanges(c.pszKnown, -1);
        model.m_bShowFullRange = c.nMode;
        model.m_bShowPercentageAll = c.bAll;
        model.m_bShowPercentageParent = c.bParent;
        model.m_bShowPercentageGrouped = c.bGrouped;
        // The figures are equity, win and tie for group 0. Half of the tie share counts towards
        // the equity: 50 + 11 / 2 = 55.5.
        if (c.bEquity)
            model.m_range.SetGroupPercents(55.5, 50, 11, 0);
        const StyledText text = model.GetStatistics();
        EXPECT_EQ(JoinStyledText(text), c.strExpected);
        // The number of hands is a piece of its own because bold type applies to a whole piece.
        EXPECT_EQ(text[1].m_strText, "12");
        EXPECT_TRUE(text[1].m_bBold);
    }
    // Range-text mode 1 cuts a long text at 50 characters.
    CHandRangeEditModel model(kHandRangeEditModelTestSettings);
    // Fourteen suited classes with four hands each make the 56 hands of the status line, and 56 /
    // 1326 is 4.2 %.
    model.LoadRangeText("AKs,AQs,AJs,ATs,A8s,A6s,A4s,A2s,K9s,K7s,K5s,K3s,Q9s,Q7s");
    model.m_bShowFullRange = 1;
    const std::string strText = JoinStyledText(model.GetStatistics());
    // The blanks after the commas count towards the 50 characters, so they are inserted before the
    // text is cut.
    const std::string strRange =
        ReplaceAll(model.m_range.GetGroupRange(0).GetText(0, kDefaultDecimals), ",", ", ");
    ASSERT_GT(strRange.size(), 50u);
    EXPECT_NE(strText.find(tri + strRange.substr(0, 50) + " .....\r\n"), std::string::npos);
    // Status line.
    EXPECT_EQ(JoinStyledText(model.GetStatusLine()), "Selected range contains 56/1326 hands (4.2%).");
}

TEST(HandRangeEditModelTest, SelectByRangeTextMergesByMethod)
{
    struct Case
    {
        const char* pszName;
        int nGroup; // edited group: 0 entire range, 2 under group 1 (AKs at 50, AA)
        const char* pszStart;
        const char* pszText;
        int nMethod;
        bool bAbsolute;
        const char* pszExpected; // the edited group afterwards
    };
    // An absolute weight is divided by the parent's share: 50 for AKs in a parent that holds it at
    // 50 % becomes 100 in the group, while a relative 50 stays 50. Removing 30 from KK at 100
    // leaves 70. In the last case QQ is missing from the parent and group 3 already uses up AKs,
    // so only AA gets in.
    const Case cases[] = {
        {"add to the entire range", 0, "AA", "KK", CHandRangeEditModel::METHOD_ADD, false, "AA,KK"},
        {"combine keeps the common hands", 0, "AA,KK", "KK,QQ", CHandRangeEditModel::METHOD_COMBINE, false,
         "KK"},
        {"overwrite replaces", 0, "AA,KK", "50:QQ", CHandRangeEditModel::METHOD_OVERWRITE, false, "50:QQ"},
        {"remove lowers by the text's weight", 0, "AA,KK", "30:KK", CHandRangeEditModel::METHOD_REMOVE, false,
         "AA,70:KK"},
        {"absolute weight divided by the parent's share", 2, "", "50:AKs",
         CHandRangeEditModel::METHOD_OVERWRITE, true, "AKs"},
        {"relative weight kept", 2, "", "50:AKs", CHandRangeEditModel::METHOD_OVERWRITE, false, "50:AKs"},
        {"only hands of the parent, room left by siblings", 2, "", "AA,AKs,QQ",
         CHandRangeEditModel::METHOD_ADD, false, "AA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        CHandRangeEditModel model(kHandRangeEditModelTestSettings);
        model.LoadRangeText("AA,AKs,KK,QQ");
        if (c.nGroup) {
            model.m_range.UpdateGroupRange("AA,50:AKs", 1, 1, 0, 0, kDefaultDecimals);
            model.m_range.UpdateGroupRange("AKs", 3, 3, 1, 0, kDefaultDecimals); // sibling of group 2
            ASSERT_TRUE(model.SelectGroup(c.nGroup));
            // The edited group is emptied, so each grouped case starts from nothing; pszStart is
            // not used for them.
            model.m_range.UpdateGroupRange("", 2, 2, 1, 0, kDefaultDecimals);
        } else {
            // This replaces the range loaded above, which only the grouped cases need as the top
            // of their tree.
            model.LoadRangeText(c.pszStart);
        }
        model.SelectByRangeText(c.pszText, c.nMethod, c.bAbsolute, kNoRankings);
        CHandRangeBase expected;
        expected.SetText(c.pszExpected, kNoRankings);
        EXPECT_EQ(model.m_range.GetGroupRange(c.nGroup).GetText(4, kDefaultDecimals),
                  expected.GetText(4, kDefaultDecimals));
        // Adding respects the share of a sibling, but overwriting takes the hands away from it,
        // even when only 50 is asked for.
        if (c.nGroup && c.nMethod == CHandRangeEditModel::METHOD_OVERWRITE) {
            EXPECT_EQ(model.m_range.GetGroupRange(3).CountCombos(), 0); // the sibling lost AKs
            ExpectGroupRules(model);
        }
    }
}

} // namespace

// A loaded text's percentage tokens select the classes of the window's ranking choice, whether the text
// replaces the range, is added to it (Shift or Ctrl) or is taken out of it (Shift and Ctrl).
TEST(HandRangeEditModelTest, LoadedPercentagesSelectTheClassesOfTheChoice)
{
    struct Case
    {
        const char* pszBefore;
        bool bShift;
        bool bCtrl;
        const char* pszAfter; // "1%" is QQ+ in the pair rankings
    };
    // Either key alone adds the classes of the percentage. With both keys QQ+ is taken out of JJ+,
    // which leaves JJ beside the untouched AKs.
    const Case cases[] = {
        {"AKs", false, false, "QQ+"},
        {"AKs", true, false, "QQ+,AKs"},
        {"AKs", false, true, "QQ+,AKs"},
        {"JJ+,AKs", true, true, "JJ,AKs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pszBefore << " " << c.bShift << c.bCtrl);
        CHandRangeEditModel model(kHandRangeEditModelTestSettings);
        // The ranking choice is installed before any text is loaded, because it decides which
        // classes "1%" covers.
        model.m_range.ReadPercentagesWith([] { return PairRankingChoice(); },
                                          CHandRangeBase::kBuiltInKeyword);
        model.LoadRangeText(c.pszBefore);
        model.LoadRangeText("1%", c.bShift, c.bCtrl);
        EXPECT_EQ(SelectedClasses(model.m_range.GetGroupRange(0)), ClassesOf(c.pszAfter));
    }
}

// The window keeps a typed percentage as the text of its entire range, and its readers take the classes the
// window's ranking choice selects for it ("1%" is QQ+ in the pair rankings).
TEST(HandRangeEditModelTest, TheEntireRangeKeepsATypedPercentageAndSelectsItsClasses)
{
    struct Case
    {
        const char* pszWhere;
        std::function<void(CHandRangeEditModel&)> put;
        const char* pszText;
        const char* pszClasses;
    };
    // The entire range can be set in two ways, and both have to keep the typed token; the second
    // case also mixes it with a weight and an ordinary class.
    const Case cases[] = {
        {"loaded range", [](CHandRangeEditModel& m) { m.LoadRangeText("1%"); }, "1%", "QQ+"},
        {"entire range set", [](CHandRangeEditModel& m) { m.SetEntireRangeText("50:1%,AKs"); }, "50:1%,AKs",
         "QQ+,AKs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhere);
        CHandRangeEditModel model(kHandRangeEditModelTestSettings);
        model.m_range.ReadPercentagesWith([] { return PairRankingChoice(); },
                                          CHandRangeBase::kBuiltInKeyword);
        c.put(model);
        // The token survives as text: "1%" is not rewritten as QQ+, although the selection checked
        // next holds exactly those classes.
        EXPECT_EQ(model.m_range.GetGroupText(0), c.pszText);
        EXPECT_EQ(SelectedClasses(model.m_range.GetGroupRange(0)), ClassesOf(c.pszClasses));
    }
}
