/*
 * Checks poker formulas by the text a page would show, not by raw doubles. Each figure runs
 * through its formula and then FormatFigure, so rounding, units and the dash for an undefined
 * result are part of what is tested. The later tests cover the rake rule that feeds two of the
 * formulas, and the input fields whose text is corrected or stepped within a range.
 */
#include "trainers/model/MathematicsFormulas.h"

#include <gtest/gtest.h>

namespace {

// Every row calls its formula while the table is built, and the loop only formats and compares. A
// quotient with a zero divisor, such as a pot of 0 in the all-in case, has to show as "-" with its
// unit kept.
TEST(MathematicsFormulasTest, PageResultsAsTheyAreShown)
{
    struct Case
    {
        const char* pszWhat;
        const char* pszFormat;
        double dValue;
        const char* pszShown;
    };
    // Chance that a flop brings no overcard to a pair of tens: 50 x 49 x 48 = 117600 ordered flops
    // from the unseen cards, of which 34 x 33 x 32 avoid the 16 jacks to aces. That is 30.531 %,
    // so 69.469 % remain for the row that checks the formula by another route.
    const double dMissFlop = 34.0 * 33 * 32 / 117600; // TT: 16 overcards
    // Some results by hand. One out over two cards misses with 46/47 x 45/46 = 45/47, so the odds
    // against are 45 to 2 = 22.5 and the probability is 4.3 %. Ranks count from the ace as 0, so
    // tens are 4 and have 4 x 4 = 16 overcards. Deuces have 48, which leaves 2 other cards for a
    // flop of 3, and 48 of 46 on the river would exceed 100 %. The committing bet is (stack - pot)
    // / 3: (84 - 30) / 3 = 18, and it may be negative.
    const Case aCases[] = {
        {"fold frequency, defaults", "%0.1lf %%", AverageFoldFrequency(1, 3.0, 1.5), "66.7 %"},
        {"fold frequency, 2 villains: (3/4.5)^0.5", "%0.1lf %%", AverageFoldFrequency(2, 3.0, 1.5), "81.6 %"},
        {"fold frequency, no reward", "%0.1lf %%", AverageFoldFrequency(1, 3.0, 0.0), "100.0 %"},
        {"fold frequency, no risk", "%0.1lf %%", AverageFoldFrequency(1, 0.0, 1.5), "0.0 %"},
        {"fold frequency, nothing at stake: 0/0", "%0.1lf %%", AverageFoldFrequency(1, 0.0, 0.0), "- %"},
        {"1 out flop to river", "%0.1lf", OddsAgainst(OutsStreets::FlopToRiver, 1), "22.5"},
        {"1 out flop to river in percent", "%0.1lf",
         OddsToProbability(OddsAgainst(OutsStreets::FlopToRiver, 1)), "4.3"},
        {"9 outs flop to river", "%0.1lf", OddsAgainst(OutsStreets::FlopToRiver, 9), "1.9"},
        {"9 outs in percent", "%0.1lf", OddsToProbability(OddsAgainst(OutsStreets::FlopToRiver, 9)), "35.0"},
        {"9 outs flop to turn: 38/9", "%0.1lf", OddsAgainst(OutsStreets::FlopToTurn, 9), "4.2"},
        {"46 outs turn to river", "%0.1lf", OddsAgainst(OutsStreets::TurnToRiver, 46), "0.0"},
        {"46 outs turn to river in percent", "%0.1lf",
         OddsToProbability(OddsAgainst(OutsStreets::TurnToRiver, 46)), "100.0"},
        {"no street chosen", "%0.1lf", OddsAgainst(OutsStreets::None, 9), "0.0"},
        {"TT preflop to flop", "%0.3lf", OvercardProbability(0, CountOvercards(4, 4)), "69.469"},
        {"TT check", "%0.3lf", (1 - dMissFlop) * 100, "69.469"},
        {"ace high: never an overcard", "%0.3lf", OvercardProbability(2, CountOvercards(0, 1)), "0.000"},
        {"deuces preflop to flop: a factor is 0", "%0.3lf", OvercardProbability(0, CountOvercards(12, 12)),
         "100.000"},
        {"deuces turn to river: above 100 is cut", "%0.3lf", OvercardProbability(5, CountOvercards(12, 12)),
         "100.000"},
        {"no street item", "%0.3lf", OvercardProbability(-1, 16), "0.000"},
        // The page reads F back from its field, where it stands as 66.7: (0.45 x 41.5 - 20) x 0.333.
        {"3-bet EV as the page opens", "%0.3lf", ThreeBetExpectedValue(66.7, 20, 45, 41.5, 0), "-0.441"},
        {"3-bet break-even with no dead money = R / P", "%0.3lf", ThreeBetBreakEvenEquity(66.7, 20, 41.5, 0),
         "48.193"},
        {"3-bet EV when the villain always folds = D", "%0.3lf",
         ThreeBetExpectedValue(100, 20, 45, 41.5, 3.5), "3.500"},
        {"3-bet break-even when the villain always folds", "%0.3lf",
         ThreeBetBreakEvenEquity(100, 20, 41.5, 3.5), "-"},
        {"fold equity from 20 % / 5 %", "%0.1lf", FoldEquityFromRanges(20, 5), "75.0"},
        {"fold equity when nobody open-raises", "%0.1lf", FoldEquityFromRanges(0, 0), "-"},
        {"all-in break-even, defaults", "%0.2lf %%", AllInBreakEvenEquity(10, 57), "17.54 %"},
        {"all-in break-even with rake", "%0.2lf %%", AllInBreakEvenEquity(10, ApplyRake(57, true).dPot),
         "18.47 %"},
        {"all-in into an empty pot", "%0.2lf %%", AllInBreakEvenEquity(10, 0), "- %"},
        {"committing bet, defaults", "%0.1lf BB", CommittingBet(84, 30), "18.0 BB"},
        {"committing bet with rake", "%0.1lf BB", CommittingBet(84, ApplyRake(30, true).dPot), "18.5 BB"},
        {"committing bet, stack below the pot", "%0.1lf BB", CommittingBet(10, 40), "-10.0 BB"},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszWhat);
        EXPECT_EQ(FormatFigure(c.pszFormat, c.dValue), c.pszShown);
    }
}

// From 60 upwards a flat 3 is taken, below that 5 %. At 60 both rules give 57, so the pot alone
// couldn't tell them apart and the rake case is checked as well.
TEST(MathematicsFormulasTest, RakeRuleAtItsBoundary)
{
    EXPECT_EQ(ApplyRake(60, false).rakeCase, RakeCase::None);
    EXPECT_DOUBLE_EQ(ApplyRake(60, false).dPot, 60);
    EXPECT_EQ(ApplyRake(60, true).rakeCase, RakeCase::Fixed);
    EXPECT_DOUBLE_EQ(ApplyRake(60, true).dPot, 57);
    EXPECT_EQ(ApplyRake(59.5, true).rakeCase, RakeCase::Percent);
    EXPECT_DOUBLE_EQ(ApplyRake(59.5, true).dPot, 59.5 * 0.95);
}

TEST(MathematicsFormulasTest, FormatKeepsMarkupAndEscapedPercent)
{
    // The control bytes and letters around the number must come through unchanged, with only the
    // conversion replaced. An octal escape ends after three digits, so the letter behind \033
    // stays a character of its own.
    EXPECT_EQ(FormatFigure("\033C2\033E%0.1lf \033C0: 1\033F", 1.86), "\033C2\033E1.9 \033C0: 1\033F");
    EXPECT_EQ(FormatFigure("\033C8\033E%0.3lf\033F", 0.0), "\033C8\033E0.000\033F");
}

TEST(MathematicsFormulasTest, FieldChecksReplaceOnlyValuesOutsideTheRange)
{
    struct Case
    {
        const char* pszText;
        bool bInteger;
        double dMin, dMax;
        const char* pszReplacement; // null: kept
    };
    // Text without a number counts as 0 in an integer field, so "abc" becomes the minimum 1. In a
    // decimal field from 0 it lies in range and is left alone. A replacement is the nearer limit,
    // written with one decimal in decimal fields, and 1e300 stands for no upper limit.
    const Case aCases[] = {
        {"12", true, 1, 9, "9"},           {"0", true, 1, 9, "1"},          {"5", true, 1, 9, nullptr},
        {"abc", true, 1, 9, "1"},          {"47", true, 1, 46, "46"},       {"-3", false, 0, 1e300, "0.0"},
        {"abc", false, 0, 1e300, nullptr}, {"101", false, 0, 100, "100.0"}, {"3.5x", false, 0, 100, nullptr},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszText);
        // Both kinds of row share the double limits. Only the chosen branch is evaluated, so
        // 1e300, which no int can hold, is never cast.
        const std::optional<std::string> replacement =
            c.bInteger ? CheckIntegerField(c.pszText, static_cast<int>(c.dMin), static_cast<int>(c.dMax))
                       : CheckDecimalField(c.pszText, c.dMin, c.dMax);
        // value_or turns a missing replacement into a readable mismatch, where dereferencing an
        // empty optional would be undefined.
        if (c.pszReplacement)
            EXPECT_EQ(replacement.value_or("(kept)"), c.pszReplacement);
        else
            EXPECT_FALSE(replacement.has_value());
    }
}

TEST(MathematicsFormulasTest, DecimalSpinStepsByHalfWithinTheRange)
{
    // The step is added first and the sum is then cut to the range: 0.2 - 0.5 = -0.3 gives 0.0,
    // and 99.8 + 0.5 = 100.3 gives 100.0. Text without a number starts from 0.
    EXPECT_EQ(StepDecimalField("3.0", 0.5, 0, 1e300), "3.5");
    EXPECT_EQ(StepDecimalField("0.2", -0.5, 0, 1e300), "0.0");
    EXPECT_EQ(StepDecimalField("99.8", 0.5, 0, 100), "100.0");
    EXPECT_EQ(StepDecimalField("abc", 0.5, 0, 100), "0.5");
}

} // namespace
