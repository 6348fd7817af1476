#include "tests/gui/mainwin/MainWindowTestSupport.h"

#include "analysis/FlopFilterDialog.h"
#include "analysis/FlopRankButton.h"
#include "controls/CommandIds.h"
#include "common/IniProfile.h"
#include "controls/CheckSK.h"
#include "controls/InputWithBackground.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/WxText.h"
#include "tests/gui/analysis/RankDrag.h"
#include "tests/support/GuiTestGuards.h"
#include "tests/support/WindowShot.h"
#include "tests/support/WindowTestContext.h"

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/menu.h>

namespace {

class MainWindowFlopFilterTest : public CMainFrameFixture
{
  protected:
    void SetUp() override
    {
        ApplicationWindowContext().Store().WriteString("FlopFilter", "CurrentFlopFilter", "");
        ApplicationWindowContext().Store().WriteInt("Global", "FlopFilterDistinct", 0);
        App().m_nFlopFilterDistinct = 0;
        App().m_nFlopFilterActive = 0;
        ApplicationWindowContext().Store().WriteInt("Global", "FlopFilterChecked", 0);
        CMainFrameFixture::SetUp();
        m_pFrame->Move(0, 0);
        HandlePendingEvents();
    }
    void TearDown() override
    {
        CMainFrameFixture::TearDown();
        ApplicationWindowContext().Store().WriteString("FlopFilter", "CurrentFlopFilter", "");
        ApplicationWindowContext().Store().WriteInt("Global", "FlopFilterChecked", 0);
        App().m_nFlopFilterActive = 0;
    }
};

TEST_F(MainWindowFlopFilterTest, TheFilterTakenToTheMainWindowDealsTheRandomFlop)
{
    // The button waits for the box.
    EXPECT_FALSE(BoardEntry().FlopFilterButton()->IsEnabled());
    ASSERT_TRUE(ClickIntoField(Rows().Range(0)));
    TypeKeys("AhKd");
    ASSERT_TRUE(ClickIntoField(Rows().Range(1)));
    TypeKeys("QQ");
    ClickWindow(BoardEntry().FlopFilterBox());
    ASSERT_TRUE(BoardEntry().FlopFilterBox()->GetValue());
    EXPECT_EQ(ApplicationWindowContext().Store().GetInt("Global", "FlopFilterChecked", 0), 1);
    ASSERT_TRUE(BoardEntry().FlopFilterButton()->IsEnabled());
    // Every flop without Ah and Kd: C(50, 3).
    EXPECT_TRUE(Dlg().BuildTooltipText(IDC_FLOP_RANDOM).Contains("<b>19600</b> of 19600 available flops"));

    // In the window: only the trips of A and K, of which AdAsAc and KhKsKc are left.
    wxString strPlayerCards;
    AnswerModalAsUser([&](wxDialog& dialog) {
        auto& filter = dynamic_cast<CFlopFilterDialog&>(dialog);
        strPlayerCards = filter.m_strPlayerCards;
        ClickWindow(filter.FindWindow(IDC_FF_UNPAIRED));
        ClickWindow(filter.FindWindow(IDC_FF_PAIRED));
        DragAcross(filter, IDC_FF_TRIPS_RANKS + 2, IDC_FF_TRIPS_RANKS + 12);
        ClickWindow(filter.FindWindow(IDOK));
    });
    ClickWindow(BoardEntry().FlopFilterButton());
    EXPECT_EQ(strPlayerCards, "AhKd");
    EXPECT_EQ(App().m_nFlopFilterActive, 1);
    EXPECT_TRUE(Dlg().BuildTooltipText(IDC_FLOP_RANDOM).Contains("<b>2</b> of 19600 available flops"));
    SaveWindowShot(m_pFrame, "main-flop-filter");

    // The random flop is entry rand() mod 2 of the filter's flops.
    int nNext = 0;
    Dlg().m_random = [&] { return nNext++; };
    for (const char* pszFlop : {"AdAsAc", "KhKsKc", "AdAsAc"}) {
        ClickWindow(BoardEntry().FlopRandomButton());
        EXPECT_EQ(ToUtf8(BoardEntry().Flop()->GetValue()), pszFlop);
    }
    // Unticking the box deals from every flop again.
    ClickWindow(BoardEntry().FlopFilterBox());
    EXPECT_EQ(App().m_nFlopFilterActive, 0);
    EXPECT_FALSE(BoardEntry().FlopFilterButton()->IsEnabled());
    EXPECT_TRUE(Dlg().BuildTooltipText(IDC_FLOP_RANDOM).Contains("All available 19600 flops used"));
}

// Tools > Flop filter ... is offered only while the box beside the flop is ticked, as the button beside it.
TEST_F(MainWindowFlopFilterTest, TheToolsEntryFollowsTheBox)
{
    wxMenuItem* pItem = m_pFrame->GetMenuBar()->FindItem(ID_FLOP_FILTER);
    ASSERT_NE(pItem, nullptr);
    // The Tools menu opened with the keyboard shows the entry as the window decides it.
    auto entryShown = [&] {
        Rows().Range(0)->SetFocus();
        HandlePendingEvents();
        PressKey('t', wxMOD_ALT);
        HandlePendingEvents();
        const bool bEnabled = pItem->IsEnabled();
        PressKey(WXK_ESCAPE);
        HandlePendingEvents();
        return bEnabled;
    };
    ASSERT_FALSE(BoardEntry().FlopFilterBox()->GetValue());
    EXPECT_FALSE(entryShown());
    // Its key does nothing while the box is clear (an opened window would stand unanswered).
    PressKey('l', wxMOD_CONTROL);
    HandlePendingEvents();
    EXPECT_EQ(FindModalDialog(), nullptr);

    ClickWindow(BoardEntry().FlopFilterBox());
    ASSERT_TRUE(BoardEntry().FlopFilterBox()->GetValue());
    EXPECT_TRUE(entryShown());
    bool bOpened = false;
    AnswerModalAsUser([&](wxDialog& dialog) {
        bOpened = dynamic_cast<CFlopFilterDialog*>(&dialog) != nullptr;
        ClickWindow(dialog.FindWindow(IDCANCEL));
    });
    Rows().Range(0)->SetFocus();
    HandlePendingEvents();
    PressKey('l', wxMOD_CONTROL);
    EXPECT_TRUE(WaitFor([&] { return bOpened && !FindModalDialog(); }, kEventLimit));
    ClickWindow(BoardEntry().FlopFilterBox());
}

} // namespace
