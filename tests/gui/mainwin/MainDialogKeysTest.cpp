/*
 * Checks what keys and right-clicks do in the main window: letters typed into a range field,
 * function keys that move the focus, Ctrl combinations, and the edit menu of the fields. Typing
 * and clicking go to the real controls, so the tests wait for focus or menu events before they go
 * on. The Ctrl combinations are instead built as key events and handed straight to a local
 * CApplicationKeys, whose return value and side effects are checked. The tests switch settings in
 * the shared App() object, which outlives a single fixture window.
 */
#include "tests/gui/mainwin/MainWindowTestSupport.h"

#include "app/ApplicationKeys.h"
#include "common/ui/MessageBox.h"
#include "controls/InputWithBackground.h"
#include "controls/OwnerdrawedBoldText.h"
#include "platform/base/Folders.h"

#include <wx/menu.h>
#include <wx/uiaction.h>

namespace {

using MainDialogKeysTest = CMainFrameFixture;

TEST_F(MainDialogKeysTest, TypedLettersBecomeUpperCaseButRaStays)
{
    struct Case
    {
        const char* pszTyped;
        const char* pszShown;
    };
    // Ranks turn into capitals while a suit letter stays small, so "tjs" shows as "TJs"; "ra" is
    // the one entry kept as typed, although "a" alone becomes "A".
    const Case aCases[] = {{"kq", "KQ"}, {"ra", "ra"}, {"a", "A"}, {"tjs", "TJs"}};
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszTyped);
        CInputWithBackground* pField = Rows().Range(1);
        // Typed keys add to what the field holds, so each case starts from an empty one.
        pField->ChangeValue(wxString());
        pField->SetFocus();
        ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == pField; }));
        TypeKeys(c.pszTyped);
        EXPECT_EQ(pField->GetValue(), c.pszShown);
    }
}

TEST_F(MainDialogKeysTest, FunctionKeysFocusTheBoardFields)
{
    struct Case
    {
        int nKey;
        // A pointer to the driver's getter, not to a field: the field is looked up through
        // BoardEntry() when the case runs.
        CInputWithBackground* (CBoardEntryDriver::*pField)() const;
    };
    const Case aCases[] = {{WXK_F1, &CBoardEntryDriver::Flop},
                           {WXK_F2, &CBoardEntryDriver::Turn},
                           {WXK_F3, &CBoardEntryDriver::River},
                           {WXK_F4, &CBoardEntryDriver::Dead}};
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.nKey);
        // The focus goes back to a range field first, so that each key has to move it itself.
        Rows().Range(0)->SetFocus();
        ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == Rows().Range(0); }));
        PressKey(c.nKey);
        EXPECT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == (BoardEntry().*c.pField)(); }));
    }
    // A hidden dead-card field lets F4 through.
    App().m_nUseDeadCards = 0;
    Dlg().UpdateDeadCardsMode();
    Rows().Range(0)->SetFocus();
    ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == Rows().Range(0); }));
    PressKey(WXK_F4);
    EXPECT_EQ(wxWindow::FindFocus(), Rows().Range(0));
}

// The application keys driven with key events as the toolkit delivers them: the two Ctrl keys are told
// apart by their raw key codes.
wxKeyEvent KeyEvent(wxEventType type, int nKey, unsigned nRaw, bool bControl)
{
    // Outside macOS both setters below stand for the same modifier; setting both makes either
    // query give the same answer.
    wxKeyEvent event(type);
    event.m_keyCode = nKey;
    event.m_rawCode = nRaw;
    event.SetRawControlDown(bControl);
    event.SetControlDown(bControl);
    return event;
}

class ApplicationKeysTest : public CMainFrameFixture
{
  protected:
    // Sends only key-down events, so the keys object goes on treating the Ctrl keys as held. The
    // modifier flag tells the state before the press: with both keys, the left one comes with
    // false and the right one with true.
    void PressControls(CApplicationKeys& keys, bool bLeft, bool bRight)
    {
        if (bLeft)
            keys.HandleKey(KeyEvent(wxEVT_KEY_DOWN, WXK_CONTROL, CApplicationKeys::kRawLeftControl, false));
        if (bRight)
            keys.HandleKey(KeyEvent(wxEVT_KEY_DOWN, WXK_CONTROL, CApplicationKeys::kRawRightControl, bLeft));
    }
};

TEST_F(ApplicationKeysTest, CtrlF5NeedsBothControlKeysAndAsksFirst)
{
    App().m_pIniProfile->WriteInt("Global", "EvaluationTime", 0);
    CApplicationKeys keys;
    CMessageBoxRecorder recorder;
    PressControls(keys, true, false);
    EXPECT_FALSE(keys.HandleKey(KeyEvent(wxEVT_KEY_DOWN, WXK_F5, 0xFFC2, true)));
    EXPECT_TRUE(recorder.GetBoxes().empty());

    PressControls(keys, true, true);
    // The answer must be queued before the key, because HandleKey shows the box and uses its
    // answer before it returns.
    recorder.QueueAnswer(IDNO);
    EXPECT_FALSE(keys.HandleKey(KeyEvent(wxEVT_KEY_DOWN, WXK_F5, 0xFFC2, true)));
    ASSERT_EQ(recorder.GetBoxes().size(), 1u);
    EXPECT_EQ(
        recorder.GetLastText(),
        "Do you really want to delete all settings including the history (application will be closed) ?");
    EXPECT_EQ(recorder.GetBoxes()[0].nType & MB_TYPEMASK, MB_YESNO);
    // After No, settings can still be written and their file is still there.
    EXPECT_FALSE(App().m_pIniProfile->m_bWriteLock);
    EXPECT_TRUE(FileExists(App().m_pIniProfile->m_strProfilePath));

    // A key without Ctrl forgets the held keys.
    keys.HandleKey(KeyEvent(wxEVT_KEY_DOWN, 'X', 'x', false));
    EXPECT_FALSE(keys.IsLeftControlDown());
    EXPECT_FALSE(keys.IsRightControlDown());
}

TEST_F(ApplicationKeysTest, CtrlF5YesDeletesTheSettingsAndClosesTheProgram)
{
    // A history entry and a value other than the default are stored first, so that their deletion
    // can be seen.
    CHistoryPoolEntry entry;
    entry.m_strRange[0].append("AA");
    entry.m_strRange[1].append("KK");
    App().m_pHistoryPool->AddEntry(entry, nullptr);
    App().m_pIniProfile->WriteInt("Global", "EvaluationTime", 7);
    ASSERT_TRUE(FileExists(App().m_pIniProfile->m_strProfilePath));

    // The weak reference becomes null once the frame is destroyed, which happens in the event loop
    // some time after HandleKey has returned.
    wxWeakRef<CMainFrame> pFrame(m_pFrame);
    {
        CApplicationKeys keys;
        CMessageBoxRecorder recorder;
        recorder.QueueAnswer(IDYES);
        PressControls(keys, true, true);
        EXPECT_TRUE(keys.HandleKey(KeyEvent(wxEVT_KEY_DOWN, WXK_F5, 0xFFC2, true)));
    }
    EXPECT_EQ(App().m_pHistoryPool->GetSize(), 0);
    EXPECT_TRUE(App().m_pIniProfile->m_bWriteLock);
    // The main window closes and writes nothing on its way out, so the next start finds no settings.
    EXPECT_TRUE(WaitFor([&] { return !pFrame; }));
    // The frame no longer exists, so the fixture must not keep a pointer to it.
    m_pFrame = nullptr;
    EXPECT_FALSE(FileExists(App().m_pIniProfile->m_strProfilePath));
    // A fresh profile reads the settings as a new start would: the default 0 comes back, not the 7
    // written above.
    CIniProfile nextStart;
    EXPECT_EQ(nextStart.GetInt("Global", "EvaluationTime", 0), 0);
    App().m_pIniProfile->m_bWriteLock = false; // the rest of the test run writes settings again
}

TEST_F(ApplicationKeysTest, CtrlDigitPostsTheRowsRangeCommand)
{
    std::vector<int> aCommands;
    // The handler does not skip the event, so the command is recorded here and goes no further.
    Dlg().Bind(
        wxEVT_BUTTON, [&](wxCommandEvent& event) { aCommands.push_back(event.GetId()); }, IDC_RANGE_SELECT,
        IDC_RANGE_SELECT + 13);
    CApplicationKeys keys;
    keys.HandleKey(KeyEvent(wxEVT_KEY_DOWN, WXK_CONTROL, CApplicationKeys::kRawRightControl, false));
    EXPECT_FALSE(keys.HandleKey(KeyEvent(wxEVT_KEY_DOWN, '5', '5', true)));
    EXPECT_FALSE(keys.HandleKey(KeyEvent(wxEVT_KEY_DOWN, '0', '0', true)));
    // The setting is back at 0 before the posted events are handled, so the command's id has to be
    // chosen when the key comes.
    App().m_nOnlyShorthanded = 1;
    EXPECT_FALSE(keys.HandleKey(KeyEvent(wxEVT_KEY_DOWN, '1', '1', true)));
    App().m_nOnlyShorthanded = 0;
    EXPECT_FALSE(keys.HandleKey(KeyEvent(wxEVT_KEY_DOWN, '2', '2', false))); // no Ctrl: nothing
    HandlePendingEvents();
    // The key 0 stands for the tenth row, five after key 5: 1265 + 5 = 1270. In the short-handed
    // layout key 1 gives 1265, the id key 5 has otherwise, a shift of four rows. The 2 without
    // Ctrl adds nothing.
    EXPECT_EQ(aCommands, (std::vector<int>{1265, 1270, 1265}));
}

} // namespace

namespace {

class FieldMenuTest : public CMainFrameFixture
{
  protected:
    // Right-clicks the window through the display and returns the texts of the menu that opened (the
    // menu is closed again with Escape); empty when no menu opened.
    std::vector<wxString> RightClick(wxWindow* pWindow)
    {
        std::vector<wxString> aItems;
        auto onOpen = [&](wxMenuEvent& event) {
            if (wxMenu* pMenu = event.GetMenu())
                for (wxMenuItem* pItem : pMenu->GetMenuItems())
                    if (!pItem->IsSeparator())
                        aItems.push_back(pItem->GetItemLabelText());
            // Escape is sent while the menu is open; without it the menu would stay up and bClosed
            // would not be set.
            wxUIActionSimulator().Char(WXK_ESCAPE);
        };
        bool bClosed = false;
        auto onClose = [&](wxMenuEvent& event) {
            bClosed = true;
            event.Skip();
        };
        Dlg().Bind(wxEVT_MENU_OPEN, onOpen);
        Dlg().Bind(wxEVT_MENU_CLOSE, onClose);
        wxUIActionSimulator simulator;
        const wxRect rc = pWindow->GetScreenRect();
        simulator.MouseMove(rc.x + rc.width / 2, rc.y + rc.height / 2);
        // The pointer's move is handled before the click, so that the click lands on this window.
        HandlePendingEvents();
        simulator.MouseClick(wxMOUSE_BTN_RIGHT);
        // Until the menu closed again; a click that opens none gets a second.
        WaitFor([&] { return bClosed; }, kEventLimit);
        // Both handlers refer to local variables and must be gone before the method returns.
        // Unbind finds a functor by the object itself, which is why the lambdas have names.
        Dlg().Unbind(wxEVT_MENU_OPEN, onOpen);
        Dlg().Unbind(wxEVT_MENU_CLOSE, onClose);
        return aItems;
    }
};

TEST_F(FieldMenuTest, RightClickOnAFieldFocusesItAndOpensTheEditMenu)
{
    // The order counts, and separators are left out, as RightClick does not collect them.
    const std::vector<wxString> aEditMenu = {"Cut", "Copy", "Copy with weights in square brackets", "Paste",
                                             "Select all"};
    Rows().Range(6)->ChangeValue("AKs");
    EXPECT_EQ(RightClick(Rows().Range(6)), aEditMenu);
    EXPECT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == Rows().Range(6); }, kEventLimit));
    EXPECT_EQ(RightClick(BoardEntry().Dead()), aEditMenu);
    EXPECT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == BoardEntry().Dead(); }, kEventLimit));
    // An empty part of the dialog has no menu.
    EXPECT_TRUE(RightClick(Rows().RangeHeading()).empty());
}

} // namespace
