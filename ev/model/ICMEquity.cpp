/*
 * Values a player's stack by recursion over who takes each place. CalculateICMEquity adds up the
 * stacks and starts at the first place; CalculateICMPlaceEquity checks the arguments and runs a
 * new CIcmPlaces, whose memo holds only for that one set of stacks, payouts and player.
 */
#include "ev/model/ICMEquity.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace {

// The places from m_nFirstPlace on, memoised over the set of players placed so far (only players with
// chips are ever placed), so ten players cost about 2^9 states instead of 10! orderings.
class CIcmPlaces
{
  public:
    // Keeps the pointers, not copies, so both arrays must outlive the object and stay unchanged
    // while it is used.
    CIcmPlaces(const double* adPayouts, int nPayouts, const double* adStacks, int nPlayers, double dRemaining,
               int nPlayer, int nFirstPlace)
        : m_adPayouts(adPayouts), m_nPayouts(nPayouts), m_adStacks(adStacks), m_nPlayers(nPlayers),
          m_dRemaining(dRemaining), m_nPlayer(nPlayer), m_nFirstPlace(nFirstPlace)
    {
        for (int i = 0; i < nPlayers; ++i)
            if (i != nPlayer && adStacks[i] > 0.0)
                m_anCandidates.push_back(i);
    }

    // Bit c of the mask stands for m_anCandidates[c], not for seat c. With stacks 50, 30, 20 and
    // payouts 50, 30, 20, player 0 gets 0.5 * 50 = 25 for first place, 0.3 * 27.14 when player 1
    // wins and 0.2 * 26.25 when player 2 wins, about 38.39 in all.
    double Value(uint32_t nPlacedMask)
    {
        if (auto it = m_memo.find(nPlacedMask); it != m_memo.end())
            return it->second;
        // The place follows from the number of players placed, so the mask alone is enough as the
        // memo key.
        const int k = m_nFirstPlace + std::popcount(nPlacedMask);
        double dRemaining = m_dRemaining;
        bool bChipsLeft = m_adStacks[m_nPlayer] > 0.0;
        for (std::size_t c = 0; c < m_anCandidates.size(); ++c) {
            if (nPlacedMask & (1u << c))
                dRemaining -= m_adStacks[m_anCandidates[c]];
            else
                bChipsLeft = true;
        }
        double dValue = 0.0;
        // The second test also keeps the divisions below from a zero or negative divisor when
        // dRemaining does not match the stacks.
        if (!bChipsLeft || dRemaining <= 0.0) {
            // No chips left to hand this place out: the last player standing takes it.
            dValue = m_nPlayers - k == 1 ? m_adPayouts[k] : 0.0;
        } else {
            dValue = m_adStacks[m_nPlayer] / dRemaining * m_adPayouts[k];
            // Stops the recursion at the last payout; one step further would read past the end of
            // m_adPayouts.
            if (k + 1 < m_nPayouts) {
                for (std::size_t c = 0; c < m_anCandidates.size(); ++c) {
                    if (nPlacedMask & (1u << c))
                        continue;
                    const double s = m_adStacks[m_anCandidates[c]];
                    dValue += s * Value(nPlacedMask | (1u << c)) / dRemaining;
                }
            }
        }
        m_memo.emplace(nPlacedMask, dValue);
        return dValue;
    }

    // Each candidate needs its own bit in a 32-bit mask, and a shift by 32 or more is undefined.
    bool IsSmallEnough() const { return m_anCandidates.size() < 32; }

  private:
    const double* m_adPayouts;
    int m_nPayouts;
    const double* m_adStacks;
    int m_nPlayers;
    double m_dRemaining;
    int m_nPlayer;
    int m_nFirstPlace;
    std::vector<int> m_anCandidates;
    std::unordered_map<uint32_t, double> m_memo;
};

} // namespace

double CalculateICMPlaceEquity(const double* adPayouts, int nPayouts, double* adStacks, int nPlayers,
                               double dRemaining, int nPlayer, int nPlace)
{
    if (!adPayouts || !adStacks || nPayouts < 1 || nPlayers < 1 || nPlayer < 0 || nPlayer >= nPlayers ||
        nPlace < 0 || nPlace >= nPayouts)
        return 0.0;
    CIcmPlaces places(adPayouts, nPayouts, adStacks, nPlayers, dRemaining, nPlayer, nPlace);
    return places.IsSmallEnough() ? places.Value(0) : 0.0;
}

double CalculateICMEquity(const double* adPayouts, int nPayouts, double* adStacks, int nPlayers, int nPlayer)
{
    // Only what the sum below needs is checked here; the call at the end checks the rest.
    if (!adStacks || nPlayers < 1)
        return 0.0;
    double dTotal = 0.0;
    for (int i = 0; i < nPlayers; ++i)
        dTotal += adStacks[i];
    return CalculateICMPlaceEquity(adPayouts, nPayouts, adStacks, nPlayers, dTotal, nPlayer, 0);
}
