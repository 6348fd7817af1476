// Hands of shapes random play writes seldom or never: a short all-in that does not open the betting again,
// and boards no deck deals.
#include "tests/sharedobjects/model/HandHistoryGenerator.h"

#include "tests/sharedobjects/model/HandReferee.h"

#include <algorithm>

// Builds hands whose betting or board follows a plan. Both generators start from a legal hand that
// is played, written and replayed; a variant the rules refuse then has one line overwritten and
// its index kept in nBadLine, so the stored replay and winners still describe the legal play.
// Stacks are set after SetUp has chosen blinds and levels, and the ante is paid before the blind:
// a big blind of 10 with 5 chips and an ante of 2 posts 2 and 3.
void CHandHistoryGenerator::SetStack(GeneratedHand& hand, int i, int64_t nStack)
{
    GeneratedPlayer& p = hand.aPlayers[size_t(i)];
    p.nStack = nStack;
    p.nAnte = std::min(hand.nAnte, p.nStack);
    const int64_t nLevel = i == hand.nBigBlind ? hand.nBB : i == hand.nSmallBlind ? hand.nSB : 0;
    p.nBlind = std::min(nLevel, p.nStack - p.nAnte);
}

// Stacks are fitted to the plan first, then a script drives Play up to the opener's second turn.
// The re-raise is made afterwards, by rewriting that call in the finished hand.
GeneratedHand CHandHistoryGenerator::GenerateShortAllIn(HandForm form, bool bReRaise)
{
    GeneratedHand hand;
    hand.form = form;
    do
        SetUp(hand);
    while (hand.aPlayers.size() < 3);
    const int n = int(hand.aPlayers.size());
    // The opener is the first to act; the next player goes all in.
    const int nOpener = (hand.nBigBlind + 1) % n;
    const int nShort = (nOpener + 1) % n;
    const int64_t nOpenTo = 3 * hand.nBB;
    // With a big blind of 100 the opening to 300 raises by 200, so a full raise would be to 500
    // and the all-in lands on 301 to 499.
    const int64_t nFullRaise = nOpenTo - hand.nBB;
    // Above the opening raise, short of a full raise over it.
    const int64_t nShortTo = nOpenTo + Between(1, nFullRaise - 1);
    // The opener and the player after the all-in must be deep. Other short stacks are topped up
    // too, unless the ante takes all they have.
    for (int i = 0; i < n; ++i) {
        const int64_t nLeast = hand.nAnte + nShortTo + 10 * hand.nBB;
        // Behind the ante he has exactly nShortTo, any blind included, so moving in ends at that
        // total.
        if (i == nShort)
            SetStack(hand, i, hand.nAnte + nShortTo);
        else if (hand.aPlayers[size_t(i)].nStack < nLeast &&
                 (i == nOpener || i == (nShort + 1) % n || hand.aPlayers[size_t(i)].nStack > hand.nAnte))
            SetStack(hand, i, nLeast + Between(0, 20) * hand.nBB);
    }
    bool bOpened = false;
    bool bCalled = false; // someone with chips left called the all-in
    int nBack = -1;       // the index of the opener's call
    std::vector<WrittenAction> aScripted;
    const Script script = [&](const CHandReferee& referee, int i, WrittenAction& action) {
        // After the opener's call every later decision is left to Play.
        if (nBack >= 0)
            return false;
        const CHandReferee::Options o = referee.OptionsOf(i);
        const bool bStars = hand.form == HandForm::Stars;
        if (i == nOpener || i == nShort) {
            const int64_t nTo = i == nOpener && !bOpened ? nOpenTo : o.nStreet + o.nBehind;
            if (i == nOpener && bOpened) {
                action.nKind = CHandReferee::kCall;
                action.nAmount = std::min(o.nToCall, o.nBehind);
                // The script has set every action so far, so this count is also the call's index
                // in hand.aActions.
                nBack = int(aScripted.size());
            } else {
                action.nKind = CHandReferee::kRaise;
                action.nAmount = bStars ? nTo : nTo - o.nStreet;
                action.nBy = bStars ? nTo - referee.Bet() : -1;
                bOpened = true;
            }
        } else if (!bCalled || Chance(50)) {
            action.nKind = CHandReferee::kCall;
            action.nAmount = std::min(o.nToCall, o.nBehind);
            // Until a caller keeps chips behind, the next player must call too, so the opener
            // still has an opponent able to bet.
            bCalled = bCalled || o.nBehind > o.nToCall;
        } else {
            action.nKind = CHandReferee::kFold;
        }
        aScripted.push_back(action);
        return true;
    };
    Play(hand, script);
    Finish(hand);
    hand.nShape |= kShapeShortAllIn;
    if (!bReRaise || nBack < 0)
        return hand;
    // The opener's call becomes a raise to the least full raise above the all-in, or more.
    std::vector<int64_t> anBet;
    std::vector<bool> abAllIn;
    // Must run before the call is rewritten, since it replays the legal actions.
    LineStates(hand, hand.aActions, anBet, abAllIn);
    WrittenAction& action = hand.aActions[size_t(nBack)];
    const GeneratedPlayer& opener = hand.aPlayers[size_t(nOpener)];
    const int64_t nTo =
        std::min(nShortTo + nFullRaise + Between(0, 4) * hand.nBB, opener.nStack - opener.nAnte);
    action.nKind = CHandReferee::kRaise;
    // Over an all-in to 400 with a big blind of 100, the least raise is to 600: PokerStars gives
    // 600, by 200, while 888poker gives 300, as 300 is already in.
    action.nAmount = form == HandForm::Stars ? nTo : nTo - nOpenTo;
    action.nBy = form == HandForm::Stars ? nTo - anBet[size_t(nBack)] : -1;
    hand.nBadLine = hand.aActionLines[size_t(nBack)];
    hand.aLines[size_t(hand.nBadLine)] =
        ActionLine(hand, action, anBet[size_t(nBack)], nTo == opener.nStack - opener.nAnte);
    return hand;
}

// Only the text of the street's line changes; anBoard keeps the cards really dealt.
GeneratedHand CHandHistoryGenerator::GenerateBadBoard(HandForm form, BoardFault fault)
{
    const bool bRiver = fault == BoardFault::RiverOnTheFlop;
    GeneratedHand hand;
    do
        hand = Generate(form);
    while (hand.replay.nStreetsDealt < (bRiver ? 5 : 3));
    const bool bStars = form == HandForm::Stars;
    const char* pszKey = bRiver ? (bStars ? "*** RIVER ***" : "** Dealing river **")
                                : (bStars ? "*** FLOP ***" : "** Dealing flop **");
    const auto it = std::find_if(hand.aLines.begin(), hand.aLines.end(),
                                 [&](const std::string& strLine) { return strLine.rfind(pszKey, 0) == 0; });
    if (it == hand.aLines.end())
        return hand;
    hand.nBadLine = int(it - hand.aLines.begin());
    hand.nShape |= kShapeBadBoard;
    std::string astrCards[5];
    for (int c = 0; c < 5; ++c)
        astrCards[c] = CardText(hand.anBoard[c], hand.bTens10);
    const int nCard = int(Between(0, 2));
    switch (fault) {
    case BoardFault::RepeatedFlopCard:
        // The copy wraps within the flop: card 2 overwrites card 0.
        astrCards[(nCard + 1) % 3] = astrCards[nCard];
        break;
    case BoardFault::RiverOnTheFlop:
        astrCards[4] = astrCards[nCard];
        break;
    case BoardFault::NoRank:
        // The suit is the last character, so a ten written "10h" also becomes "Xh".
        astrCards[nCard] = "X" + astrCards[nCard].substr(astrCards[nCard].size() - 1);
        break;
    case BoardFault::NoSuit:
        astrCards[nCard] = astrCards[nCard].substr(0, astrCards[nCard].size() - 1) + "x";
        break;
    }
    // PokerStars repeats the earlier cards on the river line; 888poker gives the river alone, so
    // there the repeat shows only against the flop line.
    if (bStars)
        *it = bRiver ? "*** RIVER *** [" + astrCards[0] + " " + astrCards[1] + " " + astrCards[2] + " " +
                           astrCards[3] + "] [" + astrCards[4] + "]"
                     : "*** FLOP *** [" + astrCards[0] + " " + astrCards[1] + " " + astrCards[2] + "]";
    else
        *it = bRiver
                  ? "** Dealing river ** [ " + astrCards[4] + " ]"
                  : "** Dealing flop ** [ " + astrCards[0] + ", " + astrCards[1] + ", " + astrCards[2] + " ]";
    return hand;
}
