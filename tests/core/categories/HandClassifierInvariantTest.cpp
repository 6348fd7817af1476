// Classifies every two-card hand on a sample of boards and checks what must hold for any hand.

#include "core/categories/HandClassifier.h"

#include "common/CardText.h"
#include "core/cards/Deck.h"
#include "core/cards/HandEvaluator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

namespace {

struct Board
{
    int m_nCount;               // 3, 4 or 5
    std::array<int, 5> m_nCard; // card = rank x 4 + suit (range-model rank and suit)
};

// A fixed sample: for each street, boards drawn with a fixed seed.
std::vector<Board> SampleBoards(int nPerStreet)
{
    std::mt19937 random(20240611u);
    std::vector<Board> boards;
    for (int nCount = 3; nCount <= 5; ++nCount) {
        for (int i = 0; i < nPerStreet; ++i) {
            std::array<int, 52> deck;
            for (int c = 0; c < 52; ++c)
                deck[c] = c;
            std::shuffle(deck.begin(), deck.end(), random);
            Board board{nCount, {-1, -1, -1, -1, -1}};
            std::copy_n(deck.begin(), nCount, board.m_nCard.begin());
            boards.push_back(board);
        }
    }
    return boards;
}

HandCategoryInfo ClassifyOnBoard(int c1, int c2, const Board& board)
{
    int b[10];
    for (int i = 0; i < 5; ++i) {
        const int c = board.m_nCard[i];
        b[2 * i] = c < 0 ? -1 : c / 4;
        b[2 * i + 1] = c < 0 ? -1 : c % 4;
    }
    HandCategoryInfo info;
    ClassifyHand(c1 / 4, c1 % 4, c2 / 4, c2 % 4, b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9],
                 info);
    return info;
}

bool OnBoard(int c, const Board& board)
{
    return std::find(board.m_nCard.begin(), board.m_nCard.begin() + board.m_nCount, c) !=
           board.m_nCard.begin() + board.m_nCount;
}

// The flag whose written code is in the given position, checked to be the only one of its family.
void ExpectOneFlagOfFamily(const HandCategoryInfo& info, int nPosition, int nFirst, int nLast)
{
    int nSet = 0;
    for (int p = nFirst; p <= nLast; ++p) {
        const HandCategoryFlagCodes codes = GetHandCategoryFlagCodes(p);
        if (codes.m_nWrittenCode < 0 || info.GetFlag(p) == 0)
            continue;
        ++nSet;
        EXPECT_EQ(codes.m_nWrittenCode, info.m_nValue[nPosition]) << "flag " << p;
    }
    EXPECT_EQ(nSet, info.m_nValue[nPosition] < 0 ? 0 : 1);
}

TEST(HandClassifierInvariantTest, EveryHandOnSampleBoardsHasAConsistentRecord)
{
    for (const Board& board : SampleBoards(40)) {
        for (int c1 = 0; c1 < 52; ++c1) {
            for (int c2 = c1 + 1; c2 < 52; ++c2) {
                const HandCategoryInfo info = ClassifyOnBoard(c1, c2, board);
                if (OnBoard(c1, board) || OnBoard(c2, board)) {
                    ASSERT_EQ(info.GetMadeHandCode(), -1);
                    continue;
                }
                SCOPED_TRACE(testing::Message()
                             << "cards " << c1 << " " << c2 << " board size " << board.m_nCount);
                const int nMade = info.GetMadeHandCode();
                ASSERT_TRUE(nMade >= 119 && nMade <= 197) << nMade;
                ExpectOneFlagOfFamily(info, HandCategoryInfo::kMadeHand, 3, 91);
                ExpectOneFlagOfFamily(info, HandCategoryInfo::kFlushDraw, 93, 117);
                ExpectOneFlagOfFamily(info, HandCategoryInfo::kStraightDraw, 119, 142);
                if (board.m_nCount == 5) {
                    EXPECT_EQ(info.GetFlushDrawCode(), -1);
                    EXPECT_EQ(info.GetStraightDrawCode(), -1);
                }
                if (board.m_nCount == 4) {
                    EXPECT_EQ(info.GetFlag(118), 0); // no backdoor flush draws on the turn
                    EXPECT_EQ(info.GetFlag(143), 0); // nor backdoor straight draws
                }
                // Every classified hand is in "nothing or better" unless it is a pocket pair or a board
                // pair, which the group leaves out.
                const bool bPairOutside =
                    info.GetFlag(62) || info.GetFlag(69) || info.GetFlag(76) || info.GetFlag(82);
                EXPECT_EQ(info.GetFlag(92), bPairOutside ? 0 : 1);
            }
        }
    }
}

// Range-model card (rank x 4 + suit) to the evaluator's card number, through the two card texts.
int EvaluatorCard(int nCard)
{
    int nEval = -1;
    TextToCard(CardToHtml(nCard / 4, nCard % 4, false, false, false), nEval);
    return nEval;
}

// The evaluator's category of the hole cards and the board, plus extra cards.
struct Evaluation
{
    HandValue m_nValue;
    int m_nCategory;
};

Evaluation Evaluate(int c1, int c2, const Board& board, std::initializer_list<int> extra = {})
{
    int cards[8];
    int n = 0;
    cards[n++] = EvaluatorCard(c1);
    cards[n++] = EvaluatorCard(c2);
    for (int i = 0; i < board.m_nCount; ++i)
        cards[n++] = EvaluatorCard(board.m_nCard[i]);
    for (int c : extra)
        cards[n++] = EvaluatorCard(c);
    const HandValue nValue = EvaluateCardList(cards, n);
    return {nValue, HandValueCategory(nValue)};
}

// The evaluator's category that a made-hand code claims.
int ClaimedCategory(int nMadeHand)
{
    if (nMadeHand >= 195)
        return kHandStraightFlush;
    if (nMadeHand >= 192)
        return kHandFourOfAKind;
    if (nMadeHand >= 188)
        return kHandFullHouse;
    if (nMadeHand >= 170)
        return kHandFlush;
    if (nMadeHand >= 164)
        return kHandStraight;
    if (nMadeHand >= 154)
        return kHandThreeOfAKind;
    if (nMadeHand >= 142)
        return kHandTwoPair;
    if (nMadeHand >= 126)
        return kHandPair;
    return kHandHighCard;
}

// Ranks of a next card that turn the hand into a straight; the card's suit is chosen so that it cannot
// complete a flush. Only for hands of at most one pair, which one card cannot lift above a straight.
int CountStraightRanks(int c1, int c2, const Board& board)
{
    int nSuitCount[4] = {};
    std::vector<int> used = {c1, c2};
    used.insert(used.end(), board.m_nCard.begin(), board.m_nCard.begin() + board.m_nCount);
    for (int c : used)
        ++nSuitCount[c % 4];
    int nRanks = 0;
    for (int r = 0; r < 13; ++r) {
        for (int s = 0; s < 4; ++s) {
            const int c = r * 4 + s;
            if (nSuitCount[s] >= 4 || std::find(used.begin(), used.end(), c) != used.end())
                continue;
            if (Evaluate(c1, c2, board, {c}).m_nCategory == kHandStraight) {
                ++nRanks;
                break;
            }
        }
    }
    return nRanks;
}

TEST(HandClassifierInvariantTest, MadeHandsAgreeWithTheEvaluator)
{
    InitHandEvaluator();
    for (const Board& board : SampleBoards(40)) {
        // The strongest hand of each category that any live hand makes on this board.
        HandValue nBest[9] = {};
        for (int c1 = 0; c1 < 52; ++c1) {
            for (int c2 = c1 + 1; c2 < 52; ++c2) {
                if (OnBoard(c1, board) || OnBoard(c2, board))
                    continue;
                const Evaluation e = Evaluate(c1, c2, board);
                nBest[e.m_nCategory] = std::max(nBest[e.m_nCategory], e.m_nValue);
            }
        }
        for (int c1 = 0; c1 < 52; ++c1) {
            for (int c2 = c1 + 1; c2 < 52; ++c2) {
                if (OnBoard(c1, board) || OnBoard(c2, board))
                    continue;
                SCOPED_TRACE(testing::Message()
                             << CardToHtml(c1 / 4, c1 % 4, false, false, false)
                             << CardToHtml(c2 / 4, c2 % 4, false, false, false) << " on board of "
                             << board.m_nCount << " starting "
                             << CardToHtml(board.m_nCard[0] / 4, board.m_nCard[0] % 4, false, false, false));
                const HandCategoryInfo info = ClassifyOnBoard(c1, c2, board);
                const int nMade = info.GetMadeHandCode();
                const Evaluation e = Evaluate(c1, c2, board);
                // The made-hand code claims exactly the category the evaluator sees.
                ASSERT_EQ(ClaimedCategory(nMade), e.m_nCategory) << "code " << nMade;
                // Nut straights: no live hand makes a higher straight. (A nut flush is named by its highest
                // card only, so another flush with the same card and a better second one may beat it.)
                if (nMade == 169 || nMade == 168) {
                    EXPECT_EQ(e.m_nValue, nBest[e.m_nCategory]) << "code " << nMade;
                }

                if (board.m_nCount == 5)
                    continue;
                // A flush draw is one card away from a flush.
                if (info.GetFlushDrawCode() >= 283) {
                    EXPECT_LT(e.m_nCategory, kHandFlush);
                    bool bFlush = false;
                    for (int c = 0; c < 52 && !bFlush; ++c) {
                        if (c != c1 && c != c2 && !OnBoard(c, board))
                            bFlush = Evaluate(c1, c2, board, {c}).m_nCategory >= kHandFlush;
                    }
                    EXPECT_TRUE(bFlush) << "flush draw " << info.GetFlushDrawCode();
                }
                // Open-ended draws and double belly busters have two straight ranks, gutshots one.
                const int nStraightDraw = info.GetStraightDrawCode();
                if (e.m_nCategory <= kHandPair && nStraightDraw >= 346) {
                    const int nRanks = CountStraightRanks(c1, c2, board);
                    EXPECT_GE(nRanks, nStraightDraw >= 349 ? 2 : 1) << "straight draw " << nStraightDraw;
                }
            }
        }
    }
}

} // namespace
