/*
 * Tests how a preflop command and the rows holding the preflop roles lead to a stored range. The
 * command and roles first give a section and key, and that key is then read from the shipped file
 * as a range text. Other tests cover which commands are enabled for a set of roles, and how roles
 * are taken and given up. Rows run from 0 to 9 in position order, with 7 the BU, 8 the SB and 9
 * the BB, and -1 means that nobody holds the role.
 */
#include "app/model/PreflopShortcuts.h"

#include "common/CardText.h"
#include "core/range/HandRangeBase.h"
#include "platform/base/Folders.h"

#include <gtest/gtest.h>

namespace {

// The arguments are all plain row numbers, so a swapped pair still compiles. Their order is action
// row, then the roles in betting order: limper, raiser, three-bettor, capper.
PreflopRoles Roles(int nAction, int nLimper, int nRaiser, int nThreeBettor, int nCapper)
{
    PreflopRoles roles;
    roles.m_nActionRow = nAction;
    roles.m_nLimperRow = nLimper;
    roles.m_nRaiserRow = nRaiser;
    roles.m_nThreeBettorRow = nThreeBettor;
    roles.m_nCapperRow = nCapper;
    return roles;
}

// A 3-bet or big blind call is keyed by the raiser's position, a cap by the three-bettor's. Where
// that row is not set or is the action row itself, the row above stands in: raiser 5 on action row
// 5 gives row 4, "3BetVsMP2". Row 0 has no row above, so the key loses its "Vs" part. Open-raises
// and iso-raises instead use the action row's own position as the section.
TEST(PreflopShortcutsTest, KeysFollowTheOpponentsPosition)
{
    struct Case
    {
        const char* pszName;
        int nCommand;
        PreflopRoles roles;
        const char* pszSection;
        const char* pszKey;
    };
    const Case aCases[] = {
        {"CO 3-bets the UTG+2 raiser", ID_PREFLOP_THREE_BET, Roles(6, -1, 2, -1, -1), "Global",
         "3BetVsUTG+2"},
        {"BB 3-bets the BU", ID_PREFLOP_THREE_BET, Roles(9, -1, 7, -1, -1), "Global", "BB3BetVsBU"},
        {"raiser is the action row: the row above", ID_PREFLOP_THREE_BET, Roles(5, -1, 5, -1, -1), "Global",
         "3BetVsMP2"},
        {"from row 0 there is no opponent", ID_PREFLOP_THREE_BET, Roles(0, -1, 0, -1, -1), "Global", "3Bet"},
        {"BB 3-bets the SB", ID_PREFLOP_THREE_BET, Roles(9, -1, 8, -1, -1), "Global", "BB3BetVsSB"},
        {"cap from row 0 without a three-bettor", ID_PREFLOP_CAP, Roles(0, -1, -1, -1, -1), "Global", "Cap"},
        {"cap against the BB", ID_PREFLOP_CAP, Roles(2, -1, 2, 9, -1), "Global", "CapVsBB"},
        {"cap without three-bettor: the row above", ID_PREFLOP_CAP, Roles(7, -1, -1, -1, -1), "Global",
         "CapVsCO"},
        {"big blind call against the CO", ID_PREFLOP_BB_CALL, Roles(9, -1, 6, -1, -1), "Global",
         "BBCallVsCO"},
        {"open-raise of the BU", ID_PREFLOP_OPEN_RAISE, Roles(7, -1, -1, -1, -1), "BU", "OpenRaise"},
        {"iso-raise of the MP3", ID_PREFLOP_ISO_RAISE, Roles(5, 2, -1, -1, -1), "MP3", "IsoRaise"},
        {"limp 30 / 10", ID_PREFLOP_LIMP_30_10, Roles(3, -1, -1, -1, -1), "Global", "OpenLimp30-10"},
        {"cold call 1 : 3", ID_PREFLOP_COLD_CALL_13, Roles(3, -1, 1, -1, -1), "Global", "Coldcall13"},
        {"unknown command", 12345, Roles(3, -1, 1, -1, -1), "", ""},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        const PreflopShortcutKey key = GetPreflopShortcutKey(c.nCommand, c.roles);
        EXPECT_EQ(key.m_strSection, c.pszSection);
        EXPECT_EQ(key.m_strKey, c.pszKey);
    }
}

// The cases pin down one rule per command. A limp needs a pot without a raiser, and an open-raise
// one without a limper too. An iso-raise needs a limper, a 3-bet a raiser and no three-bettor, a
// cap a three-bettor and no capper. A cold call accepts a three-bettor in place of a raiser, and
// the big blind call belongs to row 9.
TEST(PreflopShortcutsTest, MenuEntriesFitTheRoles)
{
    struct Case
    {
        const char* pszName;
        PreflopRoles roles;
        // The first row in play, which has nobody acting before it. In the iso-raise case with
        // first seat 4 a limper is set on row 5, so it is the seat and not a lacking limper that
        // disables the command.
        int nFirstSeat;
        int nCommand;
        bool bEnabled;
    };
    const Case aCases[] = {
        {"limp without raiser", Roles(3, -1, -1, -1, -1), 0, ID_PREFLOP_LIMP_15_10, true},
        {"limp after a raise", Roles(3, -1, 1, -1, -1), 0, ID_PREFLOP_LIMP_15_10, false},
        {"open-raise after a raise", Roles(3, -1, 1, -1, -1), 0, ID_PREFLOP_OPEN_RAISE, false},
        {"open-raise after a limp", Roles(3, 1, -1, -1, -1), 0, ID_PREFLOP_OPEN_RAISE, false},
        {"open-raise first in", Roles(3, -1, -1, -1, -1), 0, ID_PREFLOP_OPEN_RAISE, true},
        {"iso-raise after a limp", Roles(3, 1, -1, -1, -1), 0, ID_PREFLOP_ISO_RAISE, true},
        {"iso-raise from the BB", Roles(9, 1, -1, -1, -1), 0, ID_PREFLOP_ISO_RAISE, false},
        {"iso-raise from the first seat", Roles(4, 5, -1, -1, -1), 4, ID_PREFLOP_ISO_RAISE, false},
        {"3-bet after a raise", Roles(6, -1, 2, -1, -1), 0, ID_PREFLOP_THREE_BET, true},
        {"3-bet from the first seat", Roles(0, -1, 2, -1, -1), 0, ID_PREFLOP_THREE_BET, false},
        {"3-bet twice", Roles(6, -1, 2, 4, -1), 0, ID_PREFLOP_THREE_BET, false},
        {"cap after a 3-bet", Roles(2, -1, 2, 4, -1), 0, ID_PREFLOP_CAP, true},
        {"cap twice", Roles(2, -1, 2, 4, 2), 0, ID_PREFLOP_CAP, false},
        {"big blind call from the BB", Roles(9, -1, 2, -1, -1), 0, ID_PREFLOP_BB_CALL, true},
        {"big blind call from the SB", Roles(8, -1, 2, -1, -1), 0, ID_PREFLOP_BB_CALL, false},
        {"cold call after a 3-bet", Roles(8, -1, -1, 4, -1), 0, ID_PREFLOP_COLD_CALL_19, true},
        {"cold call first in", Roles(8, -1, -1, -1, -1), 0, ID_PREFLOP_COLD_CALL_19, false},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(IsPreflopCommandEnabled(c.nCommand, c.roles, c.nFirstSeat), c.bEnabled);
    }
}

// GiveUp takes a row number, not a role. It clears the role held by that row and those that follow
// in betting order, since a 3-bet without a raise or a cap without a 3-bet makes no sense. From
// limper 1, raiser 2, three-bettor 4 and capper 6, giving up row 4 leaves 1 and 2 in place.
TEST(PreflopShortcutsTest, GivingUpARoleTakesTheLaterRolesWithIt)
{
    PreflopRoles roles = Roles(5, 1, 2, 4, 6);
    roles.GiveUp(4); // the three-bettor
    EXPECT_EQ(roles.m_nRaiserRow, 2);
    EXPECT_EQ(roles.m_nThreeBettorRow, -1);
    EXPECT_EQ(roles.m_nCapperRow, -1);
    EXPECT_EQ(roles.m_nLimperRow, 1);
    roles = Roles(5, 1, 2, 4, 6);
    roles.GiveUp(2); // the raiser
    EXPECT_EQ(roles.m_nRaiserRow, -1);
    EXPECT_EQ(roles.m_nThreeBettorRow, -1);
    EXPECT_EQ(roles.m_nCapperRow, -1);
    EXPECT_EQ(roles.m_nLimperRow, 1);
    roles.GiveUp(1);
    EXPECT_EQ(roles.m_nLimperRow, -1);
    roles = Roles(5, 1, 2, 4, 6);
    // TakeRole writes the action row, here 5, into the role that belongs to the command, replacing
    // the earlier holder: capper 6 becomes 5 and limper 1 becomes 5. A cold call has no role of
    // its own, so the raiser stays 2.
    roles.TakeRole(ID_PREFLOP_CAP);
    EXPECT_EQ(roles.m_nCapperRow, 5);
    roles.TakeRole(ID_PREFLOP_LIMP_50_10);
    EXPECT_EQ(roles.m_nLimperRow, 5);
    roles.TakeRole(ID_PREFLOP_COLD_CALL_11);
    EXPECT_EQ(roles.m_nRaiserRow, 2);
}

// Every key the menu and the typed shortcut can read is in the shipped file and holds a range.
TEST(PreflopShortcutsTest, ShippedFileHasARangeForEveryKey)
{
    // The override outlasts the test unless it is reset at the end. The checks in between are
    // EXPECTs, which carry on after a failure, so the reset is still reached.
    SetProgramFolderOverride(BRANTEL_SOURCE_DATA);
    std::vector<PreflopShortcutKey> aKeys;
    for (const char* pszKey :
         {"OpenLimp15-10", "OpenLimp20-5", "OpenLimp25-15", "OpenLimp30-10", "OpenLimp40-10", "OpenLimp50-10",
          "Coldcall11", "Coldcall13", "Coldcall15", "Coldcall17", "Coldcall19", "3Bet", "Cap", "BBCall"})
        aKeys.push_back({"Global", pszKey});
    for (int nRow = 0; nRow < 10; ++nRow) {
        aKeys.push_back({GetPositionName(nRow), "OpenRaise"});
        aKeys.push_back({GetPositionName(nRow), "IsoRaise"});
        aKeys.push_back({"Global", "CapVs" + GetPositionName(nRow)});
        // Row 9, the BB, acts last before the flop and so is no opponent for a first 3-bet or a
        // big blind call. It can 3-bet, though, so "CapVsBB" above does belong to the list.
        if (nRow < 9) {
            aKeys.push_back({"Global", "3BetVs" + GetPositionName(nRow)});
            aKeys.push_back({"Global", "BB3BetVs" + GetPositionName(nRow)});
            aKeys.push_back({"Global", "BBCallVs" + GetPositionName(nRow)});
        }
    }
    // 14 fixed keys, two raises for 10 positions, 10 cap keys and three keys for 9 positions make
    // 71. The count catches a key list that was shortened by mistake.
    EXPECT_EQ(aKeys.size(), 14u + 20u + 10u + 27u);
    CHandRangeBase range;
    for (const PreflopShortcutKey& key : aKeys) {
        SCOPED_TRACE(key.m_strSection + " " + key.m_strKey);
        const std::string strRange = ReadPreflopShortcut(key);
        EXPECT_FALSE(strRange.empty());
        EXPECT_TRUE(range.IsValidText(strRange, kNoRankings));
    }
    // A key the file lacks gives an empty text (the row is emptied).
    EXPECT_EQ(ReadPreflopShortcut({"Global", "3BetVsBB"}), "");
    EXPECT_EQ(ReadPreflopShortcut({"", "OpenRaise"}), "");
    // The BB's 3-bet against the BU is wider than the 3-bet against UTG.
    CHandRangeBase wide, tight;
    // Comparing combination counts instead of exact texts leaves the shipped ranges free to be
    // edited, as long as the first stays the wider one.
    wide.SetText(ReadPreflopShortcut({"Global", "BB3BetVsBU"}), kNoRankings);
    tight.SetText(ReadPreflopShortcut({"Global", "3BetVsUTG"}), kNoRankings);
    EXPECT_GT(wide.CountCombos(), tight.CountCombos());
    SetProgramFolderOverride("");
}

} // namespace
