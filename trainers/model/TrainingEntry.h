#pragma once

#include <string>
#include <vector>

// One answered question of the equity trainer.
class CTrainingEntry
{
  public:
    int m_nIndex = 0;          // number in the order answered, 0-based
    std::string m_strCards;    // hero's two cards, "AhKd"
    std::string m_strBoard;    // the board cards that entered the calculation, no separators
    double m_dEstimated = 0.0; // percent
    double m_dEquity = 0.0;    // percent
};

using CTrainingEntryArray = std::vector<CTrainingEntry>;

// The columns of the results list.
enum TrainingColumn
{
    TRAINING_COLUMN_INDEX,
    TRAINING_COLUMN_CARDS,
    TRAINING_COLUMN_BOARD,
    TRAINING_COLUMN_ESTIMATED,
    TRAINING_COLUMN_EQUITY,
    TRAINING_COLUMN_ABSOLUTE,
    TRAINING_COLUMN_RELATIVE,
    TRAINING_COLUMNS,
};

// |estimated - equity| in percentage points.
double GetAbsoluteDifference(double dEstimated, double dEquity);
// The absolute difference as a percentage of the larger of the two values; 0 when both are 0.
double GetRelativeDifference(double dEstimated, double dEquity);

// The list's text of a column: "%0d" of the index + 1, the cards, the board, or a percentage "%0.1lf %%".
// "" for another column.
std::string GetEntryColumnText(const CTrainingEntry& entry, int nColumn);

// Orders two entries by a column's key (index, hand sort value of the cards or the board, estimate,
// equity, absolute or relative difference, the latter two as the list shows them): 1 when b's key is
// greater, -1 when smaller, 0 when equal or for another column; bDescending inverts the sign.
int CompareEntries(const CTrainingEntry& a, const CTrainingEntry& b, int nColumn, bool bDescending);

// Sorts by insertion: each entry, in the current order, goes before the first entry of the new order that
// it compares 0 or more against, else to the end (equal keys end up reversed).
void SortEntries(CTrainingEntryArray& entries, int nColumn, bool bDescending);

// The scenario text of an answered question for the main window: cards|hero position|board|, then per
// villain range|position|.
std::string BuildScenarioText(const CTrainingEntry& entry, int nHeroPosition,
                              const std::vector<std::string>& astrVillainRanges,
                              const std::vector<int>& anVillainPositions);

// The running statistics of the absolute differences of one training.
struct TrainingStatistics
{
    double m_dMax = 0.0;
    double m_dMin = 100.0;
    double m_dSum = 0.0;
    int m_nAnswered = 0;

    void Add(double dAbsolute);
};

// The results page's summary in the styled-text mark-up: the biggest, smallest and average difference,
// each value bold as "%0.1lf %%", one line each; "" without answers.
std::string BuildTrainingSummary(const TrainingStatistics& statistics, const std::string& strBiggest,
                                 const std::string& strSmallest, const std::string& strAverage);

// "%0.1lf %%" in the C locale.
std::string FormatTrainerPercent(double dValue);
// The mark-up of a bold percentage after a label: label + ESC "E" + "%0.1lf %%" + ESC "F".
std::string FormatBoldPercent(const std::string& strLabel, double dValue);
