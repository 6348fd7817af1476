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

#include <csignal>
#include <fcntl.h>
#include <cstdio>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/wait.h>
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
        m_bRunning = m_pid > 0 && WaitFor([] { return Run("xdotool get_desktop") == 0; }, kEventLimit) &&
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

    // The X window of the shown top-level window, found by its title; 0 when there is none.
    static unsigned long FindWindow(const wxTopLevelWindow* pWindow)
    {
        std::string strPattern = "^";
        for (const char c : pWindow->GetTitle().utf8_string()) {
            if (std::string_view(".()[]{}*+?^$|\\").find(c) != std::string_view::npos)
                strPattern += '\\';
            if (c == '\'')
                strPattern += "'\\''";
            else
                strPattern += c;
        }
        std::string strOutput;
        if (Run("xdotool search --onlyvisible --name '" + strPattern + "$'", &strOutput) != 0 ||
            strOutput.empty())
            return 0;
        return std::stoul(strOutput);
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

  private:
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
