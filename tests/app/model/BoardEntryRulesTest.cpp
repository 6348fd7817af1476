#include "app/model/BoardEntryRules.h"

#include <gtest/gtest.h>

namespace {

struct Case
{
    const char* pszText;
    const char* pszKnown;
    const char* pszWant;
    bool bChanged;
    bool bCaretToEnd;
};

void ExpectCheck(const Case& c, const BoardFieldCheck& check)
{
    SCOPED_TRACE(std::string(c.pszText) + " | " + c.pszKnown);
    EXPECT_EQ(check.m_strText, c.pszWant);
    EXPECT_EQ(check.m_bChanged, c.bChanged);
    EXPECT_EQ(check.m_bCaretToEnd, c.bCaretToEnd);
}

TEST(BoardEntryRulesTest, FlopRefusesTheCardThatCompletesTheText)
{
    const Case aCases[] = {
        {"AhAh", "", "AhA", true, true},        // repeats the first card
        {"AhKd7c", "", "AhKd7c", false, false}, // a full flop
        {"AhKd7c", "7c", "AhKd7", true, true},  // third card known (e.g. the turn)
        {"AhKdKd", "", "AhKdK", true, true},    // third card repeats the second
        {"AhKd", "Kd", "AhK", true, true},      // second card known
        {"AhKd7", "Kd", "AhK", true, true},     // five characters check the second card
        {"Ah", "2cAh", "A", true, true},        // first card known
        {"Ah", "hK", "Ah", false, false},       // only whole cards of the known text count
        {"ah", "Ah", "a", true, true},          // letters compared without regard to case
        {"A", "Ah", "A", false, false},
        {"", "Ah", "", false, false},
        // A paste with blanks loses them and is cut to three cards.
        {"Ah Kd 7c 2s", "", "AhKd7c", true, true},
        {"  Ah Kd 7c ", "", "AhKd7c", true, true},
    };
    for (const Case& c : aCases)
        ExpectCheck(c, CheckFlopText(c.pszText, c.pszKnown));
}

TEST(BoardEntryRulesTest, TurnAndRiverTakeOneFreeCard)
{
    const Case aTurn[] = {
        {"Ah", "AhKd", "A", true, true}, // a player holds AhKd
        {"Ah", "Kd7c2s", "Ah", false, false},
        {"Ah7", "", "Ah", true, false}, // cut; the turn leaves the caret
        {" Ah ", "", "Ah", true, false},
        {"A", "Ah", "A", false, false},
    };
    for (const Case& c : aTurn)
        ExpectCheck(c, CheckOneCardText(c.pszText, c.pszKnown, false));
    // The river puts the caret at the end after cutting.
    ExpectCheck({"Ah7", "", "Ah", true, true}, CheckOneCardText("Ah7", "", true));
}

TEST(BoardEntryRulesTest, DeadCardsRefuseKnownAndRepeatedCards)
{
    const Case aCases[] = {
        {"AhKd", "KdQs2c", "AhK", true, true},   // typed last: the completing character goes
        {"KdAh", "KdQs2c", "Ah", true, true},    // in the middle: the known card itself goes
        {"AhKd7cKd", "", "AhKd7cK", true, true}, // repeats an earlier dead card
        {"Ah Kd", "", "AhKd", true, true},       // blanks go
        {"QsKd2c", "Qs2c", "Kd2", true, true},   // several known cards; the last loses one character
        {"AhKd", "", "AhKd", false, false},      {"", "Ah", "", false, false},
    };
    for (const Case& c : aCases)
        ExpectCheck(c, CheckDeadText(c.pszText, c.pszKnown));
}

TEST(BoardEntryRulesTest, KnownCardsFollowTheBoxesAndSingleHandRows)
{
    BoardEntryState state;
    state.m_strFlop = "Ah Kd 7c";
    state.m_bFlop = true;
    state.m_strTurn = "2s";
    state.m_bTurn = false; // unticked: not known
    state.m_strRiver = "3s";
    state.m_bRiver = true;
    state.m_strDead = "4c5c";
    state.m_bDead = true;
    state.m_strRows[0] = " QhQd ";
    state.m_bRowActive[0] = true;
    state.m_strRows[1] = "JhJd";
    state.m_bRowActive[1] = false; // inactive row
    state.m_strRows[2] = "TT+";
    state.m_bRowActive[2] = true; // a range, not one hand
    state.m_strRows[3] = "9h8h";
    state.m_bRowActive[3] = true;

    struct KnownCase
    {
        int nStreets;
        int nExcluded;
        const char* pszWant;
    };
    const KnownCase aCases[] = {
        {KNOWN_ALL, -1, "AhKd7c3s4c5cQhQd9h8h"},
        {KNOWN_TURN | KNOWN_RIVER | KNOWN_DEAD, -1, "3s4c5cQhQd9h8h"},
        {KNOWN_DEAD, 3, "4c5cQhQd"},
        {KNOWN_NONE, 0, "9h8h"},
    };
    for (const KnownCase& c : aCases) {
        SCOPED_TRACE(c.pszWant);
        EXPECT_EQ(GetKnownCardsText(CollectKnownCards(state, c.nStreets, c.nExcluded)), c.pszWant);
    }
}

} // namespace
