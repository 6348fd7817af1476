/*
 * Routes an equity question to one counting routine and reports why a precomputed preflop table
 * cannot be used. CalculateEquity zeroes the results, splits and validates the input, then chooses
 * by trial count, player count, board and street. DescribeRefusedEquityTable shares its test for
 * the table route, so both agree on which inputs need a table. The keyword and tables come from
 * the process-wide engine, which must be started first.
 */
#include "core/engine/EquityCalculation.h"

#include "core/cards/EngineCards.h"
#include "core/engine/HeadsUpEquity.h"
#include "core/engine/HeadsUpPreflopEquity.h"
#include "core/engine/MonteCarloEquity.h"
#include "core/engine/MultiwayEquity.h"
#include "core/engine/PreflopEquities.h"
#include "core/engine/RangeCombos.h"

#include <vector>

int CountEquityPlayers(const EquityRanges& ranges)
{
    int n = 0;
    // A gap ends the count: the texts "AA", "", "KK" give one player, and the third is ignored.
    while (n < kMaxEquityPlayers && !ranges[n].empty())
        ++n;
    return n;
}

int ValidateEquityInput(const EquityRanges& ranges, const std::string& strBoard, const std::string& strDead)
{
    const int nPlayers = CountEquityPlayers(ranges);
    CardMask board;
    CardMask dead;
    CardsTextToMask(strBoard, board);
    CardsTextToMask(strDead, dead);
    const CardMask known = board | dead;

    // The single combination of each player that holds exactly one (empty mask otherwise).
    std::vector<CardMask> singles(nPlayers);
    for (int i = 0; i < nPlayers; ++i) {
        const std::vector<RangeCombo> combos = ListRangeCombos(ranges[i], GetEquityEngine().GetKeyword());
        if (combos.size() == 1)
            singles[i] = g_aCardMasks[combos[0].nCard1] | g_aCardMasks[combos[0].nCard2];
    }
    // Only single combinations are checked, since a wider range may still hold one that can be
    // dealt. Each pair of players is compared once, from the lower index.
    for (int i = 0; i < nPlayers; ++i) {
        if (singles[i].IsEmpty())
            continue;
        if (singles[i].Overlaps(known))
            return 1;
        for (int j = i + 1; j < nPlayers; ++j)
            if (singles[i].Overlaps(singles[j]))
                return 1;
    }
    return 0;
}

namespace {

// CalculateEquity's route for two players dealt from no known card: the precomputed tables.
bool TakesPreflopTable(const EquityRanges& ranges, const std::string& strBoard, const std::string& strDead,
                       int nTrials)
{
    return nTrials == 0 && CountEquityPlayers(ranges) == 2 && strBoard.empty() && strDead.empty();
}

} // namespace

std::string DescribeRefusedEquityTable(const EquityRanges& ranges, const std::string& strBoardAndDead,
                                       int nTrials, int nStreet)
{
    std::string strBoard, strDead;
    SplitBoardAndDeadCards(strBoardAndDead, strBoard, strDead);
    const CPreflopEquities* pTables = GetEquityEngine().GetPreflopEquities();
    if (!pTables || !TakesPreflopTable(ranges, strBoard, strDead, nTrials))
        return std::string();
    return pTables->DescribeRefusedTable(nStreet);
}

std::string DescribeRefusedPreflopTable(int nStreet)
{
    const CPreflopEquities* pTables = GetEquityEngine().GetPreflopEquities();
    return pTables ? pTables->DescribeRefusedTable(nStreet) : std::string();
}

int CalculateEquity(const EquityRanges& ranges, std::string strBoardAndDead, int nTrials, double* pEquity,
                    double* pWin, double* pTie, void* pContext, EquityProgressCallback pCallback, int nStreet,
                    const int* pFolded)
{
    if (!GetEquityEngine().IsReady())
        return -3;
    if (pCallback)
        pCallback(pContext, 1, 0.0, nullptr);
    // Comes after the start callback, so a caller can get that call and still receive -4, and
    // before the zeroing, which writes through all three pointers.
    if (!pEquity || !pWin || !pTie)
        return -4;

    const int nPlayers = CountEquityPlayers(ranges);
    // These zeros are also the answer to an exact count with fewer than two players, where no
    // route below matches and nResult stays 0.
    for (int i = 0; i < nPlayers; ++i)
        pEquity[i] = pWin[i] = pTie[i] = 0.0;

    std::string strBoard;
    std::string strDead;
    // For "|2s" the board is empty and the dead text is "2s", so two players on the river street
    // miss the table and reach EnumeratePreflopMultiwayEquity.
    SplitBoardAndDeadCards(strBoardAndDead, strBoard, strDead);

    // The process keeps its scheduling priority: raising it needs privileges on Linux.
    int nResult = 0;
    if (ValidateEquityInput(ranges, strBoard, strDead) != 0) {
        nResult = -9;
    } else if (nTrials != 0) {
        // Tested before the exact routes, so any non-zero count, even a negative one, goes to the
        // sampler whatever the board.
        nResult = MonteCarloMultiwayEquity(nPlayers, ranges, strBoard, strDead, nTrials, pEquity, pWin, pTie,
                                           pContext, pCallback, nStreet, pFolded);
    } else if (TakesPreflopTable(ranges, strBoard, strDead, nTrials)) {
        nResult = CalculateHeadsUpPreflopEquity(ranges, pEquity, pWin, pTie, pContext, pCallback, nStreet);
    } else if (nPlayers >= 2 && strBoard.empty() && nStreet != EquityStreetFlop &&
               nStreet != EquityStreetTurn) {
        // Before the flop to the river (three or more players, or dead cards): the rank-pattern counter.
        nResult = EnumeratePreflopMultiwayEquity(nPlayers, ranges, pEquity, pWin, pTie, pContext, pCallback,
                                                 strDead);
    } else if (nPlayers == 2 && strBoard.empty()) {
        // Reached only with dead-card text and a flop or turn street: without dead cards the table
        // route matched, and other streets took the branch above.
        nResult = EnumerateMultiwayEquity(2, ranges, strBoard, strDead, pEquity, pWin, pTie, pContext,
                                          pCallback, nStreet);
    } else if (nPlayers == 2) {
        nResult = EnumerateHeadsUpEquity(ranges, strBoard, strDead, pEquity, pWin, pTie, pContext, pCallback,
                                         nStreet);
    } else if (nPlayers > 2) {
        // The board-by-board enumeration honours a flop or turn street, with or without known cards.
        nResult = EnumerateMultiwayEquity(nPlayers, ranges, strBoard, strDead, pEquity, pWin, pTie, pContext,
                                          pCallback, nStreet);
    }

    // A failed routine leaves zeros, whatever it wrote on the way.
    if (nResult == -9)
        for (int i = 0; i < nPlayers; ++i)
            pEquity[i] = pWin[i] = pTie[i] = 0.0;
    // Any code other than -9 comes back with the arrays as the routine left them.
    return nResult;
}
