// The main frame's poker-mathematics command.
#include "tests/gui/mainwin/MainWindowTestSupport.h"

#include "controls/CommandIds.h"
#include "platform/ui/DialogIds.h"
#include "tests/support/GuiTestGuards.h"
#include "trainers/MathematicsSheet.h"

namespace {

TEST(MathematicsSheetCommandTest, FrameCommandRunsTheSheetModally)
{
    CMainFrame* pFrame = new CMainFrame("Brantel");
    SetMainWindow(pFrame);
    EXPECT_TRUE(ShowAndWaitForPaint(pFrame));
    bool bSheet = false;
    AnswerModal([&](wxDialog& dialog) {
        bSheet = dynamic_cast<CMathematicsSheet*>(&dialog) != nullptr;
        EXPECT_EQ(dialog.GetTitle(), "Brantel - Poker mathematics");
        ClickWindow(dialog.FindWindow(IDOK));
    });
    wxCommandEvent command(wxEVT_MENU, ID_POKER_MATHEMATICS);
    pFrame->ProcessWindowEvent(command);
    // The command runs its modal sheet from the event loop, after the menu's handler has returned.
    EXPECT_TRUE(WaitFor([&] { return bSheet; }));
    wxWeakRef<CMainFrame> pWeak(pFrame);
    pFrame->Close(true);
    WaitFor([&] { return !pWeak; });
}

} // namespace
