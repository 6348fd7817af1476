#include "platform/base/HttpClient.h"

#include "platform/base/FileIO.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

class HttpClientTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        m_strFolder = CTestEnvironment::MakeScratchFolder("http");
        // The lines end in a bare CR, so the comparison in the test also shows that the body is
        // passed on without changing line ends.
        ASSERT_TRUE(
            WriteFileAtomic(m_strFolder + "/feed.ini", "Version=5\rFile=http://127.0.0.1/news.html\r\r"));
        ASSERT_TRUE(WriteFileAtomic(m_strFolder + "/long.html", std::string(2000, 'x') + "END"));
    }
    std::string m_strFolder;
};

TEST_F(HttpClientTest, LoopbackRepliesWholeCutAndAsErrorPages)
{
    loopback::CHttpServer server(m_strFolder);
    ASSERT_TRUE(server.IsReady()) << "python3 http.server did not start";
    HttpGetOptions options;
    // The feed is 43 bytes and fits under this cap; the long page has 2000 + 3 = 2003 bytes and
    // does not. A cut body is still Ok, so the result code does not tell a caller that the end is
    // missing.
    options.nMaxBytes = 512;
    std::string strBody;
    long nStatus = 0;
    EXPECT_EQ(HttpGet(server.Url("feed.ini"), options, strBody, &nStatus), EHttpResult::Ok);
    EXPECT_EQ(nStatus, 200);
    EXPECT_EQ(strBody, "Version=5\rFile=http://127.0.0.1/news.html\r\r");

    // A long page arrives cut at the cap.
    EXPECT_EQ(HttpGet(server.Url("long.html"), options, strBody), EHttpResult::Ok);
    EXPECT_EQ(strBody, std::string(512, 'x'));
    options.nMaxBytes = 500000;
    EXPECT_EQ(HttpGet(server.Url("long.html"), options, strBody), EHttpResult::Ok);
    EXPECT_EQ(strBody.size(), 2003U);

    // A missing file: the server's error page is a reply.
    EXPECT_EQ(HttpGet(server.Url("missing.ini"), options, strBody, &nStatus), EHttpResult::Ok);
    // Ok only means that a reply came, so callers that need the file itself must look at the
    // status.
    EXPECT_EQ(nStatus, 404);
}

TEST_F(HttpClientTest, RefusedAndSilentServersEndWithinTheTimeOut)
{
    HttpGetOptions options;
    options.nConnectTimeoutMs = 1000;
    options.nTotalTimeoutMs = 1500;
    // The old content must be gone after a failure, or a caller could take it for a reply.
    std::string strBody = "stale";
    EXPECT_EQ(HttpGet("http://127.0.0.1:" + std::to_string(loopback::RefusingPort()) + "/feed.ini", options,
                      strBody),
              EHttpResult::Failed);
    EXPECT_EQ(strBody, "");
    loopback::CSilentServer silent;
    // This server never answers, so the time limits are what end the request.
    EXPECT_EQ(HttpGet("http://127.0.0.1:" + std::to_string(silent.GetPort()) + "/feed.ini", options, strBody),
              EHttpResult::Failed);
}

TEST(HttpUrlTest, OnlyWebUrlsAreFetched)
{
    struct Case
    {
        const char* pszUrl;
        bool bWeb;
    };
    const Case aCases[] = {
        {"http://example.invalid/feed.ini", true},
        {"HTTPS://example.invalid/", true},
        {"file:///etc/passwd", false},
        {"ftp://example.invalid/x", false},
        {"javascript:alert(1)", false},
        {"http://", false},
        {"http:///path", false},
        {"http://host/a b", false},
        {"", false},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszUrl);
        EXPECT_EQ(IsWebUrl(c.pszUrl), c.bWeb);
        // HttpGet is called only for the rejected addresses; the accepted ones would start a real
        // network request.
        if (!c.bWeb) {
            std::string strBody;
            EXPECT_EQ(HttpGet(c.pszUrl, HttpGetOptions(), strBody), EHttpResult::BadUrl);
        }
    }
}

} // namespace
