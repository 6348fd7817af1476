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

#include <string>
#include <vector>

namespace {

std::string JoinFaults(const std::vector<std::string>& faults)
{
    std::string str;
    for (const std::string& strFault : faults)
        str += "\n  " + strFault;
    return str;
}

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

    // How the pointer goes from one control to the next: in one jump, or in twenty steps over about 0.6 s.
    enum class Way
    {
        Jump,
        Steps
    };

    // Rests the pointer on the source, then moves it onto the tool as a hand does; false when no tip
    // shows there.
    static bool TipShowsComingFrom(CPPToolTip& tip, wxWindow* pSource, wxWindow* pTool, Way way)
    {
        const wxPoint ptSource(pSource->GetClientSize().x / 2, pSource->GetClientSize().y / 2);
        RestMouseAt(pSource, ptSource);
        WaitFor([&] { return !tip.IsTipShown(); }, kEventLimit);
        const wxPoint ptTool(pTool->GetClientSize().x / 2, pTool->GetClientSize().y / 2);
        if (way == Way::Steps) {
            const wxPoint ptFrom = pSource->ClientToScreen(ptSource) + wxPoint(2, 0);
            const wxPoint ptTo = pTool->ClientToScreen(ptTool);
            constexpr int kSteps = 20;
            wxUIActionSimulator simulator;
            for (int i = 1; i <= kSteps; ++i) {
                simulator.MouseMove(ptFrom.x + (ptTo.x - ptFrom.x) * i / kSteps,
                                    ptFrom.y + (ptTo.y - ptFrom.y) * i / kSteps);
                RunEventsFor(30); // the hand's pace
            }
        }
        RestMouseAt(pTool, ptTool);
        return WaitFor([&] { return tip.IsTipShown(); }, kEventLimit);
    }

    static const char* WayName(Way way) { return way == Way::Jump ? "jumping" : "moving in steps"; }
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
    EXPECT_TRUE(faults.empty()) << JoinFaults(faults);
}

// The pointer comes to a range field from any side, in one jump and in steps as a hand moves it: from the
// heading above, from the result panel, "Evaluate", "Clear all" and the board fields below, from the field's
// neighbours left and right and from the range field of another row. Its tip shows each time, its texts (the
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
    for (const size_t nRow : {rows.front(), rows.back()}) {
        const size_t nOther = nRow == rows.front() ? rows.back() : rows.front();
        const std::pair<const char*, wxWindow*> sources[] = {
            {"the range heading", Rows().RangeHeading()},
            {"the result panel", Results().Browser()},
            {"Evaluate", Results().EvaluateButton()},
            {"the flop field", BoardEntry().Flop()},
            {"the turn field", BoardEntry().Turn()},
            {"the river field", BoardEntry().River()},
            {"the row's equity field", Rows().Equity(nRow)},
            {"the row's active box", Rows().ActiveBox(nRow)},
            {"the row's stored ranges", Rows().StoredRanges(nRow)},
            {"the row's recent input", Rows().RecentInput(nRow)},
            {"the dead-card field", BoardEntry().Dead()},
            {"Clear all", Results().ClearAllButton()},
            {"another row's range field", Rows().Range(nOther)},
        };
        for (const auto& [pszSource, pSource] : sources) {
            if (!pSource->IsShownOnScreen())
                continue;
            for (const Way way : {Way::Jump, Way::Steps})
                if (!TipShowsComingFrom(*pTip, pSource, Rows().Range(nRow), way))
                    faults.push_back("row " + std::to_string(nRow) + ": no tip " + WayName(way) + " from " +
                                     pszSource);
        }
    }
    // The last tip shown is read as drawn.
    if (pTip->IsTipShown())
        for (const std::string& strFault : FindDrawnTextFaults(
                 pTip->GetTipPanel(), [&](wxDC&dc, const wxRect&rc) { pTip->GetTipPanel()->Draw(dc, rc); }))
            faults.push_back("the range tip " + strFault);
    else
        faults.push_back("no range tip to read");
    pTip->HideTip();
    EXPECT_TRUE(faults.empty()) << JoinFaults(faults);
}

// The same for the random-flop button: from the flop field left of it, the flop filter right of it, the
// last row above it and "Evaluate" below it.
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
    wxWindow* pButton = BoardEntry().FlopRandomButton();
    const std::pair<const char*, wxWindow*> sources[] = {
        {"the flop field", BoardEntry().Flop()},
        {"the flop filter button", BoardEntry().FlopFilterButton()},
        {"the last row's range field", Rows().Range(rows.back())},
        {"Evaluate", Results().EvaluateButton()},
        {"the result panel", Results().Browser()},
    };
    std::vector<std::string> faults;
    for (const auto& [pszSource, pSource] : sources)
        for (const Way way : {Way::Jump, Way::Steps})
            if (pSource->IsShownOnScreen() && !TipShowsComingFrom(*pTip, pSource, pButton, way))
                faults.push_back(std::string("no tip ") + WayName(way) + " from " + pszSource);
    pTip->HideTip();
    EXPECT_TRUE(faults.empty()) << JoinFaults(faults);
}

} // namespace
