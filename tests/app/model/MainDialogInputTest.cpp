#include "app/model/MainDialogInput.h"

#include "core/range/HandRangeBase.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Rows given as texts; every row with text is active.
MainDialogInput MakeInput(std::initializer_list<const char*> texts)
{
    MainDialogInput input;
    int nRow = 0;
    for (const char* psz : texts) {
        input.rows[nRow].strText = psz;
        input.rows[nRow].bActive = *psz != 0;
        ++nRow;
    }
    return input;
}

// One ranking that puts AA first (position 0) and every other class at 50 %.
class CAcesFirstRankings : public CHandRankingsSource
{
  public:
    int GetCount() const override { return 1; }
    double GetClassPosition(int, int nGrid) const override
    {
        return RankingsGridToClassIndex(nGrid) == PairClassIndex(0) ? 0.0 : 50.0;
    }
};

// The weighted combinations of a range text, for comparing two texts.
std::string WeightedCombos(const std::string& strText)
{
    CHandRangeBase range;
    range.SetText(strText, kNoRankings);
    return range.GetText(4, 3);
}

std::string MarkedFields(const CardConflictMarks& marks)
{
    std::string strFields;
    for (int r = 0; r < MainDialogInput::kRows; ++r)
        if (marks.bRow[r])
            strFields += "row" + std::to_string(r) + " ";
    if (marks.bFlop)
        strFields += "flop ";
    if (marks.bTurn)
        strFields += "turn ";
    if (marks.bRiver)
        strFields += "river ";
    if (marks.bDead)
        strFields += "dead ";
    return strFields;
}

TEST(MainDialogInputTest, CardConflicts)
{
    struct Case
    {
        const char* pszName;
        MainDialogInput input;
        const char* pszMarked;
    };
    MainDialogInput flopHit = MakeInput({"AhKd", "QQ"});
    flopHit.strFlop = "Ah7c2d";
    flopHit.bFlopUsed = true;
    MainDialogInput flopUnticked = flopHit;
    flopUnticked.bFlopUsed = false;
    MainDialogInput dead = MakeInput({"AhKd", "QQ"});
    dead.strDead = "2c3cKd";
    dead.bDeadUsed = true;
    MainDialogInput river = MakeInput({"9s8s", "QQ"});
    river.strRiver = "8s";
    river.bRiverUsed = true;
    MainDialogInput inactive = MakeInput({"AhKd", "AhQc"});
    inactive.rows[1].bActive = false;
    const Case cases[] = {
        {"two hands share the ace", MakeInput({"AhKd", "AhQc"}), "row0 row1 "},
        {"changed to another ace", MakeInput({"AhKd", "AsQc"}), ""},
        {"hand against a range", MakeInput({"AhKd", "QQ"}), ""},
        {"the same card twice", MakeInput({"AhAh", "KK"}), "row0 "},
        {"flop card", flopHit, "row0 flop "},
        {"flop box clear", flopUnticked, ""},
        {"dead card", dead, "row0 dead "},
        {"river card", river, "row0 river "},
        {"inactive row", inactive, ""},
        {"blanks around a hand", MakeInput({" AhKd ", "", "KdQc"}), "row0 row2 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        const CardConflictMarks marks = CheckCardConflicts(c.input);
        EXPECT_EQ(MarkedFields(marks), c.pszMarked);
        EXPECT_EQ(marks.Any(), *c.pszMarked != 0);
    }
}

TEST(MainDialogInputTest, EvaluateButtonState)
{
    struct Case
    {
        const char* pszName;
        MainDialogInput input;
        bool bEnabled;
    };
    MainDialogInput unticked = MakeInput({"AhKd", "QQ"});
    unticked.rows[1].bActive = false;
    MainDialogInput shortFlop = MakeInput({"AA", "KK"});
    shortFlop.strFlop = "Ah7c";
    shortFlop.bFlopUsed = true;
    MainDialogInput emptyFlop = MakeInput({"AA", "KK"});
    emptyFlop.bFlopUsed = true;
    MainDialogInput folded = MakeInput({"AA", "KK", "QQ"});
    folded.rows[2].bFolded = true;
    MainDialogInput foldedTwo = MakeInput({"AA", "KK"});
    foldedTwo.rows[1].bFolded = true;
    MainDialogInput invalid = MakeInput({"AA", "Xx"});
    invalid.rows[1].bValid = false;
    MainDialogInput badDead = MakeInput({"AA", "KK"});
    badDead.bDeadValid = false;
    const Case cases[] = {
        {"hand and range", MakeInput({"AhKd", "QQ"}), true},
        {"second row unticked", unticked, false},
        {"conflict", MakeInput({"AhKd", "AhQc"}), false},
        {"flop of four characters", shortFlop, false},
        {"empty flop ticked", emptyFlop, true},
        {"a folded third row", folded, true},
        {"folded row does not count", foldedTwo, false},
        {"invalid range", invalid, false},
        {"invalid dead cards", badDead, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(ComputeControlStates(c.input).bEvaluate, c.bEnabled);
    }
}

TEST(MainDialogInputTest, RowButtonStates)
{
    MainDialogInput input = MakeInput({"AA", "KK", ""});
    input.rows[2].bFolded = true; // folded and then emptied
    input.strFlop = "2c3c4c";
    input.bFlopUsed = true;
    input.strTurn = "5d";
    input.bTurnUsed = true;
    MainDialogControlStates states = ComputeControlStates(input);
    EXPECT_TRUE(states.bUntickFolded[2]);
    EXPECT_FALSE(states.bFoldedEnabled[2]);
    EXPECT_TRUE(states.bHandStrength[0]);
    EXPECT_TRUE(states.bScenario[1]);
    EXPECT_TRUE(states.bEquityGraph[0]);
    EXPECT_FALSE(states.bShowActive[2]);
    // A board of six cards (12 characters) disables the equity graph.
    input.strRiver = "6d7d";
    input.bRiverUsed = true;
    states = ComputeControlStates(input);
    EXPECT_FALSE(states.bEquityGraph[0]);
    EXPECT_TRUE(states.bHeatmap[0]);
}

TEST(MainDialogInputTest, BoardTextAndEngineRows)
{
    MainDialogInput input = MakeInput({"AA", "", " KK ", "QQ"});
    input.rows[3].bActive = false;
    input.rows[2].bFolded = true;
    input.strFlop = "AhKd7c";
    input.strTurn = "2s";
    input.bTurnUsed = true; // flop box clear: only the turn counts
    input.strDead = "";
    input.bDeadUsed = true;
    EXPECT_EQ(BuildBoardAndDead(input), "2s");
    input.bFlopUsed = true;
    input.strDead = "3c";
    EXPECT_EQ(BuildBoardAndDead(input), "AhKd7c2s|3c");
    EXPECT_EQ(GetBoardCardCount(input), 4);

    const EngineRun run = CollectEngineRun(input, kNoRankings, "random");
    ASSERT_EQ(run.nRanges, 2);
    EXPECT_EQ(run.strRange[0], "AA");
    EXPECT_EQ(run.strRange[1], "KK");
    EXPECT_EQ(run.anRow[1], 2);
    EXPECT_EQ(run.strPosition[1], "UTG+2");
    EXPECT_EQ(run.bFolded[1], 1);
    EXPECT_TRUE(NeedsMonteCarloForFolded(input));
    // A folded box on an inactive row has no effect.
    input.rows[2].bFolded = false;
    input.rows[3].bFolded = true;
    EXPECT_FALSE(NeedsMonteCarloForFolded(input));
}

TEST(MainDialogInputTest, EngineRunTakesTheClassesOfPercentageTokens)
{
    const CAcesFirstRankings rankings;
    const RankingChoice ranking{&rankings, 0, 0};
    const MainDialogInput input = MakeInput({"AA", " 50:0.1%,KK ", "10%/XYZ", "100%"});
    const EngineRun run = CollectEngineRun(input, ranking, "random");
    ASSERT_EQ(run.nRanges, 4);
    EXPECT_EQ(run.strRange[0], "AA");
    EXPECT_EQ(WeightedCombos(run.strRange[1]), WeightedCombos("50:AA,KK"));
    EXPECT_EQ(run.strRange[2], "10%/XYZ"); // names no ranking: goes in as typed
    EXPECT_EQ(run.strRange[3], "random");  // every class: the all-hands keyword
    // Without rankings the texts go in as typed.
    EXPECT_EQ(CollectEngineRun(input, kNoRankings, "random").strRange[1], "50:0.1%,KK");
}

TEST(MainDialogInputTest, ProgressWindowExceptForHeadsUpFlopEnumeration)
{
    MainDialogInput input = MakeInput({"AA", "KK"});
    input.strFlop = "AhKd7c";
    input.bFlopUsed = true;
    EXPECT_FALSE(UsesProgressWindow(input, 2));
    EXPECT_TRUE(UsesProgressWindow(input, 3));
    input.bEnumerateAll = 0;
    EXPECT_TRUE(UsesProgressWindow(input, 2));
    input.bEnumerateAll = 1;
    input.bFlopUsed = false;
    EXPECT_TRUE(UsesProgressWindow(input, 2));
}

TEST(MainDialogInputTest, HistoryEntryListsActiveRowsThenInactiveOnes)
{
    MainDialogInput input = MakeInput({"", "KK", "AA", "QQ"});
    input.rows[1].bActive = false; // evaluated rows: 2 and 3
    input.rows[3].strGroupedRange = "QQ\xC2\xB0"
                                    "0\xC2\xB0"; // the group-record text is what is recorded
    input.strRiver = "Qh";                       // recorded whatever its box says
    const EngineRun run = CollectEngineRun(input, kNoRankings, "random");
    ASSERT_EQ(run.nRanges, 2);
    const double equity[2] = {81.0, 19.0}, win[2] = {80.0, 18.0}, tie[2] = {1.0, 1.0};
    const CHistoryPoolEntry entry = BuildHistoryEntry(input, run, equity, win, tie);
    EXPECT_EQ(entry.m_strRange[0], "AA");
    EXPECT_EQ(entry.m_nRow[0], 2);
    EXPECT_DOUBLE_EQ(entry.m_dEquity[0], 81.0);
    EXPECT_EQ(entry.m_strRange[1], "QQ\xC2\xB0"
                                   "0\xC2\xB0");
    EXPECT_EQ(entry.m_nRow[1], 3);
    EXPECT_DOUBLE_EQ(entry.m_dWin[1], 18.0);
    EXPECT_EQ(entry.m_strRange[2], "KK");
    EXPECT_EQ(entry.m_bActive[2], 0);
    EXPECT_DOUBLE_EQ(entry.m_dEquity[2], 0.0);
    EXPECT_EQ(entry.m_strRange[3], "");
    EXPECT_EQ(entry.m_strRiver, "Qh");
    EXPECT_EQ(entry.m_bRiver, 0);
}

TEST(MainDialogInputTest, PlayerRangesForOtherWindows)
{
    MainDialogInput input = MakeInput({"AA", "KK", "QQ", "JJ"});
    input.rows[2].bActive = false;
    input.rows[0].strStoredRange = "100.000000:AhAd(1.000000)";
    std::string texts[10];
    GetPlayerRanges(input, texts, false);
    EXPECT_EQ(texts[0], "AA");
    EXPECT_EQ(texts[2], "");
    EXPECT_EQ(texts[3], "JJ");
    GetPlayerRanges(input, texts, true);
    EXPECT_EQ(texts[0], "100.000000:AhAd(1.000000)");

    std::string strBoard;
    GetRangesRowFirst(input, texts, strBoard, 2);
    EXPECT_EQ(texts[0], "QQ"); // its box is clear, it still comes first
    EXPECT_EQ(texts[1], "AA");
    EXPECT_EQ(texts[2], "KK");
    EXPECT_EQ(texts[3], "JJ");
    EXPECT_EQ(texts[4], "");
    GetRangesRowFirst(input, texts, strBoard, -1);
    EXPECT_EQ(texts[2], "JJ");
}

TEST(MainDialogInputTest, RecordsDerivedFromTheInput)
{
    // Row 1 holds a grouped range, row 2 a single hand with its box cleared, row 3 an empty ticked box;
    // the turn is typed but unticked.
    MainDialogInput input = MakeInput({"AhKh", "QQ", "JcJd", ""});
    input.rows[1].strGroupedRange = "QQ\xC2\xB0"
                                    "1\xC2\xB0";
    input.rows[2].bActive = false;
    input.rows[3].bActive = true;
    input.strFlop = "2c7d9h";
    input.bFlopUsed = true;
    input.strTurn = "Tc";
    input.strDead = "3s";
    input.bDeadUsed = true;
    input.bEnumerateAll = 0;

    EXPECT_EQ(FormatScenarioText(MakeScenario(input)), "Player0=AhKh\r\nPlayer1=QQ\xC2\xB0"
                                                       "1\xC2\xB0\r\nPlayer2=JcJd\r\nPlayer3=\r\n"
                                                       "Player4=\r\nPlayer5=\r\nPlayer6=\r\nPlayer7=\r\n"
                                                       "Player8=\r\nPlayer9=\r\nFlop=2c7d9h\r\nTurn=Tc\r\n"
                                                       "River=\r\nDead=3s\r\n");
    // Ticked streets and ticked single hands only: the unticked turn and row 2 are free.
    EXPECT_EQ(GetKnownCardsText(CollectKnownCards(MakeBoardEntryState(input), KNOWN_ALL, -1)),
              "2c7d9h3sAhKh");
    const ResultTextInput result = MakeResultTextInput(input);
    EXPECT_EQ(result.strFlop + "|" + result.strTurn + "|" + result.strDead, "2c7d9h|Tc|3s");
    EXPECT_TRUE(result.bFlop && !result.bTurn && !result.bRiver && result.bDead && !result.bEnumerateAll);
    EXPECT_EQ(CountActiveRanges(input), 2);
    EXPECT_EQ(GetRowRangeText(input, 2, false), "");
    EXPECT_EQ(GetRowRangeText(input, 2, true), "JcJd");
    EXPECT_EQ(GetRowRangeText(input, 10, true), "");
}

TEST(MainDialogInputTest, UndoAndRedoSteps)
{
    CUndoStack undo, redo;
    MainDialogInput input;
    input.rows[0].bActive = true;
    input.rows[0].strText = "A";
    ASSERT_TRUE(undo.Push(MakeUndoSnapshot(input, nullptr)));
    input.rows[0].strText = "AA";
    ASSERT_TRUE(undo.Push(MakeUndoSnapshot(input, nullptr)));

    CUndoStackEntry restore;
    ASSERT_TRUE(StepUndo(undo, redo, restore));
    EXPECT_EQ(restore.m_strRange[0], "A");
    EXPECT_FALSE(redo.IsEmpty());
    ASSERT_TRUE(StepRedo(undo, redo, restore));
    EXPECT_EQ(restore.m_strRange[0], "AA");
    EXPECT_TRUE(redo.IsEmpty());

    // Undo down to an empty stack restores a snapshot without any input.
    ASSERT_TRUE(StepUndo(undo, redo, restore));
    ASSERT_TRUE(StepUndo(undo, redo, restore));
    EXPECT_TRUE(undo.IsEmpty());
    EXPECT_EQ(restore.m_strRange[0], "");
    EXPECT_EQ(restore.m_bActive[0], 0);
    EXPECT_FALSE(StepUndo(undo, redo, restore));

    // A row's group-record text is what a snapshot records.
    input.rows[1].strGroupedRange = "KK\xC2\xB0";
    EXPECT_EQ(MakeUndoSnapshot(input, nullptr).m_strRange[1], "KK\xC2\xB0");
}

TEST(MainDialogInputTest, ProgressTexts)
{
    struct Case
    {
        double dValue;
        bool bEnumerateAll;
        int nBar;
        const char* pszText;
    };
    const Case cases[] = {
        {-42.4, true, 42, "42 % complete"}, {55.6, true, 55, "56 % complete"},
        {-7.0, false, 7, "7 % complete"},   {1234567.0, false, 1234567, "1.234.567 Games"},
        {999.0, false, 999, "999 Games"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dValue);
        const ProgressReport report = MakeProgressReport(c.dValue, c.bEnumerateAll);
        EXPECT_EQ(report.nBarPos, c.nBar);
        EXPECT_EQ(report.strText, c.pszText);
    }
    EXPECT_EQ(FormatEquityText(43.214), "43.21%");
    EXPECT_TRUE(ShowsInterimEquity(100.0, 0.0));
    EXPECT_FALSE(ShowsInterimEquity(0.0, 0.0));
    EXPECT_FALSE(ShowsInterimEquity(50.0, -1.0));
}

TEST(MainDialogInputTest, ScenarioName)
{
    struct Case
    {
        const char* pszName;
        std::initializer_list<const char*> rows;
        const char* pszFlop;
        const char* pszWant;
    };
    const Case aCases[] = {
        {"hand, ranges and a ticked flop",
         {"AhKd", "QQ+,AKs", "random"},
         "2c7d9h",
         "AhKd vs. [QQ+,AKs] vs. [random] Board=2c7d9h"},
        {"a long range is cut, a weight's colon becomes a semicolon",
         {"50:AA", "22+,A2s+,K9s+"},
         "",
         "[50;AA] vs. [22+,A2s+...]"},
        {"no single hand: no leading vs.", {"", "KK", "", "QQ"}, "", "[KK] vs. [QQ]"},
        {"the same hand twice stands once", {"AhKd", "AhKd", "QQ"}, "", "AhKd vs. [QQ]"},
        {"a slash cannot make a folder", {"AA/KK", "QQ"}, "", "[AA-KK] vs. [QQ]"},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        MainDialogInput input = MakeInput(c.rows);
        input.strFlop = c.pszFlop;
        input.bFlopUsed = *c.pszFlop != 0;
        EXPECT_EQ(BuildScenarioName(input, "Board:"), c.pszWant);
    }
}

} // namespace

TEST(MainDialogInputTest, SameCalculationInputIgnoresOnlyTheValidMarks)
{
    struct Case
    {
        const char* pszName;
        std::function<void(MainDialogInput&)> fnChange;
        bool bSame;
    };
    const Case aCases[] = {
        {"nothing", [](MainDialogInput&) {}, true},
        {"a row's valid mark", [](MainDialogInput& input) { input.rows[1].bValid = false; }, true},
        {"the dead cards' valid mark", [](MainDialogInput& input) { input.bDeadValid = false; }, true},
        {"a row's text", [](MainDialogInput& input) { input.rows[1].strText = "QQ"; }, false},
        {"a row's grouped range", [](MainDialogInput& input) { input.rows[0].strGroupedRange = "AA°1"; },
         false},
        {"a row's folded box", [](MainDialogInput& input) { input.rows[0].bFolded = true; }, false},
        {"the turn", [](MainDialogInput& input) { input.strTurn = "2s"; }, false},
        {"the flop box", [](MainDialogInput& input) { input.bFlopUsed = false; }, false},
        {"the dead cards", [](MainDialogInput& input) { input.strDead = "QhQd"; }, false},
        {"the mode", [](MainDialogInput& input) { input.bEnumerateAll = 0; }, false},
    };
    MainDialogInput base = MakeInput({"AA", "KK"});
    base.strFlop = "AsKd7c";
    base.bFlopUsed = true;
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        MainDialogInput changed = base;
        c.fnChange(changed);
        EXPECT_EQ(IsSameCalculationInput(base, changed), c.bSame);
    }
}
