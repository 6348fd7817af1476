// Writing a range as range text: the compact form with runs, class lists, combination lists, weight
// groups and the text of the marked combinations.

#include "core/range/HandRangeBase.h"

#include "common/CardText.h"
#include "common/Formatting.h"

#include <algorithm>
#include <cstring>

namespace {
// A weight with at most nDecimals decimals. A weight above 0 never prints as "0", which would read back
// as no hand at all: it gets as many further decimals as it needs to show.
std::string WeightText(double dWeight, int nDecimals)
{
    std::string strText = FormatDouble(dWeight, nDecimals);
    // Tries one decimal more each time, up to 15, while a positive weight still shows as "0": with
    // nDecimals 2, a weight of 0.004 that comes out as "0" is tried again with 3. A negative
    // nDecimals starts the retries at 1.
    for (int n = std::max(nDecimals, 0) + 1; dWeight > 0.0 && strText == "0" && n <= 15; ++n)
        strText = FormatDouble(dWeight, n);
    // A weight too small even for 15 decimals gets a fixed tiny text, so that it still reads as
    // above 0.
    return strText == "0" && dWeight > 0.0 ? "0.000000000000001" : strText;
}

std::string CardText(int nRank, int nSuit)
{
    return RankIndexToText(nRank) + SuitIndexToText(nSuit);
}

// Card 1 then card 2 of the slot: AhAd, KhAh, AhKd.
std::string SlotText(int nSlot)
{
    return CardText(SlotRank1(nSlot), SlotSuit1(nSlot)) + CardText(SlotRank2(nSlot), SlotSuit2(nSlot));
}

// The higher card first and, for a pair, the lower suit index first: AdAh, AhKh, AhKd.
std::string SlotTextHighFirst(int nSlot)
{
    const int r1 = SlotRank1(nSlot), s1 = SlotSuit1(nSlot), r2 = SlotRank2(nSlot), s2 = SlotSuit2(nSlot);
    // Offsuit slots already start with the higher card. Suited slots store the higher rank index,
    // thus the lower card, first, and pairs the higher suit index first, so these two are turned
    // round.
    if (r1 > r2 || (r1 == r2 && s1 > s2))
        return CardText(r2, s2) + CardText(r1, s1);
    return CardText(r1, s1) + CardText(r2, s2);
}

std::string ClassName(int nClass)
{
    const int r1 = ClassRank1(nClass), r2 = ClassRank2(nClass);
    // Rank index 0 is the ace, so the smaller index is the higher card. Class (1, 0) becomes "AKs"
    // and class (0, 1) "AKo"; pairs get no letter.
    const int nHigh = std::min(r1, r2), nLow = std::max(r1, r2);
    std::string strName = RankIndexToText(nHigh) + RankIndexToText(nLow);
    if (r1 > r2)
        strName += 's';
    else if (r1 < r2)
        strName += 'o';
    return strName;
}

void AppendItem(std::string& strText, const std::string& strItem)
{
    CHandRangeBase::AppendComma(strText);
    strText += strItem;
}

// Runs of consecutive flagged classes along one line of the matrix (the run rule).
void AppendPairRuns(std::string& strText, const int* bFlags)
{
    for (int n = 0; n < kRankCount; ++n) {
        if (!bFlags[PairClassIndex(n)])
            continue;
        // Extends the run while the next lower pair is flagged too. Indexes 0 to 4 give "TT+", 5
        // to 7 give "99-77" and a lone 12 gives "22"; the plus form is only possible for a run
        // that reaches the aces.
        int e = n;
        while (e + 1 < kRankCount && bFlags[PairClassIndex(e + 1)])
            ++e;
        const std::string strFirst = RankIndexToText(n) + RankIndexToText(n);
        const std::string strLast = RankIndexToText(e) + RankIndexToText(e);
        if (n == e)
            AppendItem(strText, strFirst);
        else if (n == 0)
            AppendItem(strText, strLast + "+");
        else
            AppendItem(strText, strFirst + "-" + strLast);
        // Continues behind the run; otherwise its remaining pairs would be written again as
        // shorter runs.
        n = e;
    }
}

void AppendKickerRuns(std::string& strText, const int* bFlags, bool bSuited)
{
    const std::string strKind = bSuited ? "s" : "o";
    // The lowest rank has no kicker below it, so the high card stops one rank earlier.
    for (int h = 0; h < kRankCount - 1; ++h) {
        auto flagged = [&](int k) {
            return bFlags[bSuited ? SuitedClassIndex(h, k) : OffsuitClassIndex(h, k)] != 0;
        };
        const std::string strHigh = RankIndexToText(h);
        for (int n = h + 1; n < kRankCount; ++n) {
            if (!flagged(n))
                continue;
            int e = n;
            while (e + 1 < kRankCount && flagged(e + 1))
                ++e;
            // The single class is tested first, so a lone AKs does not become "AKs+". With an ace
            // high, kickers 1 to 4 touch the high card and give "ATs+", while kickers 5 to 8 give
            // "A9s-A6s".
            if (n == e)
                AppendItem(strText, strHigh + RankIndexToText(n) + strKind);
            else if (n == h + 1)
                AppendItem(strText, strHigh + RankIndexToText(e) + strKind + "+");
            else
                AppendItem(strText, strHigh + RankIndexToText(n) + strKind + "-" + strHigh +
                                        RankIndexToText(e) + strKind);
            n = e;
        }
    }
}
} // namespace

std::string CHandRangeBase::FormatClassRuns(const int* bClassFlags)
{
    std::string strText;
    AppendPairRuns(strText, bClassFlags);
    AppendKickerRuns(strText, bClassFlags, true);
    AppendKickerRuns(strText, bClassFlags, false);
    TrimSeparators(strText);
    return strText;
}

void CHandRangeBase::AppendSingleCombos(std::string& strText, HandClassKind kind) const
{
    for (int nClass = 0; nClass < kClassCount; ++nClass) {
        // Classes with a set flag have already been written as runs, so only the rest are searched
        // for single hands. The class flags must be up to date, or hands would be missing or
        // written twice.
        if (ClassKind(ClassRank1(nClass), ClassRank2(nClass)) != kind || m_bClassSelected[nClass])
            continue;
        for (int nSlot = nClass * 16; nSlot < nClass * 16 + 16; ++nSlot)
            if (m_bComboSelected[nSlot] && IsValidSlot(nSlot))
                AppendItem(strText, SlotTextHighFirst(nSlot));
    }
}

std::string CHandRangeBase::FormatRange(int nForm, int nDecimals)
{
    std::string strText;
    switch (nForm) {
    case 0: {
        // Has to come first: SetComboFlag and the cutting in FormatWeightGroups change combination
        // flags without touching the class flags that all the code below reads.
        UpdateClassFlags();
        if (std::all_of(std::begin(m_bClassSelected), std::end(m_bClassSelected),
                        [](int b) { return b != 0; })) {
            // -1 stands for "no weight read yet", which works because weights are percentages from
            // 0 up.
            double dFirst = -1.0;
            bool bUniform = true;
            for (int nSlot = 0; nSlot < kSlotCount; ++nSlot) {
                if (!IsValidSlot(nSlot))
                    continue;
                if (dFirst < 0.0)
                    dFirst = m_dComboWeight[nSlot];
                else if (m_dComboWeight[nSlot] != dFirst)
                    bUniform = false;
            }
            if (bUniform && dFirst != 100.0)
                return WeightText(dFirst, nDecimals) + ":random";
            // Reached with every weight at 100, or with differing weights, which the keyword
            // cannot express; FormatWithWeights sends the differing case to the weight groups
            // instead.
            return m_strKeyword;
        }
        // Each kind writes its runs and then its leftover single hands, so pairs, suited and
        // offsuit hands stay together in the text.
        AppendPairRuns(strText, m_bClassSelected);
        AppendSingleCombos(strText, HandClassKind::Pair);
        AppendKickerRuns(strText, m_bClassSelected, true);
        AppendSingleCombos(strText, HandClassKind::Suited);
        AppendKickerRuns(strText, m_bClassSelected, false);
        AppendSingleCombos(strText, HandClassKind::Offsuit);
        break;
    }
    case 1:
    case 2: {
        UpdateClassFlags();
        // Form 2 writes a class whose hands differ in weight as its single hands: an average would lose
        // their weights.
        auto asClass = [&](int nClass) {
            if (!m_bClassSelected[nClass])
                return false;
            if (nForm == 1)
                return true;
            const int nFirst = nClass * 16;
            double dWeight = -1.0;
            for (int nSlot = nFirst; nSlot < nFirst + 16; ++nSlot) {
                if (!IsValidSlot(nSlot))
                    continue;
                if (dWeight >= 0.0 && m_dComboWeight[nSlot] != dWeight)
                    return false;
                dWeight = m_dComboWeight[nSlot];
            }
            return true;
        };
        auto appendClass = [&](int nClass) {
            if (!asClass(nClass))
                return;
            // asClass let only classes of one common weight through for form 2, so the average is
            // that weight itself.
            const std::string strPrefix =
                nForm == 2
                    ? WeightText(GetClassAverageWeight(ClassRank1(nClass), ClassRank2(nClass)), nDecimals) +
                          ":"
                    : "";
            AppendItem(strText, strPrefix + ClassName(nClass));
        };
        for (int r = 0; r < kRankCount; ++r)
            appendClass(PairClassIndex(r));
        for (int nClass = 0; nClass < kClassCount; ++nClass)
            if (ClassKind(ClassRank1(nClass), ClassRank2(nClass)) == HandClassKind::Suited)
                appendClass(nClass);
        for (int nClass = 0; nClass < kClassCount; ++nClass)
            if (ClassKind(ClassRank1(nClass), ClassRank2(nClass)) == HandClassKind::Offsuit)
                appendClass(nClass);
        // Picks up the selected hands that no class item covers: those of incomplete classes and,
        // in form 2, those of complete classes with mixed weights. Using the same asClass test on
        // both sides keeps a hand from being written twice or lost.
        for (int nSlot = 0; nSlot < kSlotCount; ++nSlot) {
            if (!m_bComboSelected[nSlot] || !IsValidSlot(nSlot) || asClass(SlotClass(nSlot)))
                continue;
            const std::string strPrefix =
                nForm == 2 ? WeightText(m_dComboWeight[nSlot], nDecimals) + ":" : "";
            AppendItem(strText, strPrefix + SlotText(nSlot));
        }
        break;
    }
    case 3:
    case 4:
        // Works from the combination flags alone, so the class flags are neither needed nor
        // updated. A hand at weight 50 reads "AhAd" in form 3 and "50:AhAd" in form 4.
        for (int nSlot = 0; nSlot < kSlotCount; ++nSlot) {
            if (!m_bComboSelected[nSlot] || !IsValidSlot(nSlot))
                continue;
            const std::string strPrefix =
                nForm == 4 ? WeightText(m_dComboWeight[nSlot], nDecimals) + ":" : "";
            AppendItem(strText, strPrefix + SlotText(nSlot));
        }
        break;
    default:
        return std::string();
    }
    TrimSeparators(strText);
    return strText;
}

std::string CHandRangeBase::GetText(int nForm, int nDecimals)
{
    if (nForm < 0 || nForm > 4)
        return std::string();
    const std::string strText = FormatWithWeights(nForm, false, nDecimals);
    // The cache must be filled after formatting, because UpdateClassFlags empties m_strText on the
    // way.
    if (nForm == 0)
        m_strText = strText;
    return strText;
}

std::string CHandRangeBase::FormatMarkedCombos() const
{
    int bMarked[kSlotCount];
    // Works on a copy because the loop below strikes out marks as it goes. Class flags are local
    // too, so the flags of the selection stay as they are.
    std::memcpy(bMarked, m_bComboMarked, sizeof(bMarked));
    int bClassFlags[kClassCount] = {};
    for (int nClass = 0; nClass < kClassCount; ++nClass) {
        bool bAll = true;
        for (int nSlot = nClass * 16; nSlot < nClass * 16 + 16; ++nSlot)
            if (IsValidSlot(nSlot) && !bMarked[nSlot])
                bAll = false;
        if (!bAll)
            continue;
        bClassFlags[nClass] = 1;
        // Removes the marks of a complete class, so that the loop over the remaining marks writes
        // only hands that no run covers.
        for (int nSlot = nClass * 16; nSlot < nClass * 16 + 16; ++nSlot)
            bMarked[nSlot] = 0;
    }
    if (std::all_of(std::begin(bClassFlags), std::end(bClassFlags), [](int b) { return b != 0; }))
        return m_strKeyword;
    std::string strText = FormatClassRuns(bClassFlags);
    for (int nSlot = 0; nSlot < kSlotCount; ++nSlot)
        if (bMarked[nSlot])
            AppendItem(strText, SlotTextHighFirst(nSlot));
    TrimSeparators(strText);
    return strText;
}

std::string CHandRangeBase::GetMarkedText(int nDecimals)
{
    return FormatWithWeights(0, true, nDecimals);
}

bool CHandRangeBase::HasUniformWeight(double& dWeight) const
{
    dWeight = 100.0;
    bool bFirst = true;
    // Unselected combinations count as well: with aces at 50 and the rest at 100 the range is not
    // uniform, even if only the aces are selected, and the text becomes "50:AA". The comparison is
    // exact, so weights that differ only by rounding are different.
    for (int nSlot = 0; nSlot < kSlotCount; ++nSlot) {
        if (!IsValidSlot(nSlot))
            continue;
        if (bFirst)
            dWeight = m_dComboWeight[nSlot];
        else if (m_dComboWeight[nSlot] != dWeight)
            return false;
        bFirst = false;
    }
    return true;
}

bool CHandRangeBase::IsWholeRangeSet(bool bMarks) const
{
    const int* bSet = bMarks ? m_bComboMarked : m_bComboSelected;
    for (int nSlot = 0; nSlot < kSlotCount; ++nSlot)
        if (IsValidSlot(nSlot) && !bSet[nSlot])
            return false;
    return true;
}

std::string CHandRangeBase::FormatWithWeights(int nForm, bool bMarks, int nDecimals)
{
    double dUniform = 100.0;
    const bool bIsUniform = HasUniformWeight(dUniform);
    const bool bWhole = IsWholeRangeSet(bMarks);
    // A whole range at weight 0 exists only as the all-hands form: "0:" items read back as nothing.
    if (bIsUniform && dUniform == 0.0 && bWhole)
        return "0:random";
    // Leaves before the weight groups, which would put a second weight in front of items that
    // already have one.
    if (nForm == 2 || nForm == 4)
        return FormatRange(nForm, nDecimals); // every item carries its weight
    if (!bIsUniform)
        return FormatWeightGroups(nForm, bMarks, nDecimals);
    // FormatRange writes a whole range at weight 50 as "50:random" by itself; through the weight
    // groups it would become "50:50:random". Marks do not need this exception, since
    // FormatMarkedCombos never writes a weight.
    if (dUniform == 100.0 || (bWhole && nForm == 0 && !bMarks))
        return bMarks ? FormatMarkedCombos() : FormatRange(nForm, nDecimals);
    // One weight other than 100 on part of the range gives a single group, such as "50:KK+". At
    // weight 0 no group is written and the text is empty.
    return FormatWeightGroups(nForm, bMarks, nDecimals);
}

std::string CHandRangeBase::FormatWeightGroups(int nForm, bool bMarks, int nDecimals)
{
    // One group per distinct weight, in the order each weight first occurs over all 2704 slots. The
    // selection (or the marks) is cut down to one weight at a time and restored afterwards.
    int* bSet = bMarks ? m_bComboMarked : m_bComboSelected;
    std::vector<int> savedSet(bSet, bSet + kSlotCount);
    // FormatRange recomputes the class flags from the cut-down selection, so they need saving
    // along with the set and the weights.
    std::vector<int> savedClasses(std::begin(m_bClassSelected), std::end(m_bClassSelected));
    std::vector<double> savedWeights(std::begin(m_dComboWeight), std::end(m_dComboWeight));

    std::string strGroups;
    for (int nSlot = 0; nSlot < kSlotCount; ++nSlot) {
        const double dWeight = m_dComboWeight[nSlot];
        // Skips weights that are 0 from the start and those set to 0 below because their group is
        // done.
        if (!(dWeight > 0.0))
            continue;
        bool bAny = false;
        for (int i = 0; i < kSlotCount; ++i) {
            // Filters the saved set, not the current one, which holds only the hands of the
            // previous group.
            bSet[i] = savedSet[i] && m_dComboWeight[i] == dWeight ? 1 : 0;
            bAny = bAny || bSet[i];
        }
        // A weight found only on unselected or unmarked slots produces no group.
        if (bAny) {
            const std::string strGroup = bMarks ? FormatMarkedCombos() : FormatRange(nForm, nDecimals);
            if (!strGroup.empty()) {
                if (!strGroups.empty())
                    strGroups += ',';
                strGroups += WeightText(dWeight, nDecimals) + ":" + strGroup;
            }
        }
        // Setting the finished weight to 0 keeps later slots from starting the same group again.
        // It must follow the formatting and compare with the local dWeight, because the entry it
        // was read from becomes 0 in this loop. With weights 100, 50, 100 the third slot is
        // skipped.
        for (int i = 0; i < kSlotCount; ++i)
            if (m_dComboWeight[i] == dWeight)
                m_dComboWeight[i] = 0.0;
    }

    // Puts back the set, class flags and weights, so the caller's range keeps its contents
    // although it served as work space.
    std::copy(savedSet.begin(), savedSet.end(), bSet);
    std::copy(savedClasses.begin(), savedClasses.end(), m_bClassSelected);
    std::copy(savedWeights.begin(), savedWeights.end(), m_dComboWeight);
    return strGroups;
}
