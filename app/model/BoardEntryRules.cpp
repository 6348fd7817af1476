/*
 * Keeps a card from being entered twice on the board. CollectKnownCards gathers the cards in use,
 * GetKnownCardsText joins them into one text, and the three Check functions test a field's text
 * against it and return the corrected text, whether it changed and whether the caret goes to the
 * end. The caller has to leave the edited field out of the known cards, through nStreets or
 * nExcludedRow, or the field's own card would be refused. Nothing is stored between calls.
 */
#include "app/model/BoardEntryRules.h"

#include "app/model/MainDialogInput.h"

#include <algorithm>

namespace {

// On false the card may be half filled, with -1 for a part that did not parse, so use it only
// after true.
bool ReadCard(std::string_view strCard, RangeCard& card)
{
    if (strCard.size() != 2)
        return false;
    card.m_nRank = ParseRankChar(strCard[0]);
    card.m_nSuit = ParseSuitChar(strCard[1]);
    return card.m_nRank >= 0 && card.m_nSuit >= 0;
}

std::string RemoveBlanks(std::string_view strText);

// The cards as the street's picture shows them: the blank-free text read two characters at a time, at
// most nMaxCards places; a place that does not read is skipped.
void AppendStreetCards(const std::string& strText, size_t nMaxCards, std::vector<RangeCard>& aCards)
{
    // "Ah Kd 7" becomes "AhKd7" and yields two cards; the single character at the end is ignored.
    const std::string strCards = RemoveBlanks(strText);
    for (size_t i = 0; i < nMaxCards && 2 * i + 2 <= strCards.size(); ++i) {
        RangeCard card;
        if (ReadCard(std::string_view(strCards).substr(2 * i, 2), card))
            aCards.push_back(card);
    }
}

std::string RemoveBlanks(std::string_view strText)
{
    std::string strResult(strText);
    // Removes spaces only; tabs and other characters stay.
    strResult.erase(std::remove(strResult.begin(), strResult.end(), ' '), strResult.end());
    return strResult;
}

// Whether the card at nPos is known or repeats a card at an even position before it.
bool IsRefused(const std::string& strText, size_t nPos, std::string_view strKnown)
{
    const std::string_view strCard = std::string_view(strText).substr(nPos, 2);
    return IsKnownCardText(strCard, strKnown) ||
           IsKnownCardText(strCard, std::string_view(strText).substr(0, nPos));
}

BoardFieldCheck Result(std::string strText, bool bChanged, bool bCaretToEnd)
{
    BoardFieldCheck check;
    check.m_strText = std::move(strText);
    check.m_bChanged = bChanged;
    check.m_bCaretToEnd = bCaretToEnd;
    return check;
}

} // namespace

bool ReadSingleHand(std::string_view strText, RangeCard& card1, RangeCard& card2)
{
    // Blanks around the hand are allowed. Text that is not a valid hand gives false and leaves
    // both cards untouched.
    const std::string strHand = TrimBlanks(std::string(strText));
    if (!IsValidHandText(strHand))
        return false;
    return ReadCard(std::string_view(strHand).substr(0, 2), card1) &&
           ReadCard(std::string_view(strHand).substr(2, 2), card2);
}

std::vector<RangeCard> CollectKnownCards(const BoardEntryState& state, int nStreets, int nExcludedRow)
{
    std::vector<RangeCard> aCards;
    // A street counts only when the caller asks for it and the state has it switched on.
    if ((nStreets & KNOWN_FLOP) && state.m_bFlop)
        AppendStreetCards(state.m_strFlop, 3, aCards);
    if ((nStreets & KNOWN_TURN) && state.m_bTurn)
        AppendStreetCards(state.m_strTurn, 1, aCards);
    if ((nStreets & KNOWN_RIVER) && state.m_bRiver)
        AppendStreetCards(state.m_strRiver, 1, aCards);
    // 52 is the whole deck, so the limit cuts off no distinct dead card.
    if ((nStreets & KNOWN_DEAD) && state.m_bDead)
        AppendStreetCards(state.m_strDead, 52, aCards);
    for (int nRow = 0; nRow < kBoardRows; ++nRow) {
        RangeCard card1, card2;
        // A row whose text is not a single hand adds nothing. An nExcludedRow outside the rows,
        // such as -1, excludes none.
        if (nRow == nExcludedRow || !state.m_bRowActive[nRow] ||
            !ReadSingleHand(state.m_strRows[nRow], card1, card2))
            continue;
        aCards.push_back(card1);
        aCards.push_back(card2);
    }
    return aCards;
}

// IsKnownCardText reads this text in steps of two, so it relies on two characters for each card.
std::string GetKnownCardsText(const std::vector<RangeCard>& aCards)
{
    std::string strText;
    for (const RangeCard& card : aCards)
        strText += CardToHtml(card.m_nRank, card.m_nSuit, false, false, false);
    return strText;
}

bool IsKnownCardText(std::string_view strCard, std::string_view strKnown)
{
    RangeCard card;
    if (!ReadCard(strCard, card))
        return false;
    // Only even positions are compared, so in "AhKd" the pair "hK" is not looked at. A leftover
    // last character is ignored.
    for (size_t i = 0; i + 2 <= strKnown.size(); i += 2) {
        RangeCard known;
        if (ReadCard(strKnown.substr(i, 2), known) && known.m_nRank == card.m_nRank &&
            known.m_nSuit == card.m_nSuit)
            return true;
    }
    return false;
}

BoardFieldCheck CheckFlopText(std::string_view strText, std::string_view strKnown)
{
    std::string strResult(strText);
    bool bChanged = false;
    // Blanks are removed only from a text that is too long: "Ah Kd 7c" has 8 characters and
    // becomes "AhKd7c".
    if (strResult.size() > 6) {
        strResult = RemoveBlanks(TrimBlanks(strResult));
        if (strResult.size() > 6)
            strResult.resize(6);
        bChanged = true;
    }
    // The card that completes the text: the third, second or first.
    const size_t nLength = strResult.size();
    // Length 6 gives position 4, lengths 4 and 5 give 2, lengths 2 and 3 give 0; a shorter text
    // holds no complete card.
    const size_t nCard = nLength == 6 ? 4 : nLength >= 4 ? 2 : nLength >= 2 ? 0 : std::string::npos;
    if (nCard != std::string::npos && IsRefused(strResult, nCard, strKnown)) {
        // Keeps the rank so that another suit can be typed: "AhKdAh" repeats its first card and
        // becomes "AhKdA".
        strResult.resize(nCard + 1);
        bChanged = true;
    }
    return Result(strResult, bChanged, bChanged);
}

BoardFieldCheck CheckOneCardText(std::string_view strText, std::string_view strKnown, bool bRiver)
{
    std::string strResult(strText);
    bool bChanged = false;
    bool bCaretToEnd = false;
    if (strResult.size() > 2) {
        strResult = TrimBlanks(strResult);
        if (strResult.size() > 2)
            strResult.resize(2);
        bChanged = true;
        // Shortening moves the caret for the river only; a refused card below moves it for both
        // streets.
        bCaretToEnd = bRiver;
    }
    // Comes after the shortening, so a card left over from a longer text is tested too.
    if (strResult.size() == 2 && IsKnownCardText(strResult, strKnown)) {
        strResult.resize(1);
        bChanged = true;
        bCaretToEnd = true;
    }
    return Result(strResult, bChanged, bCaretToEnd);
}

BoardFieldCheck CheckDeadText(std::string_view strText, std::string_view strKnown)
{
    std::string strResult = RemoveBlanks(strText);
    // Removing blanks can only shorten the text, so comparing lengths is enough to see a change.
    bool bChanged = strResult.size() != strText.size();
    size_t nPos = 0;
    // After a removal nPos stays, because the next card has moved there. With "Kd" known,
    // "AhKdAh7" loses "Kd", then the repeated "Ah", and ends as "Ah7". "AhAh" loses only its last
    // character and ends as "AhA". Each pass advances or shortens the text, so the loop ends.
    while (nPos + 2 <= strResult.size()) {
        if (!IsRefused(strResult, nPos, strKnown)) {
            nPos += 2;
            continue;
        }
        // A card typed last loses the character that completed it; one in the middle goes whole.
        strResult.erase(nPos + 2 == strResult.size() ? nPos + 1 : nPos, nPos + 2 == strResult.size() ? 1 : 2);
        bChanged = true;
    }
    return Result(strResult, bChanged, bChanged);
}
