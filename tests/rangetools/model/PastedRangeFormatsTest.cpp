/*
 * Checks how clipboard text in three foreign notations (CSV lines, hand:frequency items and
 * bracket weight tags) is recognised and rewritten as weight:hand text. Each notation has a test
 * that decides whether a text belongs to it and a converter that assumes it does, and the tests
 * drive both separately. ConvertPastedRangeText is then run on whole clipboards, where
 * recognition, conversion and normalising act together. An empty last argument means that no
 * rankings are available, and the final test repeats its pastes with pair rankings to show what
 * percentage tokens gain from them.
 */
#include "rangetools/model/PastedRangeFormats.h"

#include "core/range/HandRangeBase.h"
#include "tests/core/range/PairRankings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The options of the default settings, with nDecimals decimals of weights.
FormatOptions Options(int nDecimals = 0)
{
    FormatOptions options;
    options.nDecimals = nDecimals;
    return options;
}

TEST(PastedRangeFormatsTest, CsvWithHeaderConvertsWeightsToPercentAndKeepsEv)
{
    // The weight is a fraction and becomes a percentage, so 0.5 x 100 gives 50.000000, and the EV
    // moves into parentheses. The converter takes no FormatOptions, so its six decimals do not
    // follow nDecimals. The header and the final line end must add no item.
    const std::string strCsv = "Combo,Weight,EV\r\nAhKd,0.5,12.3\r\nAsKs,1,-3.5\r\n";
    ASSERT_TRUE(IsCsvRangeText(strCsv, Options(), {}));
    EXPECT_EQ(ConvertCsvRangeText(strCsv), "50.000000:AhKd(12.300000), 100.000000:AsKs(-3.500000)");
}

TEST(PastedRangeFormatsTest, CsvTestRefusesBadLines)
{
    struct Case
    {
        const char* pszText;
        bool bCsv;
    };
    const Case cases[] = {
        {"Combo,Weight,EV", true},    // the header alone
        {"AhKd,0.25,", true},         // the EV may be empty
        {"AhKd,1.5,2", false},        // a weight above 1
        {"AhKd,0.5,+3", false},       // "+" is no number character
        {"AhKd,0.5", false},          // one "," only
        {"Xx,0.5,1", false},          // not a range token
        {"AhKd,0.5,1\nAA,KK", false}, // a later plain range line
        {"[50]AhKd,0.5,1", false},    // "[" is never CSV
        {"AA,KK", false},             // a plain range
        {"AhKd, 0.5 , 1e1 ", true},   // numbers trimmed; exponents are number text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszText);
        EXPECT_EQ(IsCsvRangeText(c.pszText, Options(), {}), c.bCsv);
    }
}

TEST(PastedRangeFormatsTest, FrequencyTokens)
{
    struct Case
    {
        const char* pszItem;
        bool bValid;
    };
    // A missing frequency, with or without the colon, is valid. What stands before the colon must
    // be a hand token, which refuses "50:AA", where the weight comes first. Exponents are read,
    // but a leading plus sign is not.
    const Case cases[] = {
        {"AKs:0.5", true}, {"AKs:1e-1", true}, {"AKs:+0.5", false}, {"AKs:1.5", false}, {"QQ", true},
        {"Ah", true},      {"50:AA", false},   {"AKs:", true},      {"Zz:0.5", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszItem);
        EXPECT_EQ(IsFrequencyRangeToken(c.pszItem, Options(), {}), c.bValid);
    }
    // A text in which no item has a frequency is accepted too, so true does not mean that there is
    // something to convert.
    EXPECT_TRUE(IsFrequencyRangeText("AA,KK", Options(), {}));
    EXPECT_TRUE(IsFrequencyRangeText("", Options(), {}));
    EXPECT_FALSE(IsFrequencyRangeText("50:AA,KK", Options(), {}));
    EXPECT_FALSE(IsFrequencyRangeText("[50]AA:0.5,KK[/50]", Options(), {}));
}

TEST(PastedRangeFormatsTest, FrequencyTextConvertsWithTheDecimalsSetting)
{
    // An item without a frequency gets an explicit 100, because otherwise QQ would inherit the 50
    // written before AKs.
    EXPECT_EQ(ConvertFrequencyRangeText("AKs:0.5, QQ", Options(0)), "50:AKs, 100:QQ");
    // 1e-1 x 100 = 10.
    EXPECT_EQ(ConvertFrequencyRangeText("AKs:1e-1", Options(0)), "10:AKs");
    // 0.333 x 100 = 33.3 with one decimal, 33 with none.
    EXPECT_EQ(ConvertFrequencyRangeText("JJ:0.333", Options(1)), "33.3:JJ");
    EXPECT_EQ(ConvertFrequencyRangeText("JJ:0.333", Options(0)), "33:JJ");
}

TEST(PastedRangeFormatsTest, BracketTexts)
{
    struct Case
    {
        const char* pszText;
        const char* pszExpected;
    };
    // In the output a weight holds until the next one, so it is written just where it changes: KK
    // takes the 50 of AA, and QQ after the closing tag needs its own 100. An item of weight 0 is
    // dropped, and a closing tag that nothing opened is removed without effect.
    const Case cases[] = {
        {"[50]AA,KK[/50],QQ", "50:AA,KK,100:QQ"},
        {"[50]AA,KK[/50],[30]QQ[/30]", "50:AA,KK,30:QQ"},
        {"[40]AA,KK[/40],QQ", "40:AA,KK,100:QQ"},
        // An opening weight above 100 holds for its own item only.
        {"[150]AA,KK[/150]", "150:AA,100:KK"},
        {"[0]AA,[25]KK", "25:KK"},
        {"AA[/50],KK", "AA,KK"},
        // A group of one item ends at its own closing tag.
        {"[30]QQ[/30],JJ", "30:QQ,100:JJ"},
        {"[50] AA, KK [/50]", "50:AA,KK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszText);
        // "[0]AA,[25]KK" has no closing tag, so recognition is not demanded of it; it is here for
        // the converter's handling of weight 0.
        EXPECT_TRUE(IsBracketRangeText(c.pszText) || std::string(c.pszText) == "[0]AA,[25]KK");
        EXPECT_EQ(ConvertBracketRangeText(c.pszText, Options()), c.pszExpected);
    }
    EXPECT_FALSE(IsBracketRangeText(""));
    EXPECT_FALSE(IsBracketRangeText("[50]AA"));
}

TEST(PastedRangeFormatsTest, BracketTagOfOneItem)
{
    struct Case
    {
        const char* pszItem;
        double dWeight;
        const char* pszItemAfter;
        double dWeightAfter;
        double dNextAfter;
    };
    // An opening tag sets the weight of its item and of the following ones. A closing tag leaves
    // its own item's weight alone and puts the next one back to 100. Without a tag, a carried
    // weight above 100 falls to 100, which is why 150 does not reach the second item of a group.
    // Brackets that do not form a tag at either end leave the item as it is.
    const Case cases[] = {
        {"[50]AA", 100, "AA", 50, 50},    {"KK[/50]", 80, "KK", 80, 100}, {"QQ", 130, "QQ", 100, -1},
        {"]x[50]", 20, "]x[50]", 20, -1}, {"[50AA", 20, "[50AA", 20, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszItem);
        std::string strItem = c.pszItem;
        double dWeight = c.dWeight;
        // No weight is negative, so a -1 that survives the call shows that the next weight was not
        // set.
        double dNext = -1;
        ParseBracketTag(strItem, dWeight, dNext);
        EXPECT_EQ(strItem, c.pszItemAfter);
        EXPECT_DOUBLE_EQ(dWeight, c.dWeightAfter);
        EXPECT_DOUBLE_EQ(dNext, c.dNextAfter);
    }
}

TEST(PastedRangeFormatsTest, PasteConvertsAndNormalises)
{
    struct Case
    {
        const char* pszClipboard;
        bool bSkipCsv;
        const char* pszText;
        const char* pszStored;
    };
    // The CSV row yields two forms: plain text without the EV, and a stored range that keeps
    // weight and EV. Normalising merges AA and KK into "KK+" and puts the higher weight first. One
    // unreadable item, "xx", leaves the whole text as it was pasted.
    const Case cases[] = {
        {"AA,\r\nKK", false, "KK+", ""},
        {"Combo,Weight,EV\nAhKd,1,2.5\n", false, "AhKd", "100.000000:AhKd(2.500000)"},
        {"AKs:0.5, QQ", false, "100:QQ,50:AKs", ""},
        {"[50]AA,KK[/50],QQ", false, "100:QQ,50:KK+", ""},
        {"50:AA,xx", false, "50:AA,xx", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszClipboard);
        const PastedRangeText result = ConvertPastedRangeText(c.pszClipboard, c.bSkipCsv, Options(), {});
        EXPECT_EQ(result.strText, c.pszText);
        EXPECT_EQ(result.strStoredRange, c.pszStored);
    }
}

// The weighted combinations a text selects, read without rankings.
std::string Combos(const std::string& strText)
{
    // Two texts can be written differently and still select the same hands, so the tests compare
    // combinations. Reading without rankings also means that a percentage left in the text would
    // select nothing here.
    CHandRangeBase range;
    range.SetText(strText, kNoRankings);
    return range.GetText(4, 2);
}

TEST(PastedRangeFormatsTest, PercentageTokensAreReadInTheRankingChoice)
{
    // "1%" is QQ+ in the pair rankings (tests/core/range/PairRankings.h).
    struct Case
    {
        const char* pszClipboard;
        const char* pszSame;    // what the paste selects with the choice
        const char* pszWithout; // ... and without rankings
    };
    const Case cases[] = {
        {"1%:0.5, AKs", "50:QQ+,100:AKs", ""}, // not a frequency text without rankings: pasted as it is
        {"[50]1%[/50],AKs", "50:QQ+,100:AKs", "AKs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszClipboard);
        const PastedRangeText with =
            ConvertPastedRangeText(c.pszClipboard, false, Options(), PairRankingChoice());
        // Percentages must be replaced by hands during the paste, since the resulting text may be
        // read later without the rankings.
        EXPECT_EQ(with.strText.find('%'), std::string::npos) << with.strText;
        EXPECT_EQ(Combos(with.strText), Combos(c.pszSame));
        // Without rankings "1%" is no hand token, so the frequency text is not recognised and must
        // come back unchanged. The bracket text is recognised by its tags and is converted all the
        // same, and its percentage then selects nothing, which leaves AKs.
        const PastedRangeText without = ConvertPastedRangeText(c.pszClipboard, false, Options(), {});
        if (*c.pszWithout)
            EXPECT_EQ(Combos(without.strText), Combos(c.pszWithout));
        else
            EXPECT_EQ(without.strText, c.pszClipboard);
    }
}

} // namespace
