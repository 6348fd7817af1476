#pragma once

#include "core/engine/EVEquity.h"

#include <cstdint>
#include <vector>

// Where a hand of a decision tree ends: what each seat held before it, what it has put in and whether it
// is still in the hand. Amounts in the tree's chips.
struct EVHandEnd
{
    double adStart[kEVSeats] = {}; // stacks before the hand; 0 for a seat outside the game
    double adIn[kEVSeats] = {};    // chips put in, at most the seat's stack
    int abInGame[kEVSeats] = {};   // seats of the game (they take places)
    int abInHand[kEVSeats] = {};   // seats of the game that have not folded
    double dDeadPot = 0.0;         // the tree's starting pot (antes, dead money)

    int CountInHand() const;
    // The stacks when nobody else is left: the one seat in the hand takes every chip in the pot.
    void TakeWholePot(double adFinal[kEVSeats]) const;
    // The stacks after the showdown. The pot is cut into layers at each total put in by a seat in the
    // hand; each layer goes to the best hand (largest value of anValue) among the seats in the hand that
    // put in at least its top, equal hands sharing, so chips only one seat matched go back to him. Chips
    // of folded seats fall into the layers they reach; the starting pot into the first.
    void SharePots(const std::uint32_t anValue[kEVSeats], double adFinal[kEVSeats]) const;
};

// The prize equity of every seat of the game for the stacks after a hand (Malmuth-Harville over the
// seats that still hold chips). Seats without chips share the places below those seats equally. adPayouts:
// the payouts of places 1, 2, ... (all positive); results in the payouts' unit, 0 outside the game.
void GetPrizeEquities(const std::vector<double>& adPayouts, const EVHandEnd& end,
                      const double adFinal[kEVSeats], double adEquity[kEVSeats]);
