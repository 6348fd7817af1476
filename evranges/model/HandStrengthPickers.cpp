/*
 * Holds the item lists, enabled flags and selections of pickers that depend on each other. Select
 * stores a choice and calls that picker's handler, which refills the pickers below it, selects
 * their first items and calls the next handler. A change thus runs down its own group: made hand,
 * flush draw or straight draw. The handlers recognise choices by item index, so the order of the
 * lists and the numbers in the conditions must change together.
 */
#include "evranges/model/HandStrengthPickers.h"

namespace {

using Items = std::vector<std::string>;

// The index is the category c used below: 1-9 have detail lists, 10 is "Nothing" and 11 is the
// separator line.
const Items s_aMadeHands = {"-",        "Straight Flush",  "Four of a kind", "Full house", "Flush",
                            "Straight", "Three of a kind", "Two pair",       "One pair",   "Overcards",
                            "Nothing",  "---------------", "all hands"};
const Items s_aBetterWorse = {"Exactly", "Or better", "Or worse"};
const Items s_aAboveBelow = {"Exactly", "Or above", "Or below"};
const Items s_aFlushDraws = {"-", "Flushdraw", "Backdoor flushdraw"};
const Items s_aStraightDraws = {"-", "OESD/DBB", "Gutshot", "Backdoor"};
// Copied into s_aMadeHandDetails during static initialisation, which runs from top to bottom here,
// so this list must stay above that table.
const Items s_aHoleCards = {
    "-", "Both holecards", "One holecard", "At least one holecard", "At most one holecard", "No holecards"};
const Items s_aFlushHoleCards = {"-", "Both holecards", "One holecard", "At least one holecard",
                                 "At most one holecard"};
const Items s_aFlushNuts = {"Any",         "To nuts",     "To 2nd nuts", "To 3rd nuts",
                            "To 4th nuts", "To 5th nuts", "Weaker"};
const Items s_aBackdoorStraights = {"Any", "2 OESD, 2 GSSD", "1 OESD, 2 GSSD", "4 GSSD", "2 GSSD"};

// Detail lists of the made-hand categories 1-9.
const Items s_aMadeHandDetails[10] = {
    {},
    s_aHoleCards,
    s_aHoleCards,
    {"-", "No set", "Using a set"},
    {"-", "Nut flush", "2nd nut flush", "3rd nut flush", "4th nut flush", "5th nut flush", "Weaker flush"},
    {"-", "Nut", "No nut"},
    {"-", "Trips", "Set"},
    {"-", "Pocket pair", "Two holecards", "One holecard", "On board"},
    {"-", "Over pocket pair", "Top pair", "2nd pocket pair", "2nd pair", "<= 3rd pocket pair", "<= 3rd pair"},
    {"Any", "Two overcards with ace", "Two overcards without ace", "One overcard with ace",
     "One overcard without ace"},
};

// The second detail of category c with detail d.
const Items& MadeHandExtraItems(int c, int d)
{
    // The function returns a reference, so its lists are static. This empty one tells the caller
    // that there is no second detail.
    static const Items s_aNone;
    static const Items s_aTripsKickers = {"-", "Top kicker", "2nd kicker", "3rd kicker", "weaker kicker"};
    static const Items s_aSets = {"-", "Top set", "2nd set", "3rd set", "4th set", "5th set"};
    static const Items s_aPocketPairs = {"-", "With overpair", "With 2nd pocket", "With <= 3rd pocket"};
    static const Items s_aPairs = {"-", "Top pair", "2nd pair", "3rd pair", "Weaker pair"};
    static const Items s_aPairKickers = {"-", "Top kicker", "2nd kicker", "3rd kicker", "Weaker kicker"};
    // Categories 1 and 2 already offer the hole cards as first detail and fall through to the
    // empty list. So does a full house "Using a set" (c 3, d 2).
    if ((c == 3 && (d == 0 || d == 1)) || c == 4 || c == 5 || (c == 6 && d == 0))
        return s_aHoleCards;
    if (c == 6 && d == 1)
        return s_aTripsKickers;
    if (c == 6 && d == 2)
        return s_aSets;
    if (c == 7 && d == 1)
        return s_aPocketPairs;
    if (c == 7 && (d == 2 || d == 3))
        return s_aPairs;
    // The even details are "Top pair", "2nd pair" and "<= 3rd pair", which take a kicker; the odd
    // ones are pocket pairs.
    if (c == 8 && (d == 2 || d == 4 || d == 6))
        return s_aPairKickers;
    return s_aNone;
}

bool IsFlushDraw(int f)
{
    return f == 1 || f == 2;
}

} // namespace

CHandStrengthPickers::CHandStrengthPickers()
{
    // The comparison pickers keep these items for good, and the handlers only switch them on and
    // off. ResetAll comes last, because SetItems leaves a picker without a selection.
    SetItems(MadeHandCompare, s_aBetterWorse, false);
    SetItems(MadeHandDetailCompare, s_aAboveBelow, false);
    SetItems(MadeHandExtraCompare, s_aBetterWorse, false);
    SetItems(FlushDrawCompare, s_aBetterWorse, false);
    SetItems(FlushDrawNutsCompare, s_aBetterWorse, false);
    SetItems(StraightDrawCompare, s_aBetterWorse, false);
    SetItems(StraightDrawDetailCompare, s_aBetterWorse, false);
    SetItems(MadeHand, s_aMadeHands, true);
    SetItems(FlushDraw, s_aFlushDraws, true);
    SetItems(StraightDraw, s_aStraightDraws, true);
    ResetAll();
}

void CHandStrengthPickers::SetItems(int nPicker, const std::vector<std::string>& aItems, bool bEnabled)
{
    Picker& picker = m_aPickers[size_t(nPicker)];
    picker.aItems = aItems;
    picker.bEnabled = bEnabled;
    // An index into the old list means nothing in the new one, so callers follow up with
    // SelectFirst.
    picker.nSelected = -1;
}

void CHandStrengthPickers::SelectFirst(int nPicker)
{
    Picker& picker = m_aPickers[size_t(nPicker)];
    picker.nSelected = picker.aItems.empty() ? -1 : 0;
}

void CHandStrengthPickers::Select(int nPicker, int nItem)
{
    if (nPicker < 0 || nPicker >= kPickers)
        return;
    Picker& picker = m_aPickers[size_t(nPicker)];
    // An invalid item clears the selection, and the handler still runs. Select(MadeHand, 99)
    // therefore also empties and disables the made-hand details.
    picker.nSelected = nItem >= 0 && nItem < int(picker.aItems.size()) ? nItem : -1;
    switch (nPicker) {
    case MadeHand:
        OnMadeHand();
        break;
    case MadeHandDetail:
        OnMadeHandDetail();
        break;
    case MadeHandExtra:
        OnMadeHandExtra();
        break;
    case FlushDraw:
        OnFlushDraw();
        break;
    case FlushDrawNuts:
        OnFlushDrawNuts();
        break;
    case FlushDrawHoleCards:
        OnFlushDrawHoleCards();
        break;
    case StraightDraw:
        OnStraightDraw();
        break;
    case StraightDrawDetail:
        OnStraightDrawDetail();
        break;
    default:
        break;
    }
}

void CHandStrengthPickers::ResetGroup(int nGroup)
{
    static constexpr int s_anFirst[] = {MadeHand, FlushDraw, StraightDraw};
    // Choosing item 0, the "-" entry, lets the handlers clear the rest of the group. The array is
    // indexed by group and must keep the group order.
    if (nGroup >= 0 && nGroup < 3)
        Select(s_anFirst[nGroup], 0);
}

void CHandStrengthPickers::ResetAll()
{
    // This pass is needed for StraightDrawDetailCompare: the straight-draw handlers enable or
    // disable it but never return it to its first item.
    for (Picker& picker : m_aPickers)
        picker.nSelected = picker.aItems.empty() ? -1 : 0;
    for (int nGroup = GroupMadeHands; nGroup <= GroupStraightDraws; ++nGroup)
        ResetGroup(nGroup);
}

std::array<int, CHandStrengthPickers::kPickers> CHandStrengthPickers::GetValues() const
{
    std::array<int, kPickers> anValues{};
    for (int i = 0; i < kPickers; ++i)
        anValues[size_t(i)] = Sel(i);
    return anValues;
}

bool CHandStrengthPickers::IsConditionPicked() const
{
    const int c = Sel(MadeHand);
    // Item 0 is "-" in all three pickers and counts as no choice, while "Nothing" (10) is a
    // condition of its own.
    return (c >= 1 && c <= 10) || c == kAllHands || Sel(FlushDraw) >= 1 || Sel(StraightDraw) >= 1;
}

void CHandStrengthPickers::OnMadeHand()
{
    const int c = Sel(MadeHand);
    // Also guards the table access below, which has rows 0-9 only.
    const bool bDetails = c >= 1 && c <= 9;
    m_aPickers[MadeHandCompare].bEnabled = bDetails;
    SetItems(MadeHandDetail, bDetails ? s_aMadeHandDetails[c] : Items(), bDetails);
    SelectFirst(MadeHandCompare);
    SelectFirst(MadeHandDetail);
    // Reads the detail selection, so it must follow SelectFirst. Picking "One pair" (8) gives d =
    // 0 and no second detail; choosing "Top pair" (2) afterwards brings in the kickers.
    OnMadeHandDetail();
}

void CHandStrengthPickers::OnMadeHandDetail()
{
    const int c = Sel(MadeHand);
    const int d = Sel(MadeHandDetail);
    const Items& aExtra = MadeHandExtraItems(c, d);
    SetItems(MadeHandExtra, aExtra, !aExtra.empty());
    // Only flushes (4) and single pairs (8) have details that run in rank order, which "Or above"
    // and "Or below" need; "-" gives nothing to compare with.
    m_aPickers[MadeHandDetailCompare].bEnabled = (c == 4 || c == 8) && d >= 1;
    m_aPickers[MadeHandExtraCompare].bEnabled = false;
    SelectFirst(MadeHandDetailCompare);
    SelectFirst(MadeHandExtra);
    OnMadeHandExtra();
    SelectFirst(MadeHandExtraCompare);
}

void CHandStrengthPickers::OnMadeHandExtra()
{
    const int c = Sel(MadeHand);
    const int d = Sel(MadeHandDetail);
    const int e = Sel(MadeHandExtra);
    // Repeats the cases of MadeHandExtraItems that yield kickers, sets or pairs and leaves out the
    // hole-card lists. A new ranked list there needs its case here too.
    m_aPickers[MadeHandExtraCompare].bEnabled =
        e >= 1 && ((c == 6 && (d == 1 || d == 2)) || (c == 7 && d >= 1 && d <= 3) ||
                   (c == 8 && (d == 2 || d == 4 || d == 6)));
}

void CHandStrengthPickers::OnFlushDraw()
{
    const bool bDraw = IsFlushDraw(Sel(FlushDraw));
    m_aPickers[FlushDrawCompare].bEnabled = bDraw;
    SetItems(FlushDrawNuts, bDraw ? s_aFlushNuts : Items(), bDraw);
    SelectFirst(FlushDrawCompare);
    SelectFirst(FlushDrawNuts);
    // Continues the chain, so a new flush draw also resets the nuts and hole-card choices.
    OnFlushDrawNuts();
}

void CHandStrengthPickers::OnFlushDrawNuts()
{
    const bool bDraw = IsFlushDraw(Sel(FlushDraw));
    // Switched off only for the moment: the hole-card handler at the end decides again. With a
    // flush draw and "To 2nd nuts" (2) it is enabled once more.
    m_aPickers[FlushDrawNutsCompare].bEnabled = false;
    SetItems(FlushDrawHoleCards, bDraw ? s_aFlushHoleCards : Items(), bDraw);
    SelectFirst(FlushDrawNutsCompare);
    SelectFirst(FlushDrawHoleCards);
    OnFlushDrawHoleCards();
}

void CHandStrengthPickers::OnFlushDrawHoleCards()
{
    // "Any" (0) sets no level to compare with, so the comparison needs an item from 1 on.
    m_aPickers[FlushDrawNutsCompare].bEnabled = IsFlushDraw(Sel(FlushDraw)) && Sel(FlushDrawNuts) >= 1;
}

void CHandStrengthPickers::OnStraightDraw()
{
    const int g = Sel(StraightDraw);
    m_aPickers[StraightDrawCompare].bEnabled = g >= 1 && g <= 3;
    // For "OESD/DBB" and "Gutshot" the detail itself is the hole-card choice. "Backdoor" (3) uses
    // it for the kind of draw and moves the hole cards to the third picker.
    SetItems(StraightDrawDetail,
             g == 3               ? s_aBackdoorStraights
             : (g == 1 || g == 2) ? s_aHoleCards
                                  : Items(),
             g >= 1 && g <= 3);
    m_aPickers[StraightDrawDetailCompare].bEnabled = g == 3;
    SetItems(StraightDrawHoleCards, Items(), false);
    SelectFirst(StraightDrawCompare);
    SelectFirst(StraightDrawDetail);
    OnStraightDrawDetail();
    SelectFirst(StraightDrawHoleCards);
}

void CHandStrengthPickers::OnStraightDrawDetail()
{
    const bool bBackdoor = Sel(StraightDraw) == 3;
    m_aPickers[StraightDrawDetailCompare].bEnabled = bBackdoor;
    // Refilled on each detail change, so an earlier hole-card choice falls back to "-" even when
    // "Backdoor" stays selected.
    SetItems(StraightDrawHoleCards, bBackdoor ? s_aHoleCards : Items(), bBackdoor);
    SelectFirst(StraightDrawHoleCards);
}
