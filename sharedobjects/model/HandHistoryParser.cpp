#include "sharedobjects/model/HandHistoryParser.h"

#include "platform/base/NumberText.h"

#include <algorithm>
#include <cctype>

namespace {
constexpr int kSeats = 10;
// The room's own marks in its hand histories (its name and its two web domains).
const char* const s_a888Marks[] = {"888poker", "888poker.com", "888poker.de"};

std::string TrimSet(const std::string& strText, const char* pszSet, bool bLeft = true, bool bRight = true)
{
    const std::string_view set(pszSet);
    size_t nStart = 0;
    size_t nEnd = strText.size();
    if (bLeft)
        while (nStart < nEnd && set.find(strText[nStart]) != std::string_view::npos)
            ++nStart;
    if (bRight)
        while (nEnd > nStart && set.find(strText[nEnd - 1]) != std::string_view::npos)
            --nEnd;
    return strText.substr(nStart, nEnd - nStart);
}

std::string TrimWhite(const std::string& strText)
{
    return TrimSet(strText, " \t\r\n\f\v");
}

std::string TrimRight(const std::string& strText)
{
    return TrimSet(strText, " \t\r\n\f\v", false, true);
}

// The text from index p + nSkip to the end of the line ("" past the end).
std::string CutAfter(const std::string& strLine, size_t p, size_t nSkip)
{
    return p + nSkip < strLine.size() ? strLine.substr(p + nSkip) : std::string();
}

std::string RemoveChar(std::string strText, char c)
{
    std::string strOut;
    for (char x : strText)
        if (x != c)
            strOut += x;
    return strOut;
}

bool Contains(const std::string& strLine, const char* pszKey)
{
    return strLine.find(pszKey) != std::string::npos;
}

// The index of the keyword when it is present and does not start the line, else npos.
size_t FindInside(const std::string& strLine, const char* pszKey)
{
    const size_t p = strLine.find(pszKey);
    return p != std::string::npos && p > 0 ? p : std::string::npos;
}

// Where the seat's chip count opens in the rest of a seat line (after "Seat n: "): the last " (" before
// the last "in chips", or the last " (" of a line without it (888poker: "Hero ( 10,50 )"), so that a name
// may hold brackets and blanks ("Ann (NL) ($9.85 in chips)"); a count glued to the name ("A(5)") opens at
// the first "(". The index of that "(", npos when there is none.
size_t ChipCountStart(const std::string& strRest)
{
    const size_t nChips = strRest.rfind("in chips");
    const size_t nOpen = strRest.rfind(" (", nChips);
    if (nOpen != std::string::npos)
        return nOpen + 1;
    return strRest.find('(');
}

// The text between the last "[" and the last "]" (bFirstOpen: the first "["); "" when either is missing
// or they are in the wrong order.
std::string Bracketed(const std::string& strLine, bool bFirstOpen)
{
    const size_t nOpen = bFirstOpen ? strLine.find('[') : strLine.rfind('[');
    const size_t nClose = strLine.rfind(']');
    if (nOpen == std::string::npos || nClose == std::string::npos || nClose <= nOpen)
        return std::string();
    return strLine.substr(nOpen + 1, nClose - nOpen - 1);
}
} // namespace

// ---- CHandHistoryParser ----

struct CHandHistoryParser::ParseState
{
    Seat aSeats[kSeats];
    bool bSummary = false;
    bool bBigBlindSeen = false;
    bool bSixSeats = false;
    std::string strBigBlindPlayer;
    std::string strSmallBlindPlayer;
    int nButtonSeat = 0; // the seat number the table line names as the button, 0 when none
    // The blinds the hand line names, for blinds posted all in for less.
    bool bLevelGiven = false;
    double dLevelSmallBlind = 0.0;
    double dLevelBigBlind = 0.0;
    std::vector<std::string> aWinners;
};

void CHandHistoryParser::AddWinner(const std::string& strLine, size_t p, ParseState& state)
{
    const std::string strName = TrimSet(strLine.substr(0, p), " \t:", false, true);
    // One player may collect several pots (main and side pots); a split pot has several winners.
    if (std::find(state.aWinners.begin(), state.aWinners.end(), strName) == state.aWinners.end()) {
        state.aWinners.push_back(strName);
        m_strWinner += (m_strWinner.empty() ? "" : ", ") + strName;
    }
    m_strWinnerLine += (m_strWinnerLine.empty() ? "" : "\n") + strLine;
}

double CHandHistoryParser::PostedBlind(const std::string& strLine, const std::string& strCut,
                                       const ParseState& state, bool bBig) const
{
    const double dPosted = m_amounts.AmountValue(strCut);
    // A blind posted all in for less than the level is that player's all-in: the blinds stay the level.
    return Contains(strLine, "all-in") ? LevelBlind(dPosted, state, bBig) : dPosted;
}

double CHandHistoryParser::LevelBlind(double dPosted, const ParseState& state, bool bBig)
{
    if (!state.bLevelGiven)
        return dPosted;
    return std::max(dPosted, bBig ? state.dLevelBigBlind : state.dLevelSmallBlind);
}

void CHandHistoryParser::Clear()
{
    m_bParsed = false;
    m_strText.clear();
    m_nRoom = ROOM_POKERSTARS;
    m_bTournament = false;
    m_strHandNumber.clear();
    m_dSmallBlind = 0;
    m_dBigBlind = 0;
    m_strDate.clear();
    m_strHero.clear();
    m_strHoleCards.clear();
    m_nSeats = 0;
    m_strHeroPosition.clear();
    m_strWinner.clear();
    m_strWinnerLine.clear();
    m_nStreet = 0;
    m_strFlop.clear();
    m_strTurn.clear();
    m_strRiver.clear();
    for (std::string& strLine : m_astrStreetLine)
        strLine.clear();
    m_nTableSize = 10;
    for (HandHistoryStreet& street : m_aStreets)
        street.Clear();
    m_aBlinds.clear();
    m_aSeatLines.clear();
    m_amounts = CHandAmountReader();
}

void CHandHistoryParser::Parse(const std::string& strText)
{
    Clear();
    m_strText = strText;
    if (const size_t nStars = m_strText.find("PokerStars"); nStars != std::string::npos)
        m_strText.erase(0, nStars);

    // The lines; leading line breaks are skipped, so no empty line reaches the rules, and the carriage
    // return of a CR LF line end is no part of the line.
    std::vector<std::string> aLines;
    size_t nStart = 0;
    while (nStart < m_strText.size()) {
        while (nStart < m_strText.size() && (m_strText[nStart] == '\r' || m_strText[nStart] == '\n'))
            ++nStart;
        if (nStart >= m_strText.size())
            break;
        size_t nEnd = m_strText.find('\n', nStart);
        if (nEnd == std::string::npos)
            nEnd = m_strText.size();
        std::string strLine = m_strText.substr(nStart, nEnd - nStart);
        while (!strLine.empty() && strLine.back() == '\r')
            strLine.pop_back();
        aLines.push_back(std::move(strLine));
        nStart = nEnd + 1;
    }

    for (const std::string& strLine : aLines) {
        if (Contains(strLine, "PokerStars")) {
            m_nRoom = ROOM_POKERSTARS;
            break;
        }
        bool b888 = false;
        for (const char* pszMark : s_a888Marks)
            b888 = b888 || Contains(strLine, pszMark);
        if (b888) {
            m_nRoom = ROOM_888POKER;
            break;
        }
    }

    m_amounts = CHandAmountReader(CHandAmountReader::FindDecimalCharacter(aLines));
    ParseState state;
    for (const std::string& strLine : aLines) {
        if (m_nRoom == ROOM_888POKER)
            Apply888Rules(strLine, state);
        else
            ApplyPokerStarsRules(strLine, state);
    }
    Complete(state);
}

void CHandHistoryParser::ApplyPokerStarsRules(const std::string& strLine, ParseState& state)
{
    // The hand line; hands of before 2009 open with "PokerStars Game #" instead of "... Hand #".
    size_t p = strLine.find("Hand #");
    if (p == std::string::npos && strLine.rfind("PokerStars", 0) == 0)
        p = strLine.find("Game #");
    if (p != std::string::npos) {
        m_dSmallBlind = m_dBigBlind = 0;
        m_nStreet = 0;
        const std::string strAfter = CutAfter(strLine, p, 6);
        const size_t nBlank = strAfter.find(' ');
        m_strHandNumber = TrimSet(strAfter.substr(0, nBlank), " :");
        const std::string strRest = nBlank == std::string::npos ? strAfter : strAfter.substr(nBlank);
        if (Contains(strRest, "Tournament"))
            m_bTournament = true;
        state.bLevelGiven = m_amounts.ReadBlindLevel(strRest, state.dLevelSmallBlind, state.dLevelBigBlind);
        if (const size_t nDash = strRest.rfind('-'); nDash != std::string::npos) {
            m_strDate = strRest.substr(nDash + 1);
            if (const size_t nBracket = m_strDate.find('['); nBracket != std::string::npos)
                m_strDate = TrimSet(m_strDate.substr(0, nBracket > 0 ? nBracket - 1 : 0), " :");
        }
        state.bSummary = false;
    }
    if ((p = strLine.find("Dealt to")) != std::string::npos) {
        const std::string strAfter = CutAfter(strLine, p, 8);
        const size_t nBracket = strAfter.rfind('[');
        m_strHero = nBracket != std::string::npos ? TrimWhite(strAfter.substr(0, nBracket)) : strAfter;
        if (const size_t nLast = strLine.rfind('['); nLast != std::string::npos)
            m_strHoleCards = RemoveChar(strLine.substr(nLast + 1, 5), ' ');
    }
    if (Contains(strLine, "6-max")) {
        state.bSixSeats = true;
        m_nTableSize = 6;
    }
    if ((p = FindInside(strLine, " collected ")) != std::string::npos && !state.bSummary)
        AddWinner(strLine, p, state);
    if ((p = FindInside(strLine, " does not show")) != std::string::npos)
        AddWinner(strLine, p, state);
    const std::pair<const char*, size_t> aBlindLines[] = {{" posts big blind", 16},
                                                          {" posts the big blind", 20},
                                                          {" posts small blind", 18},
                                                          {" posts the small blind", 22}};
    for (const auto& [pszKey, nCut] : aBlindLines)
        if ((p = FindInside(strLine, pszKey)) != std::string::npos)
            AddBlind(strLine, p, CutAfter(strLine, p, nCut), state);
    if ((p = FindInside(strLine, " posts big blind")) != std::string::npos && !state.bBigBlindSeen) {
        m_dBigBlind = PostedBlind(strLine, CutAfter(strLine, p, 16), state, true);
        if (m_dSmallBlind == 0)
            m_dSmallBlind = m_dBigBlind / 2;
        // The player is all of the text before the keyword: a name may hold a colon or brackets.
        if (Contains(strLine, ":")) {
            state.strBigBlindPlayer = TrimSet(strLine.substr(0, p), " \t:", false, true);
            state.bBigBlindSeen = true;
        }
    }
    if ((p = FindInside(strLine, " posts the big blind")) != std::string::npos && !state.bBigBlindSeen) {
        m_dBigBlind = PostedBlind(strLine, CutAfter(strLine, p, 20), state, true);
        if (m_dSmallBlind == 0)
            m_dSmallBlind = m_dBigBlind / 2;
        state.strBigBlindPlayer = TrimRight(strLine.substr(0, p));
    }
    if ((p = FindInside(strLine, " posts small blind")) != std::string::npos) {
        m_dSmallBlind = PostedBlind(strLine, CutAfter(strLine, p, 18), state, false);
        state.strSmallBlindPlayer = TrimSet(strLine.substr(0, p), " \t:", false, true);
    }
    if ((p = FindInside(strLine, " posts the small blind")) != std::string::npos) {
        m_dSmallBlind = PostedBlind(strLine, CutAfter(strLine, p, 22), state, false);
        state.strSmallBlindPlayer = TrimSet(strLine.substr(0, p), " \t:", false, true);
    }
    if (!state.bSummary && Contains(strLine, " is the button"))
        ReadButtonLine(strLine, state);
    if (!state.bSummary && strLine.rfind("Seat ", 0) == 0 && Contains(strLine, ")"))
        ReadSeatLine(strLine, state);
    if (Contains(strLine, "*** HOLE CARDS ***")) {
        m_nStreet = 1;
        m_aStreets[1].Clear();
        NumberPositions(state);
    }
    if (Contains(strLine, "*** FLOP ***")) {
        m_nStreet = 2;
        m_aStreets[2].Clear();
        m_astrStreetLine[2] = strLine;
        if (const size_t nOpen = strLine.find('['); nOpen != std::string::npos)
            m_strFlop = RemoveChar(strLine.substr(nOpen + 1, 8), ' ');
    }
    const std::pair<const char*, int> aOneCard[] = {{"*** TURN ***", 3}, {"*** RIVER ***", 4}};
    for (const auto& [pszKey, nStreet] : aOneCard)
        if (Contains(strLine, pszKey)) {
            m_nStreet = nStreet;
            m_aStreets[nStreet].Clear();
            m_astrStreetLine[nStreet] = strLine;
            if (const size_t nOpen = strLine.rfind('['); nOpen != std::string::npos)
                (nStreet == 3 ? m_strTurn : m_strRiver) = strLine.substr(nOpen + 1, 2);
        }
    if ((p = FindInside(strLine, " does not show")) != std::string::npos && !state.bSummary)
        AddEntry(strLine.substr(0, p), HandHistoryStreet::KIND_NO_SHOW, std::string(), strLine);
    const struct
    {
        const char* pszKey;
        int nKind;
        size_t nCut; // 0: no amount
    } aActions[] = {
        {" folds", HandHistoryStreet::KIND_FOLD, 0},   {" bets", HandHistoryStreet::KIND_BET, 6},
        {" checks", HandHistoryStreet::KIND_CHECK, 0}, {" calls", HandHistoryStreet::KIND_CALL, 7},
        {" raises", HandHistoryStreet::KIND_RAISE, 8}, {" posts the ante", HandHistoryStreet::KIND_ANTE, 16}};
    for (const auto& action : aActions)
        if ((p = FindInside(strLine, action.pszKey)) != std::string::npos)
            AddEntry(strLine.substr(0, p), action.nKind,
                     action.nCut ? CutAfter(strLine, p, action.nCut) : std::string(), strLine);
    if ((p = FindInside(strLine, " returned to")) != std::string::npos)
        AddEntry(CutAfter(strLine, p, 13), HandHistoryStreet::KIND_NONE, std::string(), strLine);
    if (Contains(strLine, "*** SUMMARY ***"))
        state.bSummary = true;
}

void CHandHistoryParser::Apply888Rules(const std::string& strLine, ParseState& state)
{
    size_t p = strLine.find("#Game No : ");
    if (p != std::string::npos)
        m_strHandNumber = CutAfter(strLine, p, 11);
    if ((p = strLine.find(" Blinds ")) != std::string::npos) {
        m_dSmallBlind = m_dBigBlind = 0;
        m_nStreet = 0;
        if (const size_t nStar = strLine.rfind('*'); nStar != std::string::npos)
            m_strDate = strLine.substr(nStar + 1);
        state.bSummary = false;
        // The level before " Blinds ": "100/200", "0,05/0,10", "$0.01/$0.02".
        const std::string strLevel = strLine.substr(0, p);
        const size_t nSlash = strLevel.find('/');
        state.bLevelGiven = false;
        if (nSlash != std::string::npos) {
            state.dLevelSmallBlind = m_amounts.AmountValue(strLevel.substr(0, nSlash));
            state.dLevelBigBlind = m_amounts.AmountValue(strLevel.substr(nSlash + 1));
            state.bLevelGiven =
                state.dLevelSmallBlind > 0.0 && state.dLevelBigBlind >= state.dLevelSmallBlind;
        }
    }
    if (Contains(strLine, "Tournament"))
        m_bTournament = true;
    if ((p = strLine.find("Dealt to")) != std::string::npos) {
        const std::string strAfter = CutAfter(strLine, p, 8);
        const size_t nBracket = strAfter.rfind('[');
        m_strHero = nBracket != std::string::npos ? TrimWhite(strAfter.substr(0, nBracket)) : strAfter;
        if (Contains(strLine, "[") && Contains(strLine, "]")) {
            m_strHoleCards = Bracketed(strLine, false);
            NormalizeCardText(m_strHoleCards);
        }
    }
    if (Contains(strLine, "6 Max")) {
        state.bSixSeats = true;
        m_nTableSize = 6;
    }
    if ((p = FindInside(strLine, " collected ")) != std::string::npos && state.bSummary)
        AddWinner(strLine, p, state);
    if ((p = FindInside(strLine, " did not show")) != std::string::npos)
        AddWinner(strLine, p, state);
    const std::pair<const char*, size_t> aBigBlinds[] = {{" posts big blind", 16},
                                                         {" posts the big blind", 20}};
    for (const auto& [pszKey, nCut] : aBigBlinds)
        if ((p = FindInside(strLine, pszKey)) != std::string::npos) {
            AddBlind(strLine, p, CutAfter(strLine, p, nCut), state);
            m_dBigBlind = LevelBlind(m_amounts.AmountValue(CutAfter(strLine, p, nCut)), state, true);
            if (m_dSmallBlind == 0)
                m_dSmallBlind = m_dBigBlind / 2;
            state.strBigBlindPlayer = TrimRight(strLine.substr(0, p));
        }
    const std::pair<const char*, size_t> aSmallBlinds[] = {{" posts small blind", 18},
                                                           {" posts the small blind", 22}};
    for (const auto& [pszKey, nCut] : aSmallBlinds)
        if ((p = FindInside(strLine, pszKey)) != std::string::npos) {
            AddBlind(strLine, p, CutAfter(strLine, p, nCut), state);
            m_dSmallBlind = LevelBlind(m_amounts.AmountValue(CutAfter(strLine, p, nCut)), state, false);
            state.strSmallBlindPlayer = TrimRight(strLine.substr(0, p));
        }
    if (!state.bSummary && Contains(strLine, " is the button"))
        ReadButtonLine(strLine, state);
    if (!state.bSummary && strLine.rfind("Seat ", 0) == 0 && Contains(strLine, ")"))
        ReadSeatLine(strLine, state);
    if (Contains(strLine, "** Dealing down cards **")) {
        m_nStreet = 1;
        m_aStreets[1].Clear();
        NumberPositions(state);
    }
    const struct
    {
        const char* pszKey;
        int nStreet;
        std::string* pCards;
        bool bFirstOpen;
    } aStreets[] = {{"** Dealing flop **", 2, &m_strFlop, true},
                    {"** Dealing turn **", 3, &m_strTurn, false},
                    {"** Dealing river **", 4, &m_strRiver, false}};
    for (const auto& street : aStreets)
        if (Contains(strLine, street.pszKey)) {
            m_nStreet = street.nStreet;
            m_aStreets[street.nStreet].Clear();
            m_astrStreetLine[street.nStreet] = strLine;
            if (Contains(strLine, "[") && Contains(strLine, "]")) {
                *street.pCards = Bracketed(strLine, street.bFirstOpen);
                NormalizeCardText(*street.pCards);
            }
        }
    if ((p = FindInside(strLine, " did not show")) != std::string::npos && !state.bSummary)
        AddEntry(strLine.substr(0, p), HandHistoryStreet::KIND_NO_SHOW, std::string(), strLine);
    const struct
    {
        const char* pszKey;
        int nKind;
        size_t nCut;
    } aActions[] = {
        {" folds", HandHistoryStreet::KIND_FOLD, 0},   {" bets", HandHistoryStreet::KIND_BET, 6},
        {" checks", HandHistoryStreet::KIND_CHECK, 0}, {" calls", HandHistoryStreet::KIND_CALL, 7},
        {" raises", HandHistoryStreet::KIND_RAISE, 8}, {" posts ante", HandHistoryStreet::KIND_ANTE, 13}};
    for (const auto& action : aActions)
        if ((p = FindInside(strLine, action.pszKey)) != std::string::npos)
            AddEntry(strLine.substr(0, p), action.nKind,
                     action.nCut ? CutAfter(strLine, p, action.nCut) : std::string(), strLine);
    if ((p = FindInside(strLine, " returned to")) != std::string::npos)
        AddEntry(CutAfter(strLine, p, 13), HandHistoryStreet::KIND_NONE, std::string(), strLine);
    if (Contains(strLine, "** Summary **"))
        state.bSummary = true;
}

void CHandHistoryParser::ReadSeatLine(const std::string& strLine, ParseState& state)
{
    ++m_nSeats;
    const std::string strAfter = strLine.substr(5);
    const int nSeat = LeadingIntC(strAfter);
    const size_t nBlank = strAfter.find(' ');
    if (nBlank == std::string::npos || nSeat < 1 || nSeat > kSeats)
        return;
    const std::string strRest = strAfter.substr(nBlank + 1);
    size_t nEnd = ChipCountStart(strRest);
    if (nEnd == std::string::npos)
        nEnd = strRest.find(' ');
    if (nEnd == std::string::npos)
        return;
    Seat& seat = state.aSeats[nSeat - 1];
    seat.strName = TrimRight(strRest.substr(0, nEnd));
    seat.strLine = strLine;
    // The chip count with its sign, read whole; else the number at its first digit.
    std::string strStack = strRest.substr(nEnd + 1);
    // The count as written: up to "in chips" (a bounty may follow it), else to the closing bracket.
    const size_t nChips = strStack.find("in chips");
    seat.strStackText = strStack.substr(0, nChips != std::string::npos ? nChips : strStack.rfind(')'));
    seat.strStackText = TrimWhite(seat.strStackText);
    // "($10 in chips) is sitting out", "(1500 in chips) out of hand (moved from another table ...)": the
    // player is dealt no cards.
    const size_t nClose = strStack.find(')');
    const std::string strAfterCount = nClose == std::string::npos ? std::string() : strStack.substr(nClose);
    seat.bDealtIn = !Contains(strAfterCount, "sitting out") && !Contains(strAfterCount, "out of hand");
    size_t nLength = 0;
    std::string strPlain = m_amounts.PlainNumber(strStack, nLength);
    if (strPlain.empty()) {
        const size_t nDigit = strStack.find_first_of("0123456789");
        strPlain = nDigit == std::string::npos ? std::string()
                                               : m_amounts.PlainNumber(strStack.substr(nDigit), nLength);
    }
    seat.dStack = LeadingDoubleC(strPlain);
}

void CHandHistoryParser::AddEntry(const std::string& strPlayer, int nKind, const std::string& strAmount,
                                  const std::string& strLine)
{
    HandHistoryStreet& street = m_aStreets[m_nStreet];
    // Lines beyond the list's room are dropped.
    if (street.m_nCount >= HandHistoryStreet::kMaxEntries)
        return;
    HandHistoryAction action;
    action.strPlayer = strPlayer;
    if (!action.strPlayer.empty() && action.strPlayer.back() == ':')
        action.strPlayer.pop_back();
    action.nKind = nKind;
    action.strAmount = strAmount;
    action.strLine = strLine;
    street.m_aEntries.resize(static_cast<size_t>(street.m_nCount));
    street.m_aEntries.push_back(action);
    ++street.m_nCount;
}

void CHandHistoryParser::AddBlind(const std::string& strLine, size_t p, const std::string& strCut,
                                  const ParseState& state)
{
    // Only the postings before the deal; a text of endless blind lines keeps no more than a street's.
    if (state.bSummary || m_nStreet != 0 || m_aBlinds.size() >= size_t(HandHistoryStreet::kMaxEntries))
        return;
    HandHistoryBlind blind;
    blind.strPlayer = strLine.substr(0, p);
    if (!blind.strPlayer.empty() && blind.strPlayer.back() == ':')
        blind.strPlayer.pop_back();
    blind.dPosted = LeadingDoubleC(GetPlainAmount(strCut));
    m_aBlinds.push_back(blind);
}

std::string CHandHistoryParser::GetPlainAmount(const std::string& strAmount) const
{
    const size_t nTo = strAmount.find(" to ");
    const std::string strTrimmed = TrimSet(nTo == std::string::npos ? strAmount : strAmount.substr(nTo + 4),
                                           "[]$ \t\xC2\xA3\xE2\x82\xAC");
    size_t nEnd = 0;
    const std::string strPlain = m_amounts.PlainNumber(strTrimmed, nEnd);
    return strPlain.empty() ? strTrimmed : strPlain + strTrimmed.substr(nEnd);
}

double CHandHistoryParser::GetAmountValue(const std::string& strAmount) const
{
    return LeadingDoubleC(GetPlainAmount(strAmount));
}

const std::string& CHandHistoryParser::GetStreetLine(int nStreet) const
{
    static const std::string s_strNone;
    return nStreet >= 2 && nStreet < kStreets ? m_astrStreetLine[nStreet] : s_strNone;
}

std::string CHandHistoryParser::GetSeatLine(int nPosition) const
{
    for (const Seat& seat : m_aSeatLines)
        if (seat.nPosition == nPosition)
            return seat.strLine;
    return std::string();
}

std::string CHandHistoryParser::GetSeatStackText(int nPosition) const
{
    for (const Seat& seat : m_aSeatLines)
        if (seat.nPosition == nPosition)
            return seat.strStackText;
    return std::string();
}

void CHandHistoryParser::NumberPositions(ParseState& state)
{
    Seat* aSeats = state.aSeats;
    int nBigBlind = kSeats; // as if the big blind sat just after seat 10
    if (!state.strBigBlindPlayer.empty())
        for (int i = 0; i < kSeats; ++i)
            if (aSeats[i].strName == state.strBigBlindPlayer) {
                nBigBlind = i;
                break;
            }
    if (nBigBlind == kSeats)
        nBigBlind = UnpostedBigBlind(state);
    if (nBigBlind < kSeats)
        aSeats[nBigBlind].nPosition = 0;
    bool bAnyName = false;
    for (int i = 0; i < kSeats; ++i)
        bAnyName = bAnyName || IsDealtIn(aSeats[i]);
    // A hand cut at its start has no seats yet: nothing to number.
    if (!bAnyName)
        return;
    // Players sitting out take no position: the button and the blinds are among those dealt in.
    int nNext = 1;
    int nSeat = nBigBlind;
    for (int nStep = 0; nStep < kSeats; ++nStep) {
        do
            nSeat = (nSeat + kSeats - 1) % kSeats;
        while (!IsDealtIn(aSeats[nSeat]));
        if (aSeats[nSeat].nPosition == -1)
            aSeats[nSeat].nPosition = nNext++;
    }
}

int CHandHistoryParser::UnpostedBigBlind(const ParseState& state)
{
    // The seat after the small blind's, else the second after the button (the first between two players).
    int nFrom = -1;
    int nSteps = 0;
    int nNamed = 0;
    for (int i = 0; i < kSeats; ++i) {
        nNamed += IsDealtIn(state.aSeats[i]) ? 1 : 0;
        if (!state.strSmallBlindPlayer.empty() && state.aSeats[i].strName == state.strSmallBlindPlayer) {
            nFrom = i;
            nSteps = 1;
        }
    }
    if (nFrom < 0 && state.nButtonSeat >= 1 && state.nButtonSeat <= kSeats) {
        nFrom = state.nButtonSeat - 1;
        nSteps = nNamed == 2 ? 1 : 2;
    }
    if (nFrom < 0 || nNamed < 2)
        return kSeats;
    int nSeat = nFrom;
    for (int nStep = 0; nStep < nSteps; ++nStep) {
        do
            nSeat = (nSeat + 1) % kSeats;
        while (!IsDealtIn(state.aSeats[nSeat]));
    }
    return nSeat;
}

void CHandHistoryParser::ReadButtonLine(const std::string& strLine, ParseState& state)
{
    // "Table 'Alpha' 6-max Seat #1 is the button", "Seat 2 is the button".
    const size_t p = strLine.find(" is the button");
    const size_t nSeat = p == std::string::npos ? std::string::npos : strLine.rfind("Seat ", p);
    if (nSeat == std::string::npos)
        return;
    const size_t nDigits = strLine.find_first_not_of('#', nSeat + 5);
    state.nButtonSeat = nDigits < p ? LeadingIntC(strLine.substr(nDigits, p - nDigits)) : 0;
}

void CHandHistoryParser::Complete(ParseState& state)
{
    // A big or small blind all in by his ante posts nothing: the level is the table's.
    if (state.bLevelGiven && m_dBigBlind == 0.0)
        m_dBigBlind = state.dLevelBigBlind;
    if (state.bLevelGiven && m_dSmallBlind == 0.0)
        m_dSmallBlind = state.dLevelSmallBlind;
    for (Seat& seat : state.aSeats)
        seat.strName = TrimWhite(seat.strName);
    for (const Seat& seat : state.aSeats)
        if (!m_strHero.empty() && seat.strName == m_strHero && seat.nPosition >= 0 && seat.nPosition < kSeats)
            m_strHeroPosition = GetPositionName(seat.nPosition, state.bSixSeats);
    for (int nStreet = 0; nStreet < kStreets; ++nStreet) {
        HandHistoryStreet& street = m_aStreets[nStreet];
        for (int i = 0; i < street.m_nCount; ++i) {
            HandHistoryAction& action = street.m_aEntries[static_cast<size_t>(i)];
            action.strPlayer = TrimWhite(action.strPlayer);
            for (const Seat& seat : state.aSeats)
                if (!seat.strName.empty() && seat.strName == action.strPlayer) {
                    action.nPosition = seat.nPosition;
                    action.strPositionName = GetPositionName(seat.nPosition, state.bSixSeats);
                    action.dStack = seat.dStack;
                    if (nStreet == 0)
                        action.dStack = seat.dStack - GetAmountValue(action.strAmount);
                }
        }
    }
    for (const Seat& seat : state.aSeats)
        if (!seat.strName.empty() && seat.nPosition >= 0)
            m_aSeatLines.push_back(seat);
    for (HandHistoryBlind& blind : m_aBlinds) {
        blind.strPlayer = TrimWhite(blind.strPlayer);
        for (const Seat& seat : state.aSeats)
            if (!seat.strName.empty() && seat.strName == blind.strPlayer) {
                blind.nPosition = seat.nPosition;
                blind.dStack = seat.dStack;
            }
    }
    // A big blind that never acted preflop is still a seat in use: one uncounted entry after the counted
    // ones of the first ten carries it, with the seat's own stack.
    int nNamedSeats = 0;
    const Seat* pBigBlind = nullptr;
    for (const Seat& seat : state.aSeats)
        if (IsDealtIn(seat)) {
            ++nNamedSeats;
            if (seat.nPosition == 0)
                pBigBlind = &seat;
        }
    HandHistoryStreet& preflop = m_aStreets[1];
    int nNamedEntries = 0;
    for (int i = 0; i < preflop.m_nCount && i < kSeats; ++i)
        if (!preflop.m_aEntries[static_cast<size_t>(i)].strPlayer.empty())
            ++nNamedEntries;
    if (nNamedSeats > nNamedEntries && nNamedEntries < HandHistoryStreet::kMaxEntries) {
        if (static_cast<int>(preflop.m_aEntries.size()) <= nNamedEntries)
            preflop.m_aEntries.resize(static_cast<size_t>(nNamedEntries) + 1);
        HandHistoryAction& placeholder = preflop.m_aEntries[static_cast<size_t>(nNamedEntries)];
        placeholder.nPosition = 9;
        placeholder.strPositionName = "BB";
        placeholder.dStack = pBigBlind ? pBigBlind->dStack : 10.0;
    }
    m_bParsed = m_nSeats >= 2;
}

const HandHistoryStreet* CHandHistoryParser::GetActionList(int nStreet) const
{
    return nStreet >= 0 && nStreet < kStreets ? &m_aStreets[nStreet] : nullptr;
}
