#pragma once

#include "tools/preflopequities/PairOutcomeCounter.h"

#include <string>
#include <utility>
#include <vector>

// The record layout of Flop.bin, Turn.bin and River.bin: 1326 x 1326 records of four bytes (whole
// percent and hundredths of the first hand's win, whole percent and hundredths of its tie share).

// One of the 1326 hands in file order, as engine cards.
struct PreflopHand
{
    int c1 = 0;
    int c2 = 0;
};

// The hands in the order of the file's rows and columns.
std::vector<PreflopHand> ListPreflopHands();

// Win and tie share of one ordered pair, in hundredths of a percent.
struct PreflopRecord
{
    int nWin = 0;
    int nTieShare = 0;
};

using PreflopRecordPair = std::pair<PreflopRecord, PreflopRecord>;

// The records of (A, B) and (B, A) from A's exact counts: A's equity (win + tie share) and tie share are
// rounded half up to hundredths and A's win is their difference, so win + tie share is the exact equity
// rounded (the tie, twice the tie share, moves in steps of 0.02 and may be off by 0.01). B's record is
// derived (same tie share, win = 100 % - A's win - twice the tie share), so the two equities add up to
// exactly 100 %.
PreflopRecordPair MakePreflopRecords(const PairOutcome& outcome);

// The largest differences, in percent, between what records read and the exact counts they came from.
struct PreflopRecordErrors
{
    double dEquity = 0.0; // win + tie share
    double dWin = 0.0;
    double dTie = 0.0; // twice the tie share

    // Takes both records of a pair made from the outcome.
    void Add(const PairOutcome& outcome, const PreflopRecordPair& records);
};

// Stores a record at row nRow, column nColumn of a table of kPreflopTableBytes bytes.
void WritePreflopRecord(std::string& bytes, int nRow, int nColumn, const PreflopRecord& record);
