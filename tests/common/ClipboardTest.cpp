/*
 * Checks that SetClipboardText and GetClipboardText go through the object installed with
 * SetClipboardAccess, and that they do nothing and give an empty text when none is installed.
 */
#include "common/Clipboard.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class CMemoryClipboard : public CClipboardAccess
{
  public:
    bool SetText(std::string_view strText) override
    {
        m_strText = strText;
        return true;
    }
    std::string GetText() override { return m_strText; }

    std::string m_strText;
};

} // namespace

TEST(ClipboardTest, WithoutAClipboardNothingIsStoredAndNothingRead)
{
    CClipboardAccess* pPrevious = SetClipboardAccess(nullptr);
    SetClipboardText("AA,KK");
    EXPECT_EQ(GetClipboardText(), "");

    CMemoryClipboard clipboard;
    EXPECT_EQ(SetClipboardAccess(&clipboard), nullptr);
    SetClipboardText("AA,KK \xE2\x99\xA5");
    EXPECT_EQ(clipboard.m_strText, "AA,KK \xE2\x99\xA5");
    clipboard.m_strText = "QQ+";
    EXPECT_EQ(GetClipboardText(), "QQ+");
    // SetClipboardAccess returns the object it replaces. Putting the former one back also keeps
    // later tests from using the local clipboard after it is destroyed.
    EXPECT_EQ(SetClipboardAccess(pPrevious), &clipboard);
}
