#pragma once

#include "sharedobjects/model/HandAmountReader.h"

#include <string>
#include <utility>
#include <vector>

// One action line of a street.
struct HandHistoryAction
{
    int nPosition = -1;          // position number of the player (0 big blind, 1 small blind ...), -1 none
    std::string strPositionName; // "BB", "SB", "BU" ... of that number
    std::string strPlayer;       // the player as written in the line
    double dStack = 0.0;         // stack at the start of the hand (street 0: less the entry's amount)
    int nKind = 0;               // HandHistoryStreet::Kind
    std::string strAmount;       // the rest of the line after the action word ("$0.04 to $0.06")
    std::string strLine;         // the whole line as written
};

// A blind posted before the deal, with the poster's seat.
struct HandHistoryBlind
{
    std::string strPlayer; // the player as written in the line
    int nPosition = -1;    // position number of his seat, -1 when no seat carries the name
    double dStack = 0.0;   // his seat's stack at the start of the hand
    double dPosted = 0.0;  // the amount the line names: less than the level for a blind posted all in
};

// The actions of one street of a hand, in the order of their lines; at most kMaxEntries are counted
// (later action lines of the street are dropped).
struct HandHistoryStreet
{
    static constexpr int kMaxEntries = 100;

    // Action kinds.
    enum Kind
    {
        KIND_NONE = 0,    // an uncalled bet returned to the player, and every unset entry
        KIND_NO_SHOW = 1, // "does not show"
        KIND_FOLD = 2,    // "folds"
        KIND_BET = 3,     // "bets"
        KIND_CHECK = 4,   // "checks"
        KIND_CALL = 5,    // "calls"
        KIND_RAISE = 6,   // "raises"
        KIND_ANTE = 7,    // "posts the ante"
    };

    // The counted entries; the preflop street may hold one more, uncounted entry: the big blind who did
    // not act preflop (position 9, "BB", the seat's stack), for readers that look at the seats in use.
    int m_nCount = 0;
    std::vector<HandHistoryAction> m_aEntries;

    // Entry i (counted or not); an empty entry (position -1) past the stored ones.
    const HandHistoryAction& GetEntry(int i) const;
    void Clear();
    // The word of a kind ("folds" ...), "" for KIND_NONE and unknown kinds.
    static std::string GetKindText(int nKind);
};

// One hand of a PokerStars or 888poker hand-history file, read line by line with each room's table of
// keyword rules (the parser does not check the grammar of the file). Parse clears everything first, so
// the record depends only on the text. A hand is valid when at least two seat lines were read before its
// summary. Positions are counted among the players dealt in: a seat line of a player sitting out or out of
// the hand counts as a seat line but gives no position. Texts are UTF-8. Any thread; one object per hand.
class CHandHistoryParser
{
  public:
    static constexpr int kStreets = 5; // 0 blinds and antes, 1 preflop, 2 flop, 3 turn, 4 river
    static constexpr int ROOM_POKERSTARS = 0;
    static constexpr int ROOM_888POKER = 1;

    CHandHistoryParser() { Clear(); }

    void Parse(const std::string& strText);

    const std::string& GetText() const { return m_strText; }
    const std::string& GetHandNumber() const { return m_strHandNumber; }
    const std::string& GetDate() const { return m_strDate; }
    const std::string& GetHero() const { return m_strHero; }
    const std::string& GetHoleCards() const { return m_strHoleCards; }
    const std::string& GetHeroPosition() const { return m_strHeroPosition; }
    const std::string& GetFlopText() const { return m_strFlop; }
    const std::string& GetTurnText() const { return m_strTurn; }
    const std::string& GetRiverText() const { return m_strRiver; }
    // The line that dealt street 2 (flop), 3 (turn) or 4 (river), as written; empty when none did or for
    // another street.
    const std::string& GetStreetLine(int nStreet) const;
    // Every player who collected a pot, in the order of their lines, joined by ", ".
    const std::string& GetWinner() const { return m_strWinner; }
    // The lines that named them, joined by "\n".
    const std::string& GetWinnerLine() const { return m_strWinnerLine; }
    double GetSmallBlind() const { return m_dSmallBlind; }
    double GetBigBlind() const { return m_dBigBlind; }
    bool IsTournament() const { return m_bTournament; }
    bool IsParsed() const { return m_bParsed; }
    int GetRoom() const { return m_nRoom; }
    // Seat lines read before the summary.
    int GetSeatCount() const { return m_nSeats; }
    // 10, or 6 for a six-seat table.
    int GetTableSize() const { return m_nTableSize; }

    // The street's actions; null for a street outside 0-4.
    const HandHistoryStreet* GetActionList(int nStreet) const;
    // Every small and big blind line before the deal, in the order of the lines.
    const std::vector<HandHistoryBlind>& GetPostedBlinds() const { return m_aBlinds; }
    // An amount text of this hand (an entry's amount) as a text led by the number in the C locale's form:
    // the part after " to " when there is one, without brackets, blanks and currency signs around it, the
    // number read whole in the hand's own form, its sign kept ("[0,30]" of a hand with decimal commas gives
    // "0.30", "$1,500" gives "1500", "1.234,50 \xE2\x82\xAC" gives "1234.50", "$0.04 to $0.06" gives "0.06",
    // "$5 and is all-in" gives "5 and is all-in", "$-2" gives "-2").
    std::string GetPlainAmount(const std::string& strAmount) const;
    // The number of GetPlainAmount, 0 when the text holds none.
    double GetAmountValue(const std::string& strAmount) const;
    // The seat line of the player with the position number, as written; empty when no seat has it.
    std::string GetSeatLine(int nPosition) const;
    // That seat's chip count as written ("$1,500", " 50 000 ", "$nan"), without "in chips" and the
    // brackets around it; empty when no seat has the position.
    std::string GetSeatStackText(int nPosition) const;
    // Whether the text is one amount of this hand and nothing else (CHandAmountReader::ReadWholeAmount).
    bool ReadWholeAmount(const std::string& strText, double& dValue) const
    {
        return m_amounts.ReadWholeAmount(strText, dValue);
    }

    // The position names of the counted preflop entries joined by "|" (a player acting twice is listed
    // twice).
    std::string GetPreflopPositions() const;
    // Streets 1-4: "position,player,word,amount|" per counted entry.
    std::string GetActionDetails(int nStreet) const;
    std::string GetPreflopActionDetails() const { return GetActionDetails(1); }
    std::string GetFlopActionDetails() const { return GetActionDetails(2); }
    std::string GetTurnActionDetails() const { return GetActionDetails(3); }
    std::string GetRiverActionDetails() const { return GetActionDetails(4); }
    // Streets 1-4: the entries' words as codes ("f/r/c").
    std::string GetActionCodes(int nStreet) const;
    std::string GetPreflopActionCodes() const { return GetActionCodes(1); }
    std::string GetFlopActionCodes() const { return GetActionCodes(2); }
    std::string GetTurnActionCodes() const { return GetActionCodes(3); }
    std::string GetRiverActionCodes() const { return GetActionCodes(4); }

    // Words each followed by "," ("folds,raises,calls,") to codes joined by "/" ("f/r/c"): folds f, bets b,
    // checks x, calls c, raises r, any other word "-"; runs of commas count as one, a leading comma ends
    // the list.
    static std::string AbbreviateActions(const std::string& strWords);
    // 888poker card texts to card text: blanks and commas removed, "Karo" d, "Herz" h, "Pik" s, "Kreuz" c,
    // "10" T ("10h, Jd" gives "ThJd").
    static void NormalizeCardText(std::string& strCards);
    // The position name of a position number (0 big blind, 1 small blind, 2 button ...); "" outside 0-9
    // and for numbers a six-seat table does not have.
    static std::string GetPositionName(int nNumber, bool bSixSeats);

  private:
    struct Seat
    {
        std::string strName;
        int nPosition = -1;
        double dStack = 0.0;
        std::string strLine;
        std::string strStackText; // the chip count as written
        bool bDealtIn = true;     // false for a player sitting out or out of the hand
    };
    struct ParseState;

    // A named seat of a player dealt in.
    static bool IsDealtIn(const Seat& seat) { return !seat.strName.empty() && seat.bDealtIn; }

    void Clear();
    void ApplyPokerStarsRules(const std::string& strLine, ParseState& state);
    void Apply888Rules(const std::string& strLine, ParseState& state);
    void ReadSeatLine(const std::string& strLine, ParseState& state);
    void AddEntry(const std::string& strPlayer, int nKind, const std::string& strAmount,
                  const std::string& strLine);
    // The blind line's poster (the text before index p) and amount (the cut) join the posted blinds.
    void AddBlind(const std::string& strLine, size_t p, const std::string& strCut, const ParseState& state);
    // The player before index p of the line joins the winners (each named once); the line joins the
    // winner lines.
    void AddWinner(const std::string& strLine, size_t p, ParseState& state);
    // The blind of a blind line: the amount after the keyword, or the level of the hand line when the
    // player posted it all in for less.
    double PostedBlind(const std::string& strLine, const std::string& strCut, const ParseState& state,
                       bool bBig) const;
    // A posted blind, or the level the hand line names where the blind was posted for less.
    static double LevelBlind(double dPosted, const ParseState& state, bool bBig);
    void NumberPositions(ParseState& state);
    // The index of the big blind's seat when nobody posted it (all in by his ante), from the small blind's
    // seat or the button's; kSeats when neither tells.
    static int UnpostedBigBlind(const ParseState& state);
    // The button's seat number of a table line.
    static void ReadButtonLine(const std::string& strLine, ParseState& state);
    void Complete(ParseState& state);

    bool m_bParsed = false;
    std::string m_strText;
    int m_nRoom = ROOM_POKERSTARS;
    bool m_bTournament = false;
    std::string m_strHandNumber;
    double m_dSmallBlind = 0;
    double m_dBigBlind = 0;
    std::string m_strDate;
    std::string m_strHero;
    std::string m_strHoleCards;
    int m_nSeats = 0;
    std::string m_strHeroPosition;
    std::string m_strWinner;
    std::string m_strWinnerLine;
    int m_nStreet = 0;
    std::string m_strFlop;
    std::string m_strTurn;
    std::string m_strRiver;
    std::string m_astrStreetLine[kStreets];
    int m_nTableSize = 10;
    HandHistoryStreet m_aStreets[kStreets];
    std::vector<HandHistoryBlind> m_aBlinds;
    std::vector<Seat> m_aSeatLines; // each seat with a position number, as the hand ends
    // The hand's amounts in its own number form.
    CHandAmountReader m_amounts;
};
