/*
 * Turns range texts into what the tree shows: a weighted combination count with percentages and,
 * for a grouped text, entries for its usable groups. A grouped text is first put in parent order
 * and split into parts; a single pass then carries class weights from each group to its children,
 * which is why a parent has to come first. The batch function runs the same computation over the
 * distinct texts only, spread over threads, and returns the results in input order.
 */
#include "controls/model/RangeTreeLabels.h"

#include "common/Formatting.h"
#include "controls/model/RangeTreeItems.h"
#include "controls/model/RangeTreeRecords.h"
#include "core/cards/RangeEncoding.h"
#include "core/range/HandRangeBase.h"

#include <algorithm>
#include <array>
#include <memory>
#include <thread>
#include <unordered_map>

namespace {

constexpr double s_dAllCombos = 1326.0;
constexpr std::string_view s_strLabelDegree = "\xC2\xB0";

using ClassFactors = std::array<double, kClassCount>;

// What the groups set so far know of one id: its range text, the class weights it passes down to its
// children (the product of its own and its ancestors' class average weights, as fractions) and its
// discounted combination count.
struct GroupState
{
    bool bHasText = false;
    ClassFactors passDown{};
    double dCombos = 0.0;
};

double WeightedCount(std::string_view strRange, const RankingChoice& ranking)
{
    auto pRange = std::make_unique<CHandRangeBase>();
    pRange->SetText(std::string(strRange), ranking);
    return pRange->GetWeightedComboCount();
}

} // namespace

std::string FormatComboSuffix(double dCombos, int nDecimals)
{
    return " (" + FormatDouble(dCombos, nDecimals) + "=" +
           FormatDouble(dCombos * 100.0 / s_dAllCombos, nDecimals) + "%)";
}

std::string FormatGroupSuffix(double dCombos, double dParentCombos, int nDecimals)
{
    // A parent without combinations gives 0 instead of a division by zero. For 60 combinations
    // under a parent with 120, the figures are about 4.52% of all hands and 50% of the parent.
    const double dOfParent = dParentCombos > 0.0 ? dCombos * 100.0 / dParentCombos : 0.0;
    return " (" + FormatDouble(dCombos, nDecimals) + "=" +
           FormatDouble(dCombos * 100.0 / s_dAllCombos, nDecimals) + "%, " +
           FormatDouble(dCombos, nDecimals) + "=" + FormatDouble(dOfParent, nDecimals) + "%)";
}

RangeTreeLabelInfo ComputeRangeTreeLabel(std::string_view strRangeText, int nDecimals,
                                         const RankingChoice& ranking)
{
    RangeTreeLabelInfo info;
    info.strRange = std::string(strRangeText);
    if (strRangeText.empty())
        return info;
    info.bHasSuffix = true;
    if (!IsGroupRecordText(strRangeText)) {
        info.dCombos = WeightedCount(strRangeText, ranking);
        info.strSuffix = FormatComboSuffix(info.dCombos, nDecimals);
        return info;
    }
    info.bGrouped = true;
    info.strRange = NormalizeGroupRecords(strRangeText);
    // Only the text before the first "°" counts here: the range of the first record after
    // reordering.
    info.dCombos = WeightedCount(
        std::string_view(info.strRange).substr(0, info.strRange.find(s_strLabelDegree)), ranking);
    info.strSuffix = FormatComboSuffix(info.dCombos, nDecimals);

    auto pItems = std::make_unique<CRangeTreeItems>();
    pItems->Parse(info.strRange);
    // Ids without a group pass every class on unchanged (an empty range's class weight counts as 100).
    ClassFactors ones;
    ones.fill(1.0);
    std::unordered_map<int, GroupState> groups;
    auto hasText = [&](int nGroup) {
        const auto it = groups.find(nGroup);
        return it != groups.end() && it->second.bHasText;
    };
    auto pRange = std::make_unique<CHandRangeBase>();

    for (int i = 0; i < pItems->m_nCount; ++i) {
        const int nId = pItems->GetField2(i);
        if (nId < 0 || nId >= kMaxGroupRecords)
            continue;
        int nParent = pItems->GetField3(i);
        // A parent that is out of range, the group itself or so far without range text is replaced
        // by 0. A group naming parent 7, whose range is empty, thus goes under the item itself and
        // takes no discount from 7.
        if (nParent < 0 || nParent >= kMaxGroupRecords || nParent == nId || !hasText(nParent))
            nParent = 0;
        const std::string strRange = pItems->GetRange(i);
        pRange->SetText(strRange, ranking);

        // Group 0 has no ancestors; every other group is discounted by its parent's chain down to group 0.
        const auto itParent = groups.find(nParent);
        // The parent's weights and count are copied out before groups[nId], since that insertion
        // may rehash the map and invalidate itParent.
        const ClassFactors inherited =
            nId == 0 || itParent == groups.end() ? ones : itParent->second.passDown;
        const double dParentCombos = itParent == groups.end() ? 0.0 : itParent->second.dCombos;
        GroupState& group = groups[nId];
        group.bHasText = !strRange.empty();
        group.dCombos = 0.0;
        for (int nClass = 0; nClass < kClassCount; ++nClass) {
            const int r1 = ClassRank1(nClass);
            const int r2 = ClassRank2(nClass);
            const double dAverage = pRange->GetClassAverageWeight(unsigned(r1), unsigned(r2)) / 100.0;
            const double dCount = pRange->GetClassComboCount(r2, r1);
            // With a class count of 6, an average weight of 50 and an inherited factor of 0.5, the
            // group gains 6 x 0.5 x 0.5 = 1.5 combinations and passes 0.25 on to its children.
            if (dCount > 0.0)
                group.dCombos += dCount * dAverage * inherited[size_t(nClass)];
            group.passDown[size_t(nClass)] = inherited[size_t(nClass)] * dAverage;
        }
        // The state is stored before this skip, because records without an entry of their own,
        // such as the whole range, still serve as parents.
        if (i == 0 || strRange.empty() || nId == 0)
            continue;
        RangeTreeGroupEntry entry;
        entry.nId = nId;
        entry.nParent = nParent;
        entry.strName = pItems->GetName(i);
        entry.strRange = strRange;
        entry.crColor = pItems->GetColor(i);
        entry.dCombos = group.dCombos;
        entry.strSuffix = FormatGroupSuffix(group.dCombos, dParentCombos, nDecimals);
        info.entries.push_back(std::move(entry));
    }
    return info;
}

std::vector<RangeTreeLabelInfo> ComputeRangeTreeLabels(const std::vector<std::string>& aTexts, int nDecimals,
                                                       const RankingChoice& ranking)
{
    // Below this many distinct texts a thread costs more than it saves.
    constexpr size_t kTextsPerThread = 2000;
    std::unordered_map<std::string_view, size_t> distinct;
    std::vector<size_t> aIndex(aTexts.size());
    std::vector<std::string_view> aDistinct;
    for (size_t i = 0; i < aTexts.size(); ++i) {
        const auto [it, bNew] = distinct.emplace(aTexts[i], aDistinct.size());
        if (bNew)
            aDistinct.push_back(aTexts[i]);
        aIndex[i] = it->second;
    }
    std::vector<RangeTreeLabelInfo> aInfos(aDistinct.size());
    // 5,000 distinct texts give 2 threads where the hardware has that many. hardware_concurrency
    // may return 0, hence the inner max.
    const size_t nThreads = std::clamp<size_t>(aDistinct.size() / kTextsPerThread, 1,
                                               std::max(1u, std::thread::hardware_concurrency()));
    auto compute = [&](size_t nFirst) {
        // The shares are interleaved by nThreads from different starts, so no two threads write
        // the same element of aInfos and no lock is needed.
        for (size_t i = nFirst; i < aDistinct.size(); i += nThreads)
            aInfos[i] = ComputeRangeTreeLabel(aDistinct[i], nDecimals, ranking);
    };
    std::vector<std::thread> aThreads;
    for (size_t t = 1; t < nThreads; ++t)
        aThreads.emplace_back(compute, t);
    // The calling thread does share 0 itself. The joins must come before aInfos is read and before
    // the locals that compute holds by reference go away.
    compute(0);
    for (std::thread& thread : aThreads)
        thread.join();
    std::vector<RangeTreeLabelInfo> aResult;
    aResult.reserve(aTexts.size());
    // Copied and not moved, as several inputs may share one result.
    for (const size_t n : aIndex)
        aResult.push_back(aInfos[n]);
    return aResult;
}
