// The draw half of ClassifyHand: flush draws, backdoor flush draws, straight draws on the flop and
// the turn, backdoor straight draws, and the group flags of every classified hand.

#include "core/categories/HandClassifierDetail.h"

#include <algorithm>
#include <array>

namespace handclassifier {

namespace {

// Flush draw (four cards of a suit, one or two of them hole cards); on the flop without one, the
// backdoor flush draw (three cards of a suit).
void ClassifyFlushDraw(const Deal& deal, HandCategoryInfo& info)
{
    const auto classify = [&](int nSuitCards, std::initializer_list<int> two,
                              std::initializer_list<int> one) {
        for (int s = 0; s < 4; ++s) {
            if (deal.m_nSuitCount[s] != nSuitCards)
                continue;
            int nHoleCards = 0;
            int nHighest = 13;
            for (const Card& hole : deal.m_aHole) {
                if (hole.m_nSuit == s) {
                    ++nHoleCards;
                    nHighest = std::min(nHighest, hole.m_nRank);
                }
            }
            if (nHoleCards == 0)
                continue;
            const int k = std::min(AbsentRankPosition(nHighest, deal.m_boardSuitRanks[s]), 6);
            const auto& flags = nHoleCards == 2 ? two : one;
            SetCategory(info, HandCategoryInfo::kFlushDraw, *(flags.begin() + (k - 1)));
            return true;
        }
        return false;
    };
    if (classify(4, {93, 95, 97, 99, 101, 103}, {94, 96, 98, 100, 102, 104}))
        return;
    if (deal.m_street == Street::Flop)
        classify(3, {106, 108, 110, 112, 114, 116}, {107, 109, 111, 113, 115, 117});
}

// Backdoor straight draws: the counts (o, g) of turn ranks that bring an open-ended draw or a double
// belly buster (o), or else a gutshot (g), to the cards of one variant.
struct TurnCounts
{
    int m_nOpen = 0;
    int m_nGutshot = 0;
    bool operator==(const TurnCounts&) const = default;
};

template <typename Outcome> TurnCounts CountTurns(RankSet present, Outcome outcome)
{
    TurnCounts counts;
    for (int t = 0; t < 13; ++t) {
        if ((present & Bit(t)) != 0)
            continue;
        const int n = outcome(t);
        if (n == 2)
            ++counts.m_nOpen;
        else if (n == 1)
            ++counts.m_nGutshot;
    }
    return counts;
}

void ClassifyBackdoorStraightDraw(const Deal& deal, HandCategoryInfo& info)
{
    const RankSet board = deal.m_boardRanks;
    const RankSet all = deal.m_allRanks;
    if (HasFourRun(all) || HasGutshotPattern(all))
        return;
    const int r1 = deal.m_aHole[0].m_nRank;
    const int r2 = deal.m_aHole[1].m_nRank;

    // Outcomes: 2 = four-run or double belly buster, 1 = gutshot, 0 = nothing.
    const TurnCounts boardCounts = CountTurns(all, [&](int t) {
        const RankSet set = board | Bit(t);
        return IsFourRun(set) ? 2 : IsGutshot(set) ? 1 : 0;
    });
    const auto oneHole = [&](int r) {
        return CountTurns(all, [&](int t) {
            const RankSet set = board | Bit(r) | Bit(t);
            return HasFourRun(set) || IsDbbFive(set) ? 2 : HasGutshotPattern(set) ? 1 : 0;
        });
    };
    const TurnCounts oneHoleCounts[2] = {oneHole(r1), oneHole(r2)};
    const TurnCounts twoHoleCounts = CountTurns(all, [&](int t) {
        const RankSet set = all | Bit(t);
        if (HasFourRun(set))
            return 2;
        // A double belly buster counts only when no five of the six cards with both hole cards and the
        // turn card make a straight.
        bool bStraight = false;
        for (int i = 0; i < 3; ++i) {
            for (int j = i + 1; j < 3; ++j) {
                const RankSet five = Bit(r1) | Bit(r2) | Bit(deal.m_aBoard[i].m_nRank) |
                                     Bit(deal.m_aBoard[j].m_nRank) | Bit(t);
                if (HighestStraight(five) >= 0)
                    bStraight = true;
            }
        }
        if (!bStraight && (IsDbbSix(set) || HasDbbFive(set)))
            return 2;
        return HasGutshotPattern(set) ? 1 : 0;
    });

    struct Kind
    {
        TurnCounts m_counts;
        int m_nBoardFlag;
        int m_nOneHoleFlag;
        int m_nTwoHoleFlag;
    };
    // Tried in this order; the first kind and variant whose counts match decide.
    constexpr Kind s_aKinds[] = {
        {{2, 2}, 133, 132, 131}, // "0-gap"
        {{1, 2}, 136, 135, 134}, // "1-gap"
        {{0, 4}, 142, 141, 140}, // "3-gap"
        {{0, 2}, 139, 138, 137}, // "2-gap"
    };
    for (const Kind& kind : s_aKinds) {
        int nFlag = 0;
        if (boardCounts == kind.m_counts)
            nFlag = kind.m_nBoardFlag;
        else if (oneHoleCounts[0] == kind.m_counts || oneHoleCounts[1] == kind.m_counts)
            nFlag = kind.m_nOneHoleFlag;
        else if (twoHoleCounts == kind.m_counts)
            nFlag = kind.m_nTwoHoleFlag;
        if (nFlag != 0) {
            SetCategory(info, HandCategoryInfo::kStraightDraw, nFlag);
            return;
        }
    }
}

// Both hole ranks with two board ranks: four distinct ranks matching the test, and no other board
// card shares a rank with a hole card.
template <typename Test> bool TwoHoleDraw(const Deal& deal, Test test)
{
    const int r1 = deal.m_aHole[0].m_nRank;
    const int r2 = deal.m_aHole[1].m_nRank;
    for (int i = 0; i < deal.m_nBoard; ++i) {
        for (int j = i + 1; j < deal.m_nBoard; ++j) {
            const RankSet set =
                Bit(r1) | Bit(r2) | Bit(deal.m_aBoard[i].m_nRank) | Bit(deal.m_aBoard[j].m_nRank);
            if (!test(set))
                continue;
            bool bShared = false;
            for (int k = 0; k < deal.m_nBoard; ++k) {
                const int r = deal.m_aBoard[k].m_nRank;
                if (k != i && k != j && (r == r1 || r == r2))
                    bShared = true;
            }
            if (!bShared)
                return true;
        }
    }
    return false;
}

// One hole rank with three board ranks: four distinct ranks matching the test.
template <typename Test> bool OneHoleDraw(const Deal& deal, Test test)
{
    for (const Card& hole : deal.m_aHole) {
        for (int i = 0; i < deal.m_nBoard; ++i) {
            for (int j = i + 1; j < deal.m_nBoard; ++j) {
                for (int k = j + 1; k < deal.m_nBoard; ++k) {
                    const RankSet set = Bit(hole.m_nRank) | Bit(deal.m_aBoard[i].m_nRank) |
                                        Bit(deal.m_aBoard[j].m_nRank) | Bit(deal.m_aBoard[k].m_nRank);
                    if (test(set))
                        return true;
                }
            }
        }
    }
    return false;
}

void ClassifyFlopStraightDraw(const Deal& deal, HandCategoryInfo& info)
{
    if (HighestStraight(deal.m_allRanks) >= 0)
        return;
    const auto set = [&](int nFlag) { SetCategory(info, HandCategoryInfo::kStraightDraw, nFlag); };
    if (TwoHoleDraw(deal, IsFourRun))
        set(119);
    else if (OneHoleDraw(deal, IsFourRun))
        set(120);
    else if (Count(deal.m_allRanks) == 5 && IsDbbFive(deal.m_allRanks))
        set(123);
    else if (OneHoleDraw(deal, IsGutshot))
        set(128);
    else if (TwoHoleDraw(deal, IsGutshot))
        set(127);
    else
        ClassifyBackdoorStraightDraw(deal, info);
}

void ClassifyTurnStraightDraw(const Deal& deal, HandCategoryInfo& info)
{
    const bool bNoStraight = HighestStraight(deal.m_allRanks) < 0;
    const int r1 = deal.m_aHole[0].m_nRank;
    const int r2 = deal.m_aHole[1].m_nRank;
    const RankSet board = deal.m_boardRanks;
    const bool bDbbOneHole = IsDbbFive(board | Bit(r1)) || IsDbbFive(board | Bit(r2));
    bool bDbbTwoHole = false;
    bool bTwoHoleStraight = false;
    for (int skip = 0; skip < 4; ++skip) {
        RankSet set = Bit(r1) | Bit(r2);
        for (int i = 0; i < 4; ++i) {
            if (i != skip)
                set |= Bit(deal.m_aBoard[i].m_nRank);
        }
        if (Count(set) == 5 && IsDbbFive(set))
            bDbbTwoHole = true;
        if (Count(set) == 5 && HighestStraight(set) >= 0)
            bTwoHoleStraight = true;
    }

    const auto set = [&](int nFlag) { SetCategory(info, HandCategoryInfo::kStraightDraw, nFlag); };
    if (bNoStraight && TwoHoleDraw(deal, IsFourRun))
        set(119);
    else if (bNoStraight && !HasFourRun(board) && OneHoleDraw(deal, IsFourRun))
        set(120);
    else if (bNoStraight && !bDbbOneHole && bDbbTwoHole)
        set(123);
    else if (bDbbOneHole)
        set(124);
    else if (bNoStraight && OneHoleDraw(deal, IsGutshot))
        set(128);
    else if (!bTwoHoleStraight && TwoHoleDraw(deal, IsGutshot))
        set(127);
}

} // namespace

void ClassifyDraws(const Deal& deal, HandCategoryInfo& info)
{
    ClassifyFlushDraw(deal, info);
    if (deal.m_street == Street::Flop)
        ClassifyFlopStraightDraw(deal, info);
    else if (deal.m_street == Street::Turn)
        ClassifyTurnStraightDraw(deal, info);
}

void ComputeGroupFlags(const Deal& deal, HandCategoryInfo& info)
{
    int* f = info.m_nValue;
    const auto any = [f](int nFirst, int nLast) {
        for (int p = nFirst; p <= nLast; ++p) {
            if (f[p] != 0)
                return 1;
        }
        return 0;
    };
    const int bPaired = deal.m_bBoardPaired ? 1 : 0;
    f[6] = any(3, 5);
    f[10] = f[6] | any(7, 9);
    f[15] = f[10] | any(11, 14);
    f[29] = f[15] | any(16, 28);
    f[35] = f[29] | any(30, 34);
    f[41] = any(36, 40);
    f[47] = any(42, 46);
    f[48] = f[35] | f[41] | f[47];
    f[61] = f[48] | any(49, 60);
    f[67] = any(63, 66);
    f[68] = f[67] | f[62] | (bPaired & (f[49] | f[52] | f[56]));
    f[74] = any(70, 73);
    f[75] = bPaired & (f[50] | f[51] | f[53] | f[54] | f[55] | f[57] | f[58] | f[59]);
    f[81] = any(77, 80);
    f[83] = f[61] | f[67] | f[74] | f[81];
    f[88] = f[84] | f[85];
    f[89] = f[86] | f[87];
    f[90] = f[83] | f[88] | f[89];
    f[92] = f[90] | f[91];
    f[105] = any(93, 104);
    f[118] = any(106, 117);
    f[122] = any(119, 121);
    f[126] = any(123, 125);
    f[130] = any(127, 129);
    f[143] = any(131, 142);
}

} // namespace handclassifier
