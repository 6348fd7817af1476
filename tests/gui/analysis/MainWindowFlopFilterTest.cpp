#include "tests/gui/mainwin/MainWindowTestSupport.h"

#include "analysis/FlopFilterDialog.h"
#include "analysis/FlopRankButton.h"
#include "app/CommandIds.h"
#include "common/AppContext.h"
#include "common/IniProfile.h"
#include "controls/CheckSK.h"
#include "controls/InputWithBackground.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/WxText.h"
#include "tests/gui/analysis/RankDrag.h"
#include "tests/support/GuiTestGuards.h"
#include "tests/support/WindowShot.h"

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/menu.h>

namespace {

class MainWindowFlopFilterTest : public CMainFrameFixture
{
  protected:
    void SetUp() override
    {
        GetSettingsStore().WriteString("FlopFilter", "CurrentFlopFilter", "");
        GetSettingsStore().WriteInt("Global", "FlopFilterDistinct", 0);
        App().m_nFlopFilterDistinct = 0;
        App().m_nFlopFilterActive = 0;
        GetSettingsStore().WriteInt("Global", "FlopFilterChecked", 0);
        CMainFrameFixture::SetUp();
        m_pFrame->Move(0, 0);
        HandlePendingEvents(50);
    }
    void TearDown() override
    {
        CMainFrameFixture::TearDown();
        GetSettingsStore().WriteString("FlopFilter", "CurrentFlopFilter", "");
        GetSettingsStore().WriteInt("Global", "FlopFilterChecked", 0);
        App().m_nFlopFilterActive = 0;
    }
};

TEST_F(MainWindowFlopFilterTest, TheFilterTakenToTheMainWindowDealsTheRandomFlop)
{
    // The button waits for the box.
    EXPECT_FALSE(Dlg().m_btnFlopFilter->IsEnabled());
    ASSERT_TRUE(ClickIntoField(Dlg().m_editRange[0]));
    TypeKeys("AhKd");
    ASSERT_TRUE(ClickIntoField(Dlg().m_editRange[1]));
    TypeKeys("QQ");
    ClickWindow(Dlg().m_checkFlopFilter);
    ASSERT_TRUE(Dlg().m_checkFlopFilter->GetValue());
    EXPECT_EQ(GetSettingsStore().GetInt("Global", "FlopFilterChecked", 0), 1);
    ASSERT_TRUE(Dlg().m_btnFlopFilter->IsEnabled());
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
    ClickWindow(Dlg().m_btnFlopFilter);
    EXPECT_EQ(strPlayerCards, "AhKd");
    EXPECT_EQ(App().m_nFlopFilterActive, 1);
    EXPECT_TRUE(Dlg().BuildTooltipText(IDC_FLOP_RANDOM).Contains("<b>2</b> of 19600 available flops"));
    SaveWindowShot(m_pFrame, "main-flop-filter");

    // The random flop is entry rand() mod 2 of the filter's flops.
    int nNext = 0;
    Dlg().m_random = [&] { return nNext++; };
    for (const char* pszFlop : {"AdAsAc", "KhKsKc", "AdAsAc"}) {
        ClickWindow(Dlg().m_btnFlopRandom);
        EXPECT_EQ(ToUtf8(Dlg().m_editFlop->GetValue()), pszFlop);
    }
    // Unticking the box deals from every flop again.
    ClickWindow(Dlg().m_checkFlopFilter);
    EXPECT_EQ(App().m_nFlopFilterActive, 0);
    EXPECT_FALSE(Dlg().m_btnFlopFilter->IsEnabled());
    EXPECT_TRUE(Dlg().BuildTooltipText(IDC_FLOP_RANDOM).Contains("All available 19600 flops used"));
}

// Tools > Flop filter ... is offered only while the box beside the flop is ticked, as the button beside it.
TEST_F(MainWindowFlopFilterTest, TheToolsEntryFollowsTheBox)
{
    wxMenuItem* pItem = m_pFrame->GetMenuBar()->FindItem(ID_FLOP_FILTER);
    ASSERT_NE(pItem, nullptr);
    // The Tools menu opened with the keyboard shows the entry as the window decides it.
    auto entryShown = [&] {
        Dlg().m_editRange[0]->SetFocus();
        HandlePendingEvents(50);
        PressKey('t', wxMOD_ALT);
        HandlePendingEvents(200);
        const bool bEnabled = pItem->IsEnabled();
        PressKey(WXK_ESCAPE);
        HandlePendingEvents(100);
        return bEnabled;
    };
    ASSERT_FALSE(Dlg().m_checkFlopFilter->GetValue());
    EXPECT_FALSE(entryShown());
    // Its key does nothing while the box is clear (an opened window would stand unanswered).
    PressKey('l', wxMOD_CONTROL);
    HandlePendingEvents(200);
    EXPECT_EQ(FindModalDialog(), nullptr);

    ClickWindow(Dlg().m_checkFlopFilter);
    ASSERT_TRUE(Dlg().m_checkFlopFilter->GetValue());
    EXPECT_TRUE(entryShown());
    bool bOpened = false;
    AnswerModalAsUser([&](wxDialog& dialog) {
        bOpened = dynamic_cast<CFlopFilterDialog*>(&dialog) != nullptr;
        ClickWindow(dialog.FindWindow(IDCANCEL));
    });
    Dlg().m_editRange[0]->SetFocus();
    HandlePendingEvents(50);
    PressKey('l', wxMOD_CONTROL);
    EXPECT_TRUE(WaitFor([&] { return bOpened && !FindModalDialog(); }, 5000));
    ClickWindow(Dlg().m_checkFlopFilter);
}

} // namespace
