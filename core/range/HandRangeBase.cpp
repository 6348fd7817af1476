/*
 * Keeps a set of two-card hands in parallel arrays: a selection flag, weight, value and mark per
 * slot, plus one flag per class that summarises its slots. Class operations walk the valid slots
 * through ForEachClassSlot, while single-combination operations turn ranks and suits into a slot
 * index. Class flags are derived data, so after single combinations change, UpdateClassFlags has
 * to run before those flags are relied on. Weights stay on deselected combinations, which is why
 * the sums and averages of a selection test the flag before they read a weight.
 */
#include "core/range/HandRangeBase.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {
// Calls f(slot) for every valid slot of class (r1, r2).
template <typename F> void ForEachClassSlot(int r1, int r2, F f)
{
    // Of the 16 suit pairs, a pair class keeps 6, a suited class 4 and an offsuit class 12; over
    // 13, 78 and 78 classes that makes the 1326 valid slots.
    for (int s1 = 0; s1 < kSuitCount; ++s1)
        for (int s2 = 0; s2 < kSuitCount; ++s2)
            if (IsValidSlotCombo(r1, s1, r2, s2))
                f(ComboSlot(r1, s1, r2, s2));
}

// Has to pass before ComboSlot is used as an index, because an out-of-range rank or suit could
// address another class or leave the tables.
bool IsInRange(int r1, int s1, int r2, int s2)
{
    return IsRankIndex(r1) && IsRankIndex(r2) && IsSuitIndex(s1) && IsSuitIndex(s2);
}
} // namespace

CHandRangeBase::CHandRangeBase() : CHandRangeBase(std::string(kBuiltInKeyword)) {}

CHandRangeBase::CHandRangeBase(std::string strKeyword) : m_bHasValues(0), m_strKeyword(std::move(strKeyword))
{
    // Clear leaves the values alone, so the constructor fills them itself; without that line
    // m_dComboValue would start with indeterminate numbers.
    Clear();
    std::fill(std::begin(m_dComboValue), std::end(m_dComboValue), 0.0);
}

CHandRangeBase::CHandRangeBase(const CHandRangeBase& other)
    : m_bHasValues(other.m_bHasValues), m_strKeyword(other.m_strKeyword), m_strText(other.m_strText)
{
    // sizeof yields the full table size because the members are true arrays, not pointers. A new
    // table must be added both here and in operator=.
    std::memcpy(m_bClassSelected, other.m_bClassSelected, sizeof(m_bClassSelected));
    std::memcpy(m_bComboSelected, other.m_bComboSelected, sizeof(m_bComboSelected));
    std::memcpy(m_dComboWeight, other.m_dComboWeight, sizeof(m_dComboWeight));
    std::memcpy(m_dComboValue, other.m_dComboValue, sizeof(m_dComboValue));
    std::memcpy(m_bComboMarked, other.m_bComboMarked, sizeof(m_bComboMarked));
}

CHandRangeBase& CHandRangeBase::operator=(const CHandRangeBase& other)
{
    // memcpy does not allow overlapping source and destination, so self-assignment has to leave
    // before the copies.
    if (this == &other)
        return *this;
    m_bHasValues = other.m_bHasValues;
    std::memcpy(m_bClassSelected, other.m_bClassSelected, sizeof(m_bClassSelected));
    std::memcpy(m_dComboWeight, other.m_dComboWeight, sizeof(m_dComboWeight));
    std::memcpy(m_dComboValue, other.m_dComboValue, sizeof(m_dComboValue));
    std::memcpy(m_bComboSelected, other.m_bComboSelected, sizeof(m_bComboSelected));
    std::memcpy(m_bComboMarked, other.m_bComboMarked, sizeof(m_bComboMarked));
    return *this;
}

void CHandRangeBase::Clear()
{
    m_strText.clear();
    std::fill(std::begin(m_bClassSelected), std::end(m_bClassSelected), 0);
    std::fill(std::begin(m_bComboSelected), std::end(m_bComboSelected), 0);
    std::fill(std::begin(m_bComboMarked), std::end(m_bComboMarked), 0);
    ResetWeights();
}

void CHandRangeBase::SelectAll()
{
    m_strText.clear();
    // SetClassFlag writes the class flag and its valid slots together, so no UpdateClassFlags is
    // needed afterwards.
    for (int r1 = 0; r1 < kRankCount; ++r1)
        for (int r2 = 0; r2 < kRankCount; ++r2)
            SetClassFlag(r1, r2, 1);
}

void CHandRangeBase::ResetWeights()
{
    std::fill(std::begin(m_dComboWeight), std::end(m_dComboWeight), 100.0);
}

void CHandRangeBase::ClearClassFlags()
{
    m_strText.clear();
    std::fill(std::begin(m_bClassSelected), std::end(m_bClassSelected), 0);
}

void CHandRangeBase::ClearComboFlags()
{
    m_strText.clear();
    std::fill(std::begin(m_bComboSelected), std::end(m_bComboSelected), 0);
}

void CHandRangeBase::ClearComboMarks()
{
    // m_strText describes the selection and not the marks, so it can stay.
    std::fill(std::begin(m_bComboMarked), std::end(m_bComboMarked), 0);
}

void CHandRangeBase::UpdateClassFlags()
{
    ClearClassFlags();
    for (int nClass = 0; nClass < kClassCount; ++nClass) {
        const int r1 = ClassRank1(nClass), r2 = ClassRank2(nClass);
        bool bAll = true;
        // One unselected valid slot turns bAll false for good. Invalid slots are never visited;
        // they are never selected and would keep every class incomplete.
        ForEachClassSlot(r1, r2, [&](int nSlot) { bAll = bAll && m_bComboSelected[nSlot]; });
        m_bClassSelected[nClass] = bAll ? 1 : 0;
    }
}

void CHandRangeBase::RemoveCardCombos(int nRank, int nSuit)
{
    m_strText.clear();
    if (!IsRankIndex(nRank) || !IsSuitIndex(nSuit))
        return;
    // A card can sit in either half of a slot, so both halves are compared. A full deck gives 51
    // valid slots to one card.
    for (int nSlot = 0; nSlot < kSlotCount; ++nSlot) {
        const bool bCard1 = SlotRank1(nSlot) == nRank && SlotSuit1(nSlot) == nSuit;
        const bool bCard2 = SlotRank2(nSlot) == nRank && SlotSuit2(nSlot) == nSuit;
        if (bCard1 || bCard2) {
            m_bComboSelected[nSlot] = 0;
            m_bComboMarked[nSlot] = 0;
        }
    }
    // Must follow the loop: IsClassComplete trusts a set class flag, and classes that just lost a
    // combination would still pass as complete.
    UpdateClassFlags();
}

int CHandRangeBase::IsClassComplete(int r1, int r2) const
{
    // A set flag decides without a look at the slots, so a caller that cleared a combination with
    // SetComboFlag needs UpdateClassFlags first.
    if (m_bClassSelected[ClassIndex(r1, r2)])
        return 1;
    bool bAll = true;
    ForEachClassSlot(r1, r2, [&](int nSlot) { bAll = bAll && m_bComboSelected[nSlot]; });
    return bAll ? 1 : 0;
}

int CHandRangeBase::HasAnyComboInClass(int r1, int r2) const
{
    bool bAny = false;
    ForEachClassSlot(r1, r2, [&](int nSlot) { bAny = bAny || m_bComboSelected[nSlot]; });
    return bAny ? 1 : 0;
}

void CHandRangeBase::SetClassFlag(int r1, int r2, int nValue)
{
    m_strText.clear();
    m_bClassSelected[ClassIndex(r1, r2)] = nValue;
    ForEachClassSlot(r1, r2, [&](int nSlot) { m_bComboSelected[nSlot] = nValue; });
}

void CHandRangeBase::SetClassWeight(int r1, int r2, double dWeight, int bReplace)
{
    m_strText.clear();
    ForEachClassSlot(r1, r2, [&](int nSlot) {
        if (bReplace) {
            m_dComboWeight[nSlot] = dWeight;
        } else {
            // Adding 30 to a weight of 80 gives 110, which is stored as 100; adding 10 gives 90
            // and is stored as it is.
            const double dSum = m_dComboWeight[nSlot] + dWeight;
            m_dComboWeight[nSlot] = dSum < 100.0 ? dSum : 100.0;
        }
    });
}

int CHandRangeBase::HasMixedClassWeights(int r1, int r2) const
{
    bool bFirst = true, bMixed = false;
    double dWeight = 0.0;
    // The first selected slot supplies the reference weight and later ones are compared with it
    // exactly. With no or one selected combination the answer is 0.
    ForEachClassSlot(r1, r2, [&](int nSlot) {
        if (!m_bComboSelected[nSlot])
            return;
        if (bFirst) {
            dWeight = m_dComboWeight[nSlot];
            bFirst = false;
        } else if (m_dComboWeight[nSlot] != dWeight) {
            bMixed = true;
        }
    });
    return bMixed ? 1 : 0;
}

double CHandRangeBase::GetClassAverageWeight(unsigned r1, unsigned r2) const
{
    return ClassAverage(r1, r2, m_dComboWeight, 100.0);
}

double CHandRangeBase::GetClassAverageValue(unsigned r1, unsigned r2) const
{
    return ClassAverage(r1, r2, m_dComboValue, 0.0);
}

double CHandRangeBase::ClassAverage(unsigned r1, unsigned r2, const double* pTable, double dNone) const
{
    // The ranks are unsigned, so a negative argument arrives as a huge number and this one upper
    // test refuses it too.
    if (r1 >= kRankCount || r2 >= kRankCount)
        return dNone;
    double dSum = 0.0;
    int nCount = 0;
    ForEachClassSlot(int(r1), int(r2), [&](int nSlot) {
        if (m_bComboSelected[nSlot]) {
            dSum += pTable[nSlot];
            ++nCount;
        }
    });
    // Selected weights 100 and 50 give 150 / 2 = 75; unselected slots enter neither the sum nor
    // the count, and a count of zero never divides.
    return nCount ? dSum / nCount : dNone;
}

int CHandRangeBase::CountClassCombos(int nRank2, int nRank1) const
{
    // A class owns 16 consecutive slots. For nRank1 = 1 and nRank2 = 0 the class index is 13 and
    // the block starts at slot 208. The loop also reads invalid slots, which relies on them never
    // being selected.
    const int nFirst = ClassIndex(nRank1, nRank2) * kSuitCount * kSuitCount;
    int nCount = 0;
    for (int i = 0; i < kSuitCount * kSuitCount; ++i)
        nCount += m_bComboSelected[nFirst + i] ? 1 : 0;
    return nCount;
}

double CHandRangeBase::GetClassComboCount(int nRank2, int nRank1) const
{
    return CountClassCombos(nRank2, nRank1);
}

double CHandRangeBase::GetWeightedClassComboCount(int nRank2, int nRank1) const
{
    const int nFirst = ClassIndex(nRank1, nRank2) * kSuitCount * kSuitCount;
    double dSum = 0.0;
    // Each selected combination counts as its share of 100 percent: weights 100, 50 and 25 add up
    // to 1.75 combinations.
    for (int i = 0; i < kSuitCount * kSuitCount; ++i)
        if (m_bComboSelected[nFirst + i])
            dSum += m_dComboWeight[nFirst + i] / 100.0;
    return dSum;
}

int CHandRangeBase::IsValidCombo(int r1, int s1, int r2, int s2)
{
    return IsValidSlotCombo(r1, s1, r2, s2) ? 1 : 0;
}

void CHandRangeBase::NormalizeCombo(int& r1, int& s1, int& r2, int& s2)
{
    // The valid order depends on the kind of hand. Pairs have the higher suit index first, suited
    // hands the higher rank index first and offsuit hands the lower rank index first. In the
    // suited case the suits are equal, so swapping the ranks is enough; in the offsuit case each
    // suit must move with its rank: (1, 2, 0, 3) becomes (0, 3, 1, 2).
    if (r1 == r2) {
        if (s1 < s2)
            std::swap(s1, s2);
    } else if (s1 == s2) {
        if (r1 < r2)
            std::swap(r1, r2);
    } else if (r1 > r2) {
        std::swap(r1, r2);
        std::swap(s1, s2);
    }
}

int CHandRangeBase::GetComboFlag(int r1, int s1, int r2, int s2) const
{
    NormalizeCombo(r1, s1, r2, s2);
    return m_bComboSelected[ComboSlot(r1, s1, r2, s2)];
}

void CHandRangeBase::SetComboFlag(int r1, int s1, int r2, int s2, int nValue)
{
    m_strText.clear();
    NormalizeCombo(r1, s1, r2, s2);
    m_bComboSelected[ComboSlot(r1, s1, r2, s2)] = nValue;
}

double CHandRangeBase::GetComboWeight(int r1, int s1, int r2, int s2) const
{
    // The card order matters here, unlike in GetComboFlag: the suited hand (0, 2, 1, 2) gives
    // -1.0, while (1, 2, 0, 2) reads the weight. Call NormalizeCombo first when the order is
    // unknown.
    if (!IsInRange(r1, s1, r2, s2) || !IsValidSlotCombo(r1, s1, r2, s2))
        return -1.0;
    return m_dComboWeight[ComboSlot(r1, s1, r2, s2)];
}

void CHandRangeBase::SetComboWeight(int r1, int s1, int r2, int s2, double dWeight)
{
    m_strText.clear();
    if (IsInRange(r1, s1, r2, s2) && IsValidSlotCombo(r1, s1, r2, s2))
        m_dComboWeight[ComboSlot(r1, s1, r2, s2)] = dWeight;
}

void CHandRangeBase::SubtractComboWeight(int r1, int r2, int s1, int s2, double dAmount)
{
    const int nSlot = ComboSlot(r1, s1, r2, s2);
    // Taking 50 from a weight of 30 gives -20, which becomes 0 and deselects the combination;
    // taking 10 leaves 20 and selects it, even if it was not selected before. The class flag is
    // not recomputed.
    const double dWeight = std::max(0.0, m_dComboWeight[nSlot] - dAmount);
    m_dComboWeight[nSlot] = dWeight;
    m_bComboSelected[nSlot] = dWeight > 0.0 ? 1 : 0;
}

double CHandRangeBase::GetComboValue(int r1, int s1, int r2, int s2) const
{
    if (!IsInRange(r1, s1, r2, s2) || !IsValidSlotCombo(r1, s1, r2, s2))
        return -1.0;
    return m_dComboValue[ComboSlot(r1, s1, r2, s2)];
}

void CHandRangeBase::SetComboValue(int r1, int s1, int r2, int s2, double dValue)
{
    if (IsInRange(r1, s1, r2, s2) && IsValidSlotCombo(r1, s1, r2, s2))
        m_dComboValue[ComboSlot(r1, s1, r2, s2)] = dValue;
}

int CHandRangeBase::GetComboMark(int r1, int s1, int r2, int s2) const
{
    return m_bComboMarked[ComboSlot(r1, s1, r2, s2)];
}

void CHandRangeBase::SetComboMark(int r1, int s1, int r2, int s2, int nValue)
{
    m_bComboMarked[ComboSlot(r1, s1, r2, s2)] = nValue;
}

int CHandRangeBase::CountCombos() const
{
    int nCount = 0;
    // A flag holds whatever nonzero number the setter was given, so it is tested and not added up
    // directly.
    for (int nSlot = 0; nSlot < kSlotCount; ++nSlot)
        nCount += m_bComboSelected[nSlot] ? 1 : 0;
    return nCount;
}

double CHandRangeBase::GetWeightedComboCount() const
{
    double dSum = 0.0;
    for (int nSlot = 0; nSlot < kSlotCount; ++nSlot)
        if (m_bComboSelected[nSlot])
            dSum += m_dComboWeight[nSlot] / 100.0;
    return dSum;
}

double CHandRangeBase::GetMarkedWeightedCount() const
{
    double dSum = 0.0;
    for (int nSlot = 0; nSlot < kSlotCount; ++nSlot)
        if (m_bComboMarked[nSlot])
            dSum += GetComboWeight(SlotRank1(nSlot), SlotSuit1(nSlot), SlotRank2(nSlot), SlotSuit2(nSlot)) /
                    100.0;
    return dSum;
}

int CHandRangeBase::CountDistinctWeights() const
{
    std::vector<double> distinct;
    for (int nSlot = 0; nSlot < kSlotCount; ++nSlot) {
        // Invalid slots keep their weight of 100. If they were counted, a range with every valid
        // weight at 50 would report two weights instead of one.
        if (!IsValidSlot(nSlot))
            continue;
        const double dWeight = m_dComboWeight[nSlot];
        if (std::find(distinct.begin(), distinct.end(), dWeight) == distinct.end())
            distinct.push_back(dWeight);
    }
    return int(distinct.size());
}

int CHandRangeBase::HasSingleCombos() const
{
    for (int nClass = 0; nClass < kClassCount; ++nClass) {
        const int r1 = ClassRank1(nClass), r2 = ClassRank2(nClass);
        // A class with two of its six pairs selected is incomplete but not empty and ends the
        // search; fully selected and empty classes are passed over.
        if (!IsClassComplete(r1, r2) && HasAnyComboInClass(r1, r2))
            return 1;
    }
    return 0;
}

void CHandRangeBase::AppendComma(std::string& strText)
{
    if (!strText.empty() && strText.back() != ',')
        strText += ',';
}

void CHandRangeBase::TrimSeparators(std::string& strText)
{
    const size_t nFirst = strText.find_first_not_of(" ,");
    // A text of separators only has no first character to keep, and substr would throw on npos.
    if (nFirst == std::string::npos) {
        strText.clear();
        return;
    }
    const size_t nLast = strText.find_last_not_of(" ,");
    strText = strText.substr(nFirst, nLast - nFirst + 1);
}

void CHandRangeBase::SplitAtSlash(std::string& strText, std::string& strRight)
{
    const size_t nSlash = strText.find('/');
    if (nSlash == std::string::npos)
        return;
    // The right part has to be copied before the erase removes it. "a/b/c" is split into "a" and
    // "b/c", because only the first slash counts.
    strRight = strText.substr(nSlash + 1);
    strText.erase(nSlash);
}
