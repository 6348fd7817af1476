/*
 * Holds the state behind a flop filter dialog: check boxes, rank buttons, the flop table, and the
 * masks and counts derived from them. A change follows a fixed order: store the check or button,
 * copy the button ranks into the table if they changed, recount the affected kinds, then run
 * UpdateControls, which sets the enabled flags and rebuilds the selection mask. The totals, lists
 * and results at the end read those masks and counts, so they are current only after that last
 * step. A button's selection is separate from its enabled flag, so a disabled button keeps its
 * selection.
 */
#include "analysis/model/FlopFilterDialogModel.h"

#include "analysis/model/FlopFilter.h"
#include "analysis/model/FlopFilterPool.h"
#include "common/Formatting.h"

#include <algorithm>

namespace {

// Indexed by the entry number given to GetShowOnlyLimit; the last value, kFlopCount, lets the
// whole table through.
constexpr int kShowOnlyLimits[6] = {50, 100, 200, 500, 1000, kFlopCount};
// The literal is split because a hex escape takes in all hex digits that follow it: E, and F
// below, would otherwise become part of the character code.
constexpr const char* kBoldOn = "\x1b"
                                "E";
constexpr const char* kBoldOff = "\x1b"
                                 "F";

// The first rank a row can hold: the middle card is below the top card, the bottom below the middle.
int FirstRank(FlopFilterBlock nBlock, int nRow)
{
    return nBlock == FLOP_BLOCK_TRIPS ? 0 : nRow;
}

// Counts the indexes marked in both masks without building a third one. The loop runs over the
// size of a, so b must be at least as long.
int CountBoth(const FlopMask& a, const FlopMask& b)
{
    int n = 0;
    for (size_t i = 0; i < a.size(); ++i)
        n += a[i] && b[i];
    return n;
}

int CountAll(const FlopMask& a, const FlopMask& b, const FlopMask& c)
{
    int n = 0;
    for (size_t i = 0; i < a.size(); ++i)
        n += a[i] && b[i] && c[i];
    return n;
}

FlopMask Both(const FlopMask& a, const FlopMask& b)
{
    FlopMask result(a.size(), 0);
    for (size_t i = 0; i < a.size(); ++i)
        result[i] = a[i] && b[i];
    return result;
}

} // namespace

CFlopFilterDialogModel::CFlopFilterDialogModel() : m_pTable(std::make_unique<FlopTable>())
{
    BuildFlopTable(*m_pTable);
    // The top rows start enabled because the first Open copies only enabled buttons and the row
    // rule looks only at enabled buttons above. Without this, the first Open would copy no rank at
    // all.
    for (int r = 0; r < 13; ++r) {
        m_aButtons[FLOP_BLOCK_UNPAIRED][0][r].m_bEnabled = true;
        m_aButtons[FLOP_BLOCK_PAIRED][0][r].m_bEnabled = true;
        m_aButtons[FLOP_BLOCK_TRIPS][0][r].m_bEnabled = true;
    }
    // UpdateControls writes m_selectionMask in place and loops over its size, so that mask needs
    // its length from here.
    for (FlopMask* pMask : {&m_unpairedSuitMask, &m_unpairedGapMask, &m_pairedGapMask, &m_pairedMask,
                            &m_tripsMask, &m_selectionMask})
        *pMask = MakeFlopMask();
}

void CFlopFilterDialogModel::Open(const CAppSettings& settings, std::string_view strDefinition,
                                  std::string_view strDeadCards, std::string_view strPlayerCards,
                                  std::string_view strTurnCard, std::string_view strRiverCard)
{
    SetKnownCards(*m_pTable, settings, strDeadCards, strPlayerCards, strTurnCard, strRiverCard);
    // Kept as a member, so that later percentages do not depend on a global that another
    // SetKnownCards call could change.
    m_nKnownCardCount = g_nKnownCardCount;
    CFlopFilterPoolEntry filter;
    filter.ReadDefinitionText(strDefinition);
    // ApplyFilter has to come first, since CopyBlock reads the button selections; the recount then
    // reads the table that CopyBlock filled, and UpdateControls reads the recounted masks.
    ApplyFilter(filter);
    for (FlopFilterBlock nBlock : {FLOP_BLOCK_UNPAIRED, FLOP_BLOCK_PAIRED, FLOP_BLOCK_TRIPS})
        CopyBlock(nBlock, true);
    RecountAll();
    UpdateControls();
}

// --- Check boxes

bool CFlopFilterDialogModel::IsKindChecked(FlopFilterBlock nBlock) const
{
    switch (nBlock) {
    case FLOP_BLOCK_UNPAIRED:
        return m_checks.m_bUnpaired != 0;
    case FLOP_BLOCK_PAIRED:
        return m_checks.m_bPaired != 0;
    default:
        return m_checks.m_bTrips != 0;
    }
}

void CFlopFilterDialogModel::SetKindChecked(FlopFilterBlock nBlock, bool bChecked)
{
    m_bModified = true;
    // Trips is a kind and an option in one, so the option's path does the whole job, including the
    // recount and the update.
    if (nBlock == FLOP_BLOCK_TRIPS) {
        SetOptionChecked(FLOP_OPTION_TRIPS, bChecked);
        return;
    }
    if (nBlock == FLOP_BLOCK_UNPAIRED)
        m_checks.m_bUnpaired = bChecked ? 1 : 0;
    else
        m_checks.m_bPaired = bChecked ? 1 : 0;
    // The unpaired counts are refreshed whichever of the two kinds changed; the paired ones only
    // for their own kind.
    RecountUnpaired();
    if (nBlock == FLOP_BLOCK_PAIRED)
        RecountPaired();
    UpdateControls();
}

// Ignores a number outside the option range. One changed option shifts the values of the options
// in the other groups of its kind, so the whole kind is recounted and not just this option.
void CFlopFilterDialogModel::SetOptionChecked(int nOption, bool bChecked)
{
    if (nOption < 0 || nOption >= kFlopFilterOptionCount)
        return;
    m_bModified = true;
    m_checks.SetOption(nOption, bChecked);
    RecountUnpaired();
    // Relies on the order of the option numbers: the paired options run from
    // FLOP_OPTION_PAIRED_RAINBOW up to just before FLOP_OPTION_TRIPS.
    if (nOption >= FLOP_OPTION_PAIRED_RAINBOW && nOption < FLOP_OPTION_TRIPS)
        RecountPaired();
    else if (nOption == FLOP_OPTION_TRIPS)
        RecountTrips();
    UpdateControls();
}

void CFlopFilterDialogModel::ToggleGapRow(int nRow)
{
    ToggleGapLine(nRow, false);
}

void CFlopFilterDialogModel::ToggleGapColumn(int nColumn)
{
    ToggleGapLine(nColumn, true);
}

// Switches one line of the 5 x 5 gap options. If all five are set they are cleared, otherwise all
// are set: with three of five set, the first call sets all five and the second clears them.
void CFlopFilterDialogModel::ToggleGapLine(int nLine, bool bColumn)
{
    if (nLine < 0 || nLine > 4)
        return;
    // The line number is the first argument of GetGapOption for a column and the second for a row;
    // i runs along the line.
    const auto option = [&](int i) { return bColumn ? GetGapOption(nLine, i) : GetGapOption(i, nLine); };
    bool bAll = true;
    for (int i = 0; i < 5; ++i)
        bAll = bAll && m_checks.IsOptionSet(option(i));
    for (int i = 0; i < 5; ++i)
        m_checks.SetOption(option(i), !bAll);
    m_bModified = true;
    RecountUnpaired();
    UpdateControls();
}

// Returns the value cached by the last recount, or 0 for a number outside the option range.
int CFlopFilterDialogModel::GetOptionValue(int nOption) const
{
    return nOption >= 0 && nOption < kFlopFilterOptionCount ? m_anOptionValue[nOption] : 0;
}

// Counts the kind whether or not it is checked; GetTotal is the variant that gives 0 for an
// unchecked kind. The paired value is counted from its mask on each call, the other two are
// cached.
int CFlopFilterDialogModel::GetKindValue(FlopFilterBlock nBlock) const
{
    switch (nBlock) {
    case FLOP_BLOCK_UNPAIRED:
        return m_nUnpairedValue;
    case FLOP_BLOCK_PAIRED:
        return CountMarkedFlops(m_pairedMask);
    default:
        return m_anOptionValue[FLOP_OPTION_TRIPS];
    }
}

// --- Rank buttons

FlopRankButton& CFlopFilterDialogModel::Button(FlopFilterBlock nBlock, int nRow, int nRank)
{
    // Clamping keeps the access inside the array; a bad index therefore reaches a neighbouring
    // button, which is why the press and drag methods test their arguments before they call this.
    return m_aButtons[nBlock][std::clamp(nRow, 0, 2)][std::clamp(nRank, 0, 12)];
}

const FlopRankButton& CFlopFilterDialogModel::GetRankButton(FlopFilterBlock nBlock, int nRow, int nRank) const
{
    return m_aButtons[nBlock][std::clamp(nRow, 0, 2)][std::clamp(nRank, 0, 12)];
}

// Toggles a button and starts a drag that gives its new state to the buttons passed over. Pressing
// a selected button clears it, so the drag then clears others too. The drag is tied to the block
// it began in until EndDrag.
void CFlopFilterDialogModel::PressRankButton(FlopFilterBlock nBlock, int nRow, int nRank)
{
    if (nRow < 0 || nRow >= GetRowCount(nBlock) || nRank < 0 || nRank > 12)
        return;
    FlopRankButton& button = Button(nBlock, nRow, nRank);
    button.m_bSelected = !button.m_bSelected;
    m_bDragValue = button.m_bSelected;
    m_bDragUnpaired = nBlock == FLOP_BLOCK_UNPAIRED;
    m_bDragPaired = nBlock == FLOP_BLOCK_PAIRED;
    m_bDragTrips = nBlock == FLOP_BLOCK_TRIPS;
    CopyRecountUpdate(nBlock);
}

// Returns true only when a button really changed. Staying on the same button, or passing over one
// that already has the drag's state, costs no recount.
bool CFlopFilterDialogModel::DragOverRankButton(FlopFilterBlock nBlock, int nRow, int nRank)
{
    const bool bDragged = (nBlock == FLOP_BLOCK_UNPAIRED && m_bDragUnpaired) ||
                          (nBlock == FLOP_BLOCK_PAIRED && m_bDragPaired) ||
                          (nBlock == FLOP_BLOCK_TRIPS && m_bDragTrips);
    if (!bDragged || nRow < 0 || nRow >= GetRowCount(nBlock) || nRank < 0 || nRank > 12)
        return false;
    FlopRankButton& button = Button(nBlock, nRow, nRank);
    if (button.m_bSelected == m_bDragValue)
        return false;
    button.m_bSelected = m_bDragValue;
    CopyRecountUpdate(nBlock);
    return true;
}

void CFlopFilterDialogModel::EndDrag()
{
    m_bDragUnpaired = m_bDragPaired = m_bDragTrips = false;
}

// Disables ranks that cannot occur under the selection above. Rank 0 is the highest, so if the
// first selected and enabled rank of the top row is 3, the middle row offers 4 to 12; if the
// middle row's first such rank is then 6, the bottom row offers 7 to 12. Rows are handled from the
// top down because each depends on the enabled flags just set for the one above.
void CFlopFilterDialogModel::ApplyRowRule(FlopFilterBlock nBlock)
{
    if (nBlock == FLOP_BLOCK_TRIPS)
        return;
    for (int nRow = 1; nRow < GetRowCount(nBlock); ++nRow) {
        int nHighest = -1;
        for (int r = 0; r < 13 && nHighest < 0; ++r) {
            const FlopRankButton& above = m_aButtons[nBlock][nRow - 1][r];
            if (above.m_bSelected && above.m_bEnabled)
                nHighest = r;
        }
        if (nHighest < 0) {
            // Without an allowed higher card the lower row has nothing to offer; the paired block leaves
            // its lower row as it is.
            if (nBlock == FLOP_BLOCK_UNPAIRED)
                for (FlopRankButton& button : m_aButtons[nBlock][nRow])
                    button.m_bEnabled = false;
            continue;
        }
        for (int r = 0; r < 13; ++r)
            m_aButtons[nBlock][nRow][r].m_bEnabled = r > nHighest;
    }
}

// Writes a block's allowed ranks into the table, where the recounts read them. With bEnabledOnly
// false a selected button counts even while it is disabled, as ChooseFilter needs.
void CFlopFilterDialogModel::CopyBlock(FlopFilterBlock nBlock, bool bEnabledOnly)
{
    // Brings the enabled flags of the lower rows in line with the current selection before they
    // are read below.
    ApplyRowRule(nBlock);
    const auto allowed = [&](int nRow, int r) {
        const FlopRankButton& button = m_aButtons[nBlock][nRow][r];
        return button.m_bSelected && (button.m_bEnabled || !bEnabledOnly) ? 1 : 0;
    };
    // The table is indexed by rank first and row second, the buttons the other way round.
    for (int r = 0; r < 13; ++r) {
        if (nBlock == FLOP_BLOCK_UNPAIRED)
            for (int nRow = 0; nRow < 3; ++nRow)
                m_pTable->m_bUnpairedRanks[r][nRow] = allowed(nRow, r);
        else if (nBlock == FLOP_BLOCK_PAIRED)
            for (int nRow = 0; nRow < 2; ++nRow)
                m_pTable->m_bPairedRanks[r][nRow] = allowed(nRow, r);
        else
            m_pTable->m_bTripsRanks[r] = allowed(0, r);
    }
    m_bModified = true;
}

void CFlopFilterDialogModel::CopyRecountUpdate(FlopFilterBlock nBlock)
{
    // The table must be filled before the recounts, which match against its rank flags, and
    // UpdateControls comes last because it combines the recounted masks.
    CopyBlock(nBlock, true);
    RecountUnpaired();
    if (nBlock == FLOP_BLOCK_PAIRED)
        RecountPaired();
    else if (nBlock == FLOP_BLOCK_TRIPS)
        RecountTrips();
    UpdateControls();
}

// Leaves out the ranks a row can never hold: rank 0 in the second row, ranks 0 and 1 in the third.
// A full unpaired block is thus 13 + 12 + 11 = 36 buttons.
bool CFlopFilterDialogModel::AllSelected(FlopFilterBlock nBlock) const
{
    for (int nRow = 0; nRow < GetRowCount(nBlock); ++nRow)
        for (int r = FirstRank(nBlock, nRow); r < 13; ++r)
            if (!m_aButtons[nBlock][nRow][r].m_bSelected)
                return false;
    return true;
}

void CFlopFilterDialogModel::SelectAll(FlopFilterBlock nBlock)
{
    for (int nRow = 0; nRow < GetRowCount(nBlock); ++nRow)
        for (int r = FirstRank(nBlock, nRow); r < 13; ++r)
            m_aButtons[nBlock][nRow][r] = {true, true};
    CopyRecountUpdate(nBlock);
}

// --- Refresh buttons

void CFlopFilterDialogModel::Refresh(int nButton)
{
    switch (nButton) {
    case 5:
        // The kind and its suit options are set without a recount here; the two nested calls
        // restore gaps and ranks and bring counts and controls up to date.
        m_checks.m_bUnpaired = 1;
        for (int n = FLOP_OPTION_UNPAIRED_RAINBOW; n <= FLOP_OPTION_UNPAIRED_MONOTONE; ++n)
            m_checks.SetOption(n, true);
        Refresh(6);
        Refresh(7);
        break;
    case 6:
        for (int n = FLOP_OPTION_FIRST_GAP; n <= FLOP_OPTION_LAST_GAP; ++n)
            m_checks.SetOption(n, true);
        m_bModified = true;
        RecountUnpaired();
        UpdateControls();
        break;
    case 7:
        SelectAll(FLOP_BLOCK_UNPAIRED);
        break;
    case 8:
        m_checks.m_bPaired = 1;
        for (int n = FLOP_OPTION_PAIRED_RAINBOW; n <= FLOP_OPTION_BOTTOM_PAIRED; ++n)
            m_checks.SetOption(n, true);
        Refresh(9);
        Refresh(10);
        break;
    case 9:
        for (int n = FLOP_OPTION_PAIRED_RAINBOW; n <= FLOP_OPTION_PAIRED_WIDE_GAP; ++n)
            m_checks.SetOption(n, true);
        m_bModified = true;
        RecountUnpaired();
        RecountPaired();
        UpdateControls();
        break;
    case 10:
        SelectAll(FLOP_BLOCK_PAIRED);
        break;
    case 11:
        // SelectAll, reached through button 12, recounts trips and updates the controls, so
        // setting the check needs no recount of its own.
        m_checks.m_bTrips = 1;
        Refresh(12);
        break;
    case 12:
        SelectAll(FLOP_BLOCK_TRIPS);
        break;
    default:
        break;
    }
}

// A refresh button is available only while its kind is checked and something it restores is not
// yet at its full setting. Buttons 5 and 8 cover their whole kind, so they also ask for their two
// partial buttons.
bool CFlopFilterDialogModel::IsRefreshEnabled(int nButton) const
{
    const auto allOptions = [&](int nFirst, int nLast) {
        for (int n = nFirst; n <= nLast; ++n)
            if (!m_checks.IsOptionSet(n))
                return false;
        return true;
    };
    const bool bUnpaired = m_checks.m_bUnpaired != 0;
    const bool bPaired = m_checks.m_bPaired != 0;
    switch (nButton) {
    case 5:
        return bUnpaired && (!allOptions(FLOP_OPTION_UNPAIRED_RAINBOW, FLOP_OPTION_UNPAIRED_MONOTONE) ||
                             IsRefreshEnabled(6) || IsRefreshEnabled(7));
    case 6:
        return bUnpaired && !allOptions(FLOP_OPTION_FIRST_GAP, FLOP_OPTION_LAST_GAP);
    case 7:
        return bUnpaired && !AllSelected(FLOP_BLOCK_UNPAIRED);
    case 8:
        return bPaired && (!allOptions(FLOP_OPTION_PAIRED_RAINBOW, FLOP_OPTION_BOTTOM_PAIRED) ||
                           IsRefreshEnabled(9) || IsRefreshEnabled(10));
    case 9:
        return bPaired && !allOptions(FLOP_OPTION_PAIRED_FIRST_GAP, FLOP_OPTION_PAIRED_WIDE_GAP);
    case 10:
        return bPaired && !AllSelected(FLOP_BLOCK_PAIRED);
    case 11:
    case 12:
        return m_checks.m_bTrips && !AllSelected(FLOP_BLOCK_TRIPS);
    default:
        return false;
    }
}

// --- Switches

void CFlopFilterDialogModel::SetDistinct(bool bDistinct)
{
    m_pTable->m_bDistinct = bDistinct ? 1 : 0;
    m_bModified = true;
    RecountAll();
    UpdateControls();
}

void CFlopFilterDialogModel::SetWheels(bool bWheels)
{
    m_pTable->m_bWheels = bWheels ? 1 : 0;
    m_bModified = true;
    RecountAll();
    UpdateControls();
}

// --- Stored filters

std::string CFlopFilterDialogModel::GetDefinitionText() const
{
    CFlopFilterPoolEntry dummy;
    // A placeholder name; SaveFilter hands the real one to the pool separately.
    dummy.m_strName = "Dummy";
    dummy.CopySettings(m_checks);
    // Stores the selections and not the enabled flags, so ranks that are disabled at the moment
    // survive saving and reopening.
    for (int r = 0; r < 13; ++r) {
        for (int nRow = 0; nRow < 3; ++nRow)
            dummy.m_bUnpairedRanks[r][nRow] = m_aButtons[FLOP_BLOCK_UNPAIRED][nRow][r].m_bSelected;
        for (int nRow = 0; nRow < 2; ++nRow)
            dummy.m_bPairedRanks[r][nRow] = m_aButtons[FLOP_BLOCK_PAIRED][nRow][r].m_bSelected;
        dummy.m_bTripsRanks[r] = m_aButtons[FLOP_BLOCK_TRIPS][0][r].m_bSelected;
    }
    return dummy.GetDefinitionText();
}

// Changes only the checks and the button selections. The table, masks and counts still belong to
// the previous state until the caller has run CopyBlock, RecountAll and UpdateControls.
void CFlopFilterDialogModel::ApplyFilter(const CFlopFilterPoolEntry& filter)
{
    m_checks.CopySettings(filter);
    for (int r = 0; r < 13; ++r) {
        for (int nRow = 0; nRow < 3; ++nRow)
            m_aButtons[FLOP_BLOCK_UNPAIRED][nRow][r].m_bSelected = filter.m_bUnpairedRanks[r][nRow] != 0;
        for (int nRow = 0; nRow < 2; ++nRow)
            m_aButtons[FLOP_BLOCK_PAIRED][nRow][r].m_bSelected = filter.m_bPairedRanks[r][nRow] != 0;
        m_aButtons[FLOP_BLOCK_TRIPS][0][r].m_bSelected = filter.m_bTripsRanks[r] != 0;
    }
}

void CFlopFilterDialogModel::ChooseFilter(const CFlopFilterPoolEntry& filter)
{
    ApplyFilter(filter);
    for (FlopFilterBlock nBlock : {FLOP_BLOCK_UNPAIRED, FLOP_BLOCK_PAIRED, FLOP_BLOCK_TRIPS})
        CopyBlock(nBlock, false);
    RecountAll();
    UpdateControls();
}

std::string CFlopFilterDialogModel::GetSaveProposal(const CFlopFilterPool& pool) const
{
    const CFlopFilterPoolEntry* pEntry = pool.GetAt(m_nFilterIndex);
    if (!pEntry)
        return {};
    // A filter that is not user-defined gets a new name: an entry called Dry is proposed as copy
    // of Dry. A user-defined one keeps its name.
    std::string strName = pEntry->m_bUserDefined ? pEntry->m_strName : "copy of " + pEntry->m_strName;
    TrimChars(strName, " ", false, true);
    return strName;
}

int CFlopFilterDialogModel::SaveFilter(CFlopFilterPool& pool, const std::string& strName)
{
    // Clearing the flag first is enough, because neither GetDefinitionText nor SetFilterIndex sets
    // it again.
    m_bModified = false;
    const int nIndex = pool.AddOrUpdate(GetDefinitionText(), strName);
    SetFilterIndex(pool, nIndex);
    return nIndex;
}

bool CFlopFilterDialogModel::DeleteFilter(CFlopFilterPool& pool, int nIndex)
{
    if (!pool.GetAt(nIndex) || !pool.RemoveAt(nIndex))
        return false;
    // The pool has changed, so the current index is checked again and falls back to 0 when it is
    // out of range. The entry found there is applied; if there is none, the present settings stay.
    SetFilterIndex(pool, m_nFilterIndex);
    if (const CFlopFilterPoolEntry* pEntry = pool.GetAt(m_nFilterIndex))
        ChooseFilter(*pEntry);
    return true;
}

// An index outside the pool becomes 0, also for an empty pool, so an entry fetched with it must
// still be tested for null.
void CFlopFilterDialogModel::SetFilterIndex(const CFlopFilterPool& pool, int nIndex)
{
    m_nFilterIndex = nIndex >= 0 && nIndex < pool.GetSize() ? nIndex : 0;
}

// --- Counting

void CFlopFilterDialogModel::RecountUnpaired()
{
    const FlopTable& table = *m_pTable;
    UniteFlopFilterOptions(table, m_checks, FLOP_OPTION_UNPAIRED_RAINBOW, FLOP_OPTION_UNPAIRED_MONOTONE,
                           m_unpairedSuitMask);
    UniteFlopFilterOptions(table, m_checks, FLOP_OPTION_FIRST_GAP, FLOP_OPTION_LAST_GAP, m_unpairedGapMask);
    FlopMask option;
    for (int n = FLOP_OPTION_UNPAIRED_RAINBOW; n <= FLOP_OPTION_UNPAIRED_MONOTONE; ++n) {
        MatchFlopFilterOption(table, n, option);
        m_anOptionValue[n] = CountBoth(option, m_unpairedGapMask);
    }
    for (int n = FLOP_OPTION_FIRST_GAP; n <= FLOP_OPTION_LAST_GAP; ++n) {
        MatchFlopFilterOption(table, n, option);
        m_anOptionValue[n] = CountBoth(option, m_unpairedSuitMask);
    }
    m_nUnpairedValue = CountBoth(m_unpairedSuitMask, m_unpairedGapMask);
}

void CFlopFilterDialogModel::RecountPaired()
{
    const FlopTable& table = *m_pTable;
    FlopMask suits, positions, option;
    UniteFlopFilterOptions(table, m_checks, FLOP_OPTION_PAIRED_RAINBOW, FLOP_OPTION_PAIRED_TWO_TONE, suits);
    UniteFlopFilterOptions(table, m_checks, FLOP_OPTION_TOP_PAIRED, FLOP_OPTION_BOTTOM_PAIRED, positions);
    UniteFlopFilterOptions(table, m_checks, FLOP_OPTION_PAIRED_FIRST_GAP, FLOP_OPTION_PAIRED_WIDE_GAP,
                           m_pairedGapMask);
    // Each option is counted against the two groups it does not belong to. The comparisons rely on
    // the option numbers running from suits over pair positions to gaps.
    for (int n = FLOP_OPTION_PAIRED_RAINBOW; n <= FLOP_OPTION_PAIRED_WIDE_GAP; ++n) {
        MatchFlopFilterOption(table, n, option);
        if (n <= FLOP_OPTION_PAIRED_TWO_TONE)
            m_anOptionValue[n] = CountAll(option, positions, m_pairedGapMask);
        else if (n <= FLOP_OPTION_BOTTOM_PAIRED)
            m_anOptionValue[n] = CountAll(option, suits, m_pairedGapMask);
        else
            m_anOptionValue[n] = CountAll(option, suits, positions);
    }
    // Kept for GetKindValue and UpdateControls, which need the flops that pass all three groups.
    m_pairedMask = Both(Both(suits, positions), m_pairedGapMask);
}

void CFlopFilterDialogModel::RecountTrips()
{
    MatchFlopFilterOption(*m_pTable, FLOP_OPTION_TRIPS, m_tripsMask);
    m_anOptionValue[FLOP_OPTION_TRIPS] = CountMarkedFlops(m_tripsMask);
}

void CFlopFilterDialogModel::RecountAll()
{
    RecountUnpaired();
    RecountPaired();
    RecountTrips();
}

void CFlopFilterDialogModel::UpdateControls()
{
    for (FlopFilterBlock nBlock : {FLOP_BLOCK_UNPAIRED, FLOP_BLOCK_PAIRED, FLOP_BLOCK_TRIPS}) {
        const bool bEnabled = IsKindChecked(nBlock);
        // Each button first follows its kind's check box, then the row rule narrows the lower
        // rows. In the opposite order this loop would enable again what the rule had disabled.
        for (int nRow = 0; nRow < GetRowCount(nBlock); ++nRow)
            for (int r = FirstRank(nBlock, nRow); r < 13; ++r)
                m_aButtons[nBlock][nRow][r].m_bEnabled = bEnabled;
        ApplyRowRule(nBlock);
    }
    const FlopMask unpaired = Both(m_unpairedSuitMask, m_unpairedGapMask);
    // A kind adds its flops only while it is checked; its mask stays filled either way, so
    // checking it again brings them back.
    for (size_t i = 0; i < m_selectionMask.size(); ++i)
        m_selectionMask[i] = (m_checks.m_bUnpaired && unpaired[i]) ||
                             (m_checks.m_bPaired && m_pairedMask[i]) || (m_checks.m_bTrips && m_tripsMask[i]);
    m_nSelectedCount = CountMarkedFlops(m_selectionMask);
}

// --- Selection and texts

int CFlopFilterDialogModel::GetTotal(FlopFilterBlock nBlock) const
{
    return IsKindChecked(nBlock) ? GetKindValue(nBlock) : 0;
}

// With the distinct switch on, the base is fixed and known cards do not lower it; otherwise it
// depends on the count taken in Open.
int CFlopFilterDialogModel::GetPercentageBase() const
{
    return m_pTable->m_bDistinct ? kDistinctFlopCount : GetAvailableFlopCount(m_nKnownCardCount);
}

std::string CFlopFilterDialogModel::GetTotalsText(bool bPercentages) const
{
    const int nBase = GetPercentageBase();
    const int anCount[4] = {
        GetTotal(FLOP_BLOCK_UNPAIRED) + GetTotal(FLOP_BLOCK_PAIRED) + GetTotal(FLOP_BLOCK_TRIPS),
        GetTotal(FLOP_BLOCK_UNPAIRED), GetTotal(FLOP_BLOCK_PAIRED), GetTotal(FLOP_BLOCK_TRIPS)};
    // Each part: the leading number bold, the other in brackets. With no flop left to count (50 and more
    // known cards) every percentage is 0.
    static constexpr const char* s_aBefore[4] = {"", ", ", " + ", " + "};
    static constexpr const char* s_aLabel[4] = {" flops total", " unpaired", " paired", " trip"};
    std::string strText;
    for (int i = 0; i < 4; ++i) {
        const std::string strCount = FormatDouble(anCount[i], 2);
        // The factor 100.0 makes this a floating-point division: 50 flops of a base of 200 give
        // 25.
        const std::string strPercent = FormatDouble(nBase > 0 ? anCount[i] * 100.0 / nBase : 0.0, 2);
        const std::string strBold = bPercentages ? strPercent + "%" : strCount;
        const std::string strOther = bPercentages ? strCount : strPercent + "%";
        strText += s_aBefore[i];
        strText += kBoldOn + strBold + kBoldOff;
        // The paired part names its kind before the bracket.
        if (i == 2)
            strText += std::string(s_aLabel[i]) + " (" + strOther + ")";
        else
            strText += " (" + strOther + ")" + s_aLabel[i];
    }
    return strText;
}

// Lists the selected flops in table order up to nLimit: with flops 4, 7 and 9 selected and a limit
// of 2, it lists 4 and 7. nListed returns how many were written.
std::string CFlopFilterDialogModel::BuildFlopList(int nFormat, int nLimit, int& nListed,
                                                  const std::function<bool(int)>& progress) const
{
    std::string strList;
    nListed = 0;
    const int nSize = GetFlopTableSize(*m_pTable);
    for (int n = 0; n < nSize && nListed < nLimit; ++n) {
        if (!m_selectionMask[static_cast<size_t>(n)])
            continue;
        if (nListed > 0)
            strList += ", ";
        // A flop of pictures or coloured cards stays on one line of the page.
        if (nFormat == FLOP_TEXT_PLAIN)
            strList += GetFlopText(*m_pTable, n, nFormat);
        else
            strList += "<nobr>" + GetFlopText(*m_pTable, n, nFormat) + "</nobr>";
        ++nListed;
        // The callback gets the running count after the flop was added, so when it returns false
        // the list still ends with a complete entry. An empty callback is skipped.
        if (progress && !progress(nListed))
            break;
    }
    return strList;
}

std::string CFlopFilterDialogModel::BuildFlopListPage(std::string_view strStyle, std::string_view strList)
{
    std::string strPage = "<HTML><BODY leftmargin=2 topmargin=2 rightmargin=2 bottommargin=2>\n";
    strPage += strStyle;
    strPage += strList;
    // Closes a font element that strStyle has to open.
    strPage += "</font>\n</BODY></HTML>\n";
    return strPage;
}

int CFlopFilterDialogModel::GetShowOnlyLimit(int nEntry)
{
    // Entries outside the table take the nearest limit: -1 gives 50, and 6 or more gives
    // kFlopCount.
    return kShowOnlyLimits[std::clamp(nEntry, 0, 5)];
}

std::string CFlopFilterDialogModel::GetExportText(int nLimit) const
{
    int nListed = 0;
    return BuildFlopList(FLOP_TEXT_PLAIN, nLimit, nListed);
}

// Writes the selection as six parallel columns, rank and suit of each of the three cards, packed
// from index 0. Entries from m_nResultCount on keep -1: with one selected flop, only index 0 of
// each column is filled.
void CFlopFilterDialogModel::FillResult(FlopFilterResult& result) const
{
    for (std::vector<int>& cards : result.m_nResultCards)
        cards.assign(kFlopCount, -1);
    result.m_nResultCount = 0;
    const int nSize = GetFlopTableSize(*m_pTable);
    for (int n = 0; n < nSize; ++n) {
        if (!m_selectionMask[static_cast<size_t>(n)])
            continue;
        const FlopCards f = GetFlopCards(*m_pTable, n);
        const int anCard[6] = {f.nRank1, f.nSuit1, f.nRank2, f.nSuit2, f.nRank3, f.nSuit3};
        for (int i = 0; i < 6; ++i)
            result.m_nResultCards[static_cast<size_t>(i)][static_cast<size_t>(result.m_nResultCount)] =
                anCard[i];
        ++result.m_nResultCount;
    }
}
