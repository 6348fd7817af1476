/*
 * Checks how a news feed and a version file are read, when their content is worth showing, and
 * what the user is told after a failure. The checks receive their download as a function, so the
 * update cases answer from a string, while the loopback cases use real HTTP against servers on
 * this machine. Those servers need python3 and serve a scratch folder, so rewriting a file there
 * changes what the next check reads. The outcome of a fetch travels separately from the check's
 * result, and the message is made from both.
 */
#include "app/model/NewsCheck.h"

#include "platform/base/FileIO.h"
#include "platform/base/HttpClient.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

TEST(NewsFeedTest, FeedTexts)
{
    struct Case
    {
        const char* pszName;
        std::string strText;
        int nVersion;
        const char* pszFile;
    };
    // Lines may end in CR, LF or CR LF, and a CR LF pair must not count as an empty line. A real
    // empty line ends the reading, which is why the Version after it stays 0. Keys are
    // case-sensitive, and only the first "=" splits a line, so an address may contain more of
    // them.
    const Case aCases[] = {
        {"cr lines", "Version=3\rFile=http://h/n.html\r", 3, "http://h/n.html"},
        {"crlf lines", "File=http://h/n.html\r\nVersion=7\r\n", 7, "http://h/n.html"},
        {"lf lines", "Version=2\nFile=https://h/p\n", 2, "https://h/p"},
        {"empty line before Version", "File=http://h/n.html\r\rVersion=3\r", 0, "http://h/n.html"},
        {"lower-case key", "version=3\rFile=x\r", 0, "x"},
        {"last Version counts", "Version=3\rVersion=4\r", 4, ""},
        {"sign and blanks", "Version= -2\r", -2, ""},
        {"digits up to the first other", "Version=12abc\r", 12, ""},
        {"no digits", "Version=abc\r", 0, ""},
        {"value with =", "File=http://h/a?b=c\r", 0, "http://h/a?b=c"},
        {"key missing", "=3\rVersion=1\r", 1, ""},
        {"cut reply", std::string("Version=9\rFile=http://h/") + std::string(600, 'x'), 9,
         nullptr}, // the file is whatever arrived
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        const NewsFeed feed = ParseNewsFeed(c.strText);
        EXPECT_EQ(feed.nVersion, c.nVersion);
        // A null pointer means that the file is not checked; an empty string would demand an empty
        // file.
        if (c.pszFile) {
            EXPECT_EQ(feed.strFile, c.pszFile);
        }
    }
}

TEST(NewsFeedTest, VersionFilesAgainstTheInstalledVersion)
{
    struct Case
    {
        const char* pszFile;
        ProgramVersion installed;
        bool bNewer;
    };
    const Case aCases[] = {
        {"Version=2.3.0.1\r", {2, 3, 0, 0}, true},
        {"Version=2.2.9.9\r", {2, 3, 0, 0}, false},
        {"Version=2.3.0.0\r", {2, 3, 0, 0}, false},
        {"Version=1.8.2.0\r\n", {1, 8, 1, 9}, true},
        {"Version=1.8.2.0\r\n", {1, 9, 0, 0}, false},
        {"Version=3\r", {2, 9, 9, 9}, true}, // missing parts are 0
        {"Name=x\r", {0, 0, 0, 0}, false},   // no Version: never offered
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszFile);
        ProgramVersion available;
        // Stands in for the download: it ignores the address and the number and returns the text
        // of the case. It refers to the loop's variable, so it must not outlive this pass.
        const UrlFetch fetch = [&](const std::string&, size_t, std::string& strBody) {
            strBody = c.pszFile;
            return true;
        };
        EXPECT_EQ(RunUpdateCheck("http://h/version.ini", c.installed, fetch, available), c.bNewer);
    }
    EXPECT_EQ(ParseVersionFile("Version=1.8.2.0\r"), (ProgramVersion{1, 8, 2, 0}));
    EXPECT_EQ(ParseVersionFile("Other=1\r"), kUnknownVersion);
    EXPECT_EQ(FormatVersion({1, 8, 2, 0}), "1.8.2.0");
}

TEST(NewsFeedTest, SuppressedVersions)
{
    EXPECT_FALSE(ShouldOfferUpdate("1.8.2.0", {1, 8, 2, 0}));
    EXPECT_TRUE(ShouldOfferUpdate("1.8.2.0", {1, 8, 2, 1}));
    EXPECT_FALSE(ShouldOfferUpdate("1,9", {1, 8, 2, 1}));
    EXPECT_TRUE(ShouldOfferUpdate("", {0, 0, 0, 1}));
}

// Gives each test a server on its scratch folder with two ready pages. A test writes the feed
// itself before it runs a check.
class NewsLoopbackTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        m_strFolder = CTestEnvironment::MakeScratchFolder("news");
        m_pServer = std::make_unique<loopback::CHttpServer>(m_strFolder);
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
        // server.
        ASSERT_TRUE(m_pServer->IsReady()) << "python3 http.server did not start";
        ASSERT_TRUE(WriteFileAtomic(m_strFolder + "/news.html", "<html><body>Brantel news</body></html>"));
        ASSERT_TRUE(WriteFileAtomic(m_strFolder + "/gone.html", "<html><body>404 Not Found</body></html>"));
    }
    // The page's address comes from the running server, so this cannot be called before SetUp has
    // started it. A failed assertion leaves only this helper; the calling test carries on.
    void WriteFeed(int nVersion, const std::string& strPage)
    {
        ASSERT_TRUE(WriteFileAtomic(m_strFolder + "/feed.ini", "Version=" + std::to_string(nVersion) +
                                                                   "\r\nFile=" + m_pServer->Url(strPage) +
                                                                   "\r\n"));
    }
    static UrlFetch Fetch() { return MakeHttpFetch(1000, 2000); }

    std::string m_strFolder;
    std::unique_ptr<loopback::CHttpServer> m_pServer;
};

TEST_F(NewsLoopbackTest, IgnoredVersionShowsNothingSilentlyButThePageWhenAsked)
{
    WriteFeed(5, "news.html");
    // The number passed is the version to ignore. With 5 ignored, feed version 5 is no news
    // although the feed was read; with 4 ignored, it is. Asking for the news shows the page
    // regardless and reports a fixed version constant instead of the feed's 5.
    const NewsCheckResult silent = RunNewsCheck(m_pServer->Url("feed.ini"), false, 5, Fetch());
    EXPECT_TRUE(silent.bFeedRead);
    EXPECT_FALSE(silent.bNews);
    const NewsCheckResult asked = RunNewsCheck(m_pServer->Url("feed.ini"), true, 5, Fetch());
    EXPECT_TRUE(asked.bNews);
    EXPECT_EQ(asked.nVersion, kInteractiveNewsVersion);
    EXPECT_EQ(asked.strPage, "<html><body>Brantel news</body></html>");
    const NewsCheckResult newer = RunNewsCheck(m_pServer->Url("feed.ini"), false, 4, Fetch());
    EXPECT_TRUE(newer.bNews);
    EXPECT_EQ(newer.nVersion, 5);
}

TEST_F(NewsLoopbackTest, ErrorPagesMissingPagesAndDeadServersGiveNoNews)
{
    // This page exists, so the server delivers it as a success and only its text tells that it is
    // an error page. The missing page below fails by its HTTP status instead.
    WriteFeed(5, "gone.html");
    EXPECT_FALSE(RunNewsCheck(m_pServer->Url("feed.ini"), true, 0, Fetch()).bNews);
    WriteFeed(5, "missing.html"); // the server's own 404 page
    EXPECT_FALSE(RunNewsCheck(m_pServer->Url("feed.ini"), true, 0, Fetch()).bNews);
    // A "File" that is no web URL is never fetched.
    ASSERT_TRUE(WriteFileAtomic(m_strFolder + "/feed.ini", "Version=5\r\nFile=file:///etc/passwd\r\n"));
    EXPECT_FALSE(RunNewsCheck(m_pServer->Url("feed.ini"), true, 0, Fetch()).bNews);
    // A refused port and a server that never answers end within the time-out, silently.
    const NewsCheckResult refused = RunNewsCheck(
        "http://127.0.0.1:" + std::to_string(loopback::RefusingPort()) + "/feed.ini", true, 0, Fetch());
    EXPECT_FALSE(refused.bFeedRead);
    // Must live until the end of the test, because both the news check and the update check below
    // connect to its port.
    loopback::CSilentServer silent;
    const NewsCheckResult stalled =
        RunNewsCheck("http://127.0.0.1:" + std::to_string(silent.GetPort()) + "/feed.ini", true, 0, Fetch());
    EXPECT_FALSE(stalled.bFeedRead);
    ProgramVersion available;
    EXPECT_FALSE(RunUpdateCheck("http://127.0.0.1:" + std::to_string(silent.GetPort()) + "/v.ini",
                                {1, 0, 0, 0}, Fetch(), available));
    // After a failed fetch the output must read as unknown, so a caller cannot take it for a real
    // version.
    EXPECT_EQ(available, kUnknownVersion);
}

// What "Show news" says when it shows nothing: "the server cannot be reached" only when it could not be
// reached; a server that answers with garbage, with redirects to itself, with an error page or with a text
// that is no feed is named for what it did.
TEST(NewsCheckTest, EachFailureIsToldForWhatHappened)
{
    const std::string strFolder = CTestEnvironment::MakeScratchFolder("news-failures");
    ASSERT_TRUE(WriteFileAtomic(strFolder + "/feed.ini", "Version=0\r\n"));
    ASSERT_TRUE(WriteFileAtomic(strFolder + "/junk.ini", "<html>hello</html>\r\n"));
    // Answers every connection with bytes that are no HTTP reply, or every request with a redirect to
    // itself; serves nothing else.
    const std::string strScript = strFolder + "/servers.py";
    // The port arrives as the first argument. One read of up to 4096 bytes is enough to find the
    // path in these short requests. The junk reply follows a formula, beginning 11, 48, 85, so it
    // is the same in each run and does not start like an HTTP status line. The redirect names its
    // own path, so following it never reaches a page.
    ASSERT_TRUE(WriteFileAtomic(strScript, R"(import socket, sys, threading
port = int(sys.argv[1])
server = socket.socket()
server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
server.bind(("127.0.0.1", port))
server.listen(16)
def answer(conn):
    try:
        request = conn.recv(4096)
        if b"/loop" in request:
            conn.sendall(b"HTTP/1.1 302 Found\r\nLocation: /loop\r\nContent-Length: 0\r\n\r\n")
        else:
            conn.sendall(bytes((i * 37 + 11) % 256 for i in range(600)))
    finally:
        conn.close()
while True:
    conn, _ = server.accept()
    threading.Thread(target=answer, args=(conn,), daemon=True).start()
)"));
    // The first server delivers the two files above; the second runs the script, so each of its
    // replies is faulty on purpose.
    loopback::CHttpServer files(strFolder);
    loopback::CHttpServer odd(strFolder, strScript);
    ASSERT_TRUE(files.IsReady());
    ASSERT_TRUE(odd.IsReady());
    struct Case
    {
        const char* pszWhat;
        std::string strUrl;
        EFetchFailure eFailure;
        const char* pszMessagePart; // "" for no message
    };
    // The first two cases fetch their text without trouble and report no fetch failure. What
    // separates them is the content: a feed with nothing new needs no message, while a text
    // without a Version does. The others fail during the fetch, each in its own way.
    const Case cases[] = {
        {"feed without news", files.Url("feed.ini"), EFetchFailure::None, ""},
        {"text that is no feed", files.Url("junk.ini"), EFetchFailure::None, "is no news feed"},
        {"error page", files.Url("missing.ini"), EFetchFailure::ErrorStatus, "answered with an error page"},
        {"garbage", odd.Url("feed.ini"), EFetchFailure::BadReply, "not a web reply"},
        {"redirect loop", odd.Url("loop"), EFetchFailure::Redirects, "redirect loop"},
        {"refused", "http://127.0.0.1:" + std::to_string(loopback::RefusingPort()) + "/feed.ini",
         EFetchFailure::Unreachable, "the server cannot be reached"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        // Shared with the fetch function, which reports its outcome through it. It starts as
        // Cancelled, which no case expects, so a fetch that reports nothing fails the comparison
        // even where None is expected.
        auto pFailure = std::make_shared<EFetchFailure>(EFetchFailure::Cancelled);
        const NewsCheckResult result =
            RunNewsCheck(c.strUrl, true, 0, MakeHttpFetch(2000, 4000, {}, pFailure));
        EXPECT_FALSE(result.bNews);
        EXPECT_EQ(*pFailure, c.eFailure);
        const std::string strMessage = GetNewsFailureMessage(result, *pFailure);
        // Needs an exact comparison, because searching for an empty string succeeds in any
        // message.
        if (*c.pszMessagePart == '\0') {
            EXPECT_EQ(strMessage, "");
            continue;
        }
        EXPECT_NE(strMessage.find(c.pszMessagePart), std::string::npos) << strMessage;
        // Only a server that could not be reached is said to be unreachable.
        EXPECT_EQ(strMessage == kNewsServerUnreachable, c.eFailure == EFetchFailure::Unreachable)
            << strMessage;
    }
}

} // namespace

TEST(NewsCheckTest, ServerPathsStayOnTheServer)
{
    struct Case
    {
        const char* pszPath;
        const char* pszUrl;
    };
    // A path that is refused gives the fallback "/d" on the same server. Two leading slashes would
    // make a browser-style address that names another host, and "/" alone counts as no path.
    const Case aCases[] = {
        {"/feed/news.ini", "https://s.example/feed/news.ini"},
        {"/index.php?x=1", "https://s.example/index.php?x=1"},
        {"feed.ini", "https://s.example/d"},         // not a server path
        {"//evil.example/f", "https://s.example/d"}, // another host
        {"/a b", "https://s.example/d"},             // a blank
        {"/a\\b", "https://s.example/d"},            // a backslash
        {"", "https://s.example/d"},
        {"/", "https://s.example/d"},
    };
    for (const Case& c : aCases)
        EXPECT_EQ(MakeServerUrl("https://s.example", c.pszPath, "/d"), c.pszUrl) << c.pszPath;
    // The program's own version must be a known one with a first part of at least 1, or
    // comparisons against it would mean nothing.
    EXPECT_NE(GetInstalledVersion(), kUnknownVersion);
    EXPECT_GE(GetInstalledVersion()[0], 1);
}
