#pragma once

#include "core/engine/ComboEquityTable.h"
#include "core/engine/EquityEngine.h"
#include "core/engine/GraphComboRecord.h"
#include "core/range/HandRankingsSource.h"

#include <array>
#include <string>
#include <vector>

// The current-street equity graph: for two ranges, every combination's all-in equity against the whole
// other range, as two curves sorted from the best combination to the worst.

struct EquityGraphCurves
{
    std::vector<GraphComboRecord> hero;    // curve 1: the hero's combinations against the villain range
    std::vector<GraphComboRecord> villain; // curve 2: the villain's combinations against the hero range
};

// Board path (3-5 board cards): fills a CComboEquityTable with both ranges' combinations (exact weights)
// and their values on every runout, then pairs them in the engine's part count of parts (part p takes the
// combinations p, p + P, p + 2P ...; part 0 on the calling thread, the others on threads of their own,
// joined before this returns). A combination's equity is 100 x (wins + ties / 2) / total over every
// villain combination sharing no card with it and every runout on which both can be dealt, each pairing
// weighing hero weight x villain weight / 10,000. A combination without any such pairing gets no record.
// Records come in part order (part 0's first, each part's in its own order); they are not sorted here.
// Progress: part 0 calls back (context, 0, percent of combinations done, {equity, 100 - equity}) whenever
// the whole percent changes; a return of 0 stops every part at its next opponent combination, keeping
// the records gathered. One last call (context, 0, 100, equities) ends the run, its return ignored.
// Returns true when the run was not stopped. A board of fewer than 3 or more than 5 cards, or one that
// shares a card with the dead cards, gives no records.
bool CalculateEquityGraphTable(const std::string& strHero, const std::string& strVillain,
                               const std::string& strBoard, const std::string& strDead, void* pContext,
                               EquityProgressCallback pCallback, EquityGraphCurves& curves);

// Preflop path: each combination of the hero range's combination text against the villain range text
// through CalculateHeadsUpPreflopEquity (dealt to the river), then each villain combination against the
// hero text, weights carried from the texts' weight prefixes. A combination that no opponent combination
// can face gets no record. After every combination the callback gets (context, 0, 100 x records / (both
// combination counts), integer division, &equity); a return of 0 stops the run and empties both curves.
// Returns true when the run was not stopped. The combination texts write weights with at most nDecimals
// decimals (the Decimals setting); percentage tokens are read with the ranking choice.
bool CalculatePreflopGraphCurves(const std::string& strHero, const std::string& strVillain, int nDecimals,
                                 const RankingChoice& ranking, void* pContext,
                                 EquityProgressCallback pCallback, EquityGraphCurves& curves);

// The whole current-street run: the board path with 3-5 board cards, else the preflop path (a board of
// one or two cards is not used), then both curves sorted by equity (best first, equal equities in their
// gathered order) and their cumulative weights filled. nDecimals as for the preflop path. The percentage
// tokens of the two texts are read with the ranking choice. The preflop path reads the river's precomputed
// table: when the program refused it, nothing is computed and strRefusedTable names the file.
struct CurrentStreetGraph
{
    EquityGraphCurves curves;
    double dHeroCombos = 0.0;    // the headings' counts: curve records on a board, weighted combinations
    double dVillainCombos = 0.0; // of the range preflop
    bool bCompleted = false;     // false when the callback stopped the run
    std::string strRefusedTable; // why the preflop path could not run ("" when it could)
};
CurrentStreetGraph CalculateCurrentStreetGraph(const std::string& strHero, const std::string& strVillain,
                                               const std::string& strBoard, const std::string& strDead,
                                               int nDecimals, const RankingChoice& ranking, void* pContext,
                                               EquityProgressCallback pCallback);

// Sorts a curve by equity, best first; equal equities keep their order.
void SortGraphRecords(std::vector<GraphComboRecord>& records);

// Sets each record's cumulative weight to the sum of the weights before it.
void FillCumulativeWeights(std::vector<GraphComboRecord>& records);

// The three cells of a list row: rank (1 = best), label ("50: AhKh" below weight 100, the weight with
// nDecimals decimals) and equity ("57.25%").
std::array<std::string, 3> FormatGraphListRow(int nRank, const GraphComboRecord& record, int nDecimals);

// "Hero range: 12.5 combos" and "Villain range: ..." (the count with up to 2 decimals).
std::string FormatHeroHeading(double dCombos);
std::string FormatVillainHeading(double dCombos);
