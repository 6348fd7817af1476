// Display and HTML texts of one condition.
#include "ev/model/ConditionsEVEntry.h"

#include "common/AppSettings.h"
#include "common/ConditionVocabulary.h"
#include "common/Formatting.h"
#include "ev/model/ConditionTexts.h"

#include <iterator>

// The separator depends only on the text so far. An empty first part leaves the text empty, so the
// next part starts without a separator; an empty later part still adds one.
void AppendConditionPart(std::string& strText, std::string_view strSeparator, std::string_view strPart)
{
    if (!strText.empty())
        strText += strSeparator;
    strText += strPart;
}

void ReplaceAllText(std::string& strText, std::string_view strFrom, std::string_view strTo)
{
    // An empty search text is found at every position without moving nStart forward, so the loop
    // below would never end.
    if (strFrom.empty())
        return;
    std::string strResult;
    std::size_t nStart = 0;
    // The search runs on the unchanged source and continues behind each match, so inserted text is
    // never searched again and a replacement may contain the search text. Matches don't overlap:
    // replacing "aa" by "b" in "aaa" gives "ba".
    for (std::size_t nPos = strText.find(strFrom); nPos != std::string::npos;
         nPos = strText.find(strFrom, nStart)) {
        strResult.append(strText, nStart, nPos - nStart);
        strResult += strTo;
        nStart = nPos + strFrom.size();
    }
    // Copies what follows the last match, or the whole text when there was none.
    strResult.append(strText, nStart, std::string::npos);
    strText = std::move(strResult);
}

namespace {

// One row of a vocabulary table in the chosen form; "" for row 0 and rows outside the table.
class CWords
{
  public:
    explicit CWords(bool bLong) : m_bLong(bLong) {}

    // Taking the table by array reference keeps its size in the type, so the lookup receives the
    // real array and callers can pass a row without checking it first.
    template <size_t N> std::string_view operator()(const ConditionCodeText (&aTable)[N], int nRow) const
    {
        return m_bLong ? ConditionText(aTable, nRow) : ConditionCode(aTable, nRow);
    }
    // The hole-card rows as the made-hand parts see them.
    std::string_view MadeHoleCards(int nRow) const
    {
        // Passes its own row limit, because the made-hand parts use the shared hole-card table
        // with a different bound than the draw parts, which go through operator().
        return m_bLong ? ConditionText(g_aConditionHoleCards, kConditionHoleCardsMadeRows, nRow)
                       : ConditionCode(g_aConditionHoleCards, kConditionHoleCardsMadeRows, nRow);
    }

  private:
    bool m_bLong;
};

// The position is the index into m_aBoard, so the order must follow the flags: 0 is "no pair", 19
// is "A" and 31 is "2". Surplus words don't compile, but if kBoardFlags grows without a new word
// the last entries are null, and GetBoardText would build a string view from null.
const char* const s_apszBoardWords[CConditionsEVEntry::kBoardFlags] = {"no pair",
                                                                       "one pair",
                                                                       "two pair",
                                                                       "3 of a kind",
                                                                       "full house",
                                                                       "4 of a kind",
                                                                       "no straight (possible)",
                                                                       "straight possible",
                                                                       "gutshot",
                                                                       "oesd",
                                                                       "straight",
                                                                       "rainbow",
                                                                       "2 suited",
                                                                       "2x2 suited",
                                                                       "3 suited",
                                                                       "4 suited",
                                                                       "flush",
                                                                       "flush has come",
                                                                       "flush has not come",
                                                                       "A",
                                                                       "K",
                                                                       "Q",
                                                                       "J",
                                                                       "T",
                                                                       "9",
                                                                       "8",
                                                                       "7",
                                                                       "6",
                                                                       "5",
                                                                       "4",
                                                                       "3",
                                                                       "2"};

} // namespace

// Builds the text from left to right as made hand, flush draw and straight draw. The words of a
// comparison enclose what they compare, so each opening lookup has a closing one with the same
// compare value. Parts that are not set resolve to empty words, which lets most lookups run
// without a check.
std::string CConditionsEVEntry::GetHandStrengthText(bool bLong) const
{
    const CWords words(bLong);
    const int a = m_nMadeHandOption1, ac = m_nMadeHandOption1Compare;
    const int b = m_nMadeHandOption2, bc = m_nMadeHandOption2Compare;
    std::string strText;
    const bool bCompared = m_nMadeHandCompare == 1 || m_nMadeHandCompare == 2;
    if (bCompared)
        strText += words(g_aConditionCompareOpen, m_nMadeHandCompare);
    strText += words(g_aConditionMadeHands, m_nMadeHand);
    switch (m_nMadeHand) {
    case 1: // straight flush
    case 2: // four of a kind
        strText += words.MadeHoleCards(a);
        break;
    case 3: // full house
        strText += words(g_aConditionFullHouseSet, a);
        strText += words.MadeHoleCards(b);
        break;
    case 4: // flush
        // Without a rank there is nothing to compare, so the comparison words are left out
        // together with it.
        if (a >= 1) {
            strText += words(g_aConditionRankCompare, ac);
            strText += words(g_aConditionFlushRanks, a);
            strText += words(g_aConditionAboveBelow, ac);
        }
        strText += words.MadeHoleCards(b);
        break;
    case 5: // straight
        strText += words(g_aConditionStraightNut, a);
        strText += words.MadeHoleCards(b);
        break;
    case 6: // three of a kind
        strText += words(g_aConditionTripsOrSet, a);
        strText += words(g_aConditionRankCompare, bc);
        // The second option changes its meaning with the first: hole cards for 0, a kicker for 1,
        // a set rank for 2. BuildCodeRecords reads it the same way, so both must change together.
        if (a == 0)
            strText += words.MadeHoleCards(b);
        else if (a == 1)
            strText += words(g_aConditionKickers, b);
        else if (a == 2)
            strText += words(g_aConditionSetRanks, b);
        strText += words(g_aConditionBetterWorse, bc);
        break;
    case 7: // two pair
        strText += words(g_aConditionTwoPairKind, a);
        strText += words(g_aConditionRankCompare, bc);
        // Only kinds 1 to 3 have a second option. Kind 1 looks it up in the pocket pair table, 2
        // and 3 in the pair table.
        if (a == 1)
            strText += words(g_aConditionPocketPairRanks, b);
        else if (a == 2 || a == 3)
            strText += words(g_aConditionPairRanks, b);
        strText += words(g_aConditionBetterWorse, bc);
        break;
    case 8: // one pair: nothing without a kind
        if (a >= 1) {
            strText += words(g_aConditionRankCompare, ac);
            strText += words(g_aConditionOnePairKind, a);
            // The kicker comparison is nested inside the pair comparison: its closing words come
            // first, then those for ac.
            if (b >= 1) {
                strText += words(g_aConditionRankCompare, bc);
                strText += words(g_aConditionKickers, b);
                strText += words(g_aConditionBetterWorse, bc);
            }
            strText += words(g_aConditionAboveBelow, ac);
        }
        break;
    case 9: // overcards
        strText += words(g_aConditionOvercards, a);
        break;
    default:
        break;
    }
    if (bCompared)
        strText += words(g_aConditionCompareClose, m_nMadeHandCompare);

    // When no made hand is chosen the text is still empty here, so AppendConditionPart sets no
    // separator before the draw.
    if (m_nFlushDraw >= 1) {
        std::string strDraw;
        strDraw += words(g_aConditionCompareOpen, m_nFlushDrawCompare);
        strDraw += words(g_aConditionFlushDraws, m_nFlushDraw);
        strDraw += words(g_aConditionRankCompare, m_nFlushDrawNutsCompare);
        strDraw += words(g_aConditionNutDraws, m_nFlushDrawNuts);
        strDraw += words(g_aConditionBetterWorse, m_nFlushDrawNutsCompare);
        strDraw += words(g_aConditionHoleCards, m_nFlushDrawHoleCards);
        strDraw += words(g_aConditionCompareClose, m_nFlushDrawCompare);
        AppendConditionPart(strText, kConditionAndSeparator, strDraw);
    }
    if (m_nStraightDraw >= 1) {
        std::string strDraw;
        strDraw += words(g_aConditionCompareOpen, m_nStraightDrawCompare);
        strDraw += words(g_aConditionStraightDraws, m_nStraightDraw);
        if (m_nStraightDrawOption >= 1) {
            strDraw += words(g_aConditionRankCompare, m_nStraightDrawOptionCompare);
            // For draws 1 and 2 the option is the hole-card choice itself, for draw 3 it is a row
            // of the combo draw table. This mirrors how BuildCodeRecords uses it.
            if (m_nStraightDraw == 1 || m_nStraightDraw == 2)
                strDraw += words(g_aConditionHoleCards, m_nStraightDrawOption);
            else if (m_nStraightDraw == 3)
                strDraw += words(g_aConditionComboDraws, m_nStraightDrawOption);
            strDraw += words(g_aConditionBetterWorse, m_nStraightDrawOptionCompare);
            strDraw += words(g_aConditionHoleCards, m_nStraightDrawHoleCards);
        }
        strDraw += words(g_aConditionCompareClose, m_nStraightDrawCompare);
        AppendConditionPart(strText, kConditionAndSeparator, strDraw);
    }
    return strText;
}

std::string CConditionsEVEntry::GetEquityText(const PlayabilityNameFn& fnPlayabilityName) const
{
    auto number = [](double d) { return FormatDoubleOrExponent(d, 2); };
    std::string strText;
    // The one-sided forms need the other limit to be exactly 100 or 0. 40 to 100 reads as "or
    // higher" and 0 to 60 as "or less", while 40 to 60 and also 0 to 100 use the "between" form.
    if (m_dEquityFrom > 0.0 && m_dEquityTo == 100.0)
        strText = number(m_dEquityFrom) + " % equity or higher";
    else if (m_dEquityFrom == 0.0 && m_dEquityTo < 100.0)
        strText = number(m_dEquityTo) + " % equity or less";
    else
        strText = "Equity between " + number(m_dEquityFrom) + " and " + number(m_dEquityTo);
    strText += ", from that best between " + number(m_dBestFrom) + " and " + number(m_dBestTo);
    if (m_bUsePlayability) {
        // Without a callback the name stays empty and the quotes enclose nothing.
        const std::string strName = fnPlayabilityName ? fnPlayabilityName(m_nPlayability) : std::string();
        strText += ", with playability '" + strName + "'";
    }
    // Any other street value adds nothing to the text.
    if (m_nEquityStreet == 0 || m_nEquityStreet == 1)
        strText += std::string(", calculated only to ") + (m_nEquityStreet == 0 ? "flop" : "turn");
    return strText;
}

std::string CConditionsEVEntry::GetBoardText() const
{
    std::string strWords;
    // The words appear in table order, whatever order the flags were set in. With no flag set the
    // result is just the "Board: " prefix.
    for (int i = 0; i < kBoardFlags; ++i)
        if (m_aBoard[i])
            AppendConditionPart(strWords, ", ", s_apszBoardWords[i]);
    return "Board: " + strWords;
}

std::string CConditionsEVEntry::GetDisplayText(bool bLong, int nDecimals,
                                               const PlayabilityNameFn& fnPlayabilityName) const
{
    // A condition that never applies has no text, whatever its kind.
    if (m_dPercentage <= 0.0)
        return std::string();
    std::string strText;
    switch (m_nKind) {
    case 0:
        strText = GetHandStrengthText(bLong);
        break;
    case 1:
        strText = GetEquityText(fnPlayabilityName);
        break;
    case 2:
        strText = m_strRange;
        // The spaces are erased after the labels are wrapped, so the erase also runs over the
        // markers. They must not contain spaces, or GetHtmlText would no longer find them.
        WrapLabelsInTags(strText, kConditionBoldOn, kConditionBoldOff);
        std::erase(strText, ' ');
        break;
    case 3:
        strText = GetBoardText();
        break;
    default:
        break;
    }
    // Only a partial weight is shown: number and colon go between the bold markers and the
    // condition follows in parentheses. At 100 percent or more the plain text is returned.
    if (m_dPercentage < 100.0) {
        strText = std::string(kConditionBoldOn) + FormatDoubleOrExponent(m_dPercentage, nDecimals) + ":" +
                  std::string(kConditionBoldOff) + "(" + strText + ")";
    }
    return strText;
}

std::string CConditionsEVEntry::GetHtmlText(bool bLong, int nDecimals,
                                            const PlayabilityNameFn& fnPlayabilityName) const
{
    // Escaping has to come first: done after the replacements it would turn the inserted tags into
    // visible text. It also means that the separator and bold markers must pass through EscapeHtml
    // unchanged to be found below.
    std::string strText = EscapeHtml(GetDisplayText(bLong, nDecimals, fnPlayabilityName));
    ReplaceAllText(strText, kConditionAndSeparator, kConditionHtmlAnd);
    ReplaceAllText(strText, kConditionBoldOn, "<b>");
    ReplaceAllText(strText, kConditionBoldOff, "</b>");
    return strText;
}
