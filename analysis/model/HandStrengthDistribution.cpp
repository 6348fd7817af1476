/*
 * Computes how a player's range splits over a tree of hand-strength conditions and which
 * combinations make up the modified range. Initialise fixes the opened range, whose weights and
 * count later steps read, so it comes before Recalculate. Recalculate classifies the range into
 * m_filters, one entry per tree item at the same index, and ends in ApplyResults, which copies the
 * figures into the tree, sums folders, cumulates and sets marks in m_rangeWorking. A check-box
 * change can go straight to ApplyResults because m_filters keeps the last classification. Clicks
 * and inversion then change those marks.
 */
#include "analysis/model/HandStrengthDistribution.h"

#include "common/CardText.h"
#include "common/Formatting.h"
#include "core/categories/RangeClassification.h"

#include <algorithm>
#include <cmath>

namespace {

struct Card
{
    int nRank = -1;
    int nSuit = -1;
};

// The cards of a text, two characters each after the blanks are removed; unreadable pairs are skipped.
std::vector<Card> ParseCards(const std::string& strText)
{
    std::string strCompact;
    for (char ch : strText)
        if (ch != ' ')
            strCompact += ch;
    std::vector<Card> cards;
    for (size_t i = 0; i + 1 < strCompact.size(); i += 2) {
        Card card;
        ParseCardText(strCompact.substr(i, 2), card.nRank, card.nSuit);
        // An unreadable pair keeps its place as a card with rank and suit -1, so the cards after
        // it hold their index and the flop check in Recalculate can see the gap.
        cards.push_back(card.nRank >= 0 && card.nSuit >= 0 ? card : Card{});
    }
    return cards;
}

std::string Percent(double dPart, double dWhole, int nDecimals)
{
    return FormatDouble(dWhole > 0.0 ? dPart * 100.0 / dWhole : 0.0, nDecimals);
}

std::string ReplaceAll(std::string strText, const std::string& strFrom, const std::string& strTo)
{
    for (size_t n = strText.find(strFrom); n != std::string::npos;
         n = strText.find(strFrom, n + strTo.size()))
        strText.replace(n, strFrom.size(), strTo);
    return strText;
}

int StreetFlag(const ConditionTreeItem& item, int nStreet)
{
    return nStreet == 0 ? item.m_bFlop : nStreet == 1 ? item.m_bTurn : item.m_bRiver;
}

} // namespace

CHandStrengthDistribution::CHandStrengthDistribution(std::string strKeyword, int nDecimalsPercentages,
                                                     int nDecimals)
    : m_strKeyword(std::move(strKeyword)), m_nDecimalsPercentages(nDecimalsPercentages),
      m_nDecimals(nDecimals), m_rangeOriginal(m_strKeyword), m_rangeWorking(m_strKeyword)
{
}

int CHandStrengthDistribution::GetStreet() const
{
    if (!m_strRiver.empty())
        return 2;
    return m_strTurn.empty() ? 0 : 1;
}

// Strips the same cards from the caller's range and from a full one, so that the returned count is
// a matching denominator. Board and used cards are parsed apart, so an odd character in one cannot
// shift the pairs of the other.
double CHandStrengthDistribution::RemoveKnownCards(CHandRangeBase& range) const
{
    CHandRangeBase all(m_strKeyword);
    all.SetText(m_strKeyword, kNoRankings);
    for (const std::string& strCards : {m_strFlop + m_strTurn + m_strRiver, m_strUsedCards})
        for (const Card& card : ParseCards(strCards))
            if (card.nRank >= 0) {
                range.RemoveCardCombos(card.nRank, card.nSuit);
                all.RemoveCardCombos(card.nRank, card.nSuit);
            }
    return all.GetWeightedComboCount();
}

void CHandStrengthDistribution::Initialise()
{
    m_rangeOriginal.Clear();
    m_rangeOriginal.SetText(m_strRange, kNoRankings);
    const double dPossible = RemoveKnownCards(m_rangeOriginal);
    // This count also caps the folder counts in SumFolderItems; while it is still 0, a summed
    // folder cannot show more than 0.
    m_dOriginalCount = m_rangeOriginal.GetWeightedComboCount();
    m_strOriginalLine = "\033EOriginal hand range\033F contains \033E" + FormatDouble(m_dOriginalCount, 2) +
                        "/" + FormatDouble(dPossible, 2) + " \033Fhands (" +
                        Percent(m_dOriginalCount, dPossible, m_nDecimalsPercentages) + "%).";
}

void CHandStrengthDistribution::RebuildWorkingRange()
{
    m_rangeWorking.Clear();
    m_rangeWorking.SetText(m_strRange, kNoRankings);
    RemoveKnownCards(m_rangeWorking);
}

void CHandStrengthDistribution::Recalculate()
{
    const std::vector<Card> flop = ParseCards(m_strFlop);
    // Nothing has been changed up to here, so a short or unreadable flop leaves the old filters,
    // figures and marks as they are. Cards beyond the third are ignored.
    if (flop.size() < 3 || flop[0].nRank < 0 || flop[1].nRank < 0 || flop[2].nRank < 0)
        return;
    const std::vector<Card> turn = ParseCards(m_strTurn);
    const std::vector<Card> river = ParseCards(m_strRiver);
    const Card cardTurn = turn.empty() ? Card{} : turn[0];
    const Card cardRiver = river.empty() ? Card{} : river[0];

    RebuildWorkingRange();
    // The weights of the range as it was opened; combinations it did not hold keep 100.
    for (int r1 = 0; r1 < 13; ++r1)
        for (int s1 = 0; s1 < 4; ++s1)
            for (int r2 = 0; r2 < 13; ++r2)
                for (int s2 = 0; s2 < 4; ++s2)
                    if (CHandRangeBase::IsValidCombo(r1, s1, r2, s2)) {
                        const double dWeight = m_rangeOriginal.GetComboWeight(r1, s1, r2, s2);
                        if (dWeight >= 0.0)
                            m_rangeWorking.SetComboWeight(r1, s1, r2, s2, dWeight);
                    }

    // One filter per item; a folder's code 9999 matches nothing but keeps the list going.
    m_filters.assign(static_cast<size_t>(m_tree.GetCount()), HandCategoryFilter{});
    for (int i = 0; i < m_tree.GetCount(); ++i) {
        const ConditionTreeItem& item = m_tree.GetItem(i);
        HandCategoryFilter& filter = m_filters[static_cast<size_t>(i)];
        filter.m_bUseCondition = 1;
        // The figures of a folder come from its children in SumFolderItems, unless it hangs below
        // a condition item.
        filter.m_bAddToRange = item.m_strCondition == "X" ? 0 : 1;
        filter.m_Condition.SetText(item.m_strCondition == "X" ? "9999" : item.m_strCondition);
    }
    ClassifyRangeOnBoard(m_rangeWorking.GetText(4, m_nDecimals), m_filters, &m_rangeWorking, flop[0].nRank,
                         flop[0].nSuit, flop[1].nRank, flop[1].nSuit, flop[2].nRank, flop[2].nSuit,
                         cardTurn.nRank, cardTurn.nSuit, cardRiver.nRank, cardRiver.nSuit);
    // The hits count whole-number weights; so does the total here, so that fractional weights still
    // reach 100 %.
    double dTotal = 0.0;
    // Each weight is cut to a whole percent before it is added: combinations weighted 50.9 and 100
    // give 0.5 + 1 = 1.5, not 1.509.
    for (int r1 = 0; r1 < 13; ++r1)
        for (int s1 = 0; s1 < 4; ++s1)
            for (int r2 = 0; r2 < 13; ++r2)
                for (int s2 = 0; s2 < 4; ++s2)
                    if (CHandRangeBase::IsValidCombo(r1, s1, r2, s2) &&
                        m_rangeWorking.GetComboFlag(r1, s1, r2, s2))
                        dTotal += std::trunc(m_rangeWorking.GetComboWeight(r1, s1, r2, s2)) / 100.0;
    for (HandCategoryFilter& filter : m_filters)
        filter.m_dPercent = dTotal > 0.0 ? filter.m_dSum * 100.0 / dTotal : 0.0;
    ApplyResults();
}

// The order matters: the filters overwrite the folder figures of the last run, the folders are
// summed from the fresh children, and Cumulate must see those sums. The marks come last and start
// from a rebuilt range, so they follow the checked items and not earlier clicks.
void CHandStrengthDistribution::ApplyResults()
{
    const int nStreet = GetStreet();
    for (int i = 0; i < m_tree.GetCount(); ++i) {
        ConditionTreeItem& item = m_tree.GetItem(i);
        if (static_cast<size_t>(i) < m_filters.size()) {
            const HandCategoryFilter& filter = m_filters[static_cast<size_t>(i)];
            item.m_dHitCount = filter.m_dSum;
            item.m_dHitPercentage = std::min(filter.m_dPercent, 100.0);
            item.m_strRange = filter.m_strText;
        }
        item.m_bDisabled = StreetFlag(item, nStreet) ? 0 : 1;
    }
    SumFolderItems();
    m_tree.Cumulate();

    RebuildWorkingRange();
    for (int i = 0; i < m_tree.GetCount(); ++i) {
        const ConditionTreeItem& item = m_tree.GetItem(i);
        if (!item.m_bChecked || item.m_bDisabled)
            continue;
        const std::string& strHits = item.m_strRange;
        size_t nStart = 0;
        // In a nine-character text with a comma at position 4, the tokens start at 0 and 5, and
        // nStart = 10 ends the loop. A token without two readable cards is passed over.
        while (nStart < strHits.size()) {
            size_t nEnd = strHits.find(',', nStart);
            if (nEnd == std::string::npos)
                nEnd = strHits.size();
            const std::vector<Card> cards = ParseCards(strHits.substr(nStart, nEnd - nStart));
            if (cards.size() >= 2 && cards[0].nRank >= 0 && cards[1].nRank >= 0)
                SetMarkIfInRange(cards[0].nRank, cards[0].nSuit, cards[1].nRank, cards[1].nSuit, true);
            nStart = nEnd + 1;
        }
    }
}

void CHandStrengthDistribution::SumFolderItems()
{
    // Only folders on the top level or inside other folders are summed; deepest first.
    std::vector<bool> abSummed(static_cast<size_t>(m_tree.GetCount()), false);
    for (int i = 0; i < m_tree.GetCount(); ++i) {
        const CConditionTree::Node& node = m_tree.GetNode(i);
        abSummed[static_cast<size_t>(i)] =
            node.m_item.m_strCondition == "X" &&
            (node.m_nParent < 0 || abSummed[static_cast<size_t>(node.m_nParent)]);
    }
    // Going backwards through the pre-order, an inner folder has its total before the folder
    // around it adds it up.
    for (int i = m_tree.GetCount() - 1; i >= 0; --i) {
        if (!abSummed[static_cast<size_t>(i)])
            continue;
        ConditionTreeItem& folder = m_tree.GetItem(i);
        double dPercent = 0.0, dCount = 0.0;
        std::string strHits;
        for (int c : m_tree.GetChildren(i)) {
            const ConditionTreeItem& child = m_tree.GetItem(c);
            // A checked folder counts only its checked children, an unchecked one all of them:
            // with 10 % checked and 5 % unchecked below it, it shows 10 or 15.
            if (folder.m_bChecked && !child.m_bChecked)
                continue;
            dPercent += child.m_dHitPercentage;
            dCount += child.m_dHitCount;
            if (!child.m_strRange.empty()) {
                if (!strHits.empty() && strHits.back() != ',')
                    strHits += ',';
                strHits += child.m_strRange;
            }
        }
        // One hand can meet several conditions, so children of 60 % and 55 % add to 115 and are
        // shown as 100. Repeated hands in strHits change nothing, since marking one twice leaves
        // it marked.
        folder.m_dHitPercentage = std::min(dPercent, 100.0);
        folder.m_dHitCount = std::min(dCount, m_dOriginalCount);
        folder.m_strRange = strHits;
    }
}

// Takes the two cards in either order: they are normalised before the lookup, and a combination
// outside the working range is ignored. Hits and shift-clicks both come through here.
void CHandStrengthDistribution::SetMarkIfInRange(int r1, int s1, int r2, int s2, bool bMark)
{
    CHandRangeBase::NormalizeCombo(r1, s1, r2, s2);
    if (CHandRangeBase::IsValidCombo(r1, s1, r2, s2) && m_rangeWorking.GetComboFlag(r1, s1, r2, s2))
        m_rangeWorking.SetComboMark(r1, s1, r2, s2, bMark ? 1 : 0);
}

// Not a pure getter: the known cards are taken out of the working range again, so cards entered
// since the last rebuild also drop out of it.
double CHandStrengthDistribution::GetWorkingCount()
{
    RemoveKnownCards(m_rangeWorking);
    return m_rangeWorking.GetWeightedComboCount();
}

double CHandStrengthDistribution::GetModifiedCount()
{
    RemoveKnownCards(m_rangeWorking);
    return m_rangeWorking.GetMarkedWeightedCount();
}

std::string CHandStrengthDistribution::GetModifiedRangeText()
{
    return ReplaceAll(m_rangeWorking.GetMarkedText(m_nDecimals), ",", ", ");
}

std::string CHandStrengthDistribution::GetModifiedRangeLine()
{
    const double dWorking = GetWorkingCount();
    const double dModified = GetModifiedCount();
    // The shares are taken of the working count, so the second is 100, or 0 for an empty range: 12
    // of 48 hands give 25 and 100.
    return "\033EModified hand range\033F contains \033E" + FormatDouble(dModified, 2) + "/" +
           FormatDouble(dWorking, 2) + " \033Fhands (" +
           Percent(dModified, dWorking, m_nDecimalsPercentages) + "%/" +
           Percent(dWorking, dWorking, m_nDecimalsPercentages) + "%).";
}

std::string CHandStrengthDistribution::GetHandBackText()
{
    return ReplaceAll(GetModifiedRangeText(), ", ", ",");
}

void CHandStrengthDistribution::ClickCombination(int r1, int s1, int r2, int s2, bool bShift)
{
    CHandRangeBase::NormalizeCombo(r1, s1, r2, s2);
    if (!CHandRangeBase::IsValidCombo(r1, s1, r2, s2) || !m_rangeWorking.GetComboFlag(r1, s1, r2, s2))
        return;
    // The clicked combination alone decides the new mark; the group is set to it, not flipped one
    // by one.
    const bool bMark = !m_rangeWorking.GetComboMark(r1, s1, r2, s2);
    if (!bShift) {
        m_rangeWorking.SetComboMark(r1, s1, r2, s2, bMark ? 1 : 0);
        return;
    }
    for (int a = 0; a < 4; ++a)
        for (int b = 0; b < 4; ++b) {
            const bool bGroup = r1 == r2 ? a > b : (s1 == s2 ? a == b : a != b);
            if (bGroup)
                SetMarkIfInRange(r1, a, r2, b, bMark);
        }
}

// Combinations outside the working range get no mark, so a second call restores the first state.
void CHandStrengthDistribution::InvertMarks()
{
    for (int r1 = 0; r1 < 13; ++r1)
        for (int s1 = 0; s1 < 4; ++s1)
            for (int r2 = 0; r2 < 13; ++r2)
                for (int s2 = 0; s2 < 4; ++s2)
                    if (CHandRangeBase::IsValidCombo(r1, s1, r2, s2) &&
                        m_rangeWorking.GetComboFlag(r1, s1, r2, s2))
                        m_rangeWorking.SetComboMark(r1, s1, r2, s2,
                                                    m_rangeWorking.GetComboMark(r1, s1, r2, s2) ? 0 : 1);
}
