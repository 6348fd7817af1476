#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

// Random legal No Limit Hold'em hands written as PokerStars and 888poker write them, each with the truth
// of its play worked out here: levels, stacks, the pot every decision faces, side pots, the end and the
// players at the showdown. Amounts are whole units (cents of a cash game, chips of a tournament).

class CHandReferee;

// A room's written form of one hand.
enum class HandForm
{
    Stars,
    Poker888,
};

// What the betting of a hand shows; several may hold for one hand.
enum HandShape : unsigned
{
    kShapeAntes = 1,            // antes posted
    kShapeBlindAllIn = 2,       // a blind posted all in for less than the level
    kShapeAnteAllIn = 4,        // a player all in by his ante
    kShapeSidePots = 8,         // more than one pot
    kShapeUncalled = 16,        // a bet or raise nobody matched was given back
    kShapeSplit = 32,           // a pot shared by several winners
    kShapeShowdown = 64,        // the hand ends at a showdown (else by folds)
    kShapeGroupedAmounts = 128, // amounts of four digits or more written with group separators
    kShapeDecimalComma = 256,   // amounts with a decimal comma
    kShapeCurrency = 512,       // amounts with a currency sign
    // Shapes a generator function of their own writes.
    kShapeShortAllIn = 1u << 16, // a player who opened faces only an all-in short of a full raise
    kShapeBadBoard = 1u << 17,   // a street's line deals an impossible board
};

// How GenerateBadBoard makes a board impossible.
enum class BoardFault
{
    RepeatedFlopCard, // "[4d 4d 9s]"
    RiverOnTheFlop,   // the river repeats a flop card
    NoRank,           // "Xs"
    NoSuit,           // "9x"
};

// One betting action as the hand's line gives it.
struct WrittenAction
{
    int nPlayer = -1; // index into GeneratedHand::aPlayers
    int nKind = 0;    // HandHistoryStreet::Kind: fold, bet, check, call, raise
    // The line's amount: PokerStars raises give the player's street total ("to"), every other amount is
    // what the action puts in.
    int64_t nAmount = 0;
    int64_t nBy = -1; // a PokerStars raise's "raises <by>": its total less the bet as written; -1 none
};

// Where GenerateSittingOut seats players who sit out, clockwise from a player dealt in.
enum class SitOutPlace
{
    BeforeSmallBlind, // between the button and the small blind (heads-up: between the blinds)
    BetweenBlinds,    // between the small and the big blind
    AfterBigBlind,    // between the big blind and the first to act
    BeforeButton,     // between the cut-off and the button
    TwoPlaces,        // one between the blinds, one after the big blind
};

// The state a decision of the hand faces: the truth the tree's node must show.
struct DecisionTruth
{
    int nPlayer = -1;
    int nStreet = 0;       // 0 preflop ... 3 river
    int64_t nPot = 0;      // antes and everything bet so far, limited to what the player can match
    int64_t nToCall = 0;   // limited to his stack
    int64_t nStack = 0;    // what he has behind
    int64_t nStreetIn = 0; // what he put in on the street before (blinds preflop)
};

// The replay of a hand's actions under the game's rules.
struct HandReplay
{
    bool bLegal = false;
    int nBadAction = -1; // the first action the rules refuse; the number of actions when the hand stops early
    std::string strReason;                 // why
    int nBadStreet = -1;                   // the street the betting was on there (0 preflop ... 3 river)
    std::vector<DecisionTruth> aDecisions; // one per action taken
    bool bFoldEnd = false;
    bool bShowdown = false;
    // A player with chips was not asked to act because nobody left could bet against him (a big blind
    // whom the others folded to or who covers their all-ins, a small blind whose opponent is all in).
    bool bSparedTurn = false;
    bool bSparedCall = false; // he was below the level (a small blind whose only opponent is all in for less)
    // A bet given back held part of the ante of its player: a player all in by less than the ante could
    // not match the others' whole antes.
    bool bAnteReturned = false;
    int64_t nEndPot = 0;        // a fold's end: all that was put in; a showdown: less what nobody matched
    std::vector<int> aShowdown; // players at the showdown, in seat order
    std::vector<int64_t> aPots; // main pot first, then the side pots
    std::vector<std::vector<int>> aEligible;        // each pot's players
    std::vector<std::pair<int, int64_t>> aReturned; // a bet given back: player, amount (street in order)
    std::vector<int> aReturnedAfter;                // the action after which each return is written
    int nStreetsDealt = 0;                          // 0 none, 3 flop, 4 turn, 5 river
    std::vector<int> aFirstActionOfStreet;          // index of the first action of streets 0-3 (-1 none)
};

// The number form of a hand's amounts.
struct AmountForm
{
    std::string strPrefix; // "$", "\xE2\x82\xAC" or ""
    std::string strSuffix; // " \xE2\x82\xAC" or ""
    char cDecimal = '.';
    std::string strGroup; // "," "." " " or "" (none)
    bool bCents = false;  // amounts are cents: written with two decimals unless whole
};

// The amount in the form (units of 0.01 when the form counts cents).
std::string WriteAmount(const AmountForm& form, int64_t nUnits);

struct GeneratedPlayer
{
    std::string strName;
    int nSeatNo = 0;       // the seat number of the table (1-10)
    int nPosition = 0;     // 0 big blind, 1 small blind, 2 button, 3 cut-off ... (heads-up: the button is 1)
    int64_t nStack = 0;    // at the start of the hand
    int64_t nAnte = 0;     // the ante he posted
    int64_t nBlind = 0;    // the blind he posted
    int anCards[2] = {};   // 0-51: rank * 4 + suit, ranks 2 ... A, suits c d h s
    bool bMovedIn = false; // not dealt in: moved in from another table (else sitting out)
};

struct GeneratedHand
{
    HandForm form = HandForm::Stars;
    bool bTournament = false;
    std::string strNumber;
    int nTableSize = 9;     // 6, 9 or 10 seats
    bool bSixNames = false; // the position names of a six-seat table
    int64_t nSB = 0;
    int64_t nBB = 0;
    int64_t nAnte = 0;
    double dUnit = 1.0; // the value of one unit
    AmountForm amounts;
    bool bTens10 = false;                  // 888poker cards of rank ten written "10"
    bool bGermanSuits = false;             // 888poker board cards with German suit names ("7Herz")
    std::vector<GeneratedPlayer> aPlayers; // in seat order
    // Players with a seat line who are not dealt in (sitting out, or moved in from another table); they
    // have no position and take no part in the hand.
    std::vector<GeneratedPlayer> aSittingOut;
    int nButton = 0; // index of the button
    int nSmallBlind = 0;
    int nBigBlind = 0;
    int nHero = 0;
    int anBoard[5] = {};
    std::vector<WrittenAction> aActions;
    HandReplay replay;
    std::vector<std::vector<std::pair<int, int64_t>>> aWinners; // per pot: player, amount won
    int64_t nRake = 0;
    std::vector<int> aCollectors; // the players who collected, each once, in the order of their lines
    unsigned nShape = 0;
    std::string strDate;             // as the list shows it
    std::vector<std::string> aLines; // the hand's text, line by line
    std::vector<int> aActionLines;   // the line of each action
    int nBadLine = -1;               // a hand the rules refuse: the first line that breaks one; else -1
};

class CHandHistoryGenerator
{
  public:
    explicit CHandHistoryGenerator(uint32_t nSeed) : m_random(nSeed) {}

    // A new random legal hand of the form with its text and truth.
    GeneratedHand Generate(HandForm form);
    // A hand of three or more players in which the first player to act raises, the next goes all in for
    // more but short of a full raise, the others call or fold, and the first, whose turn comes again
    // facing only that all-in, calls; the hand then plays on at random. With bReRaise his call is written
    // as a raise (to the least full raise above the all-in, or more): the rules refuse that line
    // (nBadLine), since a player who has acted and faces only raises short of a full raise may call or fold.
    GeneratedHand GenerateShortAllIn(HandForm form, bool bReRaise);
    // A random legal hand that deals the street of the fault, whose line then deals an impossible board
    // (nBadLine).
    GeneratedHand GenerateBadBoard(HandForm form, BoardFault fault);

    // The game's rules applied to the hand's set-up (players, stacks, blinds, antes) and the given
    // actions: the hand's own, or changed ones.
    static HandReplay Replay(const GeneratedHand& hand, const std::vector<WrittenAction>& aActions);
    // The line of an action as the hand's room writes it; nBetBefore is the highest street total before
    // it (for PokerStars raises), bAllIn whether it puts the player all in.
    static std::string ActionLine(const GeneratedHand& hand, const WrittenAction& action, int64_t nBetBefore,
                                  bool bAllIn);
    // The highest street total before each action and whether it puts its player all in, as the replay
    // of the hand's own actions has them (for writing lines).
    static void LineStates(const GeneratedHand& hand, const std::vector<WrittenAction>& aActions,
                           std::vector<int64_t>& anBetBefore, std::vector<bool>& abAllIn);
    static std::string CardText(int nCard, bool bTens10);

    // A random legal hand with players sitting out at the place (their seat lines written as each room
    // writes them: PokerStars "is sitting out" or "out of hand", 888poker "is sitting out").
    GeneratedHand GenerateSittingOut(HandForm form, SitOutPlace place);
    // A random legal tournament hand with antes in which one or two players have less than the ante and
    // post all they have, the others at least the ante and three big blinds; bHeadsUp: two players.
    GeneratedHand GenerateShortAnte(HandForm form, bool bHeadsUp);

  private:
    // A scripted decision: true when it set the action of the player whose turn it is.
    using Script = std::function<bool(const CHandReferee& referee, int nPlayer, WrittenAction& action)>;

    void SetUp(GeneratedHand& hand);
    void Play(GeneratedHand& hand, const Script& script = Script());
    // The pots shared out, the text written and the shapes of a hand played.
    void Finish(GeneratedHand& hand);
    // The player's stack, and his ante and blind as it leaves them.
    static void SetStack(GeneratedHand& hand, int i, int64_t nStack);
    void ShareOut(GeneratedHand& hand);
    void Write(GeneratedHand& hand);
    void WriteStars(GeneratedHand& hand);
    void Write888(GeneratedHand& hand);
    int64_t Between(int64_t nLow, int64_t nHigh);
    bool Chance(int nPercent);
    // The betting played, the pots shared out and the text written, for a hand set up.
    void PlaySetUp(GeneratedHand& hand);

    std::mt19937 m_random;
    int m_nAggression = 0; // percent added to the chance of bets, raises and all-ins
};

// Rare shapes a case of their own checks with more hands.
enum RareShapeKind
{
    kNoRareShape = 0,
    // A small blind whose only opponent left is a big blind all in for less than the small blind (by his
    // ante, or posting less) has nothing to call and nobody to bet against: the take adds his call to the
    // level, which goes back to him, and the hand goes to its showdown.
    kSparedCall,
    // A player all in by less than the ante can win only as much of each other ante as he put in: the rest
    // of an ante nobody could match goes back to its player.
    kPartialAnte,
};

// The rare shape the hand shows, kNoRareShape for none.
RareShapeKind RareShape(const GeneratedHand& hand);

// The texts the hand list shows for the hand (MakeHandHistoryRowTexts): number, date, blinds, the hero's
// cards, seats, the hero's position, each street's cards and action codes, the winners.
std::vector<std::string> TruthRowTexts(const GeneratedHand& hand);
