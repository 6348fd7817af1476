#pragma once

#include "common/CardLetters.h"

#include <cstdint>
#include <string>
#include <string_view>

// Text forms of ranks, suits, cards, hands and table positions in the range-model card encoding, and the
// sort keys of card and hand texts. Stateless; safe on any thread.
//
// Rank index: 0 to 12 in the order of "AKQJT98765432" (0 = ace, 12 = deuce).
// Suit index: 0 to 3 in the order of "dhsc" (0 = diamonds, 1 = hearts, 2 = spades, 3 = clubs).
// A card text is the rank letter then the suit letter ("Ah"). A hand text is two rank letters ("AK"),
// two rank letters and a suitedness letter ("AKs", "AKo"), two card texts ("AhKd") or three or more card
// texts of which the first three count ("AhKdQc").

struct RangeCard
{
    int m_nRank = 0; // rank index
    int m_nSuit = 0; // suit index
};

// "AKQJT98765432"[rank index] ignoring case; -1 for any other character.
int ParseRankChar(char c);
// As ParseRankChar, but only an upper-case letter reads ("a" gives -1): the rank of a card or hand text.
int ParseCardRankChar(char c);
// "dhsc"[suit index] ignoring case; -1 for any other character.
int ParseSuitChar(char c);
// A text of exactly one upper-case rank character: its rank index; 13 for "*" (any rank); 255 for
// every other text ("t" included).
std::uint8_t ParseRankText(std::string_view strText);

// Acts only on a text of exactly two characters: an upper-case rank letter or a digit 2-9 sets nRank, a
// suit letter of either case sets nSuit; a character that does not read leaves its index as it was. Any
// other length leaves both untouched.
void ParseCardText(std::string_view strText, int& nRank, int& nSuit);

// Exactly two characters reading as rank and suit (rank case ignored). A null pointer is not valid.
bool IsValidCardText(std::string_view strText);
bool IsValidCardText(const char* pszText);
// Exactly four characters reading as rank, suit, rank, suit; the two cards may be equal ("AhAh").
bool IsValidHandText(std::string_view strText);
bool IsValidHandText(const char* pszText);

// The rank letter for 0-12, "?" for every other value.
std::string RankIndexToText(int nRank);
// The suit letter for 0-3, "?" for every other value.
std::string SuitIndexToText(int nSuit);

// A card as text:
// - bHtml false: rank letter and suit letter ("?" for an index out of range), e.g. "Ah";
// - bHtml and bSymbol: <font color=#RRGGBB>A&#9829</font> (the suit's colour and symbol reference);
// - bHtml and bRankOnly: <font color=#RRGGBB>A</font>;
// - bHtml alone: <font color=#RRGGBB>Ah</font>.
// In the HTML forms a suit out of range gives "??", and a rank out of range is written as "?".
std::string CardToHtml(int nRank, int nSuit, bool bHtml, bool bSymbol, bool bRankOnly);

// Orders by rank index ascending (higher card first), then by suit index ascending; -1, 0 or 1.
int CompareCardsByRank(const RangeCard& card1, const RangeCard& card2);
// Sort in place by CompareCardsByRank: the highest card first.
void SortTwoCards(RangeCard& card1, RangeCard& card2);
void SortThreeCards(RangeCard& card1, RangeCard& card2, RangeCard& card3);

// (12 - rank) x 100 + suit for a two-character card text (rank case ignored), 0 for any other text.
// "Ad" gives 1200, "2c" 3.
std::int32_t GetCardSortValue(std::string_view strText);

// A key that grows with the strength of a hand text; 0 for a text of no hand shape or whose cards do not
// read (card texts need an upper-case rank letter). The cards are sorted highest first; with sorted rank
// indices r1, r2, r3 and suit indices s1, s2, s3:
//   two cards:   (12 - r1) x 100,000 + (12 - r2) x 1,000 + s1 x 10 + s2
//   three cards: (12 - r1) x 100,000,000 + (12 - r2) x 1,000,000 + (12 - r3) x 10,000 + s1 x 100 + s2 x 10 +
//   s3
// Rank-only texts take suit 0 for both cards, or 1 for both when the third character is "o".
// "AA" 1,212,000; "AKs" 1,211,000; "AKo" 1,211,011; "KA" as "AK"; "AhKdQc" 1,211,100,103.
std::int32_t GetHandSortValue(std::string_view strText);

// "UTG", "UTG+1", "UTG+2", "MP1", "MP2", "MP3", "CO", "BU", "SB", "BB" for 0-9; "" for other indexes.
std::string GetPositionName(int nPosition);
// The position index of a whole, case-sensitive name: the ten names above, plus the six-handed "EP" (4)
// and "MP" (5); -1 when no name matches.
int ParsePositionName(std::string_view strName);

// The name of a seat (0 = big blind, counting backwards) at a table of 2 to 10 players, from
// g_aSeatNamesBySize; "" for another table size or a seat index outside 0-9.
std::string GetSeatName(int nTableSize, int nSeat);
