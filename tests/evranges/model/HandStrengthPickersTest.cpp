/*
 * Checks the cascade of pick lists from which a hand-strength condition is put together. The made
 * hand, flush draw and straight draw each start a group: choosing an item there fills and enables
 * the dependent lists, and a choice in those can enable further ones. Selections must therefore be
 * made from the head of a group downwards, as the tests do. GetValues reads the whole state as one
 * array of indexes, with -1 for a list that has no selection.
 */
#include "evranges/model/HandStrengthPickers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using P = CHandStrengthPickers;

// Joins a picker's items with "|", so an empty list gives an empty string and a row can state a
// full list as one text.
std::string Items(const P& pickers, int nPicker)
{
    std::string strItems;
    for (const std::string& strItem : pickers.Get(nPicker).aItems)
        strItems += (strItems.empty() ? "" : "|") + strItem;
    return strItems;
}

// The hole-card choices appear under several made hands and straight draws, so the expected text
// is shared.
const char* const s_pszHoleCards =
    "-|Both holecards|One holecard|At least one holecard|At most one holecard|No holecards";

} // namespace

TEST(HandStrengthPickersTest, StartsWithTheFixedListsAtItemZeroAndTheDependentListsEmptyAndDisabled)
{
    const P pickers;
    EXPECT_EQ(Items(pickers, P::MadeHand),
              "-|Straight Flush|Four of a kind|Full house|Flush|Straight|Three of a "
              "kind|Two pair|One pair|Overcards|Nothing|---------------|all hands");
    EXPECT_EQ(Items(pickers, P::MadeHandDetailCompare), "Exactly|Or above|Or below");
    EXPECT_EQ(Items(pickers, P::FlushDraw), "-|Flushdraw|Backdoor flushdraw");
    EXPECT_EQ(Items(pickers, P::StraightDraw), "-|OESD/DBB|Gutshot|Backdoor");
    for (int i = 0; i < P::kPickers; ++i) {
        SCOPED_TRACE(i);
        // Only the heads of the three groups can be used at the start.
        const bool bFirst = i == P::MadeHand || i == P::FlushDraw || i == P::StraightDraw;
        EXPECT_EQ(pickers.Get(i).bEnabled, bFirst);
        // Having items and being enabled are separate: a qualifier list such as
        // MadeHandDetailCompare is filled and stands at item 0 while still disabled. Lists that
        // depend on a choice are empty and stand at -1.
        const bool bFixed = !pickers.Get(i).aItems.empty();
        EXPECT_EQ(pickers.Get(i).nSelected, bFixed ? 0 : -1);
    }
    EXPECT_FALSE(pickers.IsConditionPicked());
}

TEST(HandStrengthPickersTest, TheMadeHandCategoryFillsItsDetailList)
{
    struct Case
    {
        // The index counts items of the made-hand list, so 1 is Straight Flush, 11 the separator
        // and 12 all hands. Categories 10 and 12 have no details but still make a condition on
        // their own.
        int nCategory;
        std::string strDetails;
    } aCases[] = {
        {0, ""},
        {1, s_pszHoleCards},
        {2, s_pszHoleCards},
        {3, "-|No set|Using a set"},
        {4, "-|Nut flush|2nd nut flush|3rd nut flush|4th nut flush|5th nut flush|Weaker flush"},
        {5, "-|Nut|No nut"},
        {6, "-|Trips|Set"},
        {7, "-|Pocket pair|Two holecards|One holecard|On board"},
        {8, "-|Over pocket pair|Top pair|2nd pocket pair|2nd pair|<= 3rd pocket pair|<= 3rd pair"},
        {9, "Any|Two overcards with ace|Two overcards without ace|One overcard with ace|One overcard without "
            "ace"},
        {10, ""},
        {11, ""},
        {12, ""},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.nCategory);
        // Each row starts from fresh pickers, so no list can be left over from the category
        // before.
        P pickers;
        pickers.Select(P::MadeHand, c.nCategory);
        const bool bDetails = !c.strDetails.empty();
        EXPECT_EQ(Items(pickers, P::MadeHandDetail), c.strDetails);
        EXPECT_EQ(pickers.Get(P::MadeHandDetail).bEnabled, bDetails);
        EXPECT_EQ(pickers.Get(P::MadeHandCompare).bEnabled, bDetails);
        EXPECT_EQ(pickers.Get(P::MadeHandDetail).nSelected, bDetails ? 0 : -1);
        // Separator alone is no condition; all hands and 1-10 are.
        EXPECT_EQ(pickers.IsConditionPicked(), c.nCategory != 0 && c.nCategory != 11);
    }
}

TEST(HandStrengthPickersTest, TheDetailFillsTheSecondDetailAndEnablesTheQualifiers)
{
    const char* pszPairKickers = "-|Top kicker|2nd kicker|3rd kicker|Weaker kicker";
    struct Case
    {
        int c;
        int d;
        std::string strExtra;
        // The detail qualifier is on for a ranked detail, such as 4/3 (3rd nut flush) or any
        // tested pair detail under 8, but off for 4/0, where no detail is chosen.
        bool bDetailCompare;
    } aCases[] = {
        {3, 0, s_pszHoleCards, false},
        {3, 1, s_pszHoleCards, false},
        {3, 2, "", false},
        {4, 0, s_pszHoleCards, false},
        {4, 3, s_pszHoleCards, true},
        {5, 2, s_pszHoleCards, false},
        {6, 0, s_pszHoleCards, false},
        {6, 1, "-|Top kicker|2nd kicker|3rd kicker|weaker kicker", false},
        {6, 2, "-|Top set|2nd set|3rd set|4th set|5th set", false},
        {7, 1, "-|With overpair|With 2nd pocket|With <= 3rd pocket", false},
        {7, 2, "-|Top pair|2nd pair|3rd pair|Weaker pair", false},
        {7, 3, "-|Top pair|2nd pair|3rd pair|Weaker pair", false},
        {7, 4, "", false},
        {8, 1, "", true},
        {8, 2, pszPairKickers, true},
        {8, 3, "", true},
        {8, 4, pszPairKickers, true},
        {8, 6, pszPairKickers, true},
        {9, 1, "", false},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(std::to_string(c.c) + "/" + std::to_string(c.d));
        P pickers;
        // The category has to come first, because it fills the list that the detail index refers
        // to.
        pickers.Select(P::MadeHand, c.c);
        pickers.Select(P::MadeHandDetail, c.d);
        EXPECT_EQ(Items(pickers, P::MadeHandExtra), c.strExtra);
        EXPECT_EQ(pickers.Get(P::MadeHandExtra).bEnabled, !c.strExtra.empty());
        EXPECT_EQ(pickers.Get(P::MadeHandDetailCompare).bEnabled, c.bDetailCompare);
        // The second detail is at item 0 or has no items here, so its qualifier has nothing to
        // qualify.
        EXPECT_FALSE(pickers.Get(P::MadeHandExtraCompare).bEnabled);
    }
}

TEST(HandStrengthPickersTest, TheSecondDetailEnablesItsQualifierForRankedChoices)
{
    struct Case
    {
        // The qualifier needs a ranked list and an item other than 0. With 6/0 or 3/0 the second
        // detail holds the hole-card choices, which have no rank, so item 2 leaves it off; 6/1/0
        // has a kicker list but no kicker chosen.
        int c, d, e;
        bool bEnabled;
    } aCases[] = {
        {6, 1, 1, true}, {6, 2, 3, true}, {6, 1, 0, false}, {6, 0, 2, false}, {7, 1, 1, true},
        {7, 3, 4, true}, {8, 2, 1, true}, {8, 6, 4, true},  {3, 0, 2, false}, {4, 1, 3, false},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(std::to_string(c.c) + "/" + std::to_string(c.d) + "/" + std::to_string(c.e));
        P pickers;
        pickers.Select(P::MadeHand, c.c);
        pickers.Select(P::MadeHandDetail, c.d);
        pickers.Select(P::MadeHandExtra, c.e);
        EXPECT_EQ(pickers.Get(P::MadeHandExtraCompare).bEnabled, c.bEnabled);
    }
}

TEST(HandStrengthPickersTest, FlushDrawCascade)
{
    for (int f = 0; f < 3; ++f) {
        SCOPED_TRACE(f);
        P pickers;
        pickers.Select(P::FlushDraw, f);
        const bool bDraw = f > 0;
        EXPECT_EQ(Items(pickers, P::FlushDrawNuts),
                  bDraw ? "Any|To nuts|To 2nd nuts|To 3rd nuts|To 4th nuts|To 5th nuts|Weaker" : "");
        EXPECT_EQ(Items(pickers, P::FlushDrawHoleCards),
                  bDraw ? "-|Both holecards|One holecard|At least one holecard|At most one holecard" : "");
        EXPECT_EQ(pickers.Get(P::FlushDrawCompare).bEnabled, bDraw);
        EXPECT_EQ(pickers.Get(P::FlushDrawNuts).bEnabled, bDraw);
        EXPECT_EQ(pickers.Get(P::FlushDrawHoleCards).bEnabled, bDraw);
        // The nuts list has just been filled and stands at "Any", so its qualifier waits for a
        // real choice; picking item 2 below turns it on.
        EXPECT_FALSE(pickers.Get(P::FlushDrawNutsCompare).bEnabled);
        if (bDraw) {
            pickers.Select(P::FlushDrawNuts, 2);
            EXPECT_TRUE(pickers.Get(P::FlushDrawNutsCompare).bEnabled);
            // Choosing the nuts must not disturb the hole-card list beside it.
            EXPECT_EQ(pickers.Get(P::FlushDrawHoleCards).nSelected, 0);
        }
        EXPECT_EQ(pickers.IsConditionPicked(), bDraw);
    }
}

TEST(HandStrengthPickersTest, StraightDrawCascadeKeepsTheDetailQualifier)
{
    // For the backdoor draw the detail list holds draw counts, so the hole-card choices move to a
    // list of their own; for draws 1 and 2 they are the detail list itself.
    const char* pszBackdoor = "Any|2 OESD, 2 GSSD|1 OESD, 2 GSSD|4 GSSD|2 GSSD";
    struct Case
    {
        int g;
        std::string strDetail;
        bool bDetailCompare;
        std::string strHoleCards;
    } aCases[] = {
        {0, "", false, ""},
        {1, s_pszHoleCards, false, ""},
        {2, s_pszHoleCards, false, ""},
        {3, pszBackdoor, true, s_pszHoleCards},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.g);
        P pickers;
        // Set before any draw is chosen, while this picker is still disabled. The index must
        // survive the refill of the detail list in every row, even where the picker stays
        // disabled.
        pickers.Select(P::StraightDrawDetailCompare, 2);
        pickers.Select(P::StraightDraw, c.g);
        EXPECT_EQ(Items(pickers, P::StraightDrawDetail), c.strDetail);
        EXPECT_EQ(pickers.Get(P::StraightDrawCompare).bEnabled, c.g > 0);
        EXPECT_EQ(pickers.Get(P::StraightDrawDetailCompare).bEnabled, c.bDetailCompare);
        EXPECT_EQ(pickers.Get(P::StraightDrawDetailCompare).nSelected, 2);
        EXPECT_EQ(Items(pickers, P::StraightDrawHoleCards), c.strHoleCards);
        EXPECT_EQ(pickers.Get(P::StraightDrawHoleCards).bEnabled, !c.strHoleCards.empty());
    }
}

TEST(HandStrengthPickersTest, ValuesFollowTheSelectionsAndResetsEmptyTheCascade)
{
    P pickers;
    pickers.Select(P::MadeHand, 8);
    pickers.Select(P::MadeHandDetail, 2);
    pickers.Select(P::MadeHandExtra, 1);
    pickers.Select(P::StraightDraw, 3);
    // Only draw 3 fills this list, so the draw has to be selected before index 4 can mean
    // anything.
    pickers.Select(P::StraightDrawHoleCards, 4);
    // One index per picker in the order of the enum. The two -1 entries are the flush-draw nuts
    // and hole-card lists, which stay empty because no flush draw is chosen; filled lists left
    // alone give 0.
    const std::array<int, P::kPickers> anExpected = {8, 0, 2, 0, 1, 0, 0, 0, -1, 0, -1, 3, 0, 0, 0, 4};
    EXPECT_EQ(pickers.GetValues(), anExpected);
    // Resetting one group returns its head to item 0 and empties its dependent lists, while the
    // made hand keeps its selection.
    pickers.ResetGroup(P::GroupStraightDraws);
    EXPECT_EQ(pickers.Get(P::StraightDraw).nSelected, 0);
    EXPECT_EQ(pickers.Get(P::StraightDrawHoleCards).nSelected, -1);
    EXPECT_EQ(pickers.Get(P::MadeHand).nSelected, 8);
    pickers.ResetAll();
    // A full reset must match newly built pickers value for value.
    EXPECT_EQ(pickers.GetValues(), P().GetValues());
    // A stale index selects nothing.
    pickers.Select(P::FlushDraw, 7);
    EXPECT_EQ(pickers.Get(P::FlushDraw).nSelected, -1);
    // A head with no selection counts as no condition, just as item 0 does.
    EXPECT_FALSE(pickers.IsConditionPicked());
}
