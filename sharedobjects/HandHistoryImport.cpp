/*
 * Loads a hand history on a worker thread while the calling thread keeps a progress window alive.
 * The worker fills a pool of its own, and the caller's pool is touched only after the thread has
 * ended. The progress object carries the counts one way and the stop request the other, while the
 * mutex guards the result and the end flag.
 */
#include "sharedobjects/HandHistoryImport.h"

#include "controls/ProgressDialog.h"

#include <wx/dialog.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

HandHistoryLoadResult ImportHandHistoryFile(wxWindow* pParent, const std::string& strPath,
                                            CHandHistoryParserPool& pool)
{
    HandHistoryLoadProgress progress;
    CHandHistoryParserPool loaded;
    HandHistoryLoadResult result = HandHistoryLoadResult::Stopped;
    std::mutex mutex;
    std::condition_variable ended;
    bool bEnded = false;
    std::thread worker([&] {
        const HandHistoryLoadResult resultHere = LoadHandHistoryFile(strPath, loaded, &progress);
        const std::lock_guard<std::mutex> lock(mutex);
        result = resultHere;
        bEnded = true;
        ended.notify_one();
    });
    {
        CProgressDialog window(0);
        if (window.Create(pParent)) {
            window.GetWindow()->SetTitle("Importing hand history ...");
            window.SetText("Reading the file ...");
        }
        std::unique_lock<std::mutex> lock(mutex);
        // This value means that nothing has been shown yet, so even a count of 0 is displayed and
        // the range is set just once.
        size_t nShown = size_t(-1);
        while (!bEnded) {
            // Window events are handled without the lock, so the worker can report its end
            // meanwhile.
            lock.unlock();
            // Handles the window's events, Stop and the request to end the program among them.
            if (window.IsWindow() && window.CheckCancelButton())
                progress.bStop = true;
            const size_t nTotal = progress.nHandsTotal;
            const size_t nRead = progress.nHandsRead;
            if (window.IsWindow() && nTotal > 0 && nRead != nShown) {
                if (nShown == size_t(-1))
                    window.SetRange(0, 1000);
                nShown = nRead;
                window.SetText(wxString::Format("%lu of %lu hands ...", static_cast<unsigned long>(nRead),
                                                static_cast<unsigned long>(nTotal)));
                // Progress is in thousandths: 50 of 200 hands gives 250.
                window.SetPos(int(nRead * 1000 / nTotal));
            }
            lock.lock();
            // Short enough that the window answers at once; the end of the load wakes it earlier.
            ended.wait_for(lock, std::chrono::milliseconds(15), [&] { return bEnded; });
        }
    }
    // The worker uses this function's locals by reference, so it must end before they go;
    // afterwards result can be read without the lock.
    worker.join();
    // A stop request wins even if the load had just finished, and the caller's pool keeps its
    // hands.
    if (progress.bStop)
        return HandHistoryLoadResult::Stopped;
    if (result == HandHistoryLoadResult::Ok || result == HandHistoryLoadResult::NoHands)
        pool.SwapHands(loaded);
    return result;
}
