#pragma once

#include <string>
#include <string_view>
#include <vector>

// The snake game's online high scores without windows: the grids, the score files, the rank of a finished
// game and the two request addresses.

struct SnakeGrid
{
    const char* pszItem; // as the grid list shows it
    int nColumns;
    int nRows;
    const char* pszScoreFile; // on the product's web server, below "/snake/"
};
constexpr int kSnakeGridCount = 4;
extern const SnakeGrid kSnakeGrids[kSnakeGridCount];

// One line of a score file: name, points (decimal text) and a third field that is kept but not shown.
struct SnakeScoreRecord
{
    std::string strName;
    std::string strPoints;
    std::string strThird;
};

// Most records a score list holds, rows the window shows, and the last rank offered for entry.
constexpr size_t kMaxSnakeScores = 1000;
constexpr int kShownSnakeScores = 50;
constexpr int kLastEnteredRank = 51;
// Most bytes of a score file read.
constexpr size_t kMaxSnakeScoreBytes = 20000;

// Reads a score file: lines split at carriage returns (a line feed counts as one too), each trimmed and
// read as name, points and third field separated by the first comma and the next one after it; lines
// without two commas are skipped; at most kMaxSnakeScores records. Bytes that are not UTF-8 are read as
// Windows-1252.
std::vector<SnakeScoreRecord> ParseSnakeScores(std::string_view strText);

// Points (decimal value, empty = 0) descending; equal points by name ascending.
bool CompareHighScores(const SnakeScoreRecord& a, const SnakeScoreRecord& b);
void SortHighScores(std::vector<SnakeScoreRecord>& records);

// The rank (from 1) of a score against a sorted list: the first record whose points are at most the
// score; the places after the loaded records count as empty (0 points), up to kMaxSnakeScores. 0 when
// no place is left.
int FindScoreRank(const std::vector<SnakeScoreRecord>& records, int nScore);

// "1st", "2nd", "3rd", "4th", "11th", "12th", "13th", "21st" ...
std::string FormatOrdinal(int n);

// The score file's address and the address that enters a score. Every query value is percent-encoded
// (UTF-8), so names with "&", "#" or blanks arrive as typed.
std::string BuildScoreFileUrl(std::string_view strServer, std::string_view strScoreFile);
std::string BuildAppendScoreUrl(std::string_view strServer, std::string_view strScoreFile,
                                std::string_view strName, int nPoints, std::string_view strInstallationId);
std::string PercentEncode(std::string_view strValue);
