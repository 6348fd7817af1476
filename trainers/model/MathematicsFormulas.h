#pragma once

#include <optional>
#include <string>
#include <string_view>

// The arithmetic of the poker-mathematics pages, without windows. Amounts are in big blinds, shares in
// percent (0-100). A formula that divides by zero returns an infinite or undefined value; FormatFigure
// shows such a value as "-".

// Fold frequency: how often each of nVillains opponents must fold so that risking dRisk to win dReward
// breaks even: (r / (w + r)) ^ (1 / n) x 100.
double AverageFoldFrequency(int nVillains, double dRisk, double dReward);

// Odds and outs. The odds against hitting one of nOuts outs, "x : 1".
enum class OutsStreets
{
    None,
    FlopToRiver,
    FlopToTurn,
    TurnToRiver,
};
double OddsAgainst(OutsStreets streets, int nOuts);
// The probability in percent of odds x : 1, 100 / (x + 1).
double OddsToProbability(double dOdds);

// Overcards: cards higher than the higher of two hole cards (rank index 0 = ace ... 12 = deuce), 4 per rank.
int CountOvercards(int nRank1, int nRank2);
// The street choices of the overcard page, by list index.
constexpr int kOvercardStreetCount = 6;
extern const char* const kOvercardStreetNames[kOvercardStreetCount];
// The chance in percent that an overcard comes over the chosen streets (index 0-5), assuming none came
// before; at most 100. Any other index gives 0.
double OvercardProbability(int nStreets, int nOvercards);

// The rake rule: without rake the pot itself; with rake a pot of 60 or more loses 3, a smaller one keeps
// 95 percent.
enum class RakeCase
{
    None,
    Fixed,   // pot of 60 or more
    Percent, // pot below 60
};
struct RakedPot
{
    double dPot = 0.0;
    RakeCase rakeCase = RakeCase::None;
};
RakedPot ApplyRake(double dPot, bool bRake);

// A 3-bet against an open-raise: the opponent folds dFoldEquity percent of the time (the hero wins the
// dead money) and otherwise calls; the hero risks dRaise for dEquity percent of the pot.
double ThreeBetExpectedValue(double dFoldEquity, double dRaise, double dEquity, double dPot,
                             double dDeadMoney);
// The equity at which that expected value is 0.
double ThreeBetBreakEvenEquity(double dFoldEquity, double dRaise, double dPot, double dDeadMoney);
// The fold equity from the opponent's ranges: 100 - call / open x 100.
double FoldEquityFromRanges(double dOpenRaise, double dCall3Bet);

// Calling an all-in: the equity needed, stack / pot x 100.
double AllInBreakEvenEquity(double dStack, double dPot);
// The bet that commits a stack: (stack - pot) / 3, so that the stack left equals the pot once called.
double CommittingBet(double dStack, double dPot);

// Fills the one numeric conversion of a printf format ("%0.1lf", "%0.3lf" ...) with the value; "%%"
// becomes "%". A value that is not finite is shown as "-".
std::string FormatFigure(std::string_view strFormat, double dValue);

// Field checks of the pages. Numbers are read like atoi and atof (text that does not start with a number
// counts as 0). The answer is the replacement text when the value lies outside [min, max], else nothing.
std::optional<std::string> CheckIntegerField(std::string_view strText, int nMin, int nMax);
// Decimals outside the range become "%0.1lf" of the nearest bound ("0.0" for 0).
std::optional<std::string> CheckDecimalField(std::string_view strText, double dMin, double dMax);
// One click of a decimal spin: the field's value plus dStep, clamped, as "%0.1lf".
std::string StepDecimalField(std::string_view strText, double dStep, double dMin, double dMax);
