/*
 * Derives the error figures of answered equity questions and presents them as column text, sort
 * order, scenario text and a summary. The absolute and relative differences are not stored in an
 * entry; display and sorting both recompute them through the same two functions. SortEntries
 * relies on the sign convention of CompareEntries, so the two must change together.
 * TrainingStatistics gathers absolute differences one at a time, and BuildTrainingSummary reads
 * the totals afterwards.
 */
#include "trainers/model/TrainingEntry.h"

#include "common/CardText.h"
#include "platform/base/NumberText.h"

#include <algorithm>
#include <cmath>

double GetAbsoluteDifference(double dEstimated, double dEquity)
{
    return std::fabs(dEstimated - dEquity);
}

// Dividing by the larger value makes the result independent of argument order: 40 against 50 gives
// 10 / 50 * 100 = 20 either way. The early return also avoids a division by zero.
double GetRelativeDifference(double dEstimated, double dEquity)
{
    const double dLarger = std::max(dEstimated, dEquity);
    if (dLarger <= 0.0)
        return 0.0;
    return GetAbsoluteDifference(dEstimated, dEquity) / dLarger * 100.0;
}

std::string FormatTrainerPercent(double dValue)
{
    return FormatFixedC(dValue, 1) + " %";
}

std::string FormatBoldPercent(const std::string& strLabel, double dValue)
{
    // The escape character and its letter are separate literals because E and F are hex digits:
    // written together, "\x1BE" would be read as one longer hex escape.
    return strLabel +
           "\x1B"
           "E" +
           FormatTrainerPercent(dValue) +
           "\x1B"
           "F";
}

std::string GetEntryColumnText(const CTrainingEntry& entry, int nColumn)
{
    switch (nColumn) {
    case TRAINING_COLUMN_INDEX:
        return std::to_string(entry.m_nIndex + 1);
    case TRAINING_COLUMN_CARDS:
        return entry.m_strCards;
    case TRAINING_COLUMN_BOARD:
        return entry.m_strBoard;
    case TRAINING_COLUMN_ESTIMATED:
        return FormatTrainerPercent(entry.m_dEstimated);
    case TRAINING_COLUMN_EQUITY:
        return FormatTrainerPercent(entry.m_dEquity);
    case TRAINING_COLUMN_ABSOLUTE:
        return FormatTrainerPercent(GetAbsoluteDifference(entry.m_dEstimated, entry.m_dEquity));
    case TRAINING_COLUMN_RELATIVE:
        return FormatTrainerPercent(GetRelativeDifference(entry.m_dEstimated, entry.m_dEquity));
    default:
        return std::string();
    }
}

namespace {
// Keys are the unrounded values, so 12.31 and 12.34 sort apart although both show as 12.3 %.
double GetSortKey(const CTrainingEntry& entry, int nColumn)
{
    switch (nColumn) {
    case TRAINING_COLUMN_INDEX:
        return entry.m_nIndex;
    case TRAINING_COLUMN_CARDS:
        return GetHandSortValue(entry.m_strCards);
    case TRAINING_COLUMN_BOARD:
        return GetHandSortValue(entry.m_strBoard);
    case TRAINING_COLUMN_ESTIMATED:
        return entry.m_dEstimated;
    case TRAINING_COLUMN_EQUITY:
        return entry.m_dEquity;
    case TRAINING_COLUMN_ABSOLUTE:
        return GetAbsoluteDifference(entry.m_dEstimated, entry.m_dEquity);
    case TRAINING_COLUMN_RELATIVE:
        return GetRelativeDifference(entry.m_dEstimated, entry.m_dEquity);
    default:
        return 0.0;
    }
}
} // namespace

int CompareEntries(const CTrainingEntry& a, const CTrainingEntry& b, int nColumn, bool bDescending)
{
    if (nColumn < 0 || nColumn >= TRAINING_COLUMNS)
        return 0;
    const double dA = GetSortKey(a, nColumn);
    const double dB = GetSortKey(b, nColumn);
    // The sign is the reverse of strcmp: 1 means a belongs before b in ascending order. Negating 0
    // leaves ties as they are in both directions.
    const int nResult = dB > dA ? 1 : (dB < dA ? -1 : 0);
    return bDescending ? -nResult : nResult;
}

void SortEntries(CTrainingEntryArray& entries, int nColumn, bool bDescending)
{
    CTrainingEntryArray sorted;
    sorted.reserve(entries.size());
    for (const CTrainingEntry& entry : entries) {
        // Ascending keys 30, 10, 20 build up as [30], [10, 30], [10, 20, 30]. Since a tie also
        // stops the search, sorting again by the same column flips equal entries, and a column
        // outside the enum, where all compare as 0, reverses the whole list.
        const auto it = std::find_if(sorted.begin(), sorted.end(), [&](const CTrainingEntry& other) {
            return CompareEntries(entry, other, nColumn, bDescending) >= 0;
        });
        sorted.insert(it, entry);
    }
    entries = std::move(sorted);
}

std::string BuildScenarioText(const CTrainingEntry& entry, int nHeroPosition,
                              const std::vector<std::string>& astrVillainRanges,
                              const std::vector<int>& anVillainPositions)
{
    std::string strText =
        entry.m_strCards + "|" + GetPositionName(nHeroPosition) + "|" + entry.m_strBoard + "|";
    // The ranges set the number of pairs: a range without a matching position is written with
    // GetPositionName(-1), and surplus positions are ignored. Each field, the last included, ends
    // in "|".
    for (size_t i = 0; i < astrVillainRanges.size(); ++i)
        strText += astrVillainRanges[i] + "|" +
                   GetPositionName(i < anVillainPositions.size() ? anVillainPositions[i] : -1) + "|";
    return strText;
}

// The starting values 0 and 100 are the ends of the percentage scale, so a first difference of 12
// becomes both maximum and minimum; a following 3 lowers only the minimum.
void TrainingStatistics::Add(double dAbsolute)
{
    m_dMax = std::max(m_dMax, dAbsolute);
    m_dMin = std::min(m_dMin, dAbsolute);
    m_dSum += dAbsolute;
    ++m_nAnswered;
}

std::string BuildTrainingSummary(const TrainingStatistics& statistics, const std::string& strBiggest,
                                 const std::string& strSmallest, const std::string& strAverage)
{
    // Without answers the average would divide by zero and the minimum would still show its
    // starting 100. Differences of 12 and 3 give an average of 15 / 2 = 7.5.
    if (statistics.m_nAnswered <= 0)
        return std::string();
    return FormatBoldPercent(strBiggest, statistics.m_dMax) + "\r\n" +
           FormatBoldPercent(strSmallest, statistics.m_dMin) + "\r\n" +
           FormatBoldPercent(strAverage, statistics.m_dSum / statistics.m_nAnswered) + "\r\n";
}
