// The result panel after Evaluate on the screens the gallery runs on (768 pixels high, normal and larger
// text), the window manager's frame around the main window: the window keeps its left edge as it grows, and
// every line of the page stands inside the panel's visible area where the screen has room for it; where it
// has not, the window fills the screen's height, no more, and the panel shows its scroll bar. Two, six and
// ten players, the notice of an evaluation only to the turn, and ranges long enough to wrap.
#include "tests/gui/mainwin/MainWindowTestSupport.h"
#include "tests/support/WindowManager.h"
#include "tests/support/WindowShot.h"

#include "common/ui/BrowserHtmlWindow.h"
#include "controls/InputWithBackground.h"
#include "controls/OwnerdrawedBoldText.h"
#include "platform/ui/ScrollBars.h"

#include <wx/checkbox.h>
#include <wx/display.h>
#include <wx/html/htmlcell.h>
#include <wx/settings.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <optional>
#include <string>
#include <vector>

namespace {

struct ResultCase
{
    const char* pszName;
    bool bShorthanded; // the six-row view
    int nPlayers;
    bool bOnlyToTurn; // chosen from the Evaluate button's menu: the page opens with a notice
    int nLongRanges;  // players whose range wraps over several lines
};

void PrintTo(const ResultCase& c, std::ostream* pStream)
{
    *pStream << c.pszName;
}

// How many lines of text the page shows: the different heights its text cells stand at.
void CollectTextLines(const wxHtmlCell* pCell, std::set<int>& lines)
{
    for (; pCell; pCell = pCell->GetNext()) {
        if (pCell->GetFirstChild())
            CollectTextLines(pCell->GetFirstChild(), lines);
        else if (!pCell->ConvertToText(nullptr).Strip(wxString::both).empty())
            lines.insert(pCell->GetAbsPos().y);
    }
}

// The text cells of the page whose word is strWord, with their places on the page.
void FindWords(const wxHtmlCell* pCell, const wxString& strWord, std::vector<wxRect>& places)
{
    for (; pCell; pCell = pCell->GetNext()) {
        if (pCell->GetFirstChild())
            FindWords(pCell->GetFirstChild(), strWord, places);
        else if (pCell->ConvertToText(nullptr) == strWord)
            places.emplace_back(pCell->GetAbsPos(), wxSize(pCell->GetWidth(), pCell->GetHeight()));
    }
}

// The lowest bottom edge of a word or a picture (a cell without text) on the page: the board's cards stand
// below the players' lines.
int LowestDrawn(const wxHtmlCell* pCell)
{
    int nBottom = 0;
    for (; pCell; pCell = pCell->GetNext()) {
        const wxString strText = pCell->ConvertToText(nullptr);
        if (pCell->GetFirstChild())
            nBottom = std::max(nBottom, LowestDrawn(pCell->GetFirstChild()));
        else if (dynamic_cast<const wxHtmlContainerCell*>(pCell))
            continue; // an empty table cell
        else if (strText.empty() ? pCell->GetWidth() > 0 && pCell->GetHeight() > 0
                                 : !strText.Strip(wxString::both).empty())
            nBottom = std::max(nBottom, pCell->GetAbsPos().y + pCell->GetHeight());
    }
    return nBottom;
}

wxRect WorkArea(wxWindow* pWindow)
{
    const int nDisplay = wxDisplay::GetFromWindow(pWindow);
    return wxDisplay(nDisplay == wxNOT_FOUND ? 0u : unsigned(nDisplay)).GetClientArea();
}

class ResultLinesTest : public CMainFrameFixture, public ::testing::WithParamInterface<ResultCase>
{
  protected:
    ResultLinesTest() { m_bShorthanded = GetParam().bShorthanded; }

    // The manager runs before the window opens, as on a desktop, and ends while the window still stands:
    // it then tells the window its frame is gone. Ended after the window, it would tell no one, and the
    // toolkit would take the frame it last told for the frame of the next test's windows.
    std::optional<CWindowManager> m_manager{std::in_place};

    // The street chosen is a setting the window keeps: the next test starts from the river again.
    void TearDown() override
    {
        if (m_pFrame)
            Dlg().SetEvaluationStreet(2);
        m_manager.reset();
        CMainFrameFixture::TearDown();
    }

    // Chooses the street from the menu of the Evaluate button's strip, which evaluates at once.
    void EvaluateOnlyToTurn()
    {
        wxButton* pEvaluate = Results().EvaluateButton();
        const wxRect rcRows = Rows().Range(0)->GetScreenRect();
        CMenuWatch menu(&Dlg(), [rcRows](const std::vector<MenuEntry>& aEntries) {
            // The pointer leaves the strip, away from the menu below the button, as the hand goes to the
            // keys.
            wxUIActionSimulator().MouseMove(rcRows.x + 4, rcRows.y + 4);
            CMenuWatch::ChooseWithKeys(aEntries, "Evaluate only to turn");
        });
        ASSERT_TRUE(WaitForMenuAnswer(
            [&] { ClickWindow(pEvaluate, wxMOUSE_BTN_LEFT, wxPoint(5, pEvaluate->GetSize().y / 2)); }, true));
    }
};

TEST_P(ResultLinesTest, EveryLineIsInViewOrTheWindowFillsTheScreenAndThePanelScrolls)
{
    const ResultCase& c = GetParam();
    ASSERT_TRUE(m_manager->IsRunning()) << "openbox and xdotool are needed";
    ASSERT_TRUE(WaitFor([&] { return CWindowManager::FindWindow(m_pFrame) != 0; }, kEventLimit));
    EXPECT_TRUE(CWindowManager::SettledPlaces());
    // The window on the screen as the X server has it, the manager's frame included.
    const auto frameRect = [this] { return CWindowManager::FrameRect(m_pFrame); };
    EXPECT_TRUE(WorkArea(m_pFrame).Contains(frameRect()))
        << "the window opens at " << frameRect().y << "-" << frameRect().GetBottom();
    // One pocket pair a row on a flop: an enumeration of a few hundred boards; a long range wraps.
    const char* const apszHands[] = {"AhAd", "KhKd", "QhQd", "JhJd", "ThTd",
                                     "9h9d", "8h8d", "7h7d", "6h6d", "5h5d"};
    const std::string strLong = LongRangeText(false);
    std::vector<wxString> names;
    for (size_t nRow = 0, nHand = 0; nRow < 10; ++nRow) {
        if (!Rows().Range(nRow)->IsShown())
            continue;
        const bool bPlays = int(nHand) < c.nPlayers;
        const bool bLong = int(nHand) < c.nLongRanges;
        // Set as typed: the boxes and the Evaluate button follow.
        Rows().Range(nRow)->SetValue(!bPlays ? wxString()
                                     : bLong ? wxString(strLong)
                                             : wxString(apszHands[nHand]));
        nHand += bPlays ? 1 : 0;
        Rows().ActiveBox(nRow)->SetValue(bPlays);
        if (bPlays)
            names.push_back(Rows().PositionLabel(nRow)->GetLabel());
    }
    ASSERT_EQ(int(names.size()), c.nPlayers);
    BoardEntry().Flop()->SetValue("2c3c4s");
    BoardEntry().FlopBox()->SetValue(true);
    HandlePendingEvents();
    ASSERT_TRUE(WaitFor([&] { return Results().EvaluateButton()->IsEnabled(); }, kEventLimit));

    CBrowserHtmlWindow* pPanel = Results().Browser();
    const int nLeft = frameRect().x;
    if (c.bOnlyToTurn)
        EvaluateOnlyToTurn();
    else
        ClickWindow(Results().EvaluateButton());
    // The page of the results holds the last player's line.
    ASSERT_TRUE(WaitFor(
        [&] {
            std::vector<wxRect> places;
            FindWords(pPanel->GetInternalRepresentation(), names.back(), places);
            return !places.empty();
        },
        kEventLimit))
        << pPanel->ToText();
    // A window that grew is framed and placed by the window manager in its own time: its frame on the X
    // server comes to the size the window asked for, however long a busy machine takes; it keeps its left
    // edge.
    EXPECT_TRUE(WaitFor([&] { return frameRect().GetSize() == m_pFrame->GetSize(); }, kEventLimit))
        << "the frame stays " << frameRect().width << "x" << frameRect().height << ", the window asked for "
        << m_pFrame->GetSize().x << "x" << m_pFrame->GetSize().y;
    EXPECT_TRUE(CWindowManager::SettledPlaces());
    EXPECT_EQ(frameRect().x, nLeft);
    // A long range wraps: three more lines for each.
    std::set<int> lines;
    CollectTextLines(pPanel->GetInternalRepresentation(), lines);
    EXPECT_GE(int(lines.size()), 1 + c.nPlayers + 3 * c.nLongRanges + (c.bOnlyToTurn ? 1 : 0))
        << pPanel->ToText();
    if (c.bOnlyToTurn) {
        EXPECT_TRUE(pPanel->ToText().Contains("calculated only to turn")) << pPanel->ToText();
    }
    const char* pszScale = std::getenv("GDK_DPI_SCALE");
    SaveWindowShot(m_pFrame,
                   (std::string("ResultLines-") + c.pszName + "-" + std::to_string(wxGetDisplaySize().x) +
                    "x" + std::to_string(wxGetDisplaySize().y) +
                    (pszScale && *pszScale ? std::string("@") + pszScale : std::string()))
                       .c_str());

    // Never taller than the screen, whatever the page.
    const wxRect rcWork = WorkArea(m_pFrame);
    const wxRect rcFrame = frameRect();
    EXPECT_TRUE(rcWork.Contains(rcFrame))
        << "the window stands at " << rcFrame.y << "-" << rcFrame.GetBottom() << " on a screen " << rcWork.y
        << "-" << rcWork.GetBottom();
    EXPECT_TRUE(pPanel->IsShownOnScreen());

    // The part of the page the panel shows.
    int nViewX = 0, nViewY = 0, nRateX = 0, nRateY = 0;
    pPanel->GetViewStart(&nViewX, &nViewY);
    pPanel->GetScrollPixelsPerUnit(&nRateX, &nRateY);
    const wxRect rcVisible(wxPoint(nViewX * nRateX, nViewY * nRateY), pPanel->GetClientSize());
    const int nLowest = LowestDrawn(pPanel->GetInternalRepresentation());
    if (rcVisible.GetBottom() + 1 >= nLowest) {
        for (const wxString& strName : names) {
            SCOPED_TRACE(strName.utf8_string());
            std::vector<wxRect> places;
            FindWords(pPanel->GetInternalRepresentation(), strName, places);
            ASSERT_FALSE(places.empty()) << pPanel->ToText();
            EXPECT_TRUE(rcVisible.Contains(places.front()));
        }
        return;
    }
    // Lines below the panel: only where the screen holds no taller window, and the panel says so with a bar.
    EXPECT_EQ(rcFrame.height, rcWork.height)
        << "the lowest line at " << nLowest << " is below the panel's " << rcVisible.y << "-"
        << rcVisible.GetBottom() << " while the " << m_pFrame->GetSize().x << "x" << m_pFrame->GetSize().y
        << " window could grow";
    EXPECT_TRUE(AreScrollBarsBesidePage(pPanel)) << "the scroll bar shows only under the pointer";
    EXPECT_GT(pPanel->GetScrollRange(wxVERTICAL), pPanel->GetScrollThumb(wxVERTICAL));
    EXPECT_LT(pPanel->GetClientSize().x,
              pPanel->GetSize().x - wxSystemSettings::GetMetric(wxSYS_VSCROLL_X) / 2)
        << "no room is kept for the bar beside the page";
}

INSTANTIATE_TEST_SUITE_P(Players, ResultLinesTest,
                         ::testing::Values(ResultCase{"Two", true, 2, false, 0},
                                           ResultCase{"Six", true, 6, false, 0},
                                           ResultCase{"SixTwoWrapped", true, 6, false, 2},
                                           ResultCase{"SixToTurn", true, 6, true, 0},
                                           ResultCase{"TenRows", false, 10, false, 0},
                                           ResultCase{"TenRowsToTurn", false, 10, true, 0},
                                           ResultCase{"TenRowsOneWrapped", false, 10, false, 1},
                                           ResultCase{"TenRowsWrappedToTurn", false, 10, true, 2}),
                         [](const ::testing::TestParamInfo<ResultCase>& info) { return info.param.pszName; });

} // namespace
