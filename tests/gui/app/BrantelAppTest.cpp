/*
 * Checks the running application object from the outside: the objects it shares, its brushes and
 * fonts, its message boxes, saved window positions and matrix colours. The tests work on the one
 * instance behind GetBrantelApp(), so a change made in one is visible to the next. Those that
 * change brushes, drawing method or theme therefore put the old value back as their last step, and
 * use EXPECT after the change because a failed ASSERT would return before that step.
 */
#include "app/BrantelApp.h"

#include "common/UserNotices.h"
#include "common/ui/FontContainer.h"
#include "common/ui/MessageBox.h"
#include "common/ui/Colors.h"
#include "controls/model/MatrixCellModel.h"

#include <wx/frame.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Dereferences without a check, so the application must exist before any test calls this.
CBrantelApp& App()
{
    return *GetBrantelApp();
}

TEST(BrantelAppTest, StartedApplicationHoldsItsSharedObjects)
{
    ASSERT_NE(GetBrantelApp(), nullptr);
    EXPECT_NE(App().m_pIniProfile, nullptr);
    EXPECT_NE(App().m_pBoardManagerPool, nullptr);
    EXPECT_GE(App().m_pColorThemePool->GetSize(), 1);
    EXPECT_NE(App().m_pFontContainer, nullptr);
    // Compares addresses: the drawing context has to hand out the application's own container, not
    // an equal copy.
    EXPECT_EQ(&App().WindowContext().Drawing().Fonts(), App().m_pFontContainer.get());
    EXPECT_EQ(App().GetRankingChoice().m_pRankings, App().m_pPredefinedHandRanges.get());
    EXPECT_EQ(App().m_strRandom, "random");
    EXPECT_EQ(App().m_strTitle, "Brantel");
    EXPECT_NE(App().m_strHtmlStyle.find("td.w"), std::string::npos);
    EXPECT_FALSE(App().m_rcVirtualScreen.IsEmpty());
}

TEST(BrantelAppTest, WeightBrushesTakeTheCurrentWeightingColors)
{
    const auto& crColors = App().GetWeightingColors();
    for (int i : {0, 1, 7, 1325}) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(App().m_aWeightBrushes[i].IsOk());
        EXPECT_EQ(FromWxColour(App().m_aWeightBrushes[i].GetColour()), crColors[i]);
    }
    // One entry per brush, because CreateWeightBrushes gets a bare pointer and no length.
    std::array<COLORREF, CBrantelApp::kWeightBrushCount> crNew{};
    // Three different bytes, so a swap of red and blue would show: 0x123456 would come back as
    // 0x563412.
    crNew[3] = 0x123456;
    App().CreateWeightBrushes(crNew.data());
    EXPECT_EQ(FromWxColour(App().m_aWeightBrushes[3].GetColour()), 0x123456u);
    App().CreateWeightBrushes(nullptr); // ignored
    EXPECT_EQ(FromWxColour(App().m_aWeightBrushes[3].GetColour()), 0x123456u);
    App().CreateWeightBrushes(crColors.data());
}

TEST(BrantelAppTest, MatrixFontsFollowTheFontTable)
{
    // Needs an entry for each of the kMatrixFontCount fonts. Entry 5 drops from 12 to 11, so the
    // height comparison skips it; it is also the one font expected not to be bold.
    const int nHeights[] = {8, 9, 10, 11, 12, 11, 13, 15, 17, 19};
    for (int i = 0; i < CBrantelApp::kMatrixFontCount; ++i) {
        SCOPED_TRACE(i);
        const wxFont& font = App().GetMatrixFonts()[i];
        ASSERT_TRUE(font.IsOk());
        EXPECT_EQ(font.GetWeight() >= wxFONTWEIGHT_BOLD, i != 5);
        // Taller table entries give taller fonts.
        if (i > 0 && nHeights[i] > nHeights[i - 1]) {
            // Equal pixel heights pass too; only a shrinking font fails.
            EXPECT_GE(font.GetPixelSize().GetHeight(),
                      App().GetMatrixFonts()[i - 1].GetPixelSize().GetHeight());
        }
    }
}

TEST(BrantelAppTest, WindowFreeReportsReachTheMessageBox)
{
    CMessageBoxRecorder recorder;
    ReportMissingProgramFile("ColorThemes<1>.ini");
    ClearProgramCloseRequest();
    ASSERT_EQ(recorder.GetBoxes().size(), 1u);
    const MessageBoxRequest& box = recorder.GetBoxes()[0];
    EXPECT_EQ(box.nType, MB_OK);
    EXPECT_EQ(box.pParent, nullptr);
    // The text is shown literally: the file name's "<" does not start a tag.
    EXPECT_NE(box.strText.Find("Can"), wxNOT_FOUND);
    EXPECT_NE(box.strText.Find("application is corrupted."), wxNOT_FOUND);
    EXPECT_EQ(box.strText.Find("<1>"), wxNOT_FOUND);
}

class WindowPlacementGuiTest : public testing::Test
{
  protected:
    void SetUp() override
    {
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "Placement", wxPoint(50, 60), wxSize(300, 200));
    }
    // Destroy() instead of delete: wxWidgets frees a frame later, once its pending events are
    // handled.
    void TearDown() override { m_pFrame->Destroy(); }

    void WriteKeys(int nLeft, int nTop)
    {
        App().m_pIniProfile->WriteInt("PlacementTest", "Left", nLeft);
        App().m_pIniProfile->WriteInt("PlacementTest", "Top", nTop);
    }

    wxFrame* m_pFrame = nullptr;
};

TEST_F(WindowPlacementGuiTest, PositionBeyondTheRightEdgeComesBackInside)
{
    const wxRect& rcScreen = App().m_rcVirtualScreen;
    WriteKeys(rcScreen.GetRight() + 5000, rcScreen.y + 20);
    App().RestoreWindowPlacement(m_pFrame, "PlacementTest", false);
    const wxRect rcFrame = m_pFrame->GetScreenRect();
    // Built from x + width because wxRect::GetRight() is one less. On a screen from 0 and 1920
    // wide, a frame 300 wide lands at 1620 and covers 1620 to 1919.
    EXPECT_EQ(rcFrame.x, rcScreen.x + rcScreen.width - rcFrame.width);
    EXPECT_EQ(rcFrame.y, rcScreen.y + 20);
}

TEST_F(WindowPlacementGuiTest, SavedSizeAndPositionRoundTrip)
{
    const wxRect& rcScreen = App().m_rcVirtualScreen;
    // Offsets count from the virtual screen's corner, which need not be 0,0 with several monitors.
    m_pFrame->SetSize(rcScreen.x + 30, rcScreen.y + 40, 420, 310);
    App().SaveWindowPlacement(m_pFrame, "PlacementTest", true);
    EXPECT_EQ(App().m_pIniProfile->GetInt("PlacementTest", "State", 0), 1);
    EXPECT_EQ(App().m_pIniProfile->GetInt("PlacementTest", "Width", 0), 420);

    // Starts at another size, so a match can only come from the saved keys.
    auto* pOther = new wxFrame(nullptr, wxID_ANY, "Other", wxDefaultPosition, wxSize(200, 100));
    App().RestoreWindowPlacement(pOther, "PlacementTest", true);
    EXPECT_EQ(pOther->GetScreenRect(), wxRect(rcScreen.x + 30, rcScreen.y + 40, 420, 310));
    // TearDown destroys m_pFrame only.
    pOther->Destroy();
}

TEST_F(WindowPlacementGuiTest, NoSavedPositionCentres)
{
    // -1 in both keys stands for no saved position; the frame must then leave its starting point
    // of 50,60.
    WriteKeys(-1, -1);
    App().RestoreWindowPlacement(m_pFrame, "PlacementTest", false);
    const wxRect rcFrame = m_pFrame->GetScreenRect();
    EXPECT_NE(rcFrame.GetTopLeft(), wxPoint(50, 60));
    App().RestoreWindowPlacement(nullptr, "PlacementTest", true); // nothing happens
}

} // namespace

namespace {

// The matrix cells draw with the settings and the colour theme the application holds.
TEST(BrantelAppHooksTest, MatrixCellsTakeTheApplicationsOptionsAndTheme)
{
    CBrantelApp& app = *GetBrantelApp();
    const int nOldMethod = app.m_nDrawingMethod;
    // Set directly on the member: the context has to show the new value at the next call, without
    // being told.
    app.m_nDrawingMethod = 2;
    EXPECT_EQ(app.WindowContext().Drawing().MatrixOptions().nDrawingMethod, 2);
    app.m_nDrawingMethod = nOldMethod;

    // The loop below needs themes 0 and 1 to be different entries.
    ASSERT_GE(app.m_pColorThemePool->GetSize(), 2);
    const int nOldTheme = app.m_nColorTheme;
    for (int nTheme : {1, 0, 999}) { // 999 names no theme: the first one shows
        SCOPED_TRACE(nTheme);
        app.Change(Setting::ColorTheme, nTheme);
        const auto& crExpected = app.m_pColorThemePool->GetEntryOrFirst(nTheme)->m_crColors;
        const MatrixTheme theme = app.WindowContext().Drawing().MatrixColors();
        for (int i = 0; i < MATRIX_THEME_COLORS; ++i)
            EXPECT_EQ(theme[static_cast<size_t>(i)], crExpected[static_cast<size_t>(i)]) << i;
    }
    app.Change(Setting::ColorTheme, nOldTheme);
}

} // namespace
