/*
 * Reduces a hand range on a flop to the combinations chosen by ticked conditions, and prepares the
 * results for sorting, export and display. BuildReductionFilters turns the condition tree into a
 * filter list, which ReduceRangeOnFlop passes to the classification together with a weighted
 * working range; the marked combinations come back as text and are parsed again for the normal
 * form and the count. CountWeightedCombos supplies the matching count for an unreduced range. The
 * remaining functions order and export rows, load the predefined methods and build a range's HTML
 * tip. Nothing is kept between calls.
 */
#include "analysis/model/RangeReduction.h"

#include "analysis/model/MultipleFlopResults.h"
#include "common/CardText.h"
#include "common/Formatting.h"
#include "controls/model/CardBitmapTags.h"
#include "core/categories/RangeClassification.h"
#include "core/range/HandRangeBase.h"
#include "rangeeditor/model/ConditionTree.h"
#include "rangetools/model/RangeMatrixValues.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

// The number of two-card hands from 52 cards: 52 x 51 / 2.
constexpr double kAllCombos = 1326.0;
constexpr size_t kMaxTooltipRangeChars = 1000;
constexpr int kMatrixWidth = 495;
constexpr int kMatrixHeight = 455;

template <typename T> int CompareReduction(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

std::string ReductionWithoutBlanks(std::string str)
{
    str.erase(std::remove(str.begin(), str.end(), ' '), str.end());
    return str;
}

} // namespace

std::vector<HandCategoryFilter> BuildReductionFilters(const CConditionTree& tree,
                                                      const std::vector<bool>& abTicked, bool& bCut)
{
    const int nCount = std::min(tree.GetCount(), kMaxReductionFilters);
    bCut = tree.GetCount() > kMaxReductionFilters;
    // The list gets its full size at once, so filter i belongs to tree item i whatever that item
    // is.
    std::vector<HandCategoryFilter> filters(static_cast<size_t>(nCount));
    for (int i = 0; i < nCount; ++i) {
        HandCategoryFilter& filter = filters[static_cast<size_t>(i)];
        const ConditionTreeItem& item = tree.GetItem(i);
        // A folder, and an item without a condition, must not end the list of filters: both match
        // everything and add nothing.
        if (item.IsFolder() || item.m_strCondition.empty()) {
            filter.m_bUseCondition = 1;
            filter.m_bAddToRange = 0;
            filter.m_Condition.SetText("9999");
            continue;
        }
        // The bounds test comes first, so a tick list shorter than the tree reads as not ticked
        // for the missing items.
        const bool bTicked = static_cast<size_t>(i) < abTicked.size() && abTicked[static_cast<size_t>(i)];
        filter.m_bUseCondition = filter.m_bAddToRange = bTicked ? 1 : 0;
        filter.m_Condition.SetText(item.m_strCondition);
    }
    return filters;
}

bool ReduceRangeOnFlop(std::string_view strRange, std::vector<HandCategoryFilter>& filters,
                       std::string_view strFlop, std::string& strReduced, double& dReducedHands,
                       int nDecimals)
{
    std::array<RangeCard, 3> cards;
    for (size_t i = 0; i < cards.size(); ++i) {
        // Card i occupies characters 2i and 2i + 1, so the third card needs a length of 6. Text
        // beyond that is not read. Both failure exits lie before any output is assigned.
        if (strFlop.size() < i * 2 + 2)
            return false;
        cards[i].m_nRank = ParseRankChar(strFlop[i * 2]);
        cards[i].m_nSuit = ParseSuitChar(strFlop[i * 2 + 1]);
        if (cards[i].m_nRank < 0 || cards[i].m_nSuit < 0)
            return false;
    }
    CHandRangeBase input;
    // The range is parsed twice because working is emptied after it has supplied the combination
    // text, while input keeps the weights to copy back.
    input.SetText(std::string(strRange), kNoRankings);
    CHandRangeBase working;
    working.SetText(std::string(strRange), kNoRankings);
    const std::string strCombos = working.GetText(3, nDecimals);
    working.Clear();
    // Goes through all rank and suit pairs, 52 x 52 = 2704, and copies the weight of those
    // IsValidCombo accepts. After this, working holds weights set combination by combination, not
    // the state left by parsing the text.
    for (int r1 = 0; r1 < 13; ++r1)
        for (int s1 = 0; s1 < 4; ++s1)
            for (int r2 = 0; r2 < 13; ++r2)
                for (int s2 = 0; s2 < 4; ++s2)
                    if (CHandRangeBase::IsValidCombo(r1, s1, r2, s2))
                        working.SetComboWeight(r1, s1, r2, s2, input.GetComboWeight(r1, s1, r2, s2));
    // The classification gets the combinations as text and the working range by pointer; its
    // result is read from working afterwards. The four -1 values fill the places after the three
    // flop cards, as no further board card is given.
    ClassifyRangeOnBoard(strCombos, filters, &working, cards[0].m_nRank, cards[0].m_nSuit, cards[1].m_nRank,
                         cards[1].m_nSuit, cards[2].m_nRank, cards[2].m_nSuit, -1, -1, -1, -1);
    CHandRangeBase reduced;
    // The marked combinations go through text into a fresh range, so both the normal form and the
    // count are taken from weights as written with nDecimals.
    reduced.SetText(working.GetMarkedText(nDecimals), kNoRankings);
    strReduced = reduced.GetText(0, nDecimals);
    dReducedHands = reduced.GetWeightedComboCount();
    return true;
}

double CountWeightedCombos(std::string_view strRange)
{
    // No board is involved, so combinations that a flop would make impossible are counted too.
    CHandRangeBase range;
    range.SetText(std::string(strRange), kNoRankings);
    return range.GetWeightedComboCount();
}

namespace {

double GetReductionShare(const RangeReductionRow& row)
{
    // 12 reduced hands of 48 give 25. A start count of 0 gives 0 instead of a division by zero.
    return row.dStartHands > 0 ? row.dReducedHands * 100.0 / row.dStartHands : 0.0;
}

} // namespace

int CompareRangeReductionRows(const RangeReductionRow& a, const RangeReductionRow& b, int nColumn)
{
    // Column 1 falls to the default and compares as equal, so the stable sort leaves the rows in
    // place. Column 4 compares the range texts character by character, not by hand strength.
    switch (nColumn) {
    case 0:
        return CompareReduction(a.nIndex, b.nIndex);
    case 2:
        return CompareReduction(a.dStartHands, b.dStartHands);
    case 3:
        return CompareReduction(GetHandSortValue(a.strFlop), GetHandSortValue(b.strFlop));
    case 4:
        return CompareReduction(a.strReducedRange, b.strReducedRange);
    case 5:
        return CompareReduction(a.dReducedHands, b.dReducedHands);
    case 6:
        return CompareReduction(GetReductionShare(a), GetReductionShare(b));
    default:
        return 0;
    }
}

void SortRangeReductionResults(std::vector<RangeReductionRow>& rows, int nColumn, bool bAscending)
{
    // The comparison is strict in both directions, as std::stable_sort requires; rows with equal
    // keys keep their order whichever way the column is sorted.
    std::stable_sort(rows.begin(), rows.end(), [&](const RangeReductionRow& a, const RangeReductionRow& b) {
        const int n = CompareRangeReductionRows(a, b, nColumn);
        return bAscending ? n < 0 : n > 0;
    });
}

std::string BuildMfrrCsv(const std::vector<RangeReductionRow>& rows, int nDecimals)
{
    std::string strCsv = "number;original range;#hands;flop;reduced range;#hands;percentage\r\n";
    for (const RangeReductionRow& row : rows) {
        // Fields are separated by ";", so the commas inside a range text do not split it. The last
        // of the seven gets no separator.
        for (int nColumn = 0; nColumn < 7; ++nColumn)
            strCsv +=
                ReductionWithoutBlanks(GetCellTextMFRR(&row, nColumn, nDecimals)) + (nColumn < 6 ? ";" : "");
        strCsv += "\r\n";
    }
    return strCsv;
}

std::string GetMfrrExportFileName(std::string_view strRange, std::string_view strFlopSet)
{
    // Unlike the ranges in GetMfeExportFileName, the range is not shortened here.
    return CleanExportName(std::string(strRange) + " on " + std::string(strFlopSet));
}

namespace {

std::string TrimText(std::string_view str)
{
    // Text made of blanks and tabs alone ends here as ""; past this check a last character to keep
    // is certain to exist. Other white space, such as a carriage return, stays.
    const size_t nFirst = str.find_first_not_of(" \t");
    if (nFirst == std::string_view::npos)
        return "";
    return std::string(str.substr(nFirst, str.find_last_not_of(" \t") - nFirst + 1));
}

// Splits "name=value" with the "=" at index 2 or more.
bool SplitMethodLine(std::string_view strLine, std::string& strName, std::string& strValue)
{
    // The first "=" splits the line, so later ones stay in the value: "ab=c=d" gives "ab" and
    // "c=d", while "a=x" is rejected. The index is taken before trimming, and a rejected line
    // leaves both outputs untouched.
    const size_t nEqual = strLine.find('=');
    if (nEqual == std::string_view::npos || nEqual < 2)
        return false;
    strName = TrimText(strLine.substr(0, nEqual));
    strValue = TrimText(strLine.substr(nEqual + 1));
    return true;
}

bool LessIgnoringCase(const std::string& a, const std::string& b)
{
    // The casts matter because std::tolower is undefined for negative values other than EOF, which
    // a plain char above 127 can be.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

std::vector<ReductionMethod> LoadReductionMethods(const std::vector<std::string>& aUserLines,
                                                  const std::vector<std::string>& aFileLines)
{
    std::vector<ReductionMethod> methods;
    const std::vector<std::string>& lines = aUserLines.empty() ? aFileLines : aUserLines;
    std::string strName, strValue;
    for (const std::string& strLine : lines) {
        if (!SplitMethodLine(strLine, strName, strValue))
            continue;
        // The first line with a name wins; later ones with the same name, compared with case, are
        // skipped.
        if (std::any_of(methods.begin(), methods.end(),
                        [&](const ReductionMethod& m) { return m.strName == strName; }))
            continue;
        // Stored states of this length carry the character at index 27 three times.
        if (strValue.size() >= 28 && strValue.size() <= 63)
            strValue.insert(27, 2, strValue[27]);
        methods.push_back({strName, strValue});
    }
    // This pass replaces values but adds no names. The 88-character limit is tested on the value
    // held now, after any insertion above: a value of 28 characters has grown to 30 and is still
    // replaced. When the list itself came from the file, this puts the file's own value back in
    // place of the lengthened one. If the file repeats a name, a later line replaces an earlier
    // one as long as the value held is within the limit.
    for (const std::string& strLine : aFileLines) {
        if (!SplitMethodLine(strLine, strName, strValue))
            continue;
        for (ReductionMethod& method : methods)
            if (method.strName == strName && method.strState.size() <= 88)
                method.strState = strValue;
    }
    std::stable_sort(methods.begin(), methods.end(), [](const ReductionMethod& a, const ReductionMethod& b) {
        return LessIgnoringCase(a.strName, b.strName);
    });
    // Inserted after sorting, so that the empty entry stands first whatever the names are.
    methods.insert(methods.begin(), ReductionMethod{});
    return methods;
}

std::string MakeRangeTooltipHtml(std::string_view strRange, const std::string& strKeyword, int nDecimals)
{
    CHandRangeBase range(strKeyword);
    range.SetText(std::string(strRange), kNoRankings);
    const double dCount = range.GetWeightedComboCount();
    // Written as a negation so that a count that is not a number is also turned away.
    if (!(dCount > 0))
        return "";
    std::string strHtml;
    RangeCard card1;
    RangeCard card2;
    // Pictures only for one combination at full weight written as two cards.
    if (dCount == 1.0 && IsValidHandText(strRange)) {
        ParseCardText(strRange.substr(0, 2), card1.m_nRank, card1.m_nSuit);
        ParseCardText(strRange.substr(2), card2.m_nRank, card2.m_nSuit);
        strHtml += "<table align=left valign=middle><tr><td>Hand: " +
                   GetCardBitmapTag(card1.m_nRank, card1.m_nSuit, 0) +
                   GetCardBitmapTag(card2.m_nRank, card2.m_nSuit, 0) + "</td></tr></table><hr color=black>";
    } else {
        // The order matters: cutting before escaping cannot split an entity such as "&lt;", and
        // adding the bold tags after escaping keeps them working as markup.
        std::string strShown = strRange.size() > kMaxTooltipRangeChars
                                   ? std::string(strRange.substr(0, kMaxTooltipRangeChars)) + " ..."
                                   : std::string(strRange);
        strShown = EscapeHtml(strShown);
        WrapLabelsInTags(strShown, "<b>", "</b>");
        std::string strSpaced;
        // A blank after each comma gives the browser places to wrap a long range.
        for (char c : strShown) {
            strSpaced += c;
            if (c == ',')
                strSpaced += ' ';
        }
        strHtml += "Range: " + strSpaced + "<br><hr color=black>";
    }
    // A count of 66.3 is shown as 66.30 of 1326.00 combinations, which is 5%. The counts have two
    // decimals; nDecimals applies to the percentage.
    strHtml += "<table align=left valign=middle><tr><td><b>" + FormatDouble(dCount, 2) + "</b>/" +
               FormatDouble(kAllCombos, 2) + " combinations (<b>" +
               FormatDouble(dCount * 100.0 / kAllCombos, nDecimals) + "%</b>)</td></tr></table>";
    strHtml += "<hr color=black>\n";
    strHtml += "<table align=center>\n<tr>\n\t<td width=" + std::to_string(kMatrixWidth) +
               " height=" + std::to_string(kMatrixHeight) +
               " bgcolor=red matrix=" + BuildRangeMatrixValues(range) + ">\n\t</td>\n</tr>\n</table>\n";
    return strHtml;
}
