#include "platform/ui/PaintStop.h"

#include "platform/ui/UrgentCalls.h"
#include "tests/support/WindowTestSupport.h"

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace {

// A frame whose panel counts the paints its handler gets.
class CPaintCounter
{
  public:
    CPaintCounter()
    {
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "Paint stop", wxDefaultPosition, wxSize(200, 150));
        m_pPanel = new wxPanel(m_pFrame);
        m_pPanel->SetBackgroundStyle(wxBG_STYLE_PAINT);
        m_pPanel->Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxPaintDC dc(m_pPanel);
            ++m_nPaints;
        });
    }
    ~CPaintCounter() { m_pFrame->Destroy(); }

    // Asks for a paint and waits for it.
    bool PaintComes()
    {
        const int nBefore = m_nPaints;
        m_pPanel->Refresh();
        return WaitFor([&] { return m_nPaints > nBefore; }, kEventLimit);
    }
    // Asks for a paint and counts the paints while events run for a span.
    int PaintsWithin(int nMilliseconds)
    {
        const int nBefore = m_nPaints;
        m_pPanel->Refresh();
        RunEventsFor(nMilliseconds);
        return m_nPaints - nBefore;
    }

    wxFrame* m_pFrame = nullptr;
    wxPanel* m_pPanel = nullptr;
    int m_nPaints = 0;
};

TEST(PaintStopTest, NoPaintReachesAHandlerFromTheStopOnAndPaintsComeBackAfterTheResume)
{
    InstallPaintStop();
    CPaintCounter counter;
    ASSERT_TRUE(ShowAndWaitForPaint(counter.m_pFrame));
    ASSERT_TRUE(counter.PaintComes());
    // As a signal's watcher stops them: from a thread of its own.
    std::thread([] { StopPainting(); }).join();
    EXPECT_TRUE(IsPaintingStopped());
    EXPECT_EQ(counter.PaintsWithin(500), 0);
    ResumePainting();
    EXPECT_FALSE(IsPaintingStopped());
    EXPECT_TRUE(counter.PaintComes());
}

TEST(PaintStopTest, AnUrgentCallFromAnotherThreadRunsBeforeTheCallsQueuedAhead)
{
    std::string strOrder;
    std::thread([&] {
        wxTheApp->CallAfter([&] { strOrder += "queued "; });
        CallBeforeDrawing([&] { strOrder += "urgent "; });
    }).join();
    EXPECT_TRUE(WaitFor([&] { return strOrder.size() == std::string("urgent queued ").size(); }));
    EXPECT_EQ(strOrder, "urgent queued ");
}

} // namespace
