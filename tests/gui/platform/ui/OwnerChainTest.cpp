/*
 * Checks which windows are asked, and in what order, when a control passes a message up to those
 * responsible for it. Each receiver in the fixture logs its name and answers with a value from a
 * shared map, so a test fills the map, sends from the control, then compares the returned value
 * and the log. The chain asks up to three windows and stops early at a result above zero. Results
 * are read at delivery, so they must be set before Send.
 */
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/WindowOwners.h"

#include <wx/frame.h>
#include <wx/panel.h>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// frame > outer panel > inner panel > control, and a separate owner panel in the frame. Each window
// answers the card right-click with its configured result and logs that it was reached.
class COwnerChainFixture : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "frame");
        m_pOuter = new wxPanel(m_pFrame);
        m_pInner = new wxPanel(m_pOuter);
        m_pControl = new wxPanel(m_pInner);
        // The owner sits beside the inner panel under the same outer one. Both routes therefore
        // pass through the outer panel and differ in their first and last receiver.
        m_pOwner = new wxPanel(m_pOuter);
        Answer(m_pFrame, "frame");
        Answer(m_pOuter, "outer");
        Answer(m_pInner, "inner");
        Answer(m_pOwner, "owner");
    }
    void TearDown() override { m_pFrame->Destroy(); }

    void Answer(wxWindow* pWindow, const std::string& strName)
    {
        // The name is captured by value because the handler outlives this call's argument.
        pWindow->Bind(WM_CARD_BUTTON_RCLICK, [this, strName](CMessageEvent& event) {
            m_aReached.push_back(strName);
            // A name the test has not set is inserted with 0, so by default a receiver is logged
            // and lets the chain go on.
            event.SetResult(m_mapResults[strName]);
        });
    }

    std::intptr_t Send() { return SendMessageToOwnerChain(m_pControl, WM_CARD_BUTTON_RCLICK, 0, 0); }

    wxFrame* m_pFrame = nullptr;
    wxPanel* m_pOuter = nullptr;
    wxPanel* m_pInner = nullptr;
    wxPanel* m_pControl = nullptr;
    wxPanel* m_pOwner = nullptr;
    std::map<std::string, std::intptr_t> m_mapResults;
    std::vector<std::string> m_aReached;
};

TEST_F(COwnerChainFixture, ParentAnsweringOneStopsBeforeTheFrame)
{
    m_mapResults["inner"] = 1;
    EXPECT_EQ(Send(), 1);
    EXPECT_EQ(m_aReached, (std::vector<std::string>{"inner"}));
}

TEST_F(COwnerChainFixture, SecondReceiverIsTheFirstOnesParent)
{
    // The inner panel answers the default 0, so the message moves on; the 5 from the outer panel
    // ends it before the frame.
    m_mapResults["outer"] = 5;
    EXPECT_EQ(Send(), 5);
    EXPECT_EQ(m_aReached, (std::vector<std::string>{"inner", "outer"}));
}

TEST_F(COwnerChainFixture, WithoutAnswerTheParentFrameIsLastWhenTheParentWasFirst)
{
    m_mapResults["frame"] = -3; // the last receiver's result is returned whatever it is
    EXPECT_EQ(Send(), -3);
    EXPECT_EQ(m_aReached, (std::vector<std::string>{"inner", "outer", "frame"}));
}

TEST_F(COwnerChainFixture, OwnerGoesFirstAndTheOwnParentLast)
{
    SetWindowOwner(m_pControl, m_pOwner);
    m_mapResults["inner"] = -1;
    EXPECT_EQ(Send(), -1);
    // owner, the owner's parent, then the control's own parent (it differs from the first receiver).
    EXPECT_EQ(m_aReached, (std::vector<std::string>{"owner", "outer", "inner"}));
}

TEST_F(COwnerChainFixture, ZeroOrLessNeverStopsTheChain)
{
    SetWindowOwner(m_pControl, m_pOwner);
    m_mapResults["owner"] = 0;
    m_mapResults["outer"] = -7;
    m_mapResults["inner"] = 2;
    // The last result is returned in any case, so it is the count of three below that shows
    // neither 0 nor -7 stopped the chain.
    EXPECT_EQ(Send(), 2);
    EXPECT_EQ(m_aReached.size(), 3u);
}

TEST_F(COwnerChainFixture, DestroyedOwnerFallsBackToTheParent)
{
    SetWindowOwner(m_pControl, m_pOwner);
    EXPECT_EQ(GetWindowOwner(m_pControl), m_pOwner);
    // Deleting a child also removes it from its parent, so the frame does not delete it again. The
    // control's link to it must go as well, or the next lookup would return a dangling pointer.
    delete m_pOwner;
    EXPECT_EQ(GetWindowOwner(m_pControl), m_pInner);
    m_mapResults["inner"] = 4;
    EXPECT_EQ(Send(), 4);
}

TEST_F(COwnerChainFixture, NoWindowGivesZeroAndTheFrameIsFoundAboveDialogs)
{
    EXPECT_EQ(SendMessageToOwnerChain(nullptr, WM_CARD_BUTTON_RCLICK), 0);
    EXPECT_EQ(GetParentFrame(m_pControl), m_pFrame);
    // The search starts above the given window, so a frame without a parent does not find itself.
    EXPECT_EQ(GetParentFrame(m_pFrame), nullptr);
}

TEST_F(COwnerChainFixture, TextTravelsToEveryReceiver)
{
    std::vector<wxString> aTexts;
    // These handlers set no result, so the answer stays 0 and the message goes on from the inner
    // to the outer panel.
    m_pInner->Bind(WM_RICHEDIT_RCLICK, [&](CMessageEvent& event) { aTexts.push_back(event.m_strText); });
    m_pOuter->Bind(WM_RICHEDIT_RCLICK, [&](CMessageEvent& event) { aTexts.push_back(event.m_strText); });
    SendMessageToOwnerChain(m_pControl, WM_RICHEDIT_RCLICK, 0, 0, "edit 1308");
    ASSERT_GE(aTexts.size(), 2u);
    EXPECT_EQ(aTexts[0], "edit 1308");
    EXPECT_EQ(aTexts[1], "edit 1308");
}

} // namespace
