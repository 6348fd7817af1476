#include "analysis/HeatmapDialog.h"
#include "analysis/model/HeatmapScale.h"
#include "common/CardText.h"
#include "common/IniProfile.h"
#include "common/ui/MessageBox.h"
#include "controls/EditWithBackground.h"
#include "controls/InputWithBackground.h"
#include "controls/OwnerdrawedColoredButton.h"
#include "controls/OwnerdrawedListCtrl.h"
#include "controls/OwnerdrawedPercentageBar.h"
#include "core/engine/EquityCalculation.h"
#include "platform/base/FileIO.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/RangeSlider.h"
#include "platform/ui/RegisteredMessages.h"
#include "platform/ui/WxText.h"
#include "tests/gui/mainwin/analysis/HeatmapTestSupport.h"
#include "tests/support/GuiTestGuards.h"
#include "tests/support/RefusedTableFolder.h"
#include "tests/support/WindowShot.h"
#include "tests/support/WindowTestContext.h"

#include <wx/evtloop.h>
#include <wx/headerctrl.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/spinbutt.h>

#include <atomic>
#include <filesystem>
#include <functional>

namespace {

std::string ComboText(int r1, int s1, int r2, int s2)
{
    return RankIndexToText(r1) + SuitIndexToText(s1) + RankIndexToText(r2) + SuitIndexToText(s2);
}

class HeatmapDialogTest : public CHeatmapFixture
{
  protected:
    // Types the rows' ranges into the main window as a user does.
    void TypeRows(const std::vector<wxString>& rows)
    {
        m_pFrame->Move(0, 0);
        HandlePendingEvents();
        for (size_t r = 0; r < rows.size(); ++r) {
            ASSERT_TRUE(ClickIntoField(Rows().Range(r)));
            TypeKeys(rows[r]);
            if (!Rows().ActiveBox(r)->GetValue())
                ClickWindow(Rows().ActiveBox(r));
        }
    }

    // Empties the main window, then types the rows' ranges (row, text) and the board into its fields as a
    // user does.
    void TypeSituation(const std::vector<std::pair<size_t, wxString>>& rows, const wxString& strFlop,
                       const wxString& strTurn = "", const wxString& strRiver = "")
    {
        m_pFrame->Move(0, 0);
        ClickWindow(Results().ClearAllButton());
        for (const auto& [nRow, strRange] : rows) {
            ASSERT_TRUE(ClickIntoField(Rows().Range(nRow)));
            TypeKeys(strRange);
            if (!Rows().ActiveBox(nRow)->GetValue())
                ClickWindow(Rows().ActiveBox(nRow));
        }
        const std::pair<CInputWithBackground*, wxString> board[] = {
            {BoardEntry().Flop(), strFlop}, {BoardEntry().Turn(), strTurn}, {BoardEntry().River(), strRiver}};
        for (const auto& [pField, strCards] : board)
            if (!strCards.empty()) {
                ASSERT_TRUE(ClickIntoField(pField));
                TypeKeys(strCards);
            }
    }

    // The combinations of the range text (read as the main window reads it) that the board leaves
    // dealable.
    std::vector<std::array<int, 4>> DealableCombos(const std::string& strRange, const std::string& strBoard)
    {
        CHandRangeBase range(App().m_strRandom);
        range.SetText(strRange, App().GetRankingChoice());
        for (size_t i = 0; i + 1 < strBoard.size(); i += 2) {
            int nRank = -1, nSuit = -1;
            ParseCardText(strBoard.substr(i, 2), nRank, nSuit);
            range.RemoveCardCombos(nRank, nSuit);
        }
        std::vector<std::array<int, 4>> combos;
        for (int r1 = 0; r1 < kRankCount; ++r1)
            for (int r2 = 0; r2 < kRankCount; ++r2)
                for (int s1 = 0; s1 < kSuitCount; ++s1)
                    for (int s2 = 0; s2 < kSuitCount; ++s2)
                        if (CHandRangeBase::IsValidCombo(r1, s1, r2, s2) &&
                            range.GetComboFlag(r1, s1, r2, s2))
                            combos.push_back({r1, s1, r2, s2});
        return combos;
    }

    // Combinations of the list whose cell shows no value.
    static std::vector<std::string> Blank(CHeatmapDialog& dialog,
                                          const std::vector<std::array<int, 4>>& combos)
    {
        std::vector<std::string> blank;
        for (const auto& [r1, s1, r2, s2] : combos)
            if (dialog.GetCell(r1, r2)->GetEquity(s1, s2) < 0.0)
                blank.push_back(ComboText(r1, s1, r2, s2));
        return blank;
    }

    static wxString Caption(CHeatmapDialog& dialog, int nId) { return dialog.FindWindow(nId)->GetLabel(); }

    // Holds the threaded route's parts once the run holds a value until the test has acted, so that a click
    // meant for a run under way finds it under way however busy the machine is.
    class CRunHold
    {
      public:
        explicit CRunHold(CHeatmapCalculation& calculation) : m_calculation(calculation)
        {
            m_calculation.SetReportHook([this] {
                if (m_bReleased.load() || m_calculation.GetModel().CountValues() == 0)
                    return;
                m_bHolding.store(true);
                m_bReleased.wait(false);
            });
        }
        ~CRunHold()
        {
            Release();
            m_calculation.SetReportHook({});
        }
        CRunHold(const CRunHold&) = delete;
        CRunHold& operator=(const CRunHold&) = delete;

        // Whether a part waits here.
        bool IsHolding() const { return m_bHolding.load() && !m_bReleased.load(); }
        void Release()
        {
            m_bReleased.store(true);
            m_bReleased.notify_all();
        }

      private:
        CHeatmapCalculation& m_calculation;
        std::atomic<bool> m_bHolding{false};
        std::atomic<bool> m_bReleased{false};
    };

    static wxString EditText(CHeatmapDialog& dialog, int nId)
    {
        return static_cast<wxTextCtrl*>(dialog.FindWindow(nId))->GetValue();
    }

    // Runs the window's own start-up run in an event loop; once cells fill in (or fnUnderWay tells the run
    // is under way), fnAct is called once (it clicks something) and the loop ends when the run has ended.
    // Returns the values counted then, -1 when the run was never caught.
    static int ActDuringRun(CHeatmapDialog& dialog, const std::function<void()>& fnAct,
                            std::function<bool()> fnUnderWay = {})
    {
        if (!fnUnderWay)
            fnUnderWay = [&] { return dialog.GetModel().CountValues() > 0; };
        wxEventLoop loop;
        int nValuesAtEnd = -1;
        bool bActed = false;
        int nTicks = 0;
        wxTimer timer;
        timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            if (++nTicks > 1000 && !dialog.IsCalculating()) {
                loop.Exit(); // the run was never caught: the caller's expectations fail
                return;
            }
            if (!bActed && dialog.IsCalculating() && fnUnderWay()) {
                bActed = true;
                fnAct();
            } else if (bActed && !dialog.IsCalculating()) {
                nValuesAtEnd = dialog.GetModel().CountValues();
                loop.Exit();
            }
        });
        timer.Start(30);
        loop.Run();
        timer.Stop();
        return nValuesAtEnd;
    }
};

} // namespace

TEST_F(HeatmapDialogTest, OpenedFromTwoRowsFillsAndTakesTheRangeToTheChosenRow)
{
    TypeRows({"AA,KK,AKs", "QQ"});
    bool bAnswered = false;
    AnswerModalAsUser([&](wxDialog& window) {
        auto& dialog = static_cast<CHeatmapDialog&>(window);
        ASSERT_TRUE(WaitFor([&] { return dialog.IsStopped(); }, kEventLimit));
        EXPECT_EQ(dialog.GetPlayers(), 2);
        EXPECT_EQ(dialog.GetTitle(), "Heatmap (UTG)");
        // AA against QQ: about 81 % before the flop.
        EXPECT_NEAR(dialog.GetCell(0, 0)->GetEquity(-1, -1), 81.0, 1.5);
        EXPECT_GT(dialog.GetCell(1, 0)->GetEquity(1, 1), 0.0);   // AhKh
        EXPECT_LT(dialog.GetCell(5, 5)->GetEquity(-1, -1), 0.0); // 99: not in the range
        // Row 1 holds a range: only free rows and the window's own row take the range.
        EXPECT_TRUE(dialog.IsPositionEnabled(0));
        EXPECT_FALSE(dialog.IsPositionEnabled(1));
        EXPECT_TRUE(dialog.IsPositionEnabled(2));
        EXPECT_EQ(dialog.GetPositionCaption(1), "UTG+1: QQ");
        bAnswered = true;
        dialog.TakeToPosition(2);
    });
    ClickWindow(Dlg().FindWindow(IDC_HEATMAP));
    WaitFor([&] { return bAnswered; }, kEventLimit);
    ASSERT_TRUE(bAnswered);
    HandlePendingEvents();
    // With the equity window 35 % to 100 % every hand of the range is taken.
    EXPECT_EQ(Rows().Range(2)->GetValue(), "KK+,AKs");
}

// AcKs against QhQd before the flop is read from the river's precomputed table: with a table the program
// refused, the counts line names it, in place of the counts and in no further message, and no cell or row
// shows a figure, also after Start.
TEST_F(HeatmapDialogTest, ARefusedTableIsNamedAndNoFigureIsShown)
{
    CMessageBoxRecorder boxes;
    const CRefusedRiverTableFolder folder(App().m_strRandom);
    boxes.Clear(); // the start's own message about the table
    auto pDialog = Open({"AcKs", "QhQd"});
    CHeatmapDialog& dialog = *pDialog;
    for (int nRun = 0; nRun < 2; ++nRun) {
        SCOPED_TRACE(nRun == 0 ? "opened" : "started again");
        if (nRun == 1)
            ClickWindow(dialog.FindWindow(IDC_HM_START_STOP));
        ASSERT_TRUE(WaitFor([&] { return dialog.IsStopped() && !dialog.IsCalculating(); }, kEventLimit));
        EXPECT_EQ(ToUtf8(dialog.FindWindow(IDC_HM_COUNTS)->GetLabel()), folder.GetRefusalText());
        EXPECT_EQ(dialog.GetModel().CountValues(), 0);
        EXPECT_LT(dialog.GetCell(0, 1)->GetEquity(-1, -1), 0.0); // AKo
        EXPECT_EQ(static_cast<COwnerdrawedListCtrl*>(dialog.FindWindow(IDC_HM_LIST))->GetItemCount(), 0);
    }
    SaveWindowShot(&dialog, "heatmap-refused-table");
    EXPECT_TRUE(boxes.GetBoxes().empty()) << ToUtf8(boxes.GetLastText());
    PressButton(&dialog, wxID_CANCEL);
}

// A percentage in a range computes the classes the main window's range field reads for it: those of the
// program's ranking choice.
TEST_F(HeatmapDialogTest, APercentageComputesTheClassesOfTheRankingChoice)
{
    CHandRangeBase hero;
    hero.SetText("5%", App().GetRankingChoice());
    ASSERT_GT(hero.CountCombos(), 0);
    auto pDialog = Open({"5%", "50:2%,AKs"});
    CHeatmapDialog& dialog = *pDialog;
    ASSERT_TRUE(WaitFor([&] { return dialog.IsStopped(); }, kEventLimit));
    for (int r1 = 0; r1 < kRankCount; ++r1)
        for (int r2 = 0; r2 < kRankCount; ++r2) {
            SCOPED_TRACE(testing::Message() << r1 << "/" << r2);
            EXPECT_EQ(dialog.GetCell(r1, r2)->GetEquity(-1, -1) >= 0.0,
                      hero.m_bClassSelected[ClassIndex(r1, r2)] != 0);
        }
    PressButton(&dialog, wxID_CANCEL);
}

TEST_F(HeatmapDialogTest, ThreeWayRunEndsAtTheTimeLimitWithClassMeansAndSortsByEquity)
{
    App().m_nEvaluationTime2 = 1;
    ApplicationWindowContext().Store().WriteString("Global", "HeatmapFrom",
                                                   "0.00 %"); // every computed hand in the table
    auto pDialog = Open({"AA,KK,QQ,AKs,AKo,AQs,JTs,76s", "random", "QQ+,AK"});
    CHeatmapDialog& dialog = *pDialog;
    ASSERT_TRUE(WaitFor([&] { return dialog.IsStopped(); }, kEventLimit));
    EXPECT_EQ(Caption(dialog, IDC_HM_START_STOP), "&Start");
    EXPECT_EQ(dialog.GetPlayers(), 3);
    EXPECT_EQ(static_cast<COwnerdrawedPercentageBar*>(dialog.FindWindow(IDC_HM_SHARE_BAR))->GetPercentage(),
              33);
    // Before the flop with three players every combination of a class shows the class mean.
    const double dMean = dialog.GetCell(1, 0)->GetEquity(-1, -1);
    EXPECT_GT(dMean, 0.0);
    for (int s = 0; s < 4; ++s)
        EXPECT_DOUBLE_EQ(dialog.GetCell(1, 0)->GetEquity(s, s), dMean);
    // A click on the "Equity" header: ascending, then descending.
    auto* pList = static_cast<COwnerdrawedListCtrl*>(dialog.FindWindow(IDC_HM_LIST));
    const int nHeader = pList->GetHeader()->GetSize().y;
    const int nEquityX = pList->GetColumnWidth(0) + pList->GetColumnWidth(1) / 2;
    for (bool bAscending : {true, false}) {
        ClickWindow(pList->GetHeader(), wxMOUSE_BTN_LEFT, wxPoint(nEquityX, nHeader / 2));
        const std::vector<HeatmapListRow>& rows = dialog.GetTable().GetListRows();
        ASSERT_GT(rows.size(), 3u);
        for (size_t i = 1; i < rows.size(); ++i)
            EXPECT_TRUE(bAscending ? rows[i - 1].dEquity <= rows[i].dEquity
                                   : rows[i - 1].dEquity >= rows[i].dEquity)
                << i;
    }
    SaveWindowShot(&dialog, "heatmap-three-way");
    PressButton(&dialog, wxID_CANCEL);
    EXPECT_FALSE(dialog.IsShown());
}

// Three players typed into the main window's rows, the heat map opened from the hero's row: every
// combination of the hero's range the board leaves dealable gets a value, and Start computes it again.
TEST_F(HeatmapDialogTest, ThreePlayersTypedIntoTheMainWindowFillEveryHeroCombination)
{
    App().m_nEvaluationTime2 = 0;
    struct Case
    {
        const char* pszName;
        size_t nHeroRow;
        std::vector<std::pair<size_t, wxString>> rows;
        const char* pszFlop;
        const char* pszTurn;
    };
    const wxString strWide = "22+,A2s+,K9s+,QTs+,JTs,T9s,98s,87s,76s,65s";
    const Case aCases[] = {
        {"dash pairs against a wide range on the flop",
         4,
         {{4, "JJ-88,KQs"}, {5, "QQ+,AKs,AQo"}, {9, strWide}},
         "Ah7c2d",
         ""},
        {"the same with the turn", 4, {{4, "JJ-88,KQs"}, {5, "QQ+,AKs,AQo"}, {9, strWide}}, "Ah7c2d", "Qd"},
        {"the wide range as the hero", 9, {{4, "JJ-88,KQs"}, {5, "QQ+,AKs,AQo"}, {9, strWide}}, "Ah7c2d", ""},
        {"suited and offsuit dash groups",
         0,
         {{0, "A9s-A6s,KJo-KTo,QJo"}, {3, "TT-77,AQs+"}, {7, "random"}},
         "Kd8h3c",
         ""},
        {"offsuit groups on a turn", 2, {{2, "AJo-A9o,K8s+"}, {6, "99-55"}, {8, "JJ+,AK"}}, "Td6h2s", "3c"},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        TypeSituation(c.rows, c.pszFlop, c.pszTurn);
        const std::string strBoard = std::string(c.pszFlop) + c.pszTurn;
        const std::vector<std::array<int, 4>> combos =
            DealableCombos(ToUtf8(Rows().Range(c.nHeroRow)->GetValue()), strBoard);
        ASSERT_FALSE(combos.empty());
        bool bAnswered = false;
        AnswerModalAsUser([&](wxDialog& window) {
            auto& dialog = static_cast<CHeatmapDialog&>(window);
            bAnswered = true;
            ASSERT_TRUE(WaitFor([&] { return dialog.IsStopped(); }, kEventLimit));
            EXPECT_EQ(dialog.GetPlayers(), 3);
            EXPECT_EQ(Blank(dialog, combos), std::vector<std::string>{});
            if (c.nHeroRow == 4 && *c.pszTurn == 0)
                SaveWindowShot(&dialog, "heatmap-three-rows-typed");
            // Start empties the matrix and computes the same hands again.
            ClickWindow(dialog.FindWindow(IDC_HM_START_STOP));
            EXPECT_TRUE(WaitFor([&] { return dialog.IsCalculating() || dialog.GetModel().CountValues() > 0; },
                                kEventLimit));
            ASSERT_TRUE(WaitFor([&] { return dialog.IsStopped() && !dialog.IsCalculating(); }, kEventLimit));
            EXPECT_EQ(Blank(dialog, combos), std::vector<std::string>{});
            PressButton(&dialog, wxID_CANCEL);
        });
        ClickWindow(Rows().HeatmapButton(c.nHeroRow));
        ASSERT_TRUE(WaitFor([&] { return bAnswered && !FindModalDialog(); }, kEventLimit));
    }
}

// On the sampling route a hand that never wins shows 0 % in its cell, its table row and its tip, as a hand
// that was never dealt stays blank.
TEST_F(HeatmapDialogTest, SampledHandThatNeverWinsShowsZeroPercent)
{
    App().m_nEvaluationTime2 = 3; // the sampling run ends by its time limit
    ApplicationWindowContext().Store().WriteString("Global", "HeatmapFrom", "0.00 %");
    auto pDialog = Open({"77+,A9s+,KTs+,QTs+,AJo+,KQo", "random", "random", "2s4h", "random"}, "9dQh4dQcJc");
    CHeatmapDialog& dialog = *pDialog;
    ASSERT_TRUE(WaitFor([&] { return dialog.IsStopped() && !dialog.IsCalculating(); }, kEventLimit));
    EXPECT_EQ(dialog.GetCalculation().GetLastRoute(), HeatmapRoute::MonteCarlo);
    // Every hand is dealt thousands of times within the time limit: each has a value.
    EXPECT_EQ(Blank(dialog, DealableCombos("77+,A9s+,KTs+,QTs+,AJo+,KQo", "9dQh4dQcJc2s4h")),
              std::vector<std::string>{});
    // AKs, AKo and ATs lose to the two pair of 2s4h on every deal.
    struct Case
    {
        int r1, r2;
        int s1, s2;
    };
    for (const Case& c : {Case{1, 0, 2, 2}, Case{0, 1, 1, 2}, Case{4, 0, 0, 0}}) {
        SCOPED_TRACE(ComboText(c.r1, c.s1, c.r2, c.s2));
        EXPECT_EQ(dialog.GetCell(c.r1, c.r2)->GetEquity(c.s1, c.s2), 0.0);
        EXPECT_EQ(dialog.GetCell(c.r1, c.r2)->GetEquity(-1, -1), 0.0);
        const std::vector<HeatmapListRow>& rows = dialog.GetTable().GetListRows();
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const HeatmapListRow& row) {
            return row.m_nRank1 == c.r1 && row.m_nRank2 == c.r2 && row.dEquity == 0.0;
        }));
        const wxString strTip = dialog.BuildTooltipText(IDC_HM_FIRST_CELL + c.r1 * 13 + c.r2);
        EXPECT_TRUE(strTip.Contains("<b>0%</b>")) << strTip; // "has an equity of 0%"
    }
    SaveWindowShot(&dialog, "heatmap-never-wins");
    PressButton(&dialog, wxID_CANCEL);
}

TEST_F(HeatmapDialogTest, RunThatCannotComputeSaysWhy)
{
    auto pDialog = Open({"AhKd", "QQ"}, "AhKd7c");
    CHeatmapDialog& dialog = *pDialog;
    const wxString strWhy = "No hand of the hero's range can be dealt with the board and dead cards.";
    ASSERT_TRUE(WaitFor([&] { return dialog.IsStopped(); }, kEventLimit));
    EXPECT_EQ(dialog.FindWindow(IDC_HM_COUNTS)->GetLabel(), strWhy);
    ClickWindow(dialog.FindWindow(IDC_HM_START_STOP));
    ASSERT_TRUE(WaitFor([&] { return dialog.IsStopped() && !dialog.IsCalculating(); }, kEventLimit));
    EXPECT_EQ(Caption(dialog, IDC_HM_START_STOP), "&Start");
    EXPECT_EQ(dialog.FindWindow(IDC_HM_COUNTS)->GetLabel(), strWhy);
    EXPECT_EQ(dialog.GetModel().CountValues(), 0);
    PressButton(&dialog, wxID_CANCEL);
}

// Ranges that each hold a hand beside the board but cannot be dealt together: the counts line says so in
// place of an empty count, on the two-player and the multiway routes.
TEST_F(HeatmapDialogTest, RangesTheOtherPlayersEmptySayWhy)
{
    struct Case
    {
        std::vector<std::string> ranges;
        const char* pszBoard;
    };
    const Case aCases[] = {
        {{"AA", "AA"}, "AhAd2c"}, {{"AA", "AA", "KK"}, "AhAd2c"}, {{"AA", "KK", "AA"}, "AhAd2c5s"}};
    for (const Case& c : aCases) {
        SCOPED_TRACE(std::to_string(c.ranges.size()) + " players on " + c.pszBoard);
        auto pDialog = Open(c.ranges, c.pszBoard);
        CHeatmapDialog& dialog = *pDialog;
        ASSERT_TRUE(WaitFor([&] { return dialog.IsStopped() && !dialog.IsCalculating(); }, kEventLimit));
        EXPECT_EQ(dialog.FindWindow(IDC_HM_COUNTS)->GetLabel(),
                  "No hand of the hero's range can be dealt beside the opponents' hands, the board and dead "
                  "cards.");
        EXPECT_EQ(dialog.GetModel().CountValues(), 0);
        PressButton(&dialog, wxID_CANCEL);
    }
}

TEST_F(HeatmapDialogTest, ThreeWayRunOnAFlopIsCountedExactlyAndEndsByItself)
{
    App().m_nEvaluationTime2 = 0; // no time limit: the run ends when every runout is counted
    auto pDialog = Open({"AA,KK,AKs", "QQ+,AKs", "TT-88"}, "Ah9d7c");
    CHeatmapDialog& dialog = *pDialog;
    ASSERT_TRUE(WaitFor([&] { return dialog.IsStopped(); }, kEventLimit));
    EXPECT_EQ(Caption(dialog, IDC_HM_START_STOP), "&Start");
    EXPECT_EQ(dialog.GetPlayers(), 3);
    // AsKs as the engine's own enumeration of every runout and every pair of opponent hands counts it.
    EquityRanges ranges;
    ranges[0] = "AsKs";
    ranges[1] = "QQ+,AKs";
    ranges[2] = "TT-88";
    double adEquity[kMaxEquityPlayers] = {}, adWin[kMaxEquityPlayers] = {}, adTie[kMaxEquityPlayers] = {};
    ASSERT_EQ(CalculateEquity(ranges, "Ah9d7c", 0, adEquity, adWin, adTie, nullptr, nullptr,
                              EquityStreetRiver, nullptr),
              0);
    EXPECT_NEAR(dialog.GetCell(1, 0)->GetEquity(2, 2), adEquity[0], 1e-6);
    EXPECT_LT(dialog.GetCell(1, 0)->GetEquity(1, 1), 0.0); // AhKh holds a board card
    SaveWindowShot(&dialog, "heatmap-three-way-flop");
    PressButton(&dialog, wxID_CANCEL);
}

TEST_F(HeatmapDialogTest, StopDuringAThreadedRunEndsItAndStartRunsAgain)
{
    auto pDialog = Open({"random", "random"}, "Ah9d7c");
    CHeatmapDialog& dialog = *pDialog;
    dialog.GetCalculation().SetThreadCount(1);
    // The run starts from the window's timer; Stop is clicked once the cells fill in, while the run is
    // held after its first combination. A click that went astray lets it run to its end.
    {
        CRunHold hold(dialog.GetCalculation());
        const int nValuesAtStop = ActDuringRun(
            dialog,
            [&] {
                EXPECT_EQ(Caption(dialog, IDC_HM_START_STOP), "S&top");
                ClickWindow(dialog.FindWindow(IDC_HM_START_STOP));
                hold.Release();
            },
            [&] { return hold.IsHolding(); });
        EXPECT_TRUE(dialog.IsStopped());
        EXPECT_EQ(Caption(dialog, IDC_HM_START_STOP), "&Start");
        EXPECT_GT(nValuesAtStop, 0);
        EXPECT_LT(nValuesAtStop, 1176);
        HandlePendingEvents();
        EXPECT_EQ(dialog.GetModel().CountValues(), nValuesAtStop);
    }

    dialog.GetCalculation().SetThreadCount(8);
    PressButton(&dialog, IDC_HM_START_STOP);
    EXPECT_EQ(Caption(dialog, IDC_HM_START_STOP), "S&top");
    EXPECT_EQ(dialog.GetModel().CountValues(), 0);
    ASSERT_TRUE(WaitFor([&] { return dialog.IsStopped(); }, 20000));
    EXPECT_EQ(dialog.GetModel().CountValues(), 1176); // every hand without a board card
    // A hand holding the ace of hearts of the board has no value.
    EXPECT_LT(dialog.GetCell(0, 0)->GetEquity(1, 0), 0.0);
}

TEST_F(HeatmapDialogTest, ClosingDuringARunEndsItAndJoinsItsWorkers)
{
    auto pDialog = Open({"random", "random"}, "Ah9d7c");
    CHeatmapDialog& dialog = *pDialog;
    dialog.GetCalculation().SetThreadCount(1);
    CRunHold hold(dialog.GetCalculation());
    const int nValuesAtClose = ActDuringRun(
        dialog,
        [&] {
            EXPECT_TRUE(dialog.FindWindow(IDC_HM_RUNNING)->IsShown()); // the running indicator
            ClickWindow(dialog.FindWindow(wxID_CANCEL));
            hold.Release();
        },
        [&] { return hold.IsHolding(); });
    EXPECT_FALSE(dialog.IsShown());
    EXPECT_EQ(dialog.GetReturnCode(), IDCANCEL);
    EXPECT_FALSE(dialog.FindWindow(IDC_HM_RUNNING)->IsShown());
    HandlePendingEvents();
    EXPECT_EQ(dialog.GetModel().CountValues(), nValuesAtClose);
}

TEST_F(HeatmapDialogTest, ScaleAndShareBarFollowTheNumberOfPlayers)
{
    // Row y of the scale shows 100 x (399 - y) / 398 %: green at the top, yellow at the player's share (row
    // 200 for 2 players at 50 %, 266 for 3 at 33.4 %, 359 for 10 at 10.05 %), dark red at the bottom.
    struct Case
    {
        int nPlayers, nShareRow;
        wxColour shareColour;
        int nSharePercent;
    };
    for (const Case& c : {Case{2, 200, wxColour(255, 255, 0), 50}, Case{3, 266, wxColour(254, 255, 0), 33},
                          Case{10, 359, wxColour(255, 255, 0), 10}}) {
        SCOPED_TRACE(c.nPlayers);
        std::vector<std::string> ranges(size_t(c.nPlayers), "random");
        auto pDialog = Open(ranges, "2c3d4h5s6c");
        const wxImage image = pDialog->GetScaleBitmap().ConvertToImage();
        ASSERT_EQ(image.GetHeight(), 401);
        const auto colour = [&](int y) {
            return wxColour(image.GetRed(1, y), image.GetGreen(1, y), image.GetBlue(1, y));
        };
        EXPECT_EQ(colour(1), wxColour(0, 129, 0));
        EXPECT_EQ(colour(c.nShareRow), c.shareColour);
        EXPECT_EQ(colour(399), wxColour(128, 0, 0));
        EXPECT_EQ(
            static_cast<COwnerdrawedPercentageBar*>(pDialog->FindWindow(IDC_HM_SHARE_BAR))->GetPercentage(),
            c.nSharePercent);
        pDialog->GetCalculation().Stop();
        PressButton(pDialog.get(), wxID_CANCEL);
    }
}

TEST_F(HeatmapDialogTest, FilterEditsSpinsAndSlidersStayInStep)
{
    auto pDialog = Open({"AA,KK,QQ,JJ,TT,AKs,72o", "QQ+"});
    CHeatmapDialog& dialog = *pDialog;
    ASSERT_TRUE(WaitFor([&] { return dialog.IsStopped(); }, kEventLimit));
    EXPECT_EQ(EditText(dialog, IDC_HM_EQUITY_FROM), "35.00 %");
    const int nAll = dialog.GetSelectedRange().CountCombos();
    EXPECT_GT(nAll, 0);

    // 150 typed into "Equity from" becomes 100 on leaving the field, and "to" follows.
    auto* pFrom = dialog.FindWindow(IDC_HM_EQUITY_FROM);
    ASSERT_TRUE(ClickIntoField(pFrom));
    static_cast<wxTextCtrl*>(pFrom)->SelectAll();
    TypeKeys("150");
    ClickIntoField(dialog.FindWindow(IDC_HM_BEST_FROM));
    EXPECT_EQ(EditText(dialog, IDC_HM_EQUITY_FROM), "100.00 %");
    EXPECT_EQ(EditText(dialog, IDC_HM_EQUITY_TO), "100.00 %");
    EXPECT_EQ(dialog.GetSelectedRange().CountCombos(), 0);
    EXPECT_FALSE(dialog.FindWindow(IDC_HM_TAKE)->IsEnabled());

    // The slider's thumbs, dragged to 37.8 and 90.3, are read in half percents.
    auto* pSlider = static_cast<CRangeSlider*>(dialog.FindWindow(IDC_HM_SLIDER_EQUITY));
    pSlider->SetRange(37.8, 90.3);
    CMessageEvent changed(g_nMsgRangeChanged, CRangeSlider::RS_BOTHCHANGED, 0);
    dialog.ProcessWindowEvent(changed);
    EXPECT_EQ(EditText(dialog, IDC_HM_EQUITY_FROM), "37.50 %");
    EXPECT_EQ(EditText(dialog, IDC_HM_EQUITY_TO), "90.00 %");
    // The selection holds exactly the combinations whose cells show a playability equity in the window.
    int nInWindow = 0;
    for (int r1 = 0; r1 < 13; ++r1)
        for (int r2 = 0; r2 < 13; ++r2)
            for (int s1 = 0; s1 < 4; ++s1)
                for (int s2 = 0; s2 < 4; ++s2)
                    if (CHandRangeBase::IsValidCombo(r1, s1, r2, s2)) {
                        const double d = dialog.GetCell(r1, r2)->GetPlayabilityEquity(s1, s2);
                        nInWindow += d >= 37.5 && d <= 90.0;
                    }
    EXPECT_EQ(dialog.GetSelectedRange().CountCombos(), nInWindow);
    EXPECT_GT(nInWindow, 0);
    EXPECT_TRUE(dialog.FindWindow(IDC_HM_TAKE)->IsEnabled());

    // The spin of "Only best to" steps half a percent; "from" is pulled along only when it would pass.
    wxSpinEvent down(wxEVT_SPIN_DOWN, IDC_HM_SPIN_BEST_TO);
    dialog.FindWindow(IDC_HM_SPIN_BEST_TO)->GetEventHandler()->ProcessEvent(down);
    EXPECT_EQ(EditText(dialog, IDC_HM_BEST_TO), "99.50 %");
    EXPECT_EQ(EditText(dialog, IDC_HM_BEST_FROM), "0.00 %");
    EXPECT_TRUE(dialog.FindWindow(IDC_HM_COUNTS)->GetLabel().StartsWith("Range contains \033E"));
}

TEST_F(HeatmapDialogTest, SavedCsvEqualsTheTableText)
{
    auto pDialog = Open({"AA,AKs,T9s", "random"}, "Ah9d7c");
    ASSERT_TRUE(WaitFor([&] { return pDialog->IsStopped(); }, kEventLimit));
    const std::string strPath = (std::filesystem::temp_directory_path() / "heatmap-test.csv").string();
    ASSERT_TRUE(pDialog->SaveCsv(strPath));
    std::string strBytes;
    ASSERT_TRUE(ReadFileBytes(strPath, strBytes));
    std::filesystem::remove(strPath);
    EXPECT_EQ(strBytes, pDialog->GetCsvText());
    EXPECT_NE(strBytes.find("\r\nTh9h;"), std::string::npos); // T9s without Td9d: single combinations
}

TEST_F(HeatmapDialogTest, OpenedAsARangeDialogOpensItHandsBackTheBounds)
{
    auto pDialog = std::make_unique<CHeatmapDialog>(m_pFrame, ApplicationWindowContext());
    pDialog->m_astrRanges = {"AA,KK", "QQ"};
    pDialog->m_bTakeToRangeDialog = true;
    pDialog->Initialize();
    pDialog->Show();
    ASSERT_TRUE(WaitFor([&] { return pDialog->IsStopped(); }, kEventLimit));
    EXPECT_EQ(Caption(*pDialog, IDC_HM_TAKE), "Take Percentages to Handrange selection dialog");
    auto* pSlider = static_cast<CRangeSlider*>(pDialog->FindWindow(IDC_HM_SLIDER_BEST));
    pSlider->SetRange(10.0, 60.0);
    CMessageEvent changed(g_nMsgRangeChanged, CRangeSlider::RS_BOTHCHANGED, 0);
    pDialog->ProcessWindowEvent(changed);
    ClickWindow(pDialog->FindWindow(IDC_HM_TAKE));
    EXPECT_FALSE(pDialog->IsShown());
    EXPECT_EQ(pDialog->GetReturnCode(), IDOK);
    EXPECT_DOUBLE_EQ(pDialog->m_filter.dEquityFrom, 35.0);
    EXPECT_DOUBLE_EQ(pDialog->m_filter.dEquityTo, 100.0);
    EXPECT_DOUBLE_EQ(pDialog->m_filter.dBestFrom, 10.0);
    EXPECT_DOUBLE_EQ(pDialog->m_filter.dBestTo, 60.0);
}

TEST_F(HeatmapDialogTest, PositionsMenuFollowsTheShortHandedRule)
{
    struct Case
    {
        bool bShorthanded;
        int nRow;
        bool bShown, bEnabled;
    };
    const Case aCases[] = {{false, 0, true, false}, {false, 1, true, true},  {false, 3, true, true},
                           {true, 0, false, false}, {true, 3, false, false}, {true, 4, true, true},
                           {true, 5, true, false}};
    for (const Case& c : aCases) {
        SCOPED_TRACE(testing::Message() << c.bShorthanded << " row " << c.nRow);
        App().m_nOnlyShorthanded = c.bShorthanded ? 1 : 0;
        CHeatmapDialog dialog(m_pFrame, ApplicationWindowContext());
        dialog.m_nPosition = 3;
        dialog.m_astrRowRanges = {"AA", "", "", "KK", "", std::string(60, 'Q')};
        EXPECT_EQ(dialog.IsPositionShown(c.nRow), c.bShown);
        EXPECT_EQ(dialog.IsPositionEnabled(c.nRow), c.bEnabled);
    }
    CHeatmapDialog dialog(m_pFrame, ApplicationWindowContext());
    dialog.m_astrRowRanges[5] = std::string(60, 'Q');
    EXPECT_EQ(dialog.GetPositionCaption(5), "MP3: " + wxString(45, 'Q') + "...");
    EXPECT_EQ(dialog.GetPositionCaption(3), "MP1: ");
}

TEST_F(HeatmapDialogTest, OptionsAndPositionsMenusOpenAndTheirEntriesWork)
{
    auto pDialog = std::make_unique<CHeatmapDialog>(m_pFrame, ApplicationWindowContext());
    pDialog->m_astrRanges = {"AA,KK,AKs", "QQ"};
    pDialog->m_nPosition = 0;
    pDialog->m_astrRowRanges = {"AA,KK,AKs", "QQ"};
    pDialog->Initialize();
    pDialog->Move(0, 0);
    pDialog->Show();
    ASSERT_TRUE(WaitFor([&] { return pDialog->IsStopped(); }, kEventLimit));
    auto* pList = static_cast<COwnerdrawedListCtrl*>(pDialog->FindWindow(IDC_HM_LIST));
    const bool bCardsAsText = pList->m_bCardsAsText;

    // Options: the text-cards entry toggles the table's card drawing.
    CMenuWatch options(pDialog.get(), [](const std::vector<MenuEntry>& menu) {
        CMenuWatch::ChooseWithKeys(menu, "Show singular cards as text");
    });
    ClickWindow(pDialog->FindWindow(IDC_HM_OPTIONS));
    ASSERT_TRUE(WaitFor([&] { return pList->m_bCardsAsText != bCardsAsText; }, kEventLimit));
    EXPECT_EQ(options.IsChecked("Show singular cards as text"), bCardsAsText);
    // The picture commands are offered with the options.
    for (const char* pszPicture :
         {"Copy screenshot from matrix to clipboard", "Save screenshot from matrix to file",
          "Upload screenshot from matrix and create permalink"})
        EXPECT_TRUE(options.IsEnabled(pszPicture)) << pszPicture;

    // Positions: the right edge of the take button; UTG+2 is a free row.
    std::vector<MenuEntry> entries;
    CMenuWatch positions(pDialog.get(), [&](const std::vector<MenuEntry>& menu) {
        entries = menu;
        CMenuWatch::ChooseWithKeys(menu, "UTG+2: ");
    });
    wxWindow* pTake = pDialog->FindWindow(IDC_HM_TAKE);
    ClickWindow(pTake, wxMOUSE_BTN_LEFT, wxPoint(pTake->GetSize().x - 6, pTake->GetSize().y / 2));
    ASSERT_TRUE(WaitFor([&] { return !pDialog->IsShown(); }, kEventLimit));
    EXPECT_EQ(pDialog->GetReturnCode(), IDOK);
    EXPECT_EQ(pDialog->m_nTakeRow, 2);
    ASSERT_EQ(entries.size(), 10u);
    EXPECT_EQ(entries[1].strLabel, "UTG+1: QQ");
    EXPECT_FALSE(entries[1].bEnabled);
}
