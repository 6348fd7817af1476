#pragma once

#include "core/engine/RandomGenerators.h"

#include <array>
#include <cstdint>
#include <vector>

// The hands the other seats may hold beside a player's hand (cards rank x 4 + suit): for each seat its
// combinations with their weights. Gives the weight of the ways to deal every seat a hand, no card twice,
// that fit a set of cards, so that a board counts in proportion to how many deals of the others it leaves;
// a seat that may hold any hand alike changes no such proportion and is left out by the caller.
class CEVOpponentHands
{
  public:
    // One seat's combinations: two cards and a weight (a share of 1).
    struct Combo
    {
        int c1, c2;
        double dWeight;
    };

    // Seats without combinations are left out.
    void AddSeat(const std::vector<Combo>& aCombos);
    bool IsEmpty() const { return m_aSeats.empty(); }
    // Whether Weight counts exactly (up to two seats); else the seats are to be dealt (Deal).
    bool IsExact() const { return m_aSeats.size() <= 2; }
    // The weight of the deals of every seat's hand that share no card with nCards nor with each other (exact
    // for up to two seats; 1 without seats).
    double Weight(std::uint64_t nCards) const;
    // Deals every seat a hand by the weights, no card twice and none of nUsed; the dealt cards are added to
    // nUsed. False where no deal was found in a bounded number of tries.
    bool Deal(SplitMix64& random, std::uint64_t& nUsed) const;
    // Whether mapping the suits by anPerm (suit s becomes anPerm[s]) leaves every seat's weights as they are.
    bool IsInvariant(const std::array<int, 4>& anPerm) const;

  private:
    struct Seat
    {
        std::vector<Combo> aCombos;
        std::vector<double> adCumulative;
        std::array<double, 52> adCard{}; // weight of the combinations holding each card
        std::vector<double> adPair;      // weight of the combination of each pair of cards (52 x 52)
        double dTotal = 0.0;

        // The weight of the combinations sharing no card with the listed cards.
        double Free(const int* pnCards, int nCards) const;
        // The weight of the combinations holding card c and none of the listed cards.
        double Holding(int c, const int* pnCards, int nCards) const;
    };
    std::vector<Seat> m_aSeats;
    // Two seats: per card the sum over the other cards of the product of the seats' pair weights, and its
    // total over all pairs.
    std::array<double, 52> m_adPairProducts{};
    double m_dPairProducts = 0.0;
};
