/*
 * Computes the figures of the poker-mathematics pages and turns numbers into field text, keeping
 * no state between calls. The formulas do not check their divisors, so an infinite or undefined
 * result travels on as a double until FormatFigure writes a dash for it. Typed text goes the other
 * way: the field functions read its leading number and hold it within the caller's bounds.
 */
#include "trainers/model/MathematicsFormulas.h"

#include "platform/base/NumberText.h"

#include <algorithm>
#include <cmath>

const char* const kOvercardStreetNames[kOvercardStreetCount] = {
    "Preflop -> Flop", "Preflop -> Turn", "Preflop -> River",
    "Flop -> Turn",    "Flop -> River",   "Turn -> River",
};

double AverageFoldFrequency(int nVillains, double dRisk, double dReward)
{
    // The root treats the villains' folds as independent. Risking 50 to win 100 against two
    // villains needs both to fold 1/3 of the time, and the square root gives 57.7 percent each.
    return std::pow(dRisk / (dReward + dRisk), 1.0 / nVillains) * 100.0;
}

double OddsAgainst(OutsStreets streets, int nOuts)
{
    const double n = nOuts;
    switch (streets) {
    case OutsStreets::FlopToRiver:
        // The product is the chance of missing twice. Nine outs give 38/47 x 37/46 = 0.650, a hit
        // chance of 0.350 and so odds of about 1.86 : 1.
        return 1.0 / (1.0 - ((47.0 - n) / 47.0) * ((46.0 - n) / 46.0)) - 1.0;
    case OutsStreets::FlopToTurn:
        return (47.0 - n) / n;
    case OutsStreets::TurnToRiver:
        return (46.0 - n) / n;
    case OutsStreets::None:
        break;
    }
    return 0.0;
}

double OddsToProbability(double dOdds)
{
    return 100.0 / (dOdds + 1.0);
}

int CountOvercards(int nRank1, int nRank2)
{
    // Index 0 is the ace, so the smaller index is the higher card and equals the number of ranks
    // above it. King and seven (1 and 7) give 4, the aces.
    return 4 * std::min(nRank1, nRank2);
}

double OvercardProbability(int nStreets, int nOvercards)
{
    const double o = nOvercards;
    double dMiss = 0.0;
    switch (nStreets) {
    case 0:
        // The divisor is 50 x 49 x 48, the unseen cards before the flop; the later cases multiply
        // on in the same way. Four overcards give 91080 / 117600 = 0.774, a chance of 22.6
        // percent.
        dMiss = (50 - o) * (49 - o) * (48 - o) / 117600.0;
        break;
    case 1:
        dMiss = (50 - o) * (49 - o) * (48 - o) * (47 - o) / 5527200.0;
        break;
    case 2:
        dMiss = (50 - o) * (49 - o) * (48 - o) * (47 - o) * (46 - o) / 254251200.0;
        break;
    case 3:
        dMiss = (47 - o) / 47.0;
        break;
    case 4:
        dMiss = (47 - o) * (46 - o) / 2162.0;
        break;
    case 5:
        dMiss = (46 - o) / 46.0;
        break;
    default:
        return 0.0;
    }
    // A pair of deuces counts 48 overcards, more than the 47 unseen cards after the flop, so the
    // miss share in case 3 is -1/47 and only the cap holds the result at 100.
    return std::min((1.0 - dMiss) * 100.0, 100.0);
}

RakedPot ApplyRake(double dPot, bool bRake)
{
    if (!bRake)
        return {dPot, RakeCase::None};
    // At 60 both rules take the same 3, so the result does not jump there.
    if (dPot >= 60.0)
        return {dPot - 3.0, RakeCase::Fixed};
    return {dPot * 0.95, RakeCase::Percent};
}

double ThreeBetExpectedValue(double dFoldEquity, double dRaise, double dEquity, double dPot,
                             double dDeadMoney)
{
    const double f = dFoldEquity / 100.0;
    return (dEquity / 100.0 * dPot - dRaise) * (1.0 - f) + f * dDeadMoney;
}

double ThreeBetBreakEvenEquity(double dFoldEquity, double dRaise, double dPot, double dDeadMoney)
{
    const double f = dFoldEquity / 100.0;
    // Solves the expected value for the equity. Fold equity 50, raise 10, pot 20 and dead money 4
    // give (2 - 5) / -10 = 30 percent. Fold equity 100 makes the divisor zero.
    return (dFoldEquity * dDeadMoney / 100.0 + (f - 1.0) * dRaise) / ((f - 1.0) * dPot) * 100.0;
}

double FoldEquityFromRanges(double dOpenRaise, double dCall3Bet)
{
    return 100.0 - dCall3Bet / dOpenRaise * 100.0;
}

double AllInBreakEvenEquity(double dStack, double dPot)
{
    return dStack / dPot * 100.0;
}

double CommittingBet(double dStack, double dPot)
{
    // Stack 100 and pot 10 give a bet of 30: 70 stay behind and the called pot is 70.
    return (dStack - dPot) / 3.0;
}

std::string FormatFigure(std::string_view strFormat, double dValue)
{
    std::string strOut;
    bool bFilled = false;
    for (size_t i = 0; i < strFormat.size(); ++i) {
        const char ch = strFormat[i];
        if (ch != '%') {
            strOut += ch;
            continue;
        }
        if (i + 1 < strFormat.size() && strFormat[i + 1] == '%') {
            strOut += '%';
            ++i;
            continue;
        }
        // The conversion runs to its type letter.
        size_t nEnd = i + 1;
        while (nEnd < strFormat.size() &&
               std::string_view("0123456789.-+ #l").find(strFormat[nEnd]) != std::string_view::npos)
            ++nEnd;
        const std::string strSpec(strFormat.substr(i, nEnd + 1 - i));
        if (!bFilled) {
            if (!std::isfinite(dValue)) {
                strOut += '-';
            } else {
                // Always the C locale's decimal point.
                const size_t nPoint = strSpec.find('.');
                const int nDecimals =
                    nPoint == std::string::npos ? 0 : LeadingIntC(strSpec.substr(nPoint + 1));
                strOut += FormatFixedC(dValue, std::clamp(nDecimals, 0, 15));
            }
            // Later conversions are dropped from the output, since there is just one value to
            // show.
            bFilled = true;
        }
        i = nEnd;
    }
    return strOut;
}

namespace {
std::string FormatDecimalBound(double d)
{
    return d == 0.0 ? "0.0" : FormatFixedC(d, 1);
}
} // namespace

std::optional<std::string> CheckIntegerField(std::string_view strText, int nMin, int nMax)
{
    const int n = LeadingIntC(strText);
    if (n < nMin)
        return std::to_string(nMin);
    if (n > nMax)
        return std::to_string(nMax);
    return std::nullopt;
}

std::optional<std::string> CheckDecimalField(std::string_view strText, double dMin, double dMax)
{
    const double d = LeadingDoubleC(strText);
    if (d < dMin)
        return FormatDecimalBound(dMin);
    if (d > dMax)
        return FormatDecimalBound(dMax);
    return std::nullopt;
}

std::string StepDecimalField(std::string_view strText, double dStep, double dMin, double dMax)
{
    // A negative dStep counts down. std::clamp needs dMin to be no greater than dMax.
    const double d = std::clamp(LeadingDoubleC(strText) + dStep, dMin, dMax);
    return FormatFixedC(d, 1);
}
