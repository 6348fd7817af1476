/*
 * Translates between engine card numbers, two-letter card texts and card masks. Reading goes
 * through the two letter functions and MakeCard, writing through the two letter strings.
 * MaskToText builds on MaskToCards and CardToText, so its order is theirs.
 */
#include "core/cards/Deck.h"

namespace {

// Indexed by rank and, below, by suit number, so the letter order must match the constants in
// CardMask.h.
constexpr char s_szRanks[] = "23456789TJQKA";
constexpr char s_szSuits[] = "hdcs";

int RankOfLetter(char c)
{
    switch (c) {
    case '2':
    case '3':
    case '4':
    case '5':
    case '6':
    case '7':
    case '8':
    case '9':
        return c - '2';
    case 'T':
    case 't':
        return kRankTen;
    case 'J':
    case 'j':
        return kRankJack;
    case 'Q':
    case 'q':
        return kRankQueen;
    case 'K':
    case 'k':
        return kRankKing;
    case 'A':
    case 'a':
        return kRankAce;
    default:
        return -1;
    }
}

int SuitOfLetter(char c)
{
    switch (c) {
    case 'h':
    case 'H':
        return kSuitHearts;
    case 'd':
    case 'D':
        return kSuitDiamonds;
    case 'c':
    case 'C':
        return kSuitClubs;
    case 's':
    case 'S':
        return kSuitSpades;
    default:
        return -1;
    }
}

} // namespace

std::string CardToText(int nCard)
{
    if (nCard < 0 || nCard >= kCardCount)
        return {};
    // Card 51 has rank 51 % 13 = 12 and suit 51 / 13 = 3, giving "As".
    return {s_szRanks[CardRank(nCard)], s_szSuits[CardSuit(nCard)]};
}

bool TextToCard(std::string_view text, int& nCard)
{
    if (text.size() < 2)
        return false;
    const int nRank = RankOfLetter(text[0]);
    const int nSuit = SuitOfLetter(text[1]);
    if (nRank < 0 || nSuit < 0)
        return false;
    // "Td" gives 8 + 13 x 1 = 21. Characters after the second are not looked at.
    nCard = MakeCard(nRank, nSuit);
    return true;
}

int MaskToCards(CardMask mask, int* pCards)
{
    int nCount = 0;
    // Counting down gives the highest-first order callers see.
    for (int nCard = kCardCount - 1; nCard >= 0; --nCard) {
        if (mask.Contains(nCard))
            pCards[nCount++] = nCard;
    }
    return nCount;
}

std::string MaskToText(CardMask mask)
{
    int aCards[kCardCount];
    const int nCount = MaskToCards(mask, aCards);
    std::string str;
    for (int n = 0; n < nCount; ++n) {
        if (n > 0)
            str += ' ';
        str += CardToText(aCards[n]);
    }
    return str;
}
