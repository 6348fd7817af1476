#pragma once

// A real window manager (openbox) on the test's X server, for what only a window manager does: minimising
// a window and bringing it back as a task bar does. Requests go through the X server with xdotool, as a
// task bar sends them. The manager runs while the object lives.
#include "common/ui/WindowPlacer.h"
#include "platform/ui/Screens.h"
#include "platform/ui/ToolkitCalls.h"
#include "tests/support/UserInput.h"
#include "tests/support/WindowTestSupport.h"

#include <wx/toplevel.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <cstdio>
#include <spawn.h>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

class CWindowManager
{
  public:
    CWindowManager()
    {
        const char* apszArgs[] = {"openbox", "--sm-disable", nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        if (posix_spawnp(&m_pid, "openbox", &actions, nullptr, const_cast<char**>(apszArgs), environ) != 0)
            m_pid = 0;
        posix_spawn_file_actions_destroy(&actions);
        // The manager answers desktop requests once it manages the screen; the windows already shown it takes
        // into its frames after that, one by one, and a click before then may land beside its control.
        m_bRunning = m_pid > 0 && WaitFor(ManagesScreen, kEventLimit) &&
                     WaitFor(
                         [] {
                             for (wxWindow* pWindow : wxTopLevelWindows)
                                 if (pWindow->IsShown() && pWindow->HasFlag(wxCAPTION) && !IsFramed(pWindow))
                                     return false;
                             return true;
                         },
                         kEventLimit) &&
                     SettledPlaces();
    }
    ~CWindowManager()
    {
        if (m_pid > 0) {
            // A manager left paused (a test that ended early) would never see the signal.
            kill(m_pid, SIGCONT);
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
        // The windows go back to the bare screen.
        WaitFor(
            [] {
                for (wxWindow* pWindow : wxTopLevelWindows)
                    if (pWindow->IsShown() && pWindow->HasFlag(wxCAPTION) && IsFramed(pWindow))
                        return false;
                return true;
            },
            kEventLimit);
        HandlePendingEvents();
    }
    CWindowManager(const CWindowManager&) = delete;
    CWindowManager& operator=(const CWindowManager&) = delete;

    bool IsRunning() const { return m_bRunning; }

    // Stops the window manager or lets it go on, as a busy machine keeps it from answering for a while.
    void Pause(bool bPause) const
    {
        if (m_pid > 0)
            kill(m_pid, bPause ? SIGSTOP : SIGCONT);
    }

    // A framed window may be fitted into the work area once more when its frame comes: true once no shown
    // window waits for that and none has moved over a round of the event loop.
    static bool SettledPlaces()
    {
        const auto places = [] {
            std::vector<wxRect> aRects;
            for (wxWindow* pWindow : wxTopLevelWindows)
                if (pWindow->IsShown())
                    aRects.push_back(pWindow->GetScreenRect());
            return aRects;
        };
        auto before = places();
        return WaitFor(
            [&] {
                HandlePendingEvents();
                auto now = places();
                bool bSame = now == before;
                for (wxWindow* pWindow : wxTopLevelWindows)
                    bSame = bSame && !(pWindow->IsShown() && IsAwaitingFrame(pWindow));
                before = std::move(now);
                return bSame;
            },
            kEventLimit);
    }

    // True when a window manager holds the window in its frame and shows it there: the frame reaches above
    // the window's own top edge (the title bar), and the window manager has mapped it. Also true when the
    // toolkit cannot tell.
    static bool IsFramed(wxWindow* pWindow)
    {
        wxRect rcFrame, rcWindow;
        if (!GetFrameAndWindow(pWindow, rcFrame, rcWindow))
            return true;
        return rcFrame.y < rcWindow.y && IsViewableInWindowManagerFrame(pWindow);
    }
    // The rectangle the window takes on the screen with the window manager's frame (the window's own
    // rectangle without a manager); empty when the toolkit cannot tell.
    static wxRect FrameRect(wxWindow* pWindow)
    {
        wxRect rcFrame, rcWindow;
        return GetFrameAndWindow(pWindow, rcFrame, rcWindow) ? rcFrame : wxRect();
    }

    // The X window of the shown top-level window; 0 while the X server does not show it.
    static unsigned long FindWindow(const wxTopLevelWindow* pWindow)
    {
        using GetWindow = void* (*)(void* pWidget);
        using WindowId = unsigned long (*)(void* pGdkWindow);
        static const auto s_pGetWindow = FindToolkitCall<GetWindow>("gtk_widget_get_window");
        static const auto s_pWindowId = FindToolkitCall<WindowId>("gdk_x11_window_get_xid");
        void* pGdkWindow = pWindow && s_pGetWindow ? s_pGetWindow(pWindow->GetHandle()) : nullptr;
        if (!pGdkWindow || !s_pWindowId)
            return 0;
        const unsigned long nWindow = s_pWindowId(pGdkWindow);
        return IsViewable(nWindow) ? nWindow : 0;
    }
    // Whether the X server shows the window (it and its ancestors mapped); false once it is hidden or gone.
    // An error for a window destroyed meanwhile is trapped, not reported.
    static bool IsViewable(unsigned long nWindow)
    {
        // Xlib's XWindowAttributes, whose header would bring its macros into every test.
        struct WindowAttributes
        {
            int x, y, width, height, nBorder, nDepth;
            void* pVisual;
            unsigned long nRoot;
            int nClass, nBitGravity, nWinGravity, nBackingStore;
            unsigned long nBackingPlanes, nBackingPixel;
            int bSaveUnder;
            unsigned long nColormap;
            int bMapInstalled, nMapState;
            long nAllEventMasks, nYourEventMask, nDoNotPropagateMask;
            int bOverrideRedirect;
            void* pScreen;
        };
        constexpr int kViewable = 2; // IsViewable
        using GetAttributes = int (*)(void* pDisplay, unsigned long nWindow, WindowAttributes* pAttributes);
        using GetDefault = void* (*)();
        using Trap = void (*)(void* pGdkDisplay);
        static const auto s_pGetAttributes = FindToolkitCall<GetAttributes>("XGetWindowAttributes");
        static const auto s_pGetDefault = FindToolkitCall<GetDefault>("gdk_display_get_default");
        static const auto s_pPush = FindToolkitCall<Trap>("gdk_x11_display_error_trap_push");
        static const auto s_pPop = FindToolkitCall<Trap>("gdk_x11_display_error_trap_pop_ignored");
        void* pDisplay = XDisplay();
        void* pGdkDisplay = s_pGetDefault ? s_pGetDefault() : nullptr;
        if (!pDisplay || !pGdkDisplay || !s_pGetAttributes || !s_pPush || !s_pPop)
            return false;
        WindowAttributes attributes{};
        s_pPush(pGdkDisplay);
        const int nResult = s_pGetAttributes(pDisplay, nWindow, &attributes);
        s_pPop(pGdkDisplay);
        return nResult != 0 && attributes.nMapState == kViewable;
    }
    // Minimises the window as its title bar button does.
    static bool Minimise(unsigned long nWindow)
    {
        return Run("xdotool windowminimize " + std::to_string(nWindow)) == 0;
    }
    // Brings the window to the front, restoring it when minimised, as a click on its task bar button does.
    static bool Activate(unsigned long nWindow)
    {
        return Run("xdotool windowactivate " + std::to_string(nWindow)) == 0;
    }

    // Runs the program with the arguments, without a shell, and returns its exit status (-1 when it did not
    // start), its output in *pOutput.
    static int RunProgram(const std::vector<std::string>& aArgs, std::string* pOutput = nullptr)
    {
        int afd[2];
        if (aArgs.empty() || pipe2(afd, O_CLOEXEC) != 0)
            return -1;
        std::vector<char*> apszArgs;
        for (const std::string& str : aArgs)
            apszArgs.push_back(const_cast<char*>(str.c_str()));
        apszArgs.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, afd[1], 1);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        const bool bStarted =
            posix_spawnp(&pid, apszArgs[0], &actions, nullptr, apszArgs.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        close(afd[1]);
        char ach[256];
        for (ssize_t n; (n = read(afd[0], ach, sizeof(ach))) != 0;) {
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                break;
            if (pOutput)
                pOutput->append(ach, size_t(n));
        }
        close(afd[0]);
        int nStatus = 0;
        if (!bStarted)
            return -1;
        while (waitpid(pid, &nStatus, 0) < 0 && errno == EINTR) {
        }
        return WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1;
    }

    // Runs the command line and returns its exit status, its output in *pOutput.
    static int Run(const std::string& strCommand, std::string* pOutput = nullptr)
    {
        FILE* pPipe = popen((strCommand + " 2>/dev/null").c_str(), "r");
        if (!pPipe)
            return -1;
        char ach[256];
        while (fgets(ach, sizeof(ach), pPipe))
            if (pOutput)
                *pOutput += ach;
        return pclose(pPipe);
    }

    // The client windows the window manager shows, from the bottom to the top.
    static std::vector<unsigned long> StackingOrder()
    {
        std::string strOutput;
        Run("xprop -root -notype _NET_CLIENT_LIST_STACKING", &strOutput);
        std::vector<unsigned long> aWindows;
        std::istringstream words(strOutput.substr(std::min(strOutput.size(), strOutput.find('#') + 1)));
        for (std::string strWord; words >> strWord;)
            aWindows.push_back(std::stoul(strWord, nullptr, 16));
        return aWindows;
    }
    // The titles of the shown windows from the bottom to the top, for a failure's message.
    static std::string StackingText()
    {
        std::string strText;
        for (const unsigned long nWindow : StackingOrder())
            strText += " [" + GetWindowName(long(nWindow)) + "]";
        return strText;
    }
    // True when the window manager stacks the first window above the second.
    static bool StackedAbove(unsigned long nUpper, unsigned long nLower)
    {
        const std::vector<unsigned long> aOrder = StackingOrder();
        const auto itUpper = std::find(aOrder.begin(), aOrder.end(), nUpper);
        const auto itLower = std::find(aOrder.begin(), aOrder.end(), nLower);
        return itUpper != aOrder.end() && itLower != aOrder.end() && itUpper > itLower;
    }

    // A window's title as xdotool gives it (_NET_WM_NAME, else WM_NAME; empty for a window gone), read on the
    // test's own display connection: a process started at each look costs more than the look. Read with
    // xdotool when the toolkit's display is not at hand.
    static std::string GetWindowName(long nWindow)
    {
        std::string strName;
        if (!ReadProperty(nWindow, "_NET_WM_NAME", &strName, nullptr)) {
            Run("xdotool getwindowname " + std::to_string(nWindow), &strName);
            while (!strName.empty() && strName.back() == '\n')
                strName.pop_back();
            return strName;
        }
        if (strName.empty())
            ReadProperty(nWindow, "WM_NAME", &strName, nullptr);
        return strName;
    }

    // Whether the window's _NET_WM_WINDOW_TYPE holds the type (as "_NET_WM_WINDOW_TYPE_DIALOG"), read as
    // GetWindowName reads (xprop without the display).
    static bool HasWindowType(long nWindow, const char* pszType)
    {
        std::vector<unsigned long> aAtoms;
        if (!ReadProperty(nWindow, "_NET_WM_WINDOW_TYPE", nullptr, &aAtoms)) {
            std::string strType;
            Run("xprop -id " + std::to_string(nWindow) + " _NET_WM_WINDOW_TYPE", &strType);
            return strType.find(pszType) != std::string::npos;
        }
        using InternAtom = unsigned long (*)(void* pDisplay, const char* pszName, int bOnlyIfExists);
        static const auto s_pInternAtom = FindToolkitCall<InternAtom>("XInternAtom");
        const unsigned long nType = s_pInternAtom(XDisplay(), pszType, 0);
        return std::find(aAtoms.begin(), aAtoms.end(), nType) != aAtoms.end();
    }

    // Puts the pointer at (x, y) on the screen and, once it is there, runs the xdotool commands there (such
    // as "click 1"). xdotool's --sync waits until the pointer has left where it was: with the pointer already
    // at the place it tries 500 times, 30 ms apart, before it goes on (15 s, minutes on a busy machine), so
    // the move is left out then.
    static bool PointAndRun(int x, int y, const std::string& strCommands)
    {
        int nX = 0;
        int nY = 0;
        const bool bThere = GetPointer(nX, nY) && nX == x && nY == y;
        return Run("xdotool " +
                   (bThere ? std::string()
                           : "mousemove --sync " + std::to_string(x) + " " + std::to_string(y) + " ") +
                   strCommands) == 0;
    }

    // Where the pointer is on the screen, read on the test's own display connection (with xdotool when that
    // is not at hand); false when it cannot be read.
    static bool GetPointer(int& x, int& y)
    {
        using GetRoot = unsigned long (*)(void* pDisplay);
        using QueryPointer =
            int (*)(void* pDisplay, unsigned long nWindow, unsigned long* pRoot, unsigned long* pChild,
                    int* pRootX, int* pRootY, int* pX, int* pY, unsigned int* pMask);
        static const auto s_pGetRoot = FindToolkitCall<GetRoot>("XDefaultRootWindow");
        static const auto s_pQueryPointer = FindToolkitCall<QueryPointer>("XQueryPointer");
        if (void* pDisplay = XDisplay(); pDisplay && s_pGetRoot && s_pQueryPointer) {
            unsigned long nRoot = 0;
            unsigned long nChild = 0;
            int nWindowX = 0;
            int nWindowY = 0;
            unsigned int nMask = 0;
            return s_pQueryPointer(pDisplay, s_pGetRoot(pDisplay), &nRoot, &nChild, &x, &y, &nWindowX,
                                   &nWindowY, &nMask) != 0;
        }
        std::string strShell;
        if (Run("xdotool getmouselocation --shell", &strShell) != 0)
            return false;
        return std::sscanf(strShell.c_str(), "X=%d\nY=%d", &x, &y) == 2;
    }

  private:
    // Reads a property of any type: its bytes (format 8) into pText, its items (format 32) into pItems; a
    // window or property that is gone reads as empty. False when the display cannot be reached here. An
    // error for a window destroyed meanwhile is trapped, not reported.
    static bool ReadProperty(long nWindow, const char* pszProperty, std::string* pText,
                             std::vector<unsigned long>* pItems)
    {
        using InternAtom = unsigned long (*)(void* pDisplay, const char* pszName, int bOnlyIfExists);
        using GetProperty =
            int (*)(void* pDisplay, unsigned long nWindow, unsigned long nProperty, long nOffset,
                    long nLength, int bDelete, unsigned long nType, unsigned long* pType, int* pFormat,
                    unsigned long* pItems, unsigned long* pAfter, unsigned char** ppData);
        using Free = int (*)(void* pData);
        using GetDefault = void* (*)();
        using Trap = void (*)(void* pGdkDisplay);
        static const auto s_pInternAtom = FindToolkitCall<InternAtom>("XInternAtom");
        static const auto s_pGetProperty = FindToolkitCall<GetProperty>("XGetWindowProperty");
        static const auto s_pFree = FindToolkitCall<Free>("XFree");
        static const auto s_pGetDefault = FindToolkitCall<GetDefault>("gdk_display_get_default");
        static const auto s_pPush = FindToolkitCall<Trap>("gdk_x11_display_error_trap_push");
        static const auto s_pPop = FindToolkitCall<Trap>("gdk_x11_display_error_trap_pop_ignored");
        void* pDisplay = XDisplay();
        void* pGdkDisplay = s_pGetDefault ? s_pGetDefault() : nullptr;
        if (!pDisplay || !pGdkDisplay || !s_pInternAtom || !s_pGetProperty || !s_pFree || !s_pPush || !s_pPop)
            return false;
        constexpr unsigned long kAnyType = 0;
        unsigned long nType = 0, nItems = 0, nAfter = 0;
        int nFormat = 0;
        unsigned char* pData = nullptr;
        s_pPush(pGdkDisplay);
        const int nResult = s_pGetProperty(pDisplay, static_cast<unsigned long>(nWindow),
                                           s_pInternAtom(pDisplay, pszProperty, 0), 0, 65536, 0, kAnyType,
                                           &nType, &nFormat, &nItems, &nAfter, &pData);
        s_pPop(pGdkDisplay);
        if (nResult == 0 && pData) {
            if (pText && nFormat == 8)
                pText->assign(reinterpret_cast<const char*>(pData), nItems);
            // Format 32 comes as an array of longs.
            if (pItems && nFormat == 32)
                pItems->assign(reinterpret_cast<const unsigned long*>(pData),
                               reinterpret_cast<const unsigned long*>(pData) + nItems);
        }
        if (pData)
            s_pFree(pData);
        return true;
    }

    static void* XDisplay()
    {
        using GetDisplay = void* (*)();
        static const auto s_pGetDisplay = FindToolkitCall<GetDisplay>("gdk_x11_get_default_xdisplay");
        return s_pGetDisplay ? s_pGetDisplay() : nullptr;
    }

    // True once a window manager manages the screen: it tells the current desktop among what it supports
    // (what xdotool asks before it reads the desktop). Read here: a process started at each look costs more
    // than the manager's start.
    static bool ManagesScreen()
    {
        using GetRoot = unsigned long (*)(void* pDisplay);
        using InternAtom = unsigned long (*)(void* pDisplay, const char* pszName, int bOnlyIfExists);
        static const auto s_pGetRoot = FindToolkitCall<GetRoot>("XDefaultRootWindow");
        static const auto s_pInternAtom = FindToolkitCall<InternAtom>("XInternAtom");
        void* pDisplay = XDisplay();
        std::vector<unsigned long> aSupported;
        if (!pDisplay || !s_pGetRoot || !s_pInternAtom ||
            !ReadProperty(long(s_pGetRoot(pDisplay)), "_NET_SUPPORTED", nullptr, &aSupported))
            return Run("xdotool get_desktop") == 0;
        const unsigned long nDesktop = s_pInternAtom(pDisplay, "_NET_CURRENT_DESKTOP", 0);
        return std::find(aSupported.begin(), aSupported.end(), nDesktop) != aSupported.end();
    }

    static bool GetFrameAndWindow(wxWindow* pWindow, wxRect& rcFrame, wxRect& rcWindow)
    {
        struct Rectangle
        {
            int x, y, width, height;
        };
        using GetWindow = void* (*)(void* pWidget);
        using GetFrameExtents = void (*)(void* pGdkWindow, Rectangle* pRect);
        using GetOrigin = int (*)(void* pGdkWindow, int* pX, int* pY);
        static const auto s_pGetWindow = FindToolkitCall<GetWindow>("gtk_widget_get_window");
        static const auto s_pGetFrameExtents =
            FindToolkitCall<GetFrameExtents>("gdk_window_get_frame_extents");
        static const auto s_pGetOrigin = FindToolkitCall<GetOrigin>("gdk_window_get_origin");
        if (!s_pGetWindow || !s_pGetFrameExtents || !s_pGetOrigin)
            return false;
        void* pGdkWindow = s_pGetWindow(pWindow->GetHandle());
        if (!pGdkWindow)
            return false;
        Rectangle frame{};
        s_pGetFrameExtents(pGdkWindow, &frame);
        int nX = 0, nY = 0;
        s_pGetOrigin(pGdkWindow, &nX, &nY);
        rcFrame = wxRect(frame.x, frame.y, frame.width, frame.height);
        rcWindow = wxRect(wxPoint(nX, nY), pWindow->GetClientSize());
        return true;
    }

    pid_t m_pid = 0;
    bool m_bRunning = false;
};
