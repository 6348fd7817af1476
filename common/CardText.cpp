/*
 * Converts between characters and the rank, suit and position indexes of the range model, and
 * builds numeric sort keys from card and hand texts. The single-character parsers carry the rest:
 * validation, card reading and both sort keys go through them, and they differ in whether a
 * lower-case rank reads. Sorting rests on CompareCardsByRank, where a smaller index means a higher
 * card. Failure is signalled by a value (-1, 255, 0, "?" or an empty string), so callers have to
 * test for it. There is no mutable state here.
 */
#include "common/CardText.h"

#include "common/StartupTables.h"

#include <utility>

namespace {

// The position of a letter in this view is its index, so the order of the letters must not change.
constexpr std::string_view s_strRankLetters = kRangeRankLetters;
constexpr std::string_view s_strSuitLetters = kRangeSuitLetters;

// Per suit index: the HTML colour and the symbol reference (written without a closing semicolon).
constexpr std::string_view s_aSuitColors[4] = {"#0000EE", "#EE0000", "#000000", "#00EE00"};
constexpr std::string_view s_aSuitSymbols[4] = {"&#9830", "&#9829", "&#9824", "&#9827"};

// A name's position here is the index GetPositionName takes and ParsePositionName returns; both
// hard-code ten entries.
constexpr std::string_view s_aPositionNames[10] = {"UTG", "UTG+1", "UTG+2", "MP1", "MP2",
                                                   "MP3", "CO",    "BU",    "SB",  "BB"};

char ToUpperAscii(char c)
{
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

// The range test also catches the -1 of a failed parse, which prints as "?" instead of indexing
// before the letters.
char RankLetter(int nRank)
{
    return (nRank >= 0 && nRank <= 12) ? s_strRankLetters[nRank] : '?';
}

char SuitLetter(int nSuit)
{
    return (nSuit >= 0 && nSuit <= 3) ? s_strSuitLetters[nSuit] : '?';
}

// Both characters of a card text as ParseCardText reads them; false when either does not read.
bool ReadCard(std::string_view strText, RangeCard& card)
{
    // Needs at least two characters. Both fields are written even on failure, so a card that did
    // not read may hold -1.
    card.m_nRank = ParseCardRankChar(strText[0]);
    card.m_nSuit = ParseSuitChar(strText[1]);
    return card.m_nRank >= 0 && card.m_nSuit >= 0;
}

void SortCardPairs(RangeCard& card1, RangeCard& card2)
{
    // Equal cards compare as 0 and stay where they are.
    if (CompareCardsByRank(card1, card2) > 0)
        std::swap(card1, card2);
}

} // namespace

int ParseRankChar(char c)
{
    const char cUpper = ToUpperAscii(c);
    if (cUpper == '\0')
        return -1;
    // Digits pass through the case folding unchanged: "t" is found as "T" at 4, "9" at 5.
    const std::size_t nPos = s_strRankLetters.find(cUpper);
    return nPos == std::string_view::npos ? -1 : int(nPos);
}

int ParseCardRankChar(char c)
{
    // Has to come before ParseRankChar, which folds case and would accept "a" as an ace.
    if (c >= 'a' && c <= 'z')
        return -1;
    return ParseRankChar(c);
}

int ParseSuitChar(char c)
{
    const char cLower = (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
    if (cLower == '\0')
        return -1;
    const std::size_t nPos = s_strSuitLetters.find(cLower);
    return nPos == std::string_view::npos ? -1 : int(nPos);
}

std::uint8_t ParseRankText(std::string_view strText)
{
    if (strText.size() != 1)
        return 255;
    // 13 is one past the deuce's 12, so "any rank" cannot collide with a real rank.
    if (strText[0] == '*')
        return 13;
    const std::size_t nPos = s_strRankLetters.find(strText[0]);
    return nPos == std::string_view::npos ? 255 : std::uint8_t(nPos);
}

void ParseCardText(std::string_view strText, int& nRank, int& nSuit)
{
    if (strText.size() != 2)
        return;
    // Read into a local first, so that a failed -1 never reaches the caller: "Ax" sets the rank to
    // 0 and keeps the old suit.
    const int nReadRank = ParseCardRankChar(strText[0]);
    if (nReadRank >= 0)
        nRank = nReadRank;
    const int nReadSuit = ParseSuitChar(strText[1]);
    if (nReadSuit >= 0)
        nSuit = nReadSuit;
}

bool IsValidCardText(std::string_view strText)
{
    // The rank's case is ignored here but not in ParseCardText: "ah" is valid, yet ParseCardText
    // would set only its suit.
    return strText.size() == 2 && ParseRankChar(strText[0]) >= 0 && ParseSuitChar(strText[1]) >= 0;
}

bool IsValidCardText(const char* pszText)
{
    // A string_view must not be built from a null pointer, so the test comes first.
    return pszText != nullptr && IsValidCardText(std::string_view(pszText));
}

bool IsValidHandText(std::string_view strText)
{
    return strText.size() == 4 && IsValidCardText(strText.substr(0, 2)) &&
           IsValidCardText(strText.substr(2, 2));
}

bool IsValidHandText(const char* pszText)
{
    return pszText != nullptr && IsValidHandText(std::string_view(pszText));
}

std::string RankIndexToText(int nRank)
{
    return std::string(1, RankLetter(nRank));
}

std::string SuitIndexToText(int nSuit)
{
    return std::string(1, SuitLetter(nSuit));
}

std::string CardToHtml(int nRank, int nSuit, bool bHtml, bool bSymbol, bool bRankOnly)
{
    std::string strCard;
    // The plain form ignores bSymbol and bRankOnly.
    if (!bHtml) {
        strCard += RankLetter(nRank);
        strCard += SuitLetter(nSuit);
        return strCard;
    }
    // Guards the colour and symbol tables below, which are indexed by suit.
    if (nSuit < 0 || nSuit > 3)
        return "??";
    strCard = "<font color=";
    strCard += s_aSuitColors[nSuit];
    strCard += '>';
    strCard += RankLetter(nRank);
    // The symbol wins when bSymbol and bRankOnly are both set.
    if (bSymbol)
        strCard += s_aSuitSymbols[nSuit];
    else if (!bRankOnly)
        strCard += SuitLetter(nSuit);
    strCard += "</font>";
    return strCard;
}

int CompareCardsByRank(const RangeCard& card1, const RangeCard& card2)
{
    if (card1.m_nRank != card2.m_nRank)
        return card1.m_nRank < card2.m_nRank ? -1 : 1;
    if (card1.m_nSuit != card2.m_nSuit)
        return card1.m_nSuit < card2.m_nSuit ? -1 : 1;
    return 0;
}

void SortTwoCards(RangeCard& card1, RangeCard& card2)
{
    SortCardPairs(card1, card2);
}

void SortThreeCards(RangeCard& card1, RangeCard& card2, RangeCard& card3)
{
    // The first two steps move the lowest card to the end, the third orders the other two: 2c Kd
    // Ah becomes Kd 2c Ah, Kd Ah 2c, then Ah Kd 2c.
    SortCardPairs(card1, card2);
    SortCardPairs(card2, card3);
    SortCardPairs(card1, card2);
}

std::int32_t GetCardSortValue(std::string_view strText)
{
    if (!IsValidCardText(strText))
        return 0;
    // "2d" also gives 0, so a result of 0 alone does not prove that the text was invalid.
    return (12 - ParseRankChar(strText[0])) * 100 + ParseSuitChar(strText[1]);
}

std::int32_t GetHandSortValue(std::string_view strText)
{
    RangeCard aCards[3];
    int nCards = 2;
    const std::size_t nLength = strText.size();
    if (nLength == 2 || nLength == 3) {
        aCards[0].m_nRank = ParseRankChar(strText[0]);
        aCards[1].m_nRank = ParseRankChar(strText[1]);
        if (aCards[0].m_nRank < 0 || aCards[1].m_nRank < 0)
            return 0;
        // Only a lower-case "o" counts as offsuit; any other third character is keyed like "AKs".
        const int nSuit = (nLength == 3 && strText[2] == 'o') ? 1 : 0;
        aCards[0].m_nSuit = nSuit;
        aCards[1].m_nSuit = nSuit;
    } else if (nLength == 4 || nLength >= 6) {
        // From six characters on, only the first six are read.
        nCards = nLength == 4 ? 2 : 3;
        for (int i = 0; i < nCards; ++i)
            if (!ReadCard(strText.substr(2 * i, 2), aCards[i]))
                return 0;
    } else {
        return 0;
    }
    if (nCards == 2) {
        // Sorting first makes the key independent of card order: "KdAh" and "AhKd" both give
        // 1,211,010.
        SortCardPairs(aCards[0], aCards[1]);
        return (12 - aCards[0].m_nRank) * 100000 + (12 - aCards[1].m_nRank) * 1000 + aCards[0].m_nSuit * 10 +
               aCards[1].m_nSuit;
    }
    SortThreeCards(aCards[0], aCards[1], aCards[2]);
    // The largest possible key, 1,212,120,333, still fits a signed 32-bit integer; a wider factor
    // could overflow.
    return (12 - aCards[0].m_nRank) * 100000000 + (12 - aCards[1].m_nRank) * 1000000 +
           (12 - aCards[2].m_nRank) * 10000 + aCards[0].m_nSuit * 100 + aCards[1].m_nSuit * 10 +
           aCards[2].m_nSuit;
}

std::string GetPositionName(int nPosition)
{
    if (nPosition < 0 || nPosition > 9)
        return "";
    return std::string(s_aPositionNames[nPosition]);
}

int ParsePositionName(std::string_view strName)
{
    for (int i = 0; i < 10; ++i)
        if (strName == s_aPositionNames[i])
            return i;
    // These aliases do not survive a round trip: GetPositionName turns 4 into "MP2" and 5 into
    // "MP3".
    if (strName == "EP")
        return 4;
    if (strName == "MP")
        return 5;
    return -1;
}

std::string GetSeatName(int nTableSize, int nSeat)
{
    // The seat is checked against the ten columns, not against the number of players at the table.
    if (nTableSize < kSeatTableMinSize || nTableSize > kSeatTableMaxSize || nSeat < 0 || nSeat > 9)
        return "";
    return std::string(g_aSeatNamesBySize[nTableSize - kSeatTableMinSize][nSeat]);
}
