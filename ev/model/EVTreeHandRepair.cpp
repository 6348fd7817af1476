// The hands of a tree file's seats checked against what the seats can hold, made on opening.
#include "ev/model/EVTreeHandRepair.h"

#include "common/AppSettings.h"
#include "common/CardText.h"
#include "ev/model/EVComboSlots.h"
#include "ev/model/EVTreeData.h"

#include <algorithm>
#include <cstdint>

namespace {

using CardSet = std::uint64_t;

// One bit per card, four suits to a rank: rank 12, suit 3 is bit 51. Callers keep the rank within
// 0 to 12 and the suit within 0 to 3, so that no two cards share a bit and the shift stays inside
// 64 bits.
CardSet CardBit(int nRank, int nSuit)
{
    return CardSet(1) << (nRank * 4 + nSuit);
}

std::string CardText(int nRank, int nSuit)
{
    return CardToHtml(nRank, nSuit, false, false, false);
}

std::string CardsText(CardSet cards)
{
    std::string strText;
    for (int r = 0; r < 13; ++r)
        for (int s = 0; s < 4; ++s)
            if (cards & CardBit(r, s))
                strText += CardText(r, s);
    return strText;
}

// A range text in quotes, cut after 60 characters.
std::string Quoted(const std::string& strText)
{
    return "(\"" + (strText.size() > 60 ? strText.substr(0, 60) + "..." : strText) + "\")";
}

// Works on a copy so the caller's range stays const. A leading "100:" is dropped and one further
// along stays, since the search is tied to position 0.
std::string Range(const CHandRangeBase& range, int nDecimals)
{
    CHandRangeBase copy(range);
    std::string strText = copy.GetText(0, nDecimals);
    if (strText.rfind("100:", 0) == 0)
        strText.erase(0, 4);
    return strText;
}

// Calls f(r1, s1, r2, s2) for every combination the range holds at a weight above 0.
template <class F> void ForEachHand(const CHandRangeBase& range, F f)
{
    ForEachComboSlot([&](int r1, int s1, int r2, int s2) {
        if (range.GetComboFlag(r1, s1, r2, s2) && range.GetComboWeight(r1, s1, r2, s2) > 0.0)
            f(r1, s1, r2, s2);
    });
}

// True as soon as one combination avoids all the given cards. A range without combinations has
// none to offer and gives false.
bool HasHandFreeOf(const CHandRangeBase& range, CardSet cards)
{
    bool bFree = false;
    ForEachHand(range, [&](int r1, int s1, int r2, int s2) {
        bFree = bFree || !(cards & (CardBit(r1, s1) | CardBit(r2, s2)));
    });
    return bFree;
}

// The cards of a range of one combination; 0 for any other range.
CardSet FixedHandCards(const CHandRangeBase& range)
{
    int nHands = 0;
    CardSet cards = 0;
    ForEachHand(range, [&](int r1, int s1, int r2, int s2) {
        ++nHands;
        cards = CardBit(r1, s1) | CardBit(r2, s2);
    });
    // The set holds the last combination visited, so it means something for a count of one only.
    // The 0 otherwise lets callers intersect the result with other cards without a test of their
    // own.
    return nHands == 1 ? cards : 0;
}

// Reads a tree's range texts with the keyword and decimals of its settings, and walks the tree for
// the three checks below. It keeps references to the tree and its keyword, so it must not outlive
// the tree. Its const methods can still change the tree, through the node pointers they are given.
class CTreeHands
{
  public:
    explicit CTreeHands(const CEVTreeData& tree)
        : m_tree(tree), m_strKeyword(tree.Settings().m_strRandom), m_nDecimals(tree.Settings().m_nDecimals)
    {
    }

    CHandRangeBase Read(const std::string& strText) const
    {
        CHandRangeBase range(m_strKeyword);
        range.SetText(strText, kNoRankings);
        return range;
    }
    // The hands action i of a preflop node takes ("all remaining hands" resolved to them).
    CHandRangeBase ActionHands(const CEVTreeNode& node, int i) const
    {
        const CEVTreeAction& action = *node.m_pActions[i];
        return Read(action.TakesRemainingHands() ? node.GetRemainingHandsText(i, m_strKeyword, m_nDecimals)
                                                 : action.RangeHands());
    }
    std::string Where(const CEVTreeNode& node, int i) const
    {
        return m_tree.DescribeNode(node) + ": " + node.GetActionLabel(i);
    }
    std::string SeatName(int nSeat) const
    {
        return GetSeatName(m_tree.m_nTableSize + 2, 9 - std::clamp(nSeat, 0, kEVSeats - 1));
    }

    // Cuts each preflop action's range down to the hands its player holds at the node, with one
    // line per action cut. A node's actions are cut before its subtrees are visited, so the held
    // range of a lower node is read after the cuts above it.
    void RepairBeyondHeld(CEVTreeNode* pNode, std::vector<std::string>& astrLines) const
    {
        if (!pNode)
            return;
        if (pNode->m_nStreet == 0) {
            const std::string strHeld = pNode->GetPlayerRangeText(m_strKeyword, m_nDecimals);
            const CHandRangeBase held = Read(strHeld);
            for (int i = 0; i < pNode->GetActionCount(); ++i) {
                CEVTreeAction& action = *pNode->m_pActions[i];
                if (action.RangeText().empty() || action.TakesRemainingHands())
                    continue;
                CHandRangeBase range = Read(action.RangeHands());
                bool bBeyond = false;
                ForEachHand(range, [&](int r1, int s1, int r2, int s2) {
                    // An action goes beyond what is held by naming a combination not held or by
                    // giving it more weight: 0.5 of a hand held at 0.25 counts, 0.25 of one held
                    // at 0.5 does not. The 1e-9 absorbs floating-point error in equal weights.
                    bBeyond =
                        bBeyond || !held.GetComboFlag(r1, s1, r2, s2) ||
                        range.GetComboWeight(r1, s1, r2, s2) > held.GetComboWeight(r1, s1, r2, s2) + 1e-9;
                });
                if (!bBeyond)
                    continue;
                range.IntersectText(strHeld, 1, kNoRankings);
                const std::string strHands = Range(range, m_nDecimals);
                const std::string strSeat = SeatName(pNode->m_nPlayer);
                astrLines.push_back(Where(*pNode, i) + " " + Quoted(action.RangeText()) +
                                    " names hands the " + strSeat + " does not hold there; " +
                                    (strHands.empty() ? "it takes none, he holds none of them"
                                                      : "it takes those he holds " + Quoted(strHands)));
                // Written last, because the message above quotes the text as it was.
                action.RangeText() = strHands;
            }
        }
        for (int i = 0; i < pNode->GetActionCount(); ++i)
            RepairBeyondHeld(pNode->m_pActions[i]->m_pChild, astrLines);
    }

    // The first action below the node, in pre-order, whose range is one hand holding a card of the board.
    bool FindBlocked(const CEVTreeNode* pNode, CardSet board, const CEVTreeNode*& pFound, int& nFound,
                     CHandRangeBase& hands) const
    {
        if (!pNode)
            return false;
        // Later streets are passed through without a look at their ranges. The street is part of
        // the loop condition, so the descent below still runs for them.
        for (int i = 0; pNode->m_nStreet == 0 && i < pNode->GetActionCount(); ++i) {
            const CEVTreeAction& action = *pNode->m_pActions[i];
            if (action.RangeText().empty() || action.TakesRemainingHands())
                continue;
            // Overwritten for each candidate, so the caller may use it only after a true result.
            hands = Read(action.RangeHands());
            if (FixedHandCards(hands) & board) {
                pFound = pNode;
                nFound = i;
                return true;
            }
        }
        for (int i = 0; i < pNode->GetActionCount(); ++i)
            if (FindBlocked(pNode->m_pActions[i]->m_pChild, board, pFound, nFound, hands))
                return true;
        return false;
    }

    // The line's certain hands so far: per seat the cards of its latest action when they are one hand.
    struct Held
    {
        // 0 while the seat has no certain hand, so it clashes with nobody.
        CardSet fixed = 0;
        std::string strFixed; // the hand as its range shows it
    };

    // Walks each line of play with one shared array. An action replaces its seat's entry, the
    // subtree sees it, and the entry is put back before the next action, so sibling lines do not
    // affect each other. Postflop actions leave the entry as the last preflop action set it.
    void FindUndealable(const CEVTreeNode* pNode, Held (&aHeld)[kEVSeats],
                        std::vector<std::string>& astrLines) const
    {
        if (!pNode)
            return;
        for (int i = 0; i < pNode->GetActionCount(); ++i) {
            const CEVTreeAction& action = *pNode->m_pActions[i];
            const int nSeat = std::clamp(pNode->m_nPlayer, 0, kEVSeats - 1);
            const Held kept = aHeld[nSeat];
            // A seat that folds was dealt his hand all the same.
            if (pNode->m_nStreet == 0) {
                const CHandRangeBase hands = ActionHands(*pNode, i);
                Held& held = aHeld[nSeat];
                held.fixed = FixedHandCards(hands);
                held.strFixed = held.fixed ? Range(hands, m_nDecimals) : std::string();
                // A seat's range of two or more hands gives fixed 0 and skips the comparison. Each
                // other seat with a common card adds its own line, at the later of the two
                // actions.
                for (int t = 0; t < kEVSeats && held.fixed; ++t)
                    if (t != nSeat && (aHeld[t].fixed & held.fixed))
                        astrLines.push_back(Where(*pNode, i) + " " + Quoted(action.RangeText()) +
                                            ": the hand shares a card with the hand the " + SeatName(t) +
                                            " holds there (" + aHeld[t].strFixed + "); no deal gives both");
            }
            FindUndealable(action.m_pChild, aHeld, astrLines);
            // Without this the next action's subtree would be compared with a hand from this one.
            aHeld[nSeat] = kept;
        }
    }

  private:
    const CEVTreeData& m_tree;
    const std::string& m_strKeyword;
    int m_nDecimals;
};

} // namespace

std::vector<std::string> RepairRangesBeyondHeldHands(CEVTreeData& tree)
{
    std::vector<std::string> astrLines;
    CTreeHands(tree).RepairBeyondHeld(tree.m_pRoot, astrLines);
    return astrLines;
}

// Takes board cards away until no preflop action's single hand is blocked by them; the ranges stay
// as they are. Returns one line per removal.
std::vector<std::string> RepairBoardAgainstRanges(CEVTreeData& tree)
{
    std::vector<std::string> astrLines;
    const CTreeHands hands(tree);
    // The given cards of each street: flop (cards 0-2), turn (3), river (4).
    const auto board = [&tree](int nFromCard) {
        // Cards nFromCard to 4 as a set, read from the tree at each call, so it follows the
        // removals below. A card with a rank or suit out of range counts as not given.
        CardSet cards = 0;
        for (int c = nFromCard; c < 5; ++c)
            if (tree.m_nBoard[c][0] >= 0 && tree.m_nBoard[c][0] <= 12 && tree.m_nBoard[c][1] >= 0 &&
                tree.m_nBoard[c][1] <= 3)
                cards |= CardBit(tree.m_nBoard[c][0], tree.m_nBoard[c][1]);
        return cards;
    };
    const CEVTreeNode* pNode = nullptr;
    int nAction = -1;
    CHandRangeBase range = hands.Read(std::string());
    // The search starts again from the root after each removal. Every pass takes away at least one
    // given card, since the streets chosen include one that blocks the hand, so the loop ends.
    while (board(0) != 0 && hands.FindBlocked(tree.m_pRoot, board(0), pNode, nAction, range)) {
        // The streets from the river back, until a hand of the action is free of the rest: the river (card
        // 4), the turn (3), the flop (0-2).
        const int anFirstCard[] = {4, 3, 0};
        const char* const apszStreets[] = {"the river is", "the turn and river are",
                                           "the flop, turn and river are"};
        int k = 0;
        // A hand holding the turn card is still blocked without the river, so k goes to 1; the
        // flop alone leaves it free, and turn and river go. A hand holding a flop card fails both
        // tests and k stops at 2, the whole board.
        while (k < 2 && !HasHandFreeOf(range, board(0) & ~board(anFirstCard[k])))
            ++k;
        // Gathered before the cards are cleared, as the message names those that the hand and the
        // board share.
        CardSet held = 0;
        ForEachHand(range,
                    [&](int r1, int s1, int r2, int s2) { held |= CardBit(r1, s1) | CardBit(r2, s2); });
        astrLines.push_back("Board: every hand of " + hands.Where(*pNode, nAction) + " " +
                            Quoted(pNode->m_pActions[nAction]->RangeText()) +
                            " holds a card the board gives (" + CardsText(held & board(0)) + "); " +
                            apszStreets[k] + " not given now");
        // Clears through to the river, so no later street stays given after an earlier one is
        // removed.
        for (int c = anFirstCard[k]; c < 5; ++c)
            tree.m_nBoard[c][0] = tree.m_nBoard[c][1] = -1;
    }
    return astrLines;
}

// Reports only and leaves the tree unchanged. The walk starts with no seat holding a certain hand.
std::vector<std::string> FindHandsNoDealGives(const CEVTreeData& tree)
{
    std::vector<std::string> astrLines;
    const CTreeHands hands(tree);
    CTreeHands::Held aHeld[kEVSeats];
    hands.FindUndealable(tree.m_pRoot, aHeld, astrLines);
    return astrLines;
}
