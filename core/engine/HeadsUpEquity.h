#pragma once

#include "core/cards/CardMask.h"
#include "core/cards/HandEvaluator.h"
#include "core/engine/EquityEngine.h"

#include <cstdint>
#include <string>
#include <vector>

// Exact heads-up equity with a known board: every completion of the board is dealt and each range is
// valued once per completion. The pairs of combinations are then counted in one of two ways: from the two
// value-sorted lists, taking back per card the pairs that cannot be dealt together (sharing a card), which
// pays off for large ranges; or pair by pair from the values, skipping the pairs that share a card, which
// is cheaper for small ranges and needs full weights. The completions are shared out among worker threads.

// One combination of a player's range.
struct HeadsUpCombo
{
    CardMask mask;
    HandKey nKey = 0;              // sum of the two cards' CardKey
    double dWeight = 0.0;          // weight / 100, above 0
    uint8_t anCards[2] = {0, 0};   // engine cards
    double dIdenticalWeight = 0.0; // range A only: weight of the same two cards in range B (0 when absent)
};

// How the pairs of combinations are counted on each completion.
enum class HeadsUpCounting
{
    Choose,     // by pair when every weight is full and the pairs are few for the ranges' sizes
    ValueOrder, // from the value-sorted lists
    EveryPair,  // pair by pair; taken only when every weight is full (else the value order)
};

// Everything the workers read; built before any worker starts and not changed while they run.
struct HeadsUpWork
{
    CardMask board;                      // board cards
    CardMask known;                      // board and dead cards
    HandKey nBoardKey = 0;               // key of the board cards
    std::vector<CardMask> completions;   // every set of the cards still to come
    std::vector<HandKey> completionKeys; // their keys
    std::vector<HeadsUpCombo> combosA;   // player 1, known cards left out
    std::vector<HeadsUpCombo> combosB;   // player 2
    // Counting pair by pair: the combinations of one player (the outer) are taken one by one against
    // blocks of lanes of the other's (the inner, the larger range).
    bool bEveryPair = false;
    bool bOuterIsB = false;        // the outer player is player 2
    size_t nInnerStride = 0;       // the inner combinations, rounded up to whole blocks of lanes
    std::vector<int16_t> dealable; // per block of inner lanes, one row of lanes per outer combination:
                                   // -1 where the pair shares no card, 0 where it does and in the padding
    // The pairs that share no card: in all, per card they hold, and per two cards they hold (at
    // c1 * kCardCount + c2, both orders; empty when more than two cards are to come): a completion of
    // up to two cards leaves the others dealt.
    uint64_t nDisjointPairs = 0;
    std::vector<uint32_t> pairsOnCard;
    std::vector<uint32_t> pairsOnTwoCards;
};

// The share of one part of the run and its sums of pair weights.
struct EquityWorkBlock
{
    const HeadsUpWork* pWork = nullptr;
    int nPartCount = 1;
    int nPartIndex = 0;
    size_t nFirst = 0; // completions nFirst .. nEnd - 1
    size_t nEnd = 0;
    double dWinA = 0.0;
    double dWinB = 0.0;
    double dTie = 0.0;
    double dTotal = 0.0;
};

// CalculateEquity's heads-up route: forwards to RunEquityWorkers.
int EnumerateHeadsUpEquity(const EquityRanges& ranges, const std::string& strBoard,
                           const std::string& strDead, double* pEquity, double* pWin, double* pTie,
                           void* pContext, EquityProgressCallback pCallback, int nStreet);

// Exact equity of ranges[0] against ranges[1] on the board and dead cards, dealt as far as nStreet (board
// cards beyond the street are ignored: street 0 keeps the flop, street 1 flop and turn). Writes entries 0
// and 1 of the arrays in percent. Runs the engine's parts (at least one; one part when dealing to the
// flop or turn, when the board is complete, and fewer when there are too few hands to value for
// threads to pay off), part 0 on the calling thread. eCounting chooses how the pairs are counted; the results
// are the same to the last bit either way. No progress calls; a callback, when given, receives (context, 0,
// 100.0, equity) at the end. Returns 0, or -9 with the arrays untouched when no pair of combinations can be
// dealt (also for a board with more cards than the street holds, or with a card given twice).
int RunEquityWorkers(const EquityRanges& ranges, const std::string& strBoard, const std::string& strDead,
                     double* pEquity, double* pWin, double* pTie, void* pContext,
                     EquityProgressCallback pCallback, int nStreet,
                     HeadsUpCounting eCounting = HeadsUpCounting::Choose);

// The per-part routine: sums the completions of the block. Returns 0.
int EquityWorkerThread(EquityWorkBlock* pBlock);
