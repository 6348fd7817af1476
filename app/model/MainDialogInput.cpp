/*
 * Derives every other record of the main dialog's input from one MainDialogInput: undo snapshots,
 * engine slots, board texts, history entries, card conflicts and control states. A calculation
 * starts with CollectEngineRun, which packs the usable rows into slots and notes the row of each;
 * BuildHistoryEntry later uses those notes to bring the results back to their rows.
 * ComputeControlStates decides what may be clicked and includes the result of CheckCardConflicts.
 * The functions keep no state of their own; StepUndo and StepRedo change just the stacks and the
 * entry passed to them.
 */
#include "app/model/MainDialogInput.h"

#include "common/CardText.h"
#include "core/range/HandRangeBase.h"
#include "core/range/PercentageTokens.h"
#include "platform/base/NumberText.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

namespace {

constexpr int kRows = MainDialogInput::kRows;

// A card as its rank and suit indices.
struct BoardCard
{
    // Two unfilled cards compare equal, so CheckCardConflicts must skip rows whose hand was not
    // parsed.
    int nRank = -1;
    int nSuit = -1;
    bool operator==(const BoardCard&) const = default;
};

// The cards of a board field as its picture holds them: the leading two-character card texts, up to the
// first that does not read, at most nMax.
std::vector<BoardCard> ReadCards(const std::string& strText, size_t nMax)
{
    std::vector<BoardCard> cards;
    // Reads in steps of two characters and ignores an odd one at the end: "AhKd7" gives two cards.
    for (size_t i = 0; i + 2 <= strText.size() && cards.size() < nMax; i += 2) {
        const std::string strCard = strText.substr(i, 2);
        if (!IsValidCardText(strCard))
            break;
        BoardCard card;
        ParseCardText(strCard, card.nRank, card.nSuit);
        cards.push_back(card);
    }
    return cards;
}

bool Contains(const std::vector<BoardCard>& cards, const BoardCard& card)
{
    for (const BoardCard& c : cards)
        if (c == card)
            return true;
    return false;
}

// Looks at the raw text, so a field holding just blanks counts as text here, whereas
// CollectEngineRun trims first and skips it.
bool HasText(const MainDialogRow& row)
{
    return !row.strText.empty();
}

bool IsFlopCompleteAndTicked(const MainDialogInput& input)
{
    return input.bFlopUsed && !ReadCards(input.strFlop, 1).empty();
}

} // namespace

// nRow is not checked and must be 0 to kRows - 1. The result refers into this input, so it must
// not outlive it.
const std::string& MainDialogInput::GetRangeText(int nRow) const
{
    const MainDialogRow& row = rows[nRow];
    return row.strGroupedRange.empty() ? row.strText : row.strGroupedRange;
}

BoardEntryState MakeBoardEntryState(const MainDialogInput& input)
{
    BoardEntryState state;
    state.m_strFlop = input.strFlop;
    state.m_strTurn = input.strTurn;
    state.m_strRiver = input.strRiver;
    state.m_strDead = input.strDead;
    state.m_bFlop = input.bFlopUsed;
    state.m_bTurn = input.bTurnUsed;
    state.m_bRiver = input.bRiverUsed;
    state.m_bDead = input.bDeadUsed;
    for (int i = 0; i < kRows; ++i) {
        state.m_strRows[static_cast<size_t>(i)] = input.rows[i].strText;
        state.m_bRowActive[static_cast<size_t>(i)] = input.rows[i].bActive;
    }
    return state;
}

ScenarioData MakeScenario(const MainDialogInput& input)
{
    ScenarioData scenario;
    for (int i = 0; i < kRows; ++i)
        scenario.astrRanges[static_cast<size_t>(i)] = input.GetRangeText(i);
    scenario.strFlop = input.strFlop;
    scenario.strTurn = input.strTurn;
    scenario.strRiver = input.strRiver;
    scenario.strDead = input.strDead;
    return scenario;
}

ResultTextInput MakeResultTextInput(const MainDialogInput& input)
{
    ResultTextInput result;
    result.strFlop = input.strFlop;
    result.strTurn = input.strTurn;
    result.strRiver = input.strRiver;
    result.strDead = input.strDead;
    result.bFlop = input.bFlopUsed;
    result.bTurn = input.bTurnUsed;
    result.bRiver = input.bRiverUsed;
    result.bDead = input.bDeadUsed;
    result.bEnumerateAll = input.bEnumerateAll != 0;
    return result;
}

std::string GetRowRangeText(const MainDialogInput& input, int nRow, bool bAll)
{
    // An index outside the rows gives "" instead of reading past the array.
    if (nRow < 0 || nRow >= kRows)
        return std::string();
    const MainDialogRow& row = input.rows[nRow];
    return bAll || row.bActive ? row.strText : std::string();
}

int CountActiveRanges(const MainDialogInput& input)
{
    return static_cast<int>(
        std::count_if(std::begin(input.rows), std::end(input.rows),
                      [](const MainDialogRow& row) { return row.bActive && HasText(row); }));
}

std::string TrimBlanks(const std::string& strText)
{
    const char* pszBlanks = " \t\r\n";
    const size_t nFirst = strText.find_first_not_of(pszBlanks);
    if (nFirst == std::string::npos)
        return std::string();
    // A first non-blank was found, so a last one exists as well. For " AA " they are 1 and 2,
    // which makes a length of 2.
    return strText.substr(nFirst, strText.find_last_not_of(pszBlanks) - nFirst + 1);
}

// The focus pointer is stored as an opaque value and not dereferenced here. A row keeps a single
// text in the snapshot, so after a restore a group-record text can't be told from a typed one by
// the entry alone.
CUndoStackEntry MakeUndoSnapshot(const MainDialogInput& input, const void* pFocusedEdit)
{
    CUndoStackEntry entry;
    entry.m_bShorthanded = input.bOnlyShorthanded;
    for (int i = 0; i < kRows; ++i) {
        entry.m_bActive[i] = input.rows[i].bActive ? 1 : 0;
        entry.m_strRange[i] = input.GetRangeText(i);
    }
    entry.m_strFlop = input.strFlop;
    entry.m_strTurn = input.strTurn;
    entry.m_strRiver = input.strRiver;
    entry.m_strDead = input.strDead;
    entry.m_bFlopUsed = input.bFlopUsed;
    entry.m_bTurnUsed = input.bTurnUsed;
    entry.m_bRiverUsed = input.bRiverUsed;
    entry.m_bDeadUsed = input.bDeadUsed;
    entry.m_bEnumerateAll = input.bEnumerateAll;
    entry.m_pFocusedEdit = pFocusedEdit;
    return entry;
}

// The top of the undo stack is the state on screen, not the one before it. With A, B, C on the
// stack, C moves to the redo stack and B is handed back.
bool StepUndo(CUndoStack& undo, CUndoStack& redo, CUndoStackEntry& restore)
{
    if (undo.IsEmpty())
        return false;
    redo.Push(undo.Pop());
    // The restored entry is read with GetTop and stays on the stack, since it is now the state on
    // screen; popping it would make the next undo skip a state.
    restore = undo.IsEmpty() ? CUndoStackEntry() : undo.GetTop();
    return true;
}

bool StepRedo(CUndoStack& undo, CUndoStack& redo, CUndoStackEntry& restore)
{
    if (redo.IsEmpty())
        return false;
    restore = redo.Pop();
    // Pushing the entry back makes the top of the undo stack the shown state again, as StepUndo
    // expects.
    undo.Push(restore);
    return true;
}

// Slots are packed without gaps, so slot and row numbers differ as soon as a row is left out: with
// rows 2 and 5 active, slot 0 is row 2 and slot 1 is row 5. Use anRow to get from a slot to its
// row.
EngineRun CollectEngineRun(const MainDialogInput& input, const RankingChoice& ranking,
                           const std::string& strKeyword)
{
    EngineRun run;
    for (int nRow = 0; nRow < kRows; ++nRow) {
        const MainDialogRow& row = input.rows[nRow];
        std::string strText = TrimBlanks(row.strText);
        if (strText.empty() || !row.bActive)
            continue;
        strText = ResolvePercentageTokens(strText, ranking, strKeyword);
        // The count doubles as the next free slot. Each row takes one slot at most, so k stays
        // below kRows.
        const int k = run.nRanges++;
        run.bFolded[k] = row.bFolded ? 1 : 0;
        run.strRange[k] = strText;
        run.anRow[k] = nRow;
        run.strPosition[k] = GetPositionName(nRow);
    }
    return run;
}

std::string GetBoardText(const MainDialogInput& input)
{
    std::string strBoard;
    if (input.bFlopUsed)
        strBoard += input.strFlop;
    if (input.bTurnUsed)
        strBoard += input.strTurn;
    if (input.bRiverUsed)
        strBoard += input.strRiver;
    return strBoard;
}

// The leading hand is taken from the first row that holds one, active or not. Rows "AhKd" and
// "QQ,JJ,TT,99", both active, with board "2c3c4c" and label "Board:" give "AhKd vs. [QQ,JJ,TT...]
// Board=2c3c4c".
std::string BuildScenarioName(const MainDialogInput& input, const std::string& strBoardLabel)
{
    std::string strHand;
    for (const MainDialogRow& row : input.rows)
        if (IsValidHandText(row.strText)) {
            strHand = row.strText;
            break;
        }
    std::string strName = strHand;
    for (const MainDialogRow& row : input.rows) {
        // Comparing texts keeps the leading hand from being listed twice; any other row with the
        // same text is left out too.
        if (!row.bActive || row.strText.empty() || row.strText == strHand)
            continue;
        if (!strName.empty())
            strName += " vs. ";
        strName += "[" + (row.strText.size() > 8 ? row.strText.substr(0, 8) + "..." : row.strText) + "]";
    }
    const std::string strBoard = GetBoardText(input);
    if (!strBoard.empty()) {
        std::string strLabel = strBoardLabel;
        // Must run before the replacement over the whole name, which would otherwise turn the
        // label's colon into a semicolon.
        std::replace(strLabel.begin(), strLabel.end(), ':', '=');
        strName += " " + strLabel + strBoard;
    }
    std::replace(strName.begin(), strName.end(), ':', ';');
    std::replace(strName.begin(), strName.end(), '/', '-');
    return strName;
}

int GetBoardCardCount(const MainDialogInput& input)
{
    // Two characters make a card, so a six-character flop counts 3. The division drops an odd
    // character, and blanks in the fields count as characters.
    return int(GetBoardText(input).size() / 2);
}

std::string BuildBoardAndDead(const MainDialogInput& input)
{
    std::string strBoard = GetBoardText(input);
    if (input.bDeadUsed && !input.strDead.empty())
        strBoard += "|" + input.strDead;
    return strBoard;
}

bool NeedsMonteCarloForFolded(const MainDialogInput& input)
{
    if (!input.bEnumerateAll)
        return false;
    // Tests the same trimmed field text as CollectEngineRun, so the rows found here are rows that
    // would enter the run.
    for (const MainDialogRow& row : input.rows)
        if (row.bActive && row.bFolded && !TrimBlanks(row.strText).empty())
            return true;
    return false;
}

bool UsesProgressWindow(const MainDialogInput& input, int nRanges)
{
    // An unticked flop counts as empty and therefore leads to the progress window.
    const std::string strFlop = input.bFlopUsed ? input.strFlop : std::string();
    return !(input.bEnumerateAll && nRanges == 2 && strFlop.size() == 6);
}

// pEquity, pWin and pTie are indexed by engine slot and must hold at least run.nRanges values; a
// null pointer gives zeros. Active rows come first, so with row 0 inactive and row 3 active, both
// with text, row 3 takes history slot 0 and row 0 takes slot 1. The run must come from the same
// input, or the row numbers no longer fit.
CHistoryPoolEntry BuildHistoryEntry(const MainDialogInput& input, const EngineRun& run, const double* pEquity,
                                    const double* pWin, const double* pTie)
{
    CHistoryPoolEntry entry;
    entry.m_strFlop = input.strFlop;
    entry.m_bFlop = input.bFlopUsed;
    entry.m_strTurn = input.strTurn;
    entry.m_bTurn = input.bTurnUsed;
    entry.m_strRiver = input.strRiver;
    entry.m_bRiver = input.bRiverUsed;
    entry.m_strDead = input.strDead;
    entry.m_bDead = input.bDeadUsed;
    entry.m_bEnumerateAll = input.bEnumerateAll;
    entry.m_bOnlyShorthanded = input.bOnlyShorthanded;

    int nSlot = 0;
    // Writes to the next free history slot and moves on. A row passes at most one of the two loops
    // below, so there are never more than kRows slots.
    const auto addRow = [&](int nRow) {
        const MainDialogRow& row = input.rows[nRow];
        entry.m_strRange[nSlot] = TrimBlanks(input.GetRangeText(nRow));
        entry.m_bActive[nSlot] = row.bActive;
        entry.m_bFolded[nSlot] = row.bFolded;
        entry.m_nRow[nSlot] = nRow;
        // Results belong to the engine slot of the row, so a row's results never land on another row.
        for (int k = 0; row.bActive && k < run.nRanges; ++k) {
            // Rows are chosen by GetRangeText but engine slots by the field text. An active row
            // with just a group-record text finds no match here and keeps the entry's initial
            // results.
            if (run.anRow[k] != nRow)
                continue;
            entry.m_dEquity[nSlot] = pEquity ? pEquity[k] : 0.0;
            entry.m_dWin[nSlot] = pWin ? pWin[k] : 0.0;
            entry.m_dTie[nSlot] = pTie ? pTie[k] : 0.0;
        }
        ++nSlot;
    };
    for (int nRow = 0; nRow < kRows; ++nRow)
        if (input.rows[nRow].bActive && !TrimBlanks(input.GetRangeText(nRow)).empty())
            addRow(nRow);
    for (int nRow = 0; nRow < kRows; ++nRow)
        if (!input.rows[nRow].bActive && !TrimBlanks(input.GetRangeText(nRow)).empty())
            addRow(nRow);
    return entry;
}

// Texts stay at their row's index instead of being packed, and each one is cleared first so
// nothing from an earlier call survives.
void GetPlayerRanges(const MainDialogInput& input, std::string (&texts)[kRows], bool bStored)
{
    for (int i = 0; i < kRows; ++i) {
        const MainDialogRow& row = input.rows[i];
        texts[i].clear();
        if (!row.bActive)
            continue;
        texts[i] = bStored && !row.strStoredRange.empty() ? row.strStoredRange : row.strText;
    }
}

void GetRangesRowFirst(const MainDialogInput& input, std::string (&texts)[kRows], std::string& strBoard,
                       int nRow)
{
    for (std::string& strText : texts)
        strText.clear();
    int nSlot = 0;
    // The cast turns a negative row into a huge number, so one comparison checks both bounds.
    const bool bRowFirst = unsigned(nRow) < unsigned(kRows);
    // The chosen row gets slot 0 even when it is inactive or empty, so slot 0 may be "". The loop
    // below leaves it out, which keeps nSlot within kRows.
    if (bRowFirst)
        texts[nSlot++] = input.rows[nRow].strText;
    for (int i = 0; i < kRows; ++i)
        if ((!bRowFirst || i != nRow) && input.rows[i].bActive && HasText(input.rows[i]))
            texts[nSlot++] = input.rows[i].strText;
    strBoard = GetBoardText(input);
}

bool CardConflictMarks::Any() const
{
    if (bFlop || bTurn || bRiver || bDead)
        return true;
    for (bool b : bRow)
        if (b)
            return true;
    return false;
}

// First parses the hands of the active rows, then the card fields, and then compares each hand
// with the ticked fields and with the hands of later rows. Rows that hold a range instead of a
// single hand take no part.
CardConflictMarks CheckCardConflicts(const MainDialogInput& input)
{
    CardConflictMarks marks;
    BoardCard hands[kRows][2];
    bool bHand[kRows] = {};
    for (int r = 0; r < kRows; ++r) {
        const MainDialogRow& row = input.rows[r];
        const std::string strText = TrimBlanks(row.strText);
        // This test must come before the substr calls, because substr(2, 2) throws on a text
        // shorter than two characters.
        if (!row.bActive || !IsValidHandText(strText))
            continue;
        bHand[r] = true;
        ParseCardText(strText.substr(0, 2), hands[r][0].nRank, hands[r][0].nSuit);
        ParseCardText(strText.substr(2, 2), hands[r][1].nRank, hands[r][1].nSuit);
    }
    const std::vector<BoardCard> flop = ReadCards(input.strFlop, 3);
    const std::vector<BoardCard> turn = ReadCards(input.strTurn, 1);
    const std::vector<BoardCard> river = ReadCards(input.strRiver, 1);
    const std::vector<BoardCard> dead = ReadCards(input.strDead, 52);
    // Marks the row and the field together. Marks are only ever set, so a row without a conflict
    // can't clear what an earlier row found.
    const auto check = [&](int r, bool bUsed, const std::vector<BoardCard>& cards, bool& bFieldMark) {
        if (bUsed && (Contains(cards, hands[r][0]) || Contains(cards, hands[r][1])))
            bFieldMark = marks.bRow[r] = true;
    };
    for (int r = 0; r < kRows; ++r) {
        if (!bHand[r])
            continue;
        if (hands[r][0] == hands[r][1])
            marks.bRow[r] = true;
        check(r, input.bFlopUsed, flop, marks.bFlop);
        check(r, input.bTurnUsed, turn, marks.bTurn);
        check(r, input.bRiverUsed, river, marks.bRiver);
        check(r, input.bDeadUsed, dead, marks.bDead);
        // Starting at r + 1 visits each pair once, which is why both rows are marked: "AhKd" in
        // row 0 and "KdQs" in row 4 share Kd, so rows 0 and 4 are marked.
        for (int r2 = r + 1; r2 < kRows; ++r2) {
            if (!bHand[r2])
                continue;
            const std::vector<BoardCard> other = {hands[r2][0], hands[r2][1]};
            if (Contains(other, hands[r][0]) || Contains(other, hands[r][1]))
                marks.bRow[r] = marks.bRow[r2] = true;
        }
    }
    return marks;
}

// Needs two passes over the rows: a row's buttons depend on how many rows are active and whether
// all of those are valid, so the totals must be complete before the first button is decided.
MainDialogControlStates ComputeControlStates(const MainDialogInput& input)
{
    MainDialogControlStates states;
    const bool bFlopOk = IsFlopCompleteAndTicked(input);
    bool bAllValid = true;
    int nActive = 0;
    for (const MainDialogRow& row : input.rows) {
        if (!HasText(row) || !row.bActive)
            continue;
        ++nActive;
        // Rows that are empty or inactive don't count, so an invalid text in an unticked row
        // blocks nothing.
        bAllValid = bAllValid && row.bValid;
    }
    const int nBoardCards = GetBoardCardCount(input);
    int nComplete = 0;
    for (int r = 0; r < kRows; ++r) {
        const MainDialogRow& row = input.rows[r];
        const bool bUsable = HasText(row) && row.bActive;
        states.bShowActive[r] = HasText(row);
        states.bHandStrength[r] = bFlopOk && bUsable && row.bValid;
        // With one valid active range the calculator is offered on the empty rows only, where an
        // opponent's range can still be entered; from two active ranges on, it is offered on every
        // row.
        states.bCalculator[r] = nActive > 1 || (bAllValid && nActive >= 1 && !HasText(row));
        states.bEquityGraph[r] = bAllValid && nActive >= 2 && nBoardCards <= 5 && bUsable;
        states.bHeatmap[r] = bAllValid && nActive >= 2 && bUsable;
        states.bScenario[r] = states.bHeatmap[r] && bFlopOk;
        states.bFoldedEnabled[r] = bUsable;
        // Just a request to the caller; the input itself is not changed.
        states.bUntickFolded[r] = row.bFolded && !HasText(row);
        // Folded rows don't count towards the two needed for evaluation: three active rows with
        // two of them folded give 1, and the evaluate button stays off.
        if (bUsable && row.bValid && !row.bFolded)
            ++nComplete;
    }
    bool bOk = nComplete >= 2;
    if (input.bFlopUsed) {
        const size_t nFlop = TrimBlanks(input.strFlop).size();
        // A ticked flop must be empty or hold three two-character cards; "AhKd", with 4
        // characters, keeps evaluation off.
        bOk = bOk && input.bFlopValid && (nFlop == 0 || nFlop == 6);
    }
    if (input.bTurnUsed)
        bOk = bOk && input.bTurnValid;
    if (input.bRiverUsed)
        bOk = bOk && input.bRiverValid;
    // Unlike the turn and river marks, this one counts whether or not its box is ticked.
    bOk = bOk && input.bDeadValid;
    states.conflicts = CheckCardConflicts(input);
    states.bEvaluate = bOk && !states.conflicts.Any();
    return states;
}

bool IsSameCalculationInput(const MainDialogInput& a, const MainDialogInput& b)
{
    // Takes its input by value, so the marks are reset on copies. The comparison is the defaulted
    // one, so a field added to the structs takes part unless it is reset here.
    const auto withoutMarks = [](MainDialogInput input) {
        for (MainDialogRow& row : input.rows)
            row.bValid = true;
        input.bFlopValid = input.bTurnValid = input.bRiverValid = input.bDeadValid = true;
        return input;
    };
    return withoutMarks(a) == withoutMarks(b);
}

std::string FormatEquityText(double dPercent)
{
    return FormatFixedC(dPercent, 2) + "%";
}

// Fills the format without printf, so the value arrives as finished text. "%0.0lf %% complete"
// with "43" gives "43 % complete". Conversions after the first are dropped.
std::string FillNumberFormat(const std::string& strFormat, const std::string& strValue)
{
    std::string strText;
    bool bFilled = false;
    for (size_t i = 0; i < strFormat.size(); ++i) {
        if (strFormat[i] != '%') {
            strText += strFormat[i];
            continue;
        }
        if (i + 1 < strFormat.size() && strFormat[i + 1] == '%') {
            strText += '%';
            ++i;
            continue;
        }
        // Skip flags, width, precision and length up to the conversion letter.
        size_t j = i + 1;
        // In "%0.0lf" this stops at the "f". A lone "%" at the end stops at the end of the text
        // and still receives the value.
        while (j < strFormat.size() &&
               std::string_view("0123456789.-+ #hlL").find(strFormat[j]) != std::string::npos)
            ++j;
        if (!bFilled)
            strText += strValue;
        bFilled = true;
        // Lands on the conversion letter; the loop's own increment then steps past it.
        i = j;
    }
    return strText;
}

ProgressReport MakeProgressReport(double dValue, bool bEnumerateAll, const std::string& strPercentFormat,
                                  const std::string& strGamesFormat)
{
    ProgressReport report;
    const double dTruncated = std::trunc(dValue);
    // Converting a double that long long can't hold is undefined, so NaN, infinities and
    // magnitudes from 9.0e18 up are turned into 0 first.
    const long long n =
        std::isfinite(dTruncated) && std::fabs(dTruncated) < 9.0e18 ? (long long)dTruncated : 0;
    // A whole part from -100 to -1 is a percentage in either mode: -43 puts the bar at 43 and
    // writes "43". Something like -0.5 truncates to 0 and goes to the other branch, where fabs
    // drops its sign when enumerating.
    if (n >= -100 && n <= -1) {
        report.nBarPos = int(-n);
        report.strText = FillNumberFormat(strPercentFormat, FormatFixedC(-dValue, 0));
    } else {
        // Only the bar is clamped to the int range. For 3000000000 games it stops at 2147483647,
        // while the text is still made from the full count.
        report.nBarPos = n > 0x7FFFFFFF ? 0x7FFFFFFF : n < -0x7FFFFFFF ? -0x7FFFFFFF : int(n);
        report.strText = bEnumerateAll
                             ? FillNumberFormat(strPercentFormat, FormatFixedC(std::fabs(dValue), 0))
                             : FillNumberFormat(strGamesFormat, FormatThousands(n));
    }
    return report;
}

bool ShowsInterimEquity(double dValue, double dEquity)
{
    if (dValue == 0.0 && dEquity == 0.0)
        return false;
    // At exactly 100 even a negative equity is shown; below that a negative one is hidden. A value
    // of 50 with equity 0 is shown, since only the pair 0 and 0 was ruled out above.
    return dValue == 100.0 || dEquity >= 0.0;
}
