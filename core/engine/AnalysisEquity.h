#pragma once

#include "core/cards/CardMask.h"
#include "core/cards/EngineCards.h"
#include "core/engine/EquityEngine.h"

#include <string>
#include <vector>

// Equity routines of the analysis windows: the same deals as CalculateEquity's routines in the shapes of
// input and output that the equity graph, the scenario analyser, the heat map and the hand-range editor
// need. A deal weighs the product of its combinations' weights / 100; a pot shared by m players gives
// each of them K / m of equity. All run on the calling thread and share the engine's random generators
// (seeded per run by SeedSamplingRun): one at a time.
//
// Prepared combination lists: n lists of kComboListEntries entries laid out one after another (masks of
// two cards, weights in percent 0-100), with one count per list; entries past a count are not read.

constexpr int kComboListEntries = kMaxRangeCombos;

// Exact heads-up enumeration over two prepared lists (pMasks: player 1's list, then player 2's; pCounts
// their lengths): every pair of combinations that share no card with each other, the board or the dead
// cards, and every completion of the board to the street's size (nStreet 0: three cards, 1: four, other:
// five) from the cards left. Every pair and completion counts once: weights are not read.
// pWin[i] = 100 x outright wins of player i / evaluations; pTieShare[0] = pTieShare[1] = 50 x ties /
// evaluations (the tie share is half the tie probability), so win + tie share is each player's equity.
// Returns 0, or -9 with both arrays zeroed when nothing can be dealt (no such pair, or a board holding
// more cards than the street).
int EnumerateHeadsUpCombos(const CardMask* pMasks, const int* pCounts, CardMask board, CardMask dead,
                           double* pWin, double* pTieShare, int nStreet);

// Monte Carlo equity of nPlayers (1 to 10) fixed hands (pMasks[i]: two cards, pWeights[i]: weight in
// percent) on the board, over nTrials trials dealt to the river. Writes pEquity[0 .. nPlayers - 1] in
// percent. Returns 0, or -9 when the hands cannot be dealt together (a shared card, a card on the board,
// a weight of 0, a board of more than five cards).
int MonteCarloFixedHandsEquity(const CardMask* pMasks, const double* pWeights, int nPlayers, CardMask board,
                               double* pEquity, int nTrials);

// Monte Carlo equity of nPlayers (1 to 10) prepared lists on the board over nTrials trials dealt to the
// river. Writes pEquity[0 .. nPlayers - 1] in percent. Returns 0, or -9 when a list holds no combination
// that can be dealt or no deal is accepted within the first 100,000 trials.
int MonteCarloRangesEquity(const CardMask* pMasks, const double* pWeights, const int* pCounts, int nPlayers,
                           CardMask board, int nTrials, double* pEquity);

// Scenario progress: (context, 1, "", 0.0) once at the start; then, per report, (context, 0, scenario,
// equity of player 1 in percent, or -1.0 while the scenario has no accepted deal). Returning 0 from a
// report ends the run.
using ScenarioProgressCallback = int (*)(void* pContext, int nFlag, const std::string& strScenario,
                                         double dEquity);

// Equity of player 1 in each scenario (a text of cards added to the board, e.g. one turn card) against
// ranges[1 .. nPlayers - 1], all hands dealt to the river. Samples the scenarios in turn, one trial each
// per pass, and reports every scenario through the callback after the first 2000 trials and every 2000
// trials after that, until a report returns 0. nTrialLimit is not read. A scenario whose cards repeat a
// known card or make the board longer than five cards is never dealt and reports -1.0.
// Returns 0; -9 without any call when the callback is null (nothing else would end the run) or nPlayers
// is not 1 to 10.
int SimulateScenarioEquity(const std::vector<std::string>& scenarios, int nPlayers,
                           const EquityRanges& ranges, const std::string& strBoard,
                           const std::string& strDead, int nTrialLimit, void* pContext,
                           ScenarioProgressCallback pCallback);

// Heat-map progress: (context, 1, 0, 0, 0, 0, 0.0, 0.0, 0.0, 0.0) once at the start; then, per report,
// one cell (flag 0): its hero combination (range-model ranks and suits) and its weighted sums of equity,
// outright wins, ties and the total weight of its deals; and, while the caller waits for the next
// reports, (context, 2, 0, ...) about every 40 ms, so that it can handle its events. Returning 0 from a
// report or a wait ends the run.
using HeatMapProgressCallback = int (*)(void* pContext, int nFlag, int r1, int r2, int s1, int s2,
                                        double dEquitySum, double dWinSum, double dTieSum,
                                        double dTotalWeight);

// Equity of each of nCount hero combinations (hero combination i is the range-model cards (pR1[i],
// pS1[i]) and (pR2[i], pS2[i]): rank 0 = A ... 12 = 2, suit 0 = d, 1 = h, 2 = s, 3 = c) against
// ranges[1 .. nPlayers - 1], dealt as far as nStreet (0: the board's first three cards, completed to
// three; 1: its first four, completed to four; other: completed to five). In each pass every hero
// combination draws one hand per other player and, when nothing collides, 100 board completions. After
// the first 1024 combination draws and every 1024 after that, nCount cells picked at random are reported,
// until a report returns 0. Cells are kept per combination slot; a hero combination with a card out of
// range or both cards alike is never dealt and reports zeros.
// The draws run in nParts parts (0: the engine's sampling part count; fewer for few hero combinations), part
// 0 on the calling thread; every hero combination draws from a random stream of its own seeded from the
// engine's generators, so a fixed seed repeats a run exactly whatever the part count. Reports are made
// on the calling thread between passes.
// Returns 0; -9 without any call when the callback is null, nCount is negative or nPlayers is not 1 to
// 10.
int CalculateHeatMapEquities(int nCount, const int* pR1, const int* pR2, const int* pS1, const int* pS2,
                             int nPlayers, const EquityRanges& ranges, const std::string& strBoard,
                             const std::string& strDead, void* pContext, HeatMapProgressCallback pCallback,
                             int nStreet, int nParts = 0);

// Group progress: (context, 1, group identifier, equity, win, tie) after a group's trials of a pass, the
// three in percent of the group's total weight over all passes so far; (context, 0, 0, 0.0, 0.0, 0.0)
// after the last group of a pass. Returning 0 from either ends the run.
using GroupProgressCallback = int (*)(void* pContext, int nFlag, int nGroupId, double dEquity, double dWin,
                                      double dTie);

// Equity of player 1 holding each group's range (groupRanges[g], reported as groupIds[g]) against
// playerRanges[1 .. nOtherPlayers], dealt as far as nStreet as CalculateHeatMapEquities does. Each pass
// runs 30,000 trials per group and reports every group once, then ends with the pass report. A group
// without a combination that can be dealt is not sampled and reports zeros.
// Returns 0 when a report stops the run; -9 without any call when the callback is null, nOtherPlayers is
// not 1 to 9, the two lists differ in length or are empty, an other player has no combination that can
// be dealt or the board is longer than the street; -9 also when 100,000 trials have been drawn without
// a single accepted deal.
int MonteCarloGroupEquities(const EquityRanges& playerRanges, int nOtherPlayers,
                            const std::vector<std::string>& groupRanges, const std::vector<int>& groupIds,
                            const std::string& strBoard, const std::string& strDead, void* pContext,
                            GroupProgressCallback pCallback, int nStreet);
