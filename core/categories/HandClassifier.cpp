/*
 * Sorts a hold'em hand of two hole cards and three to five board cards into one made-hand
 * category. ClassifyHand checks the cards, tallies them into a Deal, and passes that Deal to
 * ClassifyMadeHand, which stops at the first test that holds. Draws follow on the flop and turn,
 * and the group flags come last because they are built from the single flags set before them.
 * Ranks run from 0 for the ace to 12 for the deuce, so a smaller number is the higher card and a
 * scan upward from 0 meets the best rank first.
 */
#include "core/categories/HandClassifier.h"

#include "core/categories/HandClassifierDetail.h"

#include <algorithm>

namespace handclassifier {

// Flags and codes share one array. A second call with the same code position would replace the
// code but leave the earlier flag at 1, so a caller sets one flag per code position and then
// stops.
void SetCategory(HandCategoryInfo& info, int nCodePosition, int nFlag)
{
    info.m_nValue[nFlag] = 1;
    info.m_nValue[nCodePosition] = GetHandCategoryFlagCodes(nFlag).m_nWrittenCode;
}

} // namespace handclassifier

namespace {

using namespace handclassifier;

bool IsCard(const Card& card)
{
    return card.m_nRank >= 0 && card.m_nRank <= 12 && card.m_nSuit >= 0 && card.m_nSuit <= 3;
}

bool SameCard(const Card& a, const Card& b)
{
    return a.m_nRank == b.m_nRank && a.m_nSuit == b.m_nSuit;
}

// Highest rank index of the set (the lowest bit), 13 for an empty set.
int HighestRank(RankSet set)
{
    return set == 0 ? 13 : std::countr_zero(static_cast<unsigned>(set));
}

// Position (1 = highest) of a rank among the ranks of the set that are higher or equal.
int PositionInSet(int nRank, RankSet set)
{
    // Bit(n) - 1 masks the ranks above n. For a jack (3) on K-J-5 the mask keeps only the king, so
    // the position is 2. The rank itself need not be in the set.
    const RankSet higher = static_cast<RankSet>(Bit(nRank) - 1);
    return Count(set & higher) + 1;
}

// The first gap of the board: below the highest board rank, the run of absent ranks that starts at
// the first rank missing from the board and ends above the next lower board rank (or at the deuce).
RankSet FirstGap(RankSet boardRanks)
{
    // On K-Q-8 (1, 2, 6) the first loop stops at 3 and the second collects 3, 4 and 5, that is J,
    // T and 9. An empty board starts at 13 and gives an empty gap.
    int r = HighestRank(boardRanks);
    while (r <= 12 && (boardRanks & Bit(r)) != 0)
        ++r;
    RankSet gap = 0;
    while (r <= 12 && (boardRanks & Bit(r)) == 0) {
        gap |= Bit(r);
        ++r;
    }
    return gap;
}

int ByPosition(int nPosition, std::initializer_list<int> flags)
{
    // Positions past the end share the last flag: position 7 in a list of four takes the fourth.
    // The list must not be empty.
    const int nIndex = std::clamp(nPosition, 1, static_cast<int>(flags.size())) - 1;
    return *(flags.begin() + nIndex);
}

// The highest straight flush of the deal, with how many hole cards it needs (0, 1 or 2); false when
// there is none.
bool FindStraightFlush(const Deal& deal, int& nHoleCards)
{
    // Seven cards can hold five of only one suit, so the first suit with a straight settles the
    // result.
    for (int s = 0; s < 4; ++s) {
        if (deal.m_nSuitCount[s] < 5)
            continue;
        const int nTop = HighestStraight(deal.m_suitRanks[s]);
        if (nTop < 0)
            continue;
        // Comparing tops, not just asking for a straight, matters: a hole card that extends a
        // straight flush on the board raises nTop, and the hand then no longer counts as the
        // board's.
        if (HighestStraight(deal.m_boardSuitRanks[s]) == nTop) {
            nHoleCards = 0;
            return true;
        }
        // Two is assumed until one hole card alone reaches the same top. On 9-8-7 of the suit, J-T
        // needs both; on 9-8-7-6, a ten is enough even if the other hole card is also suited.
        nHoleCards = 2;
        for (const Card& hole : deal.m_aHole) {
            if (hole.m_nSuit == s && HighestStraight(deal.m_boardSuitRanks[s] | Bit(hole.m_nRank)) == nTop)
                nHoleCards = 1;
        }
        return true;
    }
    return false;
}

bool ClassifyFullHouse(const Deal& deal, bool bPocketPair, HandCategoryInfo& info)
{
    int nTrips = -1;
    for (int r = 0; r < 13 && nTrips < 0; ++r) {
        if (deal.m_nRankCount[r] >= 3)
            nTrips = r;
    }
    if (nTrips < 0)
        return false;
    int nPair = -1;
    // A second three of a kind can serve as the pair: with A-A-A-K-K-K the aces are the trips and
    // the kings the pair.
    for (int r = 0; r < 13 && nPair < 0; ++r) {
        if (r != nTrips && deal.m_nRankCount[r] >= 2)
            nPair = r;
    }
    if (nPair < 0)
        return false;
    // Counts the cards the board lacks for each part. K-7 on K-K-7-2 lacks one king and one seven,
    // giving 2; K-3 on K-K-7-7 lacks only a king, giving 1.
    const int nHoleCards =
        std::max(0, 3 - deal.m_nBoardRankCount[nTrips]) + std::max(0, 2 - deal.m_nBoardRankCount[nPair]);
    // The pocket-pair test must precede the plain two-card test, because a set over a board pair
    // also has nHoleCards == 2 (3 - 1 for the trips, 0 for the pair).
    int nFlag;
    if (nHoleCards == 0)
        nFlag = 14;
    else if (bPocketPair && deal.m_aHole[0].m_nRank == nTrips && deal.m_nBoardRankCount[nTrips] == 1)
        nFlag = 13;
    else if (nHoleCards == 2)
        nFlag = 11;
    else
        nFlag = 12;
    SetCategory(info, HandCategoryInfo::kMadeHand, nFlag);
    return true;
}

bool ClassifyFlush(const Deal& deal, HandCategoryInfo& info)
{
    int nSuit = -1;
    for (int s = 0; s < 4; ++s) {
        if (deal.m_nSuitCount[s] >= 5)
            nSuit = s;
    }
    if (nSuit < 0)
        return false;

    // On the river only the five highest cards of the suit make the flush.
    RankSet flushRanks = deal.m_suitRanks[nSuit];
    if (deal.m_street == Street::River) {
        // The highest set bit is the lowest rank, so each pass drops the lowest card. With bit 12
        // set, countl_zero is 3 and 15 - 3 clears the deuce.
        while (Count(flushRanks) > 5)
            flushRanks &=
                static_cast<RankSet>(~Bit(15 - std::countl_zero(static_cast<uint16_t>(flushRanks))));
    }
    int nHoleCards = 0;
    int nHighestHole = 13;
    for (const Card& hole : deal.m_aHole) {
        if (hole.m_nSuit != nSuit)
            continue;
        // The highest suited hole card is kept even if it was trimmed above. That does no harm: a
        // lower one is then trimmed too, nHoleCards is 0 and the rank goes unused.
        nHighestHole = std::min(nHighestHole, hole.m_nRank);
        if (deal.m_street != Street::River || (flushRanks & Bit(hole.m_nRank)) != 0)
            ++nHoleCards;
    }
    int nFlag;
    if (nHoleCards == 0) {
        nFlag = 28;
    } else {
        // Ranks the hole card among those of the suit not on the board. With the ace on the board
        // a king gives 1 + 1 - 1 = 1, the best possible. Sixth and lower positions share the last
        // flag.
        const int k = AbsentRankPosition(nHighestHole, deal.m_boardSuitRanks[nSuit]);
        if (nHoleCards == 2)
            nFlag = ByPosition(k, {16, 18, 20, 22, 24, 26});
        else
            nFlag = ByPosition(k, {17, 19, 21, 23, 25, 27});
    }
    SetCategory(info, HandCategoryInfo::kMadeHand, nFlag);
    return true;
}

bool ClassifyStraight(const Deal& deal, HandCategoryInfo& info)
{
    const int nTop = HighestStraight(deal.m_allRanks);
    if (nTop < 0)
        return false;
    const int r1 = deal.m_aHole[0].m_nRank;
    const int r2 = deal.m_aHole[1].m_nRank;
    const unsigned boardTops = StraightTops(deal.m_boardRanks);
    // Straights already on the board are masked out, so these are the ones where a single hole
    // card makes the difference.
    const unsigned oneHoleTops =
        (StraightTops(deal.m_boardRanks | Bit(r1)) | StraightTops(deal.m_boardRanks | Bit(r2))) & ~boardTops;

    // The nut straight: the highest straight that misses at most two ranks of the board.
    int nNutTop = -1;
    // A made straight takes at most two ranks from the hole, so this search finds a top no lower
    // than the player's own. On 9-8-5 it stops at t = 5, nine high.
    for (int t = 0; t <= 9 && nNutTop < 0; ++t) {
        if (Count(StraightRanks(t) & static_cast<RankSet>(~deal.m_boardRanks)) <= 2)
            nNutTop = t;
    }

    const bool bOneHoleNoBoard = boardTops == 0 && oneHoleTops != 0;
    bool bTwoHoleStraight = false;
    // A hole rank that pairs the other or the board adds nothing to a straight, so such hands
    // cannot use both cards.
    if (r1 != r2 && (deal.m_boardRanks & (Bit(r1) | Bit(r2))) == 0) {
        const RankSet both = Bit(r1) | Bit(r2);
        for (int t = 0; t <= 9; ++t) {
            const RankSet straight = StraightRanks(t);
            if ((straight & both) == both && (straight & (deal.m_boardRanks | both)) == straight)
                bTwoHoleStraight = true;
        }
    }

    // Order decides when several tests hold. On 9-8-7-6 the nut top is 3: J-T reaches it with both
    // cards and gets 30, though the ten alone also makes a straight. T-2 reaches only top 4 with
    // one card and gets 33.
    int nFlag;
    if (nTop == nNutTop && (oneHoleTops & (1u << nTop)) == 0 && (boardTops & (1u << nTop)) == 0)
        nFlag = 30;
    else if (nNutTop >= 0 && (oneHoleTops & (1u << nNutTop)) != 0)
        nFlag = 31;
    else if (!bOneHoleNoBoard && bTwoHoleStraight)
        nFlag = 32;
    else if (bOneHoleNoBoard)
        nFlag = 33;
    else
        nFlag = 34; // the board holds a straight: the only case left
    SetCategory(info, HandCategoryInfo::kMadeHand, nFlag);
    return true;
}

// Made hand: the first test that holds, from straight flushes down to nothing.
void ClassifyMadeHand(const Deal& deal, HandCategoryInfo& info)
{
    const Card& h1 = deal.m_aHole[0];
    const Card& h2 = deal.m_aHole[1];
    const bool bPocketPair = h1.m_nRank == h2.m_nRank;
    const auto set = [&](int nFlag) { SetCategory(info, HandCategoryInfo::kMadeHand, nFlag); };

    int nHoleCards = 0;
    if (FindStraightFlush(deal, nHoleCards)) {
        set(nHoleCards == 0 ? 5 : nHoleCards == 1 ? 4 : 3);
        return;
    }
    // The three tests for four of a kind must come before ClassifyFullHouse, which accepts any
    // count of three or more as trips.
    if (bPocketPair && deal.m_nBoardRankCount[h1.m_nRank] == 2) {
        set(7);
        return;
    }
    for (int r = 0; r < 13; ++r) {
        if (deal.m_nBoardRankCount[r] == 4) {
            set(9);
            return;
        }
    }
    if (!bPocketPair &&
        (deal.m_nBoardRankCount[h1.m_nRank] == 3 || deal.m_nBoardRankCount[h2.m_nRank] == 3)) {
        set(8);
        return;
    }
    // Each of these sets its own flag when it returns true, and the short-circuit keeps the later
    // ones from adding a second.
    if (ClassifyFullHouse(deal, bPocketPair, info) || ClassifyFlush(deal, info) ||
        ClassifyStraight(deal, info))
        return;

    // Set: the position of the paired board card among the board cards, highest first.
    if (bPocketPair && deal.m_nBoardRankCount[h1.m_nRank] == 1) {
        // A set on a paired board was a full house above, so the board ranks differ here and
        // counting cards counts ranks. Eights on K-8-3 give 2, flag 37.
        int k = 1;
        for (int i = 0; i < deal.m_nBoard; ++i) {
            if (deal.m_aBoard[i].m_nRank < h1.m_nRank)
                ++k;
        }
        set(ByPosition(k, {36, 37, 38, 39, 40}));
        return;
    }
    if (!bPocketPair) {
        for (int i = 0; i < 2; ++i) {
            if (deal.m_nBoardRankCount[deal.m_aHole[i].m_nRank] != 2)
                continue;
            // The other hole card cannot match the board, or this would be a full house, so it
            // meets the precondition of AbsentRankPosition. On K-8-8 a queen kicker gives 2 + 1 -
            // 1 = 2, flag 43.
            const int k = AbsentRankPosition(deal.m_aHole[1 - i].m_nRank, deal.m_boardRanks);
            set(ByPosition(k, {42, 43, 44, 45}));
            return;
        }
    }
    for (int r = 0; r < 13; ++r) {
        if (deal.m_nBoardRankCount[r] == 3) {
            set(46);
            return;
        }
    }

    // From here on no rank is held more than twice.
    const RankSet gap = FirstGap(deal.m_boardRanks);
    const int nHighestBoard = HighestRank(deal.m_boardRanks);

    // Two pair: the two highest ranks held twice or more.
    int nB1 = -1;
    int nB2 = -1;
    for (int r = 0; r < 13; ++r) {
        if (deal.m_nRankCount[r] < 2)
            continue;
        if (nB1 < 0)
            nB1 = r;
        else if (nB2 < 0)
            nB2 = r;
    }
    if (nB2 >= 0) {
        const int p = h1.m_nRank;
        // A pocket pair below two board pairs is neither nB1 nor nB2 and falls through to flag 60.
        // Nines on K-K-7 lie in the gap Q to 8 and get 50.
        if (bPocketPair && deal.m_nBoardRankCount[p] == 0 && (p == nB1 || p == nB2)) {
            set(p < nHighestBoard ? 49 : (gap & Bit(p)) != 0 ? 50 : 51);
            return;
        }
        // Each need is the number of hole cards that pair takes. A sum of 2 means both hole cards
        // paired the board, 1 means one joined a board pair, and 0 means the board holds both
        // pairs.
        const int nNeed1 = std::max(0, 2 - deal.m_nBoardRankCount[nB1]);
        const int nNeed2 = std::max(0, 2 - deal.m_nBoardRankCount[nB2]);
        if (nNeed1 + nNeed2 >= 2) {
            set(ByPosition(PositionInSet(nB1, deal.m_boardRanks), {52, 53, 54, 55}));
        } else if (nNeed1 + nNeed2 == 1) {
            // The board's own pair is left out of the ranking: A-9 on K-K-9-4 ranks the nine first
            // among 9 and 4, flag 56.
            RankSet singles = 0;
            for (int r = 0; r < 13; ++r) {
                if (deal.m_nBoardRankCount[r] == 1)
                    singles |= Bit(r);
            }
            const int nPaired = nNeed1 == 1 ? nB1 : nB2;
            // A paired board leaves at most three single ranks, so flag 59 is never reached.
            set(ByPosition(PositionInSet(nPaired, singles), {56, 57, 58}));
        } else {
            set(60);
        }
        return;
    }

    // At most one pair is left. If the board is paired, that pair is the board's.
    if (!deal.m_bBoardPaired) {
        if (bPocketPair) {
            const int p = h1.m_nRank;
            set(p < nHighestBoard ? 62 : (gap & Bit(p)) != 0 ? 69 : 76);
            return;
        }
        // Only one hole card can match, since two would have been two pair. A-9 on K-9-4 has
        // family 2 and kicker 1, flag 70.
        for (int i = 0; i < 2; ++i) {
            const int nPair = deal.m_aHole[i].m_nRank;
            if (deal.m_nBoardRankCount[nPair] != 1)
                continue;
            const int nFamily = PositionInSet(nPair, deal.m_boardRanks);
            const int nKicker = AbsentRankPosition(deal.m_aHole[1 - i].m_nRank, deal.m_boardRanks);
            if (nFamily == 1)
                set(ByPosition(nKicker, {63, 64, 65, 66}));
            else if (nFamily == 2)
                set(ByPosition(nKicker, {70, 71, 72, 73}));
            else
                set(ByPosition(nKicker, {77, 78, 79, 80}));
            return;
        }
    } else {
        set(82);
        return;
    }

    // No hole card matches the board here, so a rank below nHighestBoard is a true overcard. Rank
    // 0 singles out hands with an ace.
    const bool bOver1 = h1.m_nRank < nHighestBoard;
    const bool bOver2 = h2.m_nRank < nHighestBoard;
    if (bOver1 && bOver2)
        set(h1.m_nRank == 0 || h2.m_nRank == 0 ? 84 : 85);
    else if (bOver1 || bOver2)
        set((bOver1 ? h1.m_nRank : h2.m_nRank) == 0 ? 86 : 87);
    else
        set(91);
}

} // namespace

int ClassifyHand(int r1, int s1, int r2, int s2, int b1r, int b1s, int b2r, int b2s, int b3r, int b3s,
                 int b4r, int b4s, int b5r, int b5s, HandCategoryInfo& info)
{
    // Must precede the checks below, whose early returns rely on the record being reset already.
    info.Reset();

    // The braces zero the counts and rank sets, which the loops below only increment or add bits
    // to.
    Deal deal{};
    deal.m_aHole[0] = {r1, s1};
    deal.m_aHole[1] = {r2, s2};
    const Card board[5] = {{b1r, b1s}, {b2r, b2s}, {b3r, b3s}, {b4r, b4s}, {b5r, b5s}};
    const auto given = [](const Card& card) { return card.m_nRank != -1 && card.m_nSuit != -1; };

    deal.m_street = Street::Flop;
    deal.m_nBoard = 3;
    if (given(board[3])) {
        deal.m_street = given(board[4]) ? Street::River : Street::Turn;
        deal.m_nBoard = given(board[4]) ? 5 : 4;
    }
    for (int i = 0; i < deal.m_nBoard; ++i)
        deal.m_aBoard[i] = board[i];

    // A hole card on the board leaves the record reset; so do impossible deals (a card twice, a card
    // out of range), which would otherwise be classified as hands that cannot exist.
    for (const Card& hole : deal.m_aHole) {
        if (!IsCard(hole))
            return 0;
        for (int i = 0; i < deal.m_nBoard; ++i) {
            if (SameCard(hole, deal.m_aBoard[i]))
                return 0;
        }
    }
    if (SameCard(deal.m_aHole[0], deal.m_aHole[1]))
        return 0;
    for (int i = 0; i < deal.m_nBoard; ++i) {
        if (!IsCard(deal.m_aBoard[i]))
            return 0;
        for (int j = 0; j < i; ++j) {
            if (SameCard(deal.m_aBoard[i], deal.m_aBoard[j]))
                return 0;
        }
    }

    // The tally uses ranks and suits as array indexes and shift counts, so it must stay behind the
    // range checks.
    for (const Card& hole : deal.m_aHole) {
        ++deal.m_nRankCount[hole.m_nRank];
        ++deal.m_nSuitCount[hole.m_nSuit];
        deal.m_suitRanks[hole.m_nSuit] |= Bit(hole.m_nRank);
        deal.m_allRanks |= Bit(hole.m_nRank);
    }
    for (int i = 0; i < deal.m_nBoard; ++i) {
        const Card& card = deal.m_aBoard[i];
        ++deal.m_nRankCount[card.m_nRank];
        if (++deal.m_nBoardRankCount[card.m_nRank] >= 2)
            deal.m_bBoardPaired = true;
        ++deal.m_nSuitCount[card.m_nSuit];
        deal.m_suitRanks[card.m_nSuit] |= Bit(card.m_nRank);
        deal.m_boardSuitRanks[card.m_nSuit] |= Bit(card.m_nRank);
        deal.m_allRanks |= Bit(card.m_nRank);
        deal.m_boardRanks |= Bit(card.m_nRank);
    }

    ClassifyMadeHand(deal, info);
    if (deal.m_street != Street::River)
        ClassifyDraws(deal, info);
    ComputeGroupFlags(deal, info);
    return 0;
}
