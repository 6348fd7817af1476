#pragma once

#include "tools/handrankings/EquitySampler.h"
#include "tools/handrankings/StartingHands.h"

#include <vector>

// Scores from which rankings are made; a larger score ranks better.

// A ranking (class indices, best first) by score, ties broken by the second score and then by class
// order.
std::vector<int> RankByScore(const std::vector<double>& scores, const std::vector<double>& tieBreak);

// Bill Chen's point count: the high card's points (A 10, K 8, Q 7, J 6, otherwise half the card's value),
// doubled for a pair (at least 5), +2 suited, -1 / -2 / -4 / -5 for a gap of 1 / 2 / 3 / 4 or more ranks,
// +1 for a gap of 0 or 1 with both cards below a queen, half points rounded up.
double ChenPoints(const StartingHand& hand);

// Sklansky-Chubukov number: the largest stack, in big blinds, at which moving all-in from the small blind
// (blinds 0.5 and 1) with the hand face up loses nothing against folding, when the big blind calls with
// exactly the hands whose call wins more than folding. kUnbounded when every stack up to it qualifies.
constexpr double kUnbounded = 10000.0;
double SklanskyChubukovNumber(const CMatchupTable& table, int nHero);

// Share (0-1) of the opponent's possible combinations against which the hand is the favourite.
double FavouriteShare(const CMatchupTable& table, int nHero);

// The smallest heads-up equity against any class.
double WorstMatchup(const CMatchupTable& table, int nHero);

// High cards first: by the higher rank, then the lower rank, suited before offsuit.
double HighCardScore(const StartingHand& hand);
