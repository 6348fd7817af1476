#pragma once

#include "tests/sharedobjects/model/HandHistoryGenerator.h"

#include <algorithm>
#include <string>
#include <vector>

// The game's rules: antes, blinds, turns, amounts, side pots, bets nobody matched. Amounts in units.
class CHandReferee
{
  public:
    // Action kinds of the hand lines (HandHistoryStreet::Kind).
    static constexpr int kFold = 2;
    static constexpr int kBet = 3;
    static constexpr int kCheck = 4;
    static constexpr int kCall = 5;
    static constexpr int kRaise = 6;

    explicit CHandReferee(const GeneratedHand& hand) : m_hand(hand), m_n(int(hand.aPlayers.size()))
    {
        m_a.resize(size_t(m_n));
        for (int i = 0; i < m_n; ++i) {
            Seat& p = m_a[size_t(i)];
            p.nBehind = hand.aPlayers[size_t(i)].nStack;
            const int64_t nAnte = std::min(hand.nAnte, p.nBehind);
            p.nBehind -= nAnte;
            p.nTotal = nAnte;
            m_nAntes += nAnte;
            p.bAllIn = p.nBehind == 0;
        }
        Post(hand.nSmallBlind, hand.nSB);
        Post(hand.nBigBlind, hand.nBB);
        m_nBet = hand.nBB;
        m_nLastRaise = hand.nBB;
        m_nCursor = Next(hand.nBigBlind);
        m_aFirst.assign(4, -1);
        Settle(-1);
    }

    bool IsOver() const { return m_bOver; }
    bool IsAllIn(int i) const { return m_a[size_t(i)].bAllIn; }
    int Street() const { return m_nStreet; }
    int64_t Bet() const { return m_nBet; }

    // The player whose turn it is, -1 when nobody has to act.
    int ToAct() const
    {
        if (m_bOver)
            return -1;
        for (int k = 0; k < m_n; ++k) {
            const int i = (m_nCursor + k) % m_n;
            if (Needs(i))
                return i;
        }
        return -1;
    }

    struct Options
    {
        int64_t nToCall = 0; // the whole amount to match (may exceed the stack)
        int64_t nBehind = 0;
        int64_t nStreet = 0; // put in on this street
        int64_t nMinRaiseTo = 0;
        bool bCanRaise = false; // raise or bet: reopened for him and someone left to answer
    };
    Options OptionsOf(int i) const
    {
        const Seat& p = m_a[size_t(i)];
        Options o;
        o.nToCall = m_nBet - p.nStreet;
        o.nBehind = p.nBehind;
        o.nStreet = p.nStreet;
        o.nMinRaiseTo = m_nBet + m_nLastRaise;
        int nOthers = 0;
        for (int j = 0; j < m_n; ++j)
            nOthers += j != i && !m_a[size_t(j)].bFolded && !m_a[size_t(j)].bAllIn;
        o.bCanRaise =
            nOthers > 0 && (!p.bActed || p.nRaiseSeen < m_nRaiseId) && p.nBehind > o.nToCall && m_nRaises < 4;
        return o;
    }

    DecisionTruth Truth(int i) const
    {
        const Seat& p = m_a[size_t(i)];
        DecisionTruth t;
        t.nPlayer = i;
        t.nStreet = m_nStreet;
        t.nToCall = std::min(m_nBet - p.nStreet, p.nBehind);
        t.nStack = p.nBehind;
        t.nStreetIn = p.nStreet;
        t.nPot = m_nAntes;
        const bool bShort = m_nBet - p.nStreet > p.nBehind;
        const int64_t nLimit = Bets(p) + p.nBehind;
        for (const Seat& q : m_a)
            t.nPot += bShort ? std::min(Bets(q), nLimit) : Bets(q);
        return t;
    }

    // Applies the action of the player whose turn it is; the reason when the rules refuse it.
    std::string Apply(const WrittenAction& action, int nIndex)
    {
        const int nTurn = ToAct();
        if (m_bOver || nTurn < 0)
            return "the hand is over before this line";
        if (action.nPlayer < 0 || action.nPlayer >= m_n)
            return "the line names no player of the hand";
        const Seat& actor = m_a[size_t(action.nPlayer)];
        if (action.nPlayer != nTurn)
            return actor.bFolded  ? "the player has folded"
                   : actor.bAllIn ? "the player is all in"
                                  : "the player acts out of turn";
        Seat& p = m_a[size_t(nTurn)];
        const Options o = OptionsOf(nTurn);
        if (m_aFirst[size_t(m_nStreet)] < 0)
            m_aFirst[size_t(m_nStreet)] = nIndex;
        const bool bStars = m_hand.form == HandForm::Stars;
        int64_t nAdd = 0;
        switch (action.nKind) {
        case kFold:
            p.bFolded = true;
            break;
        case kCheck:
            if (o.nToCall > 0)
                return "a check facing a bet";
            break;
        case kCall:
            if (o.nToCall <= 0)
                return "a call with nothing to call";
            if (action.nAmount != std::min(o.nToCall, o.nBehind))
                return "the call is not what there is to call";
            nAdd = action.nAmount;
            break;
        case kBet:
        case kRaise: {
            if (action.nKind == kBet && m_nBet > 0)
                return "a bet facing a bet";
            if (action.nKind == kRaise && m_nBet == 0)
                return "a raise with no bet to raise";
            const int64_t nTo =
                action.nKind == kRaise && bStars ? action.nAmount : o.nStreet + action.nAmount;
            nAdd = nTo - o.nStreet;
            if (nAdd <= 0 || nTo <= m_nBet)
                return "the amount does not top the bet";
            if (nAdd > o.nBehind)
                return "the amount is more than the player has";
            if (action.nKind == kRaise && bStars && action.nBy >= 0 && action.nBy != nTo - m_nBet)
                return "the raise's \"by\" amount is not its total less the bet";
            if (nTo - m_nBet < m_nLastRaise && nAdd != o.nBehind)
                return "the raise is less than a raise must be";
            int nOthers = 0;
            for (int j = 0; j < m_n; ++j)
                nOthers += j != nTurn && !m_a[size_t(j)].bFolded && !m_a[size_t(j)].bAllIn;
            if (nOthers == 0)
                return "nobody is left to answer the raise";
            if (p.bActed && p.nRaiseSeen >= m_nRaiseId)
                return "the betting is not open to him again";
            if (nTo - m_nBet >= m_nLastRaise) {
                m_nLastRaise = nTo - m_nBet;
                ++m_nRaiseId;
                ++m_nRaises;
            }
            m_nBet = nTo;
            break;
        }
        default:
            return "no betting action";
        }
        p.nBehind -= nAdd;
        p.nStreet += nAdd;
        p.nTotal += nAdd;
        p.bAllIn = p.nBehind == 0 && !p.bFolded;
        p.bActed = true;
        p.nRaiseSeen = m_nRaiseId;
        m_nCursor = Next(nTurn);
        Settle(nIndex);
        return std::string();
    }

    void Finish(HandReplay& replay) const
    {
        replay.bFoldEnd = m_bOver && !m_bShowdown;
        replay.bShowdown = m_bShowdown;
        replay.bSparedTurn = m_bSpared && m_bShowdown;
        replay.bSparedCall = m_bSparedCall && m_bShowdown;
        replay.bAnteReturned = m_bAnteBack;
        replay.nStreetsDealt = m_nDealt;
        replay.aFirstActionOfStreet = m_aFirst;
        replay.aReturned = m_aReturned;
        replay.aReturnedAfter = m_aReturnedAfter;
        int64_t nAll = 0;
        for (const Seat& p : m_a)
            nAll += p.nTotal;
        replay.nEndPot = m_bShowdown ? nAll : nAll + m_nLastReturn;
        if (!m_bOver)
            return;
        for (int i = 0; i < m_n; ++i)
            if (!m_a[size_t(i)].bFolded && m_bShowdown)
                replay.aShowdown.push_back(i);
        // The pots: each level a player still in could win up to, the bottom one first.
        std::vector<int64_t> anLevels;
        for (const Seat& p : m_a)
            if (!p.bFolded)
                anLevels.push_back(p.nTotal);
        std::sort(anLevels.begin(), anLevels.end());
        anLevels.erase(std::unique(anLevels.begin(), anLevels.end()), anLevels.end());
        int64_t nPrevious = 0;
        for (int64_t nLevel : anLevels) {
            int64_t nPot = 0;
            std::vector<int> aIn;
            for (int i = 0; i < m_n; ++i) {
                const Seat& p = m_a[size_t(i)];
                nPot += std::min(p.nTotal, nLevel) - std::min(p.nTotal, nPrevious);
                if (!p.bFolded && p.nTotal >= nLevel)
                    aIn.push_back(i);
            }
            nPrevious = nLevel;
            if (nPot > 0) {
                replay.aPots.push_back(nPot);
                replay.aEligible.push_back(aIn);
            }
        }
    }

  private:
    struct Seat
    {
        int64_t nBehind = 0;
        int64_t nTotal = 0;  // antes included
        int64_t nStreet = 0; // put in on the street (blinds preflop)
        bool bFolded = false;
        bool bAllIn = false;
        bool bActed = false;
        int nRaiseSeen = 0;
    };

    // What the player bet, blinds included, antes not.
    int64_t Bets(const Seat& p) const { return p.nTotal - AnteOf(p); }
    int64_t AnteOf(const Seat& p) const
    {
        const size_t i = size_t(&p - m_a.data());
        return std::min(m_hand.nAnte, m_hand.aPlayers[i].nStack);
    }
    int Next(int i) const { return (i + 1) % m_n; }

    void Post(int i, int64_t nLevel)
    {
        Seat& p = m_a[size_t(i)];
        const int64_t nPosted = std::min(nLevel, p.nBehind);
        p.nBehind -= nPosted;
        p.nStreet += nPosted;
        p.nTotal += nPosted;
        p.bAllIn = p.nBehind == 0;
    }

    bool Needs(int i) const
    {
        const Seat& p = m_a[size_t(i)];
        if (p.bFolded || p.bAllIn)
            return false;
        bool bOthersWithChips = false;
        int64_t nOthersMost = 0; // the most another player still in put in on the street
        for (int j = 0; j < m_n; ++j)
            if (j != i && !m_a[size_t(j)].bFolded) {
                bOthersWithChips = bOthersWithChips || !m_a[size_t(j)].bAllIn;
                nOthersMost = std::max(nOthersMost, m_a[size_t(j)].nStreet);
            }
        // The level he faces is there to call only while another can still bet or put in more than he has.
        if (p.nStreet < m_nBet)
            return bOthersWithChips || nOthersMost > p.nStreet;
        // Nobody left to bet against: a player with nothing to call need not act.
        return !p.bActed && bOthersWithChips;
    }

    // Ends the betting rounds that are over: bets nobody matched go back, the next street is dealt, or the
    // hand ends.
    void Settle(int nAfter)
    {
        while (!m_bOver && ToAct() < 0) {
            // The one player with chips among those still in, when nobody can bet against him: whether he
            // was spared a turn (he never acted on the street, or did not match the level).
            int nLiveWithChips = 0;
            int nLive = 0;
            const Seat* pWithChips = nullptr;
            for (const Seat& p : m_a) {
                nLive += !p.bFolded;
                if (!p.bFolded && !p.bAllIn) {
                    ++nLiveWithChips;
                    pWithChips = &p;
                }
            }
            if (nLive >= 2 && nLiveWithChips == 1) {
                m_bSpared = m_bSpared || !pWithChips->bActed || pWithChips->nStreet < m_nBet;
                m_bSparedCall = m_bSparedCall || pWithChips->nStreet < m_nBet;
            }
            int nTop = -1;
            int64_t nSecond = 0;
            for (int i = 0; i < m_n; ++i)
                if (nTop < 0 || m_a[size_t(i)].nTotal > m_a[size_t(nTop)].nTotal)
                    nTop = i;
            for (int i = 0; i < m_n; ++i)
                if (i != nTop)
                    nSecond = std::max(nSecond, m_a[size_t(i)].nTotal);
            m_nLastReturn = 0;
            if (m_a[size_t(nTop)].nTotal > nSecond) {
                Seat& p = m_a[size_t(nTop)];
                const int64_t nBack = p.nTotal - nSecond;
                // More than he bet goes back: part of his ante is more than anyone could match.
                m_bAnteBack = m_bAnteBack || nBack > Bets(p);
                p.nTotal -= nBack;
                p.nStreet -= nBack;
                p.nBehind += nBack;
                p.bAllIn = false;
                m_aReturned.emplace_back(nTop, nBack);
                m_aReturnedAfter.push_back(nAfter);
                m_nLastReturn = nBack;
            }
            int nIn = 0;
            int nWithChips = 0;
            for (const Seat& p : m_a) {
                nIn += !p.bFolded;
                nWithChips += !p.bFolded && !p.bAllIn;
            }
            if (nIn <= 1) {
                m_bOver = true;
                return;
            }
            if (m_nStreet == 3 || nWithChips <= 1) {
                m_bOver = true;
                m_bShowdown = true;
                m_nLastReturn = 0;
                m_nDealt = 5;
                return;
            }
            ++m_nStreet;
            m_nDealt = m_nStreet + 2;
            m_nBet = 0;
            m_nLastRaise = m_hand.nBB;
            m_nRaises = 0;
            ++m_nRaiseId;
            for (Seat& p : m_a) {
                p.nStreet = 0;
                p.bActed = false;
            }
            m_nCursor = Next(m_hand.nButton);
        }
    }

    const GeneratedHand& m_hand;
    int m_n;
    std::vector<Seat> m_a;
    int64_t m_nAntes = 0;
    int64_t m_nBet = 0;
    int64_t m_nLastRaise = 0;
    int m_nRaiseId = 1;
    int m_nRaises = 0;
    int m_nStreet = 0;
    int m_nCursor = 0;
    bool m_bOver = false;
    bool m_bShowdown = false;
    int m_nDealt = 0;
    int64_t m_nLastReturn = 0;
    bool m_bSpared = false;
    bool m_bSparedCall = false;
    bool m_bAnteBack = false; // given back at the fold that ended the hand
    std::vector<std::pair<int, int64_t>> m_aReturned;
    std::vector<int> m_aReturnedAfter;
    std::vector<int> m_aFirst;
};
