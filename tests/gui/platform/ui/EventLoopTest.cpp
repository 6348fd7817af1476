#include <wx/evtloop.h>
#include <wx/wx.h>

#include <gtest/gtest.h>

// The window tests run inside the application's event loop: a queued call arrives while a nested
// loop (as under a modal dialog) runs.
TEST(GuiHarnessTest, QueuedCallsRunInsideTheEventLoop)
{
    ASSERT_TRUE(wxTheApp);
    bool bCalled = false;
    wxEventLoop loop;
    wxTheApp->CallAfter([&] {
        bCalled = true;
        loop.Exit();
    });
    loop.Run();
    EXPECT_TRUE(bCalled);
}
