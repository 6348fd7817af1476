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
    // The part of dDeadPot each seat put in where the antes differ (CEVTreeData::m_dAnte): a seat plays for
    // it as for chips it bet. All 0: the starting pot is every seat's.
    double adAnte[kEVSeats] = {};
    double dRake = 0.0;    // percent of every pot won, paid by its winners (cash game; 0 = none)
    double dRakeCap = 0.0; // the most rake the whole hand pays, all its pots together

    int CountInHand() const;
    // The chips played for: the starting pot and every seat's chips, less those of the seat that put in
    // most (antes per seat counted) that no other seat matched (they go back to him). Chips of folded seats
    // stay in.
    double GetPlayedPot() const;
    // The stacks when nobody else is left: the one seat in the hand takes every chip in the pot. adFinal
    // holds the stacks before rake; adRake (may be null) what each seat pays of them.
    void TakeWholePot(double adFinal[kEVSeats], double adRake[kEVSeats] = nullptr) const;
    // The stacks after the showdown (before rake; adRake as above). The chips of the seat that put in most
    // that no other seat matched go back to him. The rest is cut into pots at each total put in by a seat
    // in the hand (with its ante where antes are per seat); each pot goes to the best hand (largest value
    // of anValue) among the seats in the hand that put in at least its top, equal hands sharing. Chips of
    // folded seats fall into the pots they reach; the starting pot that is no seat's into the first. The hand
    // pays min(sum of pots won x dRake / 100, dRakeCap); each pot pays its part of that in proportion to its
    // own pot x dRake / 100, shared by its winners.
    void SharePots(const std::uint32_t anValue[kEVSeats], double adFinal[kEVSeats],
                   double adRake[kEVSeats] = nullptr) const;
};

// The prize equity of every seat of the game for the stacks after a hand (Malmuth-Harville over the
// seats that still hold chips). Seats without chips take the places below those seats, the one that
// started the hand with more chips the higher place; seats that started it with equal stacks share their
// places equally. adPayouts: the payouts of places 1, 2, ... (all positive); results in the payouts' unit,
// 0 outside the game.
void GetPrizeEquities(const std::vector<double>& adPayouts, const EVHandEnd& end,
                      const double adFinal[kEVSeats], double adEquity[kEVSeats]);
