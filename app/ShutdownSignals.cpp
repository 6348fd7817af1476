#include "app/ShutdownSignals.h"

#include "app/BrantelApp.h"
#include "common/IniProfile.h"

#include "platform/ui/MainWindow.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/PaintStop.h"
#include "platform/ui/UrgentCalls.h"

#include <wx/app.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {
constexpr char kSignalByte = 1;
constexpr char kStopByte = 0;
const int kSignals[] = {SIGTERM, SIGINT};

int s_aPipe[2] = {-1, -1};
// The windows StopDrawingWindows froze, for ResumeDrawingWindows.
std::vector<wxWeakRef<wxWindow>> s_aFrozen;

void OnSignal(int)
{
    const int nSavedErrno = errno;
    const ssize_t nWritten = ::write(s_aPipe[1], &kSignalByte, 1);
    (void)nWritten;
    errno = nSavedErrno;
}

void WriteByte(char c)
{
    while (::write(s_aPipe[1], &c, 1) < 0 && errno == EINTR) {
    }
}
} // namespace

CShutdownSignals::~CShutdownSignals()
{
    Stop();
}

bool CShutdownSignals::Start(std::function<void()> onSignal)
{
    if (m_bStarted || ::pipe2(s_aPipe, O_CLOEXEC) != 0)
        return false;
    m_bStarted = true;
    m_watcher = std::thread([onSignal = std::move(onSignal)] {
        char c = kStopByte;
        for (;;) {
            const ssize_t nRead = ::read(s_aPipe[0], &c, 1);
            if (nRead < 0 && errno == EINTR)
                continue;
            if (nRead != 1 || c == kStopByte)
                return;
            if (!wxTheApp)
                continue;
            // Nothing is drawn any more: neither the rest of a paint under way nor what the toolkit has
            // queued before the end's turn.
            StopPainting();
            CallBeforeDrawing(StopDrawingWindows);
            wxTheApp->CallAfter(onSignal);
        }
    });
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (int nSignal : kSignals)
        ::sigaction(nSignal, &action, nullptr);
    return true;
}

void CShutdownSignals::Stop()
{
    if (!m_bStarted)
        return;
    for (int nSignal : kSignals)
        std::signal(nSignal, SIG_DFL);
    WriteByte(kStopByte);
    m_watcher.join();
    ::close(s_aPipe[0]);
    ::close(s_aPipe[1]);
    s_aPipe[0] = s_aPipe[1] = -1;
    m_bStarted = false;
}

void StopDrawingWindows()
{
    StopPainting();
    std::erase_if(s_aFrozen, [](const wxWeakRef<wxWindow>& pWindow) { return !pWindow; });
    for (wxWindow* pWindow : wxTopLevelWindows)
        if (!pWindow->IsFrozen()) {
            pWindow->Freeze();
            s_aFrozen.emplace_back(pWindow);
        }
}

void ResumeDrawingWindows()
{
    ResumePainting();
    for (const wxWeakRef<wxWindow>& pWindow : s_aFrozen)
        if (pWindow && pWindow->IsFrozen()) {
            pWindow->Thaw();
            pWindow->Refresh();
        }
    s_aFrozen.clear();
}

void CloseProgramForSignal()
{
    // Every dialog, message box, file dialog and calculation ends at once and none starts any more; the
    // main window then closes without asking, as soon as their loops have returned. The windows uncovered
    // meanwhile are not drawn again.
    BeginProgramEnd();
    StopDrawingWindows();
    // The windows store their state as they go, each key into one batch the main window's end writes.
    if (CBrantelApp* pApp = GetBrantelApp(); pApp && pApp->m_pIniProfile && GetMainWindow())
        pApp->m_pIniProfile->BeginWriteBatch();
    if (wxWindow* pMain = GetMainWindow())
        pMain->Close(true);
    else if (wxTheApp)
        wxTheApp->ExitMainLoop(); // start-up reads IsProgramEnding before it opens the main window
}
