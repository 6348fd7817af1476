// The main window's size across starts, with a real window manager putting its frame around the window: a
// start shows the window in the size the last one stored (its client size, the frame coming around it).
#include "tests/gui/mainwin/MainWindowTestSupport.h"

#include "common/IniProfile.h"
#include "platform/base/FileIO.h"
#include "tests/support/RunningProgram.h"
#include "tests/support/ScreenshotSupport.h"
#include "tests/support/WindowManager.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

class MainWindowSizeTest : public CMainFrameFixture
{
  protected:
    void SetUp() override
    {
        for (const char* pszKey : {"Left", "Top", "Width", "Height", "State"})
            App().m_pIniProfile->WriteString("Global", pszKey, "");
        CMainFrameFixture::SetUp();
    }

    // Waits until the shown window has its frame and its size has settled.
    void Settle()
    {
        WaitFor([&] { return CWindowManager::FindWindow(m_pFrame) != 0; }, kEventLimit);
        wxSize szLast;
        WaitFor(
            [&] {
                HandlePendingEvents();
                const bool bSame = m_pFrame->GetSize() == szLast;
                szLast = m_pFrame->GetSize();
                return bSame;
            },
            kEventLimit);
    }
};

} // namespace

TEST_F(MainWindowSizeTest, FourStartsKeepTheStoredSize)
{
    const CWindowManager manager;
    ASSERT_TRUE(manager.IsRunning()) << "openbox and xdotool are needed";
    // A start under the manager, then a size of the user's.
    DestroyFrame();
    CreateFrame();
    Settle();
    const wxSize szChosen(m_pFrame->GetSize().x + 20, m_pFrame->GetSize().y + 30);
    m_pFrame->SetSize(szChosen);
    Settle();
    const wxSize szStored = m_pFrame->GetSize();
    // The placement keeps the client size, the measure a new start can give back before the manager frames
    // the window.
    const wxSize szStoredClient = m_pFrame->GetClientSize();
    std::vector<std::string> aSizes;
    for (int nStart = 1; nStart <= 4; ++nStart) {
        DestroyFrame();
        const int nWidth = App().m_pIniProfile->GetInt("Global", "Width", 0);
        const int nHeight = App().m_pIniProfile->GetInt("Global", "Height", 0);
        aSizes.push_back(std::to_string(nWidth) + "x" + std::to_string(nHeight));
        CreateFrame();
        Settle();
        const wxSize szShown = m_pFrame->GetSize();
        aSizes.back() += " shown " + std::to_string(szShown.x) + "x" + std::to_string(szShown.y);
    }
    SaveScreenshot("main-window-fourth-start.png");
    const std::string strExpected = std::to_string(szStoredClient.x) + "x" +
                                    std::to_string(szStoredClient.y) + " shown " +
                                    std::to_string(szStored.x) + "x" + std::to_string(szStored.y);
    EXPECT_EQ(aSizes, std::vector<std::string>(4, strExpected));
    // The window stands on the work area.
    const wxRect rcWork = App().m_rcVirtualScreen;
    EXPECT_TRUE(rcWork.Contains(m_pFrame->GetRect()));
}

namespace {

// Runs the shell command line and returns what it printed.
std::string CommandOutput(const std::string& strCommand)
{
    std::string strOutput;
    if (FILE* pPipe = popen((strCommand + " 2>/dev/null").c_str(), "r")) {
        char ach[256];
        while (fgets(ach, sizeof(ach), pPipe))
            strOutput += ach;
        pclose(pPipe);
    }
    return strOutput;
}

// The value of the key in the [Global] section of the INI file, "" when it has none.
std::string GlobalValue(const std::string& strIniFile, const std::string& strKey)
{
    std::vector<char> buffer(65536);
    const int nChars =
        CIniProfile::GetSectionFromFile(strIniFile, "Global", buffer.data(), static_cast<int>(buffer.size()));
    for (const char* p = buffer.data(); p < buffer.data() + nChars && *p; p += std::strlen(p) + 1) {
        const std::string strLine(p);
        if (strLine.rfind(strKey + "=", 0) == 0)
            return strLine.substr(strKey.size() + 1);
    }
    return std::string();
}

} // namespace

// Rounds of the started program's events within which its window's geometry stops changing: the start-up
// placement, the manager's frame and a resize each take one.
constexpr int kSettleRounds = 8;
// Milliseconds a started program may take to end after SIGTERM: it stores its settings first, and a busy
// machine makes that slow. The next start waits for the end, so that it reads what this one stored.
constexpr long kProgramEndLimit = 120000;

// Four starts of the program itself, each under the window manager and ended as a desktop ends it: every
// start shows the window in the size the one before stored, and stores that size again. Each start gets
// the Brantel.ini the one before left, the first none.
TEST(MainWindowStartsTest, FourStartsOfTheProgramKeepTheWindowSize)
{
    const CWindowManager manager;
    ASSERT_TRUE(manager.IsRunning()) << "openbox and xdotool are needed";
    std::string strIni;
    std::vector<std::string> aShown, aStored;
    for (int nStart = 0; nStart < 4; ++nStart) {
        SCOPED_TRACE("start " + std::to_string(nStart + 1) + " of 4");
        CRunningProgram::Options options;
        options.strIni = strIni;
        options.fnPrepare = [&](const std::string& strDataFolder) {
            if (strIni.empty())
                std::remove((strDataFolder + "/Brantel.ini").c_str());
        };
        CRunningProgram program(options);
        ASSERT_TRUE(program.IsStarted()) << program.GetStartError();
        // A start of the program (its libraries, tables and first layout) is slower than an event on a busy
        // machine: it gets a minute, the time the program's answers get.
        const long nWindow = program.WaitForMainWindowId();
        ASSERT_NE(nWindow, 0) << "no main window within a minute: " << program.Describe();
        // Read once the program has handled its start-up (its placement, the manager's frame and the resizes
        // they bring) and the geometry stays the same across a further round of its events. The rounds are
        // counted, not timed: each waits for the program's answer, which a busy machine makes slow.
        const std::string strId = std::to_string(nWindow);
        std::string strGeometry;
        std::string strLast;
        bool bSettled = false;
        for (int nRound = 0; nRound < kSettleRounds && !bSettled; ++nRound) {
            if (!CRunningProgram::WaitUntilHandled(nWindow)) {
                ADD_FAILURE() << "the program did not answer: " << program.Describe() << "; "
                              << program.DescribeThreads();
                break;
            }
            strGeometry = CommandOutput("xdotool getwindowgeometry " + strId);
            bSettled = strGeometry == strLast;
            strLast = strGeometry;
        }
        EXPECT_TRUE(bSettled) << "the window's geometry did not settle in " << kSettleRounds
                              << " rounds of its events: " << strGeometry;
        aShown.push_back(strGeometry.substr(
            strGeometry.find("Geometry:") == std::string::npos ? 0 : strGeometry.find("Geometry:")));
        const ProgramExit exit = program.Signal(SIGTERM, kProgramEndLimit);
        ASSERT_TRUE(exit.IsCleanExit()) << "after SIGTERM: " << exit.Describe() << "; "
                                        << (exit.bEnded ? std::string() : program.DescribeThreads());
        const std::string strIniFile = program.GetDataFolder() + "/Brantel.ini";
        aStored.push_back(GlobalValue(strIniFile, "Width") + "x" + GlobalValue(strIniFile, "Height"));
        strIni.clear();
        EXPECT_TRUE(ReadFileBytes(strIniFile, strIni, 1 << 20)) << strIniFile;
    }
    EXPECT_EQ(aShown, std::vector<std::string>(4, aShown.front()));
    EXPECT_EQ(aStored, std::vector<std::string>(4, aStored.front()));
    EXPECT_NE(aStored.front(), "x");
}
