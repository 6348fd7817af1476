#pragma once

#include "core/cards/CardMask.h"

#include <cstdint>
#include <string>
#include <string_view>

// The equity engine's card texts, masks and combination lists. Engine cards and masks are those of
// CardMask.h; range-model cards (rank 0 = A ... 12 = 2, suit 0 = d, 1 = h, 2 = s, 3 = c) appear only as
// card codes rank x 4 + suit (0 = Ad ... 51 = 2c) that address a CardPairTable.

constexpr int kMaxRangeCombos = 1326; // combinations of two cards out of 52
constexpr int kMaxRangeItems = 2704;  // item slots of SplitRangeTextForm1 and SplitRangeTextForm3

// Reads a card text of exactly two characters (rank letter from "23456789TJQKA", suit letter from "hdcs",
// either case). Returns 2 and writes the card when both letters read; 0 when one does not (card
// untouched); -1 for a null text or one whose length is not two.
int ParseCardString(const char* pszText, int& nCard);
int ParseCardString(std::string_view strText, int& nCard);

// Mask of the cards of a text such as "Ah, Kd 7c" or "AhKd??": blanks and commas are removed, the rest
// is cut into two-character pieces (a single character left at the end is dropped); a piece starting
// with "?" is a card not yet given and is skipped. Returns the number of pieces taken; a card given twice
// counts twice but sets one bit. A piece that names no card is skipped and not counted.
int CardsTextToMask(const std::string& strText, CardMask& mask);

// Splits a "board|dead" text at its first "|"; without one, board = the whole text and dead = "".
void SplitBoardAndDeadCards(const std::string& strText, std::string& strBoard, std::string& strDead);

// One cell of a CardPairTable.
struct CardPairCell
{
    CardMask mask;        // the two cards; empty = the combination is not in the range
    int32_t nValue = 0;   // hand value on the board being processed; 0 = cannot be dealt there
    double dWeight = 100; // the combination's weight as a fraction (weight / 100); 100 in empty cells
};

// A range as 52 x 52 cells [lower card code][higher card code] (range-model codes rank x 4 + suit);
// only the cells above the diagonal are used. About 100 KB: allocate it on the heap.
struct CardPairTable
{
    CardPairCell aCells[52][52];
};

// 1-52 for the card text's position in g_aCardNames ("2c" = 1 ... "As" = 52; exact, case-sensitive);
// 0 when the text names no card.
int CardNameToIndex(std::string_view strText);
