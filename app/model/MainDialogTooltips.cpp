/*
 * Builds tooltip HTML as strings from the dialog's input. BuildRangeTooltip reads one row's text
 * into range objects, counts combinations with and without the known cards, and appends the hand
 * or range line, the counts, the group blocks from BuildGroupInfoHtml and the matrix, in that
 * order. The random-flop tooltip takes two steps: MakeRandomFlopTooltipInput collects the known
 * cards as text, and BuildRandomFlopTooltip counts them and derives the flops still possible. The
 * first step does not fill the filter fields, so they keep their defaults unless the caller sets
 * them in between.
 */
#include "app/model/MainDialogTooltips.h"

#include "app/model/BoardEntryRules.h"
#include "common/Formatting.h"
#include "controls/model/CardBitmapTags.h"
#include "controls/model/RangeTreeItems.h"
#include "core/range/HandRangeBase.h"
#include "rangetools/model/RangeMatrixValues.h"

#include <cstdio>

namespace {
constexpr double kAllCombos = 1326.0;
constexpr size_t kMaxRangeChars = 1000;
constexpr int kMaxGroups = 10;
constexpr int kMatrixWidth = 495;
constexpr int kMatrixHeight = 455;

// Fills the "%s" of a format in order; other characters stay as they are.
std::string FillFormat(const std::string& strFormat, std::initializer_list<std::string> values)
{
    std::string strText;
    auto it = values.begin();
    for (size_t i = 0; i < strFormat.size(); ++i) {
        if (strFormat[i] == '%' && i + 1 < strFormat.size() && strFormat[i + 1] == 's') {
            // A "%s" with no value left is dropped from the text, and surplus values are ignored.
            if (it != values.end())
                strText += *it++;
            ++i;
        } else {
            strText += strFormat[i];
        }
    }
    return strText;
}

// The quotient, 0 when the divisor is 0.
double Share(double dPart, double dWhole)
{
    return dWhole > 0 ? dPart / dWhole : 0.0;
}

std::string Fixed2(double dValue)
{
    char szText[64];
    std::snprintf(szText, sizeof szText, "%0.2lf", dValue);
    return szText;
}

// "AA,KK" and "AA, KK" both become "AA, KK".
std::string NormaliseSeparators(std::string strText)
{
    std::string strOut;
    for (size_t i = 0; i < strText.size(); ++i) {
        if (strText[i] == ',' && i + 1 < strText.size() && strText[i + 1] == ' ')
            continue;
        strOut += strText[i];
    }
    std::string strSpaced;
    for (char c : strOut) {
        strSpaced += c;
        if (c == ',')
            strSpaced += ' ';
    }
    return strSpaced;
}

// Changes the range passed in, so a caller that still needs the full range has to read its text
// again.
void RemoveKnownCards(CHandRangeBase& range, const std::vector<RangeCard>& aKnown)
{
    for (const RangeCard& card : aKnown)
        range.RemoveCardCombos(card.m_nRank, card.m_nSuit);
}

std::string CardText(const RangeCard& card)
{
    return RankIndexToText(card.m_nRank) + SuitIndexToText(card.m_nSuit);
}

std::string KnownLine(const char* pszLabel, const std::string& strCards, const char* pszNone)
{
    // The label and the text for "none" enter the HTML as they are, so callers must pass them
    // already escaped.
    return std::string("<table align=left valign=middle><tr><td><b>") + pszLabel + "</b> " +
           (strCards.empty() ? std::string(pszNone) : CardsToSmallPictureTags(strCards)) +
           "</tr></td></table>";
}

int CountCards(const std::string& strCards)
{
    // Two characters stand for one card, so "AhKd" counts 2 and a trailing single character is
    // ignored.
    return static_cast<int>(strCards.size() / 2);
}
} // namespace

std::string CardsToSmallPictureTags(const std::string& strCards)
{
    std::string strTags;
    for (size_t i = 0; i + 1 < strCards.size(); i += 2) {
        int nRank = -1;
        int nSuit = -1;
        ParseCardText(std::string_view(strCards).substr(i, 2), nRank, nSuit);
        strTags += GetSmallCardBitmapTag(nRank, nSuit);
    }
    return strTags;
}

std::string BuildGroupInfoHtml(const std::string& strGroupedRange, double dTotal,
                               const RankingChoice& ranking)
{
    CRangeTreeItems items;
    items.Parse(strGroupedRange);
    std::string strHtml;
    // Record 0 is the whole range; the groups follow it in record order.
    for (int i = 1; i < items.m_nCount && i <= kMaxGroups; ++i) {
        // The cap of ten tests the record index, so a skipped empty group still uses up one of the
        // ten places.
        const std::string strRange = items.GetRange(i);
        if (strRange.empty())
            continue;
        const std::string strShown = NormaliseSeparators(strRange);
        CHandRangeBase range;
        range.SetText(strRange, ranking);
        // Known cards stay in this count, to match the dTotal that BuildRangeTooltip takes before
        // card removal. 6 combinations with a dTotal of 12 print as 50.00% of the range and 0.45%
        // of all 1,326.
        const double dCount = range.GetWeightedComboCount();
        strHtml += "<hr><br><font color=" + ColorToHtmlDarker(items.GetColor(i)) + "><b>" +
                   EscapeHtml(items.GetName(i)) + ": </b></font>" + EscapeHtml(strShown) + "<br>" +
                   "<table align=left valign=middle><tr><td><b>" + FormatDouble(dCount, 2) + "</b>/" +
                   FormatDouble(dTotal, 2) + " combinations (<b>" + Fixed2(Share(dCount * 100.0, dTotal)) +
                   "%</b> of entire range, <b>" + Fixed2(dCount * 100.0 / kAllCombos) +
                   "%</b> of all combinations)</td></tr></table>";
    }
    return strHtml;
}

std::string BuildRangeTooltip(const MainDialogInput& input, int nRow, const std::vector<RangeCard>& aKnown,
                              const RangeTooltipSettings& settings)
{
    if (nRow < 0 || nRow >= MainDialogInput::kRows)
        return std::string();
    const MainDialogRow& row = input.rows[nRow];
    const std::string& strText = row.strText;
    if (strText.empty() || !row.bActive)
        return std::string();
    CHandRangeBase r1(settings.strRandom);
    r1.SetText(strText, settings.ranking);
    const double dTotal = r1.GetWeightedComboCount();
    // Tested before card removal: a range that the known cards block completely still gets its
    // tooltip, with a best count of 0.
    if (!(dTotal > 0))
        return std::string();
    RemoveKnownCards(r1, aKnown);
    const double dBest = r1.GetWeightedComboCount();
    // The removal above changed r1, so the text is read again; r1 serves below as the matrix
    // source when the card removal setting is off.
    r1.SetText(strText, settings.ranking);
    CHandRangeBase r2(settings.strRandom);
    r2.SetText(settings.strRandom, kNoRankings);
    RemoveKnownCards(r2, aKnown);
    // The hands that hold no known card, used as the divisor of the best count. Two known cards
    // leave 50 * 49 / 2 = 1,225 of the 1,326.
    const double dAvailable = r2.CountCombos();
    // A separate range with the known cards removed, kept for the matrix when the card removal
    // setting is on.
    CHandRangeBase r3(settings.strRandom);
    r3.SetText(strText, settings.ranking);
    RemoveKnownCards(r3, aKnown);

    std::string strHtml;
    RangeCard card1;
    RangeCard card2;
    // ReadSingleHand also fills the two cards for the pictures. A hand whose weighted count is not
    // exactly 1 takes the range line instead.
    if (dTotal == 1.0 && ReadSingleHand(strText, card1, card2)) {
        strHtml += FillFormat(settings.strHandLine, {GetCardBitmapTag(card1.m_nRank, card1.m_nSuit, 0),
                                                     GetCardBitmapTag(card2.m_nRank, card2.m_nSuit, 0)});
    } else {
        // The order matters: cutting comes before escaping, so no entity is cut in half, and the
        // label tags are added after it, so they are not escaped themselves.
        std::string strShown =
            strText.size() > kMaxRangeChars ? strText.substr(0, kMaxRangeChars) + " ..." : strText;
        strShown = EscapeHtml(strShown);
        WrapLabelsInTags(strShown, "<b>", "</b>");
        std::string strSpaced;
        for (char c : strShown) {
            strSpaced += c;
            if (c == ',')
                strSpaced += ' ';
        }
        strHtml += FillFormat(settings.strRangeLine, {strSpaced});
    }
    const int nDecimals = settings.nDecimalsPercentages;
    strHtml += "<table align=left valign=middle><tr><td>Base count: <b>" + FormatDouble(dTotal, 2) + "</b>/" +
               FormatDouble(kAllCombos, 2) + " combinations in vacuum (<b>" +
               FormatDouble(dTotal * 100.0 / kAllCombos, nDecimals) + "%</b>)</td></tr></table>";
    // Share keeps the percentage at 0 when the known cards leave no hand at all.
    strHtml += "<table align=left valign=middle><tr><td>Best count: <b>" + FormatDouble(dBest, 2) + "</b>/" +
               FormatDouble(dAvailable, 2) + " combinations with card removal (<b>" +
               FormatDouble(Share(dBest * 100.0, dAvailable), nDecimals) + "%</b>)</tr></td></table>";
    if (!row.strGroupedRange.empty())
        strHtml += BuildGroupInfoHtml(row.strGroupedRange, dTotal, settings.ranking);
    strHtml += "<hr color=black>\n";
    const CHandRangeBase& matrixRange = settings.bCardRemovalEffect ? r3 : r1;
    strHtml += "<table align=center>\n\t<tr>\n\t\t<td width=" + std::to_string(kMatrixWidth) +
               " height=" + std::to_string(kMatrixHeight) +
               " bgcolor=red matrix=" + BuildRangeMatrixValues(matrixRange) +
               ">\n\t\t</td>\n\t</tr>\n</table>\n";
    return strHtml;
}

int CountAvailableFlops(int nKnownCards)
{
    const int n = 52 - nKnownCards;
    // Two known cards leave 50 * 49 * 48 / 6 = 19,600 flops. A product of three consecutive
    // numbers always divides by 6, and the guard keeps more than 52 known cards from giving a
    // negative count.
    return n < 3 ? 0 : n * (n - 1) * (n - 2) / 6;
}

RandomFlopTooltipInput MakeRandomFlopTooltipInput(const MainDialogInput& input)
{
    RandomFlopTooltipInput tip;
    for (const MainDialogRow& row : input.rows) {
        RangeCard card1;
        RangeCard card2;
        // A row with a wider range adds nothing, since only a single hand fixes two cards.
        if (row.bActive && ReadSingleHand(row.strText, card1, card2))
            tip.strPlayerCards += CardText(card1) + CardText(card2);
    }
    if (input.bDeadUsed) {
        // The dead cards pass through an input that holds nothing else, so the rows and the other
        // board fields cannot influence how they are read.
        MainDialogInput deadOnly;
        deadOnly.strDead = input.strDead;
        deadOnly.bDeadUsed = true;
        tip.strDeadCards =
            GetKnownCardsText(CollectKnownCards(MakeBoardEntryState(deadOnly), KNOWN_DEAD, -1));
    }
    const auto oneCard = [](const std::string& strField) {
        const std::string strTrimmed = TrimBlanks(strField);
        // Blanks around the card are allowed; an unfinished entry such as "A" or a longer text
        // gives an empty string and so counts as no card.
        return strTrimmed.size() == 2 && IsValidCardText(strTrimmed) ? strTrimmed : std::string();
    };
    tip.strTurn = oneCard(input.strTurn);
    tip.strRiver = oneCard(input.strRiver);
    return tip;
}

std::string BuildRandomFlopTooltip(const RandomFlopTooltipInput& tip, int& nKnownCount)
{
    // The count decides how many flops remain: "AhKd", one dead card and a turn card make 4 known
    // cards, which leaves 48 * 47 * 46 / 6 = 17,296 flops.
    nKnownCount = CountCards(tip.strPlayerCards) + CountCards(tip.strDeadCards) +
                  (tip.strTurn.empty() ? 0 : 1) + (tip.strRiver.empty() ? 0 : 1);
    const int nAvailable = CountAvailableFlops(nKnownCount);
    std::string strHtml = tip.bFilterActive ? "<font color=red><b>Flop filter is set.</b></font>"
                                            : "<font color=black>Flop filter is not set.</font>";
    strHtml += "<br><hr><br>";
    strHtml += KnownLine("Known player cards:", tip.strPlayerCards, "&lt;no cards&gt;");
    strHtml += KnownLine("Known dead cards:", tip.strDeadCards, "&lt;no cards&gt;");
    strHtml += KnownLine("Known turn card:", tip.strTurn, "&lt;no card&gt;");
    strHtml += KnownLine("Known river card:", tip.strRiver, "&lt;no card&gt;");
    strHtml += "<hr color=black><br>";
    if (tip.bFilterActive)
        strHtml += "<b>" + std::to_string(tip.nFilterFlops) + "</b> of " + std::to_string(nAvailable) +
                   " available flops used by flop filter";
    else
        strHtml += "All available " + std::to_string(nAvailable) + " flops used";
    return strHtml;
}
