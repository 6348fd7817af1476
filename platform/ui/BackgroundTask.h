#pragma once

#include "platform/base/CancelFlag.h"
#include "platform/base/NetworkWorker.h"

#include <functional>
#include <memory>
#include <utility>

// Runs fn on the user-interface thread at its next turn, unless cancel is set by then. Callable from any
// thread; does nothing without a running application.
void CallOnUiThreadUnlessCancelled(const CCancelFlag& cancel, std::function<void()> fn);

// One network exchange of a window at a time, run on the process's network worker so that the window
// never waits for a server. The work is window-free and gets the task's cancel flag for its transfers; its
// result goes to fnDone on the user-interface thread. The window owns the task (a member): Cancel, a new
// Start, or the task's destruction with its window cancels the transfer at once and drops the result;
// nothing waits for the worker thread.
class CBackgroundTask
{
  public:
    CBackgroundTask() = default;
    ~CBackgroundTask() { Cancel(); }
    CBackgroundTask(const CBackgroundTask&) = delete;
    CBackgroundTask& operator=(const CBackgroundTask&) = delete;

    template <typename TResult>
    void Start(std::function<TResult(const CCancelFlag&)> fnWork, std::function<void(TResult&)> fnDone)
    {
        Cancel();
        const CCancelFlag cancel;
        m_cancel = cancel;
        m_bRunning = true;
        auto pDone = std::make_shared<std::function<void(TResult&)>>(std::move(fnDone));
        CNetworkWorker::Get().Post(
            [this, pDone, fnWork = std::move(fnWork)](const CCancelFlag& flag) {
                auto pResult = std::make_shared<TResult>(fnWork(flag));
                // Read only on the user-interface thread, where the flag is set before the task goes.
                CallOnUiThreadUnlessCancelled(flag, [this, pDone, pResult] {
                    m_bRunning = false;
                    (*pDone)(*pResult);
                });
            },
            cancel);
    }

    // Stops the running exchange; its result never arrives.
    void Cancel()
    {
        m_cancel.Cancel();
        m_bRunning = false;
    }

    // True from Start until the result has been handed over or the task was cancelled.
    bool IsRunning() const { return m_bRunning; }
    // The running exchange's flag, for work that reports steps (CallOnUiThreadUnlessCancelled).
    const CCancelFlag& GetCancelFlag() const { return m_cancel; }

  private:
    CCancelFlag m_cancel;
    bool m_bRunning = false;
};
