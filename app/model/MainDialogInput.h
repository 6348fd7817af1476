#pragma once

#include "app/model/BoardEntryRules.h"
#include "app/model/ResultTexts.h"
#include "app/model/ScenarioFile.h"
#include "common/Formatting.h"
#include "common/UndoStack.h"
#include "core/range/HandRankingsSource.h"
#include "sharedobjects/model/HistoryPool.h"

#include <string>

// The main dialog's input as its fields and boxes hold it, and the window-free rules built on it: input
// snapshots for undo, the rows handed to the engine, the board text, the history entry of a calculation,
// card conflicts and the enabled state of the evaluation controls. The dialog reads its controls into this
// one record; every other record of its input (known-card state, scenario, result-page input, history
// entry) is derived from it here. Plain data; any thread.

struct MainDialogRow
{
    std::string strText;         // the range field's text as typed
    std::string strGroupedRange; // the row's group-record text, "" when none
    std::string strStoredRange;  // the row's stored range (a pasted CSV range with EV values), "" when none
    bool bActive = false;        // the active box
    bool bFolded = false;        // the folded box
    bool bValid = true;          // the field's text reads as a range (the field's valid mark)

    bool operator==(const MainDialogRow&) const = default;
};

struct MainDialogInput
{
    static constexpr int kRows = 10;

    MainDialogRow rows[kRows];
    std::string strFlop, strTurn, strRiver, strDead; // board fields as typed
    bool bFlopUsed = false, bTurnUsed = false, bRiverUsed = false, bDeadUsed = false;
    bool bFlopValid = true, bTurnValid = true, bRiverValid = true, bDeadValid = true;
    int bEnumerateAll = 1; // 1 enumerate every deal, 0 Monte Carlo
    int bOnlyShorthanded = 0;

    // The row's range text: its group-record text when not empty, else the field's text.
    const std::string& GetRangeText(int nRow) const;

    bool operator==(const MainDialogInput&) const = default;
};

// The two inputs ask for the same calculation: the rows (texts, grouped and stored ranges, boxes), the board
// and dead-card fields with their boxes, the mode and the layout. The valid marks, which follow from the
// texts, are not compared.
bool IsSameCalculationInput(const MainDialogInput& a, const MainDialogInput& b);

// Records derived from the input.
// The known-card rules' view: the four board texts with their boxes, each row's field text and active box.
BoardEntryState MakeBoardEntryState(const MainDialogInput& input);
// The scenario of the input: per row GetRangeText, the four board fields as typed (boxes ignored).
ScenarioData MakeScenario(const MainDialogInput& input);
// The board fields, their boxes and the evaluation mode of the result page; the caller adds the results.
ResultTextInput MakeResultTextInput(const MainDialogInput& input);
// Row i's field text when bAll or its active box is ticked, else "".
std::string GetRowRangeText(const MainDialogInput& input, int nRow, bool bAll);
// The rows with a ticked active box and a field text.
int CountActiveRanges(const MainDialogInput& input);

// Trims blanks, tabs and line breaks at both ends.
std::string TrimBlanks(const std::string& strText);

// Undo and redo.
// The snapshot of the input: per row the group-record text when not empty, else the field's text.
CUndoStackEntry MakeUndoSnapshot(const MainDialogInput& input, const void* pFocusedEdit);
// Undo: moves the top of the undo stack onto the redo stack; strRestore receives the state to show (the
// new top, or an empty snapshot when the undo stack ran empty). False, with nothing changed, on an empty
// undo stack.
bool StepUndo(CUndoStack& undo, CUndoStack& redo, CUndoStackEntry& restore);
// Redo: the top of the redo stack goes back onto the undo stack and is the state to show. False on an
// empty redo stack.
bool StepRedo(CUndoStack& undo, CUndoStack& redo, CUndoStackEntry& restore);

// The ranges of one calculation, by engine slot k.
struct EngineRun
{
    int nRanges = 0;                                 // 0-10
    int anRow[MainDialogInput::kRows] = {};          // the player row of slot k
    std::string strRange[MainDialogInput::kRows];    // trimmed range texts, "" after the last
    std::string strPosition[MainDialogInput::kRows]; // "UTG" ... "BB" of the row
    int bFolded[MainDialogInput::kRows] = {};
};
// Every row with a trimmed field text and a ticked active box, in row order; folded when its folded box is
// ticked too. A readable text with percentage tokens goes in as the compact text of the classes they select
// in the rankings of the choice, since the engine reads no rankings; the texts are read with the all-hands
// keyword strKeyword.
EngineRun CollectEngineRun(const MainDialogInput& input, const RankingChoice& ranking,
                           const std::string& strKeyword);
// The flop, turn and river texts, each only when its box is ticked, as typed; then "|" and the dead cards
// when their box is ticked and the text is not empty ("AhKd7c|2s").
std::string BuildBoardAndDead(const MainDialogInput& input);
// The flop, turn and river texts joined, each only when its box is ticked.
std::string GetBoardText(const MainDialogInput& input);
// GetBoardText's length / 2.
int GetBoardCardCount(const MainDialogInput& input);
// Enumeration was chosen and a row with a range text is both active and folded: the run must switch to
// Monte Carlo.
bool NeedsMonteCarloForFolded(const MainDialogInput& input);
// A calculation shows a progress window unless it enumerates exactly two ranges on a ticked flop text of
// exactly six characters.
bool UsesProgressWindow(const MainDialogInput& input, int nRanges);

// The history entry of a finished calculation: slots of the active rows with a range text (group-record
// text first), with the engine's results of their row; then the inactive rows with a range text, with
// zero results; the board fields as they stand, whatever their boxes.
CHistoryPoolEntry BuildHistoryEntry(const MainDialogInput& input, const EngineRun& run, const double* pEquity,
                                    const double* pWin, const double* pTie);

// Player ranges for other windows.
// Slot i = row i's text when its active box is ticked (with bStored its stored range when not empty);
// other slots "".
void GetPlayerRanges(const MainDialogInput& input, std::string (&texts)[MainDialogInput::kRows],
                     bool bStored);
// Row 0-9: slot 0 = that row's text, then the other active rows with text packed; any other row: the
// active rows with text packed from slot 0. strBoard = GetBoardText.
void GetRangesRowFirst(const MainDialogInput& input, std::string (&texts)[MainDialogInput::kRows],
                       std::string& strBoard, int nRow);

// Card conflicts: a player's single hand (exactly two cards, "AhKd") against the ticked flop, turn,
// river and dead cards and against the single hands of the other active rows, and a hand that holds
// the same card twice ("AhAh").
struct CardConflictMarks
{
    bool bRow[MainDialogInput::kRows] = {};
    bool bFlop = false, bTurn = false, bRiver = false, bDead = false;

    bool Any() const;
};
CardConflictMarks CheckCardConflicts(const MainDialogInput& input);

// What the control refresh enables, from the input alone.
struct MainDialogControlStates
{
    bool bShowActive[MainDialogInput::kRows] = {};    // the active box (the row has text)
    bool bHandStrength[MainDialogInput::kRows] = {};  // hand-strength distribution button
    bool bCalculator[MainDialogInput::kRows] = {};    // hand-range calculator button
    bool bEquityGraph[MainDialogInput::kRows] = {};   // equity-graph button
    bool bHeatmap[MainDialogInput::kRows] = {};       // heat-map button
    bool bScenario[MainDialogInput::kRows] = {};      // scenario-analyser button
    bool bFoldedEnabled[MainDialogInput::kRows] = {}; // the folded box
    bool bUntickFolded[MainDialogInput::kRows] = {};  // the folded box is ticked on a row without text
    bool bEvaluate = false;                           // the evaluate button
    CardConflictMarks conflicts;
};
// The flop counts as complete and ticked when its box is ticked and its first card reads.
MainDialogControlStates ComputeControlStates(const MainDialogInput& input);

// The scenario name offered when a scenario is saved: the first row holding exactly one hand, then each
// other ticked row's text in brackets (cut to 8 characters and "..."), joined by " vs. ", then a blank,
// strBoardLabel ("Board:") with ":" as "=" and the board text. ":" becomes ";" and "/" becomes "-", so
// that the name is one file name.
std::string BuildScenarioName(const MainDialogInput& input, const std::string& strBoardLabel);

// Result and progress texts.
// "%0.2lf%%": 43.21%.
std::string FormatEquityText(double dPercent);
// The progress line and bar position of one engine report (value: percent done when enumerating, a game
// count in Monte Carlo, or minus the percent done).
struct ProgressReport
{
    int nBarPos = 0;
    std::string strText;
};
// strPercentFormat holds one printf conversion for the percent ("%0.0lf %% complete"), strGamesFormat one
// for the game count written by FormatThousands ("%s Games").
ProgressReport MakeProgressReport(double dValue, bool bEnumerateAll,
                                  const std::string& strPercentFormat = "%0.0lf %% complete",
                                  const std::string& strGamesFormat = "%s Games");
// The format with its first printf conversion replaced by strValue and every "%%" by "%".
std::string FillNumberFormat(const std::string& strFormat, const std::string& strValue);
// Whether an interim equity of a slot is shown: not when value and equity are both 0; when value is 100
// or the equity is 0 or more.
bool ShowsInterimEquity(double dValue, double dEquity);
