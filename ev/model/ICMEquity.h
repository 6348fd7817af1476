#pragma once

// Independent Chip Model (Malmuth-Harville): every remaining place goes to one of the players still
// holding chips with a probability proportional to his chips. adPayouts[k] is the payout of place k + 1
// (percent of the prize pool or money; the result is in the same unit); adStacks holds one stack per
// player, 0 for a player without chips or an empty seat. The stacks are only read.
//
// A place that remains while no chips are left to place it goes to the player asked about when he is the
// only unplaced player, else it is worth 0 to him; so every result is finite.
// Bad arguments (no payouts, no players, a player index outside the array) give 0.

// The ICM value of player nPlayer.
double CalculateICMEquity(const double* adPayouts, int nPayouts, double* adStacks, int nPlayers, int nPlayer);

// The value of places nPlace, nPlace + 1, ... to player nPlayer when nPlace players have been placed
// already (their stacks 0 in adStacks) and dRemaining chips are left among the others.
double CalculateICMPlaceEquity(const double* adPayouts, int nPayouts, double* adStacks, int nPlayers,
                               double dRemaining, int nPlayer, int nPlace);
