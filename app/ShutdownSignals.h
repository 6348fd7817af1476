#pragma once

#include <functional>
#include <thread>

// Turns SIGTERM and SIGINT (session end, kill, Ctrl+C) into a call on the user-interface thread, so the
// program can end the way its close box ends it and save its files. The signal handler only writes a
// byte to a pipe; a watcher thread reads it and queues the call with the application's CallAfter.
class CShutdownSignals
{
  public:
    CShutdownSignals() = default;
    CShutdownSignals(const CShutdownSignals&) = delete;
    CShutdownSignals& operator=(const CShutdownSignals&) = delete;
    ~CShutdownSignals();

    // Installs the handlers; onSignal runs on the user-interface thread once per signal. False (nothing
    // installed) when the pipe cannot be made or it is already started.
    bool Start(std::function<void()> onSignal);
    // Puts the default handlers back and ends the watcher thread.
    void Stop();

  private:
    std::thread m_watcher;
    bool m_bStarted = false;
};

// The program ends and none of its windows is seen again: from here on each draws nothing (their pending
// and further paints are dropped, the toolkit's own drawing included) until it is destroyed.
void StopDrawingWindows();
// The windows draw again: the end was refused after all (the EV window's question).
void ResumeDrawingWindows();

// What a shutdown signal does in the program: ends every running dialog and calculation (BeginProgramEnd),
// then closes the main window without the questions its close box may ask, once their loops have
// returned; or ends the event loop when there is no main window.
void CloseProgramForSignal();
