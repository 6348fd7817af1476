/*
 * Measures how often the hands of a range hit given flop categories, in two ways that share the
 * token splitter and the mapping from a combination to its row and column. CountRangeFlopHits
 * merges per-class flop bitsets taken from loaded data, so a flop that lies in several categories
 * counts once. CountRangeCategoryHits adds up weighted rows of the built-in count table and needs
 * no loaded data. Both divide by the flops possible per combination and leave their results in the
 * filters.
 */
#include "core/categories/FlopHitStatistics.h"

#include "common/CardText.h"
#include "common/StringTokenizer.h"
#include "core/categories/PreflopInfos.h"
#include "platform/base/NumberText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Two hole cards leave 50 cards, and 50 x 49 x 48 / 6 = 19,600 different flops.
constexpr double s_dFlopsPerCombination = 19600.0;

// The range text without blanks, split at ",".
CStringTokenizer RangeTokens(std::string_view strRange)
{
    std::string strText;
    strText.reserve(strRange.size());
    for (char c : strRange)
        if (c != ' ' && c != '\t')
            strText += c;
    CStringTokenizer tokenizer(',');
    tokenizer.SetText(strText);
    return tokenizer;
}

// The hand class of a combination text: false unless it is two different cards.
bool CombinationClass(std::string_view strCombination, int& nRow, int& nColumn)
{
    // The exact length keeps the four index accesses below in bounds.
    if (strCombination.size() != 4 || !IsValidHandText(strCombination))
        return false;
    const int r1 = ParseRankChar(strCombination[0]);
    const int s1 = ParseSuitChar(strCombination[1]);
    const int r2 = ParseRankChar(strCombination[2]);
    const int s2 = ParseSuitChar(strCombination[3]);
    if (r1 == r2 && s1 == s2)
        return false;
    // A smaller rank index is the higher card, so a suited hand takes its lower card as the row:
    // AhKh gives row 1, column 0, while AhKd gives row 0, column 1. A pair has two suits, so it
    // goes through the else branch and lands on the diagonal.
    if (s1 == s2) {
        nRow = std::max(r1, r2);
        nColumn = std::min(r1, r2);
    } else {
        nRow = std::min(r1, r2);
        nColumn = std::max(r1, r2);
    }
    return true;
}

// A flop set with room to be read as whole 64-bit words.
struct FlopSet
{
    // Rounded up, so a block whose size is not a multiple of 8 still fits: 9 bytes would take 2
    // words.
    static constexpr size_t kWords = (kPreflopBlockBytes + 7) / 8;
    std::array<std::uint64_t, kWords> m_nWords{};

    void Clear() { m_nWords.fill(0); }
    void Or(const std::uint8_t* pBlock)
    {
        // The copy starts as zeros, so the padding after the last block byte adds no bits to
        // Count. Copying also spares pBlock any alignment requirement.
        std::array<std::uint64_t, kWords> block{};
        std::memcpy(block.data(), pBlock, kPreflopBlockBytes);
        for (size_t i = 0; i < kWords; ++i)
            m_nWords[i] |= block[i];
    }
    void Or(const FlopSet& other)
    {
        for (size_t i = 0; i < kWords; ++i)
            m_nWords[i] |= other.m_nWords[i];
    }
    int Count() const
    {
        int n = 0;
        for (std::uint64_t w : m_nWords)
            n += std::popcount(w);
        return n;
    }
};

// The union of the sets of the codes in the first group of the filter's condition, when it is used.
void CollectFlopSet(const CPreflopInfos& infos, std::span<HandCategoryFilter> filters, int nRow, int nColumn,
                    FlopSet& set)
{
    // The caller reuses one set for all cells, so the old bits must go before the early return,
    // which then leaves an empty set.
    set.Clear();
    if (filters.empty() || !filters[0].m_bUseCondition)
        return;
    const HandCategoryCondition& condition = filters[0].m_Condition;
    const int nCodes = condition.GetCodeCount(0);
    for (int i = 0; i < nCodes; ++i) {
        const int nCategory = CategoryCodeToIndex(condition.GetCode(0, i));
        if (nCategory < 0)
            continue;
        // A null block adds nothing to the union.
        if (const std::uint8_t* pBlock = infos.GetBitset(nRow, nColumn, nCategory))
            set.Or(pBlock);
    }
}

void ClearResults(std::span<HandCategoryFilter> filters)
{
    for (HandCategoryFilter& filter : filters) {
        filter.m_dSum = 0.0;
        filter.m_dPercent = 0.0;
    }
}

} // namespace

int CategoryCodeToIndex(int nCode)
{
    const FlopHitCode* pCode = FindFlopHitCode(nCode);
    return pCode ? pCode->m_nCategory : -1;
}

int FlopCategoryCount(int nRow, int nColumn, int nCode)
{
    const FlopHitCode* pCode = FindFlopHitCode(nCode);
    if (!pCode || nRow < 0 || nRow > 12 || nColumn < 0 || nColumn > 12)
        return 0;
    int nSum = 0;
    // Bit k of the mask selects entry k. The shifted one must be 64 bits wide because entry
    // numbers go up to 47.
    for (int k = 0; k < kFlopHitEntryCount; ++k)
        if (pCode->m_nEntries & (std::uint64_t{1} << k))
            nSum += g_aFlopCategoryCounts[nRow][nColumn][k];
    return nSum;
}

int CountRangeFlopHits(const CPreflopInfos* pInfos, std::string_view strRange,
                       std::span<HandCategoryFilter> filtersA, std::span<HandCategoryFilter> filtersB,
                       double& dShareA, double& dShareB, double& dShareEither)
{
    if (!pInfos || !pInfos->IsLoaded())
        return 0;

    struct Cell
    {
        int nRow;
        int nColumn;
    };
    // Cells are gathered before any output is written, so a text without a readable combination
    // can still return 0 with everything unchanged. A combination listed twice gets two cells and
    // counts twice in both the sums and the total.
    std::vector<Cell> cells;
    CStringTokenizer tokenizer = RangeTokens(strRange);
    for (std::string strToken = tokenizer.NextToken(); !strToken.empty(); strToken = tokenizer.NextToken()) {
        std::string_view strCombination = strToken;
        // Weights are not used here, so the prefix is just cut off: in "50:AhKd" the colon is at 2
        // and three characters go.
        if (const size_t nColon = strCombination.find(':'); nColon != std::string_view::npos)
            strCombination.remove_prefix(nColon + 1);
        Cell cell;
        if (CombinationClass(strCombination, cell.nRow, cell.nColumn))
            cells.push_back(cell);
    }
    if (cells.empty())
        return 0;

    ClearResults(filtersA);
    ClearResults(filtersB);
    double dSumA = 0.0;
    double dSumB = 0.0;
    double dEither = 0.0;
    FlopSet setA;
    FlopSet setB;
    for (const Cell& cell : cells) {
        CollectFlopSet(*pInfos, filtersA, cell.nRow, cell.nColumn, setA);
        CollectFlopSet(*pInfos, filtersB, cell.nRow, cell.nColumn, setB);
        // Set A must be counted before B is merged into it. With 3,000 flops in A, 2,000 in B and
        // 500 in both, the three sums grow by 3,000, 2,000 and 4,500.
        dSumA += setA.Count();
        dSumB += setB.Count();
        setA.Or(setB); // a flop in both sets counts once
        dEither += setA.Count();
    }

    // At least one cell exists here, so the total is not zero. Two cells give 39,200, and a sum of
    // 9,800 is then 25 percent.
    const double dTotal = static_cast<double>(cells.size()) * s_dFlopsPerCombination;
    dShareA = dSumA * 100.0 / dTotal;
    dShareB = dSumB * 100.0 / dTotal;
    dShareEither = dEither * 100.0 / dTotal;
    if (!filtersA.empty()) {
        filtersA[0].m_dSum = dSumA;
        filtersA[0].m_dPercent = dShareA;
    }
    if (!filtersB.empty()) {
        filtersB[0].m_dSum = dSumB;
        filtersB[0].m_dPercent = dShareB;
    }
    return 1;
}

int CountRangeCategoryHits(std::string_view strRange, std::string_view strCards,
                           std::span<HandCategoryFilter> filters)
{
    std::array<double, kFlopHitEntryCount> accumulators{};
    double dWeightSum = 0.0;
    // Declared outside the loop because a weight carries over: in "50:AhKd,QsQc" both combinations
    // count half.
    int nWeight = 100;
    CStringTokenizer tokenizer = RangeTokens(strRange);
    for (std::string strToken = tokenizer.NextToken(); !strToken.empty(); strToken = tokenizer.NextToken()) {
        std::string_view strCombination = strToken;
        if (const size_t nColon = strCombination.find(':'); nColon != std::string_view::npos) {
            // The weight is stored before the combination is checked, so it applies to later
            // tokens even when this one is skipped.
            nWeight = std::clamp(LeadingIntC(strCombination.substr(0, nColon)), 0, 100);
            strCombination.remove_prefix(nColon + 1);
        }
        int nRow = 0;
        int nColumn = 0;
        if (!CombinationClass(strCombination, nRow, nColumn))
            continue;
        // Every entry is accumulated, so the range is read once however many filters follow.
        // Weight 50 on a count of 1,000 adds 500.
        for (int k = 0; k < kFlopHitEntryCount; ++k)
            accumulators[k] += nWeight * g_aFlopCategoryCounts[nRow][nColumn][k] / 100.0;
        dWeightSum += nWeight / 100.0;
    }

    const double dTotal = dWeightSum * s_dFlopsPerCombination;
    for (HandCategoryFilter& filter : filters) {
        filter.m_dSum = 0.0;
        filter.m_dPercent = 0.0;
        // Guards the division: no readable combination, or only zero weights, gives a total of 0.
        // A single combination of weight 1 already gives 196.
        if (dTotal < 1.0)
            continue;
        const FlopHitCode* pCode = FindFlopHitCode(filter.m_Condition.GetCode(0, 0));
        if (!pCode)
            continue;
        for (int k = 0; k < kFlopHitEntryCount; ++k)
            if (pCode->m_nEntries & (std::uint64_t{1} << k))
                filter.m_dSum += accumulators[k];
        filter.m_dPercent = filter.m_dSum * 100.0 / dTotal;
    }
    return 1;
}
