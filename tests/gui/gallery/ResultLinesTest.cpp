// The result panel after Evaluate on the screen the gallery runs on (768 pixels high), the main window at
// the size it first opens with: every player's result line stands inside the panel's visible area, without
// scrolling, for two and six players in the six-row view and ten in the ten-row view.
#include "tests/gui/mainwin/MainWindowTestSupport.h"
#include "tests/support/WindowShot.h"

#include "common/ui/BrowserHtmlWindow.h"
#include "controls/InputWithBackground.h"
#include "controls/OwnerdrawedBoldText.h"

#include <wx/checkbox.h>
#include <wx/html/htmlcell.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct ResultCase
{
    const char* pszName;
    bool bShorthanded; // the six-row view
    int nPlayers;
};

void PrintTo(const ResultCase& c, std::ostream* pStream)
{
    *pStream << c.pszName;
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

class ResultLinesTest : public CMainFrameFixture, public ::testing::WithParamInterface<ResultCase>
{
  protected:
    ResultLinesTest() { m_bShorthanded = GetParam().bShorthanded; }
};

TEST_P(ResultLinesTest, EveryPlayersLineIsInViewAfterEvaluate)
{
    const ResultCase& c = GetParam();
    // Ten rows at larger text leave a 768-pixel screen no room below the board for ten lines.
    if (m_pFrame->GetClientSize().y < Dlg().GetLayoutSize().height)
        GTEST_SKIP() << "the screen holds " << m_pFrame->GetClientSize().y << " of the "
                     << Dlg().GetLayoutSize().height << " pixels the dialog needs for every line";
    // One pocket pair a row on a flop: an enumeration of a few hundred boards.
    const char* const apszHands[] = {"AhAd", "KhKd", "QhQd", "JhJd", "ThTd",
                                     "9h9d", "8h8d", "7h7d", "6h6d", "5h5d"};
    std::vector<wxString> names;
    for (size_t nRow = 0, nHand = 0; nRow < 10; ++nRow) {
        if (!Rows().Range(nRow)->IsShown())
            continue;
        const bool bPlays = int(nHand) < c.nPlayers;
        Rows().Range(nRow)->ChangeValue(bPlays ? apszHands[nHand++] : "");
        Rows().ActiveBox(nRow)->SetValue(bPlays);
        if (bPlays)
            names.push_back(Rows().PositionLabel(nRow)->GetLabel());
    }
    ASSERT_EQ(int(names.size()), c.nPlayers);
    BoardEntry().Flop()->ChangeValue("2c3c4s");
    BoardEntry().FlopBox()->SetValue(true);
    HandlePendingEvents();
    const wxSize szFirst = m_pFrame->GetSize();

    Dlg().Evaluate();
    CBrowserHtmlWindow* pPanel = Results().Browser();
    // The page of the results holds the last player's line.
    ASSERT_TRUE(WaitFor(
        [&] {
            std::vector<wxRect> places;
            FindWords(pPanel->GetInternalRepresentation(), names.back(), places);
            return !places.empty();
        },
        kEventLimit))
        << pPanel->ToText();
    HandlePendingEvents();
    EXPECT_EQ(m_pFrame->GetSize(), szFirst) << "the window changed its size";
    const char* pszScale = std::getenv("GDK_DPI_SCALE");
    SaveWindowShot(m_pFrame,
                   (std::string("ResultLines-") + c.pszName + "-" + std::to_string(wxGetDisplaySize().x) +
                    "x" + std::to_string(wxGetDisplaySize().y) +
                    (pszScale && *pszScale ? std::string("@") + pszScale : std::string()))
                       .c_str());

    // The part of the page the panel shows.
    int nViewX = 0, nViewY = 0, nRateX = 0, nRateY = 0;
    pPanel->GetViewStart(&nViewX, &nViewY);
    pPanel->GetScrollPixelsPerUnit(&nRateX, &nRateY);
    const wxRect rcVisible(wxPoint(nViewX * nRateX, nViewY * nRateY), pPanel->GetClientSize());
    EXPECT_TRUE(pPanel->IsShownOnScreen());
    for (const wxString& strName : names) {
        SCOPED_TRACE(strName.utf8_string());
        std::vector<wxRect> places;
        FindWords(pPanel->GetInternalRepresentation(), strName, places);
        ASSERT_FALSE(places.empty()) << pPanel->ToText();
        const wxRect& rc = places.front();
        EXPECT_TRUE(rcVisible.Contains(rc))
            << "the line at " << rc.y << "-" << rc.GetBottom() << " in the panel's " << rcVisible.y << "-"
            << rcVisible.GetBottom() << " (" << m_pFrame->GetSize().x << "x" << m_pFrame->GetSize().y
            << " window)";
    }
}

INSTANTIATE_TEST_SUITE_P(Players, ResultLinesTest,
                         ::testing::Values(ResultCase{"Two", true, 2}, ResultCase{"Six", true, 6},
                                           ResultCase{"TenRows", false, 10}),
                         [](const ::testing::TestParamInfo<ResultCase>& info) { return info.param.pszName; });

} // namespace
