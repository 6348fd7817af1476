// The heat map's matrix, table, counts line and reason line after every change of its filters and during
// a run: all four tell the same story.
#include "analysis/HeatmapDialog.h"
#include "common/Formatting.h"
#include "controls/OwnerdrawedColoredButton.h"
#include "controls/OwnerdrawedListCtrl.h"
#include "core/range/HandRangeBase.h"
#include "platform/ui/WxText.h"
#include "tests/gui/mainwin/analysis/HeatmapTestSupport.h"
#include "tests/support/GuiTestGuards.h"

#include <wx/dcmemory.h>
#include <wx/evtloop.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <algorithm>
#include <set>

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

class HeatmapFollowTest : public CHeatmapFixture
{
  protected:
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
    auto pDialog = Open({"AA,KK,QQ,JJ,TT,AKs,72o", "QQ+"});
    CHeatmapDialog& dialog = *pDialog;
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
    EXPECT_EQ(
        dialog.FindWindow(IDC_HM_COUNTS)->GetLabel(),
        "The \033E" + std::to_string(nComputed) +
            "\033F computed hands inside \"Equity from\" 0.00 % \"to\" 100.00 % lie outside \"Only best\" "
            "50.00 % \"to\" 50.00 %.");
    EXPECT_EQ(dialog.GetTable().GetListRows().size(), 0u);
    for (int nClass = 0; nClass < 169; ++nClass)
        EXPECT_FALSE(ShowsColour(*dialog.GetCell(nClass / 13, nClass % 13)));
    PressButton(&dialog, wxID_CANCEL);
}

// While a sampling run fills the cells, the counts line and the table count what the cells show.
TEST_F(HeatmapFollowTest, CountsFollowTheCellsDuringASamplingRun)
{
    App().m_nEvaluationTime2 = 3; // the run ends by itself
    auto pDialog = Open({"AA,KK,AKs", "QQ+", "random"});
    CHeatmapDialog& dialog = *pDialog;
    bool bChecked = false;
    wxEventLoop loop;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (!bChecked && dialog.IsCalculating() &&
            dialog.FindWindow(IDC_HM_COUNTS)->GetLabel().StartsWith("Range contains \033E") &&
            !dialog.GetTable().GetListRows().empty()) {
            bChecked = true;
            ExpectAgreement(dialog, HeatmapFilter{});
        }
        if (bChecked || dialog.IsStopped())
            loop.Exit();
    });
    timer.Start(20);
    loop.Run();
    timer.Stop();
    EXPECT_TRUE(bChecked) << "the run ended before the counts showed a hand";
    dialog.OnStartStop();
    ASSERT_TRUE(WaitFor([&] { return dialog.IsStopped() && !dialog.IsCalculating(); }, kEventLimit));
    PressButton(&dialog, wxID_CANCEL);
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
        auto pDialog = Open(c.ranges, "AhAd2c");
        CHeatmapDialog& dialog = *pDialog;
        ASSERT_TRUE(WaitFor([&] { return dialog.IsStopped() && !dialog.IsCalculating(); }, kEventLimit));
        EXPECT_EQ(dialog.FindWindow(IDC_HM_COUNTS)->GetLabel(), c.pszReason);
        EXPECT_EQ(dialog.GetModel().CountValues(), 0);
        PressButton(&dialog, wxID_CANCEL);
    }
}
