// The heat map's matrix, table, counts line and reason line after every change of its filters and during
// a run: all four tell the same story. The heat map opens from the main window's first row as the user
// opens it, placed and sized by the program on each screen of the gallery.
#include "tests/gui/windows/WindowTable.h"

#include "analysis/HeatmapDialog.h"
#include "app/BrantelDlgIds.h"
#include "app/MainRowWindows.h"
#include "common/Formatting.h"
#include "controls/OwnerdrawedColoredButton.h"
#include "controls/OwnerdrawedListCtrl.h"
#include "core/range/HandRangeBase.h"
#include "platform/ui/WxText.h"
#include "tests/gui/mainwin/analysis/HeatmapTestSupport.h"
#include "tests/support/GuiTestGuards.h"
#include "tests/support/ScreenshotSupport.h"

#include <wx/dcmemory.h>
#include <wx/evtloop.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// Whether the cell shows a coloured bar: a pixel far from grey (the class text, the frame, the background
// and the bars of combinations left out are all grey).
bool ShowsColour(COwnerdrawedColoredButton& cell)
{
    const wxSize size = cell.GetClientSize();
    wxBitmap bitmap(size);
    {
        wxMemoryDC dc(bitmap);
        cell.Draw(dc, wxRect(size));
    }
    const wxImage image = bitmap.ConvertToImage();
    const unsigned char* p = image.GetData();
    for (int i = 0; i < size.x * size.y; ++i, p += 3)
        if (std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}) > 80)
            return true;
    return false;
}

class HeatmapFollowTest : public CGalleryFixture
{
  protected:
    void SetUp() override
    {
        CGalleryFixture::SetUp();
        ResetHeatmapEquityWindow();
    }

    void TearDown() override
    {
        App().m_nEvaluationTime2 = 0;
        CGalleryFixture::TearDown();
    }

    // Types the ranges into the main window's first rows and the board, opens the heat map of the first row
    // and runs fnUse on it in its modal loop; fnUse ends it. A test that types waits for the window to take
    // the keys, one that watches a run looks at once.
    void InHeatmap(const std::vector<std::string>& ranges, const std::string& strBoard,
                   const std::function<void(CHeatmapDialog&)>& fnUse)
    {
        for (size_t nRow = 0; nRow < size_t(kPlayerRows); ++nRow) {
            const bool bPlays = nRow < ranges.size();
            Rows().Range(nRow)->ChangeValue(bPlays ? ranges[nRow] : std::string());
            Rows().ActiveBox(nRow)->SetValue(bPlays);
        }
        BoardEntry().Flop()->ChangeValue(strBoard);
        BoardEntry().FlopBox()->SetValue(!strBoard.empty());
        HandlePendingEvents();
        bool bOpened = false;
        AnswerModal([&](wxDialog& dialog) {
            bOpened = true;
            auto* pHeatmap = dynamic_cast<CHeatmapDialog*>(&dialog);
            ASSERT_NE(pHeatmap, nullptr) << "another dialog opened: " << dialog.GetTitle();
            fnUse(*pHeatmap);
        });
        Dlg().RowWindows().OnHeatmapRow(0);
        EXPECT_TRUE(bOpened);
    }

    // Types the text into a bound's field and leaves it, as a user does.
    static void TypeBound(CHeatmapDialog& dialog, int nId, const wxString& strText, int nNextId)
    {
        auto* pEdit = static_cast<wxTextCtrl*>(dialog.FindWindow(nId));
        ASSERT_TRUE(ClickIntoField(pEdit));
        pEdit->SelectAll();
        TypeKeys(strText);
        ASSERT_TRUE(ClickIntoField(dialog.FindWindow(nNextId)));
    }

    // Checks the matrix, the table and the counts line against the hands whose cells show a playability
    // equity inside the equity window (the only-best window kept wide open), counted here from the cells.
    static void ExpectAgreement(CHeatmapDialog& dialog, const HeatmapFilter& filter)
    {
        int nInside = 0;
        std::set<int> classes; // r1 x 13 + r2 of the classes with a hand inside
        for (int r1 = 0; r1 < 13; ++r1)
            for (int r2 = 0; r2 < 13; ++r2)
                for (int s1 = 0; s1 < 4; ++s1)
                    for (int s2 = 0; s2 < 4; ++s2) {
                        if (!CHandRangeBase::IsValidCombo(r1, s1, r2, s2))
                            continue;
                        const double d = dialog.GetCell(r1, r2)->GetPlayabilityEquity(s1, s2);
                        if (d >= 0.0 && filter.dEquityFrom <= d && d <= filter.dEquityTo) {
                            ++nInside;
                            classes.insert(r1 * 13 + r2);
                        }
                    }
        for (int nClass = 0; nClass < 169; ++nClass) {
            SCOPED_TRACE(ToUtf8(dialog.GetCell(nClass / 13, nClass % 13)->GetHandName()));
            EXPECT_EQ(ShowsColour(*dialog.GetCell(nClass / 13, nClass % 13)), classes.count(nClass) == 1);
        }
        const auto* pList = static_cast<COwnerdrawedListCtrl*>(dialog.FindWindow(IDC_HM_LIST));
        const std::vector<HeatmapListRow>& rows = dialog.GetTable().GetListRows();
        EXPECT_EQ(pList->GetItemCount(), static_cast<int>(rows.size()));
        double dListed = 0.0;
        for (const HeatmapListRow& row : rows)
            dListed += row.dCombinations;
        EXPECT_DOUBLE_EQ(dListed, nInside);
        // The whole counts or reason line is in view, as every other text of the window.
        EXPECT_TRUE(FindLayoutFaults(&dialog, GalleryEntry("Heatmap").allowance).empty())
            << JoinLayoutFaults(FindLayoutFaults(&dialog, GalleryEntry("Heatmap").allowance));
        const wxString strCounts = dialog.FindWindow(IDC_HM_COUNTS)->GetLabel();
        if (nInside > 0) {
            EXPECT_TRUE(strCounts.StartsWith("Range contains \033E" + ToWx(FormatDouble(nInside, 2)) +
                                             "\033F/" + ToWx(FormatDouble(1326, 2)) + " hands"))
                << strCounts;
        }
    }
};

} // namespace

// Raising "Equity from" past every hand and lowering it again brings every cell, row and count back; the
// reason lines quote the bounds the fields show, for either window that hides every hand.
TEST_F(HeatmapFollowTest, CellsTableCountsAndReasonFollowEveryChange)
{
    InHeatmap({"AA,KK,QQ,JJ,TT,AKs,72o", "QQ+"}, "", [&](CHeatmapDialog& dialog) {
        ASSERT_TRUE(WaitUntilReadyForKeys(dialog)) << DescribeKeyboard(dialog);
        ASSERT_TRUE(WaitFor([&] { return dialog.IsStopped() && !dialog.IsCalculating(); }, kEventLimit));
        HeatmapFilter filter;
        ExpectAgreement(dialog, filter);
        const int nComputed = dialog.GetModel().CountValues();
        ASSERT_GT(nComputed, 0);

        TypeBound(dialog, IDC_HM_EQUITY_FROM, "150", IDC_HM_BEST_FROM);
        EXPECT_EQ(dialog.FindWindow(IDC_HM_COUNTS)->GetLabel(),
                  "The \033E" + std::to_string(nComputed) +
                      "\033F computed hands lie outside \"Equity from\" 100.00 % \"to\" 100.00 %.");
        filter.dEquityFrom = filter.dEquityTo = 100.0;
        ExpectAgreement(dialog, filter);

        TypeBound(dialog, IDC_HM_EQUITY_TO, "100", IDC_HM_BEST_FROM);
        TypeBound(dialog, IDC_HM_EQUITY_FROM, "0", IDC_HM_BEST_FROM);
        filter.dEquityFrom = 0.0;
        ExpectAgreement(dialog, filter);

        // Positions trunc(n x 50 / 100) up to the same keep no hand.
        TypeBound(dialog, IDC_HM_BEST_FROM, "50", IDC_HM_BEST_TO);
        TypeBound(dialog, IDC_HM_BEST_TO, "50", IDC_HM_BEST_FROM);
        EXPECT_EQ(dialog.FindWindow(IDC_HM_COUNTS)->GetLabel(),
                  "The \033E" + std::to_string(nComputed) +
                      "\033F computed hands inside \"Equity from\" 0.00 % \"to\" 100.00 % lie outside \"Only "
                      "best\" "
                      "50.00 % \"to\" 50.00 %.");
        EXPECT_EQ(dialog.GetTable().GetListRows().size(), 0u);
        EXPECT_TRUE(FindLayoutFaults(&dialog, GalleryEntry("Heatmap").allowance).empty())
            << JoinLayoutFaults(FindLayoutFaults(&dialog, GalleryEntry("Heatmap").allowance));
        for (int nClass = 0; nClass < 169; ++nClass)
            EXPECT_FALSE(ShowsColour(*dialog.GetCell(nClass / 13, nClass % 13)));
        SaveScreenshot(("heatmap-follow-" + ScreenLabel() + ".png").c_str());
        PressButton(&dialog, wxID_CANCEL);
    });
}

// While a sampling run fills the cells, the counts line and the table count what the cells show.
TEST_F(HeatmapFollowTest, CountsFollowTheCellsDuringASamplingRun)
{
    // The run would end by itself long after a busy machine has shown the window and its first counts.
    App().m_nEvaluationTime2 = 60;
    InHeatmap({"22+,A2+,K2+,Q2+", "QQ+", "random"}, "", [&](CHeatmapDialog& dialog) {
        // Looked at from a timer while the run goes on, then the run is stopped as with its button: the run
        // handles the window's events in a loop of its own, which ends only with the run.
        bool bChecked = false;
        wxEventLoop loop;
        wxTimer timer;
        timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            if (!bChecked && dialog.IsCalculating() &&
                dialog.FindWindow(IDC_HM_COUNTS)->GetLabel().StartsWith("Range contains \033E") &&
                !dialog.GetTable().GetListRows().empty()) {
                bChecked = true;
                ExpectAgreement(dialog, HeatmapFilter{});
                dialog.OnStartStop();
            }
            if (bChecked || dialog.IsStopped())
                loop.Exit();
        });
        timer.Start(20);
        loop.Run();
        timer.Stop();
        EXPECT_TRUE(bChecked) << "the run ended before the counts showed a hand";
        ASSERT_TRUE(WaitFor([&] { return dialog.IsStopped() && !dialog.IsCalculating(); }, kEventLimit));
        PressButton(&dialog, wxID_CANCEL);
    });
}

// Four rows of which two need the same aces: the run ends at once, in every order of the rows, and says
// why.
TEST_F(HeatmapFollowTest, ImpossibleDealEndsWithItsReason)
{
    struct Case
    {
        std::vector<std::string> ranges;
        const char* pszReason;
    };
    const Case aCases[] = {
        {{"AA", "random", "random", "AA"},
         "No hand of the hero's range can be dealt beside the opponents' hands, the board and dead cards."},
        {{"AA", "AA", "random", "random"},
         "No hand of the hero's range can be dealt beside the opponents' hands, the board and dead cards."},
        {{"random", "AA", "random", "AA"},
         "The opponents' ranges cannot be dealt together with the board and dead cards."},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.ranges[0] + " v " + c.ranges[1] + " v " + c.ranges[2] + " v " + c.ranges[3]);
        InHeatmap(c.ranges, "AhAd2c", [&](CHeatmapDialog& dialog) {
            ASSERT_TRUE(WaitFor([&] { return dialog.IsStopped() && !dialog.IsCalculating(); }, kEventLimit));
            EXPECT_EQ(dialog.FindWindow(IDC_HM_COUNTS)->GetLabel(), c.pszReason);
            EXPECT_EQ(dialog.GetModel().CountValues(), 0);
            PressButton(&dialog, wxID_CANCEL);
        });
    }
}
