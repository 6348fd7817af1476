// Writes EmptyBoardRanges.ini: for each street (flop: every flop; turn and river: a fixed sample of
// boards) and each classification code of the made hand, the flush draw and the straight draw, the hand
// classes that end with that code, each weighted by the percentage of its deals (board and combination)
// that do. Usage: brantel-emptyboardranges OUTPUT.ini

#include "core/categories/HandClassifier.h"
#include "core/range/HandRangeBase.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

// Tallies, street by street, how often each starting-hand class ends with each classification
// code, then turns the tallies into weighted range text and writes nine ini sections. CountStreet
// picks the boards and hands them to Counts::Classify, which runs the remaining two-card
// combinations through ClassifyHand. main divides hits by deals, so both arrays must be filled
// from the same boards. Cards are numbered 0 to 51 as rank times 4 plus suit, with rank 0 the ace.
constexpr int kCodes = 400;
constexpr int kClasses = 169;
constexpr int kSampledBoards = 6000;
constexpr const char* kRanks = "AKQJT98765432";

// The class index (row x 13 + column) of two range-model cards: pairs on the diagonal, suited with the
// lower card's row, offsuit with the higher card's row.
int ClassOf(int r1, int s1, int r2, int s2)
{
    // The smaller rank index is the higher card: A-K suited gives 1 x 13 + 0 = 13, A-K offsuit 0 x
    // 13 + 1 = 1.
    const int hi = std::min(r1, r2), lo = std::max(r1, r2);
    if (hi == lo)
        return hi * 13 + hi;
    return s1 == s2 ? lo * 13 + hi : hi * 13 + lo;
}

// Inverse of ClassOf, higher card first: class 13 is row 1, column 0, below the diagonal, hence
// "AKs".
std::string ClassText(int nClass)
{
    const int row = nClass / 13, col = nClass % 13;
    if (row == col)
        return std::string(2, kRanks[row]);
    if (row > col)
        return std::string{kRanks[col], kRanks[row], 's'};
    return std::string{kRanks[row], kRanks[col], 'o'};
}

struct Counts
{
    // [kind][code][class]
    std::vector<double> hits = std::vector<double>(size_t(3 * kCodes * kClasses), 0.0);
    // One denominator serves all three kinds, because a deal is counted here once whatever codes
    // it gets.
    std::vector<double> deals = std::vector<double>(size_t(kClasses), 0.0);

    void Classify(const std::vector<int>& board)
    {
        int b[5][2];
        // Cards not dealt yet are passed as rank -1 and suit -1, so one call serves boards of
        // three, four and five cards.
        for (int i = 0; i < 5; ++i) {
            b[i][0] = i < int(board.size()) ? board[size_t(i)] / 4 : -1;
            b[i][1] = i < int(board.size()) ? board[size_t(i)] % 4 : -1;
        }
        HandCategoryInfo info;
        for (int c1 = 0; c1 < 52; ++c1) {
            // Starting above c1 counts each unordered combination once; a flop leaves 49 cards and
            // so 1176 combinations.
            for (int c2 = c1 + 1; c2 < 52; ++c2) {
                bool bOnBoard = false;
                for (int x : board)
                    bOnBoard = bOnBoard || x == c1 || x == c2;
                if (bOnBoard)
                    continue;
                const int r1 = c1 / 4, s1 = c1 % 4, r2 = c2 / 4, s2 = c2 % 4;
                ClassifyHand(r1, s1, r2, s2, b[0][0], b[0][1], b[1][0], b[1][1], b[2][0], b[2][1], b[3][0],
                             b[3][1], b[4][0], b[4][1], info);
                const int nClass = ClassOf(r1, s1, r2, s2);
                deals[size_t(nClass)] += 1.0;
                const int anCodes[3] = {info.GetMadeHandCode(), info.GetFlushDrawCode(),
                                        info.GetStraightDrawCode()};
                // A code outside 0 to 399, such as a negative one, adds no hit, but the deal stays
                // in the denominator. Weights are therefore percentages of all deals of the class,
                // not just of those with a code.
                for (int k = 0; k < 3; ++k)
                    if (anCodes[k] >= 0 && anCodes[k] < kCodes)
                        hits[size_t((k * kCodes + anCodes[k]) * kClasses + nClass)] += 1.0;
            }
        }
    }
};

Counts CountStreet(int nStreet)
{
    Counts counts;
    if (nStreet == 0) {
        for (int a = 0; a < 52; ++a)
            for (int b = a + 1; b < 52; ++b)
                for (int c = b + 1; c < 52; ++c)
                    counts.Classify({a, b, c});
        return counts;
    }
    // The seed depends only on the street, and the C++ standard fixes the mt19937 sequence, so
    // every run draws the same boards. Taking the raw output modulo the range keeps that true
    // across standard libraries, which may implement distributions differently.
    std::mt19937 rng(20261212u + unsigned(nStreet));
    const int nCards = nStreet == 1 ? 4 : 5;
    for (int n = 0; n < kSampledBoards; ++n) {
        std::vector<int> deck(52);
        for (int i = 0; i < 52; ++i)
            deck[size_t(i)] = i;
        std::vector<int> board;
        for (int i = 0; i < nCards; ++i) {
            // Partial shuffle: positions below i hold the cards already drawn, and j comes from i
            // to 51, so a board cannot hold a card twice.
            const int j = i + int(rng() % unsigned(52 - i));
            std::swap(deck[size_t(i)], deck[size_t(j)]);
            board.push_back(deck[size_t(i)]);
        }
        counts.Classify(board);
    }
    return counts;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: brantel-emptyboardranges OUTPUT.ini\n");
        return 2;
    }
    const char* const apszKinds[3] = {"MH", "FD", "SD"};
    const char aStreets[3] = {'F', 'T', 'R'};
    std::string strSections[3][3];
    for (int s = 0; s < 3; ++s) {
        const Counts counts = CountStreet(s);
        for (int k = 0; k < 3; ++k) {
            std::string& strSection = strSections[k][s];
            strSection = "[" + std::string(apszKinds[k]) + aStreets[s] + "]\n";
            for (int nCode = 0; nCode < kCodes; ++nCode) {
                std::string strTokens;
                for (int c = 0; c < kClasses; ++c) {
                    const double dHits = counts.hits[size_t((k * kCodes + nCode) * kClasses + c)];
                    if (dHits == 0.0)
                        continue;
                    // A class that occurs at all keeps at least weight 1: 3 hits in 1000 deals is
                    // 0.3 percent, which would round to 0. The division is sound because a hit is
                    // only counted after its deal.
                    const int nWeight =
                        std::max(1, int(std::lround(100.0 * dHits / counts.deals[size_t(c)])));
                    strTokens +=
                        (strTokens.empty() ? "" : ",") + std::to_string(nWeight) + ":" + ClassText(c);
                }
                if (strTokens.empty())
                    continue;
                // The tokens pass through the range class, so the file holds the text that GetText
                // produces, not the raw token list.
                CHandRangeBase range("random");
                range.SetText(strTokens, kNoRankings);
                // Whole-number weights: no decimals to write.
                strSection += std::to_string(nCode) + "=" + range.GetText(0, 0) + "\n";
            }
            std::fprintf(stderr, "%s%c: %zu characters\n", apszKinds[k], aStreets[s], strSection.size());
        }
    }
    // Opened only after all counting is done, so an existing file stays untouched until the new
    // sections are ready.
    std::ofstream out(argv[1], std::ios::binary);
    out << "; Ranges of the EV conditions for boards not yet dealt: per street and classification code the\n"
           "; hand classes that end with that code, weighted by the percentage of their deals that do.\n"
           "; Written by brantel-emptyboardranges.\n";
    for (int s = 0; s < 3; ++s)
        for (int k = 0; k < 3; ++k)
            out << strSections[k][s] << "\n";
    return out ? 0 : 1;
}
