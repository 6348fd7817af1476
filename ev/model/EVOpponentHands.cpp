#include "ev/model/EVOpponentHands.h"

#include <algorithm>

namespace {

// Whole deals tried before a deal gives up.
constexpr int kDealTries = 10000;

std::uint64_t SeatCardBit(int c)
{
    return std::uint64_t(1) << c;
}

} // namespace

double CEVOpponentHands::Seat::Free(const int* pnCards, int nCards) const
{
    // A combination holds two cards: inclusion and exclusion ends with the pairs.
    double d = dTotal;
    for (int i = 0; i < nCards; ++i) {
        d -= adCard[size_t(pnCards[i])];
        for (int j = i + 1; j < nCards; ++j)
            d += adPair[size_t(pnCards[i] * 52 + pnCards[j])];
    }
    return d;
}

double CEVOpponentHands::Seat::Holding(int c, const int* pnCards, int nCards) const
{
    double d = adCard[size_t(c)];
    for (int i = 0; i < nCards; ++i)
        d -= adPair[size_t(c * 52 + pnCards[i])];
    return d;
}

void CEVOpponentHands::AddSeat(const std::vector<Combo>& aCombos)
{
    Seat seat;
    seat.adPair.assign(52 * 52, 0.0);
    for (const Combo& o : aCombos) {
        if (!(o.dWeight > 0.0) || o.c1 == o.c2 || o.c1 < 0 || o.c1 > 51 || o.c2 < 0 || o.c2 > 51)
            continue;
        seat.aCombos.push_back(o);
        seat.dTotal += o.dWeight;
        seat.adCumulative.push_back(seat.dTotal);
        seat.adCard[size_t(o.c1)] += o.dWeight;
        seat.adCard[size_t(o.c2)] += o.dWeight;
        seat.adPair[size_t(o.c1 * 52 + o.c2)] += o.dWeight;
        seat.adPair[size_t(o.c2 * 52 + o.c1)] += o.dWeight;
    }
    if (seat.aCombos.empty())
        return;
    m_aSeats.push_back(std::move(seat));
    if (m_aSeats.size() == 2) {
        const Seat& a = m_aSeats[0];
        const Seat& b = m_aSeats[1];
        m_dPairProducts = 0.0;
        for (size_t c = 0; c < 52; ++c) {
            double d = 0.0;
            for (size_t e = 0; e < 52; ++e)
                d += a.adPair[c * 52 + e] * b.adPair[c * 52 + e];
            m_adPairProducts[c] = d;
            m_dPairProducts += d / 2.0;
        }
    }
}

double CEVOpponentHands::Weight(std::uint64_t nCards) const
{
    int anCards[52];
    int n = 0;
    for (std::uint64_t m = nCards; m && n < 52; m &= m - 1)
        anCards[n++] = __builtin_ctzll(m);
    if (m_aSeats.empty())
        return 1.0;
    if (m_aSeats.size() != 2) {
        double d = 1.0;
        for (const Seat& seat : m_aSeats)
            d *= std::max(0.0, seat.Free(anCards, n));
        return d;
    }
    // Pairs of combinations that avoid the cards, less those that share a card: sharing one card counts
    // once in the sum over cards, being the same two cards twice.
    const Seat& a = m_aSeats[0];
    const Seat& b = m_aSeats[1];
    double dShared = 0.0;
    for (int c = 0; c < 52; ++c)
        if (!(nCards & SeatCardBit(c)) && a.adCard[size_t(c)] > 0.0 && b.adCard[size_t(c)] > 0.0)
            dShared += a.Holding(c, anCards, n) * b.Holding(c, anCards, n);
    double dSame = m_dPairProducts;
    for (int i = 0; i < n; ++i) {
        dSame -= m_adPairProducts[size_t(anCards[i])];
        for (int j = i + 1; j < n; ++j) {
            const size_t k = size_t(anCards[i] * 52 + anCards[j]);
            dSame += a.adPair[k] * b.adPair[k];
        }
    }
    return std::max(0.0, a.Free(anCards, n) * b.Free(anCards, n) - dShared + dSame);
}

bool CEVOpponentHands::Deal(SplitMix64& random, std::uint64_t& nUsed) const
{
    for (int nTry = 0; nTry < kDealTries; ++nTry) {
        std::uint64_t nDealt = nUsed;
        bool bClash = false;
        for (size_t i = 0; i < m_aSeats.size() && !bClash; ++i) {
            const Seat& seat = m_aSeats[i];
            const double u = double(random.Next() >> 11) * 0x1.0p-53 * seat.dTotal;
            const size_t k = std::min<size_t>(
                size_t(std::upper_bound(seat.adCumulative.begin(), seat.adCumulative.end(), u) -
                       seat.adCumulative.begin()),
                seat.aCombos.size() - 1);
            const std::uint64_t nHand = SeatCardBit(seat.aCombos[k].c1) | SeatCardBit(seat.aCombos[k].c2);
            bClash = (nDealt & nHand) != 0;
            nDealt |= nHand;
        }
        if (!bClash) {
            nUsed = nDealt;
            return true;
        }
    }
    return false;
}

bool CEVOpponentHands::IsInvariant(const std::array<int, 4>& anPerm) const
{
    auto image = [&anPerm](int c) { return c / 4 * 4 + anPerm[size_t(c % 4)]; };
    for (const Seat& seat : m_aSeats)
        for (const Combo& o : seat.aCombos)
            if (seat.adPair[size_t(image(o.c1) * 52 + image(o.c2))] != seat.adPair[size_t(o.c1 * 52 + o.c2)])
                return false;
    return true;
}
