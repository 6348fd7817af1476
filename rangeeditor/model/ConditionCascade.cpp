/*
 * Keeps the contents of eighteen dependent drop-down lists as plain data and recalculates the
 * later lists of a group whenever an earlier one changes. A choice is stored first and then passed
 * to RunHandler; the handler empties and disables what depends on it, refills that for the new
 * kind or detail, selects item 0 and calls the next handler down. The three groups do not affect
 * each other, but inside a group the lists have to be set from first to last, because a change
 * further up resets those below. Saved states are replayed through the same handlers.
 */
#include "rangeeditor/model/ConditionCascade.h"

#include <cstdio>
#include <cstdlib>

// The ids do not rise throughout: FLUSH_HOLE_CARDS (10) has 1029 and its qualifier (11) has 1028.
// An id therefore has to be looked up here and cannot be calculated from the index.
const std::array<int, CConditionCascade::COUNT> CConditionCascade::kControlIds = {
    1414, 1415, 1416, 1417, 1418, 1419, 1420, 1421, 1422,
    1423, 1029, 1028, 1030, 1031, 1032, 1033, 1034, 1035};

namespace {
using Items = std::vector<std::string>;

// Positions have to match the MadeKind enum, since the selected index is compared with the KIND_
// values. Saved states hold the same indices, so inserting or moving an item changes what they
// select.
const Items s_madeKinds = {"Any°°°°°",      "Straight Flush°°°°°", "Four of a kind°°°°°",  "Full house°°°°°",
                           "Flush°°°°°",    "Straight°°°°°",       "Three of a kind°°°°°", "Two pair°°°°°",
                           "One pair°°°°°", "Overcards°°°°°",      "Nothing°°°°°"};
const Items s_qualifiers = {"Exactly°°°°°", "Or better°°°°°", "Or worse°°°°°"};
const Items s_detailQualifiers = {"Exactly°°°°°", "Or above°°°°°", "Or below°°°°°"};
const Items s_holeCards = {"-°°°°°",
                           "Both holecards°°°°°",
                           "One holecard°°°°°",
                           "At least one holecard°°°°°",
                           "At most one holecard°°°°°",
                           "No holecards°°°°°"};
// Takes the first five hole-card items and so leaves out "No holecards". It has to stay below
// s_holeCards, because objects of one source file are constructed in the order of their
// definitions.
const Items s_drawHoleCards(s_holeCards.begin(), s_holeCards.begin() + 5);
const Items s_flushKinds = {"-°°°°°", "Flushdraw°°°°°", "Backdoor flushdraw°°°°°"};
const Items s_straightKinds = {"-°°°°°", "OESD/DBB°°°°°", "Gutshot°°°°°", "Backdoor°°°°°"};
const Items s_flushTargets = {"Any°°°°°",         "To nuts°°°°°",     "To 2nd nuts°°°°°", "To 3rd nuts°°°°°",
                              "To 4th nuts°°°°°", "To 5th nuts°°°°°", "Weak°°°°°"};
const Items s_backdoorStraights = {"Any°°°°°", "2 OESD, 2 GSSD°°°°°", "1 OESD, 2 GSSD°°°°°", "4 GSSD°°°°°",
                                   "2 GSSD°°°°°"};

// Details of the made-hand kinds (list MADE_DETAIL).
const Items& MadeDetails(int nKind)
{
    // Returned for "Any", "Nothing" and a missing selection (-1). With no items in the detail
    // list, selecting item 0 afterwards ends at -1.
    static const Items s_none;
    static const Items s_fullHouse = {"-°°°°°", "No set°°°°°", "Using a set°°°°°"};
    static const Items s_flush = {"-°°°°°",
                                  "Nut flush°°°°°",
                                  "2nd nut flush°°°°°",
                                  "3rd nut flush°°°°°",
                                  "4th nut flush°°°°°",
                                  "5th nut flush°°°°°",
                                  "Weak flush°°°°°"};
    static const Items s_straight = {"-°°°°°", "Nut°°°°°", "No nut°°°°°"};
    static const Items s_three = {"-°°°°°", "Trips°°°°°", "Set°°°°°"};
    static const Items s_twoPair = {"-°°°°°", "Pocket pair°°°°°", "Two holecards°°°°°", "One holecard°°°°°",
                                    "On board°°°°°"};
    static const Items s_onePair = {
        "-°°°°°",        "Over pocket pair°°°°°",   "Top pair°°°°°",   "2nd pocket pair°°°°°",
        "2nd pair°°°°°", "<= 3rd pocket pair°°°°°", "<= 3rd pair°°°°°"};
    static const Items s_overcards = {"Any°°°°°", "Two overcards with ace°°°°°",
                                      "Two overcards without ace°°°°°", "One overcard with ace°°°°°",
                                      "One overcard without ace°°°°°"};
    switch (nKind) {
    case CConditionCascade::KIND_STRAIGHT_FLUSH:
    case CConditionCascade::KIND_FOUR_OF_A_KIND:
        // These two kinds put the hole-card choice straight into the detail list, which is why
        // OnMadeHandDetail has no case for them.
        return s_holeCards;
    case CConditionCascade::KIND_FULL_HOUSE:
        return s_fullHouse;
    case CConditionCascade::KIND_FLUSH:
        return s_flush;
    case CConditionCascade::KIND_STRAIGHT:
        return s_straight;
    case CConditionCascade::KIND_THREE_OF_A_KIND:
        return s_three;
    case CConditionCascade::KIND_TWO_PAIR:
        return s_twoPair;
    case CConditionCascade::KIND_ONE_PAIR:
        return s_onePair;
    case CConditionCascade::KIND_OVERCARDS:
        return s_overcards;
    default:
        return s_none;
    }
}

const Items s_tripsKickers = {"-°°°°°", "Top kicker°°°°°", "2nd kicker°°°°°", "3rd kicker°°°°°",
                              "weak kicker°°°°°"};
const Items s_sets = {"-°°°°°",       "Top set°°°°°", "2nd set°°°°°",
                      "3rd set°°°°°", "4th set°°°°°", "5th set°°°°°"};
const Items s_pocketPairs = {"-°°°°°", "With overpair°°°°°", "With 2nd pocket°°°°°",
                             "With <= 3rd pocket°°°°°"};
const Items s_pairRanks = {"-°°°°°", "Top pair°°°°°", "2nd pair°°°°°", "3rd pair°°°°°", "Weak pair°°°°°"};
const Items s_pairKickers = {"-°°°°°", "Top kicker°°°°°", "2nd kicker°°°°°", "3rd kicker°°°°°",
                             "Weak kicker°°°°°"};

bool IsFlushDrawKind(int nKind)
{
    // False for item 0 ("-") and for -1, so both count as no flush draw chosen.
    return nKind == 1 || nKind == 2;
}
} // namespace

CConditionCascade::CConditionCascade()
{
    Fill(MADE_KIND, s_madeKinds);
    Fill(FLUSH_KIND, s_flushKinds);
    Fill(STRAIGHT_KIND, s_straightKinds);
    for (int i : {MADE_KIND_QUALIFIER, MADE_SUBDETAIL_QUALIFIER, FLUSH_KIND_QUALIFIER, FLUSH_TARGET_QUALIFIER,
                  FLUSH_HOLE_CARDS_QUALIFIER, STRAIGHT_KIND_QUALIFIER, STRAIGHT_DETAIL_QUALIFIER,
                  STRAIGHT_HOLE_CARDS_QUALIFIER})
        Fill(i, s_qualifiers);
    Fill(MADE_DETAIL_QUALIFIER, s_detailQualifiers);
    // Fill leaves a list without a selection, so item 0 is chosen here. Lists that have no items
    // yet stay at -1 until the handlers below fill them.
    for (int i = 0; i < COUNT; ++i)
        SetSelection(i, 0);
    // The lists start out enabled. Running the first handler of each group disables those that
    // have no meaning while the kind is at item 0.
    OnMadeHandKind();
    OnFlushDrawKind();
    OnStraightDrawKind();
}

std::array<int, CConditionCascade::COUNT> CConditionCascade::GetSelections() const
{
    std::array<int, COUNT> selections{};
    for (int i = 0; i < COUNT; ++i)
        selections[size_t(i)] = GetSelection(i);
    return selections;
}

// Replaces the items and drops the selection, as an index into the old items could mean something
// else in the new ones. The caller has to select again afterwards; the enabled flag is left alone.
void CConditionCascade::Fill(int nIndex, const std::vector<std::string>& items)
{
    At(nIndex).m_items = items;
    At(nIndex).m_nSelection = -1;
}

void CConditionCascade::Empty(int nIndex)
{
    At(nIndex).m_items.clear();
    At(nIndex).m_nSelection = -1;
}

// Stores an index without running a handler, which lets the handlers use it without calling
// themselves again. Anything outside the items becomes -1: item 5 of a five-item list does, and so
// does item 0 of an empty one.
void CConditionCascade::SetSelection(int nIndex, int nItem)
{
    ConditionCombo& combo = At(nIndex);
    combo.m_nSelection = nItem >= 0 && nItem < int(combo.m_items.size()) ? nItem : -1;
}

void CConditionCascade::Select(int nIndex, int nItem)
{
    // At does not check its index, so it is checked here. The handler runs even if the item was
    // out of range and the selection became -1; the dependent lists then close as for no choice.
    if (nIndex < 0 || nIndex >= COUNT)
        return;
    SetSelection(nIndex, nItem);
    RunHandler(nIndex);
}

void CConditionCascade::ResetGroup(int nGroup)
{
    // In the order of the Group enum, whose value is the index into this table.
    static const int s_first[] = {MADE_KIND, FLUSH_KIND, STRAIGHT_KIND};
    if (nGroup >= 0 && nGroup <= 2)
        Select(s_first[nGroup], 0);
}

bool CConditionCascade::RunHandler(int nIndex)
{
    switch (nIndex) {
    case MADE_KIND:
        OnMadeHandKind();
        return true;
    case MADE_DETAIL:
        OnMadeHandDetail();
        return true;
    case MADE_SUBDETAIL:
        OnMadeHandSubdetail();
        return true;
    case FLUSH_KIND:
        OnFlushDrawKind();
        return true;
    case FLUSH_TARGET:
        OnFlushDrawTarget();
        return true;
    case FLUSH_HOLE_CARDS:
        OnFlushDrawHoleCards();
        return true;
    case STRAIGHT_KIND:
        OnStraightDrawKind();
        return true;
    case STRAIGHT_DETAIL:
        OnStraightDrawDetail();
        return true;
    // The qualifiers and STRAIGHT_HOLE_CARDS end here, as no other list depends on them.
    default:
        return false;
    }
}

// Rebuilds everything to the right of the made-hand kind. The details are filled before item 0 is
// selected, since SetSelection checks the index against the current items.
void CConditionCascade::OnMadeHandKind()
{
    const int nKind = GetSelection(MADE_KIND);
    Enable(MADE_KIND_QUALIFIER, false);
    Empty(MADE_DETAIL);
    Enable(MADE_DETAIL, false);
    Fill(MADE_DETAIL, MadeDetails(nKind));
    // "Any", "Nothing" and -1 fall outside this span and leave both lists disabled.
    if (nKind >= KIND_STRAIGHT_FLUSH && nKind <= KIND_OVERCARDS) {
        Enable(MADE_KIND_QUALIFIER, true);
        Enable(MADE_DETAIL, true);
    }
    SetSelection(MADE_KIND_QUALIFIER, 0);
    SetSelection(MADE_DETAIL, 0);
    // Called even though the detail is back at item 0, because the sub-detail items depend on the
    // kind as well.
    OnMadeHandDetail();
}

// Chooses the sub-detail items from kind and detail together. For three of a kind, detail 0 offers
// hole cards, 1 (trips) kickers and 2 (set) the ranks of the set. Where pItems stays null, the
// sub-detail list remains empty and disabled.
void CConditionCascade::OnMadeHandDetail()
{
    const int nKind = GetSelection(MADE_KIND);
    const int nDetail = GetSelection(MADE_DETAIL);
    Enable(MADE_DETAIL_QUALIFIER, false);
    Empty(MADE_SUBDETAIL);
    Enable(MADE_SUBDETAIL, false);
    Enable(MADE_SUBDETAIL_QUALIFIER, false);
    const Items* pItems = nullptr;
    bool bDetailQualifier = false;
    switch (nKind) {
    case KIND_FULL_HOUSE:
        // Detail 2, "Using a set", offers no further choice.
        if (nDetail == 0 || nDetail == 1)
            pItems = &s_holeCards;
        break;
    case KIND_FLUSH:
        pItems = &s_holeCards;
        bDetailQualifier = nDetail >= 1 && nDetail <= 6;
        break;
    case KIND_STRAIGHT:
        pItems = &s_holeCards;
        break;
    case KIND_THREE_OF_A_KIND:
        pItems = nDetail == 0   ? &s_holeCards
                 : nDetail == 1 ? &s_tripsKickers
                 : nDetail == 2 ? &s_sets
                                : nullptr;
        break;
    case KIND_TWO_PAIR:
        // A pocket pair (1) is refined by the pocket pair's rank, details 2 and 3 by the rank of
        // the paired card; "-" and "On board" have no sub-detail.
        pItems = nDetail == 1 ? &s_pocketPairs : nDetail == 2 || nDetail == 3 ? &s_pairRanks : nullptr;
        break;
    case KIND_ONE_PAIR:
        bDetailQualifier = nDetail >= 1 && nDetail <= 6;
        // The even details above 0 are the pairs that are not pocket pairs, and those alone have a
        // kicker to choose.
        if (nDetail == 2 || nDetail == 4 || nDetail == 6)
            pItems = &s_pairKickers;
        break;
    default:
        break;
    }
    Enable(MADE_DETAIL_QUALIFIER, bDetailQualifier);
    if (pItems) {
        Fill(MADE_SUBDETAIL, *pItems);
        Enable(MADE_SUBDETAIL, true);
    }
    SetSelection(MADE_DETAIL_QUALIFIER, 0);
    SetSelection(MADE_SUBDETAIL, 0);
    // Runs after the sub-detail went back to item 0 and therefore leaves its qualifier disabled
    // until an item above 0 is chosen.
    OnMadeHandSubdetail();
    SetSelection(MADE_SUBDETAIL_QUALIFIER, 0);
}

// Enables the qualifier only where the sub-detail is a ranked list (kickers, sets, pair ranks) and
// an item other than "-" is chosen. Hole-card lists get none: three of a kind with detail 0 stays
// disabled whatever its sub-detail.
void CConditionCascade::OnMadeHandSubdetail()
{
    const int nKind = GetSelection(MADE_KIND);
    const int nDetail = GetSelection(MADE_DETAIL);
    bool bEnable = false;
    if (GetSelection(MADE_SUBDETAIL) > 0) {
        if (nKind == KIND_THREE_OF_A_KIND)
            bEnable = nDetail == 1 || nDetail == 2;
        else if (nKind == KIND_TWO_PAIR)
            bEnable = nDetail >= 1 && nDetail <= 3;
        else if (nKind == KIND_ONE_PAIR)
            bEnable = nDetail == 2 || nDetail == 4 || nDetail == 6;
    }
    Enable(MADE_SUBDETAIL_QUALIFIER, bEnable);
}

// Items 1 and 2 open the target list; for "-" the list stays empty, so selecting item 0 gives -1.
// The call at the end then closes or refills the hole cards to match.
void CConditionCascade::OnFlushDrawKind()
{
    const int nKind = GetSelection(FLUSH_KIND);
    Enable(FLUSH_KIND_QUALIFIER, false);
    Empty(FLUSH_TARGET);
    Enable(FLUSH_TARGET, false);
    if (IsFlushDrawKind(nKind)) {
        Fill(FLUSH_TARGET, s_flushTargets);
        Enable(FLUSH_KIND_QUALIFIER, true);
        Enable(FLUSH_TARGET, true);
    }
    SetSelection(FLUSH_KIND_QUALIFIER, 0);
    SetSelection(FLUSH_TARGET, 0);
    OnFlushDrawTarget();
}

// Reads the kind and not the target itself, so choosing any target puts the hole cards back to
// item 0.
void CConditionCascade::OnFlushDrawTarget()
{
    const int nKind = GetSelection(FLUSH_KIND);
    Enable(FLUSH_TARGET_QUALIFIER, false);
    Empty(FLUSH_HOLE_CARDS);
    Enable(FLUSH_HOLE_CARDS, false);
    Enable(FLUSH_HOLE_CARDS_QUALIFIER, false);
    if (IsFlushDrawKind(nKind)) {
        Fill(FLUSH_HOLE_CARDS, s_drawHoleCards);
        Enable(FLUSH_HOLE_CARDS, true);
        Enable(FLUSH_TARGET_QUALIFIER, nKind == 2);
    }
    SetSelection(FLUSH_TARGET_QUALIFIER, 0);
    SetSelection(FLUSH_HOLE_CARDS, 0);
    OnFlushDrawHoleCards();
    SetSelection(FLUSH_HOLE_CARDS_QUALIFIER, 0);
}

void CConditionCascade::OnFlushDrawHoleCards()
{
    Enable(FLUSH_HOLE_CARDS_QUALIFIER,
           IsFlushDrawKind(GetSelection(FLUSH_KIND)) && GetSelection(FLUSH_HOLE_CARDS) > 0);
}

// The detail list changes its meaning with the kind. For kinds 1 and 2 it holds the hole cards
// themselves; for the backdoor kind (3) it holds the types of backdoor draw, and the hole cards
// move to the separate list behind it.
void CConditionCascade::OnStraightDrawKind()
{
    const int nKind = GetSelection(STRAIGHT_KIND);
    Enable(STRAIGHT_KIND_QUALIFIER, false);
    Empty(STRAIGHT_DETAIL);
    Enable(STRAIGHT_DETAIL, false);
    Enable(STRAIGHT_DETAIL_QUALIFIER, false);
    for (int i : {STRAIGHT_HOLE_CARDS, STRAIGHT_HOLE_CARDS_QUALIFIER}) {
        Empty(i);
        Enable(i, false);
    }
    if (nKind == 1 || nKind == 2) {
        Fill(STRAIGHT_DETAIL, s_holeCards);
        Enable(STRAIGHT_KIND_QUALIFIER, true);
        Enable(STRAIGHT_DETAIL, true);
    } else if (nKind == 3) {
        Fill(STRAIGHT_DETAIL, s_backdoorStraights);
        Enable(STRAIGHT_KIND_QUALIFIER, true);
        Enable(STRAIGHT_DETAIL, true);
        Enable(STRAIGHT_HOLE_CARDS, true);
    }
    SetSelection(STRAIGHT_KIND_QUALIFIER, 0);
    SetSelection(STRAIGHT_DETAIL, 0);
    OnStraightDrawDetail();
    SetSelection(STRAIGHT_HOLE_CARDS, 0);
}

void CConditionCascade::OnStraightDrawDetail()
{
    Enable(STRAIGHT_DETAIL_QUALIFIER, false);
    for (int i : {STRAIGHT_HOLE_CARDS, STRAIGHT_HOLE_CARDS_QUALIFIER}) {
        Empty(i);
        Enable(i, false);
    }
    // Only the backdoor kind uses the third list. Choosing another backdoor type refills it and so
    // resets the hole cards to item 0.
    if (GetSelection(STRAIGHT_KIND) == 3) {
        Fill(STRAIGHT_HOLE_CARDS, s_holeCards);
        Enable(STRAIGHT_DETAIL_QUALIFIER, true);
        Enable(STRAIGHT_HOLE_CARDS, true);
    }
    SetSelection(STRAIGHT_HOLE_CARDS, 0);
}

std::string CConditionCascade::GetConditionState() const
{
    std::string strState;
    for (const ConditionCombo& combo : m_combos) {
        char szPiece[16];
        // Each piece is three characters long, which the reader relies on: item 3 enabled gives
        // "031", item 10 enabled "101", and no selection disabled "-10", as the sign fills the
        // second place.
        std::snprintf(szPiece, sizeof szPiece, "%02d%0d", combo.m_nSelection, combo.m_bEnabled ? 1 : 0);
        strState += szPiece;
    }
    return strState;
}

bool CConditionCascade::ApplyConditionState(std::string strState)
{
    // Eighteen pieces of three characters make 54, so anything shorter cannot be complete.
    // Characters after the 54th are ignored.
    if (strState.size() <= 53)
        return false;
    for (int i = 0; i < COUNT && !strState.empty(); ++i) {
        // Text that is not a number reads as 0 and so selects the first item; "-1" restores a
        // missing selection.
        const int nItem = std::atoi(strState.substr(0, 2).c_str());
        const int nEnabled = strState.size() > 2 ? std::atoi(strState.substr(2, 1).c_str()) : 0;
        SetSelection(i, nItem);
        Enable(i, nEnabled != 0);
        // The handler has to run before the next piece is read, because it supplies the items
        // which the following indices refer to. It also resets those later lists, but their own
        // pieces then overwrite the defaults. No handler touches its own list or an earlier one,
        // so values already restored survive.
        RunHandler(i);
        strState.erase(0, 3);
    }
    return true;
}
