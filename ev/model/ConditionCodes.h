#pragma once

#include <vector>

// A set of classification codes of one kind (made hand, flush draw or straight draw) that a hand-strength
// condition accepts: listed codes, a comparison (0 exactly one of them, 1 at least one of them, 2 at most
// one of them) and, for the comparisons, bounds lo .. hi.
struct EVCodeRecord
{
    std::vector<int> m_anCodes;
    int m_nCompare = 0;
    int m_nLow = 0;
    int m_nHigh = 400;

    // Whether code c is accepted.
    bool Matches(int c) const;
};

// The records of a condition: up to three per kind (0 made hand, 1 flush draw, 2 straight draw). A kind
// whose records hold no code does not take part.
struct EVCodeRecords
{
    static constexpr int kMaxRecords = 3;
    std::vector<EVCodeRecord> m_aGroups[3];

    // Adds a record with codes to a kind (records without codes and past the third are dropped).
    void Add(int nKind, EVCodeRecord record);
    // Every kind that takes part has a record accepting the hand's code of that kind.
    bool Matches(int nMadeHand, int nFlushDraw, int nStraightDraw) const;
};

// Seeds the generator behind the one-in-three draw of equity and board-texture conditions.
void SeedConditionRandom(unsigned int nSeed);
// The next draw: true one time in three.
bool DrawConditionRandom();
