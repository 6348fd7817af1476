#include "tests/gui/mainwin/MainWindowTestSupport.h"

#include "app/ForbiddenProcesses.h"
#include "app/MainWindowStartup.h"
#include "platform/ui/ResourceCatalogue.h"
#include "common/SystemServices.h"
#include "common/ui/MessageBox.h"
#include "common/ui/MessageBoxDialog.h"
#include "controls/EditWithBackground.h"
#include "controls/InputWithBackground.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/WxText.h"
#include "tests/support/TestEnvironment.h"

#include <wx/eventfilter.h>
#include <wx/menu.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>
#include <wx/process.h>

#include <csignal>
#include <filesystem>
#include <unistd.h>

namespace {

const char* const kScenario = "Player7=AKs\r\nPlayer9=QQ+\r\nFlop=AhKd7c\r\n";

std::string WriteScenario(const std::string& strName)
{
    const std::string strPath = JoinPath(CTestEnvironment::MakeScratchFolder("scenarios"), strName);
    EXPECT_TRUE(WriteFileAtomic(strPath, kScenario));
    return strPath;
}

// A finished child process's exit code, -1000 while it runs.
class CChildProcess : public wxProcess
{
  public:
    void OnTerminate(int, int nStatus) override { m_nStatus = nStatus; }
    int m_nStatus = -1000;
};

// Starts the program with the arguments and waits until it has ended; its exit code, -1000 when it did
// not end in time.
int RunProgram(const std::vector<std::string>& aArgs)
{
    std::vector<wxString> aStrings = {ToWx(GetProgramFilePath("brantel"))};
    for (const std::string& strArg : aArgs)
        aStrings.push_back(ToWx(strArg));
    std::vector<const wchar_t*> argv;
    for (const wxString& str : aStrings)
        argv.push_back(str.wc_str());
    argv.push_back(nullptr);
    auto* pProcess = new CChildProcess;
    const long nPid = wxExecute(argv.data(), wxEXEC_ASYNC, pProcess);
    if (nPid <= 0)
        return -1000;
    const bool bEnded = WaitFor([&] { return pProcess->m_nStatus != -1000; }, 20000);
    const int nStatus = pProcess->m_nStatus;
    if (!bEnded)
        ::kill(static_cast<pid_t>(nPid), SIGKILL);
    else
        delete pProcess;
    return nStatus;
}

using HandOverTest = CMainFrameFixture;

TEST_F(HandOverTest, SecondStartWithAFileHandsItOverAndEnds)
{
    ASSERT_TRUE(m_pFrame->ListenForOtherInstances());
    const std::string strPath = WriteScenario("handed.tbf");
    const int nStatus = RunProgram({strPath});
    EXPECT_NE(nStatus, -1000) << "the second copy did not end";
    EXPECT_NE(nStatus, 0) << "the second copy should end without starting";
    EXPECT_TRUE(WaitFor([&] { return Rows().Range(7)->GetValue() == "AKs"; }));
    EXPECT_EQ(Rows().Range(9)->GetValue(), "QQ+");
    EXPECT_EQ(BoardEntry().Flop()->GetValue(), "AhKd7c");
    EXPECT_TRUE(FileExists(strPath)); // kept without "/delete"
}

TEST_F(HandOverTest, DeleteSwitchRemovesTheFileAfterLoading)
{
    ASSERT_TRUE(m_pFrame->ListenForOtherInstances());
    const std::string strPath = WriteScenario("once.tbf");
    RunProgram({"/delete", strPath});
    EXPECT_TRUE(WaitFor([&] { return !FileExists(strPath); }));
    EXPECT_EQ(Rows().Range(7)->GetValue(), "AKs");
}

TEST_F(HandOverTest, DeleteRemovesOnlyARegularFileThatWasLoaded)
{
    const std::string strTarget = WriteScenario("target.tbf");
    const std::string strLink = strTarget + ".link.tbf";
    ASSERT_EQ(::symlink(strTarget.c_str(), strLink.c_str()), 0);
    const std::string strFolder = CTestEnvironment::MakeScratchFolder("folder.tbf");
    struct Case
    {
        std::string strPath;
        bool bLoaded;
    };
    const Case aCases[] = {{strLink, true}, {strFolder, false}, {strTarget + ".missing", false}};
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.strPath);
        Dlg().ClearAll();
        CMessageBoxRecorder recorder; // a file that is not loaded is named with the reason
        SendPrivateMessage(m_pFrame, WM_OPEN_FILE_ATOM, 0, 1, ToWx(c.strPath));
        EXPECT_EQ(Rows().Range(7)->GetValue() == "AKs", c.bLoaded);
        EXPECT_EQ(recorder.GetBoxes().size(), c.bLoaded ? 0u : 1u);
    }
    // The link was loaded through but neither it nor its target was removed; the folder is still there.
    EXPECT_TRUE(std::filesystem::is_symlink(strLink));
    EXPECT_TRUE(FileExists(strTarget));
    EXPECT_TRUE(FolderExists(strFolder));
}

class ForbiddenProcessTest : public CMainFrameFixture
{
  protected:
    void SetUp() override
    {
        CMainFrameFixture::SetUp();
        // A copy of "sleep" under a name of its own stands for the forbidden program.
        const std::string strFolder = CTestEnvironment::MakeScratchFolder("forbidden");
        m_strProgram = JoinPath(strFolder, "brantelguardtest");
        std::filesystem::copy_file("/bin/sleep", m_strProgram);
        std::filesystem::permissions(m_strProgram, std::filesystem::perms::owner_all);
        const wxString strCommand = ToWx(m_strProgram) + " 60";
        m_nPid = wxExecute(strCommand, wxEXEC_ASYNC);
        ASSERT_GT(m_nPid, 0);
        // The child carries its own name only once it has started the program, later on a busy machine.
        ASSERT_TRUE(WaitFor([] { return IsProcessRunning("brantelguardtest"); }));
        HandlePendingEvents();
    }

    void TearDown() override
    {
        CForbiddenPool& pool = *App().m_pForbiddenPool;
        for (int i = pool.GetSize() - 1; i >= 0; --i)
            if (wxString(pool.GetAt(i)->m_strName).IsSameAs("brantelguardtest", false))
                pool.RemoveEntry(i);
        // Killed and reaped by the event loop, so no later test's guard finds it (a zombie keeps its name).
        if (m_nPid > 0) {
            ::kill(static_cast<pid_t>(m_nPid), SIGKILL);
            EXPECT_TRUE(WaitFor([] { return !IsProcessRunning("brantelguardtest"); }));
        }
        App().m_bCheckForbidden = 1;
        CMainFrameFixture::TearDown();
    }

    std::string m_strProgram;
    long m_nPid = 0;
};

TEST_F(ForbiddenProcessTest, RunningListedProcessShowsTheMessageForTenSeconds)
{
    CMessageBoxRecorder recorder;
    EXPECT_FALSE(CheckForbiddenProcesses());
    App().m_pForbiddenPool->AddEntry("BrantelGuardTest", true); // compared without regard to case
    App().m_bCheckForbidden = 0;
    EXPECT_FALSE(CheckForbiddenProcesses());
    App().m_bCheckForbidden = 1;
    EXPECT_TRUE(CheckForbiddenProcesses());
    ASSERT_EQ(recorder.GetBoxes().size(), 1u);
    const MessageBoxRequest& box = recorder.GetBoxes()[0];
    EXPECT_EQ(box.strText,
              "The process \"BrantelGuardTest\" is currently running.\nTo protect your bankroll and "
              "to comply with the terms and conditions the Brantel will now terminate.");
    EXPECT_EQ(box.nTimeoutSeconds, 10);
    EXPECT_EQ(box.nType & MB_ICONMASK, MB_ICONEXCLAMATION);
    EXPECT_EQ(box.strCaption, "Brantel");
}

TEST_F(ForbiddenProcessTest, GuardClosesTheMainWindowWhenTheProgramIsIdle)
{
    CMessageBoxRecorder recorder;
    wxWeakRef<CMainFrame> pFrame(m_pFrame);
    App().m_pForbiddenPool->AddEntry("brantelguardtest", true);
    EXPECT_TRUE(WaitFor([&] { return !pFrame; }, kEventLimit));
    m_pFrame = nullptr;
    EXPECT_EQ(recorder.GetBoxes().size(), 1u);
}

// The default button's label of every message box as each count-down tick reaches the box, while the
// object lives.
class CCountdownWatch : public wxEventFilter
{
  public:
    CCountdownWatch() { wxEvtHandler::AddFilter(this); }
    ~CCountdownWatch() override { wxEvtHandler::RemoveFilter(this); }
    CCountdownWatch(const CCountdownWatch&) = delete;
    CCountdownWatch& operator=(const CCountdownWatch&) = delete;

    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_TIMER)
            if (auto* pBox = dynamic_cast<CMessageBoxDialog*>(event.GetEventObject()))
                m_aLabels.push_back(pBox->GetDefaultButton()->GetLabel());
        return Event_Skip;
    }
    const std::vector<wxString>& GetLabels() const { return m_aLabels; }

  private:
    std::vector<wxString> m_aLabels;
};

TEST_F(ForbiddenProcessTest, GuardShowsOneBoxThatCountsDownAndThenClosesTheWindow)
{
    // The user's entry: a range typed and evaluated goes to the recent inputs, saved as the window goes.
    for (const auto& [nRow, pszRange] : {std::pair<size_t, const char*>{0, "AKs"}, {1, "QQ"}}) {
        ASSERT_TRUE(ClickIntoField(Rows().Range(nRow)));
        TypeKeys(pszRange);
    }
    ClickWindow(Results().EvaluateButton());
    ASSERT_TRUE(WaitFor([&] { return !Rows().Equity(0)->GetValue().empty(); }, 20000));

    // Ten count-down steps of 300 ms; a second box inside the first would be a dialog nobody answers. Each
    // step's label is read as its tick reaches the box, before the tick changes it: the label shown for
    // that step, however late the box stands on the screen.
    CMessageBoxDialog::SetCountdownTick(300);
    CCountdownWatch watch;
    AnswerModalAsUser([&](wxDialog& dialog) {
        ASSERT_NE(dynamic_cast<CMessageBoxDialog*>(&dialog), nullptr);
        WaitFor([&] { return !dialog.IsModal(); }, kEventLimit);
    });
    wxWeakRef<CMainFrame> pFrame(m_pFrame);
    App().m_pForbiddenPool->AddEntry("brantelguardtest", true);
    EXPECT_TRUE(WaitFor([&] { return !pFrame; }, kEventLimit));
    m_pFrame = nullptr;
    CMessageBoxDialog::SetCountdownTick(1000);
    const std::vector<wxString>& aLabels = watch.GetLabels();
    ASSERT_FALSE(aLabels.empty());
    EXPECT_EQ(aLabels.front(), "OK = 10");
    EXPECT_EQ(aLabels.back(), "OK = 1");
    EXPECT_EQ(aLabels.size(), 10u);
    std::string strRecent;
    ASSERT_TRUE(ReadTextFile(JoinPath(GetDataFolder(), "RecentInput.ini"), strRecent));
    EXPECT_NE(strRecent.find("AKs"), std::string::npos);
}

TEST(ForbiddenProcessMessageTest, NameIsShownAsText)
{
    // The box renders mark-up, so a name cannot bring tags of its own.
    const std::string strText = FormatForbiddenProcessMessage("a<b>.exe");
    EXPECT_NE(strText.find("\"a&lt;b"), std::string::npos);
    EXPECT_EQ(strText.find("<b>"), std::string::npos);
}

} // namespace

namespace {

TEST(ResourcePackTest, PackInTheProgramFolderReplacesTheStrings)
{
    const std::string strFolder = CTestEnvironment::MakeScratchFolder("program");
    {
        wxFFileOutputStream file(ToWx(JoinPath(strFolder, "Brantel-test.pack")));
        wxZipOutputStream zip(file);
        zip.PutNextEntry("strings.txt");
        const std::string strTable = "100 \"Brantel (test)\"\n";
        zip.Write(strTable.data(), strTable.size());
        zip.Close();
    }
    SetProgramFolderOverride(strFolder);
    LoadResourcePackAtStart();
    EXPECT_EQ(LoadResourceString(100), "Brantel (test)");
    EXPECT_EQ(GetResourcePackPath(), JoinPath(strFolder, "Brantel-test.pack"));
    UnloadResourcePack();
    SetProgramFolderOverride(std::string());
    EXPECT_EQ(LoadResourceString(100), "Brantel");

    // A damaged pack leaves the built-in resources.
    ASSERT_TRUE(WriteFileAtomic(JoinPath(strFolder, "Brantel-test.pack"), "not a zip archive"));
    SetProgramFolderOverride(strFolder);
    LoadResourcePackAtStart();
    EXPECT_EQ(GetResourcePackPath(), "");
    EXPECT_EQ(LoadResourceString(100), "Brantel");
    SetProgramFolderOverride(std::string());
}

} // namespace
