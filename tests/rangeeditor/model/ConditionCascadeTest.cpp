/*
 * Drives CConditionCascade, a set of linked lists for made hands, flush draws and straight draws,
 * where a Select on one list refills, empties, enables or disables the lists that depend on it.
 * The tests select entries from the top list downwards, then read items, enabled flags and
 * selections back with Get and GetSelection. GetConditionState and ApplyConditionState turn the
 * whole cascade into a 54-character string and back, and that string is also what the predefined
 * conditions store. The later tests load, save and delete such named strings through a settings
 * file, with the shipped file as the fallback.
 */
#include "rangeeditor/model/ConditionCascade.h"

#include "common/IniProfile.h"
#include "platform/base/Folders.h"
#include "platform/base/IniFile.h"
#include "rangeeditor/model/PredefinedConditions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

using C = CConditionCascade;

// The item texts without the five attribute marks.
std::vector<std::string> Plain(const ConditionCombo& combo)
{
    // The marks begin at the first "°", so the text is cut there. An item without marks is kept
    // whole, because find then returns npos and substr takes everything.
    std::vector<std::string> items;
    for (const std::string& str : combo.m_items)
        items.push_back(str.substr(0, str.find("°")));
    return items;
}

// The state string has 18 pieces of three characters, six for each of the three groups: two for
// the selected index and one for the enabled flag. So 001 is entry 0 in an enabled list, 000 is
// entry 0 in a disabled one, and -10 is a disabled list without a selection.
TEST(CConditionCascadeTest, StartsWithEveryCascadeReset)
{
    const C cascade;
    EXPECT_EQ(Plain(cascade.Get(C::MADE_KIND)).size(), 11u);
    EXPECT_EQ(Plain(cascade.Get(C::MADE_DETAIL_QUALIFIER)),
              (std::vector<std::string>{"Exactly", "Or above", "Or below"}));
    // "Any" made hand and "-" draws: only the three kinds can be chosen (1035 is emptied by the cascade).
    EXPECT_EQ(cascade.GetConditionState(), "001000-10000-10000"
                                           "001000-10000-10000"
                                           "001000-10000-10-10");
    // The degree sign takes two bytes in UTF-8, so the five marks are the last ten bytes of an
    // item.
    for (const ConditionCombo& combo : {cascade.Get(C::MADE_KIND), cascade.Get(C::MADE_KIND_QUALIFIER)})
        for (const std::string& str : combo.m_items)
            EXPECT_EQ(str.substr(str.size() - 10), "°°°°°");
}

// Each kind is chosen in a new cascade, so the details found can only come from that one selection
// and not from lists left by the case before.
TEST(CConditionCascadeTest, MadeHandKindFillsDetails)
{
    struct Case
    {
        int nKind;
        std::vector<std::string> details;
        bool bEnabled; // qualifier 1415 and detail 1416
    };
    const std::vector<Case> cases = {
        {C::KIND_ANY, {}, false},
        {C::KIND_STRAIGHT_FLUSH,
         {"-", "Both holecards", "One holecard", "At least one holecard", "At most one holecard",
          "No holecards"},
         true},
        {C::KIND_FULL_HOUSE, {"-", "No set", "Using a set"}, true},
        {C::KIND_FLUSH,
         {"-", "Nut flush", "2nd nut flush", "3rd nut flush", "4th nut flush", "5th nut flush", "Weak flush"},
         true},
        {C::KIND_STRAIGHT, {"-", "Nut", "No nut"}, true},
        {C::KIND_THREE_OF_A_KIND, {"-", "Trips", "Set"}, true},
        {C::KIND_TWO_PAIR, {"-", "Pocket pair", "Two holecards", "One holecard", "On board"}, true},
        {C::KIND_ONE_PAIR,
         {"-", "Over pocket pair", "Top pair", "2nd pocket pair", "2nd pair", "<= 3rd pocket pair",
          "<= 3rd pair"},
         true},
        {C::KIND_OVERCARDS,
         {"Any", "Two overcards with ace", "Two overcards without ace", "One overcard with ace",
          "One overcard without ace"},
         true},
        {C::KIND_NOTHING, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nKind);
        C cascade;
        cascade.Select(C::MADE_KIND, c.nKind);
        EXPECT_EQ(Plain(cascade.Get(C::MADE_DETAIL)), c.details);
        EXPECT_EQ(cascade.Get(C::MADE_DETAIL).m_bEnabled, c.bEnabled);
        EXPECT_EQ(cascade.Get(C::MADE_KIND_QUALIFIER).m_bEnabled, c.bEnabled);
        // Refilling a list also selects its first entry. An empty list has no entry to select and
        // reports -1.
        EXPECT_EQ(cascade.GetSelection(C::MADE_DETAIL), c.details.empty() ? -1 : 0);
    }
}

// Goes one level deeper than the test before: kind, then detail, then the sub-detail list with its
// qualifier. The order of the Select calls matters, since choosing a kind refills the detail list
// and puts its selection back to 0.
TEST(CConditionCascadeTest, MadeHandDetailFillsSubdetailsAndQualifiers)
{
    struct Case
    {
        int nKind, nDetail;
        std::string strFirstSub; // "" = empty list
        size_t nSubCount;
        // Expected enabled flags of the detail's own qualifier and of the sub-detail list.
        bool bDetailQualifier, bSub;
    };
    const std::vector<Case> cases = {
        {C::KIND_FULL_HOUSE, 0, "-", 6, false, true},
        {C::KIND_FULL_HOUSE, 1, "-", 6, false, true},
        {C::KIND_FULL_HOUSE, 2, "", 0, false, false},
        {C::KIND_FLUSH, 0, "-", 6, false, true},
        {C::KIND_FLUSH, 4, "-", 6, true, true},
        {C::KIND_STRAIGHT, 2, "-", 6, false, true},
        {C::KIND_THREE_OF_A_KIND, 0, "-", 6, false, true},
        {C::KIND_THREE_OF_A_KIND, 1, "-", 5, false, true},
        {C::KIND_THREE_OF_A_KIND, 2, "-", 6, false, true},
        {C::KIND_TWO_PAIR, 0, "", 0, false, false},
        {C::KIND_TWO_PAIR, 1, "-", 4, false, true},
        {C::KIND_TWO_PAIR, 3, "-", 5, false, true},
        {C::KIND_TWO_PAIR, 4, "", 0, false, false},
        {C::KIND_ONE_PAIR, 0, "", 0, false, false},
        {C::KIND_ONE_PAIR, 1, "", 0, true, false},
        {C::KIND_ONE_PAIR, 2, "-", 5, true, true},
        {C::KIND_ONE_PAIR, 5, "", 0, true, false},
        {C::KIND_ONE_PAIR, 6, "-", 5, true, true},
        {C::KIND_OVERCARDS, 1, "", 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nKind << "/" << c.nDetail);
        C cascade;
        cascade.Select(C::MADE_KIND, c.nKind);
        cascade.Select(C::MADE_DETAIL, c.nDetail);
        const std::vector<std::string> subs = Plain(cascade.Get(C::MADE_SUBDETAIL));
        EXPECT_EQ(subs.size(), c.nSubCount);
        // An empty list has no element 0 to read, so the first text is compared only when entries
        // are expected.
        if (c.nSubCount) {
            EXPECT_EQ(subs[0], c.strFirstSub);
        }
        EXPECT_EQ(cascade.Get(C::MADE_DETAIL_QUALIFIER).m_bEnabled, c.bDetailQualifier);
        EXPECT_EQ(cascade.Get(C::MADE_SUBDETAIL).m_bEnabled, c.bSub);
        // 1419 waits for a sub-detail above 0 where a kicker, set or pair can be chosen.
        EXPECT_FALSE(cascade.Get(C::MADE_SUBDETAIL_QUALIFIER).m_bEnabled);
        // Entry 1 exists only in a list of at least two. The rows with an empty sub-detail list
        // end here.
        if (c.nSubCount > 1) {
            cascade.Select(C::MADE_SUBDETAIL, 1);
            // A filled list alone is not enough: full house, flush and straight have six
            // sub-details, yet their qualifier stays off after entry 1 is chosen. For one pair the
            // even details 2 and 6 are "Top pair" and "<= 3rd pair", which have a kicker list,
            // while the odd ones are pocket pairs without one. Detail 0 is even too, but its list
            // is empty and never gets this far.
            const bool bExpected = (c.nKind == C::KIND_THREE_OF_A_KIND && c.nDetail >= 1) ||
                                   (c.nKind == C::KIND_TWO_PAIR && c.nDetail >= 1 && c.nDetail <= 3) ||
                                   (c.nKind == C::KIND_ONE_PAIR && c.nDetail % 2 == 0);
            EXPECT_EQ(cascade.Get(C::MADE_SUBDETAIL_QUALIFIER).m_bEnabled, bExpected);
        }
    }
    // The two spellings of the weak kicker.
    C cascade;
    cascade.Select(C::MADE_KIND, C::KIND_THREE_OF_A_KIND);
    cascade.Select(C::MADE_DETAIL, 1);
    EXPECT_EQ(Plain(cascade.Get(C::MADE_SUBDETAIL)).back(), "weak kicker");
    // The same cascade goes on from three of a kind without a reset, so the new kind has to
    // replace the old sub-detail texts as well.
    cascade.Select(C::MADE_KIND, C::KIND_ONE_PAIR);
    cascade.Select(C::MADE_DETAIL, 2);
    EXPECT_EQ(Plain(cascade.Get(C::MADE_SUBDETAIL)).back(), "Weak kicker");
}

// Flush and straight draws share one cascade here. The flush group is reset before the straight
// part begins, which shows that ResetGroup clears the lists below the kind.
TEST(CConditionCascadeTest, DrawCascadesFillAndEnable)
{
    C cascade;
    cascade.Select(C::FLUSH_KIND, 1); // Flushdraw: the target qualifier stays off
    EXPECT_EQ(Plain(cascade.Get(C::FLUSH_TARGET)).size(), 7u);
    EXPECT_FALSE(cascade.Get(C::FLUSH_TARGET_QUALIFIER).m_bEnabled);
    EXPECT_EQ(Plain(cascade.Get(C::FLUSH_HOLE_CARDS)).size(), 5u);
    EXPECT_FALSE(cascade.Get(C::FLUSH_HOLE_CARDS_QUALIFIER).m_bEnabled);
    // The hole card qualifier was off at the list's initial selection and comes on once a later
    // entry is picked.
    cascade.Select(C::FLUSH_HOLE_CARDS, 2);
    EXPECT_TRUE(cascade.Get(C::FLUSH_HOLE_CARDS_QUALIFIER).m_bEnabled);
    cascade.Select(C::FLUSH_KIND, 2);
    EXPECT_TRUE(cascade.Get(C::FLUSH_TARGET_QUALIFIER).m_bEnabled);
    // The reset empties the target list, where a mere change of kind would refill it, and turns
    // the kind's qualifier off again.
    cascade.ResetGroup(C::GROUP_FLUSH_DRAWS);
    EXPECT_EQ(cascade.Get(C::FLUSH_TARGET).m_items.size(), 0u);
    EXPECT_FALSE(cascade.Get(C::FLUSH_KIND_QUALIFIER).m_bEnabled);

    cascade.Select(C::STRAIGHT_KIND, 3); // Backdoor
    EXPECT_EQ(Plain(cascade.Get(C::STRAIGHT_DETAIL)),
              (std::vector<std::string>{"Any", "2 OESD, 2 GSSD", "1 OESD, 2 GSSD", "4 GSSD", "2 GSSD"}));
    EXPECT_TRUE(cascade.Get(C::STRAIGHT_DETAIL_QUALIFIER).m_bEnabled);
    EXPECT_EQ(Plain(cascade.Get(C::STRAIGHT_HOLE_CARDS)).size(), 6u);
    cascade.Select(C::STRAIGHT_KIND, 2); // Gutshot: hole cards in the detail list, no third list
    EXPECT_EQ(Plain(cascade.Get(C::STRAIGHT_DETAIL)).size(), 6u);
    EXPECT_FALSE(cascade.Get(C::STRAIGHT_HOLE_CARDS).m_bEnabled);
    // 1035 is empty after every straight change: its piece reads "-10".
    EXPECT_EQ(cascade.GetConditionState().substr(51), "-10");
}

// Walks the lists at random and checks that each reached state reads back unchanged in a fresh cascade.
TEST(CConditionCascadeTest, StatesRoundTripThroughAFreshCascade)
{
    // The fixed seed makes the walk the same on each run, so a failing step number can be
    // reproduced.
    std::mt19937 rng(7);
    C cascade;
    for (int nStep = 0; nStep < 400; ++nStep) {
        const int nIndex = int(rng() % C::COUNT);
        const int nItems = int(cascade.Get(nIndex).m_items.size());
        // An empty list would make the remainder below divide by zero, and a disabled list is not
        // open to a choice. Such steps are skipped, so fewer than 400 states are compared.
        if (nItems == 0 || !cascade.Get(nIndex).m_bEnabled)
            continue;
        // The cascade is kept from step to step, so the walk reaches combinations that need
        // several selections in a row.
        cascade.Select(nIndex, int(rng() % unsigned(nItems)));
        const std::string strState = cascade.GetConditionState();
        C fresh;
        ASSERT_TRUE(fresh.ApplyConditionState(strState));
        ASSERT_EQ(fresh.GetConditionState(), strState) << "step " << nStep;
        ASSERT_EQ(fresh.GetSelections(), cascade.GetSelections());
    }
}

TEST(CConditionCascadeTest, ShortStatesChangeNothingAndLongOnesApplyFromTheFront)
{
    C cascade;
    cascade.Select(C::MADE_KIND, C::KIND_FLUSH);
    const std::string strState = cascade.GetConditionState();
    // A full state has 54 characters. 53 is one short, the closest length that must be refused.
    EXPECT_FALSE(cascade.ApplyConditionState(std::string(53, '0')));
    EXPECT_EQ(cascade.GetConditionState(), strState);

    C other;
    // Only the first 54 characters count; the four behind them neither cause a refusal nor show up
    // in the state read back.
    ASSERT_TRUE(other.ApplyConditionState(strState + "junk"));
    EXPECT_EQ(other.GetConditionState(), strState);
    // An index the refilled list lacks leaves that list without a selection.
    C bad;
    // The third piece, the detail, gets a leading 1 in front of the 01 kept from the flush state's
    // 001. It reads 101, index 10, which is beyond the end of the refilled detail list.
    bad.ApplyConditionState("0810991" + strState.substr(7));
    EXPECT_EQ(bad.GetSelection(C::MADE_DETAIL), -1);
}

// Runs each test against a settings file that does not exist at the start, so loading falls back
// to the shipped list. The file is removed again afterwards to keep saved entries out of the next
// test.
class PredefinedConditionsTest : public testing::Test
{
  protected:
    void SetUp() override
    {
        // Removing a file that is not there is no error, so the first run needs no check.
        std::filesystem::remove(m_ini.m_strProfilePath);
        // The shipped file must be there for the fallback.
        ASSERT_TRUE(std::filesystem::exists(GetProgramFilePath(kPredefinedConditionsFile)));
    }
    void TearDown() override { std::filesystem::remove(m_ini.m_strProfilePath); }

    CIniProfile m_ini;
};

TEST_F(PredefinedConditionsTest, ShippedStatesApplyAndReadBackUnchanged)
{
    CConditionStateStore store;
    LoadPredefinedConditions(store, m_ini);
    // Without this lower bound an empty store would pass, because the loop below would check
    // nothing.
    ASSERT_GT(store.GetCount(), 8);
    EXPECT_EQ(store.GetEntry(0).strName, "");
    // Entry 0 is the one with the empty name, so the named conditions begin at 1.
    for (int i = 1; i < store.GetCount(); ++i) {
        SCOPED_TRACE(store.GetEntry(i).strName);
        EXPECT_EQ(store.GetEntry(i).strState.size(), 54u);
        C cascade;
        ASSERT_TRUE(cascade.ApplyConditionState(store.GetEntry(i).strState));
        // Equality also covers the enabled flags, so a shipped string must agree with what the
        // cascade works out from its selections.
        EXPECT_EQ(cascade.GetConditionState(), store.GetEntry(i).strState);
    }
}

TEST_F(PredefinedConditionsTest, SaveOverwriteAndDelete)
{
    CConditionStateStore store;
    LoadPredefinedConditions(store, m_ini);
    // This count includes the empty first entry, which matters for the sums below.
    const int nShipped = store.GetCount();
    C cascade;
    cascade.Select(C::MADE_KIND, C::KIND_TWO_PAIR);
    ASSERT_TRUE(SavePredefinedCondition(store, m_ini, "My two pair", cascade.GetConditionState()));
    // The first save writes every listed entry into the settings.
    EXPECT_EQ(int(m_ini.GetSectionLines(GetPredefinedConditionsSection()).size()), nShipped);

    // Another letter case is the same name: replaced, not added.
    cascade.Select(C::MADE_KIND, C::KIND_ONE_PAIR);
    ASSERT_TRUE(SavePredefinedCondition(store, m_ini, "MY TWO PAIR", cascade.GetConditionState()));
    // A second store is loaded from the settings, so the checks see what was written and not what
    // the first store holds in memory.
    CConditionStateStore reread;
    LoadPredefinedConditions(reread, m_ini);
    ASSERT_EQ(reread.GetCount(), nShipped + 1);
    const int nFound = reread.Find("my two pair");
    ASSERT_GE(nFound, 0);
    // The replaced entry takes over the new spelling along with the new state.
    EXPECT_EQ(reread.GetEntry(nFound).strName, "MY TWO PAIR");
    EXPECT_EQ(reread.GetEntry(nFound).strState, cascade.GetConditionState());

    // Names the section cannot read back are refused.
    for (const char* pszBad : {"", "a=b", " lead", "[x", "two\nlines"})
        EXPECT_FALSE(SavePredefinedCondition(reread, m_ini, pszBad, cascade.GetConditionState())) << pszBad;
    // The empty first entry cannot be deleted.
    EXPECT_FALSE(DeletePredefinedCondition(reread, m_ini, 0));
    // Neither the refused names nor the refused deletion may change the list.
    EXPECT_EQ(reread.GetCount(), nShipped + 1);

    // Deleting every saved entry empties the section: the shipped list comes back.
    while (reread.GetCount() > 1 && !m_ini.GetSectionLines(GetPredefinedConditionsSection()).empty())
        ASSERT_TRUE(DeletePredefinedCondition(reread, m_ini, 1));
    // No load call comes after the last deletion, so DeletePredefinedCondition itself has to
    // refill the store. Entry 1 was deleted over and over because the following entries move up
    // into its place.
    EXPECT_EQ(reread.GetCount(), nShipped);
    EXPECT_LT(reread.Find("my two pair"), 0);
}

} // namespace
