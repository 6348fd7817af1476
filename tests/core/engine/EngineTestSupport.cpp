/*
 * Gives the engine tests their shared start-up, a parser for card texts and a brute-force equity
 * reference. EnumerateByHand recurses over the players, picking one combination each, then over
 * the board cards still to come, and books the weight of each finished deal. Both recursions work
 * on the same abUsed, full and chosen, and undo their marks on the way back, so a branch sees just
 * the cards it dealt itself.
 */
#include "tests/core/engine/EngineTestSupport.h"

#include "core/cards/Deck.h"
#include "core/cards/HandEvaluator.h"
#include "core/engine/RangeCombos.h"

#include <gtest/gtest.h>

#include <functional>

void StartEngineForTests()
{
    static bool s_bStarted = false;
    if (!s_bStarted) {
        InitEquityEngine("random");
        s_bStarted = true;
    }
}

std::vector<int> CardsOf(const std::string& strCards)
{
    std::vector<int> cards;
    for (size_t i = 0; i + 1 < strCards.size(); i += 2) {
        int nCard = -1;
        EXPECT_TRUE(TextToCard(strCards.substr(i, 2), nCard)) << strCards;
        cards.push_back(nCard);
    }
    return cards;
}

OracleResult EnumerateByHand(const std::vector<std::string>& ranges, const std::string& strBoard,
                             const std::string& strDead, int nBoardTarget)
{
    const std::vector<int> board = CardsOf(strBoard);
    const std::vector<int> dead = CardsOf(strDead);
    bool abKnown[52] = {};
    for (int c : board)
        abKnown[c] = true;
    for (int c : dead)
        abKnown[c] = true;

    const int nPlayers = static_cast<int>(ranges.size());
    std::vector<std::vector<RangeCombo>> combos;
    for (const std::string& strRange : ranges)
        combos.push_back(ListRangeCombos(strRange));

    OracleResult result;
    std::vector<int> full = board;
    std::vector<bool> abUsed(52, false);
    for (int c = 0; c < 52; ++c)
        abUsed[c] = abKnown[c];

    std::vector<const RangeCombo*> chosen(nPlayers);
    // Deal the hands first, then every board completion from the cards left.
    std::function<void(int)> dealHands;
    // Going on from c + 1 deals the cards in ascending order, so each set of board cards comes up
    // once. With two hands and a flop known, 45 cards are left and two to come give 45 * 44 / 2 =
    // 990 boards.
    std::function<void(int, int)> dealBoard = [&](int nFrom, int nLeft) {
        if (nLeft == 0) {
            double dWeight = 1.0;
            unsigned anValue[kMaxEquityPlayers];
            unsigned nBest = 0;
            for (int p = 0; p < nPlayers; ++p) {
                // Combination weights are percentages: 50 against 100 makes the deal count 0.5.
                dWeight *= chosen[p]->dWeight / 100.0;
                int anCards[7];
                int n = 0;
                for (int c : full)
                    anCards[n++] = c;
                anCards[n++] = chosen[p]->nCard1;
                anCards[n++] = chosen[p]->nCard2;
                anValue[p] = EvaluateCardList(anCards, n);
                nBest = std::max(nBest, anValue[p]);
            }
            int nWinners = 0;
            for (int p = 0; p < nPlayers; ++p)
                nWinners += anValue[p] == nBest;
            result.dTotalWeight += dWeight;
            for (int p = 0; p < nPlayers; ++p) {
                if (anValue[p] != nBest)
                    continue;
                // Equity is split among the winners, but a tie is booked in full for each. Two
                // players tying at weight 1 get 0.5 equity and 1 in adTie each.
                result.adEquity[p] += dWeight / nWinners;
                if (nWinners == 1)
                    result.adWin[p] += dWeight;
                else
                    result.adTie[p] += dWeight;
            }
            return;
        }
        for (int c = nFrom; c < 52; ++c) {
            if (abUsed[c])
                continue;
            abUsed[c] = true;
            full.push_back(c);
            dealBoard(c + 1, nLeft - 1);
            full.pop_back();
            abUsed[c] = false;
        }
    };
    dealHands = [&](int p) {
        if (p == nPlayers) {
            dealBoard(0, nBoardTarget - static_cast<int>(board.size()));
            return;
        }
        for (const RangeCombo& combo : combos[p]) {
            // abUsed starts with the board and dead cards, so this refuses them as well as cards
            // held by earlier players.
            if (abUsed[combo.nCard1] || abUsed[combo.nCard2])
                continue;
            abUsed[combo.nCard1] = abUsed[combo.nCard2] = true;
            chosen[p] = &combo;
            dealHands(p + 1);
            abUsed[combo.nCard1] = abUsed[combo.nCard2] = false;
        }
    };
    dealHands(0);

    // When no deal was possible the total is 0; skipping the division leaves the results at zero.
    if (result.dTotalWeight > 0.0)
        for (int p = 0; p < nPlayers; ++p) {
            result.adEquity[p] *= 100.0 / result.dTotalWeight;
            result.adWin[p] *= 100.0 / result.dTotalWeight;
            result.adTie[p] *= 100.0 / result.dTotalWeight;
        }
    return result;
}
