/*
 * Checks that AutoGroupRange splits an entire range into the right subgroups for a board. Expected
 * works out the same answer independently, by classifying the combinations one by one, and Slots
 * turns both sides into sets that can be compared. Group 0 holds the entire range; the subgroups
 * start at 1, first those of the made-hand section, then those of the draw section. Other tests
 * cover the limit of 16 subgroups, missing models or boards, and the wording of the question.
 */
#include "rangeeditor/model/AutoGrouping.h"

#include "core/categories/AutomaticGrouping.h"
#include "core/categories/HandClassifier.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

// The settings the edit models read: the defaults.
static const CAppSettings kSettings;

namespace {

const char* const s_entire = "22+,A2s+,K9s+,Q9s+,J9s+,T8s+,97s+,87s,76s,65s,ATo+,KTo+,QTo+,JTo";

std::set<int> Slots(const CHandRangeBase& range)
{
    std::set<int> slots;
    // Not every index stands for a combination, so validity is tested before the selection is
    // read.
    for (int s = 0; s < kSlotCount; ++s)
        if (IsValidSlot(s) && range.m_bComboSelected[s])
            slots.insert(s);
    return slots;
}

// The brute force: every combination of the entire range classified on the board, kept when one entry
// of the model group holds.
std::set<int> Expected(const AutomaticGroupingGroup& group, const CHandRangeBase& entire, const int* b)
{
    std::set<int> slots;
    for (int s : Slots(entire)) {
        HandCategoryInfo info;
        ClassifyHand(SlotRank1(s), SlotSuit1(s), SlotRank2(s), SlotSuit2(s), b[0], b[1], b[2], b[3], b[4],
                     b[5], b[6], b[7], b[8], b[9], info);
        if (info.GetMadeHandCode() < 0)
            continue; // a hole card on the board
        // One matching entry is enough for the group. An entry with an empty condition is skipped,
        // so it adds no hands instead of matching all of them.
        for (int e = 0; e < group.m_nEntryCount; ++e)
            if (!group.GetEntry(e).m_strCondition.empty() &&
                group.GetEntry(e).m_Filter.m_Condition.Holds(info)) {
                slots.insert(s);
                break;
            }
    }
    return slots;
}

TEST(AutoGroupingTest, SubgroupsEqualTheClassificationOfEveryCombination)
{
    const CAutomaticGrouping made(CAutomaticGrouping::MadeHands), draws(CAutomaticGrouping::Draws);
    ASSERT_GT(made.m_nSectionCount, 1);
    ASSERT_GT(draws.m_nSectionCount, 1);
    struct Case
    {
        const char* pszBoard;
        // The same board as in the text, as rank and suit pairs filled up with -1: "5s" becomes 9,
        // 2. AutoGroupRange reads the text and Expected reads the numbers, so the two must be
        // changed together.
        int b[10];
        // Indexes of the sections to use in the made-hand and the draw tables.
        int nMade, nDraw;
    };
    // Range-model cards: rank 0 = A ... 12 = 2, suit 0 d, 1 h, 2 s, 3 c.
    for (const Case& c : {Case{"Kh7c2d", {1, 1, 7, 3, 12, 0, -1, -1, -1, -1}, 0, 0},
                          Case{"9s8s7d", {5, 2, 6, 2, 7, 0, -1, -1, -1, -1}, 1, 1},
                          Case{"QcQd5sTh", {2, 3, 2, 0, 9, 2, 4, 1, -1, -1}, 0, 2}}) {
        SCOPED_TRACE(c.pszBoard);
        CHandRangeEditModel model(kSettings);
        model.SetEntireRangeText(s_entire);
        const std::string strBefore = model.m_range.GetGroupText(0);
        AutoGroupRange(model, &made, c.nMade, &draws, c.nDraw, c.pszBoard, true);
        const AutomaticGroupingSection& madeSection = made.m_Sections[size_t(c.nMade)];
        const AutomaticGroupingSection& drawSection = draws.m_Sections[size_t(c.nDraw)];
        // Collected in the order in which subgroups are numbered, so entry i belongs to subgroup i
        // + 1.
        std::vector<const AutomaticGroupingGroup*> groups;
        for (int j = 0; j < madeSection.m_nGroupCount; ++j)
            groups.push_back(&madeSection.m_Groups[size_t(j)]);
        for (int j = 0; j < drawSection.m_nGroupCount; ++j)
            groups.push_back(&drawSection.m_Groups[size_t(j)]);
        for (size_t i = 0; i < groups.size() && i < 16; ++i) {
            const int k = int(i) + 1;
            SCOPED_TRACE(groups[i]->m_strName);
            // Groups are compared without removing hands taken by earlier ones, so a combination
            // may be in several subgroups, for example a made hand that also has a draw.
            EXPECT_EQ(Slots(model.m_range.GetGroupRange(k)),
                      Expected(*groups[i], model.m_range.GetGroupRange(0), c.b));
            EXPECT_EQ(model.m_range.GetGroupName(k), groups[i]->m_strName);
            EXPECT_EQ(model.m_range.GetGroupColor(k), groups[i]->GetColor());
            EXPECT_EQ(model.m_range.GetParentGroup(k), 0);
        }
        EXPECT_EQ(model.m_range.GetGroupText(0), strBefore);
        EXPECT_EQ(model.m_range.m_nCurrentGroup, 1);
    }
}

TEST(AutoGroupingTest, StopsAtSixteenSubgroupsAndKeepsColoursWithoutTheOption)
{
    // Ten groups in each table: the draws' last four have no room.
    const std::string strPath = CTestEnvironment::MakeScratchFolder("autogroup") + "/Ten.ini";
    {
        // The block closes the file, so its content is on disk before the table is read from it.
        std::ofstream file(strPath);
        file << "[Ten]\n";
        for (int j = 0; j < 10; ++j)
            file << "Group " << j << ";" << j * 20 << ";0;0;1\n.Entry;" << j * 20 << ";0;0;1;" << 119 + j
                 << "\n";
    }
    const CAutomaticGrouping ten(strPath);
    ASSERT_EQ(ten.m_Sections[0].m_nGroupCount, 10);
    CHandRangeEditModel model(kSettings);
    model.SetEntireRangeText(s_entire);
    // Set beforehand so that the call with its last argument false can be seen to leave the colour
    // alone.
    model.m_range.SetGroupColor(16, 0x123456);
    const GroupingThemeBlock block = AutoGroupRange(model, &ten, 0, &ten, 0, "Kh7c2d", false);
    // The made hands fill subgroups 1 to 10 and the draws 11 to 16. Subgroup 16 is thus the sixth
    // draw group, and names count from 0: "Group 5".
    EXPECT_EQ(model.m_range.GetGroupName(16), "Group 5");
    EXPECT_EQ(model.m_range.GetGroupColor(16), 0x123456u);
    // The returned block has no entry for the entire range, so its index 15 is subgroup 16.
    EXPECT_EQ(block.m_strNames[15], "Group 5");
    EXPECT_EQ(block.m_crColors[15], 0x123456u);
    // The entire range plus 16 subgroups make 17.
    EXPECT_LE(model.m_range.GetGroupArraySize(), 17);
}

TEST(AutoGroupingTest, NoModelAndNoBoardMakeNoHands)
{
    const CAutomaticGrouping made(CAutomaticGrouping::MadeHands);
    CHandRangeEditModel model(kSettings);
    model.SetEntireRangeText(s_entire);
    model.m_range.SetGroup(1, "AA", CRangeWithGroups::kNoColor, 0);
    // Makes sure that there is something to clear; otherwise the zero counts below would prove
    // nothing.
    ASSERT_EQ(CountNonEmptySubgroups(model.m_range), 1);
    ClearSubgroups(model);
    // An index equal to the section count selects no section, and the null table stands for no
    // draws.
    AutoGroupRange(model, &made, made.m_nSectionCount, nullptr, 0, "Kh7c2d", true); // "no made hand"
    EXPECT_EQ(CountNonEmptySubgroups(model.m_range), 0);
    AutoGroupRange(model, &made, 0, nullptr, 0, "", true);
    EXPECT_EQ(CountNonEmptySubgroups(model.m_range), 0);
    // Without a board the subgroups still get their names from the model; only their hands are
    // missing.
    EXPECT_EQ(model.m_range.GetGroupName(1), made.m_Sections[0].m_Groups[0].m_strName);
}

TEST(AutoGroupingTest, QuestionNamesTheSubgroups)
{
    // The full stop after the noun is part of the search, so "1 subgroups." would not match.
    EXPECT_NE(GetAutoGroupingQuestion(1).find("contains 1 subgroup. "), std::string::npos);
    EXPECT_NE(GetAutoGroupingQuestion(3).find("contains 3 subgroups. "), std::string::npos);
}

} // namespace
