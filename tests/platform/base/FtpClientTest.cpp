#include "platform/base/FtpClient.h"

#include "platform/base/FileIO.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

constexpr const char* s_pszUser = "uploader";
constexpr const char* s_pszPassword = "pw-of-the-test";

class FtpClientTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        m_strHome = CTestEnvironment::MakeScratchFolder("ftp-home");
        m_strLocal = CTestEnvironment::MakeScratchFolder("ftp-local") + "/shot.png";
        // The eight signature bytes contain a CRLF and a lone LF, so a transfer that converted
        // line ends would alter them. With 3000 zeros added the file is 3008 bytes long. A failed
        // write here keeps the test body from running.
        ASSERT_TRUE(
            WriteFileAtomic(m_strLocal, std::string("\x89PNG\r\n\x1a\n", 8) + std::string(3000, '\0')));
    }
    FtpAccount Account(int nPort, const std::string& strPassword = s_pszPassword) const
    {
        return FtpAccount{"127.0.0.1", nPort, s_pszUser, strPassword};
    }
    std::string m_strHome;
    std::string m_strLocal;
};

// EXPECT is used because ASSERT only compiles in functions returning void.
std::string ReadAll(const std::string& strPath)
{
    std::string strBytes;
    EXPECT_TRUE(ReadFileBytes(strPath, strBytes)) << strPath;
    return strBytes;
}

TEST_F(FtpClientTest, UploadArrivesUnderTheFolderInBinary)
{
    loopback::CFtpServer server(m_strHome, s_pszUser, s_pszPassword);
    ASSERT_TRUE(server.IsReady()) << "pyftpdlib did not start";
    CFtpSession session(Account(server.GetPort()));
    std::string strError;
    ASSERT_TRUE(session.Connect(strError)) << strError;
    // A name with blanks and brackets, as screenshot names have them; the second upload meets the
    // folder that the first one made.
    for (const char* pszName : {"[AA,KK] vs. [random] Board=AhKd7c.png", "second.png"}) {
        ASSERT_TRUE(session.Upload(m_strLocal, "shots", pszName, strError)) << strError;
        EXPECT_EQ(ReadAll(m_strHome + "/shots/" + pszName), ReadAll(m_strLocal)) << pszName;
    }
}

TEST_F(FtpClientTest, RefusedPortsAndWrongPasswordsFailWithoutShowingThePassword)
{
    loopback::CFtpServer server(m_strHome, s_pszUser, s_pszPassword);
    ASSERT_TRUE(server.IsReady()) << "pyftpdlib did not start";
    struct Case
    {
        // The first case fails at the TCP connection, the second only at the login, so both
        // sources of error text are checked for the password.
        int nPort;
        const char* pszPassword;
    } const cases[] = {{loopback::RefusingPort(), s_pszPassword}, {server.GetPort(), "wrong-secret"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nPort);
        CFtpSession session(Account(c.nPort, c.pszPassword));
        std::string strError;
        EXPECT_FALSE(session.Connect(strError));
        EXPECT_FALSE(strError.empty());
        EXPECT_LE(strError.size(), 255u);
        EXPECT_EQ(strError.find(c.pszPassword), std::string::npos) << strError;
        // Upload after a failed Connect must fail too; the missing folder checked after the loop
        // confirms that nothing was stored.
        EXPECT_FALSE(session.Upload(m_strLocal, "shots", "x.png", strError));
    }
    EXPECT_FALSE(std::filesystem::exists(m_strHome + "/shots"));
}

TEST_F(FtpClientTest, PathPartsAreCheckedAndEncoded)
{
    struct Case
    {
        const char* pszPart;
        bool bPlain;
    } const cases[] = {{"shots", true}, {"a b", true},  {"", false},     {".", false},
                       {"..", false},   {"a/b", false}, {"a\\b", false}, {"x\r\nDELE y", false}};
    for (const Case& c : cases)
        EXPECT_EQ(IsPlainPathPart(c.pszPart), c.bPlain) << c.pszPart;
    // Brackets, comma and blank become %5B, %5D, %2C and %20, while letters, dot, tilde,
    // underscore and hyphen pass unchanged.
    EXPECT_EQ(PercentEncodePathPart("[AA,KK] vs. x~_-"), "%5BAA%2CKK%5D%20vs.%20x~_-");

    // A folder that could smuggle a command in is refused before anything is sent.
    CFtpSession session(Account(loopback::RefusingPort()));
    std::string strError;
    // Connect was not called and the port refuses connections, so only the exact text below tells
    // a rejected name from a network error.
    EXPECT_FALSE(session.Upload(m_strLocal, "x\r\nDELE y", "a.png", strError));
    EXPECT_EQ(strError, "The server folder or the file name is not valid.");
}

} // namespace
