/*
 * Builds condition entries and lists in memory and compares the texts they write, character for
 * character, with expected strings. Hand-strength entries are checked in a short and a long form;
 * equity, range and board entries in the long form. The last test parses a saved list and follows
 * one text through entry, AND list and OR list, first with ESC colour codes and then as HTML. The
 * tests share no state, so their order is free.
 */
#include "common/AppSettings.h"
#include "ev/model/ConditionsEVORList.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Shows ESC as "~" so expected texts stay readable.
std::string Visible(std::string strText)
{
    // Typing ESC as a hex escape in the expected texts would fail, since the E, F or C after it is
    // itself a hex digit and would be read into the escape.
    for (char& c : strText)
        if (c == '\x1b')
            c = '~';
    return strText;
}

// Values left out at the end stay 0, so a case lists them only up to the last one it needs; more
// than 16 would write past the array.
CConditionsEVEntry HandStrength(double dPercentage, std::initializer_list<int> values)
{
    int an[16] = {};
    int i = 0;
    for (int n : values)
        an[i++] = n;
    return CConditionsEVEntry(dPercentage, an);
}

} // namespace

TEST(ConditionTextsTest, HandStrengthTextsInBothForms)
{
    struct Case
    {
        const char* pszName;
        CConditionsEVEntry entry;
        const char* pszShort;
        const char* pszLong;
    };
    // Values 0 to 5 describe the made hand, 6 to 10 the flush draw and 11 to 15 the straight draw.
    // In {8, 1, 2, 1, 4, 2}, 8 writes 1p and the 1 after it wraps everything in >=( ); 2 with 1
    // gives >=(tp), and 4 with 2 gives <=(wk). For a flush the third value is the nut rank and the
    // fifth the hole cards.
    const Case aCases[] = {
        {"all hands", HandStrength(100, {12}), "**", "all hands"},
        {"trips, top kicker or better", HandStrength(100, {6, 0, 1, 0, 1, 1}), "3oak(trips)>=(tk)",
         "Three of a kind, trips, top kicker or better"},
        {"flush draw to the 2nd nuts or better", HandStrength(100, {0, 0, 0, 0, 0, 0, 1, 0, 2, 1}),
         "fd>=2ndnuts", "Flushdraw to the 2nd nuts or better"},
        {"one pair or better, top pair or above, weak kicker or worse", HandStrength(100, {8, 1, 2, 1, 4, 2}),
         ">=(1p>=(tp)<=(wk))", "(One pair, top pair, weak kicker or worse or above) or better"},
        {"one pair without a kind shows no kicker", HandStrength(100, {8, 0, 0, 0, 1, 0}), "1p", "One pair"},
        {"flush, 2nd rank or above, one hole card", HandStrength(100, {4, 0, 2, 1, 2, 0}),
         "flush>=(2ndflush)(1c)", "Flush, 2nd nut flush or above, one holecard"},
        {"two pair, pocket pair, overpair", HandStrength(100, {7, 0, 1, 0, 1, 0}), "2p(pp)(op)",
         "Two pair, pocket pair with overpair"},
        {"overcards: row 0 writes nothing", HandStrength(100, {9, 0, 0}), "oc", "Overcards"},
        {"overcards, one with an ace", HandStrength(100, {9, 0, 3}), "oc(1a)",
         "Overcards, one overcard with an ace"},
        {"set with made hand and draw", HandStrength(100, {6, 0, 2, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 2, 0, 0}),
         "3oak(set)(ts) ~C2AND~C0 oesd(1c)",
         "Three of a kind, set, top set ~C2AND~C0 OESD/DBB, one holecard"},
        {"backdoor straight draw or better, combo quality",
         HandStrength(100, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 1, 2, 1, 3}), ">=(bdsd>=1oesd2gs(>=1c))",
         "(Backdoor straightdraw, 1 OESD + 2 GSSD or better, at least one holecard) or better"},
        {"50 percent one pair", HandStrength(50, {8}), "~E50:~F(1p)", "~E50:~F(One pair)"},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        // The second argument is the number of decimals for percentages. An empty name function is
        // enough because no hand-strength entry has a playability to look up.
        EXPECT_EQ(Visible(c.entry.GetDisplayText(false, 1, {})), c.pszShort);
        EXPECT_EQ(Visible(c.entry.GetDisplayText(true, 1, {})), c.pszLong);
    }
}

TEST(ConditionTextsTest, EquityRangeAndBoardTexts)
{
    // Only number 2 has a name, so the text 'Tight' proves that the entry passed its own
    // playability number.
    const PlayabilityNameFn fnNames = [](int n) { return n == 2 ? std::string("Tight") : std::string(); };
    int anBoard[32] = {};
    // The flags are written in index order: 1 is one pair, 12 is 2 suited and 19 is A.
    anBoard[1] = anBoard[12] = anBoard[19] = 1;
    const int anNoFlags[32] = {};
    struct Case
    {
        const char* pszName;
        CConditionsEVEntry entry;
        const char* pszText;
    };
    // The last equity argument is the street: 0 adds "only to flop", 1 "only to turn" and 2
    // nothing. A percentage other than 100 goes in bold before the bracketed text, while 0
    // suppresses the text altogether, even with board flags set.
    const Case aCases[] = {
        {"default equity bounds", CConditionsEVEntry(100, 0, 100, 0, 100, 0, 0, 2),
         "Equity between 0 and 100, from that best between 0 and 100"},
        {"lower bound only, to the flop", CConditionsEVEntry(100, 35.5, 100, 10, 90, 0, 0, 0),
         "35.5 % equity or higher, from that best between 10 and 90, calculated only to flop"},
        {"upper bound only, playability, to the turn", CConditionsEVEntry(100, 0, 60, 0, 100, 1, 2, 1),
         "60 % equity or less, from that best between 0 and 100, with playability 'Tight', calculated only "
         "to turn"},
        {"range text: blanks removed, weights bold", CConditionsEVEntry(std::string("50:AA, KK, 30:QQ")),
         "~E50:~FAA,KK,~E30:~FQQ"},
        {"board flags in order", CConditionsEVEntry(100, anBoard), "Board: one pair, 2 suited, A"},
        {"board without flags", CConditionsEVEntry(100, anNoFlags), "Board: "},
        {"99.5 percent", CConditionsEVEntry(99.5, anNoFlags), "~E99.5:~F(Board: )"},
        {"0 percent shows nothing", CConditionsEVEntry(0, anBoard), ""},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(Visible(c.entry.GetDisplayText(true, 1, fnNames)), c.pszText);
    }
    // 99.25 needs two decimals to appear in full, which shows that the argument reaches the
    // percentage.
    EXPECT_EQ(Visible(CConditionsEVEntry(99.25, anNoFlags).GetDisplayText(true, 2, fnNames)),
              "~E99.25:~F(Board: )");
}

TEST(ConditionTextsTest, ListTextsJoinWithAndOrSeparatorsAndHtml)
{
    // In the saved form | separates AND lists and & the entries within one. An entry starts with
    // its kind: 0 is hand strength, followed by the percentage and 16 values, and 2 is a range
    // text. The text a<b is no real range; it puts a character into the output that HTML must
    // escape.
    auto pList = CConditionsEVORList::ParseSaveText(
        "0,100.00,6,0,1,0,1,1,0,0,0,0,0,0,0,0,0,0&2,a<b|0,50.00,12,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    ASSERT_TRUE(pList);
    EXPECT_EQ(Visible(pList->GetDisplayText(false, 1, {})),
              "3oak(trips)>=(tk) ~C2AND~C0 a<b ~C2OR~C0 ~E50:~F(**)");
    EXPECT_EQ(pList->GetAt(0)->GetAt(0)->GetHtmlText(false, 1, {}), "3oak(trips)&gt;=(tk)");
    // Escaping must spare the separator's own tags: the < of the range text becomes an entity,
    // while the font tags stay markup.
    EXPECT_EQ(pList->GetAt(0)->GetHtmlText(false, 1, {}),
              "3oak(trips)&gt;=(tk) <font color=red>AND<font color=black> a&lt;b");
    // Between AND lists the HTML form has a line break instead of the word OR, and the bold
    // percentage becomes a bold tag.
    EXPECT_EQ(pList->GetHtmlText(true, 1, {}),
              "Three of a kind, trips, top kicker or better <font color=red>AND<font color=black> a&lt;b"
              "<br><b>50:</b>(all hands)");
    // An entry's own AND separator (made hand and draw) becomes the HTML separator too.
    int an[16] = {10, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0};
    EXPECT_EQ(CConditionsEVEntry(100, an).GetHtmlText(false, 1, {}),
              "nothing <font color=red>AND<font color=black> bdfd");
}
