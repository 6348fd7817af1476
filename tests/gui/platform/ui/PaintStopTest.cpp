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

// A panel that counts the paints its handler gets. The count is the panel's own: a frame that is destroyed
// lives on until the next idle time and may still be painted, after the test that made it has ended.
class CCountingPanel : public wxPanel
{
  public:
    explicit CCountingPanel(wxWindow* pParent) : wxPanel(pParent)
    {
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxPaintDC dc(this);
            ++m_nPaints;
        });
    }
    int m_nPaints = 0;
};

// A frame with a counting panel.
class CPaintCounter
{
  public:
    CPaintCounter()
    {
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "Paint stop", wxDefaultPosition, wxSize(200, 150));
        m_pPanel = new CCountingPanel(m_pFrame);
    }
    ~CPaintCounter() { m_pFrame->Destroy(); }
    CPaintCounter(const CPaintCounter&) = delete;
    CPaintCounter& operator=(const CPaintCounter&) = delete;

    // Asks for a paint and waits for it.
    bool PaintComes()
    {
        const int nBefore = m_pPanel->m_nPaints;
        m_pPanel->Refresh();
        return WaitFor([&] { return m_pPanel->m_nPaints > nBefore; }, kEventLimit);
    }
    // Asks for a paint and counts the paints while events run for a span.
    int PaintsWithin(int nMilliseconds)
    {
        const int nBefore = m_pPanel->m_nPaints;
        m_pPanel->Refresh();
        RunEventsFor(nMilliseconds);
        return m_pPanel->m_nPaints - nBefore;
    }

    wxFrame* m_pFrame = nullptr;
    CCountingPanel* m_pPanel = nullptr;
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
