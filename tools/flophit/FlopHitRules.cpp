/*
 * Sorts two hole cards and a flop into classifier codes and turns those into a bit mask of count
 * entries. ClassifyFlop derives the made hand, flush draw and straight draw independently;
 * FlopHitEntries maps the made code through a table or splits it by overcards, then adds draws
 * unless the hand is already a flush or better. Ranks are handled as bit sets in which the ace is
 * bit 0, so the lowest set bit is the highest card. The straight patterns are built once and
 * shared by the made-hand and draw tests.
 */
#include "tools/flophit/FlopHitRules.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// A set of ranks: bit r for rank r.
using RankSet = unsigned;

constexpr RankSet RankBit(int r)
{
    return 1u << r;
}

// RankRun(1, 4) is K-Q-J-T. A length of 0 gives the empty set, which AbsentRankPosition relies on
// when it is asked about the ace.
constexpr RankSet RankRun(int nFirst, int nLength)
{
    RankSet set = 0;
    for (int r = nFirst; r < nFirst + nLength; ++r)
        set |= RankBit(r);
    return set;
}

constexpr RankSet Ranks(std::initializer_list<int> ranks)
{
    RankSet set = 0;
    for (int r : ranks)
        set |= RankBit(r);
    return set;
}

int CountRanks(RankSet set)
{
    return __builtin_popcount(set);
}

// The rank patterns of the draw classifier.
struct RankPatterns
{
    std::vector<RankSet> m_fourRuns;  // K-Q-J-T down to 5-4-3-2
    std::vector<RankSet> m_gutshots;  // four ranks of a straight with an inner rank missing
    std::vector<RankSet> m_dbb5;      // double belly busters of five ranks
    std::vector<RankSet> m_dbb6;      // double belly busters of six ranks
    std::vector<RankSet> m_straights; // best first; the wheel last

    RankPatterns()
    {
        // Starts at the king: A-K-Q-J can be completed at one end only, so it is listed with the
        // gutshots below.
        for (int i = 1; i <= 9; ++i)
            m_fourRuns.push_back(RankRun(i, 4));
        // For each five-rank window from K-9 down to 6-2, drops one of the three inner ranks.
        // Windows containing the ace follow separately, since there the run at the ace's end also
        // has just one completing rank.
        for (int i = 1; i <= 8; ++i)
            for (int m = i + 1; m <= i + 3; ++m)
                m_gutshots.push_back(RankRun(i, 5) & ~RankBit(m));
        for (RankSet set :
             {Ranks({0, 1, 2, 3}), Ranks({0, 1, 2, 4}), Ranks({0, 1, 3, 4}), Ranks({0, 2, 3, 4}),
              Ranks({0, 12, 11, 10}), Ranks({0, 12, 11, 9}), Ranks({0, 12, 10, 9}), Ranks({0, 11, 10, 9})})
            m_gutshots.push_back(set);
        // Two different ranks complete a straight: for x = 0, A-Q-J-T-8 is filled by a king (A to
        // T) or a nine (Q to 8).
        for (int x = 0; x <= 6; ++x)
            m_dbb5.push_back(Ranks({x, x + 2, x + 3, x + 4, x + 6}));
        // The ace plays low here: A-7-5-4-3 is completed by a six (7 to 3) or a deuce (the wheel).
        m_dbb5.push_back(Ranks({0, 7, 9, 10, 11}));
        m_dbb6.push_back(Ranks({0, 6, 7, 9, 10, 12}));
        // The six-rank form, where each straight takes its own end: i = 3 gives A-K-J-T-8-7,
        // completed by a queen or a nine.
        for (int i = 3; i <= 8; ++i)
            m_dbb6.push_back(Ranks({i - 3, i - 2, i, i + 1, i + 3, i + 4}));
        // The position in this list is the strength that BestStraight returns and MadeCode
        // compares, so the order must stay best first.
        for (int i = 0; i <= 8; ++i)
            m_straights.push_back(RankRun(i, 5));
        m_straights.push_back(Ranks({9, 10, 11, 12, 0}));
    }
};

const RankPatterns& Patterns()
{
    // Built on the first call; C++ guarantees that this initialization happens once even with
    // several threads.
    static const RankPatterns s_patterns;
    return s_patterns;
}

// A pattern matches when all its ranks are present; extra ranks do not matter. Callers that need
// an exact number of ranks check it themselves.
bool HasAny(RankSet ranks, const std::vector<RankSet>& patterns)
{
    for (RankSet p : patterns)
        if ((p & ~ranks) == 0)
            return true;
    return false;
}

// Index of the best straight within the ranks (0 = ace high ... 9 = the wheel), -1 for none.
int BestStraight(RankSet ranks)
{
    const std::vector<RankSet>& straights = Patterns().m_straights;
    for (size_t i = 0; i < straights.size(); ++i)
        if ((straights[i] & ~ranks) == 0)
            return static_cast<int>(i);
    return -1;
}

// Position (from 1) of the rank among the ranks A, K ... 2 that are not in the set; the rank is not in it.
int AbsentRankPosition(int nRank, RankSet set)
{
    // Counts the higher ranks not in the set. A queen with the ace in the set has only the king
    // above it, so its position is 2.
    return 1 + CountRanks(RankRun(0, nRank) & ~set);
}

// The ranks of the first run of missing ranks below the highest board rank.
RankSet FirstGap(RankSet board)
{
    // Skips the unbroken run at the top, then collects up to the next board rank. K-9-4 gives
    // Q-J-T and K-Q-7 gives J-T-9-8; a run down to the deuce, as on 4-3-2, gives an empty set. The
    // board must not be empty, since counting trailing zeros of 0 is undefined.
    int r = __builtin_ctz(board);
    while (r <= 12 && (board & RankBit(r)))
        ++r;
    RankSet gap = 0;
    while (r <= 12 && !(board & RankBit(r)))
        gap |= RankBit(r++);
    return gap;
}

// The lowest set bit is the highest card. The set must not be empty, as __builtin_ctz(0) is
// undefined.
int HighestRank(RankSet set)
{
    return __builtin_ctz(set);
}

// Position (from 1) of the rank among the distinct ranks of the set, highest first.
int DistinctRankPosition(int nRank, RankSet set)
{
    // The mask keeps the ranks above nRank. A pair on the board counts once: on A-9-9 the nine is
    // in position 2.
    return 1 + CountRanks(set & (RankBit(nRank) - 1));
}

// 125/124 two overcards with / without an ace, 123/122 one overcard with / without an ace (the ace being
// the overcard), 119 nothing; board pairs play no part.
int OvercardCode(int r1, int r2, RankSet board)
{
    const int nTop = HighestRank(board);
    const bool bOver1 = r1 < nTop;
    const bool bOver2 = r2 < nTop;
    if (bOver1 && bOver2)
        return (r1 == 0 || r2 == 0) ? 125 : 124;
    if (bOver1 || bOver2)
        return (bOver1 ? r1 : r2) == 0 ? 123 : 122;
    return 119;
}

// The cards of one suit: on the board (count and ranks) and in the hand (count and the higher rank).
struct SuitCards
{
    int nBoard = 0;
    RankSet boardRanks = 0;
    int nHole = 0;
    // 13 lies one past the deuce and means that no hole card has this suit; CardsOfSuit lowers it
    // to the smallest rank index found.
    int nHighHole = 13;
};

SuitCards CardsOfSuit(FlopCard h1, FlopCard h2, const FlopCard board[3], int s)
{
    SuitCards suit;
    for (int i = 0; i < 3; ++i)
        if (board[i].s == s) {
            ++suit.nBoard;
            suit.boardRanks |= RankBit(board[i].r);
        }
    for (const FlopCard& c : {h1, h2})
        if (c.s == s) {
            ++suit.nHole;
            suit.nHighHole = std::min(suit.nHighHole, c.r);
        }
    return suit;
}

// Stops the program on a state the rules exclude, rather than letting a wrong entry reach the
// counts.
[[noreturn]] void Fail(const char* pszWhat)
{
    std::fprintf(stderr, "flop-hit rules: %s\n", pszWhat);
    std::abort();
}

// Tests run from the strongest hand down and the first match returns. Later branches depend on
// what earlier ones excluded, so they cannot be reordered freely.
int MadeCode(FlopCard h1, FlopCard h2, const FlopCard board[3])
{
    const FlopCard cards[5] = {h1, h2, board[0], board[1], board[2]};
    const int r1 = h1.r;
    const int r2 = h2.r;
    // cnt covers all five cards and bcnt the board alone; comparing them tells how much of a hand
    // the hole cards supply.
    int cnt[13] = {};
    int bcnt[13] = {};
    RankSet all = 0;
    RankSet bset = 0;
    for (const FlopCard& c : cards) {
        ++cnt[c.r];
        all |= RankBit(c.r);
    }
    for (int i = 0; i < 3; ++i) {
        ++bcnt[board[i].r];
        bset |= RankBit(board[i].r);
    }
    const bool bPocket = r1 == r2;
    const bool bPaired = CountRanks(bset) < 3;

    for (int s = 0; s < 4; ++s) { // straight flush: on the flop all five cards
        RankSet suited = 0;
        int n = 0;
        for (const FlopCard& c : cards)
            if (c.s == s) {
                suited |= RankBit(c.r);
                ++n;
            }
        if (n == 5 && BestStraight(suited) >= 0)
            return 197;
    }
    if (bPocket && bcnt[r1] == 2)
        return 194;
    if (!bPocket && (bcnt[r1] == 3 || bcnt[r2] == 3))
        return 193;

    int nTrips = -1;
    for (int r = 0; r < 13 && nTrips < 0; ++r)
        if (cnt[r] >= 3)
            nTrips = r;
    if (nTrips >= 0) { // full house
        int nPair = -1;
        for (int r = 0; r < 13 && nPair < 0; ++r)
            if (r != nTrips && cnt[r] >= 2)
                nPair = r;
        if (nPair >= 0) {
            // The number of cards the hand must add to the board. A-K on A-A-K adds one ace and
            // one king, 7-7 on K-K-K adds the pair: both give 2 and code 190, which FlopHitEntries
            // later separates. A set, such as 7-7 on 7-K-K, also needs 2 and is therefore tested
            // first.
            const int nNeed = std::max(0, 3 - bcnt[nTrips]) + std::max(0, 2 - bcnt[nPair]);
            if (nNeed == 0)
                return 188;
            if (bPocket && r1 == nTrips && bcnt[nTrips] == 1)
                return 191;
            return nNeed == 2 ? 190 : 189;
        }
    }

    for (int s = 0; s < 4; ++s) { // flush
        const SuitCards suit = CardsOfSuit(h1, h2, board, s);
        if (suit.nBoard + suit.nHole >= 5) {
            // The flush is ranked by the higher hole card among the ranks of the suit not on the
            // board. Queen-high hole cards with the suit's ace on board lack only the king, so k =
            // 2 and the code is 184.
            const int k = AbsentRankPosition(suit.nHighHole, suit.boardRanks);
            static constexpr int s_two[5] = {187, 184, 181, 178, 175};
            static constexpr int s_one[5] = {186, 183, 180, 177, 174};
            if (suit.nHole == 2)
                return k <= 5 ? s_two[k - 1] : 172;
            return k <= 5 ? s_one[k - 1] : 171;
        }
    }

    const int nTop = BestStraight(all);
    if (nTop >= 0) { // straight; on the flop both hole cards play
        // The nut straight is the best one containing every board rank. On J-T-9 that is K to 9
        // (index 1), so K-Q gets 169, while Q-8 makes Q to 8 (index 2) and gets 166.
        int nNut = -1;
        const std::vector<RankSet>& straights = Patterns().m_straights;
        for (size_t i = 0; i < straights.size() && nNut < 0; ++i)
            if ((bset & ~straights[i]) == 0)
                nNut = static_cast<int>(i);
        if (nTop == nNut)
            return 169;
        // Five distinct ranks from five cards mean that the hole cards differ from each other and
        // from the board; anything else is a broken precondition.
        if (r1 == r2 || (bset & (RankBit(r1) | RankBit(r2))))
            Fail("a straight on the flop without both hole cards");
        return 166;
    }

    if (bPocket && bcnt[r1] == 1) { // set, by the place of its board card among the board cards
        // 8-8 on K-8-3 has one board card above it and gets 162. The other two board cards differ
        // in rank here, because a board pair would have made a full house.
        int nAbove = 0;
        for (int i = 0; i < 3; ++i)
            nAbove += board[i].r < r1;
        static constexpr int s_sets[3] = {163, 162, 161};
        return s_sets[nAbove];
    }
    if (!bPocket) { // trips with one hole card, by kicker
        for (auto [a, b] : {std::pair{r1, r2}, std::pair{r2, r1}})
            if (bcnt[a] == 2) {
                static constexpr int s_trips[3] = {158, 157, 156};
                // The kicker cannot be on the board, as that would have been a full house, so
                // AbsentRankPosition may be used. A-9 on K-9-9 has the best kicker and gets 158.
                const int k = AbsentRankPosition(b, bset);
                return k <= 3 ? s_trips[k - 1] : 155;
            }
    }
    // A pocket pair or a hole card of this rank has already returned as a full house or quads, so
    // only unpaired hands arrive here.
    for (int r = 0; r < 13; ++r)
        if (bcnt[r] == 3)
            return 154;

    // Filled in rank order, so the first element is the higher pair.
    int nMulti[2] = {-1, -1};
    int nMultiCount = 0;
    for (int r = 0; r < 13; ++r)
        if (cnt[r] >= 2) {
            if (nMultiCount < 2)
                nMulti[nMultiCount] = r;
            ++nMultiCount;
        }
    if (nMultiCount >= 2) { // two pair
        const int b1 = nMulti[0];
        const int b2 = nMulti[1];
        // Pocket pair plus board pair: on K-9-9, A-A gets 153, Q-Q lies between king and nine and
        // gets 152, and 5-5 gets 151.
        if (bPocket && !(bset & RankBit(r1)) && (r1 == b1 || r1 == b2)) {
            if (r1 < HighestRank(bset))
                return 153;
            return (FirstGap(bset) & RankBit(r1)) ? 152 : 151;
        }
        // Cards the hand adds to the two pairs: 2 when each hole card pairs its own board card, 1
        // when the board brings a pair itself.
        const int nNeed = std::max(0, 2 - bcnt[b1]) + std::max(0, 2 - bcnt[b2]);
        if (nNeed == 2) {
            static constexpr int s_two[3] = {150, 149, 148};
            const int k = DistinctRankPosition(b1, bset);
            return k <= 3 ? s_two[k - 1] : 147;
        }
        if (nNeed == 1) {
            RankSet singles = 0;
            for (int r = 0; r < 13; ++r)
                if (bcnt[r] == 1)
                    singles |= RankBit(r);
            // A hole card matching the board pair would have been trips, so the one found on the
            // board here pairs the single card.
            const int nPaired = (bset & RankBit(r1)) ? r1 : r2;
            static constexpr int s_one[3] = {146, 145, 144};
            return s_one[DistinctRankPosition(nPaired, singles) - 1];
        }
        return 142;
    }
    if (bPocket && !bPaired) { // pocket pair on an unpaired board
        if (r1 < HighestRank(bset))
            return 141;
        // On K-9-4, J-J falls into the gap Q-J-T and gets 136, while 8-8 lies below the nine and
        // gets 131.
        return (FirstGap(bset) & RankBit(r1)) ? 136 : 131;
    }
    if (!bPaired) { // one pair with a hole card, by the board card it pairs and the kicker
        for (auto [a, b] : {std::pair{r1, r2}, std::pair{r2, r1}})
            if (bset & RankBit(a)) {
                // Rows are the board card paired, top first; columns are the kicker position, with
                // 4 and worse sharing the last. A-9 on K-9-4 pairs the second card with the best
                // kicker and gets 135.
                static constexpr int s_pairs[3][4] = {
                    {140, 139, 138, 137}, {135, 134, 133, 132}, {130, 129, 128, 127}};
                const int nFamily = DistinctRankPosition(a, bset);
                const int nKicker = std::min(AbsentRankPosition(b, bset), 4);
                return s_pairs[nFamily - 1][nKicker - 1];
            }
    }
    // Hides any overcards behind the board pair; FlopHitEntries works them out again for this
    // code.
    if (bPaired)
        return 126;
    return OvercardCode(r1, r2, bset);
}

int FlushDrawCode(FlopCard h1, FlopCard h2, const FlopCard board[3])
{
    static constexpr int s_fourTwo[6] = {299, 296, 293, 290, 287, 284};
    static constexpr int s_fourOne[6] = {298, 295, 292, 289, 286, 283};
    static constexpr int s_threeTwo[6] = {270, 267, 264, 261, 258, 255};
    static constexpr int s_threeOne[6] = {269, 266, 263, 260, 257, 254};
    // Four cards of a suit are looked for before three, so a real flush draw wins over a backdoor
    // one. Five cards of a suit match neither pass and give -1.
    for (int nWanted : {4, 3}) {
        for (int s = 0; s < 4; ++s) {
            const SuitCards suit = CardsOfSuit(h1, h2, board, s);
            // A suit needs at least one hole card, so three suited board cards alone are no draw.
            // Five cards cannot hold two suits that both qualify, which makes the suit order
            // irrelevant.
            if (suit.nHole == 0 || suit.nBoard + suit.nHole != nWanted)
                continue;
            const int k = std::min(AbsentRankPosition(suit.nHighHole, suit.boardRanks), 6);
            if (nWanted == 4)
                return (suit.nHole == 2 ? s_fourTwo : s_fourOne)[k - 1];
            return (suit.nHole == 2 ? s_threeTwo : s_threeOne)[k - 1];
        }
    }
    return -1;
}

// Backdoor straight draws: for each turn rank not yet present, whether the draw test gives an open-ender
// ('o') or a gutshot ('g'); the kind follows from the two counts.
struct TurnCounts
{
    int o = 0;
    int g = 0;
    bool operator==(const TurnCounts&) const = default;
};

// Simulates every turn rank not yet among the five cards and counts the resulting draws three
// ways: board alone, board with one hole card, and both hole cards. The counts must equal a kind
// exactly, not merely reach it.
int BackdoorStraightCode(int r1, int r2, const int b[3])
{
    const RankPatterns& p = Patterns();
    const int cards5[5] = {r1, r2, b[0], b[1], b[2]};
    const RankSet bset = RankBit(b[0]) | RankBit(b[1]) | RankBit(b[2]);
    const RankSet five = bset | RankBit(r1) | RankBit(r2);

    auto count = [&](auto test) {
        TurnCounts counts;
        for (int t = 0; t < 13; ++t) {
            if (five & RankBit(t))
                continue;
            const char c = test(t);
            counts.o += c == 'o';
            counts.g += c == 'g';
        }
        return counts;
    };
    auto boardTest = [&](int t) {
        const RankSet s = bset | RankBit(t);
        return HasAny(s, p.m_fourRuns) ? 'o' : HasAny(s, p.m_gutshots) ? 'g' : ' ';
    };
    auto oneTest = [&](int h) {
        // h is copied because the returned lambda outlives oneTest's parameter; the sets taken by
        // reference belong to the enclosing function and are still alive.
        return [&, h](int t) {
            const RankSet s = bset | RankBit(h) | RankBit(t);
            if (HasAny(s, p.m_fourRuns) || HasAny(s, p.m_dbb5))
                return 'o';
            return HasAny(s, p.m_gutshots) ? 'g' : ' ';
        };
    };
    auto twoTest = [&](int t) {
        // the five-card sets of t and four of the five flop cards
        RankSet subs[5];
        // Leaves out one flop card at a time, hole cards included, so a pattern may use any four
        // flop cards with the turn. The six-rank double belly buster needs them all and is tested
        // on the full set.
        for (int i = 0; i < 5; ++i) {
            subs[i] = RankBit(t);
            for (int j = 0; j < 5; ++j)
                if (j != i)
                    subs[i] |= RankBit(cards5[j]);
        }
        for (RankSet s : subs)
            if (HasAny(s, p.m_fourRuns))
                return 'o';
        if (HasAny(five | RankBit(t), p.m_dbb6))
            return 'o';
        // Still ahead of the gutshot test, because a turn rank that gives both must count as 'o'.
        for (RankSet s : subs)
            if (CountRanks(s) == 5 && HasAny(s, p.m_dbb5))
                return 'o';
        for (RankSet s : subs)
            if (HasAny(s, p.m_gutshots))
                return 'g';
        return ' ';
    };

    const TurnCounts board = count(boardTest);
    const TurnCounts one1 = count(oneTest(r1));
    const TurnCounts one2 = count(oneTest(r2));
    const TurnCounts two = count(twoTest);
    struct Kind
    {
        TurnCounts want;
        int codes[3]; // made by the board alone, with one hole card, with two hole cards
    };
    static constexpr Kind s_kinds[4] = {{{2, 2}, {342, 343, 344}},  // "0-gap"
                                        {{1, 2}, {339, 340, 341}},  // "1-gap"
                                        {{0, 4}, {336, 337, 338}},  // "3-gap"
                                        {{0, 2}, {333, 334, 335}}}; // "2-gap"
    // The order of kinds decides between several matches, and within a kind the fewest hole cards
    // win. With 4-2 on J-T-9, a queen or eight gives the board an open-ender and a king or seven a
    // gutshot: counts {2, 2}, code 342.
    for (const Kind& kind : s_kinds) {
        if (board == kind.want)
            return kind.codes[0];
        if (one1 == kind.want || one2 == kind.want)
            return kind.codes[1];
        if (two == kind.want)
            return kind.codes[2];
    }
    return -1;
}

int StraightDrawCode(int r1, int r2, const int b[3])
{
    const RankPatterns& p = Patterns();
    const RankSet bset = RankBit(b[0]) | RankBit(b[1]) | RankBit(b[2]);
    const RankSet five = bset | RankBit(r1) | RankBit(r2);
    if (BestStraight(five) >= 0)
        return -1;

    // two hole cards and two of the board cards make four ranks holding the pattern
    auto twoHole = [&](const std::vector<RankSet>& patterns) {
        for (int i = 0; i < 3; ++i) {
            RankSet s = RankBit(r1) | RankBit(r2);
            for (int j = 0; j < 3; ++j)
                if (j != i)
                    s |= RankBit(b[j]);
            // A left-out board card that pairs a hole card means one hole card is enough. Q-J on
            // Q-T-9 is refused here, and oneHole then finds J with Q-T-9 and gives 349 instead of
            // 350.
            if (CountRanks(s) == 4 && HasAny(s, patterns) && b[i] != r1 && b[i] != r2)
                return true;
        }
        return false;
    };
    auto oneHole = [&](const std::vector<RankSet>& patterns) {
        for (int h : {r1, r2}) {
            const RankSet s = bset | RankBit(h);
            // Four ranks require an unpaired board and a hole card that does not pair it.
            if (CountRanks(s) == 4 && HasAny(s, patterns))
                return true;
        }
        return false;
    };

    if (twoHole(p.m_fourRuns))
        return 350;
    if (oneHole(p.m_fourRuns))
        return 349;
    if (CountRanks(five) == 5 && HasAny(five, p.m_dbb5))
        return 352;
    // For gutshots the one-card form is tested first, the reverse of the open-enders above. Both
    // codes lead to the same entry, so the order shows only in the code itself.
    if (oneHole(p.m_gutshots))
        return 346;
    if (twoHole(p.m_gutshots))
        return 347;
    // Backdoor codes are reserved for hands whose five ranks hold no one-card straight draw.
    if (HasAny(five, p.m_fourRuns) || HasAny(five, p.m_gutshots))
        return -1;
    return BackdoorStraightCode(r1, r2, b);
}

// Made-hand code -> entry; 190 and the no-pair codes are decided in FlopHitEntries.
struct MadeEntry
{
    int nFirstCode;
    int nLastCode;
    int nEntry;
};
// Both code bounds are inclusive and the ranges do not overlap, so the row order has no effect on
// the lookup.
constexpr MadeEntry s_madeEntries[] = {
    {197, 197, 0},  {194, 194, 1},  {193, 193, 2},  {191, 191, 4},  {187, 187, 6},  {172, 172, 7},
    {175, 175, 7},  {178, 178, 7},  {181, 181, 7},  {184, 184, 7},  {169, 169, 8},  {166, 166, 9},
    {161, 163, 10}, {155, 158, 11}, {154, 154, 12}, {147, 150, 13}, {153, 153, 14}, {152, 152, 15},
    {151, 151, 16}, {144, 146, 17}, {141, 141, 18}, {137, 140, 19}, {136, 136, 20}, {132, 135, 21},
    {131, 131, 22}, {127, 130, 23},
};

int MadeEntryOf(int nMade)
{
    for (const MadeEntry& e : s_madeEntries)
        if (nMade >= e.nFirstCode && nMade <= e.nLastCode)
            return e.nEntry;
    return -1;
}

// Straights (169 and 166) are deliberately not covered, so a flush draw beside a made straight is
// still counted.
bool IsFlushOrBetter(int nMade)
{
    return nMade == 197 || nMade == 194 || nMade == 193 || nMade == 191 || nMade == 190 ||
           (nMade >= 171 && nMade <= 187);
}

int StraightDrawEntry(int nCode)
{
    switch (nCode) {
    case 350:
    case 349:
    case 352:
        return 29;
    case 347:
    case 346:
        return 30;
    case 344:
    case 343:
    case 342:
        return 31;
    case 341:
    case 340:
    case 339:
        return 32;
    case 335:
    case 334:
    case 333:
        return 33;
    case 338:
    case 337:
    case 336:
        return 34;
    default:
        return -1;
    }
}

// Flush draws of four cards (299-283): nut or other, two or one hole card.
int FlushDrawEntry(int nCode)
{
    if (nCode == 299)
        return 35;
    if (nCode == 298)
        return 37;
    // Two-card codes lie at 299 minus a multiple of 3 and one-card codes one lower: 290 is 9 below
    // and gives 36, 289 is 10 below and gives 38.
    if (nCode >= 283 && nCode <= 296)
        return (299 - nCode) % 3 == 0 ? 36 : 38;
    return -1;
}

// Backdoor flush draws (270-254): k <= 2 or weaker, two or one hole card.
int BackdoorFlushEntry(int nCode)
{
    if (nCode < 254 || nCode > 270)
        return -1;
    // Same spacing of 3 as the four-card draws. 267 is two-card and second nut, giving 46; 263 is
    // 7 below 270, so one-card and weaker, giving 45.
    const bool bTwo = (270 - nCode) % 3 == 0;
    const bool bStrong = nCode >= 266;
    return bTwo ? (bStrong ? 46 : 47) : (bStrong ? 44 : 45);
}

} // namespace

FlopCodes ClassifyFlop(FlopCard h1, FlopCard h2, const FlopCard board[3])
{
    const int b[3] = {board[0].r, board[1].r, board[2].r};
    return {MadeCode(h1, h2, board), FlushDrawCode(h1, h2, board), StraightDrawCode(h1.r, h2.r, b)};
}

std::uint64_t FlopHitEntries(FlopCard h1, FlopCard h2, const FlopCard board[3])
{
    const FlopCodes codes = ClassifyFlop(h1, h2, board);
    std::uint64_t nEntries = 0;
    // The shifted 1 must be 64 bits wide, as entries go up to 47.
    auto add = [&](int k) { nEntries |= std::uint64_t{1} << k; };

    const int r1 = h1.r;
    const int r2 = h2.r;
    if (codes.m_nMade == 190) {
        // Code 190 covers two hands: equal hole ranks mean a pocket pair with trips on board,
        // otherwise each hole card fills a different part.
        add(r1 == r2 ? 3 : 5);
    } else if (const int k = MadeEntryOf(codes.m_nMade); k >= 0) {
        add(k);
    } else {
        if (codes.m_nMade != 126 && (codes.m_nMade < 122 || codes.m_nMade > 125) && codes.m_nMade != 119)
            Fail("a made-hand code without an entry");
        const RankSet bset = RankBit(board[0].r) | RankBit(board[1].r) | RankBit(board[2].r);
        // Computed from the ranks instead of the made code, since 126 says nothing about
        // overcards. K-Q on 8-8-3 arrives as 126, gives 124 here and sets 24, 41 and, below, 27.
        switch (OvercardCode(r1, r2, bset)) {
        case 125:
            add(24);
            add(40);
            break;
        case 124:
            add(24);
            add(41);
            break;
        case 123:
            add(25);
            add(42);
            break;
        case 122:
            add(25);
            add(43);
            break;
        default:
            add(28);
            break;
        }
        // No hole card pairs the board here, so an ace in the hand is always an overcard. That is
        // why the default case above ends up with 27 and never 26.
        add(r1 == 0 || r2 == 0 ? 26 : 27);
    }
    if (!IsFlushOrBetter(codes.m_nMade)) {
        if (const int k = StraightDrawEntry(codes.m_nStraightDraw); k >= 0)
            add(k);
        if (const int k = FlushDrawEntry(codes.m_nFlushDraw); k >= 0)
            add(k);
        // One flush-draw code feeds both lookups, and their code ranges are disjoint, so at most
        // one matches. Entry 39 is the total and must be set together with its split.
        if (const int k = BackdoorFlushEntry(codes.m_nFlushDraw); k >= 0) {
            add(39);
            add(k);
        }
    }
    return nEntries;
}
