// The modal editors with the accessibility bridge loaded, as under a screen reader: opened ten times each
// from the main window's keys, every time the editor stands on the screen and answers keys (Tab moves the
// focus, Escape closes it).
#include "controls/CommandIds.h"
#include "controls/InputWithBackground.h"
#include "tests/gui/mainwin/MainWindowTestSupport.h"
#include "tests/support/KeyboardReach.h"
#include "tests/gui/assistive/ReaderDesktop.h"
#include "tests/gui/assistive/ReaderScript.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace {

class ModalEditorsWithBridgeTest : public CMainFrameFixture
{
  protected:
    void SetUp() override
    {
        const char* pszModules = std::getenv("GTK_MODULES");
        ASSERT_TRUE(pszModules && std::string(pszModules).find("atk-bridge") != std::string::npos)
            << "run without the accessibility bridge";
        ASSERT_NE(std::getenv("DBUS_SESSION_BUS_ADDRESS"), nullptr) << "run without a session bus";
        CMainFrameFixture::SetUp();
    }
};

TEST_F(ModalEditorsWithBridgeTest, EachEditorOpensTenTimesAndAnswersKeys)
{
    // A desktop as a screen reader's user has it: the window manager gives each editor the keyboard.
    ASSERT_TRUE(WaitForReaderDesktop());
    struct Case
    {
        wxChar cKey; // with Ctrl
        const char* pszTitle;
    };
    const Case aCases[] = {{'r', "Brantel - Handranking editor"}, {'p', "Brantel - Playability editor"}};
    for (const Case& c : aCases) {
        for (int nTry = 1; nTry <= 10; ++nTry) {
            SCOPED_TRACE(std::string(c.pszTitle) + ", try " + std::to_string(nTry));
            bool bAnswered = false;
            AnswerModalAsUser([&](wxDialog& dialog) {
                EXPECT_EQ(dialog.GetTitle(), c.pszTitle);
                // Keys go to the editor once the window manager has given it the keyboard; before, they
                // reach the main window behind it.
                EXPECT_TRUE(WaitFor([&] { return dialog.IsActive(); })) << "the editor never became active";
                wxWindow* pBefore = wxWindow::FindFocus();
                PressKey(WXK_TAB);
                EXPECT_TRUE(WaitFor([&] {
                    wxWindow* pFocus = wxWindow::FindFocus();
                    return pFocus != pBefore && pFocus && wxGetTopLevelParent(pFocus) == &dialog;
                })) << "Tab did not move the focus inside the editor";
                PressKey(WXK_ESCAPE);
                bAnswered = WaitFor([&] { return !dialog.IsModal(); });
            });
            // The window manager hands the keyboard back to the main window some time after the editor
            // closed; a key typed before that goes nowhere.
            ASSERT_TRUE(WaitUntilActive(*m_pFrame));
            Rows().Range(0)->SetFocus();
            ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == Rows().Range(0); }));
            PressKey(c.cKey, wxMOD_CONTROL);
            // The answer itself waits up to an event limit for each step.
            EXPECT_TRUE(WaitFor([&] { return bAnswered; }, 4 * kEventLimit))
                << "the editor did not close on Escape";
            if (!bAnswered)
                return;
        }
    }
}

// The screen reader's action script (see screen_reader_action.py) on a menu entry or button; its reply line
// is "" while it has written none.
class CScreenReaderAction : public CReaderScript
{
  public:
    explicit CScreenReaderAction(const char* pszEntry)
        : CReaderScript(BRANTEL_SCREEN_READER_ACTION, {pszEntry})
    {
    }
    std::string Reply() const
    {
        const std::string strReply = CReaderScript::Reply();
        return strReply.find('\n') == std::string::npos ? std::string()
                                                        : strReply.substr(0, strReply.find('\n'));
    }
};

// A screen reader's action runs the menu entries: the reader chooses the entry through AT-SPI, the editor
// opens, and the program still answers the reader's next question at once, and the editor its keys.
TEST_F(ModalEditorsWithBridgeTest, EditorsOpenedByAScreenReadersActionKeepAnsweringIt)
{
    ASSERT_TRUE(WaitForReaderDesktop());
    struct Case
    {
        const char* pszEntry;
        const char* pszTitle;
    };
    const Case aCases[] = {{"Hand ranking editor", "Brantel - Handranking editor"},
                           {"Playability editor", "Brantel - Playability editor"}};
    for (const Case& c : aCases) {
        for (int nTry = 1; nTry <= 3; ++nTry) {
            SCOPED_TRACE(std::string(c.pszTitle) + ", try " + std::to_string(nTry));
            std::unique_ptr<CScreenReaderAction> pReader;
            std::string strReply;
            bool bClosed = false;
            AnswerModalAsUser([&](wxDialog& dialog) {
                EXPECT_EQ(dialog.GetTitle(), c.pszTitle);
                // The reader's question after its action is answered from this modal loop.
                WaitFor([&] { return !(strReply = pReader->Reply()).empty(); }, 30000);
                PressKey(WXK_ESCAPE);
                bClosed = WaitFor([&] { return !dialog.IsModal(); });
            });
            pReader = std::make_unique<CScreenReaderAction>(c.pszEntry);
            ASSERT_TRUE(pReader->IsStarted());
            EXPECT_TRUE(WaitFor([&] { return bClosed; }, 30000 + 3 * kEventLimit))
                << "the editor did not close on Escape";
            EXPECT_EQ(strReply.substr(0, 8), "answered") << strReply;
            if (!bClosed)
                return;
        }
    }
}

} // namespace

// A screen reader that listens to the program's events and has read the main window hears of every page the
// poker mathematics sheet drops as it closes, and the bridge sends each page's name and state with the event:
// the sheet opens and closes with Escape three times, read each time, without a toolkit critical (the guards
// fail the test on one).
TEST_F(ModalEditorsWithBridgeTest, ThePokerMathematicsSheetClosesUnderAReaderWithoutACritical)
{
    ASSERT_TRUE(WaitForReaderDesktop());
    const CReaderScript listener(BRANTEL_EVENT_LISTENER);
    ASSERT_TRUE(ListenerHears(listener, *m_pFrame));
    std::string strRead;
    ASSERT_TRUE(CAccessibleTreeReader::Get().Read(strRead)) << strRead;
    for (int nTry = 1; nTry <= 3; ++nTry) {
        SCOPED_TRACE("try " + std::to_string(nTry));
        bool bClosed = false;
        AnswerModalAsUser([&](wxDialog& dialog) {
            EXPECT_EQ(dialog.GetTitle(), "Brantel - Poker mathematics");
            EXPECT_TRUE(WaitFor([&] { return dialog.IsActive(); })) << "the sheet never became active";
            std::string strSheet;
            EXPECT_TRUE(CAccessibleTreeReader::Get().Read(strSheet)) << strSheet;
            EXPECT_NE(strSheet.find("Odds and Outs"), std::string::npos) << strSheet;
            PressKey(WXK_ESCAPE);
            bClosed = WaitFor([&] { return !dialog.IsModal(); });
        });
        ASSERT_TRUE(WaitUntilActive(*m_pFrame));
        Rows().Range(0)->SetFocus();
        ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == Rows().Range(0); }));
        PressKey('m', wxMOD_CONTROL);
        EXPECT_TRUE(WaitFor([&] { return bClosed; }, 4 * kEventLimit)) << "the sheet did not close on Escape";
        if (!bClosed)
            return;
        // The bridge asks the dropped pages while the reader reads the windows left.
        HandlePendingEvents();
        ASSERT_TRUE(CAccessibleTreeReader::Get().Read(strRead)) << strRead;
    }
    EXPECT_NE(listener.Reply().find("object:children-changed"), std::string::npos)
        << "the listener heard no page go: " << listener.Reply().substr(0, 400);
}
