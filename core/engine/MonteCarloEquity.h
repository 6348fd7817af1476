#pragma once

#include "core/cards/CardMask.h"
#include "core/engine/EquityEngine.h"

#include <string>

// Monte Carlo equity: every accepted deal is one set of combinations, one per player, in which no two
// share a card (each such set equally likely) with the missing board cards chosen uniformly from the
// cards left; its hands are valued and its weight (the product of the players' combination weights /
// 100) is added to the winners. Combinations holding a known card never take part.
//
// A trial draws the players in groups: a group of players with short lists draws one entry of the list
// of all its card-disjoint sets of combinations (built when the run starts), so it never collides with
// itself; a trial whose groups share a card is rejected. With all players in one group (narrow ranges)
// every trial is an accepted deal. The board cards are dealt by rank among the free cards through the
// processor's bit deposit where it is fast (HasFastBitDeposit), by redrawing otherwise; both deal every
// board equally often, in different sequences. The trials are shared out among the engine's parts
// (GetSamplingPartCount; one part for short runs), each drawing from a SplitMix64 stream of its own seeded
// from the engine's generators, which are seeded per run (SeedSamplingRun); the parts' sums are merged
// in part order, so a fixed seed with a fixed part count repeats a run exactly on one machine. Progress
// and stop requests are handled on the calling thread between rounds of trials.

// Equities of the first nPlayers ranges on the board and dead cards, dealt as far as nStreet (board
// cards beyond the street ignored), over at most nTrials trials (accepted or rejected). pFolded (may be
// null): ten flags, non-zero = folded; a folded player's cards stay out of the deck but it never wins.
// Callback: (context, 1, 0.0, nullptr) at the start; (context, 0, 1.5 x trials drawn, pEquity) at
// progress points (first after 1024 trials, then every (1024 / nPlayers) x 1024 trials), a return of 0
// stopping the sampling; once more at the end (its return value ignored).
// Returns 0 with equity, win and tie in percent for players 0 .. nPlayers - 1; -9 with the arrays
// untouched when there is no player, a player has no combination, no deal is possible (seen when the
// group lists are built, or when no deal is accepted within the first 100,000 trials), or every accepted
// deal weighs 0.
int MonteCarloMultiwayEquity(int nPlayers, const EquityRanges& ranges, const std::string& strBoard,
                             const std::string& strDead, int nTrials, double* pEquity, double* pWin,
                             double* pTie, void* pContext, EquityProgressCallback pCallback, int nStreet,
                             const int* pFolded);

// The same sampler on prepared lists, without progress calls or folded players: pMasks and pWeights hold
// nPlayers lists of 1326 entries one after another (weights in percent), pCounts the list lengths.
// board (nBoardCards cards) is part of every deal; known holds every card no player may hold and no
// dealt card may be (the board is added to it). Writes win and tie share (the pot share of split pots)
// per player in percent; equity = win + tie share. Returns 0, or -9 as above.
int MonteCarloComboEquity(const CardMask* pMasks, const double* pWeights, const int* pCounts, int nPlayers,
                          CardMask board, int nBoardCards, CardMask known, int nTrials, double* pWin,
                          double* pTieShare, int nStreet);
