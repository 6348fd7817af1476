/*
 * Drives a CRangeSlider with simulated mouse input and through its setters, then checks the thumb
 * values, the messages that reach the parent panel and the painted colours. The fixture binds both
 * slider messages on the panel and stores each one with the thumb values read at that moment, so a
 * test can judge the states during a drag as well as the last one. A test calls MakeSlider before
 * it acts, because the handlers compare the sender with m_pSlider. MakeSlider empties the record
 * after its own setter calls, so these do not count as results of the test.
 */
#include "platform/ui/RangeSlider.h"
#include "platform/ui/RegisteredMessages.h"
#include "tests/gui/controls/ControlTestSupport.h"
#include "tests/gui/controls/SmallControlsTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// What the parent received: the message, the part that moved and the thumbs at that moment.
struct Received
{
    // True for g_nMsgRangeChangedEnd, false for g_nMsgRangeChanged.
    bool bEnd;
    int nPart;
    double dLeft, dRight;
};

class CRangeSliderTest : public CControlHost
{
  protected:
    void SetUp() override
    {
        CControlHost::SetUp();
        // Both handlers hold a copy of this lambda, which reads m_pSlider when a message comes and
        // not when it is bound. The ASSERT leaves only the lambda, so a message without a slider
        // fails the test and is not recorded.
        auto record = [this](CMessageEvent& event, bool bEnd) {
            ASSERT_TRUE(m_pSlider);
            EXPECT_EQ(event.m_lParam, reinterpret_cast<std::intptr_t>(m_pSlider));
            m_aReceived.push_back({bEnd, int(event.m_wParam), m_pSlider->GetLeft(), m_pSlider->GetRight()});
        };
        m_pPanel->Bind(g_nMsgRangeChanged, [record](CMessageEvent& event) { record(event, false); });
        m_pPanel->Bind(g_nMsgRangeChangedEnd, [record](CMessageEvent& event) { record(event, true); });
    }

    // A slider over 0..100 with the thumbs at 10 and 50.
    CRangeSlider* MakeSlider(bool bVertical)
    {
        // Tests that loop over cases call this again; the old slider has the same position and
        // would compete for the mouse.
        if (m_pSlider)
            m_pSlider->Destroy();
        const wxSize size = bVertical ? wxSize(14, 220) : wxSize(220, 14);
        m_pSlider = new CRangeSlider(m_pPanel, 1479, wxPoint(40, 40), size, bVertical);
        // The limits come before the thumbs, since SetRange keeps the thumbs within the limits in
        // force.
        m_pSlider->SetMinMax(0, 100);
        m_pSlider->SetRange(10, 50);
        m_aReceived.clear();
        ShowAndSettle();
        return m_pSlider;
    }

    // A child of the panel, which deletes it; the fixture only keeps the pointer.
    CRangeSlider* m_pSlider = nullptr;
    std::vector<Received> m_aReceived;
};

wxPoint Centre(const wxRect& rc)
{
    return wxPoint(rc.x + rc.width / 2, rc.y + rc.height / 2);
}

// A point nPixels further along the slider's axis.
wxPoint Along(const wxPoint& pt, int nPixels, bool bVertical)
{
    return bVertical ? wxPoint(pt.x, pt.y + nPixels) : wxPoint(pt.x + nPixels, pt.y);
}

TEST_F(CRangeSliderTest, DraggingAThumbSendsChangesThenOneEndAndNeverCrosses)
{
    struct Case
    {
        bool bVertical;
        bool bLeftThumb;
        int nPixels; // how far the drag goes along the axis
        int nPart;
    };
    // The thumbs are 40 of 100 units apart, at most 88 pixels on a slider 220 long, so a drag of
    // 180 pixels would carry one thumb well past the other if nothing stopped it.
    const Case aCases[] = {
        {false, true, 180, CRangeSlider::RS_LEFTCHANGED},    // far past the right thumb
        {false, false, -180, CRangeSlider::RS_RIGHTCHANGED}, // far past the left thumb
        {true, true, 180, CRangeSlider::RS_LEFTCHANGED},
        {true, false, -180, CRangeSlider::RS_RIGHTCHANGED},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(testing::Message()
                     << (c.bVertical ? "vertical " : "horizontal ") << (c.bLeftThumb ? "left" : "right"));
        CRangeSlider* pSlider = MakeSlider(c.bVertical);
        const wxPoint ptFrom =
            Centre(c.bLeftThumb ? pSlider->GetLeftThumbRect() : pSlider->GetRightThumbRect());
        DragFromTo(pSlider, ptFrom, Along(ptFrom, c.nPixels, c.bVertical));

        // At least one change and the end message; the loop below relies on the record not being
        // empty.
        ASSERT_GE(m_aReceived.size(), 2u);
        // Goes over all but the last message, which has to be the single end message. At each step
        // the thumbs may meet but not swap.
        for (size_t i = 0; i + 1 < m_aReceived.size(); ++i) {
            EXPECT_FALSE(m_aReceived[i].bEnd);
            EXPECT_EQ(m_aReceived[i].nPart, c.nPart);
            EXPECT_LE(m_aReceived[i].dLeft, m_aReceived[i].dRight);
        }
        EXPECT_TRUE(m_aReceived.back().bEnd);
        // The moved thumb stops at the other one, which stays where it was.
        EXPECT_DOUBLE_EQ(pSlider->GetLeft(), c.bLeftThumb ? 50.0 : 10.0);
        // Both thumbs share one value here: 50 and 50 when the left one was pushed up, 10 and 10
        // when the right one was pulled down.
        EXPECT_DOUBLE_EQ(pSlider->GetRight(), c.bLeftThumb ? 50.0 : 10.0);
        EXPECT_FALSE(pSlider->IsDragging());
    }
}

TEST_F(CRangeSliderTest, DraggingTheSpanMovesBothThumbsUpToTheLimit)
{
    CRangeSlider* pSlider = MakeSlider(false);
    // Halfway between the inner edges of the thumbs, so the press lands on the span and on neither
    // thumb; 7 is the middle of the height 14.
    const wxPoint ptFrom((pSlider->GetLeftThumbRect().GetRight() + pSlider->GetRightThumbRect().x) / 2, 7);
    // 300 pixels is more than the whole slider, so the limit ends the movement and not the length
    // of the drag.
    DragFromTo(pSlider, ptFrom, ptFrom + wxPoint(300, 0));
    ASSERT_GE(m_aReceived.size(), 2u);
    EXPECT_EQ(m_aReceived.front().nPart, CRangeSlider::RS_BOTHCHANGED);
    // The width 40 is kept; the right thumb stops at the maximum.
    EXPECT_DOUBLE_EQ(pSlider->GetLeft(), 60.0);
    // Both thumbs moved by 50: 10 to 60 and 50 to 100.
    EXPECT_DOUBLE_EQ(pSlider->GetRight(), 100.0);
    EXPECT_TRUE(m_aReceived.back().bEnd);
}

TEST_F(CRangeSliderTest, ClickWithoutMoveAndDisabledSliderSendNoChange)
{
    CRangeSlider* pSlider = MakeSlider(false);
    ClickAt(pSlider, Centre(pSlider->GetLeftThumbRect()));
    // A press and release without a move still ends the drag, but nothing changed.
    for (const Received& received : m_aReceived)
        EXPECT_TRUE(received.bEnd);
    // Drops the end message of the click, so that the empty record below speaks for the disabled
    // slider alone.
    m_aReceived.clear();
    pSlider->Disable();
    const wxPoint ptFrom = Centre(pSlider->GetLeftThumbRect());
    DragFromTo(pSlider, ptFrom, ptFrom + wxPoint(60, 0));
    EXPECT_TRUE(m_aReceived.empty());
    EXPECT_DOUBLE_EQ(pSlider->GetLeft(), 10.0);
}

TEST_F(CRangeSliderTest, SettersOrderClampAndInvert)
{
    CRangeSlider* pSlider = MakeSlider(false);
    struct Case
    {
        bool bInverted;
        double dSetLeft, dSetRight;
        double dLeft, dRight; // as reported
    };
    // Inverted values are the stored ones negated and swapped. Setting -130 and 5 gives 130 and
    // -5, kept within 0..100 as 100 and 0, and reported as -100 and 0.
    const Case aCases[] = {
        {false, 70, 20, 20, 70},    // put in order
        {false, -5, 130, 0, 100},   // kept within the limits
        {true, -50, -10, -50, -10}, // inverted: stored as thumbs 10 and 50
        {true, -130, 5, -100, 0},
    };
    for (const Case& c : aCases) {
        // The direction is set first because SetRange reads its arguments in the direction in
        // force.
        pSlider->SetInverted(c.bInverted);
        pSlider->SetRange(c.dSetLeft, c.dSetRight);
        double dLeft = 0, dRight = 0;
        pSlider->GetRange(dLeft, dRight);
        EXPECT_DOUBLE_EQ(dLeft, c.dLeft) << c.dSetLeft;
        EXPECT_DOUBLE_EQ(dRight, c.dRight) << c.dSetRight;
    }
    // Switching the direction keeps the stored thumbs: what was set as -50 and -10 reads as 10 and
    // 50 afterwards.
    pSlider->SetInverted(true);
    pSlider->SetRange(-50, -10);
    pSlider->SetInverted(false);
    EXPECT_DOUBLE_EQ(pSlider->GetLeft(), 10.0);
    EXPECT_DOUBLE_EQ(pSlider->GetRight(), 50.0);
    EXPECT_TRUE(m_aReceived.empty()); // setters send nothing
}

TEST_F(CRangeSliderTest, ThemeColoursEnabledDisabledAndWhileDragging)
{
    CRangeSlider* pSlider = MakeSlider(false);
    // COLORREF holds blue, green, red from the high byte down, so 0x0000C0 is red and 0x00C000
    // green. The probes expect the first colour on the track, the third on the thumbs and the
    // fourth on the span.
    pSlider->SetColors(0xEEEEEE, 0x808080, 0x0000C0, 0x00C000);
    // Taken once for the whole test: the press below is not followed by a move, so the thumbs stay
    // where they are.
    const wxRect rcLeft = pSlider->GetLeftThumbRect(), rcRight = pSlider->GetRightThumbRect();
    const wxPoint ptThumb(rcLeft.x + rcLeft.width / 2, 7);
    const wxPoint ptSpan((rcLeft.GetRight() + rcRight.x) / 2, 7);
    const wxPoint ptTrack(rcRight.GetRight() + 20, 7);
    // Paints into a canvas of the slider's own size, so client points serve directly as pixel
    // positions. A difference of up to 2 is accepted.
    auto probe = [&](COLORREF crThumb, COLORREF crSpan, COLORREF crTrack) {
        CCanvas canvas(220, 14);
        pSlider->Draw(canvas.Dc(), wxRect(0, 0, 220, 14));
        const wxImage image = canvas.Image();
        EXPECT_TRUE(IsNear(PixelOf(image, ptThumb.x, ptThumb.y), crThumb, 2));
        EXPECT_TRUE(IsNear(PixelOf(image, ptSpan.x, ptSpan.y), crSpan, 2));
        EXPECT_TRUE(IsNear(PixelOf(image, ptTrack.x, ptTrack.y), crTrack, 2));
    };
    {
        SCOPED_TRACE("enabled");
        probe(0x0000C0, 0x00C000, 0xEEEEEE);
    }
    {
        // While a thumb is held the span takes the thumb colour.
        SCOPED_TRACE("dragging");
        MoveTo(pSlider, ptThumb);
        // Press and release are sent apart, so that the drawing in between sees a held thumb.
        wxUIActionSimulator().MouseDown();
        HandlePendingEvents();
        ASSERT_TRUE(pSlider->IsDragging());
        probe(0x0000C0, 0x0000C0, 0xEEEEEE);
        wxUIActionSimulator().MouseUp();
        HandlePendingEvents();
    }
    {
        // Disabled colours lie half way to 0xD8: (0xC0 + 0xD8) / 2 = 0xCC, (0 + 0xD8) / 2 = 0x6C.
        SCOPED_TRACE("disabled");
        pSlider->Disable();
        // The track follows the same rule: (0xEE + 0xD8) / 2 = 0xE3.
        probe(0x6C6CCC, 0x6CCC6C, 0xE3E3E3);
    }
}

} // namespace
