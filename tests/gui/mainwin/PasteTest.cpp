// Pasting into a range field with Ctrl+V as the user does: clipboard text that is not UTF-8 is refused
// with a message that says why, instead of pasting nothing without a word.
#include "tests/gui/mainwin/MainWindowTestSupport.h"

#include "common/ui/MessageBox.h"
#include "controls/InputWithBackground.h"

#include <string>

namespace {

using PasteTest = CMainFrameFixture;

TEST_F(PasteTest, TextThatIsNotUtf8IsRefusedWithTheReason)
{
    struct Case
    {
        const char* pszName;
        std::string bytes;
        const char* pszField; // the field after the paste
        bool bMessage;
    };
    const Case aCases[] = {
        {"UTF-8", "QQ+,AKs", "QQ+,AKs", false},
        {"Windows-1252 bytes", "AKs \xE9t\xE9", "", true},
        {"a cut sequence", "QQ+\xC3", "", true},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        Rows().Range(0)->ChangeValue("");
        ASSERT_TRUE(PutClipboardTextBytes(c.bytes));
        CMessageBoxRecorder recorder;
        ASSERT_TRUE(ClickIntoField(Rows().Range(0)));
        PressKey('v', wxMOD_CONTROL);
        HandlePendingEvents();
        EXPECT_EQ(Rows().Range(0)->GetValue(), c.pszField);
        ASSERT_EQ(recorder.GetBoxes().size(), c.bMessage ? 1u : 0u);
        if (c.bMessage) {
            EXPECT_EQ(recorder.GetLastText(), kUnreadableClipboardText);
        }
    }
}

} // namespace
