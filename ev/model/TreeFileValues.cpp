// The values of a decision-tree file that need more than their range checked.
#include "ev/model/TreeFileValues.h"

#include "common/CardText.h"
#include "common/Formatting.h"

#include <charconv>
#include <algorithm>
#include <cmath>

namespace {

// Both tables are indexed by card (0-4), so the three flop cards share one wording.
const char* const s_apszStreet[] = {"flop", "flop", "flop", "turn", "river"};
const char* const s_apszFromStreet[] = {"the flop, turn and river are", "the flop, turn and river are",
                                        "the flop, turn and river are", "the turn and river are",
                                        "the river is"};

// "flop card 2", "turn", "river".
std::string CardPlace(int nCard)
{
    return nCard < 3 ? "flop card " + std::to_string(nCard + 1) : s_apszStreet[nCard];
}

bool IsCard(const int anCard[2])
{
    return anCard[0] >= 0 && anCard[0] <= 12 && anCard[1] >= 0 && anCard[1] <= 3;
}

// Both values have to be -1. A pair with just one -1 is neither unset nor a card, so
// FindBoardFault reports it.
bool IsUnset(const int anCard[2])
{
    return anCard[0] == -1 && anCard[1] == -1;
}

} // namespace

std::string FindBoardFault(const int anBoard[5][2], int& nCard)
{
    // nCard is set ahead of the checks, so an early return leaves the faulty card's index in it.
    for (int i = 0; i < 5; ++i) {
        nCard = i;
        if (IsUnset(anBoard[i]))
            continue;
        if (!IsCard(anBoard[i]))
            return "the " + CardPlace(i) + " (rank " + std::to_string(anBoard[i][0]) + ", suit " +
                   std::to_string(anBoard[i][1]) + ") is no card";
        // Only earlier cards are compared, so the later one of a pair is blamed: the same card at
        // 0 and 3 gives 3, and the flop stays.
        for (int j = 0; j < i; ++j)
            if (anBoard[j][0] == anBoard[i][0] && anBoard[j][1] == anBoard[i][1])
                return CardToHtml(anBoard[i][0], anBoard[i][1], false, false, false) + " is given twice (" +
                       CardPlace(j) + " and " + CardPlace(i) + ")";
    }
    nCard = -1;
    return std::string();
}

std::vector<std::string> RepairBoardCards(int anBoard[5][2])
{
    int i = -1;
    const std::string strFault = FindBoardFault(anBoard, i);
    if (strFault.empty())
        return {};
    // The street of the card and every later one: a street is dealt only after the one before.
    const int nFirst = i < 3 ? 0 : i;
    // One pass is enough, since the cards before the fault have passed their checks. A fault at
    // the turn (3) clears 3 and 4; one at flop card 2 (index 1) clears all five.
    for (int k = nFirst; k < 5; ++k)
        anBoard[k][0] = anBoard[k][1] = -1;
    return {"Board: " + strFault + "; " + s_apszFromStreet[i] + " not given now"};
}

double ReadNumberField(std::string_view strField, std::string& strFault)
{
    strFault.clear();
    std::string_view str = strField;
    // std::from_chars takes neither a leading blank nor a plus sign.
    while (!str.empty() && (str.front() == ' ' || str.front() == '+'))
        str.remove_prefix(1);
    double d = 0.0;
    // Text after the number is ignored here: "12.5abc" gives 12.5.
    const auto result = std::from_chars(str.data(), str.data() + str.size(), d);
    if (result.ec == std::errc() && std::isfinite(d))
        return d;
    // A number too small to hold is 0.
    const std::string_view strNumber = str.substr(0, size_t(result.ptr - str.data()));
    // from_chars reports too large and too small alike as result_out_of_range. A minus after the
    // exponent letter tells them apart: "1e-999" gives 0 without a fault, "1e999" goes on to be
    // infinite.
    const size_t nExponent = strNumber.find_first_of("eE");
    if (result.ec == std::errc::result_out_of_range && nExponent != std::string_view::npos &&
        strNumber.substr(nExponent + 1).rfind('-', 0) == 0)
        return 0.0;
    const std::string strQuoted =
        "(\"" + std::string(strField.substr(0, 40)) + (strField.size() > 40 ? "...\")" : "\")");
    // Besides overflow, the words "inf" and "infinity" parse without an error and are caught by
    // isinf.
    const bool bInfinite =
        result.ec == std::errc::result_out_of_range || (result.ec == std::errc() && std::isinf(d));
    strFault = strQuoted + (bInfinite ? " is infinite" : " is not a number");
    return 0.0;
}

bool ReadMargin(std::string_view strField, double dLimit, const std::string& strFigure, double& dMargin,
                std::string& strFault)
{
    dMargin = 0.0;
    double d = 0.0;
    const auto result = std::from_chars(strField.data(), strField.data() + strField.size(), d);
    const std::string strQuoted = "the margin of " + strFigure + " (\"" +
                                  std::string(strField.substr(0, 40)) +
                                  (strField.size() > 40 ? "...\")" : "\")");
    // Unlike ReadNumberField, the whole field has to be used up, and a leading blank or "+" is
    // refused.
    if (result.ec != std::errc() || result.ptr != strField.data() + strField.size() || std::isnan(d))
        strFault = strQuoted + " is not a number";
    else if (std::isinf(d))
        strFault = strQuoted + " is infinite";
    else if (d < 0.0)
        strFault = strQuoted + " is negative";
    else if (d > dLimit)
        strFault = strQuoted + " is larger than a margin of " + strFigure + " can be (" +
                   FormatFigure(dLimit, 2) + ")";
    else
        dMargin = d;
    // strFault is not cleared on entry, so the caller has to pass it empty for the result to hold.
    return strFault.empty();
}

double BoundMargin(double dMargin, double dLimit)
{
    // NaN fails the first comparison and infinity the second, so both give 0, not the limit; 150
    // with a limit of 100 gives 100.
    return dMargin > 0.0 && std::isfinite(dMargin) ? std::min(dMargin, dLimit) : 0.0;
}
