#pragma once

#include "common/CardText.h"

#include <string>
#include <vector>

// The flop sets of the equity trainer, read from EquityTrainerFlops.ini in the program folder. Set 0 is
// "all possible flops" and never filters; the file adds at most kMaxNamedSets named sets of at most
// kMaxFlops flops each.
//
// File: each line trimmed; "[name]" starts a set (the name is the line without its first and last
// character); any other line is a flop of the current set when SortFlopText makes six characters of it,
// else it is ignored; flops before the first set line belong to set 0 and are dropped. A set line beyond
// the ninth and a flop beyond the thousandth of a set are skipped and counted (m_nSkippedLines). The flops
// of every named set are sorted with CompareFlopTexts. Lines longer than 2000 characters are ignored.
class CTrainerFlopSets
{
  public:
    static constexpr int kMaxNamedSets = 9;
    static constexpr int kMaxFlops = 1000;

    CTrainerFlopSets();

    // Reads the file (program folder's EquityTrainerFlops.ini when strPath is empty); a missing file
    // leaves set 0 alone. Returns false when the file could not be read.
    bool Load(const std::string& strPath = std::string());

    int GetSetCount() const { return static_cast<int>(m_astrNames.size()); }
    // "" / empty outside the sets.
    std::string GetName(int nSet) const;
    const std::vector<std::string>& GetFlops(int nSet) const;

    std::vector<std::string> m_astrNames;
    std::vector<std::vector<std::string>> m_aFlops;
    int m_nSkippedLines = 0;
};

// The representative-flop filter of the trainer on a candidate flop in dealing order (rank and suit
// indices of the card texts) against a representative flop, with the maximum rank distance nDistance and
// the keep/ban-aces option. Suit patterns (all equal; 1 = 2; 1 = 3; 2 = 3; all different) must be equal,
// and so must the rank patterns (trips; pair of cards 1 and 2; pair of cards 2 and 3; unpaired, all three
// ranks different; any other pairing matches nothing). Accepted per suit pattern: all equal: unpaired;
// 1 = 2: pair 2-3 or unpaired; 1 = 3: pair 1-2, pair 2-3 or unpaired; 2 = 3: pair 1-2 or unpaired; all
// different: any of the four. Ranks must lie within nDistance of the representative's, card by card; with
// bAces and an ace as the representative's first card the candidate's first card must be an ace, otherwise
// with bAces it must not be one, and for suit pattern 2 = 3 with both flops unpaired it must never be one.
bool MatchesFlopStructure(const RangeCard candidate[3], const RangeCard representative[3], int nDistance,
                          bool bAces);

// The three cards of a six-character flop text; false (cards untouched) when it does not read.
bool ParseFlopCards(const std::string& strFlop, RangeCard cards[3]);
