// Opening files that are no scenario: the main window says why and keeps what it shows.

#include "tests/gui/mainwin/MainWindowTestSupport.h"

#include "app/model/ScenarioFile.h"
#include "common/ui/MessageBox.h"
#include "controls/InputWithBackground.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "platform/ui/WxText.h"
#include "tests/support/TestEnvironment.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {

using ScenarioFileMessagesTest = CMainFrameFixture;

TEST_F(ScenarioFileMessagesTest, RefusedFilesAreNamedWithTheirReason)
{
    const std::string strFolder = CTestEnvironment::MakeScratchFolder("scenario-messages");
    // Nothing writes to this pipe, so a plain blocking open for reading would hang the test; it
    // has to be refused by its kind before that.
    ASSERT_EQ(::mkfifo(JoinPath(strFolder, "pipe.tbf").c_str(), 0600), 0);
    MakeFolders(JoinPath(strFolder, "folder.tbf"));
    ASSERT_TRUE(WriteUtf16TextFile(JoinPath(strFolder, "wide.tbf"), "Player0=AA\r\n"));
    const std::string strLarge = JoinPath(strFolder, "large.tbf");
    ASSERT_TRUE(WriteFileAtomic(strLarge, "Player0=AA\r\n"));
    // Grows the 12-byte file with zero bytes to one byte past the limit, the smallest size that is
    // too large; its readable first line must not save it.
    ASSERT_EQ(::truncate(strLarge.c_str(), off_t{kMaxScenarioFileBytes} + 1), 0);
    ASSERT_TRUE(WriteFileAtomic(JoinPath(strFolder, "empty.tbf"), ""));
    // The equals sign gives these seven bytes the look of a key and value, so a missing sign
    // cannot be what gets the file refused.
    ASSERT_TRUE(
        WriteFileAtomic(JoinPath(strFolder, "random.tbf"), std::string("\x13\x8f\x01\x41=\x07\xff", 7)));
    ScenarioData whole;
    whole.astrRanges[2] = "JJ+";
    whole.strFlop = "AhKd7c";
    const std::string strWhole = FormatScenarioText(whole);
    // Half the file: its rows without its board.
    ASSERT_TRUE(WriteFileAtomic(JoinPath(strFolder, "half.tbf"), strWhole.substr(0, strWhole.size() / 2)));
    struct Case
    {
        // File name in the scratch folder, also looked for in the message; missing.tbf is never
        // written.
        const char* pszName;
        const char* pszReason;
    };
    const Case cases[] = {
        {"missing.tbf", "does not exist"},    {"folder.tbf", "is not a file"},
        {"pipe.tbf", "is not a file"},        {"wide.tbf", "UTF-16"},
        {"large.tbf", "larger than 16 MB"},   {"empty.tbf", "holds no scenario"},
        {"random.tbf", "damaged or cut off"}, {"half.tbf", "damaged or cut off"},
    };
    // A marker in a row that no file here fills: a load that cleared or replaced the rows before
    // failing would lose it.
    Rows().Range(3)->SetValue("QQ+");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        const std::string strPath = JoinPath(strFolder, c.pszName);
        // A new recorder for each file keeps the count below to this file's own messages.
        CMessageBoxRecorder recorder;
        EXPECT_FALSE(m_pFrame->OpenScenarioFile(ToWx(strPath)));
        ASSERT_EQ(recorder.GetBoxes().size(), 1u);
        const wxString strText = recorder.GetLastText();
        EXPECT_NE(strText.Find(c.pszReason), wxNOT_FOUND) << strText;
        EXPECT_NE(strText.Find(c.pszName), wxNOT_FOUND) << strText;
        EXPECT_EQ(Rows().Range(3)->GetValue(), "QQ+"); // the window keeps its input
    }
}

} // namespace
