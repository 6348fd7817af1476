/*
 * Checks the order in which a message climbs from a window through its owners, and whose answer is
 * returned. A fake window layer holds the tree as a map from name to links and logs each receiver,
 * so a case can compare both the result and the route. The links are names that are looked up at
 * every step, which lets a case describe a whole tree in one initialiser.
 */
#include "common/OwnerChain.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// A window tree of named windows; each receiver answers with its configured result and is logged.
class CFakeWindows : public COwnerChainWindows
{
  public:
    // The cases fill this by position, so the order owner, parent, frame, answer must stay as it
    // is.
    struct Window
    {
        const char* pszOwner = nullptr; // owner or parent as the window layer reports it
        const char* pszParent = nullptr;
        const char* pszFrame = nullptr;
        std::intptr_t nAnswer = 0;
    };

    // Handles are the addresses of the values in this map. Map nodes stay in place when others are
    // added, but replacing the content makes old handles useless, so fill it before calling Find.
    std::map<std::string, Window> m_windows;
    std::vector<std::string> m_received;

    // A missing link and a name that is not in the map both give a null handle, which is how a
    // case ends a chain.
    Handle Find(const char* pszName) const
    {
        if (!pszName)
            return nullptr;
        const auto it = m_windows.find(pszName);
        return it == m_windows.end() ? nullptr : &it->second;
    }
    Handle GetOwner(Handle h) const override { return Find(Get(h).pszOwner); }
    Handle GetParent(Handle h) const override { return Find(Get(h).pszParent); }
    Handle GetParentFrame(Handle h) const override { return Find(Get(h).pszFrame); }
    std::intptr_t Send(Handle h, unsigned nMessage, std::uintptr_t, std::intptr_t) override
    {
        // A handle carries no name, so the receiver is found by comparing addresses. Message 7 to
        // the panel is logged as "panel:7"; the two message parameters are ignored.
        for (const auto& [strName, window] : m_windows) {
            if (&window == h)
                m_received.push_back(strName + ":" + std::to_string(nMessage));
        }
        return Get(h).nAnswer;
    }

  private:
    // Dereferences without a check, so the handle must be a non-null one that came from Find.
    static const Window& Get(Handle h) { return *static_cast<const Window*>(h); }
};

} // namespace

TEST(OwnerChainTest, StopsAtTheFirstReceiverAnsweringAboveZero)
{
    struct Case
    {
        const char* pszWhat;
        std::map<std::string, CFakeWindows::Window> windows;
        std::intptr_t nResult;
        std::vector<std::string> received;
    };
    // A control inside a panel inside a dialog inside the frame, unless a case says otherwise.
    const Case cases[] = {
        {"parent answers 1",
         {{"control", {"panel", "panel", "frame", 0}},
          {"panel", {"dialog", "dialog", "frame", 1}},
          {"dialog", {nullptr, nullptr, "frame", 0}},
          {"frame", {nullptr, nullptr, nullptr, 9}}},
         1,
         {"panel:7"}},
        {"owner's owner answers",
         {{"control", {"panel", "panel", "frame", 0}},
          {"panel", {"dialog", "dialog", "frame", 0}},
          {"dialog", {nullptr, nullptr, "frame", 5}},
          {"frame", {nullptr, nullptr, nullptr, 9}}},
         5,
         {"panel:7", "dialog:7"}},
        {"nobody above zero: the frame answers last, whatever it says",
         {{"control", {"panel", "panel", "frame", 0}},
          {"panel", {"dialog", "dialog", "frame", -1}},
          {"dialog", {nullptr, nullptr, "frame", 0}},
          {"frame", {nullptr, nullptr, nullptr, -3}}},
         -3,
         {"panel:7", "dialog:7", "frame:7"}},
        {"an owner apart from the parent: the parent comes last",
         {{"control", {"owner", "panel", "frame", 0}},
          {"owner", {nullptr, nullptr, "frame", 0}},
          {"panel", {nullptr, nullptr, "frame", 4}},
          {"frame", {nullptr, nullptr, nullptr, 9}}},
         4,
         {"owner:7", "panel:7"}},
        {"no last receiver: the last result",
         {{"control", {"panel", "panel", nullptr, 0}}, {"panel", {nullptr, nullptr, nullptr, -2}}},
         -2,
         {"panel:7"}},
        {"a lone window", {{"control", {nullptr, nullptr, nullptr, 0}}}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        CFakeWindows windows;
        windows.m_windows = c.windows;
        // The starting window never gets the message itself, so "control" is missing from each
        // expected log. In the case with a separate owner, "owner" answers 0 and has no owner, the
        // parent "panel" then answers 4, and the frame with its 9 is not asked.
        EXPECT_EQ(SendMessageToOwnerChain(windows, windows.Find("control"), 7, 0, 0), c.nResult);
        EXPECT_EQ(windows.m_received, c.received);
    }
    CFakeWindows none;
    // With no window to start from there is nobody to ask, and the result is 0.
    EXPECT_EQ(SendMessageToOwnerChain(none, nullptr, 7, 0, 0), 0);
}
