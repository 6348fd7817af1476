#include "tests/support/GuiTestGuards.h"

#include "platform/ui/DialogIds.h"
#include "platform/ui/ToolkitCalls.h"
#include "tests/support/FreshTestState.h"
#include "tests/support/WindowManager.h"

#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/html/htmlwin.h>
#include <wx/log.h>
#include <wx/modalhook.h>
#include <wx/stattext.h>
#include <wx/app.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <mutex>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

int SecondsFromEnvironment(const char* pszName, int nDefault)
{
    const char* pszValue = std::getenv(pszName);
    const int nValue = pszValue ? std::atoi(pszValue) : 0;
    return nValue > 0 ? nValue : nDefault;
}

void OnWxAssert(const wxString& strFile, int nLine, const wxString& strFunction, const wxString& strCondition,
                const wxString& strMessage)
{
    ADD_FAILURE() << "wx assertion \"" << strCondition.utf8_str().data() << "\" failed in "
                  << strFunction.utf8_str().data() << " (" << strFile.utf8_str().data() << ":" << nLine
                  << "): " << strMessage.utf8_str().data();
}

// Errors and warnings fail the test; everything else is dropped.
class CFailingLog : public wxLog
{
  protected:
    void DoLogRecord(wxLogLevel nLevel, const wxString& strMessage, const wxLogRecordInfo&) override
    {
        if (nLevel <= wxLOG_Warning)
            ADD_FAILURE() << "wx " << (nLevel == wxLOG_Warning ? "warning" : "error") << ": "
                          << strMessage.utf8_str().data();
    }
};

// GTK's critical and warning messages fail the test like wx assertions; everything goes on to GLib's own
// writer. GLib's structured-log writer is reached through the loaded library (the tests build without
// GLib's headers): the declarations below are GLib's stable interface.
namespace glib {
enum LogWriterOutput
{
    LOG_WRITER_UNHANDLED = 0,
    LOG_WRITER_HANDLED = 1
};
constexpr int kLogLevelError = 1 << 2;
constexpr int kLogLevelCritical = 1 << 3;
constexpr int kLogLevelWarning = 1 << 4;
struct LogField
{
    const char* pszKey;
    const void* pValue;
    long nLength;
};
using LogWriter = LogWriterOutput (*)(int nLevel, const LogField* pFields, size_t nFields, void* pData);
using SetLogWriter = void (*)(LogWriter fnWriter, void* pData, void (*fnFree)(void*));
} // namespace glib

glib::LogWriter s_fnDefaultLogWriter = nullptr;

std::string LogFieldText(const glib::LogField& field)
{
    const char* pszValue = static_cast<const char*>(field.pValue);
    if (!pszValue)
        return std::string();
    return field.nLength < 0 ? std::string(pszValue) : std::string(pszValue, size_t(field.nLength));
}

// The scrolled controls whose bar the toolkit was given less room than the bar needs, for the report of a
// scroll bar's critical: window title, control class, id and size, and the bar's room against its minimum.
namespace gtk {
struct Allocation
{
    int x, y, nWidth, nHeight;
};
using GetType = unsigned long (*)();
using IsA = int (*)(void* pInstance, unsigned long nType);
using GetBar = void* (*)(void* pScrolled);
using GetAllocation = void (*)(void* pWidget, Allocation* pAllocation);
using GetPreferred = void (*)(void* pWidget, int* pnMinimum, int* pnNatural);
using GetFlag = int (*)(void* pWidget);
} // namespace gtk

void DescribeSqueezedBars(wxWindow* pWindow, std::string& strText)
{
    static const auto s_fnType = FindToolkitCall<gtk::GetType>("gtk_scrolled_window_get_type");
    static const auto s_fnIsA = FindToolkitCall<gtk::IsA>("g_type_check_instance_is_a");
    static const auto s_fnVertical = FindToolkitCall<gtk::GetBar>("gtk_scrolled_window_get_vscrollbar");
    static const auto s_fnHorizontal = FindToolkitCall<gtk::GetBar>("gtk_scrolled_window_get_hscrollbar");
    static const auto s_fnAllocation = FindToolkitCall<gtk::GetAllocation>("gtk_widget_get_allocation");
    static const auto s_fnWidth = FindToolkitCall<gtk::GetPreferred>("gtk_widget_get_preferred_width");
    static const auto s_fnHeight = FindToolkitCall<gtk::GetPreferred>("gtk_widget_get_preferred_height");
    static const auto s_fnMapped = FindToolkitCall<gtk::GetFlag>("gtk_widget_get_mapped");
    if (!s_fnType || !s_fnIsA || !s_fnVertical || !s_fnHorizontal || !s_fnAllocation || !s_fnWidth ||
        !s_fnHeight || !s_fnMapped)
        return;
    void* pWidget = pWindow->GetHandle();
    if (pWidget && s_fnIsA(pWidget, s_fnType())) {
        for (const bool bVertical : {true, false}) {
            void* pBar = bVertical ? s_fnVertical(pWidget) : s_fnHorizontal(pWidget);
            if (!pBar || !s_fnMapped(pBar))
                continue;
            gtk::Allocation room{};
            s_fnAllocation(pBar, &room);
            int nMinWidth = 0, nMinHeight = 0, nNatural = 0;
            s_fnWidth(pBar, &nMinWidth, &nNatural);
            s_fnHeight(pBar, &nMinHeight, &nNatural);
            if (room.nWidth >= nMinWidth && room.nHeight >= nMinHeight)
                continue;
            const wxWindow* pTop = wxGetTopLevelParent(pWindow);
            strText +=
                "\n  in \"" + std::string(pTop ? pTop->GetLabel().utf8_str().data() : "") +
                "\": " + std::string(wxString(pWindow->GetClassInfo()->GetClassName()).utf8_str().data()) +
                " id " + std::to_string(pWindow->GetId()) + " " + std::to_string(pWindow->GetSize().x) + "x" +
                std::to_string(pWindow->GetSize().y) + ", its " + (bVertical ? "vertical" : "horizontal") +
                " bar " + std::to_string(room.nWidth) + "x" + std::to_string(room.nHeight) +
                " below its minimum " + std::to_string(nMinWidth) + "x" + std::to_string(nMinHeight);
        }
    }
    for (wxWindow* pChild : pWindow->GetChildren())
        DescribeSqueezedBars(pChild, strText);
}

std::string SqueezedBarsText()
{
    std::string strText;
    for (wxWindow* pWindow : wxTopLevelWindows)
        DescribeSqueezedBars(pWindow, strText);
    return strText;
}

glib::LogWriterOutput WriteGLibLog(int nLevel, const glib::LogField* pFields, size_t nFields, void* pData)
{
    if (nLevel & (glib::kLogLevelError | glib::kLogLevelCritical | glib::kLogLevelWarning)) {
        std::string strDomain, strMessage;
        for (size_t n = 0; n < nFields; ++n) {
            if (std::strcmp(pFields[n].pszKey, "GLIB_DOMAIN") == 0)
                strDomain = LogFieldText(pFields[n]);
            else if (std::strcmp(pFields[n].pszKey, "MESSAGE") == 0)
                strMessage = LogFieldText(pFields[n]);
        }
        if (IsToolkitDomain(strDomain))
            ADD_FAILURE() << strDomain << (nLevel & glib::kLogLevelWarning ? " warning: " : " critical: ")
                          << strMessage
                          << (strMessage.find("GtkScrollbar") != std::string::npos ? SqueezedBarsText()
                                                                                   : std::string());
    }
    return s_fnDefaultLogWriter ? s_fnDefaultLogWriter(nLevel, pFields, nFields, pData)
                                : glib::LOG_WRITER_UNHANDLED;
}

void InstallGLibLogWriter()
{
    auto fnSet = FindToolkitCall<glib::SetLogWriter>("g_log_set_writer_func");
    s_fnDefaultLogWriter = FindToolkitCall<glib::LogWriter>("g_log_writer_default");
    if (fnSet)
        fnSet(WriteGLibLog, nullptr, nullptr);
}

// The dialog's title in quotes, then the texts it shows, for the failure report.
std::string DescribeDialog(wxDialog& dialog)
{
    std::string strText = "\"" + std::string(dialog.GetTitle().utf8_str().data()) + "\"";
    std::function<void(wxWindow*)> collect = [&](wxWindow* pWindow) {
        for (wxWindow* pChild : pWindow->GetChildren()) {
            wxString strShown;
            if (auto* pHtml = dynamic_cast<wxHtmlWindow*>(pChild))
                strShown = pHtml->ToText();
            else if (dynamic_cast<wxStaticText*>(pChild))
                strShown = pChild->GetLabel();
            if (!strShown.empty())
                strText += " [" + std::string(strShown.utf8_str().data()) + "]";
            collect(pChild);
        }
    };
    collect(&dialog);
    return strText;
}

// Answers modal dialogs from the queue; closes unanswered ones after the limit.
class CModalAnswerer : public wxModalDialogHook
{
  public:
    void Queue(std::function<void(wxDialog&)> fnAnswer) { m_answers.push_back(std::move(fnAnswer)); }

    // Fails for answers nobody used and forgets them.
    void CheckAllUsed()
    {
        if (!m_answers.empty())
            ADD_FAILURE() << m_answers.size() << " queued dialog answer(s) were not used";
        m_answers.clear();
    }

  protected:
    int Enter(wxDialog* pDialog) override
    {
        // The toolkit's file dialog enters twice, in its own modal run and then in the dialog's: it is
        // answered once.
        if (!pDialog || m_answering.count(pDialog))
            return wxID_NONE;
        if (m_answers.empty()) {
            CloseWhenLeftOpen(pDialog, "a modal dialog nobody answered");
            return wxID_NONE;
        }
        std::function<void(wxDialog&)> fnAnswer = std::move(m_answers.front());
        m_answers.pop_front();
        m_answering.insert(pDialog);
        pDialog->CallAfter([pDialog, fnAnswer] {
            fnAnswer(*pDialog);
            if (pDialog->IsModal()) {
                ADD_FAILURE() << "the dialog " << DescribeDialog(*pDialog)
                              << " is still open after its answer";
                pDialog->EndModal(IDCANCEL);
            }
        });
        return wxID_NONE;
    }

    void Exit(wxDialog* pDialog) override { m_answering.erase(pDialog); }

  private:
    // A one-shot timer: if the dialog is still modal when the time is up, the test fails and the dialog
    // ends. The timer is deleted with the dialog, so the dialog ends from a queued call, not from inside the
    // timer's own handler.
    static void CloseWhenLeftOpen(wxDialog* pDialog, const char* pszWhat)
    {
        auto* pTimer = new wxTimer();
        const std::string strWhat = pszWhat;
        pTimer->Bind(wxEVT_TIMER, [pDialog, strWhat](wxTimerEvent&) {
            pDialog->CallAfter([pDialog, strWhat] {
                if (!pDialog->IsModal())
                    return;
                ADD_FAILURE() << strWhat << ": " << DescribeDialog(*pDialog) << " closed by the test harness";
                pDialog->EndModal(IDCANCEL);
            });
        });
        pDialog->Bind(wxEVT_DESTROY, [pDialog, pTimer](wxWindowDestroyEvent& event) {
            event.Skip();
            if (event.GetEventObject() == pDialog)
                delete pTimer;
        });
        pTimer->StartOnce(1000 * SecondsFromEnvironment("BRANTEL_TEST_MODAL_SECONDS", 10));
    }

    std::deque<std::function<void(wxDialog&)>> m_answers;
    // The dialogs whose answer is given or on its way, until their modal run ends.
    std::set<wxDialog*> m_answering;
};

CModalAnswerer* s_pAnswerer = nullptr;

// The X server's client connections and who holds them. The server the window tests run (Xvfb) names its
// process in the display's lock file and holds one socket per client beside its listening ones; a process
// that a test started and did not wait for, or a display it opened and did not close, keeps one of the
// server's client slots (256) until the executable ends.
namespace xclients {

// The X server's process; 0 when it cannot be told (a display of another host, no lock file).
pid_t ServerProcess()
{
    const char* pszDisplay = std::getenv("DISPLAY");
    if (!pszDisplay || pszDisplay[0] != ':')
        return 0;
    long nPid = 0;
    std::ifstream lock("/tmp/.X" + std::to_string(std::atoi(pszDisplay + 1)) + "-lock");
    return lock >> nPid && nPid > 0 ? pid_t(nPid) : 0;
}

// Calls fn with each open file descriptor's number of the process.
template <typename TFn> void ForEachDescriptor(const std::string& strProcess, TFn fn)
{
    std::error_code error;
    for (std::filesystem::directory_iterator it("/proc/" + strProcess + "/fd", error), end;
         !error && it != end; it.increment(error))
        fn(it->path());
}

// The sockets the process holds; -1 when they cannot be read (the server has ended).
int CountSockets(pid_t nPid)
{
    int nSockets = 0;
    ForEachDescriptor(std::to_string(nPid), [&](const std::filesystem::path& path) {
        std::error_code error;
        nSockets += std::filesystem::read_symlink(path, error).native().starts_with("socket:");
    });
    return nSockets > 0 ? nSockets : -1;
}

// The connections this process holds to an X server (the toolkit's own one among them).
int CountOwnConnections()
{
    int nConnections = 0;
    ForEachDescriptor("self", [&](const std::filesystem::path& path) {
        sockaddr_un address{};
        socklen_t nLength = sizeof(address);
        if (getpeername(std::atoi(path.filename().c_str()), reinterpret_cast<sockaddr*>(&address),
                        &nLength) != 0 ||
            address.sun_family != AF_UNIX || nLength <= offsetof(sockaddr_un, sun_path))
            return;
        // An abstract address starts with a zero byte.
        const std::string_view strPeer(address.sun_path, nLength - offsetof(sockaddr_un, sun_path));
        nConnections += strPeer.find("/.X11-unix/X") != std::string_view::npos;
    });
    return nConnections;
}

// The processes this process started, and theirs, that still run: "pid command line" each.
std::vector<std::string> RunningDescendants()
{
    std::map<pid_t, std::vector<pid_t>> children;
    std::map<pid_t, char> states;
    std::error_code error;
    for (std::filesystem::directory_iterator it("/proc", error), end; !error && it != end;
         it.increment(error)) {
        const std::string strName = it->path().filename();
        if (strName.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::string strStat;
        std::getline(std::ifstream(it->path() / "stat"), strStat);
        // "pid (command) state ppid ...": the command may hold spaces and parentheses.
        const size_t nEnd = strStat.rfind(") ");
        if (nEnd == std::string::npos || nEnd + 4 >= strStat.size())
            continue;
        const pid_t nPid = std::atoi(strName.c_str());
        states[nPid] = strStat[nEnd + 2];
        children[std::atoi(strStat.c_str() + nEnd + 4)].push_back(nPid);
    }
    std::vector<std::string> aRunning;
    std::vector<pid_t> aOpen{getpid()};
    while (!aOpen.empty()) {
        const pid_t nParent = aOpen.back();
        aOpen.pop_back();
        for (const pid_t nPid : children[nParent]) {
            aOpen.push_back(nPid);
            if (states[nPid] == 'Z')
                continue;
            std::string strCommand;
            std::getline(std::ifstream("/proc/" + std::to_string(nPid) + "/cmdline"), strCommand, '\n');
            std::replace(strCommand.begin(), strCommand.end(), '\0', ' ');
            aRunning.push_back(std::to_string(nPid) + " " + strCommand);
        }
    }
    return aRunning;
}

} // namespace xclients

// The running test, watched by a thread that ends the executable when one test runs too long. Never
// freed: the thread lives until the process ends.
struct TestClock
{
    std::mutex mutex;
    std::string strTest;
    std::chrono::steady_clock::time_point start;
    bool bRunning = false;
    int nLimit = 300;
    // The X server's process and its sockets before the first test (0 when not known), the most it held
    // during the running test and how many of those this process held then.
    pid_t nServer = 0;
    int nServerSockets = 0;
    int nPeakSockets = 0;
    int nPeakOwn = 0;
};

// A test whose connections crowd the X server (a display opened in each of nested event loops) fails even
// when it closes them all before it ends: a server that turns clients away loses the clicks of the test.
constexpr int kCrowdedServer = 16;

void SampleServerConnections(TestClock* pClock)
{
    pid_t nServer = 0;
    {
        std::lock_guard<std::mutex> lock(pClock->mutex);
        if (pClock->bRunning && pClock->nServerSockets > 0)
            nServer = pClock->nServer;
    }
    if (nServer <= 0)
        return;
    const int nSockets = xclients::CountSockets(nServer);
    std::lock_guard<std::mutex> lock(pClock->mutex);
    if (nSockets > pClock->nPeakSockets) {
        pClock->nPeakSockets = nSockets;
        if (nSockets > pClock->nServerSockets + kCrowdedServer)
            pClock->nPeakOwn = xclients::CountOwnConnections();
    }
}

// Reads the clock, and counts the X server's connections, every 50 ms: connections opened in nested event
// loops may stand for well under a second.
void WatchTestClock(TestClock* pClock)
{
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        SampleServerConnections(pClock);
        std::lock_guard<std::mutex> lock(pClock->mutex);
        if (pClock->bRunning &&
            std::chrono::steady_clock::now() - pClock->start > std::chrono::seconds(pClock->nLimit)) {
            std::fprintf(stderr, "%s did not finish within %d s; the test executable stops\n",
                         pClock->strTest.c_str(), pClock->nLimit);
            std::fflush(stderr);
            std::_Exit(3);
        }
    }
}

// Checks the answers after each test and keeps the clock.
class CGuardListener : public ::testing::EmptyTestEventListener
{
  public:
    CGuardListener() : m_pClock(new TestClock)
    {
        m_pClock->nLimit = SecondsFromEnvironment("BRANTEL_TEST_SECONDS", 300);
        std::thread(WatchTestClock, m_pClock).detach();
    }

    void OnTestStart(const ::testing::TestInfo& info) override
    {
        std::lock_guard<std::mutex> lock(m_pClock->mutex);
        if (m_pClock->nServerSockets == 0 && (m_pClock->nServer = xclients::ServerProcess()) > 0)
            m_pClock->nServerSockets = xclients::CountSockets(m_pClock->nServer);
        m_pClock->nPeakSockets = 0;
        m_pClock->nPeakOwn = 0;
        m_pClock->strTest = std::string(info.test_suite_name()) + "." + info.name();
        m_pClock->start = std::chrono::steady_clock::now();
        m_pClock->bRunning = true;
    }

    void OnTestEnd(const ::testing::TestInfo&) override
    {
        if (s_pAnswerer)
            s_pAnswerer->CheckAllUsed();
        CheckServerConnections();
        std::lock_guard<std::mutex> lock(m_pClock->mutex);
        m_pClock->bRunning = false;
    }

  private:
    // A test leaves the X server with the connections there were before the first test (or after the last
    // test that left some), and a few that services of the desktop may open meanwhile. The server notices a
    // client that has gone on its own time.
    void CheckServerConnections() const
    {
        constexpr int kSpare = 4;
        pid_t nServer = 0;
        int nBefore = 0;
        {
            std::lock_guard<std::mutex> lock(m_pClock->mutex);
            nServer = m_pClock->nServer;
            nBefore = m_pClock->nServerSockets;
            if (nBefore > 0 && m_pClock->nPeakSockets > nBefore + kCrowdedServer)
                ADD_FAILURE() << "the X server held " << m_pClock->nPeakSockets - nBefore
                              << " more client connections during the test than before; this process held "
                              << m_pClock->nPeakOwn << " connections then, its toolkit's own among them";
        }
        if (nBefore <= 0)
            return;
        int nSockets = 0;
        const auto fnWithin = [&] {
            nSockets = xclients::CountSockets(nServer);
            return nSockets <= nBefore + kSpare;
        };
        if (fnWithin() || WaitFor(fnWithin, kEventLimit))
            return;
        std::string strRunning;
        for (const std::string& str : xclients::RunningDescendants())
            strRunning += "\n  " + str;
        ADD_FAILURE() << "the test left " << nSockets - nBefore
                      << " more connections to the X server than before; this process holds "
                      << xclients::CountOwnConnections() << ", the processes it started that still run:"
                      << (strRunning.empty() ? std::string(" none") : strRunning);
        // The tests after it are measured from here.
        std::lock_guard<std::mutex> lock(m_pClock->mutex);
        m_pClock->nServerSockets = nSockets;
    }

    TestClock* m_pClock;
};

// Focus requests of this process carry the time of the last key or click it received (the toolkit's user
// time); the X server ignores a request older than its last focus change, which another client (xdotool
// giving a second program the keyboard, a window manager) may have made since. A moment's window takes the
// server's present time as the user time, so a test's windows take the focus as after a fresh click.
void CatchUpWithTheServersFocusTime()
{
    using GetWindow = void* (*)(void* pWidget);
    using GetServerTime = uint32_t (*)(void* pGdkWindow);
    using SetUserTime = void (*)(void* pGdkWindow, uint32_t nTime);
    static const auto s_pGetWindow = FindToolkitCall<GetWindow>("gtk_widget_get_window");
    static const auto s_pGetServerTime = FindToolkitCall<GetServerTime>("gdk_x11_get_server_time");
    static const auto s_pSetUserTime = FindToolkitCall<SetUserTime>("gdk_x11_window_set_user_time");
    if (!s_pGetWindow || !s_pGetServerTime || !s_pSetUserTime)
        return;
    auto* pProbe = new wxFrame(nullptr, wxID_ANY, wxString(), wxPoint(0, 0), wxSize(1, 1),
                               wxFRAME_NO_TASKBAR | wxBORDER_NONE);
    pProbe->Show();
    // The toolkit's top-level windows listen to property changes, which the server time is read from.
    if (void* pGdkWindow = s_pGetWindow(pProbe->GetHandle()))
        s_pSetUserTime(pGdkWindow, s_pGetServerTime(pGdkWindow));
    pProbe->Hide();
}

// Moves the pointer to the screen point through the X server's test extension, as xdotool does, and waits
// until the server has moved it: the toolkit's simulator asks a shown window for its scale and finds none
// here. Starting xdotool for it instead cost each test a process start.
void MovePointerTo(int x, int y)
{
    using GetDisplay = void* (*)();
    using GetXDisplay = void* (*)(void* pDisplay);
    using FakeMotion = int (*)(void* pXDisplay, int nScreen, int x, int y, unsigned long nDelay);
    static const auto s_pGetDisplay = FindToolkitCall<GetDisplay>("gdk_display_get_default");
    static const auto s_pGetXDisplay = FindToolkitCall<GetXDisplay>("gdk_x11_display_get_xdisplay");
    static const auto s_pFakeMotion = FindToolkitCall<FakeMotion>("XTestFakeMotionEvent");
    void* pXDisplay = s_pGetDisplay && s_pGetXDisplay ? s_pGetXDisplay(s_pGetDisplay()) : nullptr;
    if (!pXDisplay || !s_pFakeMotion) {
        CWindowManager::Run(wxString::Format("xdotool mousemove %d %d", x, y).ToStdString());
        return;
    }
    s_pFakeMotion(pXDisplay, -1, x, y, 0);
    SyncWithDisplay();
}

} // namespace

bool IsToolkitDomain(const std::string& strDomain)
{
    for (const char* pszDomain : {"Gtk", "Gdk", "GLib", "GLib-GObject", "Pango", "GdkPixbuf", "Atk"})
        if (strDomain == pszDomain)
            return true;
    return false;
}

void InstallGuiTestGuards()
{
    if (s_pAnswerer)
        return;
    wxSetAssertHandler(OnWxAssert);
    delete wxLog::SetActiveTarget(new CFailingLog);
    InstallGLibLogWriter();
    s_pAnswerer = new CModalAnswerer;
    s_pAnswerer->Register();
    ::testing::UnitTest::GetInstance()->listeners().Append(new CGuardListener);
}

void AnswerModal(std::function<void(wxDialog&)> fnAnswer)
{
    InstallGuiTestGuards();
    s_pAnswerer->Queue(std::move(fnAnswer));
}

void CloseLeftoverWindows()
{
    // Every test finds the pointer in the same place, the screen's centre, where dialogs open (keys go to
    // the window under the pointer on a bare X server), not where an earlier test left it.
    const wxSize screen = wxGetDisplaySize();
    MovePointerTo(screen.x / 2, screen.y / 2);
    // The probe window goes with the test's windows.
    CatchUpWithTheServersFocusTime();
    for (wxWindow* pWindow : wxTopLevelWindows)
        if (!pWindow->IsBeingDeleted())
            pWindow->Destroy();
    for (int nRound = 0; nRound < 400 && (!wxTopLevelWindows.empty() || wxTheApp->HasPendingEvents());
         ++nRound) {
        wxTheApp->Yield(true);
        wxTheApp->ProcessIdle();
        if (!wxTopLevelWindows.empty())
            wxMilliSleep(5);
    }
}
