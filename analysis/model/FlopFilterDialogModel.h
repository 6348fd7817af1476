#pragma once

#include "analysis/model/FlopFilterPoolEntry.h"
#include "analysis/model/FlopTable.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class CFlopFilterPool;

// The three blocks of the flop-filter window.
enum FlopFilterBlock
{
    FLOP_BLOCK_UNPAIRED = 0, // rank rows: top, middle, bottom card
    FLOP_BLOCK_PAIRED = 1,   // rank rows: higher rank, lower rank
    FLOP_BLOCK_TRIPS = 2,    // one rank row
};

// A rank button: selected = the rank is allowed; a disabled button counts as not allowed when a block is
// copied by the enabled-only rule.
struct FlopRankButton
{
    bool m_bSelected = false;
    bool m_bEnabled = false;
};

// The flops chosen by OK: count and, per flop in table order, rank and suit of its three cards; entries
// past the count are -1.
struct FlopFilterResult
{
    int m_nResultCount = 0;
    std::array<std::vector<int>, 6> m_nResultCards; // rank 1, suit 1, rank 2, suit 2, rank 3, suit 3
};

// The state of the flop-filter window without the window: the check boxes (kind flags and options 0-36,
// held as a filter record), the rank buttons, the group masks kept between recounts, each box's value, the
// selection, the percentage base, the totals line, the flop list and export texts and the OK result. Each
// operation ends as the window's refresh does: masks recounted as the operation asks, enabling and row
// rule applied, selection computed; the window then draws what this holds. User-interface thread.
class CFlopFilterDialogModel
{
  public:
    // Builds the table; only the top rows of the unpaired and paired blocks and the trips row are enabled.
    CFlopFilterDialogModel();

    // Opening: the known cards (SetKnownCards, which takes the distinct and wheels switches of settings),
    // the stored definition applied to boxes and buttons, the three blocks copied by the enabled-only rule,
    // everything counted.
    void Open(const CAppSettings& settings, std::string_view strDefinition, std::string_view strDeadCards,
              std::string_view strPlayerCards, std::string_view strTurnCard, std::string_view strRiverCard);

    // --- Check boxes. Options 0-36 and the kind flags; the trips kind is option 37.
    bool IsKindChecked(FlopFilterBlock nBlock) const;
    bool IsOptionChecked(int nOption) const { return m_checks.IsOptionSet(nOption); }
    // A click: sets m_bModified, recounts the unpaired block (and the paired block for the paired kind
    // and options 28-36, the trips for the trips kind) and refreshes.
    void SetKindChecked(FlopFilterBlock nBlock, bool bChecked);
    void SetOptionChecked(int nOption, bool bChecked);
    // Whole rows and columns of the gap grid: all five checked become unchecked, otherwise all checked.
    void ToggleGapRow(int nRow);
    void ToggleGapColumn(int nColumn);

    // The number a box shows: options 0-37 and the kind boxes (the block's total).
    int GetOptionValue(int nOption) const;
    int GetKindValue(FlopFilterBlock nBlock) const;

    // --- Rank buttons. Rows: 3 unpaired, 2 paired, 1 trips; rank 0 (A) to 12 (2).
    static int GetRowCount(FlopFilterBlock nBlock)
    {
        return nBlock == FLOP_BLOCK_UNPAIRED ? 3 : nBlock == FLOP_BLOCK_PAIRED ? 2 : 1;
    }
    const FlopRankButton& GetRankButton(FlopFilterBlock nBlock, int nRow, int nRank) const;
    // A press on a button (enabled or not): toggles it, starts a drag of its block painting the new state,
    // copies the block (enabled-only rule) and recounts.
    void PressRankButton(FlopFilterBlock nBlock, int nRow, int nRank);
    // The mouse over a button while the left button is held: a button of the dragged block takes the
    // drag's state; true when that changed anything (the block is then copied and recounted).
    bool DragOverRankButton(FlopFilterBlock nBlock, int nRow, int nRank);
    // The left button's release ends every drag.
    void EndDrag();
    bool IsDragging() const { return m_bDragUnpaired || m_bDragPaired || m_bDragTrips; }

    // --- Refresh buttons 5 to 12 (their control ids) and whether each has something to do.
    void Refresh(int nButton);
    bool IsRefreshEnabled(int nButton) const;

    // --- The switches of the window (kept here until OK hands them to the application).
    bool IsDistinct() const { return m_pTable->m_bDistinct != 0; }
    bool IsWheels() const { return m_pTable->m_bWheels != 0; }
    void SetDistinct(bool bDistinct);
    void SetWheels(bool bWheels);

    // --- Stored filters.
    // The current definition text: boxes and the buttons' selected states.
    std::string GetDefinitionText() const;
    // Boxes and buttons from a filter, the blocks copied by the plain rule, all recounted (a filter chosen
    // from the list).
    void ChooseFilter(const CFlopFilterPoolEntry& filter);
    // The name Save proposes: the shown filter's name, "copy of " + it for a predefined one, trailing
    // blanks removed; "" when the list has no such filter.
    std::string GetSaveProposal(const CFlopFilterPool& pool) const;
    // Stores the current definition under the name (AddOrUpdate), clears m_bModified and shows that
    // filter; returns its index.
    int SaveFilter(CFlopFilterPool& pool, const std::string& strName);
    // Removes the filter at nIndex (nothing for an invalid index), then shows and applies the filter now at
    // m_nFilterIndex (the first when none follows). False when nothing was removed.
    bool DeleteFilter(CFlopFilterPool& pool, int nIndex);
    // The index the list shows: nIndex, or 0 when it is not below the pool's size.
    void SetFilterIndex(const CFlopFilterPool& pool, int nIndex);

    // --- Selection and texts.
    const FlopMask& GetSelection() const { return m_selectionMask; }
    int GetSelectedCount() const { return m_nSelectedCount; }
    // The counts of the totals line: unpaired, paired, trips (0 for an unchecked kind).
    int GetTotal(FlopFilterBlock nBlock) const;
    // 1,755 with the distinct table, else the flops that avoid the known cards.
    int GetPercentageBase() const;
    // The totals line with ESC mark-up (bold numbers), counts first or percentages first.
    std::string GetTotalsText(bool bPercentages) const;
    // The selected flops in table order, at most nLimit, as GetFlopText in nFormat joined by ", ", each
    // flop of a format other than FLOP_TEXT_PLAIN inside "<nobr>" and "</nobr>". The
    // callback, when given, gets the number listed after every flop and stops the list by returning
    // false. nListed receives the number listed.
    std::string BuildFlopList(int nFormat, int nLimit, int& nListed,
                              const std::function<bool(int)>& progress = {}) const;
    // The page of the flop list: head, the style block, the list, "</font>" and the end of the page.
    static std::string BuildFlopListPage(std::string_view strStyle, std::string_view strList);
    // The limit of a "Show only" entry 0-5 (clamped): 50, 100, 200, 500, 1,000, all (22,100).
    static int GetShowOnlyLimit(int nEntry);
    // The CSV export: the listed flops (limit as the list) as plain text, one line, no line break.
    std::string GetExportText(int nLimit) const;
    // The result of OK.
    void FillResult(FlopFilterResult& result) const;
    // The table with the known cards and switches (flop texts, known-card count).
    const FlopTable& GetTable() const { return *m_pTable; }
    int GetKnownCardCount() const { return m_nKnownCardCount; }

    bool m_bModified = false;
    int m_nFilterIndex = 0;

  private:
    FlopRankButton& Button(FlopFilterBlock nBlock, int nRow, int nRank);
    void ApplyFilter(const CFlopFilterPoolEntry& filter);
    // Row nLine (g2 = nLine) or column nLine (g1 = nLine) of the gap grid.
    void ToggleGapLine(int nLine, bool bColumn);
    void ApplyRowRule(FlopFilterBlock nBlock);
    // Copies a block's buttons into the table (bEnabledOnly: a disabled button counts as not allowed).
    void CopyBlock(FlopFilterBlock nBlock, bool bEnabledOnly);
    void RecountUnpaired();
    void RecountPaired();
    void RecountTrips();
    void RecountAll();
    // Block enabling by the kind boxes with the row rule, and the selection.
    void UpdateControls();
    void CopyRecountUpdate(FlopFilterBlock nBlock);
    bool AllSelected(FlopFilterBlock nBlock) const;
    void SelectAll(FlopFilterBlock nBlock);

    std::unique_ptr<FlopTable> m_pTable;
    CFlopFilterPoolEntry m_checks; // kind flags and options as the boxes show them
    FlopRankButton m_aButtons[3][3][13];
    FlopMask m_unpairedSuitMask, m_unpairedGapMask, m_pairedGapMask, m_pairedMask, m_tripsMask;
    FlopMask m_selectionMask;
    int m_anOptionValue[kFlopFilterOptionCount] = {};
    int m_nUnpairedValue = 0;
    int m_nSelectedCount = 0;
    int m_nKnownCardCount = 0;
    bool m_bDragUnpaired = false, m_bDragPaired = false, m_bDragTrips = false;
    bool m_bDragValue = false;
};
