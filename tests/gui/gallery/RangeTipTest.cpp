// The range tips of the main window's rows on the screen the gallery runs on (768 pixels high), the main
// window where a new user finds it, under a window manager: the pointer rests on each row's range field,
// moved there through the X server, and the tip must show beside the pointer and still be there two
// seconds later.
#include "tests/gui/gallery/LayoutCheck.h"
#include "tests/gui/windows/WindowTable.h"

#include "controls/InputWithBackground.h"
#include "controls/PPHtmlPanel.h"
#include "controls/PPToolTip.h"
#include "tests/support/UserInput.h"
#include "tests/support/WindowManager.h"

#include <wx/checkbox.h>
#include <wx/display.h>
#include <wx/popupwin.h>
#include <wx/uiaction.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace {

class RangeTipTest : public CGalleryFixture
{
  protected:
    // Gives the shown rows a wide range, their tips at their tallest (the matrix and both counts); the
    // rows shown.
    std::vector<size_t> FillShownRows()
    {
        std::vector<size_t> rows;
        for (size_t nRow = 0; nRow < 10; ++nRow)
            if (Rows().Range(nRow) && Rows().Range(nRow)->IsShownOnScreen()) {
                Rows().Range(nRow)->ChangeValue("22+,A2s+,K9s+,Q9s+,J9s+,T9s,A9o+,KTo+");
                Rows().ActiveBox(nRow)->SetValue(true);
                rows.push_back(nRow);
            }
        return rows;
    }

    // How the pointer goes from one control to the next, 30 ms per step as a hand moves it: one jump, ten
    // steps (0.3 s) or twenty (0.6 s).
    struct Way
    {
        const char* pszName;
        int nSteps;
    };
    static constexpr Way s_aWays[] = {{"jumping", 0}, {"in 10 steps", 10}, {"in 20 steps", 20}};

    // Where the pointer rests before it goes to the tool: a point of a window (its centre by default).
    struct Source
    {
        std::string strName;
        wxWindow* pWindow = nullptr;
        wxPoint ptClient = wxDefaultPosition;
    };

    // Rests the pointer on the source, then moves it onto the tool as a hand does; false when no tip
    // shows there.
    static bool TipShowsComingFrom(CPPToolTip& tip, const Source& source, wxWindow* pTool, const Way& way)
    {
        const wxPoint ptSource =
            source.ptClient != wxDefaultPosition
                ? source.ptClient
                : wxPoint(source.pWindow->GetClientSize().x / 2, source.pWindow->GetClientSize().y / 2);
        RestMouseAt(source.pWindow, ptSource);
        WaitFor([&] { return !tip.IsTipShown(); }, kEventLimit);
        const wxPoint ptTool(pTool->GetClientSize().x / 2, pTool->GetClientSize().y / 2);
        if (way.nSteps > 0) {
            const wxPoint ptFrom = source.pWindow->ClientToScreen(ptSource) + wxPoint(2, 0);
            const wxPoint ptTo = pTool->ClientToScreen(ptTool);
            wxUIActionSimulator simulator;
            for (int i = 1; i <= way.nSteps; ++i) {
                simulator.MouseMove(ptFrom.x + (ptTo.x - ptFrom.x) * i / way.nSteps,
                                    ptFrom.y + (ptTo.y - ptFrom.y) * i / way.nSteps);
                RunEventsFor(30); // the hand's pace
            }
        }
        RestMouseAt(pTool, ptTool);
        return WaitFor([&] { return tip.IsTipShown(); }, kEventLimit);
    }

    // Tries the tool from every source, each in one of the ways in turn, starting with the way nFirstWay: a
    // tool tried again with the next first way comes from each source in another way. A fault names the
    // tool, the way and the source.
    static void TryFromEverySource(CPPToolTip& tip, const std::string& strTool, wxWindow* pTool,
                                   const std::vector<Source>& sources, size_t nFirstWay,
                                   std::vector<std::string>& faults)
    {
        size_t nWay = nFirstWay;
        for (const Source& source : sources) {
            if (!source.pWindow || !source.pWindow->IsShownOnScreen())
                continue;
            const Way& way = s_aWays[nWay++ % std::size(s_aWays)];
            if (!TipShowsComingFrom(tip, source, pTool, way))
                faults.push_back(strTool + ": no tip " + way.pszName + " from " + source.strName);
        }
    }

    // A point of the board block that no control covers (the dialog's own background between the board
    // fields), in the dialog's client coordinates; wxDefaultPosition when there is none.
    wxPoint EmptyBoardPoint()
    {
        wxRect rcBoard = BoardEntry().Flop()->GetScreenRect();
        rcBoard.Union(BoardEntry().River()->GetScreenRect());
        rcBoard.Union(BoardEntry().FlopRandomButton()->GetScreenRect());
        for (int y = rcBoard.GetBottom(); y >= rcBoard.y; y -= 2)
            for (int x = rcBoard.x; x <= rcBoard.GetRight(); x += 2)
                if (wxFindWindowAtPoint(wxPoint(x, y)) == &Dlg())
                    return Dlg().ScreenToClient(wxPoint(x, y));
        return wxDefaultPosition;
    }
};

TEST_F(RangeTipTest, EveryRowsRangeTipStaysBesideThePointer)
{
    const CWindowManager manager;
    ASSERT_TRUE(manager.IsRunning()) << "openbox and xdotool are needed";
    WaitFor([&] { return CWindowManager::IsFramed(m_pFrame); }, kEventLimit);
    HandlePendingEvents();
    const std::vector<size_t> rows = FillShownRows();
    ASSERT_GE(rows.size(), 2u);
    CPPToolTip* pTip = Dlg().GetTooltip();
    ASSERT_NE(pTip, nullptr);
    std::vector<std::string> faults;
    for (const size_t nRow : rows) {
        SCOPED_TRACE(nRow);
        pTip->HideTip();
        // From elsewhere onto the field, as a hand moves the mouse.
        RestMouseAt(Rows().RangeHeading(), wxPoint(2, 2));
        HandlePendingEvents();
        wxWindow* pField = Rows().Range(nRow);
        const wxPoint ptClient(pField->GetClientSize().x / 2, pField->GetClientSize().y / 2);
        RestMouseAt(pField, ptClient);
        const std::string strRow = "row " + std::to_string(nRow);
        if (!WaitFor([&] { return pTip->IsTipShown(); }, kEventLimit)) {
            faults.push_back(strRow + ": no tip");
            continue;
        }
        RunEventsFor(2000);
        if (!pTip->IsTipShown()) {
            faults.push_back(strRow + ": the tip hid again");
            continue;
        }
        const wxRect rcTip = pTip->GetTipWindow()->GetScreenRect();
        const wxPoint ptPointer = wxGetMousePosition();
        if (rcTip.Contains(ptPointer))
            faults.push_back(strRow + ": the tip stands under the pointer");
        const wxRect rcArea = wxDisplay(0u).GetClientArea();
        if (!rcArea.Contains(rcTip))
            faults.push_back(strRow + ": the tip reaches out of the screen");
    }
    pTip->HideTip();
    EXPECT_TRUE(faults.empty()) << JoinLayoutFaults(faults);
}

// The pointer comes to a range field from any side, in one jump or in steps as a hand moves it: from the
// result panel, "Evaluate", the flop and turn fields and the empty board area below, from the rows above and
// below; for the first and the last row also from the heading, the river, dead-card and "Clear all" fields
// and the field's neighbours left and right. The rows tried are the first, MP2, MP3 and the last; each comes
// from each source in one of the three ways, the next row from the same sources in the next way, so that the
// sources of every row are met in every way and the edges in two. Its tip shows each time, its texts (the
// matrix's counts among them) big enough to read.
TEST_F(RangeTipTest, RangeTipShowsWhereverThePointerComesFrom)
{
    const CWindowManager manager;
    ASSERT_TRUE(manager.IsRunning()) << "openbox and xdotool are needed";
    WaitFor([&] { return CWindowManager::IsFramed(m_pFrame); }, kEventLimit);
    HandlePendingEvents();
    const std::vector<size_t> rows = FillShownRows();
    ASSERT_GE(rows.size(), 2u);
    CPPToolTip* pTip = Dlg().GetTooltip();
    ASSERT_NE(pTip, nullptr);
    std::vector<std::string> faults;
    const wxPoint ptEmptyBoard = EmptyBoardPoint();
    if (ptEmptyBoard == wxDefaultPosition)
        faults.push_back("no empty point in the board block");
    const auto shown = [&](size_t nRow) { return std::find(rows.begin(), rows.end(), nRow) != rows.end(); };
    std::vector<size_t> tried = {rows.front()};
    for (const size_t nRow : {size_t(4), size_t(5), rows.back()}) // MP2, MP3, the last
        if (shown(nRow) && std::find(tried.begin(), tried.end(), nRow) == tried.end())
            tried.push_back(nRow);
    for (size_t nTried = 0; nTried < tried.size(); ++nTried) {
        const size_t nRow = tried[nTried];
        std::vector<Source> sources = {
            {"the result panel", Results().Browser()},
            {"Evaluate", Results().EvaluateButton()},
            {"the flop field", BoardEntry().Flop()},
            {"the turn field", BoardEntry().Turn()},
        };
        if (ptEmptyBoard != wxDefaultPosition)
            sources.push_back({"the empty board area", &Dlg(), ptEmptyBoard});
        if (nRow > 0 && shown(nRow - 1))
            sources.push_back({"the row above", Rows().Range(nRow - 1)});
        if (shown(nRow + 1))
            sources.push_back({"the row below", Rows().Range(nRow + 1)});
        if (nRow == rows.front() || nRow == rows.back()) {
            const size_t nOther = nRow == rows.front() ? rows.back() : rows.front();
            const Source aEdges[] = {
                {"the range heading", Rows().RangeHeading()},
                {"the river field", BoardEntry().River()},
                {"the row's equity field", Rows().Equity(nRow)},
                {"the row's active box", Rows().ActiveBox(nRow)},
                {"the row's stored ranges", Rows().StoredRanges(nRow)},
                {"the row's recent input", Rows().RecentInput(nRow)},
                {"the dead-card field", BoardEntry().Dead()},
                {"Clear all", Results().ClearAllButton()},
                {"another row's range field", Rows().Range(nOther)},
            };
            sources.insert(sources.end(), std::begin(aEdges), std::end(aEdges));
        }
        // The fourth row tried starts a way on from the first, whose edge sources it shares.
        const size_t nFirstWay = nTried % std::size(s_aWays) + nTried / std::size(s_aWays);
        TryFromEverySource(*pTip, "row " + std::to_string(nRow), Rows().Range(nRow), sources, nFirstWay,
                           faults);
    }
    // The last tip shown is read as drawn.
    if (pTip->IsTipShown())
        for (const std::string& strFault : FindDrawnTextFaults(
                 pTip->GetTipPanel(), [&](wxDC&dc, const wxRect&rc) { pTip->GetTipPanel()->Draw(dc, rc); }))
            faults.push_back("the range tip " + strFault);
    else
        faults.push_back("no range tip to read");
    pTip->HideTip();
    EXPECT_TRUE(faults.empty()) << JoinLayoutFaults(faults);
}

// The same for the random-flop button: from the flop field left of it, the flop filter right of it, the
// last row above it, "Evaluate" and the result panel below it and the empty board area.
TEST_F(RangeTipTest, RandomFlopTipShowsWhereverThePointerComesFrom)
{
    const CWindowManager manager;
    ASSERT_TRUE(manager.IsRunning()) << "openbox and xdotool are needed";
    WaitFor([&] { return CWindowManager::IsFramed(m_pFrame); }, kEventLimit);
    HandlePendingEvents();
    const std::vector<size_t> rows = FillShownRows();
    ASSERT_FALSE(rows.empty());
    CPPToolTip* pTip = Dlg().GetTooltip();
    ASSERT_NE(pTip, nullptr);
    std::vector<Source> sources = {
        {"the flop field", BoardEntry().Flop()},
        {"the flop filter button", BoardEntry().FlopFilterButton()},
        {"the last row's range field", Rows().Range(rows.back())},
        {"Evaluate", Results().EvaluateButton()},
        {"the result panel", Results().Browser()},
    };
    if (const wxPoint ptEmptyBoard = EmptyBoardPoint(); ptEmptyBoard != wxDefaultPosition)
        sources.push_back({"the empty board area", &Dlg(), ptEmptyBoard});
    std::vector<std::string> faults;
    for (size_t nFirstWay = 0; nFirstWay < std::size(s_aWays); ++nFirstWay) // every source in every way
        TryFromEverySource(*pTip, "the random-flop button", BoardEntry().FlopRandomButton(), sources,
                           nFirstWay, faults);
    pTip->HideTip();
    EXPECT_TRUE(faults.empty()) << JoinLayoutFaults(faults);
}

} // namespace
