/*
 * Pins the numbers and names of the program's messages, then checks that they reach window
 * handlers as wxWidgets events. A sent message runs its handler before the call returns and brings
 * back the value given to SetResult, or 0 when nothing handled it. A posted message waits in a
 * queue, so those tests run a local event loop and end it with a deferred Exit. Handlers capture
 * test locals by reference, so delivery has to finish before the test returns.
 */
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/RegisteredMessages.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Connects its handler through a static event table instead of Bind, so that the EVT_MESSAGE macro
// and its handler signature are covered too.
class CSpinReceiver : public wxPanel
{
  public:
    explicit CSpinReceiver(wxWindow* pParent) : wxPanel(pParent) {}
    int m_nSpin = 0;

  private:
    void OnSpin(CMessageEvent& event)
    {
        m_nSpin = int(event.m_wParam);
        // The sender gets this 1 as its return value, which tells a handled message from the 0 of
        // an unhandled one.
        event.SetResult(1);
    }
    wxDECLARE_EVENT_TABLE();
};

// clang-format off
wxBEGIN_EVENT_TABLE(CSpinReceiver, wxPanel)
    EVT_MESSAGE(WM_PLAYABILITY_SPIN, CSpinReceiver::OnSpin)
wxEND_EVENT_TABLE()
    // clang-format on

    // Values from the program's table of private messages (WM_APP = 0x8000).
    TEST(PrivateMessagesTest, EventTypesCarryTheFixedValues)
{
    struct Case
    {
        const CMessageEventType& type;
        int nValue;
        const char* pszName;
    };
    const Case aCases[] = {
        {WM_FIT_FRAME_TO_DIALOG, 0x8064, "WM_FIT_FRAME_TO_DIALOG"},
        {WM_TREE_SELECTION_CHANGED, 0x8065, "WM_TREE_SELECTION_CHANGED"},
        {WM_TRAINER_CLOSED, 0x8069, "WM_TRAINER_CLOSED"},
        {WM_SET_RANGE_TEXT, 0x8072, "WM_SET_RANGE_TEXT"},
        {WM_OPEN_FILE_ATOM, 0x8073, "WM_OPEN_FILE_ATOM"},
        {WM_CARD_BUTTON_RCLICK, 0x8075, "WM_CARD_BUTTON_RCLICK"},
        {WM_COLOR_BUTTON_RCLICK, 0x807C, "WM_COLOR_BUTTON_RCLICK"},
        {WM_REEVALUATE, 0x807D, "WM_REEVALUATE"},
        {WM_NEWS_AVAILABLE, 0x8087, "WM_NEWS_AVAILABLE"},
        {WM_TREE_CHECK_CHANGED, 0x808C, "WM_TREE_CHECK_CHANGED"},
        {WM_OPEN_EV_WINDOW, 0x808E, "WM_OPEN_EV_WINDOW"},
        {WM_TAKE_BOARD, 0x8092, "WM_TAKE_BOARD"},
        {WM_SNAKE_CLOSED, 0x8096, "WM_SNAKE_CLOSED"},
        {WM_MATRIX_OPTIONS_CHANGED, 0x8098, "WM_MATRIX_OPTIONS_CHANGED"},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        // The cast turns the typed event object into its plain number. The next check goes the
        // other way, from number to name, so a row passes only if both agree, such as 0x8064 with
        // WM_FIT_FRAME_TO_DIALOG.
        EXPECT_EQ(static_cast<wxEventType>(c.type), c.nValue);
        EXPECT_STREQ(GetPrivateMessageName(c.nValue), c.pszName);
    }
    EXPECT_EQ(GetPrivateMessageName(0x8074), nullptr); // a gap in the table
}

TEST(PrivateMessagesTest, TableHoldsFortyFourDistinctMessagesOutsideWxTypes)
{
    const auto& aTable = GetPrivateMessageTable();
    EXPECT_EQ(aTable.size(), 44u);
    std::set<int> setValues;
    for (const PrivateMessageInfo& info : aTable) {
        // The bounds are 0x8064 and 0x8098, which leaves 53 numbers for 44 messages, so nine
        // numbers in the range stay unused.
        EXPECT_GE(info.nValue, WM_APP + 0x64);
        EXPECT_LE(info.nValue, WM_APP + 0x98);
        setValues.insert(info.nValue);
    }
    // The set drops duplicates, so two messages sharing a number would make it smaller than the
    // table.
    EXPECT_EQ(setValues.size(), aTable.size());
    // wx hands out its own event types far below the message values.
    EXPECT_LT(wxNewEventType(), WM_APP);
}

TEST(RegisteredMessagesTest, NamesFindTheirFixedDistinctTypes)
{
    struct Case
    {
        const char* pszName;
        const CMessageEventType& type;
    };
    const Case aCases[] = {
        {"RANGE_CHANGED{2E7439A4-12DB-42a2-BB95-3462B3EC39CE}CRangeSlider", g_nMsgRangeChanged},
        {"RANGE_CHANGED_END{2E7439A4-12DB-42a2-BB95-3462B3EC39CF}CRangeSlider", g_nMsgRangeChangedEnd},
        {"WM_XHTMLTREE_CHECKBOX_CLICKED", WM_XHTMLTREE_CHECKBOX_CLICKED},
        {"WM_XHTMLTREE_ITEM_EXPANDED", WM_XHTMLTREE_ITEM_EXPANDED},
        {"WM_XHTMLTREE_DISPLAY_TOOLTIP", WM_XHTMLTREE_DISPLAY_TOOLTIP},
        {"WM_XHTMLTREE_INIT_TOOLTIP", WM_XHTMLTREE_INIT_TOOLTIP},
    };
    std::set<wxEventType> setTypes;
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(FindRegisteredMessage(c.pszName), static_cast<wxEventType>(c.type));
        // Registered messages are kept apart from the private table, so looking up one of their
        // types there must give null.
        EXPECT_EQ(GetPrivateMessageName(c.type), nullptr);
        setTypes.insert(c.type);
    }
    EXPECT_EQ(setTypes.size(), 6u);
    // The lookup is case-sensitive: the lower-case spelling of a known name counts as unknown and
    // gives wxEVT_NULL.
    EXPECT_EQ(FindRegisteredMessage("wm_xhtmltree_init_tooltip"), wxEVT_NULL);
}

// A hidden frame with a panel, the usual host of the windows under test.
class CMessageFixture : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "host");
        m_pPanel = new wxPanel(m_pFrame);
    }
    // Destroy also takes the child panel and the handlers bound to it, so no test deletes the
    // panel itself.
    void TearDown() override { m_pFrame->Destroy(); }

    wxFrame* m_pFrame = nullptr;
    wxPanel* m_pPanel = nullptr;
};

TEST_F(CMessageFixture, SentMessageArrivesAtOnceWithItsFieldsAndAnswers)
{
    std::vector<std::string> aLog;
    m_pPanel->Bind(WM_SET_RANGE_TEXT, [&](CMessageEvent& event) {
        aLog.push_back(std::to_string(event.m_wParam) + ":" + event.m_strText.ToStdString());
        // Adding 100 makes the answer differ from the input: 3 goes in and 103 must come back.
        event.SetResult(static_cast<std::intptr_t>(event.m_wParam) + 100);
    });
    EXPECT_EQ(SendPrivateMessage(m_pPanel, WM_SET_RANGE_TEXT, 3, 0, "AA,KK"), 103);
    // This has to stop the test on failure, because the next line reads the first element.
    ASSERT_EQ(aLog.size(), 1u);
    EXPECT_EQ(aLog[0], "3:AA,KK");
}

TEST_F(CMessageFixture, UnhandledMessageAnswersZeroAndStaysWithItsTarget)
{
    int nFrameCalls = 0;
    // The parent would answer 1, so a result of 0 together with a count of 0 shows that it was not
    // asked.
    m_pFrame->Bind(WM_REEVALUATE, [&](CMessageEvent& event) {
        ++nFrameCalls;
        event.SetResult(1);
    });
    EXPECT_EQ(SendPrivateMessage(m_pPanel, WM_REEVALUATE), 0);
    EXPECT_EQ(nFrameCalls, 0); // a sent message is no command event: the parent never sees it
    // A null target is accepted and answers like a window without a handler.
    EXPECT_EQ(SendPrivateMessage(nullptr, WM_REEVALUATE), 0);
}

TEST_F(CMessageFixture, PostedMessagesArriveAfterTheSenderReturnsInOrder)
{
    std::vector<int> aArrived;
    m_pPanel->Bind(WM_HISTORY_CHANGED,
                   [&](CMessageEvent& event) { aArrived.push_back(int(event.m_wParam)); });
    m_pPanel->Bind(WM_LOAD_HISTORY_ENTRY, [&](CMessageEvent& event) {
        // Posting from inside a handler: the new message waits until this handler has returned.
        PostPrivateMessage(m_pPanel, WM_HISTORY_CHANGED, 2);
        aArrived.push_back(-1);
        // At this point 1 is already queued and 2 has just been posted; neither may run nested
        // inside this handler.
        EXPECT_EQ(aArrived, (std::vector<int>{-1}));
    });
    PostPrivateMessage(m_pPanel, WM_LOAD_HISTORY_ENTRY, 0);
    PostPrivateMessage(m_pPanel, WM_HISTORY_CHANGED, 1);
    // No event loop has run since the posts, so nothing may have been delivered yet.
    EXPECT_TRUE(aArrived.empty());

    wxEventLoop loop;
    // A single deferred Exit could end the loop before the message posted inside the handler
    // arrives. The inner call is queued only when the outer one runs, which gives that message its
    // turn.
    wxTheApp->CallAfter([&] { wxTheApp->CallAfter([&] { loop.Exit(); }); });
    loop.Run();
    // The first handler logs -1, then comes the 1 queued before the loop started, then the 2
    // posted during it.
    EXPECT_EQ(aArrived, (std::vector<int>{-1, 1, 2}));
}

TEST_F(CMessageFixture, PostedMessageKeepsItsOwnTextCopy)
{
    wxString strReceived;
    m_pPanel->Bind(WM_TAKE_SCENARIO, [&](CMessageEvent& event) { strReceived = event.m_strText; });
    {
        wxString strText = "AhKd|Qs";
        PostPrivateMessage(m_pPanel, WM_TAKE_SCENARIO, 0, 0, strText);
        // The text is changed and then destroyed with its block before the loop delivers the
        // message, so only a copy made while posting can still read "AhKd|Qs".
        strText = "changed";
    }
    wxEventLoop loop;
    wxTheApp->CallAfter([&] { loop.Exit(); });
    loop.Run();
    EXPECT_EQ(strReceived, "AhKd|Qs");
}

TEST_F(CMessageFixture, StaticEventTableEntryReachesItsHandler)
{
    // The parent panel owns the receiver and deletes it with the frame.
    auto* pReceiver = new CSpinReceiver(m_pPanel);
    EXPECT_EQ(SendPrivateMessage(pReceiver, WM_PLAYABILITY_SPIN, 4), 1);
    EXPECT_EQ(pReceiver->m_nSpin, 4);
}

} // namespace
