#include "platform/ui/ToolWindowRegistry.h"

#include "tests/support/WindowTestSupport.h"

#include <wx/frame.h>

#include <gtest/gtest.h>

#include <vector>

namespace {
// A frame with a registry, and tool windows that record their destruction.
class ToolWindowRegistryTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "frame");
        m_pFrame->Show();
        m_pRegistry = std::make_unique<CToolWindowRegistry>(m_pFrame);
    }
    void TearDown() override
    {
        m_pRegistry->DestroyAll();
        m_pRegistry.reset();
        m_pFrame->Destroy();
        HandlePendingEvents();
    }

    wxFrame* MakeTool(int nKind)
    {
        auto* pTool = new wxFrame(nullptr, wxID_ANY, wxString::Format("tool %d", nKind));
        pTool->Bind(wxEVT_DESTROY, [this, nKind](wxWindowDestroyEvent& event) {
            if (event.GetEventObject() == event.GetWindow())
                m_aDestroyed.push_back(nKind);
            event.Skip();
        });
        ++m_nCreated;
        return pTool;
    }

    wxFrame* m_pFrame = nullptr;
    std::unique_ptr<CToolWindowRegistry> m_pRegistry;
    std::vector<int> m_aDestroyed;
    int m_nCreated = 0;
};
} // namespace

TEST_F(ToolWindowRegistryTest, AskingAgainForAnOpenKindGivesTheOpenWindow)
{
    wxWindow* pFirst = m_pRegistry->Open(1, [&] { return MakeTool(1); });
    ASSERT_NE(pFirst, nullptr);
    EXPECT_TRUE(pFirst->IsShown());
    wxWindow* pAgain = m_pRegistry->Open(1, [&] { return MakeTool(1); });
    EXPECT_EQ(pAgain, pFirst);
    EXPECT_EQ(m_nCreated, 1);
    // Another kind is a window of its own.
    wxWindow* pOther = m_pRegistry->Open(3, [&] { return MakeTool(3); });
    EXPECT_NE(pOther, pFirst);
    EXPECT_EQ(m_pRegistry->GetOpenCount(), 2);
}

TEST_F(ToolWindowRegistryTest, ClosedWindowIsForgottenAndTheNextRequestCreatesANewOne)
{
    wxWindow* pFirst = m_pRegistry->Open(2, [&] { return MakeTool(2); });
    // The closing message: forgotten, not touched.
    m_pRegistry->Forget(2);
    EXPECT_EQ(m_pRegistry->Get(2), nullptr);
    EXPECT_TRUE(m_aDestroyed.empty());
    pFirst->Destroy();
    HandlePendingEvents();
    wxWindow* pSecond = m_pRegistry->Open(2, [&] { return MakeTool(2); });
    EXPECT_EQ(m_nCreated, 2);
    // A window destroyed without its message is forgotten as well.
    pSecond->Destroy();
    WaitFor([&] { return m_pRegistry->Get(2) == nullptr; });
    EXPECT_EQ(m_pRegistry->Get(2), nullptr);
    EXPECT_EQ(m_pRegistry->GetOpenCount(), 0);
}

TEST_F(ToolWindowRegistryTest, FactoryWithoutWindowOpensNothing)
{
    EXPECT_EQ(m_pRegistry->Open(4, [] { return nullptr; }), nullptr);
    EXPECT_EQ(m_pRegistry->Get(4), nullptr);
}

TEST_F(ToolWindowRegistryTest, FrameMinimisedAndRestoredTakesTheToolWindowsAlong)
{
    m_pRegistry->Open(1, [&] { return MakeTool(1); });
    // The frame's own notification, as the window manager sends it.
    wxIconizeEvent minimised(m_pFrame->GetId(), true);
    minimised.SetEventObject(m_pFrame);
    m_pFrame->ProcessWindowEvent(minimised);
    EXPECT_TRUE(m_pRegistry->IsMinimised());
    wxIconizeEvent restored(m_pFrame->GetId(), false);
    restored.SetEventObject(m_pFrame);
    m_pFrame->ProcessWindowEvent(restored);
    EXPECT_FALSE(m_pRegistry->IsMinimised());
    EXPECT_TRUE(m_pRegistry->Get(1)->IsShown());
}

TEST_F(ToolWindowRegistryTest, DestroyAllDestroysInTheOrderOfTheKinds)
{
    for (int nKind : {5, 1, 3})
        m_pRegistry->Open(nKind, [&, nKind] { return MakeTool(nKind); });
    m_pRegistry->DestroyAll();
    WaitFor([&] { return m_aDestroyed.size() == 3; });
    EXPECT_EQ(m_aDestroyed, (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(m_pRegistry->GetOpenCount(), 0);
}
