/*
 * Checks the colour and validity rules of text fields: the equity colour scale, the recognition of
 * failed percentage texts, the validity of an input text for its kind, and the background that
 * follows from validity. Most tests walk a table of inputs and add the current row to the failure
 * message. Colours are compared as whole COLORREF values, so a difference of one in a single
 * channel fails.
 */
#include "controls/model/EditFieldRules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Red is the lowest byte and blue the third. Arguments must lie in 0 to 255, because a larger one
// would spill into the next channel.
constexpr COLORREF Rgb(int r, int g, int b)
{
    return COLORREF(r | (g << 8) | (b << 16));
}

// Below the pivot red is full and green rises; above it green is full and red falls. The pivot is
// 100 divided by the players for two to ten players, otherwise 50. Fractions are cut, not rounded.
TEST(EditFieldRulesTest, EquityColorGradesFromRedOverYellowToGreen)
{
    struct Case
    {
        const char* pszText;
        int nPlayers;
        COLORREF crExpected;
    };
    // An empty text is white, unlike "0", which is red. The row 33.3333333333 lies just under 100
    // / 3, so green comes to just under 255 and is cut to 254.
    const Case aCases[] = {
        {"", 2, Rgb(255, 255, 255)},
        {"0", 2, Rgb(255, 0, 0)},
        {"0.00%", 2, Rgb(255, 0, 0)},
        // 25 x 255 / 50 = 127.5, cut to 127.
        {"25", 2, Rgb(255, 127, 0)},
        {"25.00%", 2, Rgb(255, 127, 0)},
        // 12.5 x 255 / 50 = 63.75.
        {"12.5", 2, Rgb(255, 63, 0)},
        // The fair share of two players is yellow.
        {"50", 2, Rgb(255, 255, 0)},
        // 255 - 25 x 255 / 50 = 127.5.
        {"75", 2, Rgb(127, 255, 0)},
        {"100", 2, Rgb(0, 255, 0)},
        {"100.00%", 2, Rgb(0, 255, 0)},
        // Three players: pivot 33.33; 50 gives 255 - 16.67 x 255 / 66.67 = 191.25.
        {"50", 3, Rgb(191, 255, 0)},
        {"33.3333333333", 3, Rgb(255, 254, 0)},
        // Ten players: pivot 10; 5 gives 127.5.
        {"5", 10, Rgb(255, 127, 0)},
        // One and eleven players keep the pivot at 50.
        {"50", 1, Rgb(255, 255, 0)},
        {"50", 11, Rgb(255, 255, 0)},
        {"25", 0, Rgb(255, 127, 0)},
        // No leading number reads as 0.
        {"abc", 2, Rgb(255, 0, 0)},
        // Values outside 0-100 keep the colour of the nearer end.
        {"-5", 2, Rgb(255, 0, 0)},
        {"150", 2, Rgb(0, 255, 0)},
        {"-1.#IO%", 2, Rgb(255, 0, 0)},
        {"error", 2, Rgb(255, 0, 0)},
        {"-nan%", 2, Rgb(255, 0, 0)},
    };
    for (const Case& c : aCases) {
        // The player count belongs in the trace because "50" occurs with several counts. The
        // std::string is needed, as two character pointers cannot be added.
        SCOPED_TRACE(std::string(c.pszText) + " with " + std::to_string(c.nPlayers) + " players");
        EXPECT_EQ(GetEquityColor(c.pszText, c.nPlayers, true), c.crExpected);
    }
}

TEST(EditFieldRulesTest, DisabledEquityFieldIsGreyWhateverItsText)
{
    for (const char* pszText : {"", "0", "50", "100", "error"}) {
        SCOPED_TRACE(pszText);
        // The bytes read blue C8, green D0, red D4. The empty text is included because it would be
        // white in an enabled field.
        EXPECT_EQ(GetEquityColor(pszText, 2, false), COLORREF(0xC8D0D4));
    }
}

TEST(EditFieldRulesTest, FailedPercentageTextsAreRecognised)
{
    EXPECT_TRUE(IsFailedPercentageText("-1.#IO%"));
    EXPECT_TRUE(IsFailedPercentageText("nan%"));
    EXPECT_TRUE(IsFailedPercentageText("-NaN%"));
    EXPECT_TRUE(IsFailedPercentageText("inf%"));
    // The percent sign is optional here, but "-1.#IO" without it is not recognised, as the last
    // check shows.
    EXPECT_TRUE(IsFailedPercentageText("-inf"));
    EXPECT_FALSE(IsFailedPercentageText("error"));
    EXPECT_FALSE(IsFailedPercentageText("12.5%"));
    EXPECT_FALSE(IsFailedPercentageText(""));
    EXPECT_FALSE(IsFailedPercentageText("-1.#IO"));
}

TEST(EditFieldRulesTest, ValidityFollowsTheInputKind)
{
    struct Case
    {
        int nKind;
        const char* pszText;
        bool bValid;
    };
    // Text made of blanks alone is valid for kind 43 but not for kinds 1, 2 and 3, while an empty
    // text is valid for each kind tested with it. One bad part spoils a whole list, as in "AA,
    // ZZ".
    const Case aCases[] = {
        // Range texts.
        {0, "", true},
        {0, "AA, KK", true},
        {0, "AKs+, 99-77", true},
        {0, "AhKd", true},
        {0, "random", true},
        {0, "XYZ", false},
        {0, "AA, ZZ", false},
        {-3, "QQ+", true},
        {-3, "QZ", false},
        // One card (turn and river).
        {1, "", true},
        {1, "Ah", true},
        {1, " 7c ", true},
        {1, "ah", true},
        {1, "AH", true},
        {1, "   ", false},
        {1, "AhKd", false},
        {1, "A", false},
        {1, "Ax", false},
        {1, "1h", false},
        // Empty only.
        {2, "", true},
        {2, " ", false},
        {2, "Ah", false},
        // Flop: one to three cards.
        {3, "", true},
        {3, "AhKd7c", true},
        {3, "Ah Kd", true},
        {3, "Ah Kd 7c", true},
        {3, "Ah", true},
        {3, "AhKdQ", false},
        {3, "Ah Kd Q", false},
        {3, "AhKd7c2s", false},
        {3, "  ", false},
        {3, "AhKdXc", false},
        // Dead cards: any even number of cards.
        {43, "", true},
        {43, "   ", true},
        {43, "AhKd7c2s3h", true},
        {43, "Ah Kd 7c 2s", true},
        {43, "AhK", false},
        {43, "AhKx", false},
        {4, "Ah", true},
        {4, "A", false},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(std::string("kind ") + std::to_string(c.nKind) + " \"" + c.pszText + "\"");
        // The word passed as the third argument is also the text of one kind 0 row, which must be
        // valid.
        EXPECT_EQ(IsValidInputText(c.nKind, c.pszText, "random", kNoRankings), c.bValid);
    }
}

TEST(EditFieldRulesTest, InputBackgroundIsLightRedWhenInvalidOrMarked)
{
    EXPECT_EQ(GetInputBackground(true, false), COLORREF(0xFFFFFF));
    // Red is E0 and the other two channels are 78. White needs a valid text that is not marked;
    // each of the other three combinations gives this colour.
    EXPECT_EQ(GetInputBackground(false, false), COLORREF(0x7878E0));
    EXPECT_EQ(GetInputBackground(true, true), COLORREF(0x7878E0));
    EXPECT_EQ(GetInputBackground(false, true), COLORREF(0x7878E0));
}

} // namespace
