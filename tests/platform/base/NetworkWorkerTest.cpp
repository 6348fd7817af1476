// The network worker and the cancel flag of its transfers, against servers on 127.0.0.1 that never answer.
#include "platform/base/FtpClient.h"
#include "platform/base/HttpClient.h"
#include "platform/base/NetworkWorker.h"
#include "tests/support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>

namespace {

using namespace std::chrono_literals;

TEST(NetworkWorkerTest, ACancelledTransferEndsLongBeforeItsTimeOut)
{
    loopback::CSilentServer silent;
    const std::string strUrl = "http://127.0.0.1:" + std::to_string(silent.GetPort()) + "/feed.ini";
    HttpGetOptions http;
    http.nConnectTimeoutMs = 60000;
    http.nTotalTimeoutMs = 60000;
    FtpOptions ftp;
    ftp.nConnectTimeoutMs = 60000;
    ftp.nTotalTimeoutMs = 60000;
    struct Case
    {
        const char* pszName;
        // A copy of the flag in the options. Copies share one state, so Cancel on this one reaches
        // the transfer that was started with the other.
        CCancelFlag cancel;
        std::function<std::string()> fnRun; // the outcome as text
    };
    const Case aCases[] = {
        {"HTTP", http.cancel,
         [&] {
             std::string strBody;
             return HttpGet(strUrl, http, strBody) == EHttpResult::Cancelled ? "cancelled" : "other";
         }},
        {"FTP", ftp.cancel,
         [&] {
             CFtpSession session(FtpAccount{"127.0.0.1", silent.GetPort(), "user", "secret"}, ftp);
             std::string strError;
             return session.Connect(strError) ? std::string("connected") : strError;
         }},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        // The async policy forces a thread of its own; a deferred task would make wait_for return
        // deferred instead of timeout. If an assertion below leaves the loop, the future's
        // destructor still waits for the transfer to end, so the objects captured by reference
        // stay alive.
        std::future<std::string> outcome = std::async(std::launch::async, c.fnRun);
        // Still waiting for the server, which never answers.
        EXPECT_EQ(outcome.wait_for(300ms), std::future_status::timeout);
        c.cancel.Cancel();
        ASSERT_EQ(outcome.wait_for(10s), std::future_status::ready);
        const std::string strOutcome = outcome.get();
        // The HTTP case reports its result code as a word and the FTP case hands on the session's
        // error text, hence two accepted outcomes.
        EXPECT_TRUE(strOutcome == "cancelled" || strOutcome == "The transfer was cancelled.") << strOutcome;
    }
}

TEST(NetworkWorkerTest, JobsRunOffTheCallersThreadAndStopCancelsThem)
{
    CNetworkWorker worker;
    std::promise<std::thread::id> ran;
    ASSERT_TRUE(
        worker.Post([&](const CCancelFlag&) { ran.set_value(std::this_thread::get_id()); }, CCancelFlag()));
    std::future<std::thread::id> ranOn = ran.get_future();
    ASSERT_EQ(ranOn.wait_for(10s), std::future_status::ready);
    EXPECT_NE(ranOn.get(), std::this_thread::get_id());

    // A job waiting for a silent server ends with Stop, and so does one still in the queue.
    loopback::CSilentServer silent;
    std::atomic<int> nCancelled{0};
    std::promise<void> started;
    const auto wait = [&](const CCancelFlag& cancel) {
        HttpGetOptions options;
        options.nConnectTimeoutMs = options.nTotalTimeoutMs = 60000;
        // The transfer has to carry the flag that the worker passes in; that is how Stop can reach
        // a job blocked inside HttpGet.
        options.cancel = cancel;
        std::string strBody;
        // A promise can be set only once, so this lambda must not run a second time. It is set
        // just before the request, so the cancel may come before or during HttpGet, and both must
        // give Cancelled.
        started.set_value();
        if (HttpGet("http://127.0.0.1:" + std::to_string(silent.GetPort()) + "/", options, strBody) ==
            EHttpResult::Cancelled)
            ++nCancelled;
    };
    ASSERT_TRUE(worker.Post(wait, CCancelFlag()));
    // Without this wait Stop could find the job still queued, and nCancelled would stay 0.
    ASSERT_EQ(started.get_future().wait_for(10s), std::future_status::ready);
    const auto tStop = std::chrono::steady_clock::now();
    worker.Stop();
    EXPECT_LT(std::chrono::steady_clock::now() - tStop, 30s); // not the 60 s of the request
    // Read directly after Stop, so Stop must not return before the running job has finished.
    EXPECT_EQ(nCancelled, 1);
    EXPECT_EQ(worker.GetPendingCount(), 0u);
    // A stopped worker takes no more work, and Post says so by returning false.
    EXPECT_FALSE(worker.Post([](const CCancelFlag&) {}, CCancelFlag()));

    // A job whose flag is set before it starts never runs.
    CNetworkWorker second;
    std::atomic<bool> bRan{false};
    CCancelFlag cancel;
    cancel.Cancel();
    // Post returns true even for a flag that is already set: true means accepted, not that the job
    // will run.
    ASSERT_TRUE(second.Post([&](const CCancelFlag&) { bRan = true; }, cancel));
    second.Stop();
    EXPECT_FALSE(bRan);
}

} // namespace
