#include "platform/ui/ModalDialogs.h"

#include "platform/ui/DialogIds.h"
#include "platform/ui/PopupMenus.h"

#include <wx/app.h>
#include <wx/colordlg.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/evtloop.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/timer.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Dialogs opened one over the other (each the owner of the next), the innermost possibly running a
// calculation that handles events; once all stand, every loop is asked to end. Each ShowModal must
// return, innermost first, as cancelled, and a call waiting for no modal loop runs after the last.
struct Case
{
    const char* pszName;
    int nDepth;        // dialogs one over the other
    bool bCalculation; // the innermost dialog runs a calculation loop when the end comes
    int nReopenLevel;  // this dialog opens another when the one over it was cancelled, -1 none
    bool bProgramEnd;  // ended by BeginProgramEnd (a signal) rather than EndOpenModalDialogs
    // The innermost dialog, already ended, opens a box before its loop returns (as a log message shows at
    // idle time).
    bool bLateBox = false;
};

const Case kCases[] = {
    {"one dialog", 1, false, -1, false},
    {"dialog over dialog", 2, false, -1, false},
    {"three dialogs", 3, false, -1, false},
    {"calculation in a dialog over a dialog", 2, true, -1, false},
    {"a new box after the inner one was cancelled", 2, false, 0, false},
    {"dialog over dialog at a signal", 2, false, -1, true},
    {"three dialogs and a calculation at a signal", 3, true, -1, true},
    {"a box from a dialog already ended", 2, false, -1, false, true},
    {"a box from a dialog already ended at a signal", 2, false, -1, true, true},
};

class CNestedDialogs
{
  public:
    explicit CNestedDialogs(const Case& c) : m_case(c) {}

    std::vector<std::string> m_aReturned; // "<level>:<result>" in the order the loops returned
    bool m_bCalculationAsked = false;

    void Run() { Open(nullptr, 0); }

  private:
    const Case& m_case;

    void Open(wxWindow* pOwner, int nLevel)
    {
        auto pDialog = std::make_unique<wxDialog>(pOwner, wxID_ANY, "level " + std::to_string(nLevel));
        wxDialog* pThis = pDialog.get();
        // Queued before the loop starts, so it runs inside this dialog's loop.
        wxTheApp->CallAfter([this, pThis, nLevel] {
            if (nLevel + 1 < m_case.nDepth) {
                Open(pThis, nLevel + 1);
                if (nLevel == m_case.nReopenLevel) {
                    // Opened after the dialog over this one was cancelled: it is ended too.
                    wxDialog box(pThis, wxID_ANY, "reopened");
                    const int nBox = box.ShowModal();
                    m_aReturned.push_back("box:" + std::to_string(nBox));
                }
            } else if (m_case.bCalculation)
                Calculate();
            else
                End(pThis);
        });
        const int nResult = pDialog->ShowModal();
        m_aReturned.push_back(std::to_string(nLevel) + ":" + std::to_string(nResult));
    }

    void Calculate()
    {
        bool bStop = false;
        const CModalLoopScope running([&] {
            bStop = true;
            m_bCalculationAsked = true;
        });
        wxTheApp->CallAfter([this] { End(nullptr); });
        while (!bStop)
            wxEventLoopBase::GetActive()->Dispatch();
        m_aReturned.push_back("calculation");
    }

    void End(wxDialog* pInnermost)
    {
        if (m_case.bProgramEnd)
            BeginProgramEnd();
        else
            EndOpenModalDialogs();
        if (!m_case.bLateBox)
            return;
        wxDialog box(pInnermost, wxID_ANY, "late box");
        // A box nothing ends would stand for ever: it is ended after a while with another answer.
        wxTimer limit;
        limit.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { box.EndModal(wxID_ABORT); });
        limit.StartOnce(5000);
        m_aReturned.push_back("late:" + std::to_string(box.ShowModal()));
    }
};

TEST(ModalDialogsTest, NestedLoopsEndInnermostFirst)
{
    InstallModalDialogWatch();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszName);
        CNestedDialogs nested(c);
        bool bWaitedCall = false;
        wxTheApp->CallAfter([&] { CallWhenNoModalDialog([&] { bWaitedCall = true; }); });
        nested.Run();

        std::vector<std::string> aExpected;
        if (c.bCalculation)
            aExpected.push_back("calculation");
        if (c.bLateBox)
            aExpected.push_back("late:" + std::to_string(IDCANCEL));
        for (int nLevel = c.nDepth - 1; nLevel >= 0; --nLevel) {
            if (nLevel == c.nReopenLevel)
                aExpected.push_back("box:" + std::to_string(IDCANCEL));
            aExpected.push_back(std::to_string(nLevel) + ":" + std::to_string(IDCANCEL));
        }
        EXPECT_EQ(nested.m_aReturned, aExpected);
        EXPECT_EQ(nested.m_bCalculationAsked, c.bCalculation);
        EXPECT_EQ(GetOpenModalDialogCount(), 0);

        // The waiting call runs from the event loop once every loop has returned.
        wxEventLoop loop;
        wxTheApp->CallAfter([&] { wxTheApp->CallAfter([&] { loop.Exit(); }); });
        loop.Run();
        EXPECT_TRUE(bWaitedCall);
        ClearProgramEnd();
    }
}

// The toolkit's own dialogs over one of the program's dialogs: both loops end, the toolkit's first, as
// cancelled. Its message box runs in a loop of its own (gtk_dialog_run), which is answered as closed; its
// colour chooser runs in a loop of wxWidgets, which is ended as the program's dialogs are.
TEST(ModalDialogsTest, ToolkitDialogsEndToo)
{
    struct ToolkitCase
    {
        const char* pszName;
        std::function<int(wxWindow* pOwner)> fnShow;
        bool bProgramEnd;
        int nResult; // what the toolkit's dialog returns
    };
    const ToolkitCase kToolkitCases[] = {
        {"message box",
         [](wxWindow* pOwner) {
             wxMessageDialog box(pOwner, "Replace it?", "box", wxYES_NO);
             return box.ShowModal();
         },
         false, wxID_CANCEL},
        {"message box at a signal",
         [](wxWindow* pOwner) {
             wxMessageDialog box(pOwner, "Replace it?", "box", wxYES_NO);
             return box.ShowModal();
         },
         true, wxID_CANCEL},
        {"colour chooser",
         [](wxWindow* pOwner) {
             wxColourDialog dialog(pOwner);
             return dialog.ShowModal();
         },
         false, IDCANCEL},
    };
    InstallModalDialogWatch();
    for (const ToolkitCase& c : kToolkitCases) {
        SCOPED_TRACE(c.pszName);
        std::vector<std::string> aReturned;
        wxDialog owner(nullptr, wxID_ANY, "owner");
        // Queued before the toolkit's dialog starts, so it runs inside its loop, once it stands.
        wxTheApp->CallAfter([&] {
            wxTheApp->CallAfter([&] {
                if (c.bProgramEnd)
                    BeginProgramEnd();
                else
                    EXPECT_EQ(EndOpenModalDialogs(), 1);
            });
            aReturned.push_back("toolkit:" + std::to_string(c.fnShow(&owner)));
        });
        aReturned.push_back("owner:" + std::to_string(owner.ShowModal()));
        EXPECT_EQ(aReturned, (std::vector<std::string>{"toolkit:" + std::to_string(c.nResult),
                                                       "owner:" + std::to_string(IDCANCEL)}));
        EXPECT_EQ(GetOpenModalDialogCount(), 0);
        ClearProgramEnd();
    }
}

// A pop-up menu runs a loop of its own until it is hidden: it counts as a running loop, is closed when every
// loop is to end (at a signal too), and the loops beneath it, and a call waiting for none, go on only once
// its PopupMenu has returned. A menu that would open while the program ends is closed at once.
TEST(ModalDialogsTest, PopupMenusEndWithTheLoops)
{
    struct MenuCase
    {
        const char* pszName;
        bool bInDialog;   // popped up from a modal dialog's loop, else from a window beside it
        bool bProgramEnd; // ended by BeginProgramEnd rather than EndOpenModalDialogs
        bool bLate;       // popped up once the program already ends
        // The handler that popped it up runs a loop of its own once the menu is gone, until the waiting call
        // comes (as a test's wait does).
        bool bLoopAfter = false;
    };
    const MenuCase kMenuCases[] = {
        {"menu over a dialog", true, false, false},
        {"menu over a dialog at a signal", true, true, false},
        {"menu of a window at a signal", false, true, false},
        {"menu popped up while the program ends", false, true, true},
        {"menu of a window whose handler waits in a loop afterwards", false, false, false, true},
    };
    InstallModalDialogWatch();
    for (const MenuCase& c : kMenuCases) {
        SCOPED_TRACE(c.pszName);
        std::vector<std::string> aReturned;
        int nOpenInMenu = -1;
        wxFrame frame(nullptr, wxID_ANY, "window");
        frame.Show();
        wxDialog dialog(&frame, wxID_ANY, "dialog");
        std::function<void()> waiting;
        wxMenu* pShown = nullptr;
        const auto popUp = [&](wxWindow* pWindow) {
            wxMenu menu;
            menu.Append(wxID_HIGHEST + 1, "&Entry");
            pShown = &menu;
            // Queued before the menu's loop starts, so it runs inside it, once the menu stands.
            wxTheApp->CallAfter([&] {
                nOpenInMenu = GetOpenModalDialogCount();
                CallWhenNoModalDialog([&] { waiting(); });
                if (c.bLate)
                    return;
                if (c.bProgramEnd)
                    BeginProgramEnd();
                else
                    EndOpenModalDialogs();
            });
            if (c.bLate)
                BeginProgramEnd();
            pWindow->PopupMenu(&menu);
            pShown = nullptr;
            aReturned.push_back("menu");
        };
        // All of it runs from an event loop, as the program's handlers do, and the waiting call ends that
        // loop; without the call the loop would run for ever, so it is ended after a while anyway.
        wxEventLoop loop;
        bool bWaitedCall = false;
        wxTheApp->CallAfter([&] {
            if (c.bInDialog) {
                wxTheApp->CallAfter([&] { popUp(&dialog); });
                aReturned.push_back("dialog:" + std::to_string(dialog.ShowModal()));
            } else {
                popUp(&frame);
            }
            if (c.bLoopAfter) {
                wxEventLoop after;
                after.Run();
                loop.Exit();
            }
        });
        waiting = [&] {
            aReturned.push_back("waiting call");
            bWaitedCall = true;
            wxEventLoopBase::GetActive()->Exit();
        };
        wxTimer limit;
        limit.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            CancelPopupMenu(pShown);
            if (dialog.IsModal())
                dialog.EndModal(wxID_ABORT);
            wxEventLoopBase::GetActive()->Exit();
        });
        limit.StartOnce(10000);
        loop.Run();
        EXPECT_TRUE(bWaitedCall);
        std::vector<std::string> aExpected = {"menu"};
        if (c.bInDialog)
            aExpected.push_back("dialog:" + std::to_string(IDCANCEL));
        aExpected.push_back("waiting call");
        EXPECT_EQ(aReturned, aExpected);
        EXPECT_EQ(nOpenInMenu, c.bInDialog ? 2 : 1);
        EXPECT_EQ(GetOpenModalDialogCount(), 0);
        ClearProgramEnd();
    }
}

// While the program ends, a dialog that would open is cancelled at once without a loop.
TEST(ModalDialogsTest, NoDialogStartsWhileTheProgramEnds)
{
    InstallModalDialogWatch();
    BeginProgramEnd();
    wxDialog dialog(nullptr, wxID_ANY, "late");
    EXPECT_EQ(dialog.ShowModal(), IDCANCEL);
    EXPECT_EQ(GetOpenModalDialogCount(), 0);
    ClearProgramEnd();
}

} // namespace
