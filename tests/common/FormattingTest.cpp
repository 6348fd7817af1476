#include "common/Formatting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// A number formatted with so many decimals, and the text expected.
struct Case
{
    double dValue;
    int nDecimals;
    const char* pszExpected;
};

TEST(FormattingTest, FormatDoubleDropsTrailingZeros)
{
    const Case aCases[] = {
        {12.5, 2, "12.5"},   {100, 2, "100"},        {0.004, 2, "0"},  {-0.004, 2, "0"}, {7, 0, "7"},
        {-0.3, 0, "0"},      {-0.5, 0, "0"}, // -0.5 rounds half to even: "-0", shown as "0"
        {-1.25, 1, "-1.2"},                  // printf rounds the binary value half to even
        {1.005, 2, "1"},                     // 1.005 is stored just below 1.005
        {2.675, 2, "2.67"},  {33.333333, 1, "33.3"}, {50, 1, "50"},    {10, 3, "10"},    {0.1, 1, "0.1"},
        {1e6, 0, "1000000"}, {-2.5, 2, "-2.5"},      {0.05, 1, "0.1"}, // 0.05 is stored just above 0.05
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(std::to_string(c.dValue) + " / " + std::to_string(c.nDecimals));
        EXPECT_EQ(FormatDouble(c.dValue, c.nDecimals), c.pszExpected);
    }
}

TEST(FormattingTest, FormatThousandsGroupsThreeDigitsWithPoints)
{
    struct Case
    {
        long long nValue;
        const char* pszExpected;
    };
    const Case aCases[] = {{0, "0"},
                           {999, "999"},
                           {1000, "1.000"},
                           {1234567, "1.234.567"},
                           {-1234, "-1.234"},
                           {-999, "-999"},
                           {std::numeric_limits<long long>::min(), "-9.223.372.036.854.775.808"}};
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.nValue);
        EXPECT_EQ(FormatThousands(c.nValue), c.pszExpected);
    }
}

TEST(FormattingTest, FormatDoubleOrExponentUsesExponentBelowTheSmallestDecimal)
{
    const Case aCases[] = {
        {0.0004, 2, "4.000000E-04"}, {0.009, 2, "9.000000E-03"},
        {0.01, 2, "0.01"},           {0, 2, "0"},
        {-0.0004, 2, "0"},           {0.5, 0, "5.000000E-01"},
        {12.25, 1, "12.2"},          {1.5e-20, 3, "1.500000E-20"},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszExpected);
        EXPECT_EQ(FormatDoubleOrExponent(c.dValue, c.nDecimals), c.pszExpected);
    }
}

// Results read the same near 0 on both signs, in fixed notation, and the same whether computed or read
// back from the 10 decimals a file keeps.
TEST(FormattingTest, FormatFigureKeepsSmallFiguresAndRoundsAsSaved)
{
    const Case aCases[] = {
        {-0.0034, 2, "-0.0034"},      // a loss of 17 % of a big blind of 0.02
        {0.004809099, 2, "0.0048"},   // two significant digits
        {-0.004809099, 2, "-0.0048"}, // the same on the other side
        {0.0049999, 2, "0.005"},      // 0.00500 without its zeros
        {0.005, 2, "0.01"},           // shows at two decimals: no more digits
        {-0.005, 2, "-0.01"},         // half away from zero on both signs
        {0.0004, 2, "0.0004"},
        {1.5e-20, 3, "0"}, // below the saved decimals: 0
        {-1e-11, 2, "0"},
        {0.0, 2, "0"},
        {-0.0, 2, "0"},
        {1.415, 2, "1.42"},            // as loaded: 1.41500000000000003552...
        {1.41499999999999, 2, "1.42"}, // as computed: 1.4150000000 at the saved decimals
        {1.414999, 2, "1.41"},
        {-2.675, 2, "-2.68"},
        {9.995, 2, "10"},
        {99.999, 1, "100"},
        {12.5, 0, "13"},
        {0.4, 0, "0.4"},
        {1234567.891, 2, "1234567.89"},
        {0.0000000012, 2, "0.0000000012"},
        {0.00000000003, 2, "0"},
        {std::numeric_limits<double>::quiet_NaN(), 2, "-"},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(std::to_string(c.dValue) + " / " + std::to_string(c.nDecimals));
        EXPECT_EQ(FormatFigure(c.dValue, c.nDecimals), c.pszExpected);
    }
}

// Residue of floating-point sums and differences is told from a value by its size against the amounts the
// value is made of (the chips in play, the prize pool): a residue shows as 0, a small value keeps its
// exponent form, whatever the size of the units.
TEST(FormattingTest, RoundingResidueOfZeroShowsAsZeroAndSmallValuesStay)
{
    struct Case
    {
        double dValue;
        double dScale;
        const char* pszShown; // with two decimals
    };
    const Case aCases[] = {
        {8.573668e-15, 100, "0"},     // equal payouts, prize pool 100
        {1.421085e-14, 200, "0"},     // two stacks of 100: 2^-46, the last place of 64-128
        {-1.421085e-14, 200, "0"},    // below 0 as well
        {3.0e-13, 10000, "0"},        // a few thousand last places of 10000
        {4e-4, 200, "4.000000E-04"},  // a small real figure
        {1e-7, 200, "1.000000E-07"},  // far below any money unit, still above rounding
        {2e-12, 0.03, "0"},           // blinds of 0.0001: the residue is smaller too
        {1e-9, 0.03, "1.000000E-09"}, // ... and so is a real figure
        {1.5e-20, 0, "1.500000E-20"}, // no scale: nothing is dropped
        {0.25, 200, "0.25"},          {-3.5, 200, "-3.5"},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(std::to_string(c.dValue) + " of " + std::to_string(c.dScale));
        EXPECT_EQ(FormatDoubleOrExponent(DropRoundingResidue(c.dValue, c.dScale), 2), c.pszShown);
    }
    EXPECT_TRUE(std::isnan(DropRoundingResidue(std::numeric_limits<double>::quiet_NaN(), 100)));
}

TEST(FormattingTest, SplitWeightPrefix)
{
    const double dNaN = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        const char* pszText;
        double dWeightIn;
        const char* pszTextOut;
        double dWeightOut;
    };
    const Case aCases[] = {
        {"150:AA", 100, "AA", 150}, // a read weight is not clamped
        {"AA", 150, "AA", 100},     // the incoming weight is
        {"AA", -5, "AA", 0},
        {"AA", 37.5, "AA", 37.5}, // carried over
        {"AA", dNaN, "AA", 0},
        {":AA", 50, "AA", 0}, // no number gives 0
        {"x:AA", 50, "AA", 0},
        {" 25.5:KQs", 100, "KQs", 25.5},
        {"-10:KK", 100, "KK", -10},
        {"1e1:QQ", 100, "QQ", 10}, // exponent as atof reads it
        {"12abc:JJ", 100, "JJ", 12},
        {"5:6:TT", 100, "6:TT", 5}, // only the first colon splits
        {"", 80, "", 80},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszText);
        std::string strText = c.pszText;
        double dWeight = c.dWeightIn;
        SplitWeightPrefix(strText, dWeight);
        EXPECT_EQ(strText, c.pszTextOut);
        EXPECT_DOUBLE_EQ(dWeight, c.dWeightOut);
    }
}

TEST(BracketTextTest, WeightRunsInBrackets)
{
    struct Case
    {
        const char* pszText;
        int nDecimals;
        const char* pszExpected;
    };
    const Case aCases[] = {
        {"50:AA,KK,30:QQ", 1, "[50]AA,KK[/50],[30]QQ[/30]"},
        {"AA,KK", 1, "[100]AA,KK[/100]"},
        {"", 1, ""},
        {",,", 1, ""},
        {"AA,,KK", 1, "[100]AA,KK[/100]"},
        {"50:AA,50:KK", 1, "[50]AA,KK[/50]"}, // the same weight again opens no new run
        {"AA,50:KK,AQs", 1, "[100]AA[/100],[50]KK,AQs[/50]"},
        {"33.333:AA", 1, "[33.3]AA[/33.3]"},
        {"33.333:AA", 2, "[33.33]AA[/33.33]"},
        {"33.333:AA", 0, "[33]AA[/33]"},
        {"150:AA", 1, "[150]AA[/150]"},
        {"50:AA,QQ", 1, "[50]AA,QQ[/50]"},
        {"100:55+, AQs+, 50:KQs", 1, "[100]55+,AQs+[/100],[50]KQs[/50]"}, // the blanks after the commas go
        {" 50:AA , KK ", 1, "[50]AA,KK[/50]"},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszText);
        EXPECT_EQ(WeightedHandsToBracketText(c.pszText, c.nDecimals), c.pszExpected);
    }
}

TEST(FormattingTest, WrapLabelsInTags)
{
    struct Case
    {
        const char* pszText;
        const char* pszExpected;
    };
    const Case aCases[] = {
        {"50:AA, 30:KK", "<b>50: </b>AA,<b> 30: </b>KK"},
        {"AA,KK", "AA,KK"},
        {"", ""},
        {"Villain:  50:AA,KK", "<b>50: </b>AA,KK"}, // a leading name label is removed with its blanks
        {"Villain: AA", "AA"},
        {"50:AA,KK,25:QQ,JJ", "<b>50: </b>AA,KK,<b>25: </b>QQ,JJ"},
        {"50:AA,", "<b>50: </b>AA,"},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszText);
        std::string strText = c.pszText;
        WrapLabelsInTags(strText, "<b>", "</b>");
        EXPECT_EQ(strText, c.pszExpected);
    }
}

TEST(FormattingTest, EncodeHtmlEntitiesLeavesPlainAscii)
{
    struct Case
    {
        const char* pszText;
        const char* pszExpected;
    };
    const Case aCases[] = {
        {"\u00B0", "&#176;"},
        {"a<b>&", "a<b>&"}, // only characters above 127 are encoded
        {"Caf\u00E9 \u20AC", "Caf&#233; &#8364;"},
        {"\U0001F0A1", "&#127137;"}, // one reference for a character outside the basic plane
        {"x\xFFy", "x&#65533;y"},
        {"", ""},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszExpected);
        std::string strText = c.pszText;
        EncodeHtmlEntities(strText);
        EXPECT_EQ(strText, c.pszExpected);
    }
}

TEST(FormattingTest, EscapeHtmlLeavesNoMarkUpInOutsideText)
{
    struct Case
    {
        const char* pszText;
        const char* pszExpected;
    };
    const Case aCases[] = {
        {"", ""},
        {"AKs, 50:QQ+", "AKs, 50:QQ+"},
        {"<script>x</script>", "&lt;script&gt;x&lt;/script&gt;"},
        {"Tom & \"Jerry\"", "Tom &amp; &quot;Jerry&quot;"},
        {"&amp;", "&amp;amp;"}, // an entity in the input stays text
        {"it's", "it's"},       // attributes are double-quoted: the apostrophe is harmless
        {"x\" onclick=\"y", "x&quot; onclick=&quot;y"}, // cannot leave a double-quoted attribute
        {"K\xC3\xB6nig", "K\xC3\xB6nig"},               // UTF-8 passes unchanged
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszText);
        EXPECT_EQ(EscapeHtml(c.pszText), c.pszExpected);
    }
}

TEST(FormattingTest, ColorsAsHtml)
{
    auto rgb = [](unsigned r, unsigned g, unsigned b) { return COLORREF(r | (g << 8) | (b << 16)); };
    EXPECT_EQ(ColorToHtml(rgb(255, 0, 0)), "#ff0000");
    EXPECT_EQ(ColorToHtml(rgb(0x12, 0xAB, 0x0C)), "#12ab0c");
    EXPECT_EQ(ColorToHtml(rgb(0, 0, 0)), "#000000");
    EXPECT_EQ(ColorToHtmlDarker(rgb(30, 100, 255)), "#0032cd"); // 30 -> 0, 100 -> 50, 255 -> 205
    EXPECT_EQ(ColorToHtmlDarker(rgb(50, 49, 51)), "#000001");
}

TEST(FormattingTest, TrimChars)
{
    struct Case
    {
        const char* pszText;
        const char* pszChars;
        bool bLeft, bRight;
        const char* pszExpected;
    };
    const Case aCases[] = {
        {"  ,AA, ", " ,", true, true, "AA"},
        {"  ,AA, ", " ,", true, false, "AA, "},
        {"  ,AA, ", " ,", false, true, "  ,AA"},
        {"  AA  ", "", true, true, "  AA  "},
        {",,,", ",", true, true, ""},
        {"a, b", " ,", true, true, "a, b"},
        {"\u00B0x\u00B0", "\u00B0", true, true, "x"},
        {"\u00B0x\u00B1", "\u00B0", true, true, "x\u00B1"}, // shares a lead byte, not the character
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszText);
        std::string strText = c.pszText;
        TrimChars(strText, c.pszChars, c.bLeft, c.bRight);
        EXPECT_EQ(strText, c.pszExpected);
    }
}

} // namespace
