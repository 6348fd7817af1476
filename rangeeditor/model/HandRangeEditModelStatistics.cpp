// The texts the range editor shows about its range: the information line, the status line, the group
// statistics, and the card-removal marks of the matrix.
#include "rangeeditor/model/HandRangeEditModel.h"

#include "common/AppSettings.h"
#include "common/CardText.h"
#include "common/Formatting.h"
#include "rangeeditor/model/EditModelText.h"

#include <cstdio>

namespace {

// COLORREF keeps red in its lowest byte, so 0x0000FF is pure red and not blue.
constexpr COLORREF kRed = 0x0000FF;
// 52 x 51 / 2 two-card hands. Held as a double because it goes straight into shares and
// percentages.
constexpr double kAllHands = 1326.0;

std::string Num(double dValue)
{
    return FormatDouble(dValue, 2);
}

// part x 100 / whole, or part x 100 when the whole is 0 or less.
double Percent(double dPart, double dWhole)
{
    return dWhole > 0.0 ? dPart * 100.0 / dWhole : dPart * 100.0;
}

std::string Fixed2(double dValue)
{
    // snprintf cuts the text to the buffer, so a huge value gives a shortened number and no
    // overrun. Whole values keep their decimals: 50 becomes "50.00".
    char szText[64];
    std::snprintf(szText, sizeof szText, "%0.2f", dValue);
    return szText;
}

// The number of combinations of the full deck left once the cards are removed.
double CountDiscountedAllHands(const std::string& strCards, const std::string& strKeyword)
{
    // Works on a range of its own, so the removal does not touch the edited one. With two known
    // cards 50 x 49 / 2 = 1225 of the 1326 combinations are left.
    CHandRangeBase all(strKeyword);
    all.SetText(strKeyword, kNoRankings);
    RemoveCardsFromRange(strCards, &all);
    return double(all.CountCombos());
}

} // namespace

// Takes the cards as text, two characters each, with or without blanks: "Ah Kd" is read as "AhKd"
// and gives two removals. A null range is ignored, empty text removes nothing, and a single
// character left at the end is dropped.
void RemoveCardsFromRange(const std::string& strCards, CHandRangeBase* pRange)
{
    if (!pRange)
        return;
    const std::string strText = ReplaceAll(strCards, " ", "");
    // Written as i + 2 <= size() because size() - 2 would wrap around to a huge unsigned number
    // for an empty text.
    for (size_t i = 0; i + 2 <= strText.size(); i += 2) {
        // Both start outside the valid indexes for each card, so a pair that sets neither is
        // skipped and does not repeat the card before it.
        int nRank = -1, nSuit = -1;
        ParseCardText(std::string_view(strText).substr(i, 2), nRank, nSuit);
        if (IsRankIndex(nRank) && IsSuitIndex(nSuit))
            pRange->RemoveCardCombos(nRank, nSuit);
    }
}

// Marks the classes that the known cards make impossible. The full range loses those cards, and a
// class with no combination left is blocked: three known aces block AA, which needs two, but not
// AK. With bCardRemoval off no cell is marked, whatever cards are known.
std::array<bool, kClassCount> CHandRangeEditModel::MarkBlockedCells(bool bCardRemoval) const
{
    std::array<bool, kClassCount> blocked{};
    if (!bCardRemoval)
        return blocked;
    CHandRangeBase all(m_settings.m_strRandom);
    all.SetText(m_settings.m_strRandom, kNoRankings);
    RemoveCardsFromRange(m_strKnownCards, &all);
    for (int nClass = 0; nClass < kClassCount; ++nClass)
        blocked[size_t(nClass)] = all.CountClassCombos(ClassRank2(nClass), ClassRank1(nClass)) == 0;
    return blocked;
}

std::string CHandRangeEditModel::GetRangeInfoText()
{
    return ReplaceAll(
        m_range.GetEffectiveText(GetEditedGroup(), m_settings.m_nCardRemovalEffect != 0 ? 1 : 0, Decimals()),
        ",", ", ");
}

// Gives the weighted hands of the edited group, taken with or without card removal as the setting
// says. The total stays 1326 in both cases, so 66.3 hands read as 5%. pdCombos may be null;
// otherwise it gets the same unrounded count.
StyledText CHandRangeEditModel::GetStatusLine(double* pdCombos)
{
    const int g = GetEditedGroup();
    const double c =
        m_settings.m_nCardRemovalEffect != 0 ? m_range.GetGroupComboShare2(g) : m_range.GetGroupComboShare(g);
    if (pdCombos)
        *pdCombos = c;
    return {{"Selected range contains "},
            {Num(c), true},
            {"/" + Num(kAllHands) + " hands (" +
             FormatDouble(c * 100.0 / kAllHands, m_settings.m_nDecimalsPercentages) + "%)."}};
}

// Writes one share as several runs, because only the part counts are bold. 13.26 of 1326 hands
// gives 1%, and with known cards a second share in brackets follows, measured against the
// discounted whole. No line end is added: callers append more runs or break the line themselves.
void CHandRangeEditModel::AppendShareLine(StyledText& text, const std::string& strLabel, double dPart,
                                          double dWhole, double dPartDiscounted, double dWholeDiscounted,
                                          bool bKnown, int nOffset, int nIndent)
{
    auto add = [&](const std::string& s, bool bBold) { text.push_back({s, bBold, 0, nOffset, nIndent}); };
    add(strLabel, false);
    add(Num(dPart), true);
    add("/", false);
    add(Num(dWhole), false);
    add(" hands = " + Num(Percent(dPart, dWhole)) + "%", false);
    if (bKnown) {
        add("  (", false);
        add(Num(dPartDiscounted), true);
        add("/", false);
        add(Num(dWholeDiscounted), false);
        add(" hands = " + Num(Percent(dPartDiscounted, dWholeDiscounted)) + "% discounted)", false);
    }
}

// m_bShowFullRange has more than two states: 2 hides the line, 1 cuts the text after 50
// characters, and other values show it whole. When nothing is shown the line break is left out
// too, so no blank line appears.
void CHandRangeEditModel::AppendRangeLine(StyledText& text, const std::string& strRangeText, int nIndent)
{
    if (strRangeText.empty() || m_bShowFullRange == 2)
        return;
    std::string strShown = strRangeText;
    if (m_bShowFullRange == 1 && strShown.size() > 50)
        strShown = strShown.substr(0, 50) + " .....";
    text.push_back({"\xE2\x96\xBA\t" + strShown, false, 0, 4, nIndent});
    text.push_back({"\r\n", false, 0, 4, nIndent});
}

// Builds the whole text from the top down: the entire range, its grouped and ungrouped parts, then
// one block for each top group, which adds its own subgroups.
StyledText CHandRangeEditModel::GetStatistics()
{
    StyledText text;
    const bool bKnown = !m_strKnownCards.empty();
    CHandRangeBase scratch(m_settings.m_strRandom);
    // A scratch copy of the entire range is used because the known cards are taken out of it
    // below. The text and w0 must be read before that removal and w1 after it, or the plain and
    // the discounted figures would be the same.
    scratch.SetText(m_range.GetGroupText(0), m_range.Ranking());
    const std::string strRangeText = ReplaceAll(scratch.GetText(0, Decimals()), ",", ", ");
    const double w0 = scratch.GetWeightedComboCount();
    RemoveCardsFromRange(m_strKnownCards, &scratch);
    const double w1 = scratch.GetWeightedComboCount();
    const double n = CountDiscountedAllHands(m_strKnownCards, m_settings.m_strRandom);

    AppendShareLine(text, "Entire range: ", w0, kAllHands, w1, n, bKnown, 0, 0);
    // A negative value means there is no equity to show. An edit sets m_bRangeChanged2, which
    // hides figures worked out for the range as it was before.
    if (m_range.GetGroupPercent1(0) >= 0.0 && !m_bRangeChanged2) {
        text.push_back({", "});
        text.push_back({"Equity=", true, kRed});
        text.push_back({Fixed2(m_range.GetGroupPercent1(0)) + "%", true, kRed});
        text.push_back({" (Win=" + Fixed2(m_range.GetGroupPercent2(0)) +
                        "%, Tie=" + Fixed2(m_range.GetGroupPercent3(0)) + "%)"});
    }
    text.push_back({"\r\n"});
    AppendRangeLine(text, strRangeText, 0);

    const double s1 = m_range.GetGroupComboShare(0);
    const double s2 = m_range.GetGroupComboShare2(0);
    double g1 = 0.0, g2 = 0.0;
    // Only direct children of the entire range are added up. A nested group lies inside its
    // parent, so counting it as well would count its hands twice.
    for (int i = 1; i < m_range.GetGroupArraySize(); ++i)
        if (m_range.GetGroup(i) && m_range.GetParentGroup(i) == 0) {
            g1 += m_range.GetGroupComboShare(i);
            g2 += m_range.GetGroupComboShare2(i);
        }
    AppendShareLine(text, "\xE2\x96\xBA\tGrouped: ", g1, s1, g2, s2, bKnown, 4, 0);
    text.push_back({"\r\n", false, 0, 4, 0});
    // The remainder of the grouped sum: with 200 hands in the range and 150 in groups, 50/200 =
    // 25% is ungrouped.
    AppendShareLine(text, "\xE2\x96\xBA\tUngrouped: ", s1 - g1, s1, s2 - g2, s2, bKnown, 4, 0);
    text.push_back({"\r\n\r\n", false, 0, 4, 0});

    for (int i = 1; i < m_range.GetGroupArraySize(); ++i)
        if (m_range.GetGroup(i) && m_range.GetParentGroup(i) == 0)
            AppendGroupStatistics(text, i, n);
    return text;
}

// Writes the block of one group and then, depth first, those of its children. A group with empty
// text returns before the recursion, so its subgroups are left out with it.
void CHandRangeEditModel::AppendGroupStatistics(StyledText& text, int g, double dAllDiscounted)
{
    const std::string strText = ReplaceAll(
        m_range.GetEffectiveText(g, m_settings.m_nCardRemovalEffect != 0 ? 1 : 0, Decimals()), ",", ", ");
    if (strText.empty())
        return;
    const bool bKnown = !m_strKnownCards.empty();
    // Each level moves the block 6 further in: depth 0 gives 5, depth 1 gives 11.
    const int nIndent = m_range.GetGroupDepth(g) * 6 + 5;
    auto add = [&](const std::string& s, bool bBold = false, COLORREF cr = 0) {
        text.push_back({s, bBold, cr, 4, nIndent});
    };
    add("\xE2\x96\x88\xE2\x96\x8C", false, m_range.GetGroupColor(g));
    const std::string strName = m_range.GetGroupName(g);
    add(strName.empty() ? "Group " + std::to_string(g) + ":" : strName + ": ", true);
    if (m_range.GetGroupPercent1(g) >= 0.0 && !m_bRangeChanged2) {
        add("Equity=", true, kRed);
        add(Fixed2(m_range.GetGroupPercent1(g)) + "%", true, kRed);
        add(" (Win=" + Fixed2(m_range.GetGroupPercent2(g)) + "%, Tie=" + Fixed2(m_range.GetGroupPercent3(g)) +
            "%)");
    }
    add("\r\n");

    const double w = m_range.GetGroupComboShare(g);
    const double a = m_range.GetGroupComboShare2(g);
    AppendRangeLine(text, strText, nIndent);
    // The three shares are separate switches on one line. The marker appears once if at least one
    // is on, and a later share puts a comma before itself only if an earlier one was written.
    if (m_bShowPercentageAll || m_bShowPercentageParent || m_bShowPercentageGrouped) {
        add("\xE2\x96\xBA");
        if (m_bShowPercentageAll)
            AppendShareLine(text, "\tPart of all: ", w, kAllHands, a, dAllDiscounted, bKnown, 4, nIndent);
        if (m_bShowPercentageParent) {
            const int p = m_range.GetParentGroup(g);
            if (m_bShowPercentageAll)
                add(",");
            AppendShareLine(text, " Part of parent: ", w, m_range.GetGroupComboShare(p), a,
                            m_range.GetGroupComboShare2(p), bKnown, 4, nIndent);
        }
        if (m_bShowPercentageGrouped) {
            double s = 0.0, sd = 0.0;
            // The sum includes g itself, so the shares of all groups under one parent add up to
            // 100%.
            for (int i = 1; i < m_range.GetGroupArraySize(); ++i)
                if (m_range.GetGroup(i) && m_range.GetParentGroup(i) == m_range.GetParentGroup(g)) {
                    s += m_range.GetGroupComboShare(i);
                    sd += m_range.GetGroupComboShare2(i);
                }
            if (m_bShowPercentageAll || m_bShowPercentageParent)
                add(",");
            AppendShareLine(text, " Part of grouped ranges: ", w, s, a, sd, bKnown, 4, nIndent);
        }
        add("\r\n");
    }
    add("\r\n");
    // The test i != g stops endless recursion on a group that is its own parent.
    for (int i = 1; i < m_range.GetGroupArraySize(); ++i)
        if (i != g && m_range.GetGroup(i) && m_range.GetParentGroup(i) == g)
            AppendGroupStatistics(text, i, dAllDiscounted);
}
